// Putting one wall on its line and growing the line along the beams and
// floors above, the cantilever test of a balcony, the sort of the wall-line
// table and the list of line positions of a storey.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/apptype.h"
#include "common/numrules.h"
#include "loads/derived_values.h"
#include "model/cadfunc.h"
#include "model/member_index.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "model/wooddata.h"
#include "model/zone_assign.h"
#include "model/zoning.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

// Line coordinates are stored to four decimals but positions are compared at three, so 3.6402 and
// 3.6404 count as the same position.
float R4(float v) { return RoundHalfEvenF(v, 4); }
bool Zero3(double v) { return RoundHalfEven(v, 3) == 0; }

// Calls f(number, record) for the used slots of a kind and level up to the
// first empty one, stopping when f returns true.
template <typename F>
void ScanUntil(int kind, int level, F f) {
    // EachUsedMemberWhile goes on while its callback returns true, so the stop signal of f has to
    // be inverted.
    EachUsedMemberWhile(kind, level, [&](int32_t i, const MemberRec& m) { return !f(i, m); });
}

struct Pt {
    float x, y;
};

// ScanUntil for a search around points that it may move: f(number, record)
// must do nothing for a member whose widened box holds none of the points
// that points() gives at that moment. While a member grid is open, only the
// members the grid holds near the points are offered, in number order, as
// the whole scan would reach them; without one, every member.
template <typename Points, typename F>
void ScanNear(int kind, int level, Points points, F f) {
    if (!MemberIndexActive()) {
        ScanUntil(kind, level, f);
        return;
    }
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    if (!a.HasLevel(level)) return;
    std::vector<int32_t> near;
    // The number offered last. Accepting only larger numbers offers a member at most once and
    // keeps ascending order even after the points have moved.
    int32_t after = 0;
    for (;;) {
        int32_t next = 0;
        // The points are fetched again on each round because f may have moved them. The smallest
        // number beyond the last one wins over all points: with 2 done and the grid giving 2, 7
        // and 5, the next is 5.
        for (const Pt& p : points()) {
            MemberIndexQuery(kind, level, IndexShape::kSegment, p.x, p.y, p.x, p.y, near);
            const auto it = std::upper_bound(near.begin(), near.end(), after);
            if (it != near.end() && (next == 0 || *it < next)) next = *it;
        }
        if (next == 0) return;
        after = next;
        const MemberRec& m = a.At(level, next);
        if (IsUsedSlot(m.x1) && f(next, m)) return;
    }
}

bool OnExtension(const MemberRec& line, float px, float py) {
    const int16_t c = PointLineSide(line.x1, line.y1, line.x2, line.y2, px, py);
    return c == 6 || c == 7;
}

