// One beam or cantilever on a frame-line stress diagram: each span is
// calculated as a simple beam and its stresses and ratios are written
// beside it; the figure's lines belong to the caller.
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "loads/beam_checks.h"
#include "members/gird_ratio.h"
#include "members/vqbeam.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "print/vq_print.h"
#include "project/project_data.h"

namespace zel {

namespace {

bool Eq3(float a, float b) { return RoundHalfEven(a, 3) == RoundHalfEven(b, 3); }

}  // namespace

void VQBeam::OneGirdStress(VqPrint& prn, int16_t level, int32_t number, float, float, float x,
                           float y, float scale, int16_t loadType, float from, float to) {
    checkLevel_ = level;
    const bool canti = number < 0;
    const int32_t no = std::abs(number);
    MemberRec m;
    if (MemberGet(canti ? kind::kCgrd : kind::kGird, level, no, m) == 0) return;
    std::vector<MemberRec> spans;
    if (canti) {
        MemberRec s = m;
        s.p1 = static_cast<float>(
            RoundHalfEven(std::hypot(double(m.x2) - m.x1, double(m.y2) - m.y1), 3));
        spans.push_back(s);
    } else {
        GirdSpanList(level, no, spans);
    }
    if (spans.empty()) return;
    const auto species = static_cast<int16_t>(CInt(m.p1));
    const auto B = static_cast<int16_t>(CInt(m.p2));
    const auto D = static_cast<int16_t>(CInt(m.p3));
    const std::string name = std::to_string(level) + (canti ? "cG" : "G") + std::to_string(no);

    // Shear-area factors at the member's ends as the beam calculation
    // takes them: with section losses only, never on a cantilever.
    const bool losses = owner_ && owner_->CalcCondition_G() == 1;
    float startFactor = 1, endFactor = 1;
    if (!canti && losses) {
        startFactor = GirdShearFactor(level, no, m.x1, m.y1);
        endFactor = GirdShearFactor(level, no, m.x2, m.y2);
    }
    const bool kLevel = level <= gModel.StoreyCount;
    const float module = gModel.ModuleLength;
    const bool zoned = gModel.ZoningSetting >= 2 && !canti;

    // Allowable bending and shear of the load type; moment and shears of
    // case position pos.
    static constexpr std::array<int, 5> kPos{0, 1, 2, 3, 4};
    const int type = loadType >= 0 && loadType <= 4 ? loadType : 0;
    const size_t pos = static_cast<size_t>(kPos[static_cast<size_t>(type)]);

    for (size_t i = 0; i < spans.size(); ++i) {
        const MemberRec& s = spans[i];
        const float L = s.p1;
        const float x2 = x + L * scale;
        // The extent: a span starting more than a module before its end
        // stops the member; one wholly before its start is not drawn.
        const bool alongY = Eq3(s.x1, s.x2);
        const float a = alongY ? std::min(s.y1, s.y2) : std::min(s.x1, s.x2);
        const float b = alongY ? std::max(s.y1, s.y2) : std::max(s.x1, s.x2);
        if (to < a + L - module) break;
        if (from > b) {
            x = x2;
            continue;
        }
        float ty = y;
        if (zoned) {
            ty += ZoneGirdLevel(level, no) * scale;
            if (ZoneShared(m.zone) && m.p4 >= 0) {
                const int32_t j = ZoneGirdJoinFind(level, no, s);
                MemberRec o;
                if (j != 0 && MemberGet(kind::kGird, level, j, o) != 0 &&
                    m.p4 - o.p4 < 20.0f / scale) {
                    prn.BoxPrint("(G" + std::to_string(i + 1) + ")", x, ty, x2, ty, 1,
                                 kPrintWhite);
                    x = x2;
                    continue;
                }
            }
        }
        auto put = [&](const std::string& t) { prn.BoxPrint(t, x, ty, x2, ty, 1, kPrintWhite); };

        std::string zi;
        float iFactor = 1;
        const int32_t ref = canti ? -no : no;
        const float zFactor = GirdZIReduction(level, s.x1, s.y1, s.x2, s.y2, D, ref, iFactor, zi);
        const float sa = canti ? 1.0f : (i == 0 ? startFactor : 1.0f);
        const float sb = canti ? 1.0f : (i + 1 == spans.size() ? endFactor : 1.0f);

        SpanLength(L);
        const bool loaded =
            SearchGerdData(static_cast<int16_t>(level - 1), s.x1, s.y1, s.x2, s.y2, ref);
        if (!loaded) GirdKind(canti ? 2 : 1);
        GirdSums k;
        const bool wall = kLevel && GirdKEnvelope(s.x1, s.y1, s.x2, s.y2, level, k);
        GirdSectionSet(species, B, D);
        SpanLength(L);
        put(name);
        if (!loaded && !wall) {
            for (int n = 0; n < 3; ++n) {
                ty += 3;
                put("0");
            }
            x = x2;
            continue;
        }
        std::array<GirdSums, 5> sums{};
        if (loaded) GirdCaseSums(sums);
        std::array<float, 5> v{};
        for (size_t c = 0; c < 5; ++c) v[c] = sums[c].dP;
        float M = sums[pos].Mmax;
        double Qa = sums[pos].Qa, Qb = sums[pos].Qb;
        if (wall) {
            // The bearing-wall columns bend the beam in the seismic case and
            // in the one with its snow share (when that case exists), as the
            // beam calculation and the ratio list take them.
            const bool case5 = sums[4].Mmax != 0 || sums[4].Qa != 0 || sums[4].Qb != 0 ||
                               sums[4].dP != 0;
            if (k.Mmax > 0) {
                v[3] += k.dP;
                if (case5) v[4] += k.dP;
            }
            if (type >= 3) {
                M += std::abs(k.Mmax);
                Qa += k.Qa;
                Qb += k.Qb;
            }
        }
        for (double q : {double(M), Qa, Qb}) {
            ty += 3;
            put(FormatNumber(q, "0"));
        }
        if (RoundHalfEven(M, 3) <= 0) {
            x = x2;
            continue;
        }
        const GirdCheckState& c = CheckState();
        const std::array<double, 5> fb{c.fbL, 1.3 * c.fbL, 0.8 * c.fbS, c.fbS, 0.8 * c.fbS};
        const std::array<double, 5> fs{c.fsL, 1.3 * c.fsL, 0.8 * c.fsS, c.fsS, 0.8 * c.fsS};
        const double f = fb[static_cast<size_t>(type)], q = fs[static_cast<size_t>(type)];
        auto ratio = [](double demand, double capacity) {
            return capacity > 0 ? demand / capacity : 99.99;
        };
        const double rm = ratio(100.0 * M, double(c.Z) * f * zFactor);
        const double ra = ratio(1.5 * std::abs(Qa), double(c.A) * sa * q);
        const double rb = ratio(1.5 * std::abs(Qb), double(c.A) * sb * q);
        float delta = 0, dRatio = 0;
        GirdDeflectionRatio(*this, v, c.I * iFactor, L, delta, dRatio);
        std::string span = "----";
        if (delta >= 0.01f) {
            const double n = 100.0 * L / delta;
            if (RoundHalfEven(n, 0) <= 2000) span = "1/" + FormatNumber(n, "0");
        }
        // The legend gives the deflection in mm.
        for (const std::string& t : {FormatNumber(rm, "0.00"), FormatNumber(ra, "0.00"),
                                     FormatNumber(rb, "0.00"), FormatNumber(delta * 10.0, "0.00"),
                                     span}) {
            ty += 3;
            put(t);
        }
        x = x2;
    }
}

}  // namespace zel
