// The check of every column of a storey and the individual-check list: the
// columns that fail and those registered with a section of their own, each
// checked again whenever the columns are calculated.
#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "members/colm_walls.h"
#include "members/vqcolm.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel {

namespace {

// Runs the column checks and maintains the list of records that result from them. CalcAll
// calculates whole storeys, lists failures through NGEnsure and then hands each listed column of
// those storeys to CalcColm with its recorded section. Both store the outcome as one number,
// positive for NG bits and negative for section errors. Records are addressed by one-based slots,
// found through an index that is built on demand. Sorting or deleting can move records, so slots
// and pointers must be looked up again afterwards.
constexpr const char* kCrLf = "\r\n";

// A slot is free when its storey or column is not positive; deleting a record just zeroes both,
// and NGDataSort removes it later.
bool InUse(const VQColm::NGRecord& r) { return r[0] > 0 && r[1] > 0; }

// A rounded value beyond the int32_t range becomes 0, since casting it would be undefined.
int32_t Whole(double v) {
    const double r = RoundHalfEven(v);
    return r >= -2147483647.0 && r <= 2147483647.0 ? static_cast<int32_t>(r) : 0;
}

// Texts of the NG bits and the snow modes in which they are listed
// (bit m of the mask for mode m).
struct BitText {
    int bit;
    const char* text;
    int modes;
};
// 0x5 is binary 0101 and covers modes 0 and 2, 0xA is 1010 and covers modes 1 and 3, and 0xF
// covers all four.
constexpr int kAll = 0xF, kNoSnow = 0x5, kSnow = 0xA;
constexpr BitText kBitTexts[] = {
    {0, "長期N", kAll},
    {1, "長期めりこみ", kAll},
    {4, "短期NX ", kNoSnow},
    {5, "短期NY ", kNoSnow},
    {6, "短期めりこみX", kNoSnow},
    {7, "短期めりこみY ", kNoSnow},
    {8, "風圧による曲げ ", kAll},
    {9, "風圧によるせん断", kAll},
    {10, "短期積雪N", kSnow},
    {11, "短期積雪Nめりこみ", kSnow},
    {12, "長期積雪N", kSnow},
    {13, "長期積雪Nめりこみ", kSnow},
    {14, "G+P+0.35S+K  NX", kSnow},
    {15, "G+P+0.35S+K  NX めりこみ", kSnow},
    {16, "G+P+0.35S+K  NY", kSnow},
    {17, "G+P+0.35S+K  NY めりこみ", kSnow},
    {20, "G+P+0.35S+W", kSnow},
    {21, "G+P+0.35S+W Q", kSnow},
    {22, "G+P+0.35S+Wめりこみ", kSnow},
    {23, "G+P+0.35S+W 軸方向N", kSnow},
    {24, "細長比150超", kAll},
};
// The position in this table is the bit number in the negated error value, so the order must not
// change: -5 becomes 5, bits 0 and 2, and gives the first and third text.
constexpr const char* kErrorTexts[5] = {"柱の断面積が 0エラー", "柱樹種指定エラー",
                                        "受材樹種指定エラー", "長柱ヨコ支持がない",
                                        "柱の長さが 0 以下"};

}  // namespace

// ---- the list ----

namespace {

// Only whole, positive keys can equal a looked-up storey and column.
bool NGKey(const VQColm::NGRecord& r, int64_t& key) {
    // The upper limits are those of the int16_t storey and int32_t column used in lookups; they
    // also keep the casts below in range.
    if (!InUse(r) || r[0] != std::floor(r[0]) || r[1] != std::floor(r[1]) || r[0] > 32767.0 ||
        r[1] > 2147483647.0)
        return false;
    // The storey takes the upper 32 bits and the column the lower, so two different pairs cannot
    // share a key.
    key = (static_cast<int64_t>(r[0]) << 32) | static_cast<int64_t>(r[1]);
    return true;
}

}  // namespace

// Does nothing while the index is marked stale, because the next NGIndex call rebuilds it from the
// whole list anyway.
void VQColm::NGIndexAdd(size_t slot) const {
    int64_t key = 0;
    // The first slot of a key wins, as a scan from the front would find it.
    if (ngIndexOk_ && NGKey(ngData_[slot], key))
        ngIndex_.try_emplace(key, static_cast<int32_t>(slot + 1));
}

// The pointer goes into ngData_ and is valid only until the list is appended to, sorted or erased
// from.
VQColm::NGRecord* VQColm::NGFind(int16_t storey, int32_t column) {
    const int32_t i = NGIndex(storey, column);
    return i == 0 ? nullptr : &ngData_[static_cast<size_t>(i - 1)];
}

