// Ground beams under vertical load: the span stresses of a line of columns,
// the bar and shear design of a section, the bar-list searches and the
// single-span formulas. Expected values are worked by hand in the comments.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "common/answer_window.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "foundation/vqkiso.h"
#include "loads/check_places.h"
#include "materials/vqdatabase.h"
#include "member_builders.h"
#include "members/vqcolm.h"
#include "model/axis_coord.h"
#include "model/model_reset.h"
#include "model/model_store.h"

namespace zel::test {
namespace {

using Span = VQKiso::FGLongSpan;

Span Load(float l, float w) {
    Span s;
    s.l = l;
    s.w = w;
    return s;
}

void ExpectSpan(const Span& s, float ml, float mc, float mr, float ql, float qr,
                const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(s.ml, ml, 1e-4);
    EXPECT_NEAR(s.mc, mc, 1e-4);
    EXPECT_NEAR(s.mr, mr, 1e-4);
    EXPECT_NEAR(s.ql, ql, 1e-4);
    EXPECT_NEAR(s.qr, qr, 1e-4);
}

TEST(FGSpanSolve, OuterSpansPinnedInnerSpansFixed) {
    // Two spans of 3 m, w = 8: wl²/8 = 9, 3wl/8 = 9, 5wl/8 = 15.
    std::vector<Span> two{Load(3, 8), Load(3, 8)};
    VQKiso::FGSpanSolve(two);
    ExpectSpan(two[0], 0, 9, 9, 9, 15, "two spans, first");
    ExpectSpan(two[1], 9, 9, 0, 15, 9, "two spans, last");

    // Four spans of 3 m: inner ML = MR = wl²/12 = 6, MC = 9 - 0.35 * 6 = 6.9,
    // QL = QR = wl/2 = 12.
    std::vector<Span> four(4, Load(3, 8));
    VQKiso::FGSpanSolve(four);
    ExpectSpan(four[0], 0, 9, 9, 9, 15, "four spans, first");
    ExpectSpan(four[1], 6, 6.9f, 6, 12, 12, "four spans, second");
    ExpectSpan(four[2], 6, 6.9f, 6, 12, 12, "four spans, third");
    ExpectSpan(four[3], 9, 9, 0, 15, 9, "four spans, last");

    // A single span takes the last-span formulas: 4 m, w = 8:
    // ML = MC = 16, MR 0, QL = 20, QR = 12.
    std::vector<Span> one{Load(4, 8)};
    VQKiso::FGSpanSolve(one);
    ExpectSpan(one[0], 16, 16, 0, 20, 12, "single span");

    // A missing width: MC -999 and nothing else.
    std::vector<Span> gap{Load(3, 8), Load(3, -999), Load(3, 8)};
    VQKiso::FGSpanSolve(gap);
    ExpectSpan(gap[1], 0, -999, 0, 0, 0, "missing width");
    ExpectSpan(gap[0], 0, 9, 9, 9, 15, "beside the missing width");
}

class FGBeamTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ResetAnswerWindow();
        TwoStoreyHouseOpen();
        auto db = std::make_unique<VQdatabase>();
        db->FGBarAdd("2-D13,2.534,8");
        db->FGBarAdd("3-D13,3.801,12");
        db->FGBarAdd("2-D16,3.98,10");
        db->BaseBarAdd("D10@200,3.55,15");
        db->BaseBarAdd("D13@200,6.35,20");
        db->BaseBarAdd("D13@150,8.47,26.7");
        MaterialDatabaseSet(std::move(db));
    }
    void TearDown() override {
        MaterialDatabaseReset();
        ErrCollectorResetForTest();
        DocumentSet(nullptr);
        ResetAnswerWindow();
        ProjectTest::TearDown();
    }
    static VQKiso& K() { return *Document()->Kiso(); }
    static VQColm& Colm() { return *Document()->VQColm(); }
};

const char* const kLongHead =
    "   長期 :  \r\n\r\n"
    "     柱No-No         ｽﾊﾟﾝ       NL       w        ML       MC       MR       QL       QR"
    "\r\n\r\n";

