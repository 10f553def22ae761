// Support candidates and support lines of a convex floor, balcony or roof
// region: the members under it, thinned by geometric rules, the number of
// distinct support lines, and those lines clipped to the region in order.
// Used by the editor's panel allocation, the panel checks and the load
// placement of polygonal panels.
#pragma once

#include <cstdint>
#include <vector>

#include "model/polygon.h"
#include "model/records.h"

namespace zel {

// One row per kind of the kind list; slot s of a row at index s - 1; 0 an
// empty or dropped slot. All rows share the width.
using SupportTable = std::vector<std::vector<int32_t>>;

// Line kinds of a support line besides the member kinds.
inline constexpr int16_t kOutlineEdgeLine = 99;
inline constexpr int16_t kApexLine = 999;

// Members of the kinds on the level meeting the inside of the region and
// running along its first edge (zone mask -1 or 0: no zone filter). -1
// when the first edge has no direction.
int32_t PolygonSupportMembers(int16_t level, const PointList& outline,
                              const std::vector<int16_t>& kinds, SupportTable& table,
                              int16_t zoneMask);
// Triangular regions: candidates examined minus candidates dropped.
int32_t SupportCandidateTrim(int16_t level, const PointList& outline,
                             const std::vector<int16_t>& kinds, SupportTable& table);
// Drops the beams and cantilevers with an end strictly inside the
// quadrilateral between two members; the first row is never touched.
void SupportsBetweenDrop(int32_t first, int32_t second, int16_t firstKind, int16_t secondKind,
                         int16_t level, SupportTable& table, const std::vector<int16_t>& kinds);
// Roof lists (13, 2, 3): the number of non-empty slots left.
int32_t RoofSupportFilter(const std::vector<int16_t>& kinds, SupportTable& table, int16_t level);
// Roof lists: drops beams and cantilevers between a purlin and its nearest
// purlin. Always 0.
int32_t PurlinSupportFilter(const std::vector<int16_t>& kinds, SupportTable& table, int16_t level);
// Second-floor framing of a mixed structure: beams of the rows after the
// first no deeper than wide or with an RC beam along them. Non-empty slots left.
int32_t GirdCandidateTrim(const std::vector<int16_t>& kinds, SupportTable& table);
// Number of distinct support lines of the candidates.
int32_t SupportLineCount(const std::vector<int16_t>& kinds, const SupportTable& table,
                         int16_t level);
// The support lines of the region in order across the span (MemberRec
// form; p1 the line kind). Their number.
int32_t SupportLinesMake(const std::vector<int16_t>& kinds, int16_t level, SupportTable& table,
                         std::vector<MemberRec>& lines, const PointList& outline,
                         int16_t shapeClass);
// Orders the lines across the support direction and cuts removed lines off
// the end; the number kept.
int32_t SupportLineSort(int16_t direction, std::vector<MemberRec>& lines);
// -1 when the member lies on or beyond the outermost wall lines of the
// storey below, else the first wall of that storey it runs along, else 0.
int32_t WallLineUnderMember(int16_t level, int16_t kind, int32_t no);
// Smallest and largest x of the storey's walls along y, smallest and largest
// y of those along x; false when any of the four is missing.
bool OuterWallLines(int16_t storey, float& minX, float& minY, float& maxX, float& maxY);
// Number of support lines of a polygonal panel (kinds 50, 51, 52).
int32_t PolygonSupportCount(const PolyRec& rec, int16_t level, int16_t regionKind);

// Number of distinct support lines under a floor, balcony or roof panel
// (kinds 20, 21, 22, 50, 51, 52); cantilevers are not counted.
int16_t PanelSupportCount(int kind, int level, int32_t no);

}  // namespace zel
