// The axis system on the plan canvas: the canvas's coordinate system, the
// range of axes it shows, the grid dots and the axis rulers.
#pragma once

#include <cstdint>

#include "editor/plan_canvas.h"

namespace zel {

// Sets the canvas to model metres at the scale 1/s: y grows upward, (x0, y0)
// is the bottom-left corner.
void CanvasScaleSet(float scale, PlanCanvas& canvas, float x0, float y0);

// First and last axis index the canvas shows in each direction (-1 for a
// first index when no axis lies at or beyond the edge).
struct AxisRange {
    int firstX = -1, firstY = -1, lastX = -1, lastY = -1;
};
// A canvas reaching beyond the last axis grows the axis table by whole
// modules in both directions. Without an open project at most axis 8.
AxisRange AxisVisibleRange(const PlanCanvas& canvas);

// Dark grey dots dividing each X interval of the range into partsX and each
// Y interval into partsY; nothing when either is 0.
void GridDotDraw(int16_t partsX, int16_t partsY, PlanCanvas& canvas, const AxisRange& range);

// Axis ruler codes.
inline constexpr int16_t kRulerX = 2;
inline constexpr int16_t kRulerY = 1;

// Ticks and labels of the axes on a ruler strip whose long side is in model
// metres and whose short side runs 0..1; at scales of 1/200 and beyond every
// other axis is labelled. clear 1 clears the strip first; with clear 0 the
// base axis 0 of the other direction is drawn across it, and its axis -1
// dotted in dark grey.
void AxisRulerDraw(int16_t code, PlanCanvas& strip, float scale, int16_t clear);

}  // namespace zel
