// SEAM: see pending_deps.h.
#include "app/pending_deps.h"

#include "print/vq_print.h"

namespace zel::pending {

namespace {
int16_t gXYBase = 1;
std::unique_ptr<VqPrint> gEngine;
}  // namespace

void XYBaseSet(int16_t base) { gXYBase = base; }
void PrintEngineSet(std::unique_ptr<VqPrint> engine) { gEngine = std::move(engine); }
VqPrint* PrintEngine() { return gEngine.get(); }

}  // namespace zel::pending
