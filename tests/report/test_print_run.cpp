// The report print run with a scripted dialog and scripted chapter printers.
#include <algorithm>
#include <functional>
#include <map>

#include "common/print_job_state.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "print/chapter_job.h"
#include "report/print_run.h"
#include "report_fixture.h"
#include "walls/vqejiku.h"

namespace zel::test {
namespace {

struct RunRow {
    std::string text;
    int16_t code;
};

// The dialog as the run sees it: a chapter list and what was shown.
struct Panel : PrintRunPanel {
    std::vector<RunRow> rows;
    PrintRunSettings settings;
    std::vector<std::string> exitCaptions, printCaptions, messages, pageLabels;
    std::vector<int> shown;
    bool controls = true;
    int easyTicks = 0;
    int RowCount() const override { return static_cast<int>(rows.size()); }
    std::string RowText(int r) const override { return rows.at(static_cast<std::size_t>(r)).text; }
    int16_t RowCode(int r) const override { return rows.at(static_cast<std::size_t>(r)).code; }
    PrintRunSettings Settings() const override { return settings; }
    void ShowRow(int row, int) override { shown.push_back(row); }
    void PageLabel(const std::string& t) override { pageLabels.push_back(t); }
    void MessageLabel(const std::string& t) override { messages.push_back(t); }
    void ExitButton(const std::string& c, bool) override { exitCaptions.push_back(c); }
    void PrintButton(const std::string& c, bool) override { printCaptions.push_back(c); }
    void ControlsEnable(bool on) override { controls = on; }
    void EasyZHTick() override { ++easyTicks; }
};

// A chapter printer that prints `pages` pages under its title.
struct Chapter {
    explicit Chapter(int p = 1, int16_t r = 0) : pages(p), result(r) {}
    int pages = 1;
    int16_t result = 0;  // 0: the page count
    std::function<void()> during;
};

struct PrintRunTest : ReportFixture {
    Panel panel;
    PrintRun run{panel};
    std::map<int16_t, Chapter> chapters;
    std::vector<int16_t> called;

