// SEAM: see pending_calc.h.
#include "document/pending_calc.h"

namespace zel::pending {

namespace {
// A namespace-scope object, so that its hooks are registered from the start.
CalcSteps gCalcs;
}  // namespace

CalcSteps& Calcs() { return gCalcs; }

void CalcsReset() {
    CalcSteps& c = gCalcs;
    c.kisoLength = nullptr;
    c.kisoBetaArea = nullptr;
}

}  // namespace zel::pending
