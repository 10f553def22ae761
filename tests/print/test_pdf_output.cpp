// End to end: a job laid out with the real font metrics, written as PDF and
// read back with the poppler tools.
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <set>
#include <sstream>

#include "pdf_tools.h"
#include "platform/qt/qt_print_services.h"
#include "print/qt/print_painter.h"
#include "print_fixture.h"
#include "text_pattern.h"

namespace zel::test {
namespace {

// Checks the PDF path from font metrics to finished file. Some tests ask QtFontMetrics directly
// for text sizes; the others install it in the platform, lay out a job with a new VqPrint, and
// hand the delivered PrintDocument to RenderPrintPdf. The written PDF is judged through the output
// of the poppler tools, so these tests depend on the column order and text form those tools print.
// The line capacity test stops at the laid-out pages and writes no PDF.
TEST(QtFontMetricsTest, HalfWidthIsHalfOfFullWidth) {
    QtFontMetrics m;
    for (const char* face : {"ＭＳ 明朝", "ＭＳ ゴシック"}) {
        const auto full = m.Measure(face, 10, 0, "木");
        const auto half = m.Measure(face, 10, 0, "W");
        // One full-width character is one em wide: 10 pt is 10 * 25.4 / 72 = 3.528 mm, so the
        // half-width W comes to 1.764 mm.
        EXPECT_NEAR(full.widthMm, 10 * 25.4 / 72, 1e-6) << face;
        EXPECT_NEAR(half.widthMm * 2, full.widthMm, 1e-6) << face;
        EXPECT_GT(full.heightMm, 0);
    }
    // The proportional face maps to a family of its own, spelled with an extra P, so it must not
    // fall together with the fixed-pitch IPAGothic that the PDF test looks for.
    EXPECT_EQ(ReportFontFamily("ＭＳ Ｐゴシック"), "IPAPGothic");
    EXPECT_EQ(ReportFontFamily("ＭＳ 明朝"), "IPAMincho");
}

TEST_F(PrintFixture, ThreePageJobRendersToPdfWithEmbeddedIpaFonts) {
    ZEL_NEEDS(HaveTool("pdfinfo") && HaveTool("pdffonts") && HaveTool("pdftotext"),
              "poppler tools missing");
    PlatformServices s;
    s.fontMetrics = std::make_shared<QtFontMetrics>();
    Platform::Install(s);
    // The engine is replaced after the Qt metrics are installed, so none built under the earlier
    // services lays out this job.
    prn = std::make_unique<VqPrint>();
    ASSERT_EQ(Start(), 0);
    prn->SetHeader("構造計算書 &P");
    prn->OneLinePrint("1. 建物概要");
    prn->TableLine(0, 10, {6, 6, 6}, {40, 60}, 3, 0);
    prn->AlignColPrint("項目\r\n数値", 0, 10, 16, 40, 4);
    prn->AlignPrint("柱の長期軸力", 0, 16, 40, 22, 3);
    prn->EndPage();
    prn->SetFont("ＭＳ ゴシック", 12, 0);
    prn->OneLinePrint("2. 壁量計算");
    prn->PRLine(0, 20, 180, 20);
    prn->EndPage();
    prn->SetFont("ＭＳ 明朝", 10, 0);
    prn->OutPut(0, 0, "3. 地震力");
    // The third page was never ended with EndPage. EndDoc must still deliver it, which the page
    // count of 3 below confirms.
    ASSERT_TRUE(prn->EndDoc());
    ASSERT_EQ(out->delivered.size(), 1u);
    const PrintDocument& doc = out->delivered[0].doc;
    ASSERT_EQ(doc.pages.size(), 3u);

    TempDir dir;
    const std::string pdf = dir.File("report.pdf");
    std::string error;
    ASSERT_TRUE(RenderPrintPdf(doc, pdf, &error)) << error;

    const std::string info = RunTool("pdfinfo '" + pdf + "'");
    EXPECT_TRUE(Pattern("Pages:\\s+3\\n").Found(info)) << info;
    EXPECT_TRUE(Pattern("Page size:.*\\(A4\\)").Found(info)) << info;  // A4
    const std::string fonts = RunTool("pdffonts '" + pdf + "'");
    EXPECT_NE(fonts.find("IPAMincho"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("IPAGothic"), std::string::npos) << fonts;
    // Every font is embedded: the "emb" column says yes.
    std::istringstream lines(fonts);
    std::string line;
    int fontRows = 0;
    while (std::getline(lines, line)) {
        // Only rows that start with IPA count, which drops the two heading rows. A subset tag
        // before the name (six letters and a plus) would also hide a row and make the count of 2
        // below fail.
        if (line.rfind("IPA", 0) != 0) continue;
        ++fontRows;
        // In the pdffonts table the encoding column stands directly before "emb", so the first yes
        // after Identity-H is the embedding flag and not one of the later columns.
        EXPECT_TRUE(Pattern("Identity-H\\s+yes").Found(line)) << line;
    }
    EXPECT_EQ(fontRows, 2) << fonts;
    const std::string text = RunTool("pdftotext -layout '" + pdf + "' -");
    // The numbered header and footer show that &P was replaced by the page number: 1 in the header
    // of the first page, 3 in the footer of the last.
    for (const char* want : {"構造計算書 1", "1. 建物概要", "項目", "数値", "柱の長期軸力",
                             "2. 壁量計算", "3. 地震力", "Page -- 3 --"}) {
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
    }
}

TEST(QtFontMetricsTest, LinesAreOneEmAndWidthsTheFontsOwnAdvances) {
    QtFontMetrics m;
    // Metrics taken against this image use its resolution and not that of a screen, so the
    // reference is the same on every machine.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(2835);  // 72 dpi: one point is one pixel
    device.setDotsPerMeterY(2835);
    for (const char* face : {"ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック"}) {
        const QFontMetricsF ref(ReportQFont(face, 1000, 0), &device);
        for (const char* text :
             {"柱 C12  N =   12.35 kN < 45.60  OK", "ｱｲｳ 半角ｶﾅ", "①②㎡ m²", "Wall 壁量 (X)"}) {
            const auto e = m.Measure(face, 9, 0, text);
            EXPECT_NEAR(e.heightMm, 9 * 25.4 / 72, 1e-9) << face;
            // The reference is measured at 1000 and scaled by 0.009 to 9 pt: an advance of 1000
            // gives 9 pt, or 3.175 mm. One reference pixel is then 0.0032 mm, so the tolerance of
            // 0.001 mm is about a third of a pixel.
            EXPECT_NEAR(e.widthMm,
                        ref.horizontalAdvance(QString::fromUtf8(text)) * 0.009 * 25.4 / 72, 1e-3)
                << face << " " << text;
        }
    }
}

// With the metric the program uses, a 9 pt page of the job opener's print
// area (270 mm) holds as many lines in either face as one em allows: 9 pt
// is 37.5 dots of 300 dpi, reported as 38 (3.217 mm); 270 / 3.217 = 83.9.
TEST_F(PrintFixture, QtMetricNinePointPageHoldsEightyThreeLines) {
    PlatformServices s;
    s.fontMetrics = std::make_shared<QtFontMetrics>();
    Platform::Install(s);
    for (const char* face : {"ＭＳ 明朝", "ＭＳ ゴシック"}) {
        prn = std::make_unique<VqPrint>();
        ASSERT_EQ(Start(kPrintPreview, 9), 0);
        prn->SetFont(face, 9, 0);
        ASSERT_FLOAT_EQ(prn->PrintAreaY(), 270);
        EXPECT_NEAR(prn->LineHeight(), 38 * 25.4 / 300, 1e-4) << face;
        // One line more than fits: 83 lines take 267.0 mm of the 270, the 84th would end at 270.3
        // mm and has to move to a new page.
        for (int i = 1; i <= 84; ++i) prn->OneLinePrint("行" + std::to_string(i));
        ASSERT_EQ(prn->CurrentPageNo(), 1) << face;
        const auto first = PageTexts(Doc().pages.at(0));
        EXPECT_NE(std::find(first.begin(), first.end(), "行83"), first.end()) << face;
        EXPECT_EQ(std::find(first.begin(), first.end(), "行84"), first.end()) << face;
        EXPECT_TRUE(HasText(Page(), "行84")) << face;
        prn->AbortDoc();
    }
}

// Three pages with a bitmap logo and a marked heading each: the PDF holds
// one image object, and each heading once in its text.
TEST_F(PrintFixture, PdfHoldsTheLogoOnceAndEachHeadingOnce) {
    ZEL_NEEDS(HaveTool("pdfimages") && HaveTool("pdftotext"), "poppler tools missing");
    PlatformServices s;
    s.fontMetrics = std::make_shared<QtFontMetrics>();
    Platform::Install(s);
    prn = std::make_unique<VqPrint>();
    ASSERT_EQ(Start(), 0);
    prn->SetRogoMark(DataPath("bmp/good_10x3_24bit_topdown.bmp") + " 30 9");
    const std::vector<std::string> headings = {"1. 建物概要", "2. 壁量計算", "3. 地震力"};
    for (const auto& h : headings) {
        prn->OneLinePrint(h);
        // The marker gets the same string as the printed heading. It must add no visible text, or
        // the search at the end would find the heading twice.
        prn->PageMarker(h, 0, 0);
        prn->OneLinePrint("本文");
        prn->EndPage();
    }
    // Here each page was ended already, so EndDoc must not add an empty fourth one.
    ASSERT_TRUE(prn->EndDoc());
    const PrintDocument& doc = out->delivered.at(0).doc;
    ASSERT_EQ(doc.pages.size(), 3u);
    TempDir dir;
    const std::string pdf = dir.File("logo.pdf");
    std::string error;
    ASSERT_TRUE(RenderPrintPdf(doc, pdf, &error)) << error;

    // pdfimages lists every placement with the object it draws.
    std::istringstream list(RunTool("pdfimages -list '" + pdf + "'"));
    std::string line;
    std::set<std::string> objects;
    int placements = 0;
    while (std::getline(list, line)) {
        std::istringstream row(line);
        std::vector<std::string> f{std::istream_iterator<std::string>(row), {}};
        // Field 2 is the type and field 10 the object number. The dashed rule has too few fields,
        // and the title row has "type" in field 2, so both are passed over.
        if (f.size() < 12 || f[2] != "image") continue;
        ++placements;
        objects.insert(f[10]);
    }
    EXPECT_EQ(placements, 3);
    // Three placements with one object number mean the bitmap is stored once and shared by the
    // pages.
    EXPECT_EQ(objects.size(), 1u);
    const std::string text = RunTool("pdftotext '" + pdf + "' -");
    for (const auto& h : headings) {
        const auto first = text.find(h);
        // This has to stop the test: with a missing heading, npos + 1 wraps to 0 and the check
        // below would pass.
        ASSERT_NE(first, std::string::npos) << h << "\n" << text;
        EXPECT_EQ(text.find(h, first + 1), std::string::npos) << h << "\n" << text;
    }
}

TEST(RenderPrintPdfTest, UnwritableTargetIsReportedAndLeftAlone) {
    PrintDocument doc;
    // One blank page keeps an empty page list from being the cause of the failure; the target
    // folder does not exist, and the message has to name the file.
    doc.pages.push_back(PrintPage{});
    std::string error;
    EXPECT_FALSE(RenderPrintPdf(doc, "/nonexistent-folder/x.pdf", &error));
    EXPECT_NE(error.find("x.pdf"), std::string::npos) << error;
}

}  // namespace
}  // namespace zel::test
