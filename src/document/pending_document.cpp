// SEAM: see pending_document.h.
#include "document/pending_document.h"

namespace zel::pending {

namespace {
// A namespace-scope object, so that its hooks are registered from the start.
ChainCalcs gChain;
WallPrints gPrints;
}  // namespace

int16_t& ReportPrinting() {
    static int16_t printing = 0;
    return printing;
}

ChainCalcs& Chain() { return gChain; }
WallPrints& Prints() { return gPrints; }

void ChainReset() {
    gChain.shdCalc = nullptr;
    gPrints.printPlanFigure = nullptr;
    gPrints.printWallSpecTable = nullptr;
    gPrints.setChapterTitle = nullptr;
    gPrints.bendWallPrint = nullptr;
}

}  // namespace zel::pending
