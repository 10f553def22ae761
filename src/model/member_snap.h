// Point snapping and member proximity search on one level of the plan: the
// grid points of the axis intervals, the auxiliary lines, the end points
// and vertices of nearby members, the member nearest to a point and the
// members near it. The editor's snapping front asks these on every mouse
// move; the load tracing uses the nearest-member search. They read the
// member arrays in place and change nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "model/records.h"

namespace zel {

// Distance of "not found".
inline constexpr float kNotFoundDistance = 1e10f;

// Kinds 1..56 with at least one member on the level, and (for levels above
// 1) on the level below; the number of both.
int16_t LevelKindList(int level, std::vector<int16_t>& kinds, std::vector<int16_t>& kindsBelow);

// The nearest of the points dividing the coordinate's axis interval into n
// equal parts (n = 0 counts as 1); a point exactly half-way goes down.
float GridSnap(float p, int16_t direction, int16_t parts);
float GridSnapX(float x, int16_t parts);
float GridSnapY(float y, int16_t parts);
// The grid point of (x, y); per direction the first auxiliary line nearer
// than the grid point takes its place.
void GridPointSnap(float& x, float& y, int16_t partsX, int16_t partsY);

// The end point (point kinds: the point; rectangle kinds 10, 17, 18, 19, 25,
// 26, 29: the four corners) of a member of a plain kind nearest to (x, y);
// the search stops at the first closer than the tolerance. The point is set
// to it and its distance returned; kNotFoundDistance with the point
// unchanged when the kind has no member there.
float MemberEndSnap(int level, int kind, float& x, float& y, float tolerance);
// The first polygon vertex of the kind closer than the tolerance (0.1 when
// it is 0); the point is set to it. kNotFoundDistance when none.
float PolyVertexNearest(int level, int kind, float& x, float& y, float tolerance);

// Snaps a click: to a member point of the listed kinds within the tolerance
// on the shown level, else on the level below, else to the grid point
// (GridPointSnap). 1 when a member point was taken, 0 for the grid point.
int16_t MemberPointSnap(float& x, float& y, int16_t partsX, int16_t partsY, float tolerance,
                        int level, const std::vector<int16_t>& kinds,
                        const std::vector<int16_t>& kindsBelow);

// What NearestMemberFind found.
struct NearestMember {
    int32_t no = 0;  // 0: none
    int16_t kind = 0;
    float distance = kNotFoundDistance;
    float footX = 0, footY = 0;
    // Lines and points: the member's record; rectangles: the record with
    // its far side moved onto the nearest edge; polygons: the nearest edge.
    MemberRec segment;
    // Rectangles 1 x = x1, 2 x = x2, 3 y = y1, 4 y = y2; polygons: the
    // edge from vertex edge - 1 to vertex edge (vertex count = vertex 0).
    int16_t edge = 0;
};

// The member of the listed kinds on the level nearest to (x, y): point
// kinds by their point, line kinds by the foot of the perpendicular on the
// member, rectangle kinds 17, 18, 19, 25, 26 by their nearest edge (when
// the point lies within 0.3 m of the rectangle), polygons by their nearest
// edge. Member skipNo of kind skipKind is left out. Returns its number.
int32_t NearestMemberFind(float x, float y, const std::vector<int16_t>& kinds, int level,
                          int16_t skipKind, int32_t skipNo, NearestMember& found);

// One member near a point: its kind, its number (rectangles and polygons:
// number x 100 + edge) and the distance.
struct NearMember {
    int16_t kind = 0;
    int32_t code = 0;
    float distance = kNotFoundDistance;
};
// At most five members of the listed kinds closer than 0.25 m to (x, y), in
// the order found; point kinds are not collected. Polygon kinds are searched
// by their edges, member skipNo of kind skipKind left out. Their number.
int16_t NearMembersList(float x, float y, const std::vector<int16_t>& kinds, int level,
                        int16_t skipKind, int32_t skipNo, std::vector<NearMember>& out);

// The polygon of the listed kinds on the level whose centroid is nearest to
// (x, y), and where the point lies on it: -(i + 1) on vertex i, i + 1 with
// its foot inside edge i (from vertex i to i + 1); 0 elsewhere.
struct PolyEdgeHit {
    int16_t kind = 0;
    int32_t no = 0;
    int16_t code = 0;
};
PolyEdgeHit PolyNearestEdge(float x, float y, const std::vector<int16_t>& kinds, int level);

}  // namespace zel
