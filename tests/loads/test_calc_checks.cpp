// Gates before a calculation: duplicated coordinates, area differences that
// stop a run, species, and floors not covered above.
#include <gtest/gtest.h>

#include <string>

#include "check_fixture.h"
#include "common/apptype.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "loads/calc_checks.h"
#include "loads/input_checks.h"
#include "materials/vqdatabase.h"
#include "project/vqgene.h"
#include "test_support.h"

namespace zel::test {
namespace {

class CalcCheckTest : public CheckTest {
protected:
    void TearDown() override {
        OverlapMode = 3;
        CheckTest::TearDown();
    }
};

const char* kOverlapHead =
    "重複区間があります。\r\n座標値データがモジュール変換で重複区間がないと思われる場合、\r\n"
    "絶対値または相対値に変更して確認ください｡ 小数第3位確認\r\n\r\n";

TEST_F(CalcCheckTest, DuplicatedCoordinates) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(1, 1)});
    EXPECT_EQ(OverlapCheck(), "");  // the check is off unless the settings say so
    platform.settings->Save("File", "OverLapCheck", "1");
    const std::string t = OverlapCheck();
    ASSERT_EQ(t.find(kOverlapHead), 0u) << t;
    EXPECT_NE(t.find("柱"), std::string::npos);
    EXPECT_EQ(OverlapCheck(kind::kGird), "");
    // Beams of a plan zoned by floor levels are not compared.
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1), Rec(2, 1, 4, 1)});
    EXPECT_NE(OverlapCheck(kind::kGird), "");
    gModel.ZoningSetting = 2;
    EXPECT_EQ(OverlapCheck(kind::kGird), "");
    // Seismic roofs only with the menu's roof check and the setting.
    Put(kind::kEyane, 3, {Rec(1, 1, 4, 4), Rec(2, 2, 5, 5)});
    EXPECT_NE(OverlapCheck(kind::kEyane), "");
    OverlapMode = 1;
    EXPECT_EQ(OverlapCheck(kind::kEyane), "");
    OverlapMode = 3;
    platform.settings->Save("File", "OverLapCheck", "0");
    EXPECT_EQ(OverlapCheck(), "");
}

TEST_F(CalcCheckTest, AreaDifferencesStopARunOnlyWithOtherErrors) {
    VQGene gene;
    gene.FinishFlor().Add("畳敷,340,340,340,1,,0");
    gCheckContext.gene = &gene;
    Put(kind::kEyuka, 2, {Rec(1, 1, 5, 3.5f, 1)});
    Put(kind::kFlor, 2, {Rec(1, 1, 5, 3.575f, 1)});
    const std::string alone = CollectCalcErrors();  // no collector
    EXPECT_EQ(alone.find("床データに地震用と荷重用で誤差があります"), 0u) << alone;
    ErrJobStart();
    EXPECT_EQ(CollectCalcErrors(), "");
    ErrNgMsg(home::kRun, "梁が足りない");
    EXPECT_EQ(CollectCalcErrors(), alone);
}

TEST_F(CalcCheckTest, FloorsCoveredByTheLevelAbove) {
    // 60.0 m² of floor on level 2 under a seismic roof and balcony of level 3.
    Put(kind::kEyuka, 2, {Rec(1, 1, 7, 11)});
    Put(kind::kEyane, 3, {Rec(1, 1, 7, 10.95f)});
    Put(kind::kEbalc, 3, {Rec(8, 1, 9, 1.25f)});  // 59.7 + 0.25 = 59.95
    EXPECT_EQ(FloorCoverCheck(), "");
    MemberSet(kind::kEbalc, 3, 1, Rec(8, 1, 9, 1.2f));  // 59.9
    EXPECT_EQ(FloorCoverCheck(), "");
    MemberSet(kind::kEbalc, 3, 1, Rec(8, 1, 9, 1.1f));  // 59.8
    EXPECT_EQ(FloorCoverCheck(),
              "2 F の床面積(60)より 3 F の屋根面積(片持ﾊﾞﾙｺﾆｰを含まない)(59.8)が少ない");
    // Types 1 and 3 count only balconies with a second value.
    CurrentAppType = 1;
    MemberSet(kind::kEbalc, 3, 1, Rec(8, 1, 9, 1.3f));
    EXPECT_NE(FloorCoverCheck(), "");
    MemberSet(kind::kEbalc, 3, 1, Rec(8, 1, 9, 1.3f, 0, 1));
    EXPECT_EQ(FloorCoverCheck(), "");
}

TEST_F(CalcCheckTest, SpeciesOfBeamsAndMemberParts) {
    ASSERT_TRUE(MaterialDatabaseLoad(std::string(ZEL_TEST_DATA) + "/../../database/sample.vdb"));
    const int16_t s = MaterialDatabase()->Wood().WoodCount();
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, s)});
    EXPECT_EQ(GirdWoodNoValid(), 1);
    Put(kind::kCgrd, 3, {Rec(7, 1, 5, 1, static_cast<float>(s + 1))});
    EXPECT_EQ(GirdWoodNoValid(), 0);

    VQGene gene;
    ASSERT_TRUE(gene.WoodBuiAdd("3,梁,120x240,1,910"));
    EXPECT_EQ(CheckPartSpecies(&gene, 3), 0);
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_EQ(CheckPartSpecies(&gene, 4), kResYes);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "根太の樹種設定がされていません\r\n一般事項で樹種その他を設定ください。");
    // A row of an unregistered species: the user chooses to go on.
    ASSERT_TRUE(
        gene.WoodBuiAdd("3,登り梁," + std::string("105x210,") + std::to_string(s + 1) + ",910"));
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(CheckPartSpecies(&gene, 3), kResNo);
    EXPECT_EQ(
        platform.messages->asked()[1].text,
        "一般事項部位別樹種設定の 登り梁 で "
        "\r\nﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。\r\n"
        "一般事項の樹種を変更ください。\r\n\r\n一般事項の樹種を変更：「はい」　　続行：「いいえ」");
}

}  // namespace
}  // namespace zel::test
