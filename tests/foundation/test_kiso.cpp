// The foundation object: its settings and their ranges, the settings taken
// over from the general items, its project lines through the object and
// through the real open and save, the individual-check records and their
// check against the ground beams, and the column forces on the foundation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "common/answer_window.h"
#include "common/numrules.h"
#include "document/project_open.h"
#include "foundation/kiso_links.h"
#include "foundation/vqkiso.h"
#include "loads/axial_tables.h"
#include "member_builders.h"
#include "members/vqcolm.h"
#include "model/model_reset.h"
#include "model/model_store.h"

namespace zel::test {
namespace {

class KisoTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ProjectFile() = {};
        EasyMode = 0;
        ResetAnswerWindow();
        VQdatabase& db = *MaterialDatabase();
        for (const char* row : {"岩盤,1000", "固結した砂,500", "密実な砂質地盤,200"})
            db.KisoFAdd(row);
        for (const char* row : {"Fc18,18", "Fc21,21"}) db.ConcreteAdd(row);
        for (const char* row : {"SD295A,295", "SD345,345"}) db.BarAdd(row);
        TwoStoreyHouseOpen();
        ColumnForceTotals = {};
    }
    void TearDown() override {
        DocumentHooksInstall();
        ColumnForceTotals = {};
        DocumentSet(nullptr);
        ResetAnswerWindow();
        CurrentAppType = 0;
        ProjectTest::TearDown();
    }
    static VQKiso& K() { return *Document()->Kiso(); }
    std::string SaveAs(const std::string& name) {
        std::string path = dir.File(name);
        EXPECT_EQ(Document()->Save(path), -1) << name;
        return Utf8(ReadFileBytes(path));
    }
    // The fixture house with the lines of the keys replaced (a value of
    // nullptr drops the line), written as a project file.
    std::string House(const std::string& name,
                      const std::vector<std::pair<std::string, const char*>>& lines) {
        std::vector<std::string> in, out;
        SplitLines(Utf8(ReadFileBytes(DataPath("roundtrip/type4_2f_house.vqh"))), in);
        for (const std::string& l : in) {
            bool replaced = false;
            for (const auto& [key, value] : lines) {
                if (l.rfind(key + " =", 0) != 0) continue;
                if (value) out.push_back(key + " =" + value);
                replaced = true;
            }
            if (!replaced) out.push_back(l);
        }
        std::string text;
        for (const std::string& l : out) text += l + "\r\n";
        const std::string path = dir.File(name);
        WriteFileBytes(path, Utf8ToCp932(text).text);
        return path;
    }
    static RecordingAnswerWindow& Shown() {
        return dynamic_cast<RecordingAnswerWindow&>(Answers());
    }
    TempDir dir;
};

// Feeds the object's own lines back to it, as the document's reader does.
void ReadLines(VQKiso& k, const std::string& text) {
    std::vector<std::string> lines;
    SplitLines(text, lines);
    std::string key;
    for (const std::string& l : lines) {
        const size_t eq = l.find('=');
        ASSERT_NE(eq, std::string::npos) << l;
        const std::string k0 = TrimText(l.substr(0, eq));
        if (!k0.empty()) key = k0;
        const std::string value = l.substr(eq + 1);
        if (key == "KISOA") k.KisoReadA(value);
        if (key == "KISO2") k.AddDataAppend(value);
        if (key == "KISO3") k.KisoRead3(value);
        if (key == "KISOTM") k.KisoTMcheck(static_cast<int16_t>(Val(value)));
        if (key == "KISOSCOMMENT") k.SComment(MarkToBreaks(value));
    }
}

