// The result page of a report lists what 結果チェック lists after a
// calculation: the four-division wall-ratio failure and the side-end
// walls, each once, beside the calculation's own findings.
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
