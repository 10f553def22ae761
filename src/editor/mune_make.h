// Ridge, hip and eaves lines of one rectangular roof from the pitches of its
// four sides, and the roof form the pitches make.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/records.h"

namespace zel {

// Pitches in 寸 of side 1 (left, x = X1), 2 (lower, y = Y1), 3 (right,
// x = X2), 4 (upper, y = Y2).
using SidePitches = std::array<float, 4>;

// 1 hipped, 2 and 3 gables (ridge along Y, along X), 4 to 7 one side a wall
// face (upper, left, lower, right), 8 to 11 mono-pitch falling to the left,
// lower, right, upper side, 12 to 15 two adjacent sides (left and lower,
// lower and right, right and upper, left and upper), 16 flat; 0 when a
// pitch is negative.
int16_t RoofFormClassify(const SidePitches& pitches);
// The same table under the registration's name.
inline int16_t RoofPatternCode(const SidePitches& pitches) { return RoofFormClassify(pitches); }

// The lines (kind 11 records: ends, start level, end level, thickness) of
// the rectangle given by its lower edge (X1, Y1)-(X2, Y1) and its side edge
// (XS, Y1)-(XS, Y2), for the eaves level r and thickness t; eaves and wall
// edges too when `eaves` is set. Their number; 0 for form 0 or a rectangle
// without width or depth.
int32_t MuneAutoMake(const MemberRec& lower, const MemberRec& side, const SidePitches& pitches,
                     float r, std::vector<MemberRec>& lines, bool eaves, float t);

}  // namespace zel
