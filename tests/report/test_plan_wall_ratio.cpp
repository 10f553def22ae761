// The wall-ratio figure of the four-division method: hatched strips, the
// storey above and cantilevered balconies, quarter lines and widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "figure_tile_fixture.h"
#include "model/polygon.h"
#include "report/figures/plan_wall_ratio.h"

namespace zel::test {
namespace {

class WallRatioTest : public FigureTileTest {
protected:
    void SetUp() override {
        FigureTileTest::SetUp();
        CurrentAppType = 0;  // finish numbers count as they stand
        // Y strips left of x = 4.5 and right of 9.5; X strips below y = 4.5
        // and above 9.5; the building from 2 to 12 both ways.
        for (int16_t a : {1, 2}) Jiku().QuaterForTest(1, a, 4.5f, 9.5f, 2, 12);
        MemberSet(kind::kEyuka, 1, 1, Rec(2, 2, 12, 12, 1));
        MemberSet(kind::kEyuka, 2, 1, Rec(4, 4, 10, 10, 1));
    }
    void TearDown() override {
        CurrentAppType = 0;
        FigureTileTest::TearDown();
    }
    // Filled rectangles of a hatch as (x1, y1, x2, y2) with x1 < x2, y1 < y2.
    std::vector<std::array<float, 4>> Fills(int hatch) {
        std::vector<std::array<float, 4>> v;
        for (const PrintRectItem& r : Drawn<PrintRectItem>())
            if (r.filled && r.hatch == hatch)
                v.push_back({std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.x1, r.x2),
                             std::max(r.y1, r.y2)});
        std::sort(v.begin(), v.end());
        return v;
    }
    // Index among the drawn items of the first filled rectangle of a hatch.
    size_t FirstFill(int hatch) {
        const auto& items = Items();
        for (size_t i = from_; i < items.size(); ++i)
            if (const auto* r = std::get_if<PrintRectItem>(&items[i]); r && r->filled && r->hatch == hatch)
                return i;
        return items.size();
    }
    int PolygonFills(int hatch) {
        int n = 0;
        for (const PrintShapeItem& s : Drawn<PrintShapeItem>())
            n += s.kind == PrintShapeItem::Polygon && s.filled && s.hatch == hatch;
        return n;
    }
};

// First storey of two: the strips hatched with 5, the second storey's floor
// over them with 7 on top; a floor without finish is not hatched.
TEST_F(WallRatioTest, StripsAndTheStoreyAbove) {
    MemberSet(kind::kEyuka, 1, 2, Rec(3, 3, 4, 4, 0));  // no finish
    DrawWallRatioFigure(1, 1);
    // x 2 .. 4.5 → paper 30 .. 55, 9.5 .. 12 → 105 .. 130; y 2 .. 12 → 140 .. 40.
    using Box = std::array<float, 4>;
    EXPECT_EQ(Fills(5), (std::vector<Box>{{30, 40, 55, 140}, {105, 40, 130, 140}}));
    // The floor of storey 2 from 4 to 10 (y 120 .. 60): 4 .. 4.5 and 9.5 .. 10.
    EXPECT_EQ(Fills(7), (std::vector<Box>{{50, 60, 55, 120}, {105, 60, 110, 120}}));
    EXPECT_LT(FirstFill(5), FirstFill(7));
}

// Polygon floors: on the first storey of two the upper polygon floor is
// hatched with 7; of three only its rectangles are.
TEST_F(WallRatioTest, UpperPolygonFloorsOnlyInATwoStoreyHouse) {
    PolyRec p;
    p.p1 = 1;
    const float xs[] = {3, 4, 4, 3}, ys[] = {5, 5, 6, 6};
    for (size_t i = 0; i < 4; ++i) p.x[i] = xs[i], p.y[i] = ys[i];
    p.x[4] = 3, p.y[4] = 5;
    PolyMemberSet(kind::kEyuka3, 2, 1, p);
    DrawWallRatioFigure(1, 1);
    EXPECT_EQ(PolygonFills(7), 1);
    EXPECT_FALSE(Fills(7).empty());
    gModel.StoreyCount = 3;
    gModel.TopStorey = 3;
    Mark();
    DrawWallRatioFigure(1, 1);
    EXPECT_EQ(PolygonFills(7), 0);
    EXPECT_FALSE(Fills(7).empty());
}

// A balcony over the first storey standing out of its outline is outlined
// and hatched with 4 in the strips; one inside with 5.
TEST_F(WallRatioTest, CantileveredBalcony) {
    WallLineState& w = Jiku().StateForTest();
    w.outline[1] = PointList(1, {{2, 2}, {12, 2}, {12, 12}, {2, 12}, {2, 2}});
    MemberSet(kind::kEbalc, 2, 1, Rec(3, 11.5f, 4, 13.5f));
    DrawWallRatioFigure(1, 1);
    // Clipped at y = 13 (paper 30): 3 .. 4 → 40 .. 50, 11.5 .. 13 → 45 .. 30.
    using Box = std::array<float, 4>;
    EXPECT_EQ(Fills(4), (std::vector<Box>{{40, 30, 50, 45}}));
    bool outlined = false;
    for (const PrintRectItem& r : Drawn<PrintRectItem>())
        outlined |= !r.filled && std::min(r.x1, r.x2) == 40 && std::max(r.x1, r.x2) == 50;
    EXPECT_TRUE(outlined);
}

// Y figure: the bound in the tile to the left gets an arrow to the left
// band, and the building width is still given; X figure: without both
// bounds in the tile no building width.
TEST_F(WallRatioTest, QuarterLinesWithABoundInAnotherTile) {
    DrawQuarterLines(1, 4.5f, 9.5f, 0.5f, 12);
    const float gb = 150;
    // The arrow from the quarter line (paper 55) to the middle of the left
    // band (5 + 20 / 2 = 15), its head at the band.
    EXPECT_EQ(LinesBetween(55, gb + 7, 15, gb + 7), 1);
    EXPECT_EQ(TextsOf("4.000").size(), 1u);  // 4.5 - 0.5
    EXPECT_EQ(TextsOf("2.500").size(), 1u);  // 12 - 9.5
    EXPECT_EQ(LinesBetween(15, gb + 11, 130, gb + 11), 1);
    EXPECT_EQ(TextsOf("11.500").size(), 1u);

    Mark();
    DrawQuarterLines(2, 4.5f, 9.5f, 0.5f, 12);
    // The lower bound lies below the tile: the arrow points down from the
    // quarter line (paper 115) to the middle of the bottom band.
    EXPECT_EQ(LinesBetween(146, 115, 146, gb + 5), 1);
    EXPECT_EQ(TextsOf("4.000").size(), 1u);
    EXPECT_TRUE(TextsOf("11.500").empty());
    // Both bounds in the tile: the width beside the ticks.
    Mark();
    DrawQuarterLines(2, 4.5f, 9.5f, 2, 12);
    EXPECT_EQ(LinesBetween(150, 140, 150, 40), 1);
    EXPECT_EQ(TextsOf("10.000").size(), 1u);
}

}  // namespace
}  // namespace zel::test
