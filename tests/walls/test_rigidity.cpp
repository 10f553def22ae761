// Rigidity centre, eccentricity and torsion factors; the wall-line tables
// of the report and the hand-over to the diaphragm check; the brace share;
// the horizontal-force messages.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/report_chapter.h"
#include "horizontal/vqhorizon.h"
#include "wall_fixture.h"
#include "walls/ewall_ng_msg.h"

namespace zel::test {
namespace {

struct ScriptedLinks : WallCalcLinks {
    float gx = 0, gy = 0, wx = 0, wy = 0;
    int weightRuns = 0;
    std::string windText;
    int16_t BendDataCheck() override { return 1; }
    float JyuusinX(int16_t) override { return gx; }
    float JyuusinY(int16_t) override { return gy; }
    void EjuryoCalc(bool) override { ++weightRuns; }
    float WindGx(int16_t) override { return wx; }
    float WindGy(int16_t) override { return wy; }
    std::string WindForceCalc(int16_t, int16_t) override { return windText; }
};

class RigidityTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        Storeys(1);
        BraceSpecs({"面材2,2,0,0,1,", "筋かい45片,2,3,1,0,", "構造用合板,2.5,0,0,1,",
                    "筋かい90たすき,5,4,3,0,", "合板+筋かい45,4.5,3,1,1,"});
        gModel.AxisOrigin = {0.91f, 0.91f};
        Put(17, 1, {Rec(0.91f, 0.91f, 8.91f, 6.91f)});
        // Two Y-direction lines of Ld 4.0 at X = 0 and 8, two X-direction
        // lines of 4.0 at Y = 0 and 6.
        Put(4, 1,
            {Rec(0.91f, 1.0f, 0.91f, 3.0f, 1), Rec(8.91f, 1.0f, 8.91f, 3.0f, 1),
             Rec(1.0f, 0.91f, 3.0f, 0.91f, 1), Rec(1.0f, 6.91f, 3.0f, 6.91f, 1)});
        jiku().Links(&links);
    }
    ScriptedLinks links;
};

TEST_F(RigidityTest, CentreStiffnessAndRadiiOfOneCase) {
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0);
    VQEJiku& j = jiku();
    EXPECT_FLOAT_EQ(j.EWLength(1, 1, 1), 8.0f);
    EXPECT_FLOAT_EQ(j.EWLength(1, 2, 1), 8.0f);
    // Without eccentricity no centre is stored.
    EXPECT_FLOAT_EQ(j.GousinX(1, 1), 0);
    doc->CalcCondition_Hensin(0, 1);
    links.gx = 4.5f;
    links.gy = 3.0f;
    ASSERT_EQ(j.Calc(4, 0, 1), 0);
    EXPECT_FLOAT_EQ(j.GousinX(1, 1), 4.0f);
    EXPECT_FLOAT_EQ(j.GousinY(1, 1), 3.0f);
    EXPECT_FLOAT_EQ(j.HensinRituX(1, 1).Value(), 0);
    EXPECT_FLOAT_EQ(j.HensinRituY(1, 1).Value(), 0.1f);
    EXPECT_EQ(links.weightRuns, 0);  // the centre was there
    // The Y line at X = 8: 1 + 4.0 x 0.5 / 25.
    EXPECT_FLOAT_EQ(j.ELAlphY(1, 1, 2).Value(), 1.08f);
    EXPECT_FLOAT_EQ(j.ELAlphY(1, 1, 1).Value(), 0.92f);
    EXPECT_FLOAT_EQ(j.ELAlphX(1, 1, 1).Value(), 1);
    // One case: the torsion factor of a wall is that of case 1.
    EXPECT_FLOAT_EQ(j.AlphValue(1, 1, 2, false).Value(), 1.08f);
    EXPECT_FLOAT_EQ(j.AlphValue(2, 1, 2, false).Value(), 1.08f);
    EXPECT_FLOAT_EQ(j.AlphValue(3, 1, 2, false).Value(), 1);  // wind eccentricity off
    EXPECT_FLOAT_EQ(j.NejireAlphValue(1, 1, 1, 1, 8.91f).Value(), 1.08f);
    EXPECT_FLOAT_EQ(j.NejireAlphValue(1, 1, 1, 2, 8.91f).Value(), 1);

    VQEJiku::CaseTexts answers, combined;
    ASSERT_EQ(j.CalcAns(4, answers, combined), 1);
    const std::string& t = combined[1][1];
    EXPECT_TRUE(Has(t, "ねじり剛性   Kr = 72 + 128 = 200\r\n")) << t;
    EXPECT_TRUE(Has(t, "剛心         Ly = 24.000 / 8.000 = 3.000" + std::string(19, ' ') +
                           "Lx = 32.000 / 8.000 = 4.000\r\n"))
        << t;
    EXPECT_TRUE(Has(t, "ねじり剛性   Kx = 144 - 8.000 * 3.000^2 = 72"));
    EXPECT_TRUE(Has(t, "弾力半径    rex = SQR( 200 / 8.000 ) = 5.000"));
    EXPECT_TRUE(Has(t, "[ 地震力 ]\r\n偏心距離     ey = 3.000 - 3.000 = 0.000")) << t;
    EXPECT_TRUE(Has(t, "Rey = 0.500 / 5.000 = 0.100 < 0.15\r\n")) << t;
    EXPECT_FALSE(Has(t, "[ 風圧力 ]"));
    EXPECT_EQ(Messages(), "");
}

