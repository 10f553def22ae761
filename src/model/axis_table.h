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

// Axes a set-up left out (first and last index; none when first is 0).
struct AxisDropped {
    int first = 0, last = 0;
};

// Sets up a table in place. origin holds the plan origin offset (X, Y); an
// offset of 0 becomes two modules. With reset the table is rebuilt empty at
// the module; otherwise a direction whose axis 0 is still 0 has its entries
// 1.. read as spacings (0 for one module). Afterwards the positions strictly
// increase and are rounded to 3 decimals, and the table's stored axes are
// those read or set up (at least the axes covering kAxisCoverLength). Fails,
// changing nothing, when the module is not above 0 or so small that the
// axes would not fit the table, or when an axis would lie beyond
// kMaxAxisPosition; why (Japanese, naming the axis) then goes to error.
// With dropped given, trailing axes at the module spacing beyond the cover
// that would lie beyond kMaxAxisPosition are left out instead (a file
// written with the axes the plan view had appended) and named there.
bool JikuTableSetUp(JikuTable& table, float module, std::array<float, 2>& origin, bool reset,
                    std::string* error = nullptr, AxisDropped* dropped = nullptr);

// The set-up of the model's table with the model's module and the plan
// origin. -1 done; 0 when the module is not usable: the reason goes to error
// when given, else it is shown. With note given, trailing axes at the
// module spacing beyond kMaxAxisPosition are left out, and note says which.
int16_t JikuModuleSet(int16_t reset, std::string* error = nullptr, std::string* note = nullptr);

// The last axis a save writes: the stored axes and any axis whose spacing
// differs from the module, within the table.
int JikuStoredLast(const JikuTable& table, float module);

// Whether a spacing (m) differs from the module enough to be written.
bool JikuSpacingStored(double spacing, float module);

}  // namespace zel
