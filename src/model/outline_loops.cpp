/*
 * Chains the loose edge segments of a floor or roof outline into closed loops, turns a loop into a
 * polygon, and tells how points, walls and segments lie against it. Segments come from
 * OutlineSegmentsGet, which keeps results while an OutlineScope is open and remakes them when the
 * members change, or from StoreyOutlineMake. The state of a trace lives in each segment's p1: 0 is
 * free, kLoopVisiting is under way, and a closed loop gets its number. So p1 must be cleared
 * before SegmentLoopCheck, and LoopPolygonMake must run after it.
 */
#include "model/outline_loops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "common/numrules.h"
#include "model/cadfunc.h"
#include "model/member_index.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"

namespace zel {

namespace {

int Count(const SegmentList& list) { return static_cast<int>(list.size()); }
// Numbering from 1 leaves 0 to mean none and the sign to mean direction: i runs from end 1 to end
// 2, -i the other way. The index is not checked here, so callers test the range first.
MemberRec& Seg(SegmentList& list, int i) { return list[static_cast<size_t>(i - 1)]; }
const MemberRec& Seg(const SegmentList& list, int i) { return list[static_cast<size_t>(i - 1)]; }
// An empty segment, or one of no length, which has no direction to follow.
bool Used(const MemberRec& s) { return s.x1 > 0 && !SamePointAt(s.x1, s.y1, s.x2, s.y2, 4); }

bool Same3(float ax, float ay, float bx, float by) { return SamePointAt(ax, ay, bx, by, 3); }

// The higher y of a segment's ends (compared at 4 decimals).
float HigherEnd(const MemberRec& s) { return RoundTo(s.y2 - s.y1, 4) >= 0 ? s.y2 : s.y1; }

}  // namespace

namespace {

// What an outline of a level is made from: the used slots of the
// rectangle kind and its polygon twin, and the zone the calculation is on.
struct OutlineInputs {
    std::vector<MemberRec> rects;
    std::vector<PolyRec> polys;
    // The zone belongs to the inputs because edges of members outside it are skipped: the same
    // records give another outline once the zone changes.
    int16_t zoneOn = 0, zone = 0;