// A storey whose two directions differ: X-direction lines of Ld 4.0 at
// Y = 0 and 2.0 at Y = 6 (ΣLd 6.0), Y-direction lines of 4.0 at X = 0 and
// X = 8 (ΣLd 8.0); centre of gravity (4.5, 3.0). By hand:
//   Ly = 12 / 6 = 2.000, Kx = 72 - 6 x 2^2 = 48; Lx = 4.000, Ky = 128;
//   KR = 176, rex = SQR(176 / 6) = 5.416, rey = SQR(176 / 8) = 4.690;
//   ey = 1.000: Rex = 1.000 / 5.416 = 0.185; ex = 0.500: Rey = 0.5 / 4.690
//   = 0.107;
//   αe of the X lines 1 + D x 1.0 / 5.416^2: Y = 0 (D -2) 0.932, Y = 6
//   (D 4) 1.136; of the Y lines 1 + D x 0.5 / 4.690^2: X = 0 0.909, X = 8
//   1.091.
class RigidityUnequalTest : public RigidityTest {
protected:
    void SetUp() override {
        RigidityTest::SetUp();
        Put(4, 1,
            {Rec(0.91f, 1.0f, 0.91f, 3.0f, 1), Rec(8.91f, 1.0f, 8.91f, 3.0f, 1),
             Rec(1.0f, 0.91f, 3.0f, 0.91f, 1), Rec(1.0f, 6.91f, 2.0f, 6.91f, 1)});
        doc->CalcCondition_Hensin(0, 1);
        doc->Gene()->NejireValue(0.3f);
        links.gx = 4.5f;
        links.gy = 3.0f;
    }
    std::string Combined() {
        VQEJiku::CaseTexts answers, combined;
        EXPECT_EQ(jiku().CalcAns(4, answers, combined), 1);
        return combined[1][1];
    }
    // The factor of the line of a slot at a position (absolute).
    float LineAlpha(int16_t direction, float pos) {
        for (int16_t l = 1; l <= jiku().EWallLineCount(); ++l) {
            float p = 0;
            if (jiku().XYCaseNoLineLd(1, direction, 1, l, p) > 0 && std::fabs(p - pos) < 0.001f)
                return (direction == 1 ? jiku().ELAlphY(1, 1, l) : jiku().ELAlphX(1, 1, l)).Value();
        }
        ADD_FAILURE() << "no line at " << pos;
        return 0;
    }
};

TEST_F(RigidityUnequalTest, RadiiRatiosAndFactorsByHand) {
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0) << Messages();
    EXPECT_FLOAT_EQ(jiku().EWLength(1, 2, 1), 6.0f);
    EXPECT_FLOAT_EQ(jiku().EWLength(1, 1, 1), 8.0f);
    EXPECT_FLOAT_EQ(jiku().HensinRituX(1, 1).Value(), 0.185f);
    EXPECT_FLOAT_EQ(jiku().HensinRituY(1, 1).Value(), 0.107f);
    const std::string t = Combined();
    EXPECT_TRUE(Has(t, "ねじり剛性   Kx = 72 - 6.000 * 2.000^2 = 48")) << t;
    EXPECT_TRUE(Has(t, "弾力半径    rex = SQR( 176 / 6.000 ) = 5.416")) << t;
    EXPECT_TRUE(Has(t, "rey = SQR( 176 / 8.000 ) = 4.690")) << t;
    EXPECT_TRUE(Has(t, "Rex = 1.000 / 5.416 = 0.185 < 0.30")) << t;
    EXPECT_TRUE(Has(t, "Rey = 0.500 / 4.690 = 0.107 < 0.30")) << t;
    const struct {
        int16_t direction;
        float pos, alpha;
    } lines[] = {{2, 0.91f, 0.932f}, {2, 6.91f, 1.136f}, {1, 0.91f, 0.909f}, {1, 8.91f, 1.091f}};
    for (const auto& l : lines) EXPECT_FLOAT_EQ(LineAlpha(l.direction, l.pos), l.alpha) << l.pos;
    // A wall's factor is its line's, below 1 as well (the Y wall at X = 0).
    EXPECT_FLOAT_EQ(jiku().AlphValue(1, 1, 1, false).Value(), 0.909f);
    EXPECT_FLOAT_EQ(jiku().AlphValue(1, 1, 2, false).Value(), 1.091f);
}

// The limit 0.3: Rex 0.323 with gy = 3.75 (ey 1.75 / 5.416) is filed as an
// error; a ratio exactly at a limit passes and reads so.
TEST_F(RigidityUnequalTest, TheLimitAndARatioExactlyAtIt) {
    doc->CalcCondition_Hensin(2, 1);
    links.gy = 3.75f;
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0);
    EXPECT_FLOAT_EQ(jiku().HensinRituX(1, 1).Value(), 0.323f);
    EXPECT_TRUE(Has(Combined(), "Rex = 1.750 / 5.416 = 0.323 > 0.30")) << Combined();
    EXPECT_TRUE(
        Has(Messages(), "1 階のX方向の地震力[令用]に対する偏心率が 0.3 を超えている。< 0.32 > "))
        << Messages();
    // The limit set to the ratio 0.185 itself: not above it, no message.
    ErrJobStart();
    links.gy = 3.0f;
    doc->Gene()->NejireValue(0.185f);
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0);
    EXPECT_TRUE(Has(Combined(), "Rex = 1.000 / 5.416 = 0.185 ≦ 0.19")) << Combined();
    EXPECT_FALSE(Has(Messages(), "偏心率が")) << Messages();
    EXPECT_FALSE(Has(ErrCollector()->List(ErrMsgKind::Check), "偏心率が"));
    // One thousandth below it: above the limit.
    ErrJobStart();
    doc->Gene()->NejireValue(0.184f);
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0);
    EXPECT_TRUE(Has(Combined(), "Rex = 1.000 / 5.416 = 0.185 > 0.18")) << Combined();
    EXPECT_TRUE(Has(ErrCollector()->List(ErrMsgKind::Check), "X方向の地震力[令用]に対する偏心率が 0.184"))
        << Messages();
}

