// Lists of the members of one kind and level that overlap or coincide with
// a member or a point: one member number per line (CR LF after each), every
// number once; and the report lines of overlapping area members.
#pragma once

#include <cstdint>
#include <string>

#include "model/records.h"

namespace zel {

// Members on the segment's line sharing a length with it; the given member
// (number >= 1) is skipped when skip is 1.
std::string OverlapLineList(int16_t level, int16_t kind, int32_t member, const MemberRec& seg,
                            int16_t skip);
// Members whose rectangle holds a corner of the rectangle: the given
// member's own with take 1, else the one given; shrink 1 draws it in by
// 0.002 m first.
std::string OverlapAreaList(int16_t level, int16_t kind, int32_t member, const MemberRec& rect,
                            int16_t take, int16_t shrink);
// Members whose start point is the point, other than the skipped one.
std::string SamePointList(int16_t level, int16_t kind, int32_t skip, float x, float y);
// Polygon members holding the point (with edge 1 also on a vertex or edge).
std::string PolygonAtPointList(int16_t level, int16_t polyKind, float x, float y, int16_t edge);
// Members whose rectangle holds the point (edge: the rectangle test's flag).
std::string RectAtPointList(int16_t level, int16_t kind, float x, float y, int16_t edge);
// "K階 <kind>:No.I と J と重複" for every overlapping pair of the kind.
std::string AreaMemberDupCheck(int16_t kind);

}  // namespace zel
