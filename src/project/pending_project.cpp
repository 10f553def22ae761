// SEAM: see pending_project.h.
#include "project/pending_project.h"

namespace zel::pending {

PendingState& State() {
    static PendingState state;
    return state;
}

void ResetState() { State() = PendingState{}; }

void ModuleChange(float module) {
    if (State().moduleChange) State().moduleChange(module);
}

int16_t EZoneDialog(bool& special) {
    special = false;
    return State().eZoneDialog ? State().eZoneDialog(special) : 0;
}

void SpecEditor(int16_t index) {
    if (State().specEditor) State().specEditor(index);
}

}  // namespace zel::pending
