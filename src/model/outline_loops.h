// Closed loops of plan outlines and where a point lies against a storey's
// outline. The edges of the seismic floors or roofs of a level are traced
// into loops, the first loop becomes a polygon, and a point is classed as
// inside, at a convex or concave corner, or outside. The wind model, the
// wall-line calculation and the column-joint hardware all ask these.
//
// Segment lists are the outline builders' (model/outline.h): entry i at index
// i - 1, in use while x1 > 0. The fifth single (p1) is the loop mark: 0 not
// yet in a loop, 100 visited by the trace under way, b member of loop b, -b
// visited by the trace of loop b without closing. Coordinates compare at 3
// decimals unless a routine says otherwise.
#pragma once

#include <cstdint>
#include <vector>

#include "model/outline.h"
#include "model/polygon.h"

namespace zel {

// Loop mark of a segment under way.
inline constexpr float kLoopVisiting = 100.0f;

// Outline edges of the level's seismic floors (kind 6) or seismic roofs
// (kind 11), each in standard end order with its loop mark cleared; their
// number, -1 when there is none or the kind is another.
int OutlineSegmentsGet(int16_t level, int16_t kind, SegmentList& list);

// While one is open, OutlineSegmentsGet keeps the edges it made of each
// level and kind and gives them again while the floors or roofs they were
// made from and the zone of the calculation are what they were (compared
// byte for byte); nothing is kept past the outermost scope.
class OutlineScope {
public:
    OutlineScope();
    ~OutlineScope();
    OutlineScope(const OutlineScope&) = delete;
    OutlineScope& operator=(const OutlineScope&) = delete;

private:
    bool outer_;
};

// The first segment other than |s|, in index order, touching the end point
// of segment |s| (s > 0) or its start point (s < 0): +i when the start of i
// touches, -i when its end does; 0 when none. Marks are not looked at;
// empty segments never touch. Signed indexes count from 1.
int NextSegmentFind(const SegmentList& list, int s);

// Traces loop b: the step count when it took every segment, minus the step
// count when it closed without them, 0 when it did not close.
int SegmentLoopTrace(SegmentList& list, int16_t level, int16_t b);

// Numbers the loops of the list: 0 when one trace took every segment (or,
// with stopAtFirst, when a loop closed), the count of loops left in
// loopCount; otherwise the number of segments with loopCount the loops
// found. Empty segments at the end are dropped first.
int SegmentLoopCheck(SegmentList& list, int16_t level, int16_t& loopCount, bool stopAtFirst);

// Polygon of loop 1 (first entry 1, not closed); its point count.
int LoopPolygonMake(const SegmentList& list, PointList& polygon, int16_t level);

// True when loop b has a segment and every end of its segments lies inside
// or on the polygon.
bool LoopInsideOutline(const SegmentList& list, const PointList& polygon, int16_t level, int16_t b);

// Modes 0 and 1: the horizontal segment of loop b with the least y below
// 1000 and, for a limit below 1000, above the limit; mode 2: the vertical
// segment with the greatest x. Its index, 0 when none.
int LoopEdgeFind(const SegmentList& list, float yLimit, int16_t level, int16_t b, int16_t mode);

// Polygon of loop 1 of the storey's seismic-floor outline and its
// orientation: 1 when its signed area is negative (counter-clockwise), -1
// when positive, 0 when zero or there is none (polygon then untouched).
int16_t KaiOutlinePolygon(int16_t storey, PointList& polygon);

// Walls (kind 6) or ridges (kind 11) of the level in the current zone other
// than skip, starting (+j) or ending (-j) at the point; their number.
int MembersAtPoint(int16_t level, int16_t kind, int32_t skip, float x, float y,
                   std::vector<int32_t>& out);

// First wall of the storey in the current zone lying along the segment
// (collinear overlap or contact); 0 when none.
int32_t WallOnSegmentFind(int16_t storey, const MemberRec& segment);

// First ridge of the level in the current zone lying on the edge with an end
// at the point; 0 when none.
int32_t MuneAtEdgeEnd(int16_t level, const MemberRec& edge, float x, float y);

// Closed outline of the storey's seismic floor with the balconies that count
// (a negative storey: the floors alone) as a polygon from entry 1; the point
// count, 0 when the edges do not close.
int KaiOutlineMake(int16_t storey, PointList& polygon);

// Where a point lies against an outline polygon: 0 inside, on an edge or at
// a vertex where the outline runs straight on; 1 at a convex corner; 2 at a
// concave corner; 3 outside. Orientation 1 for a counter-clockwise polygon,
// 0 or -1 for a clockwise one.
int16_t OutlinePointKind(const PointList& polygon, float x, float y, int16_t orientation);

// Removes from a segment list those with an end inside (mode 1) or outside
// (mode 2) the storey's plain outline, and for each the first segment joined
// to it; the number of segments left (the list unchanged, and its size,
// without an outline).
int OutlineSegmentFilter(int16_t storey, SegmentList& list, int16_t mode);

}  // namespace zel
