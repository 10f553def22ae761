// SEAM: what the general items need of the report's print dialog, which
// holds the report's print engine: the logo mark is handed to it.
#pragma once

#include <cstdint>
#include <string>

#include "common/hook.h"

namespace zel::pending {

struct PendingState {
    // Logo text handed to the print engine of the print dialog.
    Hook<void(const std::string&)> rogoMark{"pending::State.rogoMark"};
};

PendingState& State();
// Back to start-up values, every hook empty (tests).
void ResetState();

}  // namespace zel::pending
