// Load values of walls, loads and the seismic-weight members against their
// lists, their supports, the storeys that need them, and the stair question.
#include <gtest/gtest.h>

#include <string>

#include "../model/model_fixture.h"
#include "common/apptype.h"
#include "loads/finish_checks.h"
#include "loads/input_checks.h"
#include "project/vqgene.h"
#include "test_support.h"

namespace zel::test {
namespace {

// Two rows in every finish and load list.
class FinishCheckTest : public ModelTest {
protected:
    ScriptedPlatform platform;
    VQGene gene;
    // Stands in for the stored answer to the stair question. The two callbacks set in SetUp read
    // and write it.
    int16_t outdoorStairs = 0;
    void SetUp() override {
        ModelTest::SetUp();
        MemberKindNameSet();
        CurrentAppType = 4;
        gene.ZaiFinish(0);
        // The row count of 2 is what the tests count from: 3 is one past the list and 4 is two
        // past it.
        for (int i = 1; i <= 2; ++i) {
            const std::string n = std::to_string(i);
            gene.FinishRoof().Add("屋根" + n + ",640,640,640,0,,2");
            gene.FinishFlor().Add("床" + n + ",340,340,340,1,,0");
            gene.FinishBalc().Add("ﾊﾞﾙｺﾆｰ" + n + ",600,600,600,1,,0");
            gene.FinishWall().Add("壁" + n + ",200,200,,0");
            gene.FinishInWall().Add("内壁" + n + ",100,100,,0");
            gene.Load_P().push_back("集中" + n + ",1000");
            gene.Load_W().push_back("線" + n + ",500");
        }
        gCheckContext = InputCheckContext{};
        gCheckContext.gene = &gene;
        // The callbacks capture this fixture, so the global context must not keep them after the
        // test. TearDown resets it for that reason.
        gCheckContext.gaibuKaidan = [this] { return outdoorStairs; };
        gCheckContext.gaibuKaidanSet = [this](int16_t v) { outdoorStairs = v; };
    }
    void TearDown() override {
        gCheckContext = InputCheckContext{};
        CurrentAppType = 0;
        // SetUp does not set EasyMode, so a test that switches it on relies on this line to keep
        // it from leaking into the next one.
        EasyMode = 0;
        ModelTest::TearDown();
    }
};

// Other findings may be present whatever the value is, so each case is measured against the text
// for the valid value 2. Value 4 must append exactly one line to that text, and value 3 must leave
// it unchanged or not, depending on the kind.
TEST_F(FinishCheckTest, SpecificationNumbersAgainstTheirLists) {
    // Walls, seismic floors and seismic roofs take the count + 1 (the dummy
    // row), the others at most the count.
    struct Case {
        int16_t kind;
        int16_t level;
        // A plain function pointer is enough because the lambdas capture nothing. They hide that
        // some checks take an argument and others do not.
        std::string (*check)();
        const char* tooLarge;  // the finding for value 4 (3 passes or not, below)
        bool threeAccepted;
    };
    const Case cases[] = {
        {kind::kWall, 2, [] { return WallLoadDataCheck(0); },
         "2階 ｶﾍﾞ荷重:No. 1 の仕様番号が大き過ぎます　： 4\r\n", true},
        {kind::kEyuka, 2, [] { return EyukaDataCheck(); },
         "2階 地震床荷重:No. 1の仕様番号が大き過ぎます　： 4\r\n", true},
        {kind::kEyane, 2, [] { return EyaneDataCheck(); },
         "2階 屋根地震荷重:No.1の仕様番号が大き過ぎます　： 4\r\n", true},
        {kind::kEbalc, 2, [] { return EbalcDataCheck(); },
         "2階 ﾊﾞﾙｺﾆｰ地震荷重:No.1の仕様番号が大き過ぎます　： 4\r\n", false},
        {kind::kInwall, 2, [] { return InwallDataCheck(0); },
         "2階 内ｶﾍﾞ荷重:No. 1 の仕様番号が大き過ぎます　： 4\r\n", false},
        {kind::kBwall, 2, [] { return BwallDataCheck(0); },
         "2階 ﾃｽﾘｶﾍﾞ荷重:No. 1 の仕様番号が大き過ぎます　： 4\r\n", false},
        {kind::kTumakabe, 2, [] { return TumakabeDataCheck(0); },
         "2階 補助ｶﾍﾞ荷重:No. 1 の仕様番号が大き過ぎます　： 4\r\n", false},
        {kind::kPload, 2, [] { return PloadDataCheck(); },
         "2階 集中荷重:No. 1 の仕様番号が大き過ぎます　： 4\r\n", false},
        {kind::kWload, 2, [] { return WloadDataCheck(0); },
         "2階 線荷重:No. 1 の仕様番号が大き過ぎます　： 4\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Starts each case from a fresh model. The base class version is called on purpose: the
        // fixture's own SetUp would add two more rows to every list, and 3 and 4 would then be
        // valid numbers.
        ModelTest::SetUp();
        // A column under every point and a beam under every line of level 2.
        Put(kind::kColm, 1, {Rec(1, 1), Rec(3, 1)});
        Put(kind::kGird, 2, {Rec(1, 1, 3, 1)});
        // The walls of a storey are carried by the beams one level up, so this beam belongs to the
        // wall of storey 2.
        Put(kind::kGird, 3, {Rec(1, 1, 3, 1)});
        Put(kind::kWall, 1, {Rec(1, 1, 3, 1, 1, 2.8f, 2.8f)});  // storey 1 has a wall
        Put(kind::kWall, 2, {Rec(1, 1, 3, 1, 1, 2.8f, 2.8f)});
        // Writes member 1 of the kind under test with v as its specification number. Seismic
        // floors, roofs and balconies need an area, so their second corner is 1 m further in y,
        // while the other kinds stay lines along y = 1. For walls this replaces the storey 2 wall
        // put above.
        auto value = [&](float v) {
            MemberRec r =
                Rec(1, 1, 3,
                    1 + (c.kind == kind::kEyuka || c.kind == kind::kEyane || c.kind == kind::kEbalc
                             ? 1.0f
                             : 0.0f),
                    v);
            // A concentrated load is a single point, so it has no second end.
            if (c.kind == kind::kPload) r = Rec(1, 1, 0, 0, v);
            MemberSet(c.kind, c.level, 1, r);
        };
        value(2);
        const std::string base = c.check();
        value(4);
        EXPECT_EQ(c.check(), base + c.tooLarge);
        value(3);
        // For the kinds without a dummy row, 3 is already too large and the text must differ from
        // the base.
        EXPECT_EQ(c.check() == base, c.threeAccepted) << c.check();
    }
}

// Argument 1 of the wall check turns on the search for supporting beams. Storey 2 has a wall with
// its beam right under the same line, so that all findings come from storey 1.
TEST_F(FinishCheckTest, WallsStandOnTheLineTheyAreMovedTo) {
    // A wall along Y at x = 1 moved by 0.5 m in x: the beam of level 2 runs
    // under x = 1.5 only.
    Put(kind::kWall, 1, {Rec(1, 1, 1, 3, 1, 2.8f, 2.8f, 0.5f)});
    Put(kind::kGird, 2, {Rec(1.5f, 1, 1.5f, 3)});
    Put(kind::kWall, 2, {Rec(1, 1, 1, 3, 1, 2.8f, 2.8f)});
    Put(kind::kGird, 3, {Rec(1, 1, 1, 3)});
    EXPECT_EQ(WallLoadDataCheck(1), "");
    // Without the shift the wall stays at x = 1, and the beam at x = 1.5 no longer supports it.
    MemberSet(kind::kWall, 1, 1, Rec(1, 1, 1, 3, 1, 2.8f, 2.8f, 0));
    EXPECT_EQ(WallLoadDataCheck(1), "1階 ｶﾍﾞ荷重:No. 1 の支持材がない\r\n");
    // A diagonal wall is not moved.
    MemberSet(kind::kWall, 1, 1, Rec(1, 1, 2, 3, 1, 2.8f, 2.8f, 0.5f));
    // The shift of a diagonal wall is the one finding here; no missing support is added, although
    // no beam follows the diagonal.
    EXPECT_EQ(WallLoadDataCheck(1), "1階 ｶﾍﾞ荷重:No. 1 斜め壁で移動量が設定されている\r\n");
    // A storey without walls.
    MemberSet(kind::kWall, 1, 1, MemberRec{});
    // A storey without walls: named, then where its outer walls are entered.
    EXPECT_EQ(WallLoadDataCheck(0),
              "1階  の ｶﾍﾞﾃﾞｰﾀが ｾｯﾄ されていない \r\n"
              "  (外壁は 壁 ボタンで外周に入力します。耐 の耐力壁とは別です)\r\n");
}

TEST_F(FinishCheckTest, ColumnsLeaningOtherwiseThanTheWall) {
    Put(kind::kWall, 1, {Rec(1, 1, 1, 5, 1, 2.8f, 2.8f, 0.2f)});
    Put(kind::kWall, 2, {Rec(1, 1, 1, 5, 1, 2.8f, 2.8f)});
    // All three columns stand on the wall's line x = 1 between y = 1 and 5. The first leans 0.2
    // like the wall and is not listed; the other two lean 0 and are.
    Put(kind::kColm, 1, {Rec(1, 1, 0, 0, 0, 0, 0.2f), Rec(1, 2), Rec(1, 4)});
    EXPECT_EQ(WallLoadDataCheck(0),
              "1階 ｶﾍﾞ荷重:No.1 の範囲で次の柱と傾斜が異なります\r\n  No.2 No.3\r\n");
}

// Load 1 of each kind is supported: the point load at (1, 1) by the column of the storey below,
// the line load from x = 2 to 4 by the beam that runs from 1 to 5 on y = 3. The second ones have
// nothing under them.
TEST_F(FinishCheckTest, SupportsOfLoads) {
    Put(kind::kColm, 1, {Rec(1, 1)});
    Put(kind::kGird, 2, {Rec(1, 3, 5, 3)});
    Put(kind::kPload, 2, {Rec(1, 1, 0, 0, 1), Rec(7, 7, 0, 0, 1)});
    Put(kind::kWload, 2, {Rec(2, 3, 4, 3, 1), Rec(2, 6, 4, 6, 0)});
    EXPECT_EQ(PloadDataCheck(), "2階　集中荷重：No. 2 の支持材がない\r\n");
    // One load can give two findings, the missing support first and then the missing value.
    // Argument 0 leaves out the support search, so just the second remains.
    EXPECT_EQ(
        WloadDataCheck(1),
        "2階　線荷重：No. 2 の支持材がない\r\n2階 線荷重:No. 2 の荷重が ｾｯﾄ されていない \r\n");
    EXPECT_EQ(WloadDataCheck(0), "2階 線荷重:No. 2 の荷重が ｾｯﾄ されていない \r\n");
}

TEST_F(FinishCheckTest, ListsOfTheGeneralItems) {
    EXPECT_EQ(FinishDataCheck(0), "");
    VQGene empty;
    // From here the checks read a gene without any rows. Roof, floor and wall finishes are
    // reported missing even for an empty model.
    gCheckContext.gene = &empty;
    EXPECT_EQ(FinishDataCheck(0),
              "屋根仕上げが登録されていません\r\n床仕上げが登録されていません\r\n"
              "壁仕上げが登録されていません\r\n");
    // The other lists are required once the model has a member that uses them. The members lie on
    // levels 1, 2 and 3, so the search is not tied to one level.
    Put(kind::kEbalc, 2, {Rec(1, 1, 2, 2, 1)});
    Put(kind::kInwall, 2, {Rec(1, 1, 2, 1, 1)});
    Put(kind::kPload, 3, {Rec(1, 1, 0, 0, 1)});
    Put(kind::kWload, 1, {Rec(1, 1, 2, 1, 1)});
    EXPECT_EQ(FinishDataCheck(0),
              "屋根仕上げが登録されていません\r\n床仕上げが登録されていません\r\n"
              "ﾊﾞﾙｺﾆｰ仕上げが登録されていません\r\n壁仕上げが登録されていません\r\n"
              "内壁仕上げが登録されていません\r\n集中荷重データが登録されていません\r\n"
              "分布荷重データが登録されていません\r\n");
    // Types 1 and 3 with unit weights have no lists to check.
    CurrentAppType = 1;
    // The lists are still empty and the members still there, yet nothing is reported, since the
    // values are now weights and not row numbers.
    empty.ZaiFinish(1);
    EXPECT_EQ(FinishDataCheck(1), "");
}

TEST_F(FinishCheckTest, SimplifiedModeKeepsOnlyTheLevelLines) {
    CurrentAppType = 1;                                // weights from the lists
    Put(kind::kEyuka, 2, {Rec(1, 1, 2, 2, 0, 2.0f)});  // storage ceiling over 1.4 m
    Put(kind::kBalc, 2, {Rec(1, 1, 2, 2, 1)});         // no seismic balcony
    Put(kind::kRoof, 3, {Rec(1, 1, 2, 2, 1)});         // no seismic roof
    Put(kind::kEbalc, 3, {Rec(1, 1, 2, 2, 0)});        // value 0
    Put(kind::kBwall, 2, {Rec(1, 1, 2, 1, 0)});
    // The full text is taken before the mode is switched, to show that the model does have member
    // findings for the simplified mode to suppress.
    const std::string full = FinishDataCheck(1);
    EXPECT_NE(full.find("物置天井高が1.4m超です"), std::string::npos) << full;
    EXPECT_NE(full.find("ﾃｽﾘｶﾍﾞ荷重"), std::string::npos);
    EasyMode = 1;
    EXPECT_EQ(FinishDataCheck(1), "");
    EXPECT_EQ(WallLoadDataCheck(1), "");
    EXPECT_EQ(EyukaDataCheck(), "");
    EXPECT_EQ(EyaneDataCheck(), "R階  の 屋根地震荷重ﾃﾞｰﾀが ｾｯﾄ されていない \r\n");
    // The level 2 balcony without a seismic one is still reported, while the zero value on level 3
    // adds no line.
    EXPECT_EQ(EbalcDataCheck(), "2階  の ﾊﾞﾙｺﾆｰ地震荷重ﾃﾞｰﾀが ｾｯﾄ されていない \r\n");
}

TEST_F(FinishCheckTest, WeightsTooSmallInTheUnitWeightMode) {
    CurrentAppType = 3;
    gene.ZaiFinish(1);
    VQGene empty;
    empty.ZaiFinish(1);
    // The gene in use has no rows, so 80 and 100 can only be accepted or refused as weights. A
    // handrail wall of 80 is refused and an auxiliary wall of 100 passes.
    gCheckContext.gene = &empty;
    Put(kind::kBwall, 2, {Rec(1, 1, 2, 1, 80)});
    Put(kind::kTumakabe, 2, {Rec(1, 1, 2, 1, 100)});
    EXPECT_EQ(BwallDataCheck(0), "2階 ﾃｽﾘｶﾍﾞ荷重:No.1の重量が小さ過ぎます　： 80\r\n");
    EXPECT_EQ(TumakabeDataCheck(0), "");
}

// The sixth number is the storage ceiling height. Floor 3 overlaps both others by 1 m by 1 m, but
// an overlap line comes only for floors 2 and 3, which both have a height. Floor 1 has none and is
// reported for that instead. The whole text is compared, so the order and repetition of lines
// count too.
TEST_F(FinishCheckTest, StorageCeilingsAndOverlapsOfSeismicFloors) {
    Put(kind::kEyuka, 3,
        {Rec(1, 1, 3, 3, 1, 0), Rec(4, 1, 6, 3, 2, 1.0f), Rec(2, 2, 5, 5, 1, 1.6f)});
    EXPECT_EQ(EyukaDataCheck(),
              "R階 地震床荷重:No. 3 の物置天井高が1.4m超です。\r\n"
              "R階 地震床荷重:No. 1 の物置天井高が設定されていません。(物置のみ可能)\r\n"
              "R階 地震床荷重:No. 3 の物置天井高が1.4m超です。\r\n"
              "R階 地震用床:No.2 と 3 と重複\r\n");
}

TEST_F(FinishCheckTest, FloorRigidity) {
    gModel.ZoningSetting = 0;
    // Row 1 has a type but no factor, row 2 a factor but no type. The roof level's findings come
    // before the line for the empty level 2, so the levels run from the top down.
    Put(kind::kYukaGousei, 3, {Rec(1, 1, 3, 3, 0, 1, 0), Rec(1, 1, 3, 3, 2, 0, 0)});
    EXPECT_EQ(YukaGouseiDataCheck(),
              "R階 床剛性:No. 1 の倍率が設定されていません\r\n"
              "R階 床剛性:No. 2 の床および火打ちの種別が設定されていません\r\n"
              "2階  の 床剛性ﾃﾞｰﾀが ｾｯﾄ されていない \r\n");
    CurrentAppType = 1;  // type 1 without zoning has no floor rigidity
    EXPECT_EQ(YukaGouseiDataCheck(), "");
}

// Answers are queued before the call that asks, and the count of asked messages shows whether a
// call asked at all.
TEST_F(FinishCheckTest, StairQuestionIsAnsweredOnce) {
    const std::string line = "2階  の 階段(吹抜け) ﾃﾞｰﾀが ｾｯﾄ されていない \r\n";
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(KaidanDataCheck(), line);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "屋外階段などで階段の床抜けがない場合、「はい」を押してください。\r\n"
              " 　ある場合「いいえ」を押し、ﾃﾞｰﾀを設定ください。 ");
    EXPECT_EQ(platform.messages->asked()[0].style, kYesNo + kInformation);
    // The No above stored nothing, so the question comes again. Yes is stored through the callback
    // as 1, and that value silences the later calls.
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(KaidanDataCheck(), "");
    EXPECT_EQ(outdoorStairs, 1);
    EXPECT_EQ(KaidanDataCheck(), "");  // not asked again
    EXPECT_EQ(platform.messages->asked().size(), 2u);
    // Clearing the stored answer brings the question back. It stays 0 after the No, so the silence
    // at the end is due to the stair opening alone.
    outdoorStairs = 0;
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(KaidanDataCheck(), line);
    // With a stair opening nothing is asked.
    Put(kind::kKaidan, 2, {Rec(1, 1, 2, 2)});
    EXPECT_EQ(KaidanDataCheck(), "");
    EXPECT_EQ(platform.messages->asked().size(), 3u);
}

}  // namespace
}  // namespace zel::test
