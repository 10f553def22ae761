// Section "仮定荷重" of chapter 1: (i) the dead loads of the finishes in use
// with their breakdown notes, (ii) the design loads of roofs, floors and
// balconies, (iii) the snow load, then the seismic and wind data. The whole
// section prints in 9 pt and ends its last page.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// Prints the section into the report's open job; an empty title gives
// "　1.4 仮定荷重" (1.3 in types 1 and 3). Types 1 and 3 with weights set per
// member print nothing. The page count, 0 without a project or after a
// failure.
int16_t PrintAssumedLoads(int16_t& startPage, const std::string& title);
// Part (ii) below the engine's position; the y of the table's bottom.
float PrintFloorLoads();
// Part (iii) from the engine's position; the y below it.
float PrintSnowLoad();

}  // namespace zel
