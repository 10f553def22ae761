// Floor areas with storage lofts, the Article 46 required lengths and their
// shortfalls, and the Article 46 page of the report.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "common/vqerror.h"
#include "loads/axial_tables.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "wall_fixture.h"
#include "walls/vqrei46.h"

namespace zel::test {
namespace {

class Rei46Test : public Rei46HouseTest {
protected:
    void SetUp() override {
        Rei46HouseTest::SetUp();
        BraceSpecs({"面材2,2,0,0,1,"});
    }
};

// ---- floor areas -------------------------------------------------------------------

TEST_F(Rei46Test, LoftCountsWhenLargerThanAnEighth) {
    Storeys(1);
    Put(17, 1, {Rec(1, 1, 11, 9, 1)});
    struct Case {
        float loftX2;  // loft 3 m deep: 12, 10 or 8 m²
        float area;
        const char* part;
    };
    const Case cases[] = {
        {5, 88.0f, "80.000 + 12.000 * 1.400 / 2.1 = 88.000"},
        {4.333333f, 80.0f, "80.000 /8 = 10.000 = 10.000"},
        {3.666667f, 80.0f, "物置を算入しない"},
    };
    for (const Case& c : cases) {
        Put(17, 2, {Rec(1, 1, c.loftX2, 4, 1, 1.4f)});
        jiku().ReiJisin46();
        EXPECT_FLOAT_EQ(jiku().YukaArea(1), c.area) << c.part;
        std::array<std::string, 4> texts;
        jiku().YukaCalcAns(texts);
        EXPECT_TRUE(Has(texts[1], c.part)) << texts[1];
        EXPECT_TRUE(Has(texts[1], "ﾕｶ(1)")) << texts[1];
    }
    // Its required seismic length: the one-storey unit length of a light roof.
    EXPECT_FLOAT_EQ(jiku().ReiJisinLength(1), 8.8f);  // 0.11 x 80
}

TEST_F(Rei46Test, LoftAboveTheUpperStoreyAddsToTheStoreysBelow) {
    Put(17, 1, {Rec(1, 1, 11, 9, 1)});
    Put(17, 2, {Rec(1, 1, 7, 5, 1)});        // 24 m²
    Put(17, 3, {Rec(1, 1, 3, 4, 1, 1.4f)});  // a loft of 6 > 3: 6 x 1.4 / 2.1 = 4
    jiku().ReiJisin46();
    EXPECT_FLOAT_EQ(jiku().YukaArea(2), 28.0f);
    EXPECT_FLOAT_EQ(jiku().YukaArea(1), 84.0f);
    std::array<std::string, 4> texts;
    jiku().YukaCalcAns(texts);
    EXPECT_TRUE(Has(texts[1], "上階物置を考慮した1階の床面積\r\n" + std::string(30, ' ') +
                                  "4.000 + 80.000 = 84.000"))
        << texts[1];
}

TEST_F(Rei46Test, DummyAndStorageFloorsAndTheirMessages) {
    Storeys(1);
    Put(17, 1, {Rec(1, 1, 11, 9, 0), Rec(11, 1, 13, 9, 1)});  // finish 0: a dummy
    jiku().ReiJisin46();
    EXPECT_FLOAT_EQ(jiku().YukaArea(1), 16.0f);
    MemberRec r;
    MemberGet(17, 1, 1, r);
    EXPECT_FLOAT_EQ(r.p4, 0);  // no sequence number
    MemberGet(17, 1, 2, r);
    EXPECT_FLOAT_EQ(r.p4, 1);
    // Storage floors only.
    Put(17, 1, {Rec(1, 1, 11, 9, 1, 1.2f), Rec(11, 1, 13, 9, 1, 1.2f)});
    EXPECT_EQ(jiku().YukaCalc(0), 0);
    EXPECT_TRUE(Has(Messages(), "1F はすべて物置またはﾀﾞﾐｰの指定になっています。")) << Messages();
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_EQ(jiku().YukaCalc(1), 0);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].title, "床面積計算");
    EXPECT_TRUE(Has(platform.messages->asked()[0].text, "通常は、ゼロ　としてください。"));
    ErrJobStart();
    jiku().YukaCalc(-1);
    EXPECT_TRUE(Has(Messages(), "床面積が 0 の階がある。"));
}

// ---- required lengths -------------------------------------------------------------