TEST_F(KisoTest, SettingsKeepTheirRanges) {
    VQKiso& k = K();
    EXPECT_FLOAT_EQ(k.BaseWidth(), 800.0f);
    EXPECT_FLOAT_EQ(k.KisoFFactor(), 1.5f);
    EXPECT_EQ(k.KisoFJiban(), 1);  // never set
    EXPECT_EQ(k.GetNSLflag(), 1);
    EXPECT_EQ(k.KisoTMcheck(), 1);
    EXPECT_FLOAT_EQ(k.Dt1(), 50.0f);
    EXPECT_FLOAT_EQ(k.Dt2(), 70.0f);

    const std::pair<float, float> widths[] = {{250, 300}, {1200, 1200}, {300, 300}};
    for (const auto& [let, read] : widths) {
        k.BaseWidth(let);
        EXPECT_FLOAT_EQ(k.BaseWidth(), read) << let;
    }
    k.KisoFFactor(1.0f);
    EXPECT_FLOAT_EQ(k.KisoFFactor(), 1.5f);
    k.KisoFFactor(2.0f);
    EXPECT_FLOAT_EQ(k.KisoFFactor(), 2.0f);

    // Row 2 of the bearing list: 500 long-term, twice that short-term.
    k.KisoFJiban(2);
    EXPECT_EQ(k.KisoFJiban(), 2);
    EXPECT_FLOAT_EQ(k.KisoFLong(), 500.0f);
    EXPECT_FLOAT_EQ(k.KisoFShort(), 1000.0f);
    for (int16_t beyond : {4, 0, -1}) {
        k.KisoFJiban(beyond);
        EXPECT_EQ(k.KisoFJiban(), 2) << beyond;
        EXPECT_FLOAT_EQ(k.KisoFLong(), 500.0f) << beyond;
    }
    k.ConcreteIndex(2);
    k.SteelIndex(2);
    k.ConcreteIndex(3);  // beyond the list
    EXPECT_EQ(k.ConcreteIndex(), 2);
    EXPECT_EQ(k.ConcreteFc(), 21);
    EXPECT_FLOAT_EQ(k.SteelF(), 345.0f);

    // B 250 mm is raised to 0.3 m; the others go to cm.
    k.SetKisoSize(250, 150, 120, 100, 300);
    EXPECT_FLOAT_EQ(k.NunoB(), 0.3f);
    EXPECT_FLOAT_EQ(k.NunoBD(), 15.0f);
    EXPECT_FLOAT_EQ(k.NunoTB(), 12.0f);
    EXPECT_FLOAT_EQ(k.NunoNH(), 10.0f);
    EXPECT_FLOAT_EQ(k.NunoTH(), 30.0f);
    EXPECT_FLOAT_EQ(k.FGMomentB(), 12.0f);

    // The mat sizes come back in mm; an unset one makes the answer 0.
    std::array<float, 6> sizes{};
    EXPECT_EQ(k.KisoSize(2, sizes), 0);
    k.SetBetaSize({400, 150, 160, 350, 200});
    EXPECT_EQ(k.KisoSize(2, sizes), 1);
    EXPECT_EQ(sizes, (std::array<float, 6>{0, 400, 150, 160, 350, 200}));
    EXPECT_FLOAT_EQ(k.FGMomentB(), 16.0f);
}

