// Settling two collinear overlapping segments according to their overlap
// case (MemberOverlapCase magnitude 11..55 or 155) and a mode.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace zel {

// Modes: -1 outline with joining (segments meeting end to end become one),
// 0 outline (the shared part is removed from both), 1 union into p,
// 2 separate (the overlap removed from one of them), 3 keep the longer,
// 4 keep the shorter.
enum : int16_t {
    kResolveJoin = -1,
    kResolveOutline = 0,
    kResolveUnion = 1,
    kResolveSeparate = 2,
    kResolveLonger = 3,
    kResolveShorter = 4
};

// Changes p and q in place; a removed segment gets x1 = 0. Afterwards a
// segment whose length is 0 at three decimals is removed as well.
void OverlapResolve(MemberRec& p, MemberRec& q, int16_t overlapCase, int16_t mode);

}  // namespace zel