TEST_F(Rei46Test, TwoStoreysSeismicAndWind) {
    House();
    ASSERT_EQ(rei().Calc(-1), 0) << Messages();
    EXPECT_EQ(rei().UnitText(1, 1), "******");  // storey 3
    EXPECT_EQ(rei().UnitText(3, 1), "0.290");
    EXPECT_EQ(rei().UnitText(3, 2), "0.330");
    EXPECT_EQ(rei().UnitText(2, 1), "0.150");
    const VQRei46::StoreyTexts& t1 = rei().Texts(1);
    EXPECT_EQ(t1.reqX, " 23.200");
    EXPECT_EQ(t1.existX, " 23.200");
    EXPECT_EQ(t1.ratioX, "  1.000");  // equal: no shortfall
    EXPECT_EQ(t1.sumAwX, " 20.000");
    EXPECT_EQ(t1.windX, " 10.000");
    EXPECT_EQ(t1.windRatioX, "  2.320");
    EXPECT_EQ(rei().Texts(3).reqX, "******");
    EXPECT_FLOAT_EQ(rei().NobeArea(), 160.0f);
    EXPECT_EQ(Messages(), "");
    // Short by a hair in X on storey 1.
    Walls(1, 1.5995f);
    ASSERT_EQ(rei().Calc(-1), 0);
    EXPECT_TRUE(
        Has(Messages(), "令46のX方向の地震に対する設計壁量が不足しています( 1 F 必要L=23.200 )"))
        << Messages();
    // Below it what the walls have, 2 x (10 + 1.599) = 23.198 (the wall of
    // 1.5995 m counted to the mm, as the page prints it), beside what they
    // need, and what to add.
    EXPECT_TRUE(Has(Messages(), "必要L=23.200 )\r\n"
                                "  (存在壁量 L=23.198、あと 0.002 足りません。1F に切り替え、耐 ボタンで "
                                "X方向の耐力壁を足してください)"))
        << Messages();
    EXPECT_FALSE(Has(Messages(), "令46のY方向"));
}

// One pass rule for the seismic and the wind ratio of a storey: the
// existing length at least the required one, compared unrounded; a
// shortfall is never printed as 1.000.
TEST_F(Rei46Test, RatiosAtTheEdgesOfThePassRule) {
    House();
    // The storey-1 band made so that wind asks what the earthquake asks:
    // (36.4 + 10) x 50 / 100 = 23.200 against 0.29 x 80 = 23.2.
    rei().ReiWax(1, 36.4f);
    struct Case {
        float extra;  // Ld in X = 2 x (10 + extra), the length taken at 3 decimals
        const char* page;
        const char* exist;
        const char* line;
    };
    const Case cases[] = {
        {1.53f, "  0.994", "23.06", "0.994     OVER"},      // 23.06 / 23.2 = 0.99397
        {1.542f, "  0.995", "23.084", "0.995     OVER"},    // 0.995
        {1.588f, "  0.999", "23.176", "0.999     OVER"},    // 0.99897
        {1.6f, "  1.000", "23.2", "1\r\n"},                 // 1: passes
        {1.646f, "  1.004", "23.292", "1.004\r\n"},         // 1.00397
        {1.5995f, " 0.9999", "23.198", "0.9999     OVER"},  // 1.599: 0.99991, not 1.000
    };
    for (const Case& c : cases) {
        Walls(1, c.extra);
        ErrJobStart();
        ASSERT_EQ(rei().Calc(-1), 0) << Messages();
        EXPECT_EQ(rei().Texts(1).ratioX, c.page) << c.extra;
        EXPECT_EQ(rei().Texts(1).windRatioX, c.page) << c.extra;
        const bool shortfall = Has(c.line, "OVER");
        EXPECT_EQ(Has(Messages(), "令46のX方向の地震に対する設計壁量が不足しています( 1 F"),
                  shortfall)
            << c.extra << Messages();
        EXPECT_EQ(Has(Messages(), "令46のX方向の風圧力に対する設計壁量が不足しています( 1 F"),
                  shortfall)
            << c.extra << Messages();
        std::string text;
        jiku().Rei46Check(text, 0);
        EXPECT_TRUE(Has(text, std::string("1階  ") + c.exist + " /  23.200 = " + c.line)) << text;
        EXPECT_TRUE(Has(text, std::string("1階  ") + c.exist + " / 23.2 = " + c.line)) << text;
    }
}

