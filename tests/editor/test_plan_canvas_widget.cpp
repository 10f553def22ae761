// The plan canvas on screen, offscreen: the main window draws a level of the
// fixture into its picture, moving figures stay out of it, and the mouse
// reaches the core in model coordinates.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "cadin_fixture.h"
#include "editor/forms/frmcadin.h"
#include "editor/forms/plan_canvas_widget.h"

namespace zel::test {
namespace {

class PlanCanvasWidgetTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        form = std::make_unique<frmCadIn>(start);
        form->setWindowState(Qt::WindowNoState);
        form->resize(1200, 900);
        form->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(form->OpenProject(DataPath("project/two_storey.vqh")), 1);
        // The plan opens fitted to the building; these cases start at 1/100 at the origin.
        form->Core().picScale_MouseUp(2, 1, 0, 0, 0);
        form->ButtonAction(UiBar::kToolbar1, "2f")->trigger();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        form.reset();
        CadInTest::TearDown();
    }
    PlanCanvasWidget& Canvas() { return *form->picDraw; }
    QColor At(float x, float y) {
        const QImage& img = Canvas().Picture();
        return img.pixelColor(static_cast<int>(Canvas().PixelX(x)),
                              static_cast<int>(Canvas().PixelY(y)));
    }
    void MoveTo(QWidget* w, QPointF at) {
        QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    std::unique_ptr<frmCadIn> form;
};

TEST_F(PlanCanvasWidgetTest, DrawsTheLevelIntoItsPicture) {
    EXPECT_EQ(form->Core().KaiNo(), 2);
    const QImage& picture = Canvas().Picture();
    ASSERT_EQ(picture.size(), Canvas().size());
    // Open plan beside the building: the background.
    EXPECT_EQ(At(15.2f, 8.3f), QColor(255, 255, 255));
    // Inside the level's seismic floor: its colour (255, 255, 128).
    EXPECT_EQ(At(2.5f, 2.5f), QColor(255, 255, 128));
    // The rulers are drawn too.
    const QImage& ruler = form->picScale[0]->Picture();
    ASSERT_FALSE(ruler.isNull());
    int dark = 0;
    for (int x = 0; x < ruler.width(); ++x)
        for (int y = 0; y < ruler.height(); ++y)
            if (ruler.pixelColor(x, y).lightness() < 100) ++dark;
    EXPECT_GT(dark, 50);
}

TEST_F(PlanCanvasWidgetTest, MovingFiguresLeaveThePictureAlone) {
    const QImage before = Canvas().Picture().copy();
    PlanCanvas& c = Canvas();
    c.PenPush();
    c.DrawModeSet(PenMode::kXorPen);
    c.ForeColor(kColourBlue);
    c.Box(3, 3, 8, 6);  // a rubber-band frame
    EXPECT_EQ(Canvas().Picture(), before);
    EXPECT_NE(Canvas().Shown(), before);
    c.Box(3, 3, 8, 6);  // taken away again
    c.PenPop();
    EXPECT_EQ(Canvas().Shown(), before);

    // The mouse over the canvas draws the cross-hair in the overlay.
    MoveTo(&Canvas(), QPointF(300, 200));
    ASSERT_EQ(Canvas().Overlay().size(), 2u);
    EXPECT_NEAR(Canvas().Overlay()[0].y1, Canvas().ModelY(200), 1e-4);
    EXPECT_EQ(Canvas().Picture(), before);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&Canvas(), &leave);
    EXPECT_TRUE(Canvas().Overlay().empty());
}

TEST_F(PlanCanvasWidgetTest, RulerTipAtTheMouse) {
    PlanCanvasWidget* ruler = form->picScale[0];
    const double x = ruler->PixelX(2.5);
    MoveTo(ruler, QPointF(x, ruler->height() / 2.0));
    EXPECT_EQ(ruler->toolTip(), "X1 = 0.9100 : 1.8200");
    EXPECT_EQ(form->picScale[2]->toolTip(), "クリックで1/100再描画");
}

TEST_F(PlanCanvasWidgetTest, ScaleMenuRedrawsAtTheNewScale) {
    const double before = Canvas().ScaleWidth();
    form->MenuAction("mnuZoomScale(0)")->trigger();
    EXPECT_NEAR(Canvas().ScaleWidth(), before * 2, 1e-3);
    EXPECT_EQ(form->StatusPanel("scale")->text(), "1/200  Grid:1/2");
    EXPECT_TRUE(form->MenuAction("mnuZoomScale(0)")->isChecked());
}

}  // namespace
}  // namespace zel::test
