#include "editor/plan_canvas.h"

namespace zel {

void RecordingCanvas::Clear() { items.push_back({}); }

void RecordingCanvas::Dot(float x, float y, int32_t colour) {
    Item i;
    i.kind = Item::Kind::kDot;
    i.x1 = x;
    i.y1 = y;
    i.colour = colour;
    i.width = DrawWidth();
    items.push_back(i);
}

void RecordingCanvas::Line(float x1, float y1, float x2, float y2) {
    items.push_back({Item::Kind::kLine, x1, y1, x2, y2, ForeColor(), DrawWidth(), DrawStyle(), ""});
}

void RecordingCanvas::Text(float x, float y, const std::string& text) {
    items.push_back({Item::Kind::kText, x, y, 0, 0, ForeColor(), DrawWidth(), DrawStyle(), text});
}

std::vector<RecordingCanvas::Item> RecordingCanvas::Of(Item::Kind kind) const {
    std::vector<Item> out;
    for (const Item& i : items)
        if (i.kind == kind) out.push_back(i);
    return out;
}

}  // namespace zel
