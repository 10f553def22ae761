// Column and bearing-wall symbols of the plan figures: most figures draw
// them after the tile's grid, before their own members.
#pragma once

#include <cstdint>
#include <vector>

namespace zel {

// A rectangle on the paper, in the coordinates the figure draws with.
struct PaperBox {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Column symbols of a level at their points: r > 0 a circle of radius r mm,
// r < 0 a cross of half-size |r|; numbers not 0 prints each column's number
// (its place in the list), else a through column gets a square. In a mixed
// structure level 1 shows the RC columns. Returns the boxes of the numbers
// printed.
std::vector<PaperBox> DrawColumns(int16_t level, float r, int16_t numbers);
// A square of half-side r mm at each (timber) column of the level below a
// storey; nothing for a level of 0 or less.
void DrawLowerColumns(int16_t level, float r);
// The bearing walls of a level, shortened by |r| mm at both ends on paper.
// Mode 0 all with labels, 1 the Y walls at or beyond the x positions low and
// high (2: X walls and y), 3 all without labels, 4 and more dashed without
// labels. A label that would cover one of the boxes in keepClear (the
// column numbers printed) moves to the nearest place clear of them and of
// the other labels; any other label stays where it is.
void DrawBearingWalls(int16_t level, float r, int16_t mode, float low = 0, float high = 0,
                      const std::vector<PaperBox>& keepClear = {});
// Font, pens and the three above for one storey; a negative r also draws
// the columns of the storey below.
void DrawWallsAndColumns(int16_t storey, float r, int16_t mode, float low = 0, float high = 0,
                         const std::vector<PaperBox>& keepClear = {});

// Tile drawers of the figure kinds that show only columns and walls.
void DrawWallLayoutTile(int16_t storey);      // 4
void DrawColumnNumbersTile(int16_t storey);   // 9
void DrawColumnJointTile(int16_t storey);     // 12
void DrawReportColumnsTile(int16_t storey);   // 18

}  // namespace zel
