#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/polygon.h"

namespace zel {
namespace {

PointList List(std::vector<Point> pts, int first = 0) { return PointList(first, std::move(pts)); }

PolyRec PolyOf(std::vector<Point> pts) {
    PolyRec r;
    for (size_t k = 0; k < pts.size() && k < 7; ++k) {
        r.x[k] = pts[k].x;
        r.y[k] = pts[k].y;
    }
    return r;
}

void ExpectPoints(const PolyRec& r, std::vector<Point> want) {
    for (size_t k = 0; k < 7; ++k) {
        if (k < want.size()) {
            EXPECT_NEAR(r.x[k], want[k].x, 1e-5) << "slot " << k;
            EXPECT_NEAR(r.y[k], want[k].y, 1e-5) << "slot " << k;
        } else {
            EXPECT_EQ(r.x[k], 0.0f) << "slot " << k;
        }
    }
}

// Plan coordinates are positive (x = 0 ends a list), so the unit squares of
// these cases sit at (1, 1).
TEST(PolygonArea, SignCentroidPerimeterAndClosing) {
    float cx, cy, per;
    PointList ccw = List({{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    EXPECT_FLOAT_EQ(PolygonAreaCentroid(ccw, cx, cy, per), -1);
    EXPECT_FLOAT_EQ(cx, 1.5f);
    EXPECT_FLOAT_EQ(cy, 1.5f);
    EXPECT_FLOAT_EQ(per, 4);
    ASSERT_EQ(ccw.Count(), 5);  // the first entry appended
    EXPECT_EQ(ccw[4].x, 1.0f);
    EXPECT_EQ(ccw[4].y, 1.0f);

    PointList cw = List({{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}});
    EXPECT_FLOAT_EQ(PolygonAreaCentroid(cw, cx, cy, per), 1);
    EXPECT_EQ(cw.Count(), 5);  // already closed: not grown

    // A repeated entry sends its edge back to the first entry:
    // (1,1)->(2,1)->(1,1)->(2,2)->(1,2)->(1,1), area 1 - 1 + 1.5 - 2 = -0.5.
    PointList dup = List({{1, 1}, {2, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}});
    EXPECT_FLOAT_EQ(PolygonAreaCentroid(dup, cx, cy, per), -0.5f);

    // Right triangle (1,1), (4,1), (1,4): area 4.5 counter-clockwise, centroid (2, 2).
    PointList tri = List({{1, 1}, {4, 1}, {1, 4}}, 1);
    EXPECT_FLOAT_EQ(PolygonAreaCentroid(tri, cx, cy, per), -4.5f);
    EXPECT_NEAR(cx, 2, 1e-5);
    EXPECT_NEAR(cy, 2, 1e-5);
    EXPECT_NEAR(per, 6 + std::sqrt(18.0f), 1e-5);

    // An entry with x = 0 ends the walk: only (1,1)->(3,1)->(3,3) is summed.
    PointList padded = List({{1, 1}, {3, 1}, {3, 3}, {0, 0}, {0, 0}});
    EXPECT_FLOAT_EQ(PolygonAreaCentroid(padded, cx, cy, per), 2);
    EXPECT_FLOAT_EQ(per, 4);
    EXPECT_EQ(padded.Count(), 6);

    PointList empty;
    EXPECT_EQ(PolygonAreaCentroid(empty, cx, cy, per), 0.0f);
    PointList zero = List({{0, 1}, {2, 1}, {2, 2}});
    cx = cy = per = 9;
    EXPECT_EQ(PolygonAreaCentroid(zero, cx, cy, per), 0.0f);
    EXPECT_EQ(cx, 0.0f);
    EXPECT_EQ(per, 0.0f);
    EXPECT_EQ(zero.Count(), 3);
}

TEST(PolygonArea, MemberAreaAndCentroid) {
    float cx, cy, per;
    const PolyRec closed = PolyOf({{1, 1}, {4, 1}, {1, 4}, {1, 1}});
    const PolyRec open = PolyOf({{1, 1}, {4, 1}, {1, 4}});
    EXPECT_FLOAT_EQ(PolyMemberArea(closed, cx, cy, per), -4.5f);
    EXPECT_FLOAT_EQ(PolyMemberArea(open, cx, cy, per), -4.5f);
    for (const PolyRec& r : {closed, open}) {
        EXPECT_FLOAT_EQ(PolyMemberCentroid(r, cx, cy), -4.5f);
        EXPECT_FLOAT_EQ(cx, 2);
        EXPECT_FLOAT_EQ(cy, 2);
    }
    // Centroid rounded to 4 decimals, area not: (1,1), (2,1), (1,2).
    EXPECT_FLOAT_EQ(PolyMemberCentroid(PolyOf({{1, 1}, {2, 1}, {1, 2}}), cx, cy), -0.5f);
    EXPECT_FLOAT_EQ(cx, 1.3333f);
    EXPECT_FLOAT_EQ(cy, 1.3333f);
    // Seven open vertices, closed back to vertex 0: the square (1,1)-(3,3)
    // with extra vertices on its sides has area 4 counter-clockwise.
    const PolyRec seven = PolyOf({{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}});
    EXPECT_FLOAT_EQ(PolyMemberCentroid(seven, cx, cy), -4);
    EXPECT_FLOAT_EQ(cx, 2);
    EXPECT_FLOAT_EQ(PolyMemberArea(seven, cx, cy, per), -4);
    EXPECT_FLOAT_EQ(per, 8);

    PolyRec deleted = closed;
    deleted.x[0] = 9999;
    EXPECT_EQ(PolyMemberCentroid(deleted, cx, cy), 0.0f);
    EXPECT_EQ(PolyMemberCentroid(PolyRec{}, cx, cy), 0.0f);
    EXPECT_EQ(PolyMemberArea(PolyRec{}, cx, cy, per), 0.0f);
}

TEST(PolygonBoundsTest, ExtremesIgnoreEmptyAndFarValues) {
    float x0, y0, x1, y1;
    EXPECT_TRUE(
        PolygonBounds(List({{2, 3}, {5, 1}, {0, 0}, {9999, 9999}, {4, 7}}), x0, y0, x1, y1));
    EXPECT_EQ(x0, 2.0f);
    EXPECT_EQ(y0, 1.0f);
    EXPECT_EQ(x1, 5.0f);
    EXPECT_EQ(y1, 7.0f);
    EXPECT_FALSE(PolygonBounds(List({{0, 0}, {-1, 2}}), x0, y0, x1, y1));
    EXPECT_EQ(x0, 1e10f);
    EXPECT_EQ(x1, 0.0f);
    EXPECT_EQ(y1, 2.0f);

    EXPECT_TRUE(PolyMemberBounds(PolyOf({{1, 1}, {3, 2}}), x0, y0, x1, y1));
    EXPECT_FALSE(PolyMemberValidBounds(PolyOf({{1, 1}, {3, 2}}), x0, y0, x1, y1));
    EXPECT_TRUE(PolyMemberValidBounds(PolyOf({{1, 1}, {3, 2}, {2, 4}}), x0, y0, x1, y1));
    EXPECT_EQ(y1, 4.0f);
}

TEST(PolygonInside, PointInPolygonCodes) {
    const PointList closed = List({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    const PointList open = List({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    const PointList oneBased = List({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 1);
    struct Case {
        float x, y;
        int16_t closed, open, oneBased;
    } cases[] = {
        {1, 1, 1, 1, 1},
        {3, 1, 2, 2, 2},
        {0, 0, 101, 101, 101},
        {2, 0, 102, 102, 102},
        {2, 2, 103, 103, 103},
        {1, 0, 1001, 1001, 1002},  // edge ending at array index 1 (0-based) or 2 (1-based)
        {2, 1, 1002, 1002, 1003},
        {0, 1, 1004, 1004, 1005},  // open: inside the closing edge, 1001 + 3
        {0, 2, 104, 104, 104},
        {0.9995f, 0.0004f, 1001, 1001, 1002},  // within the point tolerance of the edge
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointInPolygon(closed, c.x, c.y), c.closed) << c.x << "," << c.y;
        EXPECT_EQ(PointInPolygon(open, c.x, c.y), c.open) << c.x << "," << c.y;
        EXPECT_EQ(PointInPolygon(oneBased, c.x, c.y), c.oneBased) << c.x << "," << c.y;
    }
    // L shape: a point in the notch is outside, one in the foot inside.
    const PointList ell = List({{1, 1}, {5, 1}, {5, 2}, {2, 2}, {2, 5}, {1, 5}});
    EXPECT_EQ(PointInPolygon(ell, 4, 4), 2);
    EXPECT_EQ(PointInPolygon(ell, 4, 1.5f), 1);
    EXPECT_EQ(PointInPolygon(ell, 1.5f, 4), 1);
    EXPECT_EQ(PointInPolygon(PointList{}, 1, 1), 2);
}

TEST(PolygonInside, RayTestAndPointLists) {
    const PointList sq = List({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}});
    struct Case {
        float x, y;
        int16_t flag, want;
    } cases[] = {
        {2, 2, 1, 1},       {2, 2, 0, 1},   {4, 2, 1, 2},  // outside the bounds
        {1, 1, 0, 100},     {3, 3, 0, 102}, {2, 1, 1, 1},  // on an edge, flag set
        {2, 1, 0, 2},                                      // the same without the flag
        {0.9996f, 2, 0, 1},  // 0.4 mm left of the outline: within the tolerance
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointInPolygonRay(sq, c.x, c.y, 1, 1, 3, 3, c.flag), c.want)
            << c.x << "," << c.y << " flag " << c.flag;
    }
    const PointList ell = List({{1, 1}, {5, 1}, {5, 2}, {2, 2}, {2, 5}, {1, 5}, {1, 1}});
    EXPECT_EQ(PointInPolygonRay(ell, 4, 4, 1, 1, 5, 5, 0), 2);
    EXPECT_EQ(PointInPolygonRay(ell, 1.5f, 4, 1, 1, 5, 5, 0), 1);

    EXPECT_EQ(PointsInPolygon(sq, List({{2, 2}, {1, 1}, {3, 2}})), 1);
    EXPECT_EQ(PointsInPolygon(sq, List({{2, 2}, {3.5f, 2}})), 2);
}

TEST(PolygonInside, PointInPolyMember) {
    const PolyRec triClosed = PolyOf({{1, 1}, {4, 1}, {1, 4}, {1, 1}});
    const PolyRec triOpen = PolyOf({{1, 1}, {4, 1}, {1, 4}});
    for (const PolyRec& r : {triClosed, triOpen}) {
        EXPECT_EQ(PointInPolyMember(r, 2, 2), 1);  // the centroid
        EXPECT_EQ(PointInPolyMember(r, 3, 3), 2);
        EXPECT_EQ(PointInPolyMember(r, 2, 1), -1);        // on the first edge
        EXPECT_EQ(PointInPolyMember(r, 4, 1), -2);        // vertex 1
        EXPECT_EQ(PointInPolyMember(r, 2.5f, 2.5f), -2);  // on the edge from vertex 1
        EXPECT_EQ(PointInPolyMember(r, 1, 2), -3);        // on the edge from vertex 2
        EXPECT_EQ(PointInPolyMember(r, 5, 1), 2);         // on the first edge's line, beyond
    }
    EXPECT_EQ(PointInPolyMember(triOpen, 1, 1), -1);    // vertex 0 lies on the first edge
    EXPECT_EQ(PointInPolyMember(triClosed, 1, 1), -4);  // the closing repeat is slot 3
    // Open convex heptagon; (1.2, 1.8) is outside only beyond the edge from
    // vertex 6 back to vertex 0.
    const PolyRec hept = PolyOf({{2, 1}, {4, 1}, {5, 2}, {5, 4}, {4, 5}, {2, 5}, {1, 3}});
    EXPECT_EQ(PointInPolyMember(hept, 1.2f, 1.8f), 2);
    EXPECT_EQ(PointInPolyMember(hept, 3, 3), 1);
    EXPECT_EQ(PointInPolyMember(hept, 1.5f, 2), -7);  // on the closing edge
    EXPECT_EQ(PointInPolyMember(hept, 5, 4), -4);

    EXPECT_EQ(PointInPolyMember(PolyOf({{1, 1}}), 1, 1), 0);
    // Vertex 2 on the first edge: degenerate.
    EXPECT_EQ(PointInPolyMember(PolyOf({{1, 1}, {3, 1}, {2, 1}}), 2, 2), 0);
    // Two vertices: no side holds for both directions of the one edge.
    EXPECT_EQ(PointInPolyMember(PolyOf({{1, 1}, {2, 1}}), 1.5f, 0.5f), 2);
}

TEST(PolygonShapeTest, ShapeCodes) {
    struct Case {
        std::vector<Point> pts;
        int16_t want;
        int count;  // entries left afterwards
    } cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 2, 5},
        {{{0, 0}, {1, 0}, {0, 1}, {0, 0}}, -3, 4},
        {{{0, 0}, {2, 0}, {1, 1}, {0, 0}}, 3, 4},
        {{{0, 0}, {1, 1}}, 1, 2},
        {{{1, 1}}, 0, 1},
        {{{1, 1}, {1.00004f, 1}}, 0, 2},                           // equal at 4 decimals: one point
        {{{1, 1}, {2, 1}, {2, 2}, {1, 1}, {5, 5}}, -3, 4},         // cut after the last repeat
        {{{1, 1}, {2, 0}, {3, 1}, {2, 2}, {1, 1}}, 4, 5},          // a diamond
        {{{1, 1}, {2, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}, 2, 6},  // zero-length edge skipped
        {{{1, 1}, {3, 1}, {4, 2}, {2, 3}, {1, 2}, {1, 1}}, 5, 6},
    };
    for (auto& c : cases) {
        PointList pl = List(c.pts);
        EXPECT_EQ(PolygonShape(pl), c.want) << c.pts.size() << " points";
        EXPECT_EQ(pl.Count(), c.count);
    }
    PointList none;
    EXPECT_EQ(PolygonShape(none), 0);
    EXPECT_EQ(PolyMemberShape(PolyOf({{1, 1}, {3, 1}, {3, 2}, {1, 2}, {1, 1}})), 2);
}

TEST(PolygonShapeTest, ConvexityAndEdgeOverlap) {
    const PointList ell = List({{1, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 3}, {1, 3}, {1, 1}});
    EXPECT_EQ(PolygonConvexCheck(ell), -1);
    const PointList sq = List({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}});
    EXPECT_EQ(PolygonConvexCheck(sq), 1);
    EXPECT_EQ(PolygonConvexCheck(List({{1, 1}, {2, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}})), -1);
    // Entries after an x of 0 are not looked at.
    EXPECT_EQ(PolygonConvexCheck(List({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {0, 0}, {5, 0}})), 1);

    MemberRec m;
    m.x1 = 2, m.y1 = 3, m.x2 = 5, m.y2 = 3;  // along the top edge, index 2
    EXPECT_EQ(PolygonEdgeOverlap(sq, m), 2);
    m.x1 = 0.5f, m.y1 = 1, m.x2 = 1, m.y2 = 1;  // meets the bottom edge end to end
    EXPECT_EQ(PolygonEdgeOverlap(sq, m), -1);
    const PointList sq1 = List({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}}, 1);
    m.x1 = 1, m.y1 = 1.5f, m.x2 = 1, m.y2 = 2.5f;  // on the left edge, index 4 of a 1-based list
    EXPECT_EQ(PolygonEdgeOverlap(sq1, m), 4);
}

TEST(PolygonInside, SegmentInPolygon) {
    const PointList sq = List({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}});
    struct Case {
        float ax, ay, bx, by;
        int16_t mode, want;
    } cases[] = {
        {1.5f, 1.5f, 2.5f, 2.5f, 1, 1},  // both inside
        {1, 1, 3, 3, 1, 1},              // vertex to vertex
        {2, 1, 2, 3, 1, 1},              // edge to edge
        {2, 2, 3, 3, 1, 1},              // inside to vertex
        {2, 2, 4, 2, 1, 0},              // one end outside
        {0.5f, 2, 4, 2, 0, 1},           // both outside, crossing two edges
        {0.5f, 0.5f, 0.5f, 5, 0, 0},     // outside, apart
        {2, 1, 3, 2, 0, 1},              // across the corner, edges 1001 and 1002
        {1, 1, 3, 1, 0, 1},              // along an edge, vertices 101 and 102
        {3, 1, 5, 1, 0, 0},              // from a vertex outwards
        {0.5f, 1, 4, 1, 0, 1},           // overlapping the bottom edge
        {2, 2, 5, 5, 0, 1},              // one end inside
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SegmentInPolygon(sq, 1, 1, 3, 3, c.ax, c.ay, c.bx, c.by, c.mode), c.want)
            << c.ax << "," << c.ay << "-" << c.bx << "," << c.by << " mode " << c.mode;
    }
}

TEST(PolygonCross, LineCrossingsAndChords) {
    // A rectangle and a vertical line through it: 2.
    EXPECT_FLOAT_EQ(RectChordLength({1, 1, 5, 3}, {2, 0, 2, 4}), 2);
    // The line along the lower edge: the crossings with the two vertical edges
    // and the two ends of the overlapping edge are the same two points: 4.
    EXPECT_FLOAT_EQ(RectChordLength({1, 1, 5, 3}, {0, 1, 6, 1}), 4);
    std::vector<CrossPoint> pts;
    const PointList rect = List({{1, 1}, {1, 3}, {5, 3}, {5, 1}, {1, 1}});
    ASSERT_EQ(PolygonLineCross(rect, 0, 1, 6, 1, pts), 2);
    EXPECT_FLOAT_EQ(pts[0].x, 1);
    EXPECT_FLOAT_EQ(pts[0].tag, 1);
    EXPECT_FLOAT_EQ(pts[1].x, 5);
    EXPECT_FLOAT_EQ(pts[1].tag, 3);
    // A crossing on x = 0 is dropped: one point left, no chord.
    const PointList around = List({{-2, 1}, {-2, 3}, {2, 3}, {2, 1}, {-2, 1}});
    ASSERT_EQ(PolygonLineCross(around, -1, 0, 3, 4, pts), 1);
    EXPECT_FLOAT_EQ(pts[0].x, 2);
    EXPECT_FLOAT_EQ(pts[0].y, 3);
    EXPECT_FLOAT_EQ(pts[0].tag, 2);
    EXPECT_EQ(PolygonChordLength(around, {-1, 0, 3, 4}), 0.0f);
    // An edge along the line gives its ends with a negative tag; sorted by x.
    const PointList tri = List({{5, 1}, {3, 3}, {1, 1}, {5, 1}});
    ASSERT_EQ(PolygonLineCross(tri, 0, 1, 6, 1, pts), 2);
    EXPECT_FLOAT_EQ(pts[0].x, 1);
    EXPECT_FLOAT_EQ(pts[1].x, 5);
    EXPECT_FLOAT_EQ(pts[0].tag, 2);  // found first as the end of edge 2
    // Points on one vertical line are ordered by y; the diagonal of a square.
    const PointList sq = List({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}});
    ASSERT_EQ(PolygonLineCross(sq, 2, 5, 2, 0, pts), 2);
    EXPECT_FLOAT_EQ(pts[0].y, 1);
    EXPECT_FLOAT_EQ(pts[1].y, 3);
    EXPECT_NEAR(PolygonChordLength(sq, {0, 0, 4, 4}), std::sqrt(8.0f), 1e-5);
    // A list padded with empty entries stops at the first of them.
    const PointList padded = List({{1, 1}, {3, 1}, {3, 3}, {0, 0}, {1, 3}});
    EXPECT_EQ(PolygonLineCross(padded, 0, 2, 4, 2, pts), 1);

