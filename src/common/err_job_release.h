// Letting go of the command's collector without showing what it holds.
#pragma once

namespace zel {

// For a cancelled report, whose findings no longer matter.
void ErrJobRelease();

}  // namespace zel
