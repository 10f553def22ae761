// Level offsets of the zones of a split-level plan, as the load tracing and
// the model's zone levels read them. A mask's bit n stands for the zone
// rectangles whose zone field is n; masks 0 and 1 are the standard zone,
// which has no offset. Everything answers 0 unless the zoning setting has
// its split-level bit (value 2 or more).
#pragma once

#include <cstdint>

namespace zel {

// Offset of zone rectangle n (1-based) at level index i (0 sill .. 3); 0 for
// n < 1, a missing rectangle or another index.
float ZoneRecordLevel(int16_t n, int16_t i);
// Highest and lowest offset at level index i among the zones of the mask.
float ZoneLevelMax(int16_t mask, int16_t i);
float ZoneLevelMin(int16_t mask, int16_t i);
// Offset of a member of framing level L: ZoneLevelMax(mask, L - 1).
float ZoneLevelOfMember(int16_t level, int16_t mask);
// As above, but a member shared by several zones keeps its own level value.
float ZoneLevelOfMemberEx(int16_t level, int16_t mask, float ownLevel);
// Offset at level index i (0..3) of zone number n (1 standard .. 5): the
// rectangles whose zone field is n - 1.
float ZoneGroupLevel(int16_t zone, int16_t i);

}  // namespace zel
