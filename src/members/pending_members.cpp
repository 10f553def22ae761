// SEAM: see pending_members.h.
#include "members/pending_members.h"

#include "members/gird_design.h"
#include "members/vqbeam.h"
#include "model/wooddata.h"

namespace zel::pending {

std::string RegListFill(GirdDesign&) { return ""; }

void RegFromRows(GirdDesign&) {}

void RegListToBeam(GirdDesign&) {}

void BendGirdRegister(GirdDesign& d) {
    VQBeam* beam = d.Beam();
    if (!beam) return;
    for (int16_t level = 2; level <= gModel.StoreyCount; ++level) {
        for (int32_t r = 1; r <= d.GirdRowCount(level); ++r) {
            const GirdResultRow& g = d.GirdRow(level, r);
            if (g.x1 != 0 && g.loadCode >= 10000)
                beam->BendGirdAdd(g.x1, g.y1, g.x2, g.y2, level, g.number);
        }
        for (int32_t r = 1; r <= d.CantiRowCount(level); ++r) {
            const GirdResultRow& g = d.CantiRow(level, r);
            if (g.x1 != 0 && g.loadCode >= 10000)
                beam->BendGirdAdd(g.x1, g.y1, g.x2, g.y2, level, g.number);
        }
    }
}

void WindListFill(GirdDesign&) {}

}  // namespace zel::pending
