// The support symbol of the report's beam figures.
#pragma once

#include <cstdint>

namespace zel {

class VqPrint;

// Draws at (x, y) mm the symbol of a support kind: a column (1, 15) a
// triangle under the point, a beam (2, 16) a circle, a cantilever (3) a
// square, an invalid support (0) a cross; a free end (-3) nothing.
void SupportSymbol(VqPrint& p, float x, float y, int16_t kind);

}  // namespace zel
