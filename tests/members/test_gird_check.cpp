// Section checks of a beam span: the check texts and their messages, the
// notch reduction of Z and I, the end shear factors and the allowable-stress
// lines a load code calls for.
#include <cmath>

#include "../document/chain_fixture.h"
#include "document/wall_calc_links.h"
#include "materials/structure.h"
#include "materials/vqdatabase.h"
#include "members/vqbeam.h"

namespace zel::test {
namespace {

class GirdCheckTest : public ChainTest {
protected:
    VQBeam& B() { return *doc->VQGird(); }
    // 120 x 240: A 288 cm2, Z 1152 cm3, I 13824 cm4; round stresses; E
    // 1000 kN/cm2; span 3 m.
    void Section() {
        GirdCheckState& c = B().CheckState();
        c.A = 288;
        c.Z = 1152;
        c.I = 13824;
        c.fbL = 1000;
        c.fsL = 100;
        c.fbS = 1800;
        c.fsS = 180;
        c.E = 1000;
        c.L = 3.0f;
        c.sa = c.sb = 1;
    }
    static bool Has(ErrMsgKind k, const std::string& text) {
        return Collected(k).find(text) != std::string::npos;
    }
};

constexpr const char* kBendMsg = "梁曲げﾓｰﾒﾝﾄ検定比で 1 を超えている部材がある。";
constexpr const char* kShearMsg = "梁せん断力検定比で 1 を超えている部材がある。";
constexpr const char* kDeflMsg = "梁たわみ検定で 許容ｽﾊﾟﾝ比 を超えている部材がある。";

TEST_F(GirdCheckTest, CheckTextsRatiosAndMessages) {
    struct Case {
        const char* what;
        int16_t checkCase, kind;
        float M;
        int32_t Qa, Qb;
        float dP, sa, sb;
        const char* text;
        int16_t governing;
        float ratio;
        bool bendMsg, shearMsg, deflMsg;
    };
    // By hand: rb = M x 100 / (1152 x fb); rs = 1.5 Q / (288 s fs);
    // delta = d' / (13824 x 1000), n = 300 / delta.
    const Case cases[] = {
        {"rb exactly 1, n exactly the limit", 1, 1, 11520, 3000, 3000, 6912000, 1, 1,
         "σb/fb = 1152000 / ( 1152 * 1000) = 1.00 ≦ 1.0\r\n"
         "τ/fs = 1.5 * 3000 / ( 288 * 100) = 0.16 < 1.0\r\n"
         "δ / L = 0.500 / 300 = 1 / 600 ≦ 1 / 600\r\n\r\n",
         1, 1.0f, false, false, false},
        // rb = 1147392 / 1152000 = 0.996 passes and is no "1.00 < 1.0";
        // d' = 6916608: delta = 0.50033, n = 599.6 fails 600 and is no 600;
        // governing 600 / 599.6.
        {"just under 1 and just short of the limit", 1, 1, 11473.92f, 3000, 3000, 6916608, 1, 1,
         "σb/fb = 1147392 / ( 1152 * 1000) = 0.996 < 1.0\r\n"
         "τ/fs = 1.5 * 3000 / ( 288 * 100) = 0.16 < 1.0\r\n"
         "δ / L = 0.500 / 300 = 1 / 599.6 > 1 / 600\r\n\r\n",
         3, 600 / 599.6f, false, false, true},
        // rb = 1156608 / 1152000 = 1.004 fails and is no "1.00 > 1.0";
        // rs = 1.5 Q / 28800 = 1.004 at Q = 19276.8 -> 19277: 1.00401.
        {"just over 1", 1, 1, 11566.08f, 19277, 19277, 0, 1, 1,
         "σb/fb = 1156608 / ( 1152 * 1000) = 1.004 > 1.0\r\n"
         "τ/fs = 1.5 * 19277 / ( 288 * 100) = 1.004 > 1.0\r\n\r\n\r\n\r\n",
         2, 1.5f * 19277 / 28800, true, true, false},
        {"short-term snow, limit 0", 3, 1, 5760, 2880, 2880, 6912000, 1, 1,
         "σb/fb = 576000 / ( 1152 * 1440) = 0.35 < 1.0\r\n"
         "τ/fs = 1.5 * 2880 / ( 288 * 144) = 0.10 < 1.0\r\n"
         "δ / L = 0.500 / 300 = 1 / 600 < 1 / 0\r\n\r\n",
         1, 576000.0f / (1152 * 1440.0f), false, false, false},
        {"two ends of a span", 1, 1, 0, 3000, 1000, 0, 0.5f, 1,
         "σb/fb = 0 / ( 1152 * 1000) = 0.00 < 1.0\r\n"
         "τa/fs = 1.5 * 3000 / ( 288 * 100 * 0.50) = 0.31 < 1.0 (断面有効率 0.50)\r\n"
         "τb/fs = 1.5 * 1000 / ( 288 * 100) = 0.05 < 1.0\r\n\r\n\r\n",
         2, 0.3125f, false, false, false},
        {"a cantilever prints one line", 1, 2, 0, 3000, 1000, 0, 1, 1,
         "σb/fb = 0 / ( 1152 * 1000) = 0.00 < 1.0\r\n"
         "τ/fs = 1.5 * 3000 / ( 288 * 100) = 0.16 < 1.0\r\n\r\n\r\n",
         2, 0.15625f, false, false, false},
        {"everything over", 1, 1, 23040, 20000, 20000, 13824000, 1, 1,
         "σb/fb = 2304000 / ( 1152 * 1000) = 2.00 > 1.0\r\n"
         "τ/fs = 1.5 * 20000 / ( 288 * 100) = 1.04 > 1.0\r\n\r\n"
         "δ / L = 1.000 / 300 = 1 / 300 > 1 / 600\r\n\r\n",
         1, 2.0f, true, true, true},
        {"long-term snow, 1.3 x long-term", 2, 1, 13000, 0, 0, 0, 1, 1,
         "σb/fb = 1300000 / ( 1152 * 1300) = 0.87 < 1.0\r\n"
         "τ/fs = 1.5 * 0 / ( 288 * 130) = 0.00 < 1.0\r\n\r\n\r\n",
         1, 1300000.0f / (1152 * 1300.0f), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ErrJobStart();
        Section();
        B().Delta(2, 0);  // Delta_GPS
        B().GirdKind(c.kind);
        B().CheckState().sa = c.sa;
        B().CheckState().sb = c.sb;
        int16_t cc = c.checkCase;
        float ratio = -1;
        EXPECT_EQ(B().GirdCheckText(cc, c.M, c.Qa, c.Qb, c.dP, 1, 1, ratio), c.text);
        EXPECT_EQ(cc, c.governing);
        EXPECT_FLOAT_EQ(ratio, c.ratio);
        EXPECT_EQ(Has(ErrMsgKind::Fatal, kBendMsg), c.bendMsg);
        EXPECT_EQ(Has(ErrMsgKind::Fatal, kShearMsg), c.shearMsg);
        EXPECT_EQ(Has(ErrMsgKind::Fatal, kDeflMsg), c.deflMsg);
        // Without texts: the same ratio, no text, no message.
        ErrJobStart();
        B().SearchBDMode(-1);
        cc = c.checkCase;
        EXPECT_EQ(B().GirdCheckText(cc, c.M, c.Qa, c.Qb, c.dP, 1, 1, ratio), "");
        EXPECT_EQ(cc, c.governing);
        EXPECT_FLOAT_EQ(ratio, c.ratio);
        EXPECT_EQ(Collected(ErrMsgKind::Fatal), "");
        B().SearchBDMode(0);
    }
}

TEST_F(GirdCheckTest, ZeroSectionOrStressLeavesTheRatio) {
    Section();
    B().CheckState().Z = 0;
    int16_t cc = 1;
    float ratio = 0.42f;
    EXPECT_EQ(B().GirdCheckText(cc, 1000, 100, 100, 0, 1, 1, ratio), "");
    EXPECT_EQ(cc, 1);
    EXPECT_FLOAT_EQ(ratio, 0.42f);
    EXPECT_TRUE(Has(ErrMsgKind::Ng, "断面性能が 0"));
    Section();
    B().CheckState().fbS = 0;
    EXPECT_EQ(B().GirdCheckText(cc, 1000, 100, 100, 0, 1, 1, ratio), "");
    EXPECT_FLOAT_EQ(ratio, 0.42f);
    EXPECT_TRUE(Has(ErrMsgKind::Ng, "許容応力度が 0"));
}

// A Z factor of 0 or less fails the bending check, with texts or without,
// and names the span.
TEST_F(GirdCheckTest, NoSectionLeftFailsTheCheck) {
    for (int16_t mode : {0, -1, 1}) {
        for (float zf : {0.0f, -0.05f}) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << " zf " << zf);
            ErrJobStart();
            Section();
            B().SearchBDMode(mode);
            B().GirdCheckName("2F G7");
            int16_t cc = 1;
            float ratio = 0;
            const std::string t = B().GirdCheckText(cc, 1000, 100, 100, 0, 1, zf, ratio);
            EXPECT_EQ(cc, 1);
            EXPECT_GT(ratio, 1.0f);
            EXPECT_TRUE(std::isfinite(ratio));
            EXPECT_TRUE(Has(ErrMsgKind::Ng, "2F G7")) << Collected(ErrMsgKind::Ng);
            if (mode == 0) {
                EXPECT_EQ(t.rfind("σb/fb = 100000 / ( ", 0), 0u) << t;
                EXPECT_NE(t.find("> 1.0"), std::string::npos) << t;
                EXPECT_TRUE(Has(ErrMsgKind::Fatal, kBendMsg));
            }
        }
    }
    B().SearchBDMode(0);
}

// The notch reduction on level 2, for the span of beam 1 along y = 2.
class GirdReductionTest : public GirdCheckTest {
protected:
    void SetUp() override {
        GirdCheckTest::SetUp();
        doc->CalcCondition_G(1);
    }
    static void Span(float D) { MemberSet(kind::kGird, 2, 1, Rec(1, 2, 5, 2, 1, 120, D)); }
    float Reduce(float D, float& iFactor, std::string& text) {
        return B().GirdZIReduction(2, 1, 2, 5, 2, D, 1, iFactor, text);
    }
};

// A 300 mm beam with a 150 mm beam housed on one side, nothing else:
// B = 0.25 - 0.05 x (150 \ 90) = 0.2.
TEST_F(GirdReductionTest, OneSideHousedBeam) {
    Span(300);
    MemberSet(kind::kGird, 2, 2, Rec(3, 2, 3, 4, 1, 120, 150));
    float i = 0;
    std::string text;
    EXPECT_FLOAT_EQ(Reduce(300, i, text), 0.8f);
    EXPECT_FLOAT_EQ(i, 0.9f);
    EXPECT_EQ(text, " Z低減率：1-(0+0+(0.25-0.05*[(300-150)/90]))=0.8\r\n I低減率：0.9 (その他)");
    // A column below the junction takes the side away.
    Put(kind::kColm, 1, {Rec(3, 2)});
    EXPECT_FLOAT_EQ(Reduce(300, i, text), 1.0f);
    EXPECT_EQ(text, " Z低減：なし\r\n I低減率：0.9 (その他)");
    // Design condition G off.
    doc->CalcCondition_G(0);
    EXPECT_FLOAT_EQ(Reduce(300, i, text), 1.0f);
    EXPECT_FLOAT_EQ(i, 1.0f);
    EXPECT_EQ(text, " Z低減：なし\r\n I低減率：なし");
}

// Beams from both sides and a column of the storey above inside the span.
TEST_F(GirdReductionTest, IFactorOfBothSidesAndColumnAbove) {
    struct Case {
        float D;
        bool columnAbove;
        float i, z;
        const char* iText;
    };
    // B = 2 x (0.25 - 0.05 x ((D - 105) \ 90)) = 0.4 for D 240 and 210; C 0.15.
    const Case cases[] = {
        {240, true, 0.8f, 0.45f, "0.8 (両側梁+上柱 240以上)"},
        {210, true, 0.7f, 0.45f, "0.7 (両側梁+上柱 240未満)"},
        {240, false, 0.9f, 0.6f, "0.9 (その他)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "D " << c.D << " column " << c.columnAbove);
        Span(c.D);
        MemberSet(kind::kGird, 2, 2, Rec(3, 2, 3, 4, 1, 120, 105));
        MemberSet(kind::kGird, 2, 3, Rec(3, 0.5f, 3, 2, 1, 120, 105));
        MemberSet(kind::kColm, 2, 1, c.columnAbove ? Rec(2, 2) : Rec(7, 7));
        float i = 0;
        std::string text;
        EXPECT_FLOAT_EQ(Reduce(c.D, i, text), c.z);
        EXPECT_FLOAT_EQ(i, c.i);
        EXPECT_NE(text.find(std::string(" I低減率：") + c.iText), std::string::npos) << text;
        const std::string d = c.D == 240 ? "240" : "210";
        EXPECT_NE(text.find("(0.25-0.05*[(" + d + "-105)/90])* 2"), std::string::npos) << text;
    }
}

// A deeper beam housed into the span raises the span's depth in the model;
// on a sloping split-level span only a beam meeting it at its level counts.
TEST_F(GirdReductionTest, DepthRaiseAndSlopingSpan) {
    Span(300);
    MemberSet(kind::kGird, 2, 2, Rec(3, 2, 3, 4, 1, 120, 330));
    float i = 0;
    std::string text;
    EXPECT_FLOAT_EQ(Reduce(300, i, text), 0.75f);
    MemberRec g;
    MemberGet(kind::kGird, 2, 1, g);
    EXPECT_FLOAT_EQ(g.p3, 330);
    // A 450 beam checked at a smaller depth (a search step, a kept depth):
    // raised only, never lowered to the 330 housed into it.
    Span(450);
    Reduce(240, i, text);
    MemberGet(kind::kGird, 2, 1, g);
    EXPECT_FLOAT_EQ(g.p3, 450);

    gModel.ZoningSetting = 2;
    struct Case {
        float otherLevel, z;
    };
    // The span rises from 0 to 0.4 m: 0.2 m at x = 3.
    for (const Case c : {Case{0.2f, 0.75f}, Case{0.0f, 1.0f}}) {
        MemberSet(kind::kGird, 2, 1, Rec(1, 2, 5, 2, 1, 120, 300, 0, 0.4f));
        MemberSet(kind::kGird, 2, 2, Rec(3, 2, 3, 4, 1, 120, 240, c.otherLevel, c.otherLevel));
        EXPECT_FLOAT_EQ(Reduce(300, i, text), c.z) << c.otherLevel;
    }
}

// Reductions that add up to 1: the beam check fails it and the walls on
// beams, which use the I factor only, report the beam and keep a finite
// factor.
TEST_F(GirdReductionTest, ReductionsOfOneOrMoreAreReported) {
    doc->CalcCondition_GValue(2, 0.5f);
    Span(240);
    MemberSet(kind::kGird, 2, 2, Rec(3, 2, 3, 4, 1, 120, 240));
    MemberSet(kind::kGird, 2, 3, Rec(3, 0.5f, 3, 2, 1, 120, 240));
    float i = 0;
    std::string text;
    const float z = Reduce(240, i, text);
    EXPECT_LE(z, 0.0f);
    EXPECT_FLOAT_EQ(i, 0.9f);
    EXPECT_TRUE(Has(ErrMsgKind::Ng, "2F G1 の Z低減率")) << Collected(ErrMsgKind::Ng);

    ErrJobStart();
    DocumentWallLinks links(*doc);
    i = 0;
    EXPECT_LE(links.GirdZIReduction(2, 1, 2, 5, 2, 240, 1, i, text), 0.0f);
    EXPECT_FLOAT_EQ(i, 0.9f);
    EXPECT_TRUE(Has(ErrMsgKind::Ng, "2F G1 の Z低減率")) << Collected(ErrMsgKind::Ng);

    Section();
    int16_t cc = 1;
    float ratio = 0;
    B().GirdCheckText(cc, 1000, 100, 100, 0, i, z, ratio);
    EXPECT_GT(ratio, 1.0f);
}

// Effective shear-area factor at points of beam 1 (1, 1)-(5, 1), 120 wide,
// continued in line at its end by a cantilever.
TEST_F(GirdCheckTest, ShearFactorAtBeamPoints) {
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 1, 120, 240)});
    Put(kind::kCgrd, 2, {Rec(5, 1, 6, 1, 1, 120, 240)});
    struct Case {
        float s, x, y, factor;
    };
    const Case cases[] = {
        {0.5f, 1, 1, 0.5f}, {0.5f, 5, 1, 1.0f}, {30, 1, 1, 0.75f},   {30, 5, 1, 1.0f},
        {0.5f, 3, 1, 1.0f}, {0.5f, 3, 2, 0.0f}, {0.5f, -1, 1, 0.0f},
    };
    for (const Case& c : cases) {
        doc->CalcCondition_Shear(c.s);
        EXPECT_FLOAT_EQ(B().GirdShearFactor(2, 1, c.x, c.y), c.factor)
            << "s " << c.s << " at " << c.x << "," << c.y;
    }
    // The end factors of spans: only the beam's own ends are reduced, and
    // only under design condition G.
    doc->CalcCondition_Shear(0.5f);
    doc->CalcCondition_G(1);
    B().GirdShearFactorSet(2, 1, 1, 1, 3, 1);
    EXPECT_FLOAT_EQ(B().CheckState().sa, 0.5f);
    EXPECT_FLOAT_EQ(B().CheckState().sb, 1.0f);
    B().GirdShearFactorSet(2, 1, 3, 1, 5, 1);
    EXPECT_FLOAT_EQ(B().CheckState().sa, 1.0f);
    EXPECT_FLOAT_EQ(B().CheckState().sb, 1.0f);
    doc->CalcCondition_G(0);
    B().GirdShearFactorSet(2, 1, 1, 1, 3, 1);
    EXPECT_FLOAT_EQ(B().CheckState().sa, 1.0f);
}

