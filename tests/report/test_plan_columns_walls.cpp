// Column and bearing-wall symbols of the plan figures, read back from the
// recorded page items.
#include "common/apptype.h"
#include "figure_tile_fixture.h"
#include "foundation/vqkiso.h"
#include "report/figures/plan_columns_walls.h"
#include "report/figures/plan_figure_kinds.h"
#include "report/figures/plan_foundation.h"
#include "report/figures/plan_framing.h"

namespace zel::test {
namespace {

class ColumnsWallsTest : public FigureTileTest {
protected:
    void SetUp() override {
        FigureTileTest::SetUp();
        Jiku().BraceCountClear();
        Jiku().BraceListSet(0, "面材2,2,0,0,1,");
    }
    static MemberRec Rec(float x1, float y1, float x2 = 0, float y2 = 0, float p1 = 0,
                         float p2 = 0, float p4 = 0, float p5 = 0) {
        MemberRec r;
        r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
        r.p1 = p1, r.p2 = p2, r.p4 = p4, r.p5 = p5;
        return r;
    }
    // Outlined, unfilled rectangles or shapes: no white boxes behind labels.
    template <typename T>
    std::vector<T> Outlines() {
        std::vector<T> v;
        for (const T& a : Drawn<T>())
            if (!a.filled) v.push_back(a);
        return v;
    }
    static std::string Brace(int16_t) { return "面材2"; }
};

TEST_F(ColumnsWallsTest, MixedStructureShowsRcColumnsAndTimberSquaresBelow) {
    gModel.MixStructureKind = 1;
    MemberSet(kind::kRcColm, 1, 1, Rec(5, 5));
    MemberSet(kind::kColm, 1, 1, Rec(7, 7));
    MemberSet(kind::kColm, 2, 1, Rec(9, 9));

    DrawColumns(1, 2, 0);
    auto circles = Drawn<PrintShapeItem>();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].kind, PrintShapeItem::Ellipse);
    EXPECT_NEAR((circles[0].x1 + circles[0].x2) / 2, Px(5), 1e-3);
    EXPECT_NEAR((circles[0].y1 + circles[0].y2) / 2, Py(5), 1e-3);
    EXPECT_NEAR(circles[0].x2 - circles[0].x1, 4, 1e-3);

    // The second storey with r < 0: its own column as a circle of radius 1,
    // and a square of half-side 1 at the timber column below, none at the RC.
    Mark();
    DrawWallsAndColumns(2, -1, 0);
    circles = Drawn<PrintShapeItem>();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR((circles[0].x1 + circles[0].x2) / 2, Px(9), 1e-3);
    const auto squares = Drawn<PrintRectItem>();
    ASSERT_EQ(squares.size(), 1u);
    EXPECT_NEAR(std::fmin(squares[0].x1, squares[0].x2), Px(7) - 1, 1e-3);
    EXPECT_NEAR(std::fmax(squares[0].y1, squares[0].y2), Py(7) + 1, 1e-3);

    // Nothing below the first storey.
    Mark();
    DrawLowerColumns(0, 1);
    EXPECT_TRUE(Drawn<PrintRectItem>().empty());
}

TEST_F(ColumnsWallsTest, ThroughColumnSquareNumbersCrossesAndLowTops) {
    MemberSet(kind::kColm, 1, 1, Rec(5, 5, 0, 0, -1, 0));      // through column
    MemberSet(kind::kColm, 1, 2, Rec(7, 7, 0, 0, 0, -2.8f));   // top at the floor
    MemberSet(kind::kColm, 1, 3, Rec(30, 30));                 // off the tile

    DrawColumns(1, 2, 1);
    EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"1", "2", "*"}));
    EXPECT_TRUE(Outlines<PrintRectItem>().empty());  // numbered: no square

    Mark();
    DrawColumns(1, 2, 0);
    EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"*"}));
    const auto sq = Outlines<PrintRectItem>();
    ASSERT_EQ(sq.size(), 1u);
    EXPECT_NEAR(std::fabs(sq[0].x2 - sq[0].x1), 4.8, 1e-3);  // 2 x 1.2 x 2
    EXPECT_NEAR((sq[0].x1 + sq[0].x2) / 2, Px(5), 1e-3);

    // r < 0: a cross of half-size 2, two lines per column.
    Mark();
    DrawColumns(1, -2, 0);
    const auto lines = Drawn<PrintLineItem>();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_NEAR(lines[0].x1, Px(5) - 2, 1e-3);
    EXPECT_NEAR(lines[0].x2, Px(5) + 2, 1e-3);
}

