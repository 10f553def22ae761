// What each plan-figure kind draws: its tile drawers, its legend block and
// its result summary, one row per kind. A part that is not in the program
// yet is left empty in its row: the frame then draws the tile's title line
// and grid alone, keeps no room for a legend and prints no summary.
#pragma once

#include <cstdint>

#include "report/figures/plan_figure.h"

namespace zel {

struct PlanFigureRow {
    PlanFigureKind kind = 0;
    // The members of one tile of storey s, after its title line and grid.
    void (*drawTile)(int16_t storey) = nullptr;
    // The legend block of a kind below the figure's titles; with measure
    // set nothing is printed and the block's height (mm) comes back.
    float (*legend)(PlanFigureKind kind, bool measure) = nullptr;
    // Prepares the summary texts once per figure: above 0 when a summary
    // follows each storey.
    int16_t (*summaryPrepare)() = nullptr;
    // The summary after the tiles of a storey.
    void (*summaryPrint)(int16_t storey) = nullptr;
    // Kind 16: the Y-direction quasi-wall quantities after a storey's tile
    // drawn as kinds 10 and 11; and the surcharge text after the storeys.
    void (*directionSummary)(int16_t storey) = nullptr;
    void (*afterStoreys)() = nullptr;
};

// The row of a kind; a row with nothing in it for a kind not in the table.
const PlanFigureRow& PlanFigureRowOf(PlanFigureKind kind);

// Draws one tile: its placement, title line and axis grid, then the kind's
// drawers (kinds 6 and 16 go on as the direction kinds 10 and 11).
void PlanFigureDispatch(int16_t storey, int16_t xs, int16_t ys, int16_t xe, int16_t ye);

}  // namespace zel
