// Where the member store can hold a member's points. A level's list ends at
// the first slot whose first point has x = 0, a first point at 999 m or
// more marks a deleted slot, and the axis snap turns a coordinate at or
// below 0 into 0 (and one within 1 mm of an axis onto it). The calculation
// takes the plan as 100 m square (the axis table covers 100 m, the span
// tables and cut lines end there) and single precision keeps the tenth of
// a millimetre the snap rounds to only that far: a point is held where,
// snapped as the editor snaps the whole plan, x and y lie above 0 and below
// 100 m. The checks read a coordinate or a wall line at 0 as none, as the
// store reads x = 0, so y = 0 is outside too. Every path that writes member
// coordinates asks here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/wooddata.h"

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace zel {

// First coordinate the store cannot hold (m).
inline constexpr float kStoreLimit = 100.0f;

enum class PointFault : int16_t { kNone = 0, kXLow, kYLow, kXHigh, kYHigh };

// What keeps a point out of the store, with the axis snap on as the editor
// sets it after every open and read; kNone when it can be stored. Not a
// number counts as too low.
PointFault StorePointFault(float x, float y);
inline bool StorablePoint(float x, float y) { return StorePointFault(x, y) == PointFault::kNone; }
// The same on the values alone, without the snap: what a file reader can
// tell before the axes are set up. Inline: a read asks it of every record.
inline PointFault StoreValueFault(float x, float y) {
    if (!(x > 0.0f)) return PointFault::kXLow;
    if (!(y > 0.0f)) return PointFault::kYLow;
    if (!(x < kStoreLimit)) return PointFault::kXHigh;
    if (!(y < kStoreLimit)) return PointFault::kYHigh;
    return PointFault::kNone;
}

// The snap moves a coordinate by a millimetre at most (and its rounding to
// 0.1 mm): a point farther than this from every edge keeps the verdict of
// its values.
inline constexpr float kSnapReach = 0.01f;

// Whether the square of kSnapReach around the point lies inside: the
// range is a rectangle, so two corners tell, and x - r > 0 holds x + r > 0
// too (as x + r < 100 holds x - r < 100), rounding being monotone. Such a
// point keeps the verdict of its values: the search of the axes is spared
// for the few points near an edge.
inline bool FarFromEdges(float x, float y) {
    return x - kSnapReach > 0.0f && y - kSnapReach > 0.0f && x + kSnapReach < kStoreLimit &&
           y + kSnapReach < kStoreLimit;
}

// Whether the points a record holds (the second one when `second`) lie
// farther than kSnapReach inside every edge, so that neither their values
// nor the snap take them out (FarFromEdges of each): a reader whose records
// all do needs no scan of them. Asked of every record a read takes: the four
// values at once.
inline bool FarInside(bool second, const MemberRec& r) {
#if defined(__SSE2__)
    static_assert(offsetof(MemberRec, y1) == offsetof(MemberRec, x1) + 4 &&
                  offsetof(MemberRec, x2) == offsetof(MemberRec, x1) + 8 &&
                  offsetof(MemberRec, y2) == offsetof(MemberRec, x1) + 12);
    __m128 v = _mm_loadu_ps(&r.x1);
    if (!second) v = _mm_movelh_ps(v, v);
    const __m128 reach = _mm_set1_ps(kSnapReach);
    const __m128 in = _mm_and_ps(_mm_cmpgt_ps(_mm_sub_ps(v, reach), _mm_setzero_ps()),
                                 _mm_cmplt_ps(_mm_add_ps(v, reach), _mm_set1_ps(kStoreLimit)));
    return _mm_movemask_ps(in) == 0xF;
#else
    return FarFromEdges(r.x1, r.y1) && (!second || FarFromEdges(r.x2, r.y2));
#endif
}

// Whether a coordinate of direction 0 (x) or 1 (y) lies where the store
// can hold it, on its value alone.
bool StoreCoordInside(int direction, float v);
// The fewest whole modules (up when positive) that take every coordinate of
// a direction from lo to hi where the store can hold it; false when no
// whole move brings both inside.
bool WholeModuleSteps(int direction, float lo, float hi, float module, int& steps);

// Whether the records of a kind hold plan points: every plain and polygon
// kind but the roof planes.
bool HoldsPlanPoints(int kind);
// The points of a record that hold coordinates: x1, y1 alone for the point
// kinds (and the second point too for every other plain kind); none for
// roof planes, whose vertex slots hold ridge numbers.
bool HoldsSecondPoint(int kind);

// The first point of a record the store cannot hold: 0 the first point, 1
// the second, -1 none; fault tells why. snap false: StoreValueFault.
int StoreFaultPoint(int kind, const MemberRec& r, PointFault* fault = nullptr, bool snap = true);
// The same without the snap, for a kind whose HoldsSecondPoint is second.
inline int StoreValueFaultPoint(bool second, const MemberRec& r, PointFault& fault) {
    fault = StoreValueFault(r.x1, r.y1);
    if (fault != PointFault::kNone) return 0;
    if (!second) return -1;
    fault = StoreValueFault(r.x2, r.y2);
    return fault == PointFault::kNone ? -1 : 1;
}
// The first vertex of a polygon the store cannot hold, up to the first
// vertex at x = 0 (a vertex after it would be lost, and counts too); -1
// none.
int StoreFaultVertex(const PolyRec& p, PointFault* fault = nullptr, bool snap = true);
inline bool StorableMember(int kind, const MemberRec& r) { return StoreFaultPoint(kind, r) < 0; }
inline bool StorablePoly(const PolyRec& p) { return StoreFaultVertex(p) < 0; }

// A member whose point the store cannot hold, or a level that lost members.
struct StoreRangeFinding {
    int kind = 0;  // 1..29 or a polygon kind
    int level = 0;
    int32_t no = 0;  // 0: not numbered (a member lost, or not yet stored)
    int point = 0;   // 0 first, 1 second; a polygon's vertex index
    PointFault fault = PointFault::kNone;
    float x = 0, y = 0;
    int32_t lost = 0;  // members a level lost, instead of a point
};

// The members of the store that break the rule, in kind and level order, at
// most `limit`: used slots with a point the store cannot hold, and slots
// before a level's end whose first x lies below 0 (kept, yet never read).
// plain false: the polygon arrays alone.
std::vector<StoreRangeFinding> StoreRangeScan(const MemberStore& s, size_t limit = 20,
                                              bool plain = true);

// The point of a member by the editor's names: "始点", "終点", "頂点 3".
std::string StorePointName(int kind, int point);
// Why a member cannot stay, as the editor names it, the coordinates from
// the plan origin: "梁（ﾚﾍﾞﾙ 2）No.3 の終点が作図範囲の外になります（X = -0.300 m）。";
// kind 0: a point given on the plan, "この点は作図範囲の外です（…）。"
std::string StoreRangeText(const StoreRangeFinding& f);
// The range in the coordinates of the position panel, from the plan
// origin: "作図範囲は、原点から X が -1.820 m を超え 997.180 m 未満、Y が …"
std::string StoreRangeNote();
// Several findings, one a line, then the note.
std::string StoreRangeReport(const std::vector<StoreRangeFinding>& found);

// A project file's view of a point the store cannot hold: "COLM-F No.1 の
// 始点 X が 0 以下です（0）。" snapped: the value itself is inside, the
// axis snap takes it out.
std::string StoreFileFaultText(int kind, int32_t no, int point, PointFault f, float value,
                               bool snapped = false);

// The model's axes replaced for as long as the scope lives: the snap of a
// plan about to be read is worked out on the axes it will have.
class AxesScope {
public:
    explicit AxesScope(JikuTable axes);
    ~AxesScope();
    AxesScope(const AxesScope&) = delete;
    AxesScope& operator=(const AxesScope&) = delete;

private:
    JikuTable kept_;
};

// A step that writes member coordinates all over the plan: the members and
// the model before it are kept, and Settle() takes the step back when it
// left a member the store cannot hold, or (when the step keeps every
// member) lost one from a level's list.
class StoreRangeGuard {
public:
    explicit StoreRangeGuard(bool keepsEveryMember = true);
    // Empty when the step stays; else the findings, the model and members
    // put back as they were.
    std::string Settle();

private:
    ModelState model_;
    MemberStore members_;
    bool keepsEveryMember_;
};

}  // namespace zel
