// The drawing-file dialog's rules without its window: the stored settings,
// the checks before a drawing, the output file, the hardware labels of the
// work folder, the frame lines and the floor-plan button's run.
#include <gtest/gtest.h>

#include <filesystem>

#include "cad/draw_settings.h"
#include "cad/jwcad.h"
#include "cad/vqdxf.h"
#include "common/apptype.h"
#include "common/numrules.h"
#include "dxf_check.h"
#include "dxf_fixture.h"
#include "model/axis_table.h"
#include "model/model_store.h"
#include "model/vqcad.h"
#include "specs/vqshd.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// Checks the drawing dialog's rules on a plain DrawForm, without a window. DrawSettingsLoad fills
// the form from the stored settings, DrawSettingsSet checks it and passes it to the DXF or Jw_cad
// writer, and FusezuRun and KisoFuseRun go the whole way from the hardware file to the closing
// message. Answers to messages and file dialogs are queued before a call and what was asked is
// read afterwards. Storeys, grid and members are global model state, so a test sets them before
// the call that uses them.
class DrawSettingsTest : public HouseDxfTest {
protected:
    std::string ShdPath() const { return dir.File("work/SHD.100"); }
    // The hardware file is read as CP932, so labels with kana are converted here; tests that need
    // broken bytes write the file directly.
    void WriteShd(const std::string& utf8) { WriteFileBytes(ShdPath(), Utf8ToCp932(utf8).text); }
    // The message texts in the order they were asked, so that one comparison checks their number,
    // order and wording.
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& a : Asked()) t.push_back(a.text);
        return t;
    }
    // Two columns 1.82 m apart (0.91 to 2.73) on both storeys and one beam over them on level 2:
    // enough for a plan to have something to draw.
    static void House() {
        Put(kind::kColm, 1, {Rec(0.91f, 0.91f), Rec(2.73f, 0.91f)});
        Put(kind::kColm, 2, {Rec(0.91f, 0.91f), Rec(2.73f, 0.91f)});
        Put(kind::kGird, 2, {Rec(0.91f, 0.91f, 2.73f, 0.91f)});
    }
};

TEST_F(DrawSettingsTest, WithoutStoredSettingsTheDefaultsStand) {
    DrawForm f;
    DrawSettingsLoad(f);
    // The box holds an index into its list while paperNo and scale hold the value that goes with
    // it, so both sides are checked.
    EXPECT_EQ(PaperList()[static_cast<size_t>(f.cmbPaper)], "A2");
    EXPECT_EQ(f.paperNo, 2);
    EXPECT_EQ(ScaleList()[static_cast<size_t>(f.cmbScale)], "50");
    EXPECT_EQ(f.scale, 50);
    EXPECT_EQ(FontNoList()[static_cast<size_t>(f.cmbFontNo)], "文字種 3");
    EXPECT_EQ(f.txtChrSize, "3.0");
    EXPECT_EQ(f.txtChrW, "1.0");
    EXPECT_EQ(f.txtChrD, "0.5");
    EXPECT_EQ(f.txtMemB, "120");
    EXPECT_EQ(f.txtColmB, "120");
    EXPECT_EQ(f.txtTuka, "120");
    EXPECT_EQ(f.txtGB, "150");
    // Box i belongs to level i + 2: 270 is for level 2, 240 for level 3 and 180 for level 4.
    EXPECT_EQ(f.txtMemH, (std::array<std::string, 3>{"270", "240", "180"}));
    EXPECT_EQ(f.txtKisoB, "150");
    EXPECT_EQ(f.txtKisoA, "150");
    EXPECT_EQ(f.txtKisoHA, "100");
    EXPECT_TRUE(f.chkTuka);
    EXPECT_FALSE(f.chkClm);
    EXPECT_TRUE(f.chkEwall);
    EXPECT_TRUE(f.chkMemB);
    EXPECT_TRUE(f.chkMemH);
    EXPECT_FALSE(f.chkKai);
    EXPECT_EQ(f.optBrace, 0);
    EXPECT_TRUE(f.chkKiso);
    // The foundation's own button is enabled only while the foundation is not going into the same
    // file, so it stands opposite to chkKiso.
    EXPECT_FALSE(f.KisoFuseEnabled());
    EXPECT_EQ(f.shdPath, ShdPath());
    EXPECT_TRUE(f.chkSHD) << "no hardware file: hardware left out";
    WriteShd(ShdFileRecord(1, 1, "HD-15"));
    // A second form loaded after the file was written: the tick follows whether the file is there
    // at loading.
    DrawForm g;
    DrawSettingsLoad(g);
    EXPECT_FALSE(g.chkSHD);
    // The house has two storeys and the list goes one level further, to the level on top of storey
    // 2.
    EXPECT_EQ(LevelList(), (std::vector<std::string>{"1 F", "2 F", "3 F"}));
}

