// The foundation chapter's first page as printed: texts, positions and
// colours of the checks, page breaks, and one page rendered to PDF.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../horizontal/seismic_fixture.h"
#include "../print/pdf_tools.h"
#include "common/numrules.h"
#include "foundation/vqkiso.h"
#include "horizontal/vqwind.h"
#include "loads/axial_tables.h"
#include "materials/vqdatabase.h"
#include "member_builders.h"
#include "model/model_store.h"
#include "print/qt/print_painter.h"

namespace zel::test {
namespace {

class KisoPage1Test : public SeismicTest {
protected:
    void SetUp() override {
        SeismicTest::SetUp();
        ColumnForceTotals = {};
        doc->CalcCondition_Hensin(0, 0);
        PrintSetUp();
    }
    void TearDown() override {
        ColumnForceTotals = {};
        SeismicTest::TearDown();
    }
    VQKiso& K() { return *doc->Kiso(); }
    void Bearing(float fe) {
        VQdatabase& db = *MaterialDatabase();
        db.KisoFAdd("試験地盤," + ShortestText(fe));
        K().KisoFJiban(db.KisoFCount());
    }
    // Strip B 500, D 220, upstand 160 x 400, cover 180: w = 5.85 kN/m,
    // 11.70 kN/m²; fe 50; two beams of 3 m; 100 kN; α 1.5; the seismic
    // fixture's shears with levers 6.83 and 3.93 give Mo = 216.36 kN·m;
    // span 6 m carried by 10 m; eaves 6.43 m.
    void House(bool factor = true) {
        K().KisoSyubetu(1);
        K().KisoWCheck(1);
        Bearing(50);
        if (factor) K().KisoFFactor(1.5f);
        Put(kind::kGird, 1, {Rec(1, 1, 4, 1), Rec(4, 1, 7, 1)});
        K().TotalW(100);
        K().SnowWL(100);
        K().SnowWS(100);
        K().TentouSpan(6);
        K().TentouWidth(10);
        Ld(1, 30, 30);
        Ld(2, 12, 12);
        ASSERT_EQ(earth().Calc(4, 1), 0) << earth().mErr;
        Heights({0.5f, 2.75f, 2.9f, 0});
        gene().NokiHei(6.43f);
        K().SetKisoSize(500, 220, 160, 180, 400);
    }
    // The first text printed equal to `text`, on any page.
    std::optional<PrintTextItem> Find(const std::string& text) const {
        for (const PrintTextItem& t : Texts())
            if (t.text == text) return t;
        return std::nullopt;
    }
    bool AnyPart(const std::string& part) const { return PrintedPart(part); }
};

TEST_F(KisoPage1Test, StripPage) {
    House();
    EXPECT_EQ(K().Fpage1("基礎の検討"), "");
    const auto head = Find("基礎断面");
    ASSERT_TRUE(head.has_value());
    const float x0 = head->x - 3, y0 = head->y;
    auto at = [&](const std::string& text, float x, PrintColor colour = 0) {
        const auto t = Find(text);
        ASSERT_TRUE(t.has_value()) << text;
        EXPECT_FLOAT_EQ(t->x - x0, x) << text;
        EXPECT_EQ(t->color, colour) << text;
        return;
    };
    at("長期許容支持力度    50.0 kN/㎡", 80);
    at("短期許容支持力度    100.0 kN/㎡", 80);
    EXPECT_GT(
        Find("短期許容支持力度    100.0 kN/㎡")->y - Find("長期許容支持力度    50.0 kN/㎡")->y,
        14.9f);
    at("基礎自重", 0);
    at("W = 0.50 * 0.22 * 24.0 + 0.16 * 0.58 * 24.0 + 0.34 * 0.18 * 16.0 = 5.85 kN/m = 11.70 kN/㎡",
       25);
    at("基礎延長", 0);
    at("L = 3.000 + 3.000 = 6.000 m", 25);
    at("G + P         = 100.0 kN             基礎反力表 Total参照", 25);
    // σ = 100 / 6 · 1.5 / 0.5 = 50.00 > 50 - 11.70: red, label too.
    at("長期地反力", 0, 255);
    at("σe' = 100.0 / 6.00 * 1.5 = 25.00 kN/m = 50.00 kN/㎡ > fe' = 50.0 - 11.70 = 38.30 kN/㎡", 25,
       255);
    // The width label keeps the colour of the last reaction line.
    at("基礎布巾", 0, 255);
    at("B = 25.00 / ( 50.0 - 11.70 ) = 0.65 --> 0.500 m", 25, 255);
    EXPECT_EQ(K().GoverningCase(), 1);
    at("転倒モーメント", 0);
    at("地震力   : 20.400 * 6.830 + 19.600 * 3.930 = 216.36", 25);
    at("転倒ｽﾊﾟﾝ L = 6.000 m", 25);
    at("塔状比 = 6.430 / 6.000 = 1.072 =< 4.0", 25);
    // N = 216.36 / 6 = 36.06 < 100 / 2.
    at("Mo / L = 216.360 / 6.000 =  36.06 kN < ΣW / 2 =  50.00 kN     浮き上がりは 生じない", 25);
    at("転倒ﾓｰﾒﾝﾄ負担長さ = 10.000 m", 25);
    // 25.00 + 36.06 / 10 = 28.606 -> 28.61; / 0.5 = 57.22 < 100 - 11.70.
    at("短期σe' = 25.00 +  36.06 / 10.000 =  28.61 kN/m =  57.22 kN/㎡ < fe'=  88.30 kN/㎡", 25);
    EXPECT_FALSE(AnyPart("積雪"));
    EXPECT_FLOAT_EQ(K().TentouN(), 36.06f);
    // Each line below the one before.
    std::vector<float> ys;
    for (const char* t :
         {"基礎自重", "基礎延長", "建物重量", "長期地反力", "基礎布巾", "転倒モーメント"})
        ys.push_back(Find(t)->y);
    EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end()));
    EXPECT_GT(ys[0], y0 + 60);
    // The section figure's sizes.
    for (const char* size : {"500", "160", "170", "220", "180", "400"})
        EXPECT_TRUE(Find(size).has_value()) << size;
}

