// The foundation's strip length, mat area, half spans and strip widths,
// its self-weight, the overturning moment, the first-page loads and
// reactions and the printed first page, with hand-calculated values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../horizontal/seismic_fixture.h"
#include "../print/pdf_tools.h"
#include "common/numrules.h"
#include "foundation/kiso_form_link.h"
#include "foundation/vqkiso.h"
#include "horizontal/vqwind.h"
#include "loads/axial_tables.h"
#include "materials/vqdatabase.h"
#include "member_builders.h"
#include "model/model_store.h"
#include "walls/vqejiku.h"

namespace zel::test {
namespace {

class KisoCalcTest : public SeismicTest {
protected:
    void SetUp() override {
        SeismicTest::SetUp();
        ColumnForceTotals = {};
        KisoFormRefreshHook = [this](int16_t item) { refreshed.push_back(item); };
        doc->CalcCondition_Hensin(0, 0);
    }
    void TearDown() override {
        KisoFormRefreshHook = nullptr;
        ColumnForceTotals = {};
        SeismicTest::TearDown();
    }
    VQKiso& K() { return *doc->Kiso(); }
    // The example strip: B 500, D 180, upstand 160 x 400, soil cover 180.
    void Strip() {
        K().KisoSyubetu(1);
        K().SetKisoSize(500, 180, 160, 180, 400);
        K().KisoWCheck(1);
    }
    // A bearing row of the database, chosen for the object.
    void Bearing(float fe) {
        VQdatabase& db = *MaterialDatabase();
        db.KisoFAdd("試験地盤," + ShortestText(fe));
        K().KisoFJiban(db.KisoFCount());
    }
    static std::string Fatal() {
        VQError* e = ErrCollector();
        return e ? e->List(ErrMsgKind::Fatal) : "";
    }
    // Storey wind forces (N) of storeys 1 and 2.
    void Wind(int32_t x1, int32_t x2, int32_t y1, int32_t y2) {
        VQWind& w = *doc->Wind();
        w.XKaiWindP(1, x1);
        w.XKaiWindP(2, x2);
        w.YKaiWindP(1, y1);
        w.YKaiWindP(2, y2);
    }
    // Q1 40 000 N and Q2 20 400 N (the seismic fixture's hand calculation),
    // then the heights of the overturning example: lever 6.830 and 3.930.
    void Seismic() {
        Ld(1, 30, 30);
        Ld(2, 12, 12);
        ASSERT_EQ(earth().Calc(4, 1), 0) << earth().mErr;
        Levers();
    }
    void Levers() {
        Heights({0.5f, 2.75f, 2.9f, 0});
        gene().NokiHei(6.43f);  // + (18 + 22) cm = 6.83 m
        K().SetKisoSize(500, 220, 160, 180, 400);
    }
    std::vector<int16_t> refreshed;
};

// ---- strip length and mat area ----

TEST_F(KisoCalcTest, StripLengthCountsEveryStretchOnce) {
    struct Case {
        std::vector<MemberRec> beams;
        const char* text;
        float length;
    };
    const Case cases[] = {
        {{Rec(1, 1, 4, 1), Rec(4, 1, 7, 1)}, "L = 3.000 + 3.000 = 6.000 m", 6},
        {{Rec(1, 1, 6, 1), Rec(4, 1, 9, 1)}, "L = 3.000 + 5.000 = 8.000 m", 8},
        // A shared start: the longer beam covers the shorter one.
        {{Rec(1, 1, 4, 1), Rec(1, 1, 6, 1)}, "L = 5.000 = 5.000 m", 5},
        {{Rec(1, 1, 6, 1), Rec(1, 1, 4, 1)}, "L = 5.000 = 5.000 m", 5},
        {{Rec(1, 1, 4, 1), Rec(1, 1, 1, 3.5f)}, "L = 3.000 + 2.500 = 5.500 m", 5.5f},
    };
    Strip();
    for (const Case& c : cases) {
        ModelInit(-1);
        for (size_t i = 0; i < c.beams.size(); ++i)
            MemberSet(kind::kGird, 1, static_cast<int32_t>(i + 1), c.beams[i]);
        EXPECT_FLOAT_EQ(K().BaseLengthCalc(-1), c.length) << c.text;
        EXPECT_EQ(K().FLengthStr(), c.text);
        EXPECT_FLOAT_EQ(K().Flength(), c.length);
    }
    // Long lists break after 80 characters of terms.
    ModelInit(-1);
    for (int i = 0; i < 12; ++i) MemberSet(kind::kGird, 1, i + 1, Rec(1, 1.0f + i, 2, 1.0f + i));
    K().BaseLengthCalc(-1);
    const std::string t = K().FLengthStr();
    EXPECT_EQ(t.substr(0, 4), "L = ");
    EXPECT_EQ(t.find("\r\n"), 4 + 10 * 5 + 9 * 3u) << t;
    EXPECT_NE(t.find("\r\n  + 1.000"), std::string::npos) << t;
    EXPECT_NE(t.find(" = 12.000 m"), std::string::npos) << t;
}

TEST_F(KisoCalcTest, KeptStripLengthAndMixedStructure) {
    Strip();
    Put(kind::kGird, 1, {Rec(1, 1, 4, 1), Rec(4, 1, 7, 1)});
    K().CalcChangeFlag(0, 1);
    K().SetFLength(10.5f, "L = 10.500 m");
    EXPECT_FLOAT_EQ(K().BaseLengthCalc(0), 10.5f);
    EXPECT_EQ(K().FLengthStr(), "L = 10.500 m");
    EXPECT_FLOAT_EQ(K().BaseLengthCalc(-1), 6.0f);
    EXPECT_FLOAT_EQ(K().Flength(), 6.0f);
    // Over a lower storey of another structure no strip is counted.
    K().CalcChangeFlag(0, 0);
    gene().MixStructure(1);
    EXPECT_FLOAT_EQ(K().BaseLengthCalc(0), 0.0f);
}

TEST_F(KisoCalcTest, MatArea) {
    K().KisoSyubetu(2);
    K().SetBetaSize({300, 150, 150, 400, 200});
    Put(kind::kEyuka, 1, {Rec(1, 1, 11, 9)});
    // No walls: the text closes right after the areas.
    EXPECT_FLOAT_EQ(K().BetaAreaCalc(-1), 80.0f);
    EXPECT_EQ(K().FbetaAStr(), "A = 10.000 * 8.000 ) * 0.150 /2 = 80.000 ㎡");
    // A wall of 10 m adds half the upstand width along it: 10 * 0.15 / 2.
    Put(kind::kWall, 1, {Rec(1, 1, 11, 1)});
    EXPECT_FLOAT_EQ(K().BetaAreaCalc(-1), 80.75f);
    EXPECT_EQ(K().FbetaAStr(), "A = 10.000 * 8.000 + ( 10.000 ) * 0.150 /2 = 80.750 ㎡");
    // A kept area comes back unless recomputed.
    K().CalcChangeFlag(2, 1);
    K().SetBetaA(90, "A = 90");
    EXPECT_FLOAT_EQ(K().BetaAreaCalc(0), 90.0f);
    // A section size of 0 stops it with the message.
    K().SetBetaSize({300, 0, 150, 400, 200});
    EXPECT_FLOAT_EQ(K().BetaAreaCalc(-1), 0.0f);
    ASSERT_FALSE(platform.messages->asked().empty());
    EXPECT_EQ(platform.messages->asked().back().text, "基礎のｻｲｽﾞ取得で０ﾃﾞｰﾀがあります");
}

// ---- half spans, strip lengths and widths of the columns ----

TEST_F(KisoCalcTest, HalfSpansDoNotDependOnTheBeamsSense) {
    for (const MemberRec& beam : {Rec(1, 1, 7, 1), Rec(7, 1, 1, 1)}) {
        ModelInit(-1);
        // Columns listed against their order along the line.
        Put(kind::kColm, 1, {Rec(4, 1), Rec(7, 1), Rec(1, 1)});
        Put(kind::kGird, 1, {beam});
        VQKiso::HalfSpanTable t;
        EXPECT_EQ(K().ColumnHalfSpans(1, t), 3);
        ASSERT_EQ(t.size(), 4u);
        float ded = -1;
        EXPECT_FLOAT_EQ(VQKiso::BaseLength(t, 1, ded), 3.0f);
        EXPECT_FLOAT_EQ(ded, 0.0f);
        EXPECT_FLOAT_EQ(VQKiso::BaseLength(t, 2, ded), 1.5f);
        EXPECT_FLOAT_EQ(VQKiso::BaseLength(t, 3, ded), 1.5f);
        // Column 1 has 1.5 m on each side, in opposite directions.
        int sides = 0;
        for (size_t d = 1; d <= 8; ++d)
            if (t[1][d] != 0) {
                EXPECT_FLOAT_EQ(t[1][d], 1.5f);
                EXPECT_FLOAT_EQ(t[1][d <= 4 ? d + 4 : d - 4], 1.5f);
                ++sides;
            }
        EXPECT_EQ(sides, 2);
    }
}

TEST_F(KisoCalcTest, CrossingDeductions) {
    struct Case {
        const char* name;
        std::vector<MemberRec> beams;
        float deduction, length;
    };
    const Case cases[] = {
        {"corner", {Rec(4, 4, 7, 4), Rec(4, 4, 4, 7)}, 0, 3},
        {"straight", {Rec(1, 4, 4, 4), Rec(4, 4, 7, 4)}, 0, 3},
        {"T", {Rec(1, 4, 4, 4), Rec(4, 4, 7, 4), Rec(4, 4, 4, 7)}, 0.5f, 4.5f},
        {"cross", {Rec(1, 4, 4, 4), Rec(4, 4, 7, 4), Rec(4, 4, 4, 7), Rec(4, 1, 4, 4)}, 1, 6},
        {"diagonal",
         {Rec(4, 4, 7, 4), Rec(4, 4, 7, 7), Rec(4, 4, 4, 7)},
         1,
         3 + 1.5f * std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        ModelInit(-1);
        Put(kind::kColm, 1, {Rec(4, 4)});
        for (size_t i = 0; i < c.beams.size(); ++i)
            MemberSet(kind::kGird, 1, static_cast<int32_t>(i + 1), c.beams[i]);
        VQKiso::HalfSpanTable t;
        K().ColumnHalfSpans(1, t);
        float ded = -1;
        EXPECT_NEAR(VQKiso::BaseLength(t, 1, ded), c.length, 1e-5) << c.name;
        EXPECT_FLOAT_EQ(ded, c.deduction) << c.name;
    }
}

TEST_F(KisoCalcTest, RequiredStripWidth) {
    struct Case {
        float n, fe, l, ded, width;
    };
    // 12 000 N on 40 kN/m² over 2 m: 12 / 40 / 2 = 0.15 m; with half a width
    // deducted B = (2 - √(4 - 4 · 0.5 · 0.3)) / 1 = 0.156 09; with L 1 and a
    // whole width no B solves B - B² = 0.3.
    const Case cases[] = {{12000, 40, 2, 0, 0.15f},
                          {0, 40, 2, 0, 0},
                          {12000, 40, 2, 0.5f, 0.15609f},
                          {12000, 40, 1, 1, -999}};
    for (const Case& c : cases)
        EXPECT_NEAR(VQKiso::BaseWidthCalc(c.n, c.fe, c.l, c.ded), c.width, 1e-5) << c.l;
    EXPECT_EQ(Messages(), "");
    // No strip length: the area of an isolated footing and the message.
    EXPECT_NEAR(VQKiso::BaseWidthCalc(12000, 40, 0, 0), 0.3f, 1e-6);
    EXPECT_TRUE(
        Has(Messages(), "●地中梁が設定されず独立基礎として算定した個所があります。要別途検討"));
    const std::string legend = VQKiso::NunoTableLegend();
    EXPECT_EQ(legend.substr(0, legend.find("\r\n")),
              "基礎種別を問わず、布基礎としての布巾を検討する");
    EXPECT_TRUE(Has(legend, "長期有効地耐力度 LFE kN/㎡      短期有効地耐力度 SFE kN/㎡\r\n"));
}

// ---- self-weight ----

TEST_F(KisoCalcTest, StripSelfWeight) {
    Strip();
    Bearing(100);
    EXPECT_FLOAT_EQ(K().FGweightCalc(0), 5.37f);
    EXPECT_EQ(K().NunoWeightStr(),
              "W = 0.50 * 0.18 * 24.0 + 0.16 * 0.58 * 24.0 + 0.34 * 0.18 * 16.0 = 5.37 kN/m = "
              "10.74 kN/㎡");
    EXPECT_FLOAT_EQ(K().NunoWeight(), 5.37f);
    EXPECT_FLOAT_EQ(K().KisoWeightArea(), 10.74f);
    EXPECT_FLOAT_EQ(K().LFE(), 100 - 10.74f);
    EXPECT_FLOAT_EQ(K().SFE(), 200 - 10.74f);
    EXPECT_EQ(refreshed, std::vector<int16_t>{2});

    struct Case {
        int16_t moist;
        float moistWeight, floorLoad;
        const char* text;
    };
    // 64 characters before the additions; over 90 the " = " goes to a new
    // line, else over 85 after the kN/m value the per-area value does.
    const Case cases[] = {
        {1, 0.5f, 1.0f,
         "W = 0.50 * 0.18 * 24.0 + 0.16 * 0.58 * 24.0 + 0.34 * 0.18 * 16.0 + 0.34 * 0.50 + 0.34 * "
         "1.00\r\n  = 5.88 kN/m = 11.76 kN/㎡  (防湿・1F床を含む)"},
        {0, 0, 1.0f,
         "W = 0.50 * 0.18 * 24.0 + 0.16 * 0.58 * 24.0 + 0.34 * 0.18 * 16.0 + 0.34 * 1.00 = 5.71 "
         "kN/m\r\n  = 11.42 kN/㎡  (1F床を含む)"},
        {1, 0, 1.0f,
         "W = 0.50 * 0.18 * 24.0 + 0.16 * 0.58 * 24.0 + 0.34 * 0.18 * 16.0 + 0.34 * 1.00 = 5.71 "
         "kN/m\r\n  = 11.42 kN/㎡  (防湿・1F床を含む)"},
        {1, 0, 0,
         "W = 0.50 * 0.18 * 24.0 + 0.16 * 0.58 * 24.0 + 0.34 * 0.18 * 16.0 = 5.37 kN/m = 10.74 "
         "kN/㎡"},
    };
    for (const Case& c : cases) {
        K().KisoBousitu(c.moist);
        K().KisoBousituWeight(c.moistWeight);
        K().Kiso1FLoad(c.floorLoad > 0 ? 1 : 0);
        K().Load1F(c.floorLoad);
        K().FGweightCalc(-1);
        EXPECT_EQ(K().NunoWeightStr(), c.text);
    }

    // The simplified average weight, and a strip narrower than 0.3 m:
    // 0.30 · 0.36 · 20 + 0.16 · 0.40 · 24 = 3.696; 3.70 / 0.3 = 12.33.
    K().KisoWCheck(0);
    K().Kiso1FLoad(0);
    K().SetKisoSize(250, 180, 160, 180, 400);
    EXPECT_FLOAT_EQ(K().FGweightCalc(-1), 3.7f);
    EXPECT_EQ(K().NunoWeightStr(),
              "W = 0.30 * 0.36 * 20.0 + 0.16 * 0.40 * 24.0 = 3.70 kN/m = 12.33 kN/㎡");

    // A kept formula is computed but not stored, unless stored on purpose.
    K().CalcChangeFlag(1, 1);
    K().SetKisoSize(500, 180, 160, 180, 400);
    K().KisoWCheck(1);
    EXPECT_FLOAT_EQ(K().FGweightCalc(0), 5.37f);
    EXPECT_FLOAT_EQ(K().NunoWeight(), 3.7f);
    EXPECT_FLOAT_EQ(K().FGweightCalc(-1), 5.37f);
    EXPECT_FLOAT_EQ(K().NunoWeight(), 5.37f);
}

TEST_F(KisoCalcTest, SlabSelfWeightAndUnknownKind) {
    K().KisoSyubetu(2);
    K().SetBetaSize({300, 150, 150, 400, 200});
    // 0.15 · 24 + 0.15 · 0.40 · 24 = 3.6 + 1.44
    EXPECT_FLOAT_EQ(K().FGweightCalc(-1), 5.04f);
    EXPECT_EQ(K().BetaWeightStr(), "W = 0.15 * 24.0 + 0.15 * 0.40 * 24.0 = 5.04 kN/㎡");
    K().KisoBousitu(1);
    K().KisoBousituWeight(1.2f);
    EXPECT_FLOAT_EQ(K().FGweightCalc(-1), 6.24f);
    EXPECT_EQ(K().BetaWeightStr(),
              "W = 0.15 * 24.0 + 0.15 * 0.40 * 24.0 + 1.20 = 6.24 kN/㎡  (防湿を含む)");
    K().SetBetaSize({300, 0, 0, 0, 200});
    EXPECT_FLOAT_EQ(K().FGweightCalc(-1), 0.0f);
    EXPECT_TRUE(Has(Messages(), "ﾍﾞﾀ基礎の自重計算でエラー : サイズが設定されていないものがある"));
}

// ---- overturning moment ----

TEST_F(KisoCalcTest, OverturningMomentOfWindAndSeismicForces) {
    Seismic();
    K().KisoSyubetu(1);
    Wind(4102, 3251, 3000, 2000);
    // Seismic: 20.4 · 6.83 + (40.0 - 20.4) · 3.93 = 139.332 + 77.028.
    EXPECT_FLOAT_EQ(K().MtCalc(-1), 216.36f);
    EXPECT_EQ(K().TentouMomentStr(-1),
              "風圧力 X : 3.251 * 6.830 + 4.102 * 3.930 = 38.33\r\n"
              "風圧力 Y : 2.000 * 6.830 + 3.000 * 3.930 = 25.45\r\n"
              "地震力   : 20.400 * 6.830 + 19.600 * 3.930 = 216.36\r\n"
              "地震力   にて検討する");
    EXPECT_FLOAT_EQ(K().TentouMoment(), 216.36f);
    EXPECT_FLOAT_EQ(K().MtValue(), 216.36f);

    // Y seismic shear 10 % higher at the top: two seismic lines;
    // 22 440 · 6.83 + 17 560 · 3.93 = 222 276 N·m.
    earth().BetaY(2, 1.1f);
    // Wind grade 2 and a torsion factor of 1.05 at storey 2 for X wind:
    // 3251 · 1.05 · 1.2 = 4096.26 -> 4096 (not 3414 · 1.2 = 4096.8 -> 4097).
    jiku().WindRank(2);
    *jiku().StateForTest().alphXW.At(1, 2, 1) = 1.05f;
    EXPECT_FLOAT_EQ(K().MtCalc(0), 222.28f);
    const std::string t = K().MtValueStr();
    EXPECT_TRUE(Has(t, "風圧力 X : 4.096 * 6.830 + 4.922 * 3.930 = "));
    EXPECT_TRUE(Has(t, "地震力 X : 20.400 * 6.830 + 19.600 * 3.930 = 216.36\r\n"));
    EXPECT_TRUE(Has(t, "地震力 Y : 22.440 * 6.830 + 17.560 * 3.930 = 222.28\r\n"));
    EXPECT_TRUE(Has(t, "\r\n地震力 Y にて検討する"));
    // Probing leaves the stored moment of the kind alone.
    EXPECT_FLOAT_EQ(K().TentouMoment(), 216.36f);

    // A kept moment comes back as it is.
    K().CalcChangeFlag(3, 1);
    Wind(1, 1, 1, 1);
    EXPECT_FLOAT_EQ(K().MtCalc(0), 222.28f);
}

TEST_F(KisoCalcTest, OverturningTiesAndNoForces) {
    Levers();
    K().KisoSyubetu(1);
    // Equal wind moments: the earlier case governs.
    Wind(4102, 3251, 4102, 3251);
    EXPECT_FLOAT_EQ(K().MtCalc(0), 38.33f);
    EXPECT_TRUE(Has(K().MtValueStr(), "\r\n風圧力 X にて検討する"));
    EXPECT_EQ(Messages(), "");
    Wind(0, 0, 0, 0);
    EXPECT_FLOAT_EQ(K().MtCalc(0), 0.0f);
    EXPECT_TRUE(Has(Messages(), "●水平力が計算されていません。"));
    // With eccentricity the text says so first.
    doc->CalcCondition_Hensin(0, 1);
    K().MtCalc(-1);
    EXPECT_EQ(K().MtValueStr().rfind("各階最大ねじれ補正値を考慮した水平力で検討する\r\n", 0), 0u);
}

// ---- first-page quantities ----

class KisoPageTest : public KisoCalcTest {
protected:
    // The example strip on two beams of 3 m, 100 kN of building weight,
    // fe 50 kN/m², α 1.5, overturning span 6 m carried by 10 m.
    void House() {
        Strip();
        Bearing(50);
        K().KisoFFactor(1.5f);
        Put(kind::kGird, 1, {Rec(1, 1, 4, 1), Rec(4, 1, 7, 1)});
        K().TotalW(100);
        K().SnowWL(100);
        K().SnowWS(100);
        K().TentouSpan(6);
        K().TentouWidth(10);
    }
};

TEST_F(KisoPageTest, StripLoadsAndReactions) {
    House();
    EXPECT_EQ(K().Fpage1Calc(), "");
    // q = 100 / 6 · 1.5 = 25.00 kN/m; σ = 25 / 0.5 = 50.00; w = 10.74.
    EXPECT_FLOAT_EQ(K().Flength(), 6.0f);
    EXPECT_FLOAT_EQ(K().LineLoadL(), 25.0f);
    EXPECT_FLOAT_EQ(K().KisoFValue(), 50.0f);
    EXPECT_FLOAT_EQ(K().KisoWeightArea(), 10.74f);
    EXPECT_FLOAT_EQ(K().LFE(), 50 - 10.74f);
    // The long-term width 25 / 39.26 governs the short-term 25 / 189.26.
    EXPECT_NEAR(K().NunoReqWidth(), 25 / (50 - 10.74), 1e-5);
    EXPECT_TRUE(Has(Messages(), "●長期地反力が許容支持力度を超えています。"));
    // The moment was 0: the current one (nothing acts) is taken as stored.
    EXPECT_TRUE(Has(Messages(), "●水平力が計算されていません。"));
    EXPECT_NE(std::find(refreshed.begin(), refreshed.end(), 4), refreshed.end());
}

TEST_F(KisoPageTest, WhatEndsTheCalculation) {
    // No ground beams: a length of 0.
    Strip();
    Bearing(50);
    EXPECT_EQ(K().Fpage1Calc(), "");
    EXPECT_TRUE(Has(Messages(), "●基礎延長計算エラー : 延長が 0 となる"));
    EXPECT_FLOAT_EQ(K().LineLoadL(), 0.0f);

    // A net bearing of 0 (fe equal to the weight per area) is reported and
    // the text tells the chapter to discard the page.
    House();
    Bearing(10.74f);
    const std::string t = K().Fpage1Calc();
    EXPECT_FALSE(t.empty());
    EXPECT_TRUE(Has(Fatal(), t)) << Fatal();

    // Overturning span 0: neither a strip's nor a mat's check can be made,
    // and both say so.
    House();
    Bearing(50);
    K().TentouSpan(0);
    K().Fpage1Calc();
    // The finding, and on its next line where the span is entered.
    const std::string said = Messages();
    const size_t finding = said.find("●転倒ｽﾊﾟﾝ　または　その負担巾が設定されていません。");
    const size_t mend = said.find(
        "  (計算(C) → 部材計算(M) → 基礎(F) の「転倒ﾓｰﾒﾝﾄ・短期」で\r\n"
        "   転倒検討ｽﾊﾟﾝ (m) と 転倒ﾓｰﾒﾝﾄ負担長さ ( m ) を入力してください)");
    ASSERT_NE(finding, std::string::npos) << said;
    ASSERT_NE(mend, std::string::npos) << said;
    EXPECT_LT(finding, mend);
    ErrJobStart();
    K().KisoSyubetu(2);
    K().SetBetaSize({300, 150, 150, 400, 200});
    Put(kind::kEyuka, 1, {Rec(1, 1, 11, 9)});
    EXPECT_EQ(K().Fpage1Calc(), "");
    EXPECT_TRUE(Has(Messages(), "●転倒ｽﾊﾟﾝ　または　その負担巾が設定されていません。"));
    EXPECT_FLOAT_EQ(K().LineLoadTM(), 0.0f);
    // A = 80 m²: 100 · 1.5 / 80 = 1.875 -> 1.88 (ties to even: 1.88).
    EXPECT_FLOAT_EQ(K().KisoFValue(), 1.88f);
    EXPECT_FLOAT_EQ(K().LFE(), 50 - 5.04f);
}

TEST_F(KisoPageTest, KeptWeightStaysAndTheMomentQuestion) {
    House();
    K().CalcChangeFlag(1, 1);
    K().Fweight(6.0f);
    K().KisoWeightStr("W = 6.00 kN/m");
    Seismic();
    K().SetKisoSize(500, 180, 160, 180, 400);
    gene().NokiHei(6.47f);  // the lever stays 6.83 with D 180
    // A stored moment higher than the current one: no question.
    K().SetMt(300, "Mt = 300", 6, 10);
    EXPECT_EQ(K().Fpage1Calc(), "");
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_FLOAT_EQ(K().NunoWeight(), 6.0f);
    EXPECT_EQ(K().KisoWeightStr(), "W = 6.00 kN/m");
    EXPECT_FLOAT_EQ(K().KisoWeightArea(), 12.0f);

    // Lower: the question; "No" keeps the stored moment.
    K().SetMt(100, "Mt = 100", 6, 10);
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(K().Fpage1Calc(), "");
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    const auto& q = platform.messages->asked()[0];
    EXPECT_EQ(q.title, "基礎算定");
    EXPECT_EQ(
        q.text,
        "転倒ﾓｰﾒﾝﾄが設定と現在の水平力による転倒ﾓｰﾒﾝﾄと異なります。\r\n旧転倒ﾓｰﾒﾝﾄ : "
        "100.00\r\n新転倒ﾓｰﾒﾝﾄ : 216.36\r\n\r\n自動算定式に置き換えますか\r\n置き換えるとき　  "
        "「はい」\r\n置き換えないとき　「いいえ」");
    EXPECT_FLOAT_EQ(K().MtValue(), 100.0f);
    // N = 100 / 6 = 16.67; 25.00 + 16.67 / 10 = 26.667 -> 26.67; / 0.5.
    EXPECT_FLOAT_EQ(K().TentouN(), 16.67f);
    EXPECT_FLOAT_EQ(K().LineLoadTM(), 26.67f);
    EXPECT_FLOAT_EQ(K().KisoSFValue(), 53.34f);
    // "Yes" takes the current moment.
    platform.messages->QueueAnswer(kResYes);
    K().Fpage1Calc();
    EXPECT_FLOAT_EQ(K().MtValue(), 216.36f);
    EXPECT_FLOAT_EQ(K().TentouMoment(), 216.36f);
}

}  // namespace
}  // namespace zel::test