// The allowable-stress lines that a load code calls for, by snow mode.
TEST_F(GirdCheckTest, AllowTextLinesOfALoadCode) {
    class Wood : public WoodStrengths {
    public:
        int16_t WoodCount() const override { return W().WoodCount(); }
        std::string Name(int16_t r) const override { return W().WoodName(r); }
        float Fb(int16_t r) const override { return W().Fb(r); }
        float Fs(int16_t r) const override { return W().Fs(r); }
        float Young(int16_t r) const override { return W().Young(r); }
        float WoodDFactor(int16_t r, int16_t d, int16_t& g) const override {
            return W().WoodDFactor(r, d, g);
        }
        static VQ_Wood& W() { return MaterialDatabase()->Wood(); }
    } wood;
    ASSERT_GT(wood.WoodCount(), 0);
    struct Case {
        bool heavySnow;
        int32_t code;
        int16_t mask;
    };
    const Case cases[] = {
        {false, 1, 1},     {false, 10, 1},     {false, 11, 1},      {false, 10011, 101},
        {true, 111, 1011}, {true, 1000, 1010}, {true, 11111, 1111}, {false, 0, 0},
    };
    for (const Case& c : cases) {
        doc->Gene()->SnowZone(c.heavySnow ? 1 : 0);
        B().start();
        TimberStresses out;
        EXPECT_EQ(B().GirdAllowText(c.code, 1, 240), TimberAllowStress(wood, 1, c.mask, out, 240))
            << "code " << c.code;
    }
}

}  // namespace
}  // namespace zel::test
