// The seismic force chapter of the report: coefficients, the weight table,
// the case tables and the brace-ratio check, as recorded by the print engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/wooddata.h"
#include "seismic_fixture.h"

namespace zel::test {
namespace {

class EarthChapterTest : public SeismicTest {
protected:
    void SetUp() override {
        SeismicTest::SetUp();
        PrintSetUp();
        Ld(1, 30, 30);
        Ld(2, 12, 12);
    }
    // The item of a text; null when not printed.
    const PrintTextItem* Item(const std::string& text) {
        static PrintTextItem found;
        for (const PrintTextItem& t : Texts())
            if (t.text == text) return &(found = t);
        return nullptr;
    }
    // The print area's left edge: where the title at x 0 stands.
    float Left() {
        const PrintTextItem* t = Item("地震力の算定");
        return t ? t->x : 0.0f;
    }
    // Whether a text stands centred in the cell from x1 to x2.
    bool InCell(const std::string& text, float x1, float x2) {
        const PrintTextItem* t = Item(text);
        return t && t->x > Left() + x1 && t->x < Left() + x2;
    }
};

TEST_F(EarthChapterTest, HandCalculationPrintsItsTables) {
    EXPECT_GE(earth().PrintOut(0, 0, 4, "  地震力の算定"), 1);
    EXPECT_TRUE(earth().CalcOK);
    EXPECT_TRUE(Bookmarked());
    for (const char* line :
         {"地域係数 Z = 1.00", "振動特性係数 Rt = 1.00", "標準せん断力係数 Co = 0.20", "H = 6.000 m",
          "1次固有周期 T = 0.03 * 6.000 = 0.180 sec",
          "標準せん断力係数　　　　　　 Ci = Z * Rt * Ai * Co", "地震力算定表",
          " 地震力の許容耐力に対する検定比", "方向別最大ねじり補正係数を考慮して検討する"})
        EXPECT_TRUE(Printed(line)) << line;
    // The weight table: own weights 120 000 and 80 000, the sums, αi, Ai,
    // Ci and Qi of each storey in their columns.
    EXPECT_TRUE(InCell("120000", 15, 35));
    EXPECT_TRUE(InCell("200000", 35, 55));
    EXPECT_TRUE(InCell("0.400", 55, 75));
    EXPECT_TRUE(InCell("1.276", 75, 95));
    EXPECT_TRUE(InCell("0.255", 95, 115));
    EXPECT_TRUE(InCell("20400", 115, 135));
    EXPECT_TRUE(InCell("40000", 115, 135));
    for (const char* head : {"各階 Wi(N)", "階 ΣWi(N)", "αi(Wi/ΣWi)", "Qi(N)"})
        EXPECT_TRUE(Printed(head)) << head;
    // One loading case: no case heading; the X and Y lines of the table.
    EXPECT_FALSE(PrintedPart("Case 1"));
    const PrintTextItem* x = Item("20400 * 1.000 / 23520 = 0.87   1/173");
    ASSERT_NE(x, nullptr);
    EXPECT_NEAR(x->x - Left(), 20, 0.5);
    EXPECT_TRUE(Printed("Qi/Pi                    層間変形角"));
    EXPECT_TRUE(Printed("2F : Re = 0.000"));
    EXPECT_FALSE(PrintedPart("割増率"));
}

TEST_F(EarthChapterTest, ZoneChaptersLeaveOutTitleAndCoefficients) {
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 1;
    EXPECT_GE(earth().PrintOut(0, 0, 4, "ゾーンno.2 の算定"), 1);
    EXPECT_FALSE(PrintedPart("ゾーンno.2"));
    EXPECT_FALSE(Bookmarked());
    EXPECT_FALSE(PrintedPart("地域係数"));
    EXPECT_TRUE(Printed("地震力算定表"));
}

TEST_F(EarthChapterTest, GroundFactorAndTheRtTheCalculationUsed) {
    gene().NanjyakuJiban(1);
    gene().EJibanWarimasi(1.2f);
    // 40 m: T = 1.2 s, beyond where the ground curve would lower Rt.
    Heights({1, 19.5f, 19.5f, 0});
    EXPECT_GE(earth().PrintOut(0, 0, 4, "地震力の算定"), 1);
    EXPECT_TRUE(Printed("地盤種別割増率 = 1.20"));
    EXPECT_TRUE(Printed("地盤種別割増率 = 1.2 を層せん断力に乗じ検討する"));
    EXPECT_TRUE(Printed("1次固有周期 T = 0.03 * 40.000 = 1.200 sec"));
    EXPECT_TRUE(Printed("振動特性係数 Rt = 1.00"));
    // Ai2 = 1 + 1.18114 · 2.4 / 4.6 = 1.6162, Ci2 0.323, Q2 = 80 000 · 0.323
    // · 1.2 = 31 008 in the case table.
    EXPECT_TRUE(PrintedPart("31008 * 1.000 / 23520 = 1.32"));
}

TEST_F(EarthChapterTest, MixedStructureSentenceAndRowOfTheConcreteStorey) {
    gene().MixStructure(2);
    gModel.FirstWoodStorey = 2;
    Weights({240000, 80000});  // own 160 000, exactly twice
    EXPECT_GE(earth().PrintOut(0, 0, 4, "地震力の算定"), 1);
    EXPECT_TRUE(Printed("160000 < 2 * 80000  1階重量は2階重量の2倍を越えない "));
    EXPECT_FALSE(Printed("1'"));
    EXPECT_TRUE(Printed("木造部高さ = 2.750"));
    // Storey 1's coefficient cells stay blank: α 1.000 is not printed.
    EXPECT_FALSE(Printed("1.000"));

    Weights({400000, 80000});
    EXPECT_GE(earth().PrintOut(0, 0, 4, "地震力の算定"), 1);
    EXPECT_TRUE(
        Printed("320000 > 2 * 80000  1階重量が2階重量の2倍を越えるので "
                "1階重量を2階重量の2倍として算定する "));
    EXPECT_TRUE(Printed("1'"));
    EXPECT_TRUE(InCell("240000", 35, 55));  // 1': 2 · 80 000 + 80 000
}

TEST_F(EarthChapterTest, ThreeStoreyMixedStructureCapsAgainstTheWholeWeightAbove) {
    // Storeys 2 and 3 weigh 100 000 together; the concrete storey 180 000 is
    // below twice that, so nothing is capped (the own weight of storey 2,
    // 60 000, is not what the cap compares with).
    Storeys(3);
    Heights({0.5f, 3, 2.75f, 2.75f});
    gene().MixStructure(2);
    gModel.FirstWoodStorey = 2;
    Weights({280000, 100000, 40000});
    Ld(3, 12, 12);
    EXPECT_GE(earth().PrintOut(0, 0, 4, "地震力の算定"), 1);
    EXPECT_TRUE(Printed("180000 < 2 * 100000  1階重量は2階重量の2倍を越えない "));
    EXPECT_FALSE(Printed("1'"));
}

TEST_F(EarthChapterTest, NoWeightsPrintNothing) {
    Weights({});
    EXPECT_EQ(earth().PrintOut(0, 0, 4, "地震力の算定"), 0);
    EXPECT_TRUE(Has(Messages(), "地震重量が計算されていません"));
    EXPECT_TRUE(Texts().empty());
    EXPECT_FALSE(earth().CalcOK);
}

TEST_F(EarthChapterTest, StoreyWithoutWallsKeepsAnEmptyLine) {
    Ld(2, 0, 0);
    EXPECT_GE(earth().PrintOut(0, 0, 4, "地震力の算定"), 1);
    EXPECT_TRUE(Has(Messages(), "2 F 壁量は未計算"));
    EXPECT_TRUE(PrintedPart("40000 * 1.000 / 58800 = 0.68"));
    EXPECT_FALSE(PrintedPart("20400 *"));
}

TEST_F(EarthChapterTest, BraceRatioCheck) {
    // One storey: braces and boards along X (β 1.38 on 20.02 m), braces
    // alone along Y.
    Storeys(1);
    Heights({0.5f, 2.75f, 0, 0});
    Weights({200000});
    Ld(1, 30, 30);
    BraceSpecs({"面材2,2,0,0,1,", "筋かい45片,2,3,1,0,", "構造用合板,2.5,0,0,1,"});
    ModelInit(-1);
    Put(4, 1,
        {Rec(1.0f, 0.91f, 6.46f, 0.91f, 2), Rec(1.0f, 2.0f, 4.64f, 2.0f, 3),
         Rec(0.91f, 1.0f, 0.91f, 3.0f, 2)});
    earth().SujikaiValue(1);
    EXPECT_GE(earth().PrintOut(0, 0, 4, "地震力の算定"), 1);
    EXPECT_TRUE(Printed("筋かい比率の割増による許容耐力に対する検定比"));
    EXPECT_TRUE(Printed("Qi * β割増 / Pi"));
    // P = 20.02 · 1960 = 39 239; r = 40 000 · 1.38 / 39 239 = 1.41.
    EXPECT_TRUE(Printed("40000 * 1.38 / (20.020 * 1960 ) = 1.41"));
    EXPECT_TRUE(Has(Messages(),
                    "1 階のX方向の地震力の許容耐力に対する検定比が 1 を超えている。 < 1.41 > "
                    "(地震割り増し計算)"))
        << Messages();
    EXPECT_TRUE(Printed("筋かい比率による地震力割増率"));
    EXPECT_TRUE(
        Printed("1F : β = 10.920 / 20.020 = 0.545 <= 5/7 -->  割増率 = 1 + 0.7 * 0.545 = 1.38"));
    EXPECT_TRUE(Printed("Y方向"));
}

}  // namespace
}  // namespace zel::test
