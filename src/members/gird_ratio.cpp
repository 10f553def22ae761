// The rows of the beam ratio list: spans of a member, their loads and
// bearing-wall column forces, and the governing case of each check.
#include "members/gird_ratio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "loads/beam_checks.h"
#include "loads/check_places.h"
#include "members/member_mends.h"
#include "members/vqbeam.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/level_relations.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/outline_loops.h"
#include "model/wooddata.h"
#include "project/project_data.h"

namespace zel {

namespace {

// A ratio whose allowable stress or section is 0: far above 1, so that it
// is never taken as passing.
constexpr float kNoCapacity = 99.99f;

// Gives demand over capacity, with a capacity of 0 or less answered before the division. A
// negative demand over a real capacity gives a negative ratio, which the callers drop because
// their search for the largest starts at 0.
float Ratio(double demand, double capacity) {
    if (capacity <= 0) return kNoCapacity;
    return static_cast<float>(demand / capacity);
}

// Renames the case for display only, so it has to be the last step: the callers index their arrays
// with the unrenamed case first. In snow mode 1 a shear case of -4 comes back as -5, and the sign
// for the right end is kept.
int16_t Reported(const VQBeam& beam, int16_t c) {
    if (beam.SnowMode() > 0 && std::abs(c) == 4) return static_cast<int16_t>(c < 0 ? -5 : 5);
    return c;
}

// True only for level 2 of a mixed structure with the wooden second floor chosen. There a member
// without spans becomes a sill row instead of being left out of the list.
bool MixedWoodSecondFloor(int16_t level) {
    return level == 2 && gModel.MixStructureKind != 0 && gModel.Mix2FlorKind == 1;
}

}  // namespace

// Finds the case with the largest ratio, then overwrites M[0] with that case's moment. The caller
// therefore passes a copy if it still needs the moment of case 1.
int16_t GirdMomentRatio(const VQBeam& beam, std::array<float, 5>& M, float Z, float zFactor,
                        float& ratio) {
    const GirdCheckState& c = beam.CheckState();
    // Allowable stresses in the same order as M: the long-term value for case 1 and 1.3 times it
    // for case 2, the short-term value for case 4 and 0.8 times it for cases 3 and 5.
    const std::array<double, 5> f{c.fbL, 1.3 * c.fbL, 0.8 * c.fbS, c.fbS, 0.8 * c.fbS};
    // Every combination that exists is looked at: case 5 exists in snow
    // modes 1 and 3, case 2 in mode 1 only.
    float best = 0;
    int16_t at = 0;
    for (size_t i = 0; i < 5; ++i) {
        if (M[i] == 0) continue;
        // The 100 turns N m into N cm to match Z in cm3. With M = 3000, Z = 1152, a factor of 1
        // and f = 1000 the ratio is 300000 / 1152000 = 0.26.
        const float r = Ratio(100.0 * M[i], static_cast<double>(Z) * zFactor * f[i]);
        // The strict comparison lets the lower case number win a tie, for example when several
        // cases give kNoCapacity.
        if (r > best) {
            best = r;
            at = static_cast<int16_t>(i + 1);
        }
    }
    // Rounding comes after the choice, so two cases that would both read 0.85 are still told apart
    // by their full values.
    ratio = static_cast<float>(RoundHalfEven(best, 2));
    // With no governing case M[0] keeps what it held, so the returned 0 has to be looked at before
    // M[0] is used as a result.
    if (at > 0) M[0] = M[static_cast<size_t>(at - 1)];
    return Reported(beam, at);
}

// Compares both ends of each case in one search, so a single case number stands for the whole span
// and its sign tells the end. Qa and Qb are changed at position 0, as M is in GirdMomentRatio.
int16_t GirdShearRatio(const VQBeam& beam, std::array<int32_t, 5>& Qa, std::array<int32_t, 5>& Qb,
                       float A, float sa, float sb, float& ratio) {
    const GirdCheckState& c = beam.CheckState();
    const std::array<double, 5> f{c.fsL, 1.3 * c.fsL, 0.8 * c.fsS, c.fsS, 0.8 * c.fsS};
    float best = 0;
    int16_t at = 0;
    for (size_t i = 0; i < 5; ++i) {
        int32_t qa = Qa[i], qb = Qb[i];
        // Positions 3 and 4 are the seismic cases, whose shears count by size whatever their sign.
        // The first three cases keep their sign, and a negative shear there does not govern
        // against a real capacity.
        if (i >= 3) {
            qa = std::abs(qa);
            qb = std::abs(qb);
        }
        if (qa == 0) continue;
        // 1.5 Q / A is the peak shear stress of a rectangular section. With Q = 9600 at both ends,
        // A = 288, f = 100, sa = 1 and sb = 0.5, the left ratio is 0.5 and the right 1.0, so the
        // right end governs.
        const float ra = Ratio(1.5 * qa, static_cast<double>(A) * sa * f[i]);
        if (ra > best) {
            best = ra;
            at = static_cast<int16_t>(i + 1);
        }
        const float rb = Ratio(1.5 * qb, static_cast<double>(A) * sb * f[i]);
        if (rb > best) {
            best = rb;
            // The index is shifted by one before the sign is set, so that case 1 at the right end
            // is -1 and stays distinct from 0, no case.
            at = static_cast<int16_t>(-static_cast<int>(i + 1));
        }
    }
    if (at != 0) {
        // Undoes the sign and the shift to get back to the array position: -3 gives position 2.
        // Both ends of that case are then copied, not just the governing one, with the same
        // absolute values as in the search.
        const size_t i = static_cast<size_t>(std::abs(at) - 1);
        Qa[0] = i >= 3 ? std::abs(Qa[i]) : Qa[i];
        Qb[0] = i >= 3 ? std::abs(Qb[i]) : Qb[i];
    }
    ratio = static_cast<float>(RoundHalfEven(best, 2));
    return Reported(beam, at);
}

int16_t GirdDeflectionRatio(const VQBeam& beam, const std::array<float, 5>& v, float I, float L,
                            float& deflection, float& ratio) {
    const double EI = static_cast<double>(I) * beam.CheckState().E;
    float best = 0, bestDelta = 0;
    int16_t at = 0;
    for (size_t i = 0; i < 5; ++i) {
        // The seismic cases are rounded to 3 decimals before the test for 0, so a numerator below
        // 0.0005 counts as no load there, while the other cases take any value other than 0.
        const double n = i >= 3 ? RoundHalfEven(v[i], 3) : static_cast<double>(v[i]);
        if (n == 0) continue;
        const double d = EI > 0 ? n / EI : 0;
        // Deflection over span, times the case's Delta; the 100 turns L from m into cm. If Delta
        // were 250, a deflection of 1.2 cm on 4 m would give 250 * 1.2 / 400 = 0.75. Without
        // stiffness the deflection stays 0 and the ratio alone shows the failure.
        const float r = EI > 0 && L > 0
                            ? static_cast<float>(beam.Delta(static_cast<int>(i)) * d / (100.0 * L))
                            : kNoCapacity;
        if (r > best) {
            best = r;
            bestDelta = static_cast<float>(d);
            at = static_cast<int16_t>(i + 1);
        }
    }
    deflection = static_cast<float>(RoundHalfEven(bestDelta, 3));
    ratio = static_cast<float>(RoundHalfEven(best, 3));
    return Reported(beam, at);
}

// Collects the roof strips of the level in coordinates turned to the beam, then looks at each
// strip that runs with the beam and touches it. Both results stay 0 for an unused slot and when no
// eave is found.
EaveCarried EaveOverhangOf(int16_t level, int32_t number) {
    EaveCarried out;
    MemberRec g;
    if (MemberGet(kind::kGird, level, number, g) == 0 || !IsUsedSlot(g.x1)) return out;
    const bool alongX = std::fabs(g.y1 - g.y2) < 0.001f;
    // Both tests true means a beam without length, both false a slanting one. Neither has a clear
    // across direction, so no eave is sought.
    if (alongX == (std::fabs(g.x1 - g.x2) < 0.001f)) return out;
    // Across: the coordinate across the beam's run; run: along it.
    const float across = alongX ? g.y1 : g.x1;
    const float from = alongX ? std::min(g.x1, g.x2) : std::min(g.y1, g.y2);
    const float to = alongX ? std::max(g.x1, g.x2) : std::max(g.y1, g.y2);
    struct Strip {
        float a1, a2, r1, r2;  // across and along the beam
        bool along;            // the strip's load is carried by a member of the beam's run
    };
    // All strips are gathered before any is judged, including those carried the other way, because
    // any of them may adjoin the edge of a strip under test.
    std::vector<Strip> strips;
    EachUsedMember(kind::kRoof, level, [&](int32_t, const MemberRec& m) {
        // Direction 3 (or 7) has its member along x, 4 (or 8) along y.
        const int16_t d = MemberDirection(m);
        const bool memberAlongX = d == 3 || d == 7;
        Strip s;
        s.a1 = alongX ? std::min(m.y1, m.y2) : std::min(m.x1, m.x2);
        s.a2 = alongX ? std::max(m.y1, m.y2) : std::max(m.x1, m.x2);
        s.r1 = alongX ? std::min(m.x1, m.x2) : std::min(m.y1, m.y2);
        s.r2 = alongX ? std::max(m.x1, m.x2) : std::max(m.y1, m.y2);
        s.along = (d == 3 || d == 4 || d == 7 || d == 8) && memberAlongX == alongX;
        strips.push_back(s);
    });
    constexpr float kTol = 0.001f;
    // The plan's outline under the level, looked up once a side needs it:
    // an eave is a strip passing it; a strip edge inside the plan (a gap
    // between two strips) carries none.
    std::optional<PointList> outline;
    int16_t orientation = 0;
    // The optional is filled before the lookup result is known, so a failed lookup is not repeated
    // for the next side. An orientation of 0 then makes every edge count as not outside, and no
    // eave is reported.
    const auto outside = [&](float edge, float run) {
        if (!outline) {
            outline.emplace();
            orientation = KaiOutlinePolygon(std::max<int16_t>(1, static_cast<int16_t>(level - 1)),
                                            *outline);
        }
        if (orientation == 0) return false;
        // Edge and run are turned back into x and y here; for a beam along x the run is the x
        // coordinate.
        return OutlinePointKind(*outline, alongX ? run : edge, alongX ? edge : run, orientation) == 3;
    };
    float lo = 0, hi = 0;
    bool any = false;
    for (const Strip& s : strips) {
        if (!s.along || across < s.a1 - kTol || across > s.a2 + kTol) continue;
        // The strip and the beam must share some length, not just meet at a point, hence the
        // tolerance on the overlap.
        if (std::min(to, s.r2) - std::max(from, s.r1) <= kTol) continue;
        // The width carried: across every strip the beam lies in or on.
        lo = any ? std::min(lo, s.a1) : s.a1;
        hi = any ? std::max(hi, s.a2) : s.a2;
        any = true;
        // Each side of the beam inside the strip: an overhang when no other
        // strip goes on from its edge and the edge lies outside the plan.
        const float run = (std::max(from, s.r1) + std::min(to, s.r2)) / 2;
        for (const bool low : {true, false}) {
            const float part = low ? across - s.a1 : s.a2 - across;
            const float edge = low ? s.a1 : s.a2;
            // A side no wider than the overhang already found cannot change the result, so the
            // outline is not asked about it.
            if (part <= kTol || part <= out.overhang) continue;
            // Facing edges are compared: the low edge of this strip with the high edge of another.
            // For a beam at y = 0 under a strip from -0.6 to 0.9, with another strip starting at
            // 0.9, only the low side can be an eave; if it lies outside the plan, the overhang is
            // 0.6 and the width 1.5.
            const bool adjoined = std::any_of(strips.begin(), strips.end(), [&](const Strip& o) {
                if (&o == &s || std::min(o.r2, s.r2) - std::max(o.r1, s.r1) <= kTol) return false;
                return std::fabs((low ? o.a2 : o.a1) - edge) < kTol;
            });
            if (!adjoined && outside(edge, run)) out.overhang = static_cast<float>(RoundHalfEven(part, 3));
        }
    }
    if (out.overhang > 0) out.width = static_cast<float>(RoundHalfEven(hi - lo, 3));
    return out;
}

// Builds the rows in three stages: the texts and section shared by all spans, the span list, then
// loads and checks span by span. The beam object carries state from call to call, so the order of
// the calls on it inside the span loop matters.
int16_t GirdRatioRows(VQBeam& beam, int16_t level, int32_t number, int16_t canti,
                      std::vector<GirdRatioRow>& rows) {
    rows.clear();
    MemberRec m;
    if (MemberGet(canti != 0 ? kind::kCgrd : kind::kGird, level, number, m) == 0) return 0;
    const bool mixWood = MixedWoodSecondFloor(level);
    // The calls on the beam object take one signed number for both kinds of member, negative for a
    // cantilever.
    const int32_t ref = canti != 0 ? -number : number;

    GirdRatioRow base;
    base.level = level;
    base.number = number;
    base.canti = canti != 0;
    base.dummy = canti == 0 && GirdSameLevelAbove(level, number) != 0;
    base.name = canti != 0 ? std::to_string(level) + "cG" + std::to_string(number)
                           : (base.dummy ? "*" : "") + std::to_string(level) + "G" +
                                 std::to_string(number);

    std::vector<MemberRec> spans;
    if (canti != 0) {
        if (!mixWood) {
            MemberRec s = m;
            // A span record holds its length in p1, while the member's own record holds the
            // species there. The copy is changed and m is left as it was, since the species is
            // read from m further down.
            s.p1 = static_cast<float>(RoundHalfEven(std::hypot(double(m.x2) - m.x1, double(m.y2) - m.y1), 3));
            spans.push_back(s);
        }
    } else if (!(mixWood && RcHariAlongGird(number) != 0)) {
        GirdSpanList(level, number, spans);
    }

    // Axis labels follow the direction of the first span.
    const MemberRec& first = spans.empty() ? m : spans.front();
    const DirectionCode dir = SegmentDirection(first.x1, first.y1, first.x2, first.y2);
    auto axes = [&](const MemberRec& s) -> std::string {
        if (dir == 1) return JikuName(1, s.y1) + "-" + JikuName(1, s.y2);
        if (dir == 2) return JikuName(0, s.x1) + "-" + JikuName(0, s.x2);
        return "";
    };
    base.line = dir == 1 ? JikuName(0, first.x1) : dir == 2 ? JikuName(1, first.y1) : "";

    // Handled before the section check, so a sill needs neither species nor size to get its row.
    if (spans.empty()) {
        if (!mixWood) return 0;
        GirdRatioRow r = base;
        r.sill = true;
        r.name = std::to_string(level) + "G" + std::to_string(number);
        r.x1 = m.x1;
        r.y1 = m.y1;
        r.x2 = m.x2;
        r.y2 = m.y2;
        r.axes = axes(m);
        rows.push_back(r);
        return 1;
    }

    base.species = static_cast<int16_t>(CInt(m.p1));
    base.B = static_cast<int16_t>(CInt(m.p2));
    base.D = static_cast<int16_t>(CInt(m.p3));
    // The product is 0 as soon as species, width or depth is 0, so one test covers all three.
    if (base.B / 10.0 * base.D / 10.0 * base.species == 0) {
        // The member by its place, and where its section is set.
        const int16_t k = canti != 0 ? kind::kCgrd : kind::kGird;
        ErrNgMended(home::kBeamRatios, "梁検定比算定で 断面または樹種が設定されていない部材がある。",
                    "  " + MemberPlaceName(k, level, number) + "\r\n" +
                        (canti != 0 ? mend::kCantiSection : mend::kBeamSection),
                    {level, base.name});
        return -1;
    }

    // Shear-area factors at the member's own ends, as the beam calculation
    // takes them: only with section losses considered, never on a cantilever.
    const ProjectData* doc = beam.Owner();
    const bool losses = doc && doc->CalcCondition_G() == 1;
    float startFactor = 1, endFactor = 1;
    if (canti == 0 && losses) {
        startFactor = beam.GirdShearFactor(level, number, m.x1, m.y1);
        endFactor = beam.GirdShearFactor(level, number, m.x2, m.y2);
    }
    const bool kLevel = level <= gModel.StoreyCount;

    for (size_t i = 0; i < spans.size(); ++i) {
        const MemberRec& s = spans[i];
        GirdRatioRow r = base;
        if (i > 0) {
            r.name.clear();
            r.line.clear();
        }
        r.span = static_cast<int16_t>(i + 1);
        r.x1 = s.x1;
        r.y1 = s.y1;
        r.x2 = s.x2;
        r.y2 = s.y2;
        r.L = s.p1;
        r.axes = axes(s);
        // Only the outer ends of the member take a loss factor; where one span meets the next the
        // factor stays 1. A member with a single span gets both.
        r.sa = i == 0 ? startFactor : 1.0f;
        r.sb = i + 1 == spans.size() ? endFactor : 1.0f;
        std::string ziText;
        r.zFactor = beam.GirdZIReduction(level, s.x1, s.y1, s.x2, s.y2, r.D, ref, r.iFactor, ziText);

        // The span length goes to the beam before its loads are searched, and GirdKind sets the
        // kind of member by hand when the search finds nothing.
        beam.SpanLength(r.L);
        const bool loaded = beam.SearchGerdData(static_cast<int16_t>(level - 1), s.x1, s.y1, s.x2,
                                                s.y2, ref);
        if (!loaded) beam.GirdKind(canti != 0 ? 2 : 1);
        GirdSums k;
        r.wallLoads = kLevel && beam.GirdKEnvelope(s.x1, s.y1, s.x2, s.y2, level, k);
        r.loaded = loaded || r.wallLoads;
        if (r.loaded) {
            // Starts at zero, so a span with wall loads alone enters the additions below with
            // empty cases and no case 5.
            std::array<GirdSums, 5> sums{};
            r.loadCode = loaded ? beam.GirdCaseSums(sums) : 0;
            for (size_t c = 0; c < 5; ++c) {
                r.M[c] = sums[c].Mmax;
                r.Qa[c] = sums[c].Qa;
                r.Qb[c] = sums[c].Qb;
                r.v[c] = sums[c].dP;
            }
            if (r.wallLoads) {
                // Case 5 takes the column forces only where it exists (snow
                // in the seismic combination); alone they are no case 5.
                const bool case5 = sums[4].Mmax != 0 || sums[4].Qa != 0 || sums[4].Qb != 0 ||
                                   sums[4].dP != 0;
                for (size_t c : {size_t{3}, size_t{4}}) {
                    if (c == 4 && !case5) continue;
                    r.Qa[c] += k.Qa;
                    r.Qb[c] += k.Qb;
                    // Wall shears are added in any event, but moment and deflection only together
                    // and only for a positive moment. A case 4 moment of 2000 with a wall moment
                    // of 1500 becomes 3500.
                    if (k.Mmax > 0) {
                        r.M[c] += k.Mmax;
                        r.v[c] += k.dP;
                    }
                }
                // Sets the fifth digit once: 11 becomes 10011, and a span with wall loads alone
                // reads 10000.
                if (r.loadCode < 10000) r.loadCode += 10000;
                beam.BendGirdAdd(s.x1, s.y1, s.x2, s.y2, level, ref);
            }
            beam.GirdSectionSet(r.species, r.B, r.D);
            const GirdCheckState& c = beam.CheckState();
            r.A = c.A;
            r.Z = c.Z;
            r.I = c.I;
            // Copies, because the ratio functions overwrite position 0, while the row keeps the
            // values of all five cases.
            std::array<float, 5> M = r.M;
            std::array<int32_t, 5> Qa = r.Qa, Qb = r.Qb;
            r.momentCase = GirdMomentRatio(beam, M, r.Z, r.zFactor, r.momentRatio);
            r.moment = r.momentCase != 0 ? M[0] : 0;
            r.shearCase = GirdShearRatio(beam, Qa, Qb, r.A, r.sa, r.sb, r.shearRatio);
            r.shearLeft = Qa[0];
            r.shearRight = Qb[0];
            r.deflectionCase =
                GirdDeflectionRatio(beam, r.v, r.I * r.iFactor, r.L, r.deflection, r.deflectionRatio);
        } else {
            // An unloaded span still shows its section in the list, so the section is set here
            // too; the ratios and cases stay 0.
            beam.GirdSectionSet(r.species, r.B, r.D);
            r.A = beam.CheckState().A;
            r.Z = beam.CheckState().Z;
            r.I = beam.CheckState().I;
        }
        rows.push_back(r);
    }
    return static_cast<int16_t>(rows.size());
}

}  // namespace zel