TEST_F(KisoTest, FormulaTextsKeepTheirFormsAndTheirLine) {
    VQKiso& k = K();
    k.KisoSyubetu(1);
    k.SetFLength(24.5f, "L = 10.0 + 14.5\r\n  = 24.5");
    EXPECT_EQ(k.FLengthStr(), "L = 10.0 + 14.5\r\n  = 24.5");
    k.KisoWeightStr("W = 0.12 * 24\r\n");
    EXPECT_EQ(k.KisoWeightStr(), "W = 0.12 * 24\r\n");
    k.SetMt(120.5f, "Mt = 60 * 2", 6, 10);
    EXPECT_FLOAT_EQ(k.TentouMoment(), 120.5f);
    EXPECT_EQ(k.TentouMomentStr(-1), "Mt = 60 * 2");
    // A comma in a text would shift every later value of its line.
    k.SetBetaA(30, "A = 5,6");
    std::string out;
    k.KisoSave(out);
    std::vector<std::string> lines;
    SplitLines(out, lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(SplitFields(lines[0].substr(lines[0].find('=') + 1)).size(), 31u);

    // A moment of 0 is computed first (kept by the keep flag here), and
    // the value kept is returned.
    k.KisoSyubetu(2);
    k.CalcChangeFlag(3, 1);
    k.KisoReadA("41,183.5,2.5,W式,12.5,L式,80,M式,6,10,1000,3,1.5,4,0.1,0.2,0.3");
    EXPECT_FLOAT_EQ(k.TentouMoment(), 80.0f);
    k.SetMt(90, "Mt = 90", 6, 10);
    EXPECT_FLOAT_EQ(k.TentouMoment(), 90.0f);
}

TEST_F(KisoTest, FoundationLineReadsAsFarAsItGoes) {
    VQKiso& k = K();
    k.KisoSyubetu(1);
    k.FGMomentH(33);
    // Sixteen values: too few, nothing changes.
    k.KisoReadA("1,2,3,a,5,b,7,c,9,10,11,12,13,14,15,16");
    EXPECT_FLOAT_EQ(k.FGMomentH(), 33.0f);
    EXPECT_FLOAT_EQ(k.MtValue(), 0.0f);

    // Seventeen: the fields 0..16; the covers keep reading 50 and 70.
    k.KisoReadA("41,183.5,2.5,W式,12.5,L式,30,M式,6,10,1000,3,1.5,4,0.1,0.2,0.3");
    EXPECT_FLOAT_EQ(k.FGMomentH(), 41.0f);
    EXPECT_FLOAT_EQ(k.TotalW(), 183.5f);
    EXPECT_FLOAT_EQ(k.KisoWeight(), 2.5f);
    EXPECT_EQ(k.KisoWeightStr(), "W式");
    EXPECT_FLOAT_EQ(k.Flength(), 12.5f);
    EXPECT_FLOAT_EQ(k.MtValue(), 30.0f);
    EXPECT_EQ(k.MtValueStr(), "M式");
    EXPECT_FLOAT_EQ(k.TentouSpan(), 6.0f);
    EXPECT_FLOAT_EQ(k.TentouWidth(), 10.0f);
    EXPECT_FLOAT_EQ(k.VtAxis(), 1000.0f);
    EXPECT_EQ(k.VtColmNo(), 3);
    EXPECT_FLOAT_EQ(k.VtSpan(), 1.5f);
    EXPECT_FLOAT_EQ(k.FGSpan(), 4.0f);
    EXPECT_FLOAT_EQ(k.HensinE(), 0.1f);
    EXPECT_FLOAT_EQ(k.FGPit(), 0.2f);
    EXPECT_FLOAT_EQ(k.NejireWidth(), 0.3f);
    EXPECT_FLOAT_EQ(k.Dt1(), 50.0f);
    EXPECT_FLOAT_EQ(k.Dt2(), 70.0f);

    // Letters in numeric places and missing values leave their fields.
    k.KisoReadA("abc,1x,,W2,13,L2,31,M2,7,11,1001,q,1.6,,0.1,0.2,0.3,9,A,45,x");
    EXPECT_FLOAT_EQ(k.FGMomentH(), 41.0f);
    EXPECT_FLOAT_EQ(k.TotalW(), 183.5f);
    EXPECT_FLOAT_EQ(k.KisoWeight(), 2.5f);
    EXPECT_EQ(k.VtColmNo(), 3);
    EXPECT_FLOAT_EQ(k.FGSpan(), 4.0f);
    EXPECT_FLOAT_EQ(k.Flength(), 13.0f);
    EXPECT_FLOAT_EQ(k.FbetaA(), 9.0f);
    EXPECT_FLOAT_EQ(k.Dt1(), 45.0f);
    EXPECT_FLOAT_EQ(k.Dt2(), 70.0f);

    // The per-kind moments come from KISO3; MtValue stays the strip's.
    k.KisoRead3("0,0,55,S式,0,0,0,0,66,B式,0");
    EXPECT_FLOAT_EQ(k.TentouMoment(), 55.0f);
    EXPECT_EQ(k.TentouMomentStr(-1), "S式");
    k.KisoSyubetu(2);
    EXPECT_FLOAT_EQ(k.TentouMoment(), 66.0f);
    EXPECT_FLOAT_EQ(k.MtValue(), 31.0f);
}

TEST_F(KisoTest, SavedLinesRestoreEveryField) {
    VQKiso& k = K();
    k.KisoSyubetu(1);
    k.KisoReadA(
        "41,183.5,2.5,W式,12.5,L式,30,M式,6,10,1000,3,1.5,4,0.1,0.2,0.3,9,A式,45,65,"
        "160,350,150,200,400,3.6,B式,0,900,1");
    k.SetMt(55, "Mt = 55\r\n", 6, 10);
    k.SnowCheck(1);
    k.Load1F(1.2f);
    k.Kiso1FLoad(1);
    k.CalcChangeFlag(1, 1);
    k.CalcChangeFlag(3, 1);
    k.KisoTMcheck(0);
    k.AddData("0,0,10,3.64,120,600,0,0,1,梁1,注記", 0);
    k.AddData("", 0);
    k.AddData("4,1,1,1,5,1,0,0,0,0,巾,", 0);
    k.SComment("短期の注記\r\n二行目");
    std::string first;
    k.KisoSave(first);

    VQKiso again;
    again.KisoSyubetu(1);
    ReadLines(again, first);
    std::string second;
    again.KisoSave(second);
    EXPECT_EQ(second, first);
    // The mat sizes went through mm and came back to cm.
    EXPECT_FLOAT_EQ(again.BetaTB(), 16.0f);
    EXPECT_FLOAT_EQ(again.BetaTH(), 35.0f);
    EXPECT_FLOAT_EQ(again.BetaD(), 15.0f);
    EXPECT_FLOAT_EQ(again.BetaFH(), 20.0f);
    EXPECT_FLOAT_EQ(again.BetaMH(), 40.0f);
    EXPECT_FLOAT_EQ(again.BaseWidth(), 900.0f);
    EXPECT_EQ(again.GetNSLflag(), 0);
    EXPECT_EQ(again.VtFGCalcType(), 1);
    EXPECT_EQ(again.KisoTMcheck(), 0);
    EXPECT_EQ(again.CalcChangeFlag(3), 1);
    EXPECT_EQ(again.SComment(), "短期の注記\r\n二行目");
    // The emptied record 2 is not written: the list closes up on reading.
    EXPECT_EQ(again.AddCount(), 2);
    EXPECT_EQ(again.GetAddData(2), "4,1,1,1,5,1,0,0,0,0,巾,");
}

// The real open and save: the comment comes back, the save is a fixed
// point, and a short KISO3 line is refused alone.
TEST_F(KisoTest, ProjectKeepsTheFoundationLines) {
    ASSERT_EQ(ProjectOpenFile(House("house.vqh", {})), -1);
    K().SComment("短期は\r\n別途検討");
    K().AddData("3,1,1,1,5,1,120,600,引抜,", 0);
    const std::string first = SaveAs("first.vqh");
    EXPECT_EQ(KeyLines(first, "KISOSCOMMENT").size(), 1u);
    ASSERT_EQ(ProjectOpenFile(dir.File("first.vqh")), -1);
    EXPECT_EQ(K().SComment(), "短期は\r\n別途検討");
    EXPECT_EQ(K().GetAddData(1), "3,1,1,1,5,1,120,600,引抜,");
    EXPECT_EQ(SaveAs("second.vqh"), first);

    ASSERT_EQ(ProjectOpenFile(House("ref.vqh", {{"KISOTM", "0"}})), -1);
    const std::string reference = SaveAs("reference.vqh");
    ResetAnswerWindow();
    ASSERT_EQ(
        ProjectOpenFile(House("short.vqh", {{"KISO3", "1,2,3,x,1,1,1"}, {"KISOTM", "0"}})), -1);
    ASSERT_EQ(Shown().shown.size(), 1u);
    EXPECT_NE(Shown().shown[0].text.find("KISO3"), std::string::npos) << Shown().shown[0].text;
    EXPECT_EQ(K().SnowCheck(), 0);
    EXPECT_EQ(K().KisoTMcheck(), 0);  // read after the refused line
    EXPECT_EQ(SaveAs("after.vqh"), reference);

    // A record of a kind outside 0..4 is named and not read; one with too
    // few fields opens, and no count or list takes it.
    ASSERT_EQ(ProjectOpenFile(House("odd.vqh", {{"KISOTM", "1\r\nKISO2 =9,0,1\r\n =3"}})), -1);
    EXPECT_EQ(K().AddCount(), 1);
    VQKiso::AddDataTable list;
    EXPECT_EQ(K().AddDataList(list, 0), 1);
    EXPECT_EQ(K().OptionVtCount(), 1);
    std::string answer;
    EXPECT_EQ(K().OptionCalcCheck(answer, 0), 1);  // no interval: no beam under it
}

TEST_F(KisoTest, SettingsFromTheGeneralItems) {
    VQGene& g = *Document()->Gene();
    g.KisoNameIndex(1);
    g.KisoFIndex(3);
    g.ConcreteIndex(2);
    g.SteelBarIndex(1);
    g.KisoTMcheck(0);
    g.KisoWCheck(1);
    g.KisoFFactor(2.0f);
    g.BaseWidth(450);
    g.BaseDepth(150);
    g.BaseT(120);
    g.BaseF(100);
    g.BaseH(300);
    Document()->CalcCondition_Kanamono(1);

    // Types 1 and 3 and a mixed structure take nothing over.
    for (int16_t type : {1, 3}) {
        CurrentAppType = type;
        EXPECT_EQ(K().GetKisoGene(), 1);
        EXPECT_EQ(K().GeneLoaded(), 0);
        EXPECT_EQ(K().ConcreteFc(), 0);
        EXPECT_EQ(K().KanamonoMode(), 0);
    }
    CurrentAppType = 4;
    g.MixStructure(1);
    EXPECT_EQ(K().GetKisoGene(), 1);
    EXPECT_EQ(K().GeneLoaded(), 0);
    EXPECT_EQ(K().ConcreteFc(), 0);
    g.MixStructure(0);

    ASSERT_EQ(K().GetKisoGene(), 1);
    VQKiso& k = K();
    EXPECT_EQ(k.GeneLoaded(), 1);
    EXPECT_EQ(k.KisoSyubetu(), 1);
    EXPECT_FLOAT_EQ(k.KisoFLong(), 200.0f);
    EXPECT_FLOAT_EQ(k.KisoFShort(), 400.0f);
    EXPECT_EQ(k.ConcreteFc(), 21);
    EXPECT_FLOAT_EQ(k.SteelF(), 295.0f);
    EXPECT_EQ(k.KisoTMcheck(), 0);
    EXPECT_EQ(k.KisoWCheck(), 1);
    EXPECT_FLOAT_EQ(k.KisoFFactor(), 2.0f);
    EXPECT_EQ(k.KanamonoMode(), 1);
    EXPECT_FLOAT_EQ(k.NunoB(), 0.45f);
    EXPECT_FLOAT_EQ(k.NunoBD(), 15.0f);
    EXPECT_FLOAT_EQ(k.NunoTB(), 12.0f);
    EXPECT_FLOAT_EQ(k.NunoNH(), 10.0f);
    EXPECT_FLOAT_EQ(k.NunoTH(), 30.0f);

    // A strength of 0 (a row beyond the concrete list) is a failure.
    ErrJobStart();
    g.ConcreteIndex(5);
    EXPECT_EQ(k.GetKisoGene(), 0);
    EXPECT_NE(ErrCollector()->List(ErrMsgKind::Fatal).find("基礎用使用材料取得に失敗しました"),
              std::string::npos);
    ErrCollectorResetForTest();
}

TEST_F(KisoTest, RecordList) {
    VQKiso& k = K();
    EXPECT_EQ(k.AddData("0,0,10", -1), 0);
    EXPECT_EQ(k.AddCount(), 0);
    EXPECT_EQ(k.AddData("0,0,10", 5), 1);  // the first record whatever dno
    EXPECT_EQ(k.AddData("0,0,11", 0), 2);
    EXPECT_EQ(k.AddData("0,0,12", 9), 3);
    EXPECT_EQ(k.AddData("0,0,13", 2), 2);
    EXPECT_EQ(k.GetAddData(2), "0,0,13");
    EXPECT_EQ(k.GetAddData(4), "");
    k.AddCountClear();
    EXPECT_EQ(k.GetAddData(1), "");
    EXPECT_EQ(k.AddData("1,0,20", 3), 1);
    EXPECT_EQ(k.AddCount(), 1);

    // Record 2 of 3 emptied: the slot stays; the save skips it.
    k.AddData("3,1,1,1,5,1,120,600,,", 0);
    k.AddData("4,1,1,1,5,1,0,0,0,0,,", 0);
    k.AddDataDel(2);
    EXPECT_EQ(k.AddCount(), 3);
    EXPECT_EQ(k.OptionVtCount(), 0);
    EXPECT_EQ(k.OptionNunoCount(), 1);
    std::string out;
    k.KisoSave(out);
    EXPECT_NE(out.find("KISO2 =1,0,20\r\n =4,1,1,1,5,1,0,0,0,0,,\r\nKISO3 ="), std::string::npos)
        << out;

    // Three ground beams, a footing and a record of kind 7.
    k.AddCountClear();
    for (const char* r : {"0,0,1", "1,0,2", "7,0,3", "0,0,4", "0,0,5"}) k.AddData(r, 0);
    VQKiso::AddDataTable list;
    EXPECT_EQ(k.AddDataList(list, 0), 3);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1][0], "0,0,1");
    EXPECT_EQ(list[1][1], "1,0,2");
    EXPECT_EQ(list[2][0], "0,0,4");
    EXPECT_EQ(list[2][1], "");
    EXPECT_EQ(list[3][0], "0,0,5");
    for (const auto& row : list)
        for (const std::string& cell : row) EXPECT_NE(cell, "7,0,3");
    k.AddDataCountCheck(0);
    EXPECT_EQ(k.FGAddCount(), 3);
    EXPECT_EQ(k.FootingAddCount(), 1);
    EXPECT_EQ(k.BetaAddCount() + k.OptionVtCount() + k.OptionNunoCount(), 0);
    // Kept: the caller's rows stay and the count starts at 0.
    VQKiso::AddDataTable kept(6);
    kept[5][4] = "mine";
    EXPECT_EQ(k.AddDataList(kept, 1), 3);
    EXPECT_EQ(kept[5][4], "mine");
    // No records: the table is left alone.
    k.AddCountClear();
    EXPECT_EQ(k.AddDataList(kept, 0), 0);
    EXPECT_EQ(kept.size(), 6u);
}