TEST_F(DrawSettingsTest, SettingsAreKeptOnlyWhenAskedAndReadBack) {
    DrawForm f;
    DrawSettingsLoad(f);
    f.cmbScale = 2;
    f.txtColmB = "105";
    f.chkClm = true;
    f.optBrace = 1;
    f.chkKiso = false;
    f.txtMemH[1] = "300";
    DrawSettingsSave(f);
    EXPECT_TRUE(platform.settings->GetAll("Draw").empty()) << "選択項目記録 not ticked";
    f.chkReg = true;
    DrawSettingsSave(f);
    // Choice 1 is stored as "-1" and must come back as 1, so the stored text is not the form's own
    // number.
    EXPECT_EQ(platform.settings->Get("Draw", "optBrace"), "-1");
    // The key carries the index of the box, 1, and not its level, 3.
    EXPECT_EQ(platform.settings->Get("Draw", "GirdH1"), "300");
    DrawForm g;
    DrawSettingsLoad(g);
    EXPECT_EQ(g.cmbScale, 2);
    // cmbScale was set by hand and f.scale stayed at 50, so 200 shows that loading works the scale
    // out from the stored index.
    EXPECT_EQ(g.scale, 200);
    EXPECT_EQ(g.txtColmB, "105");
    EXPECT_TRUE(g.chkClm);
    EXPECT_EQ(g.optBrace, 1);
    EXPECT_FALSE(g.chkKiso);
    EXPECT_TRUE(g.KisoFuseEnabled());
    EXPECT_EQ(g.txtMemH[1], "300");
    // A width is never written without a depth.
    platform.settings->Save("Draw", "ChkMemH", "0");
    DrawForm h;
    DrawSettingsLoad(h);
    EXPECT_FALSE(h.chkMemH);
    // The settings were saved with chkMemB ticked; it is the missing depth that unticks it at
    // loading.
    EXPECT_FALSE(h.chkMemB);
    // An index outside its list chooses nothing.
    platform.settings->Save("Draw", "Paper", "7");
    DrawForm k;
    DrawSettingsLoad(k);
    EXPECT_EQ(k.cmbPaper, -1);
}

TEST_F(DrawSettingsTest, ChoosingDxfUnticksTheFoundationInTheSameFile) {
    DrawForm f;
    DrawSettingsLoad(f);
    ASSERT_TRUE(f.chkKiso);
    // Output 1 is DXF and 0 is JW_CAD. The click also adjusts the foundation tick, which setting
    // optOut by hand does not.
    OutClick(f, 1);
    EXPECT_FALSE(f.chkKiso);
    EXPECT_TRUE(f.KisoFuseEnabled());
    OutClick(f, 0);
    EXPECT_FALSE(f.chkKiso) << "choosing JW_CAD again does not tick it";
}

