// The stiffness reduction factor of walls on beams and its report chapter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bend_fixture.h"
#include "common/numrules.h"
#include "loads/support_search.h"
#include "members/vqbeam.h"
#include "model/axis_table.h"

namespace zel::test {
namespace {

// Hand formulas of a simple beam with one point load P at a (b = L - a).
double ClosedForm(double L, double P, double a, double x) {
    const double b = L - a;
    if (x <= a) return P * b * x * (L * L - b * b - x * x) / (6 * L);
    const double xr = L - x;  // the mirror
    return P * a * xr * (L * L - a * a - xr * xr) / (6 * L);
}

constexpr double kEI = 1000.0 * 700 * 12096;  // すぎ 105 x 240

class BendFactorTest : public BendTest {
protected:
    void SetUp() override {
        BendTest::SetUp();
        doc->CalcCondition_G(0);
        gModel.ModuleLength = 0.91f;
        gModel.XYBase = 1;
        ASSERT_EQ(JikuModuleSet(-1), -1);
    }
    // A horizontal line from x1 to x2 (mm in the print area) on any page.
    static bool HasLine(ReportEngine& e, float x1, float x2) {
        const float m = e->LeftMargin();
        bool found = false;
        auto look = [&](const PrintPage& p) {
            for (const auto& i : p.items)
                if (const auto* l = std::get_if<PrintLineItem>(&i))
                    found |= std::abs(l->x1 - m - x1) < 0.01f && std::abs(l->x2 - m - x2) < 0.01f &&
                             l->y1 == l->y2;
        };
        for (const PrintPage& p : e.Pages()) look(p);
        look(e.Page());
        return found;
    }
    // The column forces of a group on beam 1 of storey 2 after the data check.
    int32_t Forces(const std::vector<int16_t>& group, BendForces& f) {
        EXPECT_EQ(bw().BendDataCheck(), 1) << Messages();
        std::vector<SpanPointRec> pts;
        int32_t l = 0, r = 0;
        EXPECT_EQ(bw().BendSupportSet(2, {1}, pts, l, r), 2);
        return bw().EwallAxialForce(2, group, pts, f);
    }
    std::string AllTexts(ReportEngine& e) {
        std::string t;
        for (const PrintPage& p : e.Pages())
            for (const PrintTextItem& i : ReportEngine::Texts(p)) t += i.text + "\n";
        for (const PrintTextItem& i : e.Texts()) t += i.text + "\n";
        return t;
    }
};

TEST(SimpleBeamDeltaTest, MatchesTheClosedFormsOfASimpleBeam) {
    const double L = 364, P = 13720;
    for (double a : {45.5, 91.0, 182.0, 300.0})
        for (double x : {20.0, 91.0, 182.0, 250.0, 363.0}) {
            const double want =
                x == a ? P * a * a * (L - a) * (L - a) / (3 * L) : ClosedForm(L, P, a, x);
            EXPECT_NEAR(SimpleBeamDelta(L, P, a, x), want, std::abs(want) * 1e-12 + 1e-6)
                << "a " << a << " x " << x;
        }
    // A force on a support and points on the supports give nothing.
    for (double a : {0.0, 364.0}) EXPECT_EQ(SimpleBeamDelta(L, P, a, 182), 0);
    for (double x : {0.0, 364.0}) EXPECT_EQ(SimpleBeamDelta(L, P, 91, x), 0);
}

TEST_F(BendFactorTest, ColumnForcesOfAWallAndTheirTexts) {
    // One-sided braces exist (the wall's brace direction): both loadings.
    SimpleBeam({Wall(1.82f, 3.64f, 3.64f, 3.64f, 1, 1)});
    BendForces f;
    ASSERT_EQ(Forces({1}, f), 2);
    EXPECT_EQ(f.textPlus[1], "N1 = -2.50 * 1960 * 2.800 = -13720");
    EXPECT_EQ(f.textPlus[2], "N2 = 2.50 * 1960 * 2.800 = 13720");
    EXPECT_EQ(f.textMinus[1], "N1 = 2.50 * 1960 * 2.800 = 13720");
    EXPECT_EQ(f.textMinus[2], "N2 = -2.50 * 1960 * 2.800 = -13720");
    EXPECT_FLOAT_EQ(f.pos[1], 0.91f);
    EXPECT_FLOAT_EQ(f.pos[2], 2.73f);
}

TEST_F(BendFactorTest, AWallCentredOnASimpleBeam) {
    SimpleBeam({Wall(1.82f, 3.64f, 3.64f, 3.64f)});
    ASSERT_EQ(bw().BendDataCheck(), 1) << Messages();
    EXPECT_EQ(bw().BendEWallCalc(0, 0, "", ""), 1);
    // Antisymmetric deflections under -P at 91 cm and +P at 273 cm of 364 cm.
    const double P = 2.5 * 1960 * 2.8;
    const double d1 = (ClosedForm(364, -P, 91, 91) + ClosedForm(364, P, 273, 91)) / kEI;
    const double d2 = (ClosedForm(364, -P, 91, 273) + ClosedForm(364, P, 273, 273)) / kEI;
    EXPECT_NEAR(d1, -d2, 1e-12);
    EXPECT_GT(d2 - d1, 0);
    const double factor = 1 / (150 * (1.0 / 150 + (d2 - d1) / 182));
    EXPECT_LT(factor, 1);
    EXPECT_FLOAT_EQ(bw().EwallValue(1, 1), RoundHalfEvenF(static_cast<float>(factor), 3));
    EXPECT_FLOAT_EQ(bw().EwallValue(1, 1), 0.749f);
    // Without one-sided braces: one factor for both loadings and the single pass.
    EXPECT_FLOAT_EQ(bw().EwallValue(1, 2), 0.749f);
    EXPECT_FLOAT_EQ(bw().EwallValue(1, 3), 1);
    for (int16_t dir : {0, 1, 2}) EXPECT_FLOAT_EQ(bw().EWallNoValue(2, 1, dir), 0.749f);
    EXPECT_FLOAT_EQ(bw().EWallNoValue(2, 2, 1), 1);  // not on a beam
    EXPECT_FLOAT_EQ(bw().EwallValue(5, 1), 0);
    EXPECT_TRUE(Has(Messages(), "曲げの影響でｴﾗｰ。曲げの影響を再検討ください。"));
}

TEST_F(BendFactorTest, ForcesOnTheSupportsGiveExactlyOne) {
    // The wall spans the beam; its end columns drop, so it still counts as on the beam.
    Put(1, 1, {Col(0.91f, 3.64f, 0.1f), Col(2.73f, 3.64f, 0.1f)});
    Put(2, 2, {Beam(0.91f, 3.64f, 2.73f, 3.64f)});
    Put(4, 2, {Wall(0.91f, 3.64f, 2.73f, 3.64f)});
    Columns(2);
    ASSERT_EQ(bw().BendDataCheck(), 1) << Messages();
    bw().BendEWallCalc(0, 0, "", "");
    EXPECT_EQ(bw().EwallValue(1, 1), 1.0f);
}

TEST_F(BendFactorTest, TwoWallsShareTheirColumnAndAFactorAboveOneIsOne) {
    SimpleBeam({Wall(1.82f, 3.64f, 2.73f, 3.64f, 2), Wall(2.73f, 3.64f, 3.64f, 3.64f, 3)});
    BendForces f;
    ASSERT_EQ(Forces({1, 2}, f), 3);
    EXPECT_EQ(f.textPlus[2], "N2 = 1.00 * 1960 * 2.800 - 5.00 * 1960 * 2.800 = -21952");
    EXPECT_EQ(f.plus[2], 5488 - 27440);

    ReportEngine engine(platform);
    bw().BendEWallCalc(1, 0, "", "");
    // Under the strong wall's upward pull the weak wall's end rises more than its start.
    EXPECT_FLOAT_EQ(bw().EwallValue(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(bw().EwallValue(2, 1), 0.516f);
    const std::string t = AllTexts(engine);
    EXPECT_EQ(Count(t, " --> 1.000"), 1) << t;
    EXPECT_TRUE(Has(t, "壁No.1")) << t;
    EXPECT_TRUE(Has(t, "壁No.2")) << t;
}

TEST_F(BendFactorTest, ReferenceDriftDenominator) {
    BraceSpecs({"面材2.5,2.5,0,0,1,", "木ずり,0.5,0,0,2,"});
    // Board walls with a storey-height difference: 150.
    SimpleBeam({Rec(1.82f, 3.64f, 3.64f, 3.64f, 1, 0, 0.2f)});
    ASSERT_EQ(bw().BendDataCheck(), 1) << Messages();
    bw().BendEWallCalc(0, 0, "", "");
    EXPECT_EQ(bw().DeltaOCalc({1}, 1), 150);
    // Lath walls only: 120.
    Put(4, 2, {Rec(1.82f, 3.64f, 3.64f, 3.64f, 2)});
    Columns(2);
    ASSERT_EQ(bw().BendDataCheck(), 1) << Messages();
    bw().BendEWallCalc(0, 0, "", "");
    EXPECT_EQ(bw().DeltaOCalc({1}, 1), 120);
}

TEST_F(BendFactorTest, AQuasiWallTakesTheFactorOfItsBearingWall) {
    HinSpecs({"合板固定,2.5,2,,0,-1,-1"});
    doc->CalcCondition_V(0, 1);
    SimpleBeam({Wall(1.82f, 3.64f, 3.64f, 3.64f, 3)});
    Put(5, 2, {Rec(1.82f, 3.64f, 3.64f, 3.64f, 1)});
    ASSERT_EQ(bw().BendDataCheck(), 1) << Messages();
    EXPECT_EQ(bw().BendPWallNo(1), 1);
    bw().BendEWallCalc(0, 0, "", "");
    // 5.0 + 2.5 over 7.0: told, and computed on with 7.5: the forces of
    // the centred wall three times as large, so the factor is
    // 1 / [150 (1 / 150 + (d2 - d1) / 182)] of those deflections.
    EXPECT_TRUE(Has(Messages(), "壁倍率が 7.0 を超えている")) << Messages();
    const double P = 7.5 * 1960 * 2.8;
    const double d1 = (ClosedForm(364, -P, 91, 91) + ClosedForm(364, P, 273, 91)) / kEI;
    const double d2 = (ClosedForm(364, -P, 91, 273) + ClosedForm(364, P, 273, 273)) / kEI;
    const double factor = 1 / (150 * (1.0 / 150 + (d2 - d1) / 182));
    const float f = bw().EWallNoValue(2, 1, 1);
    EXPECT_FLOAT_EQ(f, RoundHalfEvenF(static_cast<float>(factor), 3));
    EXPECT_FLOAT_EQ(bw().EWallNoValue(2, -1, 1), f);
}

TEST_F(BendFactorTest, AGroupWithoutSupportsIsMarkedAndTheNextStillGetsItsFactor) {
    // Wall 1 (along Y, first in the list) has no beam at all.
    SimpleBeam({Wall(8.19f, 0.91f, 8.19f, 2.73f), Wall(1.82f, 3.64f, 3.64f, 3.64f)});
    EXPECT_EQ(bw().BendEwallSet(), -2);
    ErrJobStart();
    bw().BendEWallCalc(0, 0, "", "");
    EXPECT_EQ(bw().EwallValue(1, 1), -1);
    EXPECT_FLOAT_EQ(bw().EwallValue(2, 1), 0.749f);
    EXPECT_TRUE(Has(Messages(), "2 階 梁No.0 の支点エラー")) << Messages();
    // The wall-length code reads -1 as "does not count".
    EXPECT_EQ(bw().EWallNoValue(2, 1, 1), -1);
}

TEST_F(BendFactorTest, InvalidSupportsAreMarked) {
    InvalidSupportHouse();
    bw().BendEWallCalc(0, 0, "", "");
    EXPECT_EQ(bw().EwallValue(1, 1), -1);
    EXPECT_EQ(bw().EwallValue(1, 2), -1);
    EXPECT_TRUE(Has(Messages(), "3 階 耐力壁No.1 の支点が無効 ")) << Messages();
}

TEST_F(BendFactorTest, AJobThatCannotBeOpenedComputesNothing) {
    SimpleBeam({Wall(1.82f, 3.64f, 3.64f, 3.64f)});
    ChapterJobOpen = [](int16_t, intptr_t, const std::string&) -> int16_t { return 11; };
    EXPECT_EQ(bw().BendEWallCalc(-1, 0, "", ""), 0);
    ChapterJobOpen = {};
    EXPECT_EQ(bw().BendWallCount(), -1);
    EXPECT_EQ(bw().EWallNoValue(2, 1, 1), 1);
}

// ---- the chapter --------------------------------------------------------------

TEST_F(BendFactorTest, ChapterWithoutWallsOnBeams) {
    Put(2, 2, {Beam(0.91f, 3.64f, 4.55f, 3.64f)});
    Put(4, 2, {Wall(0.91f, 0.91f, 0.91f, 2.73f)});
    Put(1, 1, {Col(0.91f, 0.91f), Col(0.91f, 2.73f)});
    ReportEngine engine(platform);
    ASSERT_EQ(bw().BendDataCheck(), 2);
    EXPECT_EQ(bw().BendEWallCalc(1, 0, "", ""), 1);
    const std::vector<PrintTextItem> t = engine.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, " 梁上耐力壁の剛性低減係数の検討");
    EXPECT_EQ(t[1].text, "梁上耐力壁の剛性低減の影響を受ける耐力壁は　なし");
    EXPECT_FLOAT_EQ(t[1].x, engine->LeftMargin() + 5);
}

TEST_F(BendFactorTest, ChapterOfOneWallOnASimpleBeam) {
    SimpleBeam({Wall(1.82f, 3.64f, 3.64f, 3.64f)});
    ReportEngine engine(platform);
    ASSERT_EQ(bw().BendDataCheck(), 1);
    bw().BendEWallCalc(1, 0, "", "　・ 梁上に載る耐力壁の剛性低減率の検討");
    const std::string t = AllTexts(engine);
    for (const char* part :
         {" 梁上耐力壁の剛性低減係数の検討\n", "　・ 梁上に載る耐力壁の剛性低減率の検討\n",
          "片筋かいがないので、左から右または下から上方向の加力方向で示す", "2階　Y3通\n", "N1\n",
          "N2\n", "3.640\n", "N1 = -2.50 * 1960 * 2.800 = -13720",
          "N2 = 2.50 * 1960 * 2.800 = 13720", "すぎ　BxD = 105x240　有効 I' = 1.00 x 12096 = 12096",
          "剛性低減係数\n", " : 1 / [ 150 * ( 1 / 150 + ( 0.204 + 0.204 ) / 182.0 ) ] = 0.749"})
        EXPECT_TRUE(Has(t, part)) << part << "\n" << t;
    EXPECT_FALSE(Has(t, "正方向")) << t;
    EXPECT_FALSE(Has(t, "壁No.")) << t;
    // The 3.64 m beam is drawn 36.4 mm long from x = 10.
    EXPECT_TRUE(HasLine(engine, 10, 46.4f));
    // Both supports are columns: the pin's base is drawn from x + 1 to x - 1.
    EXPECT_TRUE(HasLine(engine, 11, 9));
    EXPECT_TRUE(HasLine(engine, 47.4f, 45.4f));
    // The span was registered with beam design.
    EXPECT_EQ(doc->VQGird()->BendGirdCount(), 1);
    EXPECT_EQ(doc->VQGird()->BendGirdText(1), "2G1,2,1,105,240,1");
}

TEST_F(BendFactorTest, ALongBeamIsDrawnFortyFiveMillimetresAndALateFigureStartsAPage) {
    // Three groups: a 6.37 m beam, then two 3.64 m beams.
    Put(1, 1,
        {Col(0.91f, 3.64f), Col(7.28f, 3.64f), Col(0.91f, 7.28f), Col(4.55f, 7.28f),
         Col(0.91f, 10.92f), Col(4.55f, 10.92f)});
    Put(2, 2,
        {Beam(0.91f, 3.64f, 7.28f, 3.64f), Beam(0.91f, 7.28f, 4.55f, 7.28f),
         Beam(0.91f, 10.92f, 4.55f, 10.92f)});
    Put(4, 2,
        {Wall(1.82f, 3.64f, 3.64f, 3.64f), Wall(1.82f, 7.28f, 3.64f, 7.28f),
         Wall(1.82f, 10.92f, 3.64f, 10.92f)});
    Columns(2);
    ReportEngine engine(platform);
    ASSERT_EQ(bw().BendDataCheck(), 1);
    bw().BendEWallCalc(1, 0, "", "");
    EXPECT_TRUE(HasLine(engine, 10, 55));
    // The second group's figure would start within 50 mm of the bottom.
    EXPECT_TRUE(engine.Pages().size() == 1 && engine.Text("2階　Y7通") == std::nullopt);
    const std::optional<PrintTextItem> third = engine.Text("2階　Y11通");
    ASSERT_TRUE(third.has_value()) << AllTexts(engine);
    EXPECT_FLOAT_EQ(third->y, engine->TopMargin());
}

TEST_F(BendFactorTest, TheWallLineCalculationOfATwoStoreyHouseRunsWithTheReduction) {
    Put(17, 1, {Rec(0.91f, 0.91f, 4.55f, 3.64f)});
    Put(17, 2, {Rec(0.91f, 0.91f, 4.55f, 3.64f)});
    Put(4, 1,
        {Wall(0.91f, 0.91f, 0.91f, 3.64f), Wall(4.55f, 0.91f, 4.55f, 3.64f),
         Wall(0.91f, 0.91f, 4.55f, 0.91f), Wall(0.91f, 3.64f, 2.73f, 3.64f)});
    Columns(1);
    Put(2, 2, {Beam(0.91f, 3.64f, 4.55f, 3.64f), Beam(0.91f, 0.91f, 4.55f, 0.91f)});
    Put(4, 2,
        {Wall(0.91f, 0.91f, 0.91f, 3.64f), Wall(4.55f, 0.91f, 4.55f, 3.64f),
         Wall(0.91f, 0.91f, 4.55f, 0.91f), Wall(1.82f, 3.64f, 3.64f, 3.64f)});
    Columns(2);
    EXPECT_GE(jiku().Calc(4, 0, 1), 0) << Messages();
    EXPECT_EQ(bw().BendWallCount(), 1);
    // The storey-1 wall on y 3.64 puts a column under the beam at 2.73: the
    // wall's columns (1.82, 3.64) stand at the middle of two simple spans
    // of 182 cm, each deflecting its own by P L^3 / 48 EI.
    const float f = bw().EWallNoValue(2, 4, 0);
    const double P = 2.5 * 1960 * 2.8;
    const double dd = 2 * P * std::pow(182.0, 3) / 48 / kEI;
    EXPECT_FLOAT_EQ(f, RoundHalfEvenF(static_cast<float>(1 / (150 * (1.0 / 150 + dd / 182))), 3));
    // X lines of storey 2: 3.64 x 2.5 at y = 0.91 and the wall on the beam 1.82 x 2.5 x f.
    EXPECT_NEAR(jiku().EWLength(2, 2, 1), 3.64 * 2.5 + 1.82 * 2.5 * f, 0.01);
}

}  // namespace
}  // namespace zel::test
