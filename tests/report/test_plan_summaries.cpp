// The result summaries under the plan figures: the per-line tables of the
// vertical-plane and diaphragm figures, the axial-force breakdown under the
// column-joint figure and the placing of the summary texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "common/vqmylib_text.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "report/figures/plan_figure.h"
#include "report/figures/plan_summaries.h"
#include "report_fixture.h"

namespace zel::test {
namespace {

class PlanSummaryTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        FreshTwoStoreyModel();
        gModel.ModuleLength = 1;
        gModel.AxisOrigin = {1, 1};
        ASSERT_EQ(JikuModuleSet(-1), -1);
        Frame() = PlanFrame{};
        OpenJob();
    }
    void TearDown() override {
        Frame() = PlanFrame{};
        ModelStateReset();
        ReportFixture::TearDown();
    }
    std::vector<PrintTextItem> PageTexts() {
        std::vector<PrintTextItem> v;
        for (const auto& i : Prn().Library().CurrentPage().items)
            if (const auto* t = std::get_if<PrintTextItem>(&i))
                if (!t->bookmark) v.push_back(*t);
        return v;
    }
    static std::string L(const std::string& t) { return VQmyLib::ChrFormat(t, 10, 0); }
    static std::string R(const std::string& t) { return VQmyLib::ChrFormat(t, 10, 2); }
};

TEST_F(PlanSummaryTest, SingleLoadingCaseBuildsNoTables) {
    // No one-sided brace condition: one loading case.
    std::vector<std::string> x, y;
    EXPECT_EQ(VerticalPlaneSummary(x, y), 0);
    EXPECT_EQ(DiaphragmSummary(x, y), 0);
    for (PlanFigureKind k : {7, 8}) {
        Frame().FigureKind = k;
        EXPECT_EQ(SummaryPrepare(), 0) << k;
        EXPECT_TRUE(Frame().SummaryText.empty()) << k;
    }
}

TEST_F(PlanSummaryTest, DiaphragmTableRowsAndWhereItStops) {
    // Two cases, Y direction, positions on the X axes 1, 4 and 8 (x = 1, 4,
    // 8 m); sections 1 and 2.
    const std::vector<std::vector<float>> pos = {{}, {0, 1, 4, 8}, {0, 1, 4, 8}};
    std::vector<std::vector<float>> eq = {{}, {0, 1200, 800}, {0, 1500, 700}};
    const std::vector<std::vector<float>> wq = {{}, {0, 900, 600}, {0, 950, 650}};
    auto R2 = [](float v) { return WorkedFigure(v); };
    std::vector<std::vector<WorkedFigure>> ratio = {
        {}, {R2(0), R2(0.456f), R2(0.2f)}, {R2(0), R2(0.5f), R2(0.25f)}};
    const std::string header = L("通り") + R("Case1") + R("Case2");
    const std::string x1 = L(JikuName(0, 1)), x4 = L(JikuName(0, 4)), x8 = L(JikuName(0, 8));
    EXPECT_EQ(x8, L("X8"));
    const std::string blank = L("");
    const std::string full = "Y方向\r\n" + header + "\r\n" +
                             x1 + R("1200") + R("1500") + "\r\n" + blank + R("900") + R("950") + "\r\n" +
                             blank + R("0.46") + R("0.50") + "\r\n" +
                             x4 + R("800") + R("700") + "\r\n" + blank + R("600") + R("650") + "\r\n" +
                             blank + R("0.20") + R("0.25") + "\r\n" + x8 + "\r\n";
    EXPECT_EQ(DiaphragmTableText(1, 3, eq, wq, ratio, pos), full);
    // Without seismic force in case 1 the listing ends after the section's
    // label, and no closing label follows.
    eq[1][2] = 0;
    const std::string cut = "Y方向\r\n" + header + "\r\n" + x1 + R("1200") + R("1500") + "\r\n" + blank +
                            R("900") + R("950") + "\r\n" + blank + R("0.46") + R("0.50") + "\r\n" + x4 +
                            "\r\n";
    EXPECT_EQ(DiaphragmTableText(1, 3, eq, wq, ratio, pos), cut);
    // A section that could not be judged reads "----", never a ratio.
    ratio[2][1] = WorkedFigure::NotWorkedOut();
    EXPECT_NE(DiaphragmTableText(1, 3, eq, wq, ratio, pos).find(blank + R("0.46") + R("----")),
              std::string::npos);
}

TEST_F(PlanSummaryTest, BreakdownUnderTheColumnJointFigureOnlyOnStoreyOneWithCodeTen) {
    const std::string note = "1階柱の2階耐力壁の負担分  加力方向と筋かいの方向を考慮した倍率(A2*1000)と"
                             "柱位置による係数(B2)の積で示す。";
    struct Case {
        int16_t flag, storey;
        bool breakdown;
    } cases[] = {{10, 1, true}, {10, 2, false}, {1, 1, false}};
    for (const Case& c : cases) {
        PlanFrame& f = Frame();
        f.FigureKind = 12;
        f.SummaryFlag = c.flag;
        f.SummaryText = {"", "storey one", "storey two"};
        const size_t before = PageTexts().size();
        SummaryPrint(c.storey);
        std::vector<std::string> t;
        const auto all = PageTexts();
        for (size_t i = before; i < all.size(); ++i) t.push_back(all[i].text);
        EXPECT_EQ(Has(t, note), c.breakdown) << c.flag << " " << c.storey;
        EXPECT_TRUE(Has(t, c.storey == 1 ? "storey one" : "storey two"));
        // The next block starts 10 mm below.
        EXPECT_FLOAT_EQ(f.FigureTop, Prn().CurrentY());
    }
}

