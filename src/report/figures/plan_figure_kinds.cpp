#include "report/figures/plan_figure_kinds.h"

#include <array>

#include "common/apptype.h"
#include "document/vqdezedado.h"
#include "report/figures/plan_axis_grid.h"
#include "report/figures/plan_columns_walls.h"
#include "report/figures/plan_diaphragm.h"
#include "report/figures/plan_foundation.h"
#include "report/figures/plan_framing.h"
#include "report/figures/plan_wall_direction.h"
#include "report/open_print_job.h"

namespace zel {

namespace {

// One row per kind. The drawers, legends and summaries of each kind are
// filled in here as they come into the program.
const std::array<PlanFigureRow, 21> kRows = {{
    {.kind = 1, .drawTile = DrawFramingPlan},
    {.kind = 2},
    {.kind = 3},
    {.kind = 4, .drawTile = DrawWallLayoutTile},
    {.kind = 5, .drawTile = DrawDiaphragmLayoutTile},
    {.kind = 6},
    {.kind = 7},
    {.kind = 8, .drawTile = DrawDiaphragmStressTile},
    {.kind = 9, .drawTile = DrawColumnNumbersTile},
    {.kind = 10, .drawTile = DrawWallsXTile},
    {.kind = 11, .drawTile = DrawWallsYTile},
    {.kind = 12, .drawTile = DrawColumnJointTile},
    {.kind = 16},
    {.kind = 17, .drawTile = DrawBeamFigureTile},
    {.kind = 18, .drawTile = DrawReportColumnsTile},
    {.kind = 19, .drawTile = DrawBeamFigureTile},
    {.kind = -1},
    {.kind = -2, .drawTile = DrawFoundationPlan},
    {.kind = -3, .drawTile = DrawFoundationPlan},
    {.kind = -4},
    {.kind = -13},
}};

const PlanFigureRow kWallRatioY{.kind = -15};
const PlanFigureRow kNone{};

// The tile drawn again as another kind: placement, title line, grid, drawers.
void DrawAs(PlanFigureKind kind, int16_t storey, int16_t xs, int16_t ys, int16_t xe, int16_t ye) {
    PlanFrame& f = Frame();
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

const PlanFigureRow& PlanFigureRowOf(PlanFigureKind kind) {
    if (kind == -15) return kWallRatioY;
    for (const PlanFigureRow& r : kRows)
        if (r.kind == kind) return r;
    return kNone;
}

void PlanFigureDispatch(int16_t storey, int16_t xs, int16_t ys, int16_t xe, int16_t ye) {
    PlanFrame& f = Frame();
    const PlanFigureKind kind = f.FigureKind;
    TilePlacement(f, ReportPrintEngine());
    PrintFigureTitleLine(storey);
    // The zone map and the wall-ratio figures draw the grid over their fills.
    const bool gridLater = kind == -1 || kind == -13 || kind == -15;
    DrawAxisGrid(xs, xe, ys, ye, gridLater ? 0 : 1);
    if (const auto draw = PlanFigureRowOf(kind).drawTile) draw(storey);
    if (kind == -13 || kind == -15) DrawAxisGrid(xs, xe, ys, ye, 1);
    if ((kind == 6 && WallsByDirection()) || kind == 16) {
        DrawAs(10, storey, xs, ys, xe, ye);
        DrawAs(11, storey, xs, ys, xe, ye);
        if (kind == 16) {
            if (const auto quasi = PlanFigureRowOf(16).directionSummary) quasi(storey);
        }
        f.FigureKind = kind;
    }
    if (kind == -3) f.SummaryFlag = 1;
    if (kind == -2) f.SummaryFlag = 0;
}

}  // namespace zel
