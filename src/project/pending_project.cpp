// SEAM: see pending_project.h.
#include "project/pending_project.h"

namespace zel::pending {

PendingState& State() {
    static PendingState state;
    return state;
}

void ResetState() { State() = PendingState{}; }

}  // namespace zel::pending
