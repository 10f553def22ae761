// Line load placement: walls, handrails, auxiliary and inner walls, line
// loads and the own weight of mixed-structure beams followed piece by piece
// over the beams and cantilevers under them; walls with shifted column tops
// straight onto the columns of their line.
#pragma once

#include <cstdint>
#include <string>

#include "model/records.h"

namespace zel {

// Places the line member (kind 6, 7, 8, 9, 24, or 16 for mixed-structure
// beams and cantilevers) entered on level q, unit load we; with the
// foundation flag the reactions go to the foundation loads.
void LineLoadPlace(const MemberRec& rec, int16_t level, int16_t kind, int32_t number, int32_t we,
                   int16_t foundationFlag);

// A wall of storey s with shifted column tops onto the columns of its line.
void ShiftedWallLoadPlace(int16_t storey, int32_t wall, int32_t we);

// Total weight (N) of a line member; its unit load comes back in `unit`.
int32_t LineMemberWeight(const MemberRec& rec, int16_t kind, int32_t& unit);

// The force (N) of point load member rec: the point-load list's frame load
// of its entry in application types 2 and 4, else its own value.
int32_t PointLoadValue(const MemberRec& rec);

// The storey load totals, one line per storey from the top, each ended by
// CR LF. mix1FOut: the mixed structure's first-storey output condition.
std::string StoreyLoadTotalsText(int16_t mix1FOut);

}  // namespace zel