TEST_F(FGBeamTest, SingleSpanLine) {
    // Beam 300 x 600 mm from (1,1) to (5,1), columns at both ends, G 20 kN
    // each, strip widths 0.5 m, fe 20: w = 10 kN/m, l = 4 m; last-span
    // formulas: ML = MC = wl²/8 = 20, MR 0, QL = 5wl/8 = 25, QR = 3wl/8 = 15.
    Put(kind::kGird, 1, {Rec(1, 1, 5, 1, 300, 600)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    Colm().ColmLNReSet();
    Colm().ColmLN(1, 1, 1, 20000);
    Colm().ColmLN(1, 1, 2, 20000);
    K().ColmNunoB(1, 1, 0.5f);
    K().ColmNunoB(2, 1, 0.5f);
    K().AllowStress(1, 70, 19.5f);
    K().SetDt(50, 70);
    // A strip footing 1 m wide.
    K().KisoSyubetu(1);
    K().SetKisoSize(1000, 150, 120, 100, 300);
    int32_t beam = 1;
    const std::string t = K().FGWCalcOne(beam, 20, 40);
    // sigma = 40 / (4 * 1.0) = 10 < 20 kN/m²; bars: d = 60 - 7 = 53,
    // at = 2000 / (19.5 * 53 * 7/8) = 2.21, tau = 25000 / (30 * 53 * 7/8) = 18.0.
    const std::string expected =
        "1G1" + JikuLineName(1, 1, 5, 1) + "\r\n\r\n" + kLongHead +
        "     ( 1 - 2 )       4.000    20000   10.000   20.000   20.000    0.000   25.000"
        "   15.000\r\n" +
        std::string(26, ' ') + "    20000\r\n" +
        "     Total           4.000    40000\r\n"
        "\r\n     通り平均地反力 σe' = 40.000 / ( 4.000 * 1.000 ) = 10.000 kN/㎡ < 20.00 kN/㎡"
        "\r\n"
        "     長期   Mmax = 20.000     Qmax = 25.000\r\n"
        "     at = 2000.0 / ( 19.5 * 53.0 * 7/8 ) = 2.21 cm^2 ( 2-D13 )\r\n"
        "     τ = 25000 / (30.0 * 53.0 * 7/8 ) = 18.0 < fs = 70 N/cm^2\r\n\r\n";
    EXPECT_EQ(t, expected);
    EXPECT_EQ(beam, 1);
    EXPECT_FLOAT_EQ(K().FGSpan(), 4.0f);
    EXPECT_EQ(K().FGSpanLabel(), "     ( 1 - 2 )");
}

// The short-term part of a line under horizontal load (the continuous-beam
// option): beam 300 x 600 from (1,1) to (5,1), columns at x 1, 3, 5 with
// G 1, 1 and 4 kN and no wall forces, so TD = G in both senses. The
// reactions of the rigid beam fit TD at Sc 0, 2, 4: n 3, ΣSc 6, ΣSc² 20,
// ΣTD 6000, ΣTD·Sc 18000; b = (3*18000 - 6*6000) / (3*20 - 36) = 750,
// a = (6000 - 750*6) / 3 = 500, R = -(500 + 750 Sc) = -500, -2000, -3500.
// Shear from the left: q = 0.5 over the first span (M 1.0 at x 3), -0.5
// over the second (M 0 at x 5).
// Long term: widths 0.5, fe 20: w = 10 on two spans of 2 m: MC = MR =
// wl²/8 = 5 inside, QL 3wl/8 = 7.5, QR 5wl/8 = 12.5 (mirrored on the second).
// Governing: M 5 + 1.0 = 6.0 at x 3; Q 12.5 + 1.5 * 0.5 = 13.25 there.
// Bars: d = 60 - 7 = 53; at = 600 / (29.5 * 53 * 7/8) = 0.44 cm²,
// τ = 13250 / (30 * 53 * 7/8) = 9.5 N/cm².
TEST_F(FGBeamTest, ShortTermLineUnderHorizontalLoad) {
    Put(kind::kGird, 1, {Rec(1, 1, 5, 1, 300, 600)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(3, 1), Rec(5, 1)});
    Colm().ColmLNReSet();
    Colm().ColmVNReSet();
    Colm().ColmLN(1, 1, 1, 1000);
    Colm().ColmLN(1, 1, 2, 1000);
    Colm().ColmLN(1, 1, 3, 4000);
    for (int32_t c = 1; c <= 3; ++c) K().ColmNunoB(c, 1, 0.5f);
    K().AllowStress(1, 70, 19.5f);
    K().AllowStress(2, 105, 29.5f);
    K().SetDt(50, 70);
    K().KisoSyubetu(1);
    K().SetKisoSize(1000, 150, 120, 100, 300);
    K().VtFGCalcType(1);
    int32_t beam = 1;
    const std::string t = K().FGWCalcOne(beam, 20, 40);
    const std::string shortPart =
        "   短期 :  \r\n\r\n"
        "     柱No-No         ｽﾊﾟﾝ      TD1       R1       Q1       M1      TD2"
        "       R2       Q2       M2\r\n\r\n"
        "     ( 1 - 2 )       2.000    1.000   -0.500    0.500    1.000    1.000   -0.500"
        "    0.500    1.000\r\n"
        "     ( 2 - 3 )       2.000    1.000   -2.000   -0.500    0.000    1.000   -2.000"
        "   -0.500    0.000\r\n"
        "\r\n"
        "     短期   Mmax = 5.000 + 1.000 = 6.000     Qmax = 12.500 + 1.5 * 0.500 = 13.250\r\n"
        "     at = 600.0 / ( 29.5 * 53.0 * 7/8 ) = 0.44 cm^2 ( 2-D13 )\r\n"
        "     τ = 13250 / (30.0 * 53.0 * 7/8 ) = 9.5 < fs = 105 N/cm^2\r\n\r\n";
    const size_t at = t.find("   短期 :  ");
    ASSERT_NE(at, std::string::npos) << t;
    EXPECT_EQ(t.substr(at), shortPart);
}

TEST_F(FGBeamTest, JoinedLineAndAverageReactionAtTheLimit) {
    // Three collinear beams make one line of 6 m with columns at x 1, 4, 7;
    // G 20 kN each on a strip 1 m wide: sigma = 60 / (6 * 1.0) = 10 = fe,
    // which is not below fe.
    Put(kind::kGird, 1, {Rec(1, 1, 3, 1, 300, 600), Rec(3, 1, 5, 1, 300, 600),
                         Rec(5, 1, 7, 1, 300, 600)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(4, 1), Rec(7, 1)});
    Colm().ColmLNReSet();
    for (int32_t c = 1; c <= 3; ++c) Colm().ColmLN(1, 1, c, 20000);
    K().AllowStress(1, 70, 19.5f);
    K().KisoSyubetu(1);
    K().SetKisoSize(1000, 150, 120, 100, 300);
    ErrJobStart();
    int32_t beam = 1;
    const std::string t = K().FGWCalcOne(beam, 10, 20);
    EXPECT_EQ(t.rfind("1G1--1G3" + JikuLineName(1, 1, 7, 1) + "\r\n\r\n", 0), 0u) << t;
    EXPECT_EQ(beam, -3);  // the caller goes on with beam 4
    EXPECT_NE(t.find("     通り平均地反力 σe' = 60.000 / ( 6.000 * 1.000 ) = 10.000 kN/㎡ > "
                     "10.00 kN/㎡\r\n"),
              std::string::npos)
        << t;
    EXPECT_NE(ErrCollector()->List(ErrMsgKind::Ng).find(
                  "通り平均地反力が長期有効地耐力度を超えている通りがある。"),
              std::string::npos);
    // No strip widths: w 0 everywhere, so the spans carry no stress.
    EXPECT_NE(t.find("     ( 1 - 2 )       3.000    20000    0.000    0.000    0.000    0.000"),
              std::string::npos);

    // A missing width prints "***" in the six cells and stays out of the maxima.
    K().ColmNunoB(2, 1, -999);
    K().ColmNunoB(1, 1, 1);
    K().ColmNunoB(3, 1, 1);
    beam = 1;
    const std::string u = K().FGWCalcOne(beam, 10, 20);
    EXPECT_NE(u.find("     ( 1 - 2 )       3.000    20000      ***      ***      ***      ***"
                     "      ***      ***\r\n"),
              std::string::npos)
        << u;
    EXPECT_NE(u.find("     長期   Mmax = 0.000     Qmax = 0.000\r\n"), std::string::npos);

    // A beam without a column at its start prints nothing.
    Put(kind::kGird, 1, {Rec(2, 1, 7, 1, 300, 600)});
    beam = 1;
    EXPECT_EQ(K().FGWCalcOne(beam, 10, 20), "");
}

// A ground beam line whose shear fails: the finding keeps its sentence
// and names below it each ground beam of the line as the data check names
// a member (the data check's own text for the same beam is the oracle); a
// beam off the line is not named.
TEST_F(FGBeamTest, ShearFindingNamesTheBeamsOfItsLine) {
    Put(kind::kGird, 1, {Rec(1, 1, 3, 1, 300, 600), Rec(3, 1, 5, 1, 300, 600),
                         Rec(5, 1, 7, 1, 300, 600), Rec(1, 3, 7, 3, 300, 600)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(4, 1), Rec(7, 1)});
    Colm().ColmLNReSet();
    for (int32_t c = 1; c <= 3; ++c) Colm().ColmLN(1, 1, c, 20000);
    for (int32_t c = 1; c <= 3; ++c) K().ColmNunoB(c, 1, 1);
    // An allowable shear far below what the line carries.
    K().AllowStress(1, 0.1f, 19.5f);
    K().KisoSyubetu(1);
    K().SetKisoSize(1000, 150, 120, 100, 300);
    ErrJobStart();
    int32_t beam = 1;
    const std::string t = K().FGWCalcOne(beam, 10, 20);
    ASSERT_NE(t.find("> fs = 0.1 N/cm^2"), std::string::npos) << t;
    const std::string ng = ErrCollector()->List(ErrMsgKind::Ng);
    // The data check names the same beams so: "1階 梁:No. n (place) の…".
    std::string named;
    for (int n = 1; n <= 3; ++n) {
        const std::string check = PlacedFindings("1階 梁:No. " + std::to_string(n) + " の");
        named += "\r\n  " + check.substr(0, check.size() - std::string(" の").size());
    }
    EXPECT_NE(ng.find("●地中梁の長期せん断応力度が許容せん断応力度を超えている個所があります。要個別検討" +
                      named + "\r\n"),
              std::string::npos)
        << ng;
    EXPECT_EQ(ng.find("No. 4"), std::string::npos) << ng;
    // The beams are the finding's subject.
    bool subject = false;
    for (const VQError::Raised& r : ErrCollector()->RaisedSince(0))
        subject = subject || (r.finding.subject.storey == 1 &&
                              r.finding.subject.name.starts_with("1階 梁:No. 1 "));
    EXPECT_TRUE(subject);
    ErrCollectorResetForTest();
}

TEST_F(FGBeamTest, LongTermSpansOfALine) {
    // Columns numbered out of order along the beam (1,1)-(7,1): 2 at x 1,
    // 3 at 4, 1 at 7; a column off the line is not taken.
    Put(kind::kColm, 1, {Rec(7, 1), Rec(1, 1), Rec(4, 1), Rec(4, 3)});
    K().ColmNunoB(1, 1, 0.5f);
    K().ColmNunoB(2, 1, 0.5f);
    K().ColmNunoB(3, 1, 0.6f);
    K().ColmNunoB(3, 2, 5.0f);  // a short-term width is not the long-term one
    std::vector<Span> spans;
    ASSERT_EQ(K().FGSpanStress(1, 1, 7, 1, 20, spans), 3);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].c1, 2);
    EXPECT_EQ(spans[0].c2, 3);
    EXPECT_EQ(spans[1].c1, 3);
    EXPECT_EQ(spans[1].c2, 1);
    // w = (0.5 * 20 + 0.6 * 20) / 2 = 11; wl²/8 = 12.375, 3wl/8 = 12.375,
    // 5wl/8 = 20.625.
    for (const Span& s : spans) {
        EXPECT_FLOAT_EQ(s.l, 3.0f);
        EXPECT_FLOAT_EQ(s.w, 11.0f);
    }
    ExpectSpan(spans[0], 0, 12.375f, 12.375f, 12.375f, 20.625f, "first");
    ExpectSpan(spans[1], 12.375f, 12.375f, 0, 20.625f, 12.375f, "last");

    // An unsolvable width of the middle column spoils both spans.
    K().ColmNunoB(3, 1, -999);
    ASSERT_EQ(K().FGSpanStress(1, 1, 7, 1, 20, spans), 3);
    for (const Span& s : spans) {
        EXPECT_FLOAT_EQ(s.w, -999.0f);
        EXPECT_FLOAT_EQ(s.mc, -999.0f);
        EXPECT_FLOAT_EQ(s.ml, 0.0f);
    }

    // Fewer than two columns: no spans.
    EXPECT_EQ(K().FGSpanStress(1, 3, 7, 3, 20, spans), 0);
    EXPECT_TRUE(spans.empty());
}

