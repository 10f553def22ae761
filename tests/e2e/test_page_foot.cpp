// The printed report read back from its PDF, word by word with the boxes
// pdftotext gives: the two-storey sample saved as a housing-performance
// project (.hai) with ｱﾌﾟﾘ変更保存 and printed with 一貫印刷 as the dialog
// opens and with 品確法印刷 chosen, and the three-storey sample with
// corrected weights, printed from the menu. No table's header ends a page
// with its rows on the next, and no word stands outside the print area.
#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../print/pdf_tools.h"
#include "end_to_end.h"
#include "platform/encoding.h"
#include "report/forms/frmwoodprint.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

constexpr double kPtPerMm = 72 / 25.4;

// A word of a PDF page and its box (pt, from the page's top left).
struct FootWord {
    std::string text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The words of every page of a PDF, as pdftotext -bbox reads them.
std::vector<std::vector<FootWord>> FootPdfWords(const std::string& pdf) {
    const std::string html = test::RunTool("pdftotext -bbox '" + pdf + "' -");
    std::vector<std::vector<FootWord>> pages;
    const auto attr = [](const std::string& tag, const char* name) {
        const std::string key = std::string(name) + "=\"";
        const std::size_t at = tag.find(key);
        return at == std::string::npos ? 0.0 : std::atof(tag.c_str() + at + key.size());
    };
    for (std::size_t at = 0; (at = html.find('<', at)) != std::string::npos;) {
        const std::size_t close = html.find('>', at);
        if (close == std::string::npos) break;
        const std::string tag = html.substr(at, close - at + 1);
        if (tag.starts_with("<page ")) {
            pages.emplace_back();
        } else if (tag.starts_with("<word ") && !pages.empty()) {
            const std::size_t end = html.find("</word>", close);
            if (end == std::string::npos) break;
            pages.back().push_back({html.substr(close + 1, end - close - 1), attr(tag, "xMin"),
                                    attr(tag, "yMin"), attr(tag, "xMax"), attr(tag, "yMax")});
        }
        at = close + 1;
    }
    return pages;
}

// Every word of the body (below the page's header, above its footer) within
// the print area the report is set up with on A4: 20 to 200 mm across, 15
// to 285 mm down; the faults, by page.
std::vector<std::string> FootWordsOutside(const std::vector<std::vector<FootWord>>& pages) {
    std::vector<std::string> out;
    const double left = 20 * kPtPerMm, right = 200 * kPtPerMm, top = 15 * kPtPerMm,
                 bottom = 285 * kPtPerMm, slack = 0.5 * kPtPerMm;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const FootWord& w : pages[p]) {
            if (w.y1 < top || w.y2 > bottom) continue;
            if (w.x1 >= left - slack && w.x2 <= right + slack) continue;
            char at[96];
            std::snprintf(at, sizeof at, " at x %.1f-%.1f pt, y %.1f pt", w.x1, w.x2, w.y1);
            out.push_back("p." + std::to_string(p + 1) + ": \"" + w.text + "\"" + at);
        }
    return out;
}

std::string FootAll(const std::vector<std::string>& faults) {
    std::string t;
    for (const std::string& f : faults) t += f + "\n";
    return t;
}

class EndToEndPageFoot : public EndToEnd {
protected:
    // A sample in the home folder, edited line by line.
    std::string Sample(const std::string& name, const std::string& as,
                       const std::string& before = "", const std::string& line = "") {
        std::string text =
            Cp932ToUtf8(test::ReadFileBytes(std::string(ZEL_SOURCE_DIR) + "/sample/" + name)).text;
        if (!before.empty()) {
            const std::size_t at = text.find("\r\n" + before);
            EXPECT_NE(at, std::string::npos) << before;
            if (at != std::string::npos) text.insert(at + 2, line + "\r\n");
        }
        const std::string folder = HomeFile("ページ");
        fs::create_directories(folder);
        const std::string file = folder + "/" + as;
        test::WriteFileBytes(file, Utf8ToCp932(text).text);
        return file;
    }
};

