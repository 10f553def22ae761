// SEAM: the parts of the floor plan and the drawings that are not in the
// program yet. Each entry stands for one routine of its owner, writes
// nothing and records that it was asked; the work that brings the real
// routine deletes its entry here and calls the real one.
//
//   foundation plan:  the foundation plan as a file of its own (kNotAvailable)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cad/floor_plan.h"
#include "cad/jwcad.h"
#include "cad/vqdxf.h"

namespace zel::pending {

// What the stand-ins were asked, in order: the routine's name and the
// level (0 when it takes none). Tests read and clear it.
struct DrawingCall {
    std::string name;
    int16_t level = 0;
};
std::vector<DrawingCall>& DrawingCalls();

// ---- drawings of their own: not available yet ----
// The text the dialog shows instead of a drawing that is not available.
inline constexpr const char* kNotAvailable = "この図面の作成にはまだ対応していません。";

}  // namespace zel::pending
