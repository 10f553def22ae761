// The pre-calculation data check of the open project and the sequence of
// the horizontal calculation steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "common/jobmsg.h"
#include "document/calc_data_check.h"
#include "document/project_open.h"
#include "foundation/vqkiso.h"
#include "horizontal/mituke_model.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqwind.h"
#include "materials/vqdatabase.h"
#include "member_builders.h"
#include "members/vqcolm.h"
#include "members/vqmoya.h"
#include "members/vqtaruki.h"
#include "model/model_reset.h"
#include "model/zoning.h"
#include "project/vqgene.h"
#include "walls/vqejuryo.h"
#include "walls/vqrei46.h"

namespace zel::test {
namespace {

class CalcDataCheckTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ASSERT_EQ(ProjectOpenFile(DataPath("project/type4.vqh")), -1);
        platform.messages->Clear();
    }
    void TearDown() override {
        JobMsgEnd();
        DocumentSet(nullptr);
        ProjectTest::TearDown();
    }
    static bool Has(const std::string& text, const std::string& line) {
        return text.find(line) != std::string::npos;
    }
    // A model emptied of its members keeps the fixture's storey heights,
    // which every check needs first.
    static void MembersCleared() {
        const auto heights = gModel.StoreyHeights;
        ModelInit(-1);
        gModel.StoreyHeights = heights;
    }
};

TEST_F(CalcDataCheckTest, DataCheckCommandOfType4) {
    // A beam of a species the database does not hold (it has three).
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 4, 120, 240)});
    std::string text;
    EXPECT_EQ(CalcDataCheck(text, 2), 0);
    EXPECT_TRUE(Has(text, "梁の樹種がﾃﾞｰﾀﾍﾞｰｽに登録されていない。\r\n")) << text;
    EXPECT_TRUE(Has(text, "登録数：3  MaxNo.=4\r\n"));
    // The registration, foundation and table-file checks belong to mode 1.
    EXPECT_FALSE(Has(text, "梁の個別算定指定がありません。"));
    EXPECT_FALSE(Has(text, "基礎の計算ﾃﾞｰﾀがないか 不正です。"));
    EXPECT_FALSE(Has(text, "基礎用使用材料取得に失敗しました"));
    EXPECT_FALSE(Has(text, "梁許容荷重表ファイルが見付かりません。"));
    EXPECT_EQ(CalcDataCheck(text, 1), 0);
    // With the command that registers a beam on the next line.
    EXPECT_TRUE(Has(text, "梁の個別算定指定がありません。\r\n"
                          "  (計算 → 部材計算 → 梁 → 個別検討に登録 で指定してください)\r\n"));
    // The foundation's materials are not set: named, not the general line.
    EXPECT_TRUE(Has(text, "基礎用使用材料取得に失敗しました : 許容地耐力度 (地耐力)、ｺﾝｸﾘｰﾄ F28、"
                          "鉄筋の種類 が設定されていません。一般事項設定の「基礎」で設定してください。\r\n"))
        << text;
    EXPECT_FALSE(Has(text, "基礎の計算ﾃﾞｰﾀがないか 不正です。"));
    // Mode 0 runs none of the species checks.
    EXPECT_FALSE(CalcDataCheck(text, 0) == 0 && Has(text, "梁の樹種"));
}

TEST_F(CalcDataCheckTest, FoundationLengthOfTheStripFoundation) {
    // Materials the foundation can take over.
    VQdatabase& db = *MaterialDatabase();
    db.KisoFAdd("試験地盤,50");
    db.ConcreteAdd("Fc21,21");
    db.BarAdd("SD295A,295");
    VQGene& g = *Document()->Gene();
    g.KisoFIndex(db.KisoFCount());
    g.ConcreteIndex(db.ConcreteCount());
    g.SteelBarIndex(db.BarCount());
    g.KisoNameIndex(1);
    g.BaseWidth(450);
    g.BaseDepth(150);
    g.BaseT(120);
    g.BaseF(300);
    g.BaseH(100);
    VQKiso& k = *Document()->Kiso();
    // No ground beams: the length computed for the empty formula is 0.
    MembersCleared();
    k.SetFLength(0, "");
    std::string text;
    CalcDataCheck(text, 1);
    EXPECT_FALSE(Has(text, "基礎の計算ﾃﾞｰﾀがないか 不正です。")) << text;
    EXPECT_TRUE(Has(text, "基礎延長が０か 不正です。\r\n")) << text;
    EXPECT_EQ(k.FLengthStr(), "L = 0.000 = 0.000 m");
    // One beam of 4 m: the real length now.
    k.SetFLength(0, "");
    Put(kind::kGird, 1, {Rec(1, 1, 5, 1)});
    CalcDataCheck(text, 1);
    EXPECT_FALSE(Has(text, "基礎延長が０か 不正です。")) << text;
    EXPECT_FLOAT_EQ(k.Flength(), 4.0f);
}

