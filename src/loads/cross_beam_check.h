// Beams resting on a shallower beam or cantilever, and cantilevers that
// continue a beam in line with another section.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// Level 0: every beam level of the timber storeys; 2..storeys + 1 that
// level alone; other levels give an empty text. One line per finding.
std::string CrossGirdBDCheck(int16_t level);

}  // namespace zel