    static OutlineInputs Of(int16_t level, int rectKind) {
        OutlineInputs in;
        // The polygon twin's kind number is the rectangle's plus 30, as with 17 and 47 or 19 and
        // 49.
        Slots(gMembers.plain[static_cast<size_t>(rectKind)], level, MemberCount(rectKind, level),
              in.rects);
        Slots(gMembers.polys[static_cast<size_t>(rectKind + 30)], level,
              MemberCount(rectKind + 30, level), in.polys);
        in.zoneOn = gModel.ZoneCalcOn;
        in.zone = gModel.CurrentZone;
        return in;
    }
    bool operator==(const OutlineInputs& o) const {
        return zoneOn == o.zoneOn && zone == o.zone && Same(rects, o.rects) &&
               Same(polys, o.polys);
    }

private:
    template <typename T>
    static void Slots(const LevelArray<T>& a, int level, int32_t count, std::vector<T>& out) {
        // A missing level and an empty one both leave the vector empty, so they compare as equal
        // inputs.
        if (!a.HasLevel(level) || count <= 0) return;
        const T* d = a.LevelData(level);
        out.assign(d, d + std::min(count, a.Capacity()));
    }
    // Byte for byte (a record written again with the same values may differ
    // in its padding, which only makes the outline again).
    template <typename T>
    static bool Same(const std::vector<T>& a, const std::vector<T>& b) {
        // The sizes are compared first, so memcmp never reads past the shorter vector and gets no
        // null pointer from an empty one.
        return a.size() == b.size() &&
               (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
    }
};

// One finished outline for a level and kind, with the inputs it was made from. An empty list is
// kept too and stands for an outline that could not be made.
struct KeptOutline {
    int16_t level, kind;
    OutlineInputs inputs;
    SegmentList list;
};

struct OutlineKeeping {
    bool active = false;
    std::vector<KeptOutline> kept;
};
OutlineKeeping gOutlines;

// Makes the outline afresh and returns its segment count, or -1 for another kind or an empty
// result.
int OutlineSegmentsMake(int16_t level, int16_t kind, SegmentList& list) {
    list.clear();
    if (kind == 6) {
        EYukaOutlineMake(level, list);
    } else if (kind == 11) {
        EYaneOutlineMake(level, list, -1);
    } else {
        return -1;
    }
    if (list.empty()) return -1;
    for (MemberRec& s : list) {
        MemberOrder(s);
        // The edge makers leave the member number in p1; it has to go, since a trace takes only
        // segments with p1 0 as free.
        s.p1 = 0;
    }
    return Count(list);
}

}  // namespace

// Only the scope that finds keeping switched off becomes the outer one. A nested scope changes
// nothing, so its end does not throw away outlines the outer scope still uses.
OutlineScope::OutlineScope() : outer_(!gOutlines.active) {
    if (outer_) gOutlines.active = true;
}

OutlineScope::~OutlineScope() {
    if (outer_) gOutlines = OutlineKeeping{};
}

// Compares a fresh copy of the inputs with the kept one on each call, so a member edited inside
// the scope leads to a new outline. Outside a scope nothing is stored.
int OutlineSegmentsGet(int16_t level, int16_t kind, SegmentList& list) {
    if (!gOutlines.active || (kind != 6 && kind != 11))
        return OutlineSegmentsMake(level, kind, list);
    OutlineInputs inputs = OutlineInputs::Of(level, kind == 6 ? kind::kEyuka : kind::kEyane);
    auto it = std::find_if(gOutlines.kept.begin(), gOutlines.kept.end(),
                           [&](const KeptOutline& k) { return k.level == level && k.kind == kind; });
    if (it == gOutlines.kept.end() || !(it->inputs == inputs)) {
        // The insert may move the vector's storage, so the iterator is taken again from its
        // result.
        if (it == gOutlines.kept.end())
            it = gOutlines.kept.insert(it, KeptOutline{level, kind, {}, {}});
        it->inputs = std::move(inputs);
        // The returned count can be ignored: a failed make leaves the list empty, and the last
        // line turns that into -1 again.
        OutlineSegmentsMake(level, kind, it->list);
    }
    // The caller gets a copy and may mark or change its segments without touching the kept
    // outline.
    list = it->list;
    return list.empty() ? -1 : Count(list);
}

namespace {

// The ends of the segments in use by position, for the search of the
// segment that goes on from a point: cells ten times the 3-decimal match
// wide (a sorted list of cell and segment), so that a matching end lies in
// the point's cell or a neighbour.
class SegmentEnds {
public:
    explicit SegmentEnds(const SegmentList& list) {
        for (int i = 1; i <= Count(list); ++i) {
            const MemberRec& t = Seg(list, i);
            if (!Used(t)) continue;
            Put(i, t.x1, t.y1);
            Put(i, t.x2, t.y2);
        }
        // Sorted by x cell, then y cell, then segment number, which the binary search in Next
        // relies on.
        std::sort(ends_.begin(), ends_.end());
    }

