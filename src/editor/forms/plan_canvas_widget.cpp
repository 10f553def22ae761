/*
 * Keeps a drawn picture in an image, paints it with the overlay on top, and passes mouse input on
 * in model coordinates. Paint adds items to the image through a painter that stays open between
 * calls, and Finish must end that painter before the image is shown, read or replaced. Draw serves
 * both the image and the overlay and skips pen, brush and font changes by comparing with set_, so
 * set_ has to be reset whenever another painter takes over. Only a clear item creates or resizes
 * the image.
 */
#include "editor/forms/plan_canvas_widget.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>
#include <cmath>

#include "platform/qt/qt_platform.h"

namespace zel {

namespace {

// The lowest byte is red, then green, then blue: 0xFF8000 gives red 0, green 128, blue 255.
QColor ToColour(int32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

Qt::BrushStyle ToBrush(FillStyle f) {
    switch (f) {
        case FillStyle::kSolid:
            return Qt::SolidPattern;
        case FillStyle::kHorizontal:
            return Qt::HorPattern;
        case FillStyle::kVertical:
            return Qt::VerPattern;
        case FillStyle::kUpDiagonal:
            return Qt::BDiagPattern;
        case FillStyle::kDownDiagonal:
            return Qt::FDiagPattern;
        case FillStyle::kCross:
            return Qt::CrossPattern;
        case FillStyle::kDiagonalCross:
            return Qt::DiagCrossPattern;
        // Covers kTransparent, which leaves the shape unfilled.
        default:
            return Qt::NoBrush;
    }
}

Qt::PenStyle ToPenStyle(PenStyle s) {
    switch (s) {
        case PenStyle::kDash:
            return Qt::DashLine;
        case PenStyle::kDot:
            return Qt::DotLine;
        default:
            return Qt::SolidLine;
    }
}

QFont CanvasFont(float points) {
    QFont f("IPAPGothic");
    // QFont needs a size above zero, so zero and negative sizes become 9 points. Draw and
    // TextExtent both come here, which keeps measured and drawn text in the same font.
    f.setPointSizeF(points > 0 ? points : 9);
    return f;
}

// The bits add up: left and right held together give 3.
int16_t ButtonCode(Qt::MouseButtons b) {
    int16_t code = 0;
    if (b & Qt::LeftButton) code |= 1;
    if (b & Qt::RightButton) code |= 2;
    if (b & Qt::MiddleButton) code |= 4;
    return code;
}

int16_t ShiftCode(Qt::KeyboardModifiers m) {
    int16_t code = 0;
    if (m & Qt::ShiftModifier) code |= 1;
    if (m & Qt::ControlModifier) code |= 2;
    if (m & Qt::AltModifier) code |= 4;
    return code;
}

}  // namespace

PlanCanvasWidget::PlanCanvasWidget(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent has to cover every pixel itself, including
    // any area beyond the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves are wanted without a button held as well, for figures that follow the mouse.
    setMouseTracking(true);
}

// The painter must let go of the image before the image is destroyed.
PlanCanvasWidget::~PlanCanvasWidget() { Finish(); }

// Dots per inch over 2.54 cm per inch: 96 dpi gives about 37.8 pixels.
double PlanCanvasWidget::PixelsPerCm() const { return logicalDpiY() / 2.54; }

void PlanCanvasWidget::Finish() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

const QImage& PlanCanvasWidget::Picture() {
    Finish();
    return image_;
}

QImage PlanCanvasWidget::Shown() {
    // Works on a copy, so the overlay never gets into the kept picture.
    QImage shown = Picture().copy();
    if (shown.isNull()) return shown;
    QPainter p(&shown);
    // A new painter starts with default pen, brush and font. Resetting here makes Draw set them
    // afresh, and the reset after the loop does the same for whichever painter comes next.
    set_ = Attributes{};
    for (const Item& i : Overlay()) Draw(p, i);
    set_ = Attributes{};
    return shown;
}

void PlanCanvasWidget::Paint(const Item& item) {
    if (item.kind == Item::Kind::kClear) {
        // The painter has to end first, because image_ may be replaced below.
        Finish();
        const QSize want(WidthPixels(), HeightPixels());
        if (image_.size() != want) image_ = QImage(want, QImage::Format_RGB32);
        image_.fill(ToColour(item.fillColour));
        update();
        return;
    }
    // Items sent before the first clear have no image to go to and are dropped.
    if (image_.isNull()) return;
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        set_ = Attributes{};
        // One repaint request serves a whole batch of items. paintEvent ends the painter, so the
        // next item after it opens a new one and asks again.
        update();
    }
    Draw(*painter_, item);
}

void PlanCanvasWidget::Draw(QPainter& p, const Item& i) {
    // Pen and brush are set only when they change: a plan is thousands of
    // items in a few colours.
    if (i.colour != set_.colour || i.width != set_.width || i.style != set_.style) {
        QPen pen(ToColour(i.colour));
        // Width 0 is Qt's cosmetic pen, one pixel wide under any transform.
        pen.setWidth(i.width <= 1 ? 0 : i.width);
        pen.setStyle(ToPenStyle(i.style));
        p.setPen(pen);
        set_.colour = i.colour;
        set_.width = i.width;
        set_.style = i.style;
    }
    // Other kinds do not use the brush, so a differing fill on a line or text costs no brush
    // change.
    const bool fills = i.kind == Item::Kind::kBox || i.kind == Item::Kind::kCircle ||
                       i.kind == Item::Kind::kPolygon;
    if (fills && (i.fill != set_.fill || i.fillColour != set_.fillColour)) {
        p.setBrush(QBrush(ToColour(i.fillColour), ToBrush(i.fill)));
        set_.fill = i.fill;
        set_.fillColour = i.fillColour;
    }
    const auto px = [this](float x) { return PixelX(x); };
    const auto py = [this](float y) { return PixelY(y); };
    switch (i.kind) {
        case Item::Kind::kDot:
            if (i.width <= 1) {
                // Rounding down puts the dot on exactly one pixel: 10.7 falls on pixel 10. Wider
                // dots are centred instead, so width 3 at 10 covers 8.5 to 11.5.
                p.fillRect(QRectF(std::floor(px(i.x1)), std::floor(py(i.y1)), 1, 1),
                           ToColour(i.colour));
            } else {
                const double r = i.width / 2.0;
                p.fillRect(QRectF(px(i.x1) - r, py(i.y1) - r, i.width, i.width),
                           ToColour(i.colour));
            }
            break;
        case Item::Kind::kLine:
            p.drawLine(QPointF(px(i.x1), py(i.y1)), QPointF(px(i.x2), py(i.y2)));
            break;
        case Item::Kind::kBox: {
            const QRectF r =
                QRectF(QPointF(px(i.x1), py(i.y1)), QPointF(px(i.x2), py(i.y2))).normalized();
            if (i.fill == FillStyle::kSolid && i.fillColour == i.colour) {
                // fillRect stops short of the far edge that an outline would paint, hence the
                // extra pixel: a box from 10 to 20 is filled up to 21.
                p.fillRect(r.adjusted(0, 0, 1, 1), ToColour(i.colour));
            } else {
                p.drawRect(r);
            }
            break;
        }
        case Item::Kind::kCircle: {
            // The radius is in model units and scaled by the width alone, so the figure stays
            // round. With a scale width of 200 on 800 pixels, 5 becomes 20. fabs covers a scale
            // that runs backwards.
            const double r = std::fabs(i.x2 / ScaleWidth() * WidthPixels());
            p.drawEllipse(QPointF(px(i.x1), py(i.y1)), r, r);
            break;
        }
        case Item::Kind::kPolygon: {
            QPolygonF poly;
            // ys must be at least as long as xs, since the loop counts by xs.
            for (size_t k = 0; k < i.xs.size(); ++k) poly << QPointF(px(i.xs[k]), py(i.ys[k]));
            p.drawPolygon(poly);
            break;
        }
        case Item::Kind::kText: {
            if (i.fontSize != set_.fontSize) {
                p.setFont(CanvasFont(i.fontSize));
                set_.fontSize = i.fontSize;
            }
            const QFontMetricsF m(p.font());
            // drawText expects the baseline, while the item gives the top of the text, so the
            // ascent is added.
            p.drawText(QPointF(px(i.x1), py(i.y1) + m.ascent()), ToQ(i.text));
            break;
        }
        default:
            break;
    }
}

void PlanCanvasWidget::TextExtent(const std::string& text, float points, double& width,
                                  double& height) const {
    // QFontMetricsF takes a non-const device. Passing the widget gives measurements at its own
    // resolution, and the results are in pixels, not model units.
    const QFontMetricsF m(CanvasFont(points), const_cast<PlanCanvasWidget*>(this));
    width = m.horizontalAdvance(ToQ(text));
    height = m.height();
}

void PlanCanvasWidget::paintEvent(QPaintEvent*) {
    Finish();
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(rect(), ToColour(BackColor()));
        return;
    }
    p.drawImage(0, 0, image_);
    // After the widget grows, the image keeps its old size until the next clear. An 800 x 600
    // image in a 1000 x 700 widget leaves a strip of 200 x 700 on the right and one of 800 x 100
    // below.
    if (image_.width() < width() || image_.height() < height()) {
        p.fillRect(image_.width(), 0, width() - image_.width(), height(), ToColour(BackColor()));
        p.fillRect(0, image_.height(), image_.width(), height() - image_.height(),
                   ToColour(BackColor()));
    }
    set_ = Attributes{};
    for (const Item& i : Overlay()) Draw(p, i);
    set_ = Attributes{};
}

