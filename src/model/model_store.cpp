/*
 * Keeps the model's members in the global gMembers: two-point records in its plain arrays, vertex
 * lists in its polygon arrays, each addressed by kind, level and number. Reads go through checks
 * on kind, level and slot; single-record writes first grow the array to the number asked for, then
 * overwrite the slot. Counts, next numbers and duplicate searches scan the slots themselves,
 * because no separate tally is kept here. Writes to plain kinds and the sorts raise gMemberEdits,
 * which tells the member grids that places may have changed. MemberSort picks the sort for a kind
 * and skips one whose array is remembered as already in order.
 */
#include "model/model_store.h"

#include <algorithm>
#include <cmath>

#include "common/apptype.h"
#include "common/numrules.h"
#include "model/member_index.h"
#include "model/sort.h"

namespace zel {

namespace {

// Both bounds are exclusive. A slot whose x is 999 or more is not counted, although MemberGet
// still hands it out because it only asks for x1 above 0.
bool UsedX(float x) { return x > 0.0f && x < 999.0f; }

template <typename T, typename XOf>
int32_t CountOf(const LevelArray<T>& a, int level, XOf xOf) {
    // Scans from the top down, so the result is the highest used number and not a tally: with
    // slots 1 and 3 used and 2 empty it is 3. Gaps therefore stay inside the range a caller loops
    // over.
    if (!a.HasLevel(level)) return 0;
    const T* s = a.LevelData(level);
    for (int32_t i = a.Capacity(); i >= 1; --i)
        if (UsedX(xOf(s[i - 1]))) return i;
    return 0;
}

float PolyX(const PolyRec& p) { return p.x[0]; }
float MemberX(const MemberRec& m) { return m.x1; }

// The Get rule shared by plain and polygon arrays.
template <typename T>
int32_t ArrayGetResult(const LevelArray<T>& a, int level) {
    // The order of these tests matters: an array never created gives 0 for any level, level 0 then
    // asks for the capacity, and only after that does -1 stand for a level outside the array.
    if (!a.Created()) return 0;
    if (level == 0) return a.Capacity();
    if (!a.HasLevel(level)) return -1;
    return LevelCount(a, level);
}

// n is the number of slots per level. The kind supplies the level range on first creation only;
// later calls just grow the array, so the kind passed must be the one the array belongs to.
template <typename T>
void GrowOrCreate(LevelArray<T>& a, int kind, int32_t n) {
    const MemberKindInfo& info = MemberKindInfoOf(kind);
    if (!a.Created())
        a.Reset(info.levelLo, info.levelHi, n);
    else
        a.Grow(n);
}

float R3(float v) { return RoundHalfEvenF(v, 3); }

}  // namespace

int32_t LevelCount(const MemberArray& a, int level) { return CountOf(a, level, MemberX); }
int32_t LevelCount(const PolyArray& a, int level) { return CountOf(a, level, PolyX); }

void MemberArrayRedim(int kind, int32_t n) {
    // The span points are a flat table outside the kind arrays and take exactly n entries, so this
    // branch can shrink them. A negative n empties the table, whereas for the other kinds it does
    // nothing.
    if (kind == kind::kSpanPoint) {
        gMembers.spanPoints.resize(static_cast<size_t>(std::max<int32_t>(n, 0)));
        return;
    }
    if (kind == 36 || kind == 37) kind -= 30;
    if (n < 0) return;
    if (IsPlainKind(kind))
        GrowOrCreate(gMembers.plain[static_cast<size_t>(kind)], kind, n);
    else if (IsPolygonKind(kind))
        GrowOrCreate(gMembers.polys[static_cast<size_t>(kind)], kind, n);
}

int32_t MemberArrayGet(int kind, MemberArray& out, int level) {
    if (!IsPlainKind(kind)) return -1;
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    // Here out stays untouched. Past this point it receives the whole array before the level is
    // looked at, so it is filled even when the result is -1.
    if (!a.Created()) return 0;
    out = a;
    return ArrayGetResult(a, level);
}

void MemberArraySet(int kind, const MemberArray& a) {
    // The old and new arrays are not compared, so the edit count rises even when no member changed
    // place; MemberSet is finer about this.
    ++gMemberEdits;
    if (IsPlainKind(kind)) gMembers.plain[static_cast<size_t>(kind)] = a;
    gModel.DataChangedState = 2;
}

int16_t MemberGet(int kind, int level, int32_t no, MemberRec& out) {
    if (!IsPlainKind(kind)) return 0;
    if (kind == kind::kZoning) level = 1;
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    if (!a.Has(level, no)) return 0;
    const MemberRec& r = a.At(level, no);
    // Written as a negated comparison so that a NaN in x1 is refused too, and tested before out is
    // assigned so that a failed read leaves the caller's record alone.
    if (!(r.x1 > 0.0f)) return 0;
    out = r;
    return 1;
}

void MemberSet(int kind, int level, int32_t no, const MemberRec& rec) {
    if (!IsPlainKind(kind)) return;
    if (kind == kind::kZoning) level = 1;
    const MemberKindInfo& info = MemberKindInfoOf(kind);
    // Checked before anything is grown or counted, so a throw leaves the store and the edit marks
    // as they were.
    if (level < info.levelLo || level > info.levelHi || no < 1)
        throw std::out_of_range("MemberSet: level or number outside the kind's range");
    MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    // Growth has to come before the slot is taken: number 12 in an array of 10 slots does not
    // exist until the array holds 12 per level.
    GrowOrCreate(a, kind, no);
    MemberRec& slot = a.At(level, no);
    // The member grids hold the places of the members only: a record that
    // keeps its place (a section or load written) leaves them valid.
    const bool moved = slot.x1 != rec.x1 || slot.y1 != rec.y1 || slot.x2 != rec.x2 ||
                       slot.y2 != rec.y2;
    // The comparison above needs the old record, so the overwrite must stay after it.
    slot = rec;
    if (moved) ++gMemberEdits;
    gModel.DataChangedState = 2;
}

int32_t PolyArrayGet(int kind, PolyArray& out, int level) {
    if (!IsPolygonKind(kind)) return -1;
    const PolyArray& a = gMembers.polys[static_cast<size_t>(kind)];
    if (!a.Created()) return 0;
    out = a;
    return ArrayGetResult(a, level);
}

void PolyArraySet(int kind, const PolyArray& a) {
    if (IsPolygonKind(kind)) gMembers.polys[static_cast<size_t>(kind)] = a;
}

bool PolyMemberGet(int kind, int level, int32_t no, PolyRec& out) {
    if (!IsPolygonKind(kind)) return false;
    const PolyArray& a = gMembers.polys[static_cast<size_t>(kind)];
    if (!a.Has(level, no)) return false;
    const PolyRec& r = a.At(level, no);
    // Unlike MemberGet, out is filled even when the result is false because the first vertex's x
    // is not above 0. A caller has to go by the result and not by the contents of out.
    out = r;
    return r.x[0] > 0.0f;
}

void PolyMemberSet(int kind, int level, int32_t no, const PolyRec& rec) {
    if (!IsPolygonKind(kind)) return;
    const MemberKindInfo& info = MemberKindInfoOf(kind);
    if (level < info.levelLo || level > info.levelHi || no < 1)
        throw std::out_of_range("PolyMemberSet: level or number outside the kind's range");
    PolyArray& a = gMembers.polys[static_cast<size_t>(kind)];
    GrowOrCreate(a, kind, no);
    a.At(level, no) = rec;
}

int32_t MemberCount(int kind, int level) {
    // Direction 0 switches off the search by direction, so beams are counted like the other plain
    // kinds.
    int16_t d = 0;
    return MemberCount(kind, level, d);
}

// The meaning of level depends on the kind, and direction is both input and output for beams only.
// Callers that loop from 1 to the result must still expect empty or deleted slots in between.
int32_t MemberCount(int kind, int level, int16_t& direction) {
    if (kind == kind::kEwall) {
        const MemberArray& a = gMembers.plain[kind::kEwall];
        if (level > 0) return ArrayGetResult(a, level);
        // Level 0 or below asks for the whole building, and one wooden storey without such walls
        // makes the total 0: counts of 8 and 6 give 14, but 8, 0 and 5 give 0.
        int32_t sum = 0;
        for (int s = gModel.FirstWoodStorey; s <= gModel.StoreyCount; ++s) {
            int32_t n = LevelCount(a, s);
            if (n <= 0) return 0;
            sum += n;
        }
        return sum;
    }
    if (IsPolygonKind(kind))
        return ArrayGetResult(gMembers.polys[static_cast<size_t>(kind)], level);
    // These kinds live on one fixed level. Another level gives 0 here, not the -1 that an array
    // lacking the level would give.
    if (kind == kind::kRcColm || kind == kind::kZoning)
        return level == 1 ? LevelCount(gMembers.plain[static_cast<size_t>(kind)], 1) : 0;
    if (kind == kind::kRcGird) return level == 2 ? LevelCount(gMembers.plain[kind::kRcGird], 2) : 0;
    if (!IsPlainKind(kind)) return 0;
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    if (kind == kind::kGird && direction != 0) {
        // The sort keeps beams ordered by direction code.
        if (!a.HasLevel(level)) return ArrayGetResult(a, level);
        const MemberRec* s = a.LevelData(level);
        // The wanted code is saved because direction is overwritten with the first slot. With
        // codes 1, 1, 2, 2, 3 and direction 2, first becomes 3, the code 3 in slot 5 ends the
        // scan, and the result is 4. When no beam matches, both come back as 0. An array without
        // the level leaves direction unchanged.
        const int16_t d = direction;
        int32_t first = 0, last = 0;
        for (int32_t i = 1; i <= a.Capacity(); ++i) {
            const int16_t code = MemberDirection(s[i - 1]);
            if (code == d && first == 0) first = i;
            // Code 9, which RidgeTidy removes as zero length, is higher than the running
            // directions but does not end the run, so a matching beam after it is still found.
            if (code > d && code != 9 && first != 0) break;
            if (code == d) last = i;
        }
        direction = static_cast<int16_t>(first);
        return last;
    }
    return ArrayGetResult(a, level);
}

// For most kinds the new number follows the highest used slot and gaps are not refilled; zones
// take the first empty slot. With slots 1 and 3 used and 2 empty, a beam gets 4 and a zone gets 2.
int32_t MemberNextNo(int kind, int level) {
    int32_t n;
    if (IsPolygonKind(kind)) {
        n = ArrayGetResult(gMembers.polys[static_cast<size_t>(kind)], level);
    } else if (kind == kind::kZoning) {
        // The record count decides first: with no zones recorded, numbering restarts at 1 whatever
        // the array still holds.
        if (gModel.ZoneRecordCount == 0) return 1;
        const MemberArray& a = gMembers.plain[kind::kZoning];
        if (!a.Created()) return 1;
        const MemberRec* s = a.LevelData(1);
        for (int32_t i = 1; i <= a.Capacity(); ++i)
            if (IsEmptySlot(s[i - 1].x1)) return i;
        return a.Capacity() + 1;
    } else if (IsPlainKind(kind)) {
        n = ArrayGetResult(gMembers.plain[static_cast<size_t>(kind)], level);
    } else {
        n = -1;
    }
    return n < 0 ? 0 : n + 1;
}

std::array<int32_t, 5> SurplusLevelCount(int kind, int16_t& firstLevel, int16_t& lastLevel) {
    std::array<int32_t, 5> counts{};
    firstLevel = 0;
    lastLevel = 0;
    const int sc = gModel.StoreyCount;
    if (sc == 3) return counts;
    int lo, hi;
    switch (kind) {
        // These kinds end at level 3, so their surplus starts one above the storey count; the
        // default kinds run to level 4 and start two above it. With two storeys that is level 3
        // here and level 4 there.
        case 1:
        case 4:
        case 5:
        case 6:
        case 9:
        case 10:
            lo = sc + 1;
            hi = 3;
            break;
        case kind::kRcColm:
        case kind::kRcGird:
            if (gModel.MixStructureKind != 0) return counts;
            lo = hi = (kind == kind::kRcColm) ? 1 : 2;
            break;
        default:
            lo = sc + 2;
            hi = 4;
            break;
    }
    const int app = CurrentAppType;
    if (app == 1 || app == 3) {
        if (kind == kind::kPEwall && app == 1) {
            lo = 1;
            hi = 4;
        }
        switch (kind) {
            case 12:
            case 13:
            case 20:
            case 21:
            case 22:
            case 50:
            case 51:
            case 52:
                lo = sc + 1;
                break;
            default:
                break;
        }
    }
    // The clamp keeps the index inside the five entries of counts. When lo ends up above hi the
    // loop does not run and the counts stay 0.
    lo = std::max(lo, 0);
    hi = std::min(hi, 4);
    bool any = false;
    for (int l = lo; l <= hi; ++l) {
        int32_t n = MemberCount(kind, l);
        counts[static_cast<size_t>(l)] = n < 0 ? 0 : n;
        if (n > 0) any = true;
    }
    if (any) {
        // These are the ends of the range searched, not the levels where members were found: with
        // one storey and a default kind holding members on level 4 only, the result is 3 and 4.
        firstLevel = static_cast<int16_t>(lo);
        lastLevel = static_cast<int16_t>(hi);
    }
    return counts;
}

int32_t MemberSameFind(int kind, int level, const MemberRec& seg) {
    if (!IsPlainKind(kind)) return 0;
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    if (!a.HasLevel(level)) return 0;
    // Both sides are rounded before comparing, so 1.2341 and 1.2344 count as equal. The ends are
    // compared in their stored order; the same line drawn the other way round does not match. A
    // record already stored finds itself.
    const float x1 = R3(seg.x1), y1 = R3(seg.y1), x2 = R3(seg.x2), y2 = R3(seg.y2);
    const MemberRec* s = a.LevelData(level);
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec& m = s[i - 1];
        // The search ends at the first slot whose first point is 0, 0, so it relies on the used
        // slots standing together at the front.
        if (m.x1 == 0.0f && m.y1 == 0.0f) break;
        if (R3(m.x1) == x1 && R3(m.y1) == y1 && R3(m.x2) == x2 && R3(m.y2) == y2) return i;
    }
    return 0;
}

