// The elevation figure of one direction in the projected-area dialog: the
// frame of ground line, storey levels and roof height, the extent of the
// walls, the model's pieces in the legend colours and, when asked, the
// numbered wall-line sections. Drawn in model units (x along the elevation,
// y the drawing height with the ground line at 3) on a canvas the dialog
// provides.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// Colours are 0xBBGGRR values; 0 (black) means "not drawn" for a legend.
inline constexpr int32_t kMitukeRed = 255;
inline constexpr int32_t kMitukeGrey = 0x808080;

class MitukeCanvas {
public:
    virtual ~MitukeCanvas() = default;
    // Width over height of the picture in pixels.
    virtual double PixelRatio() const = 0;
    virtual void Clear() = 0;
    // The user scale: (left, top) at the top-left corner, (right, bottom)
    // at the bottom-right, y pointing up.
    virtual void ScaleSet(float left, float top, float right, float bottom) = 0;
    // dotted: a dotted pen instead of a solid one.
    virtual void Line(float x1, float y1, float x2, float y2, int32_t colour, bool dotted) = 0;
    // Text with its top-left corner at (x, y).
    virtual void Text(float x, float y, const std::string& text, int32_t colour) = 0;
};

class RecordingMitukeCanvas : public MitukeCanvas {
public:
    struct Stroke {
        float x1, y1, x2, y2;
        int32_t colour;
        bool dotted;
    };
    struct Label {
        float x, y;
        std::string text;
        int32_t colour;
    };
    explicit RecordingMitukeCanvas(double ratio = 1.5) : ratio_(ratio) {}
    double PixelRatio() const override { return ratio_; }
    void Clear() override {
        lines.clear();
        texts.clear();
        ++clears;
    }
    void ScaleSet(float l, float t, float r, float b) override {
        left = l, top = t, right = r, bottom = b;
    }
    void Line(float x1, float y1, float x2, float y2, int32_t colour, bool dotted) override {
        lines.push_back({x1, y1, x2, y2, colour, dotted});
    }
    void Text(float x, float y, const std::string& text, int32_t colour) override {
        texts.push_back({x, y, text, colour});
    }
    std::vector<Stroke> lines;
    std::vector<Label> texts;
    float left = 0, top = 0, right = 0, bottom = 0;
    int clears = 0;

private:
    double ratio_;
};

// The border colours of the dialog's legend lines.
struct MitukeLegend {
    int32_t roof = 0x800000, wall = 0x008000, handrail = 0x008080;
};

// Draws the figure of view 1 (direction 1), 2 (direction 2), 3 or 4 (the
// same seen from the other side, mirrored); nothing while the model is
// empty. The mirror sum S (0 unmirrored), which turns picture positions
// back into plan positions.
float MitukeZuDraw(int16_t view, MitukeCanvas& canvas, const MitukeLegend& legend);

}  // namespace zel
