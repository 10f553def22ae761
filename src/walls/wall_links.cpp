/*
 * Stand-alone answers for a calculation run without a project document: the wind methods report
 * nothing computed, while the column total is read from the stored axial force table.
 */
#include "walls/wall_links.h"

#include <cstddef>

#include "loads/axial_tables.h"

namespace zel {

// Without a document nothing of the wind has been computed.
float WallCalcLinks::WindGx(int16_t) { return 0; }
float WallCalcLinks::WindGy(int16_t) { return 0; }
int16_t WallCalcLinks::WindCalcType() { return 0; }
std::string WallCalcLinks::WindDataCheck2() { return ""; }
int16_t WallCalcLinks::WindCalc() { return -1; }
void WallCalcLinks::MitukeModelMake() {}
std::string WallCalcLinks::WindForceCalc(int16_t, int16_t) { return ""; }

int32_t WallCalcLinks::ColumnLoadTotal(int16_t storey) {
    const auto& totals = ColumnForceTotals[1];
    // Storey 0 or one past the table gives 0 instead of an out-of-range read.
    if (storey < 1 || static_cast<std::size_t>(storey) >= totals.size()) return 0;
    return totals[static_cast<std::size_t>(storey)];
}

}  // namespace zel
