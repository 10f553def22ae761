// The drawing surface of the plan editor as the core sees it: a canvas in
// model metres (y upwards once scaled) with the attributes of a picture
// box: fore and fill colour, pen width and style, fill style, draw mode,
// font size and a pen stack. Every call becomes one item handed to the
// implementation: the Qt widget of the main window paints it, and
// RecordingCanvas keeps it for tests.
//
// Exclusive-or drawing (the cross-hair, rubber bands, drag ghosts) does not
// reach the persistent picture: such items form an overlay that the
// implementation paints over it, and drawing the same figure a second time
// removes it again. A redraw of the plan therefore never has to repaint
// what lies under a moving figure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// Colours are 24-bit with red in the low byte.
inline constexpr int32_t kColourBlack = 0x000000;
inline constexpr int32_t kColourWhite = 0xFFFFFF;
inline constexpr int32_t kColourRed = 0x0000FF;
inline constexpr int32_t kColourBlue = 0xFF0000;
// The platform's basic colours 8 (dark grey) and 7 (light grey).
inline constexpr int32_t kColourDarkGrey = 0x808080;
inline constexpr int32_t kColourLightGrey = 0xC0C0C0;

enum class PenStyle : int16_t { kSolid = 0, kDash = 1, kDot = 2 };
// Interior of boxes, circles and polygons: solid, none, or one of the hatches.
enum class FillStyle : int16_t {
    kSolid = 0,
    kTransparent = 1,
    kHorizontal = 2,
    kVertical = 3,
    kUpDiagonal = 4,
    kDownDiagonal = 5,
    kCross = 6,
    kDiagonalCross = 7,
};
enum class PenMode : int16_t { kXorPen = 7, kCopyPen = 13 };

// One drawing call with the attributes in force.
struct CanvasItem {
    enum class Kind { kClear, kDot, kLine, kText, kBox, kCircle, kPolygon };
    Kind kind = Kind::kClear;
    // Line: the two points; box: two corners; circle: centre (x1, y1) and
    // radius x2; dot and text: (x1, y1), text at its top-left corner.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t colour = 0;  // fore colour (outline, text, dot)
    int16_t width = 1;   // pixels
    PenStyle style = PenStyle::kSolid;
    std::string text;
    FillStyle fill = FillStyle::kTransparent;
    int32_t fillColour = 0;
    float fontSize = 9;  // points
    PenMode mode = PenMode::kCopyPen;
    std::vector<float> xs, ys;  // polygon vertices

    bool operator==(const CanvasItem&) const = default;
};

// The attributes PenPush saves and PenPop restores.
struct PenState {
    int32_t foreColour = kColourBlack;
    PenMode mode = PenMode::kCopyPen;
    PenStyle style = PenStyle::kSolid;
    int16_t width = 1;
    FillStyle fill = FillStyle::kTransparent;
    int32_t fillColour = kColourBlack;
    float fontSize = 9;
    double currentX = 0, currentY = 0;
};

class PlanCanvas {
public:
    using Item = CanvasItem;

    virtual ~PlanCanvas() = default;

    // The surface: its size in pixels and how many pixels make a centimetre.
    virtual int WidthPixels() const = 0;
    virtual int HeightPixels() const = 0;
    virtual double PixelsPerCm() const = 0;

