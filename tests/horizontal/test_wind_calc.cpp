// The wind calculation from the per-storey lists and the wind force
// chapter: a two-storey house (sill 0.5 m, storeys 2.75 m), wall lengths
// set straight into the wall-line tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "horizontal/vqwind.h"
#include "horizontal/wind_items.h"
#include "materials/structure.h"
#include "model/wooddata.h"
#include "project/project_file.h"
#include "seismic_fixture.h"

namespace zel::test {
namespace {

class WindCalcTest : public SeismicTest {
protected:
    void SetUp() override {
        SeismicTest::SetUp();
        gene().WZoneSodoKubun(3);
        gene().WZoneVoValue(34);
        gene().Yanekoubai(4);
        WindItemTableReset();
    }
    void TearDown() override {
        WindItemTableReset();
        SeismicTest::TearDown();
    }
    VQWind& wind() { return *doc->Wind(); }
    // Lists of storey k, part (0 upper, 1 lower) for X and Y alike.
    void Lists(int16_t k, int16_t part, const std::string& areas, const std::string& coefs,
               const std::string& centres = "") {
        wind().XMituke(k, part, areas);
        wind().YMituke(k, part, areas);
        wind().XKeisuu(k, part, coefs);
        wind().YKeisuu(k, part, coefs);
        wind().XGy(k, part, centres);
        wind().YGx(k, part, centres);
    }
    void AllLists() {
        Lists(2, 0, "10", "0", "5");
        Lists(2, 1, "10", "0", "5");
        Lists(1, 0, "10", "0", "5");
        Lists(1, 1, "10", "0", "5");
    }
    static double Kz(size_t i) { return SharedWindTables().kz[i]; }
    static double Q() { return std::nearbyint(SharedWindTables().kz[4]); }
    static int32_t Force(double area, double c) {
        return static_cast<int32_t>(std::nearbyint(area * Q() * (std::nearbyint(c * 1000) / 1000)));
    }
};

TEST_F(WindCalcTest, MissingAndUnequalListsAreNamedAndStopTheRun) {
    AllLists();
    wind().XMituke(2, 0, "");
    wind().YKeisuu(1, 1, "0\r\n0");
    const std::string check = wind().WindDataCheck2();
    EXPECT_EQ(check,
              "X : 2F 上部の見付面積がない\r\n"
              "Y : 1F 下部の見付面積と係数の個数が異なる\r\n");
    EXPECT_EQ(wind().WindCalc(), 2);
    EXPECT_EQ(
        wind().mErr.rfind("風圧力の計算でエラー\r\n\r\n見付面積 係数 を確認ください。\r\n\r\n", 0),
        0u);
    EXPECT_TRUE(Has(Messages(), "X : 2F 上部の見付面積がない"));
    // Centres are asked for only with the wind eccentricity on.
    AllLists();
    wind().XGy(1, 1, "");
    EXPECT_EQ(wind().WindDataCheck2(), "");
    doc->CalcCondition_Hensin(1, 1);
    EXPECT_EQ(wind().WindDataCheck2(), "X : 1F 下部の重心がない\r\n");
}

TEST_F(WindCalcTest, CoefficientsByHalfStoreyAndRounding) {
    // Storey 1 lower part: a wall (0.8 kz(1) + 0.4) of 1.2345 m², which is
    // taken as 1.234; upper part: a wall (0.8 kz(2) + 0.4) and a roof entry
    // "1.3sin"; storey 2 upper part: the roof side, 1.2; lower part 0.8
    // kz(3) + 0.4.
    Lists(1, 1, "1.2345", "0", "2");
    Lists(1, 0, "2\r\n3", "0\r\n1.3sin", "2\r\n4");
    Lists(2, 1, "4", "0", "2");
    Lists(2, 0, "5", "0", "2");
    ASSERT_EQ(wind().WindCalc(), 0) << wind().mErr;
    const double s = std::floor(std::sin(std::atan(0.4)) * 1000 + 0.5) / 1000;
    std::string text;
    const double roof = RoofForceCoef(static_cast<float>(1.3 * s), text);
    const int32_t f2 = Force(4, 0.8 * Kz(3) + 0.4) + Force(5, 1.2);
    const int32_t f1 =
        Force(1.234, 0.8 * Kz(1) + 0.4) + Force(2, 0.8 * Kz(2) + 0.4) + Force(3, roof);
    EXPECT_EQ(wind().XKaiWindP(2), f2);
    EXPECT_EQ(wind().XKaiWindP(1), f1);
    EXPECT_EQ(wind().XWindP(1), f1 + f2);
    EXPECT_EQ(wind().YWindP(1), f1 + f2);
    // Without the eccentricity the centres still give the resultant:
    // storey 2 at 2 m.
    EXPECT_FLOAT_EQ(wind().Gy(2), 2.0f);
}

TEST_F(WindCalcTest, MixedStructureStartsAtStoreyTwo) {
    gModel.MixStructureKind = 1;
    gModel.FirstWoodStorey = 2;
    wind().Calc1F(0);
    ProjectFile().windLowestStorey = 0;
    AllLists();
    ASSERT_EQ(wind().WindCalc(), 0) << wind().mErr;
    EXPECT_EQ(wind().FirstCalcKai(), 2);
    EXPECT_GT(wind().YWindP(2), 0);
    EXPECT_EQ(wind().YWindP(1), 0);
}

TEST_F(WindCalcTest, StoreyWithoutShearGetsResultantZeroAndTheStoreysBelowGoOn) {
    AllLists();
    // Storey 2 in X: areas that round to nothing.
    wind().XMituke(2, 0, "0.0001");
    wind().XMituke(2, 1, "0.0001");
    ASSERT_EQ(wind().WindCalc(), 0);
    EXPECT_EQ(wind().XWindP(2), 0);
    EXPECT_FLOAT_EQ(wind().Gy(2), 0.0f);
    EXPECT_GT(wind().XWindP(1), 0);
    EXPECT_FLOAT_EQ(wind().Gy(1), 5.0f);
    EXPECT_TRUE(Has(Messages(), "2階のX方向の風圧力が 0"));
}

// ---- the chapter ----

class WindChapterTest : public WindCalcTest {
protected:
    void SetUp() override {
        WindCalcTest::SetUp();
        PrintSetUp();
        Ld(1, 10, 10);
        Ld(2, 5, 5);
        wind().XWindP(1, 9800);
        wind().YWindP(1, 9800);
        wind().XWindP(2, 4900);
        wind().YWindP(2, 4900);
        WindItemAdd(1, 1, 6, 2, 1, 1, 1, 0, 1, 1, 0);
        WindItemSave();
        // A bearing wall with a brace direction: the cases of the type apply.
        Put(kind::kEwall, 1, {Rec(1, 1, 5, 1, 1, 1)});
    }
};

TEST_F(WindChapterTest, NoWindItemsPrintNothing) {
    WindItemTableReset();
    wind().WindDataClear();
    EXPECT_EQ(wind().PrintOut(0, 0, 4, "風圧力"), 0);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(WindChapterTest, ShearsOverCapacityWithTheWindGrade) {
    jiku().WindRank(2);
    // Type 1: no increase; no brace direction, so one case without
    // eccentricity: 9800 / (10 x 1960).
    Put(kind::kEwall, 1, {Rec(1, 1, 5, 1, 1, 0)});
    EXPECT_GE(wind().PrintOut(0, 0, 1, "　　・ 風圧力の許容耐力に対する検定比の算定"), 1);
    EXPECT_FALSE(PrintedPart("風圧力割増率"));
    EXPECT_FALSE(PrintedPart("Case"));
    EXPECT_TRUE(Printed("9800 / 19600 = 0.50"));
    EXPECT_TRUE(Printed("4900 / 9800 = 0.50"));
    EXPECT_TRUE(Printed("　　・ 風圧力の許容耐力に対する検定比の算定"));
}

TEST_F(WindChapterTest, GradeTwoOfTypeFourRaisesEveryShear) {
    jiku().WindRank(2);
    doc->CalcCondition_Hensin(1, 0);
    EXPECT_GE(wind().PrintOut(0, 0, 4, "風圧力"), 1);
    EXPECT_TRUE(Printed("耐風等級 2    風圧力割増率 = 1.2"));
    // Four cases, 9800 x 1.2 = 11760.
    EXPECT_TRUE(Printed("11760 / 19600 = 0.60"));
    EXPECT_TRUE(PrintedPart("Case 4 [ ←↓方向 ]"));
}

TEST_F(WindChapterTest, TorsionFactorOnlyAboveTheLimitAndNgOverOne) {
    doc->CalcCondition_Hensin(1, 1);
    earth().EpHensinValue(1);
    Eccentricity(1, 0.15f);
    Eccentricity(2, 0.15f);
    wind().XWindP(1, 25000);
    EXPECT_GE(wind().PrintOut(0, 0, 4, "風圧力"), 1);
    // Re = 0.15 exactly: α = 1.
    EXPECT_TRUE(Printed("4900 * 1.000 / 9800 = 0.50"));
    EXPECT_TRUE(Printed("25000 * 1.000 / 19600 = 1.28"));
    EXPECT_TRUE(
        Has(Messages(),
            "1 階のX方向の風圧力[CASE 1 ]の許容耐力に対する検定比が 1 を超えている。 < 1.28 >"));
    // Without eccentricity no factor and no message, whatever the ratio.
    ErrCollectorResetForTest();
    ErrJobStart();
    doc->CalcCondition_Hensin(1, 0);
    EXPECT_GE(wind().PrintOut(0, 0, 4, "風圧力"), 1);
    EXPECT_TRUE(Printed("25000 / 19600 = 1.28"));
    EXPECT_EQ(Messages(), "");
}

TEST_F(WindChapterTest, StoreyWithoutWallsPrintsItsBareShears) {
    Ld(2, 0, 5);
    EXPECT_GE(wind().PrintOut(0, 0, 1, "風圧力"), 1);
    EXPECT_TRUE(Printed("4900"));
    EXPECT_TRUE(Printed("9800 / 19600 = 0.50"));
}

}  // namespace
}  // namespace zel::test
