// The foundation figures: the foundation plan (kind -2) and the foundation
// design figure (-3): ground beams with their numbers, the first level's
// columns with theirs and, under a mat slab, the slab panels.
#pragma once

#include <cstdint>

#include "common/hook.h"

namespace zel {

// Whether the column-joint hardware design can be opened in the main window
// now; the foundation plan shows the ground beams' levels only then.
inline Hook<bool()> JointDesignAvailableHook{"JointDesignAvailableHook"};

// Tile drawer of kinds -2 and -3 (the frame's figure kind tells them apart).
void DrawFoundationPlan(int16_t storey);
// Before the first tile of kinds -2 and -3: works out the load along each
// ground beam that the figure prints (nothing when it prints none).
void FoundationBeamLoadsPrepare();
// The seismic floors of a level as slab panels: a diagonal and "< F" n ">".
void DrawSlabPanels(int16_t level);

}  // namespace zel
