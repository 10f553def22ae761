// SEAM: see pending_project.h.
#include "project/pending_project.h"

namespace zel::pending {

namespace {
// A namespace-scope object, so that its hooks are registered from the start.
PendingState gState;
}  // namespace

PendingState& State() { return gState; }

void ResetState() { gState.rogoMark = nullptr; }

}  // namespace zel::pending
