// The stiffness reduction factor of walls on beams: column forces of each
// group, deflections of its beam and of the secondary beams, and the factor
// 1 / [ δo ( 1/δo + δc + δg ) ].
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "loads/derived_values.h"
#include "loads/support_search.h"
#include "model/zoning.h"
#include "print/chapter_job.h"
#include "walls/bend_detail.h"
#include "walls/ewall_ng_msg.h"
#include "walls/vqbendwall.h"
#include "walls/vqejiku.h"
#include "walls/wall_format.h"

namespace zel {

using namespace bend;
using walltext::F0;
using walltext::F2;
using walltext::F3;
using walltext::kCrLf;
using walltext::kErrCaption;
using walltext::ReplaceAll;

namespace {

std::string S(int64_t v) { return std::to_string(v); }
std::string F1(double v) { return FormatNumber(v, "0.0"); }

// Force in N for a multiplier of 1 and a height of 1 m. The wall length drops out, because the
// horizontal load and the lever arm between the two columns both grow with it. A multiplier of 2
// at 2.8 m gives 2 * 1960 * 2.8 = 10976 N.
constexpr double kWallForce = 1960;

// Cantilever deflection with its back span: P l² (l + a) / (3 EI) (1 + 3c / 2l).
double CantiDelta(double p, double l, double a, double c, double ei) {
    // l runs from the support to the load and c from the load to the free end; with the load at
    // the tip c is 0 and the last factor is 1. Since l divides, a load right on the support must
    // not get here, and the callers exclude it.
    return p * l * l * (l + a) / (3 * ei) * (1 + 3 * c / (2 * l));
}

// Back-span deflection at e from the cantilever's support: P e² (a - e)² / (3 EI a).
double BackDelta(double p, double e, double a, double ei) {
    return p * e * e * (a - e) * (a - e) / (3 * ei * a);
}

// Deflection of a cantilever measured from its free end (span b, back span a).
double CantiLeftAt(double p, double x, double a, double b, double eiA, double eiB) {
    // The overhang lies at 0 to b, the support at b and the back span beyond it. A load exactly on
    // the support falls through to 0, which also keeps CantiDelta from dividing by a zero arm.
    if (x >= 0 && x < b) return CantiDelta(p, b - x, a, x, eiB);
    if (x > b && a > 0) return BackDelta(p, x - b, a, eiA);
    return 0;
}

}  // namespace

// Deflection at x of a simple beam with load p at a, still multiplied by E·I: the callers divide,
// and that lets them add several loads first. A load or point on or outside the supports gives 0.
// At midspan with l = 400, a = x = 200 and p = 1000 the result is about 1.333e9, the same as p l³
// / 48.
double SimpleBeamDelta(double l, double p, double a, double x) {
    if (a <= 0 || a >= l || x <= 0 || x >= l) return 0;
    const double b = l - a;
    if (x < a) return p * b * x * (a * (l + b) - x * x) / (6 * l);
    if (x > a) return p * a * (b * (l + a) - (l - x) * (l - x)) * (l - x) / (6 * l);
    return p * a * a * b * b / (3 * l);
}

// Storey height plus the wall's own difference and, with zoning bit 2 set, the zone level. The
// bearing wall decides when its record exists; otherwise the quasi-wall does, and it is passed on
// as a negative reference. Rounding to 4 decimals removes the noise of adding floats.
double VQBendWall::WallHeight(int16_t s, int16_t entry) const {
    const MemberRec& e = walls_[static_cast<size_t>(entry)];
    MemberRec w;
    float diff = 0;
    WallRef ref = 0;
    if (e.p2 > 0 && MemberGet(kind::kEwall, s, CLng(e.p2), w) != 0) {
        diff = w.p3;
        ref = CLng(e.p2);
    } else if (e.p3 > 0 && MemberGet(kind::kPEwall, s, CLng(e.p3), w) != 0) {
        diff = w.p3;
        ref = -CLng(e.p3);
    }
    const float zone = (gModel.ZoningSetting & 2) != 0 ? ZoneWallLevel(s, ref) : 0.0f;
    return RoundHalfEven(
        static_cast<double>(gModel.StoreyHeights[static_cast<size_t>(s)]) + diff + zone, 4);
}

// Multipliers and reduction factors of one entry for positive and reverse loading. Returns 1 when
// at least one multiplier is not 0; on 0 the callers must treat the entry as pushing nothing on
// the beam.
int16_t VQBendWall::EwallBairituBoth(int16_t s, int32_t wall, int32_t quasi, float& mPlus,
                                     float& mMinus, float& rPlus, float& rMinus) {
    mPlus = mMinus = 0;
    rPlus = rMinus = 1;
    if (!jiku_) return 0;
    if (wall > 0) {
        MemberRec w;
        if (MemberGet(kind::kEwall, s, wall, w) == 0) return 0;
        const int16_t spec = CInt(w.p1);
        // Only one-sided braces make the two directions differ, so they are asked for separately
        // as 1 and 2; otherwise direction 0 serves both.
        if (oneSided_ != 0) {
            mPlus = jiku_->EwallBairituGet(spec, 1, s, wall);
            rPlus = jiku_->EwallReductionFactor(s, wall, 1, 1);
            mMinus = jiku_->EwallBairituGet(spec, 2, s, wall);
            rMinus = jiku_->EwallReductionFactor(s, wall, 2, 1);
        } else {
            mPlus = mMinus = jiku_->EwallBairituGet(spec, 0, s, wall);
            rPlus = rMinus = jiku_->EwallReductionFactor(s, wall, 0, 1);
        }
    } else if (quasi > 0) {
        // A quasi-wall standing alone brings its own slant factor. Beside a bearing wall, the
        // bearing wall's reduction applies to the sum of both multipliers.
        float offset = 0;
        rPlus = rMinus = jiku_->KeisyaJikuFactor(s, -quasi, offset);
    }
    if (quasi > 0) {
        const float q = jiku_->HinEWValue(s, quasi);
        // The finding is only reported; the sum goes on uncut.
        if (q + mPlus > 7.0f) ErrMultiplierAbove7();
        mPlus += q;
        mMinus += q;
    }
    return mPlus == 0 && mMinus == 0 ? 0 : 1;
}

// Fills f with the column forces of a group, downward positive. Loading from the left lifts a
// wall's left column and presses its right one, and adjoining walls share a column. Multipliers 2
// and 3 at 2.8 m give N1 = -10976, N2 = 10976 - 16464 = -5488 and N3 = 16464.
int32_t VQBendWall::EwallAxialForce(int16_t s, const std::vector<int16_t>& group,
                                    const std::vector<SpanPointRec>& points, BendForces& f) {
    f = BendForces{};
    // Slot 0 is a filler in every array, so that indices equal the printed column numbers and 0 in
    // f.first can mean "no force".
    f.pos.assign(1, 0);
    f.plus.assign(1, 0);
    f.minus.assign(1, 0);
    f.owner.assign(1, 0);
    f.textPlus.assign(1, "");
    f.textMinus.assign(1, "");
    f.first.assign(group.size() + 1, 0);
    if (points.empty()) return 0;
    const SpanPointRec p0 = points.front();
    // Distance from the first support, negative for a column that lies before it in x or y.
    auto position = [&](float x, float y) {
        double d = Dist(p0.x, p0.y, x, y);
        if (RoundHalfEven(static_cast<double>(x) - p0.x, 4) < 0 ||
            RoundHalfEven(static_cast<double>(y) - p0.y, 4) < 0)
            d = -d;
        return static_cast<float>(d);
    };
    float lastX = 0, lastY = 0;
    auto part = [&](double m, double h, double r) {
        std::string t = F2(m) + " * " + F0(kWallForce) + " * " + F3(h);
        if (r != 1) t += " * " + F3(r);
        return t;
    };
    // The sum is rounded to whole newtons at every step, so a shared column holds the sum of
    // rounded values.
    auto add = [&](int j, double factor, double h, int32_t& sum, bool firstOne) {
        const double c = factor * kWallForce * h;
        sum = firstOne ? static_cast<int32_t>(RoundHalfEven(c, 0))
                       : static_cast<int32_t>(RoundHalfEven(sum + c, 0));
        (void)j;
    };
    // Appends to all parallel arrays at once to keep them the same length, and remembers the point
    // for the merge test of the next wall. The count after the push is the new slot's index.
    auto open = [&](float x, float y, int16_t member) {
        f.pos.push_back(position(x, y));
        f.plus.push_back(0);
        f.minus.push_back(0);
        f.owner.push_back(member);
        f.textPlus.emplace_back();
        f.textMinus.emplace_back();
        lastX = x;
        lastY = y;
        return f.Count();
    };
    for (size_t k = 0; k < group.size(); ++k) {
        const int16_t entry = group[k];
        const MemberRec& e = walls_[static_cast<size_t>(entry)];
        float mp, mm, rp, rm;
        // f.first stays 0 for such a wall, which BendFactorCalc answers with a factor of 1.
        if (EwallBairituBoth(s, CLng(e.p2), CLng(e.p3), mp, mm, rp, rm) != 1) continue;
        const double h = WallHeight(s, entry);
        const MemberRec ends = EntryEnds(entry);
        const int16_t member = static_cast<int16_t>(k + 1);
        // Only the last opened column is compared, so the group has to be ordered along the beam
        // for neighbours to share their column.
        const bool merge = f.Count() > 0 && SamePoint4(ends.x1, ends.y1, lastX, lastY);
        int j;
        if (merge) {
            j = f.Count();
            add(j, -mp * rp, h, f.plus[j], false);
            f.textPlus[j] += " - " + part(mp, h, rp);
            if (oneSided_ != 0) {
                add(j, mm * rm, h, f.minus[j], false);
                f.textMinus[j] += " + " + part(mm, h, rm);
            }
        } else {
            j = open(ends.x1, ends.y1, member);
            add(j, -mp * rp, h, f.plus[j], true);
            f.textPlus[j] = "N" + S(j) + " = " + part(-mp, h, rp);
            if (oneSided_ != 0) {
                add(j, mm * rm, h, f.minus[j], true);
                f.textMinus[j] = "N" + S(j) + " = " + part(mm, h, rm);
            }
        }
        // The left column's slot. The right one is opened immediately after it and is therefore
        // always this index + 1, which BendFactorCalc relies on.
        f.first[k + 1] = static_cast<int16_t>(j);
        j = open(ends.x2, ends.y2, member);
        add(j, mp * rp, h, f.plus[j], true);
        f.textPlus[j] = "N" + S(j) + " = " + part(mp, h, rp);
        if (oneSided_ != 0) {
            add(j, -mm * rm, h, f.minus[j], true);
            f.textMinus[j] = "N" + S(j) + " = " + part(-mm, h, rm);
        }
    }
    // The totals are added only now, because a later wall may still extend the text and force of a
    // shared column.
    for (int j = 1; j <= f.Count(); ++j) {
        f.textPlus[static_cast<size_t>(j)] += " = " + F0(f.plus[static_cast<size_t>(j)]);
        if (oneSided_ != 0)
            f.textMinus[static_cast<size_t>(j)] += " = " + F0(f.minus[static_cast<size_t>(j)]);
    }
    return f.Count();
}

// Deflection in cm at each column and the reactions r1 and r2 at the two ends, which then load the
// secondary beams. The span case selects the beam model: 0 one simple span, 1 two separate simple
// spans, 2 a cantilever with its free end first, 3 one with its free end last.
void VQBendWall::GirdDeltaCalc(const BendSpanData& d, const BendForces& f, bool reverse,
                               std::vector<double>& delta, std::string& text, int32_t& r1,
                               int32_t& r2) {
    const int n = f.Count();
    delta.assign(static_cast<size_t>(n) + 1, 0);
    text.clear();
    r1 = r2 = 0;
    auto P = [&](int j) {
        return static_cast<double>(reverse ? f.minus[static_cast<size_t>(j)]
                                           : f.plus[static_cast<size_t>(j)]);
    };
    auto X = [&](int j) { return static_cast<double>(f.pos[static_cast<size_t>(j)]); };
    switch (d.spanCase) {
        case 0: {
            const double l = d.l1 * 100.0;
            double moment = 0, total = 0, beyond = 0;
            bool anyBeyond = false;
            for (int j = 1; j <= n; ++j) {
                // Compared at 3 decimals, so a column on the far support counts as inside the span
                // despite float noise.
                if (RoundHalfEven(X(j) - d.l1, 3) <= 0) {
                    moment += P(j) * X(j) * 100.0;
                    total += P(j);
                } else {
                    beyond += P(j) * (X(j) - d.l1) * 100.0;
                    anyBeyond = true;
                }
            }
            r2 = static_cast<int32_t>(RoundHalfEven((anyBeyond ? beyond : moment) / l, 0));
            // Taken as the remainder, so both reactions add up to the rounded total load. With
            // -10976 N at 1 m and 10976 N at 2 m of a 4 m span, r2 is 2744 and r1 is -2744.
            r1 = static_cast<int32_t>(RoundHalfEven(total, 0)) - r2;
            // Each column inside the span gets the sum of the deflections from all loads; columns
            // on or outside the supports keep 0.
            for (int i = 1; i <= n; ++i) {
                if (!(X(i) > 0) || !(RoundHalfEven(X(i) - d.l1, 3) < 0)) continue;
                double sum = 0;
                for (int j = 1; j <= n; ++j)
                    sum += SimpleBeamDelta(l, P(j), X(j) * 100.0, X(i) * 100.0);
                delta[static_cast<size_t>(i)] = d.ei1 > 0 ? sum / d.ei1 : 0;
            }
            for (int i = 1; i <= n; ++i)
                text += std::string("δ") + (n > 1 ? S(i) : "") + " = " +
                        F3(delta[static_cast<size_t>(i)]) + "    ";
            text = walltext::TrimBlanks(text);
            break;
        }
        case 1: {
            if (n >= 1) {
                const double x1 = X(1) * 100.0;
                delta[1] = d.ei1 > 0 ? SimpleBeamDelta(d.l1 * 100.0, P(1), x1, x1) / d.ei1 : 0;
            }
            if (n >= 2) {
                // The second column is measured from the middle support, and each span carries
                // just its own load. The spans are independent here, unlike the summing of case 0.
                const double x2 = (X(2) - d.l1) * 100.0;
                delta[2] = d.ei2 > 0 ? SimpleBeamDelta(d.l2 * 100.0, P(2), x2, x2) / d.ei2 : 0;
                // Moment about the start over the whole length; metres cancel, so no factor of 100
                // is needed.
                r2 = static_cast<int32_t>(RoundHalfEven(
                    (P(1) * X(1) + P(2) * X(2)) / (static_cast<double>(d.l1) + d.l2), 0));
                r1 = static_cast<int32_t>(P(1) + P(2)) - r2;
            }
            text = "δ1 = " + F3(delta.size() > 1 ? delta[1] : 0) + "    " +
                   "δ2 = " + F3(delta.size() > 2 ? delta[2] : 0);
            break;
        }
        default: {
            // For both cantilever cases l1 is the back span and l2 the overhang. Each column
            // deflects under its own load alone. r1 and r2 stay 0, so secondary beams add nothing
            // to the factor in these cases.
            const double a = d.l1 * 100.0, b = d.l2 * 100.0;
            for (int i = 1; i <= n; ++i) {
                const double x = X(i) * 100.0;
                double v = 0;
                if (d.spanCase == 2) {
                    v = CantiLeftAt(P(i), x, a, b, d.ei1, d.ei1);
                } else if (x > 0 && x < a) {
                    v = BackDelta(P(i), x, a, d.ei1);
                } else if (x > a) {
                    const double l = x - a;
                    v = CantiDelta(P(i), l, a, b - l, d.ei1);
                }
                delta[static_cast<size_t>(i)] = v;
            }
            text = "δ1 = " + F3(n >= 1 ? delta[1] : 0);
            if (n >= 2) text += "    δ2 = " + F3(delta[2]);
            break;
        }
    }
}

int16_t VQBendWall::DeltaOCalc(const std::vector<int16_t>& group, int16_t) {
    // Without lath-type walls there is nothing to average.
    if (lath_ == 0) return 150;
    double wl = 0, kl = 0, tl = 0;
    for (int16_t entry : group) {
        const MemberRec& e = walls_[static_cast<size_t>(entry)];
        const int16_t s = CInt(e.p1);
        const MemberRec ends = EntryEnds(entry);
        double len = MemberLength(ends);
        // Only needed when heights differ: a wall higher than its storey counts with a shorter
        // length, in the ratio of storey height to wall height.
        if (heightDiff_ != 0) {
            const double sh = gModel.StoreyHeights[static_cast<size_t>(s)];
            const double h = WallHeight(s, entry);
            if (h > 0) len *= sh / h;
        }
        float alpha = 0, brace = 0, board = 0, lath = 0, q = 0;
        if (e.p2 > 0 && jiku_)
            jiku_->EwallCorrectionBase(s, CLng(e.p2), 1, alpha, brace, board, lath);
        if (e.p3 > 0 && jiku_) {
            q = jiku_->HinEWValue(s, CLng(e.p3));
            if (q + alpha > 7.0f) ErrMultiplierAbove7();
        }
        // Quasi-walls are weighted with the 150 group.
        wl += (brace + board + q) * len;
        kl += lath * len;
        tl += (alpha + q) * len;
    }
    if (!(tl > 0)) return 150;
    // The mean weighted by multiplier and length: sums of 2 for the 150 group, 2 for the lath
    // group and 4 in total give (300 + 240) / 4 = 135.
    return static_cast<int16_t>(RoundHalfEven((wl * 150 + kl * 120) / tl, 0));
}

namespace {

// Deflection of a secondary beam under the reaction r at its end position.
double SubDelta(const BendSubBeam& sb, double r, std::string& text) {
    text.clear();
    if (!(sb.span > 0)) return 0;
    const double x = RoundHalfEven(sb.pos, 3) * 100.0;
    double v = 0;
    if (sb.canti == 2) {
        if (sb.back > 0 && sb.ei > 0)
            v = CantiLeftAt(r, x, sb.back * 100.0, sb.span * 100.0, sb.backEi, sb.ei);
        text = "δ1 = " + F3(v);
    } else {
        if (sb.ei > 0) v = SimpleBeamDelta(sb.span * 100.0, r, x, x) / sb.ei;
        text = "δ = " + F3(v);
    }
    return v;
}

// The secondary-beam term of a formula; `sign` 1 positive loading, -1 reverse.
std::string SubTerm(double dl, double dr, double L, int sign) {
    // A deflection that would print as 0.000 is dropped from the formula text, though the factor
    // itself is still calculated with it.
    const bool l = RoundHalfEven(dl, 3) != 0, r = RoundHalfEven(dr, 3) != 0;
    const std::string plus = sign > 0 ? " + " : " - ", minus = sign > 0 ? " - " : " + ";
    if (l && r) return plus + "( " + F3(dr) + " - " + F3(dl) + ") / " + F1(L);
    // The sign is moved into the operator so that no negative number follows it: -0.05 at the
    // right under positive loading prints as " - 0.050 / 400.0" for a 400 cm beam.
    if (r) return (dr >= 0 ? plus : minus) + F3(std::abs(dr)) + " / " + F1(L);
    if (l) return (dl >= 0 ? minus : plus) + F3(std::abs(dl)) + " / " + F1(L);
    return "";
}

std::string Formula(int v, double dEnd, double dStart, double len, const std::string& sub,
                    double factor, int sign) {
    std::string t = "1 / [ " + S(v) + " * ( 1 / " + S(v) + (sign > 0 ? " + " : " - ") + "( " +
                    F3(dEnd) + (dStart < 0 ? " + " + F3(-dStart) : " - " + F3(dStart)) + " ) / " +
                    F1(len) + sub + " ) ] = " + F3(factor);
    // Compared at 6 decimals, so a factor of 1 with rounding noise is not shown as cut.
    if (RoundHalfEven(factor, 6) > 1) t += " --> 1.000";
    // A negative deflection inside the secondary term would read "- -0.050"; it becomes "+ 0.050".
    return ReplaceAll(t, "- -", "+ ");
}

}  // namespace

// Runs the chain from beam deflections to end reactions, then to the sinking of the secondary
// beams and finally to one factor per wall. The factors go to factors_ and the worked formulas to
// text. Returns how many came out as 0, which the caller reports as an error.
int16_t VQBendWall::BendFactorCalc(const BendSpanData& d, const BendForces& f,
                                   const std::vector<int16_t>& group, std::string& text) {
    const bool both = oneSided_ != 0;
    std::vector<double> dp, dm;
    std::string tp, tm;
    int32_t r1p = 0, r2p = 0, r1m = 0, r2m = 0;
    GirdDeltaCalc(d, f, false, dp, tp, r1p, r2p);
    if (both) GirdDeltaCalc(d, f, true, dm, tm, r1m, r2m);
    std::string slp, srp, slm, srm;
    // The left secondary beam carries r1 and the right one r2, so GirdDeltaCalc must have run for
    // that direction first.
    const double dlp = SubDelta(d.left, r1p, slp), drp = SubDelta(d.right, r2p, srp);
    const double dlm = both ? SubDelta(d.left, r1m, slm) : 0;
    const double drm = both ? SubDelta(d.right, r2m, srm) : 0;

    text = std::string(both ? "正方向たわみ" : "たわみ") + kCrLf + "     " +
           ReplaceAll(tp, "- -", "+ ");
    if (both)
        text += std::string(kCrLf) + "逆方向たわみ" + kCrLf + "     " + ReplaceAll(tm, "- -", "+ ");
    auto subLine = [&](const char* caption, int32_t rp, int32_t rm, const std::string& ap,
                       const std::string& am) {
        std::string bm = am;
        // The symbol is already printed by the positive value in front of the brackets.
        if (bm.rfind("δ = ", 0) == 0) bm = bm.substr(std::string("δ = ").size());
        text += std::string(kCrLf) + caption + S(rp) + "(" + S(rm) + ")    " + ap + "(" + bm + ")";
    };
    if (d.left.span > 0) subLine("左2次梁たわみ　P = ", r1p, r1m, slp, slm);
    if (d.right.span > 0) subLine("右2次梁たわみ　P = ", r2p, r2m, srp, srm);
    text += std::string(kCrLf) + kCrLf + "剛性低減係数";

    const int v = DeltaOCalc(group, 1);
    const double L = d.l1 * 100.0;
    const bool many = f.Count() > 2;
    int16_t zeros = 0;
    for (size_t k = 0; k < group.size(); ++k) {
        const int16_t entry = group[k];
        MemberRec& store = factors_[static_cast<size_t>(entry)];
        const int i = f.first.size() > k + 1 ? f.first[k + 1] : 0;
        if (i == 0) {
            // A wall without a multiplier pushes nothing on the beam.
            store.p1 = 1;
            if (both) store.p2 = 1;
            continue;
        }
        const double len = RoundHalfEven(MemberLength(EntryEnds(entry)), 4) * 100.0;
        auto at = [&](const std::vector<double>& dl, int j) {
            return j >= 1 && j < static_cast<int>(dl.size()) ? dl[static_cast<size_t>(j)] : 0.0;
        };
        // The wall's own tilt over its length plus the tilt of the beam's ends over L, added to
        // the wall's shear angle 1 / v. With v = 150, a difference of 0.2 cm over a 100 cm wall
        // and no secondary beams: 1 / (150 * (0.006667 + 0.002)) = 0.769.
        const double a =
            1.0 / (v * (1.0 / v + (at(dp, i + 1) - at(dp, i)) / len + (drp - dlp) / L));
        if (many) text += std::string(kCrLf) + "壁No." + S(static_cast<int64_t>(k + 1));
        text += std::string(kCrLf) + "     " + (both ? "正方向 : " : " : ") +
                Formula(v, at(dp, i + 1), at(dp, i), len, SubTerm(dlp, drp, L, 1), a, 1);
        if (a == 0) ++zeros;
        // Upward movement can push the value above 1, but a wall is never credited with more than
        // its full stiffness.
        store.p1 = RoundHalfEvenF(static_cast<float>(std::min(a, 1.0)), 3);
        if (both) {
            // The differences are subtracted because reverse loading presses the left column down:
            // right minus left is then negative for an unfavourable tilt.
            const double b =
                1.0 / (v * (1.0 / v - (at(dm, i + 1) - at(dm, i)) / len - (drm - dlm) / L));
            text += std::string(kCrLf) + "     逆方向 : " +
                    Formula(v, at(dm, i + 1), at(dm, i), len, SubTerm(dlm, drm, L, -1), b, -1);
            if (b == 0) ++zeros;
            store.p2 = RoundHalfEvenF(static_cast<float>(std::min(b, 1.0)), 3);
        }
        if (many) text += kCrLf;
    }
    calculated_ = 1;
    return zeros;
}

int32_t VQBendWall::BendEWallCalc(int16_t printFlag, intptr_t hWnd, std::string title,
                                  const std::string& subtitle) {
    if (printFlag < 0 && ChapterJobOpen(printFlag, hWnd, "曲げの影響") > 10) return 0;
    if (title.empty() && (gModel.ZoningSetting & 1) == 0) title = " 梁上耐力壁の剛性低減係数の検討";
    const bool printing = printFlag != 0 && printFlag < 1000;
    Switches();
    // Has to precede the groups, whose forces and heights of multiplier read the quasi-wall
    // values.
    if (quasiUse_ > 0 && jiku_) jiku_->HinEWcheck();
    lath_ = jiku_ ? jiku_->ExistK120() : 0;
    heightDiff_ = KaidakaSaExist();
    VqPrint* p = printing ? &ChapterEngine() : nullptr;
    if (p) PrintHead(*p, title, subtitle);
    BendWallInit();
    BendEwallSet();
    // An upper limit for the loop: every group takes at least its leading wall, so the passes
    // cannot run out before the groups do.
    const int passes = std::max<int>(wallCount_, 0) + 1;
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<int16_t> group;
        BendBeamList beams;
        int16_t kind = 0;
        if (BendWallGroupNext(group, beams, kind) == 0) break;
        const int16_t leader = group.front();
        const int16_t s = CInt(walls_[static_cast<size_t>(leader)].p1);
        std::vector<SpanPointRec> pts;
        int32_t leftCanti = 0, rightCanti = 0;
        if (BendSupportSet(s, beams, pts, leftCanti, rightCanti) == 0) {
            ErrNgMsg(home::kWallsOnBeams, S(s) + " 階 梁No." + S(beams.empty() ? 0 : beams.front()) + " の支点エラー");
            // Marked, so that the groups after it still get their factors.
            factors_[static_cast<size_t>(leader)].p1 = factors_[static_cast<size_t>(leader)].p2 =
                -1;
            continue;
        }
        if (BendSupportTrim(group, pts) == 0) {
            MarkInvalid(leader);
            continue;
        }
        BendSpanData d;
        const double total = Dist(pts.front().x, pts.front().y, pts.back().x, pts.back().y);
        if (!beams.empty() && beams.front() < 0) {
            MemberRec c;
            BeamRecord(s, beams.front(), c);
            // The overhang is the cantilever's own length and the rest is its back span: 5 m
            // between the outer points with a 1 m cantilever gives l1 = 4 and l2 = 1.
            d.l2 = MemberLength(c);
            d.l1 = static_cast<float>(total) - d.l2;
        } else {
            // First and last span: supports at 0, 3 and 5 m give 3 and 2. With two supports both
            // are the same span, and the index limit covers a single point.
            d.l1 = static_cast<float>(Dist(pts[0].x, pts[0].y,
                                           pts[std::min<size_t>(1, pts.size() - 1)].x,
                                           pts[std::min<size_t>(1, pts.size() - 1)].y));
            const size_t n = pts.size();
            d.l2 = n >= 2 ? static_cast<float>(
                                Dist(pts[n - 2].x, pts[n - 2].y, pts[n - 1].x, pts[n - 1].y))
                          : d.l1;
        }
        BendForces f;
        EwallAxialForce(s, group, pts, f);
        const float baseY = BendGirdFigure(p, s, group, beams, pts, f);
        for (int side = 0; side < 2; ++side) {
            const SpanPointRec& end = side == 0 ? pts.front() : pts.back();
            BendSubBeam& sb = side == 0 ? d.left : d.right;
            if (end.kind == support::kCantilever) {
                MemberRec c;
                if (BeamRecord(s, -end.no, c)) {
                    sb.canti = 2;
                    const int32_t back = HikaeGirdGet(s, c, 0);
                    std::string t;
                    if (back > 0) sb.backEi = GirdEIGet(s, back, 0, 0, 0, 0, t);
                    sb.back = HikaeSpanGet(c, back, s);
                }
            }
            // The two small figures start at x = 70 and 130, clear of the main one, which ends at
            // 55 at most.
            sb.span = SubGirdCalc(s, side == 0 ? 70.0f : 130.0f, baseY, end, sb.pos, sb.ei, sb.text,
                                  side == 0 ? "左２次梁" : "右２次梁", p ? printFlag : 0);
            if (sb.span > 0 && RoundHalfEven(static_cast<double>(sb.span) - sb.pos, 3) == 0)
                MarkInvalid(leader);
        }
        std::string eiText;
        d.ei1 = GirdSpanEIGet(s, beams, pts, eiText, d.ei2);
        // Kind 1 is a cantilever group, and the first point tells which end is free. Kind -1 is
        // forced to two spans; for the others more than two supports decide.
        if (kind == 1)
            d.spanCase = pts.front().kind == -3 ? 2 : 3;
        else if (kind == -1)
            d.spanCase = 1;
        else
            d.spanCase = pts.size() > 2 ? 1 : 0;
        if (d.spanCase >= 1 && d.ei2 == 0) d.ei2 = d.ei1;
        std::string factorText;
        if (BendFactorCalc(d, f, group, factorText) > 0) ErrNgMsg(home::kWallsOnBeams, S(s) + " 階 低減係数計算エラー");
        if (p) {
            std::string block;
            if (kind == 1) block += "片持梁控えスパン = " + F3(d.l1) + kCrLf;
            block += eiText;
            for (const BendSubBeam* sb : {&d.left, &d.right}) {
                if (!(sb->span > 0)) continue;
                std::string t =
                    std::string(sb == &d.left ? "左2次梁" : "右2次梁") + "     " + sb->text;
                VQmyLib::CutLine(t, "　", 110, 12);
                block += kCrLf + t;
            }
            block += std::string(kCrLf) + kCrLf + AxialForceText(f) + kCrLf + kCrLf + factorText;
            // Starts 20 mm under the beam line, below the dimensions and axis names of the figure.
            p->OutPutBox(5, baseY + 20, block);
            p->SetCurrentY(p->CurrentY() + 5);
        }
    }
    return p ? p->pageCount() : 1;
}

std::string VQBendWall::AxialForceText(const BendForces& f) const {
    std::string t;
    const bool both = oneSided_ != 0;
    if (both) t += std::string("正方向加力") + kCrLf;
    for (int j = 1; j <= f.Count(); ++j) t += "     " + f.textPlus[static_cast<size_t>(j)] + kCrLf;
    if (both) {
        t += std::string(kCrLf) + "逆方向加力" + kCrLf;
        for (int j = 1; j <= f.Count(); ++j)
            t += "     " + f.textMinus[static_cast<size_t>(j)] + kCrLf;
    }
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r' || t.back() == ' ')) t.pop_back();
    // Removes the indent of the first line only, which matters when no direction heading precedes
    // N1.
    const size_t a = t.find_first_not_of(' ');
    return a == std::string::npos ? "" : t.substr(a);
}

}  // namespace zel