// The contiguous run of seismic floor rectangles of a storey that the line
// x = position (direction 1) or y = position (2) crosses, the run holding the
// key where the rectangles break; their number.
int YukaRangeGet(int16_t storey, int16_t direction, float position, float& start, float& end,
                 float key) {
    std::vector<std::pair<float, float>> spans;
    // These starting values come back as start 1000 and end -1 when no floor is crossed, so a
    // caller must look at the returned count before using the range.
    float c = 1000, b = -1;
    // The floors across the line, through the member grid when one is open.
    constexpr float kFar = 1e6f;
    const float x0 = direction == 1 ? position : -kFar, x1 = direction == 1 ? position : kFar;
    const float y0 = direction == 1 ? -kFar : position, y1 = direction == 1 ? kFar : position;
    EachUsedMemberNear(kind::kEyuka, storey, IndexShape::kSegment, x0, y0, x1, y1,
                       [&](int32_t, const MemberRec& r) {
        const float lo = direction == 1 ? r.x1 : r.y1;
        const float hi = direction == 1 ? r.x2 : r.y2;
        // A rectangle whose edge lies on the line counts as crossed, to three decimals.
        if (RoundHalfEven(static_cast<double>(lo) - position, 3) > 0 ||
            RoundHalfEven(static_cast<double>(position) - hi, 3) > 0)
            return;
        const float a = direction == 1 ? r.y1 : r.x1;
        const float z = direction == 1 ? r.y2 : r.x2;
        spans.emplace_back(a, z);
        c = std::min(c, a);
        b = std::max(b, z);
    });
    const int n = static_cast<int>(spans.size());
    if (n <= 1) {
        start = c;
        end = b;
        return n;
    }
    // Ordered by start, so that the search for breaks below need only compare neighbours.
    for (int j = 0; j < n; ++j)
        for (int k = j + 1; k < n; ++k)
            if (spans[static_cast<size_t>(k)].first < spans[static_cast<size_t>(j)].first)
                std::swap(spans[static_cast<size_t>(j)], spans[static_cast<size_t>(k)]);
    end = 0;
    start = c;
    // Walks the touching rectangles until a break closes a run holding the key. Spans 0-3, 3-6 and
    // 8-12 with key 5 stop at the break after 6 and give 0 to 6; with key 10 the run restarts at 8
    // and the lines below supply its end, 12.
    for (int j = 0; j + 1 < n; ++j) {
        if (spans[static_cast<size_t>(j)].second == spans[static_cast<size_t>(j + 1)].first)
            continue;
        end = spans[static_cast<size_t>(j)].second;
        if (RoundHalfEven(static_cast<double>(start) - key, 3) <= 0 &&
            RoundHalfEven(static_cast<double>(key) - end, 3) <= 0)
            break;
        start = spans[static_cast<size_t>(j + 1)].first;
    }
    // The last run has no break after it, so its end is still missing here and is taken from the
    // overall end.
    if (key > end) end = b;
    // A key in a gap belongs to no run and gets the whole width: key 7 in the example gives 0 to
    // 12.
    if (start >= key) start = c;
    return n;
}

}  // namespace

