/*
 * Keeps finish-load and live-load rows in memory and converts them to and from comma-separated
 * texts. A text passes a field check, is parsed into a local record and is appended only when all
 * its numbers fit; Save turns the rows back into texts of the same field order. Callers refer to
 * rows by number from 1, so whatever removes rows also renumbers those behind. Edits set modify_
 * to -1, and it stays set after Save until ModifyClear is called.
 */
#include "materials/finish_lists.h"

#include "common/apptype.h"
#include "common/numrules.h"
#include "materials/material_text.h"
#include "platform/platform.h"

namespace zel {

namespace {
// Stands in for a row outside the list; its empty name makes ListString return "".
const FinishLoadRecord kNoRow{};
}

std::string FinishList::Name(int16_t n) const { return InList(n) ? rows_[n - 1].name : ""; }
void FinishList::SetName(int16_t n, const std::string& name) {
    if (!InList(n)) return;
    rows_[n - 1].name = name;
    modify_ = -1;
}
int16_t FinishList::SlabLoadOf(int16_t n) const { return InList(n) ? rows_[n - 1].slabLoad : 0; }
void FinishList::SetSlabLoadOf(int16_t n, int16_t value) {
    if (!InList(n)) return;
    rows_[n - 1].slabLoad = value;
    modify_ = -1;
}
int16_t FinishList::FrameLoad(int16_t n) const { return InList(n) ? rows_[n - 1].frameLoad : 0; }
void FinishList::SetFrameLoad(int16_t n, int16_t value) {
    if (!InList(n)) return;
    rows_[n - 1].frameLoad = value;
    modify_ = -1;
}
int16_t FinishList::JisinLoad(int16_t n) const { return InList(n) ? rows_[n - 1].jisinLoad : 0; }
void FinishList::SetJisinLoad(int16_t n, int16_t value) {
    if (!InList(n)) return;
    rows_[n - 1].jisinLoad = value;
    modify_ = -1;
}
int16_t FinishList::LiveLoadOf(int16_t n) const { return InList(n) ? rows_[n - 1].liveLoad : 0; }
void FinishList::SetLiveLoadOf(int16_t n, int16_t value) {
    if (!InList(n)) return;
    rows_[n - 1].liveLoad = value;
    modify_ = -1;
}
std::string FinishList::NoteString(int16_t n) const {
    return InList(n) ? rows_[n - 1].noteString : "";
}
void FinishList::SetNoteString(int16_t n, const std::string& text) {
    if (!InList(n)) return;
    rows_[n - 1].noteString = text;
    modify_ = -1;
}
int16_t FinishList::FinishKind(int16_t n) const { return InList(n) ? rows_[n - 1].finishKind : 0; }
void FinishList::SetFinishKind(int16_t n, int16_t kind) {
    if (!InList(n)) return;
    rows_[n - 1].finishKind = kind;
    modify_ = -1;
}

std::string FinishList::ListString(int16_t n) const {
    const FinishLoadRecord& r = InList(n) ? rows_[n - 1] : kNoRow;
    if (r.name.empty()) return "";
    auto num = [](int16_t v) { return std::to_string(v); };
    // The field count fixes the text layout, and AddRow reads the same positions back. A change to
    // one switch needs the same change in the other.
    switch (fields_) {
        case 7:
            return mat::JoinComma({r.name, num(r.slabLoad), num(r.frameLoad), num(r.jisinLoad),
                                   num(r.liveLoad), r.noteString, num(r.finishKind)});
        case 5:
            return mat::JoinComma(
                {r.name, num(r.frameLoad), num(r.jisinLoad), r.noteString, num(r.finishKind)});
        default:
            return mat::JoinComma({r.name, r.noteString, num(r.finishKind)});
    }
}

bool FinishList::DataCheck(const std::string& text, std::vector<std::string>* fields) const {
    if (text.empty()) return false;
    std::vector<std::string> f = mat::SplitComma(text);
    if (static_cast<int>(f.size()) != fields_) return false;
    f[0] = mat::Trim(f[0]);
    // IsFinish is virtual, so a derived list's own name matching also decides what counts as a
    // duplicate here. The caller's fields are written only after every test has passed.
    if (f[0].empty() || IsFinish(f[0]) != 0) return false;
    if (fields) *fields = std::move(f);
    return true;
}

// A text that fails the check or holds an unusable number is kRefused; kError means that the list
// is full. The check runs first, so a bad text is kRefused even then.
RowAddResult FinishList::AddRow(const std::string& text) {
    std::vector<std::string> f;
    if (!DataCheck(text, &f)) return RowAddResult::kRefused;
    if (Count() >= mat::kMaxRows) return RowAddResult::kError;
    FinishLoadRecord r;
    r.name = f[0];
    // A number a field cannot hold refuses the row; no number leaves it 0.
    bool beyond = false;
    auto take = [&beyond](const std::string& field, int16_t& target) {
        const auto v = mat::LeadingInt16(field);
        if (v && !BeyondSingle(field))
            target = *v;
        else
            beyond = true;
    };
    switch (fields_) {
        case 7:
            take(f[1], r.slabLoad);
            take(f[2], r.frameLoad);
            take(f[3], r.jisinLoad);
            take(f[4], r.liveLoad);
            r.noteString = f[5];
            take(f[6], r.finishKind);
            break;
        case 5:
            take(f[1], r.frameLoad);
            take(f[2], r.jisinLoad);
            r.noteString = f[3];
            take(f[4], r.finishKind);
            break;
        default:
            r.noteString = f[1];
            take(f[2], r.finishKind);
            break;
    }
    // The record is still local here, so a refusal leaves the list and modify_ untouched.
    if (beyond) return RowAddResult::kRefused;
    rows_.push_back(std::move(r));
    modify_ = -1;
    return RowAddResult::kAdded;
}

bool FinishList::Delete(int16_t n) {
    if (!InList(n)) return false;
    // Only the name is blanked, so later rows keep their numbers until ReFresh: after deleting row
    // 2 of 3, the third row is still 3, and becomes 2 on the next Save.
    rows_[n - 1].name.clear();
    modify_ = -1;
    return true;
}

void FinishList::DataReSet(const std::vector<std::string>& texts) {
    rows_.clear();
    // Results are ignored, so a refused text is dropped and the next ones move up: three texts
    // with a bad second give rows 1 and 2. As the list was emptied first, duplicates are judged
    // only among the new texts.
    for (const auto& t : texts) AddRow(t);
    modify_ = -1;
}

int16_t FinishList::IsFinish(const std::string& name) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].name == name) return static_cast<int16_t>(i + 1);
    }
    return 0;
}

