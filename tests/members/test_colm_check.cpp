// Column checks: the section set-up with slenderness and buckling, the
// group ratios and their NG bits, the storey standard evaluation, the check
// of every column and the individual-check list.
//
// The model: two storeys of four すぎ columns 105 x 105 (tenon 30 x 90) on
// a べいまつ sill and べいまつ beams, storey heights 2.9 and 2.8 m, no
// walls. Worked by hand:
//   i = 10.5 / √12 = 3.031 -> 3.03 cm, A = 110.25 cm², An = 110.25 - 27 = 83.25
//   Fc 1770: fc long 649.0, short 1180.0; Fm 900: fm 300, Pm = 24975 N
//   storey 1, h 2.9: λ = 290 / 3.03 = 95.71 -> 95.7, η = 0.343,
//     fk long 222.6 (222.607), short 404.7 (404.74); Na long 24541.65,
//     short 44618.2
//   storey 2, h 2.8: λ 92.4, η 0.376, fk long 244.0, short 443.7 (443.68),
//     Na long 26901, short 48917.9
#include <cmath>

#include "../document/chain_fixture.h"
#include "common/numrules.h"
#include "materials/structure.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"

namespace zel::test {
namespace {

class ColmCheckTest : public ChainTest {
protected:
    VQColm& C() { return *doc->VQColm(); }
    static std::string Fatal() { return ErrCollector() ? ErrCollector()->VQ_FatalError() : ""; }

