// The elevation figure of one direction in the report: the pieces of the
// projected-area model to scale over a frame of ground line, storey
// levels, eaves and roof height and the building's extent, or the bitmap
// the user gave instead; with the FL + 1.35 m lines of the Article 46 areas
// or the numbered wall-line sections of the wind force as an overlay.
#pragma once

#include <cstdint>

namespace zel {

// View codes: 1 direction 1, 2 direction 2; 3 and 4 the same seen from the
// opposite side (mirrored).
using MitukeViewCode = int16_t;

// Prints the figure on the report's engine from y0 (mm); overlay 0 none,
// positive the wall-line sections, negative the FL + 1.35 m lines. The y
// at which the chapter goes on.
float MitukeZuPrint(MitukeViewCode view, int16_t overlay, float y0);

// The roof colour of the figures (the projected-area dialog's legend);
// 0 keeps roofs out.
void MitukeRoofColourSet(int32_t colour);
int32_t MitukeRoofColour();

// 0 not drawn, the roof colour c (solid) or -c (far side), with the piece's
// U(1) and U(2).
int32_t YaneMitukeStyle(int32_t piece, bool mirrored, float& u1, float& u2);
// Height of the band drawn below a roof line (m), 0 for none; S the mirror
// sum (0 not mirrored).
float YaneMitukeBand(int32_t piece, float S);

}  // namespace zel
