// One calculation command of the main window with its progress lines and
// the results it leaves: vertical axial forces, horizontal axial forces,
// wall quantity, or the combined axial-force and joint-hardware run.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/progress.h"

namespace zel {

// Command 0 vertical, 1 horizontal, 2 wall quantity, 3 combined. The flags
// the command concerns become -1 (result there) or 0; the others keep
// their values. The progress target is released on every way out.
void RunCalcJob(int16_t command, std::shared_ptr<ProgressTarget> target, int16_t& vertical,
                int16_t& horizontal, int16_t& third, intptr_t owner);

// The wall-quantity calculation of the required-wall command: above 0 when
// calculated.
int16_t WallQuantityRun();

}  // namespace zel