    // Member chord: an open record is closed with vertex 0.
    EXPECT_FLOAT_EQ(PolyMemberChord(PolyOf({{1, 1}, {3, 1}, {3, 3}, {1, 3}}), {0, 2, 4, 2}), 2);
    EXPECT_FLOAT_EQ(PolyMemberChord(PolyOf({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}}), {2, 0, 2, 4}),
                    2);
    EXPECT_EQ(PolyMemberChord(PolyRec{}, {2, 0, 2, 4}), 0.0f);
}

TEST(PolygonCut, PolyMemberCut) {
    const PolyRec sq = PolyOf({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}});
    ExpectPoints(PolyMemberCut(sq, {2, 0, 2, 4}, 1), {{1, 1}, {2, 1}, {2, 3}, {1, 3}, {1, 1}});
    ExpectPoints(PolyMemberCut(sq, {2, 0, 2, 4}, 2), {{2, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}});
    // The same square stored open gives the same parts.
    const PolyRec open = PolyOf({{1, 1}, {3, 1}, {3, 3}, {1, 3}});
    ExpectPoints(PolyMemberCut(open, {2, 0, 2, 4}, 1), {{1, 1}, {2, 1}, {2, 3}, {1, 3}, {1, 1}});
    // A line outside the polygon keeps all of it on its side and nothing on the other.
    ExpectPoints(PolyMemberCut(sq, {5, 0, 5, 4}, 1), {{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}});
    ExpectPoints(PolyMemberCut(sq, {5, 0, 5, 4}, 2), {});
    // Vertices on the cutting segment are kept on both sides.
    ExpectPoints(PolyMemberCut(sq, {0, 0, 4, 4}, 1), {{1, 1}, {3, 3}, {1, 3}, {1, 1}});
    ExpectPoints(PolyMemberCut(sq, {0, 0, 4, 4}, 2), {{1, 1}, {3, 1}, {3, 3}, {1, 1}});
    // Other values of the record are not carried over.
    PolyRec withData = sq;
    withData.area = 4, withData.p1 = 7, withData.zone = 1;
    const PolyRec cut = PolyMemberCut(withData, {2, 0, 2, 4}, 1);
    EXPECT_EQ(cut.area, 0.0f);
    EXPECT_EQ(cut.p1, 0.0f);
    EXPECT_EQ(cut.zone, 0);
    // Seven points and the closing repeat: the repeat is left out, the
    // record is stored open.
    const PolyRec hept = PolyOf({{2, 1}, {4, 1}, {5, 2}, {5, 4}, {4, 5}, {2, 5}, {1, 3}});
    ExpectPoints(PolyMemberCut(hept, {4.5f, 0, 4.5f, 6}, 1),
                 {{2, 1}, {4, 1}, {4.5f, 1.5f}, {4.5f, 4.5f}, {4, 5}, {2, 5}, {1, 3}});
}

