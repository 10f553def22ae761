// The legend blocks and notes of the plan figures and the roof snow-load
// sentence, read back from the recorded page items.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "common/hook.h"
#include "print/chapter_job.h"
#include "model/axis_table.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "report/figures/plan_figure.h"
#include "report/figures/plan_legends.h"
#include "page_guard.h"
#include "report_fixture.h"

namespace zel::test {
namespace {

class PlanLegendTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        FreshTwoStoreyModel();
        ASSERT_EQ(JikuModuleSet(-1), -1);
        CurrentAppType = 4;
        EasyMode = 0;
        Frame() = PlanFrame{};
        OpenJob();
        from_ = Page().size();
    }
    void TearDown() override {
        Frame() = PlanFrame{};
        CurrentAppType = 0;
        EasyMode = 0;
        ModelStateReset();
        ReportFixture::TearDown();
    }
    const std::vector<PrintItem>& Page() { return Prn().Library().CurrentPage().items; }
    size_t from_ = 0;
    std::vector<PrintTextItem> NewTexts() {
        std::vector<PrintTextItem> v;
        for (size_t i = from_; i < Page().size(); ++i)
            if (const auto* t = std::get_if<PrintTextItem>(&Page()[i])) v.push_back(*t);
        return v;
    }
    std::vector<std::string> NewLines() {
        std::vector<std::string> v;
        for (const auto& t : NewTexts()) v.push_back(t.text);
        return v;
    }
    size_t NewItems() { return Page().size() - from_; }
    VQdezeDado& Doc() { return *Document(); }
    // A 50 cm snow of 20 N/m2 per cm with the check switched on.
    void Snow(float mu) {
        Gene().SnowCheck(1);
        Gene().SnowHeight(50);
        Gene().SnowUnitWeight(20);
        Gene().SnowLpercent(70);
        Gene().SnowSpercent(35);
        Gene().SnowRoofFactor(mu);
    }
};

TEST_F(PlanLegendTest, WallLayoutNotesFollowStoreysAndTorsionSwitches) {
    struct Case {
        int16_t storeys, kind, ae, aw;
        bool easy;
        std::vector<std::string> lines;
    } cases[] = {
        // One storey: no square for the columns below.
        {1, 4, 0, 0, false, {"矢印側がすじかいの柱脚付きを示す。     "}},
        {2, 4, 0, 0, false, {"矢印側がすじかいの柱脚付きを示す。     □は下柱を示す"}},
        // αw continues the line before it (the design conditions switch αe
        // on with αw, so that line is αe's).
        {2, 4, 1, 1, false,
         {"矢印側がすじかいの柱脚付きを示す。     □は下柱を示す",
          "αe : 地震力ねじれ補正係数　　 αw：風圧力ねじれ補正係数"}},
        // The simplified mode considers no torsion.
        {2, 4, 1, 1, true, {"矢印側がすじかいの柱脚付きを示す。     □は下柱を示す"}},
    };
    for (const Case& c : cases) {
        gModel.StoreyCount = c.storeys;
        EasyMode = c.easy ? 1 : 0;
        // Switching off from the top: a switch on below forces none above.
        for (int16_t i = 3; i >= 0; --i) Doc().CalcCondition_Hensin(i, 0);
        Doc().CalcCondition_Hensin(2, c.ae);
        Doc().CalcCondition_Hensin(3, c.aw);
        from_ = Page().size();
        WallLayoutLegend(c.kind, 1);
        std::vector<std::string> lines = NewLines();
        // Then the symbol sample.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "記号");
        lines.pop_back();
        EXPECT_EQ(lines, c.lines) << c.storeys << c.ae << c.aw << c.easy;
    }
    // Kind 6 reads the switches 0 and 1.
    for (int16_t i = 3; i >= 0; --i) Doc().CalcCondition_Hensin(i, 0);
    Doc().CalcCondition_Hensin(0, 1);
    EasyMode = 0;
    from_ = Page().size();
    WallLayoutLegend(6, 1);
    EXPECT_EQ(NewLines().at(1), "αe : 地震力ねじれ補正係数");
    EXPECT_EQ(NewLines().size(), 3u);
}

