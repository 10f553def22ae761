// The backup file, the one-step command undo and the undo and redo of
// single edits, through the main window's core.
#include <gtest/gtest.h>

#include <filesystem>

#include "cadin_fixture.h"
#include "common/apptype.h"
#include "member_builders.h"
#include "model/member_text.h"
#include "model/model_store.h"
#include "model/vqcad.h"
#include "platform/timer.h"
#include "project/vqgene.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// A member with its first property 1 (0 for columns).
MemberRec Beam(float x1, float y1, float x2, float y2, float p1 = 1) {
    return Rec(x1, y1, x2, y2, p1);
}

// One line of an edit-history text: kind "/" the record line.
std::string EntryLine(int kind, int16_t level, int32_t no, const MemberRec& r) {
    return std::to_string(kind) + "/" + MemberText(level, no, r);
}

class UndoTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        Open("project/type4.vqh");
        gModel.DataChangedState = 0;
    }
    const std::string& Cmd() const { return w->ui.Panel("cmd"); }
    bool ButtonEnabled(const std::string& key) const {
        return w->ui.Button(UiBar::kToolbar1, key)->enabled;
    }
    // A general-items "dialog" that adds one beam on level 2.
    void GeneAddsBeam(float x) {
        w->dialogs.gene = [x] {
            MemberSet(kind::kGird, 2, MemberNextNo(kind::kGird, 2), Beam(x, 0.91f, x, 2.73f));
            return int16_t{1};
        };
    }
    int32_t BeamAt(float x, int level = 2) {
        return MemberSameFind(kind::kGird, level, Beam(x, 0.91f, x, 2.73f));
    }
};

TEST_F(UndoTest, BackupFileByTypeAndFolder) {
    const std::string folder = dir.File("backup");
    struct Case {
        int16_t type;
        std::string name;
    };
    for (const Case& c :
         {Case{kAppVedodiza, "バックアップ.zah"}, Case{kAppQWood, "バックアップ.vqh"},
          Case{kAppVivozorud, "バックアップ.hai"}, Case{kAppVqwood, "バックアップ.vqh"},
          Case{kAppNone, ""}}) {
        CurrentAppType = c.type;
        EXPECT_EQ(w->BackUpFileName(), c.name.empty() ? "" : folder + "/" + c.name) << c.type;
    }
    CurrentAppType = kAppVqwood;

    // A stored folder that was deleted: the default folder takes the backup.
    const std::string stored = dir.File("stored");
    fs::create_directories(stored);
    platform.settings->Save("File", "BackUpPath", stored);
    w.reset();
    Open("project/type4.vqh");
    EXPECT_EQ(w->BackUpFileName(), stored + "/バックアップ.vqh");
    fs::remove_all(stored);
    ASSERT_TRUE(w->BackUpSave(""));
    EXPECT_TRUE(fs::exists(folder + "/バックアップ.vqh"));
    // With no type chosen nothing is written.
    CurrentAppType = kAppNone;
    EXPECT_FALSE(w->BackUpSave("x"));
    EXPECT_EQ(Cmd(), "");
}

