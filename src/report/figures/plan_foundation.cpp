/*
 * Draws the foundation figures on level 1: slab panels first where the foundation type calls for
 * them, then ground beams and columns on top. The numbers of the ground beams can carry a load
 * read from each member's p4, which has to be worked out before the first tile is drawn. One
 * shared test decides both whether that preparation runs and whether the loads are printed.
 */
#include "report/figures/plan_foundation.h"

#include <cmath>
#include <string>

#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "loads/derived_values.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "print/vq_print.h"
#include "report/figures/plan_columns_walls.h"
#include "report/figures/plan_draw_ops.h"
#include "report/figures/plan_figure.h"
#include "report/figures/plan_framing.h"
#include "report/open_print_job.h"

namespace zel {

void DrawSlabPanels(int16_t level) {
    VqPrint& prn = ReportPrintEngine();
    VQdezeDado* doc = Document();
    prn.SetPen(-3);
    EachFigureMember(kind::kEyuka, level, [&](int32_t no, const MemberRec& m) {
        if (m.p2 != 0) return;
        // The finish number is stored as a float, so it is rounded to the nearest integer before
        // the lookup.
        const auto finish = static_cast<int16_t>(std::lround(m.p1));
        if (FinishDamyIndex(kind::kEyuka, finish, doc ? doc->Gene() : nullptr) <= 0) return;
        MemberRec p;
        if (RectToPaper(m, p) == 0) return;
        prn.VqLine(p.x1, p.y1, p.x2, p.y2);
        prn.OutPut(p.x1 + 5, p.y1 - 5, "< F" + std::to_string(no) + ">");
    });
    EachUsedPoly(kind::kEyuka3, level, [&](int32_t no, const PolyRec& r) {
        if (r.p2 != 0 || !FigureZonePass(r.zone)) return;
        int16_t label = 0;
        DrawPolyMember(-kind::kEyuka3, level, no, label);
    });
}

namespace {

bool BeamLoadsShown() {
    return Frame().FigureKind == -3 || (JointDesignAvailableHook && JointDesignAvailableHook());
}

}  // namespace

void FoundationBeamLoadsPrepare() {
    if (!BeamLoadsShown()) return;
    // The foundation chapter works them out as well, but prints after the
    // figure: without this the figure shows 0 or the previous run's loads.
    if (VQdezeDado* doc = Document(); doc && doc->Kiso()) doc->Kiso()->FGAxialSum();
}

void DrawFoundationPlan(int16_t /*storey*/) {
    VqPrint& prn = ReportPrintEngine();
    VQdezeDado* doc = Document();
    if (doc && doc->Kiso() && doc->Kiso()->KisoSyubetu() == 2) DrawSlabPanels(1);
    prn.SetPen(2);
    DrawBeams(1, -1, false, BeamLoadsShown());
    // DrawBeams switches to pen 1 for its numbers, so the columns need pen 2 selected again.
    prn.SetPen(2);
    DrawColumns(1, 2, -1);
}

}  // namespace zel
