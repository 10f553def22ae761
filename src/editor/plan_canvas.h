// The drawing surface of the plan editor as the core sees it: a canvas in
// model metres (y upwards once scaled), with a pen of colour, width and
// style. The Qt widget of the main window implements it; RecordingCanvas
// keeps what was drawn for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// Colours are 24-bit with red in the low byte.
inline constexpr int32_t kColourBlack = 0x000000;
// The platform's basic colour 8.
inline constexpr int32_t kColourDarkGrey = 0x808080;

enum class PenStyle : int16_t { kSolid = 0, kDash = 1, kDot = 2 };

class PlanCanvas {
public:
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

    // The pen used by Line and Text.
    void ForeColor(int32_t colour) { foreColour_ = colour; }
    int32_t ForeColor() const { return foreColour_; }
    void DrawWidth(int16_t pixels) { drawWidth_ = pixels; }
    int16_t DrawWidth() const { return drawWidth_; }
    void DrawStyle(PenStyle style) { drawStyle_ = style; }
    PenStyle DrawStyle() const { return drawStyle_; }

    virtual void Clear() = 0;
    // One dot of the given colour, as wide as the pen.
    virtual void Dot(float x, float y, int32_t colour) = 0;
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    // Text with its top-left corner at the point.
    virtual void Text(float x, float y, const std::string& text) = 0;

protected:
    // Called after the coordinate system changed.
    virtual void Rescaled() {}

private:
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
    int32_t foreColour_ = kColourBlack;
    int16_t drawWidth_ = 1;
    PenStyle drawStyle_ = PenStyle::kSolid;
};

// Keeps every drawing call as an item.
class RecordingCanvas : public PlanCanvas {
public:
    struct Item {
        enum class Kind { kClear, kDot, kLine, kText } kind = Kind::kClear;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int32_t colour = 0;
        int16_t width = 1;
        PenStyle style = PenStyle::kSolid;
        std::string text;
    };

    RecordingCanvas(int width = 800, int height = 600, double pixelsPerCm = 37.8)
        : width_(width), height_(height), pixelsPerCm_(pixelsPerCm) {}

    int WidthPixels() const override { return width_; }
    int HeightPixels() const override { return height_; }
    double PixelsPerCm() const override { return pixelsPerCm_; }

    void Clear() override;
    void Dot(float x, float y, int32_t colour) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Text(float x, float y, const std::string& text) override;

    std::vector<Item> items;
    // Items of one kind.
    std::vector<Item> Of(Item::Kind kind) const;

private:
    int width_, height_;
    double pixelsPerCm_;
};

}  // namespace zel