    // The house; snow mode 1 (heavy snow, sL 0.7, sS 0.35) when asked.
    void House(bool snow = false, const char* sill = "1,土台,105x105,3",
               const char* column = "2,柱,105x105,1") {
        for (const char* r : {sill, column, "3,梁,105x240,3"})
            ASSERT_TRUE(doc->Gene()->WoodBuiAdd(r));
        if (snow) doc->Gene()->SnowZone(1);
        for (int lv : {1, 2}) Put(kind::kColm, lv, {Rec(1, 1), Rec(5, 1), Rec(1, 5), Rec(5, 5)});
        for (int lv : {2, 3})
            Put(kind::kGird, lv,
                {Rec(1, 1, 5, 1), Rec(1, 5, 5, 5), Rec(1, 1, 1, 5), Rec(5, 1, 5, 5)});
        C().start(0);
        C().ColmLNReSet();
        C().ColmVNReSet();
        // Light loads everywhere and a small wall force, so that every
        // storey has its maxima.
        for (int16_t s : {1, 2})
            for (int32_t c = 1; c <= 4; ++c) {
                C().ColmLN(1, s, c, 5000);
                C().ColmVN(3, s, 2, c, 100);
            }
    }
    // G + P1 (all as G), S and the column-section wall force along X.
    void Load(int16_t s, int32_t c, int32_t g, int32_t snow = 0, int32_t kx = 100) {
        C().ColmLN(1, s, c, g);
        C().ColmLN(4, s, c, snow);
        C().ColmVN(3, s, 2, c, kx);
    }
    void Run() {
        ASSERT_EQ(C().Calc(1, 0), 1) << (ErrCollector() ? ErrCollector()->WarningError() : "");
        C().CalcAll(0);
    }
    VQColm::NGRecord Listed(int16_t s, int32_t c) {
        const int32_t i = C().NGIndex(s, c);
        EXPECT_NE(i, 0) << s << "F " << c;
        return i ? *C().NGSlot(i) : VQColm::NGRecord{};
    }
};

TEST_F(ColmCheckTest, StandardSectionByHand) {
    House();
    Run();
    const VQColm::StandardSection s2 = C().StandardOf(2);
    EXPECT_FLOAT_EQ(s2.A, 110.25f);
    EXPECT_FLOAT_EQ(s2.Z, 192.9375f);  // 110.25 x 10.5 / 6
    EXPECT_FLOAT_EQ(s2.hozoA, 27.0f);
    EXPECT_FLOAT_EQ(s2.lambda, 92.4f);
    EXPECT_FLOAT_EQ(s2.fkL, 244.0f);
    EXPECT_FLOAT_EQ(s2.fkS, 443.7f);
    EXPECT_EQ(s2.NaL, 26901);
    EXPECT_EQ(s2.NaS, 48918);
    EXPECT_EQ(s2.Pm, 24975);
    EXPECT_EQ(C().StandardOf(1).NaL, 24542);  // 24541.65
    EXPECT_EQ(C().GetColmSection(2, 0), 0);
    EXPECT_FLOAT_EQ(C().WorkSection().i, 3.03f);
    EXPECT_FLOAT_EQ(C().WorkSection().eta, 0.376f);
    // A column whose tenon equals the standard one still loses its area.
    EXPECT_EQ(C().GetColmSection(2, 3), 3);
    EXPECT_FLOAT_EQ(C().WorkSection().An, 83.25f);
    EXPECT_FLOAT_EQ(C().WorkSection().lambda, 92.4f);
}

// A column bears only where it meets the member under it: on a 90 mm sill
// or beam the 105 x 105 column (tenon 30 x 90) touches 9.0 x 10.5 cm, An =
// 94.5 - 27 = 67.5 cm², Pm = 67.5 x 300 = 20 250 N (not the 24 975 N of its
// own face).
TEST_F(ColmCheckTest, BearingOnANarrowerSillOrBeam) {
    House(false, "1,土台,90x90,3");
    // The beams under the storey-2 columns: べいまつ 90 x 240.
    Put(kind::kGird, 2,
        {Rec(1, 1, 5, 1, 3, 90, 240), Rec(1, 5, 5, 5, 3, 90, 240), Rec(1, 1, 1, 5, 3, 90, 240),
         Rec(5, 1, 5, 5, 3, 90, 240)});
    Run();
    EXPECT_EQ(C().StandardOf(1).Pm, 20250);  // the project's sill
    EXPECT_EQ(C().GetColmSection(1, 1), 1);
    EXPECT_FLOAT_EQ(C().WorkSection().An, 67.5f);
    EXPECT_EQ(C().GetColmSection(2, 1), 1);  // the beam under it
    EXPECT_FLOAT_EQ(C().WorkSection().An, 67.5f);
    // The storey's standard beam as wide as the column: its whole face.
    doc->VQGird()->KaiB(2, 105);
    Run();
    EXPECT_EQ(C().StandardOf(2).Pm, 24975);
    doc->VQGird()->KaiB(2, 90);
    Run();
    EXPECT_EQ(C().StandardOf(2).Pm, 20250);
    // The report's bearing strengths say on what each storey bears.
    const std::string list = C().MerikomiList(0);
    EXPECT_NE(list.find("N/cm^2  (巾 90 : 接触面で検討)\r\n土台: "), std::string::npos) << list;
    EXPECT_TRUE(list.ends_with("N/cm^2  (巾 90 : 接触面で検討)")) << list;
}

// One rule for the member a column bears on, in the storey table and for
// each column: the narrower one's width, however little narrower. Columns
// 120 x 120 (tenon 30 x 90, 27 cm²) on べいまつ (fm 900 / 3 = 300 N/cm²);
// the general items' beam is 105 wide. A column bears on its own beam, or
// without a width of its own on the storey's standard beam: the set
// standard width, else the general items' beam.
TEST_F(ColmCheckTest, BearingWidthOneRuleForTheStoreyTableAndEachColumn) {
    const struct {
        float beamB;       // the beams under the storey-2 columns (0: none given)
        int16_t kaiB;      // the storey's standard beam width (0: not set)
        float columnAn;    // cm²
        int32_t storeyPm;  // N, the storey table's An x 300
        bool noted;        // the storey's bearing strength says "接触面"
    } cases[] = {
        {115, 0, 11.5f * 12 - 27, 29700, true},   // 111; storey on 105: (10.5 x 12 - 27) x 300
        // Up to 4 mm narrower is narrower still: no tolerance takes it for
        // the whole face.
        {116, 0, 11.6f * 12 - 27, 29700, true},
        {119, 0, 11.9f * 12 - 27, 29700, true},
        {120, 0, 12.0f * 12 - 27, 29700, true},   // 117: the whole face
        {130, 0, 12.0f * 12 - 27, 29700, true},   // a wider beam: the whole face too
        {0, 0, 10.5f * 12 - 27, 29700, true},     // 99 as the storey
        {0, 115, 11.5f * 12 - 27, 33300, true},   // 111 both
        {0, 120, 12.0f * 12 - 27, 35100, false},  // 117 both, no note
        {90, 120, 9.0f * 12 - 27, 35100, false},  // 81 on its own beam
    };
    House(false, "1,土台,120x120,3", "2,柱,120x120,1");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.beamB << " / " << c.kaiB);
        Put(kind::kGird, 2,
            {Rec(1, 1, 5, 1, 3, c.beamB, 240), Rec(1, 5, 5, 5, 3, c.beamB, 240),
             Rec(1, 1, 1, 5, 3, c.beamB, 240), Rec(5, 1, 5, 5, 3, c.beamB, 240)});
        doc->VQGird()->KaiB(2, c.kaiB);
        C().HozoKaiB(2, 30);
        C().HozoKaiD(2, 90);
        Run();
        EXPECT_EQ(C().StandardOf(2).Pm, c.storeyPm);
        ASSERT_EQ(C().GetColmSection(2, 1), 1);
        EXPECT_NEAR(C().WorkSection().An, c.columnAn, 1e-3);
        const std::string list = C().MerikomiList(0);
        EXPECT_EQ(list.find("2F  : ") != std::string::npos &&
                      list.find("接触面で検討)\r\n土台: ") != std::string::npos,
                  c.noted)
            << list;
    }
    // The sill as wide as the columns: their whole face on storey 1.
    EXPECT_EQ(C().StandardOf(1).Pm, 35100);
}

