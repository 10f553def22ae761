#include "model/zone_levels.h"

#include <algorithm>

#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"

namespace zel {

namespace {

bool SplitLevel() { return gModel.ZoningSetting >= 2; }

// p1..p4 hold the offsets of level indexes 0..3.
float OffsetAt(const MemberRec& r, int16_t i) {
    switch (i) {
        case 0:
            return r.p1;
        case 1:
            return r.p2;
        case 2:
            return r.p3;
        case 3:
            return r.p4;
        default:
            return 0.0f;
    }
}

// Calls f for each zone rectangle up to the first empty slot.
template <class F>
void EachZoneRect(F f) {
    const MemberArray& a = gMembers.plain[kind::kZoning];
    if (!a.HasLevel(1)) return;
    for (int32_t n = 1; n <= a.Capacity(); ++n) {
        const MemberRec& r = a.At(1, n);
        if (IsEmptySlot(r.x1)) break;
        if (IsDeletedSlot(r.x1)) continue;
        f(r);
    }
}

// Mask bit z names the rectangles whose zone field is z. Rectangles of one
// zone carry equal offsets, so the first is as good as any.
template <class Pick>
float MaskLevel(int16_t mask, int16_t i, Pick pick) {
    if (!SplitLevel() || mask < 2 || i < 0 || i > 3) return 0.0f;
    bool any = false;
    float best = 0.0f;
    EachZoneRect([&](const MemberRec& r) {
        if (r.zone < 1 || r.zone > 14 || !(mask & (1 << r.zone))) return;
        const float v = OffsetAt(r, i);
        best = any ? pick(best, v) : v;
        any = true;
    });
    return best;
}

}  // namespace

float ZoneRecordLevel(int16_t n, int16_t i) {
    const MemberArray& a = gMembers.plain[kind::kZoning];
    if (n < 1 || !a.Has(1, n)) return 0.0f;
    return OffsetAt(a.At(1, n), i);
}

float ZoneLevelMax(int16_t mask, int16_t i) {
    return MaskLevel(mask, i, [](float a, float b) { return std::max(a, b); });
}

float ZoneLevelMin(int16_t mask, int16_t i) {
    return MaskLevel(mask, i, [](float a, float b) { return std::min(a, b); });
}

float ZoneLevelOfMember(int16_t level, int16_t mask) {
    if (!SplitLevel()) return 0.0f;
    return ZoneLevelMax(mask, static_cast<int16_t>(level - 1));
}

float ZoneLevelOfMemberEx(int16_t level, int16_t mask, float ownLevel) {
    if (!SplitLevel()) return 0.0f;
    if (ZoneShared(mask)) return ownLevel;
    return ZoneLevelMax(mask, static_cast<int16_t>(level - 1));
}

float ZoneGroupLevel(int16_t zone, int16_t i) {
    if (!SplitLevel() || zone <= 1 || i < 0 || i > 3) return 0.0f;
    float v = 0.0f;
    bool found = false;
    EachZoneRect([&](const MemberRec& r) {
        if (found || r.zone != zone - 1) return;
        v = OffsetAt(r, i);
        found = true;
    });
    return v;
}

}  // namespace zel
