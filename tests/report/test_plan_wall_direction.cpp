// Bearing-wall figures by loading direction: quasi-bearing walls with their
// upper and lower names, and the chain of wall-line spacings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/apptype.h"
#include "figure_tile_fixture.h"
#include "report/figures/plan_wall_direction.h"

namespace zel::test {
namespace {

class WallDirectionTest : public FigureTileTest {
protected:
    void SetUp() override {
        FigureTileTest::SetUp();
        VQEJiku& j = Jiku();
        j.HinBraceCountClear();
        j.HinBraceList(0, "合板,2.5,2,,0,2.5,2.5");    // 1: quasi-bearing wall
        j.HinBraceList(0, "腰壁,2.5,2,,1.9,2.4,2.8");  // 2: waist wall
        Document()->CalcCondition_V(0, 1);
        // Storey 1 (window 2..12 on both axes).
        MemberSet(kind::kPEwall, 1, 1, Rec(3, 5, 5, 5, 1, 1));         // X, counted
        MemberSet(kind::kPEwall, 1, 2, Rec(6, 8, 7, 8, 2));            // waist wall, open ends
        MemberSet(kind::kPEwall, 1, 3, Rec(3, 9, 5, 11, 1, 2));        // up-right
        MemberSet(kind::kPEwall, 1, 4, Rec(8, 3, 10.01f, 3, 1, 1));    // 2.01 m: not counted
        MemberSet(kind::kPEwall, 1, 5, Rec(11, 4, 11, 6, 1, 1));       // Y, counted
    }
    // The quasi-wall kinds and multipliers under the waist-wall switch.
    void Evaluate(int16_t waist) {
        Document()->CalcCondition_V(1, waist);
        Jiku().CalcKEwall();
        Jiku().HinEWcheck();
    }
};

TEST_F(WallDirectionTest, FixtureWalls) {
    Evaluate(1);
    const VQEJiku& j = Jiku();
    EXPECT_EQ(j.HinEwallType(1, 1), 1);
    EXPECT_GT(j.HinEWValue(1, 1), 0);
    EXPECT_EQ(j.HinEwallType(1, 2), 2);
    EXPECT_EQ(j.HinEWValue(1, 2), 0);
    EXPECT_EQ(j.HinEWValue(1, 4), 0);
    EXPECT_GT(j.HinEWValue(1, 5), 0);
}

// The waist wall of type 2 is drawn only while waist walls are counted.
TEST_F(WallDirectionTest, WaistWallsFollowTheirSwitch) {
    for (int16_t waist : {0, 1}) {
        Evaluate(waist);
        Mark();
        DrawQuasiWalls(1, 1, 2);
        EXPECT_EQ(TextsOf("腰壁").size(), waist == 1 ? 1u : 0u) << waist;
        // Paper y of the waist wall: 40 + 10 x (12 - 8) = 80, its lines 0.5 mm
        // either side; only the upper (A, above) is dashed.
        EXPECT_EQ(PiecesAtY(79.5f) > 0, waist == 1) << waist;
        EXPECT_EQ(PiecesAtY(80.5f), 0) << waist;
    }
}

// X figure: the X walls and the diagonal; Y figure: the Y wall and the
// diagonal. The diagonal shows its upper name only, left of its middle.
TEST_F(WallDirectionTest, DiagonalWallInBothFiguresWithItsUpperName) {
    Evaluate(1);
    DrawQuasiWalls(1, 1, 2);
    // Walls 1 and 4 give both names, the waist wall its upper, the
    // diagonal its upper: "合板" five times, "腰壁" from the waist wall only.
    EXPECT_EQ(TextsOf("合板").size(), 5u);
    EXPECT_EQ(TextsOf("腰壁").size(), 1u);
    Mark();
    DrawQuasiWalls(1, 1, 1);
    // The Y wall's two names and the diagonal's upper one.
    EXPECT_EQ(TextsOf("合板").size(), 3u);
    EXPECT_EQ(TextsOf("腰壁").size(), 0u);
    // The diagonal's label ends 1 mm left of the middle of its paper
    // segment, its bottom on the middle: (3, 9)-(5, 11) → (40, 70)-(60, 50).
    bool found = false;
    for (const PrintTextItem& t : TextsOf("合板")) {
        if (std::fabs(t.x + TextW("合板", 6) - 49) < 0.05f && std::fabs(t.y + TextH("合板", 6) - 60) < 0.05f)
            found = true;
    }
    EXPECT_TRUE(found);
}

// An X wall: the upper name above on the upper line, the lower below; a
// wall that does not count has both names struck through by two lines
// 0.3 mm either side of the strike height, 1.25 mm per character wide.
TEST_F(WallDirectionTest, WallNotCountedHasBothNamesStruckThrough) {
    Evaluate(1);
    DrawQuasiWalls(1, 1, 2);
    // Wall 4 at y = 3 → paper 130; lines A 129.5 and B 130.5; x 90 .. 110.1
    // shortened by 1 mm: the middle 100.05.
    const float c = 100.05f;
    for (float y : {127.75f - 0.3f, 127.75f + 0.3f, 132.75f - 0.3f, 132.75f + 0.3f})
        EXPECT_EQ(LinesBetween(c - 1.25f, y, c + 1.25f, y), 1) << y;
    // Its upper name's bottom at B - 1.5 = 129, the lower's top at A + 2.
    int above = 0, below = 0;
    for (const PrintTextItem& t : TextsOf("合板")) {
        if (std::fabs(t.x + TextW("合板", 6) / 2 - c) > 0.05f) continue;
        above += std::fabs(t.y + TextH("合板", 6) - 129) < 0.05f;
        below += std::fabs(t.y - 131.5f) < 0.05f;
    }
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
    // Wall 1 counts: no strike at its heights (paper 110: 107.75 / 112.75).
    const float c1 = (Px(3) + 1 + Px(5) - 1) / 2;
    EXPECT_EQ(LinesBetween(c1 - 1.25f, 107.45f, c1 + 1.25f, 107.45f), 0);
    EXPECT_EQ(LinesBetween(c1 - 1.25f, 113.05f, c1 + 1.25f, 113.05f), 0);
}

class WallLineMarksTest : public FigureTileTest {
protected:
    // Y-direction lines (slot 1) at the positions, kinds as given.
    void Lines(std::vector<std::pair<float, int16_t>> lines) {
        WallLineState& w = Jiku().StateForTest();
        w.lines.Reset(static_cast<int>(lines.size()));
        for (size_t i = 0; i < lines.size(); ++i) {
            EWallLineInfo* e = w.lines.At(1, 1, static_cast<int>(i + 1));
            e->pos = lines[i].first;
            e->kind = lines[i].second;
        }
    }
};

// Lines at x = 1 (in the tile to the left), 4, 6.5 and 9, then one lower
// again: the first span is drawn to the tile's edge without tick or value,
// the chain stops at the descending pair, and the last line of the chain
// gets its tick and mark.
TEST_F(WallLineMarksTest, SpacingChainAlongTheBottom) {
    Lines({{1, 1}, {4, 3}, {6.5f, -2}, {9, 0}, {5, 1}});
    DrawWallLineMarks(1, 1);
    const float gb = 150;
    // Dimension lines: from the tile's edge at x = 2 (paper 30) to 4 (50),
    // 50 to 75, 75 to 100.
    EXPECT_EQ(LinesBetween(30, gb + 10, 50, gb + 10), 1);
    EXPECT_EQ(LinesBetween(50, gb + 10, 75, gb + 10), 1);
    EXPECT_EQ(LinesBetween(75, gb + 10, 100, gb + 10), 1);
    // Values of the two whole spans only.
    std::vector<std::string> values;
    for (const std::string& t : TextsDrawn())
        if (t.find('.') != std::string::npos) values.push_back(t);
    EXPECT_EQ(values, (std::vector<std::string>{"2.500", "2.500"}));
    // Ticks at 4, 6.5 and 9 with their marks; none at the tile's edge and
    // none past the descending pair (x = 5 → paper 60).
    for (float x : {50.0f, 75.0f, 100.0f}) EXPECT_EQ(LinesBetween(x, gb, x, gb + 10), 1) << x;
    EXPECT_EQ(LinesBetween(30, gb, 30, gb + 10), 0);
    EXPECT_EQ(LinesBetween(60, gb, 60, gb + 10), 0);
    const std::vector<std::string> marks = {"(●)", "(◎)", "(×)"};
    std::vector<std::string> got;
    for (const std::string& t : TextsDrawn())
        if (t.front() == '(') got.push_back(t);
    EXPECT_EQ(got, marks);
}

// A line at position 0, the plan's left edge, starts the chain as any other.
TEST_F(WallLineMarksTest, ALineAtPositionZeroStartsTheChain) {
    Frame().PlanWindow = {0, 0, 10, 10};
    Frame().PlanClipWindow = {-1, -1, 11, 11};
    Lines({{0, 1}, {4, 3}});
    for (int l = 1; l <= 2; ++l) Jiku().StateForTest().lines.At(1, 1, l)->ld = 2;
    DrawWallLineMarks(1, 1);
    EXPECT_EQ(TextsOf("4.000").size(), 1u);
    std::vector<std::string> marks;
    for (const std::string& t : TextsDrawn())
        if (t.front() == '(') marks.push_back(t);
    EXPECT_EQ(marks, (std::vector<std::string>{"(○)", "(●)"}));
}

// X lines beside the plan: a line in the tile above gets the dimension
// line to the tile's edge and its lower line the tick, but no value.
TEST_F(WallLineMarksTest, SpacingChainBesideThePlan) {
    WallLineState& w = Jiku().StateForTest();
    w.lines.Reset(3);
    const float pos[] = {8, 10, 13};
    for (int i = 0; i < 3; ++i) {
        w.lines.At(1, 2, i + 1)->pos = pos[i];
        w.lines.At(1, 2, i + 1)->kind = 1;
    }
    DrawWallLineMarks(2, 1);
    const float gr = 140;
    // 8 → paper 80, 10 → 60, 13 cut back to the window's top (12 → 40).
    EXPECT_EQ(LinesBetween(gr + 10, 80, gr + 10, 60), 1);
    EXPECT_EQ(LinesBetween(gr + 10, 60, gr + 10, 40), 1);
    EXPECT_EQ(TextsOf("2.000").size(), 1u);
    EXPECT_EQ(TextsOf("3.000").size(), 0u);
    EXPECT_EQ(LinesBetween(gr, 80, gr + 10, 80), 1);
    EXPECT_EQ(LinesBetween(gr, 60, gr + 10, 60), 1);
    EXPECT_EQ(LinesBetween(gr, 40, gr + 10, 40), 0);
}

// The figure of the housing-performance application carries the marks;
// others do not.
TEST_F(WallLineMarksTest, MarksOnlyInTheHousingPerformanceFigure) {
    Document()->CalcCondition_V(0, 0);
    Lines({{4, 1}, {6, 1}});
    for (int16_t type : {3, 4}) {
        CurrentAppType = type;
        Mark();
        DrawWallDirectionFigure(1, 1, 1);
        EXPECT_EQ(TextsOf("2.000").size(), type == 3 ? 1u : 0u) << type;
    }
    CurrentAppType = 0;
}

}  // namespace
}  // namespace zel::test
