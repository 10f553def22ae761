// The command frame, the edit and tool menus and the upper toolbar.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "cadin_fixture.h"
#include "member_builders.h"
#include "model/model_store.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"

namespace zel::test {
namespace {

// The tests drive the main window w through its menu and toolbar handlers, with each dialog they
// need replaced by a callback that makes the user's change and returns the result. Callbacks and
// message answers must be in place before the click, because the command uses them while it runs.
// The outcome is then read from the "cmd" panel, the undo record, the global model, the recorded
// messages and the backup file on disk. Every test starts from an opened project whose changed
// state has been set back to 0, unless it opens another one itself.
class CommandTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        Open("project/type4.vqh");
        // Cleared after the opening, so that a state other than 0 later on comes from the command
        // under test.
        gModel.DataChangedState = 0;
    }
    // Whether a backup point wrote the backup file since the last look.
    bool BackupTaken() {
        // Looking uses the backup up: the file is removed, so a second call answers false until
        // another backup is written. A test therefore calls this once before its command to drop
        // an earlier backup. Removing a file that is not there does no harm.
        const std::string file = w->BackUpFileName();
        const bool taken = std::filesystem::exists(file);
        std::filesystem::remove(file);
        return taken;
    }
    const std::string& Cmd() const { return w->ui.Panel("cmd"); }
    // The cast is to a reference, so it throws std::bad_cast if another kind of answer window is
    // installed, rather than giving a null to follow.
    RecordingAnswerWindow& AnswerLog() { return dynamic_cast<RecordingAnswerWindow&>(Answers()); }
};

TEST_F(CommandTest, DialogClosedUnchangedRegistersNoUndo) {
    for (int16_t index : {0, 1}) {
        BackupTaken();
        w->mnuEditSub_Click(index);
        // The backup is written even though the dialog then changes nothing. A backup file on disk
        // thus does not mean that an undo is offered; that is decided after the dialog has closed.
        EXPECT_TRUE(BackupTaken()) << index;
        EXPECT_EQ(Cmd(), "") << index;
        EXPECT_EQ(gModel.DataChangedState, 0) << index;
        EXPECT_EQ(w->EditMode(), 1) << index;  // the canvas is awake again
        EXPECT_TRUE(w->SaveTimer().Enabled()) << index;
    }
}

// A core without its window has none of the dialogs: every command that
// opens one ends without a change, the canvas awake and the menus on.
TEST_F(CommandTest, CommandsWithoutTheirDialogsChangeNothing) {
    w->dialogs = CadInDialogs{};
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"design conditions", [this] { w->mnuEditSub_Click(1); }},
        {"projected areas", [this] { w->mnuEditSub_Click(2); }},
        {"wall move", [this] { w->mnuEditSub_Click(4); }},
        {"database", [this] { w->mnuToolSub_Click(0); }},
        {"bearing walls", [this] { w->mnuToolSub_Click(1); }},
        {"beam table", [this] { w->mnuToolSub_Click(9); }},
        {"colours", [this] { w->mnuToolSub_Click(10); }},
        {"options", [this] { w->mnuToolSub_Click(13); }},
    };
    // The commands run one after another in the same window, so a canvas left asleep or a menu
    // left greyed by one can also upset those after it.
    for (const auto& [name, run] : commands) {
        EXPECT_NO_THROW(run()) << name;
        EXPECT_EQ(gModel.DataChangedState, 0) << name;
        EXPECT_EQ(w->EditMode(), 1) << name;
        EXPECT_TRUE(Menu("mnuFile").enabled) << name;
        EXPECT_EQ(Cmd(), "") << name;
    }
}

TEST_F(CommandTest, ChangedDialogRegistersTheUndoUnderItsTitle) {
    // A real change: the project's name differs from the stored one.
    w->dialogs.gene = [] {
        Document()->Gene()->Project("改名邸");
        return int16_t{1};
    };
    // Member design is switched on first. Without this the last check could pass on an item that
    // had been grey all along.
    w->CalcEnabledSet(-1, -1, 0);
    ASSERT_TRUE(Menu("mnuCalcMember(0)").enabled);
    w->mnuEditSub_Click(0);
    EXPECT_EQ(Cmd(), "一般事項(元に戻す)");
    EXPECT_EQ(w->cmdUndo.kind, 1);
    EXPECT_EQ(w->ui.Button(UiBar::kToolbar1, "undo")->tooltip, "一般事項(元に戻す)");
    EXPECT_EQ(gModel.DataChangedState, 2);
    EXPECT_FALSE(Menu("mnuCalcMember(0)").enabled);  // member design needs a new calculation
}

