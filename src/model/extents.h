// Quantities derived from the member arrays for several later users: the
// building's extent against the grid axes, the extent of the bearing walls
// per storey, roof faces built from ridge lists, and the strip of a polygon
// between two parallel lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/polygon.h"
#include "model/wooddata.h"

namespace zel {

// Sets ExtentAxisX/Y and ExtentSpanX/Y of the model; 0, or -1 when the axis
// search fails. An out argument that comes in as -1 is left alone.
int16_t PlanExtentCalc(int16_t& axisX, int16_t& axisY);

// [0 x, 1 y][0 min, 1 max][storey 1..3]; minima start at 9999, maxima at 0.
using EwallExtentTable = std::array<std::array<std::array<float, 4>, 2>, 2>;
void EwallExtent(EwallExtentTable& table);

// Roof height above the top storey from the ridges of the roof framing
// level (their higher end, a negative offset adding its depth), or the rise
// of the top storey's walls when there are none; 3 decimals.
float YaneHeightCalc();
// How far the walls of the top storey rise above its storey height (their
// higher end); 0 when none rises above it; 3 decimals.
float TopWallRise();

// Roof faces on the levels 2 .. storeys + 1.
int32_t YaneMemCount();
// Ridge numbers of a roof face joined by ","; "" for an empty face or one
// listing fewer than three ridges.
std::string YaneMemText(int level, int32_t face);
// Outline of a roof face from its ridges; the number of points, 0 when the
// face has no usable list.
int16_t YaneMemPointList(int level, int32_t face, PointList& out);
// Area of a roof face (stored with its centroid into the face); 0 without
// an outline.
float YaneMemArea(int level, int32_t face);
// 1 when the face lies inside (or on) another face of the level.
int16_t YaneMemInside(int level, int32_t face);
// Sum of the face areas, faces inside another one counted negative.
float YaneMemAreaSum(int level);

// The strip of the polygon between the lines through the segment's ends
// (mode 1: x = x1 and x = x2; mode 2: y = y1 and y = y2). 0 when the strip
// has no area, else 1 when line 1 cuts a chord from it, plus 2 for line 2.
int16_t PolyStripCut(int16_t mode, const PolyRec& poly, const SegmentRec& seg, SegmentRec& chord1,
                     SegmentRec& chord2);

}  // namespace zel