TEST_F(ColumnsWallsTest, XWallLabelMovesBelowTheLineAtTheSmallerScale) {
    // Label above: centred 2 mm over the line; below a start shared with a Y
    // wall at 1/150: 1.5 mm under it, 2 mm for a wall shorter than one
    // module (0.91 m) on paper. Each case against a lone wall at its scale.
    const struct {
        float scale;
        float length;
        float centre;  // the label's centre from the line, down positive
    } cases[] = {
        {1000.0f / 150, 2.0f, 1.5f},
        {1000.0f / 150, 0.5f, 2.0f},
        {10.0f, 2.0f, -2.0f},
    };
    for (const auto& c : cases) {
        ModelStateReset();
        ModelInit(-1);
        gModel.StoreyCount = gModel.TopStorey = 2;
        gModel.ModuleLength = 0.91f;
        Tile(c.scale);
        MemberSet(kind::kEwall, 1, 1, Rec(4, 9, 4 + c.length, 9, 1));  // lone
        MemberSet(kind::kEwall, 1, 2, Rec(4, 5, 4 + c.length, 5, 1));
        MemberSet(kind::kEwall, 1, 3, Rec(4, 5, 4, 7, 1));
        Mark();
        DrawBearingWalls(1, 0, 0);
        const auto t = Drawn<PrintTextItem>();
        const auto l = Drawn<PrintLineItem>();
        ASSERT_EQ(t.size(), 3u);
        ASSERT_EQ(l.size(), 3u);
        EXPECT_NEAR((t[1].y - l[1].y1) - (t[0].y - l[0].y1), c.centre + 2, 0.01)
            << c.scale << " " << c.length;
    }
}

// A wall's label over a column's number, as the column-joint plan draws
// them (numbers first, then the walls): the label moves to a place whose
// white box leaves the number's text free, still beside its wall on its
// side; a label with nothing under it is drawn as without numbers to keep
// clear. At 1/100: the Y wall 3 m long, its label to the right from 1 mm;
// the X wall 3 m long, its label centred above it.
TEST_F(ColumnsWallsTest, WallLabelsKeepClearOfColumnNumbers) {
    const MemberRec yWall = Rec(4, 3, 4, 6, 1), xWall = Rec(3, 8, 6, 8, 1);
    const struct {
        const char* what;
        MemberRec wall;
        float cx, cy;  // the column
        bool moves;
    } cases[] = {
        {"a column far from the Y wall", yWall, 9, 9, false},
        {"a column a little in from the Y wall at its mid-height", yWall, 4.4f, 4.5f, true},
        {"a column in the middle of the Y wall", yWall, 4, 4.5f, true},
        {"a column far from the X wall", xWall, 9, 3, false},
        {"a column in the middle of the X wall", xWall, 4.5f, 8, true},
    };
    struct Box {
        float x1, y1, x2, y2;
    };
    const auto meets = [](const Box& a, const Box& b) {
        return std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > 0.01f &&
               std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > 0.01f;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ModelStateReset();
        ModelInit(-1);
        gModel.StoreyCount = gModel.TopStorey = 2;
        MemberSet(kind::kEwall, 1, 1, c.wall);
        MemberSet(kind::kColm, 1, 1, Rec(c.cx, c.cy));
        // The label as drawn with no numbers to keep clear.
        Mark();
        DrawBearingWalls(1, 2, 0);
        const auto plain = TextsOf(Brace(1));
        ASSERT_EQ(plain.size(), 1u);

        Mark();
        const std::vector<PaperBox> numbers = DrawColumns(1, 2, 1);
        ASSERT_EQ(numbers.size(), 1u);
        DrawBearingWalls(1, 2, 0, 0, 0, numbers);
        const auto number = TextsOf("1"), label = TextsOf(Brace(1));
        ASSERT_EQ(number.size(), 1u);
        ASSERT_EQ(label.size(), 1u);
        const auto [nw, nh] = TextSize("1", 7);
        const Box numberBox{number[0].x, number[0].y, number[0].x + nw, number[0].y + nh};
        std::vector<PrintRectItem> white;
        for (const PrintRectItem& r : Drawn<PrintRectItem>())
            if (r.filled) white.push_back(r);
        ASSERT_EQ(white.size(), 1u);
        const Box labelBox{std::min(white[0].x1, white[0].x2), std::min(white[0].y1, white[0].y2),
                           std::max(white[0].x1, white[0].x2), std::max(white[0].y1, white[0].y2)};
        EXPECT_FALSE(meets(labelBox, numberBox));
        const bool moved = std::fabs(label[0].x - plain[0].x) > 1e-3f || std::fabs(label[0].y - plain[0].y) > 1e-3f;
        EXPECT_EQ(moved, c.moves) << label[0].x << "," << label[0].y << " from " << plain[0].x << "," << plain[0].y;
        // Beside its wall, on the side it was drawn on.
        const float midX = (labelBox.x1 + labelBox.x2) / 2, midY = (labelBox.y1 + labelBox.y2) / 2;
        if (c.wall.x1 == c.wall.x2) {
            EXPECT_GT(labelBox.x1, Px(c.wall.x1));
            EXPECT_LT(midY, Py(c.wall.y1));
            EXPECT_GT(midY, Py(c.wall.y2));
        } else {
            EXPECT_LT(labelBox.y2, Py(c.wall.y1) + 1.0f);
            EXPECT_GT(midX, Px(c.wall.x1));
            EXPECT_LT(midX, Px(c.wall.x2));
        }
    }
}

