// Quasi-bearing walls and waist or hanging walls: the kind and effective
// multiplier of every quasi-wall from its two faces, the heights of its
// specification and the storey height.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/project_data.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

bool QuasiGet(int16_t storey, int32_t n, MemberRec& out) {
    return storey >= 1 && n >= 1 && MemberGet(kind::kPEwall, storey, n, out) != 0;
}

}  // namespace

// Gives the multiplier of one face on a storey and writes its two heights. A stored height above 0
// is used as it is, a negative one is taken off the storey height H, so -0.3 with H = 2.8 gives
// 2.5, and 0 takes a default. kind is written only if it comes in other than -1, and it stays as
// it was where the face is refused, so callers preset it.
float VQEJiku::PwallCheck(int16_t spec, int16_t storey, float& oh, float& bh, int16_t& kind) {
    if (spec < 1) return 0;
    const float base = HinBraceValue(spec);
    const float specBh = HinBraceBH(spec), specOh = HinBraceOH(spec);
    // With both heights at -1 the base multiplier applies unreduced, whatever the storey height,
    // and the heights go back as -1.
    if (specBh == -1 && specOh == -1) {
        oh = bh = -1;
        if (kind != -1) kind = 1;
        return RoundHalfEvenF(base, 2);
    }
    const VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    const float H = gene ? gene->FLHeight(storey) : StoreyHeight(storey);
    // For the board a value of -1 means H less 0.1, not H less 1, so it has to be tested before
    // the general negative case.
    if (specBh == 0)
        bh = HinTenjyouH(storey);
    else if (specBh == -1)
        bh = H - 0.1f;
    else if (specBh < 0)
        bh = H - std::fabs(specBh);
    else
        bh = specBh;
    if (specOh == 0)
        oh = H - 0.1f;
    else if (specOh < 0)
        oh = H - std::fabs(specOh);
    else
        oh = specOh;
    // Rounded before the comparisons, so that float noise cannot push a height of exactly 0.36
    // below the limit or turn equal heights negative.
    const double h = RoundHalfEven(static_cast<double>(bh) - HinBraceWH(spec), 3);
    if (h < 0) {
        ErrNgMended(home::kQuasiWalls,
                    "準耐力壁が(下地高さ < 開口高さ)となっている(仕様No " + std::to_string(spec) + " )",
                    mend::kQuasiOpening);
        // A board below its opening adds nothing; it never takes away.
        return 0;
    }
    // A height of exactly 0 goes on: its multiplier is 0, but the face still gets a kind.
    if (h > 0 && h < 0.36) return 0;
    // A base of 2.5 with h = 0.9 and oh = 2.4 gives 0.9375; a face other than lath takes 0.6 of
    // it, 0.5625, returned as 0.56. Its share 0.9 / 2.4 = 0.375 is below 0.8, so it is kind 2.
    double m = oh != 0 ? base * h / oh : 0;
    if (HinBraceKubun(spec) != kHinLath) m *= 0.6;
    if (kind != -1 && oh != 0) kind = (oh > 0 && RoundHalfEven(h / oh, 4) < 0.8) ? 2 : 1;
    return RoundHalfEvenF(static_cast<float>(m), 2);
}

// The lower kind of the two faces wins, so one face of kind 1 makes the wall kind 1. A face left
// at 0 does not count and the other decides.
int16_t VQEJiku::HinWallKind(int16_t storey, int32_t n) {
    MemberRec q;
    if (!QuasiGet(storey, n, q)) return 0;
    int16_t k1 = 0, k2 = 0;
    float oh = 0, bh = 0;
    const int16_t first = CInt(q.p1), second = CInt(q.p2);
    if (first >= 1) {
        if (RoundHalfEven(MemberLength(q), 4) > 2.0) return 0;
        PwallCheck(first, storey, oh, bh, k1);
    }
    if (second >= 1) PwallCheck(second, storey, oh, bh, k2);
    if (k1 == 0) return k2;
    if (k2 == 0) return k1;
    return std::min(k1, k2);
}

float VQEJiku::HinBraceWallValue(int16_t storey, int32_t n, int16_t& kind) {
    kind = HinWallKind(storey, n);
    // Kind 2 gives a multiplier only while calcKEwall_ is set.
    if (kind == 0 || (kind == 2 && calcKEwall_ == 0)) return 0;
    MemberRec q;
    QuasiGet(storey, n, q);
    float oh = 0, bh = 0;
    const float a = PwallCheck(CInt(q.p1), storey, oh, bh, kind);
    return a + PwallCheck(CInt(q.p2), storey, oh, bh, kind);
}