    // As NextSegmentFind.
    int Next(const SegmentList& list, int s) const {
        // The sign of s picks the end to go on from: end 2 for a positive s, end 1 for a negative
        // one. The result is signed alike: i when segment i begins at the point, -i when it has to
        // be run backwards from its end 2.
        const int cur = std::abs(s);
        if (cur < 1 || cur > Count(list)) return 0;
        const MemberRec& c = Seg(list, cur);
        const float px = s > 0 ? c.x2 : c.x1;
        const float py = s > 0 ? c.y2 : c.y1;
        // Segments with an end that has no cell are candidates for every point, since the cell
        // search cannot reach them.
        near_ = anywhere_;
        int64_t cx = 0, cy = 0;
        if (Cell(px, cx) && Cell(py, cy)) {
            // Neighbour cells are needed because close ends can fall on two sides of a cell
            // border: 1.2396 and 1.2402 lie in cells 123 and 124. For each of the three columns
            // the wanted rows are contiguous in the sorted list. The search starts with number 0,
            // below any segment number, so no entry of the first cell is missed.
            for (int64_t dx = -1; dx <= 1; ++dx) {
                const auto lo = std::lower_bound(ends_.begin(), ends_.end(),
                                                 std::pair{std::pair{cx + dx, cy - 1}, 0});
                for (auto it = lo; it != ends_.end() && it->first.first == cx + dx &&
                                   it->first.second <= cy + 1;
                     ++it)
                    near_.push_back(it->second);
            }
        } else {
            for (const auto& e : ends_) near_.push_back(e.second);
        }
        // Candidates arrive in cell order and may repeat. Sorting by number makes the lowest
        // matching segment win, as in the plain scan of NextSegmentFind.
        std::sort(near_.begin(), near_.end());
        near_.erase(std::unique(near_.begin(), near_.end()), near_.end());
        for (const int i : near_) {
            if (i == cur) continue;
            const MemberRec& t = Seg(list, i);
            if (Same3(t.x1, t.y1, px, py)) return i;
            if (Same3(t.x2, t.y2, px, py)) return -i;
        }
        return 0;
    }

private:
    static constexpr double kCell = 0.01;
    static bool Cell(float v, int64_t& c) {
        // Written as a negated test so that NaN is refused too. The limit keeps the cell number
        // near 1e8 at most, well within the integer type.
        if (!(std::fabs(v) < 1e6f)) return false;
        c = static_cast<int64_t>(std::floor(v / kCell));
        return true;
    }
    // Both ends of a segment are put one after the other, so looking at the last entry is enough
    // to keep a segment from entering anywhere_ twice.
    void Put(int i, float x, float y) {
        int64_t cx = 0, cy = 0;
        if (Cell(x, cx) && Cell(y, cy))
            ends_.push_back({{cx, cy}, i});
        else if (anywhere_.empty() || anywhere_.back() != i)
            anywhere_.push_back(i);
    }

    std::vector<std::pair<std::pair<int64_t, int64_t>, int>> ends_;
    std::vector<int> anywhere_;
    // Scratch space kept between calls to save allocations. Next changes it although it is const,
    // so one object must not be searched from two threads at once.
    mutable std::vector<int> near_;
};

// What the traces of one list share: the ends by position, the free
// segments in the order a trace starts from them and in index order, and
// the segments under way. A trace only changes marks, and within the traces
// of a check a mark once set stays set (the trace that clears its marks
// ends the check), so the next start and the next free segment are found
// by passing over the marked ones.
struct LoopTracer {
    explicit LoopTracer(const SegmentList& list) : ends(list) {
        for (int i = 1; i <= Count(list); ++i) {
            const MemberRec& s = Seg(list, i);
            // The list may come in with segments still under way from an earlier trace; they must
            // be known here for Remark to reach them.
            if (s.p1 == kLoopVisiting) visiting.push_back(i);
            // A segment whose higher end is not above 0 cannot start a trace, but Free can still
            // hand it out for a restart.
            if (Used(s) && HigherEnd(s) > 0) starts.push_back(i);
        }
        // Highest first; of equal ones the first in the list.
        std::stable_sort(starts.begin(), starts.end(), [&](int a, int b) {
            return HigherEnd(Seg(list, a)) > HigherEnd(Seg(list, b));
        });
    }

    // The free segment with the highest end, the first of equal ones; 0 when
    // none.
    int Start(const SegmentList& list) {
        while (nextStart < starts.size() && Seg(list, starts[nextStart]).p1 != 0) ++nextStart;
        return nextStart < starts.size() ? starts[nextStart] : 0;
    }
    // The first free segment in the list; 0 when none.
    int Free(const SegmentList& list) {
        // Unlike Start, this walks the whole list, so it has to test for unused segments itself.
        while (nextFree <= Count(list) &&
               !(Seg(list, nextFree).p1 == 0 && Used(Seg(list, nextFree))))
            ++nextFree;
        return nextFree <= Count(list) ? nextFree : 0;
    }
    void Visit(MemberRec& s, int i) {
        s.p1 = kLoopVisiting;
        visiting.push_back(i);
    }
    // The segments under way take the mark `to`.
    void Remark(SegmentList& list, float to) {
        // The mark is tested again because a listed segment may have been changed since.
        for (const int i : visiting)
            if (Seg(list, i).p1 == kLoopVisiting) Seg(list, i).p1 = to;
        if (to != kLoopVisiting) visiting.clear();
    }