    // The coordinate system: model coordinates of the top-left and the
    // bottom-right corner. With y upwards the height is negative.
    void ScaleSet(double left, double top, double right, double bottom) {
        scaleLeft_ = left;
        scaleTop_ = top;
        scaleWidth_ = right - left;
        scaleHeight_ = bottom - top;
        Rescaled();
    }
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }
    // Model coordinates to pixels of the surface (fractional).
    double PixelX(double x) const { return (x - scaleLeft_) / scaleWidth_ * WidthPixels(); }
    double PixelY(double y) const { return (y - scaleTop_) / scaleHeight_ * HeightPixels(); }
    // Pixels to model coordinates.
    double ModelX(double px) const { return scaleLeft_ + px / WidthPixels() * scaleWidth_; }
    double ModelY(double py) const { return scaleTop_ + py / HeightPixels() * scaleHeight_; }

    // ---- attributes ----
    void ForeColor(int32_t colour) { pen_.foreColour = colour; }
    int32_t ForeColor() const { return pen_.foreColour; }
    void DrawWidth(int16_t pixels) { pen_.width = pixels < 1 ? 1 : pixels; }
    int16_t DrawWidth() const { return pen_.width; }
    void DrawStyle(PenStyle style) { pen_.style = style; }
    PenStyle DrawStyle() const { return pen_.style; }
    void DrawModeSet(PenMode mode) { pen_.mode = mode; }
    PenMode DrawModeGet() const { return pen_.mode; }
    void FillStyleSet(FillStyle fill) { pen_.fill = fill; }
    FillStyle FillStyleGet() const { return pen_.fill; }
    void FillColor(int32_t colour) { pen_.fillColour = colour; }
    int32_t FillColor() const { return pen_.fillColour; }
    void FontSize(float points) { pen_.fontSize = points; }
    float FontSize() const { return pen_.fontSize; }
    void CurrentXY(double x, double y) {
        pen_.currentX = x;
        pen_.currentY = y;
    }
    double CurrentX() const { return pen_.currentX; }
    double CurrentY() const { return pen_.currentY; }
    // The colour Clear fills with.
    void BackColor(int32_t colour) { backColour_ = colour; }
    int32_t BackColor() const { return backColour_; }

    // The pen stack: PenPush keeps the attributes, PenPop brings the last
    // kept ones back (nothing when the stack is empty).
    void PenPush() { stack_.push_back(pen_); }
    void PenPop();
    size_t PenDepth() const { return stack_.size(); }
    const PenState& Pen() const { return pen_; }

    // ---- drawing ----
    // Clears the picture and the overlay to the back colour.
    void Clear();
    // One dot of the given colour, as wide as the pen.
    void Dot(float x, float y, int32_t colour);
    void Line(float x1, float y1, float x2, float y2);
    // Text with its top-left corner at the point, in the fore colour.
    void Text(float x, float y, const std::string& text);
    // A box: outline in the fore colour, interior by the fill style.
    void Box(float x1, float y1, float x2, float y2);
    // A box filled with the fore colour.
    void BoxFill(float x1, float y1, float x2, float y2);
    // A circle of radius r (model units along x), interior by the fill style.
    void Circle(float x, float y, float r);
    // A closed polygon, interior by the fill style.
    void Polygon(const std::vector<float>& xs, const std::vector<float>& ys);

    // Extent of a text at the current font size, in model units (positive).
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text) const;

    // Exclusive-or figures now shown over the picture.
    const std::vector<Item>& Overlay() const { return overlay_; }

protected:
    // Called after the coordinate system changed.
    virtual void Rescaled() {}
    // One item of the persistent picture (kClear: clear it).
    virtual void Paint(const Item& item) = 0;
    // The overlay changed (items added, removed or cleared).
    virtual void OverlayChanged() {}
    // Size of a text in pixels at the given point size.
    virtual void TextExtent(const std::string& text, float points, double& width,
                            double& height) const;

private:
    void Emit(Item&& item);
    Item Make(Item::Kind kind) const;
    // The item with its two points; the second becomes the current point.
    Item Corners(Item&& item, float x1, float y1, float x2, float y2);

    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
    PenState pen_;
    std::vector<PenState> stack_;
    int32_t backColour_ = kColourWhite;
    std::vector<Item> overlay_;
};

// Keeps every drawing call as an item. Clear starts the list again with
// its own item, so the list is the picture since the last clear.
class RecordingCanvas : public PlanCanvas {
public:
    RecordingCanvas(int width = 800, int height = 600, double pixelsPerCm = 37.8)
        : width_(width), height_(height), pixelsPerCm_(pixelsPerCm) {}

    int WidthPixels() const override { return width_; }
    int HeightPixels() const override { return height_; }
    double PixelsPerCm() const override { return pixelsPerCm_; }
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    std::vector<Item> items;
    // Items of one kind.
    std::vector<Item> Of(Item::Kind kind) const;
    // Text items whose text is the given one.
    std::vector<Item> Texts(const std::string& text) const;

protected:
    void Paint(const Item& item) override;

private:
    int width_, height_;
    double pixelsPerCm_;
};

}  // namespace zel
