// Area load placement: a floor, balcony or roof rectangle handed to the
// member that carries it; a polygonal area turned into a rectangle, three
// point loads (a triangle) or slices at the supports of its member.
#pragma once

#include <cstdint>
#include <vector>

#include "loads/panel_supports.h"
#include "model/records.h"

namespace zel {

// Places a rectangle area (direction 3 or 4) of load kind 20, 21 or 22
// with unit load we (N/m2) on level L.
void AreaLoadPlace(const MemberRec& rect, int16_t level, int16_t loadKind, int32_t we);

// Places a polygon area of kind 50, 51 or 52. The load placed (N); -1 when
// no member carries it; 0 when nothing could be placed.
int32_t PolygonAreaLoadPlace(const PolyRec& poly, int16_t level, int16_t kind, int32_t we,
                             int32_t number);

// Slices of a polygon at the supports of its first carrying member, each a
// point load on it; f the direction code of the first edge (1 or 2). The
// load of the slices (N).
int32_t PolygonSliceLoadPlace(const PolyRec& poly, int16_t f, int16_t level,
                              const std::vector<int16_t>& kinds, const SupportTable& table,
                              int16_t kind, int32_t we, int16_t shape, int32_t number);

}  // namespace zel
