// Lists of overlapping and coinciding members, and overlapping area pairs.
#include <gtest/gtest.h>

#include "../model/model_fixture.h"
#include "loads/overlap_lists.h"

namespace zel::test {
namespace {

class OverlapListTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        MemberKindNameSet();
    }
};

TEST_F(OverlapListTest, LinesOnOneLineSharingALength) {
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1), Rec(4, 1, 8, 1), Rec(5, 1, 9, 1), Rec(1, 2, 5, 2)});
    const MemberRec b1 = gMembers.plain[kind::kGird].At(2, 1);
    // Beam 3 only meets beam 1 end to end; the member itself is skipped.
    EXPECT_EQ(OverlapLineList(2, kind::kGird, 1, b1, 1), "2\r\n");
    EXPECT_EQ(OverlapLineList(2, kind::kGird, 1, b1, 0), "1\r\n2\r\n");
    EXPECT_EQ(OverlapLineList(2, kind::kGird, 100000, b1, 1), "");  // beyond the array
}

TEST_F(OverlapListTest, RectanglesHoldingACorner) {
    Put(kind::kFlor, 2, {Rec(1, 1, 3, 3), Rec(2, 2, 4, 4), Rec(3, 1, 5, 3)});
    // Rectangle 1's corner (3, 3) lies inside 2; 3 only touches it along x = 3.
    EXPECT_EQ(OverlapAreaList(2, kind::kFlor, 1, MemberRec{}, 1, 0), "2\r\n3\r\n");
    EXPECT_EQ(OverlapAreaList(2, kind::kFlor, 1, MemberRec{}, 1, 1), "2\r\n");
    // A given rectangle: only 3 holds one of its corners ((4.5, 2.5)).
    EXPECT_EQ(OverlapAreaList(2, kind::kFlor, 0, Rec(4.5f, 2.5f, 6, 6), 0, 0), "3\r\n");
}

TEST_F(OverlapListTest, SamePointsAndPointsInAreas) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(1.0004f, 1), Rec(2, 1)});
    EXPECT_EQ(SamePointList(1, kind::kColm, 1, 1, 1), "2\r\n");
    PolyRec p;
    p.x = {1, 1, 3, 3, 1, 0, 0};
    p.y = {1, 3, 3, 1, 1, 0, 0};
    PolyMemberSet(kind::kYuka3, 2, 1, p);
    EXPECT_EQ(PolygonAtPointList(2, kind::kYuka3, 2, 2, 0), "1\r\n");
    EXPECT_EQ(PolygonAtPointList(2, kind::kYuka3, 1, 2, 0), "");
    EXPECT_EQ(PolygonAtPointList(2, kind::kYuka3, 1, 2, 1), "1\r\n");
    Put(kind::kFlor, 2, {Rec(1, 1, 3, 3)});
    EXPECT_EQ(RectAtPointList(2, kind::kFlor, 3, 2, 0), "1\r\n");
    EXPECT_EQ(RectAtPointList(2, kind::kFlor, 3, 2, 1), "");
}

TEST_F(OverlapListTest, OverlappingAreaPairs) {
    // 1 and 2 touch along an edge; 3 lies wholly inside 1; 4 holds 5 with no
    // corner of 5 inside... 5 is later: 4 wholly inside 5 is not reported.
    Put(kind::kEyuka, 3,
        {Rec(1, 1, 3, 3), Rec(3, 1, 5, 3), Rec(1.5f, 1.5f, 2, 2), Rec(7, 7, 8, 8),
         Rec(6, 6, 9, 9)});
    EXPECT_EQ(AreaMemberDupCheck(kind::kEyuka), "R階 地震用床:No.1 と 3 と重複\r\n");
    // A storage floor (ceiling height above 0) over an ordinary one is not reported.
    Put(kind::kEyuka, 2, {Rec(1, 1, 3, 3), Rec(2, 2, 4, 4, 0, 1.4f)});
    EXPECT_EQ(AreaMemberDupCheck(kind::kEyuka), "R階 地震用床:No.1 と 3 と重複\r\n");
    // An edge crossing from side to side.
    Put(kind::kFlor, 2, {Rec(2, 1, 4, 5), Rec(1, 2, 5, 4)});
    EXPECT_EQ(AreaMemberDupCheck(kind::kFlor), "2階 床:No.1 と 2 と重複\r\n");
}

}  // namespace
}  // namespace zel::test
