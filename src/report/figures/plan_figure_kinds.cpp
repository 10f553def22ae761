/*
 * Maps a plan-figure kind to its drawing functions and runs the steps of one tile in a fixed
 * order: placement, title line, axis grid, members. PlanFigureDispatch takes the kind from the
 * shared frame and finds the drawer through PlanFigureRowOf; a null drawer leaves the tile with
 * its title and grid. Kinds 6 and 16 can go on through DrawAs, which overwrites the kind in the
 * frame, so the dispatcher puts it back before it returns.
 */
#include "report/figures/plan_figure_kinds.h"

#include <array>

#include "common/apptype.h"
#include "document/vqdezedado.h"
#include "report/figures/plan_axis_grid.h"
#include "report/figures/plan_columns_walls.h"
#include "report/figures/plan_floor_area.h"
#include "report/figures/plan_foundation.h"
#include "report/figures/plan_legends.h"
#include "report/figures/plan_summaries.h"
#include "report/figures/plan_zone_map.h"
#include "report/figures/plan_framing.h"
#include "report/open_print_job.h"

namespace zel {

namespace {

// One row per kind. The drawers, legends and summaries of each kind are
// filled in here as they come into the program.
const std::array<PlanFigureRow, 21> kRows = {{
    {.kind = 1, .drawTile = DrawFramingPlan, .legend = FigureLegend},
    {.kind = 2, .drawTile = DrawFloorAreaFigure, .summaryPrepare = SummaryPrepare, .summaryPrint = SummaryPrint},
    {.kind = 3, .drawTile = DrawSeismicWeightFigure, .legend = FigureLegend, .summaryPrepare = SummaryPrepare, .summaryPrint = SummaryPrint},
    {.kind = 4, .drawTile = DrawWallLayoutTile, .legend = FigureLegend, .summaryPrepare = SummaryPrepare, .summaryPrint = SummaryPrint},
    {.kind = 5, .legend = FigureLegend, .summaryPrepare = SummaryPrepare, .summaryPrint = SummaryPrint},
    {.kind = 6, .legend = FigureLegend, .summaryPrepare = SummaryPrepare, .summaryPrint = SummaryPrint},
    {.kind = 7, .legend = FigureLegend, .summaryPrepare = SummaryPrepare, .summaryPrint = SummaryPrint},
    {.kind = 8, .legend = FigureLegend, .summaryPrepare = SummaryPrepare, .summaryPrint = SummaryPrint},
    {.kind = 9, .drawTile = DrawColumnNumbersTile, .legend = FigureLegend},
    {.kind = 10, .summaryPrint = SummaryPrint},
    {.kind = 11, .summaryPrint = SummaryPrint},
    {.kind = 12, .drawTile = DrawColumnJointTile, .legend = FigureLegend, .summaryPrepare = SummaryPrepare, .summaryPrint = SummaryPrint},
    {.kind = 16, .legend = FigureLegend, .summaryPrepare = SummaryPrepare, .directionSummary = PerfWallSummaryPrint, .afterStoreys = PerfBonusPrint},
    {.kind = 17, .drawTile = DrawBeamFigureTile, .legend = FigureLegend},
    {.kind = 18, .drawTile = DrawReportColumnsTile, .legend = FigureLegend},
    {.kind = 19, .drawTile = DrawBeamFigureTile},
    {.kind = -1, .drawTile = DrawZoneMapTile},
    {.kind = -2, .drawTile = DrawFoundationPlan, .legend = FigureLegend},
    {.kind = -3, .drawTile = DrawFoundationPlan, .legend = FigureLegend},
    {.kind = -4, .drawTile = DrawOutlinePlanTile},
    {.kind = -13, .legend = FigureLegend, .summaryPrepare = SummaryPrepare, .summaryPrint = SummaryPrint},
}};

// Stands outside kRows and is reached by its own test in PlanFigureRowOf. Unlike the row of -13 it
// has neither a legend nor a summaryPrepare.
const PlanFigureRow kWallRatioY{.kind = -15, .summaryPrint = SummaryPrint};
const PlanFigureRow kNone{};

// The tile drawn again as another kind: placement, title line, grid, drawers.
void DrawAs(PlanFigureKind kind, int16_t storey, int16_t xs, int16_t ys, int16_t xe, int16_t ye) {
    PlanFrame& f = Frame();
    // The frame is shared, so the new kind stays in force after the return; the caller has to
    // restore the old one.
    f.FigureKind = kind;
    TilePlacement(f, ReportPrintEngine());
    PrintFigureTitleLine(storey);
    DrawAxisGrid(xs, xe, ys, ye, 1);
    if (const auto draw = PlanFigureRowOf(kind).drawTile) draw(storey);
}

// Kind 6 is drawn again by loading direction with the quasi-walls switched
// on, except in application type 3.
bool WallsByDirection() {
    VQdezeDado* doc = Document();
    if (!doc || CurrentAppType == 3) return false;
    return doc->CalcCondition_V(0) != 0 || doc->CalcCondition_V(1) != 0;
}

}  // namespace

// The reference is to a constant that lives as long as the program, so it may be kept. A kind
// without a row gets kNone, whose pointers are all null: test a pointer before calling it.
const PlanFigureRow& PlanFigureRowOf(PlanFigureKind kind) {
    if (kind == -15) return kWallRatioY;
    for (const PlanFigureRow& r : kRows)
        if (r.kind == kind) return r;
    return kNone;
}

void PlanFigureDispatch(int16_t storey, int16_t xs, int16_t ys, int16_t xe, int16_t ye) {
    PlanFrame& f = Frame();
    // A copy, because DrawAs changes the frame's kind while the tests below still need the one the
    // tile began with.
    const PlanFigureKind kind = f.FigureKind;
    TilePlacement(f, ReportPrintEngine());
    PrintFigureTitleLine(storey);
    // The zone map and the wall-ratio figures draw the grid over their fills.
    const bool gridLater = kind == -1 || kind == -13 || kind == -15;
    // The axes arrive as xs, ys, xe, ye but the grid takes them as xs, xe, ys, ye.
    DrawAxisGrid(xs, xe, ys, ye, gridLater ? 0 : 1);
    if (const auto draw = PlanFigureRowOf(kind).drawTile) draw(storey);
    if (kind == -13 || kind == -15) DrawAxisGrid(xs, xe, ys, ye, 1);
    // Kind 16 always goes on to both directions, kind 6 only when WallsByDirection agrees. The
    // quantities of kind 16 are printed while the frame still says 11.
    if ((kind == 6 && WallsByDirection()) || kind == 16) {
        DrawAs(10, storey, xs, ys, xe, ye);
        DrawAs(11, storey, xs, ys, xe, ye);
        if (kind == 16) {
            if (const auto quasi = PlanFigureRowOf(16).directionSummary) quasi(storey);
        }
        // Without this the next tile of the figure would be dispatched as kind 11.
        f.FigureKind = kind;
    }
    // Changed only after the tile is drawn; kinds other than -2 and -3 leave the flag as it is.
    if (kind == -3) f.SummaryFlag = 1;
    if (kind == -2) f.SummaryFlag = 0;
}

}  // namespace zel
