// Outline loops of seismic floors, the storey outline polygon and the class
// of a point against it.
#include <gtest/gtest.h>

#include <vector>

#include "../editor/editor_model_fixture.h"
#include "model/outline_loops.h"
#include "model/zoning.h"
#include "project/vqgene.h"
#include "walls/outline_beta.h"

namespace zel {
namespace {

using test::Put;
using test::Rec;

MemberRec S(float x1, float y1, float x2, float y2) { return Rec(x1, y1, x2, y2); }

std::vector<float> Marks(const SegmentList& list) {
    std::vector<float> m;
    for (const MemberRec& s : list) m.push_back(s.p1);
    return m;
}

PointList Pts(std::initializer_list<std::pair<float, float>> pts) {
    PointList p(1);
    for (auto [x, y] : pts) p.Add(x, y);
    return p;
}

class OutlineLoopsTest : public test::EditorModelTest {};

TEST_F(OutlineLoopsTest, RectangleIsOneLoopAndAFourPointPolygon) {
    Put(17, 1, {Rec(1, 1, 9, 7)});
    SegmentList list;
    ASSERT_EQ(OutlineSegmentsGet(1, 6, list), 4);
    int16_t loops = 7;
    EXPECT_EQ(SegmentLoopCheck(list, 1, loops, false), 0);
    EXPECT_EQ(loops, 7);  // left as it was given
    EXPECT_EQ(Marks(list), (std::vector<float>{1, 1, 1, 1}));
    PointList poly;
    ASSERT_EQ(LoopPolygonMake(list, poly, 1), 4);
    // From the start of the first edge, walking back along the loop.
    EXPECT_FLOAT_EQ(poly[1].x, 1);
    EXPECT_FLOAT_EQ(poly[1].y, 1);
    EXPECT_EQ(OutlineSegmentsGet(1, 7, list), -1);
    EXPECT_EQ(OutlineSegmentsGet(2, 6, list), -1);
}

TEST_F(OutlineLoopsTest, LShapeWithCourtyardGivesTwoLoopsTheInnerOneInside) {
    // Inner courtyard first in the list: loop 1 is still the outer outline,
    // which holds the highest edge.
    SegmentList list = {S(2, 2, 3, 2), S(3, 2, 3, 3), S(2, 3, 3, 3), S(2, 2, 2, 3), S(1, 1, 9, 1),
                        S(9, 1, 9, 5), S(5, 5, 9, 5), S(5, 5, 5, 9), S(1, 9, 5, 9), S(1, 1, 1, 9)};
    int16_t loops = 0;
    EXPECT_EQ(SegmentLoopCheck(list, 1, loops, false), 10);
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(Marks(list), (std::vector<float>{2, 2, 2, 2, 1, 1, 1, 1, 1, 1}));
    PointList outer;
    ASSERT_EQ(LoopPolygonMake(list, outer, 1), 6);
    EXPECT_TRUE(LoopInsideOutline(list, outer, 1, 2));
    EXPECT_FALSE(LoopInsideOutline(list, outer, 1, 3));  // no such loop
    // Lowest horizontal edge of each loop, above a limit; rightmost vertical.
    EXPECT_EQ(LoopEdgeFind(list, 1000, 1, 1, 0), 5);
    EXPECT_EQ(LoopEdgeFind(list, 1, 1, 1, 0), 7);
    EXPECT_EQ(LoopEdgeFind(list, 1000, 1, 2, 1), 1);
    EXPECT_EQ(LoopEdgeFind(list, 1000, 1, 1, 2), 6);
    // With the stop flag the first loop ends the check.
    for (MemberRec& s : list) s.p1 = 0;
    loops = 5;
    EXPECT_EQ(SegmentLoopCheck(list, 1, loops, true), 0);
    EXPECT_EQ(loops, 5);
}

TEST_F(OutlineLoopsTest, OutlineWithAGapNumbersNoLoop) {
    SegmentList list = {S(1, 1, 9, 1), S(9, 1, 9, 7), S(1, 7, 9, 7), S(1, 1, 1, 6)};
    int16_t loops = 3;
    EXPECT_EQ(SegmentLoopCheck(list, 1, loops, false), 4);
    EXPECT_EQ(loops, 0);
    for (float m : Marks(list)) EXPECT_NE(m, 1) << "no loop numbered";
    PointList poly;
    EXPECT_EQ(LoopPolygonMake(list, poly, 1), 0);
}

TEST_F(OutlineLoopsTest, BadSegmentsEndTheTraceWithoutALoop) {
    struct Case {
        const char* what;
        SegmentList list;
        int result;
        int16_t loops;
    };
    const Case cases[] = {
        {"duplicated edges",
         {S(1, 1, 9, 1), S(1, 1, 9, 1), S(9, 1, 9, 7), S(1, 7, 9, 7), S(1, 1, 1, 7), S(1, 1, 1, 7)},
         6,
         0},
        {"zero-length segments only", {S(2, 2, 2, 2), S(2, 2, 2, 2)}, 2, 0},
        {"a chain that never closes", {S(1, 1, 2, 1), S(2, 1, 3, 1), S(3, 1, 4, 1)}, 3, 0},
        {"a loop with a spur",
         {S(1, 1, 9, 1), S(9, 1, 9, 7), S(1, 7, 9, 7), S(1, 1, 1, 7), S(9, 7, 12, 7)},
         5,
         1},
        {"a zero-length segment at a corner",
         {S(1, 1, 9, 1), S(9, 1, 9, 7), S(9, 7, 9, 7), S(1, 7, 9, 7), S(1, 1, 1, 7)},
         5,
         1},
    };
    for (const Case& c : cases) {
        SegmentList list = c.list;
        int16_t loops = 9;
        EXPECT_EQ(SegmentLoopCheck(list, 1, loops, false), c.result) << c.what;
        EXPECT_EQ(loops, c.loops) << c.what;
        if (c.loops != 0) continue;
        for (float m : Marks(list))  // visited or failed, never in a loop
            EXPECT_TRUE(m <= 0 || m == kLoopVisiting) << c.what;
    }
}

TEST_F(OutlineLoopsTest, NextSegmentTakesTheLowestIndexWhicheverEndTouches) {
    SegmentList list = {S(5, 5, 9, 5), S(1, 1, 5, 5), S(5, 5, 5, 9), S(2, 5, 5, 5)};
    list[0].p1 = 1;                            // already in a loop: still found
    EXPECT_EQ(NextSegmentFind(list, 2), 1);    // its start touches the end of 2
    EXPECT_EQ(NextSegmentFind(list, 1), 0);    // nothing at (9, 5)
    EXPECT_EQ(NextSegmentFind(list, -1), -2);  // the end of 2 at the start of 1
    EXPECT_EQ(NextSegmentFind(list, 4), 1);    // start of 1 tested before the end of 2
    EXPECT_EQ(NextSegmentFind(list, -3), 1);
    list[0].x1 = 0;  // an empty segment touches nothing
    EXPECT_EQ(NextSegmentFind(list, 4), -2);
}

TEST_F(OutlineLoopsTest, StoreyOutlinePolygonAndOrientation) {
    Put(17, 1, {Rec(1, 1, 9, 7)});
    PointList poly;
    ASSERT_EQ(KaiOutlineMake(1, poly), 4);
    EXPECT_EQ(poly.Lower(), 1);
    PointList p2;
    const int16_t orient = KaiOutlinePolygon(1, p2);
    EXPECT_NE(orient, 0);
    EXPECT_EQ(p2.Count(), 4);
    EXPECT_EQ(KaiOutlinePolygon(2, p2), 0);
    EXPECT_EQ(KaiOutlineMake(2, poly), 0);  // no floors
}

TEST_F(OutlineLoopsTest, PointClassesOfARectangleEitherWay) {
    const PointList ccw = Pts({{1, 1}, {9, 1}, {9, 7}, {1, 7}});
    const PointList cw = Pts({{1, 1}, {1, 7}, {9, 7}, {9, 1}});
    const PointList closed = Pts({{1, 1}, {9, 1}, {9, 7}, {1, 7}, {1, 1}});
    struct Case {
        float x, y;
        int16_t kind;
    };
    const Case cases[] = {{1, 1, 1}, {9, 1, 1},   {9, 7, 1},       {1, 7, 1},   {5, 1, 0},
                          {5, 4, 0}, {20, 20, 3}, {1.0004f, 1, 1}, {0.5f, 1, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(OutlinePointKind(ccw, c.x, c.y, 1), c.kind) << c.x << "," << c.y;
        EXPECT_EQ(OutlinePointKind(cw, c.x, c.y, -1), c.kind) << c.x << "," << c.y;
        EXPECT_EQ(OutlinePointKind(closed, c.x, c.y, 1), c.kind) << c.x << "," << c.y;
    }
}

TEST_F(OutlineLoopsTest, ConcaveCornerStraightVertexAndRepeatedVertex) {
    // L: the inner corner at (5, 5).
    const PointList l = Pts({{1, 1}, {9, 1}, {9, 5}, {5, 5}, {5, 9}, {1, 9}});
    EXPECT_EQ(OutlinePointKind(l, 5, 5, 1), 2);
    EXPECT_EQ(OutlinePointKind(l, 9, 5, 1), 1);
    const PointList straight = Pts({{1, 1}, {5, 1}, {9, 1}, {9, 7}, {1, 7}});
    EXPECT_EQ(OutlinePointKind(straight, 5, 1, 1), 0);
    // A repeated vertex takes its direction from the next distinct one.
    const PointList repeated = Pts({{1, 1}, {9, 1}, {9, 1}, {9, 7}, {1, 7}});
    EXPECT_EQ(OutlinePointKind(repeated, 9, 1, 1), 1);
}

TEST_F(OutlineLoopsTest, StoreyOutlineOfSeparateFloorsIsTheFirstLoop) {
    // Two floors apart: the outline check stops at the first loop.
    Put(17, 1, {Rec(1, 1, 4, 7), Rec(5, 1, 9, 7)});
    PointList poly;
    EXPECT_EQ(KaiOutlineMake(1, poly), 4);
}

TEST_F(OutlineLoopsTest, BetaByPositionFromTheGeneralItems) {
    const PointList l = Pts({{1, 1}, {9, 1}, {9, 5}, {5, 5}, {5, 9}, {1, 9}});
    VQGene gene;
    EXPECT_FLOAT_EQ(WallBetaByPosition(gene, l, 9, 1, 1), 0.8f);   // convex corner
    EXPECT_FLOAT_EQ(WallBetaByPosition(gene, l, 3, 1, 1), 0.5f);   // on a wall
    EXPECT_FLOAT_EQ(WallBetaByPosition(gene, l, 5, 5, 1), 0.5f);   // concave corner
    EXPECT_FLOAT_EQ(WallBetaByPosition(gene, l, 12, 3, 1), 1.0f);  // outside
    gene.beta2(0.7f);
    EXPECT_FLOAT_EQ(WallBetaByPosition(gene, l, 9, 1, 1), 0.7f);
}

TEST_F(OutlineLoopsTest, FilterRemovesSegmentsWithAnEndInsideAndTheFirstJoinedOne) {
    Put(17, 1, {Rec(1, 1, 9, 7)});
    SegmentList list = {S(3, 3, 3, 7),   S(3, 7, 3, 9),   S(3, 7, 6, 7),
                        S(10, 1, 10, 9), S(12, 1, 12, 9), S(12, 9, 14, 9)};
    EXPECT_EQ(OutlineSegmentFilter(1, list, 1), 4);
    EXPECT_EQ(list[0].x1, 0);        // an end inside
    EXPECT_EQ(list[1].x1, 0);        // the first joined to it
    EXPECT_FLOAT_EQ(list[2].x1, 3);  // joined too, but only one goes
    EXPECT_FLOAT_EQ(list[3].x1, 10);
    // Mode 2: an end outside.
    SegmentList out = {S(5, 5, 12, 5), S(1, 3, 5, 5)};
    EXPECT_EQ(OutlineSegmentFilter(1, out, 2), 0);
    // No outline: the list stays and its size comes back.
    SegmentList none = {S(3, 3, 3, 7)};
    EXPECT_EQ(OutlineSegmentFilter(2, none, 1), 1);
    EXPECT_FLOAT_EQ(none[0].x1, 3);
}

TEST_F(OutlineLoopsTest, MembersAtPointWallOnSegmentAndRidgeAtEdgeEnd) {
    Put(6, 1, {Rec(1, 1, 9, 1), Rec(9, 1, 9, 7), Rec(1, 7, 9, 7)});
    std::vector<int32_t> at;
    EXPECT_EQ(MembersAtPoint(1, 6, 0, 9, 1, at), 2);
    EXPECT_EQ(at, (std::vector<int32_t>{-1, 2}));
    EXPECT_EQ(MembersAtPoint(1, 6, 2, 9, 1, at), 1);
    EXPECT_EQ(MembersAtPoint(1, 5, 0, 9, 1, at), 0);
    EXPECT_EQ(WallOnSegmentFind(1, S(9, 3, 9, 5)), 2);
    EXPECT_EQ(WallOnSegmentFind(1, S(1, 3, 1, 5)), 0);
    Put(11, 3, {Rec(1, 4, 9, 4)});
    EXPECT_EQ(MuneAtEdgeEnd(3, S(0, 4, 12, 4), 9, 4), 1);
    EXPECT_EQ(MuneAtEdgeEnd(3, S(0, 4, 12, 4), 5, 4), 0);
    // Members of another zone are not seen during a zone-wise run.
    MemberRec w = Rec(1, 1, 9, 1);
    w.zone = 2;
    Put(6, 2, {w});
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 0;
    EXPECT_EQ(MembersAtPoint(2, 6, 0, 1, 1, at), 0);
    gModel.CurrentZone = 1;
    EXPECT_EQ(MembersAtPoint(2, 6, 0, 1, 1, at), 1);
}

}  // namespace
}  // namespace zel
