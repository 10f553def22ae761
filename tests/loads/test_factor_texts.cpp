// The seismic factor's and the roof shape factor's texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/apptype.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "loads/factor_texts.h"
#include "project/vqgene.h"
#include "test_support.h"

namespace zel::test {
namespace {

// g carries its settings from one step to the next, so the order of the steps matters. The
// function returns the product of the factors that apply and overwrites t with the matching text.
TEST(FactorTextTest, SeismicFactors) {
    VQGene g;
    std::string t = "old";
    // With nothing set the factor is 1 and the old text is cleared, even though the last argument
    // asks for the heading that appears further down.
    EXPECT_FLOAT_EQ(EZoneFactorText(g, 0, 0, t, 1), 1.0f);
    EXPECT_EQ(t, "");
    g.EZoneValue(1.2f);
    g.EZoneSpecialName("A");
    EXPECT_FLOAT_EQ(EZoneFactorText(g, 0, 0, t, 0), 1.2f);
    EXPECT_EQ(t, "地震地域係数 Zs = 1.200 (A)");
    // A building-use factor counts only in the special zone.
    g.EBuildFactor(1.25f);
    EXPECT_FLOAT_EQ(EZoneFactorText(g, 0, 0, t, 0), 1.2f);
    EXPECT_EQ(t, "地震地域係数 Zs = 1.200 (A)");
    g.EZoneIndex(5);
    g.EZoneOtherFactor(1.1f);
    EXPECT_FLOAT_EQ(EZoneFactorText(g, 1, 0, t, 1), 1.2f * 1.25f * 1.1f);
    // 73 bytes on the line: the next item (22 bytes and the gap) starts a new one.
    EXPECT_EQ(t,
              "指定単位壁量による   地震地域係数 Zs = 1.200 (A)   建物用途係数 I = 1.250\r\n"
              "その他割増係数 = 1.100");
    // A factor of 1 drops out of the text as well as the product: 1.2 × 1.25 = 1.5.
    g.EZoneOtherFactor(1);
    EXPECT_FLOAT_EQ(EZoneFactorText(g, 1, 0, t, 0), 1.2f * 1.25f);
    EXPECT_EQ(t, "地震地域係数 Zs = 1.200 (A)   建物用途係数 I = 1.250");
    g.EZoneOtherFactor(1.1f);
    // A long comment starts a new line once the line would reach 96 bytes.
    g.EZoneComment("重要度の高い建築物として特定行政庁が定める割増係数");
    // The comment replaces the general label of the other factor. With the third argument set the
    // heading is gone, although the last argument is 1.
    EXPECT_FLOAT_EQ(EZoneFactorText(g, 1, 1, t, 1), 1.2f * 1.25f * 1.1f);
    EXPECT_EQ(t,
              "地震地域係数 Zs = 1.200 (A)   建物用途係数 I = 1.250\r\n"
              "重要度の高い建築物として特定行政庁が定める割増係数 = 1.100");
}

TEST(FactorTextTest, RoofShapeFactor) {
    ScriptedPlatform platform;
    CurrentAppType = 4;
    VQdezeDado doc;
    doc.SetAllClass();
    VQGene& g = *doc.Gene();
    g.SnowRoofFactor(0);
    // The angle is rounded to three decimals before the cosine, as the expected text needs: a
    // slope of 5/10 gives 0.464 rad, and sqrt(cos(0.696)) is about 0.876.
    const double beta = RoundHalfEven(std::atan(0.5), 3);
    EXPECT_EQ(RoofShapeFactorText(doc, 5),
              "屋根勾配 5.0寸    θ = 26.6 °\r\nθ = 26.6 °<= 60 °    ∴屋根形状係数 = "
              "sqr(Cos(1.5 * θ)) = " +
                  FormatNumber(std::sqrt(std::cos(1.5 * beta)), "0.000"));
    // A slope of 20 is atan(2) = 63.4°, past the 60° limit. Setting 0 then gives a factor of 0,
    // setting 1 keeps it at 1.
    doc.KoubaiCheck(0);
    const std::string steep = RoofShapeFactorText(doc, 20);
    EXPECT_EQ(steep.substr(steep.size() - std::string("    ∴屋根形状係数 = 0").size()),
              "    ∴屋根形状係数 = 0");
    EXPECT_NE(steep.find("θ = 63.4 °> 60 °"), std::string::npos);
    doc.KoubaiCheck(1);
    EXPECT_NE(RoofShapeFactorText(doc, 20).find("60 °超による低減をしない  ∴屋根形状係数 = 1"),
              std::string::npos);
    // A snow roof factor of 0 derives the value from the slope, 1 means no reduction, and 0.8 is
    // taken as it stands.
    g.SnowRoofFactor(1);
    EXPECT_EQ(RoofShapeFactorText(doc, 5), "屋根勾配による低減をしない  ∴屋根形状係数 = 1");
    g.SnowRoofFactor(0.8f);
    EXPECT_EQ(RoofShapeFactorText(doc, 5), "屋根形状係数 = 0.800");
    // This is a global and the test has no fixture to restore it, so it is put back here for the
    // tests that follow.
    CurrentAppType = 0;
}

}  // namespace
}  // namespace zel::test
