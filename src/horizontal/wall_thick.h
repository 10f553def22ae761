// The outer-wall thickness in the projected areas: the members lie on the
// wall centre lines, so at every outer corner the elevation comes out half
// a wall short. The last step of the model build lengthens the wall and
// handrail pieces at their ends by half the thickness, as the corner of the
// floor outline at each end asks.
#pragma once

#include <cstdint>

#include "model/polygon.h"

namespace zel {

// Every storey from the first wooden one, with the thickness of the wind
// data (nothing for 0).
void WallThickApply();
// The pieces of one storey against its outline polygon (orientation 1
// counter-clockwise, -1 clockwise), w half the thickness.
void WallThickOffset(int16_t storey, const PointList& polygon, int16_t orientation, float w);
// 1 when the point lies on no edge of a zone rectangle of the mask.
int16_t ZoneEdgeFree(int16_t mask, float x, float y);

}  // namespace zel
