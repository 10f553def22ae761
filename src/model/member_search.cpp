/*
 * Searches the member store by position; a found member is given as its slot number, counted from
 * 1, and 0 means none. Some searches ask the member index for candidates near a point or segment,
 * others walk the slots of a level, and an exact test on the record then decides. In some
 * functions the result also carries the kind: a cantilever comes back negative, an RC beam as 1000
 * plus its number. The store and the model settings are globals, only read here.
 */
#include "model/member_search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/cadfunc.h"
#include "model/member_index.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zone_levels.h"

namespace zel {

// A kind or level that is not there gives 0, like a search without a hit. With ZoningSetting at 2
// or more the member's own level must also equal offset to 3 decimals; below that, offset is
// ignored.
int32_t MemberAtPointFind(int16_t k, int16_t level, float x, float y, float offset,
                          int16_t dirFilter, bool endsAccepted, int32_t excluded) {
    if (k < 0 || k >= static_cast<int16_t>(gMembers.plain.size())) return 0;
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    if (!a.HasLevel(level)) return 0;
    const bool zoned = gModel.ZoningSetting >= 2;
    return FirstSlotNear(k, level, IndexShape::kSegment, x, y, x, y, [&](int32_t i,
                                                                       const MemberRec& m) {
        if (i == excluded) return false;
        if (zoned && !ZeroAt(ZoneLevelOfMemberEx(level, m.zone, m.p4) - offset, 3)) return false;
        const int16_t pos = PointOnMember(m, x, y);
        if (pos == 0) return false;
        if (dirFilter > 0) {
            // With a filter the direction alone decides; a cantilever runs
            // from its tip to its fixed end, against the filter.
            const int16_t d = MemberDirection(m);
            // Opposite directions are 4 apart: a filter of 1 takes a beam of direction 1 but a
            // cantilever of direction 5.
            return k == kind::kCgrd ? std::abs(d - dirFilter) == 4 : d == dirFilter;
        }
        if (k == kind::kCgrd) return pos != 3;
        return endsAccepted || pos == 2;
    });
}

// At level 2 of a mixed structure an RC beam wins over the other kinds, and those are looked at
// only when Mix2FlorKind is 1: beams first, then cantilevers. Level -2 asks for the RC beams of
// level 2 alone. Elsewhere only beams are searched.
int32_t GirdThroughPoint(float x, float y, int16_t level, float offset, int16_t dirFilter,
                         bool endsAccepted, int32_t excluded) {
    // The excluded member is a reference too: a beam number does not hide the
    // cantilever or RC beam of the same number.
    auto find = [&](int16_t k, int16_t lv) {
        // Undoes the coding of the result for the kind at hand: 1007 skips RC beam 7, -7
        // cantilever 7, 7 beam 7. The other kinds get 0, which skips nothing.
        const int32_t skip = k == kind::kRcGird ? (excluded > 1000 ? excluded - 1000 : 0)
                             : k == kind::kCgrd ? (excluded < 0 ? -excluded : 0)
                                                : (excluded > 0 && excluded < 1000 ? excluded : 0);
        return MemberAtPointFind(k, lv, x, y, offset, dirFilter, endsAccepted, skip);
    };
    if (level == -2) {
        const int32_t rc = find(kind::kRcGird, 2);
        return rc > 0 ? 1000 + rc : 0;
    }
    if (level < 1) return 0;
    if (level == 2 && gModel.MixStructureKind != 0) {
        if (const int32_t rc = find(kind::kRcGird, 2); rc > 0) return 1000 + rc;
        if (gModel.Mix2FlorKind != 1) return 0;
        if (const int32_t g = find(kind::kGird, 2); g > 0) return g;
        const int32_t c = find(kind::kCgrd, 2);
        return c > 0 ? -c : 0;
    }
    return find(kind::kGird, level);
}

int32_t ColumnsOnLine(float x1, float y1, float x2, float y2, int16_t storey,
                      std::vector<int32_t>& out) {
    out.clear();
    const MemberArray& a = gMembers.plain[kind::kColm];
    if (!a.HasLevel(storey)) return 0;
    // The segment's box widened beyond the tolerances of the exact test: the
    // member grid, when one is open, narrows the columns to look at.
    MemberRec seg;
    seg.x1 = x1;
    seg.y1 = y1;
    seg.x2 = x2;
    seg.y2 = y2;
    const float m = NearMargin(seg);
    EachUsedMemberNear(kind::kColm, storey, IndexShape::kPoint, std::min(x1, x2) - m,
                       std::min(y1, y2) - m, std::max(x1, x2) + m, std::max(y1, y2) + m,
                       [&](int32_t i, const MemberRec& c) {
                           if (PointOnSegment(x1, y1, x2, y2, c.x1, c.y1) != 0) out.push_back(i);
                       });
    return static_cast<int32_t>(out.size());
}

namespace {

// Calls f(number, record) for the slots of a level up to the first empty
// one, deleted slots included; f returns true to stop.
template <typename F>
int32_t FirstSlot(const MemberArray& a, int16_t level, F f) {
    if (!a.HasLevel(level)) return 0;
    const MemberRec* s = a.LevelData(level);
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec& m = s[i - 1];
        // An empty slot can end the level only because the reader has marked the gaps before the
        // last record as deleted.
        if (IsEmptySlot(m.x1)) break;
        if (!IsDeletedSlot(m.x1) && f(i, m)) return i;
    }
    return 0;
}

bool Within(float a, float b) { return std::fabs(a - b) < 0.001f; }

}  // namespace

