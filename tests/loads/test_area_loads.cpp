// Unit loads of floors, balconies and roofs per load case; snow loads and
// snow factors.
#include <gtest/gtest.h>

#include <cmath>

#include "../model/model_fixture.h"
#include "loads/area_loads.h"
#include "materials/finish_lists.h"
#include "project/vqgene.h"

namespace zel::test {
namespace {

// Checks how a finish number and a load case become a load in N/m2, then a member's load and a
// storey's seismic sum. Tests start from one floor, one balcony and one roof finish with two
// live-load rows; the snow tests then set depth, unit weight, percentages or pitch on the same
// gene that src points to.
class AreaLoadsTest : public ModelTest {
protected:
    VQGene gene;
    VQLL ll;
    AreaLoadSource src;
    void SetUp() override {
        ModelTest::SetUp();
        // name, slab, frame, seismic, live-load row, note, kind
        gene.FinishFlor().Add("床1,0,600,600,2,,0");
        gene.FinishBalc().Add("バ1,0,400,400,1,,0");
        gene.FinishRoof().Add("屋1,0,900,900,0,,1");
        // Finishes name these rows by position, counted from 1, so the order of the adds matters:
        // the floor's row 2 gives 1300 for P1 and 600 for P2. The roof's row 0 means no live load.
        ll.LLAdd("屋上,1000,650,300");
        ll.LLAdd("居室,1800,1300,600");
        src.gene = &gene;
        src.liveLoads = &ll;
    }
    void Snow(float depth, float unit, float lPercent) {
        gene.SnowHeight(depth);
        gene.SnowUnitWeight(unit);
        gene.SnowLpercent(lPercent);
    }
};

TEST_F(AreaLoadsTest, UnitLoadOfEachKindAndCase) {
    struct Row {
        int16_t kind, loadCase;
        int32_t expected;
    };
    // Rectangle and polygon kinds share a finish list: kEyuka3 reads the floors', kEbalc the
    // balconies' and kYane3 the roofs'. Walls and point loads have none and give 0.
    const Row rows[] = {
        {kind::kFlor, kCaseG, 600},  {kind::kFlor, kCaseP1, 1300}, {kind::kFlor, kCaseP2, 600},
        {kind::kFlor, kCaseS, 0},    {kind::kEyuka3, kCaseG, 600}, {kind::kBalc, kCaseG, 400},
        {kind::kBalc, kCaseP1, 650}, {kind::kEbalc, kCaseP2, 300}, {kind::kRoof, kCaseG, 900},
        {kind::kYane3, kCaseP1, 0},  {kind::kWall, kCaseG, 0},     {kind::kPload, kCaseS, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(AreaUnitLoad(src, r.kind, 1, r.loadCase), r.expected)
            << "kind " << r.kind << " case " << r.loadCase;
    // The dummy finish (Count + 1) has no loads.
    EXPECT_EQ(AreaUnitLoad(src, kind::kFlor, 2, kCaseG), 0);
}

TEST_F(AreaLoadsTest, SnowLoadFromDepthPercentAndGrade) {
    Snow(100, 20, 70);
    // 100 x 20 = 2000, 70 % = 1400; flat roof: factor 1.
    EXPECT_EQ(RoofSnowLoad(src, 1, 1.0f, 0), 1400);
    // A factor of 0 counts as 1 here, not as no snow.
    EXPECT_EQ(RoofSnowLoad(src, 1, 0.0f, 0), 1400);
    EXPECT_EQ(RoofSnowLoad(src, 1, 0.5f, 0), 700);
    // The second argument picks the percentage: 1 takes L, 2 takes S, so 2000 x 35 % = 700.
    gene.SnowSpercent(35);
    EXPECT_EQ(RoofSnowLoad(src, 2, 1.0f, 0), 700);
    // Rank 2 raises the load by 1.2: 1400 becomes 1680.
    src.snowRank = 2;
    EXPECT_EQ(RoofSnowLoad(src, 1, 1.0f, 0), 1680);
}

TEST_F(AreaLoadsTest, RoofShapeFactorFromThePitch) {
    // Pitch 4: theta = 21.801 degrees, sqrt(cos 32.7015) = 0.917331.
    EXPECT_NEAR(RoofShapeFactorCalc(src, 4, 0), 0.917331f, 1e-6f);
    // Pitch 20: theta = 63.435 > 60: no snow, unless the pitch check keeps it.
    EXPECT_EQ(RoofShapeFactorCalc(src, 20, 0), 0.0f);
    EXPECT_EQ(RoofShapeFactorCalc(src, 20, 1), 1.0f);
    EXPECT_EQ(RoofShapeFactorCalc(src, 0, 0), 1.0f);
    // A roof factor set in the project replaces the one worked out from the pitch.
    gene.SnowRoofFactor(0.8f);
    EXPECT_EQ(RoofShapeFactorCalc(src, 4, 0), 0.8f);
}

TEST_F(AreaLoadsTest, SnowCaseOfRoofsTakesTheShapeFactorBalconiesDoNot) {
    Snow(100, 20, 70);
    gene.Yanekoubai(4);
    // round(1400 x 0.917331) = 1284.
    EXPECT_EQ(AreaUnitLoad(src, kind::kRoof, 1, kCaseS), 1284);
    EXPECT_EQ(AreaUnitLoad(src, kind::kEbalc3, 1, kCaseS), 1400);
    // The steep roof must end at 0, although RoofSnowLoad with a last argument of 0 reads a factor
    // of 0 as 1.
    gene.Yanekoubai(20);
    EXPECT_EQ(AreaUnitLoad(src, kind::kRoof, 1, kCaseS), 0);
    src.koubaiCheck = 1;
    EXPECT_EQ(AreaUnitLoad(src, kind::kRoof, 1, kCaseS), 1400);
}

TEST_F(AreaLoadsTest, SnowModeAndFactors) {
    // Starting from -1 shows that the zeros below are really written.
    int16_t mode = -1;
    float l = -1, s = -1;
    SnowFactorsGet(src, mode, l, s);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(l, 0.0f);
    EXPECT_EQ(s, 0.0f);
    src.snow35S = 1;
    gene.SnowLpercent(50);
    gene.SnowSpercent(20);
    SnowFactorsGet(src, mode, l, s);
    EXPECT_EQ(mode, 2);
    EXPECT_FLOAT_EQ(l, 0.5f);
    EXPECT_FLOAT_EQ(s, 0.2f);
    // SnowCheck turns mode 2 into 3 while snow35S stays on; the heavy-snow zone below overrides
    // both and gives mode 1.
    gene.SnowCheck(1);
    EXPECT_EQ(SnowModeGet(src), 3);
    // Heavy-snow zone with both percentages 0.
    gene.SnowZone(1);
    // In mode 1, percentages of 0 fall back to 0.7 and 0.35; in mode 0 above they stayed 0.
    gene.SnowLpercent(0);
    gene.SnowSpercent(0);
    SnowFactorsGet(src, mode, l, s);
    EXPECT_EQ(mode, 1);
    EXPECT_FLOAT_EQ(l, 0.7f);
    EXPECT_FLOAT_EQ(s, 0.35f);
}

TEST_F(AreaLoadsTest, MemberLoadIsAreaTimesUnitRoundedHalvesToEven) {
    Put(kind::kFlor, 2, {Rec(1, 1, 3, 4, 1), Rec(1, 1, 2, 3.5f, 1)});
    // Becomes finish 2, at 1 N/m2. Record 2 itself holds finish 1, so the unit of 1 below shows
    // that the finish passed in decides.
    gene.FinishFlor().Add("床2,0,1,1,0,,0");
    int32_t unit = 0;
    EXPECT_EQ(AreaMemberLoad(src, kind::kFlor, 2, 1, 1, unit, kCaseG), 3600);
    EXPECT_EQ(unit, 600);
    // 2.5 m2 x 1 N/m2: 2 (halves to even); a finish of 1.6 is finish 2.
    EXPECT_EQ(AreaMemberLoad(src, kind::kFlor, 2, 2, 1.6f, unit, kCaseG), 2);
    EXPECT_EQ(unit, 1);
    PolyRec p;
    p.x[0] = 1;
    // With a single coordinate set, the outline has no area; the load comes from this stored
    // value: 6 x 1300 = 7800.
    p.area = 6.0f;
    PolyMemberSet(kind::kYuka3, 2, 1, p);
    EXPECT_EQ(AreaMemberLoad(src, kind::kYuka3, 2, 1, 1, unit, kCaseP1), 7800);
}

TEST_F(AreaLoadsTest, SeismicAreaSumOfTheLevelAboveTheStorey) {
    Put(kind::kEyuka, 2, {Rec(0.5f, 0.5f, 2.5f, 3.5f, 1)});            // 6 m2 x 600
    Put(kind::kFlor, 2, {Rec(0.5f, 0.5f, 2.5f, 3.5f, 1)});             // not a seismic area
    Put(kind::kEbalc, 2, {Rec(1, 1, 2, 2, 1), Rec(999, 1, 2, 2, 1)});  // 1 m2 x 400; deleted
    Put(kind::kEyane, 3, {Rec(1, 1, 3, 3, 1)});                        // level 3: storey 2
    PolyRec p;
    p.x[0] = 1;
    p.area = 2.0f;
    // No finish is passed to the sum, so the polygon must carry its own.
    p.p1 = 1;
    PolyMemberSet(kind::kEyuka3, 2, 1, p);  // 2 m2 x 600
    // The deleted balcony, marked by x1 = 999, would add 997 m2 x 400 if it were counted, and the
    // kFlor rectangle a second 3600.
    EXPECT_EQ(JisinAreaLoadSum(src, 1, kCaseG), 3600 + 400 + 1200);
    EXPECT_EQ(JisinAreaLoadSum(src, 2, kCaseG), 4 * 900);
}

}  // namespace
}  // namespace zel::test
