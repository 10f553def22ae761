// How two straight members (or two edge segments) lie to each other. The
// overlap checks, the outline builder and the merge of collinear segments
// all rest on these codes.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace zel {

// Where a point lies against a member's line: 0 member shorter than 0.01 m;
// 11 off the line on the left, 12 on the right; on the line: 1 at the start,
// 2 at the end, 3 before the start, 4 beyond the end, 5 at the midpoint,
// -1 strictly between (not the midpoint).
int16_t MemberPointCase(const MemberRec& m, float x, float y);

// Relation code of two members. Crossing lines: 1..45 by the class of the
// crossing point on a and on b (0 when it fits no cell). Lines that do not
// cross: -(d + 10 e) from the classes of b's ends on a, -155 for b inside a
// against a's direction, lowered by 200 (b's start off the line) or 300
// (b's end off the line).
int16_t MemberCrossCase(const MemberRec& a, const MemberRec& b);

// 1 for a crossing strictly inside both; -m for a collinear arrangement with
// both ends of b on a's line (m = |MemberCrossCase|); else 0.
int16_t MemberOverlapCase(const MemberRec& a, const MemberRec& b);

// -1 when a and b lie on one line and share a length, else 0.
int16_t MemberOverlapTest(const MemberRec& a, const MemberRec& b);

}  // namespace zel
