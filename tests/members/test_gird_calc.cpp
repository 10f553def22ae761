// One beam span or cantilever: the stresses of single loads by hand, the
// load combinations and their codes, the chapter lines and the smallest
// passing section.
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
    // Simple span: Pab/L; at the middle PL^3/48. Cantilever (a from the
    // free end): Q = P, M = P d, P d^3 / 3 with d = L - a.
    const Case cases[] = {
        {"at the start support", 1, 3.0f, 0, 1000, 0, 1000, 0, 0},
        {"mid-span", 1, 4.0f, 2.0f, 1000, 1000, 500, 500,
         static_cast<float>(1000 * std::pow(400.0f, 3) / 48 / 1000)},
        {"third point", 1, 3.0f, 1.0f, 3000, 2000, 2000, 1000, -1},
        {"cantilever tip", 2, 1.0f, 0, 1000, 1000, 1000, 0,
         static_cast<float>(1000 * std::pow(100.0f, 3) / 3 / 1000)},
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
        EXPECT_GT(ratio, 0);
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
    const Row rows[] = {{0, 1, 110.25f, 192, 1000}, {1, 2, 144, 288, 1720}, {6, 2, 288, 1152, 13820}};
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
    EXPECT_GT(ratio, 1);
    // Mode -1 keeps the depth it is given.
    B().SearchBDMode(-1);
    D = 240;
    B().OneGirdCalc(1, 1, 1, judge, code, found, 120, D, ld, ratio, 0);
    EXPECT_EQ(found, 240);
    EXPECT_GT(judge, 0);
}

}  // namespace
}  // namespace zel::test
