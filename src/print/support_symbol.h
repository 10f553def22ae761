// The support symbols of the report's beam figures.
#pragma once

#include <cstdint>

namespace zel {

class VqPrint;

// Draws at (x, y) mm the symbol of a support kind: a column (1, 15) the pin,
// a beam (2, 16, also negated) a slash, a cantilever (3) its member line and
// the inclined fixed end, a column of the other side (-1) a half-size
// triangle; any other kind nothing.
void SupportSymbol(VqPrint& p, float x, float y, int16_t kind);
// A triangle with its apex at the point and its base 2 mm below.
void PinSymbol(VqPrint& p, float x, float y);
// A fixed end: side 0 hatched to the right of a vertical support line, 2 to
// the left, 1 the inclined symbol of a cantilever; any other side nothing.
void FixedSymbol(VqPrint& p, float x, float y, int16_t side);

}  // namespace zel
