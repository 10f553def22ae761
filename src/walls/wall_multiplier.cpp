// The multiplier of one wall for a loading direction, its split into brace,
// board and lath parts, its reduction factor and the factor of an inclined
// frame.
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
#include "walls/vqejiku.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

// Side of a loading-direction pass: 1 for an odd positive case argument,
// 2 for an even non-zero one, 0 (direction not considered) otherwise.
int16_t SideOf(int16_t caseArg) {
    if (caseArg > 0 && caseArg % 2 == 1) return 1;
    if (caseArg != 0 && caseArg % 2 == 0) return 2;
    return 0;
}

// The sign of the number picks the member kind: n reads bearing wall n, -n quasi-wall n. Wall 0
// and storeys below 1 fail before the member store is asked.
bool WallGet(int16_t storey, int32_t wall, MemberRec& out) {
    if (wall == 0 || storey < 1) return false;
    return MemberGet(wall > 0 ? kind::kEwall : kind::kPEwall, storey, std::abs(wall), out) != 0;
}

}  // namespace

float VQEJiku::StoreyHeight(int16_t storey) const {
    if (storey < 1 || storey > 3) return 0;
    return gModel.StoreyHeights[static_cast<size_t>(storey)];
}

float VQEJiku::EwallBairituGet(int16_t spec, int16_t caseArg, int16_t storey, int32_t wall) {
    if (spec < 1) return 0;
    float d = 1;
    if (storey >= 1 && wall >= 1) {
        MemberRec w;
        d = WallGet(storey, wall, w) ? w.p2 : 0.0f;
    }
    float a = BraceValue(spec);
    const int16_t side = SideOf(caseArg);
    const int16_t kubun = BraceKubun(spec);
    if (side == 0 || kubun == kBraceKubunNone || BraceHoukou(spec) == kHoukouCrossed) return a;
    // Side 1 on a wall with p2 = 1 gives t = 1, which takes 0.5 off a 30x90 brace; p2 = 2 gives t
    // = 2 and adds 0.5.
    const int t = static_cast<int>(std::fabs(side - d)) + 1;
    static constexpr float kAdjust[][3] = {
        {-0.5f, 0.5f, 0},  // 30x90, 45x90
        {-2, 2, 1},        // 90x90
        {1, -1, 1},        // steel bar
    };
    const int row = (kubun == kBrace30x90 || kubun == kBrace45x90) ? 0
                    : kubun == kBrace90x90                         ? 1
                    : kubun == kBraceSteelBar                      ? 2
                                                                   : -1;
    if (row >= 0 && t >= 1 && t <= 3) a += kAdjust[row][t - 1];
    // The cap of 5 holds on this path only; values returned early, such as those of crossed
    // braces, are passed on as listed.
    return a > 5.0f ? 5.0f : a;
}

