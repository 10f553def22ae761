// Member results a checking engineer recalculates by hand: the joist span
// between the two supports of a floor panel, checks that must fail rather
// than pass by vanishing, and the limits the checks use.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../project/gene_fixture.h"
#include "chapter_capture.h"
#include "common/vqerror.h"
#include "document/project_open.h"
#include "gird_fixture.h"
#include "materials/vqdatabase.h"
#include "members/secondary_member.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"

namespace zel::test {
namespace {

class MemberResultTest : public ChainTest {
protected:
    void SetUp() override {
        ChainTest::SetUp();
        // Floor finish 2 carries a slab load: a floor the joists are designed for.
        Gene().FinishFlor().Add("床2,600,600,600,2,,0");
    }
    VQGene& Gene() { return *doc->Gene(); }
};

// The standard joist's span is the distance between the two members that
// carry a floor panel: beams along X at y = 1 and y = 3.73 carry the panel
// between them (spanning in y), 3.73 - 1 = 2.73 m. A panel with a beam on
// one side only has no span: it is not counted (it used to count the
// beam's coordinate, 1 m, as the span).
TEST_F(MemberResultTest, JoistSpanIsTheDistanceBetweenTheTwoSupports) {
    Put(kind::kGird, 2, {Rec(1, 1, 4, 1), Rec(1, 3.73f, 4, 3.73f)});
    Put(kind::kFlor, 2, {Rec(1, 1, 4, 3.73f, 2)});
    // The seismic floor reaches beyond the panel: the far support is looked for.
    Put(kind::kEyuka, 2, {Rec(1, 1, 4, 6.46f, 1)});
    EXPECT_NEAR(VQNeda::NedaMaxSpan(kind::kFlor, &Gene()), 2.73f, 1e-5f);

    // The far beam gone: one side only.
    MemberSet(kind::kGird, 2, 2, Rec(1, 9.1f, 4, 9.1f));
    EXPECT_EQ(VQNeda::NedaMaxSpan(kind::kFlor, &Gene()), 0.0f);

    // Carried by a beam on the axis at 0 m and one at 2.73 m: 2.73, the
    // support at 0 m found like any other.
    Put(kind::kGird, 2, {Rec(1, 0, 4, 0), Rec(1, 2.73f, 4, 2.73f)});
    Put(kind::kFlor, 2, {Rec(1, 0, 4, 2.73f, 2)});
    Put(kind::kEyuka, 2, {Rec(1, 0, 4, 5.46f, 1)});
    EXPECT_NEAR(VQNeda::NedaMaxSpan(kind::kFlor, &Gene()), 2.73f, 1e-5f);
}

// The two-storey sample house: its floor is carried by beams along X at
// y = 1.82, 3.64, 5.46 and 7.28, and each 0.91 m floor panel hangs on one
// of them; the joists span between two neighbouring beams,
// 3.64 - 1.82 = 1.82 m (never a plan coordinate such as 7.28, nor the
// panel's own 0.91).
class SampleJoistTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        const std::string source = std::string(ZEL_TEST_DATA) + "/../..";
        ASSERT_TRUE(MaterialDatabaseLoad(source + "/database/sample.vdb"));
        ASSERT_EQ(ProjectOpenFile(source + "/sample/sample_2.vqh"), -1);
    }
    void TearDown() override {
        DocumentSet(nullptr);
        AppTypeStateReset();
        ProjectTest::TearDown();
    }
};

TEST_F(SampleJoistTest, SampleJoistSpanIsTheBeamDistance) {
    VQdezeDado& d = *Document();
    ASSERT_NE(d.Neda(), nullptr);
    EXPECT_NEAR(VQNeda::NedaMaxSpan(kind::kFlor, d.Gene()), 1.82f, 1e-5f);
    d.Neda()->Span(0);
    EXPECT_NEAR(d.Neda()->Span(), 1.82f, 1e-5f);
}

// ---- checks that pass by vanishing ----

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The effective shear area at an end of a 120 mm beam under a deduction s
// (mm) is (B - s) / B = 1 - s / B: s = 120 leaves 1 - 120 / 120 = 0 and
// s = 150 leaves 1 - 150 / 120 = -0.25. Nothing carries the shear there:
// the beam fails, named (it used to divide by zero, or pass with a
// negative ratio).
class EndShearAreaTest : public GirdSpanTest {};

