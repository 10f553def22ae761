// SEAM: the steps of the projected-area model whose work has not landed;
// the model reaches them only through this file. Each does nothing until its
// work replaces it:
//   the projected-area dialog's item list: WindItemListFill
#pragma once

#include <cstdint>

namespace zel::pending {

inline void WindItemListFill() {}

}  // namespace zel::pending
