// SEAM: stand-ins for the searches of other areas that the extents use; the
// extents reach them only through this file:
//   JikuIntervalFind             -> the editor's axis system
//   PolygonSupportMembers, SupportCandidateTrim, RoofSupportFilter,
//   PurlinSupportFilter          -> the load tracing's panel supports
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

// ---- Panel support candidates. One row per kind of the kind list; slot s
// of a row at index s - 1; 0 is an empty or dropped slot.
using SupportTable = std::vector<std::vector<int32_t>>;

// Members of the kinds on the level meeting the inside of the closed outline
// and running along its first edge (zone mask -1 or 0: no zone filter).
// -1 when the first edge has no direction.
int32_t PolygonSupportMembers(int level, const PointList& outline,
                              const std::vector<int16_t>& kinds, SupportTable& table,
                              int16_t zoneMask);
// Triangular outlines: candidates examined minus candidates dropped.
int32_t SupportCandidateTrim(int level, const PointList& outline, const std::vector<int16_t>& kinds,
                             SupportTable& table);
// Roof lists (13, 2, 3): number of non-empty slots left.
int32_t RoofSupportFilter(const std::vector<int16_t>& kinds, SupportTable& table, int level);
// Roof lists: drops beams and cantilevers between a purlin and its nearest
// purlin. Always 0.
int32_t PurlinSupportFilter(const std::vector<int16_t>& kinds, SupportTable& table, int level);

}  // namespace zel::pending