TEST_F(CalcDataCheckTest, SpeciesOfTheJoistRafterAndPurlinCases) {
    // A purlin case of species 4 of a database of three; the rafters are
    // not checked when their calculation is left out.
    Document()->FojyoCalc(2, 0);
    Document()->VQMoya()->AddData("母屋X,1.82,1.365,600,1000,105,105,4,なし,0,20,30,0", 0);
    Document()->Taruki()->AddData("垂木X,1.82,455,600,1000,45,90,9,なし,20,30,4,0", 0);
    Document()->FojyoCalc(1, 1);
    std::string text;
    CalcDataCheck(text, 2);
    EXPECT_TRUE(Has(text, "母屋の樹種がﾃﾞｰﾀﾍﾞｰｽに登録されていない。\r\n")) << text;
    EXPECT_FALSE(Has(text, "垂木の樹種がﾃﾞｰﾀﾍﾞｰｽ")) << text;
    Document()->FojyoCalc(1, 0);
    CalcDataCheck(text, 2);
    EXPECT_TRUE(Has(text, "垂木の樹種がﾃﾞｰﾀﾍﾞｰｽに登録されていない。\r\n")) << text;
}

TEST_F(CalcDataCheckTest, ColumnSpeciesOfEveryStorey) {
    zel::VQColm& c = *Document()->VQColm();
    for (int16_t k = 1; k <= 3; ++k) c.ColmKaiMaterial(k, 2);
    EXPECT_EQ(ColmKaiWoodValid(), 1);
    c.ColmKaiMaterial(3, 9);  // beyond the three species
    EXPECT_EQ(ColmKaiWoodValid(), 0);
    // Columns without a record of column design pass.
    Put(kind::kColm, 2, {Rec(1, 1), Rec(5, 1)});
    EXPECT_EQ(ColmWoodNoValid(), 3);
    c.ColmDataGrow(2);
    c.ColmData(2, 5, 2, 3.0f);  // the last species of the database
    EXPECT_EQ(ColmWoodNoValid(), 3);
    c.ColmData(2, 5, 2, 4.0f);  // beyond the three species
    EXPECT_EQ(ColmWoodNoValid(), 0);
    // The print-data check says so.
    std::string text;
    CalcDataCheck(text, 2);
    EXPECT_TRUE(Has(text, "柱の樹種がﾃﾞｰﾀﾍﾞｰｽに登録されていない。\r\n")) << text;
    c.ColmData(2, 5, 2, 1.0f);
    CalcDataCheck(text, 2);
    EXPECT_FALSE(Has(text, "柱の樹種がﾃﾞｰﾀﾍﾞｰｽに登録されていない。")) << text;
}

TEST_F(CalcDataCheckTest, WindDataOfEveryZone) {
    gModel.ZoningSetting = 1;
    gModel.ZoneCount = 2;
    gModel.ZoneRecordCount = 2;
    // The first wind storey is set again (1 without a mixed structure).
    gMituke.WindStartKai = 2;
    std::string text;
    CalcDataCheck(text, 1);
    EXPECT_EQ(gMituke.WindStartKai, 1);
    for (int z = 1; z <= 3; ++z) {
        const std::string head = "ゾーニングNo" + std::to_string(z);
        EXPECT_TRUE(Has(text, head + "の風圧力算定ﾃﾞｰﾀが設定されていない\r\n")) << z;
        EXPECT_TRUE(Has(text, head + "のX方向見付面積が設定されていない\r\n")) << z;
        EXPECT_TRUE(Has(text, head + "のY方向見付面積が設定されていない\r\n")) << z;
    }
    EXPECT_FALSE(Has(text, "ゾーニングNo4"));
    ZoneStoreInit();
    SetZoneMitukeSikiX(2, "1.0*2.0");
    CalcDataCheck(text, 1);
    EXPECT_FALSE(Has(text, "ゾーニングNo2のX方向見付面積"));
    // The plain calculation commands do not look at wind data.
    CalcDataCheck(text, 0);
    EXPECT_FALSE(Has(text, "ゾーニングNo"));
}

// Wind items without the projected areas of a storey: the Article 46
// check names each such storey, top down, before the wind line.
TEST_F(CalcDataCheckTest, StoreysWithoutProjectedAreas) {
    VQdezeDado& doc = *Document();
    doc.Gene()->Rei46Out(0);
    doc.Wind()->WindData(1, "1,1,0,0");
    VQRei46& rei = *doc.Rei46();
    for (int16_t k = 1; k <= gModel.StoreyCount; ++k) {
        rei.ReiWax(k, 10);
        rei.ReiWay(k, 10);
    }
    std::string text;
    CalcDataCheck(text, 1);
    EXPECT_FALSE(Has(text, "の見付面積が 0 である。")) << text;
    rei.ReiWay(1, 0);
    rei.ReiWax(2, 0);
    CalcDataCheck(text, 1);
    EXPECT_TRUE(Has(text,
                    "2階の見付面積が 0 である。\r\n1階の見付面積が 0 である。\r\n\r\n"
                    "風圧力算定ﾃﾞｰﾀが設定されていない\r\n"))
        << text;
    // Omitted in the general items: nothing to say.
    doc.Gene()->Rei46Out(1);
    CalcDataCheck(text, 1);
    EXPECT_FALSE(Has(text, "の見付面積が 0 である。"));
}