int32_t PolyMemberSameFind(int kind, int level, const PolyRec& rec) {
    if (!IsPolygonKind(kind)) return 0;
    const PolyArray& a = gMembers.polys[static_cast<size_t>(kind)];
    if (!a.HasLevel(level)) return 0;
    const PolyRec* s = a.LevelData(level);
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const PolyRec& p = s[i - 1];
        if (p.x[0] == 0.0f && p.y[0] == 0.0f) break;
        bool same = true;
        // The stored record's vertex list sets how far the comparison runs. Vertices are matched
        // position by position, so the same shape begun at another corner counts as different.
        for (size_t v = 0; v < p.x.size(); ++v) {
            if (p.x[v] == 0.0f) break;  // end of the vertex list
            if (R3(p.x[v]) != R3(rec.x[v]) || R3(p.y[v]) != R3(rec.y[v])) {
                same = false;
                break;
            }
        }
        if (same) return i;
    }
    return 0;
}

// Packs in place and keeps the order; n never passes i, so no record is overwritten before it is
// read. For x1 values 2, 0, 5 the list becomes 2, 5 and the result is 2.
int32_t MemberListPack(std::vector<MemberRec>& list) {
    size_t n = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!(list[i].x1 > 0.0f)) continue;
        if (i != n) {
            list[n] = list[i];
            list[i] = MemberRec{};
        }
        ++n;
    }
    // With nothing used the list keeps its length, so callers must go by the returned number and
    // not by the size.
    if (n > 0) list.resize(n);
    return static_cast<int32_t>(n);
}