TEST_F(CommandTest, FailedBackupLeavesTheChangeWithoutUndo) {
    // Neither the stored folder nor the default one can hold the backup.
    WriteFileBytes(dir.File("plain"), "");
    // The parent of this folder is a plain file, so the folder cannot be created whatever the
    // permissions are.
    start.defaultBackUpFolder = dir.File("plain") + "/backup";
    platform.settings->Save("File", "BackUpPath", dir.File("gone"));
    // The window is dropped so that Open builds a new one, which starts with the two folders set
    // above.
    w.reset();
    Open("project/type4.vqh");
    w->dialogs.designConditions = [] {
        Document()->Gene()->Project("改名邸");
        return int16_t{1};
    };
    w->mnuEditSub_Click(1);
    EXPECT_EQ(Cmd(), "");
    // The edit stays and still counts as a change to save; the failed backup costs only the way
    // back.
    EXPECT_EQ(gModel.DataChangedState, 2);
}

TEST_F(CommandTest, IrregularPlanSwitchedOffWithoutZonesClearsMasksUnasked) {
    gModel.ZoningSetting = 1;
    // The last value is the zone the wall belongs to, 2 here. No zone record exists in this test,
    // so the mask has nothing to refer to and is cleared to 0 without a question.
    MemberSet(kind::kEwall, 1, 1, MemberRec{1, 1, 3, 1, 0, 0, 0, 0, 0, 2});
    w->dialogs.designConditions = [] {
        gModel.ZoningSetting = 0;
        return int16_t{1};
    };
    w->mnuEditSub_Click(1);
    MemberRec r;
    MemberGet(kind::kEwall, 1, 1, r);
    EXPECT_EQ(r.zone, 0);
    EXPECT_TRUE(platform.messages->asked().empty());
}

TEST_F(CommandTest, IrregularPlanSwitchedOffWithZonesAsksAndCancelRestores) {
    gModel.ZoningSetting = 1;
    // With a zone defined, switching the setting off would lose the user's input, and this is what
    // brings up the question.
    gModel.ZoneRecordCount = 1;
    MemberSet(kind::kZoning, 1, 1, MemberRec{1, 1, 5, 5, 0, 0, 0, 0, 0, 1});
    MemberSet(kind::kEwall, 1, 1, MemberRec{1, 1, 3, 1, 0, 0, 0, 0, 0, 2});
    w->dialogs.designConditions = [] {
        gModel.ZoningSetting = 0;
        return int16_t{1};
    };
    platform.messages->QueueAnswer(kResCancel);
    w->mnuEditSub_Click(1);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].title, "不整形設定解除");
    // The dialog had already set this to 0, so cancelling has to put the 1 back as well as leave
    // the wall in its zone 2.
    EXPECT_EQ(gModel.ZoningSetting, 1);
    MemberRec r;
    MemberGet(kind::kEwall, 1, 1, r);
    EXPECT_EQ(r.zone, 2);
}

TEST_F(CommandTest, QuasiWallEditorRefusedForTypeOneBeforeAnyBackup) {
    Open("project/type1.zah");
    BackupTaken();
    bool opened = false;
    w->dialogs.specEditor = [&opened](int16_t) {
        opened = true;
        return SpecEditorResult{};
    };
    w->mnuToolSub_Click(2);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "VEDODIZAのﾌﾟﾛｼﾞｪｸﾄでは編集できません。");
    // The refusal has to come ahead of both the backup point and the dialog, so neither may have
    // happened.
    EXPECT_FALSE(BackupTaken());
    EXPECT_FALSE(opened);
}

