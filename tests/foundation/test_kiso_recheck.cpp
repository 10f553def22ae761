// The individual re-checks of ground beams, footings, uplift and strip-width
// intervals, and the mat-slab panels with their bars. Expected values are
// worked by hand beside them.
#include <gtest/gtest.h>

#include <string>

#include "common/vqerror.h"
#include "kiso_chapter_fixture.h"
#include "model/axis_coord.h"

namespace zel::test {
namespace {

class KisoRecheckTest : public KisoChapterTest {
protected:
    void SetUp() override {
        KisoChapterTest::SetUp();
        House();
        ASSERT_EQ(K().GetKisoGene(), 1);
        // Bars 19.5 kN/cm², concrete shear 70 N/cm², bond 210 N/cm².
        K().AllowStress(1, 70, 19.5f);
        K().AllowStress(2, 105, 29.25f);
        K().AllowBond(1, 210);
        K().AllowBond(2, 315);
        K().SetNetFe(38.3f, 88.3f);
        ErrJobStart();
    }
    // The text of one record of a re-check alone.
    template <class F>
    std::string One(const std::string& record, F calc) {
        K().AddCountClear();
        K().AddData(record, 0);
        return calc();
    }
    std::string Ng() const { return ErrCollector()->List(ErrMsgKind::Ng); }
};

TEST_F(KisoRecheckTest, GroundBeamBySupportCondition) {
    struct Case {
        const char* support;
        const char* heading;  // "" when no span is designed
        const char* bars;     // "" when no bar line is printed
    };
    // w 10 kN/m over 4 m, 300 x 600. Simple: M = -wl²/8 = -20 designed with
    // the top cover, d = 60 - 5 = 55: 2000 / (19.5 * 55 * 7/8) = 2.13.
    // Fixed: ML = wl²/12 = 13.333 > wl²/24, d = 53: 1333.3 / 904.31 = 1.47.
    // Pinned-fixed: MR = wl²/8 = 20, d = 53: 2000 / 904.31 = 2.21.
    const Case cases[] = {
        {"", "     単純梁  L = 4.000\r\n", "     at = 2000.0 / ( 19.5 * 55.0 * 7/8 ) = 2.13 cm^2"},
        {"2", "     単純梁  L = 4.000\r\n", "     at = 2000.0 / ( 19.5 * 55.0 * 7/8 ) = 2.13 cm^2"},
        {"1", "     両端固定梁  L = 4.000\r\n",
         "     at = 1333.3 / ( 19.5 * 53.0 * 7/8 ) = 1.47 cm^2"},
        {"3", "     左端ﾋﾟﾝ右端固定梁  L = 4.000\r\n",
         "     at = 2000.0 / ( 19.5 * 53.0 * 7/8 ) = 2.21 cm^2"},
        {"9", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("support '") + c.support + "'");
        const std::string t =
            One("0,0,10,4,300,600,0,0," + std::string(c.support) + ",梁A,注記`二行目",
                [&] { return K().FGOptionCalc(); });
        EXPECT_EQ(t.rfind("梁A\r\n\r\n注記\r\n二行目\r\n\r\n     長期  w = 10.000 kN/m\r\n", 0), 0u)
            << t;
        if (*c.heading) {
            EXPECT_NE(t.find(c.heading), std::string::npos) << t;
            EXPECT_NE(t.find("     B * D = 30.0 * 60.0\r\n"), std::string::npos) << t;
            EXPECT_NE(t.find(c.bars), std::string::npos) << t;
        } else {
            EXPECT_EQ(t.find("L = "), std::string::npos) << t;
            EXPECT_EQ(t.find("at = "), std::string::npos) << t;
        }
    }
    // Short term: the short-term bar tension.
    const std::string s = One("0,1,10,4,300,600,0,0,2,梁B,", [&] { return K().FGOptionCalc(); });
    EXPECT_NE(s.find("     短期  w = 10.000 kN/m\r\n"), std::string::npos);
    EXPECT_NE(s.find("( 29.3 * 55.0 * 7/8 )"), std::string::npos) << s;
}

TEST_F(KisoRecheckTest, FootingSection) {
    // w 50 kN/m², D 22 cm, arm 0.6 m: M = 50 * 0.36 / 2 = 9.000.
    const std::string t = One("1,1,50,220,0.6,底版A,", [&] { return K().FootingOptionCalc(); });
    EXPECT_EQ(
        t.rfind("底版A\r\n\r\nw = 50.00kN/㎡ ( 短期 )\r\n    M = 50.00 * 0.600 ^2 / 2 = 9.000", 0),
        0u)
        << t;
    EXPECT_EQ(K().StressIndex(), 2);
    EXPECT_EQ(Ng(), "");
}

TEST_F(KisoRecheckTest, UpliftIntervalWithoutItsBeamIsEmptied) {
    K().AddCountClear();
    K().AddData("3,1,2,2,2,3,160,600,消えた梁,", 0);
    EXPECT_EQ(K().VtOptionCalc(), "");
    EXPECT_EQ(K().GetAddData(1), "");
    EXPECT_TRUE(Has(ErrCollector()->List(ErrMsgKind::Info), "の地中梁が見付かりません(削除)"));
}

// A record whose own section is 0 is told by name and left out: never the
// general ground beam in its place, never a stress on a section of 0.
TEST_F(KisoRecheckTest, RecordsWithoutTheirOwnSectionAreToldNotReplaced) {
    EXPECT_EQ(One("0,0,10,4,0,600,0,0,2,梁Z,", [&] { return K().FGOptionCalc(); }), "");
    EXPECT_TRUE(Has(
        Ng(), "地中梁の個別データ 梁Z のｽﾊﾟﾝ・地中梁巾・地中梁背が設定されていないかゼロです。"))
        << Ng();
    // The uplift interval along the beam (1, 1)-(5, 1), 0 deep.
    EXPECT_EQ(One("3,1,1,1,5,1,160,0,引抜Z,", [&] { return K().VtOptionCalc(); }), "");
    EXPECT_TRUE(Has(Ng(), "引き抜きの個別データの区間：" + JikuLineName(1, 1, 5, 1) +
                              "の地中梁巾または地中梁背が設定されていないかゼロです。"))
        << Ng();
    EXPECT_EQ(K().GetAddData(1), "3,1,1,1,5,1,160,0,引抜Z,");
}

TEST_F(KisoRecheckTest, StripWidthRecordSums) {
    // Columns 1 and 2 on (1, 1)-(5, 1) carry 20 kN each: ΣWL = 40 kN.
    struct Case {
        const char* what;
        const char* record;
        const char* after;  // the record after the re-check
        bool printed;
    };
    const Case cases[] = {
        {"no columns", "4,1,2,2,3,2,0,7,8,0,空,", "4,1,2,2,3,2,0,7,8,0,空,", false},
        {"under half a newton", "4,1,1,1,5,1,0,40.0004,40.0004,0,区間,",
         "4,1,1,1,5,1,0,40.0004,40.0004,0,区間,", true},
        {"2 N", "4,1,1,1,5,1,0,39.998,39.998,0,区間,", "4,1,1,1,5,1,0,40,40,0,区間,", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string t = One(c.record, [&] { return K().NunoOptionCalc(); });
        EXPECT_EQ(K().GetAddData(1), c.after);
        EXPECT_EQ(!t.empty(), c.printed) << t;
    }
    // The standard width: 40 / 38.3 / 4 = 0.26 < 0.500.
    const std::string t = One("4,1,1,1,5,1,0,40,40,0,区間,", [&] { return K().NunoOptionCalc(); });
    EXPECT_EQ(
        t,
        "区間\r\n\r\n検討区間 :  [ ( X0 - Y0) -- ( X0 - Y0) ]\r\n\r\n    ( 長期 )\r\n"
        "    ΣW = 40.00kN\r\n    L = 4.000\r\n    B = 40.00 / 38.30 / 4.000 = 0.26 < 0.500\r\n"
        "\r\n");
}

TEST_F(KisoRecheckTest, StripWidthShortTermAndEccentricFooting) {
    // The pull-out method: each column 20 kN + the wall force 3 kN in both
    // senses; along Y the senses → and ← are equal and → is printed.
    doc->CalcCondition_Kanamono(1);
    ASSERT_EQ(K().GetKisoGene(), 1);
    K().SetNetFe(38.3f, 88.3f);
    const std::string t =
        One("4,1,1,1,1,4,600,40,40,0,通りY,", [&] { return K().NunoOptionCalc(); });
    // WS = (46 + 40) kN; with B 600 the footing is designed: σe = 40 / 0.6 / 3.
    EXPECT_NE(t.find("    ( 短期 → )\r\n    ΣW = 86.00kN\r\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("←"), std::string::npos);
    EXPECT_NE(t.find("    σe = 40.00 / 0.60 / 3.000 = 22.22\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("    M = 22.22 * 0.220 ^2 / 2"), std::string::npos) << t;
    EXPECT_EQ(K().GetAddData(1), "4,1,1,1,1,4,600,40,86,0,通りY,");

    // Eccentric: the width check only.
    const std::string e =
        One("4,1,1,1,1,4,-600,40,86,0,通りY,", [&] { return K().NunoOptionCalc(); });
    EXPECT_NE(e.find("     偏心基礎\r\n"), std::string::npos) << e;
    EXPECT_EQ(e.find("    M = "), std::string::npos) << e;

    // Without the short-term check: no short-term block, ΣWS becomes ΣWL.
    K().GetNSLflag(0);
    const std::string l =
        One("4,1,1,1,1,4,600,40,86,0,通りY,", [&] { return K().NunoOptionCalc(); });
    EXPECT_EQ(l.find("短期"), std::string::npos) << l;
    EXPECT_EQ(K().GetAddData(1), "4,1,1,1,1,4,600,40,40,0,通りY,");
}

TEST_F(KisoRecheckTest, WidthCheckAgainstTheStandardWidth) {
    // 100 / 38.3 / 4 = 0.65 > 0.500.
    EXPECT_EQ(K().NunoWidthCheck(100, 38.3f, 4, 0),
              "    L = 4.000\r\n    B = 100.00 / 38.30 / 4.000 = 0.65 > 0.500\r\n");
    EXPECT_TRUE(Has(Ng(), "ﾌｰﾁﾝｸﾞ巾の個別検討で標準巾を超えています。"));
    // Nothing to divide by: a message instead of a width.
    EXPECT_EQ(K().NunoWidthCheck(100, 38.3f, 0, 0), "");
    // Against 0.500 the width the load needs is compared unrounded and
    // printed so that it reads as judged: 76.66128 / 153.2 = 0.5004 fails
    // (no "0.50 > 0.500"), 76.53872 / 153.2 = 0.4996 passes.
    ErrJobStart();
    EXPECT_EQ(K().NunoWidthCheck(76.66128f, 38.3f, 4, 0),
              "    L = 4.000\r\n    B = 76.66 / 38.30 / 4.000 = 0.501 > 0.500\r\n");
    EXPECT_TRUE(Has(Ng(), "ﾌｰﾁﾝｸﾞ巾の個別検討で標準巾を超えています。"));
    ErrJobStart();
    EXPECT_EQ(K().NunoWidthCheck(76.53872f, 38.3f, 4, 0),
              "    L = 4.000\r\n    B = 76.54 / 38.30 / 4.000 = 0.499 < 0.500\r\n");
    EXPECT_FALSE(Has(Ng(), "標準巾を超えています")) << Ng();
}

// ---- mat slab ----

class BetaTest : public KisoRecheckTest {
protected:
    std::string Beta(const std::string& record) {
        return One(record, [&] { return K().BetaCalc(); });
    }
};

TEST_F(BetaTest, SquarePanelWithDoubleBars) {
    // 3 x 3 m, D 200, w 10: 1/24 -> 0.042 * 90 = 3.780, 1/36 -> 0.028 * 90
    // = 2.520. Bottom depth 20 - 7 = 13, top 20 - 5 = 15:
    // Ax1 = 378 / (19.5 * 13 * 7/8) = 1.70, Ax2 = 252 / (19.5 * 15 * 7/8) = 0.98.
    const std::string t = Beta("2,0,3,3,200,10,10,1,床版A,");
    EXPECT_EQ(
        t.rfind(
            "ﾍﾞﾀ基礎の計算\r\n\r\n床版A\r\n\r\nLx = 3.000   Ly = 3.000\r\nw = 10.00 kN/㎡\r\n\r\n"
            "四辺固定版　　　λ = 3.000 / 3.000 = 1.000\r\n"
            "Mx1 = 0.042 * 10.00 * 3.000^2 = 3.780\r\n",
            0),
        0u)
        << t;
    EXPECT_NE(
        t.find("\r\nﾀﾞﾌﾞﾙ配筋   D = 20.0    dt下 = 13.0    dt上 = 15.0\r\n"
               "Ax1 = 378.0 / ( 19.50 * 13.0 * 7/8 ) = 1.70 cm^2    ( D10-@300  At = 2.38  φ = "
               "10.00 ) \r\n"
               "Ax2 = 252.0 / ( 19.50 * 15.0 * 7/8 ) = 0.98 cm^2"),
        std::string::npos)
        << t;
    EXPECT_NE(t.find("Ay2 = "), std::string::npos);
}

TEST_F(BetaTest, PanelCases) {
    struct Case {
        const char* what;
        const char* record;
        std::vector<const char*> present, absent;
    };
    const Case cases[] = {
        {"unequal loads print the long form",
         "2,0,3,4.5,200,20,10,1,床版,",
         {"短辺に対して不等分布荷重   w1 = 20.00 kN/㎡   w2 = 10.00 kN/㎡\r\n",
          "Mx1 = ( 0.070 * 10.00 + 0.046 * 10.00 ) * 3.000^2 = 10.440"},
         {}},
        {"three edges with both spans positive: no moments, the bar header only",
         "2,0,3,4,200,10,10,2,床版,",
         {"Lx = 3.000   Ly = 4.000\r\nw = 10.00 kN/㎡\r\n\r\nﾀﾞﾌﾞﾙ配筋   D = 20.0    dt下 = 13.0  "
          "  "
          "dt上 = 15.0\r\n\r\n"},
         {"Mx1", "Ax"}},
        {"three edges, X supported",
         "2,0,-3,3,200,10,10,2,床版,",
         {"三辺固定 X辺支持版　　　", "Mx1 = 0.061 * 10.00 * 3.000^2 = 5.490"},
         {}},
        // Single layer: the centre moments at the bottom distance 7.0:
        // Ax2 = 252 / (19.5 * 7 * 7/8) = 2.11.
        {"single layer",
         "2,0,3,3,200,10,10,-1,床版,",
         {"ｼﾝｸﾞﾙ配筋   D = 20.0    dt下 = 13.0    dt上 = 7.0\r\n",
          "Ax2 = 252.0 / ( 19.50 * 7.0 * 7/8 ) = 2.11 cm^2"},
         {}},
        // One way, both ends fixed: wl²/12 = 7.5, wl²/24 = 3.75.
        {"one way",
         "2,0,3,3,200,10,10,4,床版,",
         {"両端固定版    L = 3.000\r\nw = 10.00 kN/㎡\r\n", "Ax1 = 750.0 / ", "Ax2 = 375.0 / "},
         {"Ay1", "Ay2", "Mx1"}},
        {"one way pinned: no end moment",
         "2,0,3,3,200,10,10,5,床版,",
         {"両端ﾋﾟﾝ版    L = 3.000", "Ax2 = 1125.0 / "},
         {"Ax1", "Ay"}},
        {"support code outside 1 to 6",
         "2,0,3,3,200,10,10,7,床版,注記",
         {"床版\r\n\r\n注記\r\n\r\n\r\nﾀﾞﾌﾞﾙ配筋   D = 20.0"},
         {"Lx", "Ax", "L = "}},
        {"code 0: no bars", "2,0,3,3,200,10,10,0,床版,", {"床版\r\n\r\n"}, {"配筋", "Lx"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string t = Beta(c.record);
        for (const char* p : c.present) EXPECT_NE(t.find(p), std::string::npos) << p << "\n" << t;
        for (const char* a : c.absent) EXPECT_EQ(t.find(a), std::string::npos) << a << "\n" << t;
    }
}

TEST_F(BetaTest, TwoWayPanelBeyondTheTablesIsRefused) {
    // 2.0 x 4.5 m: λ 2.25; the tables would give zero moments and no bars.
    const std::string t = Beta("2,0,2,4.5,200,10,10,1,長い版,");
    EXPECT_TRUE(Has(Ng(), "長い版")) << Ng();
    EXPECT_TRUE(Has(Ng(), "λ = 2.250")) << Ng();
    EXPECT_TRUE(Has(Ng(), "一方向版(支持条件 4～6)")) << Ng();
    EXPECT_NE(t.find("Lx = 2.000   Ly = 4.500\r\n"), std::string::npos) << t;
    for (const char* none : {"Mx1", "My2", "= 0.000", "配筋", "Ax"})
        EXPECT_EQ(t.find(none), std::string::npos) << none << "\n" << t;
    // The same for three and two fixed edges.
    for (const char* r : {"2,0,-2,4.5,200,10,10,2,三辺,", "2,0,2,4.5,200,10,10,3,二辺,"}) {
        const std::string u = Beta(r);
        EXPECT_EQ(u.find("Mx1"), std::string::npos) << u;
    }
    // Exactly 2.0 is still designed.
    EXPECT_NE(Beta("2,0,2,4,200,10,10,1,版,").find("Mx1 = "), std::string::npos);
    // Just over 2.0 reads over it: 4.0008 / 2 = 2.0004, no "2.000 > 2.0".
    const std::string over = Beta("2,0,2,4.0008,200,10,10,1,版,");
    EXPECT_NE(over.find("     λ = 2.0004 > 2.0  一方向版"), std::string::npos) << over;
}

}  // namespace
}  // namespace zel::test