TEST(PolygonMisc, PutGetNormalizeSplitNearest) {
    PolyRec rec;
    rec.area = 5;
    EXPECT_EQ(PolyPointsPut(List({{1, 1}, {2, 1}, {2, 2}, {0, 0}, {9, 9}}), rec), 3);
    EXPECT_EQ(rec.area, 0.0f);
    ExpectPoints(rec, {{1, 1}, {2, 1}, {2, 2}});
    PolyRec keep = rec;
    EXPECT_EQ(
        PolyPointsPut(List({{1, 1}, {2, 1}, {2, 2}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}), keep),
        0);  // upper index 7
    ExpectPoints(keep, {{1, 1}, {2, 1}, {2, 2}});
    PointList got;
    EXPECT_EQ(PolyPointsGet(rec, got), 3);
    EXPECT_EQ(got.first, 0);
    EXPECT_EQ(got[2].x, 2.0f);

    // Counter-clockwise from (2, 1): reversed to clockwise from the lower-left corner.
    PointList pl = List({{2, 1}, {2, 2}, {1, 2}, {1, 1}, {2, 1}});
    PolygonNormalize(pl);
    ASSERT_EQ(pl.Count(), 5);
    const Point want[] = {{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pl[i].x, want[i].x) << i;
        EXPECT_EQ(pl[i].y, want[i].y) << i;
    }
    PointList flat = List({{1, 1}, {2, 1}, {3, 1}, {1, 1}});
    PolygonNormalize(flat);
    EXPECT_EQ(flat[1].x, 2.0f);  // area 0: unchanged

    PointList left, right;
    PolygonSplitByLine(List({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}}), {2, 0, 2, 4}, left, right);
    const Point wl[] = {{1, 1}, {2, 1}, {2, 3}, {1, 3}, {1, 1}};
    const Point wr[] = {{2, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}};
    ASSERT_EQ(left.Count(), 5);
    ASSERT_EQ(right.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(left[i].x, wl[i].x) << i;
        EXPECT_FLOAT_EQ(left[i].y, wl[i].y) << i;
        EXPECT_FLOAT_EQ(right[i].x, wr[i].x) << i;
        EXPECT_FLOAT_EQ(right[i].y, wr[i].y) << i;
    }

    float d = -1;
    EXPECT_FLOAT_EQ(NearestPointDistance(List({{4, 5}, {1, 1}}), 1, 2, d), 1);
    EXPECT_FLOAT_EQ(d, 1);
}

}  // namespace
}  // namespace zel