TEST_F(ColumnsWallsTest, LabelsOfInclinedWallsAndModesWithoutLabels) {
    const std::string name = Brace(1);
    ASSERT_FALSE(name.empty());
    // Y walls: inclined flag without a dimension; a steep inclined frame
    // (0.455 m over 2.8 m) counting; a flat one (2 m over 2.8 m, 54.5
    // degrees) not counting.
    MemberSet(kind::kEwall, 1, 1, Rec(4, 3, 4, 6, 1, 0, 1, 0));
    MemberSet(kind::kEwall, 1, 2, Rec(6, 3, 6, 6, 1, 0, 1, 0.455f));
    MemberSet(kind::kEwall, 1, 3, Rec(8, 3, 8, 6, 1, 0, 1, 2.0f));
    DrawBearingWalls(1, 2, 0);
    const auto t = Drawn<PrintTextItem>();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, name);
    EXPECT_EQ(t[1].text, name + "(0.455)");
    EXPECT_EQ(t[2].text, "[" + name + "(2.000)]");
    EXPECT_EQ(t[2].style & kFontStrikeOut, kFontStrikeOut);
    EXPECT_EQ(t[2].face, "ＭＳ ゴシック");
    EXPECT_EQ(t[0].style & kFontStrikeOut, 0);
    // The wall shortened by 2 mm at both ends; the two strike lines at the
    // label rectangle's first y (the wall's start) -/+ 0.3.
    const auto l = Drawn<PrintLineItem>();
    ASSERT_GE(l.size(), 5u);
    EXPECT_NEAR(l[0].x1, Px(4), 1e-3);
    EXPECT_NEAR(l[0].y1, Py(3) - 2, 1e-3);
    EXPECT_NEAR(l[0].y2, Py(6) + 2, 1e-3);
    const PrintLineItem& s1 = l[l.size() - 2];
    const PrintLineItem& s2 = l[l.size() - 1];
    EXPECT_NEAR(s1.y1, Py(3) - 2 - 0.3f, 1e-3);
    EXPECT_NEAR(s2.y1, Py(3) - 2 + 0.3f, 1e-3);
    EXPECT_NEAR(s1.x1, Px(8) + 1, 1e-3);
    EXPECT_NEAR(s1.x2, Px(8) + 6, 1e-3);

    for (int16_t mode : {3, 4}) {
        Mark();
        DrawBearingWalls(1, 2, mode);
        EXPECT_TRUE(Drawn<PrintTextItem>().empty()) << mode;
        // One line a wall; mode 4 dashes them.
        const auto lines = Drawn<PrintLineItem>();
        EXPECT_EQ(lines.size(), 3u) << mode;
        for (const PrintLineItem& l : lines) {
            if (mode == 3) {
                EXPECT_FLOAT_EQ(l.dashMm, 0);
            } else {
                EXPECT_GT(LineDashes(l).size(), 1u);
            }
        }
    }
}