// Type 3: the quasi-bearing walls are referred to the layout chapter of the
// housing grades (code 53) as the report being printed numbers it; a report
// without that chapter (the wall-quantity print) refers to nothing.
TEST_F(PlanLegendTest, HousingLegendRefersOnlyToAChapterOfThisReport) {
    const HookSnapshot kept;
    CurrentAppType = 3;
    EasyMode = 0;
    gModel.StoreyCount = 1;
    for (int16_t i = 3; i >= 0; --i) Doc().CalcCondition_Hensin(i, 0);
    const struct {
        std::string ref, line;
    } cases[] = {
        {"7. 品確法耐力壁の配置と有効壁長 Ld の算定",
         "令46の耐力壁を示す。　準耐力壁は「7. 品確法耐力壁の配置と有効壁長 Ld の算定」参照"},
        {"", "令46の耐力壁を示す。"},
    };
    for (const auto& c : cases) {
        std::vector<int16_t> asked;
        ChapterReferenceHook = [&asked, &c](int16_t code) {
            asked.push_back(code);
            return c.ref;
        };
        from_ = Page().size();
        WallLayoutLegend(4, 1);
        const std::vector<std::string> lines = NewLines();
        EXPECT_TRUE(Has(lines, c.line)) << c.line;
        if (c.ref.empty()) {
            for (const std::string& l : lines) EXPECT_EQ(l.find("参照"), std::string::npos) << l;
        }
        EXPECT_EQ(asked, std::vector<int16_t>{53});
    }
    CurrentAppType = 0;
    kept.Restore();
}

TEST_F(PlanLegendTest, FramingPlanLegendByApplicationType) {
    for (int16_t type : {1, 2, 3, 4}) {
        CurrentAppType = type;
        from_ = Page().size();
        EXPECT_EQ(FramingPlanLegend(0), 20);
        EXPECT_EQ(NewItems(), 0u) << "measuring prints nothing";
        FramingPlanLegend(1);
        const std::vector<std::string> t = NewLines();
        const bool full = type == 2 || type == 4;
        EXPECT_EQ(Has(t, "(*)：ﾀﾞﾐｰ　　　母屋・束・垂木・根太省略"), !full) << type;
        EXPECT_EQ(Has(t, "棟木"), full) << type;
        EXPECT_EQ(std::count(t.begin(), t.end(), "母屋"), full ? 1 : 0) << type;
        EXPECT_EQ(Has(t, "矢印：根太(床板)方向"), full) << type;
        EXPECT_EQ(t.front(), "ﾓｼﾞｭｰﾙ = 910");
    }
    // Skipped rafters and joists drop their samples.
    Doc().FojyoCalc(0, 1);
    Doc().FojyoCalc(1, 1);
    from_ = Page().size();
    FramingPlanLegend(1);
    const std::vector<std::string> t = NewLines();
    EXPECT_TRUE(Has(t, "棟木"));
    EXPECT_FALSE(Has(t, "垂木省略"));
    EXPECT_FALSE(Has(t, "根太"));
}

TEST_F(PlanLegendTest, RoofSnowSentence) {
    // Outside the heavy-snow and snow-check modes there is none.
    EXPECT_EQ(RoofSnowText(1), "");
    Doc().Snow35S(1);
    EXPECT_EQ(RoofSnowText(1), "");
    // 50 x 20 x 0.70 = 700, x 0.8 = 560; short-term 50 x 20 x 0.35 = 350,
    // x 0.8 = 280.
    Snow(0.8f);
    const std::string lng = RoofSnowText(1);
    EXPECT_NE(lng.find("屋根積雪荷重は、屋根形状係数を考慮して "), std::string::npos) << lng;
    EXPECT_EQ(lng.substr(lng.size() - std::string("50 * 20 * 0.70 * 0.800 = 560 N/㎡ とする").size()),
              "50 * 20 * 0.70 * 0.800 = 560 N/㎡ とする");
    const std::string sht = RoofSnowText(2);
    EXPECT_NE(sht.find("50 * 20 * 0.35 * 0.800 = 280 N/㎡ とする"), std::string::npos) << sht;
    // A shape factor of 1 is not mentioned.
    Snow(1);
    EXPECT_EQ(RoofSnowText(1), "屋根積雪荷重は、屋根形状係数を考慮せず 50 * 20 * 0.70 = 700 N/㎡ とする");
    // Steeper than 60 degrees (rise 20 per 10: 63.4 degrees) without the
    // steep-roof flag: none on the roof.
    Snow(0);
    Gene().Yanekoubai(20);
    const std::string steep = RoofSnowText(1);
    EXPECT_NE(steep.find("   屋根積雪荷重は、屋根勾配が60度を越えるので 0 とする。"), std::string::npos);
    Doc().KoubaiCheck(1);
    EXPECT_NE(RoofSnowText(1).find("考慮せず 50 * 20 * 0.70 = 700"), std::string::npos);
    // The heavy-snow zone is the other mode that has it.
    Gene().SnowCheck(0);
    Gene().SnowZone(1);
    EXPECT_NE(RoofSnowText(1), "");
}