// Finds or opens the line entry a wall belongs to, then widens it in turn by the beams above, the
// floors and balconies above, and the storey's own floor. With a non-zero mode, a wall that joins
// an existing line returns its number without widening it. The result is 0 for an unreadable wall
// or a direction above 4, and also when a wall of direction 3 or 4 opens a new entry.
int16_t VQEJiku::SearchEWallLine(int16_t storey, int32_t wall, int16_t mode) {
    const int kind = wall > 0 ? kind::kEwall : kind::kPEwall;
    MemberRec w;
    if (MemberGet(kind, storey, std::abs(wall), w) == 0) return 0;
    MemberRec seg;
    seg.x1 = R4(w.x1);
    seg.y1 = R4(w.y1);
    seg.x2 = R4(w.x2);
    seg.y2 = R4(w.y2);
    const int16_t d = MemberDirection(seg);
    const float m = w.p4 != 0 ? w.p5 : 0.0f;
    LineExtentList& list = w_.extents;
    std::vector<int> candidates;

    // Walls of directions 3 and 4 are entered by their midpoint alone and are not widened; two of
    // them share an entry when their midpoints agree to three decimals.
    if (d >= 3) {
        if (d > 4) return 0;
        const float mx = (seg.x1 + seg.x2) / 2, my = (seg.y1 + seg.y2) / 2;
        auto same = [&](int i) {
            const MemberRec* e = list.At(storey, d, i);
            return Zero3(static_cast<double>(e->x1) - mx) && Zero3(static_cast<double>(e->y1) - my);
        };
        MemberRec key;
        key.x1 = mx;
        if (list.Candidates(storey, d, key, candidates)) {
            for (const int i : candidates)
                if (same(i)) return static_cast<int16_t>(i);
        } else {
            for (int i = 1; i <= list.Count(); ++i)
                if (same(i)) return static_cast<int16_t>(i);
        }
        const int added = list.Append();
        MemberRec* e = list.At(storey, d, added);
        e->x1 = R4(mx);
        e->y1 = R4(my);
        // The entry was written through a pointer, so the list has to be told which one changed.
        list.Changed(storey, d, added);
        return 0;
    }
    // A line of direction 1 runs along Y at a fixed x, so the offset of an inclined frame moves x;
    // for direction 2 it moves y.
    if (d == 1) {
        seg.x1 += m;
        seg.x2 += m;
    } else {
        seg.y1 += m;
        seg.y2 += m;
    }

    // The first line, in entry order, the wall lies on or continues.
    auto joins = [&](int i) {
        const MemberRec& e = *list.At(storey, d, i);
        const RelationCode r = MemberRelation(seg, e);
        if (std::abs(r) > 6) return true;
        // A wall that does not touch the line still joins it when one of its ends lies on the
        // line's extension, so walls with a gap between them on one axis share an entry.
        return r == 0 && (OnExtension(e, seg.x1, seg.y1) || OnExtension(e, seg.x2, seg.y2));
    };
    int found = 0;
    if (list.Candidates(storey, d, seg, candidates)) {
        for (const int i : candidates)
            if (joins(i)) {
                found = i;
                break;
            }
    } else {
        for (int i = 1; i <= list.Count() && found == 0; ++i)
            if (joins(i)) found = i;
    }
    if (found != 0 && mode != 0) return static_cast<int16_t>(found);
    if (found == 0) {
        // An entry left empty for this storey and direction is reused before the list grows.
        found = list.FirstEmpty(storey, d);
        if (found == 0) found = list.Append();
        MemberRec& e = *list.At(storey, d, found);
        e.x1 = seg.x1;
        e.y1 = seg.y1;
        e.x2 = seg.x2;
        e.y2 = seg.y2;
    }
    MemberRec& line = *list.At(storey, d, found);

    // Beams of the level above carried by the walls: the line runs on along
    // collinear beams that meet end to end.
    float px = seg.x1, py = seg.y1;
    // The search point starts at the wall's first end and jumps to the line's far end after each
    // beam. Beams are offered once, in number order: beam 3 from 0 to 4 and then beam 5 from 4 to
    // 8 carry a wall starting at 0 on to 8.
    ScanNear(
        kind::kGird, storey + 1, [&] { return std::array<Pt, 1>{Pt{px, py}}; },
        [&](int32_t, const MemberRec& b) {
            if (MemberDirection(b) != d || PointOnMember(b, px, py) == 0) return false;
            line.x1 = std::min(line.x1, seg.x1);
            line.y1 = std::min(line.y1, seg.y1);
            line.x2 = std::max(line.x2, seg.x2);
            line.y2 = std::max(line.y2, seg.y2);
            line.x1 = std::min(line.x1, R4(b.x1));
            line.y1 = std::min(line.y1, R4(b.y1));
            line.x2 = std::max(line.x2, R4(b.x2));
            line.y2 = std::max(line.y2, R4(b.y2));
            // A bearing wall standing at the new end may reach past the beam. The first one found
            // moves the end on, and the next beam is then looked for from there.
            ScanNear(
                kind::kEwall, storey, [&] { return std::array<Pt, 1>{Pt{line.x2, line.y2}}; },
                [&](int32_t, const MemberRec& o) {
                    if (MemberDirection(o) != d || PointOnMember(o, line.x2, line.y2) == 0)
                        return false;
                    line.x2 = std::max(line.x2, R4(o.x2));
                    line.y2 = std::max(line.y2, R4(o.y2));
                    return true;
                });
            px = line.x2;
            py = line.y2;
            return false;
        });

    // The floor and balconies of the level above carry the line further.
    auto extend = [&](const MemberRec& r, float& sx, float& sy, float& ex, float& ey) {
        // Moves an end only along the line's own axis, and only outward. The new end is written
        // back to the search points, so the next floor is tested against it: a line from 2 to 5
        // meeting a floor from 0 to 3 starts at 0 from then on.
        bool changed = false;
        const SegmentRec box{std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.x1, r.x2),
                             std::max(r.y1, r.y2)};
        // Here 0 means that the rectangle holds the point, unlike PointOnMember, where 0 means a
        // miss. This keeps to ScanNear's rule that a member away from the points changes nothing.
        if (PointInRectRec(box, sx, sy) == 0) {
            if (d == 1 && box.y1 < line.y1) {
                line.y1 = sy = box.y1;
                changed = true;
            } else if (d == 2 && box.x1 < line.x1) {
                line.x1 = sx = box.x1;
                changed = true;
            }
        }
        if (PointInRectRec(box, ex, ey) == 0) {
            if (d == 1 && box.y2 > line.y2) {
                line.y2 = ey = box.y2;
                changed = true;
            } else if (d == 2 && box.x2 > line.x2) {
                line.x2 = ex = box.x2;
                changed = true;
            }
        }
        return changed;
    };
    if (storey < TopStoreyOfGroup()) {
        const int level = storey + 1;
        float sx = line.x1, sy = line.y1, ex = line.x2, ey = line.y2;
        auto ends = [&] { return std::array<Pt, 2>{Pt{sx, sy}, Pt{ex, ey}}; };
        // A floor passed over early in a scan may touch the line once a later one has moved its
        // end, so the scan is repeated. The floor count plus one limits the passes.
        const int32_t passes = MemberCount(kind::kEyuka, level) + 1;
        for (int32_t pass = 0; pass < passes; ++pass) {
            bool changed = false;
            ScanNear(kind::kEyuka, level, ends, [&](int32_t, const MemberRec& r) {
                changed |= extend(r, sx, sy, ex, ey);
                return false;
            });
            if (!changed) break;
            // Whether a floor reaches beyond the line's end.
            bool beyond = false;
            // The prepared reach of the level saves a scan over its floors; the scan below serves
            // when no reach is set or it lacks this level.
            if (floorReach_ && static_cast<size_t>(level) < floorReach_->size()) {
                const FloorReach& f = (*floorReach_)[static_cast<size_t>(level)];
                beyond = f.any && (d == 1 ? f.maxY > ey : f.maxX > ex);
            } else {
                ScanUntil(kind::kEyuka, level, [&](int32_t, const MemberRec& r) {
                    beyond = d == 1 ? std::max(r.y1, r.y2) > ey : std::max(r.x1, r.x2) > ex;
                    return beyond;
                });
            }
            if (!beyond) break;
        }
        // Balconies are taken after the floors, in a single pass. One with p2 = 0 or one that is
        // cantilevered does not carry the line further.
        ScanNear(kind::kEbalc, level, ends, [&](int32_t i, const MemberRec& r) {
            if (r.p2 != 0 && !KatamotiBalc(i, static_cast<int16_t>(level)))
                extend(r, sx, sy, ex, ey);
            return false;
        });
    }

    // The storey's own floor: the run of rectangles the line crosses.
    float start = 0, end = 0;
    // The line's far end is the key, so on a broken floor the run around that end counts. With
    // floors 0-6 and 8-12, a line from 1 to 5 grows to 0 to 6 and does not cross the gap.
    const float pos = d == 1 ? line.x1 : line.y1;
    const float key = d == 1 ? line.y2 : line.x2;
    if (YukaRangeGet(storey, d, pos, start, end, key) >= 1) {
        float& lo = d == 1 ? line.y1 : line.x1;
        float& hi = d == 1 ? line.y2 : line.x2;
        lo = std::min(lo, start);
        hi = std::max(hi, end);
    }
    // The line was widened through a reference; without this call the list would not learn of its
    // new extent.
    list.Changed(storey, d, found);
    return static_cast<int16_t>(found);
}

