// Section changes over the batch list of the beam design dialog without
// its window: the storey standard, one width or depth replaced on a level,
// the ratio-based re-search, the change of selected rows and the
// recalculation with the entered depths. Each change
// makes the other pieces of a beam follow and re-registers the registered
// beams.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zel {

class GirdDesign;

// True when the species differs from the beam species the column design
// takes for the level, on a level below the storey count: the user is
// asked before the standard is set.
bool StanderdSpeciesDiffers(GirdDesign& d, int16_t level, int16_t species);
// The level's standard width, depth and species into the beam object.
void StanderdBDSet(GirdDesign& d, int16_t level, int16_t B, int16_t D, int16_t species);
// The listed rows of the level searched anew from the standard section;
// the other pieces of each beam follow, then the cross-beam check. False
// with nothing listed (the caller runs the batch of the level instead).
bool StanderdBDCalc(GirdDesign& d, int16_t level, int16_t B, int16_t D, int16_t species);

// Selected rows of the listed level an individual change takes (in list
// order). A row already at the new section is left out; the rows of a
// beam not carrying bearing walls take the new section at once, those of
// one carrying them wait for the calculation.
struct GirdEditPick {
    std::vector<int32_t> taken;
    std::vector<size_t> unchangedLines;  // list lines (0-based) left out
    int32_t walls = 0;                   // taken rows of beams carrying bearing walls
};
GirdEditPick EditRowsPick(GirdDesign& d, const std::vector<bool>& selected, int16_t B, int16_t D,
                          int16_t species);
// The report before the change; with rows taken it ends in the question.
std::string EditRowsReport(const GirdEditPick& pick);
// Recalculates the taken rows with the new section (a row that must be
// deeper passes its depth on to the next) and makes their beams follow;
// the number of rows over ratio 1.
int32_t EditRowsCalc(GirdDesign& d, const GirdEditPick& pick, int16_t B, int16_t D,
                     int16_t species);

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