// Three collinear ground beams along y = 1 from x = 1 to 7, drawn in both
// orders; an uplift record over all three, and records a little longer.
TEST_F(KisoTest, IntervalRecordsFollowTheGroundBeams) {
    const MemberRec a = Rec(1, 1, 3, 1), b = Rec(3, 1, 5, 1), c = Rec(5, 1, 7, 1);
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        if (reversed)
            Put(kind::kGird, 1, {c, b, a, Rec(1, 1, 1, 5)});
        else
            Put(kind::kGird, 1, {a, b, c, Rec(1, 1, 1, 5)});
        float x = 3, y = 1;
        EXPECT_EQ(K().KisoGirdNext(2, x, y), reversed ? 1 : 3);
        EXPECT_FLOAT_EQ(x, 7.0f);
        EXPECT_FLOAT_EQ(y, 1.0f);
        x = 1;
        y = 1;
        EXPECT_EQ(K().KisoGirdNext(1, x, y), 4);  // the beam along Y
        EXPECT_FLOAT_EQ(y, 5.0f);

        const struct {
            const char* record;
            bool matches;
        } cases[] = {
            {"3,1,1,1,7,1,120,600,,", true},       // the whole line
            {"3,1,1,1,3.0004,1,120,600,,", true},  // under half a millimetre over one beam
            {"4,1,1,1,3,1,0,0,0,0,,", true},
            {"3,1,1,1,7.002,1,120,600,,", false},  // 2 mm beyond the last beam
            {"3,1,1,1,1,5.5,120,600,,", false},    // past the end of the beam along Y
            {"3,1,2,2,4,2,120,600,,", false},      // no beam at all
        };
        for (const auto& t : cases) {
            SCOPED_TRACE(t.record);
            K().AddCountClear();
            K().AddData(t.record, 0);
            std::string answer;
            EXPECT_EQ(K().OptionCalcCheck(answer, 0), t.matches ? 0 : 1);
            EXPECT_EQ(answer.empty(), t.matches) << answer;
            EXPECT_EQ(K().GetAddData(1), t.record);
        }
        // With reset the mismatched record is named, marked and emptied.
        K().AddCountClear();
        K().AddData("0,0,10,3,120,600,0,0,1,,", 0);
        K().AddData("4,1,1,1,7.002,1,0,0,0,0,,", 0);
        std::string answer;
        EXPECT_EQ(K().OptionCalcCheck(answer, 1), 1);
        EXPECT_EQ(answer.rfind("ﾌｰﾁﾝｸﾞ巾:", 0), 0u) << answer;
        EXPECT_NE(answer.find("(削除)\r\n"), std::string::npos) << answer;
        EXPECT_EQ(K().GetAddData(2), "");
        EXPECT_EQ(K().AddCount(), 2);
        EXPECT_EQ(K().OptionNunoCount(), 0);
    }
}

