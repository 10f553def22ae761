// The member through a point and the columns on a segment.
#include <gtest/gtest.h>

#include <vector>

#include "../model/model_fixture.h"
#include "model/member_search.h"

namespace zel::test {
namespace {

using MemberSearchTest = ModelTest;

TEST_F(MemberSearchTest, BeamThroughAPointInsideOrAtItsEnds) {
    // Beam 1 runs right along y = 1 from x 1 to 4.64; beam 2 up along x = 2.82.
    // (x = 0 marks an empty slot, so the plan starts at 1.)
    Put(kind::kGird, 2, {Rec(1, 1, 4.64f, 1), Rec(2.82f, 1, 2.82f, 4.64f)});
    EXPECT_EQ(GirdThroughPoint(2.0f, 1, 2, 0, 0, false, 0), 1);
    // At the start of beam 2, inside beam 1: beam 1 either way.
    EXPECT_EQ(GirdThroughPoint(2.82f, 1, 2, 0, 0, false, 0), 1);
    // Excluding beam 1, beam 2 counts there only when ends are accepted.
    EXPECT_EQ(GirdThroughPoint(2.82f, 1, 2, 0, 0, false, 1), 0);
    EXPECT_EQ(GirdThroughPoint(2.82f, 1, 2, 0, 0, true, 1), 2);
    // Off the beam's line.
    EXPECT_EQ(GirdThroughPoint(2.0f, 1.01f, 2, 0, 0, false, 0), 0);
    // A direction filter: up (1) finds beam 2, right (2) beam 1.
    EXPECT_EQ(GirdThroughPoint(2.82f, 1, 2, 0, 1, true, 0), 2);
    EXPECT_EQ(GirdThroughPoint(2.82f, 1, 2, 0, 2, true, 0), 1);
    // The excluded number is a beam's: a cantilever of that number still counts.
    Put(kind::kCgrd, 2, {Rec(2.0f, 0.5f, 2.0f, 1.5f)});
    gModel.MixStructureKind = 1;
    gModel.Mix2FlorKind = 1;
    EXPECT_EQ(GirdThroughPoint(2.0f, 1.2f, 2, 0, 0, false, 1), -1);
    EXPECT_EQ(GirdThroughPoint(2.0f, 1.2f, 2, 0, 0, false, -1), 0);
    gModel.MixStructureKind = 0;
    // Levels without the beam, and levels below 1.
    EXPECT_EQ(GirdThroughPoint(2.0f, 1, 3, 0, 0, true, 0), 0);
    EXPECT_EQ(GirdThroughPoint(2.0f, 1, 0, 0, 0, true, 0), 0);
}

TEST_F(MemberSearchTest, ScanStopsAtTheFirstEmptySlotAndSkipsDeletedOnes) {
    Put(kind::kGird, 2, {Rec(9999, 0, 9999, 1), Rec(1, 1, 3, 1), Rec(0, 0, 0, 0), Rec(1, 2, 3, 2)});
    EXPECT_EQ(GirdThroughPoint(2, 1, 2, 0, 0, false, 0), 2);
    EXPECT_EQ(GirdThroughPoint(2, 2, 2, 0, 0, false, 0), 0);
}

TEST_F(MemberSearchTest, CantileverCountsUnlessAtItsFixedEnd) {
    // Tip at (0.5, -1), fixed end at (0.5, 0): direction 1.
    Put(kind::kCgrd, 2, {Rec(0.5f, -1, 0.5f, 0)});
    EXPECT_EQ(MemberAtPointFind(kind::kCgrd, 2, 0.5f, -1, 0, 0, false, 0), 1);
    EXPECT_EQ(MemberAtPointFind(kind::kCgrd, 2, 0.5f, -0.5f, 0, 0, false, 0), 1);
    EXPECT_EQ(MemberAtPointFind(kind::kCgrd, 2, 0.5f, 0, 0, 0, true, 0), 0);
    // The filter asks for the opposite code (4 away).
    EXPECT_EQ(MemberAtPointFind(kind::kCgrd, 2, 0.5f, -0.5f, 0, 5, false, 0), 1);
    EXPECT_EQ(MemberAtPointFind(kind::kCgrd, 2, 0.5f, -0.5f, 0, 1, false, 0), 0);
}

TEST_F(MemberSearchTest, SecondLevelOfAMixedStructure) {
    gModel.MixStructureKind = 1;
    Put(kind::kGird, 2, {Rec(0.5f, 0, 4, 0)});
    Put(kind::kCgrd, 2, {Rec(0.5f, -1, 0.5f, 0), Rec(2, -1, 2, 0)});
    // No RC beam, concrete second floor: nothing.
    gModel.Mix2FlorKind = 0;
    EXPECT_EQ(GirdThroughPoint(1, 0, 2, 0, 0, false, 0), 0);
    // Timber second floor: the beam, else a cantilever.
    gModel.Mix2FlorKind = 1;
    EXPECT_EQ(GirdThroughPoint(1, 0, 2, 0, 0, false, 0), 1);
    EXPECT_EQ(GirdThroughPoint(2, -0.5f, 2, 0, 0, false, 0), -2);
    // The RC beam comes first.
    Put(kind::kRcGird, 2, {Rec(0.5f, 0, 4, 0)});
    EXPECT_EQ(GirdThroughPoint(1, 0, 2, 0, 0, false, 0), 1001);
    // Level -2 asks for the RC beam only.
    EXPECT_EQ(GirdThroughPoint(1, 0, -2, 0, 0, false, 0), 1001);
    EXPECT_EQ(GirdThroughPoint(2, -0.5f, -2, 0, 0, false, 0), 0);
    EXPECT_EQ(GirdThroughPoint(1, 0, -3, 0, 0, false, 0), 0);
}

TEST_F(MemberSearchTest, LevelOffsetDecidesOnASplitLevelPlan) {
    gMembers.plain[kind::kZoning].Reset(1, 1, 3);
    MemberRec z = Rec(0.5f, 0.5f, 2, 2, 0, 0.5f, 0, 0);
    z.zone = 1;
    gMembers.plain[kind::kZoning].At(1, 1) = z;
    // Beam 1 in zone 2 (mask 2, offset 0.5 at level 2); beam 2 in the standard zone.
    MemberRec b1 = Rec(0.5f, 1, 4, 1);
    b1.zone = 2;
    MemberRec b2 = Rec(0.5f, 1, 4, 1);
    b2.zone = 1;
    Put(kind::kGird, 2, {b1, b2});
    gModel.ZoningSetting = 2;
    EXPECT_EQ(GirdThroughPoint(1, 1, 2, 0.5f, 0, false, 0), 1);
    EXPECT_EQ(GirdThroughPoint(1, 1, 2, 0, 0, false, 0), 2);
    EXPECT_EQ(GirdThroughPoint(1, 1, 2, 0.3f, 0, false, 0), 0);
    // Without the split-level bit the offset is not compared.
    gModel.ZoningSetting = 1;
    EXPECT_EQ(GirdThroughPoint(1, 1, 2, 0.3f, 0, false, 0), 1);
}

TEST_F(MemberSearchTest, ColumnsOnASegmentInNumberOrder) {
    Put(kind::kColm, 1,
        {Rec(4.64f, 1), Rec(1, 2), Rec(1.0005f, 1), Rec(2.82f, 1), Rec(6, 1), Rec(9999, 1)});
    std::vector<int32_t> out{99};
    // Both ends and the inside count; the column 0.0005 m off is at the start.
    EXPECT_EQ(ColumnsOnLine(1, 1, 4.64f, 1, 1, out), 3);
    EXPECT_EQ(out, (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(ColumnsOnLine(1.5f, 3, 3, 3, 1, out), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(ColumnsOnLine(1, 1, 4.64f, 1, 3, out), 0);
}

TEST_F(MemberSearchTest, FreeTipOfACantileverIsThroughItOnlyForTheBeamOrCantileverSearch) {
    // Cantilever 1 runs from its free tip (2, 1) to its fixed end (2, 2.5).
    Put(kind::kCgrd, 2, {Rec(2, 1, 2, 2.5f)});
    EXPECT_EQ(MemberThroughPoint(2, 2, 1, kind::kCgrd, 0), 0);
    EXPECT_EQ(MemberThroughPoint(2, 2, 1.5f, kind::kCgrd, 0), -1);
    EXPECT_EQ(MemberThroughPoint(2, 2, 2.5f, kind::kCgrd, 0), -1);
    EXPECT_EQ(MemberThroughPoint(2, 2, 1.5f, kind::kCgrd, 1), 0);
    EXPECT_EQ(GirdOrCantiAtPoint(2, 1, 2), -1);
    // Level 1 has beams only.
    Put(kind::kGird, 1, {Rec(1, 1, 4, 1)});
    EXPECT_EQ(GirdOrCantiAtPoint(2, 1, 1), 1);
    EXPECT_EQ(GirdOrCantiAtPoint(2, 1.5f, 1), 0);
    EXPECT_EQ(GirdOrCantiAtPoint(2, 1.5f, 1, -1), 0);
}

TEST_F(MemberSearchTest, BeamOrCantileverAfterAStartNumber) {
    Put(kind::kGird, 2, {Rec(1, 1, 4, 1), Rec(3, 1, 3, 4), Rec(1, 3, 4, 3)});
    Put(kind::kCgrd, 2, {Rec(3, 0.5f, 3, 1.5f), Rec(2.5f, 1, 3.5f, 1)});
    EXPECT_EQ(GirdOrCantiAtPoint(3, 1, 2), 1);
    EXPECT_EQ(GirdOrCantiAtPoint(3, 1, 2, 1), 2);
    // No later beam: the cantilevers after the start's number.
    EXPECT_EQ(GirdOrCantiAtPoint(3, 1, 2, 2), 0);
    EXPECT_EQ(GirdOrCantiAtPoint(3, 0.7f, 2, 2), 0);
    EXPECT_EQ(GirdOrCantiAtPoint(3, 0.7f, 2), -1);
    EXPECT_EQ(GirdOrCantiAtPoint(3, 1, 2, -1), -2);
    EXPECT_EQ(GirdOrCantiAtPoint(3.9f, 2, 2), 0);
    EXPECT_EQ(MemberThroughPoint(2, 3, 1, kind::kGird, 1), 2);
    EXPECT_EQ(MemberThroughPoint(2, 3, 3, kind::kGird, 0), 2);
}

TEST_F(MemberSearchTest, RecordLookupsOfTheFamily) {
    Put(kind::kGird, 2, {Rec(1, 1, 4, 1), Rec(4, 1, 4, 4)});
    Put(kind::kCgrd, 2, {Rec(2, 0, 1, 1, 60), Rec(0.5f, 1, 1, 1), Rec(1, 0.5f, 1, 1)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(4, 1), Rec(999, 1)});
    // The first cantilever ending at beam 1's start that is no RC cantilever.
    EXPECT_EQ(CantiEndAtGirdStart(2, 1), 2);
    EXPECT_EQ(GirdEndAtPoint(2, 4, 1, 1), 2);
    EXPECT_EQ(GirdEndAtPoint(2, 4, 1, 2), 1);
    const MemberArray& g = gMembers.plain[kind::kGird];
    EXPECT_EQ(MemberRecordFind(g, 2, Rec(4.0005f, 1, 4, 3.9995f)), 2);
    EXPECT_EQ(MemberRecordFind(g, 2, Rec(4.002f, 1, 4, 4)), 0);
    EXPECT_EQ(MemberRecordFindAll(g, 2, Rec(1, 1, 4, 1)), 1);
    EXPECT_EQ(MemberStartFind(g, 2, 4, 1.0009f), 2);
    EXPECT_EQ(CantiPointPos(1, 1, 2), 3);
    EXPECT_EQ(CantiPointPos(0.75f, 1, 2), 2);
    EXPECT_EQ(CantiPointPos(7, 7, 2), 0);
    EXPECT_EQ(ColumnSlotCount(1), 3);
    EXPECT_EQ(ColumnSlotCount(3), 0);
}

}  // namespace
}  // namespace zel::test
