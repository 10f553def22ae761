// Support candidates, support lines and support counts of panels.
#include <gtest/gtest.h>

#include "../model/model_fixture.h"
#include "loads/panel_supports.h"

namespace zel::test {
namespace {

class PanelSupportCountTest : public ModelTest {};

TEST_F(PanelSupportCountTest, BeamsContinuingOneAnotherAreOneSupportLine) {
    // Floor 1..3 x 1..2.82, diagonal up-right: it spans in y, carried along x.
    Put(kind::kFlor, 2, {Rec(1, 1, 3, 2.82f)});
    // The two beams meet at (2, 1) on the line y = 1, so counting members instead of lines would
    // give 2.
    Put(kind::kGird, 2, {Rec(1, 1, 2, 1), Rec(2, 1, 3, 1)});
    EXPECT_EQ(PanelSupportCount(kind::kFlor, 2, 1), 1);
    // The opposite edge carried too, and beams across the span ignored.
    Put(kind::kGird, 2,
        {Rec(1, 1, 2, 1), Rec(2, 1, 3, 1), Rec(1, 2.82f, 3, 2.82f), Rec(1, 1, 1, 2.82f)});
    // The lines y = 1 and y = 2.82 make the 2; the first of them still consists of two beams.
    EXPECT_EQ(PanelSupportCount(kind::kFlor, 2, 1), 2);
}

TEST_F(PanelSupportCountTest, DownRightDiagonalIsCarriedAlongY) {
    Put(kind::kFlor, 2, {Rec(1, 2.82f, 3, 1)});
    // Only the third beam runs along y. Reading the diagonal the wrong way round would count the
    // two beams along x and give 2.
    Put(kind::kGird, 2, {Rec(1, 1, 3, 1), Rec(1, 2.82f, 3, 2.82f), Rec(1, 1, 1, 2.82f)});
    EXPECT_EQ(PanelSupportCount(kind::kFlor, 2, 1), 1);
}

TEST_F(PanelSupportCountTest, BalconyOnCantileversOnlyAndEmptySlot) {
    Put(kind::kBalc, 2, {Rec(1, 1, 3, 2)});
    Put(kind::kCgrd, 2, {Rec(1, 1, 3, 1), Rec(1, 2, 3, 2)});
    // Both cantilevers run along x, the direction that carries a panel with an up-right diagonal,
    // so the 0 comes from their kind and not from their direction.
    EXPECT_EQ(PanelSupportCount(kind::kBalc, 2, 1), 0);
    // Only balcony 1 was put, so number 2 is an empty slot and has to count 0 instead of failing.
    EXPECT_EQ(PanelSupportCount(kind::kBalc, 2, 2), 0);
    EXPECT_EQ(PanelSupportCount(kind::kEyuka, 2, 1), 0);
}

TEST_F(PanelSupportCountTest, PolygonFloorIsClosedAndCounted) {
    PolyRec p;  // triangle, first edge along x
    // The outline stops at its third vertex without repeating (1, 1), unlike the other polygons
    // here; the zeros are unused places and must not be taken for vertices.
    p.x = {1, 4, 1, 0, 0, 0, 0};
    p.y = {1, 1, 3, 0, 0, 0, 0};
    PolyMemberSet(kind::kYuka3, 2, 1, p);
    Put(kind::kGird, 2, {Rec(1, 1, 4, 1), Rec(1, 3, 4, 3)});
    // The beam through the apex with both ends outside is trimmed.
    EXPECT_EQ(PanelSupportCount(kind::kYuka3, 2, 1), 1);
}

TEST_F(PanelSupportCountTest, RoofBeamBetweenPurlinsIsNoSupportLine) {
    MemberRec roof = Rec(1, 1, 4, 3);
    Put(kind::kRoof, 3, {roof});
    Put(kind::kMoya, 3, {Rec(1, 1, 4, 1), Rec(1, 2, 4, 2), Rec(1, 3, 4, 3)});
    EXPECT_EQ(PanelSupportCount(kind::kRoof, 3, 1), 3);
    // This beam is parallel to the purlins and lies between those at y = 1 and y = 2; as a line of
    // its own it would raise the count to 4.
    Put(kind::kGird, 3, {Rec(1.5f, 1.5f, 3.5f, 1.5f)});
    EXPECT_EQ(PanelSupportCount(kind::kRoof, 3, 1), 3);
}

TEST_F(PanelSupportCountTest, RoofSupportsAreSearchedOnItsCountedLevel) {
    Put(kind::kRoof, 3, {Rec(1, 1, 4, 3, 0, -1)});  // counted with level 2
    // The beams are on level 2 while the roof is stored on level 3; its offset of -1 leads the
    // search to 3 - 1 = 2.
    Put(kind::kGird, 2, {Rec(1, 1, 4, 1), Rec(1, 3, 4, 3)});
    EXPECT_EQ(PanelSupportCount(kind::kRoof, 3, 1), 2);
}

// Outlines here repeat their first point at the end, and their first edge gives the direction in
// which the support lines run.
class SupportLinesTest : public ModelTest {
protected:
    static PointList Outline(std::initializer_list<Point> pts) { return PointList(0, pts); }
    static PointList Rect17() { return Outline({{1, 1}, {1, 5}, {7, 5}, {7, 1}, {1, 1}}); }
    // Candidates and lines of a region on level 2 with the floor kind list.
    static std::vector<MemberRec> Lines(const PointList& outline, int16_t shape,
                                        std::vector<int16_t> kinds = {kind::kGird, kind::kCgrd}) {
        SupportTable table;
        // A negative result means that the first edge has no direction; 0 candidates is valid and
        // still yields edge lines.
        EXPECT_GE(PolygonSupportMembers(2, outline, kinds, table, -1), 0);
        // Trimming has to come between collecting the candidates and making the lines, because it
        // changes the table the lines are made from. Only shape 3, used here for the triangle,
        // needs it.
        if (shape == 3) SupportCandidateTrim(2, outline, kinds, table);
        std::vector<MemberRec> lines;
        const int32_t n = SupportLinesMake(kinds, 2, table, lines, outline, shape);
        EXPECT_EQ(n, static_cast<int32_t>(lines.size()));
        return lines;
    }
    // The p1 of a support line holds the kind of the member it came from, or a marker for an
    // outline edge or an apex.
    static void Expect(const MemberRec& l, float x1, float y1, float x2, float y2, float kind) {
        EXPECT_FLOAT_EQ(l.x1, x1);
        EXPECT_FLOAT_EQ(l.y1, y1);
        EXPECT_FLOAT_EQ(l.x2, x2);
        EXPECT_FLOAT_EQ(l.y2, y2);
        EXPECT_EQ(l.p1, kind);
    }
};

TEST_F(SupportLinesTest, TwoBeamsAcrossARectangleReachItsEdges) {
    Put(kind::kGird, 2, {Rec(5, 1.5f, 5, 4.5f), Rec(3, 2, 3, 4), Rec(2, 3, 6, 3)});
    const auto l = Lines(Rect17(), 2);
    // The size is asserted first because the indexing below would otherwise run past the end. The
    // beams come back ordered by distance from the first edge, not by number, and beam 3, which
    // runs across them, gives no line.
    ASSERT_EQ(l.size(), 4u);
    Expect(l[0], 1, 1, 1, 5, kOutlineEdgeLine);
    Expect(l[1], 3, 1, 3, 5, kind::kGird);
    Expect(l[2], 5, 1, 5, 5, kind::kGird);
    Expect(l[3], 7, 1, 7, 5, kOutlineEdgeLine);
}

TEST_F(SupportLinesTest, BeamOnTheFirstEdgeGivesItItsKind) {
    Put(kind::kGird, 2, {Rec(1, 1, 1, 5)});
    const auto l = Lines(Rect17(), 2);
    // The beam coincides with the edge x = 1, so the two merge into one line and the size is 2,
    // not 3.
    ASSERT_EQ(l.size(), 2u);
    Expect(l[0], 1, 1, 1, 5, kind::kGird);
    Expect(l[1], 7, 1, 7, 5, kOutlineEdgeLine);
}

TEST_F(SupportLinesTest, CollinearPiecesMeetingEndToStartAreOneLine) {
    Put(kind::kGird, 2, {Rec(4, 3, 4, 5), Rec(4, 1, 4, 3)});
    const auto l = Lines(Rect17(), 2);
    // Two edges and one joined beam line. The size is what proves the joining, since a single
    // piece could also be lengthened to y = 1 .. 5. The upper piece is put first, so the joining
    // cannot depend on member order.
    ASSERT_EQ(l.size(), 3u);
    Expect(l[1], 4, 1, 4, 5, kind::kGird);
}

TEST_F(SupportLinesTest, TriangularRoofApexAndMembersNearerThanThePurlin) {
    const PointList tri = Outline({{1, 1}, {1, 5}, {5, 3}, {1, 1}});
    Put(kind::kMoya, 2, {Rec(3, 2, 3, 4)});
    Put(kind::kGird, 2, {Rec(4, 2.6f, 4, 3.4f), Rec(2, 1.8f, 2, 4.2f)});
    const auto l = Lines(tri, 3, {kind::kMoya, kind::kGird, kind::kCgrd});
    // The purlin is 2 m from the first edge. The beam at x = 2 is nearer and stays, lengthened to
    // the sloping edges at y = 1.5 and 4.5; the beam at x = 4 is farther away and is dropped.
    ASSERT_EQ(l.size(), 4u);
    Expect(l[0], 1, 1, 1, 5, kOutlineEdgeLine);
    Expect(l[1], 2, 1.5f, 2, 4.5f, kind::kGird);
    Expect(l[2], 3, 2, 3, 4, kind::kMoya);
    // The apex line has no length: both ends are the vertex (5, 3).
    Expect(l[3], 5, 3, 5, 3, kApexLine);
}

TEST_F(SupportLinesTest, MemberThroughATriangleVertexWithBothEndsOutsideIsNoCandidate) {
    const PointList tri = Outline({{1, 1}, {1, 5}, {5, 3}, {1, 1}});
    // Along the first edge and past both its vertices; a purlin near the
    // apex keeps the distance rule out of it.
    Put(kind::kGird, 2, {Rec(1, 0.5f, 1, 5.5f)});
    Put(kind::kMoya, 2, {Rec(4, 2.6f, 4, 3.4f)});
    const std::vector<int16_t> kinds{kind::kMoya, kind::kGird, kind::kCgrd};
    SupportTable table;
    ASSERT_EQ(PolygonSupportMembers(2, tri, kinds, table, -1), 2);
    EXPECT_EQ(SupportCandidateTrim(2, tri, kinds, table), 1);
    // The rows of the table follow the order of the kinds list, so row 0 is the purlin that stays
    // and row 1 the beam that was trimmed.
    EXPECT_EQ(table[0][0], 1);
    EXPECT_EQ(table[1][0], 0);
}

TEST_F(SupportLinesTest, RegionWithoutBeams) {
    // Axis-parallel: the first edge and the edge parallel to it.
    auto l = Lines(Rect17(), 2);
    ASSERT_EQ(l.size(), 2u);
    Expect(l[0], 1, 1, 1, 5, kOutlineEdgeLine);
    Expect(l[1], 7, 1, 7, 5, kOutlineEdgeLine);
    // A diagonal first edge: that edge alone.
    l = Lines(Outline({{1, 1}, {3, 3}, {6, 3}, {4, 1}, {1, 1}}), 4);
    // The edge from (6, 3) to (4, 1) is parallel to the first one as well, but with a diagonal
    // first edge it gives no line.
    ASSERT_EQ(l.size(), 1u);
    Expect(l[0], 1, 1, 3, 3, kOutlineEdgeLine);
}

TEST_F(SupportLinesTest, FirstEdgeWithoutDirection) {
    SupportTable table;
    // The first two points coincide. The search reports this as -1, while the support count below
    // turns it into 0, the same result as for a panel without supports.
    EXPECT_EQ(PolygonSupportMembers(2, Outline({{1, 1}, {1, 1}, {3, 3}, {1, 1}}), {kind::kGird},
                                    table, -1),
              -1);
    PolyRec p;
    p.x = {1, 1, 3, 1, 0, 0, 0};
    p.y = {1, 1, 3, 1, 0, 0, 0};
    EXPECT_EQ(PolygonSupportCount(p, 2, kind::kYuka3), 0);
}

TEST_F(SupportLinesTest, SupportCountsOfPolygonPanels) {
    PolyRec p;
    p.x = {1, 1, 7, 7, 1, 0, 0};
    p.y = {1, 5, 5, 1, 1, 0, 0};
    // No candidate at all: no support line.
    EXPECT_EQ(PolygonSupportCount(p, 2, kind::kYuka3), 0);
    Put(kind::kGird, 2, {Rec(3, 1, 3, 5), Rec(5, 1, 5, 3), Rec(5, 3, 5, 5)});
    // Three members; the two pieces on x = 5 continue one another.
    EXPECT_EQ(PolygonSupportCount(p, 2, kind::kYuka3), 2);
    EXPECT_EQ(PolygonSupportCount(p, 2, kind::kRoof), 2);
    // The outline and the beams are unchanged; the kind alone makes the count 0.
    EXPECT_EQ(PolygonSupportCount(p, 2, kind::kEyuka), 0);
    // A polygonal roof with one purlin among its candidates counts 1.
    Put(kind::kMoya, 2, {Rec(6, 1, 6, 5)});
    // The beams at x = 3 and x = 5 are still there, yet they do not raise the count to 3.
    EXPECT_EQ(PolygonSupportCount(p, 2, kind::kYane3), 1);
}

TEST_F(SupportLinesTest, WallLinesUnderARoofMember) {
    // Walls 1 to 4 form the outer square from 1 to 9, and wall 5 stands inside it at x = 5.
    Put(kind::kWall, 2,
        {Rec(1, 1, 1, 9), Rec(9, 1, 9, 9), Rec(1, 1, 9, 1), Rec(1, 9, 9, 9), Rec(5, 2, 5, 8)});
    float minX, minY, maxX, maxY;
    ASSERT_TRUE(OuterWallLines(2, minX, minY, maxX, maxY));
    EXPECT_EQ(minX, 1);
    EXPECT_EQ(maxY, 9);
    Put(kind::kGird, 3, {Rec(1, 2, 1, 8), Rec(5, 3, 5, 7), Rec(3, 2, 3, 8), Rec(9.5f, 2, 9.5f, 8)});
    // The walls looked at are one level below the member. Beam 1 lies on the outer line x = 1 and
    // gives -1 although wall 1 is under it; beam 4 at x = 9.5, beyond the outer walls, gives the
    // same.
    EXPECT_EQ(WallLineUnderMember(3, kind::kGird, 1), -1);
    EXPECT_EQ(WallLineUnderMember(3, kind::kGird, 2), 5);
    EXPECT_EQ(WallLineUnderMember(3, kind::kGird, 3), 0);
    EXPECT_EQ(WallLineUnderMember(3, kind::kGird, 4), -1);
    // A beam number that was not put gives 0, just like beam 3, which is inside the outer walls
    // but has no wall under it.
    EXPECT_EQ(WallLineUnderMember(3, kind::kGird, 9), 0);
    EXPECT_FALSE(OuterWallLines(1, minX, minY, maxX, maxY));
}

}  // namespace
}  // namespace zel::test