    SegmentEnds ends;
    std::vector<int> starts;
    // Both cursors only move forward. They stay right only while no mark goes back to 0 between
    // two traces that share this tracer.
    size_t nextStart = 0;
    int nextFree = 1;
    std::vector<int> visiting;
};

// Follows segments end to end from the highest free one and marks a closed loop with b. Returns
// the step count when the loop takes the whole list, minus the count when it closes on part of it
// or the step limit is reached, and 0 when nothing can start, an end has no continuation or the
// restarts run out. For two separate squares, n is 8: the first two traces return -4 each and the
// third returns 0.
int LoopTrace(LoopTracer& tracer, SegmentList& list, int16_t b) {
    const int n = Count(list);
    const float mark = static_cast<float>(b);
    const int start = tracer.Start(list);
    if (start == 0) return 0;

    int current = start;
    int e = 0;
    int steps = 0;
    int restarts = 0;
    for (;;) {
        MemberRec& c = Seg(list, std::abs(current));
        if (c.p1 == 0 && Used(c)) {
            const int next = tracer.ends.Next(list, current);
            if (next == 0) {
                // With e still 0 the very first segment leads nowhere, and segments under way are
                // set free again. A dead end met later leaves their marks in place.
                if (e == 0) tracer.Remark(list, 0);
                return 0;
            }
            // e is the segment at which the loop must arrive again to count as closed.
            if (e == 0) e = std::abs(current);
            tracer.Visit(c, std::abs(current));
            ++steps;
            if (std::abs(next) == e) {
                tracer.Remark(list, mark);
                return steps == n ? steps : -steps;
            }
            // Steps since the last restart plus the restarts may not exceed the list size, which
            // ends a walk that never gets back to e. The negative mark keeps these segments apart
            // from closed loops.
            if (steps + restarts == n) {
                tracer.Remark(list, -mark);
                return -steps;
            }
            current = next;
            continue;
        }
        // Ran into a marked segment: start again from the first free one;
        // what is marked so far joins the loop if it closes.
        const int free = tracer.Free(list);
        if (free == 0) {
            tracer.Remark(list, -mark);
            return 0;
        }
        if (++restarts == n) return 0;
        // A restart runs from end 2 of the free segment, and counting begins again. The count
        // returned therefore covers only the last run, while the mark also goes to segments
        // visited before it.
        current = free;
        e = free;
        steps = 0;
    }
}

}  // namespace

// A plain scan with the same tests in the same order as SegmentEnds::Next, so both must be changed
// together. End 1 is tested before end 2, so a segment matching with both gives the positive
// number.
int NextSegmentFind(const SegmentList& list, int s) {
    const int cur = std::abs(s);
    if (cur < 1 || cur > Count(list)) return 0;
    const MemberRec& c = Seg(list, cur);
    const float px = s > 0 ? c.x2 : c.x1;
    const float py = s > 0 ? c.y2 : c.y1;
    for (int i = 1; i <= Count(list); ++i) {
        if (i == cur) continue;
        const MemberRec& t = Seg(list, i);
        if (!Used(t)) continue;
        if (Same3(t.x1, t.y1, px, py)) return i;
        if (Same3(t.x2, t.y2, px, py)) return -i;
    }
    return 0;
}

// Builds a new tracer on each call, so marks changed between calls are taken into account.
int SegmentLoopTrace(SegmentList& list, int16_t /*level*/, int16_t b) {
    LoopTracer tracer(list);
    return LoopTrace(tracer, list, b);
}

// Numbers the loops 1, 2, 3 and so on until a trace returns 0. Returns 0 when one loop takes the
// whole list, or at the first negative trace with stopAtFirst; loopCount is then left as it was.
// Otherwise it returns the list size and sets loopCount.
int SegmentLoopCheck(SegmentList& list, int16_t /*level*/, int16_t& loopCount, bool stopAtFirst) {
    while (!list.empty() && list.back().x1 <= 0) list.pop_back();
    // Unused slots between used ones still count in n, so a single loop in such a list gives a
    // negative count instead of n.
    const int n = Count(list);
    LoopTracer tracer(list);
    for (int16_t b = 1;; ++b) {
        const int c = LoopTrace(tracer, list, b);
        // An empty list also gives 0 from the trace; the test on n sends it on to set loopCount to
        // 0.
        if (std::abs(c) == n && n > 0) return 0;
        if (c < 0 && stopAtFirst) return 0;
        if (c == 0) {
            loopCount = static_cast<int16_t>(b - 1);
            return n;
        }
    }
}

// Builds the polygon of loop 1 and returns its vertex count, 0 when no segment has that mark. Each
// marked segment gives one vertex, and the first is not repeated at the end.
int LoopPolygonMake(const SegmentList& list, PointList& polygon, int16_t /*level*/) {
    polygon = PointList(1);
    int first = 0;
    for (int i = 1; i <= Count(list) && first == 0; ++i)
        if (Seg(list, i).p1 == 1) first = i;
    if (first == 0) return 0;
    polygon.Add(Seg(list, first).x1, Seg(list, first).y1);
    const SegmentEnds ends(list);
    // The walk leaves the first segment by its end 1, the vertex just added. With edges AB, BC, CD
    // and DA the vertices come out as A, D, C, B.
    int current = -first;
    // Here i only counts the remaining marked segments; the order of the vertices comes from Next.
    for (int i = first + 1; i <= Count(list); ++i) {
        if (Seg(list, i).p1 != 1) continue;
        current = ends.Next(list, current);
        if (current == 0) break;
        const MemberRec& s = Seg(list, std::abs(current));
        // The far end is the new vertex: end 1 when the segment is run backwards, otherwise end 2.
        if (current < 0) {
            polygon.Add(s.x1, s.y1);
        } else {
            polygon.Add(s.x2, s.y2);
        }
    }
    return polygon.Count();
}

// Only segment ends are tested, not the stretch between them. A loop number that no segment
// carries gives false.
bool LoopInsideOutline(const SegmentList& list, const PointList& polygon, int16_t /*level*/,
                       int16_t b) {
    auto inside = [&](float x, float y) {
        const int16_t r = PointInPolygon(polygon, x, y);
        // Results other than 2 (outside) and negative ones count as inside, so an end on a vertex
        // of the polygon is accepted.
        return r >= 0 && r != 2;
    };
    bool any = false;
    for (const MemberRec& s : list) {
        if (s.p1 != static_cast<float>(b)) continue;
        any = true;
        if (!inside(s.x1, s.y1) || !inside(s.x2, s.y2)) return false;
    }
    return any;
}

// Mode 2 finds the upright edge of loop b with the largest x; other modes find the level edge with
// the smallest y. With level edges at 2, 5 and 9, a yLimit of 2 gives the one at 5, and a yLimit
// of 1000 or more sets no lower bound and gives the one at 2. Equal edges keep the first.
int LoopEdgeFind(const SegmentList& list, float yLimit, int16_t /*level*/, int16_t b,
                 int16_t mode) {
    int found = 0;
    float best = 0;
    for (int i = 1; i <= Count(list); ++i) {
        const MemberRec& s = Seg(list, i);
        if (s.p1 != static_cast<float>(b) || !Used(s)) continue;
        if (mode == 2) {
            if (s.x1 != s.x2 || s.x1 <= 0) continue;
            if (found == 0 || s.x1 > best) {
                found = i;
                best = s.x1;
            }
        } else {
            if (s.y1 != s.y2 || s.y1 >= 1000) continue;
            if (yLimit < 1000 && !(s.y1 > yLimit)) continue;
            if (found == 0 || s.y1 < best) {
                found = i;
                best = s.y1;
            }
        }
    }
    return found;
}

// Returns the direction of the polygon as 1 for a negative area and -1 for a positive one, the
// value OutlinePointKind takes as orientation. On 0 the caller's polygon is left unchanged.
int16_t KaiOutlinePolygon(int16_t storey, PointList& polygon) {
    SegmentList list;
    if (OutlineSegmentsGet(storey, 6, list) < 0) return 0;
    for (MemberRec& s : list) s.p1 = s.p2 = 0;
    int16_t loops = 0;
    // The result is not needed: LoopPolygonMake returns 0 when no segment got mark 1.
    SegmentLoopCheck(list, storey, loops, true);
    PointList pl;
    if (LoopPolygonMake(list, pl, storey) == 0) return 0;
    PointList copy = pl;
    float cx = 0, cy = 0, perimeter = 0;
    const float area = PolygonAreaCentroid(copy, cx, cy, perimeter);
    if (area == 0) return 0;
    polygon = std::move(pl);
    return area < 0 ? int16_t{1} : int16_t{-1};
}

// Collects j for a member with end 1 at the point and -j for one with end 2 there; a member with
// both ends there is listed twice. Kinds other than these two give an empty list.
int MembersAtPoint(int16_t level, int16_t kind, int32_t skip, float x, float y,
                   std::vector<int32_t>& out) {
    out.clear();
    if (kind != kind::kWall && kind != kind::kMune) return 0;
    EachUsedMemberNear(kind, level, IndexShape::kSegment, x, y, x, y, [&](int32_t j,
                                                                        const MemberRec& m) {
        if (j == skip || !InCurrentZone(m.zone)) return;
        if (Same3(m.x1, m.y1, x, y)) out.push_back(j);
        if (Same3(m.x2, m.y2, x, y)) out.push_back(-j);
    });
    return static_cast<int>(out.size());
}

int32_t WallOnSegmentFind(int16_t storey, const MemberRec& segment) {
    int32_t found = 0;
    // A wall sharing a length with the segment meets its box (through the
    // member grid when one is open).
    EachUsedMemberNearWhile(kind::kWall, storey, IndexShape::kSegment, segment.x1, segment.y1,
                            segment.x2, segment.y2, [&](int32_t j, const MemberRec& m) {
                                // Returning true goes on to the next member, so the search stops
                                // at the first wall that fits.
                                if (!InCurrentZone(m.zone)) return true;
                                if (std::abs(MemberRelation(m, segment)) > 6) found = j;
                                return found == 0;
                            });
    return found;
}

int32_t MuneAtEdgeEnd(int16_t level, const MemberRec& edge, float x, float y) {
    int32_t found = 0;
    EachUsedMember(kind::kMune, level, [&](int32_t j, const MemberRec& m) {
        // This walk has no early stop, so the test on found keeps the first match from being
        // replaced.
        if (found != 0 || !InCurrentZone(m.zone)) return;
        if (std::abs(MemberRelation(edge, m)) <= 6) return;
        if (Same3(m.x1, m.y1, x, y) || Same3(m.x2, m.y2, x, y)) found = j;
    });
    return found;
}

// Builds the outline polygon of a storey and returns its vertex count. OutlineSegmentFilter calls
// back here with a negative storey, which stands for the floors alone; that case must not use the
// filter, or the two would call each other without end.
int KaiOutlineMake(int16_t storey, PointList& polygon) {
    polygon = PointList(1);
    SegmentList list;
    if (StoreyOutlineMake(storey, list, OutlineSegmentFilter) == 0) return 0;
    for (MemberRec& s : list) s.p1 = s.p2 = 0;
    int16_t loops = 0;
    // With stopAtFirst a result other than 0 means that no loop closed, and the polygon stays
    // empty.
    if (SegmentLoopCheck(list, static_cast<int16_t>(std::abs(storey)), loops, true) != 0) return 0;
    return LoopPolygonMake(list, polygon, static_cast<int16_t>(std::abs(storey)));
}

// Returns 3 for a point outside, 0 for one inside, on an edge or at a vertex without a turn, and 1
// or 2 for the two directions of turn at a corner.
int16_t OutlinePointKind(const PointList& polygon, float x, float y, int16_t orientation) {
    const int lo = polygon.Lower(), hi = polygon.Upper();
    if (polygon.Count() == 0) return 3;
    const bool closed = polygon[hi].x == polygon[lo].x && polygon[hi].y == polygon[lo].y;
    const int last = closed ? hi - 1 : hi;  // the last distinct vertex
    // 0 stands for no vertex found, so the polygon's indices have to start above 0.
    int k = 0;
    for (int i = lo; i <= last && k == 0; ++i)
        if (Same3(polygon[i].x, polygon[i].y, x, y)) k = i;
    if (k == 0) {
        const int16_t r = PointInPolygon(polygon, x, y);
        if (r == 2 || r < 0) return 3;
        // A vertex the test found though the 3-decimal match did not.
        if (r > 100 && r < 1000) {
            // Results from 101 up name a vertex, counted from the lower index. In a closed square
            // with indices 1 to 5, 105 gives 5, the repeated first vertex, which becomes 1.
            k = r - 101 + lo;
            if (k > last) k = lo;
        } else {
            return 0;
        }
    }
    // Neighbours, passing over repeated vertices, which have no direction.
    auto prevOf = [&](int i) { return i == lo ? last : i - 1; };
    auto nextOf = [&](int i) { return i == last ? lo : i + 1; };
    int p = prevOf(k), q = nextOf(k);
    for (int guard = 0; guard < polygon.Count() && p != k &&
                        SamePointAt(polygon[p].x, polygon[p].y, polygon[k].x, polygon[k].y, 4);
         ++guard)
        p = prevOf(p);
    for (int guard = 0; guard < polygon.Count() && q != k &&
                        SamePointAt(polygon[q].x, polygon[q].y, polygon[k].x, polygon[k].y, 4);
         ++guard)
        q = nextOf(q);
    // All vertices lie on one spot, so there is no direction to compare. Past this line both
    // lengths are above 0 and can be divided by.
    if (p == k || q == k) return 0;
    const double ax = static_cast<double>(polygon[k].x) - polygon[p].x;
    const double ay = static_cast<double>(polygon[k].y) - polygon[p].y;
    const double bx = static_cast<double>(polygon[q].x) - polygon[k].x;
    const double by = static_cast<double>(polygon[q].y) - polygon[k].y;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    // This is the sine of the turn from the incoming to the outgoing edge: from (1, 0) to (0, 1)
    // it is 1, a left turn. Rounding makes tiny bends count as straight. Running the polygon the
    // other way flips the sign, which orientation makes up for.
    const double cross = RoundHalfEven((ax / la) * (by / lb) - (bx / lb) * (ay / la), 6);
    if (cross > 0) return orientation > 0 ? 1 : 2;
    if (cross < 0) return orientation > 0 ? 2 : 1;
    return 0;
}

int OutlineSegmentFilter(int16_t storey, SegmentList& list, int16_t mode) {
    PointList outline;
    // Without a floor outline there is nothing to compare with, and the list stays as it is.
    if (KaiOutlineMake(static_cast<int16_t>(-std::abs(storey)), outline) == 0) return Count(list);
    // An end that gives neither 1 nor 2, such as one on a vertex of the outline, does not remove
    // its segment.
    const int16_t want = mode == 1 ? 1 : 2;
    for (MemberRec& s : list) {
        if (!Used(s)) continue;
        if (PointInPolygon(outline, s.x1, s.y1) == want ||
            PointInPolygon(outline, s.x2, s.y2) == want)
            s.x1 = -s.x1;
    }
    auto same4 = [](float ax, float ay, float bx, float by) {
        return SamePointAt(ax, ay, bx, by, 4);
    };
    // Each segment taken out also takes along the first used segment that touches one of its ends,
    // and no more than that one.
    for (const MemberRec& j : list) {
        if (j.x1 >= 0) continue;
        const float jx1 = std::fabs(j.x1);
        for (MemberRec& k : list) {
            if (k.x1 <= 0) continue;
            if (same4(k.x1, k.y1, jx1, j.y1) || same4(k.x1, k.y1, j.x2, j.y2) ||
                same4(k.x2, k.y2, jx1, j.y1) || same4(k.x2, k.y2, j.x2, j.y2)) {
                // Set to 0 rather than negated, so this neighbour does not take along a neighbour
                // of its own.
                k.x1 = 0;
                break;
            }
        }
    }
    // The list keeps its size, with removed segments left as slots with x1 0; only the returned
    // number tells how many are in use.
    int left = 0;
    for (MemberRec& s : list) {
        if (s.x1 > 0) {
            ++left;
        } else {
            s.x1 = 0;
        }
    }
    return left;
}

}  // namespace zel
