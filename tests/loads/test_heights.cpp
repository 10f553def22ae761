// Roof, building and storey heights, also under zoning by floor levels, and
// the zone-number texts.
#include <gtest/gtest.h>

#include "../model/model_fixture.h"
#include "common/apptype.h"
#include "loads/heights.h"
#include "model/extents.h"
#include "project/vqgene.h"

namespace zel::test {
namespace {

class HeightTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        gModel.StoreyHeights = {0.5f, 2.9f, 2.8f, 0, 0};
    }
    void TearDown() override {
        EasyMode = 0;
        ModelTest::TearDown();
    }
    static MemberRec Zone(float x1, float y1, float x2, float y2, int16_t group,
                          std::initializer_list<float> levels) {
        MemberRec z = Rec(x1, y1, x2, y2);
        float* v[] = {&z.p1, &z.p2, &z.p3, &z.p4, &z.p5};
        size_t i = 0;
        for (float l : levels) *v[i++] = l;
        z.zone = group;
        return z;
    }
};

TEST_F(HeightTest, RoofHeightFromRidgesOrTopWalls) {
    Put(kind::kMune, 3, {Rec(1, 1, 5, 1, 0.5f, 1.2f), Rec(1, 3, 5, 3, 0.8f, 2.4f)});
    EXPECT_FLOAT_EQ(YaneHeightCalc(), 2.4f);
    // A ridge dropped by its offset reaches that much higher.
    MemberSet(kind::kMune, 3, 1, Rec(1, 1, 5, 1, 2.5f, 0.0f, -0.2f));
    EXPECT_FLOAT_EQ(YaneHeightCalc(), 2.7f);
    // No ridges: the walls of the top storey rising above it.
    MemberSet(kind::kMune, 3, 1, MemberRec{});
    Put(kind::kWall, 2, {Rec(1, 1, 5, 1, 1, 3.5f, 3.0f)});
    EXPECT_FLOAT_EQ(TopWallRise(), 0.7f);
    EXPECT_FLOAT_EQ(YaneHeightCalc(), 0.7f);
    MemberSet(kind::kWall, 2, 1, Rec(1, 1, 5, 1, 1, 2.5f, 2.5f));
    EXPECT_EQ(TopWallRise(), 0.0f);  // lower than the storey: no rise
}

TEST_F(HeightTest, EavesHeightsTakeTheRoofHeightFromTheRidges) {
    VQGene gene;
    gene.Kaisuu(2);
    gene.GLHeight(0.1f);
    gene.FLHeights({0.5f, 2.9f, 2.8f, 0});
    gene.Yanekoubai(4);
    Put(kind::kMune, 3, {Rec(1, 1, 5, 1, 0.5f, 2.4f)});
    ASSERT_EQ(gene.CalcNokiH(), 0);
    EXPECT_FLOAT_EQ(gene.YaneHeight(), 2.4f);
    EXPECT_FLOAT_EQ(gene.MaxHei(), 0.1f + 0.5f + 2.9f + 2.8f + 2.4f);
    float e = 0, m = 0, s = 0, w = 0;
    BuildingHeightsGet(gene, e, m, s, w);  // no zoning by floor levels: the same
    // Without ridges or raised top walls the entered roof height stays.
    MemberSet(kind::kMune, 3, 1, MemberRec{});
    gene.YaneHeight(1.5f);
    ASSERT_EQ(gene.CalcNokiH(), 0);
    EXPECT_FLOAT_EQ(gene.YaneHeight(), 1.5f);
    EXPECT_FLOAT_EQ(gene.MaxHei(), 0.1f + 0.5f + 2.9f + 2.8f + 1.5f);
    Put(kind::kMune, 3, {Rec(1, 1, 5, 1, 0.5f, 2.4f)});
    gene.CalcNokiH();
    EXPECT_FLOAT_EQ(m, gene.MaxHei());
    EXPECT_FLOAT_EQ(e, gene.NokiHei());
    EXPECT_FLOAT_EQ(s, gene.EarthHei());
}

