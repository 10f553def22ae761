// Diaphragm layout and stress figures: stairs, EV areas and floor-rigidity
// members, and the forces and check ratios beside the plan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure_tile_fixture.h"
#include "horizontal/vqhorizon.h"
#include "page_guard.h"
#include "report/figures/plan_diaphragm.h"

namespace zel::test {
namespace {

class DiaphragmFigureTest : public FigureTileTest {
protected:
    VQHorizon& H() { return *Document()->VQHorizon(); }
    // The lines leaving (x, y), either end.
    int LinesAt(float x, float y) {
        int n = 0;
        for (const PrintLineItem& l : Drawn<PrintLineItem>())
            n += (std::fabs(l.x1 - x) < 0.01f && std::fabs(l.y1 - y) < 0.01f) ||
                 (std::fabs(l.x2 - x) < 0.01f && std::fabs(l.y2 - y) < 0.01f);
        return n;
    }
    // Line pieces lying on the segment (x1, y1)-(x2, y2).
    int PiecesOn(float x1, float y1, float x2, float y2) {
        const auto on = [&](float x, float y) {
            const float cross = (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1);
            return std::fabs(cross) < 0.05f && x >= x1 - 0.01f && x <= x2 + 0.01f;
        };
        int n = 0;
        for (const PrintLineItem& l : Drawn<PrintLineItem>()) n += on(l.x1, l.y1) && on(l.x2, l.y2);
        return n;
    }
    // Lines lying on the vertical x (or horizontal y) between a and b.
    int SidesOnX(float x, float a, float b) { return LinesBetween(x, a, x, b); }
    int SidesOnY(float y, float a, float b) { return LinesBetween(a, y, b, y); }
};

// A stair opening cut by the tile's right edge keeps diagonal and text but
// no outline; one cut on the left is outlined on its three other sides.
TEST_F(DiaphragmFigureTest, StairsCutByTheTile) {
    MemberSet(kind::kKaidan, 2, 1, Rec(11, 5, 14, 7));  // right edge of the clip window at 13
    DrawDiaphragmMembers(2);
    // Paper: x 120 .. 140 (cut at 13), y 110 .. 90.
    EXPECT_EQ(TextsOf("階段・吹抜").size(), 1u);
    EXPECT_EQ(SidesOnX(120, 110, 90), 0);
    EXPECT_EQ(SidesOnY(110, 120, 140), 0);
    EXPECT_EQ(SidesOnY(90, 120, 140), 0);
    // The dash-dot diagonal runs from corner to corner in pieces.
    EXPECT_GT(PiecesOn(120, 110, 140, 90), 2);

    Mark();
    MemberSet(kind::kKaidan, 2, 1, Rec(0.5f, 8, 3, 10));  // cut at the left, x = 1
    DrawDiaphragmMembers(2);
    // Paper: x 20 .. 40, y 80 .. 60.
    EXPECT_EQ(TextsOf("階段・吹抜").size(), 1u);
    EXPECT_EQ(SidesOnX(20, 80, 60), 0);
    EXPECT_EQ(SidesOnX(40, 80, 60), 1);
    EXPECT_EQ(SidesOnY(80, 20, 40), 1);
    EXPECT_EQ(SidesOnY(60, 20, 40), 1);
}

// EV areas on the floors, none on the roof level; a floor-rigidity member
// without horizontal braces says so.
TEST_F(DiaphragmFigureTest, EvAreasAndFloorRigidity) {
    H().SiyouListSet(0, "合板24,1,3.92,構造用合板 24mm");
    MemberSet(kind::kEv, 2, 1, Rec(3, 3, 4, 4));
    MemberSet(kind::kEv, 3, 1, Rec(3, 3, 4, 4));
    MemberSet(kind::kYukaGousei, 2, 1, Rec(5, 5, 9, 9, 3.92f, 1, 0));
    DrawDiaphragmMembers(2);
    EXPECT_EQ(TextsOf("EV").size(), 1u);
    EXPECT_EQ(TextsOf("　⊿Qa : 3.92").size(), 1u);
    EXPECT_EQ(TextsOf("床屋根 : 合板24").size(), 1u);
    const auto braces = TextsOf("火打ち : ---");
    ASSERT_EQ(braces.size(), 1u);
    // The texts start 8 mm left of the member's middle (x 60 .. 100).
    EXPECT_NEAR(braces[0].x, 72, 0.01);
    Mark();
    DrawDiaphragmMembers(3);
    EXPECT_TRUE(TextsOf("EV").empty());
}

// Two small floor areas side by side and a stair opening beside them, one
// module each: the labels at each diagonal's middle would run into the next
// area's. The first area's stand where they belong; the second's move down
// by their height, clear of both; no text of the page prints over another.
TEST_F(DiaphragmFigureTest, NeighbouringSmallAreasKeepTheirLabelsApart) {
    H().SiyouListSet(0, "合板24,1,3.92,構造用合板 24mm");
    const float m = 0.91f;
    MemberSet(kind::kYukaGousei, 2, 1, Rec(3, 5, 3 + m, 5 + m, 3.92f, 1, 0));
    MemberSet(kind::kYukaGousei, 2, 2, Rec(3 + m, 5, 3 + 2 * m, 5 + m, 2.5f, 1, 0));
    MemberSet(kind::kKaidan, 2, 1, Rec(3 + 2 * m, 5, 3 + 3 * m, 5 + m));
    DrawDiaphragmMembers(2);

    // The areas' middle at paper y = 40 + 10 (12 - 5.455) = 105.45; the
    // lines centred 3 mm apart about it (7 pt: 2.469 mm high).
    const float mid = Py(5 + m / 2), h = 7 * 25.4f / 72;
    const auto first = TextsOf("　⊿Qa : 3.92");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0].x, Px(3 + m / 2) - 8, 0.01);
    EXPECT_NEAR(first[0].y, mid - 3 - h / 2, 0.01);
    const auto second = TextsOf("　⊿Qa : 2.5");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(second[0].x, Px(3 + 1.5f * m) - 8, 0.01);
    EXPECT_GT(second[0].y, mid - 3 - h / 2 + 6 + h) << "below the first area's block";
    EXPECT_EQ(TextsOf("床屋根 : 合板24").size(), 2u);
    EXPECT_EQ(TextsOf("火打ち : ---").size(), 2u);
    EXPECT_EQ(TextsOf("階段・吹抜").size(), 1u);

