// Ground beams under horizontal load: the net uplift of a column, the spans
// between the columns that stay down, the uplift text of a line, the line
// reactions as a rigid beam and the torsion check of an eccentric beam.
// Expected values are worked by hand in the comments.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "common/answer_window.h"
#include "foundation/kiso_links.h"
#include "foundation/vqkiso.h"
#include "loads/axial_tables.h"
#include "materials/cmq.h"
#include "member_builders.h"
#include "members/vqcolm.h"
#include "model/axis_coord.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "platform/msgbox.h"

namespace zel::test {
namespace {

class UpliftTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ResetAnswerWindow();
        TwoStoreyHouseOpen();
        ColumnForceTotals = {};
        Colm().ColmLNReSet();
        Colm().ColmVNReSet();
    }
    void TearDown() override {
        ColumnForceTotals = {};
        DocumentSet(nullptr);
        ResetAnswerWindow();
        ProjectTest::TearDown();
    }
    static VQKiso& K() { return *Document()->Kiso(); }
    static VQColm& Colm() { return *Document()->VQColm(); }
    // Dead load G of a storey-1 column and its wall force of a case.
    static void G(int32_t column, int32_t force) { Colm().ColmLN(1, 1, column, force); }
    static void Wall(int16_t kase, int16_t direction, int32_t column, int32_t force) {
        Colm().ColmVN(kase, 1, direction, column, force);
    }
};

using Col = VQKiso::VtColumn;

Col At(int32_t no, float x, int32_t vt1, int32_t vt2) {
    Col c;
    c.no = no;
    c.x = x;
    c.vt = {0, vt1, vt2};
    return c;
}

TEST_F(UpliftTest, NetUpliftOfAColumnByCase) {
    G(1, 3000);
    Colm().ColmLN(2, 1, 1, 1000);  // P1
    Colm().ColmLN(3, 1, 1, 500);   // P2
    K().ColmWPAdd(1, 200);
    Wall(1, 2, 1, -6000);
    Wall(3, 2, 1, -5000);
    Wall(4, 2, 1, 0);
    Wall(2, 2, 1, 0);
    const struct {
        int16_t kase;
        int32_t expected;
    } cases[] = {
        {1, 2300},   // -(G+P2 3500 + 200 - 6000)
        {2, -9700},  // its own force 0: -(3500 + 200 + 6000)
        {3, 800},    // -(G+P1 4000 + 200 - 5000)
        {4, -9200},  // -(4000 + 200 + 5000)
        {5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kase);
        EXPECT_EQ(K().ColmUpliftForce(c.kase, 2, 1, 1), c.expected);
    }
    // A reverse case with a force of its own keeps it.
    Wall(2, 2, 1, 1000);
    EXPECT_EQ(K().ColmUpliftForce(2, 2, 1, 1), -4700);
}