// The housing-performance wall-line texts, made as the chapter makes them:
// per case the heading, the Ld list (each formula with its value, the
// second formula wrapped onto two rows), "s2" twice; the table after it.
// With four cases each heading stands once, over its Ld list, and the
// table follows without it; with one case the table's own first line, its
// heading, is printed too. Nothing stands in a column of its own.
TEST_F(PlanSummaryTest, HousingLinesPrintEachValueWithItsFormula) {
    const int16_t savedType = CurrentAppType;
    CurrentAppType = 3;
    PlanFrame& f = Frame();
    f.FigureKind = 11;
    f.SummaryFlag = 1;
    const std::string n = "\r\n", s2 = n + n;
    const char* const arrows[] = {"→↑", "→↓", "←↑", "←↓"};
    for (const int cases : {4, 1}) {
        SCOPED_TRACE(cases);
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        OpenJob();
        std::string formulas, tables;
        for (int c = 1; c <= cases; ++c) {
            const std::string head = cases == 1 ? std::string()
                                                : "加力方向 CASE " + std::to_string(c) + " [ " +
                                                      arrows[c - 1] + " ]" + n;
            const std::string no = std::to_string(c);
            formulas += head + "X1 : 1.820 * 2.0 * 0." + no + "   =  " + no + ".001 ( ● )" + n +
                        "X3 : 0.910 * 2.0" + n + "     + 0.910 * 1.0 * 0." + no + "   =  " + no +
                        ".003 ( ○ )" + n + std::string(17, '-') + n + "   " + no + ".004" + n +
                        s2 + s2;
            tables += head + "耐力壁線種別 " + no + n + "(通) " + no + n + n + "表 " + no + n + s2;
        }
        f.SummaryText.assign(SummaryCell(4, 0), "");
        f.SummaryText[SummaryCell(1, 1)] = formulas;
        f.SummaryText[SummaryCell(3, 1)] = tables;
        SummaryPrint(1);
        std::vector<std::string> texts;
        for (const auto& i : PageTexts()) texts.push_back(i.text);
        const auto count = [&](const std::string& t) { return std::count(texts.begin(), texts.end(), t); };
        for (int c = 1; c <= cases; ++c) {
            SCOPED_TRACE(c);
            const std::string no = std::to_string(c);
            if (cases != 1) {
                EXPECT_EQ(count("加力方向 CASE " + no + " [ " + arrows[c - 1] + " ]"), 1);
            }
            EXPECT_EQ(count("X1 : 1.820 * 2.0 * 0." + no + "   =  " + no + ".001 ( ● )"), 1);
            EXPECT_EQ(count("     + 0.910 * 1.0 * 0." + no + "   =  " + no + ".003 ( ○ )"), 1);
            EXPECT_EQ(count("耐力壁線種別 " + no), 1);
            EXPECT_EQ(count("表 " + no), 1);
        }
    }
    CurrentAppType = savedType;
}

TEST_F(PlanSummaryTest, TextsOfTheStoreyAndTheirRows) {
    PlanFrame& f = Frame();
    // Floor areas, weights and diaphragm texts by storey at x = 20.
    f.FigureKind = 2;
    f.SummaryFlag = 1;
    f.SummaryText = {"", "面積1", "面積2"};
    SummaryPrint(2);
    auto t = PageTexts();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.back().text, "面積2");
    EXPECT_FLOAT_EQ(t.back().x - Prn().LeftMargin(), 20);
    // Wall ratios: row 2 the X direction (kind -13), row 1 Y (kind -15).
    f.SummaryText.assign(3 * 4, "");
    f.SummaryText[SummaryCell(2, 1)] = "X方向 壁率比";
    f.SummaryText[SummaryCell(1, 1)] = "Y方向 壁率比";
    for (const auto& [kind, text] : {std::pair{PlanFigureKind{-13}, "X方向 壁率比"},
                                     std::pair{PlanFigureKind{-15}, "Y方向 壁率比"}}) {
        f.FigureKind = kind;
        SummaryPrint(1);
        t = PageTexts();
        EXPECT_EQ(t.back().text, text);
        EXPECT_FLOAT_EQ(t.back().x - Prn().LeftMargin(), 10);
    }
    // Nothing without the flag.
    f.SummaryFlag = 0;
    const size_t n = PageTexts().size();
    SummaryPrint(1);
    EXPECT_EQ(PageTexts().size(), n);
}

}  // namespace
}  // namespace zel::test