// η = 1 up to λ 30, 1.3 - 0.01 λ up to 100, 3000 / λ² above; with i 3.03.
TEST_F(ColmCheckTest, BucklingByTheThreeRanges) {
    House();
    Run();
    const struct {
        float length;
        int16_t kind;
        double expected;
    } cases[] = {
        {0.909f, 1, 649.0},  // λ 30: η 1
        {0.909f, 2, 1180.0},
        // Just above the bound: λ 30.1 (0.91203 / 3.03), η 1.3 - 0.301 =
        // 0.999; λ 34 (1.0302 / 3.03), η 0.96. A bound moved to 35 would
        // give 1 at both. The tolerance 0.01 N/cm² is 0.00002 in η.
        {0.91203f, 1, 649.0 * 0.999},
        {1.0302f, 1, 649.0 * 0.96},
        {3.03f, 1, 649.0 * 0.3},            // λ 100
        {4.545f, 1, 649.0 * 3000 / 22500},  // λ 150
        {2.8f, 1, 649.0 * 0.37589},         // λ 92.41 (two decimals here)
        {2.8f, 3, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(C().BucklingAllowStress(2, c.length, c.kind), c.expected, 0.01)
            << c.length << " kind " << c.kind;
}

TEST_F(ColmCheckTest, LengthErrorsAndTheThroughColumn) {
    House();
    Run();
    ErrCollectorResetForTest();
    ErrJobStart();
    // A beam-depth deduction longer than the column: no length, said by the
    // rule the data check holds the storey's column to.
    VQColm::NGRecord r{};
    for (int16_t v = 3; v <= 9; ++v) r[static_cast<size_t>(v - 1)] = C().ColmData(2, v, 1);
    r[5] = 3000;
    EXPECT_EQ(C().CalcColm(r, 2, 1), -1);
    EXPECT_EQ(C().GetColmSection(2, 1), -16);
    // 2.8 m less 3 m.
    EXPECT_EQ(Fatal(), "★2F No.1  柱の長さ (階高 - 梁せい) が範囲外です (-0.2 : 0 を超える値)\r\n");
    ErrCollectorResetForTest();
    ErrJobStart();
    // A through column on the top storey has nothing holding it sideways.
    MemberSet(kind::kColm, 2, 2, Rec(5, 1, 0, 0, 1));
    EXPECT_EQ(C().GetColmSection(2, 2), -8);
    EXPECT_NE(Fatal().find("2F No.2  長柱としてヨコ支持がない"), std::string::npos) << Fatal();
    // Below the top, the beams at both of its floors hold it: it runs up
    // through the storey above.
    MemberSet(kind::kColm, 1, 2, Rec(5, 1, 0, 0, 1));
    C().ColmDataMake(1, 2);
    EXPECT_EQ(C().GetColmSection(1, 2), 2);
    EXPECT_FLOAT_EQ(C().WorkSection().h, 2.9f);
    // An inclined column: its length along the slope.
    MemberSet(kind::kColm, 1, 3, Rec(1, 5, 0, 0, 0, 0, 0.6f));
    C().ColmDataMake(1, 3);
    EXPECT_EQ(C().GetColmSection(1, 3), 3);
    EXPECT_NEAR(C().WorkSection().h, std::sqrt(2.9 * 2.9 + 0.36), 1e-5);
}

// The NG bits of each group and what it adds to the column's largest
// ratio (value 26), by snow mode.
TEST_F(ColmCheckTest, GroupBitsBySnowMode) {
    const struct {
        bool snow;
        int16_t group, direction;
        double r1, r2, r3, r4;
        int32_t bits;
        float largest;
    } cases[] = {
        {false, 0, 1, 0.996, 0, 0, 0, 1 << 0, 1.0f},  // 1.00 after rounding fails
        {false, 0, 1, 0.994, 0, 1.2, 1.3, (1 << 8) | (1 << 9), 1.3f},
        {false, 0, 2, 0.5, 1.1, 0, 0, 1 << 1, 1.1f},
        {false, 1, 1, 1.5, 1.5, 0, 0, 0, 1.5f},  // computed, no bit
        {true, 1, 1, 1.5, 1.5, 0, 0, (1 << 12) | (1 << 13), 1.5f},
        {false, 2, 1, 1.5, 0, 0, 0, 0, 1.5f},
        {true, 2, 2, 0, 1.2, 0, 0, 1 << 11, 1.2f},
        // Direction index 1 carries the forces of loading along X.
        {false, 3, 1, 1.2, 1.1, 0, 0, (1 << 4) | (1 << 6), 1.2f},
        {false, 3, 2, 1.2, 1.1, 0, 0, (1 << 5) | (1 << 7), 1.2f},
        {false, 4, 1, 1.5, 1.5, 0, 0, 0, 0.0f},
        {true, 4, 1, 1.2, 1.1, 0, 0, (1 << 14) | (1 << 15), 1.2f},
        {true, 4, 2, 1.2, 1.1, 0, 0, (1 << 16) | (1 << 17), 1.2f},
        {false, 5, 2, 1.5, 1.4, 1.3, 1.2, 0, 0.0f},  // nothing at all
        {true, 5, 2, 1.5, 1.4, 1.3, 1.2, (1 << 23) | (1 << 22) | (1 << 20) | (1 << 21), 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "snow " << c.snow << " group " << c.group << " dir " << c.direction);
        doc = NewDocument(4, 2);
        House(c.snow);
        ASSERT_EQ(C().Calc(0, 0), 1);
        C().ColmDataMake(1, 1);
        ASSERT_EQ(C().GetColmSection(1, 1), 1);
        VQColm::ColmRatio r;
        r.r1 = c.r1;
        r.r2 = c.r2;
        r.r3 = c.r3;
        r.r4 = c.r4;
        EXPECT_EQ(C().ColmNGJudge(1, 1, c.group, c.direction, r), c.bits);
        EXPECT_FLOAT_EQ(C().ColmData(1, 26, 1), c.largest);
    }
}

TEST_F(ColmCheckTest, SlenderColumnsFailEveryGroup) {
    for (bool snow : {false, true}) {
        SCOPED_TRACE(snow);
        doc = NewDocument(4, 2);
        House(snow);
        // A 30 mm standard column: i 0.87, λ = 290 / 0.87 = 333.3.
        C().HozoKaiB(1, 10);
        C().HozoKaiD(1, 10);
        C().ColmKaiB(1, 30);
        Run();
        EXPECT_EQ(C().StanderKaiErr(1), 0b111111);
        EXPECT_EQ(C().StanderdErrString(1), "(長)(長S)(短S)(K)(S+K)(S+W)");
        EXPECT_EQ(C().StanderdErrString(2), "OK");
        // Listed in every snow mode.
        EXPECT_NE(C().NGstring(1, 1).find("細長比150超"), std::string::npos);
        EXPECT_EQ(C().StanderdNGCount(1), 4);
        EXPECT_EQ(C().StanderdNGCount(0), 4);
    }
}

// A heavy-snow storey failing only the long-term snow check: labelled with
// its own group, and its governing column is that of G + P1 + 0.7 S.
//   column 3: G 24000, S 11500: 24000 + 8050 = 32050 / (1.3 x 24541.65 =
//     31904.1) = 1.0046 -> 1.00 fails; 35500 / (0.8 x 44618.2) = 0.99
//   column 1: G 24100 (the largest G + P1): 24100 / 24541.65 = 0.98
TEST_F(ColmCheckTest, StoreyFailingTheLongTermSnowCheck) {
    House(true);
    Load(1, 1, 24100);
    Load(1, 3, 24000, 11500);
    Run();
    EXPECT_EQ(C().StanderKaiErr(1), 1 << 1);
    EXPECT_EQ(C().StanderdErrString(1), "(長S)");
    EXPECT_EQ(C().StanderdKaiNo(1), "3");
    EXPECT_EQ(C().StanderdErrString(2), "OK");
    EXPECT_EQ(C().StanderdKaiNo(2), "");
    EXPECT_EQ(C().NGstring(1, 3), "NG: \r\n長期積雪N\r\n");
}

// A column overloaded only by the wall force of loading along X:
// 5000 + 40000 = 45000 / 44618.2 = 1.0086 -> 1.01.
TEST_F(ColmCheckTest, WallForceAlongXIsReportedAsX) {
    for (bool snow : {false, true}) {
        SCOPED_TRACE(snow);
        doc = NewDocument(4, 2);
        House(snow);
        Load(1, 2, 5000, 0, 40000);
        Run();
        // With snow also G + P1 + 0.35 S + K: 45000 / (0.8 x 44618.2).
        const int32_t bits = snow ? (1 << 4) | (1 << 14) : 1 << 4;
        EXPECT_EQ(C().ColmData(1, 15, 2), float(bits));
        EXPECT_EQ(Listed(1, 2)[9], bits);
        // "短期NX " is shown where it applies: not in a heavy-snow area.
        EXPECT_EQ(C().NGstring(1, 2), snow ? "NG: \r\nG+P+0.35S+K  NX\r\n" : "NG: \r\n短期NX \r\n");
        EXPECT_EQ(C().StanderdErrString(1), snow ? "(K)(S+K)" : "(K)");
        EXPECT_EQ(C().StanderdKaiNo(1), "2");  // the column of G + P1 + K
    }
}

// Group 0 failing only by the wind bending along Y is no standard error:
// the exterior column is checked on its own. A wall along X from x 1 to 7
// gives column 2 (at x 5) 4 m of wall: 7 - (1 + 5) / 2.
TEST_F(ColmCheckTest, WindBendingAloneIsNoStandardError) {
    House();
    Put(kind::kWall, 1, {Rec(1, 1, 7, 1, 1, 2.5f, 2.5f)});
    Run();
    EXPECT_FLOAT_EQ(C().ColmQw(1), 4.0f);
    ASSERT_EQ(C().GetColmSection(1, 0), 0);
    VQColm::ColmRatio r;
    C().ColmCaseRatio(1, 0, 0, 2, r);
    EXPECT_DOUBLE_EQ(r.w, 4.0);
    // The long-term axial check stays long-term (649 x 0.343 = 222.6);
    // only the combination with the wind moment takes the short-term fk.
    EXPECT_NEAR(r.f, 110.25 * 222.6, 0.01);
    EXPECT_NEAR(r.r1, 5000 / (110.25 * 222.6), 1e-6);
    // M = w C q h² / 8 with the storey's q and C of the wind tables.
    const double C0 = RoundHalfEven(0.8 * SharedWindTables().kz[1] + 0.2, 3);
    const double q = C().ColmQ(1);
    ASSERT_GT(q, 0.0);
    EXPECT_NEAR(r.M, 4.0 * C0 * q * 2.9 * 2.9 / 8, 1e-6 * r.M);
    EXPECT_NEAR(r.r3, 100 * r.M / (192.9375 * 2220.0 * 2 / 3) + 5000 / (110.25 * 404.7), 1e-6);
    EXPECT_FLOAT_EQ(C().ColmMo(1), static_cast<float>(r.M));
    EXPECT_FLOAT_EQ(C().ColmQc(1), static_cast<float>(C0));
    ASSERT_GE(RoundHalfEven(r.r3, 2), 1.0);
    ASSERT_LT(RoundHalfEven(r.r4, 2), 1.0);
    EXPECT_EQ(C().StanderKaiErr(1), 0);
    EXPECT_EQ(C().ColmData(1, 15, 2), float(1 << 8));
    EXPECT_EQ(C().NGstring(1, 2), "NG: \r\n風圧による曲げ \r\n");
    EXPECT_EQ(C().ColmData(1, 15, 3), 0.0f);  // off the wall
}

TEST_F(ColmCheckTest, WindPressureOfTheGrades) {
    const struct {
        float q;
        int16_t grade;
        float expected;
    } cases[] = {
        {653.0f, 2, 784.0f}, {653.0f, 1, 653.0f}, {652.5f, 1, 652.0f}, {652.6f, 2, 784.0f}};
    for (const auto& c : cases) EXPECT_EQ(VQColm::ColmWindQ(c.q, c.grade), c.expected) << c.q;
}

// ---- the list ----

// 25000 / 24541.65 = 1.02: only the long-term check fails.
TEST_F(ColmCheckTest, FailingColumnStaysListedUntilItPasses) {
    House();
    Load(1, 4, 25000);
    Run();
    ASSERT_EQ(C().OptionOutCount(), 1);
    VQColm::NGRecord r = Listed(1, 4);
    EXPECT_EQ(r[9], 1.0);
    EXPECT_EQ(r[14], 1.0);
    EXPECT_EQ(C().NGCount(1), 1);
    EXPECT_EQ(C().CustumNGCount(0), 1);
    EXPECT_EQ(C().KaiNGBits(1), 1);
    EXPECT_EQ(C().OKNG(1), "NG: \r\n長期N\r\n");
    EXPECT_FALSE(C().NGdataDel(C().NGIndex(1, 4)));
    EXPECT_EQ(C().OptionOutCount(), 1);
    // 120 x 120: λ 83.8, η 0.462, fk 299.8, Na 43171: 0.58.
    r[2] = r[3] = 120;
    C().NGdata(r, 1, 4);
    EXPECT_EQ(C().CalcColm(r, 1, 4), 0);
    EXPECT_EQ(C().NGdataValue(1, 4), 0);
    EXPECT_TRUE(C().NGdataDel(C().NGIndex(1, 4)));
    EXPECT_EQ(C().OptionOutCount(), 0);
    EXPECT_FALSE(C().NGdataDel(1));
}

TEST_F(ColmCheckTest, ReRegisteringWithoutAResult) {
    VQColm::NGRecord r{};
    r[2] = r[3] = 105;
    EXPECT_EQ(C().NGdata(r, 1, 2), 1);
    EXPECT_EQ(C().RegColmData(10, 1, 2), 0.0);  // a new record keeps its status
    EXPECT_EQ(C().NGdata(r, 1, 2), 1);
    EXPECT_EQ(C().RegColmData(10, 1, 2), -1.0);
    EXPECT_EQ(C().RegColmData(15, 1, 2), -1.0);
    EXPECT_EQ(C().OKregValue(1, 2), -1.0);
    EXPECT_FALSE(C().OKregValue(1, 3).has_value());
    EXPECT_EQ(C().NGExist(1, 2), -1);
    EXPECT_EQ(C().NGExist(2, 2), 0);
    r[9] = 5;
    C().NGdata(r, 1, 2);
    EXPECT_EQ(C().NGdataValue(1, 2), 5);
    EXPECT_EQ(C().OptionOutCount(), 1);
}

TEST_F(ColmCheckTest, SortByStoreyThenColumn) {
    VQColm::NGRecord r{};
    for (auto [s, c] : {std::pair{2, 5}, {1, 7}, {2, 1}, {1, 3}, {1, 10}})
        C().NGdata(r, static_cast<int16_t>(s), c);
    C().NGdataClear(3);  // no such records: nothing moves but the order
    const std::vector<VQColm::NGRecord>& list = C().GetNGdata();
    std::vector<std::pair<int, int>> order;
    for (const auto& n : list) order.emplace_back(static_cast<int>(n[0]), static_cast<int>(n[1]));
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 3}, {1, 7}, {1, 10}, {2, 1}, {2, 5}}));
    EXPECT_TRUE(C().NGdataDel(2));  // (1, 7), no result yet
    EXPECT_EQ(C().NGIndex(1, 10), 2);
    C().NGdataClear(1);
    EXPECT_EQ(C().OptionOutCount(), 2);
    EXPECT_EQ(C().NGIndex(2, 1), 1);
}

