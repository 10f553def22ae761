// Comparison, level by level and finish number by finish number, of the
// plan area of the seismic-weight members with that of the load members
// (and for kind 14 of the seismic roofs with the roof planes).
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// kind 14, 19, 22 roofs (14 with the roof planes), 17, 20 floors, 18, 21
// balconies; level 0 for every level of the range. `difference` above 0 on
// entry switches the comparison on and returns the largest difference in
// m² (0 when nothing is reported); `reportAlways` above 0 returns the
// listing even without a difference over 0.2 m².
std::string MensekiCheck(int16_t kind, int16_t level, float& difference, int16_t reportAlways);

}  // namespace zel