// Counts the corners lying outside the wall outline of the storey below and calls the balcony
// cantilevered from two corners up. A positive index is a rectangular balcony, a negative one a
// polygon; index 0 and unreadable members give false.
bool VQEJiku::KatamotiBalc(int32_t index, int16_t level) const {
    if (index == 0) return false;
    const int storey = level - 1;
    const PointList empty(1);
    const PointList& outline =
        storey >= 1 && storey <= kWallStoreys ? w_.outline[static_cast<size_t>(storey)] : empty;
    float minX = 10000, minY = 10000, maxX = -1, maxY = -1;
    PolygonBounds(outline, minX, minY, maxX, maxY);
    auto outside = [&](float x, float y, int16_t edgeFlag) {
        return PointInPolygonRay(outline, x, y, minX, minY, maxX, maxY, edgeFlag) == 2;
    };
    int out = 0;
    if (index > 0) {
        MemberRec r;
        if (MemberGet(kind::kEbalc, level, index, r) == 0) return false;
        out += outside(r.x1, r.y1, 0);
        out += outside(r.x1, r.y2, 1);
        out += outside(r.x2, r.y1, 1);
        out += outside(r.x2, r.y2, 1);
    } else {
        PolyRec p;
        if (!PolyMemberGet(kind::kEyuka3, level, -index, p) || IsEmptySlot(p.x[0])) return false;
        // An x of 0 ends the vertex list, so unused places in the record are not counted as
        // corners.
        for (size_t v = 0; v < p.x.size() && p.x[v] != 0; ++v) out += outside(p.x[v], p.y[v], 0);
    }
    return out > 1;
}

