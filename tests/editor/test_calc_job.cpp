// One calculation command run with its progress lines and result flags.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/jobmsg.h"
#include "common/vqerror.h"
#include "document/pending_calc.h"
#include "editor/calc_job.h"
#include "model/model_reset.h"
#include "model/wooddata.h"
#include "print/vq_print.h"
#include "report/pending_report.h"
#include "test_support.h"

namespace zel::test {
namespace {

class CalcJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelStateReset();
        pending::CalcsReset();
        ErrCollectorResetForTest();
    }
    void TearDown() override {
        pending::CalcsReset();
        ErrCollectorResetForTest();
        pending::PrintEngineSet(nullptr);
        ModelStateReset();
    }
    // Runs command n with CalcAll answering `result`; the flags start at 5.
    std::vector<int16_t> Run(int16_t n, int16_t result) {
        std::vector<int16_t> f{5, 5, 5};
        pending::Calcs().calcAll = [this, result](int16_t type) {
            types.push_back(type);
            return result;
        };
        target = std::make_shared<RecordingProgressTarget>();
        RunCalcJob(n, target, f[0], f[1], f[2], 0);
        return f;
    }
    ScriptedPlatform platform;
    std::shared_ptr<RecordingProgressTarget> target;
    std::vector<int16_t> types;
};

TEST_F(CalcJobTest, FlagsOfEachCommand) {
    EXPECT_EQ(Run(0, 1), (std::vector<int16_t>{-1, 5, 5}));
    EXPECT_EQ(Run(0, 0), (std::vector<int16_t>{0, 5, 5}));
    EXPECT_EQ(Run(1, 1), (std::vector<int16_t>{5, -1, 5}));
    EXPECT_EQ(Run(2, 1), (std::vector<int16_t>{5, -1, -1}));
    EXPECT_EQ(Run(2, -1), (std::vector<int16_t>{5, 0, 0}));
    EXPECT_EQ(types, (std::vector<int16_t>{1, 1, 2, 3, 3}));
    // The combined run: the hardware chapter decides the third flag.
    int16_t pages = 2;
    pending::Calcs().hardwarePrint = [&pages](const std::string&) { return pages; };
    EXPECT_EQ(Run(3, 1), (std::vector<int16_t>{-1, -1, -1}));
    pages = 0;
    EXPECT_EQ(Run(3, 1), (std::vector<int16_t>{-1, -1, 0}));
    EXPECT_EQ(Run(3, 0), (std::vector<int16_t>{5, 5, 5}));
}

TEST_F(CalcJobTest, ProgressAndCaption) {
    ErrJobStart();
    Run(1, 0);
    ASSERT_FALSE(target->history.empty());
    EXPECT_EQ(target->history.front().substr(0, std::string("ﾃﾞｰﾀｿｰﾄ").size()), "ﾃﾞｰﾀｿｰﾄ");
    EXPECT_EQ(JobMsgCurrent(), nullptr);  // released
    EXPECT_EQ(ErrCollector()->Caption(), "水平時軸力計算");
    // Not calculated: CalcAll missing altogether.
    pending::Calcs().calcAll = nullptr;
    std::vector<int16_t> f{5, 5, 5};
    RunCalcJob(0, std::make_shared<RecordingProgressTarget>(), f[0], f[1], f[2], 0);
    EXPECT_EQ(f[0], 0);
    EXPECT_EQ(JobMsgCurrent(), nullptr);
}

}  // namespace
}  // namespace zel::test
