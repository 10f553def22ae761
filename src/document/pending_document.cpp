// SEAM: see pending_document.h.
#include "document/pending_document.h"

namespace zel::pending {

namespace {
// A namespace-scope object, so that its hooks are registered from the start.
ChainCalcs gChain;
}  // namespace

int16_t& ReportPrinting() {
    static int16_t printing = 0;
    return printing;
}

ChainCalcs& Chain() { return gChain; }

void ChainReset() {
    gChain.shdCalc = nullptr;
}

}  // namespace zel::pending