TEST_F(KisoPage1Test, EqualValuesFail) {
    House();
    // fe 61.70: fe - w = 50.00 equals σ = 50.00.
    Bearing(61.7f);
    K().Fpage1("");
    // Equal figures of a failed check read "≧", never "50.00 > 50.00".
    const auto t = Find(
        "σe' = 100.0 / 6.00 * 1.5 = 25.00 kN/m = 50.00 kN/㎡ ≧ fe' = 61.7 - 11.70 = 50.00 kN/㎡");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->color, 255);
    EXPECT_FALSE(Has(Messages(), "浮き上がり"));

    // W 72.12 kN: W / 2 = 36.06 = Mo / L reports uplift.
    K().TotalW(72.12f);
    K().Fpage1("");
    EXPECT_TRUE(Find("Mo / L = 216.360 / 6.000 =  36.06 kN ≧ ΣW / 2 =  36.06 kN").has_value());
    EXPECT_TRUE(Has(Messages(), "●転倒ﾓｰﾒﾝﾄ時に浮き上がりが生じる"));
}

// A footing heavier than the soil bears: fe 10 less w 11.70 leaves no width
// that serves. The page says so in red, never "B = … = -14.71", and the
// calculation stops by name as on a net bearing of 0.
TEST_F(KisoPage1Test, FootingHeavierThanTheSoilBears) {
    House();
    Bearing(10);
    EXPECT_EQ(K().Fpage1(""), "基礎算定 : 長期有効地耐力度 が 0 以下です (基礎自重が地耐力度以上)");
    const auto t = Find(
        "B = 25.00 / ( 10.0 - 11.70 ) : 基礎自重が地耐力度以上のため算定できません --> 0.500 m");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->color, 255);
    EXPECT_FALSE(AnyPart(") = -"));
    EXPECT_TRUE(Has(Messages(), "長期有効地耐力度 が 0 以下です")) << Messages();
    EXPECT_FALSE(K().NunoReqWidth() <= 0.5f);
}

TEST_F(KisoPage1Test, ANearPassPrintsTheDecimalThatTellsIt) {
    House();
    // fe 61.7049: fe - w = 50.0049 passes σ = 50.00 and is no "50.00".
    Bearing(61.7049f);
    K().Fpage1("");
    const auto t = Find(
        "σe' = 100.0 / 6.00 * 1.5 = 25.00 kN/m = 50.000 kN/㎡ < fe' = 61.7 - 11.70 = 50.005 kN/㎡");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->color, 0);
}

