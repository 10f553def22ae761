/*
 * Checks structural formulas against values worked out by hand: seismic period and shear, Article
 * 46 wall values, wind pressure, roof coefficients, allowable stresses, section properties and the
 * simple-beam check. Many of the functions return numbers and also write the calculation out as
 * text, so a change of wording or rounding fails a test just as a wrong number does.
 * VelocityPressureCalc leaves its results in shared tables that the next call overwrites.
 * SimpleBeamCheck reports through a shared error collector, which has to be reset and given a new
 * job before messages are counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "materials/structure.h"
#include "test_support.h"

namespace zel {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Pitch (rise per 10) of a roof of the given angle.
float PitchOf(double degrees) { return static_cast<float>(10 * std::tan(degrees * kPi / 180)); }

// ---- Seismic -----------------------------------------------------------------

TEST(Structure, NaturalPeriodAndItsText) {
    // With both heights equal the factor is a plain 0.03: 0.03 x 7 = 0.21.
    EXPECT_FLOAT_EQ(NaturalPeriodT(7, 7), 0.21f);
    EXPECT_EQ(NaturalPeriodText(7, 7), "0.03 * 7.000 = 0.210 sec");
    // 0.4 mm above H is still "equal" at three decimals; 2 mm is not.
    EXPECT_EQ(NaturalPeriodText(7, 7.0004f), "0.03 * 7.000 = 0.210 sec");
    // A second height above the first gives 0 and an empty text, as two zero heights do.
    EXPECT_EQ(NaturalPeriodT(7, 7.002f), 0);
    EXPECT_EQ(NaturalPeriodText(7, 7.002f), "");
    EXPECT_EQ(NaturalPeriodT(0, 0), 0);
    EXPECT_EQ(NaturalPeriodText(0, 0), "");
    // Mixed structure: T = H (0.02 + 0.01 Hw / H) = 8 (0.02 + 0.0075) = 0.22
    EXPECT_FLOAT_EQ(NaturalPeriodT(8, 6), 0.22f);
    EXPECT_EQ(NaturalPeriodText(8, 6), "( 0.02 + 0.01 * 6.000 / 8.000 ) * 8.000 = 0.220 sec");
}

TEST(Structure, VibrationRtAtTheCornerPeriods) {
    // Corner periods of ground classes 1 to 3. The factor is 1 up to tc, falls as 1 - 0.2 (T / tc
    // - 1)² up to 2 tc, and follows 1.6 tc / T from there. Both branches give 0.8 at 2 tc, so the
    // values just before and after it must agree.
    const float tcs[] = {0.4f, 0.6f, 0.8f};
    for (int16_t g = 1; g <= 3; ++g) {
        const float tc = tcs[g - 1];
        EXPECT_FLOAT_EQ(VibrationRt(g, tc * 0.5f), 1.0f);
        EXPECT_FLOAT_EQ(VibrationRt(g, tc), 1.0f);
        EXPECT_NEAR(VibrationRt(g, 2 * tc - 1e-6f), 0.8f, 1e-5);
        EXPECT_FLOAT_EQ(VibrationRt(g, 2 * tc), 0.8f);
        EXPECT_NEAR(VibrationRt(g, 2 * tc + 1e-6f), 0.8f, 1e-5);
    }
    EXPECT_NEAR(VibrationRt(2, 0.9f), 1 - 0.2 * 0.25, 1e-6);  // 1 - 0.2 (0.9/0.6 - 1)^2
    EXPECT_NEAR(VibrationRt(3, 2.0f), 1.6 * 0.8 / 2.0, 1e-6);
    // There is no corner period for class 4, and the result is 0.
    EXPECT_EQ(VibrationRt(4, 0.5f), 0);
}

TEST(Structure, EccentricityFe) {
    EXPECT_FLOAT_EQ(EccentricityFe(0.10f), 1.0f);
    EXPECT_FLOAT_EQ(EccentricityFe(0.15f), 1.0f);
    // Halfway between 0.15 and 0.30 the factor is halfway between 1 and 1.5: 1 + 0.5 x 0.075 /
    // 0.15 = 1.25. Outside that range it stays at the nearer end value.
    EXPECT_FLOAT_EQ(EccentricityFe(0.225f), 1.25f);
    EXPECT_FLOAT_EQ(EccentricityFe(0.30f), 1.5f);
    EXPECT_FLOAT_EQ(EccentricityFe(0.45f), 1.5f);
}

// ---- Article 46 ---------------------------------------------------------------

TEST(Structure, ReiUnitWallTableAndSnow) {
    // A one-storey building accepts storey 3 and still gives 0.15, while storey 3 of a two-storey
    // building gives 0. Storey counts 0 and 4 and roof kind 3 give 0 as well.
    struct Case {
        int16_t storeys, roof, storey;
        float want;
    } cases[] = {{1, 1, 1, 0.11f}, {1, 2, 3, 0.15f}, {2, 1, 1, 0.29f}, {2, 2, 1, 0.33f},
                 {2, 1, 2, 0.15f}, {2, 2, 2, 0.21f}, {3, 1, 1, 0.46f}, {3, 2, 1, 0.50f},
                 {3, 1, 2, 0.34f}, {3, 2, 2, 0.39f}, {3, 1, 3, 0.18f}, {3, 2, 3, 0.24f},
                 {2, 1, 3, 0},     {4, 1, 1, 0},     {2, 3, 1, 0},     {0, 1, 1, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ReiUnitWallTable(c.storeys, c.roof, c.storey), c.want)
            << c.storeys << "/" << c.roof << "/" << c.storey;

    // Up to 1 m of snow the base value holds, and beyond that each metre adds a fixed amount: 0.25
    // + 0.14 x 2 = 0.53 at 3 m.
    EXPECT_FLOAT_EQ(ReiUnitWallSnow(1, 1, 0.5f), 0.25f);
    EXPECT_NEAR(ReiUnitWallSnow(1, 1, 3.0f), 0.25 + 0.14 * 2, 1e-6);  // no upper clamp
    EXPECT_NEAR(ReiUnitWallSnow(3, 3, 2.0f), 0.35 + 0.20, 1e-6);

    // Below 1 m of snow the table holds even in a snowy area.
    EXPECT_FLOAT_EQ(ReiUnitWallCalc(2, 1, 1, 0.9f, 1), 0.29f);
    // 1.5 m in a snowy area: 0.43 + 0.14 x 0.5 = 0.50 whatever the roof.
    EXPECT_FLOAT_EQ(ReiUnitWallCalc(2, 1, 1, 1.5f, 1), 0.50f);
    EXPECT_FLOAT_EQ(ReiUnitWallCalc(2, 2, 1, 1.5f, 1), 0.50f);
    // General area: the table, whatever the snow.
    EXPECT_FLOAT_EQ(ReiUnitWallCalc(2, 2, 1, 1.5f, 0), 0.33f);

    // The grid is read by roof kind first and storey second, so at(2, 1) is the heavier roof value
    // 0.33 for storey 1. The storey that a two-storey building lacks reads 0.
    const ReiUnitWallGrid g = ReiUnitWallArray(2, 0, 0, 0);
    EXPECT_FLOAT_EQ(g.at(1, 1), 0.29f);
    EXPECT_FLOAT_EQ(g.at(1, 2), 0.15f);
    EXPECT_FLOAT_EQ(g.at(2, 1), 0.33f);
    EXPECT_FLOAT_EQ(g.at(2, 2), 0.21f);
    EXPECT_EQ(g.at(1, 3), 0);
    EXPECT_EQ(g.at(2, 3), 0);
}

// ---- Wind ------------------------------------------------------------------------

TEST(Structure, CategoryFourUpToTenMetres) {
    std::string text;
    const float er = ExposureFactorEr(4, 10, text);
    EXPECT_NEAR(er, 1.7 * std::pow(10.0 / 550, 0.27), 1e-6);
    EXPECT_EQ(text,
              "Zb = 10 m   Zg = 550 m   α = 0.27    H = 10.000 m <= Zb   ∴Er =1.7 * (Zb / Zg)^α = " +
                  FormatNumber(er, "0.000"));
    // Up to Zb the formula uses Zb in place of H, so 8 m gives the same factor as 10 m.
    EXPECT_NEAR(ExposureFactorEr(4, 8, text), er, 1e-7);
    EXPECT_FLOAT_EQ(GustFactorGf(4, 10, text), 3.1f);
    EXPECT_EQ(text, "ガスト影響係数   H <= 10  ∴ Gf = 3.1");
    EXPECT_FLOAT_EQ(GustFactorGf(4, 40, text), 2.3f);
    EXPECT_EQ(text, "ガスト影響係数   H >= 40  ∴ Gf = 2.3");
    // H equals Zb here, so the ratio is 1 at these heights, even at 12 m, which is above H itself.
    for (float z : {1.0f, 5.0f, 9.9f, 12.0f}) EXPECT_FLOAT_EQ(HeightFactorKz(4, 10, z), 1.0f);
}

TEST(Structure, ExposureGustAndKzByHand) {
    std::string text;
    // Category III above Zb: Er = 1.7 (H / 450)^0.2
    EXPECT_NEAR(ExposureFactorEr(3, 12, text), 1.7 * std::pow(12.0 / 450, 0.2), 1e-6);
    EXPECT_NE(text.find(" > Zb   ∴Er =1.7 * (H / Zg)^α = "), std::string::npos);
    // Between 10 and 40 m: 2.5 - 0.4 (25 - 10)/30 = 2.3
    EXPECT_NEAR(GustFactorGf(3, 25, text), 2.3, 1e-6);
    // The printed 0.500 is the fraction (25 - 10) / 30, not the finished reduction.
    EXPECT_EQ(text, "ガスト影響係数     ∴ Gf = 2.5 - 0.4 * 0.500 = 2.300");
    // An unknown category gives 0 but still writes the heading, whereas ExposureFactorEr leaves
    // the text as it was.
    EXPECT_EQ(GustFactorGf(5, 25, text), 0);
    EXPECT_EQ(text, "ガスト影響係数   ");
    // kz = (Zb / H)^2α below Zb, (Z / H)^2α above.
    EXPECT_NEAR(HeightFactorKz(3, 9, 3), std::pow(5.0 / 9, 0.4), 1e-6);
    EXPECT_NEAR(HeightFactorKz(3, 9, 7), std::pow(7.0 / 9, 0.4), 1e-6);
    // For category III Zb is 5 m, so with H = 5 the factor is (5 / 5)^0.4 = 1.
    EXPECT_FLOAT_EQ(HeightFactorKz(3, 5, 3), 1.0f);
    EXPECT_EQ(HeightFactorKz(0, 9, 3), 0);
}

TEST(Structure, ExposureRefusesABadCategory) {
    // Records the messages asked, so it has to exist before the refused call.
    test::ScriptedPlatform platform;
    std::string text = "before";
    EXPECT_EQ(ExposureFactorEr(0, 8, text), 0);
    EXPECT_EQ(text, "before");
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "風圧力に対する粗度区分が不適当です");
    // The peak value reads category IV as III, without a text.
    EXPECT_NEAR(PeakWindEr(4, 8), 1.7 * std::pow(8.0 / 450, 0.2), 1e-6);
}

TEST(Structure, VelocityPressureByHand) {
    // q = 0.6 E V0², E = Er² Gf (rounded to 3 decimals), category III.
    struct Case {
        float H, vo, want;
    } cases[] = {{6, 30, 694}, {6, 38, 1113}, {12, 30, 906}, {12, 38, 1453}};
    for (const auto& c : cases) {
        // Repeats the calculation with its two roundings, E to three decimals and q to a whole
        // number. For 6 m and 30 m/s, E = 1.285 and q = 0.6 x 1.285 x 900 = 693.9, which becomes
        // 694.
        const double er = 1.7 * std::pow(c.H / 450.0, 0.2);
        const double gf = c.H <= 10 ? 2.5 : 2.5 - 0.4 * (c.H - 10) / 30;
        const double e = std::round(er * er * gf * 1000) / 1000;
        const double q = std::round(0.6 * e * c.vo * c.vo);
        // Compares the hand calculation with the table first, so a wrong table entry can be told
        // from a wrong function.
        EXPECT_EQ(q, c.want) << c.H << " m, " << c.vo << " m/s";
        std::string text;
        EXPECT_EQ(VelocityPressure(3, c.H, c.vo, text), c.want) << c.H << " m, " << c.vo << " m/s";
    }
    std::string text;
    VelocityPressure(3, 6, 30, text);
    const std::string er = FormatNumber(1.7 * std::pow(6.0 / 450, 0.2), "0.000");
    EXPECT_EQ(text,
              "地表面粗度区分 Ⅲ  Vo = 30 m/sec\r\n"
              "Zb = 5 m   Zg = 450 m   α = 0.20    H = 6.000 m > Zb   ∴Er =1.7 * (H / Zg)^α = " +
                  er +
                  "\r\n"
                  "ガスト影響係数   H <= 10  ∴ Gf = 2.5\r\n"
                  "E = Er^2 * Gf =" +
                  er +
                  "^2 * 2.50 = 1.285\r\n"
                  "速度圧 q = 0.6 * E * Vo^2 = 694 N/㎡");
}

// Entry 0 of the heights is the 0.5 m below the first storey, and the storeys follow from index 1.
// The storeys therefore end at 0.5 + 3 x 3 = 9.5 m. H comes in separately and need not agree with
// these heights.
WindPressureInput ThreeStoreys(float H) {
    WindPressureInput in;
    in.storeyCount = 3;
    in.storeyHeights = {0.5f, 3.0f, 3.0f, 3.0f};
    in.roofHeight = 2.0f;
    in.category = 3;
    in.vo = 34;
    // H is captured by value because the callback runs after this function has returned.
    in.earthHeight = [H] { return H; };
    return in;
}

TEST(Structure, VelocityPressureCalcFillsTheSharedTables) {
    const float H = 10.5f;
    float stored = 0;
    WindPressureInput in = ThreeStoreys(H);
    // Receives the height that was used. The lambda refers to a local variable and stays in the
    // input for the later runs, so that variable must outlive them.
    in.storeEarthHeight = [&](float h) { stored = h; };
    std::string text;
    EXPECT_EQ(VelocityPressureCalc(in, text), "");
    EXPECT_EQ(stored, H);
    // This is a reference, so t shows the result of each later VelocityPressureCalc call without
    // being fetched again. Its sizes change with the number of storeys.
    const WindTables& t = SharedWindTables();
    // Mid-heights 0.5 + 1.5, + 3, + 3; then the top plus half the roof.
    ASSERT_EQ(t.storeyMidHeights.size(), 5u);
    EXPECT_FLOAT_EQ(t.storeyMidHeights[1], 2.0f);
    EXPECT_FLOAT_EQ(t.storeyMidHeights[2], 5.0f);
    EXPECT_FLOAT_EQ(t.storeyMidHeights[3], 8.0f);
    EXPECT_FLOAT_EQ(t.storeyMidHeights[4], 9.5f + 1.0f);
    // [kz1, kz2, kz2, kz3, kz3, q]
    ASSERT_EQ(t.kz.size(), 7u);
    // Category III has Zb = 5 m and the exponent 2 x 0.20 = 0.4. The mid-heights 2 m and 5 m do
    // not exceed Zb, so the two lower storeys share one factor, and only the third, at 8 m, has
    // its own.
    const double kzLow = std::pow(5.0 / H, 0.4), kz3 = std::pow(8.0 / H, 0.4);
    EXPECT_NEAR(t.kz[1], kzLow, 1e-6);
    EXPECT_NEAR(t.kz[2], kzLow, 1e-6);
    EXPECT_NEAR(t.kz[3], kzLow, 1e-6);
    EXPECT_NEAR(t.kz[4], kz3, 1e-6);
    EXPECT_NEAR(t.kz[5], kz3, 1e-6);
    std::string qText;
    EXPECT_EQ(t.kz[6], VelocityPressure(3, H, 34, qText));
    EXPECT_EQ(text, qText);

    // Two storeys: [kz1, kz2, kz2, q]; with the ground level as base.
    in.storeyCount = 2;
    in.calcGL = true;
    in.groundLevel = 0.3f;
    EXPECT_EQ(VelocityPressureCalc(in, text), "");
    ASSERT_EQ(t.kz.size(), 5u);
    // The ground level is added to the base height and does not replace it: 0.3 + 0.5 + 1.5 = 2.3.
    EXPECT_FLOAT_EQ(t.storeyMidHeights[1], 2.3f);
    EXPECT_EQ(t.kz[2], t.kz[3]);
    EXPECT_EQ(t.kz[4], VelocityPressure(3, H, 34, qText));

    // One storey: [kz, q].
    in.storeyCount = 1;
    EXPECT_EQ(VelocityPressureCalc(in, text), "");
    ASSERT_EQ(t.kz.size(), 3u);
    EXPECT_EQ(t.kz[2], VelocityPressure(3, H, 34, qText));
}

TEST(Structure, VelocityPressureCalcSubstitutesAndCollectsErrors) {
    WindPressureInput in = ThreeStoreys(8);
    // Speeds 29 and 47 and categories 0 and 5 are replaced by 34 m/s and category III without an
    // error, so the text equals that of a direct call with those values.
    in.vo = 29;
    in.category = 0;
    std::string text, want;
    EXPECT_EQ(VelocityPressureCalc(in, text), "");
    VelocityPressure(3, 8, 34, want);
    EXPECT_EQ(text, want);
    EXPECT_EQ(text.rfind("地表面粗度区分 Ⅲ  Vo = 34 m/sec", 0), 0u);
    in.vo = 47;
    in.category = 5;
    VelocityPressureCalc(in, text);
    EXPECT_EQ(text, want);

    // A storey without a height: the steps that need it fail, the rest run.
    in.storeyHeights = {0.5f, 3.0f};
    // Errors come back as text under one heading. The pressure needs only the height, the category
    // and the speed, so its text and kz[6] are still filled in when a storey height is absent.
    const std::string errors = VelocityPressureCalc(in, text);
    EXPECT_EQ(errors.rfind("速度圧計算    ", 0), 0u);
    EXPECT_EQ(text, want);
    EXPECT_EQ(SharedWindTables().kz[6], VelocityPressure(3, 8, 34, want));
}

TEST(Structure, WindVoIndex) {
    // The index rises by one for each 2 m/s above 30, and an odd speed shares the index of the
    // even one below it: 34 and 35 both give 2.
    EXPECT_EQ(WindVoIndex(30), 0);
    EXPECT_EQ(WindVoIndex(34), 2);
    EXPECT_EQ(WindVoIndex(35), 2);
    EXPECT_EQ(WindVoIndex(46), 8);
}

TEST(Structure, RoofCoefficients) {
    std::string text;
    // Flat roof.
    EXPECT_FLOAT_EQ(RoofForceCoef(0, text), 0.5f);
    EXPECT_EQ(text, "0.500");
    // Setting the second argument to 1 moves both flat-roof values 0.8 away from zero: -1.0
    // becomes -1.8 and 0 becomes 0.8.
    EXPECT_FLOAT_EQ(RoofWindCoefMinus(0, 0), -1.0f);
    EXPECT_FLOAT_EQ(RoofWindCoefMinus(0, 1), -1.8f);
    EXPECT_FLOAT_EQ(RoofWindCoefPlus(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(RoofWindCoefPlus(0, 1), 0.8f);
    // Pitch 10 (45°).
    EXPECT_FLOAT_EQ(RoofWindCoefPlus(10, 0), 0.4f);
    EXPECT_FLOAT_EQ(RoofWindCoefMinus(10, 0), 0.0f);
    EXPECT_FLOAT_EQ(RoofForceCoef(10, text), 0.9f);
    EXPECT_EQ(text, "0.900");
    // Pitch 4: θ = 21.80°, Cf = 0.2 x 11.80 / 20 + 0.5 = 0.618
    EXPECT_FLOAT_EQ(RoofForceCoef(4, text), 0.618f);
    EXPECT_EQ(text, "0.2 / 20 * ( 21.80 - 10 ) + 0.5 = 0.618");
    EXPECT_FLOAT_EQ(RoofWindCoefMinus(4, 0), -0.587f);  // (270 - 7 x 21.801) / 200
    // Adding 0.5 to this positive coefficient gives the force coefficient, 0.118 + 0.5 = 0.618.
    // The same holds at 0° and at 45°.
    EXPECT_FLOAT_EQ(RoofWindCoefPlus(4, 0), 0.118f);
    // Pitch 12: θ = 50.19°, 0.4 + 0.4 x 5.19 / 45 + 0.5 = 0.946
    EXPECT_FLOAT_EQ(RoofForceCoef(12, text), 0.946f);
    EXPECT_EQ(text, "0.4 / 45 * ( 50.19 - 45 ) + 0.4 + 0.5 = 0.946");
}

// Peak coefficients of roof coverings follow the notification's table of
// negative peak external pressure (zone 3: -4.3 / -3.2 / -3.2, zone 4:
// -3.2 / -5.4 / -3.2 at 10° / 20° / 30°, linear between), worst zone, + 0.5.
TEST(Structure, RoofPeakNegativeFollowsTheNotificationTable) {
    // The governing zone changes between 10° and 20°. At 12° zone 3 gives -4.3 + 0.22 = -4.08
    // against -3.64 in zone 4, so zone 3 decides. At 15° zone 4 gives -4.3 against -3.75, so zone
    // 4 decides. The two lines cross near 13.3°.
    struct Case {
        double deg, coef;
    } cases[] = {{0, -4.3},
                 {10, -4.3},
                 {12, -4.3 + 0.22},
                 {15, -3.2 - 1.1},
                 {20, -5.4},
                 {25, -5.4 + 1.1},
                 {29.9, -5.4 + 2.2 * 9.9 / 10},
                 {30, -3.2},
                 {45, -3.2}};
    for (const auto& c : cases)
        EXPECT_NEAR(RoofPeakWindCoef(PitchOf(c.deg), 0, 3, 7), c.coef + 0.5, 2e-3) << c.deg;
    // No jumps: neighbouring angles give neighbouring coefficients.
    float prev = RoofPeakWindCoef(0, 0, 3, 7);
    // Walks from 0° to 60° in steps of 0.01°. The steepest line in the table is 2.2 over 10°, or
    // 0.0022 a step, so a change of 0.01 can only come from a break between branches.
    for (int i = 1; i <= 6000; ++i) {
        const float v = RoofPeakWindCoef(PitchOf(i / 100.0), 0, 3, 7);
        EXPECT_LT(std::fabs(v - prev), 0.01) << i / 100.0 << "°";
        prev = v;
    }
}

TEST(Structure, RoofPeakPositive) {
    // 45°: Cpe 0.4; category III, H = 7: G = 3.1 - 0.8 (7 - 5)/35.
    const double g = 3.1 - 0.8 * 2 / 35;
    // G is about 3.054 here, so the result is 0.4 x 3.054 + 0.5 = 1.722.
    EXPECT_NEAR(RoofPeakWindCoef(10, 1, 3, 7), 0.4 * g + 0.5, 1e-5);
    // A low building in category 1 and a high one in category 2 take the fixed end values 2.2 and
    // 2.1, with no interpolation by height.
    EXPECT_NEAR(RoofPeakWindCoef(10, 1, 1, 4), 0.4 * 2.2 + 0.5, 1e-5);
    EXPECT_NEAR(RoofPeakWindCoef(10, 1, 2, 50), 0.4 * 2.1 + 0.5, 1e-5);
    // On a flat roof the external coefficient is 0, so G drops out and 0.5 is left.
    EXPECT_NEAR(RoofPeakWindCoef(0, 1, 4, 7), 0.5, 1e-6);
}

// ---- Complete operations ------------------------------------------------------------

TEST(Structure, SeismicShearByHand) {
    SeismicShearResult r;
    // T = 0.21 < Tc = 0.6: Rt = 1; α2 = 0.4.
    ASSERT_EQ(SeismicShearAi(1.0f, 2, 7, 7, 0.2f, {200000, 80000}, r), 0);
    EXPECT_FLOAT_EQ(r.Rt, 1.0f);
    // The loads are sums from each storey upwards, lowest storey first, hence α2 = 80000 / 200000
    // = 0.4. This gives A2 = 1.304, C2 = 0.261 and a shear of about 20870 for the upper storey.
    const double a2 = 1 + (1 / std::sqrt(0.4) - 0.4) * 2 * 0.21 / (1 + 3 * 0.21);
    EXPECT_NEAR(r.Ai[0], 1.0, 1e-6);
    EXPECT_NEAR(r.Ai[1], a2, 1e-5);
    EXPECT_NEAR(r.Ci[1], 0.2 * a2, 1e-5);
    EXPECT_NEAR(r.Qi[0], 200000 * 0.2, 0.5);
    EXPECT_NEAR(r.Qi[1], 80000 * 0.2 * a2, 0.5);
    // The return code tells which input was refused: 2 for the factor 0.6, 3 for ground class 4
    // and 4 for the heights. Heights fail when they are zero, when the second exceeds the first,
    // and at 61 m.
    EXPECT_EQ(SeismicShearAi(0.6f, 2, 7, 7, 0.2f, {1}, r), 2);
    EXPECT_EQ(SeismicShearAi(1.0f, 4, 7, 7, 0.2f, {1}, r), 3);
    EXPECT_EQ(SeismicShearAi(1.0f, 2, 0, 0, 0.2f, {1}, r), 4);
    EXPECT_EQ(SeismicShearAi(1.0f, 2, 7, 8, 0.2f, {1}, r), 4);
    EXPECT_EQ(SeismicShearAi(1.0f, 2, 61, 61, 0.2f, {1}, r), 4);
}

TEST(Structure, RigidityAndEccentricity) {
    RigidityResult r;
    std::string text;
    // ΣD = 4, l = (0 + 4 + 16) / 4 = 5, ΣDx² - ΣD l² = 144 - 100 = 44.
    ASSERT_EQ(RigidityCentreText({1, 1, 2}, {0, 4, 8}, {2, 2}, {1, 3}, r, text), 0);
    EXPECT_FLOAT_EQ(r.sumDx, 4);
    EXPECT_FLOAT_EQ(r.ly, 5);
    EXPECT_FLOAT_EQ(r.krx, 44);
    // In the other direction ΣD is also 4, l = (2 x 1 + 2 x 3) / 4 = 2, and 2 x 1² + 2 x 3² - 4 x
    // 2² = 4, which is the Ky in the text.
    EXPECT_FLOAT_EQ(r.lx, 2);
    EXPECT_EQ(text, "Lx = 2.000\r\nLy = 5.000\r\nKx = 4.00\r\nKy = 4.00");
    // Each stiffness needs its own distance. Lists of unequal length are refused with 2 for the
    // first pair and 4 for the second.
    EXPECT_EQ(RigidityCentre({1}, {0, 1}, {}, {}, r), 2);
    EXPECT_EQ(RigidityCentre({}, {}, {1}, {}, r), 4);

    // The radii are √(100 / 4) = 5 and √(100 / 25) = 2. The ratios then take the eccentricity of
    // the other direction: 0.5 / 5 = 0.1 and 1 / 2 = 0.5.
    const EccentricityResult e = EccentricityRatio(100, 4, 25, 1, 0.5f);
    EXPECT_FLOAT_EQ(e.rex, 5);
    EXPECT_FLOAT_EQ(e.rey, 2);
    EXPECT_FLOAT_EQ(e.Rex, 0.1f);
    EXPECT_FLOAT_EQ(e.Rey, 0.5f);

    EXPECT_FLOAT_EQ(StoreyValueSum({1, 2, 3}, 2, 10), 16);
    // A single 0 among the values makes the whole result 0; it is not just left out of the sum.
    EXPECT_EQ(StoreyValueSum({1, 0, 3}, 2, 10), 0);
}

// ---- Allowable stresses --------------------------------------------------------------

class FakeWood : public WoodStrengths {
public:
    // Only this count shows that row 3 is out of range, because the name and strength getters
    // below answer any row other than 1 as if it were row 2.
    int16_t WoodCount() const override { return 2; }
    std::string Name(int16_t row) const override {
        return row == 1 ? "すぎ" : "対称異等級構成集成材 E105-F300";
    }
    float Fb(int16_t row) const override { return row == 1 ? 2220 : 3000; }
    float Fs(int16_t row) const override { return row == 1 ? 180 : 360; }
    // In thousands of N/cm^2: 105 is printed as 105,000.
    float Young(int16_t row) const override { return row == 1 ? 70 : 105; }
    // The factor differs from 1 for row 2 at depth 240 only, so a test can see whether the depth
    // was passed on.
    float WoodDFactor(int16_t row, int16_t depth, int16_t& glulam) const override {
        glulam = row == 2;
        return row == 2 && depth == 240 ? 1.02f : 1.0f;
    }
};

TEST(Structure, TimberAllowStressForGlulam) {
    FakeWood wood;
    TimberStresses s;
    // The mask 1111 switches on all four pairs of lines: long term, long term with snow, short
    // term, and short term with snow. The size factor enters fb but not fs, so fb = 1.1 x 3000 x
    // 1.02 / 3 = 1122 while fs = 1.1 x 360 / 3 = 132.
    const std::string text = TimberAllowStress(wood, 2, 1111, s, 240);
    EXPECT_NEAR(s.fbLong, 1.1 * 3000 * 1.02 / 3, 1e-3);
    EXPECT_NEAR(s.fsLong, 1.1 * 360 / 3, 1e-3);
    EXPECT_NEAR(s.fbShort, 2 * 3000 * 1.02 / 3, 1e-3);
    EXPECT_NEAR(s.fsShort, 2 * 360 / 3.0, 1e-3);
    EXPECT_FLOAT_EQ(s.young, 105);
    EXPECT_EQ(text,
              "使用材料   対称異等級構成集成材 E105-F300\r\n\r\n"
              "集成材寸法調整係数 = 1.02\r\n"
              "長期 fb = 1.1 * 3000 * 1.02 / 3 = 1122 N/cm^2\r\n"
              "長期 fs = 1.1 * 360 / 3 = 132 N/cm^2\r\n"
              "長期積雪 fb = 1.3 * 1.1 * 3000 * 1.02 / 3 = 1459 N/cm^2\r\n"
              "長期積雪 fs = 1.3 * 1.1 * 360 / 3 = 172 N/cm^2\r\n"
              "短期 fb = 2 * 3000 * 1.02 / 3 = 2040 N/cm^2\r\n"
              "短期 fs = 2 * 360 / 3 = 240 N/cm^2\r\n"
              "短期積雪 fb = 0.8 * 2 * 3000 * 1.02 / 3 = 1632 N/cm^2\r\n"
              "短期積雪 fs = 0.8 * 2 * 360 / 3 = 192 N/cm^2\r\n"
              "E = 105,000 N/cm^2");
}

TEST(Structure, TimberAllowStressMaskAndRange) {
    FakeWood wood;
    TimberStresses s;
    EXPECT_EQ(TimberAllowStress(wood, 1, 0, s, 105), "使用材料   すぎ\r\n\r\nE = 70,000 N/cm^2");
    // The mask is read by decimal digits, and the hundreds digit stands for the short-term pair.
    // Row 1 is not glulam, so the line with the size factor is absent.
    EXPECT_EQ(TimberAllowStress(wood, 1, 100, s, 105),
              "使用材料   すぎ\r\n\r\n"
              "短期 fb = 2 * 2220 / 3 = 1480 N/cm^2\r\n"
              "短期 fs = 2 * 180 / 3 = 120 N/cm^2\r\n"
              "E = 70,000 N/cm^2");
    // Filled with -1 to show that a row beyond the table leaves the outputs as they were.
    TimberStresses untouched{-1, -1, -1, -1, -1};
    EXPECT_EQ(TimberAllowStress(wood, 3, 1111, untouched, 105), "");
    EXPECT_EQ(untouched.fbLong, -1);
    EXPECT_EQ(untouched.young, -1);
}

TEST(Structure, ConcreteAndBars) {
    EXPECT_FLOAT_EQ(ConcreteAllowComp(21), 7.0f);
    EXPECT_FLOAT_EQ(ConcreteAllowTension(21), 0.7f);
    // The smaller of two bounds governs. At 24 they are 24 / 30 = 0.80 and 0.49 + 24 / 100 = 0.73;
    // at 21 both give 0.70, and at 18 the first one, 0.60, is smaller.
    EXPECT_FLOAT_EQ(ConcreteAllowShear(18), 0.6f);
    EXPECT_FLOAT_EQ(ConcreteAllowShear(21), 0.7f);
    EXPECT_FLOAT_EQ(ConcreteAllowShear(24), 0.73f);
    // Strengths 21 and 24 fall under different formulas. For bar position 1 they give 21 / 15 =
    // 1.4 and 0.9 + 48 / 75 = 1.54. Position 3 is unknown and gives 0.
    EXPECT_FLOAT_EQ(ConcreteAllowBond(21, 1), 1.4f);
    EXPECT_FLOAT_EQ(ConcreteAllowBond(24, 1), 0.9f + 2 * 24 / 75.0f);
    EXPECT_FLOAT_EQ(ConcreteAllowBond(21, 2), 2.1f);
    EXPECT_FLOAT_EQ(ConcreteAllowBond(24, 2), 1.35f + 24 / 25.0f);
    EXPECT_EQ(ConcreteAllowBond(21, 3), 0);
    EXPECT_FLOAT_EQ(RebarAllowTension(345, 25), 215);
    EXPECT_FLOAT_EQ(RebarAllowTension(345, 28), 215);
    // Above 28 mm the cap drops from 215 to 195. It matters for 345 steel, where 345 / 1.5 = 230,
    // but 295 / 1.5 = 196.7 stays below the 215 cap at 25 mm.
    EXPECT_FLOAT_EQ(RebarAllowTension(345, 29), 195);
    EXPECT_NEAR(RebarAllowTension(295, 25), 295 / 1.5, 1e-4);
    EXPECT_FLOAT_EQ(RebarAllowShear(345), 195);
    EXPECT_NEAR(RebarAllowShear(235), 235 / 1.5, 1e-4);
}

// ---- Section properties -------------------------------------------------------------

TEST(Structure, SectionProperties105x240) {
    float A = 0, Z = 0, I = 0;
    const std::string text = SectionProperties(105, 240, 1, 1, A, Z, I, "");
    EXPECT_FLOAT_EQ(A, 252.0f);
    EXPECT_FLOAT_EQ(Z, 1008);   // 105 x 240² / 6000
    EXPECT_FLOAT_EQ(I, 12090);  // 105 x 240³ / 12 x 1e-4 = 12096, cut to tens
    EXPECT_EQ(text,
              "105 * 240\r\n"
              " A = 10.5 * 24.0 = 252 cm^2\r\n"
              " Z = 1008 cm^3\r\n"
              " I = 12090 cm^4");

    // The reduction factors appear in the text only, and the reduced figures are rounded there:
    // 1008 x 0.80 = 806.4 is printed as 806.
    EXPECT_EQ(SectionProperties(105, 240, 0.8f, 0.9f, A, Z, I, ""),
              "105 * 240     Z低減 = 0.80     I低減 = 0.90\r\n"
              " A = 10.5 * 24.0 = 252 cm^2\r\n"
              " Z = 1008 * 0.80 = 806 cm^3\r\n"
              " I = 12090 * 0.90 = 10881 cm^4");
    EXPECT_FLOAT_EQ(Z, 1008);  // the outputs stay unreduced
    // The label gets a line of its own below the size. Values are cut, not rounded: Z = 192.9
    // becomes 192 and I = 1012.9 becomes 1010.
    EXPECT_EQ(SectionProperties(105, 105, 1, 1, A, Z, I, "G1"),
              "105 * 105\r\nG1\r\n"
              " A = 10.5 * 10.5 = 110 cm^2\r\n"
              " Z = 192 cm^3\r\n"
              " I = 1010 cm^4");
    EXPECT_FLOAT_EQ(A, 110.2f);  // 110.25 cut to tenths
}

// ---- Simple-beam check ------------------------------------------------------------------

class SimpleBeamCheckTest : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override { ErrCollectorResetForTest(); }
    // The collector is shared, so messages of an earlier check would otherwise be counted again.
    // Tests that run several checks call this between them.
    static void Restart() {
        ErrCollectorResetForTest();
        ErrJobStart();
    }
    // Splits at CRLF and drops empty lines. A last line without CRLF is kept: e becomes the length
    // of s, and b then passes the end and stops the loop.
    static std::vector<std::string> Lines(const std::string& s) {
        std::vector<std::string> out;
        for (size_t b = 0; b < s.size();) {
            size_t e = s.find("\r\n", b);
            if (e == std::string::npos) e = s.size();
            if (e > b) out.push_back(s.substr(b, e - b));
            b = e + 2;
        }
        return out;
    }
    std::vector<std::string> warnings() { return Lines(ErrCollector()->WarningError()); }
    std::vector<std::string> fatals() { return Lines(ErrCollector()->VQ_FatalError()); }
};

TEST_F(SimpleBeamCheckTest, SimpleBeamByHand) {
    BeamCheckResult r;
    std::string label = "G1";
    const float L = 3.64f, w = 1500, E = 700000, I = 12090;
    // The label goes in as the member's name and comes back as the full calculation text. M is
    // turned from N·m into N·cm for the bending ratio, and both ratios are rounded to two decimals
    // before they are stored.
    ASSERT_EQ(SimpleBeamCheck(home::kJoists, L, w, 0, 1000, 100, E, 252, 1008, I, r, label, 300), 1);
    EXPECT_NEAR(r.M, 1500 * 3.64 * 3.64 / 8, 0.006);  // 2484.30
    EXPECT_NEAR(r.Q, 2730, 0.006);
    EXPECT_FLOAT_EQ(r.bendRatio, 0.25f);   // 248430 / 1008 / 1000 = 0.246
    EXPECT_FLOAT_EQ(r.shearRatio, 0.16f);  // 1.5 x 2730 / 252 / 100 = 0.1625
    const double delta = 5 * 15.0 * std::pow(364.0, 4) / (384.0 * E * I);
    EXPECT_NEAR(r.deflection, delta, 1e-5);
    const long k = std::lround(364 / delta);
    EXPECT_EQ(label,
              "M = 1500.0 * 3.640^2 / 8 = 2484.30 N･m\r\n\r\n"
              "Q = 1500.0 * 3.640 / 2 = 2730.00 N\r\n\r\n"
              "σb/fb = 248430 / ( 1008.0 * 1000 ) = 0.25 < 1.0\r\n\r\n"
              "τ/fs = 1.5 * 2730.0 / ( 252.0 * 100 ) = 0.16 < 1.0\r\n\r\n"
              "δ = 5 * 15.000 * 364.0^4 / ( 384 * 700000 * 12090.0 ) = " +
                  FormatNumber(delta, "0.000") + " cm\r\n" +
                  "δ / L = " + FormatNumber(delta, "0.000") + " / 364.0 = 1 / " +
                  std::to_string(k) + " < 1 / 300");
    EXPECT_TRUE(warnings().empty());
}

TEST_F(SimpleBeamCheckTest, ExactlyOneIsExceeded) {
    BeamCheckResult r;
    std::string label = "G2";
    // M = 1000 x 4² / 8 = 2000 N·m; 200000 / 200 / 1000 = 1.00: exceeded,
    // and printed so that the figures read it.
    ASSERT_EQ(SimpleBeamCheck(home::kJoists, 4, 1000, 0, 1000, 1000, 1e9f, 1000, 200, 1e5f, r, label, 0), 1);
    EXPECT_FLOAT_EQ(r.bendRatio, 1.0f);
    EXPECT_NE(label.find("σb/fb = 200000 / ( 200.0 * 1000 ) = 1.00 ≧ 1.0\r\n"), std::string::npos)
        << label;
    // A deflection limit of 0 leaves the deflection out of the text.
    EXPECT_EQ(label.find("δ"), std::string::npos);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0], "●G2で曲げ応力度がｵｰﾊﾞｰしている。");

    // Shear 1.5 x 2000 / (30.12 x 100) = 0.996, half up 1.00: exceeded as
    // the check rounds it, "1.00 ≧ 1.0"; bending 200000 / (400 x 1000) = 0.50.
    Restart();
    // The first check replaced the name with its text, so the name has to be set again.
    label = "G2";
    ASSERT_EQ(SimpleBeamCheck(home::kJoists, 4, 1000, 0, 1000, 100, 1e9f, 30.12f, 400, 1e5f, r, label, 0), 1);
    EXPECT_FLOAT_EQ(r.shearRatio, 1.0f);
    EXPECT_NE(label.find("σb/fb = 200000 / ( 400.0 * 1000 ) = 0.50 < 1.0\r\n"), std::string::npos)
        << label;
    EXPECT_NE(label.find("τ/fs = 1.5 * 2000.0 / ( 30.1 * 100 ) = 1.00 ≧ 1.0"), std::string::npos)
        << label;
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0], "●G2でせん断応力度がｵｰﾊﾞｰしている。");
}

TEST_F(SimpleBeamCheckTest, DeflectionLimit) {
    // δ = 5 x 10 x 400⁴ / (384 E I): E I chosen so that 100 L / δ = 299.4, then 300.
    BeamCheckResult r;
    std::string label = "G3";
    // The allowable stresses are set so high that only the deflection can raise a warning. It is
    // 1.336 cm, and 400 / 1.336 = 299.4 is printed as 299.
    ASSERT_EQ(SimpleBeamCheck(home::kJoists, 4, 1000, 0, 1e6f, 1e6f, 249500, 1000, 1000, 10000, r, label, 300), 1);
    EXPECT_NEAR(400 / r.deflection, 299.4, 1e-3);
    EXPECT_NE(label.find(" cm\r\nδ / L = "), std::string::npos) << label;
    EXPECT_TRUE(label.ends_with(" = 1 / 299 > 1 / 300")) << label;
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0], "●G3でたわみが制限値をｵｰﾊﾞｰしている。");

    Restart();
    label = "G3";
    // A deflection exactly at the limit still passes, with "≦", whereas a stress ratio of 1.00
    // counts as exceeded.
    ASSERT_EQ(SimpleBeamCheck(home::kJoists, 4, 1000, 0, 1e6f, 1e6f, 250000, 1000, 1000, 10000, r, label, 300), 1);
    EXPECT_TRUE(label.ends_with(" = 1.333 cm\r\nδ / L = 1.333 / 400.0 = 1 / 300 ≦ 1 / 300"))
        << label;
    EXPECT_TRUE(warnings().empty());
}

TEST_F(SimpleBeamCheckTest, CantileverWithNoLabel) {
    // The value -7 reveals whether the ratios are written. With the label "No" they are not, and
    // no warning is raised, although bending would reach 200000 / (10 x 10) = 2000. M, Q and the
    // deflection are still returned.
    BeamCheckResult r{-1, -1, -7, -7, -1};
    std::string label = "No";
    ASSERT_EQ(SimpleBeamCheck(home::kJoists, 2, 1000, 1, 10, 10, 700000, 10, 10, 1000, r, label, 300), 1);
    EXPECT_FLOAT_EQ(r.M, 2000);  // w L² / 2
    EXPECT_FLOAT_EQ(r.Q, 2000);  // w L
    EXPECT_NEAR(r.deflection, 10.0 * std::pow(200.0, 4) / 8 / 700000 / 1000, 1e-5);
    EXPECT_EQ(r.bendRatio, -7);  // not returned
    EXPECT_EQ(label, "No");
    EXPECT_TRUE(warnings().empty());
}

TEST_F(SimpleBeamCheckTest, CantileverText) {
    BeamCheckResult r;
    std::string label = "R1";
    ASSERT_EQ(SimpleBeamCheck(home::kJoists, 1, 500, 1, 1000, 100, 700000, 100, 100, 1000, r, label, 0), 1);
    // Keeps only the text before the first σ, which holds the M and Q lines. For a cantilever they
    // use w L² / 2 and w L in place of w L² / 8 and w L / 2.
    EXPECT_EQ(label.substr(0, label.find("σ")),
              "M = 500.0 * 1.000^2 / 2 = 250.00 N･m\r\n\r\n"
              "Q = 500.0 * 1.000 = 500.00 N\r\n\r\n");
}

// A ratio against a zero section or stress is a failed check with a fatal
// message, not a pass without text.
TEST_F(SimpleBeamCheckTest, ZeroSectionOrStressFails) {
    // Each case zeroes one divisor: Z, then A, then fb, then fs. Z and fb belong to the bending
    // ratio, A and fs to the shear ratio.
    struct Case {
        float fb, fs, A, Z;
    } cases[] = {
        {1000, 100, 252, 0}, {1000, 100, 0, 1008}, {0, 100, 252, 1008}, {1000, 0, 252, 1008}};
    for (const auto& c : cases) {
        Restart();
        BeamCheckResult r;
        std::string label = "G4";
        EXPECT_EQ(SimpleBeamCheck(home::kJoists, 3, 1500, 0, c.fb, c.fs, 700000, c.A, c.Z, 12090, r, label, 300),
                  0);
        EXPECT_FLOAT_EQ(r.M, 1687.5f);  // written before the failing step
        // A failed check hands back no text, so the label still holds the member's name.
        EXPECT_EQ(label, "G4");
        EXPECT_TRUE(warnings().empty());
        ASSERT_EQ(fatals().size(), 1u);
        EXPECT_EQ(fatals()[0].rfind("★G4で", 0), 0u);
    }
    // Zero E or I fails at the deflection, after M and Q.
    BeamCheckResult r;
    std::string label = "G5";
    // Only E is zero, so both stress ratios can be formed and the check gets as far as the
    // deflection. Q = 1500 x 3 / 2 = 2250 is already stored by then.
    EXPECT_EQ(SimpleBeamCheck(home::kJoists, 3, 1500, 0, 1000, 100, 0, 252, 1008, 12090, r, label, 300), 0);
    EXPECT_FLOAT_EQ(r.Q, 2250);
    EXPECT_EQ(label, "G5");
}

}  // namespace
}  // namespace zel
