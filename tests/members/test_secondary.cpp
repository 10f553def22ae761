// Rafter, purlin and floor-joist design: the case list, the checks against
// hand calculations, the chapters on the recorded pages, the material
// summaries and the project-file lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "../project/gene_fixture.h"
#include "chapter_capture.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "document/calc_data_check.h"
#include "materials/structure.h"
#include "materials/vqdatabase.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "model/wooddata.h"
#include "project/vqgene.h"

namespace zel {
namespace {

using test::GeneDialogTest;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// すぎ 無等級 (species 1 of the test database): Fb 2220, Fs 180, E 700000;
// 45 x 90 gives A 40.5, I 273.3, Z 60.7 (each cut to one decimal).
const char* const kRafterA = "垂木A,1.82,455,600,1000,45,90,1,すぎ 無等級,20,30,4,0,0,-1.0,0.5";

class SecondaryTest : public GeneDialogTest {
protected:
    void SetUp() override {
        GeneDialogTest::SetUp();
        Open();
        ErrJobStart();
    }
    void TearDown() override {
        ErrCollectorResetForTest();
        GeneDialogTest::TearDown();
    }
    VQTaruki& T() { return *Document()->Taruki(); }
    VQMoya& M() { return *Document()->VQMoya(); }
    VQNeda& N() { return *Document()->Neda(); }
    std::string Ng() { return ErrCollector() ? ErrCollector()->GetErrMsg(0) : ""; }
    std::string Fatal() { return ErrCollector() ? ErrCollector()->VQ_FatalError() : ""; }
    // The rafter's case n checked after the chapter's preparation.
    void Rafter(const std::string& record, std::string& text, std::string& wind, float& span) {
        T().AddDataClear();
        ASSERT_EQ(T().AddData(record, 0), 1);
        T().Material("すぎ 無等級");
        ASSERT_EQ(T().Calc(), 1);
        std::string name;
        T().Calc2(1, span, name, text, wind);
    }
};

TEST_F(SecondaryTest, RafterCaseAgainstHandCalculation) {
    // The test house lies in a heavy-snow area: γ 20 N/m² per cm, 30 cm.
    ASSERT_EQ(G().SnowZone(), 1);
    std::string text, wind;
    float span = 0;
    Rafter(kRafterA, text, wind, span);
    EXPECT_FLOAT_EQ(span, 1.82f);
    // wL = 600 × 0.455 = 273.0; M = 273 × 1.82² / 8 = 113.04, 11304 / (60.7 × 814) = 0.23.
    for (const char* line :
         {"スパン L = 1.820\r\n\r\n", "垂木ピッチ @ = 0.455\r\n\r\n",
          "B * D = 45 * 90   A = 40.5   Z = 60.7   I = 273.3\r\n\r\n\r\n\r\n",
          "[ 長期 ]\r\n\r\nw = 600 * 0.455 = 273.0 N/m\r\n\r\n",
          "M = 273.0 * 1.820^2 / 8 = 113.04 N･m", "σb/fb = 11304 / ( 60.7 * 814 ) = 0.23 < 1.0",
          "τ/fs = 1.5 * 248.4 / ( 40.5 * 66 ) = 0.14 < 1.0",
          // δ = 5 × 2.73 × 182⁴ / (384 × 700000 × 273.3) = 0.204 cm = L/893,
          // stated once, against its limit.
          "= 0.204 cm\r\nδ / L = 0.204 / 182.0 = 1 / 893",
          // Heavy snow at the project's long-term share of 70 %:
          // 273.0 + 20 × 30 × 0.70 × 0.455 = 464.1, against 1.3 × the
          // long-term stresses; M = 464.1 × 1.82² / 8 = 192.16.
          "[ 積雪時 ]\r\n\r\n長期積雪で検討する\r\n\r\n",
          "w = 273.0 + 20 * 30 * 0.70 * 0.455 = 464.1 N/m",
          "長期積雪 fb = 1.3 * 1.1 * 2220 / 3 = 1058",
          "σb/fb = 19216 / ( 60.7 * 1058 ) = 0.30 < 1.0"})
        EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
    EXPECT_FALSE(Has(text, "1 /893L"));
    EXPECT_TRUE(Has(text, "0.204 cm\r\nδ / L = 0.204 / 182.0 = 1 / 893 < 1 / " +
                              std::to_string(T().Delta_GL())))
        << text;
    EXPECT_FALSE(Has(text, "ｼｽﾃﾑ係数"));
    // Uplift (−1.0 × 1000 + 600) × 0.455 = −182.0 along the slope 1.82 × √1.16 = 1.960;
    // downward (0.5 × 1000 + 600) × 0.455 = 500.5.
    for (const char* line :
         {"[ 風圧力 ]\r\n\r\n", "< 風圧力吹き上げ時 >", "風力係数 Cmax = -1.00",
          "w = ( Cmax * q  + ﾔﾈ自重 ) * @ = ( -1.00 * 1000 + 600 ) * 0.455 = -182.0 N/m",
          "M = 182.0 * 1.960^2 / 8 = 87.40 N･m", "< 風圧力吹き下げ時 >", "風力係数 Cmax = 0.50",
          "( 0.50 * 1000 + 600 ) * 0.455 = 500.5 N/m", "M = 500.5 * 1.960^2 / 8 = 240.34 N･m"})
        EXPECT_TRUE(Has(wind, line)) << line << "\n" << wind;
    EXPECT_FALSE(Has(wind, "告示第1458号"));
    EXPECT_NEAR(T().SlopedLength(), 1.960f, 1e-4);
    EXPECT_TRUE(Ng().empty()) << Ng();
}

TEST_F(SecondaryTest, RafterCaseVariants) {
    struct Case {
        const char* record;
        std::vector<const char*> inText, notInText, inWind;
        float span;
    };
    const Case cases[] = {
        // A cantilever: M = wL²/2, Q = wL, δ = wL⁴/8EI; a negative span.
        {"片持,1.82,455,600,1000,45,90,1,すぎ 無等級,20,30,4,1,0,-1.0,0.5",
         {"M = 273.0 * 1.820^2 / 2 = 452.14 N･m", "Q = 273.0 * 1.820 = 496.86 N",
          "δ = 2.730 * 182.0^4 / ( 8 * 700000 * 273.3 )"},
         {"^2 / 8"},
         {},
         -1.82f},
        // A spacing of 10 or less is metres: 10 m, a width beyond the module.
        {"巾10,1.82,10,600,1000,45,90,1,すぎ 無等級,20,30,4,0,0,-1.0,0.5",
         {"負担巾 = 10.000", "w = 600 * 10.000 = 6000.0 N/m"},
         {"垂木ピッチ"},
         {},
         1.82f},
        // No roof load: no long-term check.
        {"無荷重,1.82,455,0,1000,45,90,1,すぎ 無等級,20,30,4,0,0,-1.0,0.5",
         {"[ 積雪時 ]"},
         {"[ 長期 ]"},
         {},
         1.82f},
        // Uplift of (0.5 × 1000 + 600) × 0.455 = 500.5 is none; the downward
        // (1.0 × 1000 + 600) × 0.455 = 728.0 follows.
        {"正圧,1.82,455,600,1000,45,90,1,すぎ 無等級,20,30,4,0,0,0.5,1.0",
         {},
         {},
         {"= 500.5 N/m\r\n\r\n吹き上げは生じない\r\n\r\n", "< 風圧力吹き下げ時 >",
          "( 1.00 * 1000 + 600 ) * 0.455 = 728.0 N/m"},
         1.82f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        std::string text, wind;
        float span = 0;
        Rafter(c.record, text, wind, span);
        EXPECT_FLOAT_EQ(span, c.span);
        for (const char* s : c.inText) EXPECT_TRUE(Has(text, s)) << s << "\n" << text;
        for (const char* s : c.notInText) EXPECT_FALSE(Has(text, s)) << s << "\n" << text;
        for (const char* s : c.inWind) EXPECT_TRUE(Has(wind, s)) << s << "\n" << wind;
    }
}

TEST_F(SecondaryTest, RafterWindLimitZeroDropsTheWindDeflections) {
    T().Delta_GPW(0);
    std::string text, wind;
    float span = 0;
    Rafter(kRafterA, text, wind, span);
    EXPECT_TRUE(Has(text, "δ = "));
    EXPECT_FALSE(Has(wind, "δ")) << wind;
    EXPECT_TRUE(Has(wind, "σb/fb"));
}

TEST_F(SecondaryTest, RafterSnowModeAndRoofShape) {
    // No snow at all: no snow block.
    G().SnowZone(0);
    G().SnowCheck(0);
    Document()->Snow35S(0);
    std::string text, wind;
    float span = 0;
    Rafter(kRafterA, text, wind, span);
    EXPECT_EQ(T().SnowMode(), 0);
    EXPECT_FALSE(Has(text, "[ 積雪時 ]"));
    // Heavy snow again, a slope of 20 寸 (63.4°) with the roof-shape
    // reduction: μb 0, no snow check.
    G().SnowZone(1);
    G().SnowRoofFactor(0);  // no fixed factor of the project
    T().KoubaiCheck(1);
    T().Yanekoubai(20);
    ASSERT_EQ(T().Calc(), 1);
    EXPECT_FLOAT_EQ(T().Mu(), 0);
    std::string name;
    T().Calc2(1, span, name, text, wind);
    EXPECT_FALSE(Has(text, "[ 積雪時 ]"));
    EXPECT_TRUE(Has(text, "[ 長期 ]"));
}

TEST_F(SecondaryTest, PeakModeOfAThirteenFieldCase) {
    std::string text, wind;
    float span = 0;
    Rafter("局部,1.82,455,600,0,45,90,1,すぎ 無等級,20,30,4,0", text, wind, span);
    VQGene& g = G();
    const float H = g.EarthHei();
    const float er = static_cast<float>(RoundHalfEven(PeakWindEr(g.WZoneSodoKubun(), H), 2));
    const float q = static_cast<float>(RoundHalfEven(0.6 * er * er * 34 * 34, 0));
    EXPECT_FLOAT_EQ(T().TopEr(), er);
    EXPECT_FLOAT_EQ(T().PeakWindLoad(), q);
    const float cm = static_cast<float>(RoundHalfEven(RoofPeakWindCoef(4, 0, 3, H), 2));
    EXPECT_FLOAT_EQ(T().PeakCoefMinus(), cm);
    EXPECT_TRUE(Has(wind, "告示第1458号にて局部風圧力で検討する")) << wind;
    EXPECT_TRUE(Has(wind, "= 0.6 * " + FormatNumber(er, "0.00") +
                              "^2 * 34^2 = " + FormatNumber(q, "0") + " N/㎡"))
        << wind;
    EXPECT_TRUE(Has(wind, "風力係数 Cmax = " + FormatNumber(cm, "0.00")));
    // In peak mode C+ is at least 0.5: the downward check always runs.
    EXPECT_GE(T().PeakCoefPlus(), 0.5f);
}

TEST_F(SecondaryTest, CaseListRules) {
    const std::string a = kRafterA;
    const std::string b = "垂木B,1.82,455,600,1000,45,105,1,すぎ 無等級,20,30,4,0,0,-1.0,0.5";
    // Rafters: a listed text is refused on appending, any text replaces.
    EXPECT_EQ(T().AddData(a, 0), 1);
    EXPECT_EQ(T().AddData(a, 0), 0);
    EXPECT_EQ(T().AddData(b, 0), 2);
    EXPECT_EQ(T().AddData(a, 2), 2);
    EXPECT_EQ(T().GetAddData(2), a);
    EXPECT_EQ(T().AddData(b, 3), 0);
    EXPECT_EQ(T().AddData(b, -1), 0);
    EXPECT_EQ(T().AddDataName(1), "垂木A");
    EXPECT_EQ(T().AddDataName(3), "");
    EXPECT_EQ(T().AddDataDel(1), 1);
    EXPECT_EQ(T().AddDataDel(5), 0);
    EXPECT_EQ(T().AddCount(), 1);
    // Purlins and joists refuse a listed text also when replacing.
    const std::string p1 = "母屋A,1.82,1.365,600,1000,105,105,1,すぎ 無等級,0,20,30,0";
    const std::string p2 = "母屋B,1.82,1.365,600,1000,105,120,1,すぎ 無等級,0,20,30,0";
    EXPECT_EQ(M().AddData(p1, 0), 1);
    EXPECT_EQ(M().AddData(p2, 0), 2);
    EXPECT_EQ(M().AddData(p1, 2), 0);
    EXPECT_EQ(M().GetAddData(2), p2);
    EXPECT_EQ(N().AddData("根太,1.82,303,1800,45,60,1,すぎ 無等級,0", 0), 1);
    EXPECT_EQ(N().AddData("根太,1.82,303,1800,45,60,1,すぎ 無等級,0", 1), 0);
}

TEST_F(SecondaryTest, RafterChapterOfAnEmptyListMakesTheStandardCase) {
    test::ChapterCapture capture;
    T().Material("すぎ 無等級");
    ASSERT_EQ(T().AddCount(), 0);
    EXPECT_GT(T().PrintOut(-1, 0, ""), 0);
    ASSERT_EQ(T().AddCount(), 1);
    // Span 1.5 modules, spacing half a module in metres, the project's roof
    // load (640), slope and snow.
    EXPECT_EQ(T().GetAddData(1), "標準垂木,1.365,0.455,640,0,45,90,1,すぎ 無等級," +
                                     ShortestText(G().SnowUnitWeight()) + "," +
                                     ShortestText(G().SnowHeight()) + ",4,0");
    capture.engine->EndDoc();
    const std::string texts = capture.Texts(0);
    EXPECT_TRUE(Has(texts, "垂木の設計\n")) << texts;
    EXPECT_TRUE(Has(texts, "[ 標準垂木 ]\n"));
    EXPECT_TRUE(Has(texts, "垂木ピッチ @ = 0.455\n"));
    EXPECT_EQ(capture.titles, std::vector<std::string>{"垂木の設計"});
}

// A case printed on the standard values because no case was entered
// carries a check line naming the kind, the case, the spans it took and
// where cases are set: the rafter's 1.5 modules (module 0.91), the
// project file's standard purlin (MOYA =1.820,700.000,0.455,…), one module
// for a joist without floors. A case the user set carries none.
TEST_F(SecondaryTest, CasesOnTheInitialValuesCarryTheirCheckLine) {
    const std::string tail = ") で検定しています\r\n  (計算(C) → 部材計算(M) → ";
    struct Case {
        const char* what;
        std::function<void()> print;
        std::string line;  // "" none
    };
    // The member's print with `record` as its only case (none: no case).
    const auto printed = [](auto member, const char* record, bool spanless = false) {
        return [member, record, spanless] {
            member().Material("すぎ 無等級");
            // A joist without floors or a pitch of its own.
            if (spanless) {
                member().Span(0);
                member().Pit(0);
            }
            if (record) {
                ASSERT_EQ(member().AddData(record, 0), 1);
            }
            member().PrintOut(-1, 0, "");
        };
    };
    const auto rafter = [&](const char* record) { return printed([this]() -> auto& { return T(); }, record); };
    const auto purlin = [&](const char* record) { return printed([this]() -> auto& { return M(); }, record); };
    const auto joist = [&](const char* record) {
        return printed([this]() -> auto& { return N(); }, record, true);
    };
    const Case cases[] = {
        {"rafter, no case", rafter(nullptr),
         "確認: 垂木 [ 標準垂木 ] は検討ケースの入力がなく、標準の値 (スパン L = 1.365 m" + tail + "垂木(T)"},
        // Made by an earlier print and kept in the file, on the snow of then.
        {"rafter, the standard case of a file", rafter("標準垂木,1.365,0.455,640,0,45,90,1,すぎ 無等級,10,50,4,0"),
         "確認: 垂木 [ 標準垂木 ] は検討ケースの入力がなく、標準の値 (スパン L = 1.365 m" + tail + "垂木(T)"},
        // Changed in the dialog, which writes 16 fields.
        {"rafter, the standard case set", rafter("標準垂木,2.73,0.455,640,0,45,90,1,すぎ 無等級,20,30,4,0,1,-1.5,0.5"), ""},
        {"rafter, a case entered", rafter(kRafterA), ""},
        {"purlin, no case", purlin(nullptr),
         "確認: 母屋 [ 標準母屋 ] は検討ケースの入力がなく、標準の値 (スパン L = 1.820 m, 垂木スパン L = 0.455 m" +
             tail + "母屋(M)"},
        {"purlin, a case entered", purlin("母屋A,2.73,1.82,640,1000,105,105,1,すぎ 無等級,0,20,30,0,0,-1.0,0.5"), ""},
        {"joist, no case", joist(nullptr),
         "確認: 根太 [ 床根太 ] は検討ケースの入力がなく、標準の値 (スパン L = 0.910 m" + tail + "根太(N)"},
        // The dialog keeps the name and the ten fields: the values tell.
        {"joist, the standard case set", joist("床根太,1.82,455,1800,50,105,1,すぎ 無等級,0,0"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ChapterCapture capture;
        T().AddDataClear();
        M().AddDataClear();
        N().AddDataClear();
        ErrJobStart();
        c.print();
        const std::string checks = ErrCollector()->CheckMsg();
        if (c.line.empty()) {
            EXPECT_FALSE(Has(checks, "確認:")) << checks;
        } else {
            EXPECT_TRUE(Has(checks, c.line)) << checks;
            // The result page's own: no chapter holds it.
            bool runOwn = false;
            for (const VQError::Raised& r : ErrCollector()->RaisedSince(0))
                runOwn = runOwn || (r.check && r.finding.home.RunOnly() && Has(r.finding.text, c.line));
            EXPECT_TRUE(runOwn);
        }
        // The chapter prints its case as specified.
        capture.engine->EndDoc();
        EXPECT_FALSE(Has(capture.Texts(0), "確認:"));
    }
}

TEST_F(SecondaryTest, UnregisteredRafterSpeciesPrintsNothing) {
    test::ChapterCapture capture;
    T().Material("ないもの");
    EXPECT_EQ(T().PrintOut(-1, 0, ""), 0);
    EXPECT_TRUE(capture.titles.empty());
    EXPECT_TRUE(Has(Fatal(), "垂木使用材料：ないもの がデータベースに登録されていません。"))
        << Fatal();
    // A case whose species lies beyond the table is skipped with a message.
    T().Material("すぎ 無等級");
    T().AddData("範囲外,1.82,455,600,1000,45,90,99,なし,20,30,4,0", 0);
    ASSERT_EQ(T().Calc(), 1);
    float span = 0;
    std::string name, text, wind;
    T().Calc2(1, span, name, text, wind);
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(Has(Ng(), "垂木：ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。"));
}

TEST_F(SecondaryTest, PurlinLoadsAndCoefficients) {
    test::ChapterCapture capture;
    // Load width 1.365: uplift (−0.8 × 1000 + 600) × 1.365 = −273, downward
    // (0.6 × 1000 + 600) × 1.365 = 1638, whole numbers.
    M().AddData("母屋A,1.82,1.365,600,1000,105,105,1,すぎ 無等級,0,20,30,0,0,-0.8,0.6", 0);
    M().AddData("母屋B,1.82,1365,600,1000,105,105,1,すぎ 無等級,0,20,30,0", 0);
    M().Material("すぎ 無等級");
    EXPECT_GT(M().PrintOut(-1, 0, "  母屋の検討"), 0);
    // The chapter ends its last page.
    EXPECT_FALSE(capture.engine->PageHasContent());
    capture.engine->EndDoc();
    const std::string texts = capture.Texts(0);
    EXPECT_TRUE(Has(texts, "母屋の検討\n")) << texts;
    EXPECT_TRUE(Has(texts, "垂木スパン L = 1.365\n"));
    EXPECT_TRUE(Has(texts, "( -0.80 * 1000 + 600 ) * 1.365 = -273.0 N/m\n")) << texts;
    EXPECT_TRUE(Has(texts, "( 0.60 * 1000 + 600 ) * 1.365 = 1638.0 N/m\n")) << texts;
    // w = 600 × 1.365 = 819.0 long-term.
    EXPECT_TRUE(Has(texts, "w = 600 * 1.365 = 819.0 N/m\n"));
    // A heavy-snow area: the snow case is long-term, fb = 1.3 × 2220 × 1.1
    // / 3 = 1058.2 and fs = 1.3 × 66 = 85.8 against 105 x 105 (A 110.25 printed 110.2,
    // Z 192.9).
    EXPECT_TRUE(Has(texts, "長期積雪で検討する")) << texts;
    EXPECT_TRUE(Has(texts, " / ( 192.9 * 1058 ) = ")) << texts;
    EXPECT_TRUE(Has(texts, " / ( 110.2 * 86 ) = ")) << texts;
    // The 13-field case after the 16-field one: the project slope's peak
    // coefficients come back only with the next preparation; its peak
    // pressure is the purlin's WindLoad.
    EXPECT_TRUE(Has(texts, "告示第1458号にて局部風圧力で検討する"));
    EXPECT_FLOAT_EQ(M().CoefMinus(), -0.8f);
    VQGene& g = G();
    const float er = static_cast<float>(RoundHalfEven(PeakWindEr(3, g.EarthHei()), 2));
    EXPECT_FLOAT_EQ(M().WindLoad(), static_cast<float>(RoundHalfEven(0.6 * er * er * 34 * 34, 0)));
}

TEST_F(SecondaryTest, PurlinThirteenFieldsTakeTheProjectSlope) {
    test::ChapterCapture capture;
    M().AddData("母屋B,1.82,1.365,600,1000,105,105,1,すぎ 無等級,0,20,30,0", 0);
    M().Material("すぎ 無等級");
    M().PrintOut(-1, 0, "");
    const float H = G().EarthHei();
    EXPECT_FLOAT_EQ(M().CoefMinus(),
                    static_cast<float>(RoundHalfEven(RoofPeakWindCoef(4, 0, 3, H), 2)));
    EXPECT_FLOAT_EQ(M().CoefPlus(),
                    static_cast<float>(RoundHalfEven(RoofPeakWindCoef(4, 1, 3, H), 2)));
    // A 16-field case with the peak flag takes its own coefficients.
    M().AddData("母屋C,1.82,1.365,600,1000,105,105,1,すぎ 無等級,0,20,30,0,1,-2.5,0.7", 0);
    float span = 0;
    std::string name, text;
    M().Calc2(2, span, name, text);
    EXPECT_FLOAT_EQ(M().CoefMinus(), -2.5f);
    EXPECT_FLOAT_EQ(M().CoefPlus(), 0.7f);
    EXPECT_TRUE(Has(text, "風力係数 Cmax = -2.50"));
    EXPECT_TRUE(Has(text, "* " + FormatNumber(M().WindLoad(), "0") + " + 600 )"));
}

TEST_F(SecondaryTest, PurlinWithoutSnowLoadInAHeavySnowArea) {
    test::ChapterCapture capture;
    M().AddData("母屋A,1.82,1.365,600,1000,105,105,1,すぎ 無等級,0,20,30,0,0,-0.8,0.6", 0);
    M().Material("すぎ 無等級");
    M().KoubaiCheck(1);
    G().SnowRoofFactor(0);
    G().Yanekoubai(20);  // 63.4°: no snow on the roof
    M().PrintOut(-1, 0, "");
    capture.engine->EndDoc();
    const std::string texts = capture.Texts(0);
    EXPECT_FLOAT_EQ(M().Mu(), 0);
    EXPECT_FALSE(Has(texts, "[ 積雪時 ]")) << texts;
    EXPECT_TRUE(Has(texts, "[ 長期 ]"));
    // Without a species the chapter prints nothing.
    M().Material("");
    ErrJobStart();
    EXPECT_EQ(M().PrintOut(0, 0, ""), 0);
    EXPECT_TRUE(Has(Fatal(), "母屋使用材料 が登録されていません。"));
}

// The snow block that rafters and purlins print alike, over both kinds, the
// two terms, the project's share of the term and the roof-shape factor. The
// project's shares are 60 % long-term and 30 % short-term here; γ 20 per
// cm, 30 cm on the roof. Each block is followed by the check under its
// load, against 1.3 × the long-term fb (1058) or 0.8 × the short-term fb
// (1184); Z 60.7 for 45 x 90, 192.9 for 105 x 105.
TEST_F(SecondaryTest, RoofSnowBlockOfRaftersAndPurlins) {
    struct Case {
        bool purlin, heavy, share;
        float roofFactor;  // 0: no roof-shape factor
        const char* record;
        const char* block;
        const char* check;
    };
    const Case cases[] = {
        // wL = 600 × 0.455 = 273.0; 273.0 + 20 × 30 × 0.60 × 0.455 = 436.8.
        {false, true, true, 0, kRafterA,
         "[ 積雪時 ]\r\n\r\n長期積雪で検討する\r\n\r\n"
         "w = 273.0 + 20 * 30 * 0.60 * 0.455 = 436.8 N/m\r\n\r\nM = 436.8 * 1.820^2 / 8",
         " / ( 60.7 * 1058 ) = "},
        // μ 0.5: 273.0 + 20 × 30 × 0.455 × 0.5 = 409.5, the whole snow.
        {false, true, false, 0.5f, kRafterA,
         "[ 積雪時 ]\r\n\r\n長期積雪で検討する    屋根形状係数　0.500\r\n\r\n"
         "w = 273.0 + 20 * 30 * 0.455 * 0.500 = 409.5 N/m\r\n\r\nM = 409.5 * ",
         " / ( 60.7 * 1058 ) = "},
        // Short-term on a width of 1 m: 600.0 + 20 × 30 × 0.30 × 1 = 780.0.
        {false, false, true, 0, "巾1,1.82,1.0,600,1000,45,90,1,すぎ 無等級,20,30,4,0,0,-1.0,0.5",
         "[ 積雪時 ]\r\n\r\n短期積雪で検討する\r\n\r\n"
         "w = 600.0 + 20 * 30 * 0.30 * 1.000 = 780.0 N/m\r\n\r\nM = 780.0 * ",
         " / ( 60.7 * 1184 ) = "},
        // wL = 600 × 1.365 = 819.0, and as much snow: 1638.0.
        {true, true, false, 0, "母屋A,1.82,1.365,600,1000,105,105,1,すぎ 無等級,0,20,30,0,0,-0.8,0.6",
         "[ 積雪時 ]\r\n\r\n長期積雪で検討する\r\n\r\n"
         "w = 819.0 + 20 * 30 * 1.365 = 1638.0 N/m\r\n\r\nM = 1638.0 * ",
         " / ( 192.9 * 1058 ) = "},
        {true, false, true, 0, "母屋S,1.82,1.0,600,1000,105,105,1,すぎ 無等級,0,20,30,0,0,-0.8,0.6",
         "[ 積雪時 ]\r\n\r\n短期積雪で検討する\r\n\r\n"
         "w = 600.0 + 20 * 30 * 0.30 * 1.000 = 780.0 N/m\r\n\r\nM = 780.0 * ",
         " / ( 192.9 * 1184 ) = "},
        // 600.0 + 20 × 30 × 0.60 × 1 × 0.5 = 780.0.
        {true, true, true, 0.5f, "母屋M,1.82,1.0,600,1000,105,105,1,すぎ 無等級,0,20,30,0,0,-0.8,0.6",
         "[ 積雪時 ]\r\n\r\n長期積雪で検討する    屋根形状係数　0.500\r\n\r\n"
         "w = 600.0 + 20 * 30 * 0.60 * 1.000 * 0.500 = 780.0 N/m\r\n\r\nM = 780.0 * ",
         " / ( 192.9 * 1058 ) = "},
    };
    G().SnowLpercent(60);
    G().SnowSpercent(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // Heavy snow, or the project's own snow check: short-term.
        G().SnowZone(c.heavy ? 1 : 0);
        G().SnowCheck(c.heavy ? 0 : 1);
        G().SnowRoofFactor(c.roofFactor);
        const int16_t share = c.share ? 1 : 0, shape = c.roofFactor != 0 ? 1 : 0;
        std::string text;
        if (c.purlin) {
            M().SnowCheck(share);
            M().KoubaiCheck(shape);
            M().Material("すぎ 無等級");
            M().AddDataClear();
            ASSERT_EQ(M().AddData(c.record, 0), 1);
            test::ChapterCapture capture;
            ASSERT_GT(M().PrintOut(-1, 0, ""), 0);
            float span = 0;
            std::string name;
            M().Calc2(1, span, name, text);
        } else {
            T().SnowCheck(share);
            T().KoubaiCheck(shape);
            std::string wind;
            float span = 0;
            Rafter(c.record, text, wind, span);
        }
        const size_t at = text.find(c.block);
        ASSERT_NE(at, std::string::npos) << c.block << "\n" << text;
        EXPECT_NE(text.find(c.check, at), std::string::npos) << c.check << "\n" << text;
    }
}

// The purlin's wind block as the rafter's: an uplift that is none, and the
// downward pressure checked over the level span (a rafter's along the
// slope). (0.5 × 1000 + 600) × 1.365 = 1501.5, whole 1502; (1.0 × 1000 +
// 600) × 1.365 = 2184.
TEST_F(SecondaryTest, PurlinWindBlockWithoutUplift) {
    M().Material("すぎ 無等級");
    M().AddData("正圧,1.82,1.365,600,1000,105,105,1,すぎ 無等級,0,20,30,0,0,0.5,1.0", 0);
    test::ChapterCapture capture;
    ASSERT_GT(M().PrintOut(-1, 0, ""), 0);
    float span = 0;
    std::string name, text;
    M().Calc2(1, span, name, text);
    for (const char* part :
         {"[ 風圧力 ]\r\n\r\nq = 0.6 * Er^2 * Vo^2 = 0.6 * ",
          "< 風圧力吹き上げ時 >\r\n\r\n風力係数 Cmax = 0.50\r\n\r\n"
          "w = ( Cmax * q  + ﾔﾈ自重 ) * @ = ( 0.50 * 1000 + 600 ) * 1.365 = 1502.0 N/m\r\n\r\n"
          "吹き上げは生じない\r\n\r\n",
          "< 風圧力吹き下げ時 >\r\n\r\n風力係数 Cmax = 1.00\r\n\r\n"
          "w = ( Cmax * q  + ﾔﾈ自重 ) * @ = ( 1.00 * 1000 + 600 ) * 1.365 = 2184.0 N/m\r\n\r\n"
          "M = 2184.0 * 1.820^2 / 8"})
        EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
}

TEST_F(SecondaryTest, JoistCaseAgainstHandCalculation) {
    // w = 1800 × 303 / 1000 = 545.4; 45 x 60: A 27.0, I 81.0, Z 27.0;
    // M = 545.4 × 1.82² / 8 = 225.82 against 27.0 × 814: 1.03, over.
    N().AddData("床根太A,1.82,303,1800,45,60,1,すぎ 無等級,0", 0);
    float span = 0;
    std::string text;
    N().Calc2(1, span, text);
    EXPECT_FLOAT_EQ(span, 1.82f);
    for (const char* line :
         {"[ 床根太A ]\r\n\r\nスパン L = 1.820\r\n\r\n根太間隔 @ = 303\r\n\r\n",
          "B * D = 45 * 60   A = 27.0   Z = 27.0   I = 81.0\r\n\r\nw = 1800 * 0.303 = 545.4 N/m",
          "σb/fb = 22582 / ( 27.0 * 814 ) = 1.03 > 1.0", " cm\r\nδ / L = "})
        EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
    // δ = 5 × 5.454 × 182⁴ / (384 × 700000 × 81.0) = 1.374 cm = L/132,
    // beside its limit L/n.
    const std::string limit = std::to_string(N().Delta_GL());
    EXPECT_TRUE(Has(text, "= 1.374 cm\r\nδ / L = 1.374 / 182.0 = 1 / 132 > 1 / " + limit))
        << text;
    // Each finding names its case and where the case is mended.
    EXPECT_TRUE(Has(Ng(), "●根太：[ 床根太A ]で曲げ応力度がｵｰﾊﾞｰしている。\r\n  (計算(C) → "
                          "部材計算(M) → 根太(N) の [ 床根太A ] で\r\n   断面・根太間隔・荷重を"
                          "見直してください)"))
        << Ng();
    EXPECT_TRUE(Has(Ng(), "●根太：[ 床根太A ]でたわみが制限値をｵｰﾊﾞｰしている。")) << Ng();
    // Load kind 2 with the plywood factor 1.25: 0.8 × 1480 × 1.25 = 1480,
    // 0.8 × 120 × 1.25 = 120, and the short-term snow limit.
    Document()->CalcCondition_Neda(1);
    N().AddData("床根太S,1.82,303,1800,45,60,1,すぎ 無等級,0,2", 0);
    text = "床根太S";
    N().Calc2(2, span, text);
    EXPECT_TRUE(Has(text, "短期積雪 fb = 0.8 * 2 * 2220 / 3 = 1184 N/cm^2")) << text;
    EXPECT_TRUE(Has(text, "ｼｽﾃﾑ係数 = 1.25   構造用合板同等以上"));
    EXPECT_TRUE(Has(text, "σb/fb = 22582 / ( 27.0 * 1480 ) = 0.57 < 1.0")) << text;
    EXPECT_TRUE(Has(text, "τ/fs = 1.5 * 496.3 / ( 27.0 * 120 ) = 0.23 < 1.0")) << text;
    EXPECT_FALSE(Has(text, "長期 fb"));
    // Load kind 1, long-term snow, same factor: fb = 1.3 × 814 × 1.25 =
    // 1322.75 -> 1323, fs = 1.3 × 66 × 1.25 = 107.25 -> 107; 22582 / (27.0
    // × 1323) = 0.632, 1.5 × 496.3 / (27.0 × 107) = 0.258.
    N().AddData("床根太L,1.82,303,1800,45,60,1,すぎ 無等級,0,1", 0);
    text = "床根太L";
    N().Calc2(3, span, text);
    EXPECT_TRUE(Has(text, "σb/fb = 22582 / ( 27.0 * 1323 ) = 0.63 < 1.0")) << text;
    EXPECT_TRUE(Has(text, "τ/fs = 1.5 * 496.3 / ( 27.0 * 107 ) = 0.26 < 1.0")) << text;
}

TEST_F(SecondaryTest, JoistLimitZeroTakesTheLimitShown) {
    N().LetDeltaValue("0,300,225");
    EXPECT_EQ(N().GetDeltaValue(), "0,300,225");
    // The getter shows the database's limit (its default 600 where that is
    // 0 too), and the check takes it: the deflection is still checked.
    const int16_t shown = MaterialDatabase()->Delta_Neda_GL() != 0
                              ? MaterialDatabase()->Delta_Neda_GL()
                              : int16_t{600};
    EXPECT_EQ(N().Delta_GL(), shown);
    N().AddData("床根太A,1.82,303,1800,45,105,1,すぎ 無等級,0", 0);
    float span = 0;
    std::string text;
    N().Calc2(1, span, text);
    EXPECT_TRUE(Has(text, "σb/fb")) << text;
    EXPECT_TRUE(Has(text, "δ")) << text;
}

TEST_F(SecondaryTest, JoistWithoutSectionIsReportedNotPassed) {
    N().AddData("床根太0,1.82,303,1800,45,0,1,すぎ 無等級,0", 0);
    float span = 0;
    std::string text;
    N().Calc2(1, span, text);
    // Printed as not checked.
    EXPECT_TRUE(Has(text, "[ 床根太0 ]\r\n\r\nスパン L = 1.820")) << text;
    EXPECT_TRUE(Has(text, "未検討")) << text;
    EXPECT_TRUE(Has(Ng(), "床根太0")) << Ng();
    EXPECT_TRUE(Has(Ng(), "検討できません")) << Ng();
}

// A stored case (read from a file) with a span of 0 or less or a negative
// load prints as not checked with its finding, never as a pass.
TEST_F(SecondaryTest, StoredCaseWithoutSpanOrWithNegativeLoadIsNotChecked) {
    struct Case {
        const char* kind;
        const char* record;
        const char* why;
    };
    const char* const span = "未検討 : スパンが 0 以下のため検討できません。";
    const char* const load = "未検討 : 荷重が負のため検討できません。";
    const Case cases[] = {
        {"joist", "根太0,0,303,2140,45,120,1,すぎ 無等級,0", span},
        {"joist", "根太負,-1.82,303,2140,45,120,1,すぎ 無等級,0", span},
        {"joist", "根太荷重負,1.82,303,-2140,45,120,1,すぎ 無等級,0", load},
        {"rafter", "垂木0,0,455,600,1000,45,90,1,すぎ 無等級,20,30,4,0,0,-1.0,0.5", span},
        {"rafter", "垂木荷重負,1.82,455,-640,1000,45,90,1,すぎ 無等級,20,30,4,0,0,-1.0,0.5", load},
        {"purlin", "母屋0,0,1.365,600,1000,105,105,1,すぎ 無等級,0,20,30,0,0,-1.0,0.5", span},
        {"purlin", "母屋荷重負,1.82,1.365,-640,1000,105,105,1,すぎ 無等級,0,20,30,0,0,-1.0,0.5",
         load},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ErrJobStart();
        std::string text, wind, name;
        float L = 0;
        const std::string kind = c.kind;
        if (kind == "joist") {
            N().AddDataClear();
            ASSERT_EQ(N().AddData(c.record, 0), 1);
            N().Calc2(1, L, text);
        } else if (kind == "rafter") {
            Rafter(c.record, text, wind, L);
        } else {
            M().AddDataClear();
            ASSERT_EQ(M().AddData(c.record, 0), 1);
            M().Material("すぎ 無等級");
            M().Calc2(1, L, name, text);
        }
        EXPECT_TRUE(Has(text, c.why)) << text;
        EXPECT_FALSE(Has(text, "σb/fb")) << text;
        EXPECT_EQ(wind, "");
        const std::string caseName = std::string(c.record).substr(0, std::string(c.record).find(','));
        EXPECT_TRUE(Has(Ng(), "：[ " + caseName + " ] の" + std::string(c.why).substr(12)))
            << Ng();
    }
}

// A rafter whose uplift governs prints no downward block unless the
// downward check failed: a failure the findings name stands in the chapter.
TEST_F(SecondaryTest, FailedDownwardWindCheckIsPrinted) {
    // A 10 m rafter: uplift (-2.0 x 1000 + 600) x 0.455 = -637.0 is larger
    // than the downward (0.5 x 1000 + 600) x 0.455 = 500.5, yet over
    // 10.770 m along the slope the downward check fails as well:
    // M = 500.5 x 10.770^2 / 8 = 7257 N･m against 60.7 x 1.1 x 2220 x 2 / 3.
    std::string text, wind;
    float span = 0;
    Rafter("長垂木,10,455,600,1000,45,90,1,すぎ 無等級,20,30,4,0,0,-2.0,0.5", text, wind, span);
    EXPECT_TRUE(Has(Ng(), "垂木の< 風圧力吹き下げ時 >で曲げ応力度がｵｰﾊﾞｰしている。")) << Ng();
    EXPECT_TRUE(Has(wind, "< 風圧力吹き下げ時 >\r\n\r\n風力係数 Cmax = 0.50")) << wind;
    EXPECT_TRUE(Has(wind, "( 0.50 * 1000 + 600 ) * 0.455 = 500.5 N/m")) << wind;
    // A short rafter whose uplift governs and whose downward check passes:
    // the block is left out as before.
    ErrJobStart();
    Rafter("短垂木,1.82,455,200,1000,45,90,1,すぎ 無等級,20,30,4,0,0,-1.0,0.3", text, wind, span);
    // Uplift (-1000 + 200) x 0.455 = -364.0, downward (300 + 200) x 0.455 = 227.5.
    EXPECT_FALSE(Has(Ng(), "吹き下げ時")) << Ng();
    EXPECT_TRUE(Has(wind, "= -364.0 N/m")) << wind;
    EXPECT_FALSE(Has(wind, "< 風圧力吹き下げ時 >")) << wind;
}

// A failed check of a rafter or purlin keeps its specified sentence and is
// followed by the line that names the case and where it is mended, as the
// joist's; two cases failing the same check are two findings. Heavy snow
// of 300 cm at 20 N/m² per cm and the long-term share of 70 %:
// rafter 273.0 + 20 × 300 × 0.70 × 0.455 = 2184.0 N/m, M = 2184 × 1.82² / 8
// = 904.29 N･m against 60.7 × 1058: 1.41; the purlin's 20 × 300 × 1.82
// over 3.64 m against 105 × 105 (Z 192.9): far over.
TEST_F(SecondaryTest, RafterAndPurlinFindingsNameTheirCase) {
    const auto mended = [](const std::string& first, const std::string& menu,
                           const std::string& name, const std::string& what) {
        return first + "\r\n  (計算(C) → 部材計算(M) → " + menu + " の [ " + name + " ] で\r\n   " +
               what + "を見直してください)\r\n";
    };
    T().AddDataClear();
    T().Material("すぎ 無等級");
    ASSERT_EQ(T().AddData("雪垂木,1.82,455,600,1000,45,90,1,すぎ 無等級,20,300,4,0,0,-1.0,0.5", 0), 1);
    ASSERT_EQ(T().AddData("雪垂木2,1.82,455,600,1000,45,90,1,すぎ 無等級,20,300,4,0,0,-1.0,0.6", 0), 2);
    ASSERT_EQ(T().Calc(), 1);
    for (int16_t n = 1; n <= 2; ++n) {
        float span = 0;
        std::string name, text, wind;
        T().Calc2(n, span, name, text, wind);
        EXPECT_TRUE(Has(text, " / ( 60.7 * 1058 ) = 1.41 > 1.0")) << text;
    }
    // The purlin through its chapter, which prepares the snow.
    test::ChapterCapture capture;
    M().AddDataClear();
    M().Material("すぎ 無等級");
    ASSERT_EQ(M().AddData("雪母屋,3.64,1.82,600,1000,105,105,1,すぎ 無等級,0,20,300,0,0,-1.0,0.5", 0), 1);
    M().PrintOut(-1, 0, "");
    const std::string ng = Ng();
    for (const char* rafter : {"雪垂木", "雪垂木2"})
        EXPECT_TRUE(Has(ng, mended("●垂木の長期積雪荷重で曲げ応力度がｵｰﾊﾞｰしている。", "垂木(T)",
                                   rafter, "断面・垂木ピッチ・荷重")))
            << ng;
    EXPECT_TRUE(Has(ng, mended("●母屋の長期積雪荷重で曲げ応力度がｵｰﾊﾞｰしている。", "母屋(M)", "雪母屋",
                               "断面・母屋スパン・垂木スパン・荷重")))
        << ng;
}

// The span figure of a case stays in its box left of the case text,
// however long or steep the span: no line of it reaches the text column
// (x 50 for joists, 55 for rafters, past the margin of 20) and a rafter's
// figure rises at most 30 mm over its 30 mm run (a 12-寸 roof over 4.55 m
// would rise 36 mm at the 30 mm the run is drawn).
TEST_F(SecondaryTest, SpanFiguresStayInTheirBoxBesideTheText) {
    struct Case {
        const char* what;
        bool joist;
        const char* record;
        float textX;
    };
    const Case cases[] = {
        {"joist 1.82", true, "一,1.82,303,1800,45,105,1,すぎ 無等級,0,0", 70},
        {"joist 5.46", true, "二,5.46,303,1800,45,105,1,すぎ 無等級,0,0", 70},
        {"joist 10.92", true, "三,10.92,303,1800,45,105,1,すぎ 無等級,0,0", 70},
        {"rafter 4.55 at 12 寸", false,
         "急,4.55,455,600,1000,45,105,1,すぎ 無等級,20,30,12,0,0,-1.0,0.5", 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ChapterCapture capture;
        if (c.joist) {
            N().AddDataClear();
            N().AddData(c.record, 0);
            N().PrintOut(-1, 0, "");
        } else {
            T().AddDataClear();
            T().AddData(c.record, 0);
            T().Material("すぎ 無等級");
            T().PrintOut(-1, 0, "");
        }
        capture.engine->EndDoc();
        const auto& pages = capture.out->delivered.at(0).doc.pages;
        ASSERT_FALSE(pages.empty());
        float top = 1e9f, bottom = -1e9f;
        int lines = 0;
        for (const auto& i : pages[0].items) {
            const auto* l = std::get_if<PrintLineItem>(&i);
            // Rules across the page are the page's, not the figure's.
            if (!l || std::fabs(l->x2 - l->x1) > 100) continue;
            ++lines;
            EXPECT_LT(std::max(l->x1, l->x2), c.textX) << l->x1 << " " << l->x2;
            if (!c.joist && l->y1 < 150) {  // the first figure, above the wind block
                top = std::min({top, l->y1, l->y2});
                bottom = std::max({bottom, l->y1, l->y2});
            }
        }
        EXPECT_GT(lines, 5);
        // The band 3 mm above the member, 4 mm to its low end, the rise and
        // the dimension 10 mm below: at most 3 + 4 + 30 + 10.
        if (!c.joist) {
            EXPECT_LE(bottom - top, 47.01f);
        }
        for (const auto& i : pages[0].items) {
            if (const auto* t = std::get_if<PrintTextItem>(&i); t && t->text == "10.920") {
                EXPECT_LT(t->x, c.textX);
            }
        }
    }
}

// At most three cases a page, and a case never split over two: a page that
// cannot hold the next case whole ends before it. With the deflection
// against its limit a case takes 24 lines of 9 pt, and a page holds two.
TEST_F(SecondaryTest, JoistChapterCasesWholeOnTheirPage) {
    test::ChapterCapture capture;
    const char* names[] = {"一", "二", "三", "四"};
    for (const char* n : names)
        N().AddData(std::string(n) + ",1.82,303,1800,45,105,1,すぎ 無等級,0,0", 0);
    N().PrintOut(-1, 0, "");
    capture.engine->EndDoc();
    const auto& pages = capture.out->delivered.at(0).doc.pages;
    auto pageOf = [&](const std::string& text) {
        for (size_t p = 0; p < pages.size(); ++p)
            for (const auto& i : pages[p].items)
                if (const auto* t = std::get_if<PrintTextItem>(&i); t && t->text == text)
                    return static_cast<int>(p);
        return -1;
    };
    ASSERT_EQ(pages.size(), 2u);
    const int want[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pageOf(std::string("[ ") + names[i] + " ]"), want[i]) << names[i];
    EXPECT_EQ(pageOf("根太の設計"), 0);
    // Each case's last line on the page of its name, and no text below the
    // print area but the footer.
    int lastLines = 0;
    const float bottom = capture.engine->PrintAreaY() + capture.engine->TopMargin();
    for (size_t p = 0; p < pages.size(); ++p)
        for (const auto& i : pages[p].items) {
            const auto* t = std::get_if<PrintTextItem>(&i);
            if (!t || t->text.starts_with("Page") || t->text.starts_with("ZEL-WOOD3")) continue;
            EXPECT_LE(t->y, bottom) << t->text;
            lastLines += t->text.starts_with("δ / L = ") ? 1 : 0;
            if (t->text.starts_with("δ / L = ")) {
                EXPECT_EQ(static_cast<int>(p), want[lastLines - 1]) << lastLines;
            }
        }
    EXPECT_EQ(lastLines, 4);
}

TEST_F(SecondaryTest, JoistStandardCase) {
    // No floor panels: no span of its own; the standard case takes a module
    // at half a module's spacing.
    N().Span(0);
    N().Pit(0);
    EXPECT_FLOAT_EQ(VQNeda::NedaMaxSpan(kind::kFlor, &G()), 0);
    EXPECT_FLOAT_EQ(VQNeda::NedaMaxSpan(kind::kColm, &G()), -1);
    N().AddDataInit();
    EXPECT_EQ(CaseFields(N().GetAddData(1)).Text(1), "床根太");
    EXPECT_EQ(CaseFields(N().GetAddData(1)).Text(2), "0.910");
    EXPECT_EQ(CaseFields(N().GetAddData(1)).Text(3), "455");
    EXPECT_EQ(CaseFields(N().GetAddData(1)).Count(), 10u);
    N().AddDataClear();
    gModel.StoreyCount = 3;
    N().AddDataInit();
    EXPECT_EQ(N().AddDataName(1), "２，３階 床根太");
}

TEST_F(SecondaryTest, MaterialSummaries) {
    EXPECT_EQ(T().UseMaterialMaxIndex(), 0);
    T().AddData(kRafterA, 0);
    T().AddData("垂木B,1.82,455,600,1000,45,105,3,からまつ 無等級,20,30,4,0,0,-1.0,0.5", 0);
    T().AddData("垂木C,2.73,455,600,1000,45,105,3,からまつ 無等級,20,30,4,0,0,-1.0,0.5", 0);
    EXPECT_EQ(T().UseMaterialMaxIndex(), 3);
    // Names padded to 32 bytes: すぎ 無等級 is 11, からまつ 無等級 15.
    const std::string pad(32 - 11, ' ');
    EXPECT_EQ(T().UseMatrialList("柱"), "柱\r\nすぎ 無等級" + pad + "45x90\r\n" +
                                            "からまつ 無等級" + std::string(32 - 15, ' ') +
                                            "45x105\r\n");
    // With no cases the standard joist stands for them; without a section
    // of its own it is 50 x 105.
    N().Material("すぎ 無等級");
    N().BDb(0);
    N().BDd(0);
    EXPECT_EQ(N().UseMatrialList(""), "すぎ 無等級" + pad + "50x105\r\n");
    EXPECT_EQ(N().AddCount(), 1);
    EXPECT_EQ(N().UseMaterialMaxIndex(), 1);
    // The pre-calculation check reads them: species 99 is not in the table.
    Document()->FojyoCalc(2, 0);
    M().AddData("母屋X,1.82,1.365,600,1000,105,105,99,なし,0,20,30,0", 0);
    EXPECT_EQ(M().UseMaterialMaxIndex(), 99);
}

}  // namespace
}  // namespace zel
