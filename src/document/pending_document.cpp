// SEAM: see pending_document.h.
#include "document/pending_document.h"

namespace zel::pending {

namespace {
// A namespace-scope object, so that its hooks are registered from the start.
WallPrints gPrints;
}  // namespace

WallPrints& Prints() { return gPrints; }

void ChainReset() {
    gPrints.printWallSpecTable = nullptr;
}

}  // namespace zel::pending
