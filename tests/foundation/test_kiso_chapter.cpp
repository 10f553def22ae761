// The foundation chapter's calculation pages: the page groups, their order
// and stops, the legend's net bearings, the stale per-column widths, a mat
// project and the strip chapter rendered to PDF.
#include <gtest/gtest.h>

#include <string>

#include "../print/pdf_tools.h"
#include "common/vqerror.h"
#include "kiso_chapter_fixture.h"
#include "model/axis_table.h"
#include "print/qt/print_painter.h"
#include "report/figures/plan_figure.h"
#include "report/open_print_job.h"

namespace zel::test {
namespace {

const char* const kTableHead = "基礎反力表  柱別布巾とフーチングの計算 ";
const char* const kNoTable = "柱別布巾を先に検討ください。";

TEST_F(KisoChapterTest, StripChapterPrintsTheGroupsInOrder) {
    House();
    // A page of an earlier chapter: the result counts the report's pages.
    prn->OutPut(0, 10, "前の章");
    prn->EndPage();
    const int16_t pages = K().PrintOut2(2, 0, 0, "");
    ASSERT_GT(pages, 0) << Messages();
    EXPECT_EQ(pages, prn->pageCount());
    EXPECT_EQ(static_cast<size_t>(pages), engine->Pages().size() + 1);
    const int first = IndexOf("基礎断面"), table = IndexOf(kTableHead),
              beams = IndexOf("地中梁の計算"), uplift = IndexOf("引き抜き力による地中梁の計算");
    ASSERT_GE(first, 0);
    EXPECT_LT(first, table);
    EXPECT_LT(table, beams);
    EXPECT_LT(beams, uplift);
    // No mat slab for a strip foundation, no heading or bookmark of its own.
    EXPECT_EQ(IndexOf("ﾍﾞﾀ基礎の計算"), -1);
    EXPECT_EQ(IndexOf("基礎の設計"), -1);
    // fe' = 50 - 11.70 long-term, 100 - 11.70 short-term.
    EXPECT_GE(IndexOf("長期有効地耐力度 38.30 kN/㎡      短期有効地耐力度 88.30 kN/㎡"), 0);
    EXPECT_GT(K().NunoColmCount(), 0);
    // The footings are designed with the bond of Fc 21 (2.1 N/mm² for bars
    // other than top bars) and SD295 (295 / 1.5 = 196.7 N/mm²).
    EXPECT_FLOAT_EQ(K().AllowFa(1), 210);
    EXPECT_FLOAT_EQ(K().AllowFa(2), 315);
    EXPECT_NEAR(K().AllowFt(1), 19.6667f, 1e-4f);
    EXPECT_NEAR(K().AllowFt(2), 29.5f, 1e-4f);
    EXPECT_FLOAT_EQ(K().AllowFs(1), 70);
    EXPECT_FALSE(Has(Messages(), "許容付着応力度が 0 です"));
    EXPECT_GE(IndexOf("φ = "), 0);
    // The longest ground-beam span of this run.
    EXPECT_FLOAT_EQ(K().FGSpan(), 4);
}

TEST_F(KisoChapterTest, LegendTakesTheNetBearingsComputedByTheChapter) {
    House();
    // No first page: the chapter computes fe' from the strip's self-weight.
    ASSERT_FLOAT_EQ(K().LFE(), 0);
    ASSERT_GT(K().PrintOut2(-1, 0, 2, ""), 0) << Messages();
    EXPECT_EQ(IndexOf("基礎断面"), -1);
    EXPECT_GE(IndexOf("長期有効地耐力度 38.30 kN/㎡      短期有効地耐力度 88.30 kN/㎡"), 0);
    EXPECT_EQ(IndexOf("LFE"), -1);
    EXPECT_EQ(IndexOf("地中梁の計算"), -1);
}

TEST_F(KisoChapterTest, TableGroupAloneStartsANewPageWhenTheLegendDoesNotFit) {
    House();
    prn->OutPut(0, prn->PrintAreaY() - 20, "前の章");
    ASSERT_GT(K().PrintOut2(0, 0, 2, ""), 0) << Messages();
    EXPECT_EQ(PageOf("前の章"), 0);
    EXPECT_EQ(PageOf(kTableHead), 1);
    for (const PrintTextItem& t : ReportEngine::Texts(engine->Pages()[1]))
        if (t.text == kTableHead) {
            EXPECT_FLOAT_EQ(t.y, prn->TopMargin()) << "the area's top";
        }
}

TEST_F(KisoChapterTest, Stops) {
    House();
    // Without the horizontal forces the column maxima cannot be read.
    Colm().ColmVNReSet();
    ErrJobStart();
    EXPECT_EQ(K().PrintOut2(0, 0, 0, ""), 0);
    EXPECT_TRUE(Has(Messages(), "基礎用最大軸力読み込みに失敗しました"));
    EXPECT_TRUE(Texts().empty());

    // No per-column table yet: group 3 asks for it and goes on, group 4
    // stops at once.
    Forces(20000);
    EXPECT_EQ(K().PrintOut2(0, 0, 3, ""), prn->pageCount());
    EXPECT_EQ(Boxes(), std::vector<std::string>{kNoTable});
    EXPECT_EQ(IndexOf("地中梁の計算"), -1);
    EXPECT_EQ(K().PrintOut2(0, 0, 4, ""), 0);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kNoTable, kNoTable}));
    EXPECT_EQ(IndexOf("引き抜き力による地中梁の計算"), -1);

    // A job that cannot be opened.
    openResult = 11;
    EXPECT_EQ(K().PrintOut2(-1, 0, 2, ""), 0);
    EXPECT_EQ(IndexOf(kTableHead), -1);
}

