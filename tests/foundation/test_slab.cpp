// Slab moment coefficients by side ratio and the panel moments with their
// report texts. Expected values come from the coefficient tables and hand
// calculations written beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/slab.h"
#include "test_support.h"

namespace zel::test {
namespace {

using CoefFn = SlabCoefs (*)(float);

struct CoefCase {
    const char* what;
    CoefFn fn;
    float lambda;
    float cx1, cx2, cy1, cy2;
};

TEST(SlabCoefficients, TablesKnotsExceptionsAndBeyondTwo) {
    const CoefCase cases[] = {
        // Knots and the midpoints of ordinary segments.
        {"three X at 1.0", SlabThreeXCoef, 1.0f, 0.0614f, 0.0228f, 0.0614f, 0.0167f},
        {"three X at 1.55", SlabThreeXCoef, 1.55f, 0.0807f, 0.03725f, 0.0572f, 0.0126f},
        // Cy1 rises at 0.054 then 0.045 and drops to 0.0572 at 1.2 exactly.
        {"three X at 1.19", SlabThreeXCoef, 1.19f, 0.07184f, 0.02931f, 0.07085f, 0.0149f},
        {"three X at 1.2", SlabThreeXCoef, 1.2f, 0.0723f, 0.0296f, 0.0572f, 0.0148f},
        // Cy2 falls at -0.003 on the first segment: 0.0167 - 0.00015.
        {"three X at 1.05", SlabThreeXCoef, 1.05f, 0.06455f, 0.02475f, 0.0641f, 0.01655f},
        // Beyond 2.0 only Cy1 holds.
        {"three X at 2.5", SlabThreeXCoef, 2.5f, 0, 0, 0.0572f, 0},
        {"three Y at 2.0", SlabThreeYCoef, 2.0f, 0.1134f, 0.0527f, 0.0815f, 0.0100f},
        {"three Y at 2.5", SlabThreeYCoef, 2.5f, 0, 0, 0, 0},
        {"two at 1.75", SlabTwoCoef, 1.75f, 0.1126f, 0.0511f, 0.0818f, 0.01705f},
        {"two at 1.95", SlabTwoCoef, 1.95f, 0.1184f, 0.0547f, 0.0818f, 0.0165f},
        // Cx1, Cx2 carry on at 0.012 and 0.018: 0.1190 + 0.006, 0.0556 + 0.009.
        {"two at 2.5", SlabTwoCoef, 2.5f, 0.1250f, 0.0646f, 0.0818f, 0.0165f},
        // Cy2 of the short-span increment steps from 0.0050 to 0.0048 at 1.8.
        {"short inc at 1.79", SlabFourShortIncCoef, 1.79f, 0.04845f, 0.02002f, 0.0296f, 0.0050f},
        {"short inc at 1.8", SlabFourShortIncCoef, 1.8f, 0.0485f, 0.0201f, 0.0296f, 0.0048f},
        {"short inc at 1.45", SlabFourShortIncCoef, 1.45f, 0.0456f, 0.01695f, 0.02935f, 0.00545f},
        {"short inc at 2.5", SlabFourShortIncCoef, 2.5f, 0, 0, 0.0296f, 0},
        // Cx1 of the long-span increment rises at 0.022 from 1.4: 0.0395 + 0.0011.
        {"long inc at 1.45", SlabFourLongIncCoef, 1.45f, 0.0406f, 0.0163f, 0.042f, 0.01f},
        {"long inc at 1.5", SlabFourLongIncCoef, 1.5f, 0.0419f, 0.0169f, 0.0426f, 0.01f},
        {"long inc at 1.95", SlabFourLongIncCoef, 1.95f, 0.0489f, 0.0200f, 0.0454f, 0.01f},
        {"long inc at 2.5", SlabFourLongIncCoef, 2.5f, 0, 0, 0, 0.01f},
        // λ⁴ / (λ⁴ + 1) = 1/2 at 1.0: 1/24 and 1/36 as Cy1, Cy2.
        {"uniform at 1.0", SlabFourUniformCoef, 1.0f, 1.0f / 24, 1.0f / 36, 1.0f / 24, 1.0f / 36},
        // At 1.5: 5.0625 / 6.0625 = 0.835052 / 12 and / 18.
        {"uniform at 1.5", SlabFourUniformCoef, 1.5f, 0.0695876f, 0.0463918f, 1.0f / 24, 1.0f / 36},
    };
    for (const CoefCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SlabCoefs r = c.fn(c.lambda);
        EXPECT_NEAR(r.cx1, c.cx1, 2e-6f);
        EXPECT_NEAR(r.cx2, c.cx2, 2e-6f);
        EXPECT_NEAR(r.cy1, c.cy1, 2e-6f);
        EXPECT_NEAR(r.cy2, c.cy2, 2e-6f);
    }
}

// Every knot of the five coefficient tables, as the design tables of
// rectangular slabs under a uniform load publish them (three edges fixed
// with the X or the Y edge supported, two edges fixed, and four edges
// fixed under the load varying along the short or the long span), typed
// in by hand from the tables, not from slab.cpp: a coefficient changed in
// the code fails here.
TEST(SlabCoefficients, EveryKnotOfTheTables) {
    struct Table {
        const char* what;
        CoefFn fn;
        float knots[11][4];
    };
    const Table tables[] = {
        {"three X",
         SlabThreeXCoef,
         {{0.0614f, 0.0228f, 0.0614f, 0.0167f},
          {0.0677f, 0.0267f, 0.0668f, 0.0158f},
          {0.0723f, 0.0296f, 0.0572f, 0.0148f},
          {0.0754f, 0.0324f, 0.0572f, 0.0138f},
          {0.0781f, 0.0347f, 0.0572f, 0.0132f},
          {0.0800f, 0.0365f, 0.0572f, 0.0128f},
          {0.0814f, 0.0380f, 0.0572f, 0.0124f},
          {0.0823f, 0.0390f, 0.0572f, 0.0122f},
          {0.0827f, 0.0397f, 0.0572f, 0.0119f},
          {0.0832f, 0.0402f, 0.0572f, 0.0120f},
          {0.0833f, 0.0406f, 0.0572f, 0.0122f}}},
        {"three Y",
         SlabThreeYCoef,
         {{0.0547f, 0.0167f, 0.0614f, 0.0228f},
          {0.0642f, 0.0210f, 0.0668f, 0.0225f},
          {0.0737f, 0.0258f, 0.0713f, 0.0217f},
          {0.0820f, 0.0310f, 0.0748f, 0.0212f},
          {0.0883f, 0.0349f, 0.0770f, 0.0200f},
          {0.0948f, 0.0394f, 0.0788f, 0.0182f},
          {0.0995f, 0.0428f, 0.0800f, 0.0162f},
          {0.1037f, 0.0458f, 0.0804f, 0.0147f},
          {0.1072f, 0.0487f, 0.0810f, 0.0130f},
          {0.1106f, 0.0515f, 0.0814f, 0.0115f},
          {0.1134f, 0.0527f, 0.0815f, 0.0100f}}},
        {"two",
         SlabTwoCoef,
         {{0.0700f, 0.0230f, 0.0700f, 0.0250f},
          {0.0790f, 0.0283f, 0.0732f, 0.0240f},
          {0.0870f, 0.0332f, 0.0761f, 0.0228f},
          {0.0936f, 0.0369f, 0.0779f, 0.0217f},
          {0.0991f, 0.0413f, 0.0798f, 0.0196f},
          {0.1040f, 0.0447f, 0.0804f, 0.0182f},
          {0.1076f, 0.0474f, 0.0812f, 0.0175f},
          {0.1112f, 0.0502f, 0.0818f, 0.0172f},
          {0.1140f, 0.0520f, 0.0818f, 0.0169f},
          {0.1178f, 0.0538f, 0.0818f, 0.0165f},
          {0.1190f, 0.0556f, 0.0818f, 0.0165f}}},
        {"four, varying along the short span",
         SlabFourShortIncCoef,
         {{0.0335f, 0.0100f, 0.0269f, 0.0090f},
          {0.0376f, 0.0120f, 0.0277f, 0.0085f},
          {0.0406f, 0.0136f, 0.0285f, 0.0077f},
          {0.0430f, 0.0153f, 0.0289f, 0.0069f},
          {0.0450f, 0.0164f, 0.0293f, 0.0059f},
          {0.0462f, 0.0175f, 0.0294f, 0.0050f},
          {0.0472f, 0.0185f, 0.0296f, 0.0050f},
          {0.0480f, 0.0193f, 0.0296f, 0.0050f},
          {0.0485f, 0.0201f, 0.0296f, 0.0048f},
          {0.0490f, 0.0205f, 0.0296f, 0.0047f},
          {0.0495f, 0.0208f, 0.0296f, 0.0046f}}},
        {"four, varying along the long span",
         SlabFourLongIncCoef,
         {{0.0269f, 0.0090f, 0.0335f, 0.01f},
          {0.0306f, 0.0108f, 0.0363f, 0.01f},
          {0.0338f, 0.0126f, 0.0385f, 0.01f},
          {0.0366f, 0.0143f, 0.0401f, 0.01f},
          {0.0395f, 0.0157f, 0.0414f, 0.01f},
          {0.0419f, 0.0169f, 0.0426f, 0.01f},
          {0.0439f, 0.0180f, 0.0434f, 0.01f},
          {0.0457f, 0.0188f, 0.0442f, 0.01f},
          {0.0471f, 0.0196f, 0.0448f, 0.01f},
          {0.0485f, 0.0200f, 0.0452f, 0.01f},
          {0.0493f, 0.0200f, 0.0456f, 0.01f}}},
    };
    const float lambdas[11] = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f};
    for (const Table& t : tables) {
        for (int k = 0; k < 11; ++k) {
            SCOPED_TRACE(::testing::Message() << t.what << " at " << lambdas[k]);
            const SlabCoefs c = t.fn(lambdas[k]);
            EXPECT_NEAR(c.cx1, t.knots[k][0], 2e-6f);
            EXPECT_NEAR(c.cx2, t.knots[k][1], 2e-6f);
            EXPECT_NEAR(c.cy1, t.knots[k][2], 2e-6f);
            EXPECT_NEAR(c.cy2, t.knots[k][3], 2e-6f);
        }
    }
    // Four edges fixed, uniform load: the closed form wx / 12, wx / 18 with
    // wx = λ^4 / (λ^4 + 1), and 1/24, 1/36, at every knot.
    for (const float l : lambdas) {
        SCOPED_TRACE(l);
        const double l4 = std::pow(static_cast<double>(l), 4), wx = l4 / (l4 + 1);
        const SlabCoefs c = SlabFourUniformCoef(l);
        EXPECT_NEAR(c.cx1, wx / 12, 1e-7);
        EXPECT_NEAR(c.cx2, wx / 18, 1e-7);
        EXPECT_NEAR(c.cy1, 1.0 / 24, 1e-7);
        EXPECT_NEAR(c.cy2, 1.0 / 36, 1e-7);
    }
}

TEST(SlabPanels, ThreeEdgesSquareAndEitherOrder) {
    ScriptedPlatform platform;
    SlabMoments m;
    // Square 3 m panel, w 10: 0.0614 -> 0.061 * 10 * 9 = 5.490; 0.0228 ->
    // 0.023 -> 2.070; 0.0167 -> 0.017 -> 1.530.
    const std::string t = SlabThreeFixed(3, 3, 1, 10, m);
    EXPECT_EQ(t,
              "三辺固定 X辺支持版　　　λ = 3.000 / 3.000 = 1.000\r\n"
              "Mx1 = 0.061 * 10.00 * 3.000^2 = 5.490\r\n"
              "Mx2 = 0.023 * 10.00 * 3.000^2 = 2.070\r\n"
              "My1 = 0.061 * 10.00 * 3.000^2 = 5.490\r\n"
              "My2 = 0.017 * 10.00 * 3.000^2 = 1.530\r\n");
    EXPECT_FLOAT_EQ(m.mx1, 5.49f);
    EXPECT_FLOAT_EQ(m.my2, 1.53f);

    // 3 x 3.6 m, Y edge supported, λ 1.2: 0.0737, 0.0258, 0.0713, 0.0217.
    SlabMoments a, b;
    const std::string ab = SlabThreeFixed(3, 3.6f, 2, 10, a);
    EXPECT_EQ(SlabThreeFixed(3.6f, 3, 2, 10, b), ab);
    EXPECT_NE(ab.find("三辺固定 Y辺支持版　　　λ = 3.600 / 3.000 = 1.200\r\n"), std::string::npos);
    EXPECT_NE(ab.find("Mx1 = 0.074 * 10.00 * 3.000^2 = 6.660\r\n"), std::string::npos) << ab;
    EXPECT_FLOAT_EQ(a.mx1, b.mx1);
    EXPECT_FLOAT_EQ(a.my2, b.my2);

    // Two edges fixed, 3 x 4.5 m, λ 1.5: 0.1040 -> 0.104 * 10 * 9 = 9.360.
    SlabMoments two;
    EXPECT_NE(
        SlabTwoFixed(4.5f, 3, 10, two).find("二辺固定二辺支持版　　　λ = 4.500 / 3.000 = 1.500"),
        std::string::npos);
    EXPECT_FLOAT_EQ(two.mx1, 9.36f);
}

TEST(SlabPanels, BadEdgeCodeGivesTheMessageAndNoText) {
    ScriptedPlatform platform;
    SlabMoments m{1, 2, 3, 4};
    EXPECT_EQ(SlabThreeFixed(3, 4, 3, 10, m), "");
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "支持辺の指定が不適当です。");
    EXPECT_FLOAT_EQ(m.mx1, 1);
    EXPECT_FLOAT_EQ(m.my2, 4);
}

