// PENDING SEAM: what the project document needs of parts that are not on
// main yet (wind-side switches of the wind and Article 46 checks, the roof
// height derived from the roof planes, the print engine's logo mark).
// When one lands, its entry forwards there (or goes) and nothing else in
// src/project changes.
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
