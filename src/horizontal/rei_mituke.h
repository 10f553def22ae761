// The Article 46 projected areas: per storey and wind direction the area of
// the elevation between 1.35 m above the storey's floor and 1.35 m above
// the floor of the storey above (the top storey up to the top of the
// building), counted from the visible pieces and the roof strips, with one
// formula line per piece for the report.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "horizontal/mituke_model.h"

namespace zel {

// Band areas by storey 1..3 and direction 1..2 (direction 1: members along
// X, wind in Y).
using ReiBandAreas = std::array<std::array<float, 3>, 5>;

// Makes the areas and formula texts of the current zone and stores them
// (the Article 46 object, or the zone store on a zoned plan); 10 x side of
// direction 2 + side of direction 1, 0 without a model.
int16_t ReiMitukeSikiMake(ReiBandAreas& areas, std::string& textX, std::string& textY);
// Formula lines of the walls (6), handrails (7) or auxiliary walls (8) of
// level k (part 2) or k + 1 (part 1, the lower 1.35 m of the storey above);
// area their sum.
std::string ReiWallSikiMake(int16_t k, int16_t direction, int16_t kindCode, int16_t part,
                            float& area, int16_t side);
// Formula lines of the roof strips of storey k, band 1 (A) or 2 (B).
std::string ReiRoofSikiMake(int16_t k, int16_t direction, int16_t band, float& area, int16_t side);
// One formula: " " (or "-"), the expression in 50 columns, " = ", the area.
std::string AreaSikiMake(float& area, float a, float b, float w, float e);
// 1 when the strip is hidden behind the storey's walls; may lower its
// bottom to a wall spanning it.
int16_t RoofStripHidden(int16_t storey, int16_t direction, WindMitukeRec& strip);
// Drops strips another strip of the same span contains (U(1) 0).
void RoofStripDedupe(std::vector<WindMitukeRec>& strips);

}  // namespace zel
