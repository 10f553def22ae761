// The zone map (kind -1): its legend of zones, the zone rectangles hatched
// by zone, the floor outlines of the first wooden storey and the whole axis
// grid drawn over them.
#pragma once

#include <cstdint>

namespace zel {

// Draws the map below its legend; the engine's page count.
int16_t DrawZoneMap();
// Tile drawer of kind -1.
void DrawZoneMapTile(int16_t storey);

}  // namespace zel