// Returns a one-based slot, with 0 for not found. The index is rebuilt here on the first lookup
// after it was marked stale, which is why a const method changes it.
int32_t VQColm::NGIndex(int16_t storey, int32_t column) const {
    if (storey <= 0 || column <= 0) return 0;
    if (!ngIndexOk_) {
        ngIndex_.clear();
        ngIndexOk_ = true;
        for (size_t i = 0; i < ngData_.size(); ++i) NGIndexAdd(i);
    }
    const auto it = ngIndex_.find((static_cast<int64_t>(storey) << 32) | column);
    if (it == ngIndex_.end()) return 0;
    // A hit is compared with the record itself, but a miss is not. Code that gives a slot a new
    // storey or column must therefore clear ngIndexOk_, or the new key stays unfound.
    const NGRecord& r = ngData_[static_cast<size_t>(it->second - 1)];
    if (r[0] == storey && r[1] == column) return it->second;
    // A slot changed behind the index: scan once more from scratch.
    ngIndexOk_ = false;
    // This recurs once at most: a freshly built index holds only keys that match their slots.
    return NGIndex(storey, column);
}

const VQColm::NGRecord* VQColm::NGSlot(int32_t slot) const {
    if (slot < 1 || slot > static_cast<int32_t>(ngData_.size())) return nullptr;
    return &ngData_[static_cast<size_t>(slot - 1)];
}

// Gives 0 both for a missing record and for one whose status is 0; OKregValue keeps the two apart
// by returning an empty optional.
int32_t VQColm::NGdataValue(int16_t storey, int32_t column) const {
    const int32_t i = NGIndex(storey, column);
    return i == 0 ? 0 : Whole(ngData_[static_cast<size_t>(i - 1)][9]);
}

std::optional<double> VQColm::OKregValue(int16_t storey, int32_t column) const {
    const int32_t i = NGIndex(storey, column);
    if (i == 0) return std::nullopt;
    return ngData_[static_cast<size_t>(i - 1)][9];
}

// Value numbers count from one, so value 10 is index 9, the status the other methods test.
double VQColm::RegColmData(int16_t value, int16_t storey, int32_t column) const {
    if (value < 1 || value > NGMemMaxConst()) return 0.0;
    const int32_t i = NGIndex(storey, column);
    return i == 0 ? 0.0 : ngData_[static_cast<size_t>(i - 1)][static_cast<size_t>(value - 1)];
}

// Overwrites the record of the same column if there is one, otherwise takes the first free slot,
// otherwise appends. The returned slot holds until the next sort.
int32_t VQColm::NGdata(const NGRecord& values, int16_t storey, int32_t no) {
    NGRecord r = values;
    r[0] = storey;
    r[1] = no;
    DocumentChanged(owner_);
    NGRecord* old = NGFind(storey, no);
    // A column registered again with status 0 gets -1 instead. That is not counted as a failure,
    // does not block NGdataDel, and still differs from 0.
    if (old && r[9] == 0.0) r[9] = r[14] = -1.0;
    if (old) {
        *old = r;
        return static_cast<int32_t>(old - ngData_.data()) + 1;
    }
    for (size_t i = 0; i < ngData_.size(); ++i)
        if (!InUse(ngData_[i])) {
            ngData_[i] = r;
            NGIndexAdd(i);
            return static_cast<int32_t>(i + 1);
        }
    ngData_.push_back(r);
    NGIndexAdd(ngData_.size() - 1);
    return static_cast<int32_t>(ngData_.size());
}

// Deletion also sorts the list, so slots obtained before a successful call may point to other
// records.
bool VQColm::NGdataDel(int32_t slot) {
    if (slot < 1 || slot > static_cast<int32_t>(ngData_.size())) return false;
    NGRecord& r = ngData_[static_cast<size_t>(slot - 1)];
    // A record that fails stays listed until its check passes.
    if (r[9] > 0) return false;
    r[0] = r[1] = 0;
    ngIndexOk_ = false;
    DocumentChanged(owner_);
    NGDataSort();
    return true;
}

// Storey 0 clears the whole list. Unlike NGdataDel this also removes records that fail.
void VQColm::NGdataClear(int16_t storey) {
    for (NGRecord& r : ngData_)
        if (storey == 0 || r[0] == storey) r[0] = r[1] = 0;
    ngIndexOk_ = false;
    DocumentChanged(owner_);
    NGDataSort();
}

