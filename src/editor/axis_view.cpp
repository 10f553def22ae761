#include "editor/axis_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "common/numrules.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "model/project_members.h"
#include "model/wooddata.h"

namespace zel {

namespace {

// The lowest axis the canvas looks at.
constexpr int kFirstShown = -2;
// Without a project the canvas shows axes up to this one.
constexpr int kLastWithoutProject = 8;

float Pos(int16_t d, int i) {
    float p = 0;
    JikuAxisPos(d, i, p);
    return p;
}

// The first axis from `from` that lies at or beyond the edge (whole metres).
int FirstAtOrBeyond(int16_t d, double edge, int from, int none) {
    for (int i = from; i <= gModel.Axes.Last(); ++i)
        if (RoundHalfEven(edge - Pos(d, i), 0) <= 0.0) return i;
    return none;
}

// Grows the table in both directions by whole modules so that it reaches
// past `edge`; the new last index. The table stays within what a project
// file can hold, and the axes grown are the view's own: a save leaves them
// out (JikuTable::stored).
int GrowTo(double edge, int16_t d) {
    JikuTable& t = gModel.Axes;
    const float module = gModel.ModuleLength;
    const int last = t.Last();
    const double beyond = edge - Pos(d, last);
    if (!(module > 0.0f) || beyond <= 0.0) return last;
    const double k = std::max(1.0, RoundHalfEven(RoundHalfEven(beyond, 0) / module, 0));
    // No axis of either direction beyond what the axis set-up accepts.
    const double room =
        std::floor((kMaxAxisPosition - std::max(Pos(0, last), Pos(1, last))) / module);
    const int add = static_cast<int>(std::min({k, room, static_cast<double>(kMaxAxisIndex - last)}));
    if (add <= 0) return last;
    for (auto& dir : t.pos)
        for (int i = 0; i < add; ++i) dir.push_back(RoundHalfEvenF(dir.back() + module, 3));
    return t.Last();
}

// Both ends of the range of one direction: the first from the low edge,
// the last from the high edge.
void Range(int16_t d, double low, double high, int& first, int& last) {
    first = FirstAtOrBeyond(d, low, kFirstShown, -1);
    if (high > Pos(d, gModel.Axes.Last()))
        last = GrowTo(high, d);
    else
        last = FirstAtOrBeyond(d, high, std::max(first, kFirstShown), gModel.Axes.Last());
}

// The division points of the intervals first..last into n parts.
std::vector<float> Divisions(int16_t d, int first, int last, int16_t n) {
    std::vector<float> out;
    for (int i = first; i < last; ++i) {
        const float a = Pos(d, i), w = Pos(d, i + 1) - a;
        for (int k = 0; k < n; ++k) out.push_back(a + w * static_cast<float>(k) / n);
    }
    if (first <= last) out.push_back(Pos(d, last));
    return out;
}

}  // namespace

void CanvasScaleSet(float scale, PlanCanvas& canvas, float x0, float y0) {
    const int hp = canvas.HeightPixels();
    if (hp <= 0 || !(canvas.PixelsPerCm() > 0.0)) return;
    const double h = hp / canvas.PixelsPerCm() * scale / 100.0;
    canvas.ScaleSet(x0, y0 + h, x0 + h * canvas.WidthPixels() / hp, y0);
}

AxisRange AxisVisibleRange(const PlanCanvas& canvas) {
    AxisRange r;
    if (gModel.Axes.Last() < 1) return r;
    const double left = canvas.ScaleLeft(), right = left + canvas.ScaleWidth();
    const double top = canvas.ScaleTop(), bottom = top + canvas.ScaleHeight();
    Range(0, left, right, r.firstX, r.lastX);
    Range(1, bottom, top, r.firstY, r.lastY);
    if (CurrentAppType == 0) {
        r.lastX = std::min(r.lastX, kLastWithoutProject);
        r.lastY = std::min(r.lastY, kLastWithoutProject);
    }
    return r;
}

void GridDotDraw(int16_t partsX, int16_t partsY, PlanCanvas& canvas, const AxisRange& range) {
    if (partsX <= 0 || partsY <= 0) return;
    const std::vector<float> xs = Divisions(0, range.firstX, range.lastX, partsX);
    const std::vector<float> ys = Divisions(1, range.firstY, range.lastY, partsY);
    canvas.DrawWidth(1);
    for (float x : xs)
        for (float y : ys) canvas.Dot(x, y, kColourDarkGrey);
}

void AxisRulerDraw(int16_t code, PlanCanvas& strip, float scale, int16_t clear) {
    if (!(gModel.ModuleLength > 0.0f) || gModel.Axes.Last() < 1) return;
    if (clear == 1) strip.Clear();
    const bool x = code == kRulerX;
    const int16_t d = x ? 0 : 1;
    const int step = scale >= 200 ? 2 : 1;
    const double a = x ? strip.ScaleLeft() : strip.ScaleTop();
    const double b = a + (x ? strip.ScaleWidth() : strip.ScaleHeight());
    const double lo = std::min(a, b), hi = std::max(a, b);
    const int last = gModel.Axes.Last();
    for (int i = 0; i <= last; i += step) {
        const float p = Pos(d, i);
        if (p < lo || p > hi) continue;
        const std::string label = (x ? "X" : "Y") + std::to_string(i + gModel.XYBase);
        float next = 0;
        const bool half = step == 2 && JikuAxisPos(d, i + 1, next);
        if (x) {
            strip.Line(p, 0, p, 1);
            strip.Text(p, 0.25f, label);
            if (half) strip.Line(next, 0, next, 0.25f);
        } else {
            strip.Line(0, p, 1, p);
            strip.Text(0, p + 0.003f * scale, label);
            if (half) strip.Line(1, next, 0.75f, next);
        }
    }
    if (clear != 0) return;
    // The base axis of the other direction, and the axis before it dotted.
    const int16_t other = static_cast<int16_t>(1 - d);
    auto across = [&](float at) {
        if (x)
            strip.Line(static_cast<float>(lo), at, static_cast<float>(hi), at);
        else
            strip.Line(at, static_cast<float>(lo), at, static_cast<float>(hi));
    };
    across(Pos(other, 0));
    const int32_t colour = strip.ForeColor();
    const PenStyle style = strip.DrawStyle();
    strip.ForeColor(kColourDarkGrey);
    strip.DrawStyle(PenStyle::kDot);
    across(Pos(other, -1));
    strip.ForeColor(colour);
    strip.DrawStyle(style);
}

}  // namespace zel
