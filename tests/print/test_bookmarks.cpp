// Bookmarks, the table of contents and the outline of the PDF.
#include <cstdio>
#include <cstdlib>

#include "pdf_tools.h"
#include "platform/qt/qt_print_services.h"
#include "print/pdf_outline.h"
#include "print/qt/print_painter.h"
#include "print_fixture.h"

namespace zel::test {
namespace {

struct BookmarkTest : PrintFixture {
    void SetUp() override {
        PrintFixture::SetUp();
        ASSERT_EQ(Start(), 0);
    }
    // Texts of a page with their y in the print area.
    std::vector<std::pair<std::string, float>> TextsAt(const PrintPage& page) const {
        std::vector<std::pair<std::string, float>> v;
        for (const auto& t : ItemsOf<PrintTextItem>(page))
            v.emplace_back(t.text, t.y - prn->TopMargin());
        return v;
    }
    // Marks each heading on a page of its own, leveled by its leading blanks.
    void MarkPages(const std::vector<std::string>& titles) {
        for (const auto& t : titles) {
            prn->OneLinePrint(t);
            prn->PageMarker(t, 0, -1);
            prn->EndPage();
        }
    }
};

TEST_F(BookmarkTest, LeadingFullWidthBlanksGiveTheLevel) {
    prn->OneLinePrint("本文");
    prn->PageMarker("　　x", 0, -1);
    ASSERT_EQ(prn->Mokuji().size(), 1u);
    EXPECT_EQ(prn->Mokuji()[0].text, "　　x");
    EXPECT_EQ(prn->Mokuji()[0].level, 2);
    EXPECT_EQ(prn->Mokuji()[0].page, 0);
    const auto texts = ItemsOf<PrintTextItem>(Page());
    const auto& mark = texts.back();
    EXPECT_EQ(mark.text, "　　x");
    EXPECT_FLOAT_EQ(mark.sizePt, 4);  // 6 - 2 with the default settings
    EXPECT_EQ(mark.face, "ＭＳ ゴシック");
    EXPECT_EQ(mark.color, kPrintWhite);
    EXPECT_EQ(mark.style, 2);
    EXPECT_FLOAT_EQ(mark.x, prn->LeftMargin());
    // The body font and position are back.
    EXPECT_FLOAT_EQ(prn->FontSize(), 10);
    EXPECT_EQ(prn->FontName(), "ＭＳ 明朝");
    // A given order is the level; the settings give the marker's font.
    platform.settings->Save("Print", "PageMakerMinFontSize", "9");
    prn->GetMarkStyle();
    prn->PageMarker("　y", 0, 1.0f);
    EXPECT_EQ(prn->Mokuji().back().level, 1);
    EXPECT_FLOAT_EQ(ItemsOf<PrintTextItem>(Page()).back().sizePt, 8);
    EXPECT_EQ(prn->MokujiDataPageNo("x"), 1);
    EXPECT_EQ(prn->MokujiDataPageNo("never marked"), 0);
    prn->PageMarker("", 0, 0);
    EXPECT_EQ(prn->Mokuji().size(), 2u);
}

TEST_F(BookmarkTest, MarkerNearTheBottomEndsThePage) {
    std::vector<std::pair<int32_t, std::string>> raised;
    prn->ItemPageNo = [&](int32_t page, const std::string& m) { raised.emplace_back(page, m); };
    prn->SetPageChangeEvent(true);
    prn->SetFontSize(5);
    prn->OneLinePrint("本文");
    prn->SetCurrentY(prn->PrintAreaY() - 3);  // fits a 5 pt line, not a 10 pt one
    prn->SetFontSize(10);
    prn->PageMarker("第2章", 0, 0);
    EXPECT_EQ(prn->CurrentPageNo(), 1);
    EXPECT_FLOAT_EQ(prn->CurrentY(), 0);
    EXPECT_EQ(prn->Mokuji().back().page, 1);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], (std::pair<int32_t, std::string>{2, "第2章"}));
    // The outline entry points at the page the heading begins.
    ASSERT_EQ(Doc().bookmarks.size(), 1u);
    EXPECT_EQ(Doc().bookmarks[0].page, 1);
}

TEST_F(BookmarkTest, ContentsPitchByNumberOfLines) {
    struct Case {
        int lines;
        float firstY, pitch;
    } cases[] = {
        {19, 27, 12},  // t 15 + p 12
        {30, 18, 8},   // round(245 / 30) = 8; 8 × 32 + 10 - 270 < 0
        {56, 23, 8},   // min(8, 245 × 2 / 56)
    };
    for (const auto& c : cases) {
        Start();
        std::vector<std::string> titles;
        for (int i = 0; i <= c.lines; ++i) titles.push_back("見出し" + std::to_string(i + 1));
        MarkPages(titles);
        const int pagesBefore = static_cast<int>(Doc().pages.size());
        EXPECT_EQ(prn->MokujiPrint(0), 0);
        prn->EndPage();
        ASSERT_GT(static_cast<int>(Doc().pages.size()), pagesBefore);
        const auto texts = TextsAt(Doc().pages[static_cast<std::size_t>(pagesBefore)]);
        std::vector<float> ys;
        for (const auto& [text, y] : texts) {
            if (text.rfind("見出し", 0) == 0) ys.push_back(y);
        }
        ASSERT_GE(ys.size(), 2u) << c.lines;
        EXPECT_NEAR(ys[0], c.firstY, 1e-4) << c.lines;
        EXPECT_NEAR(ys[1] - ys[0], c.pitch, 1e-4) << c.lines;
        EXPECT_EQ(Doc().pages[static_cast<std::size_t>(pagesBefore)].items.empty(), false);
    }
}