void VQColm::NGDataSort() {
    ngIndexOk_ = false;
    // Free slots are erased first, so after a sort slots 1 to size are all in use.
    std::erase_if(ngData_, [](const NGRecord& r) { return !InUse(r); });
    std::stable_sort(ngData_.begin(), ngData_.end(), [](const NGRecord& a, const NGRecord& b) {
        return a[0] != b[0] ? a[0] < b[0] : a[1] < b[1];
    });
}

// Reading the list also compacts and sorts it. The reference is to the live list, so a caller that
// changes records while looping needs a copy, as CalcAll makes.
const std::vector<VQColm::NGRecord>& VQColm::GetNGdata() {
    NGDataSort();
    return ngData_;
}

namespace {

// Storey 0 counts over all storeys; free slots are never counted.
template <class Pred>
int16_t CountOf(const std::vector<VQColm::NGRecord>& list, int16_t storey, Pred pred) {
    int16_t n = 0;
    for (const VQColm::NGRecord& r : list)
        if (InUse(r) && (storey == 0 || r[0] == storey) && pred(r)) ++n;
    return n;
}

}  // namespace

int16_t VQColm::NGCount(int16_t storey) const {
    return CountOf(ngData_, storey, [](const NGRecord& r) { return r[14] > 0; });
}

// Tests index 9 where NGCount tests index 14. Negative section errors are counted by neither, only
// by NGRecordCount.
int16_t VQColm::CustumNGCount(int16_t storey) const {
    return CountOf(ngData_, storey, [](const NGRecord& r) { return r[9] > 0; });
}

int16_t VQColm::NGRecordCount(int16_t storey) const {
    return CountOf(ngData_, storey, [](const NGRecord&) { return true; });
}

// Brings the stored positions up to date and returns how many had really moved. Records whose
// column no longer exists are left alone.
int32_t VQColm::NGdataColmPosCheck() {
    int32_t moved = 0;
    for (NGRecord& r : ngData_) {
        if (!InUse(r)) continue;
        MemberRec col;
        if (MemberGet(kind::kColm, static_cast<int>(r[0]), Whole(r[1]), col) != 1 ||
            !IsUsedSlot(col.x1))
            continue;
        // With either coordinate at 0 the position counts as not yet stored; it is filled in
        // without being counted as moved.
        const bool stored = r[23] != 0.0 && r[24] != 0.0;
        // The comparison is made to three decimals, so a difference of 0.0004 rounds to 0 and is
        // ignored, while 0.001 counts.
        const bool off =
            RoundHalfEven(r[23] - col.x1, 3) != 0.0 || RoundHalfEven(r[24] - col.y1, 3) != 0.0;
        if (stored && !off) continue;
        if (stored) ++moved;
        r[23] = col.x1;
        r[24] = col.y1;
    }
    return moved;
}

// Carries the records along when columns are renumbered. The renumber callback gives the new
// number, or 0 when the column is gone; the optional replaced callback can declare the column at
// the stored position lost before that. Returns one text for each record dropped.
std::vector<std::string> VQColm::NGNumbersFollow(
    const std::function<int32_t(int16_t, int16_t, int32_t)>& renumber,
    const std::function<bool(int16_t, int16_t, int32_t, float, float, float, float)>& replaced) {
    std::vector<std::string> gone;
    for (NGRecord& r : ngData_) {
        if (!InUse(r)) continue;
        const int32_t no = Whole(r[1]);
        const auto level = static_cast<int16_t>(r[0]);
        const auto x = static_cast<float>(r[23]), y = static_cast<float>(r[24]);
        // A record of no stored position yet takes its column's.
        const bool lost = replaced && (x != 0.0f || y != 0.0f) &&
                          replaced(kind::kColm, level, no, x, y, x, y);
        const int32_t now = lost ? 0 : renumber(kind::kColm, level, no);
        if (now == no) continue;
        // The column number is part of the key, so the index is stale whether the record is
        // renumbered or dropped.
        ngIndexOk_ = false;
        if (now != 0) {
            r[1] = now;
            continue;
        }
        gone.push_back("柱個別検討ﾃﾞｰﾀ " + std::to_string(Whole(r[0])) + " 階 No." +
                       std::to_string(no));
        // Zeroed only after the text above has used the storey. The erasing waits until the loop
        // is over, as it would invalidate the iteration.
        r[0] = r[1] = 0;
    }
    if (!gone.empty()) NGDataSort();
    return gone;
}

