/*
 * Checks how rectangles and polygons are broken into edge segments and how those segments merge
 * into outlines. The plain edge makers are handed a shape; the outline makers read members that
 * Put and PolyMemberSet stored under a kind and a storey, with 17 and 47 for rectangular and
 * polygonal floors, 18 for balconies and 19 for roofs. A result comes back twice, as the returned
 * count and in the list passed in, which can be reused for the next call. Edges lying on each
 * other cancel and pieces meeting end to end join, so a merged outline can have fewer segments
 * than the shapes had edges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "../editor/editor_model_fixture.h"
#include "common/apptype.h"
#include "model/outline.h"

namespace zel {
namespace {

using test::Poly;
using test::Put;
using test::Rec;

using Seg4 = std::array<float, 4>;

// The used segments as coordinate quadruples, sorted, for comparison
// regardless of order.
std::vector<Seg4> Coords(const SegmentList& list) {
    std::vector<Seg4> out;
    // A segment with x1 at or below zero is an unused slot, so test shapes must keep their x
    // coordinates above zero or their edges vanish from the comparison.
    for (const MemberRec& s : list) {
        if (s.x1 > 0) out.push_back({s.x1, s.y1, s.x2, s.y2});
    }
    // Arrays sort by x1, then y1, x2 and y2. The later comparison is exact, which holds because
    // the coordinates are whole numbers or 0.5, values a float stores without rounding.
    std::sort(out.begin(), out.end());
    return out;
}

// Puts expected edges into the order Coords uses, so a test can list them in the order they run
// round the shape.
std::vector<Seg4> Sorted(std::vector<Seg4> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class OutlineTest : public test::EditorModelTest {};

TEST_F(OutlineTest, RectangleEdgesInOrderWithDiagonals) {
    SegmentList list;
    // The third argument comes back as p1 of the segments, and the last one adds two diagonals to
    // the four edges, hence 6.
    EXPECT_EQ(RectEdgeSegments(Rec(1, 1, 3, 2), list, 7, true), 6);
    const std::vector<Seg4> want = {{1, 1, 3, 1}, {3, 1, 3, 2}, {1, 2, 3, 2},
                                    {1, 1, 1, 2}, {1, 2, 3, 1}, {1, 1, 3, 2}};
    // Compared by index and not through Coords, because the order is part of the result: bottom,
    // right, top, left, falling diagonal, rising diagonal.
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ((Seg4{list[i].x1, list[i].y1, list[i].x2, list[i].y2}), want[i]) << i;
        EXPECT_EQ(list[i].p1, 7);
    }
    // An x1 of 0 marks an empty rectangle. The list still holds six segments from the call above,
    // so this also shows that they are cleared.
    EXPECT_EQ(RectEdgeSegments(Rec(0, 1, 3, 2), list, 1, false), 0);
    EXPECT_TRUE(list.empty());
}

TEST_F(OutlineTest, PolygonEdges) {
    SegmentList list;
    // Vertex 4 repeats vertex 0: four edges, each turned to run up or right.
    const PolyRec quad = Poly({{1, 1}, {4, 1}, {4, 3}, {1, 3}, {1, 1}});
    // The edge from (4, 3) to (1, 3) comes back as 1,3 to 4,3, and the one from (1, 3) to (1, 1)
    // as 1,1 to 1,3.
    EXPECT_EQ(PolyEdgeSegments(quad, list, 2), 4);
    EXPECT_EQ(Coords(list), Sorted({{1, 1, 4, 1}, {4, 1, 4, 3}, {1, 3, 4, 3}, {1, 1, 1, 3}}));
    // Only two distinct vertices.
    EXPECT_EQ(PolyEdgeSegments(Poly({{1, 1}, {4, 1}, {1, 1}}), list, 2), 0);
    EXPECT_TRUE(list.empty());
    // A default record has no vertices to join and gives 0 like the degenerate polygon above.
    EXPECT_EQ(PolyEdgeSegments(PolyRec{}, list, 2), 0);
}

TEST_F(OutlineTest, TwoTouchingFloorsMergeIntoOneRectangle) {
    // The floors share the edge x = 5 from y 1 to 5. Its two copies cancel, then 1-5 and 5-9 join
    // to 1-9 at the bottom and at the top, which turns eight edges into four.
    Put(17, 1, {Rec(1, 1, 5, 5), Rec(5, 1, 9, 5)});
    SegmentList list;
    EXPECT_EQ(EYukaOutlineMake(1, list), 4);
    EXPECT_EQ(Coords(list), Sorted({{1, 1, 9, 1}, {9, 1, 9, 5}, {1, 5, 9, 5}, {1, 1, 1, 5}}));
}

TEST_F(OutlineTest, RectangleInsideAnotherKeepsAllEightEdges) {
    // No edge of the inner rectangle lies on one of the outer, so nothing cancels and 4 + 4 edges
    // stay. Containment alone removes nothing.
    Put(17, 2, {Rec(1, 1, 5, 5), Rec(2, 2, 3, 3)});
    SegmentList list;
    EXPECT_EQ(EYukaOutlineMake(2, list), 8);
}

TEST_F(OutlineTest, RectangleAndPolygonFloorsJoin) {
    Put(17, 1, {Rec(1, 1, 5, 5)});
    // The polygon's closing edge, from (5, 5) to (5, 1), lies on the right side of the rectangle
    // and cancels with it although the two members are of different kinds.
    PolyMemberSet(47, 1, 1, Poly({{5, 1}, {9, 1}, {9, 5}, {5, 5}, {5, 1}}));
    SegmentList list;
    EXPECT_EQ(EYukaOutlineMake(1, list), 4);
    EXPECT_EQ(Coords(list), Sorted({{1, 1, 9, 1}, {9, 1, 9, 5}, {1, 5, 9, 5}, {1, 1, 1, 5}}));
}

TEST_F(OutlineTest, AtticFloorsAndDeletedFloorsGiveNoEdges) {
    // The second floor is an attic floor through its sixth value, 1.2, and the third is deleted
    // through x1 9999. Had the attic floor counted, its separate edges would have raised the
    // result to 8, as in the test of nested rectangles.
    Put(17, 1, {Rec(1, 1, 5, 5), Rec(2, 2, 3, 3, 0, 1.2f), Rec(9999, 1, 9, 5)});
    SegmentList list;
    EXPECT_EQ(EYukaOutlineMake(1, list), 4);
    EXPECT_EQ(Coords(list), Sorted({{1, 1, 5, 1}, {5, 1, 5, 5}, {1, 5, 5, 5}, {1, 1, 1, 5}}));
}

TEST_F(OutlineTest, LoadedSeismicFloorsLeaveDummyFinishesOut) {
    // Finish 2 is the dummy row of the list.
    const auto saved = FinishDamyIndexHook.Get();
    // The replacement turns finish 2 into a negative index, the sign of a dummy row, and returns
    // other numbers unchanged. It also checks that the kind arrives as 17 or 47 even when the
    // caller asked for -17 or -47.
    FinishDamyIndexHook = [](int16_t kind, int16_t n) {
        EXPECT_TRUE(kind == 17 || kind == 47);
        return static_cast<int16_t>(n == 2 ? -2 : n);
    };
    Put(17, 1, {Rec(1, 1, 5, 5, 2), Rec(5, 1, 9, 5, 1)});
    PolyRec dummy = Poly({{1, 6}, {4, 6}, {4, 8}, {1, 6}});
    dummy.p1 = 2;
    PolyMemberSet(47, 1, 1, dummy);
    PolyRec real = Poly({{5, 6}, {8, 6}, {8, 8}, {5, 6}});
    real.p1 = 1;
    PolyMemberSet(47, 1, 2, real);
    struct Case {
        int16_t kind;
        int32_t no;
        int edges;
    };
    // A negative kind asks for loaded floors and drops the member with finish 2; the positive kind
    // keeps it. Number 1 of each kind has the dummy finish and number 2 the real one. The polygons
    // are triangles, hence 3 edges against 4.
    const Case cases[] = {{-17, 1, 0}, {-17, 2, 4}, {17, 1, 4},
                          {-47, 1, 0}, {-47, 2, 3}, {47, 1, 3}};
    SegmentList list;
    for (const Case& c : cases)
        EXPECT_EQ(AreaEdgeSegments(c.kind, 1, c.no, list, false, 0), c.edges)
            << c.kind << " " << c.no;
    // The attic rule still holds for the loaded kind.
    Put(17, 2, {Rec(1, 1, 5, 5, 1, 1.2f)});
    // Finish 1 is not a dummy, so the 0 here comes from the attic value 1.2 alone.
    EXPECT_EQ(AreaEdgeSegments(-17, 2, 1, list, false, 0), 0);
    // Puts back the hook read at the start, so that the lambda does not stay installed after this
    // test.
    FinishDamyIndexHook = saved;
}

TEST_F(OutlineTest, ZoneCalculationSkipsMembersOfOtherZones) {
    MemberRec a = Rec(1, 1, 5, 5);
    a.zone = 1;  // standard part
    MemberRec b = Rec(5, 1, 9, 5);
    b.zone = 2;  // zone 2
    Put(17, 1, {a, b});
    gModel.ZoneCalcOn = 1;
    // CurrentZone 1 goes with the zone value 2, so b is kept and a is skipped. The edge x = 5
    // stays in the result because a is not there to cancel it.
    gModel.CurrentZone = 1;
    SegmentList list;
    EXPECT_EQ(EYukaOutlineMake(1, list), 4);
    EXPECT_EQ(Coords(list), Sorted({{5, 1, 9, 1}, {9, 1, 9, 5}, {5, 5, 9, 5}, {5, 1, 5, 5}}));
}

TEST_F(OutlineTest, RoofOutlineJoinedOrRaw) {
    Put(19, 3, {Rec(1, 1, 5, 5), Rec(5, 1, 9, 5)});
    SegmentList list;
    // With -1 the shared edge cancels and the rest joins to 4 segments; with 0 the edges of both
    // roofs stay as they are, 2 x 4 = 8.
    EXPECT_EQ(EYaneOutlineMake(3, list, -1), 4);
    EXPECT_EQ(EYaneOutlineMake(3, list, 0), 8);
}

TEST_F(OutlineTest, PlainStoreyOutlineLeavesBalconiesOut) {
    Put(17, 2, {Rec(1, 1, 5, 5)});
    Put(18, 2, {Rec(5, 2, 7, 4, 0, 1)});
    SegmentList list;
    int calls = 0;
    const OutlineSegmentFilterFn filter = [&](int16_t, SegmentList& l, int16_t) {
        ++calls;
        return static_cast<int>(l.size());
    };
    // A negative storey asks for the floors of that storey without balconies, and the filter is
    // not called. Storey 1 has no floors, so -1 gives 0.
    EXPECT_EQ(StoreyOutlineMake(-2, list, filter), 4);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(StoreyOutlineMake(-1, list, filter), 0);
}

TEST_F(OutlineTest, StoreyOutlineWithCountingBalcony) {
    Put(17, 2, {Rec(1, 1, 5, 5)});
    Put(18, 2, {Rec(5, 2, 7, 4, 0, 1)});
    SegmentList list;
    std::vector<std::pair<int16_t, int16_t>> calls;
    const OutlineSegmentFilterFn keepAll = [&](int16_t storey, SegmentList& l, int16_t mode) {
        calls.emplace_back(storey, mode);
        return static_cast<int>(l.size());
    };
    // The balcony covers y 2 to 4 of the floor's right side. That part cancels and leaves 1-2 and
    // 4-5, so the count is 3 whole floor edges, 2 remainders and 3 balcony edges.
    EXPECT_EQ(StoreyOutlineMake(2, list, keepAll), 8);
    EXPECT_EQ(Coords(list), Sorted({{1, 1, 5, 1},
                                    {1, 1, 1, 5},
                                    {1, 5, 5, 5},
                                    {5, 1, 5, 2},
                                    {5, 4, 5, 5},
                                    {5, 2, 7, 2},
                                    {7, 2, 7, 4},
                                    {5, 4, 7, 4}}));
    // Types 2 and 4 drop balcony edges outside the storey above.
    EXPECT_EQ(calls, (std::vector<std::pair<int16_t, int16_t>>{{3, 2}}));

    // A balcony whose flag is not 1 does not count.
    Put(18, 2, {Rec(5, 2, 7, 4, 0, 0)});
    EXPECT_EQ(StoreyOutlineMake(2, list, keepAll), 4);
}

TEST_F(OutlineTest, BalconyCountsByApplicationType) {
    // The sixth value is 1 and the seventh 0, so the two calls below differ by application type
    // alone.
    Put(18, 2, {Rec(5, 2, 7, 4, 0, 1, 0)});
    SegmentList list;
    CurrentAppType = 2;
    EXPECT_EQ(BalconyOutlineMake(2, list), 4);
    CurrentAppType = 1;  // needs the second and third values both 1
    EXPECT_EQ(BalconyOutlineMake(2, list), 0);
    Put(18, 2, {Rec(5, 2, 7, 4, 0, 1, 1)});
    EXPECT_EQ(BalconyOutlineMake(2, list), 4);
}

TEST_F(OutlineTest, BalconyFreeEdges) {
    Put(17, 2, {Rec(1, 1, 5, 5)});
    Put(18, 2, {Rec(5, 2, 7, 4)});
    SegmentList list;
    // Here the floor serves just to remove the balcony edge lying on it; the floor's own edges are
    // not returned, unlike in the storey outline.
    EXPECT_EQ(BalconyFreeEdgeMake(2, list, 0), 3);
    EXPECT_EQ(Coords(list), Sorted({{5, 2, 7, 2}, {7, 2, 7, 4}, {5, 4, 7, 4}}));
    // The edge along the floor is longer than the floor's edge: dropped whole.
    Put(18, 2, {Rec(5, 0.5f, 7, 6)});
    EXPECT_EQ(BalconyFreeEdgeMake(2, list, 0), 3);
    EXPECT_EQ(Coords(list), Sorted({{5, 0.5f, 7, 0.5f}, {7, 0.5f, 7, 6}, {5, 6, 7, 6}}));
}

TEST_F(OutlineTest, MergeAndRemoveOverlapped) {
    SegmentList list = {Rec(1, 1, 4, 1), Rec(4, 1, 6, 1), Rec(3, 1, 5, 1)};
    // 1-4 and 4-6 join; 3-5 then lies inside 1-6 and the shared part goes
    // from both, leaving the parts covered an odd number of times.
    EXPECT_EQ(SegmentListMerge(list, -1), 2);
    EXPECT_EQ(Coords(list), Sorted({{1, 1, 3, 1}, {5, 1, 6, 1}}));

    SegmentList a = {Rec(1, 1, 4, 1), Rec(1, 2, 4, 2)};
    const SegmentList other = {Rec(3, 1, 9, 1)};
    // The overlap is only x 3 to 4, yet the whole segment 1-4 goes and is not trimmed to 1-3. The
    // one at y = 2 is on another line and stays.
    EXPECT_EQ(SegmentListRemoveOverlapped(a, other), 1);
    EXPECT_EQ(Coords(a), (std::vector<Seg4>{{1, 2, 4, 2}}));

    SegmentList b = {Rec(1, 1, 2, 1)};
    // The segment with x1 0 counts as unused and is not added. Mode 0 leaves 1-2 and 2-3 apart;
    // appending nothing with -1 then joins them to one.
    EXPECT_EQ(SegmentListAppend(b, {Rec(2, 1, 3, 1), Rec(0, 0, 1, 1)}, 0), 2);
    EXPECT_EQ(SegmentListAppend(b, {}, -1), 1);
}

}  // namespace
}  // namespace zel
