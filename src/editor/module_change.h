// Changing the module length of a project: with members, every member is
// carried over to the same axis coordinates on the new grid.
#pragma once

#include <cstdint>

namespace zel {

// Asks whether to fit the axes and the members to the new module m:
// "Yes" rebuilds the axis table at m (every axis spacing becomes m, both
// auxiliary line lists are emptied) and carries the members over through
// axis coordinates, after moving the building onto the base axes when it
// lies before them; "No" changes only the module value; "Cancel" nothing.
// Returns the answer (kResYes, kResNo, kResCancel), or 0 when stopped: a
// module the axes cannot be set up at, or a declined building move.
// Callers run it inside the command frame (backup point, command undo).
int16_t ModuleChange(float module);

}  // namespace zel