TEST_F(CommandTest, SpecificationEditorsRegisterByTheirResult) {
    const std::string undoFile = dir.File("backup.vqh");
    WriteFileBytes(undoFile, "VQWOOD =VQWOOD\r\n");
    struct Case {
        SpecEditorResult result;
        bool registered;
    };
    // A first or third value other than 0 registers the undo by itself, as 3 and 2 do here. With
    // both at 0 the path decides: the file written above is accepted, while small.vdb is not,
    // although the database command further down takes it.
    for (const Case& k :
         {Case{{0, "", 0}, false}, Case{{3, "", 0}, true}, Case{{0, "", 2}, true},
          Case{{0, undoFile, 0}, true}, Case{{0, dir.File("small.vdb"), 0}, false}}) {
        // The title of the case before would otherwise stay in the panel, and the last case, which
        // expects it empty, would fail.
        w->CmdUndoClear();
        w->dialogs.specEditor = [&k](int16_t) { return k.result; };
        w->mnuToolSub_Click(1);
        EXPECT_EQ(Cmd(), k.registered ? "耐力壁仕様設定(元に戻す)" : "") << k.result.endType;
    }
    // With no project the editors open without a backup point.
    w.reset();
    // The project type is a global that outlives the window, so it has to be set back by hand
    // before the new window loads.
    CurrentAppType = 0;
    Load();
    BackupTaken();
    w->mnuToolSub_Click(3);
    EXPECT_FALSE(BackupTaken());
}

TEST_F(CommandTest, PlaneMultiplierItemOnlyWakesTheCanvas) {
    // The canvas is put to sleep first, so that the 1 read afterwards is the command's doing.
    w->EditMode(0);
    w->mnuToolSub_Click(8);
    EXPECT_EQ(w->EditMode(), 1);
    EXPECT_FALSE(BackupTaken());
    EXPECT_EQ(Cmd(), "");
    EXPECT_TRUE(platform.messages->asked().empty());
}

TEST_F(CommandTest, MemberButtonClearsBothUndoLevels) {
    // The two levels are kept apart: the undo of a whole command, shown in the panel, and the
    // history of single edits. One entry goes into each, and choosing a member kind must drop
    // both.
    w->ReUndoCmdSet("軸間設定", 1);
    UndoPush("1/2,3", "1/2,4");
    w->Toolbar1_ButtonClick("hari");
    EXPECT_EQ(Cmd(), "");
    EXPECT_EQ(TheEditHistory().count(), 0);
    EXPECT_EQ(w->Member(), kind::kGird);
    EXPECT_TRUE(Pressed(UiBar::kToolbar1, "hari"));
    EXPECT_FALSE(Pressed(UiBar::kToolbar1, "eyuka"));
}

TEST_F(CommandTest, WallMultiplierListEndsTheCommand) {
    // A bearing wall of multiplier 5 and the quasi-bearing wall along it of 2.5.
    VQEJiku& walls = *Document()->VIVozorud();
    walls.BraceListSet(0, "構造用合板,5,0,0,1,合板 9mm");
    walls.HinBraceList(0, "構造用合板 固定,2.5,1,構造用合板,0,-1,-1");
    walls.CalcPEwall(1);
    // The count taken right after the list entry was added serves as the number of that entry.
    // Both walls run from (1, 1) to (3, 1), so their multipliers add up: 5 + 2.5 = 7.5, which is
    // over the limit of 7.0.
    Put(kind::kEwall, 1, {Rec(1, 1, 3, 1, walls.BraceCount())});
    Put(kind::kPEwall, 1, {Rec(1, 1, 3, 1, walls.HinBraceCount())});
    const std::string list = "壁倍率が 7.0 超の耐力壁\r\n1F 耐力壁No.1(5) + 準耐力壁No.1(2.5)\r\n";
    bool opened = false;
    w->dialogs.housingWallMove = [&opened] {
        opened = true;
        return true;
    };
    for (int16_t index : {2, 4}) {
        AnswerLog().shown.clear();
        w->mnuEditSub_Click(index);
        ASSERT_EQ(AnswerLog().shown.size(), 1u) << index;
        EXPECT_EQ(AnswerLog().shown[0].caption, "壁倍率7.0超のチェック");
        EXPECT_EQ(AnswerLog().shown[0].text, list);
    }
    // Asked after both rounds: the list ended each command before its backup point and before its
    // dialog.
    EXPECT_FALSE(BackupTaken());
    EXPECT_FALSE(opened);
    EXPECT_TRUE(Menu("mnuFile").enabled);
    // General items and design conditions have no such guard.
    w->mnuEditSub_Click(0);
    EXPECT_TRUE(BackupTaken());
}

