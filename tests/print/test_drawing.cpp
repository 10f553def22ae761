// Drawing modes, dashed lines, shapes and the span figures of the print
// engine.
#include <cmath>

#include "print_fixture.h"

namespace zel::test {
namespace {

struct DrawingTest : PrintFixture {
    void SetUp() override {
        PrintFixture::SetUp();
        ASSERT_EQ(Start(), 0);
    }
    // Lines of the page in print-area coordinates.
    std::vector<PrintLineItem> Lines() const {
        auto v = ItemsOf<PrintLineItem>(Page());
        for (auto& l : v) {
            l.x1 -= prn->LeftMargin();
            l.x2 -= prn->LeftMargin();
            l.y1 -= prn->TopMargin();
            l.y2 -= prn->TopMargin();
        }
        return v;
    }
    static float Len(const PrintLineItem& l) { return std::hypot(l.x2 - l.x1, l.y2 - l.y1); }
};

TEST_F(DrawingTest, DashedLineEndsWithEqualDashes) {
    prn->DashDotLength = 1;
    prn->DashLine(0, 5, 10.4f, 5);
    // One item, however many dashes it draws.
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].dashMm, 1);
    // n = 9 div 2 = 4, s = 10.4 - 8 + 1 = 3.4: 1.7, three of 1, 1.7.
    EXPECT_NEAR(lines[0].endMm, 1.7, 1e-5);
    const auto dashes = LineDashes(lines[0]);
    const float want[][2] = {{0, 1.7f}, {2.7f, 3.7f}, {4.7f, 5.7f}, {6.7f, 7.7f}, {8.7f, 10.4f}};
    ASSERT_EQ(dashes.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(dashes[i].x1, want[i][0], 1e-4) << i;
        EXPECT_NEAR(dashes[i].x2, want[i][1], 1e-4) << i;
        EXPECT_FLOAT_EQ(dashes[i].dashMm, 0) << i;
    }
    // Dashes of 2 (L - d = 18.4, n = 18 div 4 = 4, s = 20.4 - 16 + 2 = 6.4):
    // 3.2, three of 2, 3.2; downwards and slanted alike.
    prn->DashDotLength = 2;
    prn->DashLine(5, 30, 5, 9.6f);
    prn->DashLine(0, 0, 12.24f, 16.32f);
    for (std::size_t k : {1u, 2u}) {
        const auto d = LineDashes(Lines()[k]);
        ASSERT_EQ(d.size(), 5u) << k;
        EXPECT_NEAR(Len(d.front()), 3.2, 1e-4) << k;
        EXPECT_NEAR(Len(d.back()), 3.2, 1e-4) << k;
        for (std::size_t i = 1; i + 1 < d.size(); ++i) EXPECT_NEAR(Len(d[i]), 2, 1e-4) << k;
        EXPECT_EQ(d.back().x2, Lines()[k].x2) << k;
        EXPECT_EQ(d.back().y2, Lines()[k].y2) << k;
    }
}

// Pens that draw patterns of their own break each dash into its pattern,
// as they do any line; the pen that draws nothing draws no dashes.
TEST_F(DrawingTest, DashedLineWithAPatternedPenOrNoPen) {
    prn->DashDotLength = 1;
    prn->SetPen(-1);  // dashes of 2 and gaps of 1
    prn->DashLine(0, 0, 10.4f, 0);
    const auto lines = Lines();
    // The end dashes of 1.7 whole, the dashes of 1 whole.
    ASSERT_EQ(lines.size(), 5u);
    for (const auto& l : lines) EXPECT_FLOAT_EQ(l.dashMm, 0);
    EXPECT_NEAR(Len(lines.front()), 1.7, 1e-4);
    prn->SetPen(kPrPenNone);
    prn->DashLine(0, 0, 10.4f, 0);
    EXPECT_EQ(Lines().size(), 5u);
}

TEST_F(DrawingTest, DashedLineNoLongerThanOneDashIsSolid) {
    for (float len : {0.5f, 1.0f}) {
        const auto before = Lines().size();
        prn->DashLine(0, 0, len, 0);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), before + 1) << len;
        EXPECT_NEAR(Len(lines.back()), len, 1e-5);
        EXPECT_FLOAT_EQ(lines.back().dashMm, 0);
    }
}

TEST_F(DrawingTest, DashDotLineLengths) {
    struct Case {
        float dot, dash, length;
        std::vector<float> want;  // dash, dot, dash, ..., dash
    } cases[] = {
        // Both 0: dots of 1, dashes of 3; L 20: o = 2, r = 5, e = 2.5.
        {0, 0, 20, {2.5f, 1, 3, 1, 3, 1, 2.5f}},
        // Both 2: dots of 2, dashes of 6; L 40: o = 2, r = 10, e = 5.
        {2, 2, 40, {5, 2, 6, 2, 6, 2, 5}},
    };
    for (const auto& c : cases) {
        Start();
        prn->DashDotLength = c.dot;
        prn->DashLineLength = c.dash;
        prn->DashDotLine(0, 0, c.length, 0);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), c.want.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(Len(lines[i]), c.want[i], 1e-4) << i;
        }
        EXPECT_NEAR(lines.back().x2, c.length, 1e-4);
    }
}