TEST_F(RigidityTest, EccentricityAboveTheLimitIsFiledByCases) {
    doc->CalcCondition_Hensin(0, 1);
    doc->Gene()->NejireValue(0.3f);
    links.gx = 6.0f;
    links.gy = 3.0f;
    // One case: the Article 46 switch off, nothing filed.
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0);
    EXPECT_FLOAT_EQ(jiku().HensinRituY(1, 1).Value(), 0.4f);
    EXPECT_EQ(Messages(), "");
    doc->CalcCondition_Hensin(2, 1);
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0);
    EXPECT_TRUE(
        Has(Messages(), "1 階のY方向の地震力[令用]に対する偏心率が 0.3 を超えている。< 0.40 > "))
        << Messages();
    // Four cases: kind 4 with the case number.
    ErrJobStart();
    doc->CalcCondition_Hensin(2, 0);
    Put(4, 1, {Rec(0.91f, 1.0f, 0.91f, 3.0f, 1, 1)});
    doc->CalcCondition_V(5, 1);
    ASSERT_EQ(jiku().Calc(4, 0, 1), 8);
    EXPECT_TRUE(
        Has(Messages(), "1 階のY方向の地震力に対する偏心率が 0.3 を超えている。< 0.40 > [CASE 4 ]"))
        << Messages();
    EXPECT_FLOAT_EQ(jiku().AlphValue(1, 1, 2, true).Value(), jiku().ELAlphY(1, 1, 2).Value());
    // The stricter limit 0.15 gives no milder verdict: 0.40 is above 0.3,
    // the error of the limit 0.3, and no check message.
    ErrJobStart();
    doc->Gene()->NejireValue(0.15f);
    ASSERT_EQ(jiku().Calc(4, 0, 1), 8);
    EXPECT_FALSE(Has(ErrCollector()->List(ErrMsgKind::Check), "偏心率が 0.15 を超えている"))
        << Messages();
    EXPECT_TRUE(
        Has(Messages(), "1 階のY方向の地震力に対する偏心率が 0.3 を超えている。< 0.40 > [CASE 4 ]"))
        << Messages();
}

TEST_F(RigidityTest, CentreNotComputedSwitchesEccentricityOff) {
    doc->CalcCondition_Hensin(0, 1);
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0);
    EXPECT_EQ(links.weightRuns, 1);  // asked to compute it
    EXPECT_FLOAT_EQ(jiku().HensinRituY(1, 1).Value(), 0);
    // Wind: nothing computed from the drawing.
    doc->CalcCondition_Hensin(1, 1);
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0);
    EXPECT_TRUE(Has(Messages(), "作図ﾃﾞｰﾀによる風圧力偏心率算定でエラー")) << Messages();
}

TEST_F(RigidityTest, FewerThanTwoLinesAndAMissingDirection) {
    doc->CalcCondition_Hensin(0, 1);
    links.gx = 4.5f;
    links.gy = 3.0f;
    Put(4, 1,
        {Rec(0.91f, 1.0f, 0.91f, 3.0f, 1), Rec(0.91f, 4.0f, 0.91f, 5.0f, 1),
         Rec(1.0f, 0.91f, 3.0f, 0.91f, 1), Rec(1.0f, 6.91f, 3.0f, 6.91f, 1)});
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0);  // still succeeds
    // The storey fails by name, never passes on a ratio of 0.
    EXPECT_TRUE(Has(ErrCollector()->VQ_FatalError(),
                    "★1F Y方向 偏心率を算定できません（耐力壁線が2つ以上必要です）"))
        << Messages();
    EXPECT_FALSE(Has(Messages(), "X方向 偏心率を算定できません")) << Messages();
    EXPECT_TRUE(jiku().HensinUnknown(1, 1));
    EXPECT_FALSE(jiku().HensinUnknown(1, 2));  // wind eccentricity is not considered
    EXPECT_EQ(jiku().CalcTypeCase(), 1);
    // Walls along Y only: the rigidity step fails.
    ModelInit(-1);
    Put(17, 1, {Rec(0.91f, 0.91f, 8.91f, 6.91f)});
    Put(4, 1, {Rec(0.91f, 1.0f, 0.91f, 3.0f, 1), Rec(8.91f, 1.0f, 8.91f, 3.0f, 1)});
    EXPECT_EQ(jiku().Calc(4, 0, 1), -1);
    EXPECT_EQ(jiku().CalcTypeCase(), 0);
    doc->CalcCondition_Hensin(0, 0);
    EXPECT_EQ(jiku().Calc(4, 0, 1), 0);
    EXPECT_EQ(jiku().CalcTypeCase(), 1);
}