TEST_F(DrawSettingsTest, ChecksBeforeADrawingNameTheLevelsOfTheBuilding) {
    struct Case {
        int16_t storeys, firstWood;
        int zeroDepth;  // txtMemH index made 0; -1 none
        const char* message;
    };
    // The levels checked run from firstWood + 1 to storeys + 1. With {3, 1, 2} these are 2 to 4,
    // and box 2 is level 4, so it is refused; with {2, 1, 2} they are 2 to 3 and the same box is
    // not looked at. A null message means that the drawing may go on.
    const Case cases[] = {
        {3, 1, 2, "4階の梁成を設定ください。"},
        {3, 1, 0, "2階の梁成を設定ください。"},
        {2, 1, 1, "3階の梁成を設定ください。"},
        {2, 1, 2, nullptr},  // the "RF" box is not consulted
        {2, 2, 0, nullptr},  // storey 1 in RC: the test starts at level 3
        {2, 2, 1, "3階の梁成を設定ください。"},
    };
    for (const Case& c : cases) {
        gModel.StoreyCount = c.storeys;
        gModel.FirstWoodStorey = c.firstWood;
        // A new form for each case, so the boxes start from their defaults and just the one chosen
        // below is 0.
        DrawForm f;
        DrawSettingsLoad(f);
        f.txtMemH[static_cast<size_t>(c.zeroDepth)] = "0";
        VQDxf d;
        jwcad j;
        platform.messages->Clear();
        EXPECT_EQ(DrawSettingsSet(f, d, j), c.message ? 0 : 1) << c.storeys << c.zeroDepth;
        if (c.message) {
            ASSERT_EQ(Asked().size(), 1u);
            EXPECT_EQ(Asked()[0].text, c.message);
            EXPECT_EQ(Asked()[0].title, "図面作成");
            EXPECT_EQ(Asked()[0].style, kInformation);
        } else {
            EXPECT_TRUE(Asked().empty());
        }
    }
    // The cases left their last storey numbers in the global model; the checks below need the
    // plain two-storey house again.
    gModel.FirstWoodStorey = 1;
    gModel.StoreyCount = 2;
    DrawForm f;
    DrawSettingsLoad(f);
    VQDxf d;
    jwcad j;
    platform.messages->Clear();
    // Text that is no number counts here as no beam width and brings a message, unlike the column
    // width further down, which throws.
    f.txtMemB = "abc";
    EXPECT_EQ(DrawSettingsSet(f, d, j), 0);
    // Made valid again, so that the next refusal can only come from the paper.
    f.txtMemB = "120";
    PaperClick(f, -1);
    // Set by hand, so that the check sees no paper whatever the click on no entry leaves behind.
    f.paperNo = 0;
    EXPECT_EQ(DrawSettingsSet(f, d, j), 0);
    // The messages were not cleared between the two calls: each refused call gave one, in this
    // order.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"梁巾を設定ください",
                                                 "用紙番号 または 縮尺 を設定してください。"}));
    // A size that must be a number fails the run with the conversion error.
    DrawForm g;
    DrawSettingsLoad(g);
    // The last character is the letter O, not a zero: digits at the start are not enough, the
    // whole text must be a number.
    g.txtColmB = "12O";
    EXPECT_THROW(DrawSettingsSet(g, d, j), std::invalid_argument);
}

TEST_F(DrawSettingsTest, SettingsReachTheChosenWriterAndALevelChoiceDoesNotStick) {
    DrawForm f;
    DrawSettingsLoad(f);
    f.chkKai = true;
    // An index into the level list, so 1 is "2 F" and both writers must end up with level 2.
    f.cmbKai = 1;
    f.txtChrSize = "2.5";
    f.txtChrW = "0.8";
    VQDxf d;
    jwcad j;
    // Runs output 0 (Jw_cad) and then 1 (DXF) on the same pair of writers, so each has had its
    // turn before the values are compared.
    for (int16_t out : {int16_t{0}, int16_t{1}}) {
        f.optOut = out;
        ASSERT_EQ(DrawSettingsSet(f, d, j), 1);
    }
    EXPECT_EQ(d.Kai(), 2);
    EXPECT_EQ(j.Kai(), 2);
    EXPECT_EQ(d.DrawScale(), 50);
    EXPECT_EQ(d.PaperSize(), 2);
    EXPECT_FLOAT_EQ(d.FontWidth(), 0.8f);         // DXF: the ratio itself
    EXPECT_FLOAT_EQ(j.FontWidth(), 0.8f * 2.5f);  // Jw_cad: ratio x height
    EXPECT_EQ(j.FontNo(), 3);
    EXPECT_EQ(d.GirdH(3), "240");
    // This cannot be txtMemB, which is 120: the width a beam is drawn with is set apart from the
    // width written in its label.
    EXPECT_FLOAT_EQ(d.DrawGirdB(), 150);
    // The writers still hold level 2 from the first pass, so the 0 below shows that the level is
    // also written when none is chosen.
    f.chkKai = false;
    for (int16_t out : {int16_t{0}, int16_t{1}}) {
        f.optOut = out;
        ASSERT_EQ(DrawSettingsSet(f, d, j), 1);
    }
    EXPECT_EQ(d.Kai(), 0);
    EXPECT_EQ(j.Kai(), 0);
    // Without beam widths the DXF labels carry no common width.
    f.chkMemB = false;
    // The loop above left optOut at 1, so this call sets the DXF writer.
    ASSERT_EQ(DrawSettingsSet(f, d, j), 1);
    EXPECT_EQ(d.GirdB(), "");
    EXPECT_EQ(d.GirdBDraw(), 0);
}

