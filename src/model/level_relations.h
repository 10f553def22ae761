// Judgements on beam and wall heights: beams joining at different levels,
// beams over walls with a storey-height difference, framing under and over
// bearing walls.
#pragma once

#include <cstdint>

#include "model/member_lookup.h"

namespace zel {

// True when beam B (on level lb) can be joined at its end e (1 start, 2 end)
// to beam A (on level la).
bool GirdJointLevelCheck(int la, GirdRef a, GirdRef b, int16_t e, int lb);

// 0 when the beam over a bearing wall lies at the wall's height difference,
// else the differing beam's reference; -1 for a sloped beam without a
// level neighbour.
GirdRef GirdLevelDiffer(int level, GirdRef r, float wallDiff);

// The member of the level above lying along the given one at its height.
GirdRef GirdSameLevelAbove(int level, GirdRef r);

// 0 framing under and over the wall; 1 none under; 2 none over; 3 neither.
int16_t EwallGirdCheck(int storey, const MemberRec& m, int16_t mode);

// The beam or cantilever carrying end e (1 start, other end) of beam n of the
// level when no column stands under it; 0 when a column carries it, when
// nothing does, or for an RC beam. outLevel: the level that end sits on.
GirdRef GirdEndSupportGird(int level, int32_t girdNo, int16_t e, int& outLevel);

}  // namespace zel