TEST_F(RigidityTest, AWallLineAtPositionZeroCountsAsALine) {
    // The grid origin at 0: the X-direction lines at Y = 0 and Y = 6, the
    // Y-direction lines at X = 0.5 and X = 8.5, each of Ld 4.0.
    ModelInit(-1);
    Storeys(1);
    gModel.AxisOrigin = {0, 0};
    Put(17, 1, {Rec(0.5f, 0, 8.5f, 6)});
    Put(4, 1,
        {Rec(0.5f, 1, 0.5f, 3, 1), Rec(8.5f, 1, 8.5f, 3, 1), Rec(1, 0, 3, 0, 1),
         Rec(1, 6, 3, 6, 1)});
    doc->CalcCondition_Hensin(0, 1);
    links.gx = 4.5f;
    links.gy = 3.5f;
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0) << Messages();
    EXPECT_EQ(jiku().WallLineShort(1), 0);
    EXPECT_EQ(jiku().WallLineCheck(), 1);
    EXPECT_FALSE(jiku().HensinUnknown(1, 1));
    EXPECT_EQ(ErrCollector()->VQ_FatalError(), "") << Messages();
    // By hand: Ly = (0 x 4 + 6 x 4) / 8 = 3.0, Kx = 144 - 8 x 9 = 72;
    // Lx = (0.5 x 4 + 8.5 x 4) / 8 = 4.5, Ky = 290 - 8 x 20.25 = 128;
    // rex = SQR(200 / 8) = 5.0; ey = 3.5 - 3.0: Rex = 0.5 / 5.0 = 0.1.
    EXPECT_FLOAT_EQ(jiku().GousinY(1, 1), 3.0f);
    EXPECT_FLOAT_EQ(jiku().HensinRituX(1, 1).Value(), 0.1f);
    // The line at Y = 0 gets its factor: 1 + (0 - 3.0) x 0.5 / 25 = 0.94;
    // the one at Y = 6: 1.06.
    int lines = 0;
    for (int16_t l = 1; l <= jiku().EWallLineCount(); ++l) {
        float y = 0;
        if (!(jiku().XYCaseNoLineLd(1, 2, 1, l, y) > 0)) continue;
        ++lines;
        EXPECT_FLOAT_EQ(jiku().ELAlphX(1, 1, l).Value(), y == 0 ? 0.94f : 1.06f) << y;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_FLOAT_EQ(jiku().ELAlphX(1, 1, 0).Value(), 1.06f);
    // Both X-direction walls on Y = 0: a single line, whichever its position.
    ModelInit(-1);
    Storeys(1);
    Put(17, 1, {Rec(0.5f, 0, 8.5f, 6)});
    Put(4, 1,
        {Rec(0.5f, 1, 0.5f, 3, 1), Rec(8.5f, 1, 8.5f, 3, 1), Rec(1, 0, 3, 0, 1),
         Rec(4, 0, 6, 0, 1)});
    ErrJobStart();
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0) << Messages();
    EXPECT_EQ(jiku().WallLineShort(1), 2);
    EXPECT_TRUE(jiku().HensinUnknown(1, 1));
    EXPECT_TRUE(Has(ErrCollector()->VQ_FatalError(),
                    "★1F X方向 偏心率を算定できません（耐力壁線が2つ以上必要です）"))
        << Messages();
}

// The wall-line table keeps a line at position 0 in its place, before the
// line at Y = 6, with its Ld; the accessors read it as the line it is.
TEST_F(RigidityTest, AWallLineAtPositionZeroKeepsItsPlaceAndItsLd) {
    ModelInit(-1);
    Storeys(1);
    gModel.AxisOrigin = {0, 0};
    Put(17, 1, {Rec(0.5f, 0, 8.5f, 6)});
    Put(4, 1,
        {Rec(0.5f, 1, 0.5f, 3, 1), Rec(8.5f, 1, 8.5f, 3, 1), Rec(1, 6, 3, 6, 1),
         Rec(1, 0, 3, 0, 1)});
    doc->CalcCondition_Hensin(0, 1);
    links.gx = 4.5f;
    links.gy = 3.5f;
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0) << Messages();
    // X-direction lines (slot 2): position and Ld of each line in order.
    std::vector<std::pair<float, float>> lines;
    for (int16_t l = 1; l <= jiku().EWallLineCount(); ++l)
        if (jiku().EWallLineHas(1, 2, l))
            lines.emplace_back(jiku().EWallLinePos(1, 2, l, 0), jiku().EWallLineLd(1, 2, l, 0));
    // Each wall 2 m at multiplier 2.0: Ld 4.0.
    EXPECT_EQ(lines, (std::vector<std::pair<float, float>>{{0.0f, 4.0f}, {6.0f, 4.0f}}));
}

