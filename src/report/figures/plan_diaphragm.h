// Diaphragm layout and diaphragm stress figures: the stairs and voids, EV
// areas and floor-rigidity members of the floor above a storey, and beside
// the plan the forces and check ratios of the spans between wall lines.
#pragma once

#include <cstdint>

namespace zel {

// Stairs and voids, EV areas and floor-rigidity members of a level.
void DrawDiaphragmMembers(int16_t level);
// Seismic and wind forces and the largest check ratio of each span of the
// storey (load case 1): X spans right of the plan, Y spans below it.
void DrawDiaphragmStresses(int16_t storey);

// Tile drawers of the kinds 5 (layout) and 8 (stresses).
void DrawDiaphragmLayoutTile(int16_t storey);
void DrawDiaphragmStressTile(int16_t storey);

}  // namespace zel
