// Line load placement: walls, handrails, line loads, shifted walls.
#include "loads/line_loads.h"
#include "trace_fixture.h"

namespace zel::test {
namespace {

using LineLoadTest = TraceTest;

// The wall weighs 500 · 2.7 · 4.0 = 5400, and half of it, 2700, goes to each end. wi is the mean
// of the two wall heights.
TEST_F(LineLoadTest, WallOnABeamSupportedAtBothEnds) {
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    // A wall of storey 1, 2.7 m high and 4.0 m long: on the beams of level 2.
    LineLoadPlace(Rec(1, 1, 5, 1, 1, 2.7f, 2.7f), 1, kind::kWall, 1, 500, 0);
    const auto b = Breakdowns();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].Ltype, kind::kWall);
    EXPECT_FLOAT_EQ(b[0].wi, 2.7f);
    EXPECT_FLOAT_EQ(b[0].L, 4.0f);
    EXPECT_EQ(b[0].Qa, 2700);
    EXPECT_EQ(b[0].Qb, 2700);
}

// With no beam below and unequal end heights, the wall becomes one record per column, each with
// its share in Qa. The shares add up to 500 · 2.7 · 4 = 5400, the whole wall.
TEST_F(LineLoadTest, SlopedWallOnColumnsOnly) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    LineLoadPlace(Rec(1, 1, 5, 1, 1, 2.4f, 3.0f), 1, kind::kWall, 1, 500, 0);
    const auto b = Breakdowns();
    ASSERT_EQ(b.size(), 2u);
    // round(500 (2 · 2.4 + 3.0) 4 / 6) and round(500 (2.4 + 2 · 3.0) 4 / 6).
    EXPECT_EQ(b[0].Qa, 2600);
    EXPECT_EQ(b[1].Qa, 2800);
    EXPECT_EQ(b[0].i.x, 1.0f);
    EXPECT_EQ(b[1].i.x, 5.0f);
    EXPECT_FLOAT_EQ(b[0].wi, 2.7f);
    EXPECT_EQ(ColumnTotal(2), 5400);
}

// Equal values at both ends keep the load in a single record with both reactions, 1000 · 4 / 2 =
// 2000 each, although there is no beam here either.
TEST_F(LineLoadTest, UniformLineBetweenTwoColumnsIsOneSpan) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    LineLoadPlace(Rec(1, 1, 5, 1, 1000, 1, 1), 2, kind::kWload, 1, 1000, 0);
    const auto b = Breakdowns();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].Qa, 2000);
    EXPECT_EQ(b[0].Qb, 2000);
}

TEST_F(LineLoadTest, LineLoadOfTheGroundLevelLiesOnTheSecondLevelsBeams) {
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    LineLoadPlace(Rec(1, 1, 5, 1, 1000, 1, 1), 1, kind::kWload, 1, 1000, 0);
    const auto b = Breakdowns();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].Qa, 2000);
    EXPECT_FLOAT_EQ(b[0].L, 4.0f);
}

// With the last argument 1 the load bypasses the breakdown records and is added to the foundation
// weights by column number, half of 1000 · 4 on each.
TEST_F(LineLoadTest, FoundationFlagSplitsEvenAUniformLineIntoEndLoads) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    LineLoadPlace(Rec(1, 1, 5, 1, 1000, 1, 1), 1, kind::kWload, 1, 1000, 1);
    EXPECT_EQ(gLoadWork.breakdownCount, 0);
    EXPECT_EQ(kiso.ColmWP(1), 2000);
    EXPECT_EQ(kiso.ColmWP(2), 2000);
}

// The rail from x = 4 to 2 is cut at the middle column, giving the spans 1 to 3 and 3 to 5, each
// loaded over 1 m. The total is 1000 · 1.1 · 2 = 2200.
TEST_F(LineLoadTest, HandrailDrawnBackwardsIsPlacedLikeForwards) {
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(3, 1), Rec(5, 1)});
    LineLoadPlace(Rec(4, 1, 2, 1, 1, 1.1f), 2, kind::kBwall, 1, 1000, 0);
    EXPECT_EQ(ColumnTotal(2), 2200);
    const auto b = Breakdowns();
    ASSERT_EQ(b.size(), 2u);
    // In the first span a is the unloaded metre from x = 1 to 2 and b the loaded one from 2 to 3;
    // in the second, c is the unloaded metre from 4 to 5.
    EXPECT_FLOAT_EQ(b[0].a, 1.0f);
    EXPECT_FLOAT_EQ(b[0].b, 1.0f);
    EXPECT_FLOAT_EQ(b[1].c, 1.0f);
}

TEST_F(LineLoadTest, WallOnACantileverFromItsFixedEnd) {
    // Cantilever from its tip (1, 1) to its fixed end (3, 1) on a column; the
    // wall runs from the fixed end to the tip.
    Put(kind::kCgrd, 2, {Rec(1, 1, 3, 1)});
    Put(kind::kColm, 1, {Rec(3, 1)});
    LineLoadPlace(Rec(3, 1, 1, 1, 1, 2.5f, 2.5f), 1, kind::kWall, 1, 400, 0);
    const auto b = Breakdowns();
    ASSERT_EQ(b.size(), 1u);
    // A cantilever span is recorded with negative length, while the loaded length b stays
    // positive. Qa takes the whole weight, 400 · 2.5 · 2 = 2000, and the 1 in Qb is no share of
    // it.
    EXPECT_FLOAT_EQ(b[0].L, -2.0f);
    EXPECT_FLOAT_EQ(b[0].b, 2.0f);
    EXPECT_EQ(b[0].Qa, 2000);
    EXPECT_EQ(b[0].Qb, 1);
}

