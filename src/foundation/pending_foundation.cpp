// SEAM: see pending_foundation.h.
#include "foundation/pending_foundation.h"

namespace zel::pending {

namespace {
// A namespace-scope object, so that its hooks are registered from the start.
KisoSteps gKisoCalcs;
}  // namespace

KisoSteps& KisoCalcs() { return gKisoCalcs; }

void KisoCalcsReset() {
    gKisoCalcs.fgLongStress = nullptr;
    gKisoCalcs.fgBarCalc = nullptr;
}

}  // namespace zel::pending