    void SetUp() override {
        ReportFixture::SetUp();
        panel.settings.printerIndex = 0;
        panel.settings.printerSelected = "TestPrinter";
        run.PrintJobType = 4;
        run.calculations = [] { return true; };
        run.ikkan = [this](int16_t code, int16_t& start, int16_t&, int16_t row) -> int16_t {
            called.push_back(code);
            if (code == 61) return PrintResultPage();
            const auto it = chapters.find(code);
            if (it == chapters.end()) return 0;
            const Chapter& c = it->second;
            VqPrint& prn = ReportPrintEngine();
            const std::string title = panel.RowText(row).substr(3);  // less the full-width blank
            for (int p = 0; p < c.pages; ++p) {
                if (p == 0) prn.PageMarker(title, 0, -1);
                prn.OneLinePrint(p == 0 ? title : "続き");
                prn.EndPage();
            }
            if (c.during) c.during();
            (void)start;
            return c.result != 0 ? c.result : static_cast<int16_t>(prn.pageCount());
        };
    }
    const ScriptedPrintOutput::Delivered& Report() { return out->delivered.at(0); }
    std::vector<std::string> ReportTexts(std::size_t page) { return Delivered(page); }
    int MsgCount(const std::string& part) {
        int n = 0;
        for (const auto& a : platform.messages->asked()) n += a.text.find(part) != std::string::npos;
        return n;
    }
};

const std::string kCover = "　表紙";
const std::string kResult = "　3. 計算処理結果";

TEST_F(PrintRunTest, CoverAndResultPageOnlyGiveCoverResultAndContents) {
    panel.rows = {{kCover, 1}, {kResult, 61}};
    run.Print();
    ASSERT_EQ(out->delivered.size(), 1u);
    const auto& pages = Report().doc.pages;
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(Has(ReportTexts(0), "構 造 計 算 書"));
    EXPECT_TRUE(Has(ReportTexts(1), "*        正常に計算処理されました        *"));
    EXPECT_TRUE(Has(ReportTexts(1), "Page -- 1 --"));  // the first page after the cover is 1
    EXPECT_FALSE(Has(ReportTexts(0), "Page --"));
    const auto contents = ReportTexts(2);
    EXPECT_TRUE(Has(contents, "目    次"));
    EXPECT_TRUE(Has(contents, "1 / 1"));
    EXPECT_EQ(Report().printer, "TestPrinter");
    EXPECT_EQ(run.PageColumn(), (std::vector<std::string>{" ", "     1"}));
    // Idle again.
    EXPECT_FALSE(run.PrintBusy());
    EXPECT_FALSE(ReportPrinting);
    EXPECT_TRUE(panel.controls);
    EXPECT_EQ(panel.exitCaptions.back(), "終了 (&X)");
    EXPECT_EQ(panel.printCaptions.front(), "処理中...");
    EXPECT_EQ(panel.printCaptions.back(), "");
    EXPECT_EQ(panel.messages.back(), "一貫計算を行い、印刷します。");
}

TEST_F(PrintRunTest, HeadingsTakeThePageOfTheirFirstChapter) {
    chapters[3] = Chapter(2);
    chapters[7] = Chapter(1);
    chapters[11] = Chapter(3);
    panel.rows = {{kCover, 1},
                  {"　1. 一般事項", -3},
                  {"　　1.1 建物概要", 3},
                  {"　2. 構造計画", -5},
                  {"　　2.1 略伏図", 7},
                  {"　　(小見出し)", 0},
                  {"　　2.2 有効壁長", 11},
                  {kResult, 61}};
    std::vector<bool> printing;
    chapters[7].during = [&] { printing.push_back(ReportPrinting); };
    run.Print();
    EXPECT_EQ(printing, std::vector<bool>{true});
    EXPECT_EQ(run.PageColumn(), (std::vector<std::string>{" ", "     1", "     1", "     3",
                                                          "     3", "     3", "     4", "     7"}));
    EXPECT_EQ(run.NonError(), 0);
    ASSERT_EQ(out->delivered.size(), 1u);
    const auto& pages = Report().doc.pages;
    ASSERT_EQ(pages.size(), 1u + 6u + 1u + 1u);
    const auto contents = ReportTexts(8);
    EXPECT_TRUE(Has(contents, "2.2 有効壁長"));
    EXPECT_EQ(Find(contents, "7 / 7"), "7 / 7");
    bool pageFour = false;
    for (const auto& t : contents) pageFour = pageFour || t == "4";
    EXPECT_TRUE(pageFour);
    // The outline holds the chapters' bookmarks in order.
    std::vector<std::string> outline;
    for (const auto& b : Report().doc.bookmarks) outline.push_back(b.title);
    EXPECT_EQ(outline, (std::vector<std::string>{"表紙", "1.1 建物概要", "2.1 略伏図",
                                                 "2.2 有効壁長", "計算処理結果", "目次"}));
}

// A finding stands at the end of the first chapter of its home the report
// prints, whenever it was raised: in the calculation before any chapter, or
// while another chapter prints; chapters of its home the report lacks give
// way to the next; a finding of the run itself, or one raised after its
// chapter printed, stands on the result page alone.
TEST_F(PrintRunTest, FindingsStandAtTheEndOfTheChapterTheirCheckNames) {
    for (const int16_t code : {3, 15, 17, 18}) chapters[code] = Chapter(1);
    panel.rows = {{kCover, 1},
                  {"　1.1 建物概要", 3},
                  {"　(3) 地震力用重量", 15},
                  {"　(5) 偏心率", 17},
                  {"　(6) 地震層せん断力", 18},
                  {kResult, 61}};
    run.calculations = [] {
        ErrNgMsg(home::kEccentricity, "偏心率の所見");
        ErrNgMsg(home::kFinishWeights, "屋根の所見");
        ErrNgMsg(home::kRun, "計算の所見");
        return true;
    };
    chapters[15].during = [] {
        ErrNgMsg(home::kSeismicWeights, "重量の所見");
        ErrNgMsg(home::kSeismicCheck, "せん断力の所見");
    };
    // Raised after its chapter printed: the result page alone has it.
    chapters[18].during = [] { ErrNgMsg(home::kSeismicWeights, "遅れた所見"); };
    run.Print();
    // The findings keep the job waiting behind the answer window: the user
    // goes on to the pages from there.
    if (PrintJobWaiting == -1 && PrintJobEndHook) PrintJobEndHook();
    ASSERT_EQ(out->delivered.size(), 1u);
    // Cover, four chapters of one page each (the findings on their last
    // page), result, contents.
    ASSERT_EQ(Report().doc.pages.size(), 7u);
    const std::map<std::size_t, std::vector<std::string>> at = {
        {1, {"●屋根の所見"}},
        {2, {"●重量の所見"}},
        {3, {"●偏心率の所見"}},
        {4, {"●せん断力の所見"}},
    };
    const std::vector<std::string> all = {"●屋根の所見",     "●重量の所見", "●偏心率の所見",
                                          "●せん断力の所見", "●計算の所見", "●遅れた所見"};
    for (const auto& [page, here] : at) {
        const auto texts = ReportTexts(page);
        for (const std::string& f : all)
            EXPECT_EQ(Has(texts, f), std::find(here.begin(), here.end(), f) != here.end())
                << f << " on page " << page;
    }
    for (const std::string& f : all) EXPECT_TRUE(Has(ReportTexts(5), f)) << f;
    // Red below the chapter's text; the page frame black.
    const PrintPage& page = Report().doc.pages[3];
    bool red = false;
    for (std::size_t i = 0; i < page.items.size(); ++i) {
        const auto* t = std::get_if<PrintTextItem>(&page.items[i]);
        if (!t) continue;
        if (t->text == "●偏心率の所見") red = t->color != kPrintBlack && i < page.frameFrom;
        if (i >= page.frameFrom) {
            EXPECT_EQ(t->color, kPrintBlack) << t->text;
        }
    }
    EXPECT_TRUE(red);
    // The report keeps its chapters and, for each finding, its home and
    // where it stands (the result page alone: -1).
    std::vector<int16_t> codes;
    for (const PrintChapterMark& c : Report().doc.chapters) codes.push_back(c.code);
    EXPECT_EQ(codes, (std::vector<int16_t>{3, 15, 17, 18}));
    std::map<std::string, std::pair<std::string, int>> records;
    for (const PrintFinding& f : Report().doc.findings) records[f.text] = {f.home, f.page};
    EXPECT_EQ(records, (std::map<std::string, std::pair<std::string, int>>{
                           {"●屋根の所見", {home::kFinishWeights.Name(), 1}},
                           {"●重量の所見", {home::kSeismicWeights.Name(), 2}},
                           {"●偏心率の所見", {home::kEccentricity.Name(), 3}},
                           {"●せん断力の所見", {home::kSeismicCheck.Name(), 4}},
                           {"●計算の所見", {home::kRun.Name(), -1}},
                           {"●遅れた所見", {home::kSeismicWeights.Name(), -1}},
                       }));
}

// A chapter of a finding's home that prints nothing gives way to the next
// chapter of its home.
TEST_F(PrintRunTest, FindingGoesOnWhenItsChapterPrintsNothing) {
    chapters[3] = Chapter(1);
    chapters[17] = Chapter(1, -1);  // leaves itself out
    chapters[18] = Chapter(1);
    panel.rows = {{kCover, 1},
                  {"　1.1 建物概要", 3},
                  {"　(5) 偏心率", 17},
                  {"　(6) 地震層せん断力", 18},
                  {kResult, 61}};
    run.ikkan = [inner = run.ikkan](int16_t code, int16_t& s, int16_t& l, int16_t r) -> int16_t {
        return code == 17 ? int16_t{-1} : inner(code, s, l, r);
    };
    run.calculations = [] {
        ErrNgMsg(home::kEccentricity, "偏心率の所見");
        return true;
    };
    run.Print();
    if (PrintJobWaiting == -1 && PrintJobEndHook) PrintJobEndHook();
    ASSERT_EQ(out->delivered.size(), 1u);
    ASSERT_EQ(Report().doc.findings.size(), 1u);
    const PrintFinding& f = Report().doc.findings[0];
    ASSERT_GE(f.page, 0);
    EXPECT_TRUE(Has(ReportTexts(static_cast<std::size_t>(f.page)), "(6) 地震層せん断力"));
    EXPECT_TRUE(Has(ReportTexts(static_cast<std::size_t>(f.page)), "●偏心率の所見"));
}

TEST_F(PrintRunTest, OmittedChapterIsReportedAndTheContentsLoseTheirNumbers) {
    chapters[3] = Chapter(1);
    chapters[7] = Chapter(1, -1);   // leaves itself out
    chapters[500] = Chapter(0, 0);  // zone study printed nothing: no message
    panel.rows = {{kCover, 1},          {"　　1.1 建物概要", 3}, {"　　1.2 空の章", 13},
                  {"　　1.3 略伏図", 7}, {"　4. ゾーン別", 500},   {kResult, 61}};
    chapters[500].result = 0;
    run.ikkan = [inner = run.ikkan](int16_t code, int16_t& s, int16_t& l, int16_t r) -> int16_t {
        if (code == 13 || code == 500) return 0;
        return inner(code, s, l, r);
    };
    run.Print();
    EXPECT_EQ(MsgCount("出力を省略します。"), 1);
    const auto& asked = platform.messages->asked();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0].text, "エラー\r\n\r\n　　1.2 空の章\r\n\r\n出力を省略します。データをチェックの上再実行ください。");
    EXPECT_EQ(run.NonError(), 1);
    EXPECT_EQ(run.PageColumn()[2], "");
    EXPECT_EQ(run.PageColumn()[3], "");   // negative: emptied, no message
    EXPECT_EQ(run.PageColumn()[4], "");
    ASSERT_EQ(out->delivered.size(), 1u);
    const auto contents = ReportTexts(Report().doc.pages.size() - 1);
    EXPECT_TRUE(Has(contents, "1.1 建物概要"));
    for (const auto& t : contents) EXPECT_NE(t, "1") << "no page numbers";
    EXPECT_TRUE(Has(contents, "3 / 3"));
}

