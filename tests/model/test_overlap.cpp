/*
 * Checks the text that reports members lying on each other, from the wording of one line up to the
 * searches through the stored model. A test stores members by kind and storey, runs the check for
 * points, lines, areas or an edited polygon, and mostly compares the whole returned string, so the
 * number and order of lines matter as well as the pairs found. Members are numbered from 1 by
 * their place in the stored list. Storey 0 searches all storeys, and an empty string means no
 * overlap.
 */
#include <gtest/gtest.h>

#include "model/overlap.h"
#include "../editor/editor_model_fixture.h"

namespace zel {
namespace {

using test::Poly;
using test::Put;
using test::Rec;

class OverlapTest : public test::EditorModelTest {};

TEST_F(OverlapTest, MessageForms) {
    struct Case {
        int16_t p, q;
        int32_t a, b;
        const char* want;
    };
    // The smaller kind comes first and takes its number along: kinds 12 and 1 with numbers 4 and 9
    // give No9 of kind 1, then No4 of kind 12. Within one kind the smaller number leads, and a
    // member paired with itself gives no text. A kind or number of 0 on the first side gives the
    // short form, without a storey.
    const Case cases[] = {
        {1, 1, 5, 3, "2階の柱:No3 と No5 が重複\r\n"},
        {1, 1, 3, 5, "2階の柱:No3 と No5 が重複\r\n"},
        {1, 1, 4, 4, ""},
        {1, 12, 4, 9, "2階の柱:No4 と 束:No9 が重複\r\n"},
        {12, 1, 4, 9, "2階の柱:No9 と 束:No4 が重複\r\n"},
        {47, 19, 1, 2, "2階の地震用屋根:No2 と 多角形地震床:No1 が重複\r\n"},
        {0, 1, 4, 9, "柱:No9 と 重複\r\n"},
        {1, 2, 0, 9, "梁:No9 と 重複\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OverlapMessage(c.p, c.q, c.a, c.b, 2), c.want);
    }
    // The text holds partner numbers, one to a line, for member 5. The order is settled pair by
    // pair, so 3 stands before 5 but 7 after it.
    EXPECT_EQ(OverlapMessageList("3\r\n7\r\n", 1, 1, 5, 2),
              "2階の柱:No3 と No5 が重複\r\n2階の柱:No5 と No7 が重複\r\n");
    EXPECT_EQ(OverlapMessageList("", 1, 1, 5, 2), "");
    EXPECT_EQ(MemberOverlapCheck(1, 1), "");
}

TEST_F(OverlapTest, ColumnsAtOnePointReportedFromEachColumn) {
    // Columns 3 and 5 are 0.0004 apart in x and still count as one point. The storey 1 columns
    // stand exactly below two of storey 2 and are not reported, since members are compared within
    // a storey.
    Put(1, 2, {Rec(1, 1), Rec(2, 1), Rec(3, 3), Rec(4, 1), Rec(3.0004f, 3)});
    Put(1, 1, {Rec(1, 1), Rec(2, 1)});
    const std::string line = "2階の柱:No3 と No5 が重複\r\n";
    // The line comes twice, once from column 3 and once from column 5.
    EXPECT_EQ(PointOverlapCheck(0, 1, 0), line + line);
    EXPECT_EQ(PointOverlapCheck(2, 1, 0), line + line);
    EXPECT_EQ(PointOverlapCheck(1, 1, 0), "");
}

TEST_F(OverlapTest, PointsOfTwoKindsWithTheSameNumberAreReported) {
    Put(1, 2, {Rec(2, 2)});
    Put(12, 2, {Rec(2, 2)});
    // Equal numbers mean the same member only within one kind, so this pair must not be dropped as
    // a self match. The kind order in the text is again smaller first, whatever order the
    // arguments have.
    EXPECT_EQ(PointOverlapCheck(2, 12, 1), "2階の柱:No1 と 束:No1 が重複\r\n");
}

TEST_F(OverlapTest, DeletedAndUnlistedMembersAreNotReported) {
    // Slots 2 and 4 deleted (x1 9999, the same old y); slot 6 lies after the
    // empty slot 5 that ends the list.
    Put(1, 1, {Rec(1, 1), Rec(9999, 5), Rec(2, 5), Rec(9999, 5), Rec(0, 0), Rec(1, 1)});
    // Slots 2 and 4 would match each other and slot 6 would match slot 1, so an empty result needs
    // both the deleted mark and the end of the list to be respected.
    EXPECT_EQ(PointOverlapCheck(0, 1, 0), "");
}

TEST_F(OverlapTest, BearingWallsSharingHalfAMetreButNotEndToEnd) {
    // Walls 1 and 2 share x 2.5 to 3. Walls 3 and 4 merely meet at x = 2, and wall 5 stands alone.
    Put(4, 1,
        {Rec(1, 1, 3, 1), Rec(2.5f, 1, 4, 1), Rec(1, 2, 2, 2), Rec(2, 2, 3, 2), Rec(5, 1, 5, 3)});
    const std::string line = "1階の耐力壁:No1 と No2 が重複\r\n";
    EXPECT_EQ(LineOverlapCheck(0, 4, 0), line + line);
}

TEST_F(OverlapTest, WallsOfTwoKindsOnOneLine) {
    Put(4, 2, {Rec(1, 1, 3, 1)});
    Put(5, 2, {Rec(2, 1, 5, 1), Rec(6, 1, 7, 1)});
    // The shared part is x 2 to 3. Across two kinds the pair is reported once, not from both
    // sides.
    EXPECT_EQ(LineOverlapCheck(2, 4, 5), "2階の耐力壁:No1 と 準耐力壁:No1 が重複\r\n");
}

TEST_F(OverlapTest, BeamWhosePartnerSpansTwoZonesIsNotReported) {
    MemberRec b1 = Rec(1, 1, 3, 1);
    b1.zone = 1;
    MemberRec b2 = Rec(2, 1, 4, 1);
    b2.zone = 3;  // zones 1 and 2
    // Seen from beam 2, the partner is beam 1, which belongs to a single zone, so that side still
    // gives its line. One line remains where walls give two.
    Put(2, 2, {b1, b2});
    // Beam 1 lists beam 2, which spans zones: beam 1 is not reported.
    EXPECT_EQ(LineOverlapCheck(2, 2, 0), "2階の梁:No1 と No2 が重複\r\n");
    // Walls have no such exception.
    Put(4, 2, {b1, b2});
    EXPECT_EQ(LineOverlapCheck(2, 4, 0),
              "2階の耐力壁:No1 と No2 が重複\r\n2階の耐力壁:No1 と No2 が重複\r\n");
}

TEST_F(OverlapTest, SeismicRoofsWithShrink) {
    // 1 and 2 share an edge; 3 reaches 0.01 m into 4.
    Put(19, 3, {Rec(1, 1, 5, 5), Rec(5, 1, 9, 5), Rec(1, 7, 5, 9), Rec(4.99f, 7, 8, 9)});
    // An area pair is reported once, unlike points and lines of one kind.
    EXPECT_EQ(AreaOverlapCheck(0, 19, 0, 1), "3階の地震用屋根:No3 と No4 が重複\r\n");
    // Without the shrink touching rectangles count.
    const std::string touching = AreaOverlapCheck(3, 19, 0, 0);
    // Searched for as a part, because the text also holds the pair 3 and 4.
    EXPECT_NE(touching.find("No1 と No2"), std::string::npos);
    EXPECT_EQ(AreaOverlapCheck(2, 19, 0, 1), "");
}

TEST_F(OverlapTest, CrossingRectanglesWithNoCornerInsideAreReported) {
    // The common area is x 4 to 5, y 3 to 4. A test for corners lying inside the other rectangle
    // would miss it.
    Put(19, 2, {Rec(1, 3, 9, 4), Rec(4, 1, 5, 7)});
    EXPECT_EQ(AreaOverlapCheck(2, 19, 0, 1), "2階の地震用屋根:No1 と No2 が重複\r\n");
}

TEST_F(OverlapTest, AtticFloorOverAnOrdinaryFloorIsNotReported) {
    // Floor 2 lies wholly inside floor 1 but has the attic value 1.2. Floors 1 and 3 share the
    // square from (4, 4) to (5, 5).
    Put(17, 2, {Rec(1, 1, 5, 5), Rec(2, 2, 3, 3, 0, 1.2f), Rec(4, 4, 6, 6)});
    EXPECT_EQ(AreaOverlapCheck(2, 17, 0, 1), "2階の地震用床:No1 と No3 が重複\r\n");
}

TEST_F(OverlapTest, SeismicKindWalk) {
    std::vector<int16_t> walk1, walk2;
    // A returned 0 ends the walk. Storey 1 has floors alone, while storey 2 goes on to 18, 48, 19
    // and 49.
    for (int16_t k = 17; k != 0; k = SeismicKindNext(1, k)) walk1.push_back(k);
    for (int16_t k = 17; k != 0; k = SeismicKindNext(2, k)) walk2.push_back(k);
    EXPECT_EQ(walk1, (std::vector<int16_t>{17, 47}));
    EXPECT_EQ(walk2, (std::vector<int16_t>{17, 47, 18, 48, 19, 49}));
}

TEST_F(OverlapTest, EditedPolygonFloorAgainstSeismicAreas) {
    const PolyRec edited = Poly({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}});
    Put(19, 2, {Rec(2, 2, 5, 5)});
    PolyMemberSet(47, 2, 1, edited);
    PolyMemberSet(47, 2, 2, Poly({{2.5f, 0.5f}, {4, 0.5f}, {4, 2}, {2.5f, 2}, {2.5f, 0.5f}}));
    // Polygon floors come before roofs; the edited polygon is skipped.
    EXPECT_EQ(PolygonOverlapCheck(47, 2, 1, edited), "2階の多角形地震床:No1 と No2 が重複\r\n");
    // Both the second polygon and the roof overlapped the edited one above, yet one line came
    // back. Moving the polygon away lets the roof be reported.
    PolyMemberSet(47, 2, 2, Poly({{7, 7}, {8, 7}, {8, 8}, {7, 8}, {7, 7}}));
    EXPECT_EQ(PolygonOverlapCheck(47, 2, 1, edited),
              "2階の地震用屋根:No1 と 多角形地震床:No1 が重複\r\n");
    // On level 1 only seismic floors are examined.
    Put(17, 1, {Rec(6, 6, 7, 7)});
    EXPECT_EQ(PolygonOverlapCheck(47, 1, 1, edited), "");
    Put(17, 1, {Rec(2, 2, 7, 7)});
    EXPECT_EQ(PolygonOverlapCheck(47, 1, 1, edited),
              "1階の地震用床:No1 と 多角形地震床:No1 が重複\r\n");
}

TEST_F(OverlapTest, PolygonsSharingOnlyAnEdgeDoNotOverlap) {
    const PolyRec edited = Poly({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}});
    PolyMemberSet(47, 2, 1, edited);
    // The common edge x = 3 has no area, so it is not an overlap.
    PolyMemberSet(47, 2, 2, Poly({{3, 1}, {5, 1}, {5, 3}, {3, 3}, {3, 1}}));
    EXPECT_EQ(PolygonOverlapCheck(47, 2, 1, edited), "");
}

TEST_F(OverlapTest, PolygonEdgeOverlapIndexFindsEdgesThenDiagonals) {
    const PolyRec f = Poly({{1, 1}, {5, 1}, {5, 5}, {1, 5}, {1, 1}});
    // Edges count from 1 in vertex order, so 2 is the side x = 5. Negative results are diagonals:
    // -1 runs from (1, 1) to (5, 5), -2 from (5, 1) to (1, 5). The last segment crosses both
    // diagonals without lying along either and gives 0.
    EXPECT_EQ(PolygonEdgeOverlapIndex(f, Rec(2, 1, 3, 1)), 1);
    EXPECT_EQ(PolygonEdgeOverlapIndex(f, Rec(5, 2, 5, 3)), 2);
    EXPECT_EQ(PolygonEdgeOverlapIndex(f, Rec(2, 2, 4, 4)), -1);
    EXPECT_EQ(PolygonEdgeOverlapIndex(f, Rec(4, 2, 2, 4)), -2);
    EXPECT_EQ(PolygonEdgeOverlapIndex(f, Rec(2, 3, 4, 3)), 0);
}

}  // namespace
}  // namespace zel