TEST_F(DrawSettingsTest, HardwareRecordsAreReadTolerantly) {
    struct Case {
        const char* line;
        bool ok;
        int16_t storey;
        int32_t column;
        const char* label;
    };
    // Blanks or commas part the fields. A quoted label keeps its comma, while an unquoted one ends
    // there: "ABC, rest" gives ABC. A missing label is accepted as empty, but a storey or column
    // that is missing, no number or too large refuses the line. Storey -1 passes, because range is
    // not the parser's concern; the label readers below drop what lies outside their arrays.
    const Case cases[] = {
        {" 1  12 HD-20", true, 1, 12, "HD-20"},  // as the hardware selection writes it
        {"2,3,\"S-15, ﾎｰﾙﾀﾞｳﾝ\"", true, 2, 3, "S-15, ﾎｰﾙﾀﾞｳﾝ"},
        {"2 , 3 , ABC, rest", true, 2, 3, "ABC"},
        {"-1  5  t", true, -1, 5, "t"},
        {"1 2", true, 1, 2, ""},
        {"x 1 a", false, 0, 0, ""},
        {"1", false, 0, 0, ""},
        {"", false, 0, 0, ""},
        {"1 99999999999999999999 a", false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        int16_t s = 0;
        int32_t col = 0;
        std::string label;
        ASSERT_EQ(ShdLineParse(c.line, s, col, label), c.ok) << c.line;
        // Nothing is promised about the three outputs of a refused line, so a caller has to look
        // at the result first.
        if (!c.ok) continue;
        EXPECT_EQ(s, c.storey) << c.line;
        EXPECT_EQ(col, c.column) << c.line;
        EXPECT_EQ(label, c.label) << c.line;
    }
    // The same line as the first case above plus its line end, so what is written here is known to
    // be readable.
    EXPECT_EQ(ShdFileRecord(1, 12, "HD-20"), " 1  12 HD-20\r\n");
}

TEST_F(DrawSettingsTest, HardwareLabelsKeepOnlyRecordsInsideTheArrays) {
    // The size of the column array sets which column numbers are kept: here 1 to 3.
    MemberArrayRedim(kind::kColm, 3);
    gModel.StoreyCount = 2;
    EXPECT_FALSE(FloorPlanLabelsRead(ShdPath()).Made()) << "made only when the file exists";
    EXPECT_TRUE(FoundationLabelsRead(ShdPath()).Made()) << "always made";
    // Of these lines two fit: storey 3 is above the two storeys, column 999 is past the array,
    // "junk" does not parse and column 0 lies before the first.
    WriteShd(ShdFileRecord(1, 1, "ﾎｰﾙﾀﾞｳﾝ金物 HD-15") + ShdFileRecord(2, 3, "S-25") +
             ShdFileRecord(3, 1, "above the roof") + ShdFileRecord(1, 999, "no such column") +
             "junk\r\n" + ShdFileRecord(1, 0, "column 0"));
    const HardwareLabels plan = FloorPlanLabelsRead(ShdPath());
    ASSERT_TRUE(plan.Made());
    EXPECT_EQ(plan.Columns(), 3);
    EXPECT_EQ(plan.At(1, 1), "ﾎｰﾙﾀﾞｳﾝ金物 HD-15");
    // At() takes column and then storey, the reverse of ShdFileRecord: the record (2, 3, "S-25")
    // is found at (3, 2).
    EXPECT_EQ(plan.At(3, 2), "S-25");
    // Asking for a storey outside the arrays gives an empty label and does not fail.
    EXPECT_EQ(plan.At(1, 3), "");
    // The foundation plan skips the column 999 record like the floor plan
    // instead of ending the drawing, and keeps the first wooden storey only.
    const HardwareLabels kiso = FoundationLabelsRead(ShdPath());
    EXPECT_EQ(kiso.FirstStorey(), 1);
    EXPECT_EQ(kiso.LastStorey(), 1);
    EXPECT_EQ(kiso.At(1, 1), "ﾎｰﾙﾀﾞｳﾝ金物 HD-15");
    // This record is in the file and in range for the floor plan, but storey 2 is not the
    // foundation's.
    EXPECT_EQ(kiso.At(3, 2), "");
    // A line that is not CP932 is skipped, the others still read.
    WriteFileBytes(ShdPath(), std::string(" 1  2 \x81\r\n") + ShdFileRecord(2, 2, "ok"));
    // 0x81 opens a double-byte character and the line ends before its second byte. The next record
    // still arrives, so one undecodable line does not spoil the rest.
    const HardwareLabels bad = FloorPlanLabelsRead(ShdPath());
    EXPECT_EQ(bad.At(1, 2), "");
    EXPECT_EQ(bad.At(2, 2), "ok");
}

TEST_F(DrawSettingsTest, ChosenOutputPathsAreCheckedAndRemembered) {
    // A name with kanji and a blank, so that both are tried on the way through the path check and
    // the settings.
    const std::string out = dir.File("図面 出力");
    fs::create_directories(out);
    struct Case {
        std::string path, want;
    };
    // The folder "sub" is never made, so ".." has to be resolved in the text of the path. The last
    // case resolves to the folder above, which is no file to write.
    const Case cases[] = {
        {out + "/plan.dxf", out + "/plan.dxf"},
        {out + "/sub/../plan.dxf", out + "/plan.dxf"},
        {"plan.dxf", ""},                 // not a full path
        {out + "/a\nb.dxf", ""},          // a control character
        {out, ""},                        // a folder
        {out + "/missing/plan.dxf", ""},  // no such folder
        {out + "/..", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DrawPathClean(c.path), c.want) << c.path;

    DrawForm f;
    DrawSettingsLoad(f);
    // Cancelled, asked again, then a file: the folder becomes the first folder.
    platform.fileDialogs->QueueAnswer(std::nullopt);
    // Messages and file dialogs have separate queues: this Yes meets the question that follows the
    // cancelled dialog, and the path below answers the dialog shown again.
    platform.messages->QueueAnswer(kResYes);
    platform.fileDialogs->QueueAnswer(out + "/plan.dxf");
    EXPECT_EQ(DrawFileNameGet(f), out + "/plan.dxf");
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "ｷｬﾝｾﾙされました\r\n再度実行しますか？");
    EXPECT_EQ(Asked()[0].title, "保存ﾌｧｲﾙ名の設定");
    // The folder alone is remembered, without the file name.
    EXPECT_EQ(platform.settings->Get("DXF", "InitDir"), out);
    ASSERT_EQ(platform.fileDialogs->asked().size(), 2u);
    EXPECT_EQ(platform.fileDialogs->asked()[0].title, "名前を付けて保存");
    // A later folder does not replace the first one; the work folder warns.
    platform.messages->Clear();
    platform.fileDialogs->QueueAnswer(dir.File("work/plan.dxf"));
    // The work folder brings a warning and no refusal: the path is returned as chosen.
    EXPECT_EQ(DrawFileNameGet(f), dir.File("work/plan.dxf"));
    EXPECT_EQ(platform.settings->Get("DXF", "InitDir"), out);
    EXPECT_EQ(platform.fileDialogs->asked().back().initialDir, out);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, WorkFolder +
                                   "に保存したﾌｧｲﾙは、次回起動時に消去されます。\r\n"
                                   "必要なら、移動しておいてください。");
    // Cancelled and not asked again: no path.
    platform.fileDialogs->QueueAnswer(std::nullopt);
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(DrawFileNameGet(f), "");
}