TEST_F(KisoChapterTest, FirstPageFailureDiscardsThePage) {
    House();
    // A strip without width: the first-page calculation divides by it.
    gene().BaseWidth(0);
    K().KisoSyubetu(1);
    K().Fweight(5.85f);
    prn->OutPut(0, 10, "前の章");
    ErrJobStart();
    EXPECT_EQ(K().PrintOut2(0, 0, 0, ""), 0);
    EXPECT_TRUE(Has(Messages(), "基礎巾 が 0 です"));
    EXPECT_TRUE(engine->Pages().empty());
    EXPECT_TRUE(ReportEngine::Texts(engine->Page()).empty());
}

TEST_F(KisoChapterTest, StaleWidthsAreNotUsedAfterTheModelChanges) {
    House();
    ASSERT_GT(K().PrintOut2(-1, 0, 2, ""), 0) << Messages();
    ASSERT_EQ(K().NunoColmCount(), 4);
    // Unchanged: the ground beams are designed with the table.
    ASSERT_GT(K().PrintOut2(-1, 0, 3, ""), 0);
    EXPECT_GE(IndexOf("地中梁の計算"), 0);
    EXPECT_TRUE(Boxes().empty());

    // A column moved, then new column forces.
    for (const char* what : {"a column moved", "new column forces"}) {
        SCOPED_TRACE(what);
        engine.reset();
        PrintSetUp();
        platform.messages->Clear();
        ASSERT_GT(K().PrintOut2(-1, 0, 2, ""), 0);
        if (what[2] == 'c')
            Put(kind::kColm, 1, {Rec(1, 1), Rec(4.5f, 1), Rec(5, 4), Rec(1, 4)});
        else
            Forces(26000);
        engine.reset();
        PrintSetUp();
        K().PrintOut2(-1, 0, 3, "");
        EXPECT_EQ(Boxes(), std::vector<std::string>{kNoTable});
        EXPECT_EQ(IndexOf("地中梁の計算"), -1);
        EXPECT_EQ(K().NunoColmCount(), 0);
        EXPECT_FLOAT_EQ(K().ColmNunoB(1, 1), 0);
        // Group 4 stops as well.
        EXPECT_EQ(K().PrintOut2(-1, 0, 4, ""), 0);
        House();
    }
}

