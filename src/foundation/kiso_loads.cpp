// Column forces on the foundation: the sums over an interval of the
// individual checks and along each ground beam of level 1.
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/numrules.h"
#include "foundation/kiso_links.h"
#include "foundation/vqkiso.h"
#include "model/member_index.h"
#include "model/member_lookup.h"
#include "model/member_search.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel {

namespace {

// Sums run in 64 bits and are clamped only here, so a total beyond the int32 range stays at the
// nearest limit instead of wrapping to the opposite sign.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Slot 0 of the result holds the long-term force plus ColmWP, slots 1 and 2 the two senses for a
// line along Y, slots 3 and 4 those for a line along X. Slots that don't apply stay 0, as does the
// whole array when no column is found.
std::array<int32_t, 5> VQKiso::GetTotalN(float x1, float y1, float x2, float y2) const {
    // Differences are judged at 3 decimals, so x of 2.0 and 2.0004 still make a line along Y (1).
    // That test comes first, so two equal points also give 1; 3 is anything oblique.
    const int16_t shape = RoundHalfEven(x1 - x2, 3) == 0   ? 1
                          : RoundHalfEven(y1 - y2, 3) == 0 ? 2
                                                           : 3;
    const int16_t storey = std::max<int16_t>(gModel.FirstWoodStorey, 1);
    std::vector<int32_t> columns;
    // For kind 2 an oblique pair is read as opposite corners of a rectangle, and the columns
    // inside it count, edges included within 0.001. Other cases take the columns on the line
    // itself.
    if (kisoSyubetu_ == 2 && shape == 3) {
        const float tol = 0.001f;
        const float lx = std::min(x1, x2) - tol, hx = std::max(x1, x2) + tol;
        const float ly = std::min(y1, y2) - tol, hy = std::max(y1, y2) + tol;
        EachUsedMemberNear(kind::kColm, storey, IndexShape::kPoint, lx, ly, hx, hy,
                           [&](int32_t n, const MemberRec& c) {
                               if (c.x1 >= lx && c.x1 <= hx && c.y1 >= ly && c.y1 <= hy)
                                   columns.push_back(n);
                           });
    } else {
        ColumnsOnLine(x1, y1, x2, y2, storey, columns);
    }
    std::array<int64_t, 5> sum{};
    if (!columns.empty()) {
        const KisoColumnForces forces = KisoColumns(owner_);
        if (forces.start) forces.start();
        // Case 2 is the long-term snow case as Fpage1Print sets it, so the result depends on the
        // governing case left by the last run.
        const int16_t code = governingCase_ == 2 ? 12 : 11;
        const bool shortTerm = getNSLflag_ != 0 && shape != 3 && forces.vnS;
        for (const int32_t c : columns) {
            if (c < 1) continue;
            sum[0] += int64_t{forces.ln ? forces.ln(code, 1, c) : 0} + ColmWP(c);
            if (!shortTerm) continue;
            // A line along Y takes the senses of direction 2, along X those of 1.
            const int16_t direction = shape == 1 ? 2 : 1;
            // With shape 2 and sense 2 the slot is 3 + 2 - 1 = 4.
            const size_t first = shape == 1 ? 1 : 3;
            for (int16_t sense = 1; sense <= 2; ++sense)
                sum[first + static_cast<size_t>(sense - 1)] +=
                    forces.vnS(kanamonoMode_, 1, sense, c, direction);
        }
    }
    std::array<int32_t, 5> out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = Saturate(sum[i]);
    return out;
}

// Replaces p4 of each used level 1 beam with the long-term force of the columns along it; a beam
// without columns gets 0.
void VQKiso::FGAxialSum() {
    MemberArray& beams = gMembers.plain[kind::kGird];
    if (!beams.HasLevel(1)) return;
    const KisoColumnForces forces = KisoColumns(owner_);
    // The combination factors current, whoever asks first.
    if (forces.start) forces.start();
    const int16_t code = snowCheck_ == 1 ? 12 : 11;
    // The columns along each beam through the member grid (the beams'
    // loads written here move no column).
    const MemberIndexScope index;
    std::vector<int32_t> columns;
    for (int32_t n = 1; n <= beams.Capacity(); ++n) {
        MemberRec& b = beams.At(1, n);
        // An empty slot ends the whole scan, while a slot merely not in use is skipped.
        if (IsEmptySlot(b.x1)) return;
        if (!IsUsedSlot(b.x1)) continue;
        ColumnsOnLine(b.x1, b.y1, b.x2, b.y2, 1, columns);
        int64_t sum = 0;
        for (const int32_t c : columns) {
            if (c == 0) continue;
            sum += forces.ln ? forces.ln(code, 1, c) : 0;
            if (colmWPReady_ > 0) sum += ColmWP(c);
        }
        // A float holds whole numbers exactly only up to 16,777,216, so larger sums are rounded
        // here.
        b.p4 = static_cast<float>(Saturate(sum));
    }
}

}  // namespace zel
