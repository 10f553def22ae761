// Bearing-wall figures by loading direction: all bearing walls, the
// quasi-bearing walls of the direction with the specifications of their
// upper and lower parts, the columns, and in the housing-performance
// application the chain of wall-line spacings with each line's kind mark.
#pragma once

#include <cstdint>

namespace zel {

// One tile of a storey: direction 2 the X figure, 1 the Y figure, 0 both;
// r the column symbol size and the quasi-wall width in mm.
void DrawWallDirectionFigure(int16_t storey, float r, int16_t direction);
// The quasi-bearing walls of a storey drawn as two lines |r| mm apart, the
// upper and lower part dashed where they have a specification, with their
// names; a wall that does not count has its names struck through.
void DrawQuasiWalls(int16_t storey, float r, int16_t direction);
// The spacings of the wall lines of direction xy (1 Y lines below the plan,
// 2 X lines right of it) with a tick and the kind mark at each line.
void DrawWallLineMarks(int16_t xy, int16_t storey);

// Tile drawers of the kinds 10 (X) and 11 (Y).
void DrawWallsXTile(int16_t storey);
void DrawWallsYTile(int16_t storey);

}  // namespace zel