TEST_F(KisoChapterTest, StripWidthRecordsAndTheContinuousBeamOption) {
    House();
    K().AddData("4,1,1,1,5,1,0,0,0,0,布巾A,", 0);
    // Group 0: the strip-width re-check joins group 2; group 6 is not printed.
    ASSERT_GT(K().PrintOut2(0, 0, 0, ""), 0) << Messages();
    const int recheck = IndexOf("布巾の個別再検討");
    ASSERT_GT(recheck, IndexOf(kTableHead));
    EXPECT_LT(recheck, IndexOf("地中梁の計算"));
    EXPECT_GE(IndexOf("短期は最大となる方向で検討します"), 0);
    EXPECT_GE(IndexOf("布巾A"), 0);

    // Group 6 alone: the re-check only.
    engine.reset();
    PrintSetUp();
    ASSERT_GT(K().PrintOut2(-1, 0, 6, ""), 0);
    EXPECT_EQ(Lines().front(), "布巾の個別再検討");
    EXPECT_EQ(IndexOf(kTableHead), -1);
    EXPECT_EQ(IndexOf("短期は最大となる方向で検討します"), -1);

    // Group 4 with the continuous-beam option and no uplift records: nothing.
    K().VtFGCalcType(1);
    engine.reset();
    PrintSetUp();
    EXPECT_EQ(K().PrintOut2(-1, 0, 4, ""), 1);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(KisoChapterTest, UpliftRechecksFollowTheUpliftPage) {
    House();
    // A middle column on the beam along Y1 lifts under → (20 kN against -50).
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(5, 4), Rec(1, 4), Rec(3, 1)});
    Forces(20000);
    Colm().ColmLN(1, 1, 5, 20000);
    Colm().ColmVN(1, 1, 2, 5, -50000);
    K().AddData("3,1,1,1,5,1,160,600,引抜A,", 0);
    ASSERT_GT(K().PrintOut2(-1, 0, 2, ""), 0) << Messages();
    engine.reset();
    PrintSetUp();
    ErrJobStart();
    ASSERT_GT(K().PrintOut2(-1, 0, 4, ""), 0) << Messages();
    const std::vector<std::string> lines = Lines();
    const int head = IndexOf("引き抜きの個別再検討");
    ASSERT_GT(head, IndexOf("引き抜き力による地中梁の計算")) << Messages();
    // Empty lines print as one blank.
    EXPECT_EQ(lines[static_cast<size_t>(head) - 1], " ");
    EXPECT_EQ(lines[static_cast<size_t>(head) - 2], " ");
    EXPECT_EQ(lines[static_cast<size_t>(head) + 2], "引抜A");
    EXPECT_GE(IndexOf(" : →  "), 0);

    // With the continuous-beam option the uplift page is left out, and the
    // re-check of a line has no uplift text of its own.
    K().VtFGCalcType(1);
    engine.reset();
    PrintSetUp();
    ErrJobStart();
    EXPECT_EQ(K().PrintOut2(-1, 0, 4, ""), 1);
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(Has(ErrCollector()->List(ErrMsgKind::Info), "には引き抜きが作用していません"))
        << Messages();
}

