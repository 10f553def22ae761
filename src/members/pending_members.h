// SEAM: the wind-resisting beam list of the beam design dialog is not in
// the program yet. Each entry stands for one
// routine of those lists and does the least the batch needs of it; the
// work that brings the real routine deletes its entry here.
#pragma once

#include <string>

namespace zel {

class GirdDesign;

namespace pending {

// Fills the wind-resisting beam list. Stand-in: nothing shown.
void WindListFill(GirdDesign& d);

}  // namespace pending
}  // namespace zel
