// The plan canvas and the ruler strips on screen: a widget that keeps the
// picture the core draws in an image of its own size and paints the
// exclusive-or overlay (cross-hair, rubber band, drag ghost) over it on
// every repaint, so that a figure following the mouse never costs a redraw
// of the plan. Mouse events are handed on in model coordinates.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "editor/plan_canvas.h"

class QPainter;

namespace zel {

class PlanCanvasWidget : public QWidget, public PlanCanvas {
    Q_OBJECT
public:
    explicit PlanCanvasWidget(QWidget* parent = nullptr);
    ~PlanCanvasWidget() override;

    int WidthPixels() const override { return width() > 0 ? width() : 1; }
    int HeightPixels() const override { return height() > 0 ? height() : 1; }
    double PixelsPerCm() const override;

    // The picture as drawn so far (without the overlay).
    const QImage& Picture();
    // The picture with the overlay, as the screen shows it.
    QImage Shown();

    // Mouse events: button (1 left, 2 right, 4 middle), shift (1 Shift,
    // 2 Ctrl, 4 Alt) and the point in model coordinates.
    using MouseHandler = std::function<void(int16_t button, int16_t shift, float x, float y)>;
    MouseHandler mouseMove, mouseDown, mouseUp;
    // The mouse left the widget.
    std::function<void()> mouseLeave;
    // The wheel (notches, up positive, about a model point) and a drag with
    // the middle button (pixels moved); while set, the middle button is not
    // handed on as a mouse event.
    std::function<void(int16_t steps, float x, float y)> wheel;
    std::function<void(int dx, int dy)> pan;

protected:
    void Paint(const Item& item) override;
    void OverlayChanged() override { update(); }
    void TextExtent(const std::string& text, float points, double& width,
                    double& height) const override;

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Ends painting into the picture (before it is shown or read).
    void Finish();
    // Paints one item with a painter set up for it.
    void Draw(QPainter& p, const Item& item);
    void Mouse(const MouseHandler& handler, QMouseEvent* event);

    QImage image_;
    bool panning_ = false;
    QPoint panFrom_;
    int wheelRest_ = 0;
    std::unique_ptr<QPainter> painter_;
    // What the painter of the picture was last set to.
    struct Attributes {
        int32_t colour = -1, fillColour = -1;
        int16_t width = -1;
        PenStyle style = PenStyle::kSolid;
        FillStyle fill = FillStyle::kTransparent;
        float fontSize = -1;
    } set_;
};

}  // namespace zel