// One routine and one rounding for a storey's required length, whichever
// way it is reached: 82.81 m² x 0.15 m/m² = 12.4215, a true half, 12.422
// (in single precision one route made 12.421 of it).
TEST_F(Rei46Test, RequiredLengthOfBothRoutesAgrees) {
    Storeys(1);
    doc->Gene()->YaneKind(2);  // heavy roof, one storey: 0.15
    Put(17, 1, {Rec(1, 1, 11, 9.281f, 1)});
    Walls(1, 1.6f);
    rei().ReiWax(1, 10);
    rei().ReiWay(1, 10);
    jiku().ReiJisin46();
    EXPECT_FLOAT_EQ(jiku().ReiJisinLength(1), 12.422f);
    EXPECT_FLOAT_EQ(rei().JisinLn(1), 12.422f);
    ASSERT_EQ(rei().Calc(-1), 0) << Messages();
    EXPECT_EQ(rei().Texts(1).reqX, " 12.422");
    EXPECT_DOUBLE_EQ(VQRei46::SeismicLn(82.81, 0.15), 12.422);
    EXPECT_DOUBLE_EQ(VQRei46::SeismicLn(82.83, 0.15), 12.425);  // 12.4245
    EXPECT_DOUBLE_EQ(VQRei46::SeismicLn(80, 0.29), 23.2);
}

TEST_F(Rei46Test, MultiplierAndSpecialUnitLengths) {
    House();
    doc->Gene()->EZoneValue(1.5f);
    ASSERT_EQ(rei().Calc(-1), 0);
    EXPECT_EQ(rei().UnitText(3, 1), "0.290(0.435)");
    EXPECT_FLOAT_EQ(rei().Multiplier(), 1.5f);
    EXPECT_EQ(rei().Texts(1).reqX, " 34.800");
    EXPECT_TRUE(Has(Messages(), "必要L=34.800"));
    // Special unit lengths, unless the heavy-snow rule is on.
    doc->Gene()->EZoneValue(1);
    jiku().EUnitFlag(1);
    jiku().EUnit(2, 1, 1, 0.2f);
    ASSERT_EQ(rei().Calc(-1), 0);
    EXPECT_EQ(rei().Texts(1).reqX, " 16.000");
    rei().JisinSnow(1);
    ASSERT_EQ(rei().Calc(-1), 0);
    EXPECT_EQ(rei().Texts(1).reqX, " 23.200");
}

TEST_F(Rei46Test, MissingBandAreasRoofKindAndTotalArea) {
    House();
    rei().ReiWay(1, 0);
    ASSERT_EQ(rei().Calc(-1), 1);
    EXPECT_TRUE(Has(Messages(), "1階の見付面積が 0 である。")) << Messages();
    // The check omitted: it goes on without the Y wind figures of storey 1.
    doc->Gene()->Rei46Out(1);
    ErrJobStart();
    ASSERT_EQ(rei().Calc(-1), 0);
    EXPECT_EQ(rei().Texts(1).windY, "******");
    EXPECT_EQ(rei().Texts(1).windRatioY, "******");
    EXPECT_NE(rei().Texts(1).windX, "******");
    EXPECT_TRUE(Has(Messages(), "1 階の令用見付面積が設定されていない"));
    EXPECT_FALSE(Has(Messages(), "風圧力に対する設計壁量"));
    // No roof kind.
    doc->Gene()->YaneKind(0);
    ErrJobStart();
    EXPECT_EQ(rei().Calc(-1), 1);
    EXPECT_TRUE(Has(Messages(), "屋根種別が設定されていない"));
    // 500 m² exactly passes; above it is told (types 1 and 3).
    doc->Gene()->YaneKind(1);
    for (int s = 1; s <= 2; ++s) Put(17, s, {Rec(1, 1, 26, 11, 1)});
    ErrJobStart();
    ASSERT_EQ(rei().Calc(0), 0);
    EXPECT_FALSE(Has(Messages(), "延べ面積"));
    Put(17, 2, {Rec(1, 1, 26.05f, 11, 1)});
    ASSERT_EQ(rei().Calc(0), 0);
    EXPECT_TRUE(Has(Messages(), "延べ面積が 500㎡ を超えている　500.500")) << Messages();
}

// ---- the page ----------------------------------------------------------------------

