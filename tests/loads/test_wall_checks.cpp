// Bearing-wall and quasi-bearing-wall checks: the construction rules of one
// wall, framing above and below, multipliers over 7.0, inclined frames and
// the settling of beam levels against the walls' height differences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/model_fixture.h"
#include "common/answer_window.h"
#include "common/apptype.h"
#include "loads/input_checks.h"
#include "loads/wall_checks.h"
#include "model/member_lookup.h"
#include "project/project_data.h"
#include "test_support.h"

namespace zel::test {
namespace {

// Specifications of the scripted bearing-wall list: 1 face material with
// board class 1, 2 face material with board class 10, 3 a 45x90 brace,
// 4 face material with board class 2.
class WallCheckTest : public ModelTest {
protected:
    std::vector<int16_t> kubun{0, 0, 0, 3, 0};
    std::vector<int16_t> board{0, 1, 10, 0, 2};
    int16_t hinCount = 3;

    void SetUp() override {
        ModelTest::SetUp();
        MemberKindNameSet();
        CurrentAppType = 4;
        ResetAnswerWindow();
        gCheckContext = InputCheckContext{};
        WallSpecSource& w = gCheckContext.walls;
        w.braceCount = [this] { return static_cast<int16_t>(kubun.size() - 1); };
        w.hinBraceCount = [this] { return hinCount; };
        w.braceKubun = [this](int16_t i) {
            return i >= 1 && i < static_cast<int16_t>(kubun.size()) ? kubun[i] : int16_t{0};
        };
        w.braceBoard = [this](int16_t i) {
            return i >= 1 && i < static_cast<int16_t>(board.size()) ? board[i] : int16_t{0};
        };
    }
    void TearDown() override {
        gCheckContext = InputCheckContext{};
        ResetAnswerWindow();
        CurrentAppType = 0;
        ModelTest::TearDown();
    }
    // Walls of storey 1 with a column at every end.
    static void Walls(int16_t k, std::initializer_list<MemberRec> walls) {
        Put(k, 1, walls);
        std::vector<MemberRec> cols;
        for (const MemberRec& w : walls) {
            cols.push_back(Rec(w.x1, w.y1));
            cols.push_back(Rec(w.x2, w.y2));
        }
        int32_t n = 1;
        for (const MemberRec& c : cols)
            if (ColmAtPoint(c.x1, c.y1, 1) == 0) MemberSet(kind::kColm, 1, n++, c);
    }
    static std::string Rule(int32_t n, int16_t k = kind::kEwall) {
        return EwallRuleCheck(1, n, gMembers.plain[static_cast<size_t>(k)].At(1, n), k);
    }
    static RecordingAnswerWindow& Shown() {
        return dynamic_cast<RecordingAnswerWindow&>(Answers());
    }
};

const std::string kHead = "1階 耐力壁:No. 1\r\n";

TEST_F(WallCheckTest, WidthRulesOfFaceMaterialAndBracedWalls) {
    struct Case {
        float length;
        int16_t spec;
        std::string findings;
    };
    const Case cases[] = {
        {0.6f, 1, ""},
        {0.5f, 1,
         "単独の面材等耐力壁は 60cm 以上とする\r\n面材等耐力壁の高さ巾比は 5.0 以下とする\r\n"},
        {2.04f, 1, ""},  // 2.04 - 2 rounds to 0.0
        {2.1f, 1, "面材等耐力壁の巾は 200cm 以下ごとに柱を設ける\r\n"},
        {0.9f, 3, ""},
        {0.8f, 3,
         "筋かい入り耐力壁の巾は 90cm 以上とする\r\n"
         "筋かい入り耐力壁の高さ巾比は 3.5 以下とする\r\n"},  // 2.9 / 0.8 = 3.6
        {2.1f, 3, "筋かい入り耐力壁は 200cm 以下ごとに柱を設ける\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " spec " + std::to_string(c.spec));
        ModelTest::SetUp();
        Walls(kind::kEwall, {Rec(1, 1, 1 + c.length, 1, c.spec, 1)});
        EXPECT_EQ(Rule(1), c.findings.empty() ? "" : kHead + c.findings);
    }
}

TEST_F(WallCheckTest, ShortFaceMaterialWallsJoinWhenTheirBoardsMatch) {
    // 0.45 m + 0.45 m, end to start; classes 1 and 10 match (units and tens).
    Walls(kind::kEwall, {Rec(1, 1, 1.45f, 1, 1, 1), Rec(1.45f, 1, 1.9f, 1, 2, 1)});
    EXPECT_EQ(EwallSameBoardLength(1, 1, kind::kEwall), 0.9f);
    EXPECT_EQ(EwallSameBoardLength(1, 2, kind::kEwall), 0.9f);
    EXPECT_EQ(Rule(1), "");
    EXPECT_EQ(Rule(2), "");
    // Classes 1 and 2 do not.
    MemberSet(kind::kEwall, 1, 2, Rec(1.45f, 1, 1.9f, 1, 4, 1));
    EXPECT_EQ(EwallSameBoardLength(1, 1, kind::kEwall), 0.0f);
    EXPECT_EQ(Rule(1), kHead +
                           "単独の面材等耐力壁は 60cm 以上とする\r\n"
                           "面材等耐力壁の高さ巾比は 5.0 以下とする\r\n");
    // A gap between them: no join either.
    MemberSet(kind::kEwall, 1, 2, Rec(1.5f, 1, 1.95f, 1, 2, 1));
    EXPECT_EQ(EwallSameBoardLength(1, 1, kind::kEwall), 0.0f);
}

TEST_F(WallCheckTest, BoardClasses) {
    struct Case {
        int16_t a, b;
        bool match;
    };
    for (const Case& c :
         {Case{1, 10, true}, Case{10, 1, true}, Case{12, 20, true}, Case{21, 21, true},
          Case{1, 2, false}, Case{12, 30, false}, Case{0, 0, false}, Case{10, 0, false}})
        EXPECT_EQ(BoardClassMatch(c.a, c.b), c.match) << c.a << " " << c.b;
}

TEST_F(WallCheckTest, SpecificationNumbers) {
    Walls(kind::kEwall, {Rec(1, 1, 2, 1, 0, 1), Rec(1, 3, 2, 3, 7, 1), Rec(1, 5, 2, 5, 1, 3)});
    EXPECT_EQ(Rule(1), kHead + "仕様が設定されていません\r\n");
    EXPECT_EQ(Rule(2), "1階 耐力壁:No. 2\r\n仕様番号が大きすぎます　： 7\r\n");
    // A bearing wall's second value is its brace direction (3 crossed),
    // never a specification number, even where the list is shorter.
    kubun.resize(3);
    board.resize(3);
    EXPECT_EQ(Rule(3), "");
    // A quasi-bearing wall names a specification with both values.
    hinCount = 2;
    Walls(kind::kPEwall, {Rec(1, 1, 2, 1, 0, 0), Rec(1, 3, 2, 3, 1, 3)});
    EXPECT_EQ(Rule(1, kind::kPEwall), "1階 準耐力壁:No. 1\r\n仕様が設定されていません\r\n");
    EXPECT_EQ(Rule(2, kind::kPEwall), "1階 準耐力壁:No. 2\r\n仕様番号が大きすぎます　： 1\r\n");
}

TEST_F(WallCheckTest, EmptyListsAndWallsOfNoLength) {
    Walls(kind::kEwall, {Rec(1, 1, 1, 1, 1, 1)});
    EXPECT_EQ(Rule(1), kHead + "耐力壁の長さが０ \r\n");
    kubun.resize(1);
    EXPECT_EQ(Rule(1), "耐力壁の仕様リストがありません\r\n");
    hinCount = 0;
    Walls(kind::kPEwall, {Rec(1, 1, 2, 1, 1, 1)});
    EXPECT_EQ(Rule(1, kind::kPEwall), "準耐力壁の仕様リストがありません\r\n");
}

TEST_F(WallCheckTest, InclinedFrames) {
    // Along Y without its offset; the end columns' heads are not moved.
    Walls(kind::kEwall, {Rec(1, 1, 1, 2, 1, 1, 0, 1, 0)});
    EXPECT_EQ(Rule(1), kHead +
                           "X方向傾斜寸法が設定されていません\r\n"
                           "始点側柱No.1のX方向移動量が異なるかゼロです\r\n"
                           "終点側柱No.2のX方向移動量が異なるかゼロです\r\n");
    // Offset 0.3 m with both column heads moved by it: a proper frame.
    MemberSet(kind::kEwall, 1, 1, Rec(1, 1, 1, 2, 1, 1, 0, 1, 0.3f));
    MemberSet(kind::kColm, 1, 1, Rec(1, 1, 0, 0, 0, 0, 0.3f));
    MemberSet(kind::kColm, 1, 2, Rec(1, 2, 0, 0, 0, 0, 0.3f));
    EXPECT_EQ(Rule(1), "");
    // 2.0 m over a 2.9 m storey is flatter than 60 degrees.
    MemberSet(kind::kEwall, 1, 1, Rec(1, 1, 1, 2, 1, 1, 0, 1, 2.0f));
    EXPECT_NE(Rule(1).find("60未満は傾斜軸組としません\r\n"), std::string::npos);
    // A diagonal wall takes neither setting.
    ModelTest::SetUp();
    Walls(kind::kEwall, {Rec(1, 1, 2, 2, 1, 1, 0, 1, 0.1f)});
    EXPECT_EQ(Rule(1), kHead +
                           "斜め方向は傾斜軸組に出来ません\r\n"
                           "斜め方向は傾斜寸法を設定出来ません\r\n");
}

TEST_F(WallCheckTest, EndColumns) {
    Put(kind::kEwall, 1, {Rec(1, 1, 2, 1, 1, 1), Rec(1, 3, 2, 3, 1, 1)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(1, 3), Rec(2, 3, 0, 0, 0, 0, 0.1f)});
    EXPECT_EQ(Rule(1), kHead + "終点柱がない\r\n");
    EXPECT_EQ(Rule(2), "1階 耐力壁:No. 2\r\n終点柱が傾斜している\r\n");
}

// Two storeys: storey 2 has one X wall over beam 1 of level 3, lowered
// 0.2 m while the beam is level; storey 1 has one Y wall without a beam
// above.
class WallDataCheckTest : public WallCheckTest {
protected:
    void SetUp() override {
        WallCheckTest::SetUp();
        Put(kind::kColm, 1, {Rec(1, 1), Rec(1, 2), Rec(3, 1)});
        Put(kind::kColm, 2, {Rec(1, 1), Rec(3, 1)});
        Put(kind::kEwall, 1, {Rec(1, 1, 1, 2, 1, 1)});
        Put(kind::kEwall, 2, {Rec(1, 1, 3, 1, 1, 1, -0.2f)});
        Put(kind::kGird, 1, {Rec(1, 1, 1, 2), Rec(1, 1, 3, 1)});
        Put(kind::kGird, 2, {Rec(1, 1, 3, 1)});
        Put(kind::kGird, 3, {Rec(1, 1, 3, 1)});
    }
};

TEST_F(WallDataCheckTest, FramingAndDirectionsOfEveryStorey) {
    EXPECT_EQ(EwallDataCheck(),
              "2階 耐力壁:No.1 の上梁ﾚﾍﾞﾙと耐力壁の階高差が合わない(Gno=1)\r\n"
              "耐力壁  Y方向　2階 に設定されていません\r\n"
              "1階 耐力壁:No.1 の上梁がない\r\n"
              "耐力壁  X方向　1階 に設定されていません\r\n");
    // A quasi-bearing wall at the same place with another height difference,
    // and a sloped beam over storey 2.
    Put(kind::kPEwall, 2, {Rec(1, 1, 3, 1, 1, 1, 0)});
    MemberSet(kind::kGird, 3, 1, Rec(1, 1, 3, 1, 0, 0, 0, 0, -0.1f));
    const std::string t = EwallDataCheck();
    EXPECT_NE(t.find("2階 耐力壁:No.1 の上梁に勾配が付いている\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("2階 耐力壁:No.1 と同一個所の準耐力壁の階高差が合わない\r\n"),
              std::string::npos);
    // Without the beam below storey 2's wall.
    MemberSet(kind::kGird, 2, 1, Rec(5, 5, 6, 5));
    EXPECT_NE(EwallDataCheck().find("2階 耐力壁:No.1 の下梁がない\r\n"), std::string::npos);
}

TEST_F(WallDataCheckTest, BeamTestsByTypeAndMixedStructure) {
    // Types 1 and 3 test the framing only for figures or framing elevations.
    CurrentAppType = 1;
    gCheckContext.zaiFuseZuOut = 0;
    gCheckContext.zaiJikuGumiOut = 0;
    EXPECT_EQ(EwallDataCheck(),
              "耐力壁  Y方向　2階 に設定されていません\r\n"
              "耐力壁  X方向　1階 に設定されていません\r\n");
    gCheckContext.zaiJikuGumiOut = 1;
    EXPECT_NE(EwallDataCheck().find("の上梁がない"), std::string::npos);
    // A mixed structure with every mixed switch off: storey 2's lower beam is
    // not looked for.
    CurrentAppType = 4;
    gModel.MixStructureKind = 2;
    gModel.FirstWoodStorey = 2;
    MemberSet(kind::kGird, 2, 1, Rec(5, 5, 6, 5));
    EXPECT_EQ(EwallDataCheck().find("の下梁がない"), std::string::npos);
    gCheckContext.mix1FOut = 1;
    EXPECT_NE(EwallDataCheck().find("2階 耐力壁:No.1 の下梁がない"), std::string::npos);
}

TEST_F(WallDataCheckTest, QuasiBearingWalls) {
    EXPECT_EQ(PEwallDataCheck(), "");  // switched off
    gCheckContext.calcPEwall = 1;
    hinCount = 0;
    EXPECT_EQ(PEwallDataCheck(), "準耐力壁の仕様が登録されていません\r\n");
    hinCount = 3;
    Put(kind::kPEwall, 2, {Rec(1, 1, 3, 1, 1, 2)});
    Put(kind::kPEwall, 1, {Rec(1, 1, 1, 2, 1, 2)});
    EXPECT_EQ(PEwallDataCheck(), "1階 準耐力壁:No. 1 の上梁がない\r\n");
    MemberSet(kind::kPEwall, 1, 1, Rec(0, 0));
    EXPECT_EQ(PEwallDataCheck(), "準耐力壁が 1階 に設定されていません\r\n");
}

TEST_F(WallDataCheckTest, FramingNotEffective) {
    // Storey 2's wall: the beam over it runs elsewhere.
    MemberSet(kind::kGird, 3, 1, Rec(5, 5, 6, 5));
    EXPECT_EQ(EwallGirdEffectCheck(), "2階 耐力壁:No. 1 は上梁が有効でない\r\n");
    MemberSet(kind::kGird, 2, 1, Rec(5, 6, 6, 6));
    EXPECT_EQ(EwallGirdEffectCheck(), "2階 耐力壁:No. 1 は下梁上梁が有効でない\r\n");
}

TEST_F(WallCheckTest, MultipliersOverSeven) {
    Put(kind::kEwall, 2, {Rec(1, 1, 3, 1, 1, 1), Rec(1, 4, 3, 4, 2, 1)});
    Put(kind::kPEwall, 2, {Rec(1, 1, 3, 1, 1, 1)});
    float quasi = 2.5f;
    gCheckContext.walls.ewallBairitu = [](int16_t spec, int16_t side, int16_t, int32_t) {
        return spec == 1 ? (side == 1 ? 4.5f : 5.0f) : 3.0f;
    };
    gCheckContext.walls.hinBraceWallValue = [&quasi](int16_t, int32_t) { return quasi; };
    EXPECT_EQ(EwallBairituCheck(), "");  // quasi-bearing walls not counted
    gCheckContext.calcPEwall = 1;
    EXPECT_EQ(EwallBairituCheck(),
              "壁倍率が 7.0 超の耐力壁\r\n2F 耐力壁No.1(5) + 準耐力壁No.1(2.5)\r\n");
    quasi = 2.0f;  // 7.0 is not over
    EXPECT_EQ(EwallBairituCheck(), "");
}

TEST_F(WallCheckTest, WallsFlatterThanSixtyDegrees) {
    Put(kind::kEwall, 1, {Rec(1, 1, 1, 2), Rec(1, 3, 1, 4)});
    Put(kind::kEwall, 2, {Rec(1, 1, 1, 2)});
    Put(kind::kPEwall, 2, {Rec(1, 1, 1, 2)});
    gCheckContext.walls.keisyaJikuFactor = [](int16_t s, int32_t w, float& offset) {
        offset = 0;
        return (s == 1 && w == 2) || s == 2 ? 0.0f : 1.0f;
    };
    EXPECT_EQ(EwallAngleCheck(),
              "耐力壁60度未満で無効データ\r\n 1F-No.2(0.000) 2F-No.1(0.000)\r\n"
              "準耐力壁60度未満で無効データ\r\n 2F-No.1(0.000)");
}

TEST(HensinConditionTest, DirectionPicksItsPairAndTheSimplifiedModeNone) {
    struct Doc : ProjectData {
        const std::string& ProjectDataBase() const override { return name; }
        void StartKaiToBeams(int16_t) override {}
        void SnowToLoads(int16_t) override {}
        void SnowZoneCleared() override {}
        void KisoSyubetuToFoundation(int16_t) override {}
        void KisoFJibanToFoundation(int16_t) override {}
        void KisoFFactorToFoundation(float) override {}
        void BetaSizeToFoundation(const std::array<float, 5>&) override {}
        std::optional<float> FoundationBaseWidth() const override { return std::nullopt; }
        void BeamSpeciesToColumns(int16_t, int16_t) override {}
        void WallSpecSave(std::string&) override {}
        std::optional<std::array<int16_t, 4>> WallRanks() const override { return std::nullopt; }
        void HorizonSave(std::string&) override {}
        int16_t MitukeCalcFlag() const override { return 0; }
        int16_t SeismicEpOption() const override { return 0; }
        std::string name;
    } doc;
    doc.CalcCondition_Hensin(1, 1);  // also sets condition 0
    int16_t a = 0, b = 0;
    EXPECT_EQ(HensinConditionGet(&doc, 1, a, b), 2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(HensinConditionGet(&doc, 0, a, b), 0);
    // The simplified mode of types 1 and 3.
    CurrentAppType = 1;
    EasyMode = 1;
    EXPECT_EQ(HensinConditionGet(&doc, 1, a, b), 0);
    EXPECT_EQ(a + b, 0);
    EasyMode = 0;
    CurrentAppType = 0;
    EXPECT_EQ(HensinConditionGet(nullptr, 1, a, b), 0);
}

// ---- settling beam levels against the walls' height differences ----------

// Storey 1: bearing wall 1 lowered 0.3 m, a quasi-bearing wall along it,
// and beam 1 of level 2 over them at the standard level.
class KaiDiffTest : public WallCheckTest {
protected:
    void SetUp() override {
        WallCheckTest::SetUp();
        Put(kind::kEwall, 1, {Rec(1, 1, 4, 1, 1, 1, -0.3f)});
        Put(kind::kPEwall, 1, {Rec(1, 1, 4, 1, 1, 1, -0.3f)});
        Put(kind::kGird, 2, {Rec(1, 1, 4, 1)});
        gModel.DataChangedState = 0;
    }
    const MemberRec& Wall() { return gMembers.plain[kind::kEwall].At(1, 1); }
    const MemberRec& Quasi() { return gMembers.plain[kind::kPEwall].At(1, 1); }
    const MemberRec& Beam() { return gMembers.plain[kind::kGird].At(2, 1); }
    ScriptedPlatform platform;
};

TEST_F(KaiDiffTest, BeamLevelTakesTheWallDifference) {
    EwallKaiDiffSet(1);
    EXPECT_FLOAT_EQ(Beam().p4, -0.3f);
    EXPECT_FLOAT_EQ(Beam().p5, -0.3f);
    EXPECT_FLOAT_EQ(Wall().p3, -0.3f);
    EXPECT_EQ(gModel.DataChangedState, 1);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "梁レベル・耐力壁階高差を設定しました");
    EXPECT_TRUE(Shown().shown.empty());
}

TEST_F(KaiDiffTest, WallDifferenceTakesTheBeamLevel) {
    EwallKaiDiffSet(0);
    EXPECT_EQ(Wall().p3, 0.0f);
    EXPECT_EQ(Quasi().p3, 0.0f);  // the quasi-bearing wall along it follows
    EXPECT_EQ(Beam().p4, 0.0f);
    EXPECT_EQ(gModel.DataChangedState, 1);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
}

TEST_F(KaiDiffTest, UnsettledMismatchesAreShown) {
    // The quasi-bearing wall differs: the beam is not moved to the wall.
    MemberSet(kind::kPEwall, 1, 1, Rec(1, 1, 4, 1, 1, 1, -0.2f));
    gModel.DataChangedState = 0;
    EwallKaiDiffSet(1);
    EXPECT_EQ(Beam().p4, 0.0f);
    EXPECT_EQ(Beam().p5, 0.0f);
    EXPECT_EQ(gModel.DataChangedState, 1);
    EXPECT_TRUE(platform.messages->asked().empty());
    ASSERT_EQ(Shown().shown.size(), 1u);
    EXPECT_EQ(Shown().shown[0].caption, "梁レベル・耐力壁階高差");
    EXPECT_EQ(Shown().shown[0].text,
              "1階 耐力壁:No.1 の上梁ﾚﾍﾞﾙと耐力壁の階高差が合わない(Gno=1)\r\n"
              "1階 耐力壁:No.1 と同一個所の準耐力壁の階高差が合わない\r\n");
}

TEST_F(KaiDiffTest, SlopedOrMissingBeamLeavesEverythingAsItIs) {
    MemberSet(kind::kGird, 2, 1, Rec(1, 1, 4, 1, 0, 0, 0, 0, -0.1f));
    for (int16_t mode : {0, 1}) {
        EwallKaiDiffSet(mode);
        EXPECT_FLOAT_EQ(Wall().p3, -0.3f);
        EXPECT_FLOAT_EQ(Beam().p5, -0.1f);
    }
    MemberSet(kind::kGird, 2, 1, Rec(5, 5, 6, 5));
    gModel.DataChangedState = 0;
    EwallKaiDiffSet(1);
    EXPECT_EQ(gModel.DataChangedState, 0);
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_TRUE(Shown().shown.empty());
}

// Two walls of storey 2 under two beams of level 3, settled in one run.
TEST_F(KaiDiffTest, EveryReportedWallIsSettled) {
    Put(kind::kEwall, 2, {Rec(1, 1, 4, 1, 1, 1, 0.2f), Rec(1, 5, 4, 5, 1, 1, -0.15f)});
    Put(kind::kGird, 3, {Rec(1, 1, 4, 1), Rec(1, 5, 4, 5)});
    EwallKaiDiffSet(1);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(3, 1).p4, 0.2f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(3, 2).p5, -0.15f);
    EXPECT_FLOAT_EQ(Beam().p4, -0.3f);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
}

}  // namespace
}  // namespace zel::test
