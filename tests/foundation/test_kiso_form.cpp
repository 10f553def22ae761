// The foundation dialog's settings without a window: the fill that
// reconciles the general items with the foundation object, the write-back,
// the kind change, the formula buttons and the checks before a print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../walls/wall_fixture.h"
#include "common/numrules.h"
#include "foundation/kiso_form.h"
#include "foundation/kiso_form_link.h"
#include "foundation/vqkiso.h"
#include "loads/axial_tables.h"
#include "materials/vqdatabase.h"

namespace zel::test {
namespace {

class KisoFormTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        ColumnForceTotals = {};
        VQdatabase& db = *MaterialDatabase();
        for (const char* row : {"布基礎", "ベタ基礎", "防湿ベタ基礎"}) db.KisoAdd(row);
        for (const char* row : {"地盤A,30", "地盤B,50", "地盤C,100"}) db.KisoFAdd(row);
        for (const char* row : {"Fc18,18", "Fc21,21", "Fc24,24"}) db.ConcreteAdd(row);
        for (const char* row : {"SD295,295", "SD345,345", "SD390,390"}) db.BarAdd(row);
        db.LL().LLAdd("住宅の居室,1800,1300,600");
        G().FinishFlor().Add("床,600,500,400,1,令84条,0");
        KisoFormRefreshHook = nullptr;
    }
    void TearDown() override {
        ColumnForceTotals = {};
        WallTest::TearDown();
    }
    VQGene& G() { return *doc->Gene(); }
    VQKiso& K() { return *doc->Kiso(); }
    const std::vector<ScriptedMessages::Asked>& Asked() { return platform.messages->asked(); }
    int CountAsked(const std::string& text) {
        int n = 0;
        for (const auto& a : Asked()) n += a.text == text;
        return n;
    }
    std::string GeneText() {
        std::string out;
        G().SaveText(out);
        return out;
    }
    std::string KisoText() {
        std::string out;
        K().KisoSave(out);
        return out;
    }
    // The bearing, concrete and bar of a project that set them.
    void Materials() {
        G().KisoFIndex(2);
        G().ConcreteIndex(1);
        G().SteelBarIndex(1);
    }
    // The dialog's opening: the fill, then the kind it selected.
    KisoForm Open() {
        KisoForm f;
        GetKisoCls(G(), K(), f);
        KisoKindChange(G(), K(), f, f.cmbKiso);
        return f;
    }
};

TEST(KisoFormulaValueTest, NumberAfterTheSecondEqualsSign) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case& c : std::vector<Case>{
             {"W = 0.50 * 0.36 * 20.0 + 0.16 * 0.40 * 24.0 = 5.14 kN/m = 10.28 kN/m^2", 5.14},
             {"L = 7.28 + 5.46\r\n = 25.48", 25.48},
             {"A = 39.75", 0},
             {"", 0},
             {"=1=2", 2},
         })
        EXPECT_DOUBLE_EQ(KisoFormulaValue(c.text), c.value) << c.text;
}

