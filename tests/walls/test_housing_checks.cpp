// The housing-performance checks: kinds of the wall lines, their spacing
// and floor multipliers, and the seismic and wind grade checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "model/axis_coord.h"
#include "project/vqgene.h"
#include "wall_fixture.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"

namespace zel::test {
namespace {

struct HousingLine {
    float pos, ld, len;
    int16_t kind = 0;
};

class HousingTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        CurrentAppType = 3;
        doc->Gene()->EZoneValue(1.0f);
        doc->Gene()->YaneKind(1);
    }
    WallLineState& w() { return jiku().StateForTest(); }
    // Lines of a storey and slot, entries 1.. in order; the table is made
    // large enough for the longest list.
    void Lines(int16_t storey, int16_t slot, const std::vector<HousingLine>& lines) {
        if (w().lines.Count() < static_cast<int>(lines.size()))
            w().lines.Widen(static_cast<int>(lines.size()));
        for (size_t i = 0; i < lines.size(); ++i) {
            EWallLineInfo& r = *w().lines.At(storey, slot, static_cast<int>(i + 1));
            r.pos = lines[i].pos;
            r.ld = lines[i].ld;
            r.lineLen = lines[i].len;
            r.kind = lines[i].kind;
            r.ldText = "1.000 * 2.0";
        }
    }
    void Bounds(int16_t storey, int16_t range, float lo, float hi) {
        w().outSide[1][static_cast<size_t>(range)][static_cast<size_t>(storey)] = lo;
        w().outSide[2][static_cast<size_t>(range)][static_cast<size_t>(storey)] = hi;
    }
    // Floors of the storeys (m²) as the floor-area step finds them.
    void Floors(float a1, float a2 = 0) {
        Put(17, 1, {Rec(1, 1, 11, 1 + a1 / 10, 1)});
        if (a2 > 0) Put(17, 2, {Rec(1, 1, 11, 1 + a2 / 10, 1)});
        jiku().ReiJisin46();
    }
};

// ---- kinds, spacing and floor multipliers ----------------------------------------

TEST_F(HousingTest, KindsOfTheLines) {
    Bounds(1, 1, 1, 11);
    // Ld 4.000 against 0.6 x 6.667 = 4.0002: the difference rounds to 0.
    Lines(1, 1, {{1, 3.9f, 5}, {4, 4.0f, 6.667f}, {5, 3.999f, 1}, {11, 5, 8}, {8, 4.5f, 8}});
    const int16_t want[] = {1, 2, 0, 3, 0};
    for (int16_t e = 1; e <= 5; ++e) EXPECT_EQ(jiku().EWallLineKindCalc(1, 1, e), want[e - 1]) << e;
    // Slot 3 takes the x range like slot 1.
    Lines(1, 3, {{11, 5, 8}});
    EXPECT_EQ(jiku().EWallLineKindCalc(1, 3, 1), 3);
    EXPECT_EQ(VQEJiku::HinEwallLineMark(1), "○");
    EXPECT_EQ(VQEJiku::HinEwallLineMark(3), "●");
    EXPECT_EQ(VQEJiku::HinEwallLineMark(-2), "");
}

TEST_F(HousingTest, SpacingToTheNextBearingWallLine) {
    Lines(1, 1, {{1, 5, 8, 3}, {4, 1, 8, 0}, {7, 5, 8, 2}, {11, 5, 8, 3}});
    int16_t scan = 1;
    EXPECT_FLOAT_EQ(jiku().LinePitGet(1, 1, 1, scan), 6);  // over the line of kind 0
    EXPECT_EQ(scan, 3);
    scan = -1;
    EXPECT_FLOAT_EQ(jiku().LinePitGet(1, 1, 4, scan), 4);
    EXPECT_EQ(scan, 3);
    // A line of kind 0 measures from the next bearing-wall line on.
    scan = 1;
    EXPECT_FLOAT_EQ(jiku().LinePitGet(1, 1, 2, scan), 4);
    // Past the last one: nothing, and no row suffix.
    scan = 1;
    EXPECT_EQ(jiku().LinePitGet(1, 1, 4, scan), 0);
    EXPECT_EQ(jiku().HinYukaBairituText(1, 1, 4, 1), "");
}

