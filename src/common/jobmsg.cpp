/*
 * Owns the progress object of the current run and passes its three message lines on to a display
 * target. Starting a run replaces the object and binds the target, showing stores the lines and
 * may write them, and ending destroys the object, which blanks the target.
 */
#include "common/jobmsg.h"

#include <algorithm>

#include "platform/platform.h"

namespace zel {

namespace {

// Into the string kept from the line before: a run gives thousands of
// lines, and their storage is reused rather than made anew.
void TrimBlanksInto(const std::string& s, std::string& out) {
    // For "  ab " b is 2 and the last non-blank is at 3, so 2 characters are copied; tabs stay.
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) {
        out.clear();
        return;
    }
    out.assign(s, b, s.find_last_not_of(' ') - b + 1);
}

std::unique_ptr<VQjobMsg>& Global() {
    static std::unique_ptr<VQjobMsg> current;
    return current;
}

}  // namespace

VQjobMsg::~VQjobMsg() {
    if (!target_) return;
    // An exception leaving a destructor would end the program, so a target that fails here is
    // ignored.
    try {
        target_->SetText("");
        target_->Repaint();
    } catch (...) {
    }
}

int16_t VQjobMsg::Bind(std::shared_ptr<ProgressTarget> target) {
    // Unbinding first means a null, refused or throwing target leaves none bound.
    target_.reset();
    intervalMs_ = 0;
    written_ = false;
    if (!target) return ProgressTarget::kNone;
    try {
        const int16_t kind = target->Kind();
        // Set for a window too: it is not kept, but its interval still spaces out the DoEvents
        // calls in JobMsg. A negative interval counts as 0, no waiting.
        if (kind != ProgressTarget::kNone) intervalMs_ = std::max(target->MinIntervalMs(), 0);
        switch (kind) {
            case ProgressTarget::kLabel:
            case ProgressTarget::kPanel:
            case ProgressTarget::kTextBox:
                target_ = std::move(target);
                return kind;
            case ProgressTarget::kWindow:
                return kind;
            default:
                return ProgressTarget::kNone;
        }
    } catch (...) {
        return ProgressTarget::kNone;
    }
}

void VQjobMsg::JobMsg(const std::string& line0, const std::string& line1,
                      const std::string& line2) {
    TrimBlanksInto(line0, msg0_);
    TrimBlanksInto(line1, msg1_);
    TrimBlanksInto(line2, msg2_);
    if (intervalMs_ > 0) {
        // With an interval of 100 and a write at 1000, the same line0 at 1050 is only stored; at
        // 1100 it is written.
        const int64_t now = Platform::Timers().SteadyMs();
        // The second and third lines change with every storey, file or
        // member: they wait for the time.
        if (written_ && line0 == written0_ && now - writtenMs_ < intervalMs_) return;
        written_ = true;
        written0_ = line0;
        writtenMs_ = now;
    }
    if (target_) target_->SetText(line0 + "\r\n" + line1 + "\r\n" + line2);
    // Kept last: a handler run here could end the run and destroy this object, and no member is
    // touched afterwards.
    DoEvents();
}

VQjobMsg* JobMsgCurrent() { return Global().get(); }

void JobMsgStart(std::shared_ptr<ProgressTarget> target) {
    Global().reset();  // the previous run's target is cleared first
    Global() = std::make_unique<VQjobMsg>();
    Global()->Bind(std::move(target));
}

void JobMsgShow(const std::string& line0, const std::string& line1, const std::string& line2) {
    if (auto* m = JobMsgCurrent()) m->JobMsg(line0, line1, line2);
}

// Returns a copy, which stays valid after the run ends.
std::string JobMsg0Get() { return JobMsgCurrent() ? JobMsgCurrent()->Msg0() : std::string(); }
std::string JobMsg1Get() { return JobMsgCurrent() ? JobMsgCurrent()->msg1() : std::string(); }
std::string JobMsg2Get() { return JobMsgCurrent() ? JobMsgCurrent()->msg2() : std::string(); }

void JobMsgEnd() { Global().reset(); }

int InfoYesNoBox(const std::string& question, int16_t buttons, const std::string& title,
                 const std::string& yes, const std::string& no) {
    return Platform::Messages().InfoYesNoBox(question, buttons, title, yes, no);
}

}  // namespace zel