Hook<void()> gZoneNumbering{"gZoneNumbering"};

namespace {

// Ridges: no zero-length ridge, every ridge running in direction 1 to 4.
void RidgeTidy() {
    MemberArray& a = gMembers.plain[kind::kMune];
    if (!a.Created()) return;
    const int32_t cap = a.Capacity();
    for (int l = 2; l <= gModel.StoreyCount + 1; ++l) {
        if (!a.HasLevel(l)) continue;
        MemberRec* s = a.LevelData(l);
        int32_t i = 0;
        while (i < cap && !IsEmptySlot(s[i].x1)) {
            MemberRec& m = s[i];
            // Rounding comes before the direction test, so the direction is judged on the
            // coordinates that are kept.
            m.x1 = RoundHalfEvenF(m.x1, 4);
            m.y1 = RoundHalfEvenF(m.y1, 4);
            m.x2 = RoundHalfEvenF(m.x2, 4);
            m.y2 = RoundHalfEvenF(m.y2, 4);
            const int16_t d = MemberDirection(m);
            if (d == 9) {
                // Remove it; the ridge moved into this slot is looked at next.
                int32_t end = i + 1;
                while (end < cap && !IsEmptySlot(s[end].x1)) ++end;
                for (int32_t j = i; j + 1 < end; ++j) s[j] = s[j + 1];
                // After the shift the last slot of the run still holds a copy of its ridge;
                // without clearing it that ridge would stand twice. The index is not advanced.
                s[end - 1] = MemberRec{};
                continue;
            }
            if (d >= 5 && d <= 8) {
                MemberOrder(m);
                // MemberOrder turns only the coordinates, so p1 and p2 are exchanged here to stay
                // with their ends.
                std::swap(m.p1, m.p2);
            }
            ++i;
        }
    }
}

// A sort of a kind's array that left every slot as it was (moved no
// record, turned, cleared or rounded nothing) would do so again while nobody
// changes the array: the array remembers it, and that sort is not run
// again (a save sorts twice, after an open that sorted).
template <typename Sort>
bool SortKept(int16_t k, Sort sort) {
    MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    if (a.Created() && a.SortedAs() == k) return false;
    // Starts as false, so a sort that does not report on it leaves no mark and runs again next
    // time. It is separate from the result, since a sort may round or clear a slot without moving
    // a record.
    bool unchanged = false;
    const bool moved = sort(a, &unchanged);
    if (unchanged) a.SortedAsSet(k);
    return moved;
}

bool SortOne(int16_t k) {
    switch (k) {
        case 1:
        case 12:
        case 15:
        case 23:
        case 27:
            return SortKept(k, [](MemberArray& a, bool* u) { return PointListSort(a, u); });
        case 2:
        case 4:
        case 5:
        case 6:
        case 7:
        case 9:
        case 10:
        case 13:
        case 16:
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
        case 24:
        case 25:
        case 26:
            return SortKept(k, [](MemberArray& a, bool* u) { return MemberArraySort(a, -1, u); });
        case 3:
        case 8:
        case 28:
            return SortKept(k, [](MemberArray& a, bool* u) { return MemberArraySort(a, 1, u); });
        case 11:
            // Its levels follow the storey count: tidied every time.
            RidgeTidy();
            return false;
        case 22:
            // The roof sort takes no array, so the argument is dropped, but the mark still goes on
            // this kind's own array.
            return SortKept(k, [](MemberArray&, bool* u) { return RoofArraySort(u); });
        case 29:
            if (gZoneNumbering) gZoneNumbering();
            return false;
        case 47:
        case 48:
        case 49:
        case 50:
        case 51:
        case 52:
        case 55:
        case 56:
            // Reports a change on every call, whether or not the order differed.
            PolygonArraySort(k);
            return true;
        default:
            return false;
    }
}

}  // namespace

