// The frame of the storey-drift table that the seismic and wind force
// chapters fill: a column of storeys and one column per direction.
#pragma once

#include <cstdint>

namespace zel {

class VqPrint;

// Draws at x 5 from y a grid of columns 10, 77.5 and 77.5 mm and count + 2
// rows of 10 mm: the direction headers, "階" and the header of the mode (2
// drift with stiffness ratio, 1 drift, 0 Qi/Pi alone), then the storeys
// from the top down. Returns the y of the first data row and moves y below
// the table; when it does not fit nothing is drawn, y stays and the result
// is the bottom it would have had.
float PrintDriftTable(VqPrint& p, int16_t count, float& y, int16_t mode);

}  // namespace zel
