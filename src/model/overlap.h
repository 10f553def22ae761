// Overlap checks of the members of one level: point members at one position,
// line members sharing a length on one line, area rectangles reaching into
// each other, and a polygon seismic area being edited against the other
// seismic areas of its level. Each returns the findings as text, one line
// (ending in CR LF) per finding; an empty text means no overlap.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/records.h"

namespace zel {

// The member-overlap step of the batch calculation: reports nothing.
std::string MemberOverlapCheck(int16_t mode, int16_t flag);

// level 0: every level; other 0: the same kind.
std::string PointOverlapCheck(int16_t level, int16_t kind, int16_t other);
std::string LineOverlapCheck(int16_t level, int16_t kind, int16_t other);
// shrink 1: touching rectangles pass.
std::string AreaOverlapCheck(int16_t level, int16_t kind, int16_t other, int16_t shrink);
// The polygon `rec` of kind `kind`, number `index` on `level`, against the
// seismic areas of the level; the first finding, else "".
std::string PolygonOverlapCheck(int16_t kind, int16_t level, int32_t index, const PolyRec& rec);
// Every polygon of a seismic polygon kind (47, 48, 49) on the level against
// the rectangles of its rectangle twin and the other polygons of its kind;
// each pair reported once.
std::string PolygonKindOverlapCheck(int16_t level, int16_t kind);

// "K階の<p>:NoA と <q>:NoB が重複" and its variants, ending in CR LF; ""
// for a member against itself.
std::string OverlapMessage(int16_t p, int16_t q, int32_t a, int32_t b, int16_t storey);
// One OverlapMessage (p, q, n, b, storey) for every number n of the list
// (one number a line, each ending in CR LF).
std::string OverlapMessageList(const std::string& list, int16_t p, int16_t q, int32_t b,
                               int16_t storey);

// Seismic kinds walked by the polygon check: level 1: 17 -> 47 -> 0; other
// levels 17 -> 47 -> 18 -> 48 -> 19 -> 49 -> 0.
int16_t SeismicKindNext(int16_t level, int16_t kind);
// Index of the first edge of f overlapping g, or minus the position (1, 2)
// of the first diagonal of f (when f has four edges or more) overlapping
// it, or 0.
int16_t PolygonEdgeOverlapIndex(const PolyRec& f, const MemberRec& g);

}  // namespace zel
