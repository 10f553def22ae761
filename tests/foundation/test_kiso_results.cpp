// Foundation results a checking engineer recalculates: the average ground
// reaction of a ground-beam line against the net bearing (the line load
// ΣN / ΣL in kN/m over the width of the strip it bears on, a pressure in
// kN/m² as fe is; hand values in the cases), and the settings the chapter
// cannot do without, named when missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../project/project_fixture.h"
#include "common/answer_window.h"
#include "common/vqerror.h"
#include "foundation/vqkiso.h"
#include "materials/vqdatabase.h"
#include "member_builders.h"
#include "members/vqcolm.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "project/vqgene.h"

namespace zel::test {
namespace {

class LineReactionTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ResetAnswerWindow();
        TwoStoreyHouseOpen();
        auto db = std::make_unique<VQdatabase>();
        db->FGBarAdd("2-D13,2.534,8");
        MaterialDatabaseSet(std::move(db));
        // One span of 4 m: a beam from (1,1) to (5,1), a column at each end.
        Put(kind::kGird, 1, {Rec(1, 1, 5, 1, 300, 600)});
        Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
        K().AllowStress(1, 70, 19.5f);
    }
    void TearDown() override {
        MaterialDatabaseReset();
        ErrCollectorResetForTest();
        DocumentSet(nullptr);
        ResetAnswerWindow();
        ProjectTest::TearDown();
    }
    static VQKiso& K() { return *Document()->Kiso(); }
    // The line's text with each column carrying n newtons, fe' 30 kN/m².
    static std::string Line(int32_t n) {
        VQColm& c = *Document()->VQColm();
        c.ColmLNReSet();
        c.ColmLN(1, 1, 1, n);
        c.ColmLN(1, 1, 2, n);
        int32_t beam = 1;
        return K().FGWCalcOne(beam, 30, 60);
    }
    static std::string Ng() { return ErrCollector()->List(ErrMsgKind::Ng); }
};

const char* const kOver = "通り平均地反力が長期有効地耐力度を超えている通りがある。";

TEST_F(LineReactionTest, LineLoadOverTheStripAgainstTheBearing) {
    struct Case {
        const char* what;
        int16_t kind;      // 1 strip, 2 mat, 3 moisture-proof slab
        float b1, b2;      // the columns' strip widths (m)
        int32_t n;         // force of each column (N)
        const char* line;  // the printed comparison
        bool over;
    };
    const Case cases[] = {
        // ΣN / ΣL = 80 / 4 = 20 kN/m on a 0.45 m strip: 20 / 0.45 = 44.444 > 30.
        {"strip, 20 kN/m", 1, 0.5f, 0.5f, 40000,
         "σe' = 80.000 / ( 4.000 * 0.450 ) = 44.444 kN/㎡ > 30.00 kN/㎡", true},
        // 40 / 4 = 10 kN/m: 10 / 0.45 = 22.222 < 30 (as a line load 10 < 30
        // passed also, and so did 20 < 30 above: 2.2 times too lenient).
        {"strip, 10 kN/m", 1, 0.5f, 0.5f, 20000,
         "σe' = 40.000 / ( 4.000 * 0.450 ) = 22.222 kN/㎡ < 30.00 kN/㎡", false},
        // The moisture-proof slab on its standard width 0.8 m: 20 / 0.8 = 25.
        {"moisture-proof slab", 3, 0.5f, 0.5f, 40000,
         "σe' = 80.000 / ( 4.000 * 0.800 ) = 25.000 kN/㎡ < 30.00 kN/㎡", false},
        // A mat: the mean of the column widths (0.6 + 0.4) / 2 = 0.5;
        // 20 / 0.5 = 40 > 30.
        {"mat", 2, 0.6f, 0.4f, 40000,
         "σe' = 80.000 / ( 4.000 * 0.500 ) = 40.000 kN/㎡ > 30.00 kN/㎡", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ErrJobStart();
        K().KisoSyubetu(c.kind);
        K().SetKisoSize(450, 150, 120, 100, 300);
        K().ColmNunoB(1, 1, c.b1);
        K().ColmNunoB(2, 1, c.b2);
        const std::string t = Line(c.n);
        EXPECT_NE(t.find(std::string("     通り平均地反力 ") + c.line + "\r\n"), std::string::npos)
            << t;
        EXPECT_EQ(Ng().find(kOver) != std::string::npos, c.over) << Ng();
    }
}

// A mat whose column cannot be given a width: the pressure is unknown, and
// the line is named rather than passed.
TEST_F(LineReactionTest, MatWithoutAWidthIsNamedNotPassed) {
    ErrJobStart();
    K().KisoSyubetu(2);
    K().ColmNunoB(1, 1, 0.5f);
    K().ColmNunoB(2, 1, -999);
    const std::string t = Line(40000);
    EXPECT_NE(t.find("     通り平均地反力 σe' = 80.000 / 4.000 = 20.000 kN/m   布巾不明\r\n"),
              std::string::npos)
        << t;
    EXPECT_NE(Ng().find("地中梁 No 1 で布巾が算定できず、通り平均地反力を検討できなかった。"),
              std::string::npos)
        << Ng();
}

class KisoSettingsNamedTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        VQdatabase& db = *MaterialDatabase();
        for (const char* row : {"岩盤,1000", "固結した砂,500"}) db.KisoFAdd(row);
        db.ConcreteAdd("Fc21,21");
        db.BarAdd("SD295A,295");
        ModelInit(-1);
        DocumentSet(NewDocument(4, 2));
        VQGene& g = *Document()->Gene();
        g.KisoNameIndex(1);
        g.KisoFIndex(2);
        g.ConcreteIndex(1);
        g.SteelBarIndex(1);
    }
    void TearDown() override {
        ErrCollectorResetForTest();
        DocumentSet(nullptr);
        CurrentAppType = 0;
        ProjectTest::TearDown();
    }
    static std::string Fatal() { return ErrCollector()->List(ErrMsgKind::Fatal); }
};

// A soil bearing value of 0 (a row beyond the database's list): the message
// says what is missing and where it is set; with the concrete missing too,
// both are named.
TEST_F(KisoSettingsNamedTest, MissingSoilBearingIsNamed) {
    VQKiso& k = *Document()->Kiso();
    ASSERT_EQ(k.GetKisoGene(), 1);
    ErrJobStart();
    Document()->Gene()->KisoFIndex(9);
    EXPECT_EQ(k.GetKisoGene(), 0);
    EXPECT_NE(Fatal().find("基礎用使用材料取得に失敗しました : 許容地耐力度 (地耐力) が設定されて"
                           "いません。一般事項設定の「基礎」で設定してください。"),
              std::string::npos)
        << Fatal();
    ErrJobStart();
    Document()->Gene()->ConcreteIndex(9);
    EXPECT_EQ(k.GetKisoGene(), 0);
    EXPECT_NE(Fatal().find("許容地耐力度 (地耐力)、ｺﾝｸﾘｰﾄ F28 が設定されていません。"),
              std::string::npos)
        << Fatal();
}

}  // namespace
}  // namespace zel::test