TEST_F(DrawSettingsTest, FrameLinesByAxisNumberOrPosition) {
    gModel.ModuleLength = 0.91f;
    gModel.XYBase = 1;
    // The axis positions depend on the module, so the module length and base are set before this
    // call; -1 is its success value.
    ASSERT_EQ(JikuModuleSet(-1), -1);
    DrawForm f;
    // An axis number may have a fraction: 1.82 + (2.5 - 1) x 0.91 = 3.185. The list keeps the
    // position, not the number.
    f.txtJiku = "2.5";
    ASSERT_TRUE(JikuLineAdd(f));
    // Axes 1, 2, 3 at 1.82, 2.73, 3.64 m: halfway between axes 2 and 3.
    EXPECT_EQ(f.lstJiku.back(), "X-3.185");
    f.optXY = 1;
    // Says how txtJiku is read: so far as an axis number, with 1 as a distance in metres from the
    // grid origin, and with 2 as a position to which no origin is added.
    f.chkOffSet = 1;
    f.txtJiku = "1.82";
    ASSERT_TRUE(JikuLineAdd(f));
    // The expected text is made from the same float sum, so rounding cannot make the two differ.
    EXPECT_EQ(f.lstJiku.back(), "Y-" + ShortestText(1.82f + gModel.AxisOrigin[1]));
    EXPECT_EQ(JikuCountLabel(f), "登録数： 2");
    // Left of the grid origin: refused.
    f.optXY = 0;
    f.chkOffSet = 2;
    f.txtJiku = ShortestText(gModel.AxisOrigin[0] - 0.5f);
    EXPECT_FALSE(JikuLineAdd(f));
    EXPECT_EQ(f.lstJiku.size(), 2u);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "通りの位置が不適当です。");
    EXPECT_EQ(Asked()[0].title, "軸組図作成");
}

