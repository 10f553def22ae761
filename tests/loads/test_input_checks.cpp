// The input data check framework: the dispatcher by member kind and the
// check before a calculation by scope.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../model/model_fixture.h"
#include "common/apptype.h"
#include "loads/check_places.h"
#include "loads/input_checks.h"
#include "project/vqgene.h"
#include "test_support.h"

namespace zel::test {
namespace {

class InputCheckTest : public ModelTest {
protected:
    ScriptedPlatform platform;
    VQGene gene;
    void SetUp() override {
        ModelTest::SetUp();
        MemberKindNameSet();
        CurrentAppType = 4;
        gCheckContext = InputCheckContext{};
        gCheckContext.gene = &gene;
    }
    void TearDown() override {
        gCheckContext = InputCheckContext{};
        CurrentAppType = 0;
        ModelTest::TearDown();
    }
    // Unsupported members of several kinds, one finding each.
    static void FindingsOfSeveralKinds() {
        Put(kind::kGird, 1, {Rec(1, 1, 5, 1)});
        Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
        Put(kind::kGird, 2, {Rec(1, 1, 5, 1), Rec(1, 8, 5, 8)});  // beam 2 on nothing
        Put(kind::kCgrd, 2, {Rec(8, 8, 9, 8)});                   // cantilever on nothing
        Put(kind::kGird, 3, {Rec(1, 1, 5, 1)});
        Put(kind::kColm, 2, {Rec(1, 1), Rec(5, 1)});
        Put(kind::kTuka, 3, {Rec(3, 5)});  // strut on nothing
    }
};

TEST_F(InputCheckTest, NoStoreyCount) {
    gModel.StoreyCount = 0;
    EXPECT_EQ(CalcInputCheck(0, 0), "階数が設定されていません");
}

TEST_F(InputCheckTest, KindsWithoutACheck) {
    FindingsOfSeveralKinds();
    EXPECT_EQ(MemberDataCheck(11), "");
    EXPECT_EQ(MemberDataCheck(14), "");
    EXPECT_EQ(MemberDataCheck(99), "");
}

TEST_F(InputCheckTest, AllKindsInKindOrderEachFollowedByAnEmptyLine) {
    FindingsOfSeveralKinds();
    // Each member named by its place (no axes here: the coordinates of the
    // records above), each kind of finding followed once by its mend.
    const std::string beamMend =
        "  (梁の端を受ける柱を一つ下の階に 柱 ボタンで置くか、端が他の梁に載るように梁を"
        "入力してください)\r\n";
    EXPECT_EQ(MemberDataCheck(2),
              "2階 梁:No. 2 (X=1.000, Y=8.000)～(X=5.000, Y=8.000) の左右端支持材がない\r\n" +
                  beamMend + "\r\n");
    const std::string all = MemberDataCheck(0);
    EXPECT_EQ(all,
              "2階 梁:No. 2 (X=1.000, Y=8.000)～(X=5.000, Y=8.000) の左右端支持材がない\r\n" +
                  beamMend +
                  "\r\n"
                  "2階 片持梁:No. 1 (X=8.000, Y=8.000)～(X=9.000, Y=8.000) の元端支持点が不明  \r\n"
                  "  (片持梁の元端を柱か梁の上に置いてください)\r\n\r\n"
                  // no bearing walls at all
                  "耐力壁  X方向　2階 に設定されていません\r\n"
                  "耐力壁  Y方向　2階 に設定されていません\r\n"
                  "耐力壁  X方向　1階 に設定されていません\r\n"
                  "耐力壁  Y方向　1階 に設定されていません\r\n"
                  "  (その階に切り替え、耐 ボタンでその方向の耐力壁を入力してください)\r\n\r\n"
                  "2階  の ｶﾍﾞﾃﾞｰﾀが ｾｯﾄ されていない \r\n"
                  "1階  の ｶﾍﾞﾃﾞｰﾀが ｾｯﾄ されていない \r\n"
                  // where the outer walls are entered, once
                  "  (外壁は 壁 ボタンで外周に入力します。耐 の耐力壁とは別です)\r\n\r\n"
                  "R階 束:No. 1 (X=3.000, Y=5.000) の支持材がない\r\n"
                  "  (束の下を通る梁を、同じ階に 梁 ボタンで入力してください)\r\n\r\n"
                  "R階  の ﾓﾔ ﾃﾞｰﾀが ｾｯﾄ されていない \r\n"
                  "  (その階に切り替え、母 ボタンで束の上に母屋を入力してください)\r\n\r\n"
                  "R階  の 床剛性ﾃﾞｰﾀが ｾｯﾄ されていない \r\n"
                  "2階  の 床剛性ﾃﾞｰﾀが ｾｯﾄ されていない \r\n"
                  "  (その階に切り替え、剛 ボタンで床・屋根の構面の範囲を入力し倍率を設定してくだ"
                  "さい)\r\n\r\n"
                  // stairs: the scripted box answers "Yes" (outdoor stairs)
                  // the finish lists last, then the whole result's own empty line
                  "屋根仕上げが登録されていません\r\n"
                  "床仕上げが登録されていません\r\n"
                  "壁仕上げが登録されていません\r\n\r\n");
    // A second pass over the text adds nothing.
    EXPECT_EQ(PlacedFindings(all), all);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
}

TEST_F(InputCheckTest, FailingKindCheckIsOneLineAndTheOthersStillRun) {
    FindingsOfSeveralKinds();
    // Reading the bearing-wall list fails inside the wall check.
    Put(kind::kEwall, 1, {Rec(1, 1, 1, 3, 1)});
    gCheckContext.walls.braceCount = []() -> int16_t { throw std::runtime_error("壊れた壁"); };
    EXPECT_EQ(MemberDataCheck(4), "耐力壁 にて ｴﾗｰ : 壊れた壁\r\n\r\n");
    const std::string all = MemberDataCheck(0);
    EXPECT_NE(all.find("耐力壁 にて ｴﾗｰ : 壊れた壁\r\n"), std::string::npos);
    EXPECT_NE(all.find("R階 束:No. 1"), std::string::npos);
    EXPECT_LT(all.find("梁:No. 2"), all.find("耐力壁"));
}

TEST_F(InputCheckTest, WhatEachScopeRuns) {
    FindingsOfSeveralKinds();
    // No bearing walls at all: the wall check reports both directions.
    // (The outer walls' mend line names bearing walls too: the wall check's
    // own lines are looked for.)
    const std::string s2 = CalcInputCheck(2, 0);
    EXPECT_EQ(s2.find("耐力壁  X方向"), std::string::npos) << s2;
    EXPECT_NE(s2.find("梁:No. 2"), std::string::npos);
    const std::string s1 = CalcInputCheck(1, 0);
    EXPECT_NE(s1.find("耐力壁  X方向"), std::string::npos);
    // Scope 1 leaves out the application-type items: level 1 has beams here,
    // so remove them to provoke the foundation line.
    gMembers.plain[kind::kGird].At(1, 1).x1 = 0;
    EXPECT_EQ(CalcInputCheck(1, 0).find("基礎の立ち上がり部"), std::string::npos);
    EXPECT_NE(
        CalcInputCheck(0, 0).find("基礎の立ち上がり部のﾃﾞｰﾀ（地中梁・土台）が設定されていません"),
        std::string::npos);
    // Scope -1 stops after the seismic-weight members.
    const std::string weights = CalcInputCheck(-1, 0);
    EXPECT_NE(weights.find("の ｶﾍﾞﾃﾞｰﾀが ｾｯﾄ されていない"), std::string::npos) << weights;
    EXPECT_EQ(weights.find("梁:No."), std::string::npos);
    gCheckContext.documentCheck = [] { return std::string("  文書の確認\r\n  "); };
    const std::string s0 = CalcInputCheck(0, 0);
    const std::string tail = "文書の確認\r\n";
    ASSERT_GE(s0.size(), tail.size());
    EXPECT_EQ(s0.substr(s0.size() - tail.size()), tail);
    EXPECT_NE(s0.front(), ' ');
}

TEST_F(InputCheckTest, AreaComparisonRunsWithTheCallersFlag) {
    Put(kind::kGird, 1, {Rec(1, 1, 5, 1)});
    gene.FinishFlor().Add("畳敷,340,340,340,1,,0");
    Put(kind::kEyuka, 2, {Rec(1, 1, 5, 3.5f, 1)});   // 10.0 m²
    Put(kind::kFlor, 2, {Rec(1, 1, 5, 3.575f, 1)});  // 10.3 m²
    EXPECT_EQ(CalcInputCheck(1, 0).find("床データに地震用と荷重用で誤差があります"),
              std::string::npos);
    EXPECT_NE(CalcInputCheck(1, 1).find("床データに地震用と荷重用で誤差があります\r\n"
                                        "仕様番号1 : 2F\r\n"),
              std::string::npos);
}

TEST_F(InputCheckTest, MixedStructureWithoutRcBeams) {
    Put(kind::kGird, 1, {Rec(1, 1, 5, 1)});
    gModel.MixStructureKind = 1;
    gModel.FirstWoodStorey = 2;
    EXPECT_EQ(CalcInputCheck(2, 0).find("混構造梁が設定されていない"), std::string::npos);
    gCheckContext.conditionV4 = 1;
    EXPECT_NE(CalcInputCheck(2, 0).find("混構造梁が設定されていない"), std::string::npos);
}

}  // namespace
}  // namespace zel::test