bool MemberSort(int16_t kind, int16_t reportKind) {
    // Raised before sorting and even when nothing moves, since a sort may give members new
    // numbers.
    ++gMemberEdits;
    if (kind != 0) {
        const bool changed = SortOne(kind);
        return changed && (reportKind == 0 || reportKind == kind);
    }
    // reportKind filters only the result: MemberSort(0, 2) still sorts every kind in the range but
    // is true only if kind 2 changed. Zones and the polygon kinds lie above 28 and have to be
    // sorted by their own number.
    bool any = false;
    for (int16_t k = 1; k <= 28; ++k) {
        const bool changed = SortOne(k);
        if (changed && (reportKind == 0 || reportKind == k)) any = true;
    }
    return any;
}

int16_t MemberDirection(const MemberRec& m) { return SegmentDirection(m.x1, m.y1, m.x2, m.y2); }

// Changes the record's own coordinates and nothing else; a caller whose other fields belong to an
// end has to exchange them itself, as RidgeTidy does.
int16_t MemberOrder(MemberRec& m, int16_t rectFlag) {
    return SegmentOrder(m.x1, m.y1, m.x2, m.y2, rectFlag);
}

SegmentRec MemberLine(const MemberRec& m) { return {m.x1, m.y1, m.x2, m.y2}; }

