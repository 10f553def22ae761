/*
 * Keeps one process-wide list of drawing requests; both KisoFuseBody overloads ignore their
 * arguments and append their name with level 0, in call order.
 */
#include "cad/pending_drawings.h"

namespace zel::pending {

std::vector<DrawingCall>& DrawingCalls() {
    static std::vector<DrawingCall> calls;
    return calls;
}

namespace {
void Asked(const char* name, int16_t level = 0) { DrawingCalls().push_back({name, level}); }
}  // namespace

void KisoFuseBody(VQDxf&, DxfFile&, const HardwareLabels&) { Asked("KisoFuseBody"); }
void KisoFuseBody(jwcad&, JwFile&, const HardwareLabels&) { Asked("KisoFuseBody"); }

}  // namespace zel::pending