// Splits the multiplier into brace, board and lath parts and returns their weighted base: 150 for
// brace and board, 120 for lath. With a = 4 and a lath share of 1 it is (3 * 150 + 120) / 4 =
// 142.5, rounded half to even to 142.
int16_t VQEJiku::EwallCorrectionBase(int16_t storey, int32_t wall, int16_t caseArg, float& alpha,
                                     float& brace, float& board, float& lath, float g) {
    brace = board = lath = 0;
    MemberRec w;
    const bool found = WallGet(storey, wall, w);
    const int16_t spec = found ? CInt(w.p1) : int16_t{0};
    const float a = EwallBairituGet(spec, caseArg, storey, wall);
    alpha = a;
    // A caller passing g = 0 leaves the frame factor to be found here; a second 0 means the frame
    // leans too far to count.
    if (g == 0) {
        float offset = 0;
        g = KeisyaJikuFactor(storey, wall, offset);
    }
    if (g == 0) {
        alpha = 0;
        return 0;
    }
    // A specification missing from the list has no multiplier to share out.
    if (a == 0) {
        // Returning for a = 0 also guards the division by a at the end. A listed specification
        // with no value returns 0 without a finding.
        if (spec < 1 || spec > BraceCount())
            ErrNgMended(home::kWallSpecs,
                        std::to_string(storey) + "階 耐力壁No." + std::to_string(wall) +
                            "の耐力壁仕様 " + std::to_string(spec) + " が仕様リストにない",
                        mend::kWallSpecMissing);
        return 0;
    }
    const int16_t kubun = BraceKubun(spec);
    if (kubun > kBraceSteelBar) {
        lath = a;
        return static_cast<int16_t>(RoundHalfEven(120.0 * g));
    }
    const int16_t s = SideOf(caseArg);
    const float v = w.p2;
    const bool crossed = v == 3;
    const bool other = std::fabs(s - v) != 0;
    float A = 0;
    switch (kubun) {
        case kBrace15x90:
            A = crossed ? 2 : 1;
            break;
        case kBrace30x90:
            A = crossed ? 3 : (other ? 2 : 1);
            break;
        case kBrace45x90:
            A = crossed ? 4 : (other ? 2.5f : 1.5f);
            break;
        case kBrace90x90:
            A = (!crossed && !other) ? 1 : 5;
            break;
        case kBraceSteelBar:
            A = (!crossed && other) ? 0 : 2;
            break;
        default:
            break;
    }
    const int16_t b = BraceBoard(spec);
    const float D = b > 20 ? 1.0f : (b == 2 || b == 20) ? 0.5f : 0.0f;
    const float R = a - A - D;
    brace = A * g * g;
    board = R * g;
    lath = D * g;
    return static_cast<int16_t>(RoundHalfEven(((A + R) * 150.0 + D * 120.0) / a));
}

// Multiplies the base over 150, the height ratio and the frame factor; quasi-walls keep 150 and so
// have no lath deduction. Base 142, H = 2.8, p3 = 0.2 and g = 1 give 0.9467 * 0.9333 = 0.8835, cut
// to 0.883.
float VQEJiku::EwallReductionFactor(int16_t storey, int32_t wall, int16_t caseArg,
                                    int16_t heightFlag) {
    if (EwallEndColmCheck(storey, wall) != 0) return 0;
    float offset = 0;
    const float g = KeisyaJikuFactor(storey, wall, offset);
    if (g == 0) return 0;
    MemberRec w;
    WallGet(storey, wall, w);
    const double H = StoreyHeight(storey);
    double r = 1;
    if (heightFlag == 1 && w.p3 != 0) r = H / (H + w.p3);
    double base = 150;
    if (wall > 0) {
        float a = 0, brace = 0, board = 0, lath = 0;
        base = EwallCorrectionBase(storey, wall, caseArg, a, brace, board, lath, g);
    }
    const double f = base / 150.0 * r * g;
    return RoundHalfEvenF(static_cast<float>(std::floor(f * 1000.0) / 1000.0), 3);
}

// Sine of the frame's slope, from its offset p5 and its height: 1 across in 3 gives 71.565 degrees
// and 0.949. An upright or unreadable wall returns 1 without writing offset, so callers must set
// it first.
float VQEJiku::KeisyaJikuFactor(int16_t storey, int32_t wall, float& offset) {
    MemberRec w;
    if (!WallGet(storey, wall, w) || w.p4 == 0 || w.p5 == 0) return 1;
    const float theta =
        RoundHalfEvenF(VectorAngle(std::fabs(w.p5), w.p3 + StoreyHeight(storey), true), 3);
    // Exactly 60 degrees still counts; rounding the difference keeps float noise from rejecting
    // it.
    if (RoundHalfEven(theta - 60.0, 3) < 0) {
        offset = 0;
        return 0;
    }
    offset = w.p5;
    return RoundHalfEvenF(
        static_cast<float>(std::fabs(std::sin(static_cast<double>(theta) * kPi / 180.0))), 3);
}

// The quasi-wall number may come with either sign; the scan stops at the first match, and 0 means
// none.
int32_t VQEJiku::ExistEwallNo(int16_t storey, int32_t quasiWall) const {
    MemberRec q;
    if (!WallGet(storey, -std::abs(quasiWall), q)) return 0;
    int32_t found = 0;
    EachUsedMemberWhile(kind::kEwall, storey, [&](int32_t i, const MemberRec& w) {
        if (std::abs(MemberRelation(w, q)) > 6) found = i;
        return found == 0;
    });
    return found;
}

}  // namespace zel