// Every Y-direction wall on one line: the storey fails by name and reads
// "算定不能" / "----" wherever its ratios and factors stand; never a 0 ratio
// or a default factor. (A storey beside it with two lines is worked out:
// the two-storey sample in tests/report.)
TEST_F(RigidityTest, StoreyWithOneLineFailsByName) {
    Put(4, 1,
        {Rec(8.91f, 1.0f, 8.91f, 3.0f, 1), Rec(8.91f, 4.0f, 8.91f, 6.0f, 1),
         Rec(1.0f, 0.91f, 3.0f, 0.91f, 1), Rec(1.0f, 6.91f, 3.0f, 6.91f, 1)});
    doc->CalcCondition_Hensin(0, 1);
    doc->CalcCondition_Hensin(1, 1);
    links.gx = 4.5f;
    links.gy = 3.0f;
    links.wx = 4.5f;
    links.wy = 3.0f;
    links.windText = "ok";
    // Factors left by an earlier run must not survive.
    jiku().StateForTest().alphY.Reset(2, 1.3f);
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0) << Messages();
    const std::string fatal = ErrCollector()->VQ_FatalError();
    EXPECT_EQ(fatal,
              "★1F Y方向 偏心率を算定できません（耐力壁線が2つ以上必要です）\r\n"
              "  (1F の Y方向の耐力壁が 1 つの通りだけです。耐 ボタンでほかの通りにも Y方向の耐力壁を"
              "入力してください)\r\n")
        << fatal;
    EXPECT_EQ(jiku().WallLineShort(1), 1);
    EXPECT_TRUE(jiku().HensinUnknown(1, 1));
    EXPECT_TRUE(jiku().HensinUnknown(1, 2));
    // Ratios and factors are no number at all, neither 0, nor the neutral
    // 1, nor the 1.3 left before: every accessor says so, seismic and wind.
    for (const WorkedFigure& f :
         {jiku().HensinRituY(1, 1), jiku().HensinRituX(1, 1), jiku().HensinRituY_W(1, 1),
          jiku().ELAlphY(1, 1, 0), jiku().ELAlphX(1, 1, 0), jiku().ELAlphY(1, 1, 1),
          jiku().ELAlphY_W(1, 1, 0), jiku().ELAlphX(-1, 1, 0), jiku().AlphValue(1, 1, 1, false),
          jiku().AlphValue(3, 1, 1, false), jiku().NejireAlphValue(1, 1, 1, 1, 8.91f),
          jiku().NejireAlphValue(1, 2, 1, 2, 0.91f)})
        EXPECT_FALSE(f.Known());
    EXPECT_THROW(jiku().ELAlphY(1, 1, 0).Value(), std::logic_error);
    EXPECT_EQ(jiku().ELAlphY(1, 1, 0).AtLeast(1), 1.0f);  // the bound a check may use
    EXPECT_EQ(jiku().ELAlphY(1, 1, 0).Text("0.000"), "算定不能");

    VQEJiku::CaseTexts answers, combined;
    ASSERT_EQ(jiku().CalcAns(4, answers, combined), 1);
    const std::string& c1 = combined[1][1];
    // The rigidity as ever, then the finding and the ratios not worked out.
    EXPECT_TRUE(Has(c1, "ねじり剛性   Kr = ")) << c1;
    EXPECT_TRUE(Has(c1, "1F Y方向 偏心率を算定できません（耐力壁線が2つ以上必要です）\r\n")) << c1;
    EXPECT_TRUE(Has(c1, "[ 地震力 ]\r\n偏心率      Rex = 算定不能" + std::string(32, ' ') +
                            "Rey = 算定不能\r\n"))
        << c1;
    EXPECT_TRUE(Has(c1, "[ 風圧力 ]\r\n偏心率      Rex = 算定不能")) << c1;
    EXPECT_FALSE(Has(c1, "0.000 <")) << c1;
    // The tables: the rigidity columns as ever, the factors "----".
    EXPECT_TRUE(Has(answers[1][1], "   ----   ----\r\n")) << answers[1][1];
    EXPECT_FALSE(Has(answers[1][1], "  1.000")) << answers[1][1];
    // The eccentricity off: nothing is short of anything.
    ErrJobStart();
    doc->CalcCondition_Hensin(1, 0);  // wind first: it holds the seismic one on
    doc->CalcCondition_Hensin(0, 0);
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0);
    EXPECT_FALSE(jiku().HensinUnknown(1, 1));
    EXPECT_EQ(ErrCollector()->VQ_FatalError(), "");
}

TEST_F(RigidityTest, ReportTablesOfOneCaseWithoutEccentricity) {
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0);
    jiku().StateForTest().alphY.Reset(2, 1.3f);
    VQEJiku::CaseTexts answers, combined;
    ASSERT_EQ(jiku().CalcAns(4, answers, combined), 1);
    const std::string& a = answers[1][1];
    EXPECT_EQ(a.rfind("X方向\r\n     α * L", 0), 0u) << a;
    EXPECT_FALSE(Has(a, "加力方向"));
    EXPECT_FALSE(Has(a, "Ld * X"));
    EXPECT_TRUE(Has(a, "\r\n\r\nY方向\r\n"));
    // One row per line with Ld: the axis label, the formula and Ld.
    EXPECT_TRUE(Has(a, ":2.0 * 2.000")) << a;
    EXPECT_TRUE(Has(a, " =   4.000\r\n")) << a;
    EXPECT_FLOAT_EQ(jiku().ELAlphY(1, 1, 1).Value(), 1);  // set to 1
    EXPECT_TRUE(answers[2][1].empty());
}

TEST_F(RigidityTest, ReportTablesOfFourCasesStartWithTheirCase) {
    Put(4, 1, {Rec(0.91f, 1.0f, 0.91f, 3.0f, 1, 1)});
    doc->CalcCondition_V(5, 1);
    doc->CalcCondition_Hensin(0, 1);
    links.gx = 4.5f;
    links.gy = 3.0f;
    ASSERT_EQ(jiku().Calc(4, 0, 1), 8);
    VQEJiku::CaseTexts answers, combined;
    ASSERT_EQ(jiku().CalcAns(4, answers, combined), 1);
    EXPECT_EQ(answers[1][1].rfind("加力方向 CASE 1 [ →↑ ]\r\n\r\nX方向", 0), 0u);
    EXPECT_EQ(answers[4][1].rfind("加力方向 CASE 4 [ ←↓ ]\r\n\r\n", 0), 0u);
    EXPECT_TRUE(Has(answers[2][1], "Ld * X   Ld * X^2    αe\r\n"));
    EXPECT_FALSE(Has(answers[2][1], "αw"));
    // The row: X, Ld * X, Ld * X^2 and alpha-e.
    EXPECT_TRUE(Has(answers[1][1], "    8.000   32.000        256  1.080\r\n")) << answers[1][1];
}