// A storey with an NG column and a listed column whose species is unknown.
TEST_F(ColmCheckTest, StoreySummaryWithASpeciesError) {
    House();
    Load(1, 4, 25000);
    VQColm::NGRecord bad{};
    bad[2] = bad[3] = 105;
    bad[4] = 9;  // beyond the wood table
    bad[6] = 3;
    bad[7] = 30;
    bad[8] = 90;
    C().NGdata(bad, 1, 2);
    Run();
    EXPECT_EQ(C().KaiError(1), -2);
    EXPECT_EQ(C().OKNG(1), "NG: \r\n長期N\r\n柱樹種指定エラー");
    EXPECT_EQ(C().NGdataValue(1, 2), -2);
    EXPECT_EQ(C().KaiError(2), 0);
    EXPECT_EQ(C().OKNG(2), "");
    EXPECT_NE(Fatal().find("1F No.2  柱樹種の指定エラー"), std::string::npos) << Fatal();
    // Storey 2 alone again: storey 1 keeps its summary.
    // 27000 / 26901 = 1.0037 -> 1.00; bearing 27000 / (1.1 x 24975) = 0.98
    Load(2, 1, 27000);
    C().CalcAll(2);
    EXPECT_EQ(C().KaiError(1), -2);
    EXPECT_EQ(C().KaiNGBits(1), 1);
    EXPECT_EQ(C().KaiNGBits(2), 1);
}

