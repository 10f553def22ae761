// The floor-area figure (kind 2), the outline plan (kind -4) and the
// seismic-weight figure (kind 3): the area members the floor areas and the
// seismic weights are computed from, each with its short label.
#pragma once

#include <cstdint>

namespace zel {

// Seismic floors, storage floors counted with the storey and lift shafts.
void DrawFloorAreaFigure(int16_t storey);
// Ordinary floors of the storey (storage 0) or the storage floors of the
// level above counted with it (storage 1).
void DrawFloorAreas(int16_t storey, int16_t storage);
// Everything that carries weight to the storey, coded as in its legend.
void DrawSeismicWeightFigure(int16_t storey);
// The seismic balconies and roofs of the level above the storey.
void DrawSeismicBalconies(int16_t storey);
void DrawSeismicRoofs(int16_t storey);
// Tile drawer of the outline plan.
void DrawOutlinePlanTile(int16_t storey);

}  // namespace zel
