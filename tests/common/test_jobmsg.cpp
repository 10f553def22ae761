#include <gtest/gtest.h>

#include "common/jobmsg.h"
#include "platform/platform.h"
#include "test_support.h"

namespace zel {
namespace {

class JobMsgTest : public ::testing::Test {
protected:
    void TearDown() override { JobMsgEnd(); }
    test::ScriptedPlatform platform;
};

TEST_F(JobMsgTest, ShowOutsideARunDoesNothing) {
    JobMsgShow("A", "B", "C");
    EXPECT_EQ(JobMsg0Get(), "");
    EXPECT_EQ(platform.events->calls, 0);
}

TEST_F(JobMsgTest, TextBoxGetsThreeLinesAndStoredLinesAreTrimmed) {
    auto box = std::make_shared<RecordingProgressTarget>(ProgressTarget::kTextBox);
    JobMsgStart(box);
    JobMsgShow("A", "B", "");
    EXPECT_EQ(box->text, "A\r\nB\r\n");
    EXPECT_EQ(platform.events->calls, 1);
    JobMsgShow("  鉛直荷重計算 ", " 2階 ", "");
    EXPECT_EQ(box->text, "  鉛直荷重計算 \r\n 2階 \r\n");
    EXPECT_EQ(JobMsg0Get(), "鉛直荷重計算");
    EXPECT_EQ(JobMsg1Get(), "2階");
    EXPECT_EQ(JobMsg2Get(), "");
    JobMsgEnd();
    EXPECT_EQ(box->text, "");
    EXPECT_EQ(JobMsg0Get(), "");
}

TEST_F(JobMsgTest, BindingByKind) {
    struct Case {
        int16_t kind;
        int16_t bound;
        bool written;
    };
    const Case cases[] = {{ProgressTarget::kLabel, 2, true},   {ProgressTarget::kPanel, 3, true},
                          {ProgressTarget::kTextBox, 4, true}, {ProgressTarget::kWindow, 1, false},
                          {ProgressTarget::kNone, 0, false},   {9, 0, false}};
    for (const auto& c : cases) {
        auto target = std::make_shared<RecordingProgressTarget>(c.kind);
        VQjobMsg m;
        EXPECT_EQ(m.Bind(target), c.bound);
        m.JobMsg("x", "", "");
        EXPECT_EQ(!target->history.empty(), c.written) << c.kind;
        EXPECT_EQ(m.Msg0(), "x");
    }
    VQjobMsg m;
    EXPECT_EQ(m.Bind(nullptr), 0);
}

// A window's control asks for 50 ms between writes: a line is written, and
// events run, when its first line (the step of the run) differs from the
// last written or 50 ms have passed since; lines in between are only
// stored. Each write shows the lines then current in full.
TEST_F(JobMsgTest, WindowTargetIsWrittenWhenItsStepChangesOrItsTimeHasCome) {
    struct WindowBox : RecordingProgressTarget {
        int32_t MinIntervalMs() const override { return kWindowProgressIntervalMs; }
    };
    auto clock = std::make_shared<ScriptedTimers>();
    PlatformServices s;
    s.timers = clock;
    Platform::Install(s);
    auto box = std::make_shared<WindowBox>();
    JobMsgStart(box);
    struct Step {
        int64_t after;  // ms since the step before
        std::string line0, line1, line2;
        bool written;
    };
    const std::string step = "鉛直荷重　軸力　計算";
    const Step steps[] = {
        {0, step, "1階", "柱 No.1", true},    // the first line of a run
        {10, step, "1階", "柱 No.2", false},  // 10 ms after the last write
        {39, step, "1階", "柱 No.3", false},  // 49 ms
        {1, step, "1階", "柱 No.4", true},    // 50 ms: the whole text as it is now
        {0, step, "2階", "柱 No.1", false},   // a second line waits its time too
        {49, step, "2階", "柱 No.2", false},
        {1, step, "2階 ", "柱 No.3", true},
        {0, "壁量計算", "2階 ", "柱 No.3", true},  // a new step at once
        {1, " 壁量計算", "", "", true},            // blanks count: the text shown differs
        {10, " 壁量計算", "3階", "", false},
        {200, " 壁量計算", "3階", "耐力壁 No.10", true},
    };
    int writes = 0;
    const auto trimmed = [](const std::string& t) {
        const size_t b = t.find_first_not_of(' ');
        return b == std::string::npos ? std::string() : t.substr(b, t.find_last_not_of(' ') - b + 1);
    };
    for (const Step& st : steps) {
        clock->Advance(st.after);
        const int eventsBefore = platform.events->calls;
        JobMsgShow(st.line0, st.line1, st.line2);
        SCOPED_TRACE(st.line0 + " / " + st.line1 + " / " + st.line2);
        writes += st.written;
        ASSERT_EQ(box->history.size(), static_cast<size_t>(writes));
        // Events run with each write and only then.
        EXPECT_EQ(platform.events->calls - eventsBefore, st.written ? 1 : 0);
        if (st.written) {
            EXPECT_EQ(box->text, st.line0 + "\r\n" + st.line1 + "\r\n" + st.line2);
        }
        // The stored lines are every line's, written or not.
        EXPECT_EQ(JobMsg0Get(), trimmed(st.line0));
        EXPECT_EQ(JobMsg1Get(), trimmed(st.line1));
        EXPECT_EQ(JobMsg2Get(), st.line2);
    }
    // The end of the run clears the box, as before.
    JobMsgEnd();
    EXPECT_EQ(box->text, "");
}

TEST_F(JobMsgTest, NewRunClearsThePreviousTarget) {
    auto first = std::make_shared<RecordingProgressTarget>(ProgressTarget::kLabel);
    auto second = std::make_shared<RecordingProgressTarget>(ProgressTarget::kLabel);
    JobMsgStart(first);
    JobMsgShow("1", "", "");
    JobMsgStart(second);
    EXPECT_EQ(first->text, "");
    EXPECT_EQ(JobMsg0Get(), "");
}

TEST_F(JobMsgTest, QuestionGoesToTheMessageService) {
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(InfoYesNoBox("上書きしますか", 3, "確認", "上書き", "別名"), kResNo);
    ASSERT_EQ(platform.messages->questions().size(), 1u);
    const auto& q = platform.messages->questions()[0];
    EXPECT_EQ(q.question, "上書きしますか");
    EXPECT_EQ(q.buttons, 3);
    EXPECT_EQ(q.title, "確認");
    EXPECT_EQ(q.yes, "上書き");
    EXPECT_EQ(q.no, "別名");
}

}  // namespace
}  // namespace zel