TEST_F(UndoTest, OnlyTheSecondOfTwoCommandsIsUndoneToItsOwnStart) {
    const std::string project = Document()->FileName();
    GeneAddsBeam(1.82f);
    w->mnuEditSub_Click(0);
    EXPECT_EQ(Cmd(), "一般事項(元に戻す)");
    ASSERT_NE(BeamAt(1.82f), 0);

    // The second command starts on storey 2 with beams chosen.
    w->KaiChange(2);
    w->Toolbar1_ButtonClick("hari");
    w->CalcFlag(110);
    GeneAddsBeam(3.64f);
    w->mnuEditSub_Click(0);
    ASSERT_NE(BeamAt(3.64f), 0);
    EXPECT_EQ(w->cmdUndo.kind, 1);
    EXPECT_TRUE(ButtonEnabled("undo"));
    EXPECT_EQ(w->ui.Button(UiBar::kToolbar1, "undo")->tooltip, "一般事項(元に戻す)");

    w->Toolbar1_ButtonClick("undo");
    // The second command's backup holds the first one's beam, not its own.
    EXPECT_NE(BeamAt(1.82f), 0);
    EXPECT_EQ(BeamAt(3.64f), 0);
    EXPECT_EQ(Cmd(), "");
    EXPECT_FALSE(ButtonEnabled("undo"));
    EXPECT_EQ(w->CalcFlag(), 0);
    EXPECT_EQ(w->KaiNo(), 2);
    EXPECT_EQ(w->Member(), kind::kGird);
    EXPECT_EQ(Document()->FileName(), project);
    EXPECT_NE(w->ui.Caption().find(CaptionPath(project)), std::string::npos) << w->ui.Caption();
    EXPECT_EQ(w->ui.Caption().find("バックアップ"), std::string::npos);
    // What is shown is not what the project file holds: ending asks.
    EXPECT_EQ(gModel.DataChangedState, 2);
    // Nothing left to take back.
    w->ReUndoCmdExec();
    EXPECT_NE(BeamAt(1.82f), 0);
}