// A column registered with a smaller section of its own passes, then its
// load doubles: the next calculation checks it again and it fails, though
// the standard section still carries the load.
//   90 x 90: i 2.6, λ 111.5, η 3000 / λ² = 0.2413, fk 156.6, Na 12685
TEST_F(ColmCheckTest, RegisteredColumnsAreCheckedAgain) {
    House();
    Load(1, 3, 10000);
    VQColm::NGRecord own{};
    for (int16_t v = 1; v <= 26; ++v) own[static_cast<size_t>(v - 1)] = 0;
    own[2] = own[3] = 90;
    own[4] = 1;
    own[6] = 3;
    own[7] = 30;
    own[8] = 60;
    own[9] = own[14] = -1;
    C().NGdata(own, 1, 3);
    Run();
    EXPECT_EQ(C().NGdataValue(1, 3), 0);  // 10000 / 12685
    EXPECT_EQ(C().NGCount(0), 0);
    Load(1, 3, 20000);
    Run();
    EXPECT_EQ(C().NGdataValue(1, 3), 1);      // 20000 / 12685
    EXPECT_EQ(C().ColmData(1, 15, 3), 0.0f);  // 20000 / 24541.65 with 105
    EXPECT_EQ(Listed(1, 3)[2], 90.0);
}

// Bits above a float's whole numbers stay exact in the list.
TEST_F(ColmCheckTest, LargeBitsStayExact) {
    House();
    C().HozoKaiB(1, 10);
    C().HozoKaiD(1, 10);
    C().ColmKaiB(1, 30);
    Load(1, 1, 20000);
    Run();
    const int32_t bits = C().NGdataValue(1, 1);
    EXPECT_TRUE(bits & 1) << bits;
    EXPECT_TRUE(bits & (1 << 24)) << bits;
    EXPECT_EQ(Listed(1, 1)[14], static_cast<double>(bits));
    EXPECT_NE(C().NGstring(1, 1).find("長期N\r\n"), std::string::npos);
}

