// One calculation command run with its progress lines and result flags.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../document/chain_fixture.h"
#include "common/jobmsg.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "editor/calc_job.h"
#include "model/model_reset.h"
#include "model/wooddata.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "report/open_print_job.h"
#include "report_text.h"

namespace zel::test {
namespace {

// The program's document over a house every calculation runs through.
class CalcJobTest : public ChainTest {
protected:
    void SetUp() override {
        ChainTest::SetUp();
        CheckedHouse();
        DocumentSet(std::move(doc));
        // As the start-up wires it: the chapters print on the report's engine.
        ChapterEngine = []() -> VqPrint& { return ReportPrintEngine(); };
    }
    void TearDown() override {
        ChapterEngine = {};
        DocumentSet(nullptr);
        ReportPrintEngineSet(nullptr);
        ChainTest::TearDown();
    }
    // Runs command n with a collector of its own, as the window's commands
    // do; the flags start at 5.
    std::vector<int16_t> Run(int16_t n) {
        ErrJobStart();
        std::vector<int16_t> f{5, 5, 5};
        target = std::make_shared<RecordingProgressTarget>();
        RunCalcJob(n, target, f[0], f[1], f[2], 0);
        return f;
    }
    std::shared_ptr<RecordingProgressTarget> target;
};

TEST_F(CalcJobTest, FlagsOfEachCommand) {
    EXPECT_EQ(Run(0), (std::vector<int16_t>{-1, 5, 5}));
    EXPECT_EQ(Run(1), (std::vector<int16_t>{5, -1, 5}));
    EXPECT_EQ(Run(2), (std::vector<int16_t>{5, -1, -1}));
    EXPECT_TRUE(HardwareSelected());  // by the wall quantity run
    // The combined run prints the hardware table of the standard method in
    // a job of its own, under the job's title; its pages set the third flag.
    EXPECT_EQ(Run(3), (std::vector<int16_t>{-1, -1, -1}));
    EXPECT_EQ(ReportPrintEngine().Library().Document().name, "軸力・金物一貫計算");
    EXPECT_TRUE(PrintedText("軸力・金物一貫計算"));
    EXPECT_TRUE(PrintedText("柱の引き抜き力は「水平荷重時柱軸力一覧表」金物算定用参照"));
    EXPECT_TRUE(PrintedText("緊結力 Vt"));
    // Input the checks refuse: nothing calculated, every flag 0 but the
    // combined run's, which leaves them.
    gModel.StoreyCount = 0;
    EXPECT_EQ(Run(0), (std::vector<int16_t>{0, 5, 5}));
    EXPECT_EQ(Run(1), (std::vector<int16_t>{5, 0, 5}));
    EXPECT_EQ(Run(2), (std::vector<int16_t>{5, 0, 0}));
    EXPECT_EQ(Run(3), (std::vector<int16_t>{5, 5, 5}));
}

TEST_F(CalcJobTest, ProgressAndCaption) {
    ErrJobStart();
    gModel.StoreyCount = 0;
    Run(1);
    ASSERT_FALSE(target->history.empty());
    EXPECT_EQ(target->history.front().substr(0, std::string("ﾃﾞｰﾀｿｰﾄ").size()), "ﾃﾞｰﾀｿｰﾄ");
    EXPECT_EQ(JobMsgCurrent(), nullptr);  // released
    EXPECT_EQ(ErrCollector()->Caption(), "水平時軸力計算");
    // Without a document nothing is calculated.
    DocumentSet(nullptr);
    gModel.StoreyCount = 2;
    EXPECT_EQ(Run(0), (std::vector<int16_t>{0, 5, 5}));
    EXPECT_EQ(JobMsgCurrent(), nullptr);
}

}  // namespace
}  // namespace zel::test
