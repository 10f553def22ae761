// One beam span or cantilever: the stresses of single loads by hand, the
// load combinations and their codes, the chapter lines and the smallest
// passing section.
#include <algorithm>
#include <cmath>

#include "../document/chain_fixture.h"
#include "common/numrules.h"
#include "members/vqbeam.h"

namespace zel::test {
namespace {

class GirdCalcTest : public ChainTest {
protected:
    VQBeam& B() { return *doc->VQGird(); }
    using WRow = std::array<GirdWRow, VQBeam::kLoadCases + 1>;
    using PRow = std::array<GirdPRow, VQBeam::kLoadCases + 1>;
    void Span(float L, int16_t kind) {
        B().SpanLength(L);
        B().GirdKind(kind);
        B().SnowModeSet(0, 0, 0);
    }
    // A distributed row: dead, live L1, live L2, snow.
    static WRow W(float g, float l1, float l2, float s, float a, float b, float kind = 1) {
        WRow r{};
        const float w[5] = {0, g, l1, l2, s};
        for (int c = 1; c <= 4; ++c)
            if (w[c] != 0) r[static_cast<size_t>(c)] = {w[c], w[c], 1, a, b, kind};
        return r;
    }
    static PRow P(float g, float l1, float l2, float s, float a) {
        PRow r{};
        const float p[5] = {0, g, l1, l2, s};
        for (int c = 1; c <= 4; ++c)
            if (p[c] != 0) r[static_cast<size_t>(c)] = {p[c], a, 0, 2};
        return r;
    }
};

TEST_F(GirdCalcTest, UniformLoadOnASimpleSpanByHand) {
    // w 1000 N/m over 3.64 m: Q = wL/2, M = wL^2/8, 5wL^4/384.
    Span(3.64f, 1);
    B().GirdLoadsSet({W(1000, 0, 0, 0, 0, 3.64f)}, {});
    std::array<GirdSums, 5> s;
    EXPECT_EQ(B().GirdCaseSums(s), 1);
    EXPECT_EQ(s[0].Qa, 1820);
    EXPECT_EQ(s[0].Qb, 1820);
    EXPECT_NEAR(s[0].Mmax, 1656.2f, 0.05f);
    EXPECT_NEAR(s[0].dP, 2.2858e6f, 0.0001e6f);
    EXPECT_NEAR(s[0].dP / (700.0f * 13820.0f), 0.236f, 0.0005f);
    // G + L2 holds the same load; the snow slots stay empty in snow mode 0.
    EXPECT_EQ(s[3].Qa, 1820);
    EXPECT_EQ(s[2].Mmax, 0);
    // A part load goes through the span solver. Half the span loaded: the
    // mid-span deflection is half that of the full load (superposition),
    // the largest one, off the middle, a little more.
    const float full = VQBeam::DeltaW(1000, 0, 4, 4);
    EXPECT_NEAR(full, 5 * 10.0 * std::pow(400.0, 4) / 384, full * 1e-6);
    const float part = VQBeam::DeltaW(1000, 0, 2, 4);
    EXPECT_GE(part, 0.5f * full * 0.9999f);
    EXPECT_LT(part, 0.51f * full);
}

TEST_F(GirdCalcTest, PointLoadsAndCantileversByHand) {
    struct Case {
        const char* what;
        int16_t kind;
        float L, a;
        int32_t P;
        float M;
        int32_t Qa, Qb;
        float dP;
    };
    // Simple span: Pab/L; at the middle PL^3/48; off the middle the largest
    // deflection, P e (L^2 - e^2)^1.5 / (9 sqrt 3 L) with e the shorter
    // distance (N m^3, times 10^6 cm^3 and / 1000 for kN cm^3). Cantilever
    // (a from the free end): Q = P, M = P d, P d^3 / 3 with d = L - a.
    const float offCentre = static_cast<float>(3000 * 1.0 * std::pow(3.0 * 3.0 - 1.0 * 1.0, 1.5) /
                                               (9 * std::sqrt(3.0) * 3.0) * 1e6 / 1000);  // 1451564
    const Case cases[] = {
        {"at the start support", 1, 3.0f, 0, 1000, 0, 1000, 0, 0},
        {"mid-span", 1, 4.0f, 2.0f, 1000, 1000, 500, 500,
         static_cast<float>(1000 * std::pow(400.0f, 3) / 48 / 1000)},
        {"third point", 1, 3.0f, 1.0f, 3000, 2000, 2000, 1000, offCentre},
        {"two-thirds point", 1, 3.0f, 2.0f, 3000, 2000, 1000, 2000, offCentre},
        {"cantilever tip", 2, 1.0f, 0, 1000, 1000, 1000, 0,
         static_cast<float>(1000 * std::pow(100.0f, 3) / 3 / 1000)},
        // Off the tip, d 1.5: the tip deflects P d^3 / 3 + P d^2 a / 2.
        {"cantilever, half a metre off the tip", 2, 2.0f, 0.5f, 1000, 1500, 1000, 0,
         static_cast<float>(1000 * (std::pow(150.0f, 3) / 3 + 150.0f * 150.0f * 50 / 2) / 1000)},
        {"outside the span", 1, 3.0f, 3.5f, 1000, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Span(c.L, c.kind);
        const GirdSums s = B().PointLoadStress(c.P, c.a, c.P);
        EXPECT_NEAR(s.Mmax, c.M, 0.01f);
        EXPECT_EQ(s.Qa, c.Qa);
        EXPECT_EQ(s.Qb, c.Qb);
        if (c.dP >= 0) {
            EXPECT_NEAR(s.dP, c.dP, c.dP * 1e-5f + 1e-3f);
        }
    }
    // Cantilever under a full line load: Q = wL, M = wL^2/2, wL^4/8.
    Span(1.0f, 2);
    const GirdSums u = B().UniformLoadStress(1000, 0, 1.0f, 1000);
    EXPECT_EQ(u.Qa, 1000);
    EXPECT_NEAR(u.Mmax, 500, 0.01f);
    EXPECT_NEAR(u.dP, 1000 * std::pow(100.0f, 3) / 8 / 1000 * 1, 0.1f);
}

// A line load over part of a span, by hand. Simple span L 4, w 1000 from
// a 0.5 over b 2 (c 1.5): Qa = w b (2c + b) / 2L = 1250, Qb = w b (2a + b)
// / 2L = 750; the shear is zero at x = a + Qa / w = 1.75, where M = Qa x -
// w (x - a)^2 / 2 = 2187.5 - 781.25 = 1406.25. Cantilever L 2, w 1000 over
// b 1 from a 0.5 off the free end (c 0.5 to the fixed end): Q = w b =
// 1000, M = w b (b/2 + c) = 1000; the tip deflection is the integral of w
// s^2 (3L - s) / 6 over the loaded distances s = c .. c + b from the fixed
// end: w [L s^3 / 6 - s^4 / 24] = 1000 x (1.08333 - 0.20833) = 875 N m^3.
TEST_F(GirdCalcTest, PartSpanLineLoadsByHand) {
    Span(4.0f, 1);
    const GirdSums s = B().UniformLoadStress(1000, 0.5f, 2.0f, 1000);
    EXPECT_EQ(s.Qa, 1250);
    EXPECT_EQ(s.Qb, 750);
    EXPECT_NEAR(s.Mmax, 1406.25f, 0.01f);
    // The deflection: the largest of the simple-beam deflection curve, the
    // point-load curve P b x (L^2 - b^2 - x^2) / 6L (x left of the load)
    // summed over the loaded stretch, searched along the span.
    double best = 0;
    for (int xi = 1; xi < 4000; ++xi) {
        const double x = xi / 1000.0, L = 4;
        double y = 0;
        const int n = 2000;
        for (int k = 0; k < n; ++k) {
            const double xi0 = 0.5 + (k + 0.5) * 2.0 / n, P = 1000 * 2.0 / n;
            const double bb = L - xi0;  // load to the right support
            y += x <= xi0 ? P * bb * x * (L * L - bb * bb - x * x) / (6 * L)
                          : P * xi0 * (L - x) * (L * L - xi0 * xi0 - (L - x) * (L - x)) / (6 * L);
        }
        best = std::max(best, y);
    }
    EXPECT_NEAR(s.dP, best * 1e6 / 1000, best * 1e6 / 1000 * 2e-3);

    Span(2.0f, 2);
    const GirdSums c = B().UniformLoadStress(1000, 0.5f, 1.0f, 1000);
    EXPECT_EQ(c.Qa, 1000);
    EXPECT_NEAR(c.Mmax, 1000, 0.01f);
    const double L = 2, lo = 0.5, hi = 1.5;
    auto prim = [&](double x) { return L * x * x * x / 6 - x * x * x * x / 24; };
    EXPECT_NEAR(1000 * (prim(hi) - prim(lo)), 875, 1e-9);
    EXPECT_NEAR(c.dP, 875 * 1e6 / 1000, 0.5);
}

TEST_F(GirdCalcTest, CombinationsAndLoadCodes) {
    // Span 4 m, full line loads: M = w 16 / 8 = 2 w.
    Span(4.0f, 1);
    std::array<GirdSums, 5> s;
    // Dead 600, live 1300 (L1) and 600 (L2), snow 1000, one snow point 500
    // at mid-span (M = 500).
    B().GirdLoadsSet({W(600, 1300, 600, 1000, 0, 4)}, {P(0, 0, 0, 500, 2)});
    struct Mode {
        int16_t mode;
        float fL, fS, m1, m2, m4;
    };
    const Mode modes[] = {
        {0, 0, 0, 0, 0, 0},
        {1, 0.7f, 0.35f, 3800 + 0.7f * 2500, 3800 + 2500, 2400 + 0.35f * 2500},
        {2, 0, 0, 0, 3800 + 2500, 0},
        {3, 0, 0.35f, 0, 3800 + 2500, 2400 + 0.35f * 2000 + 0.35f * 500},
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.mode);
        B().SnowModeSet(m.mode, m.fL, m.fS);
        EXPECT_EQ(B().GirdCaseSums(s), m.mode == 0 ? 1 : 1101);
        EXPECT_NEAR(s[0].Mmax, 2 * 1900, 0.05f);
        EXPECT_NEAR(s[3].Mmax, 2 * 1200, 0.05f);
        EXPECT_NEAR(s[1].Mmax, m.m1, 0.5f);
        EXPECT_NEAR(s[2].Mmax, m.m2, 0.5f);
        EXPECT_NEAR(s[4].Mmax, m.m4, 0.5f);
    }
    // A floor finish without dead load: the live row alone still loads the
    // beam (its dead load counts as 0).
    B().SnowModeSet(0, 0, 0);
    B().GirdLoadsSet({W(0, 1800, 600, 0, 0, 4)}, {});
    EXPECT_EQ(B().GirdCaseSums(s), 1);
    EXPECT_NEAR(s[0].Mmax, 2 * 1800, 0.05f);
    EXPECT_NEAR(s[3].Mmax, 2 * 600, 0.05f);
    // Snow alone makes no combination.
    B().GirdLoadsSet({W(0, 0, 0, 1000, 0, 4)}, {});
    EXPECT_EQ(B().GirdCaseSums(s), 0);
    EXPECT_EQ(s[2].Mmax, 0);
}

TEST_F(GirdCalcTest, ChapterLinesOfASpanAndACantilever) {
    for (int16_t kind : {int16_t{1}, int16_t{2}}) {
        SCOPED_TRACE(kind);
        Span(2.0f, kind);
        B().SearchBDMode(0);
        B().GirdLoadsSet({W(1000, 1000, 500, 0, 0, 2)}, {});
        int16_t judge = 7, found = 0, D = 240;
        int32_t code = 0;
        float ld = 9, ratio = 0;
        const std::string t = B().OneGirdCalc(1, 1, 1, judge, code, found, 120, D, ld, ratio, 0);
        EXPECT_EQ(judge, 0);
        EXPECT_EQ(ld, 0);
        EXPECT_EQ(code, 1);
        // The governing ratio by hand, 120 x 240 すぎ (A 288, Z 1152, I
        // 13824, long-term fb 2220 x 1.1 / 3 = 814, fs 180 x 1.1 / 3 = 66,
        // E 700, limit L/600): the span's shear 1.5 x 2000 / (288 x 66) =
        // 0.158 governs (bending 100000 / (1152 x 814) = 0.107); the
        // cantilever's deflection 15 x 200^4 / 8 / 1000 / (700 x 13824) =
        // 0.310 cm, L/645, 600 / 645 = 0.930 governs (bending 0.427).
        const double want =
            kind == 1 ? 1.5 * 2000 / (288 * 66.0)
                      : 600 / (200 / (15 * std::pow(200.0, 4) / 8 / 1000 / (700 * 13824.0)));
        EXPECT_NEAR(ratio, want, 1e-3);
        const GirdCheckState& c = B().CheckState();
        const double EI = static_cast<double>(c.E) * c.I;
        // By hand: w1 = 2000 (G + L1), w2 = 1500 (G + L2) over 2 m.
        std::string line, total;
        if (kind == 1) {
            const double d = 5 * 15.0 * std::pow(200.0, 4) / 384 / 1000 / EI;
            line = "w1          " + std::string(20, ' ') + "2000" + std::string(8, ' ') + "1000" +
                   std::string(8, ' ') + "2000" + std::string(8, ' ') + "2000" +
                   FormatNumber(d, "0.000").insert(0, 12 - FormatNumber(d, "0.000").size(), ' ') +
                   "(   1500)\r\n";
            total = std::string(94, '-') + "\r\nTotal" + std::string(18 + 21, ' ') + "1000" +
                    std::string(8, ' ') + "2000" + std::string(8, ' ') + "2000";
            EXPECT_NE(t.find(std::string(32, ' ') +
                             "w  P        Mmax          Qa          Qb         δ\r\n"),
                      std::string::npos);
        } else {
            const double d = 15.0 * std::pow(200.0, 4) / 8 / 1000 / EI;
            line = "w1          " + std::string(20, ' ') + "2000" + std::string(8, ' ') + "4000" +
                   std::string(8, ' ') + "4000" +
                   FormatNumber(d, "0.000").insert(0, 12 - FormatNumber(d, "0.000").size(), ' ') +
                   "(   1500)\r\n";
            total = std::string(84, '-') + "\r\nTotal" + std::string(18 + 21, ' ') + "4000" +
                    std::string(8, ' ') + "4000" + std::string(7, ' ');
            EXPECT_EQ(t.find(std::string(94, '-')), std::string::npos);
        }
        EXPECT_NE(t.find(line), std::string::npos) << t;
        EXPECT_NE(t.find(total), std::string::npos) << t;
        EXPECT_NE(t.find("W1(G) = 1000"), std::string::npos);
        EXPECT_NE(t.find("W1(L1) = 1000"), std::string::npos);
        EXPECT_NE(t.find("σb/fb"), std::string::npos);
    }
}

TEST_F(GirdCalcTest, SectionTableAndSearch) {
    B().GirdSectionTable(0);
    struct Row {
        int k, x;
        float A, Z, I;
    };
    const Row rows[] = {
        {0, 1, 110.25f, 192, 1000}, {1, 2, 144, 288, 1720}, {6, 2, 288, 1152, 13820}};
    for (const Row& r : rows) {
        const auto& e = B().GirdSectionAt(r.k, r.x);
        EXPECT_FLOAT_EQ(e.A, r.A);
        EXPECT_FLOAT_EQ(e.Z, r.Z);
        EXPECT_FLOAT_EQ(e.I, r.I);
    }
    EXPECT_EQ(B().GirdSectionAt(0, 4).A, 0);
    // 115 mm is searched in a 12 cm column.
    B().GirdSectionTable(115);
    EXPECT_FLOAT_EQ(B().GirdSectionAt(1, 0).Z, 288);

    // A light load passes everywhere: the search ends at the shallowest.
    Span(1.0f, 1);
    B().GirdLoadsSet({W(100, 0, 0, 0, 0, 1)}, {});
    B().SearchBDMode(1);
    struct Search {
        int16_t B, D, found;
    };
    const Search ss[] = {{105, 0, 105}, {105, 240, 240}, {120, 0, 120}, {105, 450, 450}};
    for (const Search& s : ss) {
        SCOPED_TRACE(s.D);
        int16_t judge = 0, found = 0, D = s.D;
        int32_t code = 0;
        float ld = 0, ratio = 0;
        EXPECT_EQ(B().OneGirdCalc(1, 1, 1, judge, code, found, s.B, D, ld, ratio, 0), "");
        EXPECT_EQ(found, s.found);
        EXPECT_GT(judge, 0);
        EXPECT_GT(ld, 0);
    }
    // A heavy load fails even at 450: 450 and a negative code.
    Span(8.0f, 1);
    B().GirdLoadsSet({W(200000, 0, 0, 0, 0, 8)}, {});
    int16_t judge = 0, found = 0, D = 0;
    int32_t code = 0;
    float ld = 0, ratio = 0;
    B().OneGirdCalc(1, 1, 1, judge, code, found, 105, D, ld, ratio, 0);
    EXPECT_EQ(found, 450);
    EXPECT_LT(judge, 0);
    {
        // The ratio of 105 x 450 すぎ by hand (A 472.5, Z 3543.75, I
        // 79734.375; long-term fb 814, fs 66, E 700, limit L/600): M =
        // 200000 x 8^2 / 8 = 1600000, Q = 800000; bending 160000000 /
        // (3543.75 x 814) = 55.47, shear 1.5 x 800000 / (472.5 x 66) =
        // 38.48, deflection 5 x 2000 x 800^4 / 384 / 1000 / (700 I) = 191.1
        // cm, L/4.19, 600 / 4.19 = 143.3 governs.
        const double bend = 1600000.0 * 100 / (3543.75 * 814);
        const double shear = 1.5 * 800000 / (472.5 * 66);
        const double delta = 5 * 2000 * std::pow(800.0, 4) / 384 / 1000 / (700 * 79734.375);
        const double defl = 600 / (800 / delta);
        EXPECT_GT(defl, std::max(bend, shear));
        EXPECT_NEAR(ratio, defl, defl * 1e-3) << bend << " " << shear;
    }
    // Shear decides on a short span. L 1, w 20000: Q = 10000, M = 2500;
    // 105 x 210 (A 220.5, Z 771.75): 1.5 x 10000 / (220.5 x 66) = 1.031
    // fails (bending 250000 / (771.75 x 814) = 0.40); 105 x 240 (A 252):
    // 15000 / (252 x 66) = 0.902 passes.
    Span(1.0f, 1);
    B().GirdLoadsSet({W(20000, 0, 0, 0, 0, 1)}, {});
    D = 0;
    B().OneGirdCalc(1, 1, 1, judge, code, found, 105, D, ld, ratio, 0);
    EXPECT_EQ(found, 240);
    EXPECT_GT(judge, 0);
    EXPECT_NEAR(ratio, 15000 / (252 * 66.0), 1e-3);
    // Mode -1 keeps the depth it is given.
    B().SearchBDMode(-1);
    D = 240;
    B().OneGirdCalc(1, 1, 1, judge, code, found, 120, D, ld, ratio, 0);
    EXPECT_EQ(found, 240);
    EXPECT_GT(judge, 0);
}

}  // namespace
}  // namespace zel::test