// OK in a dialog marks the project changed only when what the file stores
// differs; the Edit menu's undo (Ctrl+Z) follows the toolbar's button.
TEST_F(UndoTest, OkWithoutAnEditLeavesTheProjectUnchanged) {
    struct Case {
        const char* what;
        int16_t item;
        bool edits;
    } cases[] = {{"general items, looked at", 0, false},
                 {"design conditions, looked at", 1, false},
                 {"general items, a beam added", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gModel.DataChangedState = 0;
        w->CmdUndoClear();
        if (c.edits) {
            GeneAddsBeam(1.82f);
        } else {
            w->dialogs.gene = [] { return int16_t{1}; };
        }
        w->dialogs.designConditions = [] { return int16_t{1}; };
        w->mnuEditSub_Click(c.item);
        EXPECT_EQ(gModel.DataChangedState, c.edits ? 2 : 0);
        EXPECT_EQ(ButtonEnabled("undo"), c.edits);
        EXPECT_EQ(Menu("mnuEditUndo").enabled, c.edits);
    }
    // The keyboard's undo takes the beam back as the button would.
    ASSERT_NE(BeamAt(1.82f), 0);
    w->MenuClick("mnuEditUndo");
    EXPECT_EQ(BeamAt(1.82f), 0);
    EXPECT_FALSE(Menu("mnuEditUndo").enabled);
    // Disabled, it does nothing.
    w->MenuClick("mnuEditUndo");
    EXPECT_EQ(BeamAt(1.82f), 0);
}

TEST_F(UndoTest, PeriodicBackupWaitsForMinutesOnlyAndLeavesThePendingUndo) {
    const std::string file = w->BackUpFileName();
    ASSERT_EQ(w->SaveTimer().Interval(), 60000);  // ten ticks a period
    fs::remove(file);
    timers->Advance(9 * 60000);
    EXPECT_FALSE(fs::exists(file));
    timers->Advance(60000);
    ASSERT_TRUE(fs::exists(file));

    // A command undo pending: the backup keeps being written, and the undo
    // still gives the project back as the command found it (it holds what
    // the backup point wrote, not the file).
    GeneAddsBeam(1.82f);
    w->mnuEditSub_Click(0);
    ASSERT_EQ(Cmd(), "一般事項(元に戻す)");
    const std::string atCommand = ReadFileBytes(file);
    fs::remove(file);
    timers->Advance(10 * 60000);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_FALSE(ReadFileBytes(file) == atCommand) << "the backup holds the beam added";
    EXPECT_EQ(Cmd(), "一般事項(元に戻す)");
    EXPECT_TRUE(ButtonEnabled("undo"));
    w->Toolbar1_ButtonClick("undo");
    EXPECT_EQ(BeamAt(1.82f), 0);

    // Nor does it empty the edit history: a single edit stays to take back.
    w->UndoEntryAdd("", EntryLine(kind::kGird, 2, 1, Beam(1.82f, 0.91f, 1.82f, 2.73f)));
    timers->Advance(10 * 60000);
    EXPECT_TRUE(Menu("mnuUndo").enabled);

    // An edited project stays marked changed after the backup.
    gModel.DataChangedState = 2;
    Document()->Modify(-1);
    timers->Advance(10 * 60000);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(gModel.DataChangedState, 2);
    EXPECT_EQ(Document()->Modify(), -1);
    EXPECT_NE(Document()->FileName().find("type4.vqh"), std::string::npos);
    platform.messages->QueueAnswer(kResNo);  // " を保存しますか": no
    bool ended = false;
    w->view.endProgram = [&ended] { ended = true; };
    w->mnuFileSaveEnd_Click(1);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_NE(platform.messages->asked()[0].text.find(" を保存しますか"), std::string::npos);
    EXPECT_TRUE(ended);
}

TEST_F(UndoTest, BackupIntervalIsTheMinutesTimesSixThousand) {
    for (auto [text, ms] : {std::pair{"60", 360000}, std::pair{"32767", 196602000},
                            std::pair{"40000", 60000}, std::pair{"-3", 60000}}) {
        platform.settings->Save("File", "BackUpTime", text);
        Open("project/type4.vqh");
        EXPECT_EQ(w->SaveTimer().Interval(), ms) << text;
    }
}

TEST_F(UndoTest, SnapshotUndoRestoresTheKindAndARefusedChangeLeavesNone) {
    w->KaiChange(2);
    w->Toolbar1_ButtonClick("hari");
    for (int i = 1; i <= 3; ++i)
        MemberSet(kind::kGird, 2, i, Beam(0.91f * i, 0.91f, 0.91f * i, 1.82f));
    const MemberArray before = gMembers.plain[kind::kGird];

    // A property set on the three beams.
    EXPECT_TRUE(w->KindUndoRun("ﾌﾟﾛﾊﾟﾃｨ設定", [] {
        for (int i = 1; i <= 3; ++i) {
            MemberRec r;
            MemberGet(kind::kGird, 2, i, r);
            r.p1 = 7;
            MemberSet(kind::kGird, 2, i, r);
        }
        return true;
    }));
    EXPECT_EQ(Cmd(), "ﾌﾟﾛﾊﾟﾃｨ設定(元に戻す)");
    EXPECT_EQ(w->cmdUndo.kind, 2);
    w->Toolbar1_ButtonClick("undo");
    for (int i = 1; i <= 3; ++i) {
        MemberRec r;
        MemberGet(kind::kGird, 2, i, r);
        EXPECT_EQ(r.p1, before.At(2, i).p1) << i;
    }
    EXPECT_EQ(Cmd(), "");

    // A refused property set leaves no command undo.
    EXPECT_FALSE(w->KindUndoRun("ﾌﾟﾛﾊﾟﾃｨ設定", [] { return false; }));
    EXPECT_EQ(Cmd(), "");
    EXPECT_EQ(w->cmdUndo.kind, 0);
    EXPECT_FALSE(ButtonEnabled("undo"));
}

TEST_F(UndoTest, WallDeleteSnapshotTakesTheColumnsWhenTheyGoWithIt) {
    w->Toolbar1_ButtonClick("ewall");
    MemberSet(kind::kColm, 1, 1, Beam(0.91f, 0.91f, 0, 0, 0));
    MemberSet(kind::kEwall, 1, 1, Beam(0.91f, 0.91f, 2.73f, 0.91f));
    w->ui.MenuChecked("mnuColmDel(0)", true);
    w->KindUndoRun("データ削除", [] {
        DeleteSet(kind::kEwall, 1, 1, 1, 0, 1);
        MemberSort(kind::kEwall, 0);
        MemberSort(kind::kColm, 0);
        return true;
    });
    ASSERT_EQ(MemberCount(kind::kEwall, 1), 0);
    ASSERT_EQ(MemberCount(kind::kColm, 1), 0);
    EXPECT_TRUE(w->ui.Menu("mnuUndo").enabled);  // the pop-up item of a data delete
    w->Toolbar1_ButtonClick("undo");
    EXPECT_EQ(MemberCount(kind::kEwall, 1), 1);
    EXPECT_EQ(MemberCount(kind::kColm, 1), 1);
}

TEST_F(UndoTest, AllocationUndoAndEmptyPanelClicks) {
    // An allocation that produced no record registers nothing.
    w->AutoAllocUndoSet({}, {});
    EXPECT_EQ(Cmd(), "");
    EXPECT_FALSE(ButtonEnabled("undo"));
    // Clicks on the empty "cmd" panel or another panel do nothing.
    MemberSet(kind::kFlor, 2, 1, Beam(0.91f, 0.91f, 1.82f, 1.82f));
    w->sbStatusBar_PanelClick("cmd");
    w->sbStatusBar_PanelClick("msg");
    EXPECT_EQ(MemberCount(kind::kFlor, 2), 1);

    w->KaiChange(2);
    w->Toolbar1_ButtonClick("yuka");
    MemberSet(kind::kFlor, 2, 2, Beam(1.82f, 0.91f, 3.64f, 1.82f));
    MemberSet(kind::kFlor, 2, 3, Beam(3.64f, 0.91f, 5.46f, 1.82f));
    w->AutoAllocUndoSet({Beam(1.82f, 0.91f, 3.64f, 1.82f), Beam(3.64f, 0.91f, 5.46f, 1.82f)}, {});
    EXPECT_EQ(Cmd(), "自動割付(元に戻す)");
    w->sbStatusBar_PanelClick("msg");
    EXPECT_EQ(MemberCount(kind::kFlor, 2), 3);
    w->sbStatusBar_PanelClick("cmd");
    EXPECT_EQ(MemberCount(kind::kFlor, 2), 1);
    EXPECT_NE(MemberSameFind(kind::kFlor, 2, Beam(0.91f, 0.91f, 1.82f, 1.82f)), 0);
    EXPECT_EQ(Cmd(), "");
}

TEST_F(UndoTest, DatabaseUndoReadsTheCopyBack) {
    const std::string copy = dir.File("copy.vdb");
    fs::copy_file(dir.File("small.vdb"), copy);
    w->cmdUndo.backupPath = copy;
    w->cmdUndo.projectDatabase = 1;
    w->ReUndoCmdSet("ﾃﾞｰﾀﾍﾞｰｽ", 4);
    w->ReUndoCmdExec();
    EXPECT_EQ(Document()->ProjectDataBase(), copy);
    EXPECT_EQ(Cmd(), "");
}

TEST_F(UndoTest, SingleEditDropsThePendingCommandUndo) {
    ASSERT_TRUE(w->BackUpSave("範囲一括削除"));
    ASSERT_EQ(Cmd(), "範囲一括削除(元に戻す)");
    // A beam drawn on the canvas.
    const MemberRec beam = Beam(0.91f, 0.91f, 0.91f, 2.73f);
    MemberSet(kind::kGird, 2, 1, beam);
    w->UndoEntryAdd("", EntryLine(kind::kGird, 2, 1, beam));
    EXPECT_EQ(Cmd(), "");
    EXPECT_EQ(w->CmdUndoAvailable(), 1);
    EXPECT_TRUE(ButtonEnabled("undo"));
    EXPECT_TRUE(w->ui.Menu("mnuUndo").enabled);
    EXPECT_FALSE(w->ui.Menu("mnuRedo").enabled);
    // Undoing the only step.
    w->Toolbar1_ButtonClick("undo");
    EXPECT_FALSE(w->ui.Menu("mnuUndo").enabled);
    EXPECT_TRUE(w->ui.Menu("mnuRedo").enabled);
    EXPECT_FALSE(ButtonEnabled("undo"));
    EXPECT_TRUE(ButtonEnabled("redo"));
}

TEST_F(UndoTest, AddedBeamUndoneAndRedoneUnderTheNextFreeNumber) {
    w->KaiChange(2);
    w->Toolbar1_ButtonClick("hari");
    MemberSet(kind::kGird, 2, 1, Beam(0.455f, 0.91f, 0.455f, 3.64f));
    const MemberRec beam = Beam(0.91f, 0.91f, 0.91f, 3.64f);
    MemberSet(kind::kGird, 2, 2, beam);
    w->UndoEntryAdd("", EntryLine(kind::kGird, 2, 2, beam));

    w->MenuClick("mnuUndo");
    EXPECT_EQ(MemberSameFind(kind::kGird, 2, beam), 0);
    EXPECT_EQ(MemberCount(kind::kGird, 2), 1);
    const int32_t next = MemberNextNo(kind::kGird, 2);
    w->MenuClick("mnuRedo");
    EXPECT_EQ(MemberSameFind(kind::kGird, 2, beam), next);
    EXPECT_EQ(MemberCount(kind::kGird, 2), 2);
}

TEST_F(UndoTest, TwoWallsDeletedAtOnceComeBackAndGoAgain) {
    w->Toolbar1_ButtonClick("ewall");
    const MemberRec a = Beam(0.91f, 0.91f, 0.91f, 1.82f), b = Beam(2.73f, 0.91f, 2.73f, 1.82f);
    MemberSet(kind::kEwall, 1, 1, a);
    MemberSet(kind::kEwall, 1, 2, b);
    const std::string before =
        EntryLine(kind::kEwall, 1, 1, a) + "\r\n" + EntryLine(kind::kEwall, 1, 2, b);
    DeleteSet(kind::kEwall, 1, 2, 0, 0, 0);
    DeleteSet(kind::kEwall, 1, 1, 0, 0, 0);
    MemberSort(kind::kEwall, 0);
    ASSERT_EQ(MemberCount(kind::kEwall, 1), 0);
    w->UndoEntryAdd(before, "");

    w->UndoRedoExec(1);
    EXPECT_NE(MemberSameFind(kind::kEwall, 1, a), 0);
    EXPECT_NE(MemberSameFind(kind::kEwall, 1, b), 0);
    w->UndoRedoExec(0);
    EXPECT_EQ(MemberSameFind(kind::kEwall, 1, a), 0);
    EXPECT_EQ(MemberSameFind(kind::kEwall, 1, b), 0);
}

TEST_F(UndoTest, AnEntryIsTakenBackOnItsOwnLevel) {
    // Columns at the same point on levels 2 and 3; the one on level 2 was
    // changed, then level 3 is shown.
    MemberRec low = Beam(1.82f, 1.82f, 0, 0, 0), high = low;
    high.p1 = 7;
    MemberSet(kind::kColm, 3, 1, high);
    MemberRec changed = low;
    changed.p1 = 5;
    MemberSet(kind::kColm, 2, 1, changed);
    w->KaiChange(3);
    w->UndoEntryAdd(EntryLine(kind::kColm, 2, 1, low), EntryLine(kind::kColm, 2, 1, changed));

    w->UndoRedoExec(1);
    MemberRec r;
    MemberGet(kind::kColm, 2, 1, r);
    EXPECT_EQ(r.p1, 0);
    MemberGet(kind::kColm, 3, 1, r);
    EXPECT_EQ(r.p1, 7);
    EXPECT_EQ(MemberCount(kind::kColm, 3), 1);
}

}  // namespace
}  // namespace zel::test