TEST_F(RigidityTest, LinesAreHandedToTheDiaphragmCheck) {
    // The document's own wiring; no eccentricity step, so the factors stay 0.
    auto fresh = NewDocument(4, 1);
    VQEJiku& j = *fresh->VIVozorud();
    j.BraceListSet(0, "面材2,2,0,0,1,");
    fresh->CalcCondition_Hensin(0, 1);
    ASSERT_EQ(j.Calc(4, -1, 1), 0);
    j.SetToHorizon(2);
    VQHorizon& h = *fresh->VQHorizon();
    EXPECT_EQ(h.HorizonLineCount(), 2);
    const HorizonLineRec* r = h.HorizonLine(1, 1, 1, 2);
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(r->pos, 8.91f);
    EXPECT_FLOAT_EQ(r->ld, 4.0f);
    EXPECT_EQ(r->ldText, "2.0 * 2.000");
    EXPECT_FLOAT_EQ(r->alphE.Value(), 1.0f);  // 0 in the table: sent as 1
    EXPECT_FLOAT_EQ(r->alphW.Value(), 1.0f);
    EXPECT_FLOAT_EQ(r->x1, 8.91f);
    EXPECT_FLOAT_EQ(r->y1, 0.91f);  // the extent runs over the storey's floor
    EXPECT_FLOAT_EQ(r->y2, 6.91f);
    EXPECT_EQ(r->rowText, "    8.000   32.000        256");
    EXPECT_NE(h.HorizonLine(4, 1, 2, 1), nullptr);  // every case
    EXPECT_EQ(h.HorizonLine(1, 1, 1, 3), nullptr);  // no third line
    // By slot: slot numbers in the first index; a fresh send clears first.
    j.SetToHorizon(1);
    EXPECT_NE(h.HorizonLine(3, 1, 1, 1), nullptr);
    j.SetToHorizon(0);
    EXPECT_EQ(h.HorizonLineCount(), 0);
}

// ---- brace share -----------------------------------------------------------------

class BraceShareTest : public RigidityTest {};

TEST_F(BraceShareTest, ShareOfBracesAndItsFactor) {
    ModelInit(-1);
    Put(4, 1, {Rec(1.0f, 0.91f, 6.46f, 0.91f, 2), Rec(1.0f, 2.0f, 4.64f, 2.0f, 3)});
    VQEJiku& j = jiku();
    float total = 0;
    std::string text;
    EXPECT_FLOAT_EQ(j.SujikaiBeta(1, 2, total, text), 0);  // nothing computed yet
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "耐力壁長を算定ください。");
    j.SujikaiLengthCalc();
    EXPECT_FLOAT_EQ(j.SujikaiBeta(1, 2, total, text), 1.38f);
    EXPECT_FLOAT_EQ(total, 20.02f);
    EXPECT_EQ(text, "β = 10.920 / 20.020 = 0.545 <= 5/7 -->  割増率 = 1 + 0.7 * 0.545 = 1.38");
    // A deleted wall between two walls leaves the totals as they were.
    Put(4, 1,
        {Rec(1.0f, 0.91f, 6.46f, 0.91f, 2), Rec(9999, 1, 2, 1, 2),
         Rec(1.0f, 2.0f, 4.64f, 2.0f, 3)});
    j.SujikaiLengthCalc();
    EXPECT_FLOAT_EQ(j.SujikaiBeta(1, 2, total, text), 1.38f);
    EXPECT_FLOAT_EQ(total, 20.02f);
    // Braces only.
    ModelInit(-1);
    Put(4, 1, {Rec(1.0f, 0.91f, 6.46f, 0.91f, 2)});
    j.SujikaiLengthCalc();
    EXPECT_FLOAT_EQ(j.SujikaiBeta(1, 2, total, text), 1.5f);
    EXPECT_EQ(text, "β = 10.920 / 10.920 = 1.000 > 5/7  -->  割増率 = 1.50");
}

TEST_F(BraceShareTest, BoardPartsAndObliqueWalls) {
    ModelInit(-1);
    Put(4, 1,
        {Rec(1.0f, 1.0f, 2.0f, 1.0f, 4, 3),         // 90x90 crossed, 5.0
         Rec(1.0f, 3.0f, 2.0f, 3.0f, 5),            // 45x90 with boards, 4.5
         Rec(1.0f, 5.0f, 2.41421f, 6.41421f, 1)});  // 45 degrees, 2.0 m, 2.0
    VQEJiku& j = jiku();
    j.SujikaiLengthCalc();
    float total = 0;
    std::string text;
    j.SujikaiBeta(1, 2, total, text);
    EXPECT_NEAR(total, 5.0f + 4.5f + 2.828f, 0.001f);
    EXPECT_EQ(text.rfind("β = 9.828 / 12.328", 0), 0u) << text;  // boards: 0 + 2.5 + 0
    j.SujikaiBeta(1, 1, total, text);
    EXPECT_NEAR(total, 2.828f, 0.001f);
    EXPECT_EQ(text.rfind("β = 2.828 / 2.828", 0), 0u) << text;
}