// Column forces scripted by code, so that the sums show which forces were
// taken: long-term code * 1000 + column, short-term sense * 100 + direction.
struct ScriptedForces {
    std::vector<int16_t> codes;
    int starts = 0;
    void Install() {
        KisoColumnHook = [this](ProjectData*) {
            return KisoColumnForces{
                [this] { ++starts; },
                [this](int16_t code, int16_t storey, int32_t column) {
                    codes.push_back(code);
                    return storey == 1 ? code * 1000 + column : 0;
                },
                [](int16_t code, int16_t, int16_t sense, int32_t, int16_t direction) {
                    return code == 0 ? 0 : sense * 100 + direction;
                },
                nullptr,
                nullptr,
                nullptr};
        };
    }
};

TEST_F(KisoTest, ColumnForcesOverAnInterval) {
    // Columns 1..4 at the corners of a 4 m square, 5 at the middle of the
    // left edge, 6 inside, 7 outside.
    Put(kind::kColm, 1,
        {Rec(1, 1), Rec(5, 1), Rec(1, 5), Rec(5, 5), Rec(1, 3), Rec(3, 3), Rec(9, 9)});
    ScriptedForces f;
    f.Install();
    VQKiso& k = K();
    k.ColmWPCalc();
    k.ColmWPAdd(5, 40);

    struct Case {
        int16_t kind, nsl, kanamono, governing;
        float x1, y1, x2, y2;
        std::array<int32_t, 5> sum;
    };
    const Case cases[] = {
        // Along Y through 1, 5, 3: G+P1 (code 11) plus the addition of 5.
        {1, 1, 0, 1, 1, 1, 1, 5, {33009 + 40, 0, 0, 0, 0}},
        // Detailed hardware: senses 1 and 2 of direction 2 for each column.
        {1, 1, 1, 1, 1, 1, 1, 5, {33049, 3 * 102, 3 * 202, 0, 0}},
        {1, 0, 1, 1, 1, 1, 1, 5, {33049, 0, 0, 0, 0}},
        // Along X through 1 and 2: the senses of direction 1.
        {1, 1, 1, 1, 1, 1, 5, 1, {22003, 0, 0, 2 * 101, 2 * 201}},
        // The long-term load with snow governs: code 12.
        {1, 0, 0, 2, 1, 1, 5, 1, {24003, 0, 0, 0, 0}},
        // A mat rectangle: the columns on its edges and inside, no short-term.
        {2, 1, 1, 1, 1, 1, 5, 5, {66021 + 40, 0, 0, 0, 0}},
        // Touching no column.
        {1, 1, 1, 1, 2, 2, 2, 4, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " " << c.x1 << "," << c.y1 << " "
                                          << c.x2 << "," << c.y2 << " " << c.kanamono);
        VQGene& g = *Document()->Gene();
        g.KisoNameIndex(c.kind);
        g.KisoFIndex(1);
        g.ConcreteIndex(1);
        g.SteelBarIndex(1);
        k.GetNSLflag(c.nsl);
        Document()->CalcCondition_Kanamono(c.kanamono);
        ASSERT_EQ(k.GetKisoGene(), 1);  // takes over the kind and the hardware method
        ASSERT_EQ(k.KisoSyubetu(), c.kind);
        k.GoverningCase(c.governing);
        EXPECT_EQ(k.GetTotalN(c.x1, c.y1, c.x2, c.y2), c.sum);
    }
    EXPECT_GT(f.starts, 0);

    // Along each ground beam: code 12 with the long-term snow.
    Put(kind::kGird, 1, {Rec(1, 1, 5, 1), Rec(1, 1, 1, 5), Rec(7, 7, 8, 7)});
    const std::pair<int16_t, std::array<float, 3>> beams[] = {
        {0, {22003, 33049, 0}},
        {1, {24003, 36049, 0}},
    };
    for (const auto& [snow, want] : beams) {
        k.SnowCheck(snow);
        k.FGAxialSum();
        for (int32_t n = 1; n <= 3; ++n)
            EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(1, n).p4, want[n - 1]) << snow << n;
    }
}