// The list the checks made, saved as project lines and read back by a new
// document, is the same list; the bits of a slender column with value 24
// set stay whole.
TEST_F(ColmCheckTest, ListedRecordsRoundTrip) {
    House();
    C().HozoKaiB(1, 10);
    C().HozoKaiD(1, 10);
    C().ColmKaiB(1, 30);
    Load(1, 1, 20000);
    Load(2, 4, 27000);
    Run();
    const std::vector<VQColm::NGRecord> before = C().GetNGdata();
    ASSERT_EQ(before.size(), 5u);
    std::string text;
    ASSERT_TRUE(doc->CalcSectionsSaveText(text));
    auto again = NewDocument(4, 2);
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        again->CalcSectionLineRead(text.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    EXPECT_EQ(again->VQColm()->GetNGdata(), before);
}

TEST_F(ColmCheckTest, MovedColumnsAreCounted) {
    House();
    VQColm::NGRecord r{};
    r[23] = 1;
    r[24] = 1;
    C().NGdata(r, 1, 1);  // where column 1 stands
    r[23] = 2;
    C().NGdata(r, 1, 2);  // column 2 stands at (5, 1)
    r[23] = r[24] = 0;
    C().NGdata(r, 1, 3);  // no position stored yet
    EXPECT_EQ(C().NGdataColmPosCheck(), 1);
    EXPECT_EQ(C().RegColmData(24, 1, 2), 5.0);
    EXPECT_EQ(C().RegColmData(25, 1, 3), 5.0);
    EXPECT_EQ(C().NGdataColmPosCheck(), 0);
}

// The list's lookup against a scan of its slots after a random run of
// additions, deletions, clears and sorts.
TEST_F(ColmCheckTest, LookupAgreesWithAScanOfTheSlots) {
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    auto scan = [this](int16_t s, int32_t c) {
        for (int32_t i = 1; i <= C().OptionOutCount(); ++i) {
            const VQColm::NGRecord& r = *C().NGSlot(i);
            if (r[0] == s && r[1] == c) return i;
        }
        return 0;
    };
    for (int step = 0; step < 3000; ++step) {
        const auto s = static_cast<int16_t>(1 + next(3));
        const auto c = static_cast<int32_t>(1 + next(40));
        VQColm::NGRecord r{};
        switch (next(10)) {
            case 0:
                C().NGdataDel(static_cast<int32_t>(1 + next(C().OptionOutCount() + 1)));
                break;
            case 1:
                if (next(20) == 0) C().NGdataClear(s);
                break;
            case 2:
                C().GetNGdata();
                break;
            default:
                r[9] = next(2);  // some stay listed, some can be taken out
                C().NGdata(r, s, c);
        }
        for (int32_t q = 1; q <= 40; q += 7)
            ASSERT_EQ(C().NGIndex(s, q), scan(s, q)) << "step " << step << ": " << s << "F " << q;
    }
}

}  // namespace
}  // namespace zel::test
