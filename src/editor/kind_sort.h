// Sorting a member kind back into its standard order after edits.
#pragma once

#include <cstdint>

namespace zel {

// Kind 0 sorts every kind 1 to 28; a rectangle area kind (17 to 22, 25, 26)
// sorts itself and its polygon twin (+30); a polygon kind (47 to 49, 51,
// 52, 55, 56) itself and its rectangle twin (-30); any other kind itself.
void KindSort(int16_t kind);

}  // namespace zel