// The two objects disagree: index lists take the larger, flags the one set,
// weights and factor the larger, bearing row and kind the foundation's.
TEST_F(KisoFormTest, OpeningReconcilesTheTwoObjects) {
    G().ConcreteIndex(3);
    K().ConcreteIndex(1);
    G().SteelBarIndex(1);
    K().SteelIndex(2);
    G().BaseBarIndex(1);
    K().BaseCalcBarIndex(3);
    G().FGBarIndex(4);
    K().FGCalcBarIndex(2);
    G().KisoTMcheck(0);
    K().KisoTMcheck(1);
    G().KisoWCheck(1);
    K().KisoWCheck(0);
    G().KisoBousitu(1);
    G().KisoBousituWeight(0.5f);
    K().KisoBousitu(0);
    K().KisoBousituWeight(0.8f);
    G().KisoFIndex(1);
    K().KisoFJiban(2);
    G().KisoNameIndex(1);
    K().KisoSyubetu(2);
    doc->Modify(0);
    ColumnForceTotals[1][0] = 100000;
    ColumnForceTotals[2][0] = 20000;
    ColumnForceTotals[4][0] = 10000;

    KisoForm f;
    GetKisoCls(G(), K(), f);
    EXPECT_EQ(f.cmbCon, 2);
    EXPECT_EQ(G().ConcreteIndex(), 3);
    EXPECT_EQ(K().ConcreteIndex(), 3);
    EXPECT_EQ(f.cmbBar, 1);
    EXPECT_EQ(G().SteelBarIndex(), 2);
    EXPECT_EQ(f.cmbBase, 2);
    EXPECT_EQ(G().BaseBarIndex(), 3);
    EXPECT_EQ(f.cmbFG, 3);
    EXPECT_EQ(K().FGCalcBarIndex(), 4);
    EXPECT_TRUE(f.chkKisoTM);
    EXPECT_EQ(G().KisoTMcheck(), 1);
    EXPECT_TRUE(f.chkFGw);
    EXPECT_EQ(K().KisoWCheck(), 1);
    EXPECT_TRUE(f.chkFGb);
    EXPECT_EQ(K().KisoBousitu(), 1);
    EXPECT_EQ(f.txtFGb, "0.8");
    EXPECT_EQ(G().KisoBousituWeight(), 0.8f);
    EXPECT_EQ(f.cmbKisoF, 1);
    EXPECT_EQ(G().KisoFIndex(), 2);
    EXPECT_EQ(f.KisoKind, 2);
    EXPECT_EQ(f.cmbKiso, 1);
    EXPECT_EQ(G().KisoNameIndex(), 2);
    // W = (100 000 + 20 000) / 1000 = 120; with snow 120 + 10 * 0.7 and 120 + 10.
    EXPECT_EQ(f.txtTotalW, "120.000");
    EXPECT_EQ(f.txtSnowL, "127.000");
    EXPECT_EQ(f.txtSnowS, "130.000");
    EXPECT_EQ(K().SnowWS(), 130.0f);
    // The weights written back mark the project.
    EXPECT_NE(doc->Modify(), 0);
    // Unset values keep the boxes' defaults; the span is twice the module.
    EXPECT_EQ(f.txtML, "6.0");
    EXPECT_EQ(f.txtMmL, "10.0");
    EXPECT_EQ(f.txtGspan, "1.820");
    EXPECT_EQ(f.txtKaburiU, "50");
    EXPECT_EQ(f.txtKaburiD, "70");
}

// Kind 1 with a size of 0: the five sizes are the general items', which
// are not written to; a size of 0 leaves the box's text.
TEST_F(KisoFormTest, StripSizesComeFromTheGeneralItems) {
    K().KisoSyubetu(1);
    G().BaseWidth(600);
    G().BaseDepth(150);
    G().BaseT(0);
    G().BaseH(450);
    G().BaseF(200);
    const std::string before = GeneText();
    KisoForm f;
    GetKisoCls(G(), K(), f);
    EXPECT_EQ(f.txtKisoB, "600");
    EXPECT_EQ(f.txtKisoBD, "150");
    EXPECT_EQ(f.txtKisoTB, "160");
    EXPECT_EQ(f.txtKisoTH, "450");
    EXPECT_EQ(f.txtKisoNH, "200");
    const auto sizes = [](const std::string& t) { return KeyLines(t, "KISODIM"); };
    EXPECT_EQ(sizes(GeneText()), sizes(before));
    // The depth from the boxes: 450 + 200 + 150.
    EXPECT_EQ(f.txtGMH, "800");
}

TEST_F(KisoFormTest, WriteBackLeavesTheEccentricFootingSettings) {
    G().KisoHensinCheck(1);
    G().KisoHensinValue(0.15f);
    G().KisoVTCheck(1);
    K().KisoSyubetu(1);
    KisoForm f = Open();
    const std::string before = KeyLines(GeneText(), "KISOCALC").at(0);
    ASSERT_TRUE(SetKisoCls(G(), K(), f));
    EXPECT_EQ(G().KisoHensinCheck(), 1);
    EXPECT_EQ(G().KisoHensinValue(), 0.15f);
    EXPECT_EQ(G().KisoVTCheck(), 1);
    EXPECT_EQ(KeyLines(GeneText(), "KISOCALC").at(0), before);
    // A change in the dialog reaches the line; the three stay.
    f.chkFGb = true;
    f.txtFGb = "0.6";
    ASSERT_TRUE(SetKisoCls(G(), K(), f));
    EXPECT_EQ(KeyLines(GeneText(), "KISOCALC").at(0).substr(0, 16), "KISOCALC =1,0.15");
    EXPECT_EQ(G().KisoBousituWeight(), 0.6f);
    EXPECT_EQ(K().KisoBousituWeight(), 0.6f);
}