TEST_F(KisoPage1Test, FactorOfOne) {
    // A project whose factor is 1: the long-term strip line leaves it out,
    // the snow lines write it. 100 / 6 = 16.67; 16.67 / 0.5 = 33.34.
    House(false);
    gene().KisoReSet("1," + std::to_string(MaterialDatabase()->KisoFCount()) + ",1");
    K().SnowCheck(1);
    K().Fpage1("");
    EXPECT_TRUE(
        Find("σe' = 100.0 / 6.00 = 16.67 kN/m = 33.34 kN/㎡ < fe' = 50.0 - 11.70 = 38.30 kN/㎡")
            .has_value());
    EXPECT_TRUE(
        Find("σe' = 100.0 / 6.00 * 1 = 16.67 kN/m = 33.34 kN/㎡ < fe'= 50.0 - 11.70 = 38.30 kN/㎡")
            .has_value());
}

TEST_F(KisoPage1Test, TowerRatioRoundsToThreeDecimals) {
    struct Case {
        float span;
        const char* line;
        bool warned;
    };
    // 6.43 / 1.6074 = 4.00025 passes; 6.43 / 1.607 = 4.00124 fails.
    const Case cases[] = {{1.6074f, "塔状比 = 6.430 / 1.607 = 4.000 =< 4.0", false},
                          {1.607f, "塔状比 = 6.430 / 1.607 = 4.001 > 4.0", true}};
    House();
    for (const Case& c : cases) {
        ErrJobStart();
        K().TentouSpan(c.span);
        K().Fpage1("");
        EXPECT_TRUE(Find(c.line).has_value()) << c.line;
        EXPECT_EQ(Has(Messages(), "●塔状比が 4 を超えている"), c.warned) << c.line;
    }
}

TEST_F(KisoPage1Test, SnowLinesAndTheirWidthCase) {
    House();
    K().SnowCheck(1);
    K().SnowWL(120);
    K().SnowWS(140);
    ColumnForceTotals[4][1] = 40000;  // snow of storey 1 (N)
    K().Fpage1("");
    for (const char* t :
         {"G + P         = 100.0 kN             長期柱軸力 1階 柱軸力一覧 参照",
          "G + P + 0.70S = 120.0 kN             基礎反力表 Total参照",
          "G + P + S     = 140.0 kN             長期柱軸力 1階 柱軸力一覧 参照",
          // 120 / 6 · 1.5 = 30.00, / 0.5 = 60.00; 140 / 6 · 1.5 = 35.00.
          "σe' = 120.0 / 6.00 * 1.5 = 30.00 kN/m = 60.00 kN/㎡ > fe'= 50.0 - 11.70 = 38.30 kN/㎡",
          "σe' = 140.0 / 6.00 * 1.5 = 35.00 kN/m = 70.00 kN/㎡ < fe'= 100.0 - 11.70 = 88.30 kN/㎡",
          // 50 + 11.7 < 60 + 11.7 and 2 · 71.7 > 81.7: the long-term snow.
          "B = 30.00 / ( 50.0 - 11.70 ) = 0.78 --> 0.500 m",
          // Ws = 100 + 40 000 · 35 / 100 000 = 114.0; 114 / 6 · 1.5 = 28.50;
          // 28.50 + 3.606 = 32.106 -> 32.11; / 0.5 = 64.22.
          "G + P + 0.35S = 114.0 kN   ( 114.0 / 6.00 * 1.5 = 28.50 kN/m )",
          "短期σe' = 28.50 +  36.06 / 10.000 =  32.11 kN/m =  64.22 kN/㎡ < fe'=  88.30 kN/㎡"})
        EXPECT_TRUE(Find(t).has_value()) << t;
    EXPECT_EQ(Find("長期積雪地反力")->color, 255);
    EXPECT_EQ(Find("短期積雪地反力")->color, 0);
    // The snow lines end black: so does the width label.
    EXPECT_EQ(Find("基礎布巾 : 長期積雪")->color, 0);
    EXPECT_EQ(Find("B = 30.00 / ( 50.0 - 11.70 ) = 0.78 --> 0.500 m")->color, 255);
    EXPECT_EQ(K().GoverningCase(), 2);
}

