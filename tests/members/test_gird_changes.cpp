// Section changes over the batch list: the storey standard, one width or
// depth replaced on the level, the ratio-based re-search, the change of
// selected rows and the recalculation with D.
#include "gird_fixture.h"
#include "members/gird_changes.h"
#include "members/gird_register.h"
#include "members/vqcolm.h"
#include "walls/vqbendwall.h"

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

// "Dで再計算": nothing when no minD is below D. The beam entered 300 deep
// (minD 240 in all three pieces) is checked at its 300: with the check
// alone minD is the depth checked, so every piece ends with minD 300, and
// a deeper section has the smaller ratio; none is left above its D.
TEST_F(GirdChangesTest, RecalculateWithD) {
    GirdDesign& g = Designed();
    for (int32_t r = 1; r <= 3; ++r) g.GirdRow(2, r).D = g.GirdRow(2, r).minD;
    EXPECT_TRUE(Min2DRows(g).empty());
    float before[4] = {};
    for (int32_t r = 1; r <= 3; ++r) {
        ASSERT_EQ(g.GirdRow(2, r).minD, 240) << r;
        g.GirdRow(2, r).D = 300;
        before[r] = g.GirdRow(2, r).ratio;
    }
    const std::vector<int32_t> rows = Min2DRows(g);
    ASSERT_EQ(rows, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Min2DCalc(g, rows), 0);
    for (int32_t r = 1; r <= 3; ++r) {
        EXPECT_EQ(g.GirdRow(2, r).minD, 300) << r;
        EXPECT_EQ(g.GirdRow(2, r).B, 120) << r;
        EXPECT_LT(g.GirdRow(2, r).ratio, before[r]) << r;
    }
    EXPECT_EQ(g.ListRows()[1].text[kGlMinD], "300");
}

// The storey standard goes to the beam object; with the recalculation every
// listed row is searched from 105 x 150: 105 wide, the middle span needs
// 240 again, and the other pieces follow it. Without a list for the level
// nothing is recalculated here.
TEST_F(GirdChangesTest, StoreyStandard) {
    GirdDesign& g = Designed();
    StanderdBDSet(g, 2, 105, 150, 1);
    EXPECT_EQ(B().KaiB(2), 105);
    EXPECT_EQ(B().KaiD(2), 150);
    EXPECT_EQ(B().KaiMaterial(2), 1);
    g.stored = true;
    ASSERT_EQ(Needs(5, 9, 150), 240);
    EXPECT_FALSE(StanderdBDCalc(g, 3, 105, 150, 1));
    EXPECT_TRUE(g.stored);
    EXPECT_TRUE(StanderdBDCalc(g, 2, 105, 150, 1));
    EXPECT_FALSE(g.stored);
    for (int32_t r = 1; r <= 3; ++r) {
        EXPECT_EQ(g.GirdRow(2, r).B, 105) << r;
        EXPECT_EQ(g.GirdRow(2, r).minD, 240) << r;
        EXPECT_LE(g.GirdRow(2, r).ratio, 1.0f) << r;
    }
    EXPECT_EQ(Member(kind::kGird, 2, 1).p2, 105);
    EXPECT_EQ(Member(kind::kGird, 2, 1).p3, 240);
}

// The question about the columns' beam species is asked only below the
// top storey, and only when the species differs.
TEST_F(GirdChangesTest, StandardSpeciesAgainstTheColumns) {
    GirdDesign& g = Designed();
    doc->VQColm()->GirdKaiMaterial(2, 1);
    EXPECT_FALSE(StanderdSpeciesDiffers(g, 2, 2));  // level 2 of two storeys
    gModel.StoreyCount = 3;
    doc->VQColm()->GirdKaiMaterial(2, 1);
    EXPECT_TRUE(StanderdSpeciesDiffers(g, 2, 2));
    EXPECT_FALSE(StanderdSpeciesDiffers(g, 2, 1));
    gModel.StoreyCount = 2;
}

// An individual change: of three selected pieces of one beam the first is
// taken and gives the whole beam the new section, the two after it count
// as unchanged; recalculated, all pieces are 120 x 270.
TEST_F(GirdChangesTest, IndividualChange) {
    GirdDesign& g = Designed();
    const GirdEditPick pick = EditRowsPick(g, {true, true, true}, 120, 270, 1);
    EXPECT_EQ(pick.taken, std::vector<int32_t>{1});
    EXPECT_EQ(pick.unchangedLines, (std::vector<size_t>{1, 2}));
    EXPECT_EQ(pick.walls, 0);
    EXPECT_EQ(EditRowsReport(pick),
              "2ｹのﾃﾞｰﾀは同一条件または同一梁最大背以下です。変更を省略。\r\n"
              "1ｹのﾃﾞｰﾀを再計算(同一梁も再計算)します。\r\nよろしいですか");
    EXPECT_EQ(EditRowsCalc(g, pick, 120, 270, 1), 0);
    for (int32_t r = 1; r <= 3; ++r) {
        EXPECT_EQ(g.GirdRow(2, r).B, 120) << r;
        EXPECT_EQ(g.GirdRow(2, r).minD, 270) << r;
    }
    // Nothing selected: nothing taken and nothing to report.
    const GirdEditPick none = EditRowsPick(g, {false, false, false}, 120, 270, 1);
    EXPECT_TRUE(none.taken.empty());
    EXPECT_TRUE(none.unchangedLines.empty());
}

// A beam carrying a bearing wall is counted and waits for the calculation;
// the report says what must be checked again. A section too shallow for the
// middle span is searched deeper, and that depth goes on.
TEST_F(GirdChangesTest, IndividualChangeOfAWallBeam) {
    Put(kind::kEwall, 2, {Rec(2, 1, 4, 1, 1)});
    GirdDesign& g = Designed();
    VQBendWall& bend = *doc->BendWall();
    bend.BendEwallSet();
    bend.BendWallGird();
    ASSERT_NE(bend.BendGirdIndex(2, 1), 0);
    const float minD = g.GirdRow(2, 2).minD;
    const GirdEditPick pick = EditRowsPick(g, {false, true, false}, 105, 150, 1);
    EXPECT_EQ(pick.taken, std::vector<int32_t>{2});
    EXPECT_EQ(pick.walls, 1);
    // Left for the calculation: the row is as it was.
    EXPECT_EQ(g.GirdRow(2, 2).minD, minD);
    EXPECT_EQ(EditRowsReport(pick),
              "1ｹの耐力壁支持梁を変更します。\r\n"
              "曲げ影響、耐力壁壁長さ、水平時軸力などの再検討が必要です。\r\n"
              "1ｹのﾃﾞｰﾀを再計算(同一梁も再計算)します。\r\nよろしいですか");
    EXPECT_EQ(EditRowsCalc(g, pick, 105, 150, 1), 0);
    for (int32_t r = 1; r <= 3; ++r) {
        EXPECT_EQ(g.GirdRow(2, r).B, 105) << r;
        EXPECT_EQ(g.GirdRow(2, r).minD, Needs(5, 9, 150)) << r;
    }
}

}  // namespace
}  // namespace zel::test
