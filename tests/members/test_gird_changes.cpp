// Section changes over the batch list: one width or depth replaced on the
// level, the ratio-based re-search and the recalculation with D.
#include "gird_fixture.h"
#include "members/gird_changes.h"
#include "members/gird_register.h"

namespace zel::test {
namespace {

class GirdChangesTest : public GirdDesignTest {
protected:
    // The three-span beam of level 2 (120 wide; 105 wide the middle span
    // needs 240) after the batch with the search, level 2 listed.
    GirdDesign& Designed() {
        ThreeSpanBeam(180);
        WriteLoads({{Pt(1, 1), Pt(5, 1), 450, 4}, {Pt(5, 1), Pt(9, 1), 1000, 4},
                    {Pt(9, 1), Pt(13, 1), 450, 4}});
        GirdDesign& g = Open();
        g.chkMin = true;
        g.AllCalc(0);
        g.GirdListFill(2);
        return g;
    }
};

// A width nobody has changes nothing; 120 to 105 changes all three pieces
// and the registered piece follows; a depth below the width is raised to it.
TEST_F(GirdChangesTest, WidthAndDepthOnTheLevel) {
    GirdDesign& g = Designed();
    RegCalc(g, std::vector<bool>{false, true, false}, false, 0);
    RegFromRows(g);
    ASSERT_EQ(B().Count(), 1);
    EXPECT_EQ(ListSizeChange(g, 2, 105, 0, 150, 0), 0);
    for (int32_t r = 1; r <= 3; ++r) EXPECT_EQ(g.GirdRow(2, r).B, 120) << r;

    EXPECT_EQ(ListSizeChange(g, 2, 120, 0, 105, 0), 3);
    for (int32_t r = 1; r <= 3; ++r) {
        EXPECT_EQ(g.GirdRow(2, r).B, 105) << r;
        EXPECT_EQ(g.GirdRow(2, r).minD, 240) << r;
        EXPECT_LE(g.GirdRow(2, r).ratio, 1.0f) << r;
    }
    ASSERT_EQ(B().Count(), 1);
    EXPECT_EQ(B().ListString(1), "2,2G1,5,1,9,1,1,105,240,1");
    EXPECT_EQ(g.ListRows()[0].text[kGlB], "105");

    // Depth 240 to 90: below the width of 105, so 105; the middle span
    // is searched deeper again.
    EXPECT_EQ(ListSizeChange(g, 2, 0, 240, 0, 90), 3);
    EXPECT_EQ(g.GirdRow(2, 2).minD, 240);
    EXPECT_GE(g.GirdRow(2, 1).minD, 105);
}

// 判定比 1 above 判定比 2: every row above r1; r1 below r2: above r1 and at
// most r2; equal: none. The re-search keeps the ratios within r1 and puts
// the saved limits back.
TEST_F(GirdChangesTest, RatioBasedReSearch) {
    GirdDesign& g = Designed();
    const float ratios[] = {0.5f, 0.85f, 0.95f};
    for (int32_t r = 1; r <= 3; ++r) g.GirdRow(2, r).ratio = ratios[r - 1];
    struct Case {
        float r1, r2;
        std::vector<int32_t> taken;
        size_t same;
    };
    const Case cases[] = {{0.8f, 0, {2, 3}, 1}, {0.7f, 0.9f, {2}, 2}, {0.8f, 0.8f, {}, 0}};
    for (const Case& c : cases) {
        const GirdRatioPick p = RatioRowsPick(g, c.r1, c.r2);
        EXPECT_EQ(p.taken, c.taken) << c.r1 << " " << c.r2;
        EXPECT_EQ(p.same.size(), c.same) << c.r1 << " " << c.r2;
    }
    const std::array<float, 6> saved = g.StressSaved();
    RatioRowsChange(g, RatioRowsPick(g, 0.8f, 0), 0.8f);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(B().StressMin(i), saved[static_cast<size_t>(i)]) << i;
    for (int32_t r : {2, 3}) EXPECT_LE(g.GirdRow(2, r).ratio, 0.8f) << r;
}

// "Dで再計算": nothing when no minD is below D; rows whose D exceeds their
// minD are taken, and none is left with a minD above its D.
TEST_F(GirdChangesTest, RecalculateWithD) {
    GirdDesign& g = Designed();
    for (int32_t r = 1; r <= 3; ++r) g.GirdRow(2, r).D = g.GirdRow(2, r).minD;
    EXPECT_TRUE(Min2DRows(g).empty());
    g.GirdRow(2, 1).D = 300;
    const std::vector<int32_t> rows = Min2DRows(g);
    ASSERT_EQ(rows, std::vector<int32_t>{1});
    EXPECT_EQ(Min2DCalc(g, rows), 0);
    for (int32_t r = 1; r <= 3; ++r) EXPECT_LE(g.GirdRow(2, r).minD, 300) << r;
}

}  // namespace
}  // namespace zel::test
