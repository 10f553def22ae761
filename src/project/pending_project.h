// SEAM: stand-ins for what the general items and the project document need
// of the wind and Article 46 checks (their wind-side switches), the load
// tracing (the roof height derived from the roof planes) and the report's
// print engine (its logo mark). They reach those only through this file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zel::pending {

struct PendingState {
    int16_t reiWindSide = 0;   // windward/leeward switch, Article 46 copy
    int16_t windWindSide = 0;  // windward/leeward switch, wind copy
    // Roof height derived from the roof planes (loads); unset: no change.
    std::function<float()> yaneHeightCalc;
    // Logo text handed to the print engine of the print dialog.
    std::function<void(const std::string&)> rogoMark;
};

PendingState& State();
// Back to start-up values (tests).
void ResetState();

}  // namespace zel::pending
