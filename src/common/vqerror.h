// The error and message collector of a command (VQError) and its front end
// over one global instance (ErrBas). Calculations add messages and carry on;
// the end of the command shows everything collected in the answer window.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/answer_window.h"
#include "common/finding.h"
#include "common/hook.h"

namespace zel {

// Member-kind names of the element errors ("柱", "梁" ...); the building model
// installs its name table (MemberKindNameSet). Unset: no name.
inline Hook<std::string(int16_t)> MemberKindNameHook{"MemberKindNameHook"};

// The lists of a collector.
enum class ErrMsgKind : int16_t {
    Fatal,      // fatal errors (current), "★" put in front by the front end
    FatalKept,  // fatal errors moved aside by FatalErrorClear
    Ng,         // NG messages (warnings), "●"
    Info,       // information messages
    Element,    // per-member errors
    Answer,     // answer messages
    Check,      // check messages
};

class VQError {
public:
    VQError();

    // Fatal errors and NG messages; with AllMsg = 1 also the information,
    // element, check and answer messages.
    std::string GetErrMsg(int16_t AllMsg);
    // The fatal errors and NG messages one entry each, in the order
    // GetErrMsg(0) gives them: a finding with its mend lines.
    std::vector<std::string> ResultEntries();

    // "2F 柱 No.5 message"; no " No." part for member number 0.
    void VQ_Error(int16_t storey, int16_t kind, int32_t memberNo, const std::string& message);

    std::string VQ_FatalError() const { return Join(fatal_); }
    // The text is stored as it stands (the caller puts the mark in front).
    void VQ_FatalError(const Finding& finding);
    void VQ_FatalError(const FindingHome& home, const std::string& text) {
        VQ_FatalError(Finding(home, text));
    }
    void FatalErrorClear();

    // Adds a CR LF to the caller's text when it does not end with one
    // (only without the mark).
    void VQ_Msg(std::string& text, int16_t mark);
    std::string VQMsg() const { return Join(info_); }

    void ErrClear();

    void SetCaption(const std::string& text) { caption_ = text; }
    const std::string& Caption() const { return caption_; }

    void OwnerForm(FormRef form) { owner_ = form; }
    FormRef OwnerForm() const { return owner_; }

    bool ErrorTrue() const { return !fatal_.empty() || !ng_.empty(); }

    void VQ_ErrMsg(const Finding& finding, int16_t mark);
    void VQ_ErrMsg(const FindingHome& home, const std::string& text, int16_t mark) {
        VQ_ErrMsg(Finding(home, text), mark);
    }
    void NonMsgSet() { ngOn_ = false; }
    void NonMsgReSet() { ngOn_ = true; }
    std::string WarningError() const { return Join(ng_); }

    std::string AnsMsg() const { return Join(answer_); }
    void AnsMsg(const std::string& text) { AddEntry(answer_, text); }
    std::string CheckMsg() const { return Join(check_); }
    void CheckMsg(const std::string& text) { AddEntry(check_, text); }
    // A check message that a chapter's line shows: kept among the raised
    // findings too, as one the result page does not list.
    void CheckMsg(const Finding& finding);

    // The text of one list, for callers that look at a single kind.
    std::string List(ErrMsgKind kind) const;

    // Every finding as raised, in order, a repeat too (the lists keep the
    // first): what a stretch of a run raised, from a count taken before it.
    // The text with its mark, without a trailing CR LF.
    struct Raised {
        Finding finding;
        // A check message: the chapter shows it, the result page does not.
        bool check = false;
    };
    std::size_t RaisedCount() const { return raised_.size(); }
    std::vector<Raised> RaisedSince(std::size_t count) const;

private:
    using Entries = std::vector<std::string>;  // every entry ends with CR LF
    static std::string Join(const Entries& list);
    static bool Contains(const Entries& list, const std::string& text);
    // Appends the text as an entry unless empty or already contained.
    static void AddEntry(Entries& list, const std::string& text);

    Entries fatal_, fatalKept_, ng_, info_, element_, answer_, check_;
    std::vector<Raised> raised_;
    void Raise(const Finding& finding, const std::string& entry, bool check = false);
    std::string caption_;
    FormRef owner_ = nullptr;
    bool ngOn_ = true;
};

// ---- front end (ErrBas) ----

// The collector of the command in progress; null outside a command.
VQError* ErrCollector();

// Starts a new collector; one left over from an unfinished command shows its
// messages first.
void ErrJobStart();
// A finding names its home chapter (common/report_chapter.h): there is no
// raise without one.
// One-line texts get "●" in front; texts holding a CR LF are stored as they are.
void ErrNgMsg(const Finding& finding);
inline void ErrNgMsg(const FindingHome& home, const std::string& text) {
    ErrNgMsg(Finding(home, text));
}
// With a collector: "★" + text among the fatal errors. Without one: shown at
// once, modal, in the answer window under the caption.
void ErrFatalMsg(const Finding& finding, const std::string& caption);
inline void ErrFatalMsg(const FindingHome& home, const std::string& text,
                        const std::string& caption) {
    ErrFatalMsg(Finding(home, text), caption);
}
void ErrInfoMsg(const std::string& text);
void ErrAnsMsg(const std::string& text);
void ErrCheckMsg(const std::string& text);
// A check message shown by a chapter's line (an eccentricity above a limit
// stricter than 0.3): among the check messages, and kept with the raised
// findings for the guards of the printed report.
void ErrCheckMsg(const Finding& finding);
// NG recording off (On) and on again (Off).
void ErrNoMsgOn();
void ErrNoMsgOff();
// Shows everything collected, or ends a waiting print document when nothing
// was; always releases the collector.
void ErrJobEnd();
// Asks what to do about a disk error by its old run-time error number:
// 0 try again, 1 cancel or ignore, 2 abort, 3 not a disk error (no box).
int DiskErrorAsk(int errNumber);

// Drops the collector without showing anything: for tests only.
void ErrCollectorResetForTest();

}  // namespace zel