// The floor-plan button: the completion message only after a written file.
class FusezuRunTest : public DrawSettingsTest {
protected:
    // Runs the floor plan with new writers, so nothing carries over from an earlier run. The busy
    // callback notes how many messages had been asked at each switch, which lets a test check the
    // order of the two.
    int16_t Run(DrawForm& f) {
        VQDxf d;
        jwcad j;
        DrawWriters w{d, j, [this](bool on) { busy.push_back({on, Asked().size()}); }, {}};
        return FusezuRun(f, w);
    }
    // The defaults and then a click on DXF, so chkKiso is off. chkSHD depends on the hardware file
    // at this moment: a test that wants the marks writes the file first.
    DrawForm DxfForm() {
        DrawForm f;
        DrawSettingsLoad(f);
        OutClick(f, 1);
        return f;
    }
    struct Busy {
        bool on;
        size_t messagesBefore;
    };
    std::vector<Busy> busy;
};

TEST_F(FusezuRunTest, WrittenPlanIsReportedAfterTheFileExists) {
    House();
    DrawForm f = DxfForm();
    const std::string file = dir.File("plan.dxf");
    platform.fileDialogs->QueueAnswer(file);
    EXPECT_EQ(Run(f), 1);
    EXPECT_EQ(Texts(), std::vector<std::string>{"伏図の作成を終了しました。"});
    EXPECT_TRUE(fs::exists(file));
    // Busy from the labels to just before the message.
    ASSERT_EQ(busy.size(), 2u);
    EXPECT_TRUE(busy[0].on);
    EXPECT_FALSE(busy[1].on);
    EXPECT_EQ(busy[1].messagesBefore, 0u);
}

TEST_F(FusezuRunTest, RefusalsAndFailuresAreNotReportedAsDone) {
    House();
    {
        // A zero column width: the writer's message stands alone.
        DrawForm f = DxfForm();
        f.txtColmB = "0";
        platform.fileDialogs->QueueAnswer(dir.File("zero.dxf"));
        EXPECT_EQ(Run(f), 0);
        EXPECT_EQ(Texts(), std::vector<std::string>{"梁描画巾または柱巾が０です。"});
        EXPECT_FALSE(fs::exists(dir.File("zero.dxf")));
    }
    {
        platform.messages->Clear();
        DrawForm f = DxfForm();
        // DrawSettingsSet throws on this text; the run catches the error and puts its reason on
        // the second line of the failure message.
        f.txtColmB = "abc";
        platform.fileDialogs->QueueAnswer(dir.File("abc.dxf"));
        EXPECT_EQ(Run(f), 0);
        EXPECT_EQ(Texts(),
                  std::vector<std::string>{"伏図の作成に失敗しました。\r\n型が一致しません。"});
        EXPECT_FALSE(fs::exists(dir.File("abc.dxf")));
    }
    {
        // A full disk: the failure and why, and no file.
        platform.messages->Clear();
        DrawForm f = DxfForm();
        const std::string file = dir.File("full.dxf");
        platform.fileDialogs->QueueAnswer(file);
        // A value the run is not expected to give, so the 0 below must have come from inside the
        // limited call.
        int16_t r = -9;
        // A cap of 2000 bytes on file size plays the full disk: writing starts and then fails part
        // of the way.
        WithFileSizeLimit(2000, [&] { r = Run(f); });
        EXPECT_EQ(r, 0);
        ASSERT_EQ(Asked().size(), 1u);
        EXPECT_EQ(Asked()[0].text.rfind("伏図の作成に失敗しました。\r\n", 0), 0u)
            << Asked()[0].text;
        // The wording of the reason is left open; there must just be something after the heading.
        EXPECT_GT(Asked()[0].text.size(), std::string("伏図の作成に失敗しました。\r\n").size());
        // The part already written must not stay behind as if it were a drawing.
        EXPECT_FALSE(fs::exists(file));
    }
}

