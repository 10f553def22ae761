#include <gtest/gtest.h>

#include "common/apptype.h"
#include "model/member_lookup.h"
#include "model_fixture.h"

namespace zel::test {
namespace {

class AreaLookupTest : public ModelTest {};

TEST_F(AreaLookupTest, SeismicFloorAtPointStrictlyInsideAndStorageSkipped) {
    Put(kind::kEyuka, 1, {Rec(1, 1, 3, 3, 0, 1.2f), Rec(1, 3, 3, 1)});  // storage, then plain
    EXPECT_EQ(EyukaAtPoint(1, 2, 2, 0), 1);
    EXPECT_EQ(EyukaAtPoint(1, 2, 2, 1), 2);  // the corners are given down-right
    EXPECT_EQ(EyukaAtPoint(1, 1, 2, 0), 0);  // on the edge
    EXPECT_EQ(EyukaAtPoint(9, 2, 2, 0), 0);
    PolyRec p;
    p.x = {4, 6, 5, 0, 0, 0, 0};
    p.y = {1, 1, 3, 0, 0, 0, 0};
    PolyMemberSet(kind::kEyuka3, 1, 1, p);
    EXPECT_EQ(EyukaAtPoint(1, 5, 2, 0), 1);
}

TEST_F(AreaLookupTest, SeismicFloorOnSegmentAcrossTwoRectangles) {
    Put(kind::kEyuka, 1, {Rec(1, 1, 2, 2), Rec(2, 1, 3, 2), Rec(1, 1, 3, 2)});
    EXPECT_EQ(EyukaOnSegment(1, 1, 1, 2, 1, 0), 1);        // edges count
    EXPECT_EQ(EyukaOnSegment(1, 1.5f, 1, 2.5f, 1, 0), 2);  // later of the two
    EXPECT_EQ(EyukaOnSegment(1, 1.5f, 1, 5, 1, 0), 0);
}

TEST_F(AreaLookupTest, MembersNeedTheirSeismicArea) {
    Put(kind::kEyuka, 1, {Rec(1, 1, 3, 3)});
    Put(kind::kEbalc, 2, {Rec(5, 1, 6, 2)});
    EXPECT_EQ(JisinAreaFind(kind::kColm, 1, 50, 50), 0);  // columns need none
    EXPECT_EQ(JisinAreaFind(kind::kEwall, 1, 3, 2), 0);   // on the edge
    EXPECT_EQ(JisinAreaFind(kind::kEwall, 1, 4, 2), kind::kEyuka);
    EXPECT_EQ(JisinAreaFind(kind::kBalc, 2, 4, 2), kind::kEbalc);
    EXPECT_EQ(JisinAreaFind(kind::kRoof, 3, 2, 2), kind::kEyane);
    EXPECT_EQ(JisinAreaFind(kind::kEwall, 2, 5.5f, 1.5f), 0);  // upstairs: a balcony will do
    EXPECT_EQ(JisinAreaFind(kind::kInwall, 2, 5.5f, 1.5f), kind::kEyuka);
}

TEST_F(AreaLookupTest, BeamSidesAtAJoint) {
    CurrentAppType = 4;
    Put(kind::kGird, 2,
        {Rec(1, 2, 3, 2) /*through*/, Rec(2, 1, 2, 2) /*ends*/, Rec(2, 2, 3, 3) /*diagonal*/});
    SideList s;
    EXPECT_EQ(GirdSidesAtPoint(2, 2, 2, s, 0, 4), 3);
    EXPECT_EQ(s[1], -3);  // the diagonal starting there, entered last
    EXPECT_EQ(s[2], 1);
    EXPECT_EQ(s[3], 0);
    EXPECT_EQ(s[4], 2);
    CurrentAppType = 1;
    EXPECT_EQ(GirdSidesAtPoint(2, 2, 2, s, 0, 4), 0);
    EXPECT_EQ(s[2], 0);
}

TEST_F(AreaLookupTest, NearestParallelBeamAndExtension) {
    Put(kind::kGird, 2,
        {Rec(1, 1, 1, 3), Rec(2, 1, 2, 3), Rec(3, 0.5f, 3, 3), Rec(1, 5, 4, 5), Rec(4, 5, 6, 5)});
    // Beam 3 starts below the member: its foot is off it and it does not count.
    EXPECT_EQ(GirdNearestParallel(2, Rec(2.5f, 1, 2.5f, 3)), 2);
    // Beam 4's start has its foot beyond the member; beam 5's at its end.
    EXPECT_EQ(GirdNearestParallel(2, Rec(1.5f, 1, 4, 1)), 5);
    EXPECT_EQ(GirdExtensionFind(2, Rec(2, 5, 4, 5), 2), 5);
    EXPECT_EQ(GirdExtensionFind(2, Rec(2, 5, 3.5f, 5), 2), 0);
}

}  // namespace
}  // namespace zel::test
