// SEAM: stand-in for the editor's axis-number base, which the main window
// keeps; start-up sets it here.
#pragma once

#include <cstdint>

namespace zel::pending {

// The editor's axis-number base (XYBase).
void XYBaseSet(int16_t base);

}  // namespace zel::pending
