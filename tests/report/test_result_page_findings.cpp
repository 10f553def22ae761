// The result page of a report lists what 結果チェック lists after a
// calculation: the four-division wall-ratio failure and the side-end
// walls, each once, beside the calculation's own findings.
#include <algorithm>
#include <string>
#include <vector>

#include "common/answer_window.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "loads/input_checks.h"
#include "report/print_run.h"
#include "report_fixture.h"

namespace zel::test {
namespace {

struct FindingsPanel : PrintRunPanel {
    std::vector<std::pair<std::string, int16_t>> rows;
    PrintRunSettings settings;
    int RowCount() const override { return static_cast<int>(rows.size()); }
    std::string RowText(int r) const override { return rows.at(static_cast<size_t>(r)).first; }
    int16_t RowCode(int r) const override { return rows.at(static_cast<size_t>(r)).second; }
    PrintRunSettings Settings() const override { return settings; }
};

struct ResultPageFindingsTest : ReportFixture {
    FindingsPanel panel;
    PrintRun run{panel};
    WallSpecSource keptWalls;

    void SetUp() override {
        ReportFixture::SetUp();
        ResetAnswerWindow();
        keptWalls = gCheckContext.walls;
        panel.settings.printerIndex = 0;
        panel.settings.printerSelected = "TestPrinter";
        panel.rows = {{"　表紙", 1}, {"　3. 計算処理結果", 61}};
        run.PrintJobType = 4;
        run.ikkan = [](int16_t code, int16_t&, int16_t&, int16_t) -> int16_t {
            return code == 61 ? PrintResultPage() : int16_t{0};
        };
    }
    // Prints the report; its result page and the findings shown at the end
    // hold each finding of the result check once.
    void ListedOnce();
    void TearDown() override {
        gCheckContext.walls = keptWalls;
        ResetAnswerWindow();
        ReportFixture::TearDown();
    }
};

TEST_F(ResultPageFindingsTest, ResultPageListsWhatTheResultCheckLists) {
    gCheckContext.walls.quaterEwCheck = [] {
        return std::string("2F Y方向：左側端部分に耐力壁がない\r\n") +
               "●1F X方向 四分割法の壁率比 0.310 < 0.5\r\n";
    };
    for (const bool calcFound : {false, true}) {
        SCOPED_TRACE(calcFound);
        ResetAnswerWindow();
        // The calculation may have found the ratio itself already.
        run.calculations = [calcFound] {
            if (calcFound) ErrNgMsg(home::kRun, "1F X方向 四分割法の壁率比 0.310 < 0.5");
            return true;
        };
        ListedOnce();
    }
}

void ResultPageFindingsTest::ListedOnce() {
    run.Print();
    // The findings wait in the answer window; the pages are the job's.
    const PrintDocument& doc = ReportPrintEngine().Library().Document();
    ASSERT_GE(doc.pages.size(), 2u);
    const std::vector<std::string> page = PageTexts(doc.pages[1]);
    EXPECT_TRUE(Has(page, "計算処理結果"));
    EXPECT_FALSE(Has(page, "正常に計算処理されました"));
    int ratio = 0, sideEnd = 0;
    for (const std::string& t : page) {
        ratio += t == "●1F X方向 四分割法の壁率比 0.310 < 0.5";
        sideEnd += t == "●2F Y方向：左側端部分に耐力壁がない";
    }
    EXPECT_EQ(ratio, 1);
    EXPECT_EQ(sideEnd, 1);
    // The findings shown at the end of the run: each once.
    std::string shown;
    for (const auto& a : dynamic_cast<RecordingAnswerWindow&>(Answers()).shown) shown += a.text;
    const std::string r = "1F X方向 四分割法の壁率比 0.310 < 0.5";
    ASSERT_NE(shown.find(r), std::string::npos) << shown;
    EXPECT_EQ(shown.find(r), shown.rfind(r)) << shown;
    const std::string e = "2F Y方向：左側端部分に耐力壁がない";
    ASSERT_NE(shown.find(e), std::string::npos) << shown;
    EXPECT_EQ(shown.find(e), shown.rfind(e)) << shown;
}

// One sentence about two subjects is two findings: the diaphragm failing in
// two spans stands twice in its chapter, each time with the place of its
// own span, and twice on the result page. Raised again about the same span,
// it is the same finding (its failing lines add up). Two raises of one
// whole text about two subjects read once, there as on the result page.
TEST_F(ResultPageFindingsTest, OneSentenceAboutTwoSubjectsIsTwoFindings) {
    gCheckContext.walls.quaterEwCheck = [] { return std::string(); };
    panel.rows = {{"　表紙", 1}, {"　　(1) 地震力に対する検討", 19}, {"　3. 計算処理結果", 61}};
    const std::string sentence = "存在水平構面倍率が不足している部分があります。";
    const auto span = [](const char* where) {
        return std::string("\r\n  (RF ") + where + " の区間:\r\n   その階の 剛(床剛性) ボタンで見直してください)";
    };
    run.calculations = [] { return true; };
    run.ikkan = [&](int16_t code, int16_t&, int16_t&, int16_t) -> int16_t {
        if (code == 61) return PrintResultPage();
        VqPrint& p = Prn();
        p.OutOneLine(0, 10, "(1) 地震力に対する検討");
        p.OutOneLine(0, 20, "RF X方向 X1 ～ X3   3.920   1.210 > 1.0");
        p.OutOneLine(0, 25, "RF Y方向 Y1 ～ Y4   3.920   1.050 > 1.0");
        const auto raise = [&](const std::string& where, const std::string& cell) {
            ErrFatalMsg(Finding(home::kDiaphragmsSeismic, sentence + span(where.c_str()),
                                {3, where}, {cell}),
                        "エラーメッセージ");
        };
        raise("X方向 X1 ～ X3", "1.210 > 1.0");
        raise("Y方向 Y1 ～ Y4", "1.050 > 1.0");
        raise("X方向 X1 ～ X3", "3.920");
        // One text about two storeys.
        ErrNgMsg(Finding(home::kDiaphragmsSeismic, "床倍率を確認してください", {2, ""}));
        ErrNgMsg(Finding(home::kDiaphragmsSeismic, "床倍率を確認してください", {3, ""}));
        return static_cast<int16_t>(p.pageCount());
    };
    // The user goes on past the errors to the result page.
    platform.messages->QueueAnswer(kResNo);
    run.Print();
    const PrintDocument& doc = ReportPrintEngine().Library().Document();
    ASSERT_GE(doc.pages.size(), 3u);
    // The chapter: each span's finding followed by its own place, once.
    const std::vector<std::string> chapter = PageTexts(doc.pages[1]);
    const auto count = [](const std::vector<std::string>& texts, const std::string& t) {
        return std::count(texts.begin(), texts.end(), t);
    };
    const std::string first = "★" + sentence;
    EXPECT_EQ(count(chapter, first), 2);
    for (const char* where : {"  (RF X方向 X1 ～ X3 の区間:", "  (RF Y方向 Y1 ～ Y4 の区間:"}) {
        const auto at = std::find(chapter.begin(), chapter.end(), std::string(where));
        ASSERT_NE(at, chapter.end()) << where;
        EXPECT_EQ(*(at - 1), first) << where;
        EXPECT_EQ(count(chapter, where), 1) << where;
    }
    EXPECT_EQ(count(chapter, "●床倍率を確認してください"), 1);
    // The result page: both spans, each with its place; the one text once.
    const std::vector<std::string> result = PageTexts(doc.pages[2]);
    EXPECT_EQ(count(result, first), 2);
    EXPECT_EQ(count(result, "  (RF X方向 X1 ～ X3 の区間:"), 1);
    EXPECT_EQ(count(result, "  (RF Y方向 Y1 ～ Y4 の区間:"), 1);
    EXPECT_EQ(count(result, "●床倍率を確認してください"), 1);
    // The report's record: three findings of the diaphragm, each placed;
    // the X span shown by both its lines.
    std::vector<const PrintFinding*> spans;
    for (const PrintFinding& f : doc.findings)
        if (f.text == first) spans.push_back(&f);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0]->subject, "X方向 X1 ～ X3");
    EXPECT_EQ(spans[0]->shows, (std::vector<std::string>{"1.210 > 1.0", "3.920"}));
    EXPECT_EQ(spans[1]->more.front(), "  (RF Y方向 Y1 ～ Y4 の区間:");
    for (const PrintFinding* f : spans) EXPECT_EQ(f->page, 1) << f->subject;
}

// With nothing to list the page says the calculation ended normally.
TEST_F(ResultPageFindingsTest, NothingListedLeavesTheNormalEnd) {
    gCheckContext.walls.quaterEwCheck = [] { return std::string(); };
    run.calculations = [] { return true; };
    run.Print();
    ASSERT_EQ(out->delivered.size(), 1u);
    EXPECT_TRUE(Has(Delivered(1), "正常に計算処理されました"));
}

}  // namespace
}  // namespace zel::test