// A chapter that names why it printed nothing: the cause in the box, and
// the chapter with its cause on the result page; a cause never carries over
// to the next chapter. The omissions are no collected messages: the pages
// go to the preview at once, as after any run.
TEST_F(PrintRunTest, OmittedChapterNamesItsCause) {
    chapters[3] = Chapter(1);
    panel.rows = {{kCover, 1},
                  {"　　1.1 建物概要", 3},
                  {"　　　(4) 梁の許容荷重表", 45},
                  {"　　1.3 空の章", 13},
                  {kResult, 61}};
    const std::string cause = "梁の許容荷重表のファイル \"梁巾120.vqg\" が見付かりません。";
    run.ikkan = [inner = run.ikkan, cause](int16_t code, int16_t& s, int16_t& l, int16_t r) -> int16_t {
        if (code == 45) {
            ChapterOmitReason(cause);
            return 0;
        }
        if (code == 13) return 0;
        return inner(code, s, l, r);
    };
    run.Print();
    EXPECT_EQ(PrintJobWaiting, 0);
    ASSERT_EQ(out->delivered.size(), 1u);
    const auto& asked = platform.messages->asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, "エラー\r\n\r\n　　　(4) 梁の許容荷重表\r\n\r\n" + cause +
                                 "\r\n\r\n出力を省略します。データをチェックの上再実行ください。");
    EXPECT_EQ(asked[1].text,
              "エラー\r\n\r\n　　1.3 空の章\r\n\r\n出力を省略します。データをチェックの上再実行ください。");
    EXPECT_EQ(run.NonError(), 1);

    // The result page is the page of the bookmark "計算処理結果" (the
    // contents after it name the heading too): each omitted chapter on a
    // line of its own, the cause under its chapter, and not the box of a
    // run that went through.
    const auto& doc = Report().doc;
    int resultPage = -1;
    for (const PrintBookmark& b : doc.bookmarks)
        if (b.title == "計算処理結果") resultPage = b.page;
    ASSERT_GE(resultPage, 0);
    std::vector<std::string> lines;
    for (const auto& t : ReportTexts(static_cast<std::size_t>(resultPage)))
        if (t.find("出力を省略しました") != std::string::npos || t.find(cause) != std::string::npos)
            lines.push_back(t);
    EXPECT_EQ(lines, (std::vector<std::string>{"●(4) 梁の許容荷重表 : 出力を省略しました。",
                                               "　　" + cause,
                                               "●1.3 空の章 : 出力を省略しました。"}));
    EXPECT_FALSE(Has(ReportTexts(static_cast<std::size_t>(resultPage)), "正常に計算処理されました"));

    // The next run starts without them.
    panel.rows = {{kCover, 1}, {kResult, 61}};
    run.Print();
    ASSERT_EQ(out->delivered.size(), 2u);
    EXPECT_TRUE(Has(Delivered(1, 1), "*        正常に計算処理されました        *"));
}