// Calls f with 0 for x and 1 for y and stores back what f leaves in the value. The position is not
// part of the key, so the index stays valid.
void VQColm::NGPositionsEach(const std::function<void(int16_t, float&)>& f) {
    for (NGRecord& r : ngData_) {
        if (!InUse(r) || (r[23] == 0.0 && r[24] == 0.0)) continue;
        for (int16_t d = 0; d < 2; ++d) {
            auto v = static_cast<float>(r[static_cast<size_t>(23 + d)]);
            f(d, v);
            r[static_cast<size_t>(23 + d)] = v;
        }
    }
}

int32_t VQColm::KaiError(int16_t storey) const {
    return InStorey(storey) ? kaiError_[static_cast<size_t>(storey)] : 0;
}

// With a positive column the text comes from that column's status, otherwise from the bits
// collected for the storey. Bits 0 and 1 give "NG: ", 長期N and 長期めりこみ, each ended by CR LF;
// StoreyJudgeText turns these breaks into slashes.
std::string VQColm::NGstring(int16_t storey, int32_t column) const {
    int32_t bits = 0, error = 0;
    if (column > 0) {
        const ColmRecord* r = Record(storey, column);
        if (!r || !InStorey(storey)) return "";
        // Value 15 holds either the NG bits or the section error.
        if (r->status > 0)
            bits = r->status;
        else
            error = r->status;
    } else if (storey >= 1 && storey <= 3) {
        bits = kaiNgBits_[static_cast<size_t>(storey)];
        error = kaiError_[static_cast<size_t>(storey)];
    }
    std::string out;
    if (bits > 0) {
        out = std::string("NG: ") + kCrLf;
        // Clamped so that the mode always selects one of the four mask bits.
        const int mode = std::clamp<int>(snowMode_, 0, 3);
        for (const BitText& t : kBitTexts)
            if ((bits & (1 << t.bit)) && (t.modes & (1 << mode)))
                out += std::string(t.text) + kCrLf;
    }
    if (error < 0) {
        const int32_t e = -error;
        for (int b = 0; b < 5; ++b)
            if (e & (1 << b)) out += kErrorTexts[b];
    }
    return out;
}

// ---- the checks ----

int32_t VQColm::CheckAllGroups(int16_t k, int32_t c) {
    // Bits of all twelve combinations of group and j are merged, so 0 means that none of them
    // failed. ColmCaseRatio has to run before ColmNGJudge, which receives the ratios in r.
    int32_t bits = 0;
    ColmRatio r;
    for (int16_t g = 0; g <= 5; ++g)
        for (int16_t j = 1; j <= 2; ++j) {
            ColmCaseRatio(k, c, g, j, r);
            bits |= ColmNGJudge(k, c, g, j, r);
        }
    return bits;
}

// An existing record keeps its own section and takes over only the status; a new one is a full
// copy of the calculated values. The column's entry in records_ must exist already, and the
// reference returned is valid only until the list next changes.
VQColm::NGRecord& VQColm::NGEnsure(int16_t k, int32_t c) {
    const ColmRecord& rec = records_[static_cast<size_t>(k)][static_cast<size_t>(c - 1)];
    if (NGRecord* old = NGFind(k, c)) {
        (*old)[14] = rec.status;
        (*old)[9] = rec.v[9];
        return *old;
    }
    NGRecord r{};
    for (size_t i = 0; i < r.size(); ++i) r[i] = rec.v[i];
    r[14] = rec.status;
    for (size_t i = 0; i < ngData_.size(); ++i)
        if (!InUse(ngData_[i])) {
            ngData_[i] = r;
            NGIndexAdd(i);
            return ngData_[i];
        }
    ngData_.push_back(r);
    NGIndexAdd(ngData_.size() - 1);
    return ngData_.back();
}