TEST_F(EndShearAreaTest, NoShearAreaLeftFailsTheBeam) {
    Beam(4, 120, 240);
    LineLoads(4, 600, 1300, 1300, 0);
    doc->CalcCondition_G(1);
    struct Case {
        float s, factor;
        const char* shown;
    };
    for (const Case c : {Case{120, 0, "0"}, Case{150, -0.25f, "-0.25"}}) {
        SCOPED_TRACE(c.s);
        ErrJobStart();
        doc->CalcCondition_Shear(c.s);
        EXPECT_FLOAT_EQ(B().GirdShearFactor(2, 1, 1, 1), c.factor);
        B().start();
        B().SearchBDMode(0);
        int16_t judge = 0, found = 0;
        int32_t code = 0;
        float ld = 0, ratio = 0;
        const std::string t =
            B().OneGird(1, 1, 1, 5, 1, "G1", 120, 240, 1, 1, judge, code, found, ld, ratio);
        EXPECT_GT(ratio, 1.0f) << t;
        EXPECT_TRUE(Holds(Collected(ErrMsgKind::Ng),
                          std::string("G1 は 端部の断面有効率が ") + c.shown +
                              " (0 以下) のためせん断の検定を満たしません"))
            << Collected(ErrMsgKind::Ng);
        EXPECT_TRUE(
            Holds(Collected(ErrMsgKind::Fatal), "梁せん断力検定比で 1 を超えている部材がある。"));
        // The batch's check without texts and the section search fail it
        // as well: no depth gives the end a section.
        for (const int16_t mode : {int16_t{-1}, int16_t{1}}) {
            SCOPED_TRACE(mode);
            B().SearchBDMode(mode);
            ratio = 0;
            B().OneGird(1, 1, 1, 5, 1, "G1", 120, 240, 1, 1, judge, code, found, ld, ratio);
            EXPECT_GT(ratio, 1.0f);
        }
    }
}

// Rafter, purlin and joist cases without a section: each named in an NG
// message and printed in its chapter as not checked (they used to vanish
// from the report); the case dialogs refuse a width or depth of 0.
class CaseNotCheckedTest : public GeneDialogTest {
protected:
    void SetUp() override {
        GeneDialogTest::SetUp();
        Open();
        ErrJobStart();
    }
    void TearDown() override {
        ErrCollectorResetForTest();
        GeneDialogTest::TearDown();
    }
    static std::string Ng() { return ErrCollector()->GetErrMsg(0); }
};

TEST_F(CaseNotCheckedTest, CaseWithoutSectionIsPrintedAsNotChecked) {
    const std::string why = "の断面寸法またはﾔﾝｸﾞ係数が 0 のため検討できません。";
    {
        test::ChapterCapture capture;
        VQTaruki& t = *Document()->Taruki();
        t.Material("すぎ 無等級");
        t.AddData("垂木0,1.82,455,600,1000,0,90,1,すぎ 無等級,20,30,4,0,0,-1.0,0.5", 0);
        EXPECT_GT(t.PrintOut(-1, 0, ""), 0);
        capture.engine->EndDoc();
        const std::string texts = capture.Texts(0);
        EXPECT_TRUE(Holds(texts, "[ 垂木0 ]\n")) << texts;
        EXPECT_TRUE(Holds(texts, "B * D = 0 * 90   E = 700000\n")) << texts;
        EXPECT_TRUE(Holds(texts, "未検討 : 断面寸法またはﾔﾝｸﾞ係数が 0 のため検討できません。"));
        EXPECT_TRUE(Holds(Ng(), "垂木：[ 垂木0 ] " + why)) << Ng();
    }
    {
        test::ChapterCapture capture;
        VQMoya& m = *Document()->VQMoya();
        m.Material("すぎ 無等級");
        m.AddData("母屋0,1.82,1.365,600,1000,105,0,1,すぎ 無等級,0,20,30,0,0,-0.8,0.6", 0);
        EXPECT_GT(m.PrintOut(-1, 0, ""), 0);
        capture.engine->EndDoc();
        const std::string texts = capture.Texts(0);
        EXPECT_TRUE(Holds(texts, "[ 母屋0 ]\n")) << texts;
        EXPECT_TRUE(Holds(texts, "未検討 : "));
        EXPECT_TRUE(Holds(Ng(), "母屋：[ 母屋0 ] " + why)) << Ng();
    }
    {
        test::ChapterCapture capture;
        VQNeda& n = *Document()->Neda();
        n.AddData("根太0,1.82,303,1800,0,105,1,すぎ 無等級,0", 0);
        EXPECT_GT(n.PrintOut(-1, 0, ""), 0);
        capture.engine->EndDoc();
        const std::string texts = capture.Texts(0);
        EXPECT_TRUE(Holds(texts, "[ 根太0 ]\n")) << texts;
        EXPECT_TRUE(Holds(texts, "未検討 : "));
        EXPECT_TRUE(Holds(Ng(), "根太：[ 根太0 ] " + why)) << Ng();
    }
}