// The columns are entered out of order along the wall, so the result shows that they are taken by
// position and not by number.
TEST_F(LineLoadTest, ShiftedWallsGoToTheColumnsOfTheirLine) {
    Put(kind::kColm, 1, {Rec(5, 1), Rec(2, 1), Rec(4, 1)});
    // Wall 1 of storey 1 from x = 1 to 5, 2.0 m high, column tops shifted.
    Put(kind::kWall, 1, {Rec(1, 1, 5, 1, 1, 2, 2, 0.1f, 0)});
    LineLoadPlace(gMembers.plain[kind::kWall].At(1, 1), 1, kind::kWall, 1, 100, 0);
    const auto b = Breakdowns();
    // Before the first column, between 2 and 4, between 4 and 5.
    ASSERT_EQ(b.size(), 3u);
    // The wall weighs 100 · 2 = 200 per metre. The metre before x = 2 goes entirely to column 2,
    // the 2 m up to x = 4 give 200 to each end, and the last metre gives 100 to each.
    EXPECT_EQ(b[0].Qa, 200);
    EXPECT_EQ(b[0].i.no, 2);
    EXPECT_EQ(b[1].Qa, 200);
    EXPECT_EQ(b[1].Qb, 200);
    EXPECT_EQ(b[2].Qa, 100);
    EXPECT_EQ(b[2].Qb, 100);
    // The whole wall, 200 · 4 m. It is found under index 1 here, whereas the unshifted wall on
    // columns above is found under 2.
    EXPECT_EQ(ColumnTotal(1), 800);
}

// Both inputs are reported by level and member number, and neither leaves a breakdown record.
TEST_F(LineLoadTest, DiagonalShiftedWallAndZeroLength) {
    Put(kind::kWall, 1, {Rec(1, 1, 3, 3, 1, 2, 2, 0.1f, 0)});
    LineLoadPlace(gMembers.plain[kind::kWall].At(1, 1), 1, kind::kWall, 1, 100, 0);
    EXPECT_NE(Messages().find("1F No.1 斜め方向壁で柱頭移動量が設定されている"), std::string::npos);
    LineLoadPlace(Rec(2, 2, 2, 2, 1, 1, 1), 2, kind::kWload, 4, 100, 0);
    EXPECT_NE(Messages().find(": 2 F  No.4 の長さがゼロ"), std::string::npos);
    EXPECT_EQ(gLoadWork.breakdownCount, 0);
}

TEST_F(LineLoadTest, WeightsOfLineMembers) {
    gene.FinishWall().Add("外壁,600,600,,0");
    gene.FinishInWall().Add("内壁,200,200,,0");
    int32_t unit = 0;
    // 600 times the mean height 2.7 times the length 4; p1 = 1 selects the first entry of the
    // finish list.
    EXPECT_EQ(LineMemberWeight(Rec(1, 1, 5, 1, 1, 2.4f, 3.0f), kind::kWall, unit), 6480);
    EXPECT_EQ(unit, 600);
    // A handrail uses the outer wall list too, but only its single height: 600 · 1.1 · 2.
    EXPECT_EQ(LineMemberWeight(Rec(1, 1, 3, 1, 1, 1.1f), kind::kBwall, unit), 1320);
    // Here the lower edge 0.5 is taken off the height 2, leaving 600 · 1.5 · 2.
    EXPECT_EQ(LineMemberWeight(Rec(1, 1, 3, 1, 1, 2, 2, 0.5f, 0.5f), kind::kTumakabe, unit), 1800);
    EXPECT_EQ(LineMemberWeight(Rec(1, 1, 3, 1, 1, 2, 2), kind::kInwall, unit), 800);
    // The product 500.8 is rounded, not the unit weight beforehand, which would give 500; the
    // returned unit is rounded separately.
    EXPECT_EQ(LineMemberWeight(Rec(1, 1, 3, 1, 250.4f, 1, 1), kind::kWload, unit), 501);
    EXPECT_EQ(unit, 250);
    EXPECT_EQ(LineMemberWeight(Rec(1, 1, 3, 1, 300), kind::kRcGird, unit), 600);
    EXPECT_EQ(LineMemberWeight(Rec(1, 1, 3, 1, 300), kind::kColm, unit), 0);
    // Types 2 and 4: the line-load list.
    CurrentAppType = 4;
    gene.Load_W().push_back("線1,700,700,,0");
    // Now p1 = 1 is an entry number in the line-load list and no longer the load itself: 700 · 2 =
    // 1400.
    EXPECT_EQ(LineMemberWeight(Rec(1, 1, 3, 1, 1, 1, 1), kind::kWload, unit), 1400);
}

TEST_F(LineLoadTest, StoreyLoadTotals) {
    gene.FinishWall().Add("外壁,500,500,,0");
    Put(kind::kWall, 2, {Rec(1, 1, 5, 1, 1, 2, 2)});  // 4000
    Put(kind::kWall, 1, {Rec(1, 1, 3, 1, 1, 2, 2)});  // 2000
    Put(kind::kPload, 2, {Rec(2, 2, 0, 0, 300)});     // level 2: storey 1
    // Storeys run from the top down. The lower one holds 2000 + 300, and the figure after it is
    // the running sum 4000 + 2300.
    EXPECT_EQ(StoreyLoadTotalsText(0), "2階 Total = 4000\r\n1階 Total = 2300    6300\r\n");
}

}  // namespace
}  // namespace zel::test