void PlanCanvasWidget::Mouse(const MouseHandler& handler, QMouseEvent* event) {
    if (!handler) return;
    const QPointF at = event->position();
    // On release, buttons() no longer holds the button let go, so button() is added to name it. On
    // a move button() is empty and only the held ones count.
    handler(ButtonCode(event->buttons() | event->button()), ShiftCode(event->modifiers()),
            static_cast<float>(ModelX(at.x())), static_cast<float>(ModelY(at.y())));
}

void PlanCanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    if (panning_) {
        const QPoint at = event->position().toPoint();
        const QPoint d = at - panFrom_;
        // Moved on each time, so pan receives the step since the last event and not the distance
        // from the press.
        panFrom_ = at;
        if (!d.isNull() && pan) pan(d.x(), d.y());
        return;
    }
    Mouse(mouseMove, event);
}

void PlanCanvasWidget::mousePressEvent(QMouseEvent* event) {
    // Without a pan handler the middle button goes out as an ordinary press with code 4.
    if (event->button() == Qt::MiddleButton && pan) {
        panning_ = true;
        panFrom_ = event->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    Mouse(mouseDown, event);
}

void PlanCanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Tests panning_ and not pan, so a drag that has begun is ended even if the handler was
    // removed meanwhile.
    if (event->button() == Qt::MiddleButton && panning_) {
        panning_ = false;
        unsetCursor();
        return;
    }
    Mouse(mouseUp, event);
}

void PlanCanvasWidget::wheelEvent(QWheelEvent* event) {
    if (!wheel) {
        // The base class ignores the event, which lets the parent widget have it.
        QWidget::wheelEvent(event);
        return;
    }
    // Touch pads send fractions of a notch: whole notches only.
    wheelRest_ += event->angleDelta().y();
    // A notch is 120 units and the remainder is kept: three turns of 50 make 150, giving one step
    // with 30 left over. Division cuts toward zero, so -150 gives -1 and leaves -30.
    const int steps = wheelRest_ / 120;
    wheelRest_ -= steps * 120;
    if (steps != 0) {
        const QPointF at = event->position();
        wheel(static_cast<int16_t>(steps), static_cast<float>(ModelX(at.x())),
              static_cast<float>(ModelY(at.y())));
    }
    event->accept();
}

void PlanCanvasWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (mouseLeave) mouseLeave();
}

}  // namespace zel