TEST_F(FGBeamTest, BarAndShearText) {
    K().AllowStress(1, 70, 19.5f);
    K().SetDt(50, 70);
    float at = 0, tau = 0;
    // Top bars (M < 0): d = 60 - 50/10 = 55 cm;
    // at = 2000 / (19.5 * 55 * 7/8) = 2.13 cm², first row 2.534 > 2.13;
    // tau = 30000 / (30 * 55 * 7/8) = 20.8 N/cm².
    EXPECT_EQ(K().FGBarCalc(-20, 30, 30, 60, 1, at, tau),
              "     at = 2000.0 / ( 19.5 * 55.0 * 7/8 ) = 2.13 cm^2 ( 2-D13 )\r\n"
              "     τ = 30000 / (30.0 * 55.0 * 7/8 ) = 20.8 < fs = 70 N/cm^2\r\n");
    EXPECT_NEAR(at, 2.1312f, 1e-3);
    EXPECT_NEAR(tau, 20.779f, 1e-3);
    // Bottom bars: d = 60 - 7 = 53 cm; at = 2000 / (19.5 * 53 * 7/8) = 2.21.
    EXPECT_EQ(K().FGBarCalc(20, 0, 30, 60, 1).rfind(
                  "     at = 2000.0 / ( 19.5 * 53.0 * 7/8 ) = 2.21 cm^2 ( 2-D13 )\r\n", 0),
              0u);
    // No row is large enough: at = 10000 / 938.4375 = 10.66, no bar name.
    EXPECT_EQ(K().FGBarCalc(-100, 0, 30, 60, 1).rfind(
                  "     at = 10000.0 / ( 19.5 * 55.0 * 7/8 ) = 10.66 cm^2 (  )\r\n", 0),
              0u);
    // No moment: no bar at all.
    EXPECT_EQ(K().FGBarCalc(0, 0, 30, 60, 1),
              "     at = 0.0 / ( 19.5 * 53.0 * 7/8 ) = 0.00 cm^2\r\n"
              "     τ = 0 / (30.0 * 53.0 * 7/8 ) = 0.0 < fs = 70 N/cm^2\r\n");

    // The shear stress stands against the allowable of its term: above it,
    // the comparison says so (20.8 > 20), and at it the check fails too:
    // b = 40, d = 55 - 5 = 50, τ = 35000 / (40 * 50 * 7/8) = 35000 / 1750 =
    // 20 = fs, "≧" and its finding; a hair below, a pass.
    K().AllowStress(1, 20, 19.5f);
    const struct {
        float q, b;
        const char* line;
        bool finding;
    } rows[] = {
        {30, 30, "     τ = 30000 / (30.0 * 55.0 * 7/8 ) = 20.8 > fs = 20 N/cm^2\r\n", true},
        {35, 40, "     τ = 35000 / (40.0 * 50.0 * 7/8 ) = 20.00 ≧ fs = 20 N/cm^2\r\n", true},
        {34.99f, 40, "     τ = 34990 / (40.0 * 50.0 * 7/8 ) = 19.99 < fs = 20 N/cm^2\r\n", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        ErrCollectorResetForTest();
        ErrJobStart();
        EXPECT_NE(K().FGBarCalc(-20, r.q, r.b, r.b == 40 ? 55 : 60, 1).find(r.line),
                  std::string::npos)
            << K().FGBarCalc(-20, r.q, r.b, r.b == 40 ? 55 : 60, 1);
        EXPECT_EQ(ErrCollector()->WarningError().find("地中梁の長期せん断応力度が許容せん断応力度を超えている") !=
                      std::string::npos,
                  r.finding);
        ErrCollectorResetForTest();
    }

    // Without an allowable stress the text is empty and a fatal error says why.
    ErrJobStart();
    EXPECT_EQ(K().FGBarCalc(-20, 30, 30, 60, 2), "");
    EXPECT_NE(ErrCollector()->List(ErrMsgKind::Fatal).find("地中梁鉄筋算定 : "), std::string::npos);
}

TEST_F(FGBeamTest, BarListSearches) {
    EXPECT_EQ(K().FGBarSelect(2.0f), 1);
    EXPECT_EQ(K().FGBarSelect(2.534f), 2);  // strictly greater
    EXPECT_EQ(K().FGBarSelect(3.98f), -1);
    EXPECT_EQ(K().FGBarSelectName(3.98f), "");
    K().FGCalcBarIndex(3);  // the first two rows are skipped even when they would do
    EXPECT_EQ(K().FGBarSelect(1.0f), 3);
    EXPECT_EQ(K().FGBarSelectName(1.0f), "2-D16");

    EXPECT_EQ(K().BaseBarSelect(3.0f, 16), 2);  // row 1 is short of perimeter
    EXPECT_EQ(K().BaseBarSelect(3.0f, 10), 1);
    EXPECT_EQ(K().BaseBarSelect(9.0f, 0), -1);
    K().BaseCalcBarIndex(2);
    EXPECT_EQ(K().BaseBarSelect(1.0f, 1), 2);
}

TEST_F(FGBeamTest, PageTakesEachLineOnce) {
    // Beams 1-3 make one line; beam 4 stands alone on another.
    Put(kind::kGird, 1, {Rec(1, 1, 3, 1, 300, 600), Rec(3, 1, 5, 1, 300, 600),
                         Rec(5, 1, 7, 1, 300, 600), Rec(1, 3, 7, 3, 300, 600)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(4, 1), Rec(7, 1), Rec(1, 3), Rec(7, 3)});
    K().AllowStress(1, 70, 19.5f);
    const std::string t = K().FGWcalc();
    EXPECT_EQ(t.find("1G1--1G3"), t.rfind("1G1--1G3"));
    EXPECT_NE(t.find("1G1--1G3"), std::string::npos) << t;
    EXPECT_EQ(t.find("1G2"), std::string::npos) << t;
    EXPECT_NE(t.find("1G4" + JikuLineName(1, 3, 7, 3)), std::string::npos) << t;
}

TEST_F(FGBeamTest, FootingSection) {
    K().AllowStress(1, 70, 19.5f);
    K().SetDt(50, 70);
    K().StressIndex(1);
    // w 100, l 0.3, D 15, d = 15 - 7 = 8: M = 100 * 0.09 / 2 = 4.5,
    // Q = 30; at = 450 / (19.5 * 8 * 7/8) = 3.30, tau = 30000 / 700 = 42.86,
    // psi = 30000 / (200 * 8 * 7/8) = 21.43: only row 3 has the perimeter.
    EXPECT_EQ(K().BaseCalc(100, 0.3f, 15, 19.5f, 200),
              "    M = 100.00 * 0.300 ^2 / 2 = 4.500  kN･m = 450.0  kN･cm\r\n"
              "    Q = 100.00 * 0.300 = 30.000 kN\r\n"
              "    D = 15.0 cm     d = 15.0 - 7.0 = 8.0\r\n"
              "    At = 450.00 / ( 19.5 * 8.0 * 7 / 8 ) = 3.30 cm^2"
              "    ( D13@150  At = 8.47  φ = 26.70 ) \r\n"
              "    τ = 30000.0 / ( 100 * 8.0 * 7 / 8 ) = 42.86 < fs = 70 N/cm^2\r\n"
              "    φ = 30000.0 / ( 200.0 * 8.0 * 7 / 8 ) = 21.4 cm\r\n");
    // No qualifying bar: no bar text. tau = 35000 / 700 = 50 equal to fs
    // fails, and reads "≧", not "50.00 > fs = 50".
    K().AllowStress(2, 50, 29.5f);
    K().StressIndex(2);
    const std::string t = K().BaseCalc(100, 0.35f, 15, 29.5f, 100);
    EXPECT_NE(t.find(" cm^2\r\n    τ = 35000.0 / ( 100 * 8.0 * 7 / 8 ) = 50.00 ≧ fs = 50 N/cm^2\r\n"),
              std::string::npos)
        << t;
    // Nothing to divide by: a warning and no text.
    ErrJobStart();
    EXPECT_EQ(K().BaseCalc(100, 0.3f, 15, 19.5f, 0), "");
    EXPECT_NE(ErrCollector()->List(ErrMsgKind::Ng).find("BaseCalc : "), std::string::npos);
}

TEST_F(FGBeamTest, StripWidthTable) {
    ErrJobStart();
    // No storey-1 columns.
    EXPECT_EQ(K().NunoWidthTable(50, 100), "");
    EXPECT_NE(ErrCollector()->List(ErrMsgKind::Ng).find("1Fに柱がない"), std::string::npos);

    // Two columns 4 m apart on one beam; column 2 lifts under → (wall
    // force -30 kN against G 20 kN) and is pressed under ←.
    Put(kind::kGird, 1, {Rec(1, 1, 5, 1, 150, 600)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    Colm().ColmLNReSet();
    Colm().ColmVNReSet();
    Colm().ColmLN(1, 1, 1, 20000);
    Colm().ColmLN(1, 1, 2, 20000);
    Colm().ColmVN(3, 1, 2, 2, -30000);  // the column-design case of →
    K().KisoSyubetu(1);
    K().SetKisoSize(600, 150, 150, 0, 0);
    K().AllowStress(1, 70, 19.5f);
    K().AllowBond(1, 100);
    // Never a first page: the long-term force is G + P1 all the same.
    const std::string t = K().NunoWidthTable(50, 100);
    ASSERT_EQ(K().NunoColmCount(), 2);
    float n = 0;
    VQKiso::HalfSpanTable spans;
    K().ColumnHalfSpans(1, spans);
    const float l1 = VQKiso::BaseLength(spans, 1, n);
    const float b1 = static_cast<float>(RoundHalfEven(VQKiso::BaseWidthCalc(20000, 50, l1, n), 3));
    ASSERT_GT(b1, 0.0f);
    EXPECT_FLOAT_EQ(K().ColmNunoB(1, 1), b1);
    EXPECT_FLOAT_EQ(K().ColmNunoB(2, 1), b1);
    // Equal widths keep the first column.
    EXPECT_FLOAT_EQ(K().NunoMax(1), b1);
    EXPECT_EQ(K().NunoMaxColumn(1), 1);
    // Column 2 under →: 20000 - 30000 < 1 N: "---" twice and no width.
    EXPECT_FLOAT_EQ(K().ColmNunoB(2, 2), 0.0f);
    const size_t row = t.find("No. 2   ");
    ASSERT_NE(row, std::string::npos) << t;
    EXPECT_EQ(t.substr(row + 32, 16), "     ---     ---");
    EXPECT_NE(t.find("長期最大布巾 = " + FormatNumber(b1, "0.000") + "   No.1\r\n"),
              std::string::npos);
    EXPECT_NE(t.find("Total      40000\r\n"), std::string::npos);

    // The same widths after a first page without snow.
    K().GoverningCase(1);
    K().NunoWidthTable(50, 100);
    EXPECT_FLOAT_EQ(K().ColmNunoB(1, 1), b1);
    EXPECT_EQ(K().NunoLtype(), 11);

    // A force that fills its eight columns keeps a blank before it, and a
    // longer one is never cut (120000000 once printed as 12000000).
    Colm().ColmLN(1, 1, 1, 60000000);
    Colm().ColmLN(1, 1, 2, 60000000);
    const std::string big = K().NunoWidthTable(50, 100);
    EXPECT_NE(big.find("No. 1    60000000 "), std::string::npos) << big;
    EXPECT_NE(big.find("Total    120000000\r\n"), std::string::npos) << big;
}

TEST_F(FGBeamTest, FootingAgainstTheStandardWidth) {
    // Two columns 4 m apart, G 20 kN each, fe 20: each carries 2 m of
    // strip, b = 20 / 20 / 2 = 0.500 m. Stem 12.5 cm thick; L is raised by
    // one unit of its third decimal and cut.
    Put(kind::kGird, 1, {Rec(1, 1, 5, 1, 150, 600)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    Colm().ColmLNReSet();
    Colm().ColmVNReSet();
    Colm().ColmLN(1, 1, 1, 20000);
    Colm().ColmLN(1, 1, 2, 20000);
    K().AllowStress(1, 70, 19.5f);
    K().AllowBond(1, 100);
    struct Case {
        int16_t kind;
        float design;       // mm
        const char* lines;  // after the long-term maximum
        bool warned;
    };
    const Case cases[] = {
        // Bmax equal to the design width: the width itself and the full fe,
        // L = (0.5 - 0.125) / 2 = 0.1875 -> 0.188, M = 20 * 0.188² / 2.
        {1, 500, "    L = 0.188\r\n    M = 20.00 * 0.188 ^2 / 2 = 0.353  kN･m", false},
        // Narrower than the design width: fe scaled down, L from the design
        // width (0.6 - 0.125) / 2 = 0.2375 -> 0.238; M = 16.667 * 0.238² / 2.
        {1, 600,
         "標準巾に対する地反力　w = 20.000 * 0.500 / 0.600 = 16.667\r\n    L = 0.238\r\n"
         "    M = 16.67 * 0.238 ^2 / 2 = 0.472  kN･m",
         false},
        // Wider than the design width: its own width, and the warning.
        {1, 400, "    L = 0.188\r\n    M = 20.00 * 0.188 ^2 / 2 = 0.353  kN･m", true},
        // A mat: the width itself is the cantilever with the full fe, never
        // a warning.
        {2, 400, "    L = 0.50", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " design " << c.design);
        ErrJobStart();
        K().KisoSyubetu(c.kind);
        K().SetKisoSize(c.design, 150, 125, 0, 0);
        const std::string t = K().NunoWidthTable(20, 100);
        EXPECT_NE(t.find(std::string("長期最大布巾 = 0.500   No.1\r\n") + c.lines), std::string::npos)
            << t;
        if (c.kind == 2) {
            EXPECT_NE(t.find("    M = 20.00 * 0.50"), std::string::npos) << t;
        }
        EXPECT_EQ(ErrCollector()->List(ErrMsgKind::Ng).find("長期最大布巾が標準巾を超えている"
                                                             "個所があります。要個別検討") !=
                      std::string::npos,
                  c.warned);
    }
}

TEST(BeamCalc, SingleSpanFormulas) {
    float m1 = 0, m2 = 0, mc = 0, q1 = 0, q2 = 0;
    // Both ends fixed, w = 10, l = 6: wl²/12 = 30, wl²/24 = 15, wl/2 = 30.
    EXPECT_EQ(VQKiso::BeamCalc(1, 10, 10, 6, m1, m2, mc, q1, q2),
              "     M = 10.000 * 6.000 ^2 / 12 =30.000\r\n"
              "     Mc = 10.00 * 6.000 ^2 / 24 =15.000\r\n"
              "     Q = 10.00 * 6.000 / 2 =30.000\r\n");
    EXPECT_FLOAT_EQ(m1, 30);
    EXPECT_FLOAT_EQ(m2, 30);
    EXPECT_FLOAT_EQ(mc, 15);
    EXPECT_FLOAT_EQ(q1, 30);
    EXPECT_FLOAT_EQ(q2, 30);
    // Simple: wl²/8 = 45.
    EXPECT_EQ(VQKiso::BeamCalc(2, 10, 10, 6, m1, m2, mc, q1, q2),
              "     M = 10.00 * 6.000 ^2 / 8 =45.000\r\n"
              "     Q = 10.00 * 6.000 / 2 =30.000\r\n");
    EXPECT_FLOAT_EQ(m1, 0);
    EXPECT_FLOAT_EQ(mc, 45);
    // Pinned left, fixed right, w = 8, l = 6: wl²/8 = 36, 9wl²/128 = 20.25,
    // 3wl/8 = 18, 5wl/8 = 30.
    EXPECT_EQ(VQKiso::BeamCalc(3, 8, 8, 6, m1, m2, mc, q1, q2),
              "     M = 8.00 * 6.000 ^2 / 8 =36.000\r\n"
              "     Mc = 9 * 8.00 * 6.000 ^2 / 128 =20.250\r\n"
              "     Q1 = 3 * 8.00 * 6.000 / 8 =18.000\r\n"
              "     Q2 = 5 * 8.00 * 6.000 / 8 =30.000\r\n");
    EXPECT_FLOAT_EQ(m1, 0);
    EXPECT_FLOAT_EQ(m2, 36);
    EXPECT_FLOAT_EQ(mc, 20.25f);
    EXPECT_FLOAT_EQ(q1, 18);
    EXPECT_FLOAT_EQ(q2, 30);

    // Not uniform, or no such case: nothing, the outputs as they were.
    struct Bad {
        int16_t kase;
        float w1, w2;
    };
    for (const Bad& b : {Bad{1, 5, 5.25f}, Bad{2, 0, 0.001f}, Bad{4, 8, 8}, Bad{0, 8, 8}}) {
        m1 = m2 = mc = q1 = q2 = 7;
        EXPECT_EQ(VQKiso::BeamCalc(b.kase, b.w1, b.w2, 6, m1, m2, mc, q1, q2), "") << b.kase;
        EXPECT_FLOAT_EQ(m1 + m2 + mc + q1 + q2, 35) << b.kase;
    }
}

}  // namespace
}  // namespace zel::test