// The bearing-wall specification table as the first chapter after the
// cover: its page, not an omitted chapter.
TEST_F(PrintRunTest, WallSpecTableFirstIsNotOmitted) {
    ChapterEngine = [] () -> VqPrint& { return ReportPrintEngine(); };
    run.ikkan = [this](int16_t code, int16_t&, int16_t&, int16_t row) -> int16_t {
        if (code != 34) return 0;
        return Document()->VIVozorud()->PrintWallSpecTable("", panel.RowText(row), 4, 1);
    };
    panel.rows = {{kCover, 1}, {"　　(1) 耐力壁の仕様", 34}};
    run.Print();
    ChapterEngine = {};
    EXPECT_EQ(MsgCount("出力を省略します。"), 0);
    EXPECT_EQ(run.NonError(), 0);
    EXPECT_EQ(run.PageColumn(), (std::vector<std::string>{" ", "     1"}));
    ASSERT_EQ(out->delivered.size(), 1u);
    EXPECT_TRUE(Has(ReportTexts(1), "耐力壁の仕様"));
}

TEST_F(PrintRunTest, SecondPressDuringARunDoesNothing) {
    chapters[3] = Chapter(1);
    chapters[3].during = [&] {
        EXPECT_TRUE(run.PrintBusy());
        run.Print();
    };
    panel.rows = {{kCover, 1}, {"　　1.1 建物概要", 3}, {kResult, 61}};
    run.Print();
    EXPECT_EQ(called, (std::vector<int16_t>{3, 61}));
    EXPECT_EQ(out->delivered.size(), 1u);
}

