// SEAM: stand-ins for what the general items and the project document need
// of the wind and Article 46 checks (their wind-side switches), the report's
// print engine (its logo mark), and what the general-items dialog needs of
// the axis system (the module change). They reach those only through this
// file.
#pragma once

#include <cstdint>
#include <string>

#include "common/hook.h"

namespace zel::pending {

struct PendingState {
    // Logo text handed to the print engine of the print dialog.
    Hook<void(const std::string&)> rogoMark{"pending::State.rogoMark"};
    // Module change of the axis system (ModuleChange). Unset: nothing.
    Hook<void(float module)> moduleChange{"pending::State.moduleChange"};
};

// The stand-ins' answers where nothing is installed.
void ModuleChange(float module);

PendingState& State();
// Back to start-up values, every hook empty (tests).
void ResetState();

}  // namespace zel::pending
