/*
 * Stamps each drawing call with the pen attributes in force and routes the resulting item by its
 * draw mode. Copy-pen items go straight to the implementation's Paint, while exclusive-or items
 * are switched in and out of the overlay list and announced through OverlayChanged. Texts are
 * measured in pixels and converted to model units by the current scale, so measuring depends on
 * the ScaleSet made before. The recording variant at the end keeps the painted items in a list
 * that can be searched by kind or by text.
 */
#include "editor/plan_canvas.h"

#include <algorithm>
#include <cmath>

namespace zel {

void PlanCanvas::PenPop() {
    if (stack_.empty()) return;
    pen_ = stack_.back();
    stack_.pop_back();
}

PlanCanvas::Item PlanCanvas::Make(Item::Kind kind) const {
    Item i;
    i.kind = kind;
    i.colour = pen_.foreColour;
    i.width = pen_.width;
    i.style = pen_.style;
    i.fill = pen_.fill;
    i.fillColour = pen_.fillColour;
    i.fontSize = pen_.fontSize;
    i.mode = pen_.mode;
    return i;
}

// Goes through the pen's current point as well as the item, so a line or box leaves the pen at its
// second corner.
PlanCanvas::Item PlanCanvas::Corners(Item&& item, float x1, float y1, float x2, float y2) {
    item.x1 = x1;
    item.y1 = y1;
    item.x2 = x2;
    item.y2 = y2;
    pen_.currentX = x2;
    pen_.currentY = y2;
    return std::move(item);
}

void PlanCanvas::Emit(Item&& item) {
    if (item.mode != PenMode::kXorPen) {
        Paint(item);
        return;
    }
    // Exclusive-or: the same figure drawn again takes itself away.
    const auto same = std::find(overlay_.begin(), overlay_.end(), item);
    // Equality covers all fields, so the second drawing must repeat colour, width, style and font
    // size as well as the exact coordinates. With any of them changed, both figures stay in the
    // overlay.
    if (same != overlay_.end()) {
        overlay_.erase(same);
    } else {
        overlay_.push_back(std::move(item));
    }
    OverlayChanged();
}

void PlanCanvas::Clear() {
    overlay_.clear();
    Item i = Make(Item::Kind::kClear);
    // Handed to Paint directly, past Emit, so a pen left in exclusive-or mode must not be stamped
    // on it.
    i.mode = PenMode::kCopyPen;
    i.fillColour = backColour_;
    Paint(i);
    OverlayChanged();
}

void PlanCanvas::Dot(float x, float y, int32_t colour) {
    Item i = Make(Item::Kind::kDot);
    i.x1 = x;
    i.y1 = y;
    i.colour = colour;
    Emit(std::move(i));
}

void PlanCanvas::Line(float x1, float y1, float x2, float y2) {
    Emit(Corners(Make(Item::Kind::kLine), x1, y1, x2, y2));
}

void PlanCanvas::Text(float x, float y, const std::string& text) {
    Item i = Make(Item::Kind::kText);
    i.x1 = x;
    i.y1 = y;
    i.text = text;
    pen_.currentX = x;
    pen_.currentY = y;
    Emit(std::move(i));
}

void PlanCanvas::Box(float x1, float y1, float x2, float y2) {
    Emit(Corners(Make(Item::Kind::kBox), x1, y1, x2, y2));
}

void PlanCanvas::BoxFill(float x1, float y1, float x2, float y2) {
    Item i = Make(Item::Kind::kBox);
    // Fill is changed on the item alone; the pen keeps its own fill style and colour for the next
    // call.
    i.fill = FillStyle::kSolid;
    i.fillColour = pen_.foreColour;
    Emit(Corners(std::move(i), x1, y1, x2, y2));
}

void PlanCanvas::Circle(float x, float y, float r) {
    Item i = Make(Item::Kind::kCircle);
    i.x1 = x;
    i.y1 = y;
    i.x2 = r;
    pen_.currentX = x;
    pen_.currentY = y;
    Emit(std::move(i));
}

void PlanCanvas::Polygon(const std::vector<float>& xs, const std::vector<float>& ys) {
    const size_t n = std::min(xs.size(), ys.size());
    // Lists of unequal length are cut to the shorter one, and a single point draws nothing.
    if (n < 2) return;
    Item i = Make(Item::Kind::kPolygon);
    i.xs.assign(xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(n));
    i.ys.assign(ys.begin(), ys.begin() + static_cast<std::ptrdiff_t>(n));
    Emit(std::move(i));
}

void PlanCanvas::TextExtent(const std::string& text, float points, double& width,
                            double& height) const {
    // Without a font: half an em for a single-byte character, a whole em
    // for any other (the code page's half and full widths).
    const double em = points / 72.0 * 2.54 * PixelsPerCm();
    // At 9 points and 37.8 pixels per centimetre an em is 9 / 72 * 2.54 * 37.8, about 12 pixels,
    // so "No1" comes to 18.
    double w = 0;
    for (size_t k = 0; k < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        // The UTF-8 lead byte gives the length of the character. A sequence cut off at the end
        // still counts once, as k then passes the size and ends the loop.
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Half-width katakana (U+FF61..U+FF9F) are half an em too.
        const bool halfKana = len == 3 && c == 0xEF && k + 1 < text.size() &&
                              (static_cast<unsigned char>(text[k + 1]) == 0xBD ||
                               static_cast<unsigned char>(text[k + 1]) == 0xBE);
        w += (len == 1 || halfKana) ? em / 2 : em;
        k += len;
    }
    width = w;
    height = em;
}

double PlanCanvas::TextWidth(const std::string& text) const {
    double w = 0, h = 0;
    TextExtent(text, pen_.fontSize, w, h);
    return std::fabs(w / WidthPixels() * scaleWidth_);
}

double PlanCanvas::TextHeight(const std::string& text) const {
    double w = 0, h = 0;
    TextExtent(text, pen_.fontSize, w, h);
    // With y upwards the scale height is negative; the absolute value keeps the result positive.
    return std::fabs(h / HeightPixels() * scaleHeight_);
}

void RecordingCanvas::Paint(const Item& item) {
    if (item.kind == Item::Kind::kClear) items.clear();
    items.push_back(item);
}

std::vector<RecordingCanvas::Item> RecordingCanvas::Of(Item::Kind kind) const {
    std::vector<Item> out;
    for (const Item& i : items)
        if (i.kind == kind) out.push_back(i);
    return out;
}

std::vector<RecordingCanvas::Item> RecordingCanvas::Texts(const std::string& text) const {
    std::vector<Item> out;
    for (const Item& i : items)
        if (i.kind == Item::Kind::kText && i.text == text) out.push_back(i);
    return out;
}

}  // namespace zel
