// The individual checks of the foundation: the record list, its counts and
// the check of the interval records against the ground beams of level 1.
#include <cmath>
#include <map>
#include <utility>

#include "common/numrules.h"
#include "foundation/vqkiso.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "project/project_file.h"

namespace zel {

namespace {

constexpr float kPointTol = 0.001f;

// The small extra keeps a difference of just 0.001 inside the tolerance despite float rounding.
bool Near(float a, float b) { return std::fabs(a - b) <= kPointTol + 1e-6f; }

}  // namespace

// Gives the kind from 0 to 4, or -1 for an empty record, an unreadable field 0 or a number outside
// the range. Callers use a result of 0 or more directly as an index into five counters.
int KisoRecordKind(const std::string& r) {
    if (r.empty()) return -1;
    const std::vector<std::string> f = SplitFields(r);
    const std::optional<double> k = FieldNumberIf(f, 0);
    if (!k) return -1;
    const double v = RoundHalfEven(*k);
    // The range is tested before the cast, so a huge number never reaches the conversion to int.
    // 4.4 counts as kind 4, 5 as none.
    return v >= 0 && v <= 4 ? static_cast<int>(v) : -1;
}

void VQKiso::RecordsCount() {
    counts_.fill(0);
    for (const std::string& r : addData_)
        if (const int k = KisoRecordKind(r); k >= 0) ++counts_[static_cast<size_t>(k)];
}

// Moves the counter of the record's kind by step, +1 on storing and -1 on removal. Records without
// a valid kind are in the list but in no counter.
void VQKiso::RecordCount(const std::string& record, int16_t step) {
    if (const int k = KisoRecordKind(record); k >= 0) {
        int16_t& n = counts_[static_cast<size_t>(k)];
        n = static_cast<int16_t>(n + step);
    }
}

void VQKiso::AddCountClear() {
    addData_.clear();
    counts_.fill(0);
}

// Returns the number the record got, or 0 if it was refused. A number inside the list replaces
// that record, while 0 or a number past the end appends: with three records, 2 replaces the
// second, and both 0 and 7 store a fourth.
int16_t VQKiso::AddData(const std::string& record, int16_t dno) {
    if (dno < 0) return 0;
    int16_t used;
    if (dno >= 1 && static_cast<size_t>(dno) <= addData_.size()) {
        // The old record is uncounted before it is overwritten, since the new one may be of
        // another kind.
        RecordCount(addData_[static_cast<size_t>(dno - 1)], -1);
        addData_[static_cast<size_t>(dno - 1)] = record;
        used = dno;
    } else {
        if (addData_.size() >= 32767) return 0;  // the count is 16-bit
        addData_.push_back(record);
        used = AddCount();
    }
    RecordCount(record, 1);
    DocumentChanged(owner_);
    return used;
}

std::string VQKiso::GetAddData(int16_t dno) const {
    // A number outside the list gives the same empty text as a slot that was emptied.
    if (dno < 1 || static_cast<size_t>(dno) > addData_.size()) return "";
    return addData_[static_cast<size_t>(dno - 1)];
}

void VQKiso::AddDataDel(int16_t dno) {
    if (dno < 1 || static_cast<size_t>(dno) > addData_.size()) return;
    // The kind is read from the text, so the counter has to be lowered before the text is cleared.
    // The slot itself stays, which keeps the numbers of the other records.
    RecordCount(addData_[static_cast<size_t>(dno - 1)], -1);
    addData_[static_cast<size_t>(dno - 1)].clear();
    DocumentChanged(owner_);
}

// Spreads the records over a table with one column per kind and rows counted from 1; row 0 is left
// unused. Records of kinds 0, 0 and 4 fill row 1 in columns 0 and 4 and row 2 in column 0, and the
// result is 2. An empty record list returns before the table is touched.
int16_t VQKiso::AddDataList(AddDataTable& list, int16_t keep) const {
    if (addData_.empty()) return 0;
    int16_t rows = 0;
    // With keep at 0 the table starts afresh and at least one row is reported. Otherwise its old
    // cells stay until a record overwrites them.
    if (keep == 0) {
        list.assign(2, {});
        rows = 1;
    }
    std::array<int16_t, 5> counter{};
    for (const std::string& r : addData_) {
        const int k = KisoRecordKind(r);
        if (k < 0) continue;
        const int16_t row = ++counter[static_cast<size_t>(k)];
        if (row > rows) rows = row;
        // The table only grows, and needs one row more than the count because of the unused row 0.
        if (list.size() <= static_cast<size_t>(rows)) list.resize(static_cast<size_t>(rows) + 1);
        list[static_cast<size_t>(row)][static_cast<size_t>(k)] = r;
    }
    return rows;
}

int16_t VQKiso::AddDataCountCheck(int16_t check) {
    RecordsCount();
    if (check != 1) return 0;
    // In this mode strip-width intervals count only while a load stands over them, so counts_[4]
    // may be lower than the number of stored records until the next full count.
    counts_[4] = 0;
    for (const std::string& r : addData_) {
        if (KisoRecordKind(r) != 4) continue;
        const std::vector<std::string> f = SplitFields(r);
        auto at = [&](size_t i) { return static_cast<float>(FieldNumberIf(f, i).value_or(0)); };
        if (GetTotalN(at(2), at(3), at(4), at(5))[0] > 0) ++counts_[4];
    }
    return 0;
}

void VQKiso::OptionVtNunoClear() {
    bool changed = false;
    for (std::string& r : addData_) {
        const int k = KisoRecordKind(r);
        if (k != 3 && k != 4) continue;
        // An emptied record keeps its slot.
        r.clear();
        changed = true;
    }
    // The records were cleared without RecordCount, so the counters are rebuilt from the list.
    RecordsCount();
    if (changed) DocumentChanged(owner_);
}

// Follows beams of one direction from the point x, y, each starting where the last one ended.
// Returns the last beam reached and moves x, y to its end; if none starts there, the result is 0
// and the point is unchanged. Beams from 0 to 2 and from 2 to 5 lead from x = 0 to x = 5.
int32_t VQKiso::KisoGirdNext(int16_t direction, float& x, float& y) const {
    // The beams of the direction by their start point, so that a beam is
    // found wherever it stands in the list.
    std::multimap<std::pair<long long, long long>, int32_t> starts;
    const MemberArray& a = gMembers.plain[kind::kGird];
    // Start points are keyed in whole thousandths, because a map cannot look up floats with a
    // tolerance.
    auto key = [](float v) { return std::llround(static_cast<double>(v) * 1000.0); };
    EachUsedMember(kind::kGird, 1, [&](int32_t n, const MemberRec& m) {
        if (MemberDirection(m) == direction) starts.emplace(std::make_pair(key(m.x1), key(m.y1)), n);
    });
    // A beam is used once at most, which ends the walk even if a beam has no length or the chain
    // closes on itself.
    std::vector<bool> taken(static_cast<size_t>(a.Capacity()) + 1, false);
    int32_t last = 0;
    for (;;) {
        int32_t next = 0;
        const long long kx = key(x), ky = key(y);
        // Two points within the tolerance can round to neighbouring keys, as 1.0004 and 1.0006
        // give 1000 and 1001, so the cells around the point are searched too. Near then decides on
        // the real coordinates, and within a cell the lowest beam number wins.
        for (long long dx = -1; dx <= 1 && next == 0; ++dx)
            for (long long dy = -1; dy <= 1 && next == 0; ++dy) {
                auto range = starts.equal_range({kx + dx, ky + dy});
                for (auto it = range.first; it != range.second; ++it) {
                    const int32_t n = it->second;
                    const MemberRec& m = a.At(1, n);
                    if (taken[static_cast<size_t>(n)] || !Near(m.x1, x) || !Near(m.y1, y)) continue;
                    if (next == 0 || n < next) next = n;
                }
            }
        if (next == 0) return last;
        const MemberRec& m = a.At(1, next);
        taken[static_cast<size_t>(next)] = true;
        x = m.x2;
        y = m.y2;
        last = next;
    }
}

// Lists the uplift and strip-width intervals that the level 1 ground beams do not cover, one line
// each in answer, and returns their number. With reset not 0 these records are emptied as well.
int16_t VQKiso::OptionCalcCheck(std::string& answer, int16_t reset) {
    AddDataCountCheck(0);
    answer.clear();
    if (counts_[3] == 0 && counts_[4] == 0) return 0;
    const MemberArray& beams = gMembers.plain[kind::kGird];
    int16_t count = 0;
    for (size_t i = 0; i < addData_.size(); ++i) {
        const int k = KisoRecordKind(addData_[i]);
        if (k != 3 && k != 4) continue;
        const std::vector<std::string> f = SplitFields(addData_[i]);
        auto at = [&](size_t j) { return static_cast<float>(FieldNumberIf(f, j).value_or(0)); };
        MemberRec seg;
        seg.x1 = at(2);
        seg.y1 = at(3);
        seg.x2 = at(4);
        seg.y2 = at(5);
        // The ends are kept as recorded for the message, before MemberOrder works on seg.
        const float x1 = seg.x1, y1 = seg.y1, x2 = seg.x2, y2 = seg.y2;
        MemberOrder(seg);
        const float lr = PointDistance(seg.x1, seg.y1, seg.x2, seg.y2);
        bool match = false;
        // The beam beginning where the interval begins, wherever it is
        // listed; else the first beam along the interval.
        const int16_t dir = MemberDirection(seg);
        int32_t g = 0;
        EachUsedMemberWhile(kind::kGird, 1, [&](int32_t n, const MemberRec& m) {
            if (MemberDirection(m) != dir || !Near(m.x1, seg.x1) || !Near(m.y1, seg.y1))
                return true;
            g = n;
            return false;
        });
        if (g == 0 && beams.HasLevel(1)) g = GirdAlongMember(1, seg);
        if (g > 0) {
            const MemberRec& b = beams.At(1, g);
            // One beam is enough if it is as long as the interval at three decimals.
            if (RoundHalfEven(lr - PointDistance(b.x1, b.y1, b.x2, b.y2), 3) <= 0) {
                match = true;
            } else {
                float x = b.x2, y = b.y2;
                // A longer interval is measured against the run of beams continuing from this one.
                // An interval of 5.46 over beams of 3.64 and 1.82 gives lc = 5.46 and matches;
                // with no following beam lc is 0 and it does not.
                const float lc = KisoGirdNext(MemberDirection(b), x, y) != 0
                                     ? PointDistance(b.x1, b.y1, x, y)
                                     : 0.0f;
                match = RoundHalfEven(lr - lc, 3) <= 0;
            }
        }
        if (match) continue;
        answer += k == 3 ? "引き抜き:" : "ﾌｰﾁﾝｸﾞ巾:";
        answer += JikuLineName(x1, y1, x2, y2);
        if (reset != 0) {
            answer += "(削除)";
            AddDataDel(static_cast<int16_t>(i + 1));
        }
        answer += "\r\n";
        ++count;
    }
    return count;
}

}  // namespace zel
