/*
 * Computes end forces, shear, moment, slope and deflection of a single span from a list of
 * straight-line load segments. Init lays out empty segments, the load functions reduce their load
 * shapes to SegmentMerge, and Solve then runs along the list twice: from loads to shear and
 * moment, and from the moment diagram as a conjugate load to slope and deflection. The queries
 * start from the stored values at a segment's start and integrate exactly to x. Changing the loads
 * discards the solution, so Solve must run again before a query. No stiffness enters, so slopes
 * and deflections are EI times the real ones.
 */
#include "materials/cmq.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"

namespace zel {

namespace {

// Two positions closer than this are the same position for the merge.
constexpr float kSamePos = 0.00001f;
// A span never needs more segments than this; a merge that would go beyond
// it is stopped rather than left to run on.
constexpr size_t kMaxSegments = 100000;

float LoadIntensity(float x1, float x2, float w1, float w2, float x) {
    const float d = x2 - x1;
    // Written as a negated test so that a zero length, a reversed pair and a NaN all give 0
    // instead of a division. With 10 to 20 over 0 to 4, x = 1 gives 12.5.
    if (!(d > 0)) return 0;
    return w1 + (w2 - w1) * (x - x1) / d;
}

}  // namespace

// Splits a load running from a to b over length d into the two end forces with the same total and
// the same moment. For a = 0, b = 6, d = 2 the shares are 2 and 4, together the area 6.
std::pair<float, float> CmqTrapezoidShares(float a, float b, float d) {
    return {(2 * a + b) * d / 6, (a + 2 * b) * d / 6};
}

// Gives the same kind of end shares for the curved part of the moment diagram, the part a load
// from a to b raises above the chord between the segment's end moments. A uniform load w gives w
// d³/24 at each end.
std::pair<float, float> CmqBulgeShares(float a, float b, float d) {
    const float d3 = d * d * d;
    return {(8 * a + 7 * b) * d3 / 360, (7 * a + 8 * b) * d3 / 360};
}

// ---- Span and loads ------------------------------------------------------------

void CmqSpan::Invalidate() {
    solved_ = false;
    result_ = CmqResult{};
}

void CmqSpan::Init(float L, int16_t n) {
    // A zero length leaves the previous span, its loads and its solution untouched.
    if (L == 0) return;
    if (n < 3) n = 3;
    seg_.clear();
    // n counts inner division points, so there are n + 1 segments: L = 4 with n = 3 gives four of
    // length 1. Their ends are summed up in single precision, so the last one can miss L by a
    // rounding error.
    const float d = L / static_cast<float>(n + 1);
    float s = 0;
    for (int i = 0; i <= n; ++i) {
        seg_.push_back({s, s + d, 0, 0});
        s = s + d;
    }
    L_ = L;
    Invalidate();
}

float CmqSpan::Intensity(const CmqSegment& s, float x) const {
    return LoadIntensity(s.x1, s.x2, s.w1, s.w2, x);
}

// Adds a segment at the end and moves it before the first segment that ends
// beyond its start, keeping the list in position order.
void CmqSpan::Append(CmqSegment s) {
    seg_.push_back(s);
    // Once the new segment has found its place, each later swap moves the displaced one on by one
    // position. Adding a point at 1 to 0-1, 1-2, 2-3 gives 0-1, 1-1, 1-2, 2-3. This relies on the
    // list being in order already; Solve depends on that order too.
    for (size_t i = 0; i + 1 < seg_.size(); ++i)
        if (seg_[i].x2 > seg_.back().x1) std::swap(seg_[i], seg_.back());
}

// Adds a load by cutting the list where the load starts or ends and then summing intensities on
// matching segments. Each pass of the loop finds one action for what is left of the load. A
// uniform 10 from 0.5 to 2 on unit segments first splits 0-1 at 0.5, then fills 0.5-1, and the
// rest from 1 to 2 matches a whole segment.
void CmqSpan::SegmentMerge(float x1, float x2, float w1, float w2) {
    Invalidate();
    const bool point = std::fabs(x1 - x2) <= kSamePos;
    // A point is stored at one exact position, so that every later step
    // tells points from spans by x1 == x2 alone.
    if (point) x2 = x1;
    // The intensities are swapped along with the positions, so a load given backwards keeps its
    // shape.
    if (!point && x2 < x1) {
        std::swap(x1, x2);
        std::swap(w1, w2);
    }
    CmqSegment ld{x1, x2, w1, w2};
    while (seg_.size() < kMaxSegments) {
        enum { kAppend, kWhole, kPart, kSplit, kPoint } act = kAppend;
        size_t k = 0;
        float s = 0;
        for (; k < seg_.size(); ++k) {
            const CmqSegment& g = seg_[k];
            const bool span = g.x1 < g.x2;
            if (point) {
                if (g.IsPoint() && std::fabs(g.x1 - ld.x1) <= kSamePos) {
                    act = kPoint;
                    break;
                }
                // The comparisons are strict, so a point on the boundary of two segments splits
                // neither. It falls through to kAppend, which places it between them.
                if (span && g.x1 < ld.x1 && ld.x1 < g.x2) {
                    act = kSplit, s = ld.x1;
                    break;
                }
                continue;
            }
            if (!span) continue;
            if (std::fabs(g.x1 - ld.x1) <= kSamePos) {
                if (std::fabs(g.x2 - ld.x2) <= kSamePos)
                    act = kWhole;
                else if (g.x2 < ld.x2)
                    act = kPart;
                else
                    act = kSplit, s = ld.x2;
                break;
            }
            if (g.x1 < ld.x1 && ld.x1 < g.x2) {
                act = kSplit, s = ld.x1;
                break;
            }
        }
        switch (act) {
            case kAppend:
                // Reached when no segment matches: a point between segments, or a distributed load
                // whose start lies in no segment. It then becomes a segment of its own.
                Append(ld);
                return;
            case kWhole:
                seg_[k].w1 += ld.w1;
                seg_[k].w2 += ld.w2;
                return;
            case kPart: {
                const float e = seg_[k].x2;
                // The load is cut at the end of this segment, and its intensity there both closes
                // this piece and opens the remainder, so the line stays unbroken across the cut.
                const float we = LoadIntensity(ld.x1, ld.x2, ld.w1, ld.w2, e);
                seg_[k].w1 += ld.w1;
                seg_[k].w2 += we;
                if (std::fabs(e - ld.x2) <= kSamePos) return;
                ld = {e, ld.x2, we, ld.w2};
                break;
            }
            case kSplit: {
                const CmqSegment old = seg_[k];
                // Both halves take the old line's value at the cut, so splitting does not change
                // the load already there. The loop then goes round again with ld unchanged and
                // finds the new boundary.
                const float ws = Intensity(old, s);
                seg_[k] = {old.x1, s, old.w1, ws};
                Append({s, old.x2, ws, old.w2});
                break;
            }
            case kPoint: {
                CmqSegment& g = seg_[k];
                if (g.w1 == 0 && ld.w1 == 0)
                    g.w2 += ld.w2;
                else if (g.w2 == 0 && ld.w2 == 0)
                    g.w1 += ld.w1;
                // else: a point carries a force or a moment, never both
                return;
            }
        }
    }
}

// For distributed types p2 is the distance from the start and p4 the distance from the far end:
// with L = 6, p2 = 1 and p4 = 2 the load covers 1 to 4. For forces and moments both p2 and p4 are
// positions measured from the start.
void CmqSpan::LoadAdd(int16_t type, float p1, float p2, float p3, float p4) {
    const float L = L_;
    // A distributed piece of no length carries nothing; merged as it is it
    // would turn into a point force or moment of its intensity.
    auto piece = [&](float a, float b, float wa, float wb) {
        if (std::fabs(b - a) > kSamePos) SegmentMerge(a, b, wa, wb);
    };
    switch (type) {
        case kCmqForces:
            if (p1 != 0) SegmentMerge(p2, p2, p1, 0);
            if (p3 != 0) SegmentMerge(p4, p4, p3, 0);
            break;
        case kCmqLinear:
        case kCmqLinear7:
            piece(p2, L - p4, p1, p3);
            break;
        case kCmqTriangle: {
            const float m = (p2 + (L - p4)) / 2;
            piece(p2, m, 0, p1);
            piece(m, L - p4, p1, 0);
            break;
        }
        case kCmqThreePieces:
            piece(0, p2, 0, p1);
            piece(p2, L - p4, p1, p3);
            piece(L - p4, L, p3, 0);
            break;
        case kCmqMoments:
            SegmentMerge(p2, p2, 0, p1);
            SegmentMerge(p4, p4, 0, p3);
            break;
        case kCmqForcesAll:
            // Unlike kCmqForces, zero forces are merged as well. They add no load but still leave
            // a point segment at their position, which also cuts the span there.
            SegmentMerge(p2, p2, p1, 0);
            SegmentMerge(p4, p4, p3, 0);
            break;
        default:
            break;
    }
}

void CmqSpan::LoadPattern(int16_t code, std::span<const float> values) {
    // The values are shifted by one so that p[1] is the first. Values not given count as 0 and
    // those after the seventh are ignored.
    float p[8] = {};
    for (size_t i = 0; i < values.size() && i < 7; ++i) p[i + 1] = values[i];
    const float L = L_;
    const float p1 = p[1];
    auto piece = [&](float a, float b, float wa, float wb) {
        if (std::fabs(b - a) > kSamePos) SegmentMerge(a, b, wa, wb);
    };
    auto force = [&](float x, float P) { SegmentMerge(x, x, P, 0); };
    // 45-degree share of a two-way slab panel over [a, b].
    auto triangle = [&](float a, float b) {
        const float m = (a + b) / 2;
        // At 45 degrees the loaded depth at the middle is half the panel width. A load of 100 on a
        // panel 4 wide therefore peaks at 200.
        const float peak = p1 * (b - a) / 2;
        piece(a, m, 0, peak);
        piece(m, b, peak, 0);
    };
    // Half the load of the trapezoids on both sides of a sub-beam of span c.
    auto subBeam = [&](float x, float u, float v, float c) {
        // A trapezoid of depth u on a span c has the area u c - u². With p1 = 1, u = v = 1 and c =
        // 4 each side has 3, and half of their sum goes to this end as a force of 3.
        force(x, p1 * ((u + v) * c - (u * u + v * v)) / 2);
    };
    auto equalPanels = [&](int n) {
        const float w = L / static_cast<float>(n);
        for (int i = 0; i < n; ++i)
            triangle(w * static_cast<float>(i), w * static_cast<float>(i + 1));
        // Only the inner boundaries carry a sub-beam, so n panels give n - 1 forces, each with
        // half a panel width on either side.
        for (int i = 1; i < n; ++i) subBeam(w * static_cast<float>(i), w / 2, w / 2, p[2]);
    };
    switch (code) {
        case 1:
            piece(0, L, p1, p1);
            break;
        case 2: {
            // p[2] is the panel's short span, and the ramps take half of it at each end. With p1 =
            // 100, p[2] = 4 and L = 6 the load rises to 200 at 2, stays level to 4 and falls to 0
            // at 6.
            const float h = p1 * p[2] / 2;
            piece(0, p[2] / 2, 0, h);
            piece(p[2] / 2, L - p[2] / 2, h, h);
            piece(L - p[2] / 2, L, h, 0);
            break;
        }
        case 3:
            equalPanels(2);
            break;
        case 4:
            equalPanels(3);
            break;
        case 5:
            equalPanels(4);
            break;
        case 11:
            piece(0, L, p1, p[2]);
            break;
        case 12:
            piece(0, p[2], p1, 0);
            break;
        case 13:
            piece(L - p[2], L, 0, p1);
            break;
        case 14:
            piece(0, p[2], 0, p1);
            piece(p[2], L, p1, 0);
            break;
        case 15:
            piece(p[3], L - p[4], p1, p[2]);
            break;
        case 16:
            piece(0, p[3], 0, p1);
            piece(p[3], L - p[4], p1, p[2]);
            piece(L - p[4], L, p[2], 0);
            break;
        case 17:
            piece(p[4], p[5], p1, p[2]);
            piece(p[5], p[6], p[2], p[3]);
            break;
        case 18:
            piece(0, p[4], 0, p1);
            piece(p[4], p[5], p1, p[2]);
            piece(p[5], p[6], p[2], p[3]);
            piece(p[6], L, p[3], 0);
            break;
        case 19:
            triangle(p[2], p[3]);
            break;
        case 20:
        case 23:
            triangle(0, p[2]);
            triangle(p[2], L);
            // Codes 23, 24 and 25 use the panels of 20, 21 and 22 and add the sub-beam forces at
            // the inner boundaries. The sub-beam span is the value after the last boundary
            // position.
            if (code == 23) subBeam(p[2], p[2] / 2, (L - p[2]) / 2, p[3]);
            break;
        case 21:
        case 24:
            triangle(0, p[2]);
            triangle(p[2], p[3]);
            triangle(p[3], L);
            if (code == 24) {
                subBeam(p[2], p[2] / 2, (p[3] - p[2]) / 2, p[4]);
                subBeam(p[3], (p[3] - p[2]) / 2, (L - p[3]) / 2, p[4]);
            }
            break;
        case 22:
        case 25:
            triangle(0, p[2]);
            triangle(p[2], p[3]);
            triangle(p[3], p[4]);
            triangle(p[4], L);
            if (code == 25) {
                subBeam(p[2], p[2] / 2, (p[3] - p[2]) / 2, p[5]);
                subBeam(p[3], (p[3] - p[2]) / 2, (p[4] - p[3]) / 2, p[5]);
                subBeam(p[4], (p[4] - p[3]) / 2, (L - p[4]) / 2, p[5]);
            }
            break;
        case 30:
            force(p[2], p1);
            force(p[4], p[3]);
            force(p[6], p[5]);
            break;
        default:
            break;
    }
}

// ---- Solution -------------------------------------------------------------------

void CmqSpan::Solve(int16_t code) {
    Invalidate();
    code_ = (code >= kCmqBothFixed && code <= kCmqCantileverEnd) ? code
                                                                 : static_cast<int16_t>(kCmqSimple);
    const size_t n = seg_.size();
    if (!(L_ > 0) || n == 0) return;
    const float L = L_;
    // Index i belongs to segment i counted from 1, and index 0 of V_, M_, S_ and D_ holds the
    // value at the span's start. That is why segment i reads seg_[i - 1] and the value at i - 1.
    for (auto* v : {&Fl_, &Fr_, &Vc_, &V_, &M_, &Gl_, &Gr_, &Sc_, &S_, &D_}) v->assign(n + 1, 0.0f);

    // 1. Resultants and reactions.
    float W = 0, Ms = 0;
    for (size_t i = 1; i <= n; ++i) {
        const CmqSegment& g = seg_[i - 1];
        if (g.IsPoint()) {
            if (g.w1 != 0) {
                W += g.w1;
                // A point force is split into two halves so that it passes through the same steps
                // as a distributed load. Its length is 0, so the shear drops by the full force
                // while the moment stays the same.
                Fl_[i] = Fr_[i] = g.w1 / 2;
                Ms += g.w1 * (code_ == kCmqCantileverEnd ? L - g.x1 : g.x1);
            } else {
                Ms += g.w2;
            }
        } else {
            const auto [fl, fr] = CmqTrapezoidShares(g.w1, g.w2, g.x2 - g.x1);
            Fl_[i] = fl, Fr_[i] = fr;
            W += fl + fr;
            Ms += code_ == kCmqCantileverEnd ? (L - g.x1) * fl + (L - g.x2) * fr
                                             : g.x1 * fl + g.x2 * fr;
        }
    }
    float Qi0, Qj0;
    Ma_ = 0;
    if (code_ == kCmqCantileverEnd) {
        Qi0 = 0, Qj0 = -W;
    } else if (code_ == kCmqCantileverStart) {
        Qi0 = W, Qj0 = 0, Ma_ = -Ms;
    } else {
        // Qj0 carries the sign of the shear at the far end. A uniform 6 on L = 4 gives W = 24 and
        // Ms = 48, hence Qi0 = 12 and Qj0 = -12.
        Qj0 = -Ms / L, Qi0 = W - Ms / L;
    }
    W_ = W, Ms_ = Ms;

    // 2, 3. Shear and moment.
    V_[0] = Qi0;
    M_[0] = Ma_;
    for (size_t i = 1; i <= n; ++i) {
        const CmqSegment& g = seg_[i - 1];
        // Vc_ is the mean shear over the segment, so multiplying it by the length gives the exact
        // moment change for a straight-line load. With Qi0 = 12 and a uniform 6, the first unit
        // segment has Vc_ = 9 and ends with moment 9 and shear 6.
        Vc_[i] = V_[i - 1] - Fl_[i];
        V_[i] = Vc_[i] - Fr_[i];
        if (g.IsPoint() && g.w1 == 0)
            M_[i] = M_[i - 1] + g.w2;
        else
            M_[i] = M_[i - 1] + Vc_[i] * (g.x2 - g.x1);
    }

    // 4. Conjugate loads: the moment diagram, chord plus the parabolic part.
    float G = 0, Gs = 0;
    for (size_t i = 1; i <= n; ++i) {
        const CmqSegment& g = seg_[i - 1];
        if (g.IsPoint()) continue;
        const float d = g.x2 - g.x1;
        const auto [a, b] = CmqTrapezoidShares(M_[i - 1], M_[i], d);
        const auto [c, e] = CmqBulgeShares(g.w1, g.w2, d);
        Gl_[i] = a + c, Gr_[i] = b + e;
        G += Gl_[i] + Gr_[i];
        Gs += code_ == kCmqCantileverStart ? (L - g.x1) * Gl_[i] + (L - g.x2) * Gr_[i]
                                           : g.x1 * Gl_[i] + g.x2 * Gr_[i];
    }
    G_ = G;
    float Sn;
    if (code_ == kCmqCantileverStart) {
        S_[0] = 0, Sn = -G, D_[0] = 0;
    } else if (code_ == kCmqCantileverEnd) {
        // Here the free end is at the start. The starting slope and deflection are chosen so that
        // both have run down to 0 at the fixed end.
        S_[0] = G, Sn = 0, D_[0] = -Gs;
    } else {
        // The end slopes are the reactions of a simple beam loaded with its own moment diagram.
        // For the uniform 6 on L = 4 the diagram's area is 32, giving slopes of 16 and -16.
        Sn = -Gs / L, S_[0] = G - Gs / L, D_[0] = 0;
    }

    // 5, 6. Slope and deflection.
    for (size_t i = 1; i <= n; ++i) {
        const CmqSegment& g = seg_[i - 1];
        Sc_[i] = S_[i - 1] - Gl_[i];
        S_[i] = Sc_[i] - Gr_[i];
        D_[i] = D_[i - 1] + Sc_[i] * (g.x2 - g.x1);
    }

    // 7. Fixed-end values from the end slopes of the simple beam.
    const float ta = S_[0], tb = Sn;
    // A and B are the end moments that turn both end slopes back to 0. Slopes of 16 and -16 on L =
    // 4 give -8 and 8, the known w L²/12 with opposite signs at the two ends.
    const float A = -2 * (2 * ta + tb) / L, B = -2 * (2 * tb + ta) / L;
    CmqResult r;
    r.Qi0 = Qi0, r.Qj0 = Qj0;
    switch (code_) {
        case kCmqBothFixed:
            r.Ci = A, r.Cj = B;
            r.Qi = Qi0 - (A + B) / L;
            r.Qj = Qj0 - (A + B) / L;
            break;
        case kCmqPinFixed:
            // Only the far end's slope is turned back, the near end being free to rotate. For the
            // same load this gives Cj = 12, Qj = -15 and Qi = 9.
            r.Cj = -3 * tb / L;
            r.Qj = Qj0 - r.Cj / L;
            r.Qi = W + r.Qj;
            break;
        case kCmqFixedPin:
            r.Ci = -3 * ta / L;
            r.Qi = Qi0 - r.Ci / L;
            r.Qj = r.Qi - W;
            break;
        case kCmqCantileverStart:
            r.Ci = Ms, r.Qi = Qi0, r.Qj = Qj0;
            break;
        case kCmqCantileverEnd:
            r.Cj = Ms, r.Qi = Qi0, r.Qj = Qj0;
            break;
        default:
            break;
    }
    // Must be set before the next line, because MomentAt returns 0 on an unsolved span.
    solved_ = true;
    r.M0 = MomentAt(L / 2, std::abs(SegmentOf(L / 2)));
    result_ = r;
}

// ---- Queries ---------------------------------------------------------------------

int CmqSpan::SegmentOf(float x) const {
    for (size_t k = 0; k < seg_.size(); ++k) {
        const CmqSegment& g = seg_[k];
        if (g.x1 < x && x < g.x2) return static_cast<int>(k + 1);
        if (g.x1 == x) return -static_cast<int>(k + 1);
    }
    return 0;
}

int CmqSpan::SegmentFrom(float x) const {
    for (size_t k = 0; k < seg_.size(); ++k)
        if (RoundHalfEven(static_cast<double>(seg_[k].x1) - x, 3) >= 0)
            return static_cast<int>(k + 1);
    return 0;
}

// Treats the part of segment k from its start to x as a segment of its own. It returns the shear
// at x and sets chord to the mean shear up to x, which MomentAt needs. On a point segment the part
// has no length, so the result is the shear before the force.
float CmqSpan::ShearAt(float x, int k, float& chord) const {
    if (!solved_ || k < 1 || k > SegmentCount()) return 0;
    const CmqSegment& g = seg_[static_cast<size_t>(k - 1)];
    const float s = x - g.x1;
    const auto [a, b] = CmqTrapezoidShares(g.w1, Intensity(g, x), s);
    chord = V_[static_cast<size_t>(k - 1)] - a;
    return chord - b;
}

float CmqSpan::MomentAt(float x, int k) const {
    if (!solved_) return 0;
    if (k == 0) {
        // The segment that holds x; the segment starting after x would
        // extrapolate another segment's load back to x.
        k = std::abs(SegmentOf(x));
        if (k == 0)
            for (int i = SegmentCount(); i >= 1; --i)
                if (seg_[static_cast<size_t>(i - 1)].x2 == x) {
                    k = i;
                    break;
                }
        if (k == 0) return 0;
    }
    if (k < 1 || k > SegmentCount()) return 0;
    float chord = 0;
    ShearAt(x, k, chord);
    return M_[static_cast<size_t>(k - 1)] + chord * (x - seg_[static_cast<size_t>(k - 1)].x1);
}

float CmqSpan::SlopeAt(float x, int k, float& chord) const {
    if (!solved_ || k < 1 || k > SegmentCount()) return 0;
    const CmqSegment& g = seg_[static_cast<size_t>(k - 1)];
    const float s = x - g.x1;
    const float mx = MomentAt(x, k);
    // The moment at x closes the trapezoid of the cut part and the bulge shares add its curved
    // rest, as in Solve. chord is the mean slope from the segment's start, which DeflectionAt
    // multiplies by the distance.
    const auto [a, b] = CmqTrapezoidShares(M_[static_cast<size_t>(k - 1)], mx, s);
    const auto [c, e] = CmqBulgeShares(g.w1, Intensity(g, x), s);
    chord = S_[static_cast<size_t>(k - 1)] - (a + c);
    return chord - b - e;
}

float CmqSpan::DeflectionAt(float x, int k) const {
    if (!solved_ || k < 1 || k > SegmentCount()) return 0;
    float chord = 0;
    SlopeAt(x, k, chord);
    return D_[static_cast<size_t>(k - 1)] + chord * (x - seg_[static_cast<size_t>(k - 1)].x1);
}

float CmqSpan::DeflectionAtX(float x) const {
    int k = std::abs(SegmentOf(x));
    if (k == 0)
        for (int i = SegmentCount(); i >= 1; --i)
            if (seg_[static_cast<size_t>(i - 1)].x2 == x) {
                k = i;
                break;
            }
    if (k == 0) return 0;
    return DeflectionAt(x, k);
}

// Finds how far into segment k the load adds up to h, which is where a shear of h is used up; -1
// means no such place. With 0 rising to 6 over d = 3 and h = 4, the equation 6 s² - 24 = 0 gives s
// = 2.
float CmqSpan::ZeroShearOffset(float h, int k) const {
    if (k < 1 || k > SegmentCount()) return -1;
    const CmqSegment& g = seg_[static_cast<size_t>(k - 1)];
    const double d = static_cast<double>(g.x2) - g.x1;
    if (d == 0) return -1;
    if (g.w2 != g.w1) {
        const double a = static_cast<double>(g.w2) - g.w1, b = 2 * d * g.w1, c = -2 * d * h;
        const double disc = b * b - 4 * a * c;
        if (disc < 0) return -1;
        const double r1 = (-b + std::sqrt(disc)) / (2 * a), r2 = (-b - std::sqrt(disc)) / (2 * a);
        double s = -1;
        // Of the two roots the smaller non-negative one is wanted, as it is the first place where
        // the load reaches h.
        if (r1 >= 0) s = r1;
        if (r2 >= 0 && (s < 0 || r2 < s)) s = r2;
        if (s >= 0 && s <= d) return static_cast<float>(s);
        return -1;
    }
    if (g.w1 != 0) return h / g.w1;
    return -1;
}

// Returns the first position from the start where the shear is 0 or changes sign, and puts the
// moment there in M without the fixed-end moments. If there is none it returns 0 and leaves M
// untouched, so callers should set M beforehand.
float CmqSpan::MaxMoment(float& M) const {
    if (!solved_) return 0;
    for (int k = 1; k <= SegmentCount(); ++k) {
        const CmqSegment& g = seg_[static_cast<size_t>(k - 1)];
        const float v1 = V_[static_cast<size_t>(k - 1)], v2 = V_[static_cast<size_t>(k)];
        float pos;
        if (v1 == 0) {
            pos = g.x1;
        } else if (v2 == 0) {
            pos = g.x2;
        } else if (v1 * v2 < 0) {
            // A sign change across a point force has no length to search, so its position is the
            // answer.
            if (RoundHalfEven(static_cast<double>(g.x1) - g.x2, 3) == 0) {
                pos = g.x1;
            } else {
                const float s = ZeroShearOffset(std::fabs(v1), k);
                if (!(s > 0)) continue;
                pos = g.x1 + s;
            }
        } else {
            continue;
        }
        M = MomentAt(pos, k);
        return pos;
    }
    return 0;
}

float CmqSpan::MaxDeflection(float& delta) const {
    if (!solved_) return 0;
    for (int k = 1; k <= SegmentCount(); ++k) {
        const CmqSegment& g = seg_[static_cast<size_t>(k - 1)];
        const float s1 = S_[static_cast<size_t>(k - 1)], s2 = S_[static_cast<size_t>(k)];
        float pos;
        // Slopes are rounded to four decimals before they count as 0, so rounding left over from
        // the summing does not hide a turning point on a boundary.
        if (RoundHalfEven(s1, 4) == 0) {
            pos = g.x1;
        } else if (RoundHalfEven(s2, 4) == 0) {
            pos = g.x2;
        } else if (s1 * s2 < 0) {
            if (g.IsPoint()) {
                pos = g.x1;
            } else {
                float lo = g.x1, hi = g.x2, m = lo;
                for (int i = 0; i < 10000; ++i) {
                    m = (lo + hi) / 2;
                    float chord = 0;
                    const float sm = SlopeAt(m, k, chord);
                    if (std::fabs(sm) < 0.0001f) break;
                    // Halves the interval, with lo kept on the side where the slope has the sign
                    // of the segment's start. The slope is a curve of higher order here, so there
                    // is no direct formula as for the shear.
                    if ((sm > 0) == (s1 > 0))
                        lo = m;
                    else
                        hi = m;
                }
                pos = m;
            }
        } else {
            continue;
        }
        delta = DeflectionAt(pos, k);
        return pos;
    }
    return 0;
}

// ---- Tables and plots -------------------------------------------------------------

template <class F>
std::vector<CmqPoint> CmqSpan::Table(F value) const {
    std::vector<CmqPoint> t;
    if (!solved_) return t;
    for (int k = 1; k <= SegmentCount(); ++k) {
        const CmqSegment& g = seg_[static_cast<size_t>(k - 1)];
        t.push_back({g.x1, value(g.x1, k)});
        for (int j = 1;; ++j) {
            const float x = g.x1 + 0.2f * static_cast<float>(j);
            if (!(x < g.x2)) break;
            t.push_back({x, value(x, k)});
        }
        t.push_back({g.x2, value(g.x2, k)});
    }
    t.push_back({L_, 0});
    return t;
}

std::vector<CmqPoint> CmqSpan::ShearTable() const {
    return Table([this](float x, int k) {
        float chord = 0;
        return ShearAt(x, k, chord);
    });
}

std::vector<CmqPoint> CmqSpan::MomentTable() const {
    const float ci = result_.Ci, cj = result_.Cj, L = L_;
    // Adds the straight line of the end moments to the moment of the simple beam. With both ends
    // fixed, Ci = -8, Cj = 8 and a midspan moment of 12, the result is -8 at both ends and 4 in
    // the middle.
    auto withEnds = [&](float x, float m) { return m + ci - (cj + ci) * x / L; };
    auto t = Table([&](float x, int k) { return withEnds(x, MomentAt(x, k)); });
    if (!t.empty()) {
        float m = 0;
        const float x = MaxMoment(m);
        // A position of 0 can also mean that nothing was found, and the span's ends are in the
        // table already. The extra row follows the closing row, so the table is not in position
        // order to its end.
        if (x != 0 && x != L) t.push_back({x, withEnds(x, m)});
    }
    return t;
}

std::vector<CmqPoint> CmqSpan::SlopeTable() const {
    return Table([this](float x, int k) {
        float chord = 0;
        return SlopeAt(x, k, chord);
    });
}

std::vector<CmqPoint> CmqSpan::DeflectionTable() const {
    auto t = Table([this](float x, int k) { return DeflectionAt(x, k); });
    if (!t.empty()) {
        float d = 0;
        const float x = MaxDeflection(d);
        if (x != 0 && x != L_) t.push_back({x, d});
    }
    return t;
}

CmqPlot CmqSpan::Plot(const std::vector<CmqPoint>& table, float height, float scale) const {
    CmqPlot p;
    // Ten drawing units stand for one unit of length, with a margin of one length unit on each
    // side. For L = 4 the width is 60 and the span runs from 10 to 50.
    p.width = 10 * (L_ + 2);
    p.height = height;
    p.zeroY = height / 2;
    p.span = {{10, p.zeroY}, {10 * (L_ + 1), p.zeroY}};
    for (const CmqPoint& q : table) p.line.push_back({10 * (q.x + 1), p.zeroY + q.v * scale});
    p.line.push_back({10 * (L_ + 1), p.zeroY});
    return p;
}

namespace {
float LargestMagnitude(const std::vector<CmqPoint>& t) {
    float m = 0;
    for (const CmqPoint& p : t) m = std::max(m, std::fabs(p.v));
    return m;
}
}  // namespace

CmqPlot CmqSpan::PlotShear() const {
    const auto t = ShearTable();
    // The zero line is at half the height, so three times the largest value leaves a third of each
    // half free. A largest shear of 12 gives a height of 36.
    return Plot(t, 3 * LargestMagnitude(t), 1);
}

CmqPlot CmqSpan::PlotMoment() const {
    const auto t = MomentTable();
    // Starting from 0 and the end moments keeps the axis and the end values within the range even
    // when the table is empty.
    float lo = std::min({0.0f, result_.Ci, result_.Cj}),
          hi = std::max({0.0f, result_.Ci, result_.Cj});
    for (const CmqPoint& p : t) lo = std::min(lo, p.v), hi = std::max(hi, p.v);
    return Plot(t, 3 * (hi - lo), 1);
}

CmqPlot CmqSpan::PlotSlope() const {
    const auto t = SlopeTable();
    // S_ has elements only after a solution, so front and back must not be read before one.
    const float diff = solved_ ? std::fabs(S_.front() - S_.back()) : 0;
    return Plot(t, 4 * diff, 0.5f);
}

CmqPlot CmqSpan::PlotDeflection() const {
    const auto t = DeflectionTable();
    return Plot(t, 3 * LargestMagnitude(t), 1);
}

// ---- The program's one span ----------------------------------------------------------

CmqSpan& CmqCurrent() {
    // One span is kept for the whole program and made at the first call. Each free function below
    // works on it, so a new CmqInit with a length other than 0 discards the loads and results of
    // the caller before.
    static CmqSpan span;
    return span;
}

// The calls build on one another: CmqInit, then the loads, then CmqSolve, then the queries.
void CmqInit(float L, int16_t n) { CmqCurrent().Init(L, n); }
void CmqLoadAdd(int16_t type, float p1, float p2, float p3, float p4) {
    CmqCurrent().LoadAdd(type, p1, p2, p3, p4);
}
void CmqLoadPattern(int16_t code, std::span<const float> values) {
    CmqCurrent().LoadPattern(code, values);
}
void CmqSegmentMerge(float x1, float x2, float w1, float w2) {
    CmqCurrent().SegmentMerge(x1, x2, w1, w2);
}
void CmqSolve(int16_t code) { CmqCurrent().Solve(code); }
const CmqResult& CmqResultGet() { return CmqCurrent().Result(); }
float CmqMaxMoment(float& M) { return CmqCurrent().MaxMoment(M); }
float CmqMaxDeflection(float& delta) { return CmqCurrent().MaxDeflection(delta); }
float CmqShearAt(float x, int k, float& chord) { return CmqCurrent().ShearAt(x, k, chord); }
float CmqMomentAt(float x, int k) { return CmqCurrent().MomentAt(x, k); }
float CmqSlopeAt(float x, int k, float& chord) { return CmqCurrent().SlopeAt(x, k, chord); }
float CmqDeflectionAt(float x, int k) { return CmqCurrent().DeflectionAt(x, k); }
int CmqSegmentOf(float x) { return CmqCurrent().SegmentOf(x); }
int CmqSegmentFrom(float x) { return CmqCurrent().SegmentFrom(x); }
float CmqZeroShearOffset(float h, int k) { return CmqCurrent().ZeroShearOffset(h, k); }
float CmqDeflectionAtX(float x) { return CmqCurrent().DeflectionAtX(x); }

}  // namespace zel