TEST_F(BraceShareTest, FactorAtFiveSevenths) {
    ModelInit(-1);
    // 0.714 of braces: 7.14 braced (45x90 2.0 over 3.57 m), 2.86 of boards.
    Put(4, 1, {Rec(1.0f, 1.0f, 4.57f, 1.0f, 2), Rec(1.0f, 2.0f, 2.144f, 2.0f, 3)});
    VQEJiku& j = jiku();
    j.SujikaiLengthCalc();
    float total = 0;
    std::string text;
    EXPECT_FLOAT_EQ(j.SujikaiBeta(1, 2, total, text), 1.5f);
    EXPECT_EQ(text, "β = 7.140 / 10.000 = 0.714 <= 5/7 -->  割増率 = 1 + 0.7 * 0.714 = 1.50");
}

TEST_F(BraceShareTest, ObliqueLinesOnABeam) {
    ModelInit(-1);
    Put(17, 1, {Rec(0.91f, 0.91f, 8.91f, 6.91f)});
    Put(4, 1,
        {Rec(0.91f, 1.0f, 0.91f, 3.0f, 1), Rec(1.0f, 0.91f, 3.0f, 0.91f, 1),
         Rec(2.0f, 2.0f, 4.0f, 4.0f, 1)});
    Put(2, 1, {Rec(1.0f, 1.0f, 5.0f, 5.0f)});
    ASSERT_EQ(jiku().Calc(0, 0, 0), 0);
    // 2.0 x 2.828 x 0.5 onto each direction.
    EXPECT_NEAR(jiku().NaNaMeLineLd(1, 1, 1), 2.828f, 0.001f);
    EXPECT_NEAR(jiku().NaNaMeLineLd(1, 1, 2), 2.828f, 0.001f);  // one case: the copies
    EXPECT_FLOAT_EQ(jiku().NaNaMeLineLd(1, 2, 1), 0);
}

// ---- horizontal-force messages -------------------------------------------------

TEST(EwallNgText, ShapesOfTheMessages) {
    ModelStateReset();
    struct Case {
        EwallNgKind kind;
        int16_t caseNo, storey;
        const char* dir;
        float limit, value;
        const char* want;
    };
    const Case cases[] = {
        {1, 0, 1, "Y", 150, 120, "1 階のY方向の層間変形角が 1/150 を超えている。< 1/120.00 >"},
        {2, 3, 2, "X", 2, 1.25f,
         "2 階のX方向の地震力[CASE 3 ]の許容耐力に対する検定比が 1 を超えている。 < 1.25 > "
         "(品確法等級 2 )"},
        {2, 0, 1, "X", 1, 1.1f,
         "1 階のX方向の地震力の許容耐力に対する検定比が 1 を超えている。 < 1.10 > "},
        {-2, -1, 1, "Y", -1, 1.1f,
         "1 階のY方向の風圧力の許容耐力に対する検定比が 1 を超えている。 < 1.10 > "
         "(地震割り増し計算)"},
        {3, 0, 2, "X", 0, 0.5f, "2 階のX方向の剛性率が 0.6以下。< 0.50 > "},
        {-5, 2, 1, "X", 0.3f, 0.41f,
         "1 階のX方向の風圧力[令用]に対する偏心率が 0.3 を超えている。< 0.41 > "},
        {4, 0, 1, "X", 0.3f, 0.41f,
         "1 階のX方向の地震力に対する偏心率が 0.3 を超えている。< 0.41 > "},
        {9, 0, 3, "Y", 0, 0, "3 階のY方向の"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EwallNgText(c.kind, c.caseNo, c.storey, c.dir, c.limit, c.value), c.want);
    gModel.ZoningSetting = 1;
    gModel.CurrentZone = 2;
    EXPECT_EQ(EwallNgText(3, 0, 1, "X", 0, 0.5f),
              "1 階のX方向のゾーニングNo.3:剛性率が 0.6以下。< 0.50 > ");
    ModelStateReset();
}

// An eccentricity above a limit stricter than 0.3 is a check message; above
// 0.3 it is the error the limit 0.3 gives, whatever the limit: a stricter
// setting never gives a milder verdict. At exactly 0.3 the check message
// stays. The other kinds are errors.
TEST(EwallNgText, EccentricityAboveThreeTenthsIsAnErrorWhateverTheLimit) {
    const struct {
        EwallNgKind kind;
        float limit, value;
        const char* error;  // the error's text; "" when a check message
        const char* check;  // the check message's text; "" when an error
    } cases[] = {
        {4, 0.15f, 0.2f, "", "1 階のX方向の地震力に対する偏心率が 0.15 を超えている。< 0.20 > [CASE 1 ]"},
        {4, 0.15f, 0.3f, "", "1 階のX方向の地震力に対する偏心率が 0.15 を超えている。< 0.30 > [CASE 1 ]"},
        {4, 0.15f, 0.58f, "1 階のX方向の地震力に対する偏心率が 0.3 を超えている。< 0.58 > [CASE 1 ]", ""},
        {4, 0.3f, 0.58f, "1 階のX方向の地震力に対する偏心率が 0.3 を超えている。< 0.58 > [CASE 1 ]", ""},
        {4, 0.2f, 0.301f, "1 階のX方向の地震力に対する偏心率が 0.3 を超えている。< 0.30 > [CASE 1 ]", ""},
        {-4, 0.15f, 0.88f, "1 階のX方向の風圧力に対する偏心率が 0.3 を超えている。< 0.88 > [CASE 1 ]", ""},
        {5, 0.15f, 0.4f, "1 階のX方向の地震力[令用]に対する偏心率が 0.3 を超えている。< 0.40 > ", ""},
        {2, 0.15f, 1.2f, "1 階のX方向の地震力[CASE 1 ]の許容耐力に対する検定比が 1 を超えている。 < 1.20 > ", ""},
    };
    ModelStateReset();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.limit << " " << c.value);
        ErrCollectorResetForTest();
        ErrJobStart();
        ErrEwallNgMsg(home::kEccentricity, c.kind, 1, 1, "X", c.limit, c.value, {"Rex = …"});
        VQError& e = *ErrCollector();
        // (An error may carry its mend line below it.)
        const std::string fatal = e.VQ_FatalError();
        if (std::string(c.error).empty()) {
            EXPECT_EQ(fatal, "");
        } else {
            EXPECT_TRUE(fatal.starts_with("★" + std::string(c.error) + "\r\n")) << fatal;
        }
        const std::string check = e.List(ErrMsgKind::Check);
        if (std::string(c.check).empty())
            EXPECT_EQ(check, "");
        else
            EXPECT_TRUE(check.starts_with(c.check + std::string("\r\n  ("))) << check;
        // Either way the finding keeps its home and the line that shows it.
        const auto raised = e.RaisedSince(0);
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_STREQ(raised[0].finding.home.Name(), home::kEccentricity.Name());
        EXPECT_EQ(raised[0].finding.shows, std::vector<std::string>{"Rex = …"});
        EXPECT_EQ(raised[0].check, std::string(c.error).empty());
    }
    ErrCollectorResetForTest();
}