// An overturning check without its span (or, for a strip, its resisting
// length) is not made: the chapter says so in red where it would stand, with
// the finding's own words, and prints no figure of it.
TEST_F(KisoPage1Test, NoSpanSaysTheCheckWasNotMade) {
    const std::string notMade = "未検討 : 転倒ｽﾊﾟﾝ　または　その負担巾が設定されていません。";
    struct Case {
        int16_t kind;
        float span, width;
        bool made;
    } const cases[] = {
        {1, 0, 10, false}, {1, 6, 0, false}, {1, -6, 10, false},
        {2, 0, 10, false},
        // A mat has no resisting length: its check needs the span alone.
        {2, 6, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.span) + " " +
                     std::to_string(c.width));
        engine.reset();
        PrintSetUp();
        ErrJobStart();
        House();
        if (c.kind == 2) {
            K().KisoSyubetu(2);
            K().SetBetaSize({300, 150, 150, 400, 200});
            Put(kind::kEyuka, 1, {Rec(1, 1, 11, 9)});
        }
        K().TentouSpan(c.span);
        K().TentouWidth(c.width);
        K().SComment("追加コメント\r\n二行目");
        EXPECT_EQ(K().Fpage1(""), "");
        EXPECT_TRUE(Find("転倒モーメント").has_value());
        EXPECT_TRUE(Find("追加コメント").has_value());
        EXPECT_TRUE(Find("二行目").has_value());
        const auto line = Find(notMade);
        EXPECT_EQ(line.has_value(), !c.made);
        EXPECT_EQ(Has(Messages(), "●転倒ｽﾊﾟﾝ　または　その負担巾が設定されていません。"), !c.made);
        if (c.made) {
            EXPECT_TRUE(AnyPart("Mo / L = "));
            continue;
        }
        EXPECT_EQ(line->color, 255);
        EXPECT_FLOAT_EQ(line->x, Find("転倒モーメント")->x + 25);
        EXPECT_GT(line->y, Find("転倒モーメント")->y);
        for (const char* none : {"転倒ｽﾊﾟﾝ L", "塔状比", "Mo / L", "負担長さ", "inf", "nan"})
            EXPECT_FALSE(AnyPart(none)) << none;
    }
}

TEST_F(KisoPage1Test, MatPage) {
    House();
    K().KisoSyubetu(2);
    K().SetBetaSize({300, 150, 150, 400, 200});
    Put(kind::kEyuka, 1, {Rec(1, 1, 11, 9)});
    EXPECT_EQ(K().Fpage1(""), "");
    EXPECT_TRUE(Find("ﾍﾞﾀ基礎面積").has_value());
    EXPECT_TRUE(Find("A = 10.000 * 8.000 ) * 0.150 /2 = 80.000 ㎡").has_value());
    EXPECT_TRUE(Find("G + P         = 100.000 kN             基礎反力表 Total参照").has_value());
    // 100 · 1.5 / 80 = 1.875 -> 1.88; 50 - 5.04 = 44.96.
    EXPECT_TRUE(
        Find("σe' = 100.000 / 80.00 * 1.5 = 1.88 < fe'= 50.0 - 5.04 = 44.96 kN/㎡").has_value());
    EXPECT_TRUE(Find("転倒ｽﾊﾟﾝ L = 6.000 m").has_value());
    EXPECT_TRUE(AnyPart("Mo / L = "));
    for (const char* none : {"基礎布巾", "負担長さ", "短期σe'"})
        EXPECT_FALSE(AnyPart(none)) << none;
}

TEST_F(KisoPage1Test, LessThan80mmLeftStartsANewPage) {
    House();
    prn->OutPut(0, prn->PrintAreaY() - 79, "前の章");
    K().Fpage1("");
    EXPECT_EQ(engine->Pages().size(), 1u);
    bool onNew = false;
    for (const auto& i : engine->Page().items)
        if (const auto* t = std::get_if<PrintTextItem>(&i); t && t->text == "基礎断面")
            onNew = true;
    EXPECT_TRUE(onNew);

    // With more room the page goes on 10 mm below what is there.
    engine.reset();
    PrintSetUp();
    prn->OutPut(0, 20, "前の章");
    const float below = prn->CurrentMaxY();
    K().Fpage1("");
    EXPECT_TRUE(engine->Pages().empty());
    ASSERT_TRUE(Find("基礎断面").has_value());
    EXPECT_FLOAT_EQ(Find("基礎断面")->y - Find("前の章")->y, below - 20 + 10);
}

TEST_F(KisoPage1Test, PageRendersToPdf) {
    ZEL_NEEDS(HaveTool("pdftotext"), "poppler tools missing");
    House();
    K().Fpage1("");
    ASSERT_TRUE(prn->EndDoc());
    ASSERT_EQ(engine->out->delivered.size(), 1u);
    TempDir dir;
    const std::string pdf = dir.File("kiso.pdf");
    std::string error;
    ASSERT_TRUE(RenderPrintPdf(engine->out->delivered[0].doc, pdf, &error)) << error;
    const std::string text = RunTool("pdftotext -layout '" + pdf + "' -");
    for (const char* want : {"基礎断面", "長期許容支持力度", "L = 3.000 + 3.000 = 6.000 m",
                             "0.65 --> 0.500 m", "浮き上がりは 生じない"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
}

}  // namespace
}  // namespace zel::test
