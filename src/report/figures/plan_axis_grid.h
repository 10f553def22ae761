// The axis grid and the title line of a plan-figure tile.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// Lays out (and with draw set, prints) the grid of the tile between X axes
// e..f and Y axes g..h: reference lines with ticks and labels, dashed axis
// lines and spacing dimensions. Always sets FigureOriginY, GridRight and
// GridBottom.
void DrawAxisGrid(int16_t e, int16_t f, int16_t g, int16_t h, int16_t draw);

// The tile's title text of the current figure kind for storey n, before
// "その" and the closing " ]"; "" for a kind without a title line.
std::string FigureTitleLineText(int16_t n);
// Prints the title line above the tile (counting the tile's part number when
// the storey needs more than one tile).
void PrintFigureTitleLine(int16_t n);

}  // namespace zel