int16_t PointOnMember(const MemberRec& m, float px, float py) {
    return PointOnSegment(m.x1, m.y1, m.x2, m.y2, px, py);
}

int16_t PointOnMemberPos(const MemberRec& m, float px, float py) {
    return PointOnMember(m, px, py);
}

int16_t PointInRectRec(const SegmentRec& r, float px, float py) {
    return PointInRect(r.x1, r.y1, r.x2, r.y2, px, py);
}

int16_t PointInMemberRect(const MemberRec& m, float px, float py, bool shrink) {
    float x1 = m.x1, y1 = m.y1, x2 = m.x2, y2 = m.y2;
    // Works on local copies, so the record is not turned. The shrink below needs x1, y1 to be the
    // lower corner, hence the ordering first: a side from 1 to 3 is then tested from 1.002 to
    // 2.998, which leaves points on the border outside.
    SegmentOrder(x1, y1, x2, y2, -1);
    if (shrink) {
        x1 += 0.002f;
        y1 += 0.002f;
        x2 -= 0.002f;
        y2 -= 0.002f;
    }
    return PointInRect(x1, y1, x2, y2, px, py);
}

float MemberLength(const MemberRec& m) {
    const float dx = m.x1 - m.x2, dy = m.y1 - m.y2;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace zel