int16_t FinishList::NoDamyCount() const {
    int16_t count = 0;
    for (const auto& r : rows_) {
        // One positive load is enough to be counted, whereas DamyIndexA wants both: frame 300 with
        // seismic 0 counts here but gets a negative index there.
        if (r.frameLoad > 0 || r.jisinLoad > 0) ++count;
    }
    return count;
}

// The sign carries the verdict and the size the row: a usable row 2 gives 2, a dummy one -2. Past
// the end the last row is named, so 5 in a list of 3 gives -3, and an empty list gives 0.
int16_t FinishList::DamyIndexA(int16_t n) const {
    if (n < 1) return 0;
    if (n > Count()) return static_cast<int16_t>(-Count());
    const auto& r = rows_[n - 1];
    return r.frameLoad <= 0 || r.jisinLoad <= 0 ? static_cast<int16_t>(-n) : n;
}

int16_t FinishList::DamyIndex(int16_t n) const { return DamyIndexA(n); }

void FinishList::ReFresh() {
    std::erase_if(rows_, [](const FinishLoadRecord& r) { return r.name.empty(); });
}

bool FinishList::Save(std::string& out) {
    if (rows_.empty()) return true;
    // Blanked rows go before numbering starts, so the row flagged as first is one with a name. If
    // all were blanked, the loop does not run and nothing is appended.
    ReFresh();
    for (int16_t n = 1; n <= Count(); ++n) mat::AppendRow(out, key_, n == 1, ListString(n));
    return true;
}

void VQRoof::SetFinishKind(int16_t n, int16_t kind) {
    // Other kinds are ignored without notice. AddRow fills the field directly and does not pass
    // through here.
    if (kind == 1 || kind == 2) FinishList::SetFinishKind(n, kind);
}

int16_t VQFlor::NoDamyCount() const {
    int16_t count = 0;
    for (const auto& r : rows_) {
        if (r.frameLoad > 0 || r.jisinLoad > 0 || r.slabLoad > 0) ++count;
    }
    return count;
}

// The answer depends on the global application type. For types 2 and 4 all three loads must be
// positive, and 5 in a list of 3 gives -3; for other types the loads are not looked at, and 5
// gives 0.
int16_t VQFlor::DamyIndex(int16_t n) const {
    if (n < 1) return 0;
    const int16_t type = CurrentAppType;
    if (type == 2 || type == 4) {
        if (n > Count()) return static_cast<int16_t>(-Count());
        const auto& r = rows_[n - 1];
        const bool dummy = r.frameLoad <= 0 || r.jisinLoad <= 0 || r.slabLoad <= 0;
        return dummy ? static_cast<int16_t>(-n) : n;
    }
    return n > Count() ? 0 : n;
}

namespace {
void BalconyRowMissing(int16_t n) {
    MsgBox("ﾊﾞﾙｺﾆｰ仕上げ荷重番号： " + std::to_string(n) + " は、登録されていません。", kOkOnly);
}
}  // namespace

int16_t VQBalc::LiveLoad(int16_t n) const {
    // Only numbers past the end raise the message; zero and negative ones quietly give 0 through
    // LiveLoadOf. The message appears on every such call, so a loop should stay within Count.
    if (n > Count()) {
        BalconyRowMissing(n);
        return 0;
    }
    return LiveLoadOf(n);
}

int16_t VQBalc::JisinLoad(int16_t n) const {
    if (n > Count()) {
        BalconyRowMissing(n);
        return 0;
    }
    // The qualified call reaches the base getter; an unqualified one would call this override
    // again.
    return FinishList::JisinLoad(n);
}