TEST_F(DrawingTest, OriginModeTurnsYUpAndTextIsPlacedFromTheOrigin) {
    prn->OriginSet(50, 100);
    EXPECT_EQ(prn->GetDrawMode(), 1);
    prn->VqLine(0, 0, 10, 10, 0);
    auto l = Lines().back();
    EXPECT_FLOAT_EQ(l.x1, 50);
    EXPECT_FLOAT_EQ(l.y1, 100);
    EXPECT_FLOAT_EQ(l.x2, 60);
    EXPECT_FLOAT_EQ(l.y2, 90);
    EXPECT_FLOAT_EQ(prn->CurrentGraphicsY(), 100);
    // A scale multiplies the drawing coordinates first.
    prn->VqLine(1, 1, 2, 2, 10);
    l = Lines().back();
    EXPECT_FLOAT_EQ(l.x1, 60);
    EXPECT_FLOAT_EQ(l.y2, 80);
    float ox = 0, oy = 0;
    EXPECT_EQ(prn->GetOffSet(ox, oy), 1);
    EXPECT_FLOAT_EQ(oy, 100);
    prn->OriginReSet();
    EXPECT_EQ(prn->GetDrawMode(), 0);
    prn->SetOffsetXY(10, 20);  // from the bottom of the print area
    EXPECT_EQ(prn->GetOffSet(ox, oy), 1);
    EXPECT_FLOAT_EQ(oy, 250);
    prn->SetRocalAngle(90);
    EXPECT_EQ(prn->GetDrawMode(), 2);
    prn->VqLine(0, 0, 10, 0, 0);  // x turns into page up
    l = Lines().back();
    EXPECT_NEAR(l.x2, 10, 1e-4);
    EXPECT_NEAR(l.y2, 240, 1e-4);
}