TEST_F(HousingTest, MergedLineCountsWithTheLineItReceived) {
    // Line 2 (Ld 2.0) received line 3 (Ld 2.2): 4.2 against 0.6 x 6.0.
    for (float len : {6.0f, 8.0f}) {
        SCOPED_TRACE(len);
        Lines(1, 1, {{1, 5, 8, 3}, {4, 2.0f, 6, 0}, {4.5f, 2.2f, len, 0}, {11, 5, 8, 3}});
        jiku().MergePartner(1, 1, 2, 3);
        jiku().MergePartner(1, 1, 3, -2);
        int16_t scan = 1;
        const float l = jiku().LinePitGet(1, 1, 2, scan);
        if (len == 6.0f) {
            EXPECT_EQ(w().lines.At(1, 1, 2)->kind, -2);
            EXPECT_FLOAT_EQ(l, 6.5f);  // from the merged line at 4.5 to 11
        } else {
            EXPECT_EQ(w().lines.At(1, 1, 2)->kind, 0);
        }
        // The merged line itself has no spacing.
        scan = 1;
        EXPECT_EQ(jiku().LinePitGet(1, 1, 3, scan), 0);
    }
    // The table prints the mark of -2 as that of 2, after the sum of both Ld.
    Lines(1, 1, {{1, 5, 8, 3}, {4, 2.0f, 6, 0}, {4.5f, 2.2f, 6, 0}, {11, 5, 8, 3}});
    std::string table;
    jiku().LinePitCalc();
    jiku().HinLineTableText(1, 1, 0, table);
    EXPECT_TRUE(Has(table, std::string(8, ' ') + "  4.200 ◎")) << table;
}

