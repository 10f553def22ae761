// The set-up of the plan's axis table: the module and the spacings stored in
// a project file become axis positions. Opening a project, creating one and
// the module change all go through here, so that the table always holds
// positions once a project is in use.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/wooddata.h"

namespace zel {

// Axes covered from the origin by the set-up (m).
inline constexpr float kAxisCoverLength = 100.0f;
// Largest distance of an axis from the plan's zero (m): up to here a single
// keeps millimetres exactly enough for spacings to be written and read back.
inline constexpr double kMaxAxisPosition = 2000.0;

// Sets up a table in place. origin holds the plan origin offset (X, Y); an
// offset of 0 becomes two modules. With reset the table is rebuilt empty at
// the module; otherwise a direction whose axis 0 is still 0 has its entries
// 1.. read as spacings (0 for one module). Afterwards the positions strictly
// increase and are rounded to 3 decimals. Fails, changing nothing, when the
// module is not above 0 or so small that the axes would not fit the table,
// or when an axis would lie beyond kMaxAxisPosition; why (Japanese) then
// goes to error.
bool JikuTableSetUp(JikuTable& table, float module, std::array<float, 2>& origin, bool reset,
                    std::string* error = nullptr);

// The set-up of the model's table with the model's module and the plan
// origin. -1 done; 0 when the module is not usable: the reason goes to error
// when given, else it is shown.
int16_t JikuModuleSet(int16_t reset, std::string* error = nullptr);

}  // namespace zel
