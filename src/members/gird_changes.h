// Section changes over the batch list of the beam design dialog without
// its window: one width or depth replaced on a level, the ratio-based
// re-search and the recalculation with the entered depths. Each change
// makes the other pieces of a beam follow and re-registers the registered
// beams.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace zel {

class GirdDesign;

// Rows of the level listed with width fromB (new depth: the row's minD)
// or minD fromD (new width: the row's) get toB / toD; a depth below the
// width is raised to it. After a depth change the cross-beam check runs.
// The number of rows changed.
int32_t ListSizeChange(GirdDesign& d, int16_t level, int16_t fromB, int16_t fromD, int16_t toB,
                       int16_t toD);

// Rows of the listed level a ratio-based re-search takes: above r1 when
// r1 > r2, above r1 and at most r2 when r1 < r2, none when equal; and the
// other pieces of their beams, each with the taken row it follows.
struct GirdRatioPick {
    std::vector<int32_t> taken;
    std::vector<std::pair<int32_t, int32_t>> same;  // row, taken row it follows
};
GirdRatioPick RatioRowsPick(GirdDesign& d, float r1, float r2);
// Re-searches the taken rows with every ratio limit at r1, gives the
// following pieces their sections; the limits are the saved ones again.
void RatioRowsChange(GirdDesign& d, const GirdRatioPick& pick, float r1);

// Rows of the listed level whose minD is below their D.
std::vector<int32_t> Min2DRows(GirdDesign& d);
// Recalculates them with their D; the number of listed rows whose minD is
// then above D.
int32_t Min2DCalc(GirdDesign& d, const std::vector<int32_t>& rows);

}  // namespace zel
