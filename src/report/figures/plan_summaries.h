// The result summaries of the plan figures: calculation texts printed below
// each storey's figure, the per-line force and check-ratio tables of the
// vertical-plane and diaphragm figures, and the quasi-wall quantities and
// surcharge judgement of the housing-performance figures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/worked_figure.h"

namespace zel {

// Fills the frame's summary texts for its figure kind; above 0 when a
// summary follows each storey.
int16_t SummaryPrepare();
// The summary of a storey (when the frame's flag is above 0), then 10 mm
// down; the next figure block starts there.
void SummaryPrint(int16_t storey);

// Place of row r, storey s in the frame's summary texts of the kinds whose
// texts have rows (4, 6, 16, -13).
size_t SummaryCell(int16_t row, int16_t storey);

// The tables of the vertical-plane (kind 7) and diaphragm (kind 8) figures,
// by storey: X into textX, Y into textY. 1 when built, 0 with a single
// loading case.
int16_t VerticalPlaneSummary(std::vector<std::string>& textX, std::vector<std::string>& textY);
int16_t DiaphragmSummary(std::vector<std::string>& textX, std::vector<std::string>& textY);
// The diaphragm table of one storey and direction (1 Y, 2 X) from the
// stress tables of the cases 1..n (index 0 unused in both dimensions): a
// section row per case's EQ, WQ and ratio, labelled by the last case's
// positions; it stops at a position 0, or after the label of a section
// without seismic force in case 1, else the last position closes it.
std::string DiaphragmTableText(int16_t direction, int16_t count,
                               const std::vector<std::vector<float>>& eq,
                               const std::vector<std::vector<float>>& wq,
                               const std::vector<std::vector<WorkedFigure>>& ratio,
                               const std::vector<std::vector<float>>& position);

// The shares of the lines with Ld above 0 of a storey, direction (1 Y, 2 X)
// and case, from index 1 in line order: seismic and wind (N), Ld and
// position (m). The shares whose torsion factors were not worked out are
// taken at the neutral 1, lower bounds: the kinds so taken
// (kSeismicLowerBound | kWindLowerBound), 0 for none.
inline constexpr int16_t kSeismicLowerBound = 1, kWindLowerBound = 2;
int16_t WallLineData(int16_t storey, int16_t direction, int16_t loadCase, std::vector<float>& seismic,
                     std::vector<float>& wind, std::vector<float>& ld, std::vector<float>& position);
// The diaphragm stress table of a storey, direction (1 Y, 2 X) and case:
// EQ, WQ (N) and the ratio (not worked out where no section could be
// judged) of sections 1..count-1 and the positions 1..count (index 0
// unused). The count; 0 for another direction.
int16_t HorizonStressData(int16_t storey, int16_t direction, int16_t loadCase,
                          std::vector<float>& eq, std::vector<float>& wq,
                          std::vector<WorkedFigure>& ratio, std::vector<float>& position);

// Quasi-wall quantities of a storey (kinds 10 and 11, application type 3).
void PerfWallSummaryPrint(int16_t storey);
// The surcharge judgement after the last storey of kind 16.
void PerfBonusPrint();
// Wall-ratio texts of a storey; row 2 the X direction, 1 the Y direction.
void WallRatioSummaryPrint(int16_t storey, int16_t row);

}  // namespace zel