TEST_F(ColumnsWallsTest, CutModesKeepWallsBeyondTheirPositions) {
    MemberSet(kind::kEwall, 1, 1, Rec(2.73f, 3, 2.73f, 6, 1));
    MemberSet(kind::kEwall, 1, 2, Rec(2.74f, 3, 2.74f, 6, 1));
    MemberSet(kind::kEwall, 1, 3, Rec(9, 3, 9, 6, 1));      // at or beyond high
    MemberSet(kind::kEwall, 1, 4, Rec(3, 8, 6, 8, 1));      // X wall
    MemberSet(kind::kEwall, 1, 5, Rec(1.5f, 8, 2.5f, 9, 1));  // diagonal, middle 2 < low
    MemberSet(kind::kEwall, 1, 6, Rec(4, 8, 5, 9, 1));      // diagonal, middle inside
    DrawBearingWalls(1, 0, 1, 2.73f, 9);
    std::vector<float> xs;
    for (const auto& l : Drawn<PrintLineItem>()) xs.push_back(l.x1);
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_NEAR(xs[0], Px(2.73f), 1e-3);
    EXPECT_NEAR(xs[1], Px(9), 1e-3);
    EXPECT_NEAR(xs[2], Px(1.5f), 1e-3);

    // Mode 2 by y: the X wall at y = 8 with low 8; no Y wall.
    Mark();
    DrawBearingWalls(1, 0, 2, 8, 10);
    ASSERT_EQ(Drawn<PrintLineItem>().size(), 1u);
    EXPECT_NEAR(Drawn<PrintLineItem>()[0].y1, Py(8), 1e-3);

    // A level above the top storey draws nothing.
    MemberSet(kind::kEwall, 3, 1, Rec(4, 3, 4, 6, 1));
    Mark();
    DrawBearingWalls(3, 0, 0);
    EXPECT_TRUE(Drawn<PrintLineItem>().empty());
}

TEST_F(ColumnsWallsTest, FigureKindsDrawTheirSymbols) {
    MemberSet(kind::kColm, 1, 1, Rec(5, 5));
    MemberSet(kind::kEwall, 1, 1, Rec(5, 5, 5, 8, 1));
    const struct {
        PlanFigureKind kind;
        std::vector<std::string> texts;
        size_t circles;
    } cases[] = {
        {4, {Brace(1)}, 1}, {9, {"1", Brace(1)}, 1}, {12, {"1", Brace(1)}, 2}, {18, {"1"}, 1},
    };
    for (const auto& c : cases) {
        Mark();
        const auto draw = PlanFigureRowOf(c.kind).drawTile;
        ASSERT_NE(draw, nullptr) << c.kind;
        draw(1);
        EXPECT_EQ(TextsDrawn(), c.texts) << c.kind;
        EXPECT_EQ(Outlines<PrintShapeItem>().size(), c.circles) << c.kind;
    }
}


TEST_F(ColumnsWallsTest, BeamIsTwoLinesStoppingShortOfItsEnds) {
    // 1/100: 0.06 m either side (1.2 mm apart), 0.15 m (1.5 mm) short.
    MemberSet(kind::kGird, 2, 1, Rec(3, 5, 8, 5));
    MemberSet(kind::kCgrd, 2, 1, Rec(3, 9, 3, 10));
    DrawBeams(2, 0, false, false);
    const auto l = Drawn<PrintLineItem>();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_NEAR(std::fabs(l[0].y1 - l[1].y1), 1.2, 1e-3);
    EXPECT_NEAR((l[0].y1 + l[1].y1) / 2, Py(5), 1e-3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(std::fmin(l[i].x1, l[i].x2), Px(3) + 1.5, 1e-3);
        EXPECT_NEAR(std::fmax(l[i].x1, l[i].x2), Px(8) - 1.5, 1e-3);
    }
    EXPECT_NEAR((l[2].x1 + l[3].x1) / 2, Px(3), 1e-3);  // the cantilever
}