// Every kind says below it how it is mended: the storey and direction, what
// to add, and where. An eccentricity, and a soft storey, name the side of
// the plan that lacks walls from the centres: the rigidity centre lies
// toward the stiffer side, the walls go on the other.
TEST(EwallNgText, EveryKindCarriesItsMendLine) {
    const std::string button = "その階に切り替え、耐 ボタンで入力します)";
    const struct {
        const char* name;
        EwallNgKind kind;
        const char* dir;
        CentresAcross centres;
        std::vector<std::string> says;
    } cases[] = {
        {"drift", 1, "X", {}, {"  (2F の X方向の耐力壁を増やすか、倍率の高い仕様に変えてください。" + button}},
        {"wind ratio", -2, "Y", {}, {"  (2F の Y方向の耐力壁を増やすか、"}},
        {"soft storey, centres unknown", 3, "Y", {}, {"  (2F の Y方向の耐力壁を増やすか、"}},
        // Y walls stand at X positions: a rigidity centre at X 6.120 right
        // of the weight's 4.550 leans right; walls go on the left.
        {"soft storey, walls lean right", 3, "Y", {4.55f, 6.12f, true},
         {"  (2F の Y方向の耐力壁を増やすか、倍率の高い仕様に変えてください。\r\n",
          "   足すのは左側です (剛心 Lx=6.120、重心 4.550)。" + button}},
        {"seismic eccentricity, walls lean right", 4, "Y", {4.55f, 6.12f, true},
         {"  (2F の Y方向の耐力壁は右側に寄っています (剛心 Lx=6.120、重心 4.550)。\r\n",
          "   左側に Y方向の耐力壁を足すか、右側の壁を減らしてください。" + button}},
        // X walls stand at Y positions: below the weight means lower.
        {"wind eccentricity, walls lean low", -4, "X", {3.0f, 1.2f, true},
         {"  (2F の X方向の耐力壁は下側に寄っています (剛心 Ly=1.200、風圧力の中心 3.000)。",
          "   上側に X方向の耐力壁を足すか、下側の壁を減らしてください。"}},
        {"Article 46 eccentricity", 5, "X", {1.0f, 2.5f, true},
         {"上側に寄っています (剛心 Ly=2.500、重心 1.000)", "   下側に X方向の耐力壁を足すか"}},
        {"eccentricity, centres unknown", -5, "Y", {},
         {"  (2F の Y方向の耐力壁の配置が片寄っています。剛心が重心から離れている向きと反対の側に"}},
    };
    ModelStateReset();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ErrCollectorResetForTest();
        ErrJobStart();
        ErrEwallNgMsg(home::kSeismicCheck, c.kind, 1, 2, c.dir, 0.3f, c.kind == 3 ? 0.45f : 1.5f,
                      {}, c.centres);
        const auto raised = ErrCollector()->RaisedSince(0);
        ASSERT_EQ(raised.size(), 1u);
        const std::string& text = raised[0].finding.text;
        const size_t mend = text.find("\r\n  (");
        ASSERT_NE(mend, std::string::npos) << text;
        // The sentence stays as it was; the mend follows it.
        EXPECT_EQ(raised[0].finding.Sentence(),
                  Finding::Unblanked(EwallNgText(c.kind, 1, 2, c.dir, c.kind == 3 ? 0 : 0.3f,
                                                 c.kind == 3 ? 0.45f : 1.5f)));
        for (const std::string& s : c.says) EXPECT_NE(text.find(s, mend), std::string::npos) << text;
    }
    ErrCollectorResetForTest();
}

}  // namespace
}  // namespace zel::test
