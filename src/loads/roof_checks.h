// Checks of ridges (heights within the storeys and the height limit),
// roof planes (consecutive ridges meeting at equal heights, no plane
// repeating another) and zone numbers (no gaps). Finding text, one line per
// finding ending in CR LF, empty for none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// A ridge height v (m, against the floor of the level) on the level, with
// the eaves height; `hint` 1 adds the advice on splitting the seismic roof.
std::string MuneLevelCheck(int16_t level, float v, float eaves, int16_t hint);
// The ridges of one roof-plane list ("1,2,3") taken pair by pair.
std::string MuneListCheck(int16_t level, const std::string& list);
// Roof planes of the level listing the same ridges (or all ridges of the
// shorter list); their numbers go to `found`.
std::string YaneMemDupCheck(int16_t level, const std::string& list, std::vector<int32_t>& found);
// The ridge lists of every roof plane of the level (0: every roof level).
std::string YaneMemListCheck(int16_t level);
// The same per level under a continuity line; empty without roof planes.
std::string YaneMemMuneCheck();
// Zone numbers 1..zone count without a zone rectangle.
std::string ZoneNoGapCheck();

}  // namespace zel
