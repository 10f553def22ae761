// Drawing modes, lines, shapes and bitmaps of the print engine, and the
// span figures of the member-design chapters.
#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "model/cadfunc.h"
#include "print/modbitmap.h"
#include "print/vq_print.h"

namespace zel {

namespace {

constexpr double kPiD = 3.14159265358979323846;

}  // namespace

// ---- operations through the drawing mode

void VqPrint::VqLineTo(float X1, float Y1) {
    // Only the end point is converted here; the line starts wherever the library's own position
    // stands. penX_ and penY_ then keep that end in converted coordinates, not in the caller's.
    float px = 0, py = 0;
    PagePoint(X1, Y1, px, py);
    lib_.PR_LineTo(px, py);
    penX_ = px;
    penY_ = py;
    pageHasContent_ = true;
}

void VqPrint::Box(float X1, float Y1, float X2, float Y2) {
    // Two opposite corners go through PagePoint and the library completes the rectangle from them,
    // so the other two corners are never converted.
    float ax = 0, ay = 0, bx = 0, by = 0;
    PagePoint(X1, Y1, ax, ay);
    PagePoint(X2, Y2, bx, by);
    lib_.PR_Box(ax, ay, bx, by);
    pageHasContent_ = true;
}

// Color works as a switch only: zero draws the bare outline, and another value blanks the disc in
// white, whatever colour it names. Only the centre is converted; R reaches the library as given.
// The pen position ends at the centre.
void VqPrint::VqCircle(float X1, float Y1, float R, int32_t Color) {
    float px = 0, py = 0;
    PagePoint(X1, Y1, px, py);
    if (Color != 0) {
        // Blank the disc first so that the outline stands on white.
        lib_.PR_SetPen(kPrPenNone);
        lib_.PR_SetBrush(kPrBrushSolid, kPrintWhite);
        lib_.PR_CircleFill(px, py, R);
        // The blanking went straight to lib_, so penWidth_ and fill_ still hold the caller's
        // settings. They must be put back before PR_Circle, or the outline would be drawn with no
        // pen.
        lib_.PR_SetPen(penWidth_);
        lib_.PR_SetBrush(fill_.brushStyle, fill_.brushColor);
    }
    lib_.PR_Circle(px, py, R);
    penX_ = px;
    penY_ = py;
    pageHasContent_ = true;
}

// ar chooses the heads: 1 at the start, 2 at the end, 3 at both, and another value leaves a plain
// line. Aw is the head's length along the line and Ah its full width, half to each side. For a
// line from (0,0) to (20,0) with Aw 3 and Ah 2, the end head runs from (20,0) to (17,1) and
// (17,-1).
void VqPrint::ArrowLine(float X1, float Y1, float X2, float Y2, float Aw, float Ah, int16_t ar) {
    const float theta = VectorAngle(X2 - X1, Y2 - Y1);
    VqLine(X1, Y1, X2, Y2, 0);
    float rx = 0, ry = 0;
    if (ar == 1 || ar == 3) {
        for (float side : {1.0f, -1.0f}) {
            PointRotate(Aw, side * Ah / 2, theta, rx, ry);
            VqLine(X1, Y1, X1 + rx, Y1 + ry, 0);
        }
    }
    if (ar == 2 || ar == 3) {
        for (float side : {1.0f, -1.0f}) {
            // Minus Aw makes the strokes lean back from the end point toward the start; the start
            // head uses plus Aw for the same reason.
            PointRotate(-Aw, side * Ah / 2, theta, rx, ry);
            VqLine(X2, Y2, X2 + rx, Y2 + ry, 0);
        }
    }
}

void VqPrint::MoveGrh(float x, float y) {
    // Only the x origin is added; y is used as it comes, and PagePoint plays no part, so the
    // drawing mode does not affect this move.
    penX_ = x + originX_;
    penY_ = y;
    lib_.PR_MoveTo(penX_, penY_);
    pageHasContent_ = true;
}

// ---- operations in paper coordinates

void VqPrint::Frame(float X1, float Y1, float X2, float Y2) {
    lib_.PR_Line(X1, Y1, X2, Y1);
    lib_.PR_Line(X2, Y1, X2, Y2);
    lib_.PR_Line(X2, Y2, X1, Y2);
    lib_.PR_Line(X1, Y2, X1, Y1);
    SetCurrentGraphicsY(Y1);
    SetCurrentGraphicsY(Y2);
    pageHasContent_ = true;
}

void VqPrint::BitMap(const std::string& file, float X1, float Y1, float X2, float Y2) {
    lib_.PR_Bitmap(file, X1, Y1, X2, Y2);
    pageHasContent_ = true;
}

// Returns 1 once the picture has been handed to BitMap and 0 when its size cannot be read or is
// not positive. currentY_ is read but not moved on, so making room below the picture is left to
// the caller.
int16_t VqPrint::BitMapOut(const std::string& file) {
    int32_t width = 0, height = 0;
    if (BitmapSizeRead(file, width, height, 1) != 0) return 0;
    // A name that is not a bitmap's gives no size: nothing to scale.
    if (width <= 0 || height <= 0) return 0;
    // One factor serves both directions, which keeps the proportions: the tighter of 75 high and
    // the print width wins. With a print width of 180, a 1000 by 500 picture gets min(0.15, 0.18)
    // = 0.15 and comes out 150 by 75. The factor has no upper limit, so small pictures are
    // enlarged.
    const float k =
        std::min(75.0f / static_cast<float>(height), printAreaX_ / static_cast<float>(width));
    const float y = currentY_ + 10;
    BitMap(file, 0, y, k * static_cast<float>(width), y + k * static_cast<float>(height));
    return 1;
}

void VqPrint::SetpenMM(float penWid) {
    // Converts millimetres to dots at 300 per inch: 0.5 mm is 5.9 dots and becomes 6. Widths under
    // about 0.04 mm round to 0. Only the stored width changes here; the library is not called.
    penWidth_ = static_cast<int32_t>(RoundHalfEven(static_cast<double>(penWid) * 300.0 / 25.4, 0));
}

void VqPrint::SetRocalAngle(float deg) {
    // Like the two offset setters below, this also switches drawMode_ to 2. The three values are
    // independent, so those not set again keep what they held before.
    rocalAngle_ = deg;
    drawMode_ = 2;
}

void VqPrint::SetRocalOffX(float v) {
    rocalOffX_ = v;
    drawMode_ = 2;
}

void VqPrint::SetRocalOffY(float v) {
    rocalOffY_ = v;
    drawMode_ = 2;
}

void VqPrint::SetOffsetXY(float OffsetX, float OffsetY) {
    // OffsetY is measured back from the far edge of the print area: with printAreaY_ 250, an
    // offset of 30 puts the origin at y 220.
    OriginSet(OffsetX, printAreaY_ - OffsetY);
}

DrawMode VqPrint::GetOffSet(float& ox, float& oy) const {
    // Hands out the origin whatever the mode is; the local offsets and angle used with mode 2 are
    // not part of the result.
    ox = originX_;
    oy = originY_;
    return drawMode_;
}

namespace {

// Selects a fill setting for one shape and puts the previous one back.
class FillScope {
public:
    FillScope(VqPrint& prn, const FillPen& fill)
        : prn_(prn), saved_(prn.CurrentFill()), pen_(prn.PenWidth()) {
        // The initialisers have already taken the old fill and pen width by now, so this call
        // cannot overwrite what the destructor needs.
        prn_.SetFillPen(fill);
    }
    ~FillScope() {
        prn_.SetFillPen(saved_);
        // The pen goes back after the fill, so that the saved width has the last word over
        // anything SetFillPen does to the pen.
        prn_.SetPen(pen_);
    }
    // A copy would restore the same settings a second time, at a moment unrelated to the shape, so
    // copying is ruled out.
    FillScope(const FillScope&) = delete;
    FillScope& operator=(const FillScope&) = delete;

private:
    VqPrint& prn_;
    FillPen saved_;
    int32_t pen_;
};

}  // namespace

void VqPrint::CircleFill(float x, float y, float R, const FillPen& fillStyle) {
    float px = 0, py = 0;
    PagePoint(x, y, px, py);
    // The scope has to be a named local: it holds the fill until the function returns, while an
    // unnamed temporary would restore the old one before the circle is drawn.
    FillScope scope(*this, fillStyle);
    lib_.PR_CircleFill(px, py, R);
    pageHasContent_ = true;
}

void VqPrint::BoxFill(float X1, float Y1, float X2, float Y2, PrintColor Color) {
    float ax = 0, ay = 0, bx = 0, by = 0;
    PagePoint(X1, Y1, ax, ay);
    PagePoint(X2, Y2, bx, by);
    // Pen and brush are set on the library directly, leaving penWidth_ and fill_ untouched so that
    // they can serve for the restore below. With no pen the box gets no outline.
    lib_.PR_SetPen(kPrPenNone);
    lib_.PR_SetBrush(kPrBrushSolid, Color);
    lib_.PR_BoxFill(ax, ay, bx, by);
    lib_.PR_SetPen(penWidth_);
    lib_.PR_SetBrush(fill_.brushStyle, fill_.brushColor);
    pageHasContent_ = true;
}

void VqPrint::MoveTo(float x, float y) {
    // From here through PieFill the coordinates go to the library without PagePoint, so origin and
    // drawing mode do not apply. Each y is reported to SetCurrentGraphicsY instead. A mere move
    // does not count as page content.
    lib_.PR_MoveTo(x, y);
    SetCurrentGraphicsY(y);
}

void VqPrint::LineTo(float x, float y) {
    lib_.PR_LineTo(x, y);
    SetCurrentGraphicsY(y);
    pageHasContent_ = true;
}

void VqPrint::CircleB(float x, float y, float R) {
    lib_.PR_Circle(x, y, R);
    SetCurrentGraphicsY(y);
    pageHasContent_ = true;
}

void VqPrint::Triangle(float X1, float Y1, float X2, float Y2, float X3, float Y3) {
    lib_.PR_Triangle(X1, Y1, X2, Y2, X3, Y3);
    for (float y : {Y1, Y2, Y3}) SetCurrentGraphicsY(y);
    pageHasContent_ = true;
}

void VqPrint::TriangleFill(float X1, float Y1, float X2, float Y2, float X3, float Y3,
                           const FillPen& fill) {
    FillScope scope(*this, fill);
    lib_.PR_TriangleFill(X1, Y1, X2, Y2, X3, Y3);
    for (float y : {Y1, Y2, Y3}) SetCurrentGraphicsY(y);
    pageHasContent_ = true;
}

void VqPrint::Parallel(float X1, float Y1, float X2, float Y2, float X3, float Y3) {
    lib_.PR_Parallel(X1, Y1, X2, Y2, X3, Y3);
    // The library gets three corners; the fourth, opposite the second, is worked out here so that
    // its y is reported too. Corners at y 10, 10 and 30 put it at 10 + 30 - 10 = 30.
    for (float y : {Y1, Y2, Y3, Y1 + Y3 - Y2}) SetCurrentGraphicsY(y);
    pageHasContent_ = true;
}

void VqPrint::Quadrangle(float X1, float Y1, float X2, float Y2, float X3, float Y3, float X4,
                         float Y4) {
    lib_.PR_Quadrangle(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    for (float y : {Y1, Y2, Y3, Y4}) SetCurrentGraphicsY(y);
    pageHasContent_ = true;
}

void VqPrint::QuadrangleFill(float X1, float Y1, float X2, float Y2, float X3, float Y3, float X4,
                             float Y4, const FillPen& fill) {
    FillScope scope(*this, fill);
    lib_.PR_QuadrangleFill(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    for (float y : {Y1, Y2, Y3, Y4}) SetCurrentGraphicsY(y);
    pageHasContent_ = true;
}

void VqPrint::RoundBox(float X1, float Y1, float X2, float Y2, float R) {
    lib_.PR_RoundBox(X1, Y1, X2, Y2, R);
    SetCurrentGraphicsY(Y1);
    SetCurrentGraphicsY(Y2);
    pageHasContent_ = true;
}

void VqPrint::RoundBoxFill(float X1, float Y1, float X2, float Y2, float R, const FillPen& fill) {
    FillScope scope(*this, fill);
    lib_.PR_RoundBoxFill(X1, Y1, X2, Y2, R);
    SetCurrentGraphicsY(Y1);
    SetCurrentGraphicsY(Y2);
    pageHasContent_ = true;
}

void VqPrint::Pie(float x, float y, float R, float startDeg, float endDeg) {
    lib_.PR_Pie(x, y, R, startDeg, endDeg);
    SetCurrentGraphicsY(y);
    pageHasContent_ = true;
}

void VqPrint::PieFill(float x, float y, float R, float startDeg, float endDeg,
                      const FillPen& fill) {
    FillScope scope(*this, fill);
    lib_.PR_PieFill(x, y, R, startDeg, endDeg);
    SetCurrentGraphicsY(y);
    pageHasContent_ = true;
}

void VqPrint::BoxLine(float X1, float Y1, float X2, float Y2, float pen1, float pen2,
                      const FillPen& fill) {
    // The band's corners: the segment moved pen1 to its right and pen2 to
    // its left.
    const float a = VectorAngle(X2 - X1, Y2 - Y1);
    // (nx, ny) is the unit normal of the segment. For (0,50) to (40,50) it is (0,-1), so pen1 = 2
    // and pen2 = 3 give a band from y 48 to y 53. The corners are passed in order round the band;
    // swapping the last two would make its sides cross.
    const float nx = std::sin(a), ny = -std::cos(a);
    QuadrangleFill(X1 + nx * pen1, Y1 + ny * pen1, X2 + nx * pen1, Y2 + ny * pen1, X2 - nx * pen2,
                   Y2 - ny * pen2, X1 - nx * pen2, Y1 - ny * pen2, fill);
}

std::string VqPrint::DegToRadian(double deg) {
    // The result is text with an "r" suffix, not a number. The angle is narrowed to float first,
    // so ShortestText formats a single-precision value.
    return ShortestText(static_cast<float>(deg * kPiD / 180.0)) + "r";
}

void VqPrint::GridLine_X(const PrintAxisTable& axes, float mScale, int16_t Nx, int16_t Ny, float x1,
                         float y1, float x2, float y2, float Yotyou, LineTypeCode Ltype) {
    // The corners may come in either order, and each line overshoots the frame by Yotyou: y 20 to
    // 100 with 5 gives lines from 15 to 105. Axis positions, however, count from x1 and y1
    // themselves, not from the smaller corner.
    const float top = std::min(y1, y2) - Yotyou, bottom = std::max(y1, y2) + Yotyou;
    const float left = std::min(x1, x2) - Yotyou, right = std::max(x1, x2) + Yotyou;
    // The sign is tested before the cast because a negative count would turn into a huge unsigned
    // one. The table size then caps it, so the loops cannot read past the end.
    const std::size_t nx =
        std::min<std::size_t>(Nx > 0 ? static_cast<std::size_t>(Nx) : 0, axes.x.size());
    const std::size_t ny =
        std::min<std::size_t>(Ny > 0 ? static_cast<std::size_t>(Ny) : 0, axes.y.size());
    for (std::size_t i = 0; i < nx; ++i) {
        const float x = x1 + axes.x[i] * mScale;
        TypeLine(x, top, x, bottom, Ltype);
    }
    for (std::size_t j = 0; j < ny; ++j) {
        const float y = y1 + axes.y[j] * mScale;
        TypeLine(left, y, right, y, Ltype);
    }
}

void VqPrint::Axis_X(float xp, float Yp, int16_t npX, int16_t npY, const PrintAxisTable& axes,
                     float mScale) {
    const std::size_t nx =
        std::min<std::size_t>(npX > 0 ? static_cast<std::size_t>(npX) : 0, axes.x.size());
    const std::size_t ny =
        std::min<std::size_t>(npY > 0 ? static_cast<std::size_t>(npY) : 0, axes.y.size());
    // front() and the index nx - 1 need at least one axis; an empty table or a count of zero or
    // less skips this direction entirely.
    if (nx > 0) {
        const float first = xp + axes.x.front() * mScale, last = xp + axes.x[nx - 1] * mScale;
        VqLine(first, Yp, last, Yp, 0);
        for (std::size_t i = 0; i < nx; ++i) {
            const float x = xp + axes.x[i] * mScale;
            VqLine(x, Yp - 1, x, Yp + 1, 0);
            AlignPrint("X" + std::to_string(i + 1), x, Yp - 2, x, Yp - 2, 7);
            // n axes have n - 1 gaps, so the last one gets a tick and a name but no distance. The
            // test also keeps the i + 1 index inside the table.
            if (i + 1 < nx) {
                const float next = xp + axes.x[i + 1] * mScale;
                AlignPrint(ShortestText(next - x), x, Yp + 2, next, Yp + 2, 1);
            }
        }
    }
    if (ny > 0) {
        const float first = Yp + axes.y.front() * mScale, last = Yp + axes.y[ny - 1] * mScale;
        VqLine(xp, first, xp, last, 0);
        for (std::size_t j = 0; j < ny; ++j) {
            const float y = Yp + axes.y[j] * mScale;
            VqLine(xp - 1, y, xp + 1, y, 0);
            AlignPrint("Y" + std::to_string(j + 1), xp - 2, y, xp - 2, y, 5);
            if (j + 1 < ny) {
                const float next = Yp + axes.y[j + 1] * mScale;
                AlignPrint(ShortestText(next - y), xp + 2, y, xp + 2, next, 3);
            }
        }
    }
}

int16_t VqPrint::StartMetaFile(intptr_t hWnd, float width, float Length) {
    // The size is passed in tenths, rounded to the nearest: a width of 120.26 becomes 1203.
    const int16_t code = lib_.PR_StartMetaFile(hWnd, static_cast<int32_t>(std::lround(width * 10)),
                                               static_cast<int32_t>(std::lround(Length * 10)));
    // Recording and the cleared page state take effect only on success; after a failure the
    // current page state stays as it was.
    if (code == kPrOk) {
        metaRecording_ = true;
        ClearPageState();
    }
    return code;
}

void VqPrint::MetaFile(const std::string& file, float x1, float y1, float x2, float y2) {
    // A failed playback leaves both the graphics position and the content flag untouched.
    if (lib_.PR_MetaFile(file, x1, y1, x2, y2) != kPrOk) return;
    SetCurrentGraphicsY(y1);
    SetCurrentGraphicsY(y2);
    pageHasContent_ = true;
}

// ---- span figures

namespace {

void Pin(VqPrint& p, float x, float y) {
    // A triangle with its tip on the support point, 2 wide and 2 high toward larger y.
    p.VqLine(x, y, x - 1, y + 2, 0);
    p.VqLine(x - 1, y + 2, x + 1, y + 2, 0);
    p.VqLine(x + 1, y + 2, x, y, 0);
}

void FixedEnd(VqPrint& p, float x, float y) {
    p.VqLine(x, y, x + 1, y - 1, 0);
    p.VqLine(x, y - 1, x + 1, y - 2, 0);
    p.VqLine(x, y + 1, x + 1, y, 0);
    p.VqLine(x, y - 1, x, y + 1, 0);
}

}  // namespace

// The sign of Span selects the supports and its absolute value the length. Positive means a pin at
// both ends; zero or negative means fixed at the right and free at the left. Span -1.5 at 20 mm
// per metre draws a 30 mm line labelled 1.500. The pen is left at 1.
void VqPrint::SimpleBeam(float x, float y, float Span, float mmPerMetre) {
    const float s = std::fabs(Span);
    const float x2 = x + mmPerMetre * s;
    SetPen(5);
    VqLine(x, y, x2, y, 0);
    SetPen(1);
    if (Span > 0) {
        Pin(*this, x, y);
        Pin(*this, x2, y);
    } else {
        FixedEnd(*this, x2, y);
    }
    VqLine(x, y + 3, x, y + 8, 0);
    VqLine(x2, y + 3, x2, y + 8, 0);
    VqLine(x, y + 8, x2, y + 8, 0);
    VqCircle(x, y + 8, 0.5f, 0);
    VqCircle(x2, y + 8, 0.5f, 0);
    // Three sides of a rectangle 3 high over the beam; the beam itself closes the fourth.
    VqLine(x, y, x, y - 3, 0);
    VqLine(x, y - 3, x2, y - 3, 0);
    VqLine(x2, y - 3, x2, y, 0);
    AlignPrint(FormatNumber(s, "0.000"), x, y + 2, x2, y + 8, 7);
}

void VqPrint::TarukiDraw(int16_t type, float x, float y, float Span, float Yanekoubai,
                         float& DrawScale, float& Hiuti) {
    // For type 1 the span is measured horizontally; for other types it is the length along the
    // slope. Yanekoubai is the rise per 10 of run. DrawScale is both read and written, so a
    // reduction made here stays with the caller, while Hiuti is only read, and only for type 1.
    const float s = std::fabs(Span);
    const float p = Yanekoubai;
    // y grows downward in this figure: e is the height of the member's upper end, and the lower
    // end lies f below it.
    const float e = y + 4;
    float ax = 0, ay = 0, bx = 0, by = 0;
    // A long span is drawn 30 mm long; a caller's smaller scale stays.
    if (type == 1) {
        if (s > 3) DrawScale = std::min(DrawScale, 30 / s);
        const float k = DrawScale;
        // g is the run and f the rise on paper: span 2, pitch 4 and scale 10 give 20 and 8.
        const float g = s * k, f = s * p / 10 * k;
        ax = x;
        ay = e + f;
        bx = x + g;
        by = e;
        SetPen(5);
        VqLine(ax, ay, bx, by, 0);
        SetPen(1);
        Box(x, y - 3, x + g, y);
        const float c = Hiuti > 0 ? 0.75f * k / 2 : 0.0f;
        const float d = e + f + 10;
        VqLine(x + c, e + f + 5, x + c, d, 0);
        VqLine(x + g - c, e + f + 5, x + g - c, d, 0);
        VqLine(x - 1 + c, d, x + g + 1 - c, d, 0);
        VqCircle(x + c, d, 0.5f, 0);
        VqCircle(x + g - c, d, 0.5f, 0);
        float value = s;
        if (Hiuti != 0) {
            SetPen(2);
            VqLine(x + 2 * c, e + f, x, e + f + 2 * c, 0);
            DashLine(x + g - 2 * c, e, x + g, e + 2 * c);
            SetPen(1);
            // Takes half of Hiuti off the labelled span: 2 with Hiuti 0.5 is printed as 1.750. The
            // drawn member keeps its full length.
            value = (2 * s - Hiuti) / 2;
        }
        AlignPrint(FormatNumber(value, "0.000"), x, e + f + 9, x + g, e + f + 9, 7);
    } else {
        // Projects the slope length onto the horizontal. With pitch 7.5 the root is 1.25, so a
        // length of 5 has a run of 4; that exceeds 3 and caps the scale at 7.5, giving g = 30 and
        // f = 22.5.
        const float r = s / std::sqrt(1 + (p / 10) * (p / 10));
        if (r > 3) DrawScale = std::min(DrawScale, 30 / r);
        const float k = DrawScale;
        const float g = r * k, f = g * p / 10;
        // Type 3 falls from left to right and sits 5 further right; the other types rise. The
        // first point is the left end in both cases, which the offsets and supports below rely on.
        if (type == 3) {
            ax = x + 5;
            ay = e;
            bx = x + g + 5;
            by = e + f;
        } else {
            ax = x;
            ay = e + f;
            bx = x + g;
            by = e;
        }
        SetPen(5);
        VqLine(ax, ay, bx, by, 0);
        SetPen(1);
        const SegmentRec member{ax, ay, bx, by};
        SegmentRec b3, b6, d2, d6;
        // Offsets 3 and 6 form a closed strip along the member. The negative ones, on the other
        // side, form the dimension line at 6, with end strokes that start 2 clear of the member.
        SegmentOffset(member, b3, 3);
        SegmentOffset(member, b6, 6);
        VqLine(b3.x1, b3.y1, b3.x2, b3.y2, 0);
        VqLine(b6.x1, b6.y1, b6.x2, b6.y2, 0);
        VqLine(b3.x1, b3.y1, b6.x1, b6.y1, 0);
        VqLine(b3.x2, b3.y2, b6.x2, b6.y2, 0);
        SegmentOffset(member, d2, -2);
        SegmentOffset(member, d6, -6);
        VqLine(d6.x1, d6.y1, d6.x2, d6.y2, 0);
        VqLine(d2.x1, d2.y1, d6.x1, d6.y1, 0);
        VqLine(d2.x2, d2.y2, d6.x2, d6.y2, 0);
        VqCircle(d6.x1, d6.y1, 0.5f, 0);
        VqCircle(d6.x2, d6.y2, 0.5f, 0);
        const std::string pitch = FormatNumber(p, "0.0") + " 寸勾配";
        // The pitch text hangs from the lower end of the dimension line, which is the second point
        // for type 3 and the first otherwise.
        if (type == 3) {
            AlignPrint(pitch, d6.x1 + 5, d6.y2, d6.x2 + 5, d6.y2 + 10, 4);
        } else {
            AlignPrint(pitch, d6.x1, d6.y1, d6.x2, d6.y1 + 10, 4);
        }
        // The label shows the length along the slope as given, not the horizontal run r.
        AlignPrint(FormatNumber(s, "0.000"), d6.x1, d6.y1, d6.x2, d6.y2, 4);
    }
    if (Span > 0) {
        Pin(*this, ax, ay);
        Pin(*this, bx, by);
    } else {
        FixedEnd(*this, bx, by);
    }
}

}  // namespace zel