TEST_F(CalcDataCheckTest, FloorCoverIsAskedInType4) {
    // What the seismic weights of the three storeys need: floors, four
    // walls a storey, a roof; storey 3 is 1 m² under a roof of 1 m².
    for (int level : {1, 2, 3}) {
        Put(kind::kEyuka, level, {level == 3 ? Rec(1, 1, 2, 2) : Rec(1, 1, 7, 11)});
        Put(kind::kWall, level,
            {Rec(1, 1, 7, 1), Rec(7, 1, 7, 11), Rec(1, 11, 7, 11), Rec(1, 1, 1, 11)});
    }
    Put(kind::kEyane, 4, {Rec(1, 1, 2, 2)});
    const std::string cover =
        "2 F の床面積(60)より 3 F の屋根面積(片持ﾊﾞﾙｺﾆｰを含まない)(1)が少ない";
    std::string text;
    platform.messages->QueueAnswer(kResYes);
    CalcDataCheck(text, 0);
    EXPECT_FALSE(Has(text, cover));
    ASSERT_EQ(platform.messages->asked().size(), 1u) << text;
    // Below the finding, what its "屋根面積" is and what goes over a smaller
    // upper storey; in this edition every balcony counts.
    const std::string said = platform.messages->asked()[0].text;
    const std::string mend = cover + "\r\n  (「屋根面積」は、上の階の 地床 と、その階に入力した 地屋 と 地バ を合わせた、";
    EXPECT_TRUE(said.starts_with(mend)) << said;
    EXPECT_NE(said.find("上の階が小さいところ（下屋・ﾛｰｼﾞｱ）の上は、上の階に切り替え、"), std::string::npos) << said;
    EXPECT_TRUE(said.ends_with(")\r\n\r\n地震力用重量算定関連のﾃﾞｰﾀはこれでいいでしょうか？\r\n")) << said;
    platform.messages->QueueAnswer(kResNo);
    CalcDataCheck(text, 0);
    EXPECT_TRUE(Has(text, mend)) << text;
    // The grades edition stops on it without a question, and counts the
    // balconies marked 出隅判定 = 1 only: the mend says so.
    const int16_t type = CurrentAppType;
    CurrentAppType = kAppVivozorud;
    CalcDataCheck(text, 0);
    EXPECT_EQ(platform.messages->asked().size(), 2u);
    EXPECT_TRUE(Has(text, cover + "\r\n  (「屋根面積」は、上の階の 地床 と、その階に入力した 地屋 と "
                                 "地バ（ﾌﾟﾛﾊﾟﾃｨの 出隅判定 = 1） を合わせた、"))
        << text;
    CurrentAppType = type;
    // Missing seismic-weight input comes first and leaves the question out.
    MembersCleared();
    Put(kind::kEyuka, 2, {Rec(1, 1, 7, 11)});
    CalcDataCheck(text, 0);
    EXPECT_TRUE(Has(text, "地震力用重量算定には、\r\n1F に地震床がありません\r\n")) << text;
    EXPECT_EQ(platform.messages->asked().size(), 2u);
}

TEST_F(CalcDataCheckTest, HorizontalStepsStopAtTheFirstFailure) {
    auto target = std::make_shared<RecordingProgressTarget>();
    JobMsgStart(target);
    // Storey lists asked for but not given: the wind is not computed.
    zel::VQWind& wind = *Document()->Wind();
    wind.CalcType(1);
    EXPECT_EQ(RunCalcSteps(*Document()), -1);
    EXPECT_EQ(JobMsg0Get(), "風圧力の計算中...");
    // The seismic weights ran before: their texts are there.
    std::vector<std::string> texts;
    EXPECT_GT(Document()->Ejuryo()->CalcAns(texts), 0);
    // Wind computed from the storey lists: the wall lines and the seismic
    // force follow; without storey weights (the project has no seismic
    // floors) the seismic force stops the run with its code 1.
    for (int16_t k = 1; k <= gModel.StoreyCount; ++k)
        for (int16_t part : {0, 1}) {
            wind.XMituke(k, part, "10");
            wind.YMituke(k, part, "10");
            wind.XKeisuu(k, part, "0");
            wind.YKeisuu(k, part, "0");
        }
    EXPECT_EQ(RunCalcSteps(*Document()), 1) << wind.mErr;
    EXPECT_GT(wind.XWindP(1), 0);
    EXPECT_EQ(JobMsg0Get(), "地震力の計算中...");
    EXPECT_NE(Document()->EarthP()->mErr.find("地震力用重量算定には"), std::string::npos);
    // With corrected storey weights it computes the storey shears.
    Document()->EarthP()->SetProperty("300000,200000,100000");
    ASSERT_EQ(Document()->EarthP()->JyuryouFlag(), 1);
    EXPECT_EQ(RunCalcSteps(*Document()), 0);
    EXPECT_GT(Document()->EarthP()->QiX0(1), 0);
}

}  // namespace
}  // namespace zel::test
