// Wall items: the walls, handrails and auxiliary walls of the
// projected-area model as wind items. A storey takes the wind between its
// mid-height and the mid-height of the storey above, so every wall piece is
// cut at its storey's mid-height (the upper part band B of its own storey,
// the lower part band A of the storey below) and into strips at the
// bearing-wall lines. Handrails count whole for the storey below their
// floor, gable walls whole for the top storey.
#pragma once

#include <cstdint>

namespace zel {

void WallItemsMake(int16_t firstStorey);
// One trapezoid item: kind 6, 7, 8 or (lower part of the storey above)
// -6, -8.
void WindTrapezoidAdd(int16_t kindCode, int16_t level, int16_t direction, float left, float right,
                      float hL, float hR, int16_t code, float depth);

}  // namespace zel