// Works in two passes. The first stores the value and kind of each wall in the zone; the second
// clears the value of kind 2 walls without support at both ends. They must stay apart, because
// ExistHinWall reads the kinds of neighbouring walls from hinType_. The second pass changes values
// only, so its order does not matter.
void VQEJiku::HinEWcheck() {
    const int32_t cap = gMembers.plain[kind::kPEwall].Capacity();
    for (int s = 1; s <= kWallStoreys; ++s) {
        hinValue_[static_cast<size_t>(s)].assign(static_cast<size_t>(cap) + 1, 0.0f);
        hinType_[static_cast<size_t>(s)].assign(static_cast<size_t>(cap) + 1, 0);
    }
    const int16_t top = TopStoreyOfGroup(), first = FirstStorey();
    for (int16_t s = top; s >= first; --s)
        EachUsedMember(kind::kPEwall, s, [&](int32_t i, const MemberRec& q) {
            if (!InCurrentZone(q.zone)) return;
            int16_t kind = 0;
            hinValue_[static_cast<size_t>(s)][static_cast<size_t>(i)] =
                HinBraceWallValue(s, i, kind);
            hinType_[static_cast<size_t>(s)][static_cast<size_t>(i)] = kind;
        });
    for (int16_t s = first; s <= top; ++s)
        EachUsedMember(kind::kPEwall, s, [&](int32_t i, const MemberRec&) {
            float& v = hinValue_[static_cast<size_t>(s)][static_cast<size_t>(i)];
            if (v > 0 && hinType_[static_cast<size_t>(s)][static_cast<size_t>(i)] == 2 &&
                !(calcKEwall_ != 0 && ExistHinWall(i, s) == 1))
                v = 0;
        });
}

// Slots are numbered from 1; a storey or number outside the tables reads as 0.
float VQEJiku::HinEWValue(int16_t storey, int32_t n) const {
    if (storey < 1 || storey > kWallStoreys) return 0;
    const auto& v = hinValue_[static_cast<size_t>(storey)];
    return n >= 1 && n < static_cast<int32_t>(v.size()) ? v[static_cast<size_t>(n)] : 0.0f;
}

int16_t VQEJiku::HinEwallType(int16_t storey, int32_t n) const {
    if (storey < 1 || storey > kWallStoreys) return 0;
    const auto& v = hinType_[static_cast<size_t>(storey)];
    return n >= 1 && n < static_cast<int32_t>(v.size()) ? v[static_cast<size_t>(n)] : int16_t{0};
}

// Sorts the kind 1 walls touching a point by direction and end: slot 3 holds a direction 1 wall
// that starts there and slot 4 one that ends there, slots 1 and 2 the same for direction 2. A
// later wall replaces an earlier one.
void VQEJiku::HinWallAtPoint(int16_t storey, float x, float y,
                             std::array<int32_t, 5>& slots) const {
    slots.fill(0);
    const MemberArray& a = gMembers.plain[kind::kPEwall];
    if (!a.HasLevel(storey)) return;
    auto at = [&](float px, float py) { return SamePoint(px, py, x, y); };
    auto used = [&](int32_t i) {
        return i >= 1 && i <= a.Capacity() && !IsEmptySlot(a.At(storey, i).x1) &&
               !IsDeletedSlot(a.At(storey, i).x1);
    };
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec& q = a.At(storey, i);
        // An empty slot ends the list, while a deleted one is only stepped over.
        if (IsEmptySlot(q.x1)) return;
        if (IsDeletedSlot(q.x1) || HinEwallType(storey, i) != 1) continue;
        const int16_t d = MemberDirection(q);
        if (at(q.x1, q.y1)) {
            if (d == 1) slots[3] = i;
            if (d == 2) slots[1] = i;
            // The record before is taken as well when it runs the same way and ends at the point,
            // whatever its own kind.
            if (used(i - 1)) {
                const MemberRec& p = a.At(storey, i - 1);
                if (MemberDirection(p) == d && at(p.x2, p.y2)) slots[d == 1 ? 4 : 2] = i - 1;
            }
        }
        if (at(q.x2, q.y2)) {
            if (d == 1) slots[4] = i;
            if (d == 2) slots[2] = i;
            if (used(i + 1)) {
                const MemberRec& f = a.At(storey, i + 1);
                if (MemberDirection(f) == d && at(f.x1, f.y1)) slots[d == 1 ? 3 : 1] = i + 1;
            }
        }
    }
}

// Answers 1 when the wall is continued in its own direction at both ends, by a bearing wall or a
// kind 1 quasi-wall. A direction 1 wall from y = 1 to y = 2 needs one that ends at y = 1 (slot 4)
// and one that starts at y = 2 (slot 3); a crossing wall does not count.
int16_t VQEJiku::ExistHinWall(int32_t n, int16_t storey) {
    MemberRec q;
    if (!QuasiGet(storey, n, q)) return 0;
    const int16_t d = MemberDirection(q);
    auto meets = [&](float x, float y, int slot) {
        SideList walls{};
        EwallAtPoint(storey, x, y, walls, 4);
        if (walls[static_cast<size_t>(slot)] != 0) return true;
        std::array<int32_t, 5> quasi{};
        HinWallAtPoint(storey, x, y, quasi);
        return quasi[static_cast<size_t>(slot)] != 0;
    };
    if (!meets(q.x1, q.y1, d == 1 ? 4 : 2)) return 0;
    if (!meets(q.x2, q.y2, d == 1 ? 3 : 1)) return 0;
    return 1;
}

}  // namespace zel