class Rei46PageTest : public Rei46Test {
protected:
    void SetUp() override {
        Rei46Test::SetUp();
        platform.InstallTestPrinter(out);
        prn = std::make_unique<VqPrint>();
        std::string name = "test", printer;
        int32_t start = 0;
        PrintMode mode = kPrintPreview;
        ASSERT_LE(prn->VqPrintStart(0, name, "", 9, mode, start, printer), 10);
        float l = 20, t = 15, r = 10, b = 12;  // as the job opener sets them
        prn->SetMargin(l, t, r, b);
        ChapterEngine = [this]() -> VqPrint& { return *prn; };
        ChapterJobOpen = [this](int16_t, intptr_t, const std::string&) { return openResult; };
    }
    void TearDown() override {
        ChapterEngine = {};
        ChapterJobOpen = {};
        Rei46Test::TearDown();
    }
    const PrintPage& Page() { return prn->Library().CurrentPage(); }
    std::vector<PrintTextItem> Texts() {
        std::vector<PrintTextItem> v;
        for (const auto& i : Page().items)
            if (const auto* t = std::get_if<PrintTextItem>(&i)) v.push_back(*t);
        return v;
    }
    const PrintTextItem* Text(const std::string& text) {
        static PrintTextItem found;
        for (const PrintTextItem& t : Texts())
            if (t.text == text && !t.bookmark) return &(found = t);
        return nullptr;
    }
    // The origin of the print area: where the heading at (0, 0) stands.
    std::pair<float, float> Origin() {
        const PrintTextItem* h = Text("令46条に定める壁量の算定");
        return h ? std::pair{h->x, h->y} : std::pair{0.0f, 0.0f};
    }
    bool Line(float x1, float y1, float x2, float y2) {
        const auto [ox, oy] = Origin();
        for (const auto& i : Page().items)
            if (const auto* l = std::get_if<PrintLineItem>(&i))
                if (std::fabs(l->x1 - ox - x1) < 0.01f && std::fabs(l->y1 - oy - y1) < 0.01f &&
                    std::fabs(l->x2 - ox - x2) < 0.01f && std::fabs(l->y2 - oy - y2) < 0.01f)
                    return true;
        return false;
    }
    std::shared_ptr<ScriptedPrintOutput> out = std::make_shared<ScriptedPrintOutput>();
    std::unique_ptr<VqPrint> prn;
    int16_t openResult = 0;
};

TEST_F(Rei46PageTest, TwoStoreyPage) {
    House();
    ASSERT_EQ(rei().Calc(-1), 0);
    // Printed without ending the page, so that it can be read.
    ChapterEngine = [this]() -> VqPrint& { return *prn; };
    EXPECT_GE(rei().ReiTable(0, 0, ""), 1);
    ASSERT_FALSE(prn->Library().Document().pages.empty());
    const PrintPage& page = prn->Library().Document().pages.back();
    bool bookmark = false, heading = false;
    float ox = 0, oy = 0;
    for (const auto& i : page.items)
        if (const auto* t = std::get_if<PrintTextItem>(&i)) {
            if (t->bookmark && t->text == "  令46条に定める壁量の算定") bookmark = true;
            if (!t->bookmark && t->text == "令46条に定める壁量の算定") {
                heading = true;
                ox = t->x;
                oy = t->y;
            }
        }
    EXPECT_TRUE(bookmark);
    EXPECT_TRUE(heading);
    auto at = [&](const std::string& text) -> const PrintTextItem* {
        for (const auto& i : page.items)
            if (const auto* t = std::get_if<PrintTextItem>(&i))
                if (t->text == text && !t->bookmark) return t;
        return nullptr;
    };
    const PrintTextItem* one = at("(1) 地震力に対する所要壁量 Ln");
    ASSERT_NE(one, nullptr);
    EXPECT_NEAR(one->x - ox, 13, 0.01);
    EXPECT_NEAR(one->y - oy, 10, 0.01);
    // Floor areas in x 30-65 from y 29, pitch 10: storey 2 then storey 1.
    const PrintTextItem* area = at(" 80.000");
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->x - ox, 30);
    EXPECT_LT(area->x - ox, 65);
    EXPECT_GE(area->y - oy, 29);
    EXPECT_LT(area->y - oy, 39);
    EXPECT_NE(at("(2) 風圧力に対する所要壁量 Ln"), nullptr);
    EXPECT_NE(at("ΣAw * 0.50 (m)"), nullptr);
    EXPECT_EQ(at("(i) 地震力に対する所要壁量 Ln"), nullptr);
    // A light roof: the heavy-roof column crossed out.
    bool cross = false;
    for (const auto& i : page.items)
        if (const auto* l = std::get_if<PrintLineItem>(&i))
            cross |= std::fabs(l->x1 - ox - 100) < 0.01f && std::fabs(l->y1 - oy - 29) < 0.01f &&
                     std::fabs(l->x2 - ox - 135) < 0.01f && std::fabs(l->y2 - oy - 49) < 0.01f;
    EXPECT_TRUE(cross);
    // M = 1: no note on the multiplied lengths.
    EXPECT_EQ(at("( )内は令46の規定壁量に割増率を乗じた所要壁量を示す"), nullptr);
}

