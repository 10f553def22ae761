// SEAM: stand-ins for the searches of other areas that the extents use; the
// extents reach them only through this file:
//   JikuIntervalFind             -> the editor's axis system
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/polygon.h"
#include "model/records.h"

namespace zel::pending {

// ---- Axis system: index g of the axis interval (position(g-1), position(g)]
// holding the coordinate; 0 at or before axis 0, N-1 at or beyond the last
// axis N. Direction 0 x, 1 y.
int16_t JikuIntervalFind(float p, int16_t direction);

}  // namespace zel::pending