// A weight or factor that is not a number: the message, nothing written.
TEST_F(KisoFormTest, NonNumericWeightOrFactorWritesNothing) {
    K().KisoSyubetu(1);
    for (int box = 0; box < 2; ++box) {
        KisoForm f = Open();
        f.txtKisoB = "700";
        f.chkKisoTM = !f.chkKisoTM;
        (box == 0 ? f.txtFa : f.txtFt) = "abc";
        const std::string gene = GeneText(), kiso = KisoText();
        const size_t asked = Asked().size();
        EXPECT_FALSE(SetKisoCls(G(), K(), f));
        // A formula button stops there as well.
        EXPECT_FALSE(KisoAutoCalc(G(), K(), f, 3));
        ASSERT_EQ(Asked().size(), asked + 2);
        EXPECT_EQ(Asked().back().text, "不適当な文字が含まれています。　数値で入力してください。");
        EXPECT_EQ(GeneText(), gene);
        EXPECT_EQ(KisoText(), kiso);
    }
}

TEST_F(KisoFormTest, BarListsWithNothingSelectedStartFromTheFirstRow) {
    G().BaseBarIndex(2);
    G().FGBarIndex(3);
    KisoForm f = Open();
    f.cmbBase = -1;
    f.cmbFG = -1;
    ASSERT_TRUE(SetKisoCls(G(), K(), f));
    EXPECT_EQ(K().BaseCalcBarIndex(), 0);
    EXPECT_EQ(K().FGCalcBarIndex(), 0);
    EXPECT_EQ(G().BaseBarIndex(), 2);
    EXPECT_EQ(G().FGBarIndex(), 3);
}

// Floor row 1: frame load 500 N/m² + the frame live load 1300 of its
// live-load row 1 = 1.8 kN/m².
TEST_F(KisoFormTest, FirstFloorLoadDefaultsWhenTheBoxIsEmpty) {
    KisoForm f = Open();
    f.chk1FLoad = true;
    f.txt1FLoad = "";
    ASSERT_TRUE(SetKisoCls(G(), K(), f));
    EXPECT_EQ(f.txt1FLoad, "1.8");
    EXPECT_EQ(K().Load1F(), 1.8f);
    EXPECT_EQ(G().Load1F(), 1.8f);
    EXPECT_EQ(G().Kiso1FLoad(), 1);
    // A load typed in is kept.
    f.txt1FLoad = "2.5";
    ASSERT_TRUE(SetKisoCls(G(), K(), f));
    EXPECT_EQ(G().Load1F(), 2.5f);
}

TEST_F(KisoFormTest, KindChangeAsksOncePerChangeAndNeverAtOpening) {
    G().KisoNameIndex(1);
    K().KisoSyubetu(2);
    KisoForm f = Open();
    EXPECT_EQ(CountAsked("基礎自重など再検討ください。"), 0);
    EXPECT_EQ(f.KisoKind, 2);
    // Kind 2: no length, the mat area instead.
    EXPECT_FALSE(f.cmdAutoCalc0);
    EXPECT_FALSE(f.txtFmEnabled);
    EXPECT_TRUE(f.txtFL.empty());
    EXPECT_TRUE(f.cmdAutoCalc2);
    EXPECT_FALSE(f.txtFeSEnabled);
    EXPECT_EQ(f.fraKiso, 1);
    for (int index : {0, 2}) {
        const int before = CountAsked("基礎自重など再検討ください。");
        KisoKindChange(G(), K(), f, index);
        EXPECT_EQ(CountAsked("基礎自重など再検討ください。"), before + 1);
        EXPECT_FALSE(f.cmdAutoCalc2);
        EXPECT_FALSE(f.txtBetaAEnabled);
        EXPECT_TRUE(f.txtBeta.empty());
        EXPECT_TRUE(f.cmdAutoCalc0);
        EXPECT_TRUE(f.txtFeSEnabled);
        EXPECT_EQ(f.beta3WShown, index == 2);
        EXPECT_EQ(G().KisoNameIndex(), index + 1);
        EXPECT_EQ(K().KisoSyubetu(), index + 1);
    }
    // The same kind again asks nothing.
    const int before = CountAsked("基礎自重など再検討ください。");
    KisoKindChange(G(), K(), f, 2);
    KisoKindChange(G(), K(), f, -1);
    EXPECT_EQ(CountAsked("基礎自重など再検討ください。"), before);
}

TEST_F(KisoFormTest, LengthButtonKeepsAStoredFormulaItIsToldToKeep) {
    K().KisoSyubetu(1);
    KisoForm f = Open();
    // The keep box writes through at once.
    f.chkCalcChange[0] = true;
    K().CalcChangeFlag(0, 1);
    f.txtFm = "12.5";
    f.txtFL = "L = 12.5";
    ASSERT_TRUE(KisoAutoCalc(G(), K(), f, 0));
    EXPECT_EQ(f.txtFm, "12.5");
    EXPECT_EQ(f.txtFL, "L = 12.5");
    EXPECT_EQ(K().Flength(), 12.5f);
    EXPECT_EQ(CountAsked("基礎の立ち上がり部のﾃﾞｰﾀ(１階梁）が設定されていません"), 0);
    // Not kept: recomputed; the house without beams of level 1 has none.
    f.chkCalcChange[0] = false;
    K().CalcChangeFlag(0, 0);
    ASSERT_TRUE(KisoAutoCalc(G(), K(), f, 0));
    EXPECT_EQ(f.txtFm, "0");
    EXPECT_EQ(CountAsked("基礎の立ち上がり部のﾃﾞｰﾀ(１階梁）が設定されていません"), 1);
}