TEST_F(Rei46PageTest, ThreeStoreyPageAndNotes) {
    Storeys(3);
    House();
    doc->Gene()->EZoneValue(1.2f);
    ASSERT_EQ(rei().Calc(0), 0);
    rei().ReiTable(0, 0, "見出し");
    const PrintPage& page = prn->Library().Document().pages.back();
    std::vector<std::string> texts = PageTexts(page);
    auto has = [&](const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    EXPECT_TRUE(has("(i) 地震力に対する所要壁量 Ln"));
    EXPECT_TRUE(has("(iii) 令46条に定める所要壁量 Ln に対する有効壁量 Ld の比率"));
    EXPECT_TRUE(has("見出し"));
    EXPECT_TRUE(has("( )内は令46の規定壁量に割増率を乗じた所要壁量を示す"));
    EXPECT_TRUE(has("地震地域係数 Zs = 1.200"));
}

TEST_F(Rei46PageTest, AJobThatCannotOpenPrintsNothing) {
    openResult = 11;
    EXPECT_EQ(rei().ReiTable(-1, 0, ""), 0);
    EXPECT_TRUE(PageTexts(Page()).empty());
}

TEST_F(Rei46PageTest, ElevatorLines) {
    House();
    Put(10, 1, {Rec(5, 5, 6, 6, 1000)});
    // Every seismic ratio exactly 1.1: walls of 1.1 x 23.2 = 25.52 m.
    for (int s = 1; s <= 2; ++s)
        Put(4, s,
            {Rec(1, 1, 1, 9, 1), Rec(11, 1, 11, 5.76f, 1), Rec(1, 1, 11, 1, 1),
             Rec(1, 9, 3.76f, 9, 1)});
    doc->Gene()->YaneKind(1);
    ASSERT_EQ(rei().Calc(0), 0);
    ASSERT_EQ(rei().Texts(1).ratioX, "  1.100");
    const std::string finding = "EVに対して 地震に対する必要壁量の 1.1倍以上の壁量が必要です。";
    ErrJobStart();
    rei().ReiEVout(*prn);
    const PrintTextItem* ok = Text("EVに対して 地震に対する必要壁量の 1.1倍以上の壁量が存在する。");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->color, kPrintBlack);
    EXPECT_EQ(ErrCollector()->WarningError().find(finding), std::string::npos);
    // Below 1.1: the red line, then black again; the red line is the run's
    // finding too.
    Put(4, 1, {Rec(1, 1, 1, 9, 1), Rec(11, 1, 11, 5.7f, 1)});
    ASSERT_EQ(rei().Calc(0), 0);
    rei().ReiEVout(*prn);
    const PrintTextItem* need = Text(finding);
    ASSERT_NE(need, nullptr);
    EXPECT_EQ(need->color, 255u);
    EXPECT_NE(ErrCollector()->WarningError().find("●" + finding), std::string::npos);
    ErrCollectorResetForTest();
    prn->OutOneLine(10, 260, "後");
    EXPECT_EQ(Text("後")->color, kPrintBlack);
    // Three storeys before the vertical calculation.
    Storeys(3);
    House();
    ASSERT_EQ(rei().Calc(0), 0);
    rei().ReiEVout(*prn);
    EXPECT_NE(Text("EVに対する必要壁量の検討   各階固定荷重未計算のため省略"), nullptr);
}

// After a vertical run each storey's weight is its load-case-1 column total
// T; the elevators' loads S add up from the top: f = (T + S) / T.
TEST_F(Rei46PageTest, ElevatorLinesOfThreeStoreysFromTheVerticalTotals) {
    Storeys(3);
    House();
    Put(10, 3, {Rec(5, 5, 6, 6, 1000)});
    Put(10, 2, {Rec(5, 5, 6, 6, 500)});
    Put(10, 1, {Rec(5, 5, 6, 6, 300)});
    ASSERT_EQ(rei().Calc(0), 0);
    const ColumnForceTable kept = ColumnForceTotals;
    ColumnForceTotals[1] = {0, 400000, 250000, 100000};
    rei().ReiEVout(*prn);
    ColumnForceTotals = kept;
    EXPECT_NE(Text("EVに対する必要壁量の検討   各階固定荷重は鉛直時柱軸力一覧参照"), nullptr);
    const std::vector<std::string> lines = {
        "3 F 壁量の倍率 = ( 100000 + 1000 ) / 100000 = 1.01",  // 1.01
        "2 F 壁量の倍率 = ( 250000 + 1500 ) / 250000 = 1.01",  // 1.006
        "1 F 壁量の倍率 = ( 400000 + 1800 ) / 400000 = 1.00",  // 1.0045
    };
    for (const std::string& line : lines) {
        bool found = false;
        for (const PrintTextItem& t : Texts()) found = found || t.text.rfind(line, 0) == 0;
        EXPECT_TRUE(found) << line;
    }
}

}  // namespace
}  // namespace zel::test
