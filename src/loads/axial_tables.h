// The column axial forces the calculation chains leave in the work folder:
// per vertical load case "NC.10" + case and per horizontal case "NV.10" +
// case, 4-byte whole newtons storey by storey over every column slot; and
// the storey sums of the vertical run that the foundation design reads.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zel {

// Sums of the column axial forces per vertical load case 1..4 and storey
// 0..3 ([case][storey]; case 0 unused), filled by the vertical axial-force
// run; the foundation design copies storey 1 into storey 0.
using ColumnForceTable = std::array<std::array<int32_t, 4>, 5>;
inline ColumnForceTable ColumnForceTotals{};

// The forces read back from the work files: mode 1 the vertical table
// (case 1..4, storey 1..3, slot 1..columns), mode 2 the horizontal one
// (case 1..4, storey 1..3, direction 1..2, slot 1..columns); zeros where a
// file holds nothing.
struct AxialTable {
    int16_t mode = 0;
    int32_t columns = 0;
    std::vector<int32_t> values;
    int32_t At(int16_t loadCase, int16_t storey, int16_t direction, int32_t slot) const;
    int32_t At(int16_t loadCase, int16_t storey, int32_t slot) const {
        return At(loadCase, storey, 1, slot);
    }
    void Set(int16_t loadCase, int16_t storey, int16_t direction, int32_t slot, int32_t value);
};

// Reads the NC (mode 1) or NV (mode 2) files of cases 1..4 that exist in
// the work folder, storeys 1..the storey count, over the slot capacity of
// the column array. The number of records read from the last file read; 0
// when none exists, one cannot be read, or one holds fewer records than
// storeys x slots (x 2 directions): written before columns were added.
int32_t ColmAxialTableRead(int16_t mode, AxialTable& table);

}  // namespace zel