// The mat-area button looks at the length row's keep box, not its own.
TEST_F(KisoFormTest, AreaButtonFollowsTheLengthRowsKeepBox) {
    K().KisoSyubetu(2);
    KisoForm f = Open();
    f.txtBetaA = "77";
    f.txtBeta = "A = 77";
    f.chkCalcChange[2] = true;
    f.chkCalcChange[0] = false;
    ASSERT_TRUE(KisoAutoCalc(G(), K(), f, 2));
    EXPECT_NE(f.txtBetaA, "77");
    f.chkCalcChange[0] = true;
    f.txtBetaA = "77";
    f.txtBeta = "A = 77";
    ASSERT_TRUE(KisoAutoCalc(G(), K(), f, 2));
    EXPECT_EQ(f.txtBeta, "A = 77");
    EXPECT_EQ(f.txtBetaA, "77");
}

TEST_F(KisoFormTest, OverturningButtonComputesWhateverItsKeepBoxHolds) {
    K().KisoSyubetu(1);
    KisoForm f = Open();
    f.txtMo = "123";
    f.txtMt = "M = 123";
    // A moment kept from an earlier run, as a project file brings it.
    K().KisoReadA("0,0,0,,0,,123,M = 123,6,10,0,0,0,0,0,0,0");
    ASSERT_EQ(K().MtValue(), 123.0f);
    K().CalcChangeFlag(3, 1);
    f.chkCalcChange[3] = true;
    ASSERT_TRUE(KisoAutoCalc(G(), K(), f, 3));
    // No horizontal force in this house: the computed moment is 0.
    EXPECT_EQ(f.txtMo, "0");
    EXPECT_NE(f.txtMt, "M = 123");
    EXPECT_EQ(K().CalcChangeFlag(3), 1);
}

TEST_F(KisoFormTest, MatSizeCheck) {
    struct Case {
        const char* th;
        bool ok;
    };
    // FH 200 + MH 400 against TH + D 150.
    for (const Case& c : std::vector<Case>{{"350", true}, {"450", true}, {"451", false}}) {
        KisoForm f;
        f.txtBetaFH = "200";
        f.txtBetaMH = "400";
        f.txtBetaD = "150";
        f.txtBetaTH = c.th;
        const size_t asked = Asked().size();
        EXPECT_EQ(BetaSizeCheck(f), c.ok) << c.th;
        if (!c.ok) {
            ASSERT_EQ(Asked().size(), asked + 1);
            EXPECT_EQ(Asked().back().text, "外部合計寸法が内部より小さいです");
            EXPECT_EQ(Asked().back().title, "べた基礎寸法");
        } else {
            EXPECT_EQ(Asked().size(), asked);
        }
    }
}

TEST_F(KisoFormTest, HeavySnowAreaKeepsTheSnowOption) {
    G().SnowZone(1);
    KisoForm f;
    KisoSnowOpen(G(), K(), f);
    EXPECT_TRUE(f.chkSnow);
    EXPECT_EQ(K().SnowCheck(), 1);
    for (int i = 0; i < 3; ++i) {
        f.chkSnow = !f.chkSnow;
        KisoSnowClick(G(), K(), f);
        EXPECT_TRUE(f.chkSnow);
        EXPECT_EQ(K().SnowCheck(), 1);
    }
    // Elsewhere the click is the user's.
    G().SnowZone(0);
    f.chkSnow = false;
    KisoSnowClick(G(), K(), f);
    EXPECT_EQ(K().SnowCheck(), 0);
}