TEST(SlabPanels, FourEdgesUniformAndVaryingLoads) {
    SlabMoments m;
    // Square: 1/24 and 1/36 both enter as 0.042 and 0.028: 3.780 and 2.520.
    EXPECT_EQ(SlabFourFixed(3, 3, 10, 10, m),
              "四辺固定版　　　λ = 3.000 / 3.000 = 1.000\r\n"
              "Mx1 = 0.042 * 10.00 * 3.000^2 = 3.780\r\n"
              "Mx2 = 0.028 * 10.00 * 3.000^2 = 2.520\r\n"
              "My1 = 0.042 * 10.00 * 3.000^2 = 3.780\r\n"
              "My2 = 0.028 * 10.00 * 3.000^2 = 2.520\r\n");

    // X 3, Y 4.5 (λ 1.5), w1 10, w2 20: uniform 10 with 0.070, 0.046,
    // 0.042, 0.028; the varying 10 runs along the short span: 0.0462 ->
    // 0.046, 0.0175 -> 0.018, 0.0294 -> 0.029, 0.0050 -> 0.005.
    // Mx1 = (0.70 + 0.46) * 9 = 10.44; Mx2 = 0.64 * 9 = 5.76;
    // My1 = 0.71 * 9 = 6.39; My2 = 0.33 * 9 = 2.97.
    const std::string t = SlabFourFixed(3, 4.5f, 20, 10, m);
    EXPECT_NE(t.find("Mx1 = ( 0.070 * 10.00 + 0.046 * 10.00 ) * 3.000^2 = 10.440\r\n"),
              std::string::npos)
        << t;
    EXPECT_NEAR(m.mx1, 10.44f, 1e-4f);
    EXPECT_NEAR(m.mx2, 5.76f, 1e-4f);
    EXPECT_NEAR(m.my1, 6.39f, 1e-4f);
    EXPECT_NEAR(m.my2, 2.97f, 1e-4f);

    // The same panel with X the long side: the load varies along the long
    // span: 0.0419 -> 0.042, 0.0169 -> 0.017, 0.0426 -> 0.043, 0.01.
    // Mx1 = (0.70 + 0.42) * 9 = 10.08; My1 = (0.42 + 0.43) * 9 = 7.65;
    // My2 = (0.28 + 0.10) * 9 = 3.42.
    SlabMoments l;
    SlabFourFixed(4.5f, 3, 20, 10, l);
    EXPECT_NEAR(l.mx1, 10.08f, 1e-4f);
    EXPECT_NEAR(l.mx2, 5.67f, 1e-4f);
    EXPECT_NEAR(l.my1, 7.65f, 1e-4f);
    EXPECT_NEAR(l.my2, 3.42f, 1e-4f);
}

}  // namespace
}  // namespace zel::test
