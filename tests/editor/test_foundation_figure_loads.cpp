// The foundation design figure of the shipped two-storey sample, printed
// right after a fresh open and a calculation: the load it prints under each
// ground beam is the line total the foundation chapter prints after it.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "cadin_fixture.h"
#include "common/app_folders.h"
#include "document/calc_data_check.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "report/figures/plan_figure.h"
#include "report/open_print_job.h"

namespace zel::test {
namespace {

class FoundationFigureLoadsTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        const std::string source = std::string(ZEL_TEST_DATA) + "/../..";
        ASSERT_TRUE(MaterialDatabaseLoad(source + "/database/sample.vdb"));
        savedWork_ = WorkFolder;
        WorkFolder = work_.path();
        ChapterEngine = []() -> VqPrint& { return ReportPrintEngine(); };
        Load();
        CurrentAppType = 0;
        ASSERT_EQ(w->AppFileOpen(source + "/sample/sample_2.vqh"), 1);
    }
    void TearDown() override {
        ChapterEngine = {};
        ReportPrintEngineSet(nullptr);
        WorkFolder = savedWork_;
        CadInTest::TearDown();
    }
    // The texts of the job's pages in the order they were printed.
    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        VqPrint& p = ReportPrintEngine();
        std::vector<const PrintPage*> pages;
        for (const auto& page : p.Library().Document().pages) pages.push_back(&page);
        pages.push_back(&p.Library().CurrentPage());
        for (const PrintPage* page : pages)
            for (const auto& i : page->items)
                if (const auto* t = std::get_if<PrintTextItem>(&i)) out.push_back(t->text);
        return out;
    }

private:
    TempDir work_;
    std::string savedWork_;
};

TEST_F(FoundationFigureLoadsTest, FigureLoadsAreTheChaptersLineTotals) {
    // The sample holds the loads its last report wrote under the ground
    // beams; stale ones stand in for those of an earlier model, which the
    // figure must not print.
    for (int32_t n = 1; n <= 4; ++n) {
        ASSERT_GT(gMembers.plain[kind::kGird].At(1, n).p4, 0.0f) << n;
        gMembers.plain[kind::kGird].At(1, n).p4 = 1234;
    }
    std::string text;
    ASSERT_EQ(CalcDataCheck(text, -1), 1) << text;
    w->mnuCalcAll_Click(3);
    ASSERT_EQ(w->CalcFlag(), 111);

    ASSERT_GT(PrintPlanFigure(-1, 0, "基礎反力図", -3, 1), 0);
    const std::vector<std::string> texts = Texts();
    // The chapter: "1G<n> [ axes ]" opens a line, its "     Total  <L>  <N>"
    // row closes it (1G1: 44966 N over 5.46 m). The figure comes before the chapter's first line.
    size_t chapterAt = texts.size();
    std::map<int, long> totals;
    int line = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string& t = texts[i];
        // A line of one beam: "1G1 [ ( X0 - Y0) -- ( X0 - Y6) ]".
        if (t.rfind("1G", 0) == 0 && t.find("--1G") == std::string::npos &&
            t.find("(") != std::string::npos) {
            line = std::stoi(t.substr(2));
            chapterAt = std::min(chapterAt, i);
        }
        if (line > 0 && t.rfind("     Total", 0) == 0) {
            std::istringstream in(t.substr(10));
            double length = 0;
            long total = 0;
            in >> length >> total;
            totals[line] = total;
            line = 0;
        }
    }
    ASSERT_EQ(totals.size(), 4u);
    for (const auto& [beam, total] : totals) {
        SCOPED_TRACE("1G" + std::to_string(beam));
        EXPECT_GT(total, 0);
        EXPECT_NE(total, 1234);
        // The figure printed that total as the beam's value.
        bool printed = false;
        for (size_t i = 0; i < chapterAt; ++i) printed |= texts[i] == std::to_string(total);
        EXPECT_TRUE(printed) << total;
        EXPECT_EQ(gMembers.plain[kind::kGird].At(1, beam).p4, static_cast<float>(total));
    }
}

}  // namespace
}  // namespace zel::test