int32_t MemberThroughPoint(int16_t level, float x, float y, int16_t k, int32_t skip) {
    if (k < 1 || k >= static_cast<int16_t>(gMembers.plain.size())) return 0;
    const int32_t n = FirstSlot(
        gMembers.plain[static_cast<size_t>(k)], level, [&](int32_t i, const MemberRec& m) {
            if (i == skip) return false;
            const int16_t pos = PointSegmentPos(m.x1, m.y1, m.x2, m.y2, x, y);
            if (pos == 0) return false;
            return !(k == kind::kCgrd && pos == 1);
        });
    return k == kind::kCgrd ? -n : n;
}

// A negative start, the form in which a cantilever is returned, leaves out the beams and goes on
// with higher numbers: -3 looks at cantilevers from 4. Level 1 and below give beams only.
int32_t GirdOrCantiAtPoint(float x, float y, int16_t level, int32_t start) {
    auto on = [&](int32_t from) {
        // from is captured by value: it is a parameter of on, gone by the time the search calls
        // the inner function.
        return [&, from](int32_t i, const MemberRec& m) {
            return i > from && PointOnMember(m, x, y) != 0;
        };
    };
    if (start >= 0) {
        if (const int32_t g =
                FirstSlotNear(kind::kGird, level, IndexShape::kSegment, x, y, x, y, on(start));
            g > 0)
            return g;
    }
    if (level <= 1) return 0;
    const int32_t c = FirstSlotNear(kind::kCgrd, level, IndexShape::kSegment, x, y, x, y,
                                    on(std::abs(start)));
    return c > 0 ? -c : 0;
}

// Matches a cantilever's second point to the beam's first; one with p1 of 50 or more is passed
// over. The number is returned positive here.
int32_t CantiEndAtGirdStart(int16_t level, int32_t girdNo) {
    const MemberArray& g = gMembers.plain[kind::kGird];
    if (!g.Has(level, girdNo)) return 0;
    const MemberRec b = g.At(level, girdNo);
    return FirstSlot(gMembers.plain[kind::kCgrd], level, [&](int32_t, const MemberRec& c) {
        return c.p1 < 50.0f && SamePointAt(c.x2, c.y2, b.x1, b.y1, 3);
    });
}

