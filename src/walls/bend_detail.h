// Model look-ups shared by the walls-on-beams files.
#pragma once

#include <cmath>
#include <cstdint>

#include "common/numrules.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/records.h"
#include "model/wooddata.h"

namespace zel::bend {

inline bool Mixed() { return gModel.MixStructureKind != 0; }

// The record of a beam reference on a level: n a beam, -n a cantilever,
// 1000 + n an RC beam (always level 2).
inline bool BeamRecord(int16_t level, GirdRef ref, MemberRec& out) {
    if (ref > 1000) return MemberGet(kind::kRcGird, 2, ref - 1000, out) != 0 && IsUsedSlot(out.x1);
    if (ref < 0) return MemberGet(kind::kCgrd, level, -ref, out) != 0 && IsUsedSlot(out.x1);
    if (ref > 0) return MemberGet(kind::kGird, level, ref, out) != 0 && IsUsedSlot(out.x1);
    return false;
}

// Top drop of column n of a storey; an RC column of storey 1 has none.
inline float ColumnDrop(int16_t storey, int32_t n) {
    if (storey == 1 && Mixed()) return 0;
    MemberRec c;
    return MemberGet(kind::kColm, storey, n, c) != 0 ? c.p2 : 0;
}

inline int32_t UsedCount(int k, int level) {
    int32_t n = 0;
    EachUsedMember(k, level, [&](int32_t, const MemberRec&) { ++n; });
    return n;
}

inline bool SamePoint4(float ax, float ay, float bx, float by) {
    return RoundHalfEven(ax - bx, 4) == 0 && RoundHalfEven(ay - by, 4) == 0;
}

inline double Dist(float ax, float ay, float bx, float by) {
    const double dx = static_cast<double>(bx) - ax, dy = static_cast<double>(by) - ay;
    return std::sqrt(dx * dx + dy * dy);
}

inline DirectionCode Direction(const MemberRec& m) {
    return IsDeletedSlot(m.x1) ? kDirNone : SegmentDirection(m.x1, m.y1, m.x2, m.y2);
}

}  // namespace zel::bend
