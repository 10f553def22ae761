// The horizontal diaphragm check: the section evaluation by hand, and the
// whole check of a storey from its wall lines, section weights, wind
// sections and floor-rigidity members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "seismic_fixture.h"

namespace zel::test {
namespace {

// Axes at the given positions (with the list's 0 and 999 around them).
HorizonCaseCheck Axes(const std::vector<float>& positions) {
    HorizonCaseCheck c;
    c.axis.push_back({});
    for (float p : positions) c.axis.push_back({p});
    c.axis.push_back({999});
    c.sec.resize(c.axis.size());
    c.first = 1;
    c.last = static_cast<int16_t>(positions.size());
    return c;
}

TEST(HorizonSectionEval, ThreeAxesByHand) {
    HorizonCaseCheck c = Axes({1, 2, 3});
    c.axis[1].V = 400;
    c.axis[3].V = 400;
    for (int j : {1, 2}) {
        c.sec[static_cast<size_t>(j)].W = 400;
        c.sec[static_cast<size_t>(j)].Lh = 5;
        c.sec[static_cast<size_t>(j)].Ha = 0.08f;
        c.sec[static_cast<size_t>(j)].Dj = 5;
    }
    c.joints = true;
    VQHorizon::HorizonSectionEval(c);
    EXPECT_EQ(c.sec[1].Q1, -400);
    EXPECT_EQ(c.sec[1].Q2, 0);
    EXPECT_EQ(c.sec[2].Q1, 0);
    EXPECT_EQ(c.sec[2].Q2, 400);
    EXPECT_DOUBLE_EQ(c.sec[1].M, -200);
    EXPECT_DOUBLE_EQ(c.Me, 0);
    // Hn = 400 / 5.0 / 1000 = 0.08: equal to Ha passes.
    EXPECT_FLOAT_EQ(c.sec[1].Hn, 0.08f);
    EXPECT_FLOAT_EQ(c.sec[2].Hn, 0.08f);
    EXPECT_FALSE(c.sec[1].ng);
    EXPECT_EQ(c.sec[1].Qa, 400);
    // Joints: S = 2, Qc = 0; M' at the end of section 1 = -200, Tn = 40.
    EXPECT_FLOAT_EQ(c.S, 2);
    EXPECT_EQ(c.Qc, 0);
    EXPECT_DOUBLE_EQ(c.sec[1].Tn, 40);
    // Any amount above Ha fails.
    c.sec[2].Ha = 0.0799f;
    VQHorizon::HorizonSectionEval(c);
    EXPECT_TRUE(c.sec[2].ng);
    EXPECT_FALSE(c.sec[1].ng);
}

TEST(HorizonSectionEval, ZeroOfTheCorrectedShearInsideASection) {
    // One section of 4 m with Q from -300 to +100 N: Me = -400, Qc = -100
    // over S = 4 m; Q' runs from -200 to 200, zero at 2 m, where
    // M' = -200 · 2 / 2 = -200 and Tn = 200 / 4 = 50.
    HorizonCaseCheck c = Axes({1, 5});
    c.axis[1].V = 300;
    c.sec[1].W = 400;
    c.sec[1].Lh = 5;
    c.sec[1].Ha = 1;
    c.sec[1].Dj = 4;
    c.joints = true;
    VQHorizon::HorizonSectionEval(c);
    EXPECT_DOUBLE_EQ(c.Me, -400);
    EXPECT_EQ(c.Qc, -100);
    EXPECT_EQ(c.sec[1].Q1c, -200);
    EXPECT_EQ(c.sec[1].Q2c, 200);
    ASSERT_TRUE(c.sec[1].cross);
    EXPECT_DOUBLE_EQ(c.sec[1].x0, 2);
    EXPECT_DOUBLE_EQ(c.sec[1].M0, -200);
    EXPECT_DOUBLE_EQ(c.sec[1].Tn0, 50);
}

// A one-storey house of 8 x 6 m from (0.91, 0.91): Y lines at x 0.91 and
// 8.91, X lines at y 0.91 and 6.91, each 4.0 m of wall (2 m at 2.0), a
// floor-rigidity member of ⊿Qa 1.96 over the whole roof level; seismic
// weight 100 000 N: Q = 20 000 N.
class HorizonCheckTest : public SeismicTest {
protected:
    void SetUp() override {
        SeismicTest::SetUp();
        // Worked out without the eccentricity: the lines' factors are 1.
        doc->CalcCondition_Hensin(0, 0);
        Storeys(1);
        Heights({0.5f, 2.75f, 0, 0});
        Weights({100000});
        BraceSpecs({"面材2,2,0,0,1,"});
        gModel.AxisOrigin = {0.91f, 0.91f};
        Put(17, 1, {Rec(0.91f, 0.91f, 8.91f, 6.91f)});
        Walls({0.91f, 8.91f});
        Put(25, 2, {Rec(0.91f, 0.91f, 8.91f, 6.91f, 1.96f, 1, 0)});
    }
    // Y lines at the given x positions, X lines at y 0.91 and 6.91.
    void Walls(const std::vector<float>& xs) {
        std::vector<MemberRec> w;
        for (float x : xs) w.push_back(Rec(x, 1.0f, x, 3.0f, 1));
        w.push_back(Rec(1.0f, 0.91f, 3.0f, 0.91f, 1));
        w.push_back(Rec(1.0f, 6.91f, 3.0f, 6.91f, 1));
        for (size_t i = 0; i < w.size(); ++i) MemberSet(4, 1, static_cast<int32_t>(i + 1), w[i]);
    }
    void Calculate() {
        ASSERT_EQ(jiku().Calc(4, 0, 1), 0);
        jiku().SetToHorizon(2);
        ASSERT_EQ(earth().Calc(4, 1), 0);
        ErrJobStart();  // the wall checks of the seismic force are not this check's
    }
    VQHorizon& horizon() { return *doc->VQHorizon(); }
    void Weight(int16_t xy, int16_t e, float a, float b, int32_t w) {
        horizon().SetZoneWeight(1, xy, e, ZoneWeightItem{a, b, w, ""});
    }
    std::vector<HorizonDirectionCheck> out;
};

TEST_F(HorizonCheckTest, SeismicCheckOfOneStorey) {
    Calculate();
    ASSERT_EQ(earth().EQ(1), 20000);
    horizon().SetZoneWeight(0, 1, 3, {});
    Weight(1, 1, -0.91f, -0.91f, 20000);  // the line at 0.91
    Weight(1, 2, 0.91f, 8.91f, 60000);
    Weight(1, 3, 999, 999, 20000);  // beyond the last line: at 8.91
    Weight(2, 1, 0.91f, 6.91f, 100000);
    horizon().StressTableReset();
    ASSERT_EQ(horizon().HorizonSubOut(1, 1, out), 0) << Messages();
    ASSERT_EQ(out.size(), 2u);
    // X first: F = 20 / 100 (one storey: no Vp); W = 20 000, V 10 000 each.
    const HorizonCaseCheck& x = out[0].cases.at(0);
    EXPECT_EQ(out[0].xy, 2);
    EXPECT_EQ(x.fText, " F = 20 / 100 = 0.200");
    EXPECT_EQ(x.sec[1].W, 20000);
    EXPECT_EQ(x.sec[1].Q1, -10000);
    EXPECT_EQ(x.sec[1].Q2, 10000);
    EXPECT_FLOAT_EQ(x.sec[1].Lh, 8);
    EXPECT_NEAR(x.sec[1].Hn, 1.25, 1e-9);  // 10 000 / 8 / 1000
    // Y: P 4 000 at both lines, W 12 000: Q from -6 000 to 6 000 over 6 m.
    const HorizonCaseCheck& y = out[1].cases.at(0);
    EXPECT_EQ(y.axis[1].P, 4000);
    EXPECT_EQ(y.axis[2].P, 4000);
    EXPECT_EQ(y.axis[1].Vp, 0);
    EXPECT_EQ(y.sec[1].Q1, -6000);
    EXPECT_EQ(y.sec[1].Q2, 6000);
    EXPECT_NEAR(y.sec[1].ratio, 1.0 / 1.96, 1e-6);
    EXPECT_EQ(y.sec[1].Qa, 11760);
    // The stress tables of the diagram.
    EXPECT_FLOAT_EQ(horizon().StressYPos(1, 1, 1), 0.91f);
    EXPECT_FLOAT_EQ(horizon().StressYPos(1, 1, 2), 8.91f);
    EXPECT_FLOAT_EQ(horizon().StressYEarth(1, 1, 1), 6000);
    EXPECT_NEAR(horizon().StressXValue(1, 1, 1).Value(), 1.25 / 1.96, 1e-6);
    EXPECT_FLOAT_EQ(horizon().StressXValue(2, 1, 1).Value(), 0);  // above the top storey
    EXPECT_EQ(Messages(), "");

    // Wind after it keeps the larger ratio of each section.
    VQWind& w = *doc->Wind();
    w.XWindP(1, 40000);
    w.XKaiWindP(1, 40000);
    w.YWindP(1, 1000);
    w.YKaiWindP(1, 1000);
    horizon().SetWindZone(0, 2, 2, {});
    horizon().SetWindZone(1, 2, 0, {0.91f, 6.91f, 40000, 0, ""});
    horizon().SetWindZone(1, 2, 1, {6.91f, 999, 0, 0, ""});
    horizon().SetWindZone(1, 1, 0, {0.91f, 8.91f, 1000, 0, ""});
    horizon().SetWindZone(1, 1, 1, {8.91f, 999, 500, 0, ""});
    ASSERT_EQ(horizon().HorizonSubOut(2, 1, out), 0) << Messages();
    EXPECT_EQ(out[0].cases[0].fText, " F = 40 / 40 = 1.000");
    EXPECT_NEAR(horizon().StressXValue(1, 1, 1).Value(), 2.5 / 1.96, 1e-6);  // wind larger
    EXPECT_NEAR(horizon().StressYValue(1, 1, 1).Value(), 1.0 / 1.96, 1e-6);  // seismic larger
    EXPECT_FLOAT_EQ(horizon().StressXWind(1, 1, 1), 20000);
    // The open end 999 goes to the section after the last axis.
    EXPECT_EQ(out[1].cases[0].sec[2].W, 500);
}

// Torsion factors 0.92 on the Y line at 0.91 and 1.08 on the one at 8.91
// (as a centre of gravity 0.5 m off the rigidity centre gives them). The
// storey shear is shared by Ld and the factor, never below 1: V = 20 000 x
// 4 x 1.0 / 8 = 10 000 and 20 000 x 4 x 1.08 / 8 = 10 800, F = 20.8 / 100;
// P = 20 000 x 0.208 = 4 160, W = 60 000 x 0.208 = 12 480: Q1 = 4 160 -
// 10 000, Q2 = -5 840 + 12 480.
TEST_F(HorizonCheckTest, LinesShareByTheirFactorNeverBelowOne) {
    Calculate();
    WallLineState& st = jiku().StateForTest();
    st.alphY.Widen(jiku().EWallLineCount());
    for (int16_t l = 1; l <= jiku().EWallLineCount(); ++l) {
        float pos = 0;
        if (jiku().XYCaseNoLineLd(1, 1, 1, l, pos) > 0)
            *st.alphY.At(l, 1, 1) = pos < 1 ? 0.92f : 1.08f;
    }
    jiku().SetToHorizon(2);
    horizon().SetZoneWeight(0, 1, 3, {});
    Weight(1, 1, -0.91f, -0.91f, 20000);
    Weight(1, 2, 0.91f, 8.91f, 60000);
    Weight(1, 3, 999, 999, 20000);
    Weight(2, 1, 0.91f, 6.91f, 100000);
    ASSERT_EQ(horizon().HorizonSubOut(1, 1, out), 0) << Messages();
    const HorizonCaseCheck& y = out.at(1).cases.at(0);
    EXPECT_FALSE(y.factorsUnknown);
    EXPECT_EQ(y.fText, " F = 20.8 / 100 = 0.208");
    EXPECT_EQ(y.axis[1].V, 10000);
    EXPECT_EQ(y.axis[2].V, 10800);
    EXPECT_EQ(y.axis[1].P, 4160);
    EXPECT_EQ(y.sec[1].Q1, -5840);
    EXPECT_EQ(y.sec[1].Q2, 6640);
}

// Every Y wall on x = 8.91 with the seismic eccentricity considered: the
// storey's eccentricity is not worked out, in either direction. The X check
// is still laid out, with the shares at the neutral 1, but no axis has a
// factor and no section is judged, not even one whose ratio at 1 exceeds
// 1.0.
TEST_F(HorizonCheckTest, AStoreyWithoutFactorsIsNotJudged) {
    doc->CalcCondition_Hensin(0, 1);
    Walls({8.91f});
    MemberSet(4, 1, 4, Rec(8.91f, 4.0f, 8.91f, 6.0f, 1));
    // ⊿Qa 0.5: 10 000 N over 8 m is 1.25 / 0.5 at the neutral 1.
    Put(25, 2, {Rec(0.91f, 0.91f, 8.91f, 6.91f, 0.5f, 1, 0)});
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0);
    ASSERT_TRUE(jiku().HensinUnknown(1, 1));
    jiku().SetToHorizon(2);
    Weights({100000});  // the centre of gravity's run left none
    ASSERT_EQ(earth().Calc(4, 1), 0);
    ErrJobStart();
    horizon().SetZoneWeight(0, 1, 3, {});
    Weight(2, 1, 0.91f, 6.91f, 100000);
    horizon().StressTableReset();
    horizon().HorizonSubOut(1, 1, out);
    ASSERT_GE(out.size(), 1u) << Messages();
    const HorizonCaseCheck& x = out[0].cases.at(0);
    EXPECT_TRUE(x.factorsUnknown);
    EXPECT_FALSE(x.axis[1].alpha.Known());
    EXPECT_EQ(x.fText, " F = 20 / 100 = 0.200");
    EXPECT_NEAR(x.sec[1].ratio, 2.5, 1e-6);
    EXPECT_FALSE(x.sec[1].ng);
    EXPECT_FALSE(Has(Messages(), "存在水平構面倍率が不足している")) << Messages();
    EXPECT_FALSE(horizon().StressXValue(1, 1, 1).Known());
}

TEST_F(HorizonCheckTest, RecordAcrossAnInnerLineIsSharedByLength) {
    // Lines at 0.91, 1.91 and 4.91: a section weight from 0.91 to 4.91
    // (1 000 N after F) is shared 1.0 : 3.0 m.
    Walls({0.91f, 1.91f, 4.91f});
    Put(17, 1, {Rec(0.91f, 0.91f, 4.91f, 6.91f)});
    Weights({100000});
    Calculate();
    horizon().SetZoneWeight(0, 1, 1, {});
    Weight(1, 1, 0.91f, 4.91f, 5000);
    Weight(2, 1, 0.91f, 6.91f, 5000);
    horizon().HorizonSubOut(1, 1, out);
    ASSERT_EQ(out.size(), 2u) << Messages();
    const HorizonCaseCheck& y = out[1].cases.at(0);
    ASSERT_NEAR(y.F, 0.2f, 1e-6);
    EXPECT_EQ(y.sec[1].W, 250);
    EXPECT_EQ(y.sec[2].W, 750);
}

TEST_F(HorizonCheckTest, StoreysThatCannotBeChecked) {
    // No section weights.
    Calculate();
    EXPECT_EQ(horizon().HorizonSubOut(1, 1, out), 1);
    EXPECT_TRUE(Has(Messages(), "地震力のｿﾞｰﾝ別重量が計算されていない")) << Messages();
    // No wind sections.
    EXPECT_EQ(horizon().HorizonSubOut(2, 1, out), 1);
    EXPECT_TRUE(Has(Messages(), "ｿﾞｰﾝ別X方向風圧力が計算されていない")) << Messages();
    // Two storeys, the upper one without walls: the storey above has no Ld.
    Storeys(2);
    Heights({0.5f, 2.75f, 2.75f, 0});
    Weights({200000, 100000});
    Calculate();
    ErrJobStart();
    EXPECT_EQ(horizon().HorizonSubOut(1, 1, out), 1);
    EXPECT_TRUE(Has(Messages(), "1F で壁量がゼロ(水平構面の検討)")) << Messages();
    // No walls at all.
    ModelInit(-1);
    Storeys(1);
    ErrJobStart();
    jiku().Calc(4, 0, 1);
    EXPECT_EQ(horizon().HorizonSubOut(1, 1, out), 1);
    EXPECT_TRUE(Has(Messages(), "耐力壁線がない、または 1 以下の階がある。")) << Messages();
    // The same under a zone-wise calculation names the zone.
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 1;
    EXPECT_EQ(horizon().HorizonSubOut(1, 1, out), 1);
    EXPECT_TRUE(Has(Messages(), "ゾーンNo.2で耐力壁線がない、または 1 以下の階がある。"))
        << Messages();
}

TEST_F(HorizonCheckTest, FloorWithoutRigidityAndAnNgSection) {
    struct Case {
        float qa;  // ⊿Qa of the floor; 0 none
        const char* message;
    };
    // One storey: its floor over it is the roof level, RF as the storey
    // buttons name it.
    for (const Case& c : {Case{0, "X方向 RF に床剛性が０の区間がある"},
                          Case{0, "Y方向 RF に床剛性が０の区間がある"},
                          // Y: 10 000 N over 6 m is 1.67 kN/m against 0.5.
                          Case{0.5f, "存在水平構面倍率が不足している部分があります。"}}) {
        SCOPED_TRACE(c.message);
        ModelInit(-1);
        Storeys(1);
        Put(17, 1, {Rec(0.91f, 0.91f, 8.91f, 6.91f)});
        Walls({0.91f, 8.91f});
        if (c.qa > 0) Put(25, 2, {Rec(0.91f, 0.91f, 8.91f, 6.91f, c.qa, 1, 0)});
        Calculate();
        horizon().SetZoneWeight(0, 1, 1, {});
        Weight(1, 1, 0.91f, 8.91f, 100000);
        Weight(2, 1, 0.91f, 6.91f, 100000);
        EXPECT_EQ(horizon().HorizonSubOut(1, 1, out), 0);
        EXPECT_TRUE(Has(Messages(), c.message)) << Messages();
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[1].cases[0].sec[1].ng, c.qa > 0);
    }
}

}  // namespace
}  // namespace zel::test