// Storey 0 means every storey from the first timber one up to at most the third, and only then are
// the column data reset. The second argument is not used.
void VQColm::CalcAll(int16_t storey, int16_t) {
    const int16_t first = std::max<int16_t>(gModel.FirstWoodStorey, 1);
    const int16_t from = storey == 0 ? first : storey;
    const int16_t to = storey == 0 ? std::min<int16_t>(gModel.StoreyCount, 3) : storey;
    for (int16_t k = from; k <= to; ++k) {
        if (!InStorey(k)) continue;
        // Cleared before any check, because bits and errors are merged into these totals column by
        // column.
        kaiNgBits_[static_cast<size_t>(k)] = 0;
        kaiError_[static_cast<size_t>(k)] = 0;
    }
    if (storey == 0) ColmDataReSet();
    const MemberArray& a = gMembers.plain[kind::kColm];
    for (int16_t k = from; k <= to; ++k) {
        if (!InStorey(k) || !a.HasLevel(k)) continue;
        // A zero here means the wind pressure of the storey has not been set yet, and the checks
        // below need it.
        if (q_[static_cast<size_t>(k)] == 0.0f) WindPressureSet(k, true);
        ColmDataGrow(MemberCount(kind::kColm, k));
        ColmDataMakeAll(k);
        for (int32_t i = 1; i <= a.Capacity() && !IsEmptySlot(a.At(k, i).x1); ++i) {
            // Returns the column number itself when the section is usable and negative error bits
            // when it is not.
            const int32_t r = GetColmSection(k, i);
            ColmRecord& rec = records_[static_cast<size_t>(k)][static_cast<size_t>(i - 1)];
            const MemberRec& col = a.At(k, i);
            if (r == i) {
                const int32_t bits = CheckAllGroups(k, i);
                rec.status = bits;
                rec.v[14] = rec.v[9] = static_cast<float>(bits);
                // A column that passes gets no new record here; a record it already has is dealt
                // with by the second pass below.
                if (bits != 0) {
                    NGRecord& n = NGEnsure(k, i);
                    n[14] = n[9] = bits;
                    n[23] = col.x1;
                    n[24] = col.y1;
                    kaiNgBits_[static_cast<size_t>(k)] |= bits;
                }
            } else if (r < 0) {
                NGRecord& n = NGEnsure(k, i);
                n[14] = n[9] = r;
                n[23] = col.x1;
                n[24] = col.y1;
                rec.status = r;
                rec.v[14] = static_cast<float>(r);
                // Errors are merged as positive bits and negated again: -1 and -4 give -(1 | 4) =
                // -5. Merging the negative numbers directly would give -1 and lose the second
                // error.
                kaiError_[static_cast<size_t>(k)] =
                    -(std::abs(kaiError_[static_cast<size_t>(k)]) | -r);
            }
        }
    }
    // Every listed column of the storeys again with its own section, also
    // those registered without failing.
    const std::vector<NGRecord> listed = ngData_;
    for (const NGRecord& n : listed)
        if (InUse(n) && n[0] >= from && n[0] <= to)
            CalcColm(n, static_cast<int16_t>(n[0]), Whole(n[1]));
    NGDataSort();
}

// Checks one column with the section in data. Returns 0 when it passes, the NG bits when it fails
// and -1 when it could not be checked, so callers must test for nonzero rather than positive.
int32_t VQColm::CalcColm(const NGRecord& data, int16_t k, int32_t c) {
    if (!InStorey(k) || c < 1) return -1;
    if (q_[static_cast<size_t>(k)] == 0.0f) WindPressureSet(k, true);
    // Column values are made on demand, but only for a column that exists in the model.
    if (!Record(k, c)) {
        MemberRec col;
        if (MemberGet(kind::kColm, k, c, col) != 1 || !IsUsedSlot(col.x1)) return -1;
        ColmDataMake(k, c);
    }
    ColmRecord& rec = records_[static_cast<size_t>(k)][static_cast<size_t>(c - 1)];
    // Indices 2 to 8 are the section, species and tenon inputs, values 3 to 9. They stay in the
    // column values after the check, so later readings show the section tried last.
    for (size_t i = 2; i <= 8; ++i) rec.v[i] = static_cast<float>(data[i]);
    const int32_t r = GetColmSection(k, c);
    if (r != c) {
        if (r < 0) {
            kaiError_[static_cast<size_t>(k)] = -(std::abs(kaiError_[static_cast<size_t>(k)]) | -r);
            // The listed record shows the error rather than an old result.
            if (NGRecord* n = NGFind(k, c)) (*n)[14] = (*n)[9] = r;
        }
        return -1;
    }
    // Value 26, the ratio ColumnJudgeText prints, is cleared so that the figure of an earlier
    // section cannot remain.
    rec.v[25] = 0.0f;
    const int32_t bits = CheckAllGroups(k, c);
    NGRecord* n = NGFind(k, c);
    // A passing column is listed too, which keeps an individually chosen section registered. An
    // existing record gets only status and position, not the section from data.
    if (!n) {
        NGRecord fresh{};
        for (size_t i = 0; i < fresh.size(); ++i) fresh[i] = rec.v[i];
        ngData_.push_back(fresh);
        NGIndexAdd(ngData_.size() - 1);
        n = &ngData_.back();
    }
    (*n)[14] = (*n)[9] = bits;
    (*n)[23] = rec.v[23];
    (*n)[24] = rec.v[24];
    return bits;
}

}  // namespace zel
