/*
 * Gathers the messages of a running command in separate lists, so that calculations can carry on
 * and the user sees everything in one window at the end. ErrJobStart puts a fresh collector into a
 * single global slot, the Err message functions forward to it, and ErrJobEnd shows the joined text
 * and empties the slot. Without a collector those functions do nothing, except that ErrFatalMsg
 * shows its text at once. The lists drop repeats, while raised_ records findings in order with
 * repeats.
 */
#include "common/vqerror.h"

#include "common/err_job_release.h"

#include <memory>

#include "common/apptitle.h"
#include "common/err_quiet.h"
#include "common/print_job_state.h"
#include "platform/platform.h"

namespace zel {

namespace {

const char* const kCrLf = "\r\n";

bool EndsWithCrLf(const std::string& s) {
    // The size is tested first because s.size() - 2 would wrap round for a shorter text.
    return s.size() >= 2 && s.compare(s.size() - 2, 2, kCrLf) == 0;
}

std::string KindName(int16_t kind) {
    return MemberKindNameHook ? MemberKindNameHook(kind) : std::string();
}

// Built on first use and handed out by reference, so callers can move the collector out, replace
// it or reset it.
std::unique_ptr<VQError>& Global() {
    static std::unique_ptr<VQError> collector;
    return collector;
}

// Releasing a collector that still holds messages shows them beside its
// owner form, so that nothing collected is lost.
void Release(std::unique_ptr<VQError> c, bool alreadyShown) {
    if (!c) return;
    try {
        const std::string all = c->GetErrMsg(1);
        // After ErrJobEnd has shown the text, it appears again only for a collector with an owner
        // form. An exception from the window ends here, and the collector is destroyed either way
        // because c owns it.
        if (!all.empty() && (!alreadyShown || c->OwnerForm() != nullptr))
            Answers().AnswerSet(c->Caption(), all, c->OwnerForm(), 0);
    } catch (...) {
    }
}

}  // namespace

VQError::VQError() : caption_(std::string(kAppTitle) + " Message") {}

std::string VQError::Join(const Entries& list) {
    std::string s;
    for (const auto& e : list) s += e;
    return s;
}

// Searches the joined text, so a part of a longer entry counts as present too: after "beam A
// fails", the text "beam A" is refused, while the reverse order keeps both.
bool VQError::Contains(const Entries& list, const std::string& text) {
    return Join(list).find(text) != std::string::npos;
}

void VQError::AddEntry(Entries& list, const std::string& text) {
    if (text.empty() || Contains(list, text)) return;
    // The CR LF is added only after the repeat check, so a text matches its stored entry with or
    // without its own line end.
    list.push_back(EndsWithCrLf(text) ? text : text + kCrLf);
}

std::string VQError::GetErrMsg(int16_t AllMsg) {
    if (!fatalKept_.empty()) {
        // The kept errors come first; errors recorded after the last
        // FatalErrorClear stay after them instead of being replaced.
        Entries merged = fatalKept_;
        // fatalKept_ is not emptied by the merge, so this check keeps repeated calls stable: kept
        // A with current A, B gives A, B every time.
        for (const auto& e : fatal_)
            if (!Contains(merged, e)) merged.push_back(e);
        fatal_ = std::move(merged);
    }
    std::string r;
    // Entries already end with CR LF, so two more leave two blank lines after a list; the lists
    // below that add one CR LF get a single blank line.
    const std::string twice = std::string(kCrLf) + kCrLf;
    if (!fatal_.empty()) r += Join(fatal_) + twice;
    if (!ng_.empty()) r += Join(ng_) + twice;
    if (AllMsg == 1) {
        if (!info_.empty()) r += Join(info_) + twice;
        if (!element_.empty()) r += Join(element_) + kCrLf;
        if (!check_.empty()) r += Join(check_) + kCrLf;
        if (!answer_.empty()) r += Join(answer_) + kCrLf;
    }
    return r;
}

std::vector<std::string> VQError::ResultEntries() {
    // The kept errors are merged in front as the text has them.
    GetErrMsg(0);
    Entries all = fatal_;
    all.insert(all.end(), ng_.begin(), ng_.end());
    return all;
}

void VQError::VQ_Error(int16_t storey, int16_t kind, int32_t memberNo, const std::string& message) {
    // Storey 2, kind name "柱" and member 5 give "2F 柱 No.5 message". A negative member number
    // drops the " No." part just as 0 does.
    std::string line = std::to_string(storey) + "F " + KindName(kind);
    if (memberNo > 0) line += " No." + std::to_string(memberNo);
    line += " " + message;
    AddEntry(element_, line);
}

void VQError::FatalErrorClear() {
    for (const auto& e : fatal_)
        if (!Contains(fatalKept_, e)) fatalKept_.push_back(e);
    // From here ErrorTrue and VQ_FatalError no longer see these errors, until GetErrMsg or
    // ResultEntries merges them back into fatal_.
    fatal_.clear();
}

void VQError::VQ_Msg(std::string& text, int16_t mark) {
    // A refused text returns before the CR LF is added, so the caller's string stays as it was.
    if (text.empty() || Contains(info_, text)) return;
    if (mark != 0) {
        info_.push_back("●" + text + kCrLf + kCrLf);
    } else {
        if (!EndsWithCrLf(text)) text += kCrLf;
        info_.push_back(text);
    }
}

// fatalKept_, answer_, check_ and raised_ keep their content, so errors set aside by
// FatalErrorClear return at the next GetErrMsg.
void VQError::ErrClear() {
    fatal_.clear();
    info_.clear();
    element_.clear();
    ng_.clear();
}

// Callers run this before their own repeat check, which is how repeats get into raised_.
void VQError::Raise(const Finding& finding, const std::string& entry, bool check) {
    if (entry.empty()) return;
    Raised r{finding, check};
    r.finding.text = EndsWithCrLf(entry) ? entry.substr(0, entry.size() - 2) : entry;
    raised_.push_back(std::move(r));
}

// Nothing shortens raised_, so a count stays valid as long as its collector lives. With 5 raised,
// a count of 3 gives the last two.
std::vector<VQError::Raised> VQError::RaisedSince(std::size_t count) const {
    if (count >= raised_.size()) return {};
    return {raised_.begin() + static_cast<std::ptrdiff_t>(count), raised_.end()};
}

void VQError::VQ_FatalError(const Finding& finding) {
    Raise(finding, finding.text);
    AddEntry(fatal_, finding.text);
}

void VQError::CheckMsg(const Finding& finding) {
    Raise(finding, finding.text, true);
    AddEntry(check_, finding.text);
}

void VQError::VQ_ErrMsg(const Finding& finding, int16_t mark) {
    const std::string& text = finding.text;
    if (!ngOn_ || text.empty()) return;
    const std::string entry = mark != 0 ? "●" + text : text;
    Raise(finding, entry);
    // Compares the text without its mark, so the same message raised once with "●" and once
    // without makes one list entry but two raised findings.
    if (Contains(ng_, text)) return;
    ng_.push_back(EndsWithCrLf(entry) ? entry : entry + kCrLf);
}

std::string VQError::List(ErrMsgKind kind) const {
    switch (kind) {
        case ErrMsgKind::Fatal:
            // Gives the current errors only; unlike GetErrMsg, nothing kept is merged in.
            return Join(fatal_);
        case ErrMsgKind::FatalKept:
            return Join(fatalKept_);
        case ErrMsgKind::Ng:
            return Join(ng_);
        case ErrMsgKind::Info:
            return Join(info_);
        case ErrMsgKind::Element:
            return Join(element_);
        case ErrMsgKind::Answer:
            return Join(answer_);
        case ErrMsgKind::Check:
            return Join(check_);
    }
    return {};
}

// ---- front end ----

VQError* ErrCollector() { return Global().get(); }

void ErrJobStart() {
    auto old = std::move(Global());
    Global() = std::make_unique<VQError>();
    // The new collector is in place before the old messages are shown, so anything raised
    // meanwhile goes to the new one.
    Release(std::move(old), false);
}

void ErrNgMsg(const Finding& finding) {
    auto* c = ErrCollector();
    if (!c || finding.text.empty()) return;
    // A CR LF at the very end counts as well, so such a one-line text gets no mark.
    c->VQ_ErrMsg(finding, finding.text.find(kCrLf) != std::string::npos ? 0 : 1);
}

void ErrFatalMsg(const Finding& finding, const std::string& caption) {
    const std::string& text = finding.text;
    if (text.empty()) return;
    if (auto* c = ErrCollector()) {
        Finding marked = finding;
        marked.text = "★" + text;
        c->VQ_FatalError(marked);
        return;
    }
    try {
        Answers().AnswerSet(caption, text, nullptr, 1);
    } catch (...) {
    }
}

void ErrInfoMsg(const std::string& text) {
    if (auto* c = ErrCollector()) {
        // VQ_Msg may append to its argument, so it gets a copy.
        std::string t = text;
        c->VQ_Msg(t, 0);
    }
}

void ErrAnsMsg(const std::string& text) {
    if (auto* c = ErrCollector()) c->AnsMsg(text);
}

void ErrCheckMsg(const std::string& text) {
    if (auto* c = ErrCollector()) c->CheckMsg(text);
}

void ErrCheckMsg(const Finding& finding) {
    if (auto* c = ErrCollector()) c->CheckMsg(finding);
}

void ErrNoMsgOn() {
    // The switch belongs to the collector; the next ErrJobStart begins with recording on.
    if (auto* c = ErrCollector()) c->NonMsgSet();
}

void ErrNoMsgOff() {
    if (auto* c = ErrCollector()) c->NonMsgReSet();
}

void ErrJobEnd() {
    auto* c = ErrCollector();
    if (!c) return;
    bool shown = false;
    try {
        const std::string all = c->GetErrMsg(1);
        if (!all.empty()) {
            Answers().AnswerSet(c->Caption(), all + kCrLf, nullptr, 0);
            // Set only once the window call has returned: if that call throws, Release tries to
            // show the text again.
            shown = true;
        } else if (PrintJobWaiting == -1 && PrintJobEndHook) {
            // nothing to show: the preview or printout of the command now
            PrintJobEndHook();
        }
    } catch (...) {
    }
    // The slot is empty before Release shows anything.
    Release(std::move(Global()), shown);
}

int DiskErrorAsk(int errNumber) {
    std::string text;
    int buttons = kOkCancel;
    switch (errNumber) {
        case 52:
        case 64:
            text = "ﾌｧｲﾙ名が間違っています。";
            break;
        case 54:
            text = "このﾓｰﾄﾞでは、ﾌｧｲﾙを開けません。";
            break;
        case 55:
            text = "ﾌｧｲﾙは既に開かれています。";
            break;
        case 57:
            text = "内部ﾃﾞｨｽｸ ｴﾗｰが発生しました。";
            break;
        case 61:
            text = "ﾃﾞｨｽｸがいっぱいです。処理を続けますか ?";
            // Only these buttons can lead to result 2; OK and Cancel give 0 or 1.
            buttons = kAbortRetryIgnore;
            break;
        case 62:
            text =
                "ﾌｧｲﾙの EOF 記号が標準とは異なります。"
                "または、EOF 記号を越えてﾃﾞｰﾀを"
                "読み込もうとしました。";
            buttons = kAbortRetryIgnore;
            break;
        case 68:
            text = "ﾃﾞﾊﾞｲｽが準備されていません。";
            break;
        case 71:
            text = "ﾃﾞｨｽｸをﾄﾞﾗｲﾌﾞに挿入してください。";
            break;
        case 76:
            text = "指定されたﾊﾟｽが存在しません。";
            break;
        default:
            return 3;
    }
    switch (MsgBox(text, buttons + kExclamation, "ﾃﾞｨｽｸ ｴﾗｰ")) {
        case kResOk:
        case kResRetry:
            return 0;
        case kResAbort:
            return 2;
        default:
            return 1;  // Cancel, Ignore, or the box closed
    }
}

void ErrJobRelease() { Global().reset(); }

// Sets the current collector aside, possibly null, and gathers messages in a temporary one, so
// fatal errors raised inside open no window of their own.
ErrQuietScope::ErrQuietScope() : kept_(std::move(Global())) {
    Global() = std::make_unique<VQError>();
}

// The assignment destroys the temporary collector with whatever it still holds, without showing
// it.
ErrQuietScope::~ErrQuietScope() { Global() = std::move(kept_); }

void ErrCollectorResetForTest() { Global().reset(); }

}  // namespace zel