TEST_F(KisoFormTest, DataCheckListsEveryFindingInOrder) {
    K().KisoSyubetu(1);
    Materials();
    KisoForm f = Open();
    f.chkCalcChange = {true, true, false, false};
    f.txtFW = "W = 1 = 2.00 kN/m";
    f.txtFt = "3";
    f.txtFL = "L = 1 = 5";
    f.txtFm = "6";
    f.txtFa = "0.9";
    f.chkFGb = true;
    f.txtFGb = "0";
    f.txtGMH = "0";
    f.txtKisoBD = f.txtKisoNH = f.txtKisoTB = f.txtKisoTH = "0";
    f.chkKisoTM = true;
    f.txtML = f.txtMmL = "0";
    EXPECT_EQ(KisoDataCheck(K(), f),
              "基礎重量式と値  が 異なる。\r\n"
              "基礎延長式と値 が 異なる。\r\n"
              "長期地反力検討に対する安全率が 1.0 未満になっている。\r\n"
              "防湿ｺﾝｸﾘｰﾄなどの重量が 0 になっている。\r\n"
              "曲げ有効成   が 0 になっている。\r\n"
              "布基礎底版厚さが 0 になっている。\r\n"
              "土かぶり厚さが 0 になっている。\r\n"
              "立ち上がり巾が 0 になっている。\r\n"
              "GLからの立ち上がり高さが 0 になっている。\r\n"
              "転倒ﾓｰﾒﾝﾄ検討のｽﾊﾟﾝが 0 になっている。\r\n"
              "転倒ﾓｰﾒﾝﾄの負担長さが 0 になっている。\r\n");
    // The formula agrees with the box but not with the conditions now.
    f.txtFt = "2";
    const std::string found = KisoDataCheck(K(), f);
    EXPECT_EQ(found.substr(0, found.find("\r\n")), "基礎重量  が 計算条件と異なる。");
    // A mat compares its area formula instead.
    f.cmbKiso = 1;
    f.txtBeta = "A = 40 = 39.75";
    f.txtBetaA = "39.75";
    EXPECT_EQ(KisoDataCheck(K(), f).find("延長"), std::string::npos);
}

TEST_F(KisoFormTest, ADefaultFormChecksClean) {
    K().KisoSyubetu(1);
    Materials();
    KisoForm f = Open();
    EXPECT_EQ(KisoDataCheck(K(), f), "");
}

// A bearing, concrete or bar never set: no row shows it, nothing writes
// it back, and the check before a print names what is missing.
TEST_F(KisoFormTest, UnsetMaterialsShowNoRowAndAreNamed) {
    struct Case {
        int16_t bearing, concrete, bar;
        const char* missing;
    };
    const std::string head = "基礎用使用材料取得に失敗しました : ";
    const std::string tail = " が設定されていません。一般事項設定の「基礎」で設定してください。";
    for (const Case& c : std::vector<Case>{
             {0, 1, 1, "許容地耐力度 (地耐力)"},
             {2, 0, 1, "ｺﾝｸﾘｰﾄ F28"},
             {2, 1, 0, "鉄筋の種類"},
             {0, 0, 0, "許容地耐力度 (地耐力)、ｺﾝｸﾘｰﾄ F28、鉄筋の種類"},
         }) {
        auto fresh = NewDocument(4, 2);
        DocumentSet(std::move(fresh));
        doc = Document();
        K().KisoSyubetu(1);
        G().KisoNameIndex(1);
        G().KisoFIndex(c.bearing);
        G().ConcreteIndex(c.concrete);
        G().SteelBarIndex(c.bar);
        const std::string before = GeneText();
        KisoForm f = Open();
        EXPECT_EQ(f.cmbKisoF, c.bearing - 1) << c.missing;
        EXPECT_EQ(f.cmbCon, c.concrete - 1) << c.missing;
        EXPECT_EQ(f.cmbBar, c.bar - 1) << c.missing;
        EXPECT_EQ(f.cmbBase, -1) << c.missing;  // never set either
        ASSERT_TRUE(SetKisoCls(G(), K(), f));
        EXPECT_EQ(KeyLines(GeneText(), "KISO"), KeyLines(before, "KISO")) << c.missing;
        EXPECT_EQ(KeyLines(GeneText(), "KISOCS"), KeyLines(before, "KISOCS")) << c.missing;
        EXPECT_EQ(G().KisoFIndex(), c.bearing);
        const std::string found = KisoDataCheck(K(), f);
        EXPECT_EQ(found.substr(0, found.find("\r\n")), head + c.missing + tail) << found;
        EXPECT_EQ(K().MaterialsMissing(), head + c.missing + tail);
        EXPECT_EQ(K().GetKisoGene(), 0);
    }
    // Once chosen, the rows show and nothing is missing.
    G().KisoFIndex(3);
    G().ConcreteIndex(2);
    G().SteelBarIndex(2);
    KisoForm f = Open();
    EXPECT_EQ(f.cmbKisoF, 2);
    EXPECT_EQ(f.cmbCon, 1);
    EXPECT_EQ(K().MaterialsMissing(), "");
}

}  // namespace
}  // namespace zel::test