TEST_F(PrintRunTest, CancelWithoutShowingDiscardsTheJob) {
    Prn().SetHeader("前のエンジン");
    chapters[3] = Chapter(1);
    chapters[3].during = [&] {
        Prn().OneLinePrint("途中");
        platform.messages->QueueAnswer(kResYes);  // 印刷処理を中止しますか
        platform.messages->QueueAnswer(kResNo);   // 現在のページまでを表示しますか?
        run.Cancel();
        EXPECT_FALSE(ReportPrinting);
    };
    chapters[7] = Chapter(1);
    panel.rows = {{kCover, 1}, {"　　1.1 建物概要", 3}, {"　　1.2 略伏図", 7}, {kResult, 61}};
    run.Print();
    EXPECT_EQ(MsgCount("印刷処理を中止しますか"), 1);
    EXPECT_EQ(MsgCount("現在のページまでを表示しますか?"), 1);
    EXPECT_EQ(called, (std::vector<int16_t>{3}));
    EXPECT_TRUE(out->delivered.empty());
    EXPECT_EQ(Prn().Header(), " ");  // a new engine
    EXPECT_FALSE(Prn().JobOpen());
    EXPECT_EQ(Prn().Printer(), "TestPrinter");  // the choice goes over
    EXPECT_EQ(run.PageColumn(), (std::vector<std::string>(4, " ")));
    EXPECT_FALSE(run.PrintBusy());
    EXPECT_EQ(run.CancelRequest(), 0);
    EXPECT_EQ(PrintJobWaiting, 0);
    EXPECT_EQ(ErrCollector(), nullptr);
}

TEST_F(PrintRunTest, CancelShowingThePagesSoFar) {
    chapters[3] = Chapter(1);
    chapters[3].during = [&] {
        Prn().OneLinePrint("途中");
        platform.messages->QueueAnswer(kResYes);
        platform.messages->QueueAnswer(kResYes);
        run.Cancel();
    };
    panel.rows = {{kCover, 1}, {"　　1.1 建物概要", 3}, {kResult, 61}};
    run.Print();
    ASSERT_EQ(out->delivered.size(), 1u);
    const auto& pages = Report().doc.pages;
    ASSERT_EQ(pages.size(), 3u);  // cover, the chapter, the page in progress
    EXPECT_TRUE(Has(ReportTexts(2), "途中"));
    EXPECT_EQ(called, (std::vector<int16_t>{3}));
}

