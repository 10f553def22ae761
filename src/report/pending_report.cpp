// SEAM: see pending_report.h.
#include "report/pending_report.h"

#include "print/vq_print.h"

namespace zel::pending {

namespace {
std::unique_ptr<VqPrint> gEngine;
}  // namespace

void PrintEngineSet(std::unique_ptr<VqPrint> engine) { gEngine = std::move(engine); }
VqPrint* PrintEngine() { return gEngine.get(); }

}  // namespace zel::pending
