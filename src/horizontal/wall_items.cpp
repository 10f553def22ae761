/*
 * Turns the wall pieces recorded in gMituke into wind items, as trapezoids with a width, two edge
 * heights and a centre. WallItemsMake sorts the pieces by level and direction, cuts them into
 * vertical strips at shared borders and splits them at mid-storey height: the upper part is filed
 * under its own level, the lower part under the storey below. WindTrapezoidAdd works out the
 * centre and the band, then hands the item to WindItemAdd. Zone, face and storey-height settings
 * come from global state, which has to be set before the call.
 */
#include "horizontal/wall_items.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "horizontal/mituke_model.h"
#include "horizontal/roof_strips.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_items.h"
#include "loads/heights.h"
#include "model/cadfunc.h"
#include "model/wooddata.h"
#include "model/zoning.h"

namespace zel {

namespace {

using mituke::Eq3;
using mituke::R3;

// From setting 2 on, heights come from the piece's zone group, and a wall is measured from its own
// bottom instead of the floor level.
bool SkipFloor() { return gModel.ZoningSetting >= 2; }

// Half the storey height that applies to a piece of storey s.
float HalfHeight(const WindMitukeRec& r, int16_t s) {
    if (SkipFloor()) return GroupStoreyHeight(r.ZoneCode, s) / 2;
    return MitukeSH(s) / 2;
}

// Height of an edge of the piece at the vertical line u; false when the
// edge does not reach it.
bool EdgeAt(float u1, float z1, float u2, float z2, float u, float& z) {
    // The edge is intersected with a vertical line from -1000 to 1000, so heights must lie within
    // that range. On false z is left as it was, which lets a caller preset a fallback.
    MemberRec e, v;
    e.x1 = R3(u1), e.y1 = R3(z1), e.x2 = R3(u2), e.y2 = R3(z2);
    v.x1 = v.x2 = u;
    v.y1 = -1000.0f;
    v.y2 = 1000.0f;
    float x = 0, y = 0;
    const int16_t cls = MemberIntersect(e, v, x, y);
    if (cls < 1 || cls > 5) return false;
    z = y;
    return true;
}

// The piece with its ends running left to right.
WindMitukeRec Ordered(WindMitukeRec r) {
    // Corners 1 and 2 are the bottom ends, 4 stands over 1 and 3 over 2, so bottom and top have to
    // be swapped together. The record is a copy; gMituke keeps its own order.
    if (r.U[1] > r.U[2]) {
        std::swap(r.U[1], r.U[2]);
        std::swap(r.V[1], r.V[2]);
        std::swap(r.Z[1], r.Z[2]);
        std::swap(r.Z[4], r.Z[3]);
        r.U[4] = r.U[1];
        r.U[3] = r.U[2];
    }
    return r;
}

// Cuts a trapezoid [l, r] with heights (hL, hR) of opposite signs at the
// zero crossing, keeping the positive side.
void KeepPositive(float& l, float& r, float& hL, float& hR) {
    // With l = 0, r = 4, hL = -1 and hR = 3 the crossing is at 0 + 4 * 1 / 4 = 1, so the piece
    // becomes 1..4 with heights 0 and 3. Two heights of the same sign pass unchanged, so callers
    // have to sort out a wholly negative piece themselves.
    if (hL <= 0.0f && hR > 0.0f) {
        l = l + (r - l) * (-hL) / (hR - hL);
        hL = 0.0f;
    } else if (hR <= 0.0f && hL > 0.0f) {
        r = r - (r - l) * (-hR) / (hL - hR);
        hR = 0.0f;
    }
}

std::vector<float> Borders(int16_t storey, int16_t j, const std::vector<WindMitukeRec>& recs) {
    BreakpointList found(StripBreakpointsInit(storey, j));
    for (const WindMitukeRec& r : recs) {
        if (!(r.U[1] > 0.0f)) continue;
        found.Add(R3(r.U[1]));
        if (!Eq3(r.U[2], r.U[1])) found.Add(R3(r.U[2]));
    }
    std::vector<float> b = std::move(found.List());
    // StripMembers searches this list with upper_bound and forms strips from neighbours, so it has
    // to be in ascending order.
    BreakpointSort(b);
    return b;
}

// For each strip between neighbouring borders, the records that may reach
// into it, in record order: a record lies in the strips its ends bound.
std::vector<std::vector<size_t>> StripMembers(const std::vector<float>& borders,
                                              const std::vector<WindMitukeRec>& recs) {
    std::vector<std::vector<size_t>> out(borders.size());
    for (size_t i = 0; i < recs.size(); ++i) {
        // The 0.001 margin makes the choice generous: with borders 0, 3, 6 a record from 3 to 6
        // also lands in strip 0..3. The callers drop such records with their own overlap test, so
        // that test cannot be left out.
        const float a = recs[i].U[1] - 0.001f, b = recs[i].U[2] + 0.001f;
        size_t k = static_cast<size_t>(std::upper_bound(borders.begin(), borders.end(), a) -
                                       borders.begin());
        k = k > 0 ? k - 1 : 0;
        for (; k + 1 < borders.size() && borders[k] < b; ++k) out[k].push_back(i);
    }
    return out;
}

}  // namespace

void WindTrapezoidAdd(int16_t kindCode, int16_t b, int16_t direction, float left, float right,
                      float hL, float hR, int16_t code, float depth) {
    const float width = right - left;
    // A zero sum of heights must leave here, since the centre below divides by hL + hR.
    if (width == 0.0f || width * (hL + hR) == 0.0f) return;
    float g = left + width / 2;
    // Centroid of a trapezoid: with left = 0, width = 3, hL = 0 and hR = 2 it is 3 * 4 / 3 / 2 =
    // 2, two thirds of the way to the higher side.
    if (!Eq3(hL, hR)) g = left + width * (hL + 2 * hR) / 3 / (hL + hR);
    // Only two negative heights flip the code, which moves the item to another storey and band. A
    // negative triangle, with one height 0, keeps its code and counts as a deduction.
    if (hL < 0.0f && hR < 0.0f) kindCode = static_cast<int16_t>(-kindCode);
    const int16_t top = MitukeTopStorey();
    int16_t storey = b, band = 0;
    // A positive code stays on level b, a negative one goes to the storey below: 6 at level 3
    // gives storey 3 band 2, -6 gives storey 2 band 1.
    switch (kindCode) {
        case 6:
        case 8:
            band = b > top ? 1 : 2;
            break;
        case 7:
            band = 1;
            break;
        case -6:
        case -8:
            storey = static_cast<int16_t>(b - 1);
            band = 1;
            break;
        default:
            return;
    }
    WindItemAdd(storey, direction, kindCode, band, width, hL, hR, 0.0f, g, code, depth);
}

// Handles levels from top + 1 down to a. Level a yields no lower parts, as nothing below it is
// calculated here.
void WallItemsMake(int16_t a) {
    const int16_t top = MitukeTopStorey();
    const bool sides = gWindForce.windWindHoukou != 0;
    // [level 1..top + 1][direction]
    std::array<std::array<std::vector<WindMitukeRec>, 3>, 6> work;
    for (int32_t i = 1; i <= gMituke.Upper(); ++i) {
        const WindMitukeRec& r = gMituke.At(i);
        if (r.Kind != kind::kWall && r.Kind != kind::kBwall && r.Kind != kind::kTumakabe) continue;
        if (!InCurrentZone(r.ZoneCode) || r.Houkou < 1 || r.Houkou > 2) continue;
        int16_t s = r.FaceFlag;
        // Pieces with face 2 count only when windWindHoukou is set; otherwise they become 0 and
        // are skipped like other unflagged ones.
        if (!sides && s == 2) s = 0;
        if (s <= 0) continue;
        int16_t level = r.Kai;
        // These pieces are filed one level lower, 2 as 1 and 3 as 2, except that level 4 stays 4.
        if (r.Kind == kind::kBwall) {
            if (level <= 1) continue;
            if (level != 4) --level;
        }
        if (level < 1 || level > top + 1) continue;
        work[static_cast<size_t>(level)][static_cast<size_t>(r.Houkou)].push_back(Ordered(r));
    }

    for (int16_t j = 1; j <= 2; ++j)
        for (int16_t w = static_cast<int16_t>(top + 1); w >= a && w >= 1; --w) {
            const std::vector<WindMitukeRec>& recs =
                work[static_cast<size_t>(w)][static_cast<size_t>(j)];
            if (recs.empty()) continue;
            // Level top + 1 has no storey of its own, so it borrows the borders and the half
            // height of the top storey.
            const bool above = w == top + 1;
            const int16_t S = above ? top : w;
            const std::vector<float> borders = Borders(S, j, recs);
            const auto members = StripMembers(borders, recs);
            for (size_t k = 0; k + 1 < borders.size(); ++k) {
                const float L = borders[k], R = borders[k + 1];
                for (const size_t ri : members[k]) {
                    const WindMitukeRec& r = recs[ri];
                    // Rounding the distances drops a record that merely touches the strip at a
                    // border.
                    if (Eq3(r.U[1], r.U[2]) || R3(r.U[2] - L) <= 0.0f || R3(r.U[1] - R) >= 0.0f)
                        continue;
                    float tL = 0, tR = 0;
                    if (!EdgeAt(r.U[4], r.Z[4], r.U[3], r.Z[3], L, tL) ||
                        !EdgeAt(r.U[4], r.Z[4], r.U[3], r.Z[3], R, tR))
                        continue;
                    // The bottom corners are the fallback where the bottom edge does not reach a
                    // border; a top edge that misses one drops the piece from the strip.
                    float bL = r.Z[1], bR = r.Z[2];
                    EdgeAt(r.U[1], r.Z[1], r.U[2], r.Z[2], L, bL);
                    EdgeAt(r.U[1], r.Z[1], r.U[2], r.Z[2], R, bR);
                    const float depth = (r.V[1] + r.V[2]) / 2;
                    const float K = HalfHeight(r, S);
                    float left = L, right = R, hL = 0, hR = 0;
                    if (r.Kind == kind::kWall) {
                        hL = tL - (SkipFloor() ? bL : MitukeFL(w));
                        hR = tR - (SkipFloor() ? bR : MitukeFL(w));
                        // Taking off half the storey height leaves the upper half: a wall 2.8 high
                        // with K = 1.4 gives 1.4. Above the top storey nothing is taken off.
                        if (!above) hL -= K, hR -= K;
                    } else if (r.Kind == kind::kTumakabe) {
                        // The part above the mid-height line (above the top
                        // storey all of it), measured at the strip borders.
                        const float line = MitukeFL(w) + K;
                        hL = tL - (above ? bL : std::max(bL, line));
                        hR = tR - (above ? bR : std::max(bR, line));
                    } else {
                        hL = std::fabs(tL - bL);
                        hR = std::fabs(tR - bR);
                    }
                    if (hL <= 0.0f && hR <= 0.0f) continue;
                    KeepPositive(left, right, hL, hR);
                    // The item code packs face and roof kind: face 1 with roof kind 2 gives 201.
                    // Lower parts pass the face alone.
                    WindTrapezoidAdd(r.Kind, w, j, left, right, hL, hR,
                                     static_cast<int16_t>(r.FaceFlag + 100 * r.RoofKind), depth);
                }
            }
            if (w <= a || above) continue;
            // The lower parts: the storey below takes them.
            const std::vector<float> lower = Borders(static_cast<int16_t>(w - 1), j, recs);
            const auto lowerMembers = StripMembers(lower, recs);
            for (size_t k = 0; k + 1 < lower.size(); ++k) {
                const float L = lower[k], R = lower[k + 1];
                for (const size_t ri : lowerMembers[k]) {
                    const WindMitukeRec& r = recs[ri];
                    if (r.Kind != kind::kWall && r.Kind != kind::kTumakabe) continue;
                    if (Eq3(r.U[1], r.U[2]) || R3(r.U[2] - L) <= 0.0f || R3(r.U[1] - R) >= 0.0f)
                        continue;
                    const float F = HalfHeight(r, std::min(w, top));
                    // Depth of the bottom corners below the mid-height line; a piece starting at
                    // or above that line has no lower part.
                    const float mL = R3(MitukeFL(w) + F - r.Z[1]),
                                mR = R3(MitukeFL(w) + F - r.Z[2]);
                    if (mL <= 0.0f && mR <= 0.0f) continue;
                    float tL = 0, tR = 0;
                    if (!EdgeAt(r.U[4], r.Z[4], r.U[3], r.Z[3], L, tL) ||
                        !EdgeAt(r.U[4], r.Z[4], r.U[3], r.Z[3], R, tR))
                        continue;
                    const float depth = (r.V[1] + r.V[2]) / 2;
                    if (r.Kind == kind::kWall) {
                        // Here hL and hR are the wall top's heights above the mid-height line, so
                        // a negative value means the top ends inside the lower band.
                        float hL = tL - (SkipFloor() ? r.Z[1] : MitukeFL(w)) - F;
                        float hR = tR - (SkipFloor() ? r.Z[2] : MitukeFL(w)) - F;
                        float left = L, right = R;
                        // The top crosses the mid-height line: the full band F is filed first,
                        // then the missing corner as a negative triangle. With L = 0, R = 4, hL =
                        // -1 and hR = 3 that triangle runs from 0 to 1 with heights -1 and 0.
                        if (hL <= 0.0f && hR > 0.0f) {
                            WindTrapezoidAdd(-6, w, j, L, R, F, F, r.FaceFlag, depth);
                            right = L - (R - L) * hL / (hR - hL);
                            hR = 0.0f;
                        } else if (hR <= 0.0f && hL > 0.0f) {
                            WindTrapezoidAdd(-6, w, j, L, R, F, F, r.FaceFlag, depth);
                            left = R + (R - L) * hR / (hL - hR);
                            hL = 0.0f;
                        } else if (hL <= 0.0f && hR <= 0.0f) {
                            // The top stays within the lower band, so adding F turns the values
                            // into heights above the base of the band.
                            hL += F, hR += F;
                            KeepPositive(left, right, hL, hR);
                        } else {
                            // The wall covers the whole lower band.
                            hL = hR = F;
                        }
                        // Two negative heights must not go on, because WindTrapezoidAdd would turn
                        // -6 into 6 and file the piece as an upper part.
                        if ((hL != 0.0f || hR != 0.0f) && !(hL < 0.0f && hR < 0.0f))
                            WindTrapezoidAdd(-6, w, j, left, right, hL, hR, r.FaceFlag, depth);
                    } else {
                        float dL = R3(MitukeFL(w) - r.Z[1]), dR = R3(MitukeFL(w) - r.Z[2]);
                        if ((dL < 0.0f && dR > 0.0f) || (dR < 0.0f && dL > 0.0f)) {
                            // The bottom crosses the floor line: the part up to the
                            // mid-height line, cut where the bottom rises above it.
                            const float line = MitukeFL(w) + F;
                            // With the line at 7.0, a left side from 5.0 to 8.0 gives 2.0 and a
                            // right side from 7.5 to 9.0 gives -0.5; KeepPositive then cuts off
                            // the right fifth of the width.
                            float hL = R3(std::min(r.Z[4], line) - r.Z[1]);
                            float hR = R3(std::min(r.Z[3], line) - r.Z[2]);
                            float left = r.U[1], right = r.U[2];
                            if (hL <= 0.0f && hR <= 0.0f) continue;
                            KeepPositive(left, right, hL, hR);
                            WindTrapezoidAdd(-8, w, j, left, right, hL, hR, r.FaceFlag, depth);
                            continue;
                        }
                        if (dL != 0.0f && dR != 0.0f) dL += F, dR += F;
                        if (dL >= 0.0f && dR >= 0.0f && (dL != 0.0f || dR != 0.0f))
                            WindTrapezoidAdd(-8, w, j, r.U[1], r.U[2], dL, dR, r.FaceFlag, depth);
                    }
                }
            }
        }
}

}  // namespace zel