TEST_F(PrintRunTest, CancelAnsweredNoGoesOn) {
    chapters[3] = Chapter(1);
    chapters[3].during = [&] {
        platform.messages->QueueAnswer(kResNo);
        run.Cancel();
    };
    panel.rows = {{kCover, 1}, {"　　1.1 建物概要", 3}, {kResult, 61}};
    run.Print();
    EXPECT_EQ(called, (std::vector<int16_t>{3, 61}));
    EXPECT_EQ(out->delivered.size(), 1u);
}

TEST_F(PrintRunTest, FatalErrorContinueDoesNotAskAgain) {
    chapters[3] = Chapter(1);
    chapters[3].during = [] { ErrFatalMsg(home::kRun, "柱が決まらない", ""); };
    chapters[7] = Chapter(1);
    panel.rows = {{kCover, 1}, {"　　1.1 建物概要", 3}, {"　　1.2 略伏図", 7}, {kResult, 61}};
    platform.messages->QueueAnswer(kResNo);  // 継続
    run.Print();
    const auto& q = platform.messages->questions();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].title, "中止確認");
    EXPECT_EQ(q[0].yes, "中止");
    EXPECT_EQ(q[0].no, "継続");
    EXPECT_NE(q[0].question.find("致命的エラーがあります"), std::string::npos);
    EXPECT_NE(q[0].question.find("柱が決まらない"), std::string::npos);
    EXPECT_EQ(called, (std::vector<int16_t>{3, 7, 61}));
}

TEST_F(PrintRunTest, FatalErrorStopEndsTheRun) {
    chapters[3] = Chapter(1);
    chapters[3].during = [] { ErrFatalMsg(home::kRun, "柱が決まらない", ""); };
    chapters[7] = Chapter(1);
    panel.rows = {{kCover, 1}, {"　　1.1 建物概要", 3}, {"　　1.2 略伏図", 7}, {kResult, 61}};
    platform.messages->QueueAnswer(kResYes);  // 中止
    run.Print();
    EXPECT_EQ(called, (std::vector<int16_t>{3}));
    EXPECT_TRUE(out->delivered.empty());
    EXPECT_FALSE(run.PrintBusy());
}

TEST_F(PrintRunTest, CancelledProjectNameStopsTheRunWithNothingPrinted) {
    Gene().Project("");
    platform.messages->QueueInput(std::nullopt);
    chapters[3] = Chapter(1);
    panel.rows = {{kCover, 1}, {"　　1.1 建物概要", 3}, {kResult, 61}};
    run.Print();
    EXPECT_EQ(platform.messages->prompts().size(), 1u);
    EXPECT_TRUE(called.empty());
    EXPECT_TRUE(out->delivered.empty());
    EXPECT_FALSE(Prn().JobOpen());
    EXPECT_FALSE(run.PrintBusy());
    EXPECT_TRUE(panel.controls);
    EXPECT_EQ(panel.exitCaptions.back(), "終了 (&X)");
}

TEST_F(PrintRunTest, FailedCalculationsPrintNothing) {
    run.calculations = [] { return false; };
    panel.rows = {{kCover, 1}, {kResult, 61}};
    run.Print();
    EXPECT_TRUE(called.empty());
    EXPECT_TRUE(out->delivered.empty());
    EXPECT_FALSE(run.PrintBusy());
}

TEST_F(PrintRunTest, PrinterChoiceIsKeptOrForgotten) {
    panel.rows = {{kCover, 1}, {kResult, 61}};
    panel.settings.printerIndex = 1;
    panel.settings.printerSelected = kPdfPrinterName;
    panel.settings.printerAlways = true;
    run.Print();
    EXPECT_EQ(platform.settings->Get("Print", "PrinterNo", ""), "1");
    EXPECT_EQ(out->delivered.at(0).printer, kPdfPrinterName);
    panel.settings.printerAlways = false;
    run.Print();
    EXPECT_FALSE(platform.settings->Has("Print", "PrinterNo"));
    // No selection: the printer the list gave at load, the setting left alone.
    platform.settings->Save("Print", "PrinterNo", "1");
    panel.settings.printerIndex = -1;
    panel.settings.printerLoaded = "TestPrinter";
    run.Print();
    EXPECT_EQ(platform.settings->Get("Print", "PrinterNo", ""), "1");
    EXPECT_EQ(out->delivered.at(2).printer, "TestPrinter");
}

}  // namespace
}  // namespace zel::test