TEST_F(UpliftTest, SpansBetweenTheColumnsThatStayDown) {
    // Four columns 2 m apart; forces of sense 1 and 2.
    const struct {
        const char* name;
        int16_t sense;
        std::vector<Col> cols;
        std::vector<std::pair<float, std::string>> spans;
    } cases[] = {
        {"all lift, sense 1",
         1,
         {At(1, 0, 9, 9), At(2, 2, 9, 9), At(3, 4, 9, 9), At(4, 6, 9, 9)},
         {}},
        {"all lift, sense 2: a cantilever from the first to the last",
         2,
         {At(1, 0, 9, 9), At(2, 2, 9, 9), At(3, 4, 9, 9), At(4, 6, 9, 9)},
         {{-6.0f, "     ( 1 - 4 )"}}},
        {"1 N lifts, 0 N is a support",
         1,
         {At(1, 0, 0, 0), At(2, 2, 1, 0), At(3, 4, 0, 0), At(4, 6, 0, 0)},
         {{4.0f, "     ( 1 - 3 )"}, {2.0f, "     ( 3 - 4 )"}}},
        {"lifting first column, sense 1",
         1,
         {At(1, 0, 5000, 0), At(2, 2, 0, 0), At(3, 4, 0, 0), At(4, 6, 0, 0)},
         {{-2.0f, "     ( 1 - 2 )"}, {2.0f, "     ( 2 - 3 )"}, {2.0f, "     ( 3 - 4 )"}}},
        {"lifting last column, sense 2",
         2,
         {At(1, 0, 0, 0), At(2, 2, 0, 0), At(3, 4, 0, 0), At(4, 6, 0, 5000)},
         {{2.0f, "     ( 1 - 2 )"}, {2.0f, "     ( 2 - 3 )"}, {-2.0f, "     ( 3 - 4 )"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<VQKiso::VtSpanRec> spans;
        ASSERT_EQ(K().VtSpanList(c.sense, c.cols, spans), static_cast<int32_t>(c.spans.size()));
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_FLOAT_EQ(spans[i].length, c.spans[i].first) << i;
            EXPECT_EQ(spans[i].label, c.spans[i].second) << i;
        }
    }
}

TEST_F(UpliftTest, SpanLoadsAndSupportConditions) {
    // Sense 1, the first column lifting: a cantilever fixed at its far end
    // with the load at its free start; PL = 5000 * 2.
    {
        const std::vector<Col> cols = {At(1, 0, 5000, 0), At(2, 2, 0, 0), At(3, 4, 0, 0)};
        std::vector<VQKiso::VtSpanRec> spans;
        K().VtSpanList(1, cols, spans);
        const auto loads = K().VtSpanLoads(1, 0, 0, cols, spans);
        ASSERT_EQ(loads.size(), 2u);
        ASSERT_EQ(loads[0].size(), 1u);
        EXPECT_EQ(loads[0][0].force, 5000);
        EXPECT_FLOAT_EQ(loads[0][0].pos, 0.0f);
        EXPECT_EQ(loads[0][0].column, 1);
        EXPECT_EQ(loads[0][0].index, 1);
        EXPECT_TRUE(loads[1].empty());
        const auto st = K().VtSpanSolve(spans, loads);
        EXPECT_EQ(st[0].code, kCmqCantileverEnd);
        EXPECT_NEAR(std::fabs(st[0].mr), 10000, 1);
        EXPECT_FLOAT_EQ(st[0].ml, 0);
        EXPECT_EQ(st[1].code, kCmqFixedPin);
        EXPECT_FLOAT_EQ(st[1].mr, 0);  // no load: nothing
    }
    // Sense 2, the last column lifting: the last span is fixed at its start.
    {
        const std::vector<Col> cols = {At(1, 0, 0, 0), At(2, 2, 0, 0), At(3, 4, 0, 5000)};
        std::vector<VQKiso::VtSpanRec> spans;
        K().VtSpanList(2, cols, spans);
        const auto loads = K().VtSpanLoads(2, 0, 0, cols, spans);
        ASSERT_EQ(loads.size(), 2u);
        ASSERT_EQ(loads[1].size(), 1u);
        EXPECT_FLOAT_EQ(loads[1][0].pos, 2.0f);
        const auto st = K().VtSpanSolve(spans, loads);
        EXPECT_EQ(st[0].code, kCmqPinFixed);
        EXPECT_EQ(st[1].code, kCmqCantileverStart);
        EXPECT_NEAR(std::fabs(st[1].ml), 10000, 1);
    }
    // One span with a load: a simple beam, MC = PL/4 = 4000 * 4 / 4, Q = P/2.
    {
        const std::vector<Col> cols = {At(1, 0, 0, 0), At(2, 2, 4000, 0), At(3, 4, 0, 0)};
        std::vector<VQKiso::VtSpanRec> spans;
        K().VtSpanList(1, cols, spans);
        const auto loads = K().VtSpanLoads(1, 0, 0, cols, spans);
        const auto st = K().VtSpanSolve(spans, loads);
        ASSERT_EQ(st.size(), 1u);
        EXPECT_EQ(st[0].code, kCmqSimple);
        EXPECT_NEAR(st[0].mc, 4000, 1);
        EXPECT_NEAR(std::fabs(st[0].ql), 2000, 1);
        EXPECT_NEAR(std::fabs(st[0].qr), 2000, 1);
    }
    // Three spans: pinned-fixed, fixed both ends, fixed-pinned; the inner
    // span under P = 1000 at its middle: MC = PL/8 = 1000 * 2 / 8.
    {
        const std::vector<Col> cols = {At(1, 0, 0, 0), At(2, 2, 0, 0), At(3, 3, 1000, 0),
                                       At(4, 4, 0, 0), At(5, 6, 0, 0)};
        std::vector<VQKiso::VtSpanRec> spans;
        K().VtSpanList(1, cols, spans);
        const auto loads = K().VtSpanLoads(1, 0, 0, cols, spans);
        const auto st = K().VtSpanSolve(spans, loads);
        ASSERT_EQ(st.size(), 3u);
        EXPECT_EQ(st[0].code, kCmqPinFixed);
        EXPECT_EQ(st[1].code, kCmqBothFixed);
        EXPECT_EQ(st[2].code, kCmqFixedPin);
        EXPECT_NEAR(std::fabs(st[1].ml), 250, 0.5);
        EXPECT_NEAR(std::fabs(st[1].mr), 250, 0.5);
        EXPECT_NEAR(std::fabs(st[1].mc), 250, 0.5);
    }
}

// A ground beam along X from (1,1) to (5,1) with columns at x = 1, 3, 5;
// the middle one lifts 4000 N under sense 1 (G 1000, wall force -5000).
class UpliftLineTest : public UpliftTest {
protected:
    void SetUp() override {
        UpliftTest::SetUp();
        Put(kind::kColm, 1, {Rec(1, 1), Rec(3, 1), Rec(5, 1)});
        Put(kind::kGird, 1, {Rec(1, 1, 5, 1, 120, 600)});
        for (int32_t c = 1; c <= 3; ++c) G(c, 1000);
        Wall(1, 2, 2, -5000);
    }
};

const char* const kHead1 =
    "     柱No-No         ｽﾊﾟﾝ        P1       A1       P2       A2       P3       A3       P4"
    "       A4\r\n";
const char* const kHead2 =
    "                      ML                  MC                MR                QL"
    "                QR\r\n";

TEST_F(UpliftLineTest, UpliftSpanTextOfALine) {
    // No strip widths and no net bearing yet: the long-term spans carry
    // nothing, so the short-term design is the uplift part alone.
    K().FGMomentH(60);
    K().SetKisoSize(0, 0, 150, 0, 0);  // default ground-beam width 15 cm
    K().AllowStress(2, 100, 30);
    float x2 = 5, y2 = 1;
    const std::string t = K().FGVtCalcOne(2, 1, 1, x2, y2, 0, 0, 0);
    // Simple span 4 m, P 4000 at 2 m: MC = 4.000 kN·m governs; shear QL
    // 2000 N governs, 1.5 × 2000 = 3000 N.
    auto text = [](const std::string& bars) {
        return std::string(" : →  \r\n\r\n") + kHead1 + kHead2 +
               "     ( 1 - 3 )       4.000     4000    2.000\r\n" + std::string(21, ' ') +
               "0.000    " + std::string(9, ' ') + "4.000    " + std::string(9, ' ') +
               "0.000    " + std::string(5, ' ') + "     2000" + std::string(9, ' ') +
               "     2000\r\n\r\n" +
               "     MS = 0.000 + 4.000 = 4.000     QS = 0 + 1.5 * 2000 = 3000\r\n" + bars +
               "\r\n";
    };
    // Bars: M 4 kN·m bottom in tension, d = 60 - 7 = 53 cm:
    // at = 400 / (30 * 53 * 7/8) = 0.29 cm², tau = 3000 / (15 * 53 * 7/8) = 4.3.
    const std::string bars =
        "     at = 400.0 / ( 30.0 * 53.0 * 7/8 ) = 0.29 cm^2 ( " + K().FGBarSelectName(0.2875f) +
        " )\r\n     τ = 3000 / (15.0 * 53.0 * 7/8 ) = 4.3 < fs = 100 N/cm^2\r\n";
    const std::string expected = text(bars);
    EXPECT_EQ(t, expected);  // nothing lifts under sense 2: no second text
    EXPECT_FLOAT_EQ(x2, 5.0f);
    EXPECT_EQ(K().VtColmValue(2, 2), "8000");  // 4.000 * 2000
    EXPECT_EQ(K().VtColmText(2, 2), expected);

    // The page: the beam's own section (120 x 600 mm):
    // tau = 3000 / (12 * 53 * 7/8) = 5.4.
    const std::string page = K().FGVtCalc();
    EXPECT_EQ(page.rfind("引き抜き力による地中梁の計算\r\n\r\n", 0), 0u);
    const std::string own =
        "     at = 400.0 / ( 30.0 * 53.0 * 7/8 ) = 0.29 cm^2 ( " + K().FGBarSelectName(0.2875f) +
        " )\r\n     τ = 3000 / (12.0 * 53.0 * 7/8 ) = 5.4 < fs = 100 N/cm^2\r\n";
    EXPECT_NE(page.find("X方向\r\n\r\n柱　No. 2" + text(own) + "\r\nY方向\r\n\r\n"),
              std::string::npos)
        << page;
}

TEST_F(UpliftLineTest, NoLiftingColumnGivesNoText) {
    Wall(1, 2, 2, 0);
    float x2 = 5, y2 = 1;
    EXPECT_EQ(K().FGVtCalcOne(2, 1, 1, x2, y2, 0, 12, 60), "");
    // Fewer than two columns: nothing.
    Put(kind::kGird, 1, {Rec(1, 1, 2, 1)});
    x2 = 2;
    EXPECT_EQ(K().FGVtCalcOne(2, 1, 1, x2, y2, 0, 12, 60), "");
}

// The row of one column of the reaction table.
std::string Row(const char* no, const char* sc, const char* ic,
                std::initializer_list<const char*> cells) {
    std::string r = std::string(5 - std::string(no).size(), ' ') + no;
    r += std::string(8 - std::string(sc).size(), ' ') + sc;
    r += std::string(12 - std::string(ic).size(), ' ') + ic;
    for (const char* c : cells) r += std::string(12 - std::string(c).size(), ' ') + c;
    return r + "\r\n";
}

TEST_F(UpliftTest, ReactionsOfATwoColumnLine) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    G(1, 3000);
    G(2, 3000);
    Wall(3, 2, 1, -8000);
    Wall(3, 2, 2, 8000);
    // Column forces A = N: sense 1 -5000, 11000; sense 2 (reversed) 11000,
    // -5000. Two points fit exactly: R = -A, so TD + R = 0 at both.
    const std::string t = K().HorizonReactionTable(1, 1, 5, 1, 1);
    const std::string expected =
        JikuLineName(1, 1, 5, 1) + "\r\n" +
        "  柱No.    Sc          Ic         TD1         MD1          R1         TD2         MD2"
        "          R2    \r\n" +
        Row("1", "0.000", "0.000", {"5000", "0", "-5000", "-11000", "0", "11000"}) +
        Row("2", "4.000", "16.000", {"-11000", "-44000", "11000", "5000", "20000", "-5000"}) +
        Row("Total", "4.000", "16.000", {"-6000", "-44000", "6000", "-6000", "20000", "6000"}) +
        "\r\n";
    EXPECT_EQ(t, expected);
    EXPECT_EQ(K().HorizonUplift(1, 1, 2), 5000);
    EXPECT_EQ(K().HorizonUplift(2, 1, 2), -11000);
    EXPECT_EQ(K().HorizonUplift(1, 2, 2), -11000);
    EXPECT_EQ(K().HorizonUplift(2, 2, 2), 5000);

    // Mode 2 keeps the rows.
    EXPECT_EQ(K().HorizonReactionTable(1, 1, 5, 1, 2), "");
    ASSERT_EQ(K().VtReactTab().size(), 2u);
    const auto& r = K().VtReactTab()[1];
    EXPECT_EQ(r.column, 2);
    EXPECT_FLOAT_EQ(r.sc, 4.0f);
    EXPECT_EQ(r.td1, 11000);
    EXPECT_EQ(r.r1, -11000);
    EXPECT_EQ(r.td2, -5000);
    EXPECT_EQ(r.r2, 5000);
}

TEST_F(UpliftTest, SymmetricForcesGiveTheNegatedMean) {
    // A = 1000, 4000, 1000 at Sc 0, 2, 4: b = 0, every R = -2000.
    Put(kind::kColm, 1, {Rec(1, 1), Rec(3, 1), Rec(5, 1)});
    G(1, 1000);
    G(2, 4000);
    G(3, 1000);
    K().HorizonReactionTable(1, 1, 5, 1, 2);
    for (int32_t c = 1; c <= 3; ++c)
        for (int16_t sense = 1; sense <= 2; ++sense)
            EXPECT_EQ(K().HorizonUplift(c, sense, 2), -2000);
}

TEST_F(UpliftTest, DiagonalLineWritesUnderItsOwnCode) {
    // Five columns on a diagonal (code 3), none listed in the table before;
    // forces linear along the line, so R = -A = -1000 * column.
    Put(kind::kColm, 1, {Rec(1, 1), Rec(2, 2), Rec(3, 3), Rec(4, 4), Rec(5, 5)});
    Put(kind::kGird, 1, {Rec(1, 1, 5, 5)});
    for (int32_t c = 1; c <= 5; ++c) G(c, 1000 * c);
    EXPECT_NE(K().HorizonReactionTable(1, 1, 5, 5, 1), "");
    for (int32_t c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(K().HorizonUplift(c, 1, 3), -1000 * c);
        EXPECT_EQ(K().HorizonUplift(c, 2, 3), -1000 * c);
        EXPECT_EQ(K().HorizonUplift(c, 1, 1), 0);
        EXPECT_EQ(K().HorizonUplift(c, 1, 2), 0);
    }
    // The page with the continuous-beam option prints the line once.
    K().VtFGCalcType(1);
    const std::string page = K().HorizonReactionCalc(1);
    EXPECT_EQ(page.rfind("水平時地反力の計算 ( 連続梁 )\r\n", 0), 0u);
    EXPECT_NE(page.find(Row("5", "5.657", "32.000",
                            {"-5000", "-28284", "5000", "-5000", "-28284", "5000"})),
              std::string::npos)
        << page;
}

TEST_F(UpliftTest, ReactionTableWithoutColumnsChangesNothing) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(9, 9)});
    G(1, 1000);
    K().HorizonReactionTable(1, 1, 9, 9, 2);  // two columns: -1000 and 0 fitted exactly
    EXPECT_EQ(K().HorizonUplift(1, 1, 3), -1000);
    EXPECT_EQ(K().HorizonReactionTable(1, 1, 5, 1, 1), "");  // one column
    EXPECT_EQ(K().HorizonReactionTable(2, 5, 6, 5, 1), "");  // none
    EXPECT_EQ(K().HorizonUplift(1, 1, 3), -1000);
    EXPECT_EQ(K().HorizonUplift(1, 1, 2), 0);
}

