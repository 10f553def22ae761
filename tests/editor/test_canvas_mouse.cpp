// The mouse on the canvas widget, offscreen: QTest presses and releases on
// picDraw reach the core's input routines in model coordinates, the input
// toolbar's buttons switch the modes, a right press opens the pop-up menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "canvas_input_fixture.h"
#include "editor/forms/frmcadin.h"
#include "editor/forms/plan_canvas_widget.h"
#include "model/vqcad.h"

namespace zel::test {
namespace {

class CanvasMouseTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        form = std::make_unique<frmCadIn>(start);
        form->resize(1200, 900);
        form->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(form->OpenProject(DataPath("project/two_storey.vqh")), 1);
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        form.reset();
        CadInTest::TearDown();
    }
    // The pixel of a model point on the canvas.
    QPoint At(float x, float y) {
        PlanCanvasWidget& c = *form->picDraw;
        return QPoint(static_cast<int>(std::lround(c.PixelX(x))),
                      static_cast<int>(std::lround(c.PixelY(y))));
    }
    void ClickAt(float x, float y, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(form->picDraw, b, Qt::NoModifier, At(x, y));
    }
    void MoveTo(float x, float y) {
        const QPointF p = At(x, y);
        QMouseEvent e(QEvent::MouseMove, p, form->picDraw->mapToGlobal(p), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form->picDraw, &e);
    }
    std::unique_ptr<frmCadIn> form;
};

TEST_F(CanvasMouseTest, TwoClicksOfTheMouseEnterABeam) {
    form->ButtonAction(UiBar::kToolbar1, "hari")->trigger();
    ASSERT_EQ(form->Core().Member(), kind::kGird);
    ClickAt(Axis(12), Axis(10));
    MoveTo(Axis(13.3f), Axis(10.2f));
    // The band and the cross-hair follow the mouse; the panels show the points.
    EXPECT_FALSE(form->picDraw->Overlay().empty());
    EXPECT_EQ(form->StatusPanel("x2")->text().left(6), " X2 = ");
    ClickAt(Axis(14), Axis(10));
    // The clicks were snapped to the grid and the beam stored.
    EXPECT_NE(MemberFindByXY(kind::kGird, 1, Axis(12), Axis(10), Axis(14), Axis(10)), 0);
}

TEST_F(CanvasMouseTest, ToolbarButtonsSwitchTheModes) {
    form->ButtonAction(UiBar::kToolbar2, "point")->trigger();
    EXPECT_EQ(form->Core().EditMode(), 0);
    EXPECT_TRUE(form->ButtonAction(UiBar::kToolbar2, "point")->isChecked());
    EXPECT_FALSE(form->ButtonAction(UiBar::kToolbar2, "inmode")->isChecked());
    form->ButtonAction(UiBar::kToolbar2, "deg45")->trigger();
    EXPECT_EQ(form->Core().Input().deg45, 4);
    EXPECT_TRUE(form->ButtonAction(UiBar::kToolbar2, "deg45")->isChecked());
    form->ButtonAction(UiBar::kToolbar2, "inmode")->trigger();
    EXPECT_EQ(form->Core().EditMode(), 1);
    // The switch redraws: the 45-degree mode ends with it.
    EXPECT_FALSE(form->ButtonAction(UiBar::kToolbar2, "deg45")->isChecked());
}

TEST_F(CanvasMouseTest, RightPressOpensThePopupMenu) {
    QTest::mousePress(form->picDraw, Qt::RightButton, Qt::NoModifier, At(Axis(3), Axis(3)));
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->PopupMenu()->isVisible());
    form->PopupMenu()->hide();
}

}  // namespace
}  // namespace zel::test