TEST_F(PlanLegendTest, SeismicWeightLegendCarriesTheSnowSentenceAndItsHeight) {
    EXPECT_EQ(SeismicWeightLegend(0), 40);
    Snow(1);
    const std::string t = RoofSnowText(2);
    Prn().PushFont("", 8, 0);
    const float h = Prn().TextHeigh(t);
    Prn().PopFont();
    EXPECT_FLOAT_EQ(SeismicWeightLegend(0), 40 + h);
    // Point and line loads above the ground add their codes.
    MemberRec p;
    p.x1 = 3, p.y1 = 3;
    MemberSet(kind::kPload, 2, 1, p);
    from_ = Page().size();
    SeismicWeightLegend(1);
    const std::vector<std::string> lines = NewLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], t);
    EXPECT_EQ(lines[1],
              "凡例   屋根 : Rn   床 : Fn   ﾊﾞﾙｺﾆｰ : Bn   壁 : Wn(In)   手摺 : Tn   補助壁 : Hn   "
              "(*):ﾀﾞﾐｰ   集中 : Pn");
    EXPECT_EQ(lines.back(), "H2 : ｶﾍﾞ等高さ(m)  W : 重量(N)  gy(gx) : 原点よりのX(Y)方向重心(m)");
}

TEST_F(PlanLegendTest, ZonesOtherThanTheFirstPrintNoResultLegends) {
    gModel.ZoneCount = 2;
    CurrentAppType = 2;
    Doc().CalcCondition_V(0, 1);
    for (int16_t zone : {0, 1}) {
        gModel.CurrentZone = zone;
        const bool shown = zone == 0;
        EXPECT_EQ(SeismicWeightLegend(0) > 0, shown) << zone;
        EXPECT_EQ(VerticalPlaneLegend(0) > 0, shown) << zone;
        EXPECT_EQ(DiaphragmStressLegend(0) > 0, shown) << zone;
        EXPECT_EQ(PerfWallLegend(0) > 0, shown) << zone;
        from_ = Page().size();
        SeismicWeightLegend(1);
        VerticalPlaneLegend(1);
        DiaphragmStressLegend(1);
        PerfWallLegend(1);
        EXPECT_EQ(NewItems() > 0, shown) << zone;
    }
    // While the zone-wise calculation runs, no legend at all.
    gModel.CurrentZone = 0;
    gModel.ZoneCalcOn = 1;
    Frame().FigureKind = 4;
    from_ = Page().size();
    FigureLegendPrint();
    EXPECT_EQ(NewItems(), 0u);
    gModel.ZoneCalcOn = 0;
    FigureLegendPrint();
    EXPECT_GT(NewItems(), 0u);
    EXPECT_FLOAT_EQ(Frame().FigureTop, Prn().CurrentMaxY());
}

