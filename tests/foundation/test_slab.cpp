// Slab moment coefficients by side ratio and the panel moments with their
// report texts. Expected values come from the coefficient tables and hand
// calculations written beside them.
#include <gtest/gtest.h>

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