TEST_F(DrawingTest, LineTypeFiveDrawsNothing) {
    prn->TypeLine(0, 0, 50, 0, 5);
    EXPECT_TRUE(Lines().empty());
    prn->TypeLine(0, 0, 50, 0, 0);
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(DrawingTest, CircleWithColourBlanksTheDiscFirst) {
    prn->SetPen(3);
    prn->VqCircle(10, 10, 2, 1);
    const auto shapes = ItemsOf<PrintShapeItem>(Page());
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_TRUE(shapes[0].filled);
    EXPECT_FALSE(shapes[0].outline);
    EXPECT_EQ(shapes[0].fillColor, kPrintWhite);
    EXPECT_TRUE(shapes[1].outline);
    EXPECT_FALSE(shapes[1].filled);
    EXPECT_NEAR(shapes[1].x2 - shapes[1].x1, 4, 1e-5);
    EXPECT_EQ(prn->PenWidth(), 3);
    EXPECT_FLOAT_EQ(prn->PenX(), 10);
    // Without a colour only the outline.
    prn->VqCircle(20, 10, 2, 0);
    EXPECT_EQ(ItemsOf<PrintShapeItem>(Page()).size(), 3u);
}

TEST_F(DrawingTest, ArrowBarbsTurnWithTheShaft) {
    prn->ArrowLine(0, 0, 10, 0, 2, 2, 3);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    std::vector<std::pair<float, float>> tips;
    for (std::size_t i = 1; i < 5; ++i) tips.emplace_back(lines[i].x2, lines[i].y2);
    EXPECT_NEAR(tips[0].first, 2, 1e-5);
    EXPECT_NEAR(std::fabs(tips[0].second), 1, 1e-5);
    EXPECT_NEAR(tips[2].first, 8, 1e-5);
    // Only the end's barbs.
    Start();
    prn->ArrowLine(0, 0, 0, 10, 2, 2, 2);
    EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(DrawingTest, PenInMillimetresAndFrame) {
    prn->SetpenMM(0.5f);  // 5.9 dots
    EXPECT_EQ(prn->PenWidth(), 6);
    prn->SetpenMM(0.254f);  // 3 dots exactly
    EXPECT_EQ(prn->GetPen(), 3);
    prn->Frame(0, 10, 20, 30);
    EXPECT_EQ(Lines().size(), 4u);
    EXPECT_FLOAT_EQ(prn->CurrentGraphicsY(), 30);
    EXPECT_EQ(VqPrint::DegToRadian(180), "3.141593r");
}

TEST_F(DrawingTest, FilledShapesRestoreTheFillSetting) {
    FillPen grey;
    grey.brushStyle = kPrBrushSolid;
    grey.brushColor = 0x808080;
    grey.penStyle = kPrPenNone;
    prn->SetPen(2);
    prn->TriangleFill(0, 0, 10, 0, 5, 5, grey);
    prn->BoxLine(0, 20, 10, 20, 1, 2, grey);
    const auto shapes = ItemsOf<PrintShapeItem>(Page());
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_TRUE(shapes[0].filled);
    EXPECT_FALSE(shapes[0].outline);
    // The band reaches 1 mm to the segment's right (page up) and 2 to its left.
    const auto& band = shapes[1].points;
    ASSERT_EQ(band.size(), 8u);
    EXPECT_NEAR(band[1] - prn->TopMargin(), 19, 1e-4);
    EXPECT_NEAR(band[5] - prn->TopMargin(), 22, 1e-4);
    EXPECT_EQ(prn->PenWidth(), 2);
    EXPECT_EQ(prn->CurrentFill().brushStyle, 0);
}

TEST_F(DrawingTest, SimpleBeamDrawsTenMillimetresPerMetre) {
    prn->SimpleBeam(10, 50, 3.64f);
    const auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    // The member first, with pen 5.
    EXPECT_FLOAT_EQ(lines[0].x1, 10);
    EXPECT_NEAR(lines[0].x2, 46.4f, 1e-4);
    EXPECT_NEAR(lines[0].widthMm, 5 * 25.4f / 300, 1e-6);
    EXPECT_EQ(prn->PenWidth(), 1);
    const auto texts = ItemsOf<PrintTextItem>(Page());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "3.640");
    // Centred under the member, its bottom on the dimension line (y + 8).
    float w = 0, h = 0;
    prn->GetTextSize("3.640", w, h);
    EXPECT_NEAR(texts[0].y - prn->TopMargin() + h, 58, 1e-4);
    EXPECT_NEAR(texts[0].x - prn->LeftMargin(), 10 + (36.4f - w) / 2, 1e-4);
    // Pins: lines from both ends down to the left.
    auto hasLine = [&](float x1, float y1, float x2, float y2) {
        for (const auto& l : Lines()) {
            if (std::fabs(l.x1 - x1) < 1e-4 && std::fabs(l.y1 - y1) < 1e-4 &&
                std::fabs(l.x2 - x2) < 1e-4 && std::fabs(l.y2 - y2) < 1e-4)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(hasLine(10, 50, 9, 52));
    EXPECT_TRUE(hasLine(46.4f, 50, 45.4f, 52));
    EXPECT_EQ(ItemsOf<PrintShapeItem>(Page()).size(), 2u);  // dimension dots

    // A cantilever: no pin at the free left end, a fixed end at the right.
    Start();
    prn->SimpleBeam(10, 50, -2);
    EXPECT_FALSE(hasLine(10, 50, 9, 52));
    EXPECT_TRUE(hasLine(30, 49, 30, 51));
    EXPECT_TRUE(hasLine(30, 50, 31, 49));
    EXPECT_EQ(PageTexts(Page()).front(), "2.000");
}

TEST_F(DrawingTest, RafterFigureScalesToThirtyMillimetres) {
    float k = 10, hiuti = 0;
    prn->TarukiDraw(1, 10, 50, 6, 4, k, hiuti);
    EXPECT_FLOAT_EQ(k, 5);
    auto member = Lines()[0];
    EXPECT_NEAR(member.x2 - member.x1, 30, 1e-4);
    // Rise f = 6 × 4 / 10 × 5 = 12 from e = 54.
    EXPECT_NEAR(member.y1, 66, 1e-4);
    EXPECT_NEAR(member.y2, 54, 1e-4);
    EXPECT_EQ(PageTexts(Page()).front(), "6.000");

    // Length along the slope 5 m at pitch 4: run 5 / √1.16 ≈ 4.642 m.
    Start();
    k = 10;
    prn->TarukiDraw(2, 10, 50, 5, 4, k, hiuti);
    EXPECT_NEAR(k, 30 / (5 / std::sqrt(1.16f)), 1e-4);
    member = Lines()[0];
    EXPECT_NEAR(member.x2 - member.x1, 30, 1e-4);
    EXPECT_NEAR(member.y1 - member.y2, 12, 1e-4);
    const auto texts = PageTexts(Page());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "4.0 寸勾配"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "5.000"), texts.end());

    // A short span keeps the scale; a brace prints (2s − Hiuti) / 2.
    Start();
    k = 10;
    hiuti = 0.5f;
    prn->TarukiDraw(1, 10, 50, 2, 0, k, hiuti);
    EXPECT_FLOAT_EQ(k, 10);
    EXPECT_EQ(PageTexts(Page()).front(), "1.750");
}

}  // namespace
}  // namespace zel::test
