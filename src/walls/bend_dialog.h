// What the walls-on-beams dialog shows and edits, without a window: the rows
// of its two lists, the section and E·I edits of a supporting beam written
// straight into the model, the species check and the calculation job.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "walls/vqbendwall.h"

namespace zel {

class ProgressTarget;

// One row of a list without its leading row number.
using BendRow = std::vector<std::string>;

// Walls on beams: storey, En, Hn, X1, Y1, X2, Y2, the bearing wall's
// multiplier, the quasi-wall's multiplier, and two empty factor cells.
std::vector<BendRow> BendWallRows(VQBendWall& bw, VQEJiku* jiku, ProjectData* owner);
// Supporting beams: storey, reference, X1, Y1, X2, Y2, then BendGirdCells.
std::vector<BendRow> BendGirdRows(VQBendWall& bw);
// The B, D and species (or "---", "---", E·I) cells of a beam.
BendRow BendGirdCells(int16_t storey, GirdRef ref);
// A factor cell: the plain number, "???" for 0.
std::string BendFactorText(float value);

// The species number a beam row holds; 0 for beams carrying an E·I.
int16_t BendRowSpecies(const BendRow& row);
// Every row's species within the database; otherwise the message box and false.
bool WoodIndexCheck(const std::vector<BendRow>& rows);

enum class BendEdit { kNone, kSection, kEi, kEiRefused };
// Applies a section (or, for an RC beam or a storey-2 cantilever of a mixed
// structure, the E·I) to one beam of the model; nothing when B, D or the
// species is 0, or when the E·I is not in (0, 30000).
BendEdit BendGirdEdit(int16_t storey, GirdRef ref, float b, float d, int16_t species, float ei);

// The calculation and its chapter as a print job of its own; calcFlag 1
// re-collects the walls first and becomes 1 when pages were printed. The
// findings are shown after the chapter. True when pages were printed.
bool BendCalcJob(VQBendWall& bw, int16_t& calcFlag, intptr_t window,
                 std::shared_ptr<ProgressTarget> progress);

}  // namespace zel