TEST_F(KisoTest, ColumnForcesFromTheColumnTable) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(1, 5)});
    VQColm& colm = *Document()->VQColm();
    colm.ColmLNReSet();
    colm.ColmLN(1, 1, 1, 3000);  // G
    colm.ColmLN(2, 1, 1, 1500);  // P1
    colm.ColmLN(1, 1, 2, 2000);
    colm.ColmLN(3, 1, 2, 9999);  // P2 is no part of the long-term sum
    K().KisoSyubetu(1);
    EXPECT_EQ(K().GetTotalN(1, 1, 1, 5), (std::array<int32_t, 5>{6500, 0, 0, 0, 0}));
}

TEST_F(KisoTest, LoadAdditionsWithoutLoadsOnLevelOne) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    ColumnForceTotals[1][1] = 30000;  // G of storey 1
    ColumnForceTotals[2][1] = 12500;  // P1
    ColumnForceTotals[4][1] = 10000;  // S
    VQKiso& k = K();
    k.ColmWPAdd(1, 500);
    k.ColmWPCalc();
    EXPECT_EQ(k.ColmWPReady(), 1);
    EXPECT_EQ(k.ColmWP(1), 0);
    EXPECT_EQ(k.ColmWP(2), 0);
    EXPECT_EQ(k.ColmWPAddFlag(), 0);
    EXPECT_FLOAT_EQ(k.TotalW(), 42.5f);
    k.ColmWPAdd(2, 0);
    EXPECT_EQ(k.ColmWPAddFlag(), 0);
    k.ColmWPAdd(2, -300);
    EXPECT_EQ(k.ColmWPAddFlag(), 1);
    EXPECT_EQ(k.ColmWP(2), -300);
    // With snow: 70 % of storey 1's snow long-term, all of it short-term.
    EXPECT_FLOAT_EQ(k.SnowWL(), 49.5f);
    EXPECT_FLOAT_EQ(k.SnowWS(), 52.5f);
}

}  // namespace
}  // namespace zel::test
