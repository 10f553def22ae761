// Registered beams, the beams carrying bearing walls and the wind-resisting
// beams of the beam object: the record checks, the re-checks against the
// plan, the project lines and the wind check texts.
#include <algorithm>
#include <cmath>

#include "../document/chain_fixture.h"
#include "chapter_capture.h"
#include "common/numrules.h"
#include "materials/structure.h"
#include "members/vqbeam.h"
#include "model/axis_coord.h"
#include "walls/vqejiku.h"

namespace zel::test {
namespace {

class GirdRecordTest : public ChainTest {
protected:
    VQBeam& B() { return *doc->VQGird(); }
    std::vector<std::string> Saved() {
        std::string out;
        B().Save(out);
        return SplitCrLf(out);
    }
    static std::vector<std::string> SplitCrLf(const std::string& text) {
        std::vector<std::string> lines;
        for (size_t p = 0; p < text.size();) {
            const size_t e = text.find("\r\n", p);
            lines.push_back(text.substr(p, e == std::string::npos ? e : e - p));
            if (e == std::string::npos) break;
            p = e + 2;
        }
        return lines;
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

// The digits after "G" decide the member number, negated for a cantilever;
// a plain substring test took the level digit of 2G3 for the number 2.
TEST_F(GirdRecordTest, RecordNumberFollowsTheName) {
    const struct {
        const char* text;
        const char* number;
    } cases[] = {
        {"2,2G3,1,1,5,1,1,120,240,2", "3"},
        {"2,2CG5,1,1,5,1,1,120,240,3", "-5"},
        {"2,2CG5,1,1,5,1,1,120,240,5", "-5"},
        {"2,2CG5,1,1,5,1,1,120,240,-5", "-5"},
        {"3,3G12,1,1,5,1,1,120,240,12", "12"},
        // The older layout without the number takes the name's.
        {"2,2G3,1,1,5,1,1,120,240", "3"},
        {"2,2CG5,1,1,5,1,1,120,240", "-5"},
        {"2,G2,1.82,6,0,4,15,0,0", "2"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> f;
        ASSERT_TRUE(VQBeam::DataCheck(c.text, f)) << c.text;
        ASSERT_EQ(f.size(), 10u);
        EXPECT_EQ(f[9], c.number) << c.text;
    }
    {
        // A name without a number leaves the number to the plan.
        std::vector<std::string> f;
        ASSERT_TRUE(VQBeam::DataCheck("2,梁,1,1,5,1,1,120,240", f));
        EXPECT_EQ(f.size(), 9u);
    }
    for (const char* refused :
         {"", "0,2G1,1,1,5,1,1,120,240,1", "2,,1,1,5,1,1,120,240,1", "2,2G1,1,1,5,1,1,120"}) {
        std::vector<std::string> f;
        EXPECT_FALSE(VQBeam::DataCheck(refused, f)) << refused;
        EXPECT_EQ(B().Add(refused), 0) << refused;
    }
    EXPECT_EQ(B().Count(), 0);
    EXPECT_EQ(B().Add("2,2G3,1,1,5,1,1,120,240,2"), 1);
    EXPECT_EQ(B().ListString(1), "2,2G3,1,1,5,1,1,120,240,3");
}

TEST_F(GirdRecordTest, SlotsDeleteAndSave) {
    ASSERT_EQ(B().Add("2,2G1,1.82,0.91,5.46,0.91,3,120,240,1"), 1);
    EXPECT_EQ(B().Name(1), "2G1");
    EXPECT_EQ(B().Kai(1), 2);
    EXPECT_EQ(B().Jyusyu(1), 3);
    EXPECT_EQ(B().IsName("2G1"), 1);
    EXPECT_EQ(B().IsName("2G"), 0);
    // Coordinates equal at 3 decimals find the record; another number not.
    EXPECT_EQ(B().DataIndex(2, 1.8201f, 0.91f, 5.46f, 0.9104f, 1), 1);
    EXPECT_EQ(B().DataIndex(2, 1.82f, 0.91f, 5.46f, 0.91f, 2), 0);
    EXPECT_EQ(B().BDJ_DataSet("4,105,270", 1), 1);
    EXPECT_EQ(B().ListString(1), "2,2G1,1.82,0.91,5.46,0.91,4,105,270,1");
    // Outside the list nothing changes.
    EXPECT_EQ(B().BDJ_DataSet("4,105,270", 2), 0);
    EXPECT_EQ(B().Name(0), "");
    EXPECT_EQ(B().Kai(2), 0);
    EXPECT_EQ(B().ListString(2), "");
    EXPECT_FALSE(B().Delete(0));
    EXPECT_FALSE(B().Delete(2));
    EXPECT_EQ(Saved()[0], "VQGIRD =2,2G1,1.82,0.91,5.46,0.91,4,105,270,1");

    ASSERT_TRUE(B().Delete(1));
    EXPECT_EQ(B().Count(), 0);
    for (const std::string& line : Saved()) EXPECT_NE(line.rfind("VQGIRD =", 0), 0u) << line;
}

// x = 0 marks an empty slot: a lone record there counts as none and is
// not saved.
TEST_F(GirdRecordTest, LoneBlankSlotCountsAsNone) {
    ASSERT_EQ(B().Add("2,2G1,0,0,0,3.64,3,120,240,1"), 1);
    EXPECT_EQ(B().Count(), 0);
    EXPECT_NE(Saved()[0].rfind("VQGIRD =", 0), 0u);
    ASSERT_EQ(B().Add("2,2G2,1,1,5,1,3,120,240,2"), 2);
    EXPECT_EQ(B().Count(), 2);
}

TEST_F(GirdRecordTest, LevelDeletionKeepsTheOthersInOrder) {
    for (const char* t : {"2,2G1,1,1,5,1,1,120,240,1", "3,3G1,1,1,5,1,1,120,240,1",
                          "2,2G2,1,5,5,5,1,120,240,2", "3,3G2,1,5,5,5,1,120,240,2"})
        B().Add(t);
    B().WindBeamAdd(2, 1, 1.5f, 1, 120, 240, 0, 0.5f, 1, 1, 5, 1, 0);
    EXPECT_EQ(B().OptionCount(2), 2);
    EXPECT_EQ(B().OptionCount(0), 4);
    EXPECT_EQ(B().OptionKaiDel(2), 2);
    EXPECT_EQ(B().Name(1), "3G1");
    EXPECT_EQ(B().Name(2), "3G2");
    EXPECT_EQ(B().WindBeamCount(), 1);
    EXPECT_EQ(B().OptionKaiDel(0), 0);
    EXPECT_EQ(B().Count(), 0);
    EXPECT_EQ(B().WindBeamCount(), 0);
}

TEST_F(GirdRecordTest, SaveWritesTheBeamLinesInOrder) {
    B().Add("2,2G1,1,1,5,1,1,120,240,1");
    B().Add("3,3CG2,1,1,1,0.09,1,105,180,-2");
    B().KaiB(2, 120);
    B().KaiD(3, 210);
    B().KaiMaterial(2, 3.0f);
    B().WindBeamAdd(2, 1, 1.5f, 1, 120, 240, 0.91f, 0.5f, 1, 1, 5, 1, 0);
    B().WindBeamAdd(3, 2, 1.2f, 1, 105, 180, 0, 0, 1, 5, 5, 5, 1);
    const std::vector<std::string> want = {
        "VQGIRD =2,2G1,1,1,5,1,1,120,240,1",
        " =3,3CG2,1,1,1,0.09,1,105,180,-2",
        "VQGIRDMINB =120,0,0",
        "VQGIRDMIND =0,210,0",
        "VQGIRDJYUSYU =3,0,0",
        "VQGIRDDELTA =" + B().GetDeltaValue(),
        "VQGIRDSTRESSMINVALUE =1,1,1,1,1,1",
        "WINDBEAM =2,1,1.500,1,120,240,0.910,0.50,1.000,1.000,5.000,1.000,0",
        " =3,2,1.200,1,105,180,0.000,0.00,1.000,5.000,5.000,5.000,1",
    };
    EXPECT_EQ(Saved(), want);
}

// The plan moved one registered beam to another member number and lost
// the other one's segment.
TEST_F(GirdRecordTest, RecheckAgainstThePlan) {
    SmallHouse();
    MemberSet(kind::kGird, 2, 2, Rec(1, 5, 5, 5, 4, 105, 270));
    // Beam 2 lies along y = 5; the record still says 1.
    ASSERT_EQ(B().Add("2,2G1,1,5,5,5,1,120,240,1"), 1);
    ASSERT_EQ(B().Add("2,2G9,8,8,9,8,1,120,240,9"), 2);
    const std::string moved = "2F:No1 " + JikuLineName(1, 5, 5, 5) + " --> No2\r\n";
    const std::string lost = "2F:No9 " + JikuLineName(8, 8, 9, 8);

    std::string msg = "old text";
    EXPECT_EQ(B().OptionGirdCheck(msg, false), 2);
    EXPECT_EQ(msg, "1 本の個別算定梁が移動している。\r\n" + moved +
                       "\r\n1 本の個別算定梁が指定区間にない。\r\n" + lost + "\r\n");
    EXPECT_EQ(B().Count(), 2);
    EXPECT_EQ(B().ListString(1), "2,2G1,1,5,5,5,1,120,240,1");

    EXPECT_EQ(B().OptionGirdCheck(msg, true), 2);
    EXPECT_EQ(msg, "1 本の個別算定梁が移動している。\r\n" + moved +
                       "\r\n1 本の個別算定梁が指定区間にない。\r\n" + lost + "(削除)\r\n");
    ASSERT_EQ(B().Count(), 1);
    EXPECT_EQ(B().ListString(1), "2,2G2,1,5,5,5,4,105,270,2");
    // Nothing left to report.
    EXPECT_EQ(B().OptionGirdCheck(msg, true), 0);
    EXPECT_EQ(msg, "");
}

TEST_F(GirdRecordTest, CenterPosRenamesAfterThePlan) {
    SmallHouse();
    ASSERT_EQ(B().Add("2,2G1,1,5,5,5,1,120,240,1"), 1);
    float x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    EXPECT_EQ(B().GirdCenterPos(2, x1, y1, x2, y2), "");
    EXPECT_EQ(x1, -1);
    EXPECT_EQ(B().GirdCenterPos(1, x1, y1, x2, y2), "2G2");
    EXPECT_EQ(y2, 5);
    EXPECT_EQ(B().GirdNo(1), 2);
    // The number is left for the re-check.
    EXPECT_EQ(B().ListString(1), "2,2G2,1,5,5,5,1,120,240,1");
}

// ---- beams carrying bearing walls ----

TEST_F(GirdRecordTest, BearingWallBeamList) {
    gModel.StoreyCount = 3;
    gModel.TopStorey = 3;
    MemberSet(kind::kGird, 2, 1, Rec(1, 1, 4.64f, 1, 3, 120, 240));
    MemberSet(kind::kGird, 3, 4, Rec(1, 4.64f, 4.64f, 4.64f, 3, 105, 210));
    MemberSet(kind::kCgrd, 2, 3, Rec(1, 1, 1, 0.09f, 3, 105, 180));
    B().BendGirdAdd(1, 1, 4.64f, 1, 2, 1);
    B().BendGirdAdd(1.0004f, 1, 4.6403f, 1, 2, 1);
    ASSERT_EQ(B().BendGirdCount(), 1);
    B().BendGirdAdd(1, 1, 1, 0.09f, 2, -3);
    B().BendGirdAdd(1, 4.64f, 4.64f, 4.64f, 3, 4);
    EXPECT_EQ(B().BendGirdText(2), "2CG3,2,3,105,180,-3");

    EXPECT_EQ(B().BendGirdNo(2, 1, 1.91f, 1, 3.73f, 1), 1);
    EXPECT_EQ(B().BendGirdNo(2, 1, 1.91f, 1, 5.55f, 1), 0);
    EXPECT_EQ(B().BendGirdNo(3, 1, 1.91f, 1, 3.73f, 1), 0);
    EXPECT_EQ(B().BendGirdNo(2, 2, 1.91f, 1, 3.73f, 1), 0);

    // A registered beam hands over its section; flag 1 keeps a deeper depth.
    ASSERT_EQ(B().Add("2,2G1,1,1,4.64,1,5,105,210,1"), 1);
    EXPECT_EQ(B().BendGirdText(1), "2G1,2,5,105,240,1");
    EXPECT_EQ(B().BendGirdOptionIndex(1), 1);
    B().BendGirdBDChange(2, 1, 120, 300, 6, 1);
    EXPECT_EQ(B().BendGirdText(1), "2G1,2,6,120,300,1");
    B().BendGirdBDChange(2, 1, 105, 180, 6, 0);
    EXPECT_EQ(B().BendGirdText(1), "2G1,2,6,105,180,1");

    // Top level first; within a level by direction (up before right).
    B().BendGirdSort();
    EXPECT_EQ(B().BendGirdText(1).substr(0, 4), "3G4,");
    EXPECT_EQ(B().BendGirdText(2).substr(0, 4), "2CG3");
    EXPECT_EQ(B().BendGirdText(3).substr(0, 4), "2G1,");
}

// ---- wind-resisting beams ----

TEST_F(GirdRecordTest, WindBeamRecords) {
    EXPECT_EQ(B().WindBeamAdd(2, 1, 1.5f, 1, 120, 240, 0, 0.5f, 1, 1, 5, 1, 0), 0);
    EXPECT_EQ(B().WindBeamAdd(2, 1, 1.5f, 1, 120, 240, 0, 0.5f, 1, 5, 5, 5, 0), 0);
    EXPECT_EQ(B().WindBeamCount(), 2);
    // The same level, number and segment: replaced.
    EXPECT_EQ(B().WindBeamAdd(2, 1, 2.0f, 1, 120, 270, 0, 0.7f, 1, 1, 5, 1, 1), 1);
    EXPECT_EQ(B().WindBeamData(1), "2,1,2.000,1,120,270,0.000,0.70,1.000,1.000,5.000,1.000,1");
    EXPECT_EQ(B().WindBeamData(3), "");

    // Read back: twelve fields are a simple beam, fewer are no record.
    B().CountClear();
    B().WindBeamDataSet("2,1,1.500,1,120,240,0.000,0.50,1.000,1.000,5.000,1.000");
    B().WindBeamDataSet("3,2,1.200,1,105,180,0.000,0.00,1.000,5.000,5.000,5.000,1");
    B().WindBeamDataSet("2,2G1,0,0,3.64,0,3,120,240,1");
    B().WindBeamDataSet("2,1,1");
    ASSERT_EQ(B().WindBeamCount(), 2);
    EXPECT_EQ(B().WindBeamData(1), "2,1,1.500,1,120,240,0.000,0.50,1.000,1.000,5.000,1.000,0");
    EXPECT_EQ(B().WindBeamData(2).back(), '1');
    EXPECT_EQ(B().WindBeamDel(2, 1), 0);
    EXPECT_EQ(B().WindBeamCount(), 1);
}

class WindBeamCalcTest : public GirdRecordTest {
protected:
    void SetUp() override {
        GirdRecordTest::SetUp();
        SmallHouse();
        B().start();
    }
    struct Run {
        float ratio = 0, span = 0;
        std::string text, name;
    };
    Run Calc(int16_t B_, int16_t D, float H, float brace, float span, int16_t canti = 0,
             int16_t species = 1) {
        Run r;
        r.span = span;
        r.ratio = B().WindBeamCalc(2, 1, species, B_, D, H, brace, 1, 1, 5, 1, canti, r.text,
                                   r.span, r.name);
        return r;
    }
    static std::string Line(const std::string& text, const std::string& head) {
        const size_t at = text.find(head);
        if (at == std::string::npos) return "";
        return text.substr(at, text.find("\r\n", at) - at);
    }
    // The storey table's q and the beam level's height factor.
    static float Q() { return SharedWindTables().kz[2 * gModel.StoreyCount]; }
    static float Kz() { return SharedWindTables().kz[3]; }
};

TEST_F(WindBeamCalcTest, SpanBraceAndLoadLines) {
    // Span 0: the beam's own length (4 m), handed back.
    Run r = Calc(120, 240, 1.5f, 0, 0);
    ASSERT_GE(r.ratio, 0) << r.text;
    EXPECT_FLOAT_EQ(r.span, 4.0f);
    EXPECT_EQ(r.name, "2G1" + JikuLineName(1, 1, 5, 1));
    EXPECT_EQ(Line(r.text, "スパン"), "スパン L = 4.000 m");
    EXPECT_EQ(Line(r.text, "BxD"), "BxD = 120 x 240");
    // The velocity pressure in the report's one notation for N/m2.
    EXPECT_EQ(Line(r.text, "速度圧"), "速度圧 q = " + ShortestText(Q()) +
                                          " N/㎡     Cf = " + FormatNumber(0.8 * Kz() + 0.2, "0.000") +
                                          "     受圧高 H = 1.500 m");
    EXPECT_EQ(Line(r.text, "A = "), "A = 12 * 24 = 288 cm^2");
    EXPECT_EQ(Line(r.text, "Z = "), "Z = 12 * 24 ^ 2 / 6 = 1152 cm^3");
    EXPECT_EQ(Line(r.text, "I = "), "I = 12 * 24 ^ 3 / 12 = 13824 cm^4");
    // By hand: w = q Cf H, Q = wL/2, M = wL^2/8.
    const double cf = 0.8 * Kz() + 0.2;
    const double w = std::round(Q() * cf * 1.5);
    EXPECT_EQ(Line(r.text, "w  = "), "w  = " + ShortestText(Q()) + " * " +
                                         FormatNumber(cf, "0.000") +
                                         " * 1.500 = " + FormatNumber(w, "0") + " N/m");
    EXPECT_EQ(Line(r.text, "Q  = "),
              "Q  = " + FormatNumber(w, "0") + " * 4.000 / 2 = " + FormatNumber(w * 2, "0") + " N");
    EXPECT_EQ(Line(r.text, "Mo = "), "Mo = " + FormatNumber(w, "0") +
                                         " * 4.000^2 / 8 = " + FormatNumber(w * 2, "0") + " N･m");
    EXPECT_FALSE(Has(r.text, "耐風等級"));
    EXPECT_FALSE(Has(r.text, "(片持)"));

    // A brace span equal to the span: the full span; half of it: three quarters.
    EXPECT_EQ(Line(Calc(120, 240, 1.5f, 4, 4).text, "スパン"), "スパン L = 4.000 m");
    EXPECT_EQ(Line(Calc(120, 240, 1.5f, 2, 4).text, "スパン"), "スパン L = 3.000 m");

    // A cantilever: Q = wL, M = wL^2/2.
    Run c = Calc(120, 240, 1.5f, 0, 2, 1);
    EXPECT_EQ(Line(c.text, "スパン"), "スパン L = 2.000 m  (片持)");
    EXPECT_EQ(Line(c.text, "Q  = "),
              "Q  = " + FormatNumber(w, "0") + " * 2.000 = " + FormatNumber(w * 2, "0") + " N");
    EXPECT_EQ(Line(c.text, "Mo = "), "Mo = " + FormatNumber(w, "0") +
                                         " * 2.000^2 / 2 = " + FormatNumber(w * 2, "0") + " N･m");
    EXPECT_TRUE(Has(Line(c.text, "δ = "), "^4 / 8EI = "));
}

TEST_F(WindBeamCalcTest, WindGradeTwoRaisesTheLoad) {
    doc->VIVozorud()->WindRank(2);
    Run r = Calc(120, 240, 1.5f, 0, 4);
    EXPECT_EQ(Line(r.text, "耐風等級"), "耐風等級 2 割増係数 = 1.2");
    const double cf = 0.8 * Kz() + 0.2;
    EXPECT_EQ(Line(r.text, "w  = "),
              "w  = " + ShortestText(Q()) + " * " + FormatNumber(cf, "0.000") +
                  " * 1.500 * 1.2 = " + FormatNumber(std::round(Q() * cf * 1.5 * 1.2), "0") +
                  " N/m");
}

// The shear-area condition given as a width in mm: the effective factor
// is 1 - s/B, never s itself.
TEST_F(WindBeamCalcTest, ShearRatioUsesTheEffectiveFactor) {
    for (float s : {0.5f, 30.0f}) {
        doc->CalcCondition_Shear(s);
        B().start();
        Run r = Calc(120, 240, 3.0f, 0, 4);
        const double eff = s <= 1 ? s : 1 - s / 120.0;
        float fb = 0, fs = 0, E = 0;
        ASSERT_FALSE(B().GirdShortStress(1, 240, fb, fs, E).empty());
        const double w = std::round(Q() * (0.8 * Kz() + 0.2) * 3.0);
        const double tau = std::round(1.5 * (w * 2) / (288 * fs) / eff * 100) / 100;
        EXPECT_TRUE(Has(Line(r.text, "τ  = "),
                        " * " + ShortestTextD(eff) + " ) = " + FormatNumber(tau, "0.00")))
            << s << "\n"
            << Line(r.text, "τ  = ");
        EXPECT_TRUE(Has(Line(r.text, "τ  = "), "(断面有効率 " + ShortestText(s) + ")"));
    }
}

// The verdict of a ratio that rounds to exactly 1.00, over a sweep of
// pressure heights.
TEST_F(WindBeamCalcTest, VerdictsOfTheRoundedRatios) {
    bool bending = false, shear = false;
    for (int h = 1; h <= 4000 && !(bending && shear); ++h) {
        const float H = h / 1000.0f;
        Run r = Calc(30, 300, H * 20, 0, 4);
        const std::string sb = Line(r.text, "σb = "), tau = Line(r.text, "τ  = ");
        if (Has(sb, ") = 1.00")) {
            bending = true;
            EXPECT_EQ(sb.substr(sb.size() - 7), " = 1.00") << sb;
        } else if (Has(sb, "NG")) {
            EXPECT_EQ(sb.substr(sb.size() - 10), " > 1.00 NG") << sb;
        }
        if (Has(tau, ") = 1.00")) {
            shear = true;
            EXPECT_TRUE(Has(tau, ") = 1.00 = 1.00   (断面有効率")) << tau;
        } else if (Has(tau, "NG")) {
            EXPECT_TRUE(Has(tau, " > 1.00  NG (断面有効率")) << tau;
        }
    }
    EXPECT_TRUE(bending);
    EXPECT_TRUE(shear);
}

TEST_F(WindBeamCalcTest, UnknownSpeciesEndsTheCheck) {
    Run r = Calc(120, 240, 1.5f, 0, 4, 0, 999);
    EXPECT_EQ(r.ratio, -1);
    EXPECT_TRUE(Has(Collected(ErrMsgKind::Fatal), "耐風梁樹種取得エラー: 樹種No. 999"));
}

TEST_F(WindBeamCalcTest, OverloadIsReported) {
    Run r = Calc(30, 90, 3.0f, 0, 4);
    // By hand, 30 x 90 (A 27, Z 40, I 182 as printed, whole cm) over 4 m: w = q Cf H,
    // M = w L^2 / 8, Q = w L / 2; bending M x 100 / (fb Z), shear 1.5 Q /
    // (A fs) over the shear-area factor, deflection 5 w L^4 / 384 E I
    // against the short-term limit; the largest governs.
    float fb = 0, fs = 0, E = 0;
    ASSERT_FALSE(B().GirdShortStress(1, 90, fb, fs, E).empty());
    const double s = doc->CalcCondition_Shear(), eff = s <= 1 ? s : 1 - s / 30.0;
    const double w = std::round(Q() * (0.8 * Kz() + 0.2) * 3.0);
    const double M = w * 16 / 8, Qs = w * 2;
    const double sigma = RoundHalfEven(M * 100 / (fb * 40.0), 2);
    const double tau = RoundHalfEven(1.5 * Qs / (27 * fs) / eff, 2);
    const double delta = w / 100 * 5 * std::pow(400.0, 4) / (384 * 182.0 * E * 1000.0);
    const double dRatio = RoundHalfEven(B().Delta(2) / (400 / delta), 2);
    EXPECT_GT(sigma, 1);
    EXPECT_FLOAT_EQ(r.ratio, static_cast<float>(std::max({sigma, tau, dRatio})))
        << sigma << " " << tau << " " << dRatio;
    EXPECT_TRUE(Has(Collected(ErrMsgKind::Fatal), "耐風梁 2 F No. 1  曲げモーメント NG"));
}

// The section on the report's engine: heading, each beam's name and check,
// a beam of an unknown species left out, the ratios written back.
TEST_F(WindBeamCalcTest, PrintedSection) {
    ChapterCapture capture;
    ASSERT_LE(ChapterJobOpen(0, 0, "梁"), 10);
    EXPECT_EQ(B().WindBeamOut(), ChapterEngine().pageCount());  // nothing to print
    B().WindBeamAdd(2, 1, 1.5f, 1, 120, 240, 0, 0, 1, 1, 5, 1, 0);
    B().WindBeamAdd(2, 2, 1.5f, 999, 120, 240, 0, 0, 1, 5, 5, 5, 0);
    EXPECT_GE(B().WindBeamOut(), 1);
    std::string texts;
    for (const auto& page : capture.engine->Library().Document().pages)
        for (const auto& i : page.items)
            if (const auto* t = std::get_if<PrintTextItem>(&i)) texts += t->text + "\n";
    EXPECT_TRUE(Has(texts, "耐風梁の検討"));
    EXPECT_TRUE(Has(texts, "左右高さが異なる場合、受圧高さを平均高さで検討する"));
    EXPECT_TRUE(Has(texts, "2G1" + JikuLineName(1, 1, 5, 1))) << texts;
    EXPECT_TRUE(Has(texts, "スパン L = 4.000 m"));
    EXPECT_FALSE(Has(texts, "2G2"));
    EXPECT_TRUE(Has(Collected(ErrMsgKind::Fatal), "耐風梁樹種取得エラー: 樹種No. 999"));
    // The first record now carries the ratio of its check.
    Run r = Calc(120, 240, 1.5f, 0, 4);
    const std::vector<std::string> f = [&] {
        std::vector<std::string> v;
        std::string t = B().WindBeamData(1);
        for (size_t p = 0;;) {
            const size_t e = t.find(',', p);
            v.push_back(t.substr(p, e == std::string::npos ? e : e - p));
            if (e == std::string::npos) break;
            p = e + 1;
        }
        return v;
    }();
    ASSERT_EQ(f.size(), 13u);
    EXPECT_EQ(f[7], FormatNumber(r.ratio, "0.00"));
    EXPECT_NE(f[7], "0.00");
}

// The wall under the beam along y = 1 holds beam 1; nothing stands under
// the beam along y = 5.
TEST_F(GirdRecordTest, WindBeamRecheckAgainstThePlan) {
    SmallHouse();
    B().WindBeamAdd(2, 1, 1.5f, 1, 120, 240, 0, 0.5f, 1, 1, 5, 1, 0);
    B().WindBeamAdd(2, 3, 1.5f, 1, 120, 240, 0, 0.5f, 1, 1, 5, 1, 1);
    B().WindBeamAdd(2, 2, 1.5f, 1, 120, 240, 0, 0.5f, 1, 5, 5, 5, 0);
    const std::string want = "2G3 " + JikuLineName(1, 1, 5, 1) + " --> 2G1\r\n" + "2G2 " +
                             JikuLineName(1, 5, 5, 5) + "(削除)\r\n";
    std::string msg;
    EXPECT_EQ(B().OptionWindBeamCheck(msg, false), 2);
    EXPECT_EQ(msg, want);
    EXPECT_EQ(B().WindBeamCount(), 3);
    msg.clear();
    EXPECT_EQ(B().OptionWindBeamCheck(msg, true), 2);
    EXPECT_EQ(msg, want);
    ASSERT_EQ(B().WindBeamCount(), 2);
    EXPECT_EQ(B().WindBeamData(2).substr(0, 4), "2,1,");
    msg = "kept";
    B().CountClear();
    EXPECT_EQ(B().OptionWindBeamCheck(msg, true), 0);
    EXPECT_EQ(msg, "kept");
}

}  // namespace
}  // namespace zel::test