    Prn().EndPage();
    Prn().EndDoc();
    ASSERT_EQ(out->delivered.size(), 1u);
    const auto findings = PageGuardFindings(out->delivered[0].doc, "diaphragm");
    std::string all;
    for (const auto& f : findings) all += f + "\n";
    EXPECT_TRUE(findings.empty()) << all;
}

class DiaphragmStressTest : public DiaphragmFigureTest {
protected:
    void SetUp() override {
        DiaphragmFigureTest::SetUp();
        H().StressTableReset();
    }
    // X spans of storey s between the positions, the forces of each span.
    void XSpans(int16_t s, std::vector<float> pos, float earth = 2000, float wind = 1000) {
        for (size_t i = 0; i < pos.size(); ++i) {
            const bool span = i + 1 < pos.size();
            H().StressEntryForTest(s, 2, 1, static_cast<int16_t>(i + 1), pos[i], span ? earth : 0,
                                   span ? wind : 0, span ? 0.5f : 0);
        }
    }
    // The x of the right edge of the texts equal to `text`.
    std::vector<float> RightEdges(const std::string& text) {
        std::vector<float> v;
        for (const PrintTextItem& t : TextsOf(text)) v.push_back(t.x + TextW(text, 7));
        return v;
    }
};

// Three consecutive spans of 6 mm: the second moves 8 mm right.
TEST_F(DiaphragmStressTest, ShortSpansTakeTurns) {
    XSpans(1, {3, 3.6f, 4.2f, 4.8f}, 1234.4f, 567.6f);
    DrawDiaphragmStresses(1);
    const std::vector<float> e = RightEdges("1234");
    ASSERT_EQ(e.size(), 3u);
    EXPECT_NEAR(e[0], 148, 0.01);
    EXPECT_NEAR(e[1], 156, 0.01);
    EXPECT_NEAR(e[2], 148, 0.01);
    EXPECT_EQ(TextsOf("568").size(), 3u);
    EXPECT_EQ(TextsOf("0.50").size(), 3u);
    // Each span's arrow between its lines: paper 130 .. 124 for the first.
    EXPECT_EQ(LinesBetween(149, 130, 149, 124), 1);
    EXPECT_EQ(LinesBetween(157, 124, 157, 118), 1);
}

// A span from below the tile runs down to the end of the axis lines, its
// head only there; a span without force is left out.
TEST_F(DiaphragmStressTest, SpanFromBelowTheTile) {
    XSpans(1, {1, 3, 5}, 1000, 0);
    H().StressEntryForTest(1, 2, 1, 2, 3, 0, 0, 0);  // the second span has no force
    DrawDiaphragmStresses(1);
    EXPECT_EQ(TextsOf("1000").size(), 1u);
    // From y = 150 (the grid's bottom) up to 130.
    EXPECT_EQ(LinesBetween(149, 150, 149, 130), 1);
    EXPECT_EQ(LinesAt(149, 150), 3);  // the line and its head
    EXPECT_EQ(LinesAt(149, 130), 1);  // no head at the line's own end
}

// Y spans below the plan: the arrow 10 mm under the grid, the texts over it.
TEST_F(DiaphragmStressTest, YSpansBelowThePlan) {
    H().StressEntryForTest(2, 1, 1, 1, 4, 3000, 2500, 1.25f);
    H().StressEntryForTest(2, 1, 1, 2, 8, 0, 0, 0);
    DrawDiaphragmStresses(2);
    EXPECT_EQ(LinesBetween(50, 160, 90, 160), 1);
    EXPECT_EQ(LinesAt(50, 160), 3);
    EXPECT_EQ(LinesAt(90, 160), 3);
    const auto v = TextsOf("1.25");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NEAR(v[0].x + TextW("1.25", 7), 73, 0.01);
}

// Without the diaphragm calculation the stress figure is the layout.
TEST_F(DiaphragmStressTest, OmittedCalculationLeavesTheLayout) {
    XSpans(1, {3, 6});
    MemberSet(kind::kEv, 2, 1, Rec(3, 3, 4, 4));
    DrawDiaphragmLayoutTile(1);
    const std::vector<std::string> layout = TextsDrawn();
    Mark();
    Document()->CalcCondition_Horizon(1);
    DrawDiaphragmStressTile(1);
    EXPECT_EQ(TextsDrawn(), layout);
    Mark();
    Document()->CalcCondition_Horizon(0);
    DrawDiaphragmStressTile(1);
    EXPECT_EQ(TextsDrawn().size(), layout.size() + 3);
}

}  // namespace
}  // namespace zel::test