// Each line of the Ld list carries its own sum, in the value column (byte
// 99), on the formula's last line: three lines of different sums as the Y
// direction lists them, X from the last entry. 2.0 x 4.550 = 9.100, 2.0 x
// 1.820 = 3.640, 2.0 x 5.460 = 10.920; in all 23.660.
TEST_F(HousingTest, EachLdLineCarriesItsOwnSum) {
    Bounds(1, 2, 1, 8.28f);
    Lines(1, 2, {{1, 10.92f, 9.1f, 3}, {5.55f, 3.64f, 9.1f, 0}, {8.28f, 9.1f, 9.1f, 3}});
    const char* const formulas[] = {"2.0 * 5.460", "2.0 * 1.820", "2.0 * 4.550"};
    for (int e = 1; e <= 3; ++e) w().lines.At(1, 2, e)->ldText = formulas[e - 1];
    std::string table;
    const std::string list = jiku().HinLineTableText(1, 2, 0, table);
    const auto line = [](const std::string& head, const char* value, const char* mark) {
        return head + std::string(static_cast<size_t>(99 - VQmyLib::LenA(head)), ' ') + " = " +
               value + " ( " + mark + " )\r\n";
    };
    const auto pad = [](const std::string& f) { return f + std::string(86 - f.size(), ' '); };
    EXPECT_EQ(list, line(JikuName(1, 8.28f) + " : " + pad("2.0 * 4.550"), " 9.100", "●") +
                        line(JikuName(1, 5.55f) + " : " + pad("2.0 * 1.820"), " 3.640", "×") +
                        line(JikuName(1, 1) + " : " + pad("2.0 * 5.460"), "10.920", "●") +
                        std::string(99, ' ') + std::string(17, '-') + "\r\n" +
                        std::string(102, ' ') + "23.660\r\n");
    // A formula too long for a line goes on below itself; its sum stands
    // on the last of its lines.
    std::string terms;
    for (int k = 0; k < 12; ++k) terms += std::string(terms.empty() ? "" : " + ") + "2.0 * 0.910";
    Lines(1, 2, {{1, 21.84f, 9.1f, 3}, {0, 0, 0}, {0, 0, 0}});
    w().lines.At(1, 2, 1)->ldText = terms;
    const std::string wrapped = jiku().HinLineTableText(1, 2, 0, table);
    const size_t first = wrapped.find("\r\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(wrapped.substr(0, first).find(" = "), std::string::npos) << wrapped;
    EXPECT_TRUE(Has(wrapped, "2.0 * 0.910" + std::string(1, ' '))) << wrapped;
    EXPECT_TRUE(Has(wrapped, " = 21.840 ( ● )\r\n")) << wrapped;
    EXPECT_EQ(wrapped.find(" = 21.840"), wrapped.rfind(" = ")) << wrapped;
}

TEST_F(HousingTest, Alpha) {
    Storeys(2);
    Lines(1, 1, {{1, 5, 8, 2}, {5, 5, 8, 2}, {9, 5, 8, 1}});
    Lines(2, 1, {{3, 5, 8, 2}, {6, 5, 8, 2}});
    EXPECT_EQ(jiku().HinLineAlpha(1, 1, 2, 3), 2);  // a kind-1 line
    EXPECT_EQ(jiku().HinLineAlpha(1, 1, 1, 2), 1);  // storey 2 has x = 3 between
    Lines(2, 1, {{6, 5, 8, 2}, {9, 5, 8, 1}});
    EXPECT_EQ(jiku().HinLineAlpha(1, 1, 1, 2), 0.5f);
    EXPECT_EQ(jiku().HinLineAlpha(2, 1, 1, 2), 2);  // kind 1 also on storey 2
    Lines(2, 1, {{6, 5, 8, 2}, {9, 5, 8, 2}});
    EXPECT_EQ(jiku().HinLineAlpha(2, 1, 1, 2), 1);
    // Grade 2 (C 31.5 below) over 4 m with alpha 0.5: 0.5 x 31.5 x 4 / 200.
    Floors(100, 50);
    float alpha = 0;
    EXPECT_NEAR(jiku().HinYukaBairituCalc(1, 31.5f, 1, 1, 2, alpha), 0.315f, 1e-5f);
    EXPECT_EQ(alpha, 0.5f);
}

TEST_F(HousingTest, RequiredWallQuantityPerFloorArea) {
    // Rf 0.5: K1 = 0.4 + 0.3 = 0.7, K2 = 1.3 + 0.14 = 1.44.
    Floors(100, 50);
    EXPECT_FLOAT_EQ(jiku().HinJisinUnitLn(1, 2, 1), 31.5f);   // 45 x 0.7
    EXPECT_FLOAT_EQ(jiku().HinJisinUnitLn(2, 2, 1), 25.92f);  // 18 x 1.44
    // Rf below 0.1 counts as 0.1: K2 = 1.3 + 0.7 = 2.0.
    ModelInit(-1);
    Storeys(2);
    Floors(100, 5);
    EXPECT_FLOAT_EQ(jiku().HinJisinUnitLn(2, 2, 1), 36.0f);
    // Three storeys: none.
    Storeys(3);
    EXPECT_EQ(jiku().HinJisinUnitLn(1, 2, 1), 0);
}

// ---- grade checks -------------------------------------------------------------

class GradeTest : public HousingTest {
protected:
    void SetUp() override {
        HousingTest::SetUp();
        Storeys(1);
        doc->Gene()->YaneKind(2);
        Floors(80);
    }
    // Existing quantity E in both directions.
    void Existing(float e) {
        Lines(1, 1, {{1, e, 8, 3}});
        Lines(1, 2, {{1, e, 8, 3}});
    }
};

// One storey, heavy roof, Z 1.0, 80 m²: grade 2 u 25 (R 20.00), grade 3
// u 30 (R 24.00).
TEST_F(GradeTest, SeismicRowsOfOneStorey) {
    Existing(24);
    const std::string rows = jiku().HinRankJisinRow(1, 2, 2);
    EXPECT_EQ(rows,
              "1階   X     2    24.000    80.000      0.00      0.00       1.0      25.0"
              "               25.00     20.00      1.20 適\r\n" +
                  std::string(14, ' ') + "3" + std::string(50, ' ') +
                  "      30.0               30.00     24.00      1.00 適\r\n");
    const std::string text = jiku().HinRankJisinText();
    EXPECT_EQ(text.rfind("地震に対する必要壁量のチェック (重い屋根)\r\n\r\n", 0), 0u);
    EXPECT_TRUE(Has(text, "  1階   X     2")) << text;
    EXPECT_TRUE(Has(text, "  1階   Y     2")) << text;
}

// One rule in every row: the existing quantity at least the required one,
// compared unrounded; a shortfall whose ratio would print 1.00 gets a third
// decimal.
TEST_F(GradeTest, ExistingAtLeastRequiredPasses) {
    struct Case {
        float existing;
        const char* judged;
    };
    // Grade 2, heavy roof, one storey: u 25 over 64 m², R = 25 x 64 / 100
    // = 16.00. 15.904 / 16 = 0.994, 15.92 / 16 = 0.995, 15.984 / 16 =
    // 0.999, 16.064 / 16 = 1.004.
    Floors(64);
    const Case seismic[] = {{15.904f, "      0.99 不適"},
                            {15.92f, "     0.995 不適"},
                            {15.984f, "     0.999 不適"},
                            {16, "      1.00 適"},
                            {16.064f, "      1.00 適"}};
    for (const Case& c : seismic) {
        Existing(c.existing);
        const std::string rows = jiku().HinRankJisinRow(1, 2, 2);
        EXPECT_TRUE(Has(rows, std::string("16.00") + c.judged + "\r\n")) << rows;
    }
    // Grade 3 takes the same rule: R = 30 x 64 / 100 = 19.20, 19.2 passes.
    Existing(19.2f);
    EXPECT_TRUE(Has(jiku().HinRankJisinRow(1, 2, 2), "19.20      1.00 適\r\n"));
    // Wind, Vo 32 (60 cm/m²) over 50 m²: R = 30.00, X and Y alike.
    doc->Gene()->WZoneVoValue(32);
    doc->Rei46()->ReiWax(1, 50);
    doc->Rei46()->ReiWay(1, 50);
    const Case wind[] = {{29.82f, "      0.99 不適"},
                         {29.85f, "     0.995 不適"},
                         {29.97f, "     0.999 不適"},
                         {30, "      1.00 適"},
                         {30.12f, "      1.00 適"}};
    for (const Case& c : wind) {
        Existing(c.existing);
        const std::string text = jiku().HinRankWindText();
        for (const char* dir : {"1階   X ", "1階   Y "})
            EXPECT_TRUE(Has(text, std::string(dir) + "    " + FormatNumber(c.existing, "0.000") +
                                      "    50.000        60     30.00" + c.judged + "\r\n"))
                << text;
    }
}

// The floor multiplier stays in double until it is printed: 1 x 45 x 9.1
// / 200 = 2.0475 prints 2.048 (in single precision it was 2.047).
TEST_F(GradeTest, FloorMultiplierRoundedOnceAtThePrint) {
    Lines(1, 1, {{1, 5, 8, 2}, {10.1f, 5, 8, 2}});
    float alpha = 0;
    const double m = jiku().HinYukaBairituCalc(1, 45.0f, 1, 1, 2, alpha);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(FormatNumber(m, "0.000"), "2.048");
}

TEST_F(GradeTest, NoRequirementIsNotJudged) {
    Existing(10);
    doc->Gene()->WZoneVoValue(35);  // not in the list: 0 cm/m²
    doc->Rei46()->ReiWax(1, 10);
    doc->Rei46()->ReiWay(1, 10);
    const std::string text = jiku().HinRankWindText();
    EXPECT_TRUE(Has(text, "      0.00    ****** 不適\r\n")) << text;
    // No floor area: no seismic requirement either.
    ModelInit(-1);
    Storeys(1);
    jiku().ReiJisin46();
    Existing(10);
    EXPECT_TRUE(Has(jiku().HinRankJisinRow(1, 2, 1), "    ****** 不適"));
}

// A row of the grade the project aims at (or below it) that fails is a
// finding about its storey and direction, shown by the row; a grade above
// the target is for information. One storey, heavy roof, 80 m²: grade 2
// needs 20.00 m, grade 3 24.00 m; 18 m is 18 / 20 = 0.90 of grade 2 and
// 18 / 24 = 0.75 of grade 3, 22 m passes grade 2 and is 0.92 of grade 3.
// Wind grade 2, Vo 32 (60 cm/m²) over 50 m²: 30.00 m, 18 m is 0.60.
TEST_F(GradeTest, FailedRowsOfTheTargetGradeAreFindings) {
    struct Case {
        int16_t e1, e2, wind;
        float existing;
        std::vector<std::string> findings;  // in X and in Y each
    };
    const std::string g2 = "存在壁量が 耐震等級 2 の必要壁量に足りない。< 0.90 >";
    const std::string g3 = "存在壁量が 耐震等級 3 の必要壁量に足りない。";
    const Case cases[] = {
        {1, 1, 1, 18, {}},
        {2, 1, 1, 22, {}},
        {2, 1, 1, 18, {g2}},
        {1, 2, 1, 18, {g2}},
        {3, 1, 1, 22, {g3 + "< 0.92 >"}},
        {1, 3, 1, 18, {g2, g3 + "< 0.75 >"}},
        {1, 1, 2, 18, {"存在壁量が 耐風等級 2 の必要壁量に足りない。< 0.60 >"}},
    };
    doc->Gene()->WZoneVoValue(32);
    doc->Rei46()->ReiWax(1, 50);
    doc->Rei46()->ReiWay(1, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.e1 << " " << c.e2 << " " << c.wind << " " << c.existing);
        ErrJobStart();
        jiku().RankE1(c.e1);
        jiku().RankE2(c.e2);
        jiku().WindRank(c.wind);
        Existing(c.existing);
        const std::string seismic = jiku().HinRankJisinText(), wind = jiku().HinRankWindText();
        std::vector<std::string> raised;
        for (const VQError::Raised& r : ErrCollector()->RaisedSince(0)) {
            const Finding& f = r.finding;
            EXPECT_EQ(f.home.Name(), std::string(home::kHousingGrades.Name()));
            const std::vector<std::string> lines = Finding::LinesOf(f.text);
            ASSERT_EQ(lines.size(), 2u) << f.text;
            const std::string xy = f.subject.name;
            EXPECT_EQ(lines[0].rfind("★1 階の" + xy + "方向の", 0), 0u) << f.text;
            raised.push_back(lines[0].substr(std::string("★1 階のX方向の").size()));
            // What to change and where, for that storey and direction.
            EXPECT_EQ(lines[1], "  (1F の " + xy +
                                    "方向の耐力壁を増やすか、倍率の高い仕様に変えてください。"
                                    "その階に切り替え、耐 ボタンで入力します)");
            // The row that shows it is printed in the table.
            ASSERT_EQ(f.shows.size(), 1u);
            EXPECT_TRUE(Has(seismic + wind, f.shows[0] + "\r\n")) << f.shows[0];
            EXPECT_TRUE(Has(f.shows[0], " 不適")) << f.shows[0];
        }
        std::vector<std::string> want;
        for (const std::string& w : c.findings) want.insert(want.end(), {w, w});
        std::sort(raised.begin(), raised.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(raised, want);
        ErrCollectorResetForTest();
    }
    // A requirement that cannot be worked out fails visibly: Vo 35 is no
    // value of the table.
    ErrJobStart();
    doc->Gene()->WZoneVoValue(35);
    jiku().HinRankWindText();
    EXPECT_TRUE(Has(Messages(), "★1 階のX方向の耐風等級 2 の必要壁量を算定できない。\r\n"
                                "  (一般事項設定の「建設地」の基準風速 Vo と、その階の見付面積を確認してください)"))
        << Messages();
    // Outside a print nobody asked for a finding.
    ErrCollectorResetForTest();
    EXPECT_TRUE(Has(jiku().HinRankWindText(), "****** 不適"));
    ErrJobStart();
}

TEST_F(GradeTest, WindUnitAndMissingProjectedArea) {
    EXPECT_EQ(VQEJiku::HinWindLn(34), 67);
    EXPECT_EQ(VQEJiku::HinWindLn(35), 0);
    EXPECT_EQ(VQEJiku::HinWindLn(3), 67);
    EXPECT_EQ(VQEJiku::HinWindLn(46), 123);
    EXPECT_EQ(VQEJiku::HinWindLn(48), 0);
    Existing(10);
    doc->Gene()->WZoneVoValue(34);
    doc->Rei46()->ReiWax(1, 10);
    doc->Rei46()->ReiWay(1, 0);
    const std::string text = jiku().HinRankWindText();
    EXPECT_TRUE(Has(text, "1階   X ")) << text;
    EXPECT_FALSE(Has(text, "1階   Y ")) << text;
    EXPECT_TRUE(Has(Messages(), "1F のY方向見付面積が　０")) << Messages();
}

TEST_F(GradeTest, HeavySnow) {
    VQGene& g = *doc->Gene();
    g.SnowZone(1);
    g.SnowHeight(150);
    g.SnowRoofFactor(1.0f);
    g.YaneKind(1);
    // (50 - 34) x 1.5 + 68 - 50 = 42.0.
    EXPECT_FLOAT_EQ(jiku().HinJisinUnitBase(1, 2, 1), 42.0f);
    // Z 0.8 is in the unit quantity once: 33.6, the requirement 33.60.
    g.EZoneValue(0.8f);
    Existing(30);
    const std::string rows = jiku().HinRankJisinRow(1, 1, 2);
    EXPECT_TRUE(Has(rows, "       0.8      33.6               33.60")) << rows;
    const std::string text = jiku().HinRankJisinText();
    EXPECT_TRUE(Has(text, "多雪区域 H = 150.0 cm  ( Ho = 150.0 cm )   屋根形状係数 = 1.00\r\n"))
        << text;
    // A roof steeper than 20 degrees (5 in 10).
    g.Yanekoubai(5);
    EXPECT_TRUE(
        Has(jiku().HinRankJisinText(), " ( Ho = 161.3 cm )   屋根形状係数 = 1.00 / 0.93 = 1.075"));
}

TEST_F(GradeTest, ChapterTextsByCase) {
    Existing(10);
    VQEJiku::HinLineTexts lines;
    std::array<std::string, 3> checks;
    EXPECT_EQ(jiku().RovezuzAns(lines, checks), 1);
    EXPECT_FALSE(Has(lines[1][1], "加力方向 CASE"));
    EXPECT_TRUE(Has(lines[3][1], "耐力壁線種別とその間隔および必要床倍率の検討"));
    EXPECT_TRUE(Has(checks[1], "地震に対する必要壁量のチェック"));
    EXPECT_TRUE(Has(checks[2], "耐風等級２に対する必要壁量のチェック"));
    // Single braces by their direction: four cases, each with its header.
    w().h = 1;
    Lines(1, 3, {{1, 10, 8, 3}});
    Lines(1, 4, {{1, 10, 8, 3}});
    jiku().RovezuzAns(lines, checks);
    // The Ld values stand in the formula lists: entries 2 and 5 are empty.
    EXPECT_TRUE(lines[2][1].empty());
    EXPECT_TRUE(lines[5][1].empty());
    for (size_t e : {1u, 3u, 4u, 6u}) {
        const std::string& t = lines[e][1];
        size_t count = 0;
        for (size_t p = t.find("加力方向 CASE "); p != std::string::npos;
             p = t.find("加力方向 CASE ", p + 1))
            ++count;
        EXPECT_EQ(count, 4u) << e;
    }
    EXPECT_TRUE(Has(lines[4][1], "加力方向 CASE 4 [ ←↓ ]\r\n"));
    EXPECT_TRUE(Has(checks[1], "存在壁量は、加力方向別最小壁量による"));
}

TEST_F(HousingTest, GradeRules) {
    EXPECT_EQ(jiku().RankE1(), 1);  // never set
    jiku().WindRank(3);
    EXPECT_EQ(jiku().WindRank(), 1);
    jiku().RankE1(3);
    jiku().RankE2(2);
    jiku().WindRank(2);
    jiku().SnowRank(0);
    EXPECT_EQ(jiku().RankE1(), 3);
    EXPECT_EQ(jiku().RankE2(), 2);
    EXPECT_EQ(jiku().WindRank(), 2);
    EXPECT_EQ(jiku().SnowRank(), 1);
}

}  // namespace
}  // namespace zel::test

namespace zel::test {
namespace {

TEST_F(HousingTest, GradesRoundTripThroughTheProjectFile) {
    ASSERT_EQ(ProjectOpenFile(DataPath("project/type3.hai")), -1);
    VQEJiku& j = *Document()->VIVozorud();
    j.RankE1(3);
    j.RankE2(2);
    j.WindRank(2);
    j.SnowRank(1);
    TempDir dir;
    std::string path = dir.File("grades.hai");
    ASSERT_NE(Document()->Save(path), 0);
    ASSERT_EQ(ProjectOpenFile(path), -1);
    VQEJiku& k = *Document()->VIVozorud();
    EXPECT_EQ(k.RankE1(), 3);
    EXPECT_EQ(k.RankE2(), 2);
    EXPECT_EQ(k.WindRank(), 2);
    EXPECT_EQ(k.SnowRank(), 1);
}

}  // namespace
}  // namespace zel::test
