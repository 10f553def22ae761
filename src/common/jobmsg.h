// Progress messages of a long run (VQjobMsg) and the module operations over
// the one instance of the run in progress, plus the three-button question.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/progress.h"

namespace zel {

class VQjobMsg {
public:
    VQjobMsg() = default;
    VQjobMsg(const VQjobMsg&) = delete;
    VQjobMsg& operator=(const VQjobMsg&) = delete;
    // Clears the target's text and lets go of it.
    ~VQjobMsg();

    // Remembers a label, panel or text box and returns its kind code; a
    // window gives 1 and is not remembered; anything else 0.
    int16_t Bind(std::shared_ptr<ProgressTarget> target);

    // Stores the lines trimmed, shows them untrimmed on the target, then
    // lets pending events run. A target that asks for time between writes
    // (a window's control) is written, and events run, when the first line
    // (the step of the run) changes or that time has passed since the last
    // write; lines in between are stored only, and the next write shows
    // the lines then current in full.
    void JobMsg(const std::string& line0, const std::string& line1, const std::string& line2);

    const std::string& Msg0() const { return msg0_; }
    const std::string& msg1() const { return msg1_; }
    const std::string& msg2() const { return msg2_; }

private:
    std::shared_ptr<ProgressTarget> target_;
    std::string msg0_, msg1_, msg2_;
    // With a target that asks for time between writes: that time, and the
    // first line (untrimmed) and clock of the last write.
    int32_t intervalMs_ = 0;
    bool written_ = false;
    std::string written0_;
    int64_t writtenMs_ = 0;
};

// The run in progress (null outside a run).
VQjobMsg* JobMsgCurrent();
void JobMsgStart(std::shared_ptr<ProgressTarget> target);
// Does nothing outside a run.
void JobMsgShow(const std::string& line0, const std::string& line1, const std::string& line2);
std::string JobMsg0Get();
std::string JobMsg1Get();
std::string JobMsg2Get();
void JobMsgEnd();

// Question with the caller's Yes and No captions and, for buttons > 2, a
// cancel button: 6 Yes, 7 No, 2 cancel, 0 closed by the title bar.
int InfoYesNoBox(const std::string& question, int16_t buttons, const std::string& title,
                 const std::string& yes, const std::string& no);

}  // namespace zel