TEST_F(CaseNotCheckedTest, CaseDialogsRefuseAZeroSection) {
    struct Case {
        SecondaryKind kind;
        std::vector<std::string> fields;
        size_t width, depth;  // 0-based
    };
    const Case cases[] = {
        {SecondaryKind::kRafter,
         {"垂木A", "1.82", "455", "600", "1000", "45", "90", "1", "すぎ 無等級", "20", "30", "4",
          "0", "1", "-1.0", "0.5"},
         5, 6},
        {SecondaryKind::kPurlin,
         {"母屋A", "1.82", "1.365", "600", "1000", "105", "105", "1", "すぎ 無等級", "0", "20",
          "30", "0", "1", "-0.8", "0.6"},
         5, 6},
        {SecondaryKind::kJoist,
         {"根太A", "1.82", "303", "1800", "45", "105", "1", "すぎ 無等級", "0", "0"},
         4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields[0]);
        EXPECT_NE(SecondaryCaseText(c.kind, c.fields), "");
        for (size_t at : {c.width, c.depth}) {
            std::vector<std::string> f = c.fields;
            f[at] = "0";
            EXPECT_EQ(SecondaryCaseText(c.kind, f), "") << at;
        }
    }
}

// A joist limit stored as 0 is checked against the limit the design
// conditions show (here the default 1/600): 45 x 105 sugi over 2.73 m at
// 303 mm, w = 1800 x 0.303 = 545.4 N/m; I = 4.5 x 10.5³ / 12 = 434.1 cm⁴,
// δ = 5 x 5.454 x 273⁴ / (384 x 700000 x 434.1) = 1.298 cm = L / 210, over
// 1/600. (With the stored 0 it used to go unchecked.)
TEST_F(CaseNotCheckedTest, JoistLimitZeroIsTheLimitShown) {
    VQNeda& n = *Document()->Neda();
    n.LetDeltaValue("0,300,225");
    const int16_t db = MaterialDatabase()->Delta_Neda_GL();
    EXPECT_EQ(n.Delta_GL(), db != 0 ? db : int16_t{600});
    ASSERT_GT(n.Delta_GL(), 210);
    n.AddData("床根太L,2.73,303,1800,45,105,1,すぎ 無等級,0", 0);
    float span = 0;
    std::string text;
    n.Calc2(1, span, text);
    EXPECT_TRUE(Holds(text, "1.298 cm\r\nδ / L = 1.298 / 273.0 = 1 / 210 > 1 / ")) << text;
    // Named by its case, with where the case is mended on the next line.
    EXPECT_TRUE(Holds(Ng(), "●根太：[ 床根太L ]でたわみが制限値をｵｰﾊﾞｰしている。")) << Ng();
    EXPECT_TRUE(Holds(Ng(), "  (計算(C) → 部材計算(M) → 根太(N) の [ 床根太L ] で"))
        << Ng();
}

// The batch of the beam design names the beams it leaves out of its list.
class BatchLeftOutTest : public GirdDesignTest {};

TEST_F(BatchLeftOutTest, BeamsLeftOutOfTheListAreNamed) {
    ModelInit(-1);
    gModel.StoreyCount = 2;
    ThreeSpanBeam(240);
    // Beam 2 (on columns at both ends) has no species; beam 3 stands on
    // nothing (no span at all); beam 4 starts and ends on the column at
    // (13, 1): a span of 0.
    MemberSet(kind::kColm, 1, 5, Rec(1, 5));
    Put(kind::kGird, 2,
        {Rec(1, 1, 13, 1, 1, 120, 240), Rec(1, 1, 1, 5, 0, 120, 240),
         Rec(20, 20, 24, 20, 1, 120, 240), Rec(13, 1, 13, 1, 1, 120, 240)});
    WriteLoads({{Pt(1, 1), Pt(5, 1), 450, 4}, {Pt(5, 1), Pt(9, 1), 450, 4},
                {Pt(9, 1), Pt(13, 1), 450, 4}});
    GirdDesign& g = Open();
    ResetAnswerWindow();
    g.AllCalc(0);
    g.GirdListFill(2);
    EXPECT_EQ(g.ListRows().size(), 3u);  // the three spans of beam 1
    // The batch's messages in the answer window at its end.
    std::string shown;
    for (const std::string& t : Shown()) shown += t;
    EXPECT_TRUE(Holds(shown, "2F 梁No.2 は樹種または断面が 0 のため算定されていません"
                             "（梁の一覧にありません）"))
        << shown;
    EXPECT_TRUE(Holds(shown, "2F 梁No.3 はスパンが求まらないため算定されていません"
                             "（梁の一覧にありません）"))
        << shown;
    EXPECT_TRUE(Holds(shown, "2F 梁No.4 はスパンが求まらないため算定されていません"
                             "（梁の一覧にありません）"))
        << shown;
}

}  // namespace
}  // namespace zel::test