TEST_F(ColumnsWallsTest, BeamNumbersAndTheLeftBand) {
    // The first beam lies in the band left of the plan (x <= 2 is left of
    // FigureOriginX): its number without an arrow; the second has an arrow
    // (a line and four head strokes) under two lines of the beam.
    MemberSet(kind::kGird, 2, 1, Rec(1, 5, 2, 5));
    MemberSet(kind::kGird, 2, 2, Rec(4, 8, 8, 8));
    MemberSet(kind::kCgrd, 2, 1, Rec(6, 3, 6, 4));
    DrawBeams(2, -1, false, false);
    EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"2G1", "2G2", "2cG1"}));
    const auto l = Drawn<PrintLineItem>();
    ASSERT_EQ(l.size(), 2u + 2u + 2u + 5u);
    // The arrow 0.3 x PlanScale = 3 mm below the second beam, full length.
    const PrintLineItem& arrow = l[6];
    EXPECT_NEAR(arrow.y1, Py(8) + 3, 1e-3);
    EXPECT_NEAR(arrow.x1, Px(4), 1e-3);
    EXPECT_NEAR(arrow.x2, Px(8), 1e-3);
}

TEST_F(ColumnsWallsTest, FramingPlanCrossesOnlyBelowAnUpperStorey) {
    gModel.StoreyCount = gModel.TopStorey = 2;
    Document()->FojyoCalc(0, 1);
    Document()->FojyoCalc(2, 1);
    MemberSet(kind::kColm, 1, 1, Rec(5, 5));
    MemberSet(kind::kColm, 2, 1, Rec(7, 7));
    MemberSet(kind::kColm, 3, 1, Rec(9, 9));
    // Storey 1: a cross (two lines) at the column above, a circle at its own.
    DrawFramingPlan(1);
    auto l = Drawn<PrintLineItem>();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_NEAR(l[0].x1, Px(7) - 1.5, 1e-3);
    EXPECT_EQ(Outlines<PrintShapeItem>().size(), 1u);
    // The top storey: no crosses, whatever lies on the level above it.
    Mark();
    DrawFramingPlan(2);
    EXPECT_TRUE(Drawn<PrintLineItem>().empty());
    EXPECT_EQ(Outlines<PrintShapeItem>().size(), 1u);
}


TEST_F(ColumnsWallsTest, FoundationFiguresSlabPanelsAndLevelValues) {
    CurrentAppType = 1;  // finishes map to themselves
    MemberSet(kind::kGird, 1, 1, Rec(3, 5, 8, 5, 0, 0, 0));
    MemberRec g;
    ASSERT_EQ(MemberGet(kind::kGird, 1, 1, g), 1);
    g.p4 = 450;
    MemberSet(kind::kGird, 1, 1, g);
    MemberSet(kind::kColm, 1, 1, Rec(3, 5));
    MemberSet(kind::kEyuka, 1, 1, Rec(3, 3, 8, 9, 1));
    const struct {
        PlanFigureKind kind;
        int16_t foundation;
        bool jointDesign;
        std::vector<std::string> texts;
    } cases[] = {
        {-2, 1, false, {"1G1", "1"}},
        {-2, 1, true, {"1G1", "450", "1"}},
        {-3, 1, false, {"1G1", "450", "1"}},
        {-3, 2, false, {"< F1>", "1G1", "450", "1"}},
    };
    for (const auto& c : cases) {
        Document()->Kiso()->KisoSyubetu(c.foundation);
        JointDesignAvailableHook = [&] { return c.jointDesign; };
        Frame().FigureKind = c.kind;
        Mark();
        PlanFigureRowOf(c.kind).drawTile(1);
        EXPECT_EQ(TextsDrawn(), c.texts) << c.kind << " " << c.foundation << " " << c.jointDesign;
    }
    JointDesignAvailableHook = nullptr;
    CurrentAppType = 0;
}

}  // namespace
}  // namespace zel::test