TEST_F(KisoChapterTest, MatProject) {
    House();
    gene().KisoNameIndex(2);
    gene().SetBetaSize({300, 150, 150, 400, 200});
    K().SetBetaSize({300, 150, 150, 400, 200});
    Put(kind::kEyuka, 1, {Rec(1, 1, 5, 4)});
    K().AddData("2,0,3,3,200,10,10,1,床版A,", 0);
    K().AddData("4,1,1,1,5,1,0,0,0,0,布巾A,", 0);
    ASSERT_GT(K().PrintOut2(0, 0, 0, ""), 0) << Messages();
    EXPECT_GE(IndexOf("ﾍﾞﾀ基礎面積"), 0);
    const int mat = IndexOf("ﾍﾞﾀ基礎の計算");
    ASSERT_GT(mat, IndexOf("地中梁の計算"));
    EXPECT_GT(IndexOf("床版A"), mat);
    // 1/24 -> 0.042 * 10 * 3² = 3.780.
    EXPECT_GE(IndexOf("Mx1 = 0.042 * 10.00 * 3.000^2 = 3.780"), 0);
    EXPECT_GE(IndexOf("ﾀﾞﾌﾞﾙ配筋   D = 20.0    dt下 = 13.0    dt上 = 15.0"), 0);
    // A mat's strip-width records are not printed, neither in group 2 ...
    EXPECT_EQ(IndexOf("布巾A"), -1);
    EXPECT_EQ(IndexOf("布巾の個別再検討"), -1);
    // ... nor alone.
    engine.reset();
    PrintSetUp();
    EXPECT_EQ(K().PrintOut2(-1, 0, 6, ""), 1);
    EXPECT_TRUE(Texts().empty());

    // The mat-slab group of a strip foundation prints nothing.
    gene().KisoNameIndex(1);
    engine.reset();
    PrintSetUp();
    EXPECT_EQ(K().PrintOut2(-1, 0, 5, ""), 1);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(KisoChapterTest, ReportPrintsTheChapterAfterTheFoundationPlan) {
    House();
    gModel.ModuleLength = 1;
    gModel.XYBase = 1;
    ASSERT_EQ(JikuModuleSet(-1), -1);
    Put(kind::kEyuka, 1, {Rec(1, 1, 5, 4)});
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    ChapterEngine = []() -> VqPrint& { return ReportPrintEngine(); };
    PrintMode mode = kPrintPreview;
    int16_t first = 1;
    std::string printer = "TestPrinter";
    ASSERT_LE(OpenPrintJob(-1, 0, "試験邸", "", 9, mode, first, printer), 10);
    VqPrint& report = ReportPrintEngine();
    const int16_t pages =
        PrintPlanFigure(static_cast<int16_t>(report.pageCount()), 0, "基礎伏図", -3, 0);
    std::vector<std::string> texts;
    auto take = [&](const PrintPage& page) {
        for (const auto& i : page.items)
            if (const auto* t = std::get_if<PrintTextItem>(&i); t && !t->bookmark)
                texts.push_back(t->text);
    };
    for (const PrintPage& page : report.Library().Document().pages) take(page);
    take(report.Library().CurrentPage());
    auto at = [&](const std::string& part) {
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i].find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(pages, report.pageCount()) << Messages();
    ASSERT_GE(at("基礎断面"), 0) << Messages();
    EXPECT_LT(at("基礎反力図"), at("基礎断面"));
    EXPECT_LT(at("基礎断面"), at(kTableHead));
    EXPECT_LT(at(kTableHead), at("地中梁の計算"));
    report.AbortDoc();
    ChapterEngine = {};
    ReportPrintEngineSet(nullptr);
}

TEST_F(KisoChapterTest, StripChapterRendersToPdf) {
    ZEL_NEEDS(HaveTool("pdftotext"), "poppler tools missing");
    House();
    ASSERT_GT(K().PrintOut2(0, 0, 0, ""), 0) << Messages();
    ASSERT_TRUE(prn->EndDoc());
    ASSERT_EQ(engine->out->delivered.size(), 1u);
    TempDir dir;
    const std::string pdf = dir.File("kiso.pdf");
    std::string error;
    ASSERT_TRUE(RenderPrintPdf(engine->out->delivered[0].doc, pdf, &error)) << error;
    const std::string text = RunTool("pdftotext -layout '" + pdf + "' -");
    for (const char* want :
         {"基礎断面", "塔状比", "柱別布巾とフーチングの計算", "長期有効地耐力度 38.30 kN/㎡",
          "地中梁の計算", "引き抜き力による地中梁の計算"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
}

}  // namespace
}  // namespace zel::test
