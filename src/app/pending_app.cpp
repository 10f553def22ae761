// SEAM: see pending_app.h.
#include "app/pending_app.h"

namespace zel::pending {

namespace {
int16_t gXYBase = 1;
}  // namespace

void XYBaseSet(int16_t base) { gXYBase = base; }

}  // namespace zel::pending