TEST_F(FusezuRunTest, MissingHardwareFileAsksWhetherToGoOnWithout) {
    House();
    DrawForm f = DxfForm();
    // Loading ticked this because there is no hardware file; clearing it asks for hardware that is
    // not there and so brings the question.
    f.chkSHD = false;
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(Run(f), 0);
    EXPECT_FALSE(f.chkSHD);
    EXPECT_TRUE(platform.fileDialogs->asked().empty()) << "No changes nothing";
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(
        Asked()[0].text,
        "金物ﾌｧｲﾙがありません。\r\n一貫計算をしてから実行ください。\r\n金物の出力を省略しますか ?");
    EXPECT_EQ(Asked()[0].title, "伏図作成");

    platform.messages->Clear();
    platform.messages->QueueAnswer(kResYes);
    const std::string file = dir.File("plan.dxf");
    platform.fileDialogs->QueueAnswer(file);
    EXPECT_EQ(Run(f), 1);
    // Yes is kept in the form as the tick for leaving hardware out.
    EXPECT_TRUE(f.chkSHD);
    const DxfReadBack r = EzdxfRead(file);
    ASSERT_TRUE(r.ok) << r.failure;
    // With start position 0, rfind finds the text at the very beginning or not at all, so this
    // tests for a prefix.
    for (const DxfEntityRead& e : r.entities) EXPECT_NE(e.layer.rfind("SHD", 0), 0u) << e.layer;
    // The layer table is checked as well, since a layer could be declared without anything drawn
    // on it.
    for (const std::string& l : r.layers) EXPECT_EQ(l.rfind("SHD", 0), std::string::npos) << l;
}

// The foundation-plan button: the same rules as the floor plan's, its own
// texts and labels.
TEST_F(FusezuRunTest, FoundationPlanButtonWritesItsOwnFile) {
    House();
    // House() has a beam on level 2 only; this one lies on level 1, under the two columns.
    Put(kind::kGird, 1, {Rec(0.91f, 0.91f, 2.73f, 0.91f)});
    // Column 2 of storey 2 is not the foundation's.
    WriteShd(ShdFileRecord(1, 1, "CP-T/HD-20") + ShdFileRecord(1, 2, "HD-25/HD-25") +
             ShdFileRecord(2, 2, "HD-30/HD-30"));
    DrawForm f = DxfForm();
    ASSERT_FALSE(f.chkSHD);
    EXPECT_TRUE(f.KisoFuseEnabled()) << "DXF unticks the same-file box";
    const std::string file = dir.File("kiso.dxf");
    platform.fileDialogs->QueueAnswer(file);
    std::vector<std::string> said;
    VQDxf d;
    jwcad j;
    // Either callback may be empty: here it is the busy one, in Run() the progress text.
    DrawWriters w{d, j, {}, [&](const std::string& t) { said.push_back(t); }};
    EXPECT_EQ(KisoFuseRun(f, w), 1);
    EXPECT_EQ(Texts(), std::vector<std::string>{"基礎伏図の作成を終了しました。"});
    // The empty text at the end clears the progress line.
    EXPECT_EQ(said, (std::vector<std::string>{"基礎伏図を作成しています。", ""}));
    const DxfReadBack r = EzdxfRead(file);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_TRUE(r.errors.empty());
    EXPECT_TRUE(r.HasLayer("FG-0"));
    // House() does have a beam on level 2, so a missing layer shows that the floor plan stayed out
    // of this file.
    EXPECT_FALSE(r.HasLayer("HARI-2"));
    // The labels of the first wooden storey: the foot part of each column.
    std::vector<std::string> texts = r.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "HD-20"), 1);
    // Both sides of the slash name the same part, so a count of 1 proves that just the foot side
    // is written.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "HD-25"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "HD-30"), 0);

    // A zero stem-wall width: the writer's message stands alone, no file.
    platform.messages->Clear();
    f.txtKisoB = "0";
    platform.fileDialogs->QueueAnswer(dir.File("zero.dxf"));
    EXPECT_EQ(KisoFuseRun(f, w), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"基礎立ち上がり巾が０です。"});
    EXPECT_FALSE(fs::exists(dir.File("zero.dxf")));
    // A width that is not a number ends the run with the conversion error.
    platform.messages->Clear();
    f.txtKisoB = "abc";
    platform.fileDialogs->QueueAnswer(dir.File("abc.dxf"));
    EXPECT_EQ(KisoFuseRun(f, w), 0);
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"基礎伏図の作成に失敗しました。\r\n型が一致しません。"});
    EXPECT_FALSE(fs::exists(dir.File("abc.dxf")));
}

