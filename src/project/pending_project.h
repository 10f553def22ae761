// SEAM: stand-ins for what the general items and the project document need
// of the wind and Article 46 checks (their wind-side switches), the report's
// print engine (its logo mark), and what the general-items dialog needs of
// the axis system (the module change) and the seismic dialogs (the
// special-zone dialog). They reach those only through this file.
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
    // Special seismic-zone dialog (frmEZone): above 0 after OK; `special`
    // tells whether either of its zone boxes is checked. Unset: cancelled.
    Hook<int16_t(bool& special)> eZoneDialog{"pending::State.eZoneDialog", HookFill::kPending};
};

// The stand-ins' answers where nothing is installed.
void ModuleChange(float module);
int16_t EZoneDialog(bool& special);

PendingState& State();
// Back to start-up values, every hook empty (tests).
void ResetState();

}  // namespace zel::pending