TEST_F(HeightTest, BuildingHeightsUnderZoningByFloorLevels) {
    VQGene gene;
    gene.Kaisuu(2);
    gene.GLHeight(0);
    gene.Yanekoubai(4);
    gModel.ZoningSetting = 2;
    // Zone group 1 rises 0.3 m at the top of a two-storey building; a beam
    // of that zone on the roof level 0.1 m higher; a ridge 2.0 m high.
    Put(kind::kZoning, 1, {Zone(1, 1, 5, 5, 1, {0, 0, 0, 0, 0.3f})});
    MemberRec b = Rec(1, 1, 5, 1, 0, 0, 0, 0.1f, 0.1f);
    b.zone = 2;
    Put(kind::kGird, 3, {b});
    MemberRec r = Rec(1, 3, 5, 3, 0, 2.0f);
    r.zone = 2;
    Put(kind::kMune, 3, {r});
    float e = 0, m = 0, s = 0, w = 0;
    BuildingHeightsGet(gene, e, m, s, w);
    const float base = 0.5f + 2.9f + 2.8f;
    EXPECT_FLOAT_EQ(e, base + 0.3f + 0.1f);
    EXPECT_FLOAT_EQ(m, base + 0.3f + 0.1f + 2.0f);
    EXPECT_FLOAT_EQ(s, base + 0.3f + 0.1f + 1.0f);
    EXPECT_FLOAT_EQ(w, base);
    EXPECT_FLOAT_EQ(gene.MaxHei(), m);
    EXPECT_FLOAT_EQ(gene.YaneHeight(), 2.0f);
}

TEST_F(HeightTest, StoreyHeightsOfZones) {
    // Zoning off: the storey height whatever the code.
    EXPECT_FLOAT_EQ(GroupStoreyHeight(4, 2), 2.8f);
    EXPECT_EQ(ZoneLevelRiseMax(0, 3), 0.0f);
    gModel.ZoningSetting = 2;
    gModel.ZoneCount = 4;
    // The rectangle of zone 2 (group 1) lies 0.2 m higher on level index 1.
    Put(kind::kZoning, 1, {Zone(1, 1, 5, 5, 1, {0, 0.2f, 0.1f, 0})});
    EXPECT_FLOAT_EQ(GroupStoreyHeight(2, 1), 2.9f + 0.2f);
    EXPECT_FLOAT_EQ(GroupStoreyHeight(2, 2), 2.8f + 0.1f - 0.2f);
    EXPECT_FLOAT_EQ(GroupStoreyHeight(1, 2), 2.8f);  // the standard zone
    EXPECT_FLOAT_EQ(ZoneLevelRiseMax(0, 1), 0.2f);
    EXPECT_FLOAT_EQ(ZoneLevelRiseMax(1, 3), 0.3f);
    EXPECT_EQ(ZoneLevelRiseMax(6, 3), -10.0f);
}

TEST_F(HeightTest, WallHeightBetweenItsBeams) {
    Put(kind::kEwall, 1, {Rec(1, 1, 4, 1, 1, 1)});
    Put(kind::kGird, 2, {Rec(1, 1, 4, 1, 1, 120, 240, -0.2f, -0.2f)});
    EXPECT_FLOAT_EQ(EwallHeight(1, 1), 2.9f);  // zoning off: the storey height
    gModel.ZoningSetting = 2;
    EXPECT_FLOAT_EQ(EwallHeight(1, 1), 2.9f - 0.2f);
    // A beam whose two ends lie at different levels gives no height.
    MemberSet(kind::kGird, 2, 1, Rec(1, 1, 4, 1, 1, 120, 240, -0.2f, 0));
    EXPECT_EQ(EwallHeight(1, 1), 0.0f);
    // No beam over the wall either.
    MemberSet(kind::kGird, 2, 1, Rec(5, 5, 6, 5));
    EXPECT_EQ(EwallHeight(1, 1), 0.0f);
    EXPECT_EQ(EwallHeight(0, 1), 0.0f);
}

TEST_F(HeightTest, ZoneNumberTexts) {
    EXPECT_EQ(ZoneNoToCode("1 + 3"), 10);
    EXPECT_EQ(ZoneNoText(10), "1 + 3");
    EXPECT_EQ(ZoneNoText(5), "0 + 2");
    EXPECT_EQ(ZoneNoText(0), "");
    EXPECT_EQ(ZoneCodeBinary("5"), "101");
    EXPECT_EQ(ZoneCodeBinary("x"), "");
}

}  // namespace
}  // namespace zel::test
