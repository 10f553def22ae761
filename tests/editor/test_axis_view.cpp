// The axis system on the canvas: scale, visible range, grid dots, rulers.
#include <gtest/gtest.h>

#include "editor/axis_view.h"
#include "editor_model_fixture.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "model/model_reset.h"
#include "model/project_members.h"

namespace zel::test {
namespace {

using Kind = RecordingCanvas::Item::Kind;

// Module 0.91 m, axis g at 1.82 + 0.91 g, axes up to 110.
class AxisViewTest : public EditorModelTest {
protected:
    void SetUp() override {
        EditorModelTest::SetUp();
        ModelInit(-1);
        gModel.ModuleLength = 0.91f;
        gModel.XYBase = 1;
        ASSERT_EQ(JikuModuleSet(-1), -1);
    }
    // 10 cm by 5 cm of canvas.
    RecordingCanvas canvas{378, 189, 37.8};
};

TEST_F(AxisViewTest, ScaleMakesMetresWithYUp) {
    CanvasScaleSet(100, canvas, 1.0f, 2.0f);
    EXPECT_DOUBLE_EQ(canvas.ScaleLeft(), 1.0);
    EXPECT_DOUBLE_EQ(canvas.ScaleTop(), 7.0);  // 5 cm at 1/100 are 5 m
    EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 10.0);
    EXPECT_DOUBLE_EQ(canvas.ScaleHeight(), -5.0);
    CanvasScaleSet(200, canvas, 0, 0);
    EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 20.0);
}

TEST_F(AxisViewTest, VisibleRange) {
    CurrentAppType = 4;
    CanvasScaleSet(100, canvas, 2.5f, 3.0f);  // x 2.5 .. 12.5, y 3 .. 8
    AxisRange r = AxisVisibleRange(canvas);
    EXPECT_EQ(r.firstX, 1);  // 2.73: the first within half a metre of the edge or beyond it
    EXPECT_EQ(r.lastX, 12);  // 12.74; 11.83 is more than half a metre short
    EXPECT_EQ(r.firstY, 1);
    EXPECT_EQ(r.lastY, 7);  // 8.19
    // Without a project no further than axis 8.
    CurrentAppType = 0;
    r = AxisVisibleRange(canvas);
    EXPECT_EQ(r.lastX, 8);
    EXPECT_EQ(r.lastY, 7);
}

TEST_F(AxisViewTest, VisibleRangeGrowsTheTable) {
    CurrentAppType = 4;
    CanvasScaleSet(1000, canvas, 20.0f, 0.0f);  // x 20 .. 120
    const AxisRange r = AxisVisibleRange(canvas);
    // 120 - 101.92 = 18.08 m: 18 m are 20 modules more.
    EXPECT_EQ(r.lastX, 130);
    EXPECT_EQ(gModel.Axes.Last(), 130);
    float p = 0;
    ASSERT_TRUE(JikuAxisPos(1, 130, p));
    EXPECT_NEAR(p, 1.82f + 130 * 0.91f, 1e-3);
    EXPECT_EQ(r.firstY, -2);
    EXPECT_EQ(r.lastY, 53);  // 50 m up: 50.05
}

// The axes the view appends to reach a far edge are the view's: they stop
// where the axis set-up stops (2000 m), and a save writes the project's
// axes as before, so that the file reads back.
TEST_F(AxisViewTest, GrownAxesStopAtTheSetUpLimitAndAreNotSaved) {
    CurrentAppType = 4;
    std::string before;
    ASSERT_TRUE(MemberDataSave(before));
    // 1/10000 on 10 cm from x = 0: a kilometre; then 3000 m further on.
    for (float left : {0.0f, 3000.0f}) {
        CanvasScaleSet(10000, canvas, left, 0.0f);
        const AxisRange r = AxisVisibleRange(canvas);
        float last = 0;
        ASSERT_TRUE(JikuAxisPos(0, gModel.Axes.Last(), last));
        EXPECT_LE(last, kMaxAxisPosition) << left;
        EXPECT_GT(last, left == 0 ? 999.0f : kMaxAxisPosition - 0.91f) << left;
        EXPECT_EQ(r.lastX, gModel.Axes.Last()) << left;
    }
    // (2000 - 1.82) / 0.91 = 2195.8: axis 2195 is the last within 2000 m.
    EXPECT_EQ(gModel.Axes.Last(), 2195);
    EXPECT_EQ(gModel.Axes.stored, 110);
    std::string after;
    ASSERT_TRUE(MemberDataSave(after));
    EXPECT_EQ(after, before);
    EXPECT_NE(after.find("MODULEDIM = -3,110\r\n"), std::string::npos);
}