TEST_F(FusezuRunTest, FloorPlanRunNamesEachLevelAndTheFoundation) {
    House();
    DrawForm f = DxfForm();
    // The click on DXF in DxfForm() took the tick away; set again by hand, it puts the foundation
    // into the same file.
    f.chkKiso = true;
    platform.fileDialogs->QueueAnswer(dir.File("plan.dxf"));
    std::vector<std::string> said;
    VQDxf d;
    jwcad j;
    DrawWriters w{d, j, {}, [&](const std::string& t) { said.push_back(t); }};
    EXPECT_EQ(FusezuRun(f, w), 1);
    // The foundation comes first, then the levels from 1 up to 3, the top of storey 2.
    EXPECT_EQ(said, (std::vector<std::string>{
                        "基礎伏図を作成しています。", "1 階 伏図を作成しています。",
                        "2 階 伏図を作成しています。", "3 階 伏図を作成しています。", ""}));
}

// A work file that is missing, empty or cut short: both plans are written,
// the marks of the whole records only.
TEST_F(FusezuRunTest, MissingEmptyOrCutHardwareFile) {
    House();
    Put(kind::kGird, 1, {Rec(0.91f, 0.91f, 2.73f, 0.91f)});
    const std::string whole = Utf8ToCp932(ShdFileRecord(1, 1, "CP-T/HD-20")).text;
    // The second record cut inside a double-byte character, the third
    // after its storey.
    const std::string second = Utf8ToCp932(ShdFileRecord(1, 2, "HD-15/金物")).text;
    // The record ends in a two-byte character and CRLF, four bytes in all. Dropping three leaves
    // the first byte of that character; the new line end closes the broken line and " 1" is left
    // as a storey without a column.
    const std::string cut = whole + second.substr(0, second.size() - 3) + "\r\n 1";
    // Makes sure that the cut really falls inside a character; otherwise the case would test
    // nothing.
    ASSERT_FALSE(Cp932ToUtf8(second.substr(0, second.size() - 3)).ok);
    struct Case {
        const char* what;
        const char* bytes;  // null: no file
        size_t foundationMarks;
    };
    const Case cases[] = {{"missing", nullptr, 0}, {"empty", "", 0}, {"cut", cut.c_str(), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without the file of the one before; removing a file that is not there
        // is no error.
        fs::remove(ShdPath());
        if (c.bytes) WriteFileBytes(ShdPath(), c.bytes);
        for (const bool foundation : {false, true}) {
            platform.messages->Clear();
            DrawForm f = DxfForm();
            // Cleared in each case, because loading ticks it when the file is missing and no
            // hardware would then be asked for.
            f.chkSHD = false;
            f.chkKiso = false;
            // Only a missing file brings the question. An empty one counts as present, so no
            // answer is queued for it.
            if (!c.bytes) platform.messages->QueueAnswer(kResYes);
            const std::string file = dir.File(foundation ? "kiso.dxf" : "plan.dxf");
            platform.fileDialogs->QueueAnswer(file);
            VQDxf d;
            jwcad j;
            DrawWriters w{d, j, {}, {}};
            EXPECT_EQ(foundation ? KisoFuseRun(f, w) : FusezuRun(f, w), 1);
            ASSERT_FALSE(Asked().empty());
            // The last message, because with a missing file the question about it comes first.
            EXPECT_EQ(Asked().back().text,
                      foundation ? "基礎伏図の作成を終了しました。" : "伏図の作成を終了しました。");
            if (!c.bytes) {
                EXPECT_EQ(Asked()[0].title, foundation ? "基礎伏図作成" : "伏図作成");
            }
            const DxfReadBack r = EzdxfRead(file);
            ASSERT_TRUE(r.ok) << r.failure;
            EXPECT_TRUE(r.errors.empty());
            const std::vector<std::string> texts = r.Texts();
            size_t circles = 0;
            for (const DxfEntityRead& e : r.entities)
                circles += e.type == "CIRCLE" && e.layer.rfind("SHD-", 0) == 0;
            if (foundation) {
                // One whole record is drawn as two circles: 2 x 1 for the cut file, 2 x 0 for the
                // others.
                EXPECT_EQ(circles, 2 * c.foundationMarks);
                EXPECT_EQ(std::count(texts.begin(), texts.end(), "HD-20"),
                          static_cast<long>(c.foundationMarks));
            } else {
                // The floor plan: the whole record of storey 1 only.
                EXPECT_EQ(circles, c.foundationMarks ? 2u : 0u);
                // The floor plan writes the label as HardwareLabelText gives it for a plan other
                // than the foundation's, where the foundation plan has "HD-20" alone.
                EXPECT_EQ(std::count(texts.begin(), texts.end(),
                                     HardwareLabelText("CP-T/HD-20", "notkiso", "")),
                          static_cast<long>(c.foundationMarks));
            }
        }
    }
}

}  // namespace
}  // namespace zel::test