TEST_F(CommandTest, ProjectedAreaCommandOpensTheWindForm) {
    // A value the form is not expected to pass, so a form that never opened cannot be taken for
    // mode 1.
    int16_t shownMode = -9;
    w->dialogs.windForm = [&shownMode](int16_t mode) { shownMode = mode; };
    w->mnuEditSub_Click(2);
    EXPECT_EQ(shownMode, 1);
    EXPECT_TRUE(Pressed(UiBar::kToolbar2, "point"));
    EXPECT_FALSE(Menu("mnuFile").enabled);  // the modeless form keeps the menus off
    EXPECT_EQ(gModel.TopStorey, gModel.StoreyCount);
}

TEST_F(CommandTest, ProjectedAreaCheckFindingsAreShownBeforeTheForm) {
    // The fixture has no walls: every storey is reported; no outline can be
    // open, so the form comes after the findings — on はい only: the
    // question's いいえ leaves the form closed, though the findings do not
    // stop it of themselves.
    for (const int answer : {kResNo, kResYes}) {
        SCOPED_TRACE(answer == kResYes ? "はい" : "いいえ");
        // Both answers are tried in one window, so the flag, the tick, the menus and the recorded
        // texts are set back before each round.
        Document()->Rei46()->MitukeCalcFlag(0);
        w->ui.MenuChecked("mnuToolsDataCheck(9)", false);
        w->MenuEnabled(-1);
        platform.messages->Clear();
        AnswerLog().shown.clear();
        bool shown = false;
        w->dialogs.windForm = [&shown](int16_t) { shown = true; };
        platform.messages->QueueAnswer(answer);
        w->mnuEditSub_Click(2);
        ASSERT_GE(platform.messages->asked().size(), 1u);
        EXPECT_EQ(platform.messages->asked()[0].title, "見付面積・風圧力データチェック");
        // A finding may be told in a message box or in the answer window, so the texts of both are
        // joined before the search.
        std::string findings;
        for (const auto& b : platform.messages->asked()) findings += b.text;
        for (const auto& a : AnswerLog().shown) findings += a.text;
        EXPECT_NE(findings.find("1階の壁ﾃﾞｰﾀが設定されていますでしょうか"), std::string::npos)
            << findings;
        EXPECT_EQ(shown, answer == kResYes);
        EXPECT_EQ(Menu("mnuToolsDataCheck(9)").checked, answer == kResYes);
        // Declined: the menus are back and the canvas awake.
        if (answer == kResNo) {
            EXPECT_TRUE(Menu("mnuFile").enabled);
            EXPECT_EQ(w->EditMode(), 1);
        }
    }
}

TEST_F(CommandTest, ProjectedAreaRefusedOverUnsetZonesLeavesTheProjectUnchanged) {
    // Zoned members without their zone; the flag of the projected areas is
    // 0 in the file already.
    w.reset();
    Open("roundtrip/type4_3f.vqh");
    // Cleared after the opening, so that the 0 at the end shows that the refused command marked
    // nothing as modified. Even writing the same value again could set the mark.
    Document()->AllClassModify(0);
    ASSERT_EQ(Document()->Rei46()->MitukeCalcFlag(), 0);
    platform.messages->QueueAnswer(kResNo);
    w->mnuEditSub_Click(2);
    ASSERT_GE(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].title, "見付用データｿﾞｰﾝ区分確認");
    EXPECT_EQ(Document()->AllClassModify(), 0);
}

