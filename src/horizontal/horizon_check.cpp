// The check of the horizontal diaphragm between bearing-wall lines: the
// force reaching each stretch of floor, the floor shear, the required unit
// shear against the floor's ⊿Qa, the moments and the perimeter joint
// tensions; the section weights it reads and the stress tables of the
// report's diagram.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "horizontal/horizon_links.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "loads/derived_values.h"
#include "loads/floor_rigidity.h"
#include "model/cadfunc.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "project/project_data.h"
#include "walls/vqejiku.h"
#include "walls/vqejuryo.h"

namespace zel {

namespace {

// Rounds half to even, so 2.5 becomes 2, and holds the result inside the 32-bit range, because
// casting a double outside that range is undefined. A value that is not finite counts as no force.
int32_t Force(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int32_t>(std::clamp(RoundHalfEven(v), -2147483648.0, 2147483647.0));
}

// Positions arrive as float and double, so equality is judged on the difference rounded to three
// decimals: 0.0004 apart is the same line, 0.0006 apart is not.
bool Same3(double a, double b) { return RoundHalfEven(a - b, 3) == 0; }

// "ゾーンNo.n" during a zone-wise calculation, else empty.
std::string Zone() {
    // CurrentZone counts from 0 and the message from 1, so zone 0 is printed as No.1.
    return gModel.ZoneCalcOn != 0 ? "ゾーンNo." + std::to_string(gModel.CurrentZone + 1) : "";
}

// Zero is a sign of its own here, so a corrected shear going from 0 to a positive value also
// counts as a change of sign in HorizonSectionEval.
int Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

// ---- stress tables ----

void VQHorizon::StressTableReset() {
    // Directions count from 1, and so do the cells: two elements per list go with a count of 1,
    // element 0 being left unused.
    for (size_t d = 1; d <= 2; ++d) {
        stressCount_[d] = 1;
        for (auto& s : stress_[d])
            for (auto& c : s) c.assign(2, {});
    }
}

// The table only grows. Cells written earlier keep their figures, and stressCount_ is the highest
// usable index, which is why each list holds one element more than the count.
void VQHorizon::StressTableSize(int16_t xy, int16_t n) {
    const size_t d = static_cast<size_t>(xy);
    if (n <= stressCount_[d]) return;
    stressCount_[d] = n;
    for (auto& s : stress_[d])
        for (auto& c : s) c.resize(static_cast<size_t>(n) + 1);
}

// Writes one figure of a cell, chosen by kind: 1 the position, 2 the shear of one force, 3 the
// ratio, 4 the mark that the ratio is not known. An index beyond the table enlarges it; a storey,
// case or index outside the limits is dropped without a message. xy is used as a subscript
// unchecked, so it must be 1 or 2.
void VQHorizon::StressTableSet(int16_t storey, int16_t xy, int kind, int16_t index, int16_t ew,
                               double value, int16_t c) {
    if (storey < 1 || storey > 3 || c < 1 || c > 4 || index < 1) return;
    StressTableSize(xy, index);
    StressCell& cell = stress_[static_cast<size_t>(xy)][static_cast<size_t>(storey)]
                              [static_cast<size_t>(c)][static_cast<size_t>(index)];
    if (kind == 1) {
        cell.pos = static_cast<float>(value);
    } else if (kind == 2) {
        (ew == 1 ? cell.earth : cell.wind) = Force(value);
    } else if (kind == 3) {
        // The seismic pass (ew 1) starts the ratio afresh and the other pass can only raise it, so
        // seismic has to be stored first. With 0.8 from seismic, a wind ratio of 0.6 leaves 0.8
        // and one of 0.9 replaces it. Run the other way round, the seismic figure would wipe out a
        // larger wind one.
        if (ew == 1) cell.unknown = false;
        if (ew == 1 || value > cell.value) cell.value = static_cast<float>(value);
    } else if (kind == 4) {
        // Whatever the other force gives, the larger ratio is not known.
        cell.unknown = true;
    }
}

// Finds a cell for reading, or null when the storey lies outside the wooden storeys up to the top
// one, or the case or index is out of range. Stress and StressRatio both read through it, so
// neither needs limits of its own.
const VQHorizon::StressCell* VQHorizon::StressAt(int16_t xy, int16_t storey, int16_t c,
                                                 int16_t i) const {
    const int top = gModel.TopStorey > 0 ? gModel.TopStorey : gModel.StoreyCount;
    if (storey < std::max<int>(gModel.FirstWoodStorey, 1) || storey > top || storey > 3 || c < 1 ||
        c > 4 || i < 1 || i > stressCount_[static_cast<size_t>(xy)])
        return nullptr;
    const auto& v =
        stress_[static_cast<size_t>(xy)][static_cast<size_t>(storey)][static_cast<size_t>(c)];
    if (static_cast<size_t>(i) >= v.size()) return nullptr;
    return &v[static_cast<size_t>(i)];
}

// Gives a plain figure, with 0 standing for a cell that does not exist. The default branch returns
// the stored ratio even when the cell is marked unknown; StressRatio is the reader that reports
// that mark.
float VQHorizon::Stress(int16_t xy, int16_t storey, int16_t c, int16_t i, int field) const {
    const StressCell* cell = StressAt(xy, storey, c, i);
    if (!cell) return 0;
    switch (field) {
        case 0:
            return cell->pos;
        case 1:
            return static_cast<float>(std::abs(cell->earth));
        case 2:
            return static_cast<float>(std::abs(cell->wind));
        default:
            return cell->value;
    }
}

WorkedFigure VQHorizon::StressRatio(int16_t xy, int16_t storey, int16_t c, int16_t i) const {
    const StressCell* cell = StressAt(xy, storey, c, i);
    if (!cell) return WorkedFigure(0.0f);
    return cell->unknown ? WorkedFigure::NotWorkedOut() : WorkedFigure(cell->value);
}

// ---- the check ----

int16_t VQHorizon::HorizonPosIndex(const std::vector<HorizonAxisValues>& axis, float p) {
    // The search starts at 1 because element 0 of the axis list is unused. Both sides are compared
    // without sign, and the first match wins when two axes share a position.
    for (size_t i = 1; i < axis.size(); ++i)
        if (Same3(std::fabs(static_cast<double>(p)), std::fabs(axis[i].pos)))
            return static_cast<int16_t>(i);
    return -1;
}

// Walks the sections from the first axis to the last, carrying the shear and the moment along,
// then corrects both so that the moment closes at the last axis. It reads P, V and Vp of the axes
// and W, Lh, Ha and Dj of the sections, so those must be filled before the call.
void VQHorizon::HorizonSectionEval(HorizonCaseCheck& c) {
    const size_t n = c.axis.size();
    if (c.sec.size() < n) c.sec.resize(n);
    const int first = c.first, last = c.last;
    int32_t q2 = 0;
    double m = 0;
    // Section j lies between axes j and j + 1, so the last axis starts none. A first of 0 means
    // that no axis was found, and the loop is skipped.
    for (int j = first; j >= 1 && j < last; ++j) {
        HorizonSectionValues& s = c.sec[static_cast<size_t>(j)];
        const HorizonAxisValues& a = c.axis[static_cast<size_t>(j)];
        s.Lj = PlanSpan(std::fabs(a.pos), std::fabs(c.axis[static_cast<size_t>(j) + 1].pos));
        // The shear jumps at an axis by the forces there and then runs straight over the section.
        // With P 2000, V 8000 and W 10000 on the first section, Q1 is -6000 and Q2 is 4000; the
        // next section starts from that 4000.
        s.Q1 = q2 + a.P + a.Vp - a.V;
        s.Q2 = s.Q1 + s.W;
        q2 = s.Q2;
        const double q = std::max(std::abs(s.Q1), std::abs(s.Q2));
        // Cleared first, so a section with no floor length or no rating shows zero and is not
        // marked as failing; HorizonDirection reports such a section separately.
        s.Hn = s.ratio = 0;
        s.ng = false;
        if (s.Lh > 0) {
            // Single precision, as ⊿Qa is: a required value equal to it passes.
            const float hn = static_cast<float>(q / s.Lh / 1000);
            s.Hn = hn;
            if (s.Ha > 0) {
                s.ratio = hn / s.Ha;
                s.ng = hn > s.Ha;
            }
        }
        s.Qa = Force(static_cast<double>(s.Ha) * s.Lh * 1000);
        // The shear is linear over the section, so its area is the mean of both ends times the
        // length: (-6000 + 4000) / 2 × 3.64 = -3640. M is the running sum at the section's far
        // end.
        m += (static_cast<double>(s.Q1) + s.Q2) / 2 * s.Lj;
        s.M = m;
    }
    // Me is what remains of the moment at the last axis. It is set even without the joint check,
    // while everything below is worked out only when joints is on.
    c.Me = m;
    if (!c.joints || first < 1 || last <= first) return;
    // The span between the outer axes, not from their absolute singles: the
    // same wherever the house stands.
    c.S = PlanSpan(std::fabs(c.axis[static_cast<size_t>(first)].pos),
                   std::fabs(c.axis[static_cast<size_t>(last)].pos));
    // Me and S hold decimals: a quotient that is a half in decimals rounds as
    // the half, not as the double next to it (73.71 / 5.46).
    c.Qc = c.S != 0 ? Force(RoundHalfEvenDecimal(c.Me / c.S, 0, 9)) : 0;
    // x is the distance from the first axis to the end of the current section, and mPrev the
    // corrected moment at its start.
    double x = 0, mPrev = 0;
    for (int t = first; t < last; ++t) {
        HorizonSectionValues& s = c.sec[static_cast<size_t>(t)];
        const double xStart = x;
        x += s.Lj;
        if (s.Dj > 0) {
            s.Q1c = s.Q1 - c.Qc;
            s.Q2c = s.Q2 - c.Qc;
        }
        // The closing moment is taken off in proportion to the distance, so at x = S the corrected
        // moment is M - Me = 0. Taking Qc off the shear is the same correction seen as a constant
        // slope.
        const double mc = c.S != 0 ? s.M - c.Me * x / c.S : 0;
        if (s.Q1 != 0 || s.Q2 != 0) {
            s.Mc = mc;
            if (s.Dj > 0) s.Tn = std::fabs(mc) / s.Dj;
            if (s.Dj > 0 && Sign(s.Q1c) != Sign(s.Q2c) && s.Q1c != s.Q2c) {
                // The corrected shear runs straight from Q1' to Q2': zero at
                // x0, where the corrected moment has its extreme.
                const double d = s.Lj * s.Q1c / (static_cast<double>(s.Q1c) - s.Q2c);
                s.cross = true;
                s.x0 = xStart + d;
                s.M0 = mPrev + s.Q1c * d / 2;
                s.Tn0 = std::fabs(s.M0) / s.Dj;
            }
        }
        // Carried on for sections without shear too, since the next section's extreme moment is
        // built up from this value.
        mPrev = mc;
    }
}

// Works out the factor that turns a section's weight or wind force into its design force: this
// storey's ΣV less that of the storey above, divided by the storey's own weight or wind force. It
// also writes the formula into text for the report.
float VQHorizon::HorizonFactorF(int16_t storey, int16_t xy, int16_t c, int16_t ew,
                                std::string& text) {
    const HorizonDocObjects o = HorizonDoc(owner_);
    const int top = gModel.TopStorey > 0 ? gModel.TopStorey : gModel.StoreyCount;
    auto q = [&](int16_t s) -> double {
        if (ew == 1) return o.earthP ? o.earthP->EQ(s) : 0;
        if (!o.wind) return 0;
        return xy == 2 ? o.wind->XWindP(s) : o.wind->YWindP(s);
    };
    // ΣV of a storey: the storey shear shared over its lines by Ld and α (a
    // factor not worked out at the neutral 1; the caller says so).
    auto shares = [&](int16_t s) {
        // Two lines with Ld 4 and 6 and factors 1.2 and 0.9 weigh 4.8 + 5.4 = 10.2 against 10, so
        // ΣV is 1.02 times the storey shear. Lines without Ld take no part.
        double ld = 0, weighted = 0;
        for (int16_t l = 1; l <= lineCount_; ++l) {
            const HorizonLineRec* r = HorizonLine(c, s, xy, l);
            if (!r || r->ld <= 0) continue;
            ld += r->ld;
            weighted += static_cast<double>(r->ld) * (ew == 1 ? r->alphE : r->alphW).AtLeast(1);
        }
        return ld > 0 ? q(s) * weighted / ld : 0.0;
    };
    // Each term is rounded to three decimals before the division, so the printed formula gives the
    // printed result when worked by hand: (52.4 - 30.1) / 20 = 1.115.
    const double sv = RoundHalfEven(shares(storey) / 1000, 3);
    const double svp =
        storey < top ? RoundHalfEven(shares(static_cast<int16_t>(storey + 1)) / 1000, 3) : 0.0;
    double we = 0;
    if (ew == 1)
        we = o.ejuryo ? o.ejuryo->KaiWeight(storey) : 0;
    else if (o.wind)
        we = xy == 2 ? o.wind->XKaiWindP(storey) : o.wind->YKaiWindP(storey);
    we = RoundHalfEven(we / 1000, 3);
    // With no weight or wind force F is 0, and the section forces scaled by it become 0 as well.
    const double F = we != 0 ? RoundHalfEven((sv - svp) / we, 3) : 0.0;
    const std::string num =
        svp != 0 ? "( " + ShortestTextD(sv) + " - " + ShortestTextD(svp) + " )" : ShortestTextD(sv);
    text = " F = " + num + " / " + ShortestTextD(we) + " = " + FormatNumber(F, "0.000");
    return static_cast<float>(F);
}

// Checks one storey in one direction for each wall case and appends every finished case to out.
// False means that a message was raised and the check must stop; cases finished before that stay
// in out. An overstressed or unrated section raises a message but does not stop the run.
bool VQHorizon::HorizonDirection(int16_t ew, int16_t storey, int16_t xy,
                                 HorizonDirectionCheck& out) {
    const HorizonDocObjects o = HorizonDoc(owner_);
    VQEJiku* jiku = o.ejiku;
    const int top = gModel.TopStorey > 0 ? gModel.TopStorey : gModel.StoreyCount;
    out.xy = xy;
    out.cases.clear();
    const std::string zone = Zone();
    std::vector<float> pos;
    if (!jiku || jiku->ZoneXYPos(storey, xy, pos, 0) == 0 || pos.size() < 2) {
        ErrNgMsg(ew == 1 ? home::kDiaphragmsSeismic : home::kDiaphragmsWind, zone.empty() ? "耐力壁線がない、または 1 以下の階がある。"
                              : zone + "で耐力壁線がない、または 1 以下の階がある。");
        return false;
    }
    // The highest index, since element 0 of the positions is unused.
    const int16_t n = static_cast<int16_t>(pos.size() - 1);
    if (ew == 1) StressTableSize(xy, n);
    auto q = [&](int16_t s) -> double {
        if (ew == 1) return o.earthP ? o.earthP->EQ(s) : 0;
        if (!o.wind) return 0;
        return xy == 2 ? o.wind->XWindP(s) : o.wind->YWindP(s);
    };
    auto sumLd = [&](int16_t s, int16_t c) {
        double sum = 0;
        for (int16_t l = 1; l <= lineCount_; ++l)
            if (const HorizonLineRec* r = HorizonLine(c, s, xy, l); r && r->ld > 0) sum += r->ld;
        return sum;
    };
    const int16_t cases = KaryokuCaseCount(owner_, 1);
    const bool joints = owner_ && owner_->CalcCondition_H() != 0;
    for (int16_t c = 1; c <= cases; ++c) {
        HorizonCaseCheck k;
        k.caseNo = c;
        k.joints = joints;
        k.F = HorizonFactorF(storey, xy, c, ew, k.fText);
        // These sums divide the storey shear among the lines further down, so a zero, here or in
        // the storey above, ends the check before any division.
        const double ld = sumLd(storey, c);
        const bool above = storey < top;
        const double ldAbove = above ? sumLd(static_cast<int16_t>(storey + 1), c) : 0.0;
        if (ld == 0 || (above && ldAbove == 0)) {
            const std::string s = std::to_string(storey) + "F で壁量がゼロ(水平構面の検討)";
            ErrNgMsg(ew == 1 ? home::kDiaphragmsSeismic : home::kDiaphragmsWind, zone.empty() ? s : zone + "の" + s);
            return false;
        }
        k.axis.resize(pos.size());
        k.sec.resize(pos.size());
        for (size_t j = 0; j < pos.size(); ++j) {
            k.axis[j].pos = pos[j];
            // A position of 900 or more is not handled as a wall line: it gets no factor here and
            // cannot become the last axis below.
            if (j >= 1 && pos[j] < 900)
                k.axis[j].alpha = jiku->NejireAlphValue(storey, xy, c, ew, std::fabs(pos[j]));
        }
        // The shares of this storey's lines and of those above take their
        // torsion factors: one not worked out leaves the case unjudged.
        for (int16_t s = storey; s <= (above ? storey + 1 : storey); ++s)
            for (int16_t l = 1; l <= lineCount_; ++l)
                if (const HorizonLineRec* r = HorizonLine(c, s, xy, l);
                    r && r->ld > 0 && !(ew == 1 ? r->alphE : r->alphW).Known())
                    k.factorsUnknown = true;
        k.first = k.last = 0;
        for (int16_t j = 1; j < static_cast<int16_t>(pos.size()); ++j) {
            const float p = pos[static_cast<size_t>(j)];
            // first stays 0 when no position lies between 0 and 900, and the loops over the
            // sections then do nothing.
            if (p > 0 && p < 900 && k.first == 0) k.first = j;
            if (p < 900) k.last = j;
        }

        // Section records to line and section forces.
        const int16_t count = ew == 1 ? ZoneWeightCount(xy) : WindZoneCount(xy);
        if (count == 0) {
            std::string s;
            if (ew == 1)
                s = zone.empty() ? "地震力のｿﾞｰﾝ別重量が計算されていない"
                                 : zone + "で地震力のｿﾞｰﾝ別重量が計算されていない";
            else
                s = (zone.empty() ? std::string() : zone + "の") + "ｿﾞｰﾝ別" +
                    (xy == 1 ? "Y" : "X") + "方向風圧力が計算されていない";
            ErrNgMsg(ew == 1 ? home::kDiaphragmsSeismic : home::kDiaphragmsWind, s);
            return false;
        }
        float prevEnd = 0;
        // Seismic records are read from index 1 and wind records from index 0. A record whose
        // start and end coincide is a force on a line, any other a force spread over a section.
        for (int16_t e = ew == 1 ? int16_t{1} : int16_t{0}; e <= count; ++e) {
            float start = 0, end = 0;
            double value = 0;
            if (ew == 1) {
                const ZoneWeightItem* r = ZoneWeight(storey, xy, e);
                if (!r) continue;
                start = r->a;
                end = r->b;
                value = r->weight;
                // The weight beyond the last line stands at the end of the one before.
                if (e > 1 && start > 900) start = end = prevEnd;
            } else {
                const WindSectionData* r = WindZone(storey, xy, e);
                if (!r) continue;
                start = r->start;
                end = r->end;
                value = r->qw;
            }
            prevEnd = end;
            // F is applied to each record before it is placed, and the product is rounded to a
            // whole force.
            const int32_t f = Force(value * k.F);
            const int16_t i = HorizonPosIndex(k.axis, std::fabs(start));
            if (i >= 1) {
                if (Same3(std::fabs(start), std::fabs(end))) {
                    // Assigned rather than added: a later record for the same axis replaces the
                    // earlier one.
                    k.axis[static_cast<size_t>(i)].P = f;
                } else {
                    const int16_t to = HorizonPosIndex(k.axis, end);
                    if (to == i + 1) {
                        k.sec[static_cast<size_t>(i)].W = f;
                    } else if (to > i + 1) {
                        // A lower-storey line inside the section: shared by length.
                        const double span = PlanSpan(start, end);
                        // A force of 9000 over 4.55, split by a line into 2.73 and 1.82, gives
                        // 5400 and 3600. Each part is rounded by itself, so the parts can differ
                        // slightly from the whole.
                        for (int16_t s = i; s < to; ++s)
                            k.sec[static_cast<size_t>(s)].W =
                                span != 0 ? Force(f *
                                                  PlanSpan(pos[static_cast<size_t>(s)],
                                                           pos[static_cast<size_t>(s) + 1]) /
                                                  span)
                                          : 0;
                    } else if (to < 0) {
                        if (ew != 1) {
                            ErrFatalMsg(ew == 1 ? home::kDiaphragmsSeismic : home::kDiaphragmsWind, 
                                "ｿﾞｰﾝ別風圧力と耐力壁線と整合性がありません。再度ｿﾞｰﾝ別風圧力の"
                                "データ作成を実行ください。",
                                "エラーメッセージ");
                            break;
                        }
                        if (xy == 2) {
                            ErrNgMsg(ew == 1 ? home::kDiaphragmsSeismic : home::kDiaphragmsWind, "壁線が変更のあと、風圧力を再算定されましたか？");
                            break;
                        }
                    }
                }
            }
            // An end beyond 900 marks the last record that matters; the rest are not read.
            if (end > 900) break;
        }

        // The shares of this storey's lines and of the lines of the storey above.
        auto share = [&](int16_t s, double sum, bool upper) {
            for (int16_t l = 1; l <= lineCount_; ++l) {
                const HorizonLineRec* r = HorizonLine(c, s, xy, l);
                if (!r || r->ld <= 0) continue;
                const int16_t j = HorizonPosIndex(k.axis, std::fabs(r->pos));
                if (j < 1) continue;
                const float a = (ew == 1 ? r->alphE : r->alphW).AtLeast(1);
                // The line's part of the storey shear: Ld 4 with factor 1.2, a sum of 10 and a
                // shear of 50000 give 24000. It is added, because several lines can stand at one
                // axis position.
                const int32_t v = Force(static_cast<double>(r->ld) * a / sum * q(s));
                (upper ? k.axis[static_cast<size_t>(j)].Vp : k.axis[static_cast<size_t>(j)].V) += v;
            }
        };
        share(storey, ld, false);
        if (above) share(static_cast<int16_t>(storey + 1), ldAbove, true);

        for (int16_t j = k.first; j >= 1 && j < k.last; ++j) {
            HorizonSectionValues& s = k.sec[static_cast<size_t>(j)];
            float ha = 0;
            double dj = 0;
            // The floor that loads this storey's walls is the one above them, hence storey + 1.
            // The call returns the effective length and fills in the rating and the depth used for
            // the joint tension.
            s.Lh = YukaGouseiLineValue(static_cast<int16_t>(storey + 1), xy,
                                       std::fabs(pos[static_cast<size_t>(j)]),
                                       std::fabs(pos[static_cast<size_t>(j) + 1]), ha, dj);
            s.Ha = ha;
            s.Dj = dj;
        }
        HorizonSectionEval(k);
        // With a torsion factor missing the ratios are only provisional, so no section may be
        // reported as failing; the table receives the unknown mark instead.
        if (k.factorsUnknown)
            for (HorizonSectionValues& s : k.sec) s.ng = false;
        // The last axis is included for its position only, as no section begins there.
        for (int16_t j = k.first; j >= 1 && j <= k.last; ++j) {
            StressTableSet(storey, xy, 1, j, ew, std::fabs(pos[static_cast<size_t>(j)]), c);
            if (j == k.last) break;
            const HorizonSectionValues& s = k.sec[static_cast<size_t>(j)];
            // Shear on a stretch with no rating or no floor length cannot give a ratio, so ng
            // stays false and this message is the only sign of it.
            if (std::max(std::abs(s.Q1), std::abs(s.Q2)) > 0 && s.Ha * s.Lh == 0) {
                const std::string level =
                    LevelNameF(static_cast<int16_t>(storey + 1)) + " に床剛性が０の区間がある";
                ErrNgMsg(ew == 1 ? home::kDiaphragmsSeismic : home::kDiaphragmsWind, zone.empty() ? std::string(xy == 2 ? "X方向 " : "Y方向 ") + level
                                      : zone + "で " + level);
            }
            if (s.ng) {
                // Where: the floor or roof between two wall lines, and where its
                // rating is set.
                const auto across = static_cast<int16_t>(xy == 2 ? 1 : 0);
                const std::string where =
                    std::string("\r\n  (") + LevelNameF(static_cast<int16_t>(storey + 1)) +
                    (xy == 2 ? " X方向 " : " Y方向 ") +
                    PlanPositionName(across, std::fabs(pos[static_cast<size_t>(j)])) + " ～ " +
                    PlanPositionName(across, std::fabs(pos[static_cast<size_t>(j) + 1])) +
                    " の区間:\r\n   その階の 剛(床剛性) ボタンで床構面の仕様を見直してください)";
                // The section's table prints its rating and ratio red.
                const std::vector<std::string> cells = {
                    FormatNumber(s.Ha, "0.000"), FormatNumber(s.ratio, "0.000") + " > 1.0"};
                ErrFatalMsg(Finding(ew == 1 ? home::kDiaphragmsSeismic : home::kDiaphragmsWind,
                                    zone.empty()
                                        ? "存在水平構面倍率が不足している部分があります。" + where
                                        : zone + "で存在水平構面倍率が不足している部分があります。" +
                                              where,
                                    {static_cast<int16_t>(storey + 1), where}, cells),
                            "エラーメッセージ");
            }
            StressTableSet(storey, xy, 2, j, ew, std::max(std::abs(s.Q1), std::abs(s.Q2)), c);
            // Without a length and a rating there is no ratio to store, and the cell keeps what it
            // held.
            if (s.Lh > 0 && s.Ha > 0)
                StressTableSet(storey, xy, k.factorsUnknown ? 4 : 3, j, ew, s.ratio, c);
        }
        out.cases.push_back(std::move(k));
    }
    return true;
}

// Runs both directions of a storey, X (2) before Y (1), and returns 0 when both went through or 1
// when one stopped. The results of a stopped direction are still handed over, so out may hold a
// direction with fewer cases than expected.
int16_t VQHorizon::HorizonSubOut(int16_t ew, int16_t storey,
                                 std::vector<HorizonDirectionCheck>& out) {
    out.clear();
    try {
        for (int16_t xy : {int16_t{2}, int16_t{1}}) {
            HorizonDirectionCheck d;
            const bool go = HorizonDirection(ew, storey, xy, d);
            out.push_back(std::move(d));
            if (!go) return 1;
        }
    } catch (const std::exception& e) {
        // An exception ends the run with a message; directions finished earlier remain in out, the
        // interrupted one is missing.
        ErrFatalMsg(ew == 1 ? home::kDiaphragmsSeismic : home::kDiaphragmsWind, std::string(ew == 1 ? "JisinSubOut:" : "WindSubOut:") + e.what(),
                    "エラーメッセージ");
        return 1;
    }
    return 0;
}

}  // namespace zel
