// SEAM: see pending_members.h.
#include "members/pending_members.h"

namespace zel::pending {

namespace {
// A namespace-scope object, so that its hooks are registered from the start.
ColmSteps gColmSteps;
}  // namespace

ColmSteps& ColmCalcs() { return gColmSteps; }

void ColmCalcsReset() { gColmSteps.starderdCalc = nullptr; }

}  // namespace zel::pending