TEST_F(CommandTest, DatabaseEditorOfTheProjectRegistersItsUndo) {
    w->dialogs.databaseEditor = [this] { return DatabaseEditResult{dir.File("small.vdb"), true}; };
    w->mnuToolSub_Click(0);
    EXPECT_EQ(Cmd(), "ﾃﾞｰﾀﾍﾞｰｽ(元に戻す)");
    EXPECT_EQ(w->cmdUndo.kind, 4);
    EXPECT_EQ(w->cmdUndo.backupPath, dir.File("small.vdb"));
    w->CmdUndoClear();
    // Only the path differs from the first run, so the true in the result is not enough to
    // register an undo.
    w->dialogs.databaseEditor = [this] { return DatabaseEditResult{dir.File("none.vdb"), true}; };
    w->mnuToolSub_Click(0);
    EXPECT_EQ(Cmd(), "");
}

TEST_F(CommandTest, OptionsReadTheBackupSettingsAgain) {
    w->dialogs.options = [this] {
        // The dialog writes to the stored settings alone and leaves the window's own values as
        // they are; the command has to read them again once the dialog has closed.
        platform.settings->Save("File", "BackUpTime", "25");
        platform.settings->Save("File", "BackUpPath", dir.path());
    };
    w->mnuToolSub_Click(13);
    EXPECT_EQ(w->BackUpTime(), 25);
    EXPECT_EQ(w->BackUpPath(), dir.path());
}

TEST_F(CommandTest, StoreyButtonsSwitchTheLevel) {
    w->Toolbar1_ButtonClick("2f");
    EXPECT_EQ(w->KaiNo(), 2);
    w->Toolbar1_ButtonClick("rf");
    // The level of this button is 4, not the 3 that would follow 2f.
    EXPECT_EQ(w->KaiNo(), 4);
    EXPECT_TRUE(Pressed(UiBar::kToolbar1, "rf"));
}

// Each storey and member-kind button has its menu item: shown and greyed
// with the button, doing what a click on it does, and nothing while the
// button cannot be clicked.
TEST_F(CommandTest, StoreyAndKindMenuItemsFollowTheirButtons) {
    // Four storey buttons and thirty-two member kinds. A button added to the table changes this
    // sum.
    ASSERT_EQ(ButtonMenus().size(), 4u + 32u);
    for (const ButtonMenu& m : ButtonMenus()) {
        const UiButton* b = w->ui.Button(UiBar::kToolbar1, m.key);
        ASSERT_NE(b, nullptr) << m.key;
        EXPECT_EQ(Menu(m.menu).visible, b->visible) << m.key;
        EXPECT_EQ(Menu(m.menu).enabled, b->enabled) << m.key;
    }
    w->MenuClick(ButtonMenuOf("2f"));
    EXPECT_EQ(w->KaiNo(), 2);
    EXPECT_TRUE(Pressed(UiBar::kToolbar1, "2f"));
    w->MenuClick(ButtonMenuOf("hari"));
    EXPECT_EQ(w->Member(), kind::kGird);
    EXPECT_TRUE(Pressed(UiBar::kToolbar1, "hari"));
    // A button taken away or greyed takes its item along.
    w->ui.ButtonVisible(UiBar::kToolbar1, "hasira", false);
    EXPECT_FALSE(Menu(ButtonMenuOf("hasira")).visible);
    // The click on the hidden item must be ignored, so the kind is still the one chosen through
    // hari above. The greyed 1f below is tried in the same way against storey 2.
    w->MenuClick(ButtonMenuOf("hasira"));
    EXPECT_EQ(w->Member(), kind::kGird);
    w->ui.ButtonEnabled(UiBar::kToolbar1, "1f", false);
    EXPECT_FALSE(Menu(ButtonMenuOf("1f")).enabled);
    w->MenuClick(ButtonMenuOf("1f"));
    EXPECT_EQ(w->KaiNo(), 2);
}

TEST_F(CommandTest, EndingAnUnchangedProjectAsksNothing) {
    bool ended = false;
    // The callback only notes the call, so the test program itself goes on. No question is
    // expected because the set-up left the changed state at 0.
    w->view.endProgram = [&ended] { ended = true; };
    w->MenuClick("mnuFileSaveEnd(1)");
    EXPECT_TRUE(ended);
    EXPECT_TRUE(platform.messages->asked().empty());
}

}  // namespace
}  // namespace zel::test