// Sorts the entries of each storey and slot by position, moving whole records. Entries with ld = 0
// are parked at 900 so that they go last, then set back to 0; real positions must therefore stay
// below 900. Positions 3.64, 0 without ld and 0 with ld 1.8 come out as the line at 0, the one at
// 3.64 and the empty entry.
void VQEJiku::WallLineSort() {
    const int n = w_.lines.Count();
    for (int slot = 1; slot <= 4; ++slot)
        for (int s = FirstStorey(); s <= TopStoreyOfGroup(); ++s) {
            for (int e = 1; e <= n; ++e) {
                EWallLineInfo& r = *w_.lines.At(s, slot, e);
                // A line at position 0 keeps its place in the order.
                if (r.ld != 0)
                    r.ld = RoundHalfEvenF(r.ld, 3);
                else
                    r.pos = 900;
            }
            for (int k = 1; k < n; ++k)
                for (int l = k + 1; l <= n; ++l) {
                    EWallLineInfo& a = *w_.lines.At(s, slot, k);
                    EWallLineInfo& b = *w_.lines.At(s, slot, l);
                    if (a.pos > b.pos) std::swap(a, b);
                }
            for (int e = 1; e <= n; ++e) {
                EWallLineInfo& r = *w_.lines.At(s, slot, e);
                if (r.pos == 900) r.pos = 0;
            }
        }
}

