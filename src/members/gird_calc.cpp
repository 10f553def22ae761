// Calculation of one beam span or cantilever: the load combinations, their
// sums, the texts of the beam chapter and the smallest passing section.
#include <cmath>
#include <stdexcept>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "members/member_mends.h"
#include "common/vqmylib_text.h"
#include "materials/cmq.h"
#include "materials/structure.h"
#include "members/vqbeam.h"
#include "model/axis_coord.h"
#include "model/wooddata.h"

namespace zel {

using VQmyLib::Round;
using VQmyLib::ChrFormat;
using VQmyLib::StrLenSet;

namespace {

constexpr const char* kCrLf = "\r\n";

// A tie goes to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. Reactions and point loads
// are made whole here before they are summed, so a total is the sum of the printed whole values.
int32_t RoundN(double v) { return static_cast<int32_t>(RoundHalfEven(v, 0)); }
// Positions and kinds are floats, so they are compared by rounding their difference to three
// decimals: 1.8201 and 1.82 count as the same place, 1.822 and 1.82 do not.
bool Same3(double a, double b) { return RoundHalfEven(a - b, 3) == 0; }
std::string F0(double v) { return FormatNumber(v, "0"); }

std::string Left(const std::string& t, int w) { return ChrFormat(t, w, 0); }
std::string Right(const std::string& t, int w) { return ChrFormat(t, w, 2); }

// One printed stress line with its sums.
struct Line {
    std::string label;
    // A load of 0 prints as blanks and a bracket of 0 prints no bracket. In the dead and live
    // lines, load is the G+L1 value and bracket the G+L2 value.
    double load = 0, bracket = 0;
    GirdSums s;
};

// The combinations of the current lists, with the lines of the texts.
struct Combos {
    std::array<GirdSums, 5> sums;  // G+L1, G+L1+fL S, G+L1+S, G+L2, G+L2+fS S
    // The case1 lines are printed again at the head of both snow sections, before that section's
    // own snowL or snowS lines, because each snow total starts from the G+L1 sums.
    std::vector<Line> case1, snowL, snowS;
    // dead means that at least one dead or live load was counted, so a live load alone sets it.
    // snowLong and snowShort decide whether OneGirdCalc runs its second and third check.
    bool dead = false, snowLong = false, snowShort = false;
    int32_t code = 0;
};

}  // namespace

float VQBeam::DeltaW(float w, float a, float b, float L) {
    const double c = RoundHalfEven(static_cast<double>(L) - a - b, 4);
    if (a == 0 && Same3(b, L)) {
        const double l = 100.0 * L;
        return static_cast<float>(5 * (w / 100.0) * l * l * l * l / 384);
    }
    // A partial load goes through the Cmq solver, whose calls depend on each other: set up the
    // span, add the load, solve, then read the deflection.
    CmqInit(L, 3);
    CmqLoadAdd(2, w, a, w, static_cast<float>(c));
    CmqSolve(4);
    float d = 0;
    CmqMaxDeflection(d);
    return static_cast<float>(static_cast<double>(d) * 100 * 100 * 100);
}

// w gives the reactions and the moment, wd only the deflection, so one call can take stress from
// G+L1 and deflection from G+L2. The load starts a from one end, is b long and leaves c to the
// other end.
GirdSums VQBeam::UniformLoadStress(float w, float a, float b, float wd) const {
    GirdSums r;
    const double L = check_.L;
    const double c = RoundHalfEven(L - a - b, 4);
    if (girdKind_ == 2) {
        // A cantilever is fixed at the end beyond c: the whole load is its only shear, Qb stays 0,
        // and the moment arm is b/2 + c. The terms with a in dP add the slope carried out to the
        // free tip. With a and c 0 it reduces to w*b^4/8.
        r.Qa = RoundN(static_cast<double>(w) * b);
        r.Mmax = static_cast<float>(static_cast<double>(w) * b * (b / 2.0 + c));
        const double bb = b;
        r.dP = static_cast<float>((3 * bb * bb * bb + 12 * bb * bb * c + 18 * bb * c * c +
                                   8 * c * c * c + 4.0 * a * (bb * bb + 3 * bb * c + 3 * c * c)) *
                                  wd * bb * 1e6 / 24 / 1000);
        return r;
    }
    if (L <= 0) return r;
    const double qa = static_cast<double>(w) * b * (2 * c + b) / (2 * L);
    r.Qa = RoundN(qa);
    r.Qb = RoundN(static_cast<double>(w) * b * (2.0 * a + b) / (2 * L));
    // x is where the shear passes zero, and there the moment peaks. For w 100, L 4, a 0 and b 2
    // the reactions are 150 and 50, x is 1.5 and Mmax is 150 * 1.5 - 100 * 1.5 * 1.5 / 2 = 112.5.
    // The unrounded qa is used so that rounding does not shift the moment.
    const double x = a + b * (2 * c + b) / (2 * L);
    r.Mmax = static_cast<float>(qa * x - static_cast<double>(w) * (x - a) * (x - a) / 2);
    r.dP = DeltaW(wd, a, b, check_.L) / 1000;
    return r;
}

// P sets shear and moment, Pd the deflection. On a span with P 300, L 4 and a 1 the reactions are
// 225 and 75 and the moment is 300 * 1 * 3 / 4 = 225.
GirdSums VQBeam::PointLoadStress(int32_t P, float a, int32_t Pd) const {
    GirdSums r;
    const double L = check_.L;
    const double d = L - a;
    // A load beyond the far end, or a beam without length, adds nothing; the second test also
    // guards the divisions by L below.
    if (d < 0 || L == 0) return r;
    if (girdKind_ == 2) {
        r.Qa = P;
        r.Mmax = static_cast<float>(P * d);
        // A load right at the fixed end bends nothing, and a / d would divide by zero. Otherwise
        // the factor 1 + 1.5a/d adds the slope between the load and the free tip.
        if (d > 0)
            r.dP = static_cast<float>(Pd * std::pow(100 * d, 3) * (1 + 1.5 * a / d) / 1000 / 3);
        return r;
    }
    r.Qa = RoundN(P * d / L);
    r.Qb = RoundN(P * static_cast<double>(a) / L);
    r.Mmax = static_cast<float>(P * a * d / L);
    // The closed formula for the largest deflection holds with the distance to the nearer support,
    // so the load is mirrored when it stands past midspan. The factor 1e4 turns square metres into
    // square centimetres.
    const double e = std::min<double>(a, d);
    const double h = (L * L - e * e) * 1e4;
    r.dP = static_cast<float>(Pd * e * std::pow(h, 1.5) / (9 * std::sqrt(3.0) * L * 1000));
    return r;
}

namespace {

// Forms the sums of every combination; lines only when asked.
Combos FormCombos(const VQBeam& bm, bool lines) {
    Combos k;
    // Mode 1 forms both snow cases and the G+L2 snow sum, mode 3 leaves out the long-term snow
    // case, other positive modes form only G+L1+S, and 0 or less forms no snow at all.
    const int16_t mode = bm.SnowMode();
    const float fL = bm.SnowFactorL(), fS = bm.SnowFactorS();
    int units = 0, tens = 0, hundreds = 0, thousands = 0;
    auto add = [&](std::vector<Line>& to, const std::string& label, double load, double bracket,
                   const GirdSums& s) {
        if (lines) to.push_back({label, load, bracket, s});
    };
    const int nw = bm.GirdWLoadRows(), np = bm.GirdPLoadRows();
    // Distributed dead and live loads. A live row without its dead row
    // still loads the beam, its dead load counting as 0.
    std::vector<bool> usedW(static_cast<size_t>(nw) + 1, false);
    // Finds the first unused L1 row of the same kind and place. The used flags keep two equal dead
    // rows from both taking one live row, which would count it twice.
    auto wMatch = [&](const GirdWRow& g) {
        for (int j = 1; j <= nw; ++j) {
            const GirdWRow& l = bm.GirdWLoad(j, 2);
            if (l.Empty() || usedW[static_cast<size_t>(j)]) continue;
            if (Same3(l.kind, g.kind) && Same3(l.a, g.a) && Same3(l.b, g.b)) return j;
        }
        return 0;
    };
    // w1 is G+L1 and w2 is G+L2: dead 120 with live 180 and 60 gives 300 and 180. The first sum
    // takes its stress from 300 but its deflection from 180; the fourth takes both from 180.
    auto wGroup = [&](int i, float w1, float w2, float a, float b) {
        if (w1 == 0 && w2 == 0) return;
        units = 1;
        const GirdSums s1 = bm.UniformLoadStress(w1, a, b, w2);
        k.sums[0] += s1;
        add(k.case1, "w" + std::to_string(i), w1, w2, s1);
        k.sums[3] += bm.UniformLoadStress(w2, a, b, w2);
    };
    for (int i = 1; i <= nw; ++i) {
        const GirdWRow& g = bm.GirdWLoad(i, 1);
        // A dead row of 0 is passed over without marking its live row as used, so that the pass
        // over the remaining live rows still picks it up.
        if (g.w == 0) continue;
        float w1 = g.w, w2 = g.w;
        if (const int j = wMatch(g)) {
            usedW[static_cast<size_t>(j)] = true;
            w1 += bm.GirdWLoad(j, 2).w;
            w2 += bm.GirdWLoad(j, 3).w;
        }
        wGroup(i, w1, w2, g.a, g.b);
    }
    for (int j = 1; j <= nw; ++j) {
        const GirdWRow& l = bm.GirdWLoad(j, 2);
        if (usedW[static_cast<size_t>(j)] || l.w == 0) continue;
        wGroup(j, l.w, bm.GirdWLoad(j, 3).w, l.a, l.b);
    }
    // Point dead and live loads, the same way.
    std::vector<bool> usedP(static_cast<size_t>(np) + 1, false);
    auto pMatch = [&](int i, const GirdPRow& g) {
        // Rows of kind 3 pair by their own index. The others pair by position and column number,
        // without comparing the kind.
        if (g.kind == 3) return bm.GirdPLoad(i, 2).Empty() ? 0 : i;
        for (int j = 1; j <= np; ++j) {
            const GirdPRow& l = bm.GirdPLoad(j, 2);
            if (l.Empty() || usedP[static_cast<size_t>(j)]) continue;
            if (Same3(l.a, g.a) && Same3(l.column, g.column)) return j;
        }
        return 0;
    };
    auto pGroup = [&](int i, double p1, double p2, float a) {
        // Point loads are rounded before the stress is taken, and a group whose G+L1 load rounds
        // to 0 drops out of the sums, the lines and the load code alike.
        const int32_t P1 = RoundN(p1), P2 = RoundN(p2);
        if (P1 == 0) return;
        tens = 1;
        const GirdSums s1 = bm.PointLoadStress(P1, a, P2);
        k.sums[0] += s1;
        add(k.case1, "P" + std::to_string(i), P1, P2, s1);
        k.sums[3] += bm.PointLoadStress(P2, a, P2);
    };
    for (int i = 1; i <= np; ++i) {
        const GirdPRow& g = bm.GirdPLoad(i, 1);
        if (g.Empty()) continue;
        double p1 = g.P, p2 = g.P;
        if (const int j = pMatch(i, g)) {
            usedP[static_cast<size_t>(j)] = true;
            p1 += bm.GirdPLoad(j, 2).P;
            p2 += bm.GirdPLoad(j, 3).P;
        }
        pGroup(i, p1, p2, g.a);
    }
    for (int j = 1; j <= np; ++j) {
        const GirdPRow& l = bm.GirdPLoad(j, 2);
        if (usedP[static_cast<size_t>(j)] || l.P == 0) continue;
        pGroup(j, l.P, bm.GirdPLoad(j, 3).P, l.a);
    }
    k.dead = units + tens > 0;
    // Snow is only ever added on top of dead and live load, so without them the snow rows are not
    // read and the code stays 0.
    if (!k.dead) return k;

    if (mode > 0) {
        // The snow combinations start as copies of the finished sums without snow, so this must
        // come after every dead and live group and before the first snow row.
        if (mode == 1) k.sums[1] = k.sums[0];
        k.sums[2] = k.sums[0];
        if (mode == 1 || mode == 3) k.sums[4] = k.sums[3];
        const std::string fl = FormatNumber(fL, "0.00");
        for (int i = 1; i <= nw; ++i) {
            const GirdWRow& s = bm.GirdWLoad(i, 4);
            if (s.w == 0) continue;
            hundreds = 1;
            if (mode == 1) {
                const GirdSums g = bm.UniformLoadStress(fL * s.w, s.a, s.b, fL * s.w);
                k.sums[1] += g;
                k.snowLong = true;
                add(k.snowL, fl + "Ws" + std::to_string(i), s.w, fL * s.w, g);
            }
            if (mode == 1 || mode == 3) k.sums[4] += bm.UniformLoadStress(fS * s.w, s.a, s.b, fS * s.w);
            const GirdSums g = bm.UniformLoadStress(s.w, s.a, s.b, s.w);
            k.sums[2] += g;
            k.snowShort = true;
            add(k.snowS, "Ws" + std::to_string(i), s.w, s.w, g);
        }
        for (int i = 1; i <= np; ++i) {
            const GirdPRow& s = bm.GirdPLoad(i, 4);
            if (s.P == 0) continue;
            thousands = 1;
            if (mode == 1) {
                const int32_t p = RoundN(static_cast<double>(fL) * s.P);
                const GirdSums g = bm.PointLoadStress(p, s.a, p);
                k.sums[1] += g;
                k.snowLong = true;
                add(k.snowL, fl + "Ps" + std::to_string(i), p, p, g);
            }
            if (mode == 1 || mode == 3) {
                const int32_t p = RoundN(static_cast<double>(fS) * s.P);
                k.sums[4] += bm.PointLoadStress(p, s.a, p);
            }
            const int32_t p = RoundN(s.P);
            const GirdSums g = bm.PointLoadStress(p, s.a, p);
            k.sums[2] += g;
            k.snowShort = true;
            add(k.snowS, "Ps" + std::to_string(i), p, p, g);
        }
    }
    // Each decimal digit marks one sort of load: distributed, point, distributed snow, point snow.
    // A beam with distributed and point loads and distributed snow gets 111. OneGirdCalc adds
    // 10000 when its extra K case applies.
    k.code = units + 10 * tens + 100 * hundreds + 1000 * thousands;
    return k;
}

}  // namespace

int32_t VQBeam::GirdCaseSums(std::array<GirdSums, 5>& sums) const {
    // Runs the same summing as the printed calculation but asks for no lines; a beam without dead
    // or live load returns 0 and cleared sums.
    const Combos k = FormCombos(*this, false);
    sums = k.dead ? k.sums : std::array<GirdSums, 5>{};
    return k.dead ? k.code : 0;
}

std::string VQBeam::OneGirdCalc(int16_t species, float zFactor, float iFactor, int16_t& judge,
                                int32_t& loadCode, int16_t& foundD, int16_t B, int16_t& D,
                                float& LDelta, float& ratio, int16_t kFlag) {
    judge = 0;
    loadCode = 0;
    LDelta = 0;
    ratio = 0;
    GirdSectionSet(species, B, D);
    species_ = species;
    // Search mode 0 writes the chapter text and returns before any section search. Every other
    // mode returns an empty string and hands its results back through the reference arguments.
    const bool texts = searchBDMode_ == 0;
    const GirdCheckState& c = check_;

    auto stressLine = [&](const Line& l) {
        return GirdStressLine(l.label, l.load, l.bracket, l.s, iFactor, false);
    };
    auto total = [&](const GirdSums& g) { return GirdStressTotal(g, iFactor); };
    auto lines = [&](const std::vector<Line>& ls) {
        std::string t;
        for (const Line& l : ls) t += stressLine(l);
        return t;
    };

    std::string list;
    if (texts) list = GirdLoadListText();
    const Combos k = FormCombos(*this, texts);
    if (!k.dead) return "";

    // One ratio per load case; a case that is not run keeps 0 and so cannot raise the largest.
    std::array<float, 3> r{0, 0, 0};
    int16_t cc = 1;
    std::string out = list + lines(k.case1) + total(k.sums[0]) +
                      GirdCheckText(cc, k.sums[0].Mmax, k.sums[0].Qa, k.sums[0].Qb,
                                    k.sums[0].dP, iFactor, zFactor, r[0]);
    std::string sec2, sec3;
    if (k.snowLong) {
        cc = 2;
        const std::string chk = GirdCheckText(cc, k.sums[1].Mmax, k.sums[1].Qa, k.sums[1].Qb,
                                              k.sums[1].dP, iFactor, zFactor, r[1]);
        if (texts)
            sec2 = "長期　積雪荷重  G + L1 + " + FormatNumber(snowL_, "0.00") + "S" + kCrLf +
                   kCrLf + lines(k.case1) + lines(k.snowL) + total(k.sums[1]) + chk;
    }
    if (k.snowShort) {
        cc = 3;
        const std::string chk = GirdCheckText(cc, k.sums[2].Mmax, k.sums[2].Qa, k.sums[2].Qb,
                                              k.sums[2].dP, iFactor, zFactor, r[2]);
        if (texts)
            sec3 = std::string("短期　積雪荷重  G + L1 + S") + kCrLf + kCrLf + lines(k.case1) +
                   lines(k.snowS) + total(k.sums[2]) + chk;
    }
    RatioMaxIndex({r[0], r[1], r[2]}, ratio);
    loadCode = k.code;
    std::array<GirdSums, 5> sums = k.sums;
    GirdSums kSums;
    std::string kText;
    // The K case runs only above startKai_ and up to the top storey: with startKai_ 1 and three
    // storeys, on levels 2 and 3. It builds on G+L2, with snow in modes 1 and 3. A moment of 0
    // means it does not apply, and its sums are cleared to keep them out of the search.
    if (kFlag != 0 && checkLevel_ <= gModel.StoreyCount && checkLevel_ > startKai_) {
        const bool withSnow = snowMode_ == 1 || snowMode_ == 3;
        float kRatio = 0;
        int16_t kCheck = 0, sense = 0;
        kText = GirdKCase(withSnow ? sums[4] : sums[3], zFactor, iFactor, kSums, kRatio, kCheck,
                          sense);
        if (kSums.Mmax != 0) {
            loadCode += 10000;
            ratio = std::max(ratio, kRatio);
            if (sums[4].Mmax != 0 || sums[4].Qa != 0 || sums[4].Qb != 0 || sums[4].dP != 0)
                sums[4] = kSums;
        } else {
            kSums = GirdSums{};
        }
    }
    if (texts) {
        if (!sec2.empty()) out += std::string(kCrLf) + kCrLf + sec2;
        if (!sec3.empty()) out += std::string(kCrLf) + kCrLf + sec3;
        out += std::string(kCrLf) + kCrLf + kText;
        return out;
    }
    if (loadCode <= 0) return "";
    // The search gets the K case in place of plain G+L2, so position 3 holds the G+L2 snow sum and
    // no longer sums[3]. Moments go from metres to centimetres on this copy only.
    std::array<GirdSums, 5> s{sums[0], sums[1], sums[2], sums[4], kSums};
    for (GirdSums& g : s) g.Mmax *= 100;
    float dRatio = 0, found = 0;
    const int16_t index = MinSectionSearch(judge, s, B, species, D, zFactor, iFactor, dRatio, found);
    // With no section found, foundD is left as the caller set it; OneGird then falls back to the
    // given depth.
    if (index < 0) return "";
    ratio = found;
    // The index stands for a depth: 0, 1 and 2 give 105, 120 and 135, and from 3 on the step is
    // 30, so 3 gives 150 and 13 gives 450. Past 13 the depth stays at 450, and a negative judge
    // tells that even this exceeds a ratio of 1.
    if (searchBDMode_ == 1) {
        if (index > 13) {
            foundD = 450;
            if (ratio > 1) judge = static_cast<int16_t>(-judge);
        } else {
            foundD = static_cast<int16_t>(index < 3 ? 105 + 15 * index : 30 * index + 60);
        }
        D = foundD;
    } else {
        foundD = D;
    }
    double dsum = 0;
    for (const GirdSums& g : s) dsum += g.dP;
    LDelta = dsum > 0 ? static_cast<float>(c.L * 100 / dsum) : 0;
    return "";
}

std::string VQBeam::GirdStressLine(const std::string& label, double load, double bracket,
                                   const GirdSums& s, float iFactor, bool uplift) const {
    const double EI = static_cast<double>(check_.I) * check_.E * iFactor;
    if (EI == 0) return "";
    const bool canti = girdKind_ == 2;
    auto paren = [&](const std::string& v) { return uplift ? "(" + v + ")" : v; };
    std::string t = StrLenSet(label, 12) + Right(load != 0 ? F0(load) : "", 24) +
                    Right(paren(F0(s.Mmax)), 12) + Right(F0(s.Qa), 12);
    if (!canti) t += Right(F0(s.Qb), 12);
    t += Right(paren(FormatNumber(s.dP / EI, "0.000")), 12);
    if (bracket != 0) t += "(" + Right(F0(bracket), 7) + ")";
    return t + kCrLf;
}

std::string VQBeam::GirdStressTotal(const GirdSums& s, float iFactor) const {
    const double EI = static_cast<double>(check_.I) * check_.E * iFactor;
    if (EI == 0) return "";
    const bool canti = girdKind_ == 2;
    // The first two columns, 23 and 25 wide, end where the moment ends in a stress line (12 + 24 +
    // 12 = 48), so the totals stand under their columns. A change of width in one method needs the
    // same in the other.
    std::string t = std::string(canti ? 84 : 94, '-') + kCrLf + Left("Total", 23) +
                    Right(F0(s.Mmax), 25) + Right(F0(s.Qa), 12);
    if (!canti) t += Right(F0(s.Qb), 12);
    return t + Right(FormatNumber(s.dP / EI, "0.000"), 12) + kCrLf + kCrLf;
}

std::string VQBeam::GirdStressHeader() const {
    return std::string(32, ' ') +
           (girdKind_ == 2 ? "w  P        Mmax          Q         δ"
                           : "w  P        Mmax          Qa          Qb         δ");
}

std::string VQBeam::GirdLoadListText() const {
    std::string t = std::string(58, ' ') + "a" + std::string(11, ' ') + "b" +
                    std::string(11, ' ') + "c" + kCrLf;
    const char* tags[] = {"", "(G)", "(L1)", "(L2)"};
    const int nw = GirdWLoadRows(), np = GirdPLoadRows();
    const float L = check_.L;
    for (int lc = 1; lc <= 2; ++lc) {
        for (int i = 1; i <= nw; ++i) {
            const GirdWRow& w = GirdWLoad(i, lc);
            if (w.w == 0) continue;
            int n = i;
            // A live row prints under the number of the dead row at the same place: live row 1
            // matching dead row 3 appears as W3(L1), beside W3(G).
            if (lc > 1) {
                for (int j = 1; j <= nw; ++j) {
                    const GirdWRow& g = GirdWLoad(j, 1);
                    if (!g.Empty() && Same3(g.kind, w.kind) && Same3(g.a, w.a) &&
                        Same3(g.b, w.b)) {
                        n = j;
                        break;
                    }
                }
            }
            t += Left("W" + std::to_string(n) + tags[lc] + " = " + F0(w.w), 23) +
                 Left(MemberShortName(static_cast<int>(w.kind)) + "(" + F0(w.we) + "*" +
                          FormatNumber(w.wi, "0.000") + ")",
                      25) +
                 Right(FormatNumber(w.a, "0.000"), 12) + Right(FormatNumber(w.b, "0.000"), 12) +
                 Right(FormatNumber(static_cast<double>(L) - w.a - w.b, "0.000"), 12) + kCrLf;
        }
    }
    bool anyP = false;
    for (int lc = 1; lc <= 2; ++lc) {
        for (int i = 1; i <= np; ++i) {
            const GirdPRow& p = GirdPLoad(i, lc);
            if (lc == 1 && !p.Empty()) anyP = true;
            if (p.P == 0) continue;
            int n = i;
            if (lc > 1) {
                for (int j = 1; j <= np; ++j) {
                    const GirdPRow& g = GirdPLoad(j, 1);
                    if (!g.Empty() && Same3(g.kind, p.kind) && Same3(g.a, p.a) &&
                        Same3(g.column, p.column)) {
                        n = j;
                        break;
                    }
                }
            }
            std::string name = MemberShortName(static_cast<int>(p.kind));
            if (p.column != 0) name += "(No." + F0(p.column) + ")";
            t += Left("P" + std::to_string(n) + tags[lc] + " = " + F0(p.P), 23) + Left(name, 25) +
                 Right(FormatNumber(p.a, "0.000"), 12) + kCrLf;
        }
    }
    if (!anyP) t += kCrLf;
    // The list ends with the heading of the first case and the column header, so OneGirdCalc can
    // append the case1 lines directly.
    t += std::string(kCrLf) + "長期  G + L1" + kCrLf;
    return t + GirdStressHeader() + kCrLf;
}

// Returns "NoLoad" when no loads are found, "Err" after an exception, "OK" when the calculation
// gives no text, and otherwise the whole chapter of the beam.
std::string VQBeam::OneGird(int16_t storey, float x1, float y1, float x2, float y2,
                            const std::string& name, int16_t B, int16_t D, int16_t species,
                            int32_t ref, int16_t& judge, int32_t& loadCode, int16_t& foundD,
                            float& LDelta, float& ratio) {
    judge = 0;
    loadCode = 0;
    foundD = 0;
    LDelta = 0;
    ratio = 0;
    const int16_t level = static_cast<int16_t>(storey + 1);
    seg_[0] = x1;
    seg_[1] = y1;
    seg_[2] = x2;
    seg_[3] = y2;
    checkLevel_ = level;
    checkName_ = name;
    const std::string axis = JikuLineName(x1, y1, x2, y2);
    try {
        check_.L = Round(std::hypot(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1), 53);
        float zf = 0, iF = 0;
        std::string ziText;
        // check_ outlives one beam, so the shear factors go back to 1 first. Only references other
        // than 0 and below 1000, negative ones included, get reduction and shear factors of their
        // own; the rest keep zf and iF at 0 and end in the throw below.
        check_.sa = check_.sb = 1;
        if (level != 0 && ref != 0 && ref < 1000) {
            zf = GirdZIReduction(level, x1, y1, x2, y2, D, ref, iF, ziText);
            GirdShearFactorSet(level, ref, x1, y1, x2, y2);
        }
        // Comes before the factor test, so an unloaded beam is reported as having no load and not
        // as an error.
        if (!SearchGerdData(storey, x1, y1, x2, y2, ref)) return "NoLoad";
        // A reduction factor of 0 leaves nothing to divide by.
        if (zf == 0 || iF == 0) throw std::runtime_error("factor 0");
        // The calculation may overwrite the depth it is given, so it works on a copy and the texts
        // below keep D.
        int16_t d = D;
        std::string calc =
            OneGirdCalc(species, zf, iF, judge, loadCode, foundD, B, d, LDelta, ratio, 1);
        if (foundD == 0) foundD = D;
        if (calc.empty()) return "OK";
        float A = 0, Z = 0, I = 0;
        return name + axis + kCrLf + kCrLf + GirdAllowText(loadCode, species, D) + kCrLf + kCrLf +
               SectionProperties(B, D, zf, iF, A, Z, I, ziText) + kCrLf + kCrLf + calc;
    } catch (const std::exception&) {
        ErrNgMended(home::kBeams,
                    (name.empty() ? std::to_string(level) + " F " + axis : name) + "の梁計算でエラー",
                    mend::kBeamData);
        judge = 0;
        loadCode = 0;
        foundD = 0;
        return "Err";
    }
}

// Packs two results into one number: judge 2 with load code 11 returns 20011. D comes back as the
// depth found, or 0 when the beam has no load or failed, so a caller can tell these from a real
// section.
int32_t VQBeam::CalcGirdBD(int16_t storey, float x1, float y1, float x2, float y2,
                           int16_t species, int16_t B, int16_t& D, float& LDelta, float& ratio,
                           int32_t ref) {
    int16_t judge = 0, found = 0;
    int32_t code = 0;
    const std::string r =
        OneGird(storey, x1, y1, x2, y2, "", B, D, species, ref, judge, code, found, LDelta, ratio);
    D = (r == "NoLoad" || r == "Err") ? int16_t{0} : found;
    return static_cast<int32_t>(judge) * 10000 + code;
}

}  // namespace zel
