// The seismic force: storey shears by the Ai distribution, the check of
// every storey against its bearing walls with drift and stiffness ratio,
// and the project's seismic options.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/numrules.h"
#include "seismic_fixture.h"

namespace zel::test {
namespace {

TEST_F(SeismicTest, HandCalculationOfTwoStoreys) {
    // T = 6.0 (0.02 + 0.01) = 0.18; α2 = 80 000 / 200 000 = 0.400;
    // Ai2 = 1 + (1/√0.4 − 0.4) · 0.36 / 1.54 = 1.2761; Ci2 = 0.2552 -> 0.255;
    // Q2 = 80 000 · 0.255 = 20 400; Q1 = 200 000 · 0.200 = 40 000.
    Ld(1, 30, 30);
    Ld(2, 12, 12);
    ASSERT_EQ(earth().Calc(4, 1), 0) << earth().mErr;
    EXPECT_FLOAT_EQ(earth().Alpha(2), 0.4f);
    EXPECT_NEAR(earth().Ai(2), 1.2761, 1e-4);
    EXPECT_FLOAT_EQ(earth().CiX(1), 0.2f);
    EXPECT_FLOAT_EQ(earth().CiX(2), 0.255f);
    EXPECT_EQ(earth().QiX0(1), 40000);
    EXPECT_EQ(earth().QiX0(2), 20400);
    EXPECT_EQ(earth().EQ(2), 20400);
    EXPECT_FLOAT_EQ(earth().KaiCi(2), 0.255f);
    EXPECT_FLOAT_EQ(earth().KaiCi(3), 0);
    // P = 12 · 1960 = 23 520; r = 0.867; 150 / r = 172.9 -> 173.
    EXPECT_EQ(earth().LineX(2), "20400 * 1.000 / 23520 = 0.87   1/173");
    EXPECT_EQ(std::string("20400 * 1.000 / 23520 = 0.87").size(), 28u);
    EXPECT_EQ(earth().DriftX(2), 173);
    EXPECT_EQ(earth().LineY(2), earth().LineX(2));
    EXPECT_TRUE(earth().mErr.empty());
    EXPECT_EQ(Messages(), "");
}

TEST_F(SeismicTest, ShortLinesArePaddedAndFailuresFiled) {
    // ΣW 40 000 and 16 000: Q1 = 8 000, Q2 = 16 000 · 0.255 = 4 080; storey
    // 2 on 1 m of wall: "4080 * 1.000 / 1960 = 2.08" is 26 characters.
    Weights({40000, 16000});
    Ld(1, 40.0f, 40.0f);
    Ld(2, 1.0f, 1.0f);
    ASSERT_EQ(earth().Calc(4, 1), 0);
    EXPECT_EQ(earth().LineX(2), "4080 * 1.000 / 1960 = 2.08 1 / 72");
    // 8000 / 78400 = 0.10 (27 characters): 150 / 0.102 = 1470.
    EXPECT_EQ(earth().LineX(1), "8000 * 1.000 / 78400 = 0.10   1/1470");
    const std::string m = Messages();
    EXPECT_TRUE(Has(m, "2 階のX方向の層間変形角が 1/150 を超えている。< 1/72.00 >")) << m;
    EXPECT_TRUE(
        Has(m, "2 階のX方向の地震力[CASE 1 ]の許容耐力に対する検定比が 1 を超えている。 < 2.08 >"))
        << m;
    EXPECT_FALSE(Has(m, "1 階の"));
}

TEST_F(SeismicTest, RatioOfExactlyOneAndDriftOfExactly150PassAndOtherTypesCarryNoCase) {
    // Q1 = 98 000 · 0.2 = 19 600 on 10 m (P 19 600): r = 1, drift 1/150.
    Weights({98000, 40000});
    Ld(1, 10, 10);
    Ld(2, 30, 30);
    ASSERT_EQ(earth().Calc(4, 1), 0);
    EXPECT_EQ(earth().DriftX(1), 150);
    EXPECT_TRUE(Has(earth().LineX(1), " = 1.00 "));
    EXPECT_EQ(Messages(), "");
    // Grade 2 of type 3 multiplies by 1.25, and its messages carry no case.
    jiku().RankE1(2);
    ASSERT_EQ(earth().Calc(3, 2), 0);
    EXPECT_EQ(earth().QiX(1), 24500);
    EXPECT_TRUE(Has(
        Messages(),
        "1 階のX方向の地震力の許容耐力に対する検定比が 1 を超えている。 < 1.25 > (品確法等級 2 )"))
        << Messages();
}

TEST_F(SeismicTest, HeightsAndWeightsThatStopTheCalculation) {
    struct Case {
        float hh, hs;
        int16_t status;
    };
    const std::vector<int32_t> w{0, 200000, 80000};
    for (const Case& c : std::vector<Case>{{60, 60, 0}, {60.01f, 60, 4}, {6, 6.5f, 4}, {0, 0, 4}}) {
        SCOPED_TRACE(c.hh);
        earth().mErr.clear();
        EXPECT_EQ(earth().WoodEarthACQi(w, c.hh, c.hs, 0), c.status);
        EXPECT_EQ(earth().mErr, c.status == 4 ? "高さが不適切です。" : "");
    }
    // Through Calc: the single warning of the coefficient step.
    Heights({0.5f, 30, 30, 0});
    EXPECT_EQ(earth().Calc(4, 1), 4);
    EXPECT_EQ(earth().mErr, "高さが不適切です。");
    EXPECT_TRUE(Has(Messages(), "木造用地震層せん断力係数 地震層せん断力の計算ｴﾗｰ"));
    EXPECT_FLOAT_EQ(earth().KaiCi(1), 0);
    // No weights: status 1 after one recomputation.
    Heights({0.5f, 2.75f, 2.75f, 0});
    Weights({200000, 0});
    EXPECT_EQ(earth().Calc(4, 1), 1);
    EXPECT_TRUE(Has(earth().mErr, "地震力用重量算定には、各階地震用床ﾃﾞｰﾀが1つ以上"));
    EXPECT_TRUE(Has(Messages(), earth().mErr));
    EXPECT_FALSE(earth().WeightSet());
}

TEST_F(SeismicTest, StoreyWithoutWallLengthIsWarnedAndTheNextGoesOn) {
    Ld(1, 30, 30);
    ASSERT_EQ(earth().Calc(4, 1), 0);
    EXPECT_TRUE(Has(Messages(), "2 F 壁量は未計算"));
    EXPECT_EQ(earth().LineX(2), "");
    EXPECT_EQ(earth().DriftX(2), 0);
    EXPECT_NE(earth().LineX(1), "");
    // Under a zone-wise calculation the warning names the zone.
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 1;
    ErrJobStart();
    ASSERT_EQ(earth().Calc(4, 1), 0);
    EXPECT_TRUE(Has(Messages(), "ゾーンNo.2の2 F 壁量は未計算")) << Messages();
}

TEST_F(SeismicTest, EccentricityOptions) {
    Ld(1, 30, 30);
    Ld(2, 12, 12);
    jiku().StateForTest().alphX.Reset(1, 1.2f);
    jiku().StateForTest().alphY.Reset(1, 1.2f);
    struct Case {
        int16_t option;
        float re;
        std::string head;  // storey 2's X line before " / "
        float coX;
    };
    const std::vector<Case> cases{
        {0, 0.10f, "20400 * 1.200", 0.2f},
        {1, 0.15f, "20400 * 1.000", 0.2f},  // 0.15 or less: 1.0
        {1, 0.151f, "20400 * 1.200", 0.2f},
        {2, 0.15f, "20400 * 1.000", 0.2f},
        {2, 0.30f, "20400 * 1.500", 0.2f},
        // Co at least 0.3 whatever the eccentricity (below 0.15 as between
        // 0.15 and 0.2): Q2 = 80 000 · 0.383.
        {3, 0.0f, "30640", 0.3f},
        {3, 0.18f, "30640", 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option * 1000 + c.re * 1000);
        earth().EpHensinValue(c.option);
        Eccentricity(1, c.re);
        Eccentricity(2, c.re);
        ASSERT_EQ(earth().Calc(4, 1), 0);
        EXPECT_EQ(earth().LineX(2).substr(0, earth().LineX(2).find(" / ")), c.head);
        EXPECT_FLOAT_EQ(earth().CoX(), c.coX);
        EXPECT_FLOAT_EQ(earth().CoY(), c.coX);
    }
    // A project Co above 0.3 stays under option 3.
    gene().StanderdCo(0.35f);
    Eccentricity(2, 0.2f);
    ASSERT_EQ(earth().Calc(4, 1), 0);
    EXPECT_FLOAT_EQ(earth().CoY(), 0.35f);
}

TEST_F(SeismicTest, MixedStructureCapsTheConcreteStoreyStrictly) {
    gene().MixStructure(2);
    gModel.FirstWoodStorey = 2;
    Ld(2, 12, 12);
    // Own weight 160 000 = 2 · 80 000: no cap, α2 = 80 000 / 240 000.
    Weights({240000, 80000});
    ASSERT_EQ(earth().Calc(4, 1), 0);
    EXPECT_FLOAT_EQ(earth().Alpha(2), 0.333f);
    // Above twice: storey 1 counts as 3 · 80 000.
    Weights({400000, 80000});
    ASSERT_EQ(earth().Calc(4, 1), 0);
    EXPECT_FLOAT_EQ(earth().Alpha(2), 0.333f);
    EXPECT_EQ(earth().Weight(1), 400000);
}

TEST_F(SeismicTest, SpecialZoneAppliesTheGroundIncreaseOnce) {
    gene().EZoneIndex(5);
    gene().EBuildFactor(1.25f);
    gene().NanjyakuJiban(1);
    gene().EJibanWarimasi(1.5f);
    Ld(1, 30, 30);
    Ld(2, 12, 12);
    ASSERT_EQ(earth().Calc(4, 1), 0);
    // Ci1 = 1.25 · 0.2 = 0.25: Q1 = 200 000 · 0.25 · 1.5 = 75 000, not
    // 200 000 · 0.2 · 1.25 · 1.5² = 112 500.
    EXPECT_FLOAT_EQ(earth().CiX(1), 0.25f);
    EXPECT_EQ(earth().QiX(1), 75000);
    EXPECT_FALSE(Has(earth().ZoneText(), "割増係数 = 1.500")) << earth().ZoneText();
}

// A storey shear beyond the whole newtons the table prints (2 147 483 647)
// is told and stops the calculation, never printed clamped. ΣW1 = 200 000:
// with I = 50 000, Q1 = 200 000 · 0.2 · 50 000 = 2 000 000 000 is held;
// with the ground increase 1.5 it would be 3e9; with I = 1e6 it is 4e10.
TEST_F(SeismicTest, ForcesBeyondWholeNewtonsAreToldNotClamped) {
    const std::string told =
        "地震層せん断力が計算できる範囲を超えています。地域係数・用途係数などの割増と地震用重量を確"
        "認してください。";
    gene().EZoneIndex(5);
    Ld(1, 30, 30);
    Ld(2, 12, 12);
    gene().EBuildFactor(50000.0f);
    ASSERT_EQ(earth().Calc(4, 1), 0) << earth().mErr;
    EXPECT_EQ(earth().QiX0(1), 2000000000);
    EXPECT_FALSE(Has(Messages(), told));
    gene().NanjyakuJiban(1);
    gene().EJibanWarimasi(1.5f);
    EXPECT_EQ(earth().Calc(4, 1), 5);
    EXPECT_EQ(earth().mErr, told);
    EXPECT_TRUE(Has(Messages(), told)) << Messages();
    gene().NanjyakuJiban(0);
    gene().EJibanWarimasi(1.0f);
    gene().EBuildFactor(1e6f);
    EXPECT_EQ(earth().Calc(4, 1), 5);
    EXPECT_EQ(earth().mErr, told);
    EXPECT_NE(earth().QiX0(1), 2147483647);
}

TEST_F(SeismicTest, StiffnessRatioAveragesOverTheStoreysWithDrift) {
    Storeys(3);
    Heights({0.5f, 2, 2, 2});
    Weights({240000, 160000, 80000});
    doc->CalcCondition_GouseiRitu(1);
    // Storey 1 on twice its shear (drift 300), storey 2 on its shear (150),
    // storey 3 without walls: the mean is (300 + 150) / 2 = 225, not 150.
    ASSERT_EQ(earth().Calc(4, 1), 0);
    Ld(1, static_cast<float>(2 * earth().QiX(1)) / 1960, 30);
    Ld(2, static_cast<float>(earth().QiX(2)) / 1960, 30);
    ErrJobStart();
    ASSERT_EQ(earth().Calc(4, 1), 0);
    EXPECT_EQ(earth().DriftX(1), 300);
    EXPECT_EQ(earth().DriftX(2), 150);
    EXPECT_TRUE(Has(earth().LineX(1), "1/300 (1.33)")) << earth().LineX(1);
    EXPECT_TRUE(Has(earth().LineX(2), "1/150 (0.67)")) << earth().LineX(2);
    EXPECT_FALSE(Has(Messages(), "剛性率")) << Messages();
    EXPECT_TRUE(Has(Messages(), "3 F 壁量は未計算"));
    // A steel ground storey leaves the ratios blank.
    gene().MixStructure(1);
    ASSERT_EQ(earth().Calc(4, 1), 0);
    EXPECT_TRUE(Has(earth().LineX(2), " (     )")) << earth().LineX(2);
}

// ---- project data ----

TEST_F(SeismicTest, OptionsKeepOnlyValuesTheyAccept) {
    VQEarthP& e = earth();
    doc->Modify(0);
    e.EpHensinValue(4);
    EXPECT_EQ(e.EpHensinValue(), 0);
    EXPECT_EQ(doc->Modify(), 0);  // an ignored value changes nothing
    e.EpHensinValue(3);
    EXPECT_EQ(e.EpHensinValue(), 3);
    EXPECT_FLOAT_EQ(e.BetaX(1), 1.0f);  // a new project
    e.BetaX(1, 1.0f);
    e.BetaY(2, 0.5f);
    EXPECT_FLOAT_EQ(e.BetaX(1), 1.0f);
    EXPECT_FLOAT_EQ(e.BetaY(2), 1.0f);
    e.BetaX(1, 1.01f);
    EXPECT_FLOAT_EQ(e.BetaX(1), 1.01f);
    // Corrected weights: one whole value per storey or nothing.
    EXPECT_EQ(e.HoseiEWeight(1), 0);
    e.HoseiEWeight(1, 5);  // not in use: ignored
    EXPECT_EQ(e.JyuryouFlag(), 0);
    e.SetProperty("1000,2000,3000");
    EXPECT_EQ(e.JyuryouFlag(), 0);
    e.SetProperty("");
    EXPECT_EQ(e.JyuryouFlag(), 0);
    e.SetProperty("200000.5,80001.5");
    EXPECT_EQ(e.JyuryouFlag(), 1);
    EXPECT_EQ(e.HoseiEWeight(1), 200000);  // halves to even
    EXPECT_EQ(e.HoseiEWeight(2), 80002);
    // In use, they replace the seismic weights.
    EXPECT_TRUE(e.WeightSet());
    EXPECT_EQ(e.Weight(1), 200000);
    EXPECT_EQ(e.start(), 0);
    EXPECT_EQ(e.Weight(2), 80000);  // start reads the seismic weights
}

// Corrected weights below the worked-out ones (ΣW 200 000 and 80 000 N)
// are a finding each, shown by that storey's line of the weights the
// calculation used; at or above them none. By hand: 199 999 < 200 000,
// 150 000 (three quarters) < 200 000, 100 000 (a half) < 200 000 and
// 40 000 < 80 000.
TEST_F(SeismicTest, CorrectedWeightBelowTheWorkedOutOneIsAFindingShownByItsLine) {
    Ld(1, 30, 30);
    Ld(2, 12, 12);
    const std::string under(26, ' ');  // "補正した地震用重量 ΣWi : " in columns
    const struct {
        const char* weights;
        std::vector<std::string> lines;
        // Each finding and the line that shows it.
        std::vector<std::pair<std::string, std::string>> findings;
    } cases[] = {
        {"200000,80000",
         {"補正した地震用重量 ΣWi : 2F  80000 N (算定値  80000 N)", under + "1F 200000 N (算定値 200000 N)"},
         {}},
        {"250000,90000",
         {"補正した地震用重量 ΣWi : 2F  90000 N (算定値  80000 N)", under + "1F 250000 N (算定値 200000 N)"},
         {}},
        {"199999,80000",
         {"補正した地震用重量 ΣWi : 2F  80000 N (算定値  80000 N)", under + "1F 199999 N (算定値 200000 N)"},
         {{"1 階の補正した地震用重量 ΣWi = 199999 N は算定値 200000 N より小さい", "1F 199999 N (算定値 200000 N)"}}},
        {"150000,80000", {}, {{"1 階の補正した地震用重量 ΣWi = 150000 N は算定値 200000 N より小さい", "1F 150000 N (算定値 200000 N)"}}},
        {"100000,40000",
         {},
         {{"1 階の補正した地震用重量 ΣWi = 100000 N は算定値 200000 N より小さい", "1F 100000 N (算定値 200000 N)"},
          {"2 階の補正した地震用重量 ΣWi = 40000 N は算定値 80000 N より小さい", "2F 40000 N (算定値 80000 N)"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weights);
        earth().SetProperty(c.weights);
        const std::size_t from = ErrCollector()->RaisedCount();
        ASSERT_EQ(earth().Calc(4, 1), 0) << earth().mErr;
        if (!c.lines.empty()) {
            EXPECT_EQ(earth().CorrectedWeightsLines(), c.lines);
        }
        std::vector<std::pair<std::string, std::string>> raised;
        for (const VQError::Raised& r : ErrCollector()->RaisedSince(from))
            if (Has(r.finding.text, "補正した地震用重量")) {
                // The finding's own line; its mend line names where the value comes from.
                const std::string text = r.finding.text.substr(3);
                const std::size_t end = text.find("\r\n");
                EXPECT_NE(end, std::string::npos) << text;
                EXPECT_TRUE(Has(text, "HOSEIWEIGHT の行")) << text;
                raised.push_back({text.substr(0, end), r.finding.shows.empty() ? "" : r.finding.shows.front()});
            }
        std::sort(raised.begin(), raised.end());
        EXPECT_EQ(raised, c.findings);
    }
}

}  // namespace
}  // namespace zel::test
