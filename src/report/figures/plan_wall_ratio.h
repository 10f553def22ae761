// The wall-ratio figure of the four-division method: for one storey and
// direction the floor area in the two side-end strips hatched (with the
// storey above over the first storey, and cantilevered balconies, in
// hatches of their own), the floor outlines, the quarter lines with the
// strip widths and the building width, the bearing walls of the direction
// in the strips and the columns.
#pragma once

#include <cstdint>
#include <vector>

#include "model/records.h"

namespace zel {

// Direction a: 2 X (strips below q1 and above q2), 1 Y (left of q1, right
// of q2).
void DrawWallRatioFigure(int16_t storey, int16_t a);
// The parts of the level's polygon seismic floors on one side of a cut:
// type 1 below y = position, 2 above, 3 left of x = position, 4 right.
// Parts without area are dropped; their number.
int16_t CutPolyFloors(int16_t level, int16_t type, float position, std::vector<PolyRec>& parts);
// The quarter lines, strip widths and building width beside the plan.
void DrawQuarterLines(int16_t a, float q1, float q2, float b1, float b2);

// Tile drawers of the kinds -13 (X) and -15 (Y).
void DrawWallRatioXTile(int16_t storey);
void DrawWallRatioYTile(int16_t storey);

}  // namespace zel