// The converted sample: chapter 13's block "耐力壁線種別とその間隔および必要
// 床倍率の検討" stands with its first row under its header wherever it
// prints, its header never the last line of a page (the 37-page print had
// it alone at page 34's foot, its rows opening page 35), in both prints.
TEST_F(EndToEndPageFoot, ConvertedSampleKeepsChapter13sHeaderWithItsRows) {
    const std::string opened = HomeFile("opened.pdf"), chosen = HomeFile("chosen.pdf");
    Phase(1, "sample_2 saved as .hai and printed twice", [&] {
        Start("\"" + Sample("sample_2.vqh", "sample_2.vqh") + "\"");
        user().ScriptDone();
        user().ExpectFileDialog("変更ｱﾌﾟﾘの「ﾌｧｲﾙの種類」を選択して、ﾌｧｲﾙ名を付けてください",
                                HomeFile("ページ/sample_2.hai"), "VIVOZORUD");
        user().ExpectBox("重量関係のプロパティを初期化しますか", QMessageBox::Yes);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "ｱﾌﾟﾘ変更保存(&C)..."}));
        user().ScriptDone();
        ASSERT_TRUE(fs::exists(HomeFile("ページ/sample_2.hai")));
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        // The housing project's report has no findings to show.
        ReportToPdf(opened, {}, false);
        ReportToPdf(chosen, [] {
            auto* d = qobject_cast<frmWoodPrint*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            QRadioButton* option = nullptr;
            for (QRadioButton* o : d->optPrintType)
                if (o && o->text() == "品確法印刷") option = o;
            ASSERT_NE(option, nullptr);
            User::Click(option);
        }, false);
        Quit();
    });
    AfterPhases("the two reports", [&] {
        ZEL_NEEDS(test::HaveTool("pdftotext"), "pdftotext missing");
        for (const std::string& pdf : {opened, chosen}) {
            SCOPED_TRACE(pdf);
            const auto pages = FootPdfWords(pdf);
            ASSERT_GT(pages.size(), 30u);
            int headers = 0;
            for (std::size_t p = 0; p < pages.size(); ++p)
                for (const FootWord& h : pages[p]) {
                    if (h.text != "耐力壁線種別とその間隔および必要床倍率の検討") continue;
                    ++headers;
                    // A wall line's row ("X0", "Y6" …) under the header's two
                    // lines, on the header's page.
                    bool row = false;
                    for (const FootWord& w : pages[p])
                        row = row || (w.y1 > h.y1 + 2 * (h.y2 - h.y1) && w.y1 < h.y1 + 40 &&
                                      w.text.size() >= 2 && (w.text[0] == 'X' || w.text[0] == 'Y') &&
                                      std::isdigit(static_cast<unsigned char>(w.text[1])));
                    EXPECT_TRUE(row) << "p." << p + 1 << ": the header with no row under it";
                }
            EXPECT_GE(headers, 16);
            const auto outside = FootWordsOutside(pages);
            EXPECT_TRUE(outside.empty()) << FootAll(outside);
        }
    });
}

// The three-storey sample with corrected weights of 250 000, 150 000 and
// 30 000 N: the weights the calculation used stand a storey a line in the
// weight chapter and the seismic chapter, the last of them, "218425 N)",
// inside the print area (on one line it stood at 557-597 pt of the 595 pt
// page); no word of the report outside the area.
TEST_F(EndToEndPageFoot, CorrectedWeightsOfThreeStoreysInsideThePrintArea) {
    const std::string pdf = HomeFile("corrected.pdf");
    Phase(1, "sample_3 with corrected weights printed", [&] {
        Start("\"" + Sample("sample_3.vqh", "corrected_3.vqh", "HensinEpValue =",
                            "HOSEIWEIGHT =250000,150000,30000") +
              "\"");
        user().ScriptDone();
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        // Its storey 2 fails its stiffness ratio under these weights: the
        // report asks three times whether to stop, and goes on.
        ReportToPdf(pdf, [this] {
            for (int i = 0; i < 3; ++i) user().ExpectQuestion("中止しますか", "継続(&N)");
        });
        user().ExpectBox("を保存しますか", QMessageBox::No);
        Quit();
    });
    AfterPhases("the report", [&] {
        ZEL_NEEDS(test::HaveTool("pdftotext"), "pdftotext missing");
        const auto pages = FootPdfWords(pdf);
        ASSERT_GT(pages.size(), 10u);
        int worked = 0;
        for (const auto& page : pages)
            for (const FootWord& w : page)
                if (w.text == "218425") {
                    ++worked;
                    EXPECT_LE(w.x2, 200 * kPtPerMm) << w.x1 << "-" << w.x2;
                }
        EXPECT_GE(worked, 2);
        const auto outside = FootWordsOutside(pages);
        EXPECT_TRUE(outside.empty()) << FootAll(outside);
    });
}

}  // namespace
}  // namespace zel::e2e
