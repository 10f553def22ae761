// Wall-line forces and torsion factors beside the plan.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "figure_tile_fixture.h"
#include "report/figures/plan_columns_walls.h"
#include "report/figures/plan_summaries.h"
#include "report/figures/plan_wall_lines.h"

namespace zel::test {
namespace {

std::string Decimals(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

class WallLineForcesTest : public FigureTileTest {
protected:
    void SetUp() override {
        FigureTileTest::SetUp();
        Prn().PushFont("", 7, 0);
    }
    // x of the right edge and y of the bottom of the text equal to `text`.
    std::pair<float, float> RightBottom(const std::string& text) {
        const auto t = TextsOf(text);
        EXPECT_EQ(t.size(), 1u) << text;
        if (t.empty()) return {0, 0};
        return {t[0].x + TextW(text, 7), t[0].y + TextH(text, 7)};
    }
};

// X lines at y = 3, 3.6, 4.2 (6 mm apart on paper) and 9: the second
// line's values move 10 mm right, the first and the third stay.
TEST_F(WallLineForcesTest, CloseLinesAlternate) {
    //               (index 0 unused)
    const std::vector<float> e = {0, 3920, 1100, 2000, 3000};
    const std::vector<float> w = {0, 0, 1500, 1500, 1500};
    const std::vector<float> ld = {0, 2, 1, 1, 1};
    const std::vector<float> pos = {0, 3, 3.6f, 4.2f, 9};
    DrawWallLineForceTexts(2, e, w, ld, pos);
    EXPECT_NEAR(RightBottom("3.920").first, 150, 0.01);
    EXPECT_NEAR(RightBottom("1.100").first, 160, 0.01);
    EXPECT_NEAR(RightBottom("2.000").first, 150, 0.01);
    EXPECT_NEAR(RightBottom("3.000").first, 150, 0.01);
    // The first line has no wind share: "***", and its ratio from the
    // seismic share alone, 3920 / (2 x 1960) = 1.000, under it.
    const auto stars = RightBottom("***");
    EXPECT_NEAR(stars.first, 150, 0.01);
    const auto ratio = TextsOf("1.000");
    ASSERT_EQ(ratio.size(), 1u);
    EXPECT_NEAR(ratio[0].y, 131.5, 0.01);
    // The seismic share's bottom 1.5 mm above the line (paper y 130).
    EXPECT_NEAR(RightBottom("3.920").second, 128.5, 0.01);
    // Ratios of the others: max(shares) / (Ld x 1960).
    for (double r : {1500.0 / 1960, 2000.0 / 1960, 3000.0 / 1960})
        EXPECT_EQ(TextsOf(Decimals(r)).size(), 1u) << r;
}

// Y lines below the plan, right-aligned 3 mm right of the line.
TEST_F(WallLineForcesTest, YLinesBelowThePlan) {
    DrawWallLineForceTexts(1, {0, 2450}, {0, 1225}, {0, 1.25f}, {0, 4});
    const auto e = RightBottom("2.450");
    EXPECT_NEAR(e.first, Px(4) + 3, 0.01);
    EXPECT_NEAR(e.second, 150 + 2.5f, 0.01);
    // 2450 / (1.25 x 1960) = 1.000.
    EXPECT_EQ(TextsOf("1.000").size(), 1u);
    EXPECT_EQ(TextsOf("1.225").size(), 1u);
}

// Shares worked at the neutral torsion factor (the storey's factors were
// not worked out) read as the lower bounds they are, and so does the ratio.
TEST_F(WallLineForcesTest, LowerBoundsReadSo) {
    DrawWallLineForceTexts(1, {0, 2450}, {0, 1225}, {0, 1.25f}, {0, 4}, kSeismicLowerBound);
    EXPECT_EQ(TextsOf("≧2.450").size(), 1u);
    EXPECT_EQ(TextsOf("1.225").size(), 1u);  // the wind's factor was worked out
    EXPECT_EQ(TextsOf("≧1.000").size(), 1u);
    EXPECT_TRUE(TextsOf("2.450").empty());
}

// A line with Ld 0 or outside the tile is left out.
TEST_F(WallLineForcesTest, LinesWithoutLengthOrOutsideAreLeftOut) {
    DrawWallLineForceTexts(2, {0, 1000, 2000, 3000}, {0, 1, 1, 1}, {0, 0, 1, 1}, {0, 5, 6, 20});
    EXPECT_TRUE(TextsOf("1.000").empty());
    EXPECT_EQ(TextsOf("2.000").size(), 1u);
    EXPECT_TRUE(TextsOf("3.000").empty());
}

class TorsionFactorTest : public FigureTileTest {
protected:
    void SetUp() override {
        FigureTileTest::SetUp();
        Document()->CalcCondition_Hensin(0, 1);
    }
    // X lines of storey 1 at the positions with their factors of case 1.
    void XLines(std::vector<std::pair<float, float>> lines) {
        WallLineState& w = Jiku().StateForTest();
        const int n = static_cast<int>(lines.size());
        w.lines.Reset(n);
        w.alphX.Reset(n, 1.0f);
        for (int i = 0; i < n; ++i) {
            w.lines.At(1, 2, i + 1)->pos = lines[static_cast<size_t>(i)].first;
            w.lines.At(1, 2, i + 1)->ld = 1;
            *w.alphX.At(i + 1, 1, 1) = lines[static_cast<size_t>(i)].second;
        }
    }
};

TEST_F(TorsionFactorTest, BarsAndTheJoiningLine) {
    XLines({{5, 1.2f}, {9, 1.4f}});
    DrawTorsionFactors(1, 1);
    // α 1.2: a bar of 6 mm from the grid's right end at the line's height.
    EXPECT_EQ(LinesBetween(140, 110, 146, 110), 1);
    EXPECT_EQ(LinesBetween(140, 70, 147, 70), 1);
    EXPECT_EQ(TextsOf("1.200").size(), 1u);
    // Joined from the lowest line to the highest, and the base line.
    EXPECT_EQ(LinesBetween(146, 110, 147, 70), 1);
    EXPECT_EQ(LinesBetween(140, 110, 140, 70), 1);
}

// The lowest line lies in the tile below: the joining line goes on to half
// the bottom band, following its slope.
TEST_F(TorsionFactorTest, LowestLineInTheTileBelow) {
    XLines({{1, 1.0f}, {5, 1.2f}, {9, 1.4f}});
    DrawTorsionFactors(1, 1);
    // Slope (146 - 147) / (12 - 2) = -0.1 mm per metre; 5 mm down.
    EXPECT_EQ(LinesBetween(145.5f, 145, 147, 70), 1);
    EXPECT_EQ(LinesBetween(140, 145, 140, 70), 1);
    // The line at y = 1 itself has no bar in this tile.
    EXPECT_TRUE(TextsOf("1.000").empty());
}

// A line may stand at position 0, the plan's lower edge: it gets its bar
// and its factor as any other.
TEST_F(TorsionFactorTest, ALineAtPositionZeroHasItsBar) {
    Frame().PlanWindow = {0, 0, 10, 10};
    Frame().PlanClipWindow = {-1, -1, 11, 11};
    XLines({{0, 0.94f}, {6, 1.06f}});
    DrawTorsionFactors(1, 1);
    EXPECT_EQ(TextsOf("0.940").size(), 1u);
    EXPECT_EQ(TextsOf("1.060").size(), 1u);
}

// The bearing-wall layout shows them when its own switch asks; the wall
// capacity figure always.
TEST_F(TorsionFactorTest, LayoutFigureByItsSwitch) {
    XLines({{5, 1.2f}});
    for (int16_t on : {0, 1}) {
        Document()->CalcCondition_Hensin(2, on);
        Mark();
        DrawWallLayoutTile(1);
        EXPECT_EQ(LinesBetween(140, 110, 146, 110), on) << on;
        Mark();
        DrawWallCapacityTile(1);
        EXPECT_EQ(LinesBetween(140, 110, 146, 110), 1) << on;
    }
}

TEST_F(TorsionFactorTest, OnlyWithTheEccentricityCheck) {
    XLines({{5, 1.2f}});
    for (auto [hensin, easy] : {std::pair{0, 0}, std::pair{1, 1}}) {
        Document()->CalcCondition_Hensin(0, static_cast<int16_t>(hensin));
        EasyMode = static_cast<int16_t>(easy);
        Mark();
        DrawTorsionFactors(1, 1);
        EXPECT_TRUE(Drawn<PrintLineItem>().empty()) << hensin << easy;
    }
    EasyMode = 0;
}

}  // namespace
}  // namespace zel::test