// The housing-performance legend without quasi-bearing walls: "準耐力壁を
// 考慮しない" 8 mm under the wall legend and the wall-line kinds 10 mm under
// that line (they stood 2 mm under its top), as they stand under the
// quasi-wall line when there is one: no line of the legend prints over
// another (the guard over the page).
TEST_F(PlanLegendTest, HousingLegendLinesStandApart) {
    CurrentAppType = 3;
    for (const int16_t quasi : {int16_t{0}, int16_t{1}}) {
        SCOPED_TRACE(quasi);
        Doc().CalcCondition_V(0, quasi);
        from_ = Page().size();
        PerfWallLegend(1);
        const auto texts = NewTexts();
        auto at = [&](const std::string& t) {
            for (const auto& i : texts)
                if (i.text == t) return i.y;
            ADD_FAILURE() << t;
            return 0.0f;
        };
        const float wall = at("令46の耐力壁を示す。");
        const float second = at(quasi ? "準耐力壁(腰・垂壁)を示す。　打ち消し線表示は、無効軸組を示す。"
                                      : "準耐力壁を考慮しない");
        EXPECT_NEAR(second - wall, 8, 0.01);
        EXPECT_GE(at("耐力壁線の種別") - second, quasi ? 5.0f : 10.0f - 0.01f);
    }
    Prn().EndPage();
    Prn().EndDoc();
    ASSERT_EQ(out->delivered.size(), 1u);
    const auto findings = PageGuardFindings(out->delivered[0].doc, "housing legend");
    std::string all;
    for (const auto& f : findings) all += f + "\n";
    EXPECT_TRUE(findings.empty()) << all;
}

TEST_F(PlanLegendTest, MeasuredHeightIsTheReserveOfTheFrame) {
    Prn().PushFont("", 8, 0);
    const float line = Prn().TextHeigh("凡例");
    Prn().PopFont();
    for (PlanFigureKind k : {3, 4, 7, 8, 16, 17, -2, -13}) {
        from_ = Page().size();
        const float h = FigureLegend(k, true);
        EXPECT_EQ(NewItems(), 0u) << k;
        EXPECT_GT(h, 0) << k;
        PlanFrame f;
        f.FigureKind = k;
        f.PrintAreaX = 180;
        f.PrintAreaY = 270;
        PlanLayoutSet(f);
        EXPECT_FLOAT_EQ(f.LegendReserve, 10 + h) << k;
    }
    // The wall layout keeps its text and 5 mm for the sample below it.
    EXPECT_FLOAT_EQ(WallLayoutLegend(4, 0), line + 5);
}

TEST_F(PlanLegendTest, BeamDesignNoteByShearSettingAndSnowFactors) {
    struct Case {
        float shear;
        std::string text;
    } cases[] = {{1.5f, "せん断力検定位置が端部のとき有効断面積は巾を 1.5 mm 低減して算定する。連続端は低減しない"},
                 {0.8f, "せん断力検定位置が端部のとき有効断面積割合を 0.8 と低減して算定する。連続端は低減しない"},
                 {1.0f, "せん断力検定位置が端部のとき　仕口は金物接合する。連続端は低減しない"}};
    for (const Case& c : cases) {
        Doc().CalcCondition_Shear(c.shear);
        from_ = Page().size();
        BeamDesignNote(1);
        EXPECT_TRUE(Has(NewLines(), c.text)) << c.shear;
    }
    // A long-term snow share of 60 % replaces 0.70S; 35 % keeps 0.35S.
    Snow(1);
    Gene().SnowLpercent(60);
    from_ = Page().size();
    BeamDesignNote(1);
    const std::vector<std::string> t = NewLines();
    EXPECT_TRUE(Has(t, "G+L1+0.60S  : 1/")) << Find(t, "長期");
    EXPECT_TRUE(Has(t, "G+L2+0.35S+K: 1/")) << Find(t, "短期");
}

TEST_F(PlanLegendTest, FoundationLegendWithSnow) {
    FoundationLegend(1);
    EXPECT_TRUE(Has(NewLines(), "地中梁間の柱軸力(G+P)合計"));
    Snow(1);
    from_ = Page().size();
    FoundationLegend(1);
    const std::vector<std::string> t = NewLines();
    EXPECT_EQ(t.at(0), "○内は柱番号");
    EXPECT_EQ(t.at(1), "上段：地中梁番号  下段：地中梁間の柱軸力(G+P+0.7S)合計(両端を含む) 単位 N");
}

}  // namespace
}  // namespace zel::test