TEST_F(UpliftTest, UpliftTableWithoutTheContinuousOption) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    Put(kind::kGird, 1, {Rec(1, 1, 5, 1)});
    G(1, 3000);
    Wall(3, 2, 1, -8000);
    Wall(3, 1, 2, -1000);
    EXPECT_EQ(K().HorizonReactionCalc(1), "");
    // The copy of the column table: G + P2 + the wall force of the case.
    EXPECT_EQ(K().ColmPTable().mode, 2);
    EXPECT_EQ(K().ColmPTable().At(3, 1, 2, 1), -5000);
    EXPECT_EQ(K().HorizonUplift(1, 1, 2), 5000);    // case 3
    EXPECT_EQ(K().HorizonUplift(1, 2, 2), -11000);  // case 4 takes case 3 reversed
    EXPECT_EQ(K().HorizonUplift(2, 1, 1), 1000);
    EXPECT_EQ(K().HorizonUplift(2, 2, 1), -1000);
}

TEST_F(UpliftTest, TorsionOfAnEccentricGroundBeam) {
    ScriptedPlatform platform;
    // fs 70 N/cm², ft 20 kN/cm²; covers 5 and 7 cm.
    K().AllowStress(1, 70, 20);
    K().AllowStress(2, 105, 30);
    // B 20, D 60: aMt = 70 * 400 * 60 / (3 + 2.6 / 3.45) = 447568 N·cm;
    // T = 70 * 400 * 60 * 4 / 300000 = 22.4 kN·m.
    std::string text;
    // Mt = 10 * 0.1 * 2 / 2 = 1.0 kN·m = 100 kN·cm < 447.57.
    EXPECT_EQ(K().FGtwistCalc({"0", "0", "10", "2", "200", "600", "0.1", "2", "1"}, text), 1);
    EXPECT_NE(
        text.find("ねじりﾓｰﾒﾝﾄ Mt = 10.00 * 0.100 * 2.000 / 2 = 1.000 kN･m = 100.0 kN･cm\r\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("\r\n    Mt < aMt  --> OK\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Ao"), std::string::npos);

    // Mt = T = 22.4: within the limit, and reinforced.
    ASSERT_EQ(K().FGtwistCalc({"0", "0", "22.4", "1", "200", "600", "1", "2", "4"}, text), 1);
    EXPECT_EQ(
        text,
        "     地中梁のねじれの検討\r\n\r\n"
        "     w = 22.40 kN/m   (長期)\r\n"
        "     横支持間隔 L = 1.000 m       偏心距離 e = 1.000 m\r\n"
        "     ねじりﾓｰﾒﾝﾄ Mt = 22.40 * 1.000 * 1.000 = 22.400 kN･m = 2240.0 kN･cm\r\n"
        "     ｺﾝｸﾘｰﾄのせん断による許容ねじりﾓｰﾒﾝﾄ (Bach 近似式)\r\n"
        "     aMt = 70.0 * 20.0^2 * 60.0 / (3 + (2.6 / ( 0.45 + 60.0 / 20.0 ))) = 447568 "
        "N･cm = 447.57 kN･cm\r\n"
        "     ｺﾝｸﾘｰﾄ核断面積 Ao = 10.0 * 48.0 = 480.00 cm^2\r\n"
        "     ｺﾝｸﾘｰﾄ核周長　φo = ( 10.0 + 48.0 ) * 2 = 116.00 cm\r\n"
        "     あばら筋断面積 at = 2240.0 * 20.0 / ( 2 * 20.0 * 480.00 ) = 2.33 cm^2   ( "
        "@200当り )\r\n"
        "     軸方向必要全断面積 at = 2240.0 * 116.00 / ( 2 * 20.0 * 480.00 ) = 13.53 cm^2\r\n"
        "     直交地中梁のねじりﾓｰﾒﾝﾄの負担\r\n"
        "     Mt = 22.40 * 1.000 * 2.000 = 44.800 kN･m = 4480.0 kN･cm\r\n"
        "     at = 4480.0 / ( 20.0 * 53.0 * 7/8 ) = 4.83 cm^2\r\n");
    EXPECT_TRUE(platform.messages->asked().empty());

    // aMt/1000 equal to Mt·100: B 20, D 17 gives 3 + 2.6 / 1.3 = 5, aMt =
    // 70 * 400 * 17 / 5 = 95200 N·cm = 95.20 kN·cm = 0.952 kN·m · 100.
    ASSERT_EQ(K().FGtwistCalc({"0", "0", "0.952", "1", "200", "170", "1", "1", "4"}, text), 1);
    EXPECT_EQ(text.find("--> OK"), std::string::npos) << text;
    EXPECT_NE(text.find("ｺﾝｸﾘｰﾄ核断面積 Ao = 10.0 * 5.0 = 50.00 cm^2"), std::string::npos) << text;

    // Refusals: Mt 22.5 above T; Mt 10 above aMt on a 17.9 cm beam; 18.0 cm
    // is reinforced. Short-term takes fs 105, ft 30.
    const struct {
        const char* name;
        std::vector<std::string> fields;
        int16_t result;
        const char* box;
    } cases[] = {
        {"above the limit",
         {"0", "0", "22.5", "1", "200", "600", "1", "2", "4"},
         -2,
         "地中梁のねじれが大きく　RC基準1999 22.5式の制限に抵触します。\r\n"
         "断面を変更する必要があります｡"},
        {"17.9 cm",
         {"0", "0", "10", "1", "179", "600", "1", "2", "4"},
         -1,
         "ｺﾝｸﾘｰﾄのせん断による許容ねじりﾓｰﾒﾝﾄを超えるねじりﾓｰﾒﾝﾄが生じています。\r\n"
         "補強筋算定で梁巾が小さくｽﾀﾗｯﾌﾟを構成できません。\r\n断面を変更する必要があります｡"},
        {"18.0 cm", {"0", "0", "10", "1", "180", "600", "1", "2", "4"}, 1, nullptr},
        {"short-term limit 33.6", {"0", "1", "33.6", "1", "200", "600", "1", "2", "4"}, 1, nullptr},
        {"short-term above it", {"0", "1", "33.7", "1", "200", "600", "1", "2", "4"}, -2, ""},
        {"no width", {"0", "0", "10", "1", "0", "600", "1", "2", "4"}, 0, nullptr},
        {"short record", {"0", "0", "10"}, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messages->Clear();
        EXPECT_EQ(K().FGtwistCalc(c.fields, text), c.result);
        if (c.box) {
            ASSERT_EQ(platform.messages->asked().size(), 1u);
            const auto& a = platform.messages->asked()[0];
            EXPECT_EQ(a.title, "地中梁ねじれの検討");
            EXPECT_TRUE(a.style & kCritical);
            if (*c.box) {
                EXPECT_EQ(a.text, c.box);
            }
            EXPECT_EQ(text, "");
        } else {
            EXPECT_TRUE(platform.messages->asked().empty());
            EXPECT_EQ(text.empty(), c.result != 1);
        }
    }
}

TEST_F(UpliftTest, AllowableStressesFromTheStrengths) {
    // Fc 21: 21/30 * 100 = 70; F 295: 295/1.5 / 10 = 19.667; short-term 1.5 times.
    VQdatabase& db = *MaterialDatabase();
    db.ConcreteAdd("Fc21,21");
    db.BarAdd("SD295A,295");
    K().ConcreteIndex(static_cast<int16_t>(db.ConcreteCount()));
    K().SteelIndex(static_cast<int16_t>(db.BarCount()));
    ASSERT_EQ(K().ConcreteFc(), 21);
    ASSERT_FLOAT_EQ(K().SteelF(), 295.0f);
    K().AllowStressSet();
    EXPECT_FLOAT_EQ(K().AllowFs(1), 70.0f);
    EXPECT_FLOAT_EQ(K().AllowFs(2), 105.0f);
    EXPECT_NEAR(K().AllowFt(1), 19.6667f, 1e-4);
    EXPECT_NEAR(K().AllowFt(2), 29.5f, 1e-4);
}

}  // namespace
}  // namespace zel::test