bool VQBalc::Delete(int16_t n) {
    if (!InList(n)) return false;
    // Unlike the base list, no blank row is left, so the numbers shift at once. A loop deleting
    // several rows has to run from the last to the first.
    rows_.erase(rows_.begin() + (n - 1));
    modify_ = -1;
    return true;
}

int16_t VQBalc::NoDamyCount() const {
    int16_t count = 0;
    for (const auto& r : rows_) {
        if (r.frameLoad > 0 || r.jisinLoad > 0 || r.slabLoad > 0) ++count;
    }
    return count;
}

int16_t VQBalc::DamyIndex(int16_t n) const {
    if (n < 1) return 0;
    // Past the end the requested number itself is negated, not the row count as in DamyIndexA: 5
    // in a list of 3 gives -5.
    if (n > Count()) return static_cast<int16_t>(-n);
    const auto& r = rows_[n - 1];
    const bool usable = r.frameLoad > 0 && r.jisinLoad > 0 && r.slabLoad > 0;
    return usable ? n : static_cast<int16_t>(-n);
}

int16_t VQInWall::IsFinish(const std::string& name) const {
    return FinishList::IsFinish(mat::Trim(name));
}

// --- live loads ---------------------------------------------------------------

std::string VQLL::LLname(int16_t n) const { return InList(n) ? rows_[n - 1].name : ""; }
void VQLL::SetLLname(int16_t n, const std::string& name) {
    if (!InList(n)) return;
    rows_[n - 1].name = name;
    modify_ = -1;
}
int16_t VQLL::LLSlab(int16_t n) const { return InList(n) ? rows_[n - 1].slab : 0; }
void VQLL::SetLLSlab(int16_t n, int16_t v) {
    if (!InList(n)) return;
    rows_[n - 1].slab = v;
    modify_ = -1;
}
int16_t VQLL::LLFrame(int16_t n) const { return InList(n) ? rows_[n - 1].frame : 0; }
void VQLL::SetLLFrame(int16_t n, int16_t v) {
    if (!InList(n)) return;
    rows_[n - 1].frame = v;
    modify_ = -1;
}
int16_t VQLL::LLJisin(int16_t n) const { return InList(n) ? rows_[n - 1].jisin : 0; }
void VQLL::SetLLJisin(int16_t n, int16_t v) {
    if (!InList(n)) return;
    rows_[n - 1].jisin = v;
    modify_ = -1;
}

std::string VQLL::LLList(int16_t n) const {
    if (!InList(n) || rows_[n - 1].name.empty()) return "";
    const auto& r = rows_[n - 1];
    return mat::JoinComma(
        {r.name, std::to_string(r.slab), std::to_string(r.frame), std::to_string(r.jisin)});
}

bool VQLL::LLDataCheck(const std::string& text, std::vector<std::string>* fields) const {
    if (text.empty()) return false;
    auto f = mat::SplitComma(text);
    if (f.size() != 4) return false;
    if (fields) *fields = std::move(f);
    return true;
}

// A wrong field count is kRefused; a full list or an unusable load is kError, which makes LLReSet
// stop.
RowAddResult VQLL::LLAdd(const std::string& text) {
    std::vector<std::string> f;
    if (!LLDataCheck(text, &f)) return RowAddResult::kRefused;
    if (LLCount() >= mat::kMaxRows) return RowAddResult::kError;
    LiveLoadRecord r;
    r.name = f[0];
    // Same order as fields 1 to 3 of the text and as LLList writes them.
    int16_t* targets[3] = {&r.slab, &r.frame, &r.jisin};
    for (int k = 0; k < 3; ++k) {
        const auto v = mat::LeadingInt16(f[k + 1]);
        if (!v) return RowAddResult::kError;
        *targets[k] = *v;
    }
    rows_.push_back(std::move(r));
    modify_ = -1;
    return RowAddResult::kAdded;
}

bool VQLL::LLDel(int16_t n) {
    if (!InList(n)) return false;
    rows_[n - 1].name.clear();
    modify_ = -1;
    return true;
}

RowAddResult VQLL::LLReSet(const std::vector<std::string>& texts) {
    rows_.clear();
    // Set before the loop, so the list counts as changed even when an error ends it early.
    modify_ = -1;
    for (const auto& t : texts) {
        // A refused text is skipped, but an error ends the load. If the second of four texts has
        // three fields and the third an unusable load, only the first is kept and the fourth is
        // not read.
        if (LLAdd(t) == RowAddResult::kError) return RowAddResult::kError;
    }
    return RowAddResult::kAdded;
}

void VQLL::ReFresh() {
    std::erase_if(rows_, [](const LiveLoadRecord& r) { return r.name.empty(); });
}

bool VQLL::Save(std::string& out) {
    if (rows_.empty()) return true;
    // Drops the rows LLDel blanked, so live-load numbers behind them move down at this point.
    ReFresh();
    for (int16_t n = 1; n <= LLCount(); ++n) mat::AppendRow(out, "LL", n == 1, LLList(n));
    return true;
}

}  // namespace zel