TEST_F(AxisViewTest, GridDots) {
    AxisRange r{0, 0, 2, 1};  // X axes 0..2, Y axes 0..1
    GridDotDraw(0, 2, canvas, r);
    GridDotDraw(2, 0, canvas, r);
    EXPECT_TRUE(canvas.items.empty());
    GridDotDraw(2, 3, canvas, r);
    const auto dots = canvas.Of(Kind::kDot);
    ASSERT_EQ(dots.size(), 5u * 4u);
    EXPECT_FLOAT_EQ(dots[0].x1, 1.82f);
    EXPECT_FLOAT_EQ(dots[0].y1, 1.82f);
    EXPECT_NEAR(dots[1].y1, 1.82f + 0.91f / 3, 1e-5);
    EXPECT_NEAR(dots[4].x1, 1.82f + 0.455f, 1e-5);
    EXPECT_FLOAT_EQ(dots.back().x1, 3.64f);
    EXPECT_FLOAT_EQ(dots.back().y1, 2.73f);
    EXPECT_EQ(dots[0].colour, kColourDarkGrey);
    EXPECT_EQ(dots[0].width, 1);
}

TEST_F(AxisViewTest, Rulers) {
    RecordingCanvas strip{378, 20, 37.8};
    strip.ScaleSet(2.0, 1.0, 6.0, 0.0);  // x 2 .. 6 m: axes 1 .. 4
    AxisRulerDraw(kRulerX, strip, 100, 1);
    ASSERT_FALSE(strip.items.empty());
    EXPECT_EQ(strip.items[0].kind, Kind::kClear);
    const auto texts = strip.Of(Kind::kText);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "X2");  // axis 1 with the base 1
    EXPECT_FLOAT_EQ(texts[0].x1, 2.73f);
    EXPECT_FLOAT_EQ(texts[0].y1, 0.25f);
    EXPECT_EQ(strip.Of(Kind::kLine).size(), 4u);

    // Every other axis at 1/200, with a short tick at the one between.
    strip.items.clear();
    AxisRulerDraw(kRulerX, strip, 200, 1);
    const auto labels = strip.Of(Kind::kText);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "X3");
    EXPECT_EQ(labels[1].text, "X5");
    const auto ticks = strip.Of(Kind::kLine);
    ASSERT_EQ(ticks.size(), 4u);
    EXPECT_FLOAT_EQ(ticks[1].x1, 4.55f);
    EXPECT_FLOAT_EQ(ticks[1].y2, 0.25f);

    // A Y ruler without clearing: the base X axis across it, axis -1 dotted.
    RecordingCanvas ystrip{20, 378, 37.8};
    ystrip.ScaleSet(0.0, 4.0, 1.0, 0.0);
    AxisRulerDraw(kRulerY, ystrip, 100, 0);
    const auto lines = ystrip.Of(Kind::kLine);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[lines.size() - 2].x1, 1.82f);
    EXPECT_EQ(lines[lines.size() - 2].style, PenStyle::kSolid);
    EXPECT_FLOAT_EQ(lines.back().x1, 0.91f);
    EXPECT_EQ(lines.back().style, PenStyle::kDot);
    EXPECT_EQ(lines.back().colour, kColourDarkGrey);
    EXPECT_EQ(ystrip.DrawStyle(), PenStyle::kSolid);  // the pen is given back
    const auto ylabels = ystrip.Of(Kind::kText);
    ASSERT_EQ(ylabels.size(), 3u);  // axes 0, 1, 2 lie within 0 .. 4
    EXPECT_EQ(ylabels[0].text, "Y1");
    EXPECT_FLOAT_EQ(ylabels[0].y1, 1.82f + 0.3f);

    gModel.ModuleLength = 0;
    ystrip.items.clear();
    AxisRulerDraw(kRulerY, ystrip, 100, 1);
    EXPECT_TRUE(ystrip.items.empty());
}

}  // namespace
}  // namespace zel::test
