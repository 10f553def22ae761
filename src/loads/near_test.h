// Quick box tests that spare the exact geometry (which rounds on every
// comparison) for members surely too far apart to touch. The boxes grow
// beyond every tolerance of the exact tests: those grow with a long
// segment (end tests on the parameter) and with a very short one (line
// tests on the cross product).
#pragma once

#include <algorithm>
#include <cmath>

#include "model/member_index.h"
#include "model/records.h"

namespace zel {

// False only when the point is surely off the member's segment.
inline bool MayTouch(const MemberRec& m, float px, float py) {
    const float g = NearMargin(m);
    return px >= std::min(m.x1, m.x2) - g && px <= std::max(m.x1, m.x2) + g &&
           py >= std::min(m.y1, m.y2) - g && py <= std::max(m.y1, m.y2) + g;
}

// False only when the two segments surely have no point in common.
inline bool MayMeet(const MemberRec& a, const MemberRec& b) {
    const float g = NearMargin(a) + NearMargin(b);
    return std::max(a.x1, a.x2) + g >= std::min(b.x1, b.x2) &&
           std::max(b.x1, b.x2) + g >= std::min(a.x1, a.x2) &&
           std::max(a.y1, a.y2) + g >= std::min(b.y1, b.y2) &&
           std::max(b.y1, b.y2) + g >= std::min(a.y1, a.y2);
}

}  // namespace zel