// Gives the ld of a line when it belongs to the current zone, else 0. A non-zero flag also drops
// entries whose wallDir is above 2. With zone calculation off or no zone records, ld is returned
// without a zone test.
float VQEJiku::ZoneLineLd(int16_t storey, int16_t direction, int16_t entry, int16_t side,
                          int16_t flag) const {
    const EWallLineInfo* e = w_.lines.At(storey, SideSlot(direction, side), entry);
    if (!e) return 0;
    if (flag != 0 && e->wallDir > 2) return 0;
    if (gModel.ZoneCalcOn == 0 || gModel.ZoneRecordCount <= 0) return e->ld;
    // The extent of the line trimmed to the bearing walls on it.
    MemberRec trimmed;
    trimmed.x1 = e->x1;
    trimmed.y1 = e->y1;
    trimmed.x2 = e->x2;
    trimmed.y2 = e->y2;
    // Both values lie outside the range accepted below, so a line on which no wall is found keeps
    // its full extent. Walls at 2-4 and 7-9 trim a line from 0 to 12 down to 2 to 9.
    float lo = 999, hi = 0;
    ScanUntil(kind::kEwall, storey, [&](int32_t, const MemberRec& w) {
        if (!InCurrentZone(w.zone)) return false;
        if (direction == 1 && w.x1 == e->x1 && w.x2 == e->x1) {
            lo = std::min(lo, std::min(w.y1, w.y2));
            hi = std::max(hi, std::max(w.y1, w.y2));
        } else if (direction == 2 && w.y1 == e->y1 && w.y2 == e->y1) {
            lo = std::min(lo, std::min(w.x1, w.x2));
            hi = std::max(hi, std::max(w.x1, w.x2));
        }
        return false;
    });
    float& start = direction == 1 ? trimmed.y1 : trimmed.x1;
    float& end = direction == 1 ? trimmed.y2 : trimmed.x2;
    if (lo < 900 && lo > start) start = lo;
    if (hi > 0 && hi < end) end = hi;
    // Zone n is bit n of the mask, so zone 3 tests the value 8; the clamp keeps the shift within
    // bits 0 to 14.
    const int bit = 1 << std::clamp<int>(gModel.CurrentZone, 0, 14);
    return (ZoneMaskOfMember(trimmed, kind::kEwall) & bit) != 0 ? e->ld : 0.0f;
}

// Collects the line positions of a storey and the one above, and of the one below too when storey
// is negative, then adds the outer walls. The list is framed by 0 and 999 and the result is the
// index of its last item: 3.64 and 7.28 give 0, 3.64, 7.28, 999 and return 3. With no position it
// holds two zeros and returns 1. If no wall lines can be had it returns 0 and leaves positions
// untouched.
int16_t VQEJiku::ZoneXYPos(int16_t storey, int16_t direction, std::vector<float>& positions,
                           int16_t flag) {
    const int16_t s = static_cast<int16_t>(std::abs(storey));
    const int n = w_.lines.Count();
    if (GetEWallLines(CurrentAppType) == 0) return 0;
    const WallLineSlot slot = SideSlot(direction, 1);
    std::vector<float> v;
    auto posOf = [&](int16_t st, int k) {
        const EWallLineInfo* e = w_.lines.At(st, slot, k);
        return e ? e->pos : 0.0f;
    };
    for (int16_t k = 1; k <= n; ++k) {
        if (ZoneLineLd(s, direction, k, 0, flag) > 0) v.push_back(posOf(s, k));
        if (s < TopStoreyOfGroup() &&
            ZoneLineLd(static_cast<int16_t>(s + 1), direction, k, 0, 0) > 0)
            v.push_back(posOf(static_cast<int16_t>(s + 1), k));
        if (storey < 0 && ZoneLineLd(static_cast<int16_t>(s - 1), direction, k, 0, 0) > 0)
            v.push_back(posOf(static_cast<int16_t>(s - 1), k));
    }
    for (int16_t bound = 1; bound <= 2; ++bound) {
        // An outer wall position is added only when it is above 0 and a wall is found on that
        // axis.
        const float b = OutSideWall(s, direction, bound);
        if (b > 0 && WallOnAxisFind(s, direction, b, 0) != 0) v.push_back(b);
    }
    // The later of two positions equal to three decimals becomes 999, which sorts to the end and
    // is then dropped with the loop below.
    for (size_t j = 0; j < v.size(); ++j)
        for (size_t k = j + 1; k < v.size(); ++k)
            if (Zero3(static_cast<double>(v[j]) - v[k])) v[k] = 999;
    std::sort(v.begin(), v.end());
    while (!v.empty() && v.back() >= 999) v.pop_back();
    positions.assign(1, 0.0f);
    positions.insert(positions.end(), v.begin(), v.end());
    positions.push_back(v.empty() ? 0.0f : 999.0f);
    return static_cast<int16_t>(v.size() + 1);
}

}  // namespace zel