int32_t GirdEndAtPoint(int16_t level, float x, float y, int16_t end) {
    return FirstSlot(gMembers.plain[kind::kGird], level, [&](int32_t, const MemberRec& m) {
        return end == 1 ? SamePointAt(m.x1, m.y1, x, y, 3) : SamePointAt(m.x2, m.y2, x, y, 3);
    });
}

// The ends must match in order: a member from (0,0) to (3,0) is not found by a seg from (3,0) to
// (0,0).
int32_t MemberRecordFind(const MemberArray& a, int16_t level, const MemberRec& seg) {
    return FirstSlot(a, level, [&](int32_t, const MemberRec& m) {
        return Within(m.x1, seg.x1) && Within(m.y1, seg.y1) && Within(m.x2, seg.x2) &&
               Within(m.y2, seg.y2);
    });
}

// Goes on past empty and deleted slots up to the capacity and compares coordinates alone, so seg's
// x1 must not be one of the slot marks.
int32_t MemberRecordFindAll(const MemberArray& a, int16_t level, const MemberRec& seg) {
    if (!a.HasLevel(level)) return 0;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec& m = a.At(level, i);
        if (Within(m.x1, seg.x1) && Within(m.y1, seg.y1) && Within(m.x2, seg.x2) &&
            Within(m.y2, seg.y2))
            return i;
    }
    return 0;
}

int32_t MemberStartFind(const MemberArray& a, int16_t level, float x, float y) {
    return FirstSlot(
        a, level, [&](int32_t, const MemberRec& m) { return Within(m.x1, x) && Within(m.y1, y); });
}

// The position leaves the search through pos and the slot number is dropped; without a hit pos is
// 0.
int16_t CantiPointPos(float x, float y, int16_t level) {
    int16_t pos = 0;
    FirstSlot(gMembers.plain[kind::kCgrd], level, [&](int32_t, const MemberRec& m) {
        pos = PointOnMember(m, x, y);
        return pos != 0;
    });
    return pos;
}

// The highest number in use, not a count of live columns: with slots 1 and 3 filled and 2 deleted
// it is 3.
int32_t ColumnSlotCount(int16_t level) {
    const MemberArray& a = gMembers.plain[kind::kColm];
    if (!a.HasLevel(level)) return 0;
    for (int32_t i = a.Capacity(); i >= 1; --i)
        if (!IsEmptySlot(a.At(level, i).x1)) return i;
    return 0;
}

int32_t CantiThroughPoint(float x, float y, int16_t level, float offset) {
    return MemberAtPointFind(kind::kCgrd, level, x, y, offset, 0, true, 0);
}

int32_t PurlinThroughPoint(float x, float y, int16_t level) {
    return MemberAtPointFind(kind::kMoya, level, x, y, 0, 0, false, 0);
}

// The used-slot test keeps a deleted column's marker x out of the search. The result keeps
// GirdThroughPoint's coding, so it can be negative or above 1000.
int32_t GirdUnderColumnTop(int32_t colmNo, int16_t storey) {
    const MemberArray& c = gMembers.plain[kind::kColm];
    if (!c.Has(storey, colmNo) || !IsUsedSlot(c.At(storey, colmNo).x1)) return 0;
    const MemberRec& col = c.At(storey, colmNo);
    return GirdThroughPoint(col.x1, col.y1, storey, ZoneLevelOfMember(storey, col.zone), 0, true,
                            0);
}

// Slots count from 1, so an excluded of 0 leaves no member out. The sign of the relation is
// ignored, only its size decides.
int32_t LineMemberOverlapFind(int16_t level, int16_t k, const MemberRec& seg, int32_t excluded) {
    if (k < 1 || k >= static_cast<int16_t>(gMembers.plain.size())) return 0;
    // A member lying along seg overlaps its box: the member grid, when one
    // is open, narrows the search (the first in number order either way).
    return FirstSlotNear(k, level, IndexShape::kSegment, seg.x1, seg.y1, seg.x2, seg.y2,
                         [&](int32_t i, const MemberRec& m) {
                             return i != excluded && std::abs(MemberRelation(m, seg)) > 6;
                         });
}

}  // namespace zel