TEST_F(BookmarkTest, ContentsLinesIndentLeaderAndPageNumbers) {
    const std::string longTitle(82, 'L');
    MarkPages({"表紙", "1. 建物概要", "　　1.1 床面積", longTitle, "計算処理結果", "最終"});
    ASSERT_EQ(prn->MokujiPrint(0), 0);
    const auto texts = TextsAt(Page());
    auto find = [&](const std::string& head) -> std::string {
        for (const auto& [t, y] : texts) {
            if (t.find(head) != std::string::npos) return t;
        }
        return "";
    };
    EXPECT_EQ(find("表紙"), "");  // the cover is not listed
    EXPECT_NE(find("目    次"), "");
    const std::string first = find("1. 建物概要");
    EXPECT_EQ(first, "1. 建物概要  " + std::string(80 - 11, '-'));
    // Level 2: eight blanks, the full-width blanks kept.
    EXPECT_EQ(find("1.1 床面積").rfind("        　　1.1 床面積  ---", 0), 0u);
    EXPECT_EQ(find(longTitle), longTitle);  // no leader past 80 bytes
    // The result page: page number / pages before the contents.
    EXPECT_EQ(find("計算処理結果").rfind("計算処理結果  ---", 0), 0u);
    EXPECT_NE(find(" / "), "");
    EXPECT_EQ(find(" / "), "5 / 5");
    EXPECT_EQ(prn->Footer(), "");
    // The contents are marked themselves.
    EXPECT_EQ(prn->Mokuji().back().text, "目次");
    // NonError != 0 prints no page numbers but the result line's.
    Start();
    MarkPages({"1. 建物概要", "計算処理結果", "最終"});
    prn->MokujiPrint(1);
    const auto t2 = TextsAt(Page());
    int numbers = 0;
    for (const auto& [t, y] : t2) numbers += (t == "1");
    EXPECT_EQ(numbers, 0);
}

TEST_F(BookmarkTest, JobStartEmptiesTheList) {
    prn->OneLinePrint("本文");
    prn->PageMarker("第1章", 0, 0);
    ASSERT_EQ(prn->Mokuji().size(), 1u);
    Start();
    EXPECT_TRUE(prn->Mokuji().empty());
    EXPECT_EQ(prn->MokujiPrint(0), 0);
}

TEST_F(BookmarkTest, PdfOpensWithTheOutline) {
    ZEL_NEEDS(HaveTool("qpdf"), "qpdf missing");
    PlatformServices s;
    s.fontMetrics = std::make_shared<QtFontMetrics>();
    Platform::Install(s);
    prn = std::make_unique<VqPrint>();
    ASSERT_EQ(Start(), 0);
    MarkPages({"1. 建物概要", "　1.1 床面積", "2. 壁量計算"});
    ASSERT_TRUE(prn->EndDoc());
    const PrintDocument& doc = out->delivered.at(0).doc;
    ASSERT_EQ(doc.pages.size(), 3u);
    ASSERT_EQ(doc.bookmarks.size(), 3u);
    TempDir dir;
    const std::string pdf = dir.File("report.pdf");
    std::string error;
    ASSERT_TRUE(RenderPrintPdf(doc, pdf, &error)) << error;
    EXPECT_EQ(std::system(("qpdf --check '" + pdf + "' >/dev/null 2>&1").c_str()), 0)
        << RunTool("qpdf --check '" + pdf + "' 2>&1");
    const std::string json = RunTool("qpdf --json --json-key=outlines '" + pdf + "'");
    // Two top entries and one under the first, on pages 1 to 3.
    const auto a = json.find("\"title\": \"1. 建物概要\"");
    const auto b = json.find("\"title\": \"1.1 床面積\"");
    const auto c = json.find("\"title\": \"2. 壁量計算\"");
    ASSERT_NE(a, std::string::npos) << json;
    ASSERT_NE(b, std::string::npos) << json;
    ASSERT_NE(c, std::string::npos) << json;
    // qpdf lists an entry's kids before its title: the level-1 heading sits
    // in the first entry, the third is a second top entry.
    EXPECT_LT(b, a) << json;
    EXPECT_LT(a, c) << json;
    EXPECT_NE(json.find("\"destpageposfrom1\": 2"), std::string::npos) << json;
    EXPECT_NE(json.find("\"destpageposfrom1\": 3"), std::string::npos) << json;
    const std::string catalog = RunTool("qpdf --show-object=trailer '" + pdf + "'");
    EXPECT_NE(catalog.find("/Root"), std::string::npos);
}

TEST(PdfOutlineTest, UnknownStructureLeavesTheBytesAlone) {
    std::string pdf = "%PDF-1.4\nnot a pdf at all\n";
    const std::string before = pdf;
    std::string error;
    EXPECT_FALSE(AddPdfOutline(pdf, {{"x", 0, 0, 800}}, &error));
    EXPECT_EQ(pdf, before);
    EXPECT_NE(error.find("しおり"), std::string::npos);
    EXPECT_TRUE(AddPdfOutline(pdf, {}, &error));  // nothing to add
    EXPECT_EQ(pdf, before);
}

}  // namespace
}  // namespace zel::test
