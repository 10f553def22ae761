// Polygons of the plan: area, centroid and perimeter, bounds, point-in-polygon
// tests, shape and convexity, crossings of a line with an outline, cutting a
// polygon member by a line. Built on the plane geometry of cadfunc.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/cadfunc.h"
#include "model/records.h"

namespace zel {

// An array of points as the caller holds it: entries first .. first + size - 1.
// Result codes that name an entry use these indexes. Where a routine says so,
// an entry whose x is 0 ends the list.
struct PointList {
    int first = 0;
    std::vector<Point> pts;

    PointList() = default;
    explicit PointList(int firstIndex) : first(firstIndex) {}
    PointList(int firstIndex, std::vector<Point> points)
        : first(firstIndex), pts(std::move(points)) {}

    int Count() const { return static_cast<int>(pts.size()); }
    int Lower() const { return first; }
    int Upper() const { return first + Count() - 1; }
    Point& operator[](int i) { return pts[static_cast<std::size_t>(i - first)]; }
    const Point& operator[](int i) const { return pts[static_cast<std::size_t>(i - first)]; }
    void Add(float x, float y) { pts.push_back({x, y}); }
};

// One crossing of PolygonLineCross: the point and the edge's number from 1
// (negative when the edge lies along the line).
struct CrossPoint {
    float x = 0, y = 0;
    float tag = 0;
};

int16_t PolyPointsGet(const PolyRec& rec, PointList& out);
// Signed area (positive clockwise) rounded to 4 decimals. Appends the first
// entry to an open list.
float PolygonAreaCentroid(PointList& pl, float& cx, float& cy, float& perimeter);
float PolyMemberArea(const PolyRec& rec, float& cx, float& cy, float& perimeter);
// Signed area (not rounded); centroid rounded to 4 decimals.
float PolyMemberCentroid(const PolyRec& rec, float& cx, float& cy);
// The same outline in double from its vertices measured from axis 0
// (FromAxisZero): the signed area, and the centroid from axis 0 rounded to
// 4 decimals. The same numbers wherever the house stands, where the sums
// above, of products of absolute singles, are not.
double PolyMemberCentroidFromAxisZero(const PolyRec& rec, double& cx, double& cy);
bool PolygonBounds(const PointList& pl, float& minX, float& minY, float& maxX, float& maxY);
bool PolyMemberBounds(const PolyRec& rec, float& minX, float& minY, float& maxX, float& maxY);
bool PolyMemberValidBounds(const PolyRec& rec, float& minX, float& minY, float& maxX, float& maxY);
// 1 inside, 2 outside, 3 half turn, 4 other; 101 + n on entry n; 1000 + i
// inside the edge ending at index i; 1001 + m inside the closing edge of an
// open list whose last entry is number m.
int16_t PointInPolygon(const PointList& pl, float px, float py);
// 1 inside, 2 outside, 100 + i on the entry with index i.
int16_t PointInPolygonRay(const PointList& pl, float px, float py, float minX, float minY,
                          float maxX, float maxY, int16_t edgeFlag);
int16_t PointsInPolygon(const PointList& polygon, const PointList& points);
// 1 inside, 2 outside, 0 degenerate, -1 on the first edge, -(k + 1) on vertex
// k or on the edge from it. For convex polygons.
int16_t PointInPolyMember(const PolyRec& rec, float px, float py);
// 0 point, 1 segment, 2 axis-parallel rectangle, -3 right triangle with
// axis-parallel legs, else the number of edges. Shortens the list after its
// last repeat of the first entry.
int16_t PolygonShape(PointList& pl);
int16_t PolygonConvexCheck(const PointList& pl);
int16_t PolygonEdgeOverlap(const PointList& pl, const MemberRec& m);
int16_t SegmentInPolygon(const PointList& pl, float minX, float minY, float maxX, float maxY,
                         float ax, float ay, float bx, float by, int16_t mode);
// The crossings, sorted by x then y; returns their number.
int16_t PolygonLineCross(const PointList& pl, float x1, float y1, float x2, float y2,
                         std::vector<CrossPoint>& out);
float PolygonChordLength(const PointList& pl, const SegmentRec& line);
float PolyMemberChord(const PolyRec& rec, const SegmentRec& line);
float RectChordLength(const SegmentRec& rect, const SegmentRec& line);
// The part of the polygon on side 1 (left) or 2 (right) of the line.
PolyRec PolyMemberCut(const PolyRec& rec, const SegmentRec& line, int16_t side);

int16_t PolyPointsPut(const PointList& pl, PolyRec& out);
int16_t PolyMemberShape(const PolyRec& rec);
void PolygonNormalize(PointList& pl);
void PolygonSplitByLine(const PointList& pl, const SegmentRec& line, PointList& left,
                        PointList& right);
float NearestPointDistance(const PointList& pl, float px, float py, float& distance);

}  // namespace zel
