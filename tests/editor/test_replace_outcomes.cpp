// What a replacement of the open project leaves once it is over: after every
// way a project comes about the backup runs again; a house read from a
// drawing has no project file until the user names one; the private copy
// of a project changed in place is gone however the change ends; and a
// replacement that fails puts the editor's state of the project back whole.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cadin_fixture.h"
#include "common/fileio.h"
#include "editor/settings_commands.h"
#include "member_builders.h"
#include "model/model_store.h"
#include "platform/timer.h"
#include "project/vqgene.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

std::string Source(const std::string& path) {
    return std::string(ZEL_TEST_DATA) + "/../../" + path;
}

class ReplaceOutcomeTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        ASSERT_TRUE(MaterialDatabaseLoad(Source("database/sample.vdb")));
        // One minute between backups: a timer of 6000 ms.
        platform.settings->Save("File", "BackUpTime", "1");
        Load();
        house = dir.File("邸.vqh");
        fs::copy_file(Source("sample/sample_2.vqh"), house);
        // A drawing of three columns, a beam, walls and a ridge.
        drawing = dir.File("図面.dxf");
        fs::copy_file(DataPath("cad/dxf/house.dxf"), drawing);
    }
    void HouseOpen() {
        CurrentAppType = kAppNone;
        ASSERT_EQ(w->AppFileOpen(house, house), 1);
        ASSERT_EQ(CurrentAppType, kAppQWood);
        platform.messages->Clear();
    }
    // The backup timer runs with the set minute and, once it has passed,
    // has written the backup of the project now open.
    void BackUpRuns(const std::string& after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(w->SaveTimer().Interval(), 6000);
        EXPECT_TRUE(w->SaveTimer().Running());
        const std::string backup = w->BackUpFileName();
        ASSERT_FALSE(backup.empty());
        fs::remove(backup);
        timers->Advance(60000);
        EXPECT_TRUE(fs::exists(backup));
    }
    std::vector<std::string> HeldFolders() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(tmp))
            if (e.path().filename().string().rfind("zel-held-", 0) == 0)
                out.push_back(e.path().string());
        return out;
    }
    // The file the next file dialog is answered with.
    void FileChosen(const std::string& path) { platform.fileDialogs->QueueAnswer(path); }
    using Way = CadIn::ProjectReplacement::Way;
    // A replacement whose preparation sets the whole editor state to that
    // of a new window, then fails or throws.
    void Wiped(Way way, bool throws) {
        CadIn::ProjectReplacement r;
        r.question = CadIn::ProjectReplacement::Question::kNone;
        r.way = way;
        r.prepare = [this, throws] {
            w->ProjectState(EditorProjectState{});
            if (throws) throw std::runtime_error("準備の失敗");
        };
        if (throws) {
            EXPECT_THROW(w->ProjectReplace(r), std::runtime_error);
        } else {
            EXPECT_EQ(w->ProjectReplace(r), 0);
        }
    }
    std::string house, drawing, tmp;
};

TEST_F(ReplaceOutcomeTest, BackupRunsAfterEveryReplacementThatComesAbout) {
    const std::string other = dir.File("別の邸.vqh");
    fs::copy_file(DataPath("project/type4.vqh"), other);
    const std::string zai = dir.File("旧.zai");
    fs::copy_file(DataPath("zai/good.zai"), zai);
    const struct {
        const char* name;
        std::function<void()> run;
        int16_t type;
        // The step still offered after the backup.
        const char* pending = "";
    } cases[] = {
        {"ｱﾌﾟﾘ変更保存 to VEDODIZA",
         [&] {
             platform.fileDialogs->QueueAnswer(dir.File("変更.zah"), 2);
             AppChangeSave(*w);  // 重量関係のプロパティを初期化しますか？: Yes
             ASSERT_EQ(Document()->FileName(), dir.File("変更.zah"));
             // The weights set afresh for the edition can be taken back,
             // from the tool bar too.
             EXPECT_EQ(w->ui.Panel("cmd"), "ﾌﾟﾛﾊﾟﾃｨの初期化(元に戻す)");
             const UiButton* undo = w->ui.Button(UiBar::kToolbar1, "undo");
             EXPECT_TRUE(undo->enabled);
             EXPECT_EQ(undo->tooltip, "ﾌﾟﾛﾊﾟﾃｨの初期化(元に戻す)");
         },
         kAppVedodiza, "ﾌﾟﾛﾊﾟﾃｨの初期化(元に戻す)"},
        {"ﾃﾞｰﾀﾌｧｲﾙを開く",
         [&] {
             w->dialogs.fileSelect = [&](int16_t) {
                 CurrentAppType = kAppNone;
                 w->AppFileOpen(other, other);
             };
             w->MenuClick("mnuFileOpen(2)");
             w->dialogs.fileSelect = nullptr;
         },
         kAppVqwood},
        {"新規作成",
         [&] {
             w->dialogs.geneOpen = [](const GeneOpenRequest&) { return int16_t{1}; };
             w->MenuClick("mnuFileNewSub(3)");
             w->dialogs.geneOpen = nullptr;
         },
         kAppVqwood},
        {"DXFﾌｧｲﾙ読み込み",
         [&] {
             FileChosen(drawing);
             w->mnuDXFRead_Click();
         },
         kAppQWood},
        {"旧ﾃﾞｰﾀｺﾝﾊﾞｰﾀｰ",
         [&] {
             FileChosen(zai);
             FileChosen(dir.File("変換"));
             w->MenuClick("mnuDataConv(1)");
             ASSERT_EQ(Document()->FileName(), dir.File("変換.zah"));
         },
         kAppVedodiza},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HouseOpen();
        BackUpRuns("the house opened");
        c.run();
        ASSERT_EQ(CurrentAppType, c.type);
        ASSERT_EQ(w->EditingEnabled(), -1);
        BackUpRuns(c.name);
        // The backup takes no step away.
        EXPECT_EQ(w->ui.Panel("cmd"), c.pending);
    }
}

// The weights set afresh for another edition touch ten kinds on every
// level: their one step takes all of them back, into their own arrays,
// whichever kind is shown.
TEST_F(ReplaceOutcomeTest, TheWeightsSetAfreshForAnEditionAreTakenBackWhole) {
    HouseOpen();
    const std::vector<int> kinds = {6, 7, 8, 9, 17, 18, 19, 20, 21, 22};
    const MemberStore before = gMembers;
    platform.fileDialogs->QueueAnswer(dir.File("変更.zah"), 2);
    AppChangeSave(*w);  // 重量関係のプロパティを初期化しますか？: Yes
    ASSERT_EQ(w->ui.Panel("cmd"), "ﾌﾟﾛﾊﾟﾃｨの初期化(元に戻す)");
    bool changed = false;
    for (const int k : kinds)
        changed =
            changed ||
            !(gMembers.plain[static_cast<size_t>(k)] == before.plain[static_cast<size_t>(k)]) ||
            !(gMembers.polys[static_cast<size_t>(k + 30)] ==
              before.polys[static_cast<size_t>(k + 30)]);
    ASSERT_TRUE(changed) << "the house has no weight to set afresh";

    w->Toolbar1_ButtonClick("undo");
    EXPECT_EQ(w->ui.Panel("cmd"), "");
    for (size_t k = 1; k < gMembers.plain.size(); ++k)
        EXPECT_TRUE(gMembers.plain[k] == before.plain[k]) << "kind " << k;
    for (size_t k = 1; k < gMembers.polys.size(); ++k)
        EXPECT_TRUE(gMembers.polys[k] == before.polys[k]) << "kind " << k;
}

// The drawing was read onto a named project: 保存 asks for a name, and the
// project file keeps the house it holds.
TEST_F(ReplaceOutcomeTest, ADrawingReadOntoANamedProjectIsSavedUnderANewName) {
    HouseOpen();
    const std::string before = ReadFileBytes(house);
    platform.messages->QueueAnswer(kResYes);  // 現在のﾃﾞｰﾀは、破棄されます
    FileChosen(drawing);
    w->mnuDXFRead_Click();
    ASSERT_EQ(MemberCount(kind::kColm, 1), 2);
    EXPECT_EQ(Document()->FileName(), "");
    EXPECT_NE(w->ui.Caption().find("( 未保存 )"), std::string::npos) << w->ui.Caption();
    // The drawing stays the file the next read starts from.
    EXPECT_EQ(w->DataFile(), drawing);

    const std::string named = dir.File("図面の邸.vqh");
    FileChosen(named);
    w->mnuFileSave_Click();
    ASSERT_EQ(platform.fileDialogs->asked().size(), 2u);
    EXPECT_TRUE(platform.fileDialogs->asked()[1].save);
    EXPECT_TRUE(ReadFileBytes(house) == before) << "the project file was written";
    ASSERT_TRUE(fs::exists(named));
    EXPECT_EQ(Document()->FileName(), named);
    // Saved under its name, the next 保存 writes there without a question.
    gModel.DataChangedState = 2;
    w->mnuFileSave_Click();
    EXPECT_EQ(platform.fileDialogs->asked().size(), 2u);
    EXPECT_TRUE(ReadFileBytes(house) == before) << "the project file was written";
}

// The change of edition works on a private copy of the project in the
// temporary folder: gone whether the change comes about, fails or throws.
TEST_F(ReplaceOutcomeTest, TheCopyOfAProjectChangedInPlaceGoesOnEveryPath) {
    tmp = dir.File("tmp");
    fs::create_directories(tmp);
    const char* const was = getenv("TMPDIR");
    const std::string previous = was ? was : "";
    setenv("TMPDIR", tmp.c_str(), 1);
    HouseOpen();
    const struct {
        const char* name;
        std::function<void()> prepare;
        int16_t result;
        bool throws;
    } cases[] = {
        {"comes about", [&] { w->ProjectSwapIn(); }, 1, false},
        {"fails", [] {}, 0, false},
        {"throws", [] { throw std::runtime_error("準備の失敗"); }, 0, true},
        {"throws after the swap",
         [&] {
             w->ProjectSwapIn();
             throw std::runtime_error("準備の失敗");
         },
         1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CadIn::ProjectReplacement r;
        r.question = CadIn::ProjectReplacement::Question::kNone;
        r.way = CadIn::ProjectReplacement::Way::kCopy;
        std::vector<std::string> during;
        r.prepare = [&] {
            during = HeldFolders();
            c.prepare();
        };
        int16_t result = -1;
        if (c.throws) {
            EXPECT_THROW(w->ProjectReplace(r), std::runtime_error);
        } else {
            result = w->ProjectReplace(r);
            EXPECT_EQ(result, c.result);
        }
        EXPECT_EQ(during.size(), 1u);
        EXPECT_TRUE(HeldFolders().empty()) << HeldFolders()[0];
        // The project is open as it was, its backup running.
        EXPECT_EQ(Document()->FileName(), house);
        EXPECT_EQ(CurrentAppType, kAppQWood);
        EXPECT_EQ(w->SaveTimer().Interval(), 6000);
    }
    if (was) {
        setenv("TMPDIR", previous.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
}

// Every field of the editor's state of the project set apart from what any
// command leaves; a replacement that fails puts the whole of it back, by
// each way a project is replaced and by commands of each way. (The redraw
// that follows erases the cross-hair, and the toolbar of the edition sets
// its allowable-stress mark: those two stay as the project has them; so do
// editing on and a list neither held nor waiting, without which no command
// is there to replace the project.)
TEST_F(ReplaceOutcomeTest, AFailedReplacementPutsTheEditorsStateBackWhole) {
    const std::string cut = dir.File("切れた邸.vqh");
    const std::string whole = ReadFileBytes(house);
    WriteFileBytes(cut, whole.substr(0, whole.size() / 2));
    const std::string empty = dir.File("空.dxf");
    WriteFileBytes(empty, "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    const struct {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"ﾃﾞｰﾀﾌｧｲﾙを開く, a cut file",
         [&] {
             platform.messages->QueueAnswer(kResNo);  // を保存しますか
             w->dialogs.fileSelect = [&](int16_t) {
                 CurrentAppType = kAppNone;
                 w->AppFileOpen(cut, cut);
             };
             w->MenuClick("mnuFileOpen(2)");
             w->dialogs.fileSelect = nullptr;
         }},
        {"DXFﾌｧｲﾙ読み込み, no member",
         [&] {
             platform.messages->QueueAnswer(kResYes);  // 破棄されます
             FileChosen(empty);
             w->mnuDXFRead_Click();
         }},
        {"aside, the preparation fails", [&] { Wiped(Way::kAside, false); }},
        {"aside, the preparation throws", [&] { Wiped(Way::kAside, true); }},
        {"in place, the preparation fails", [&] { Wiped(Way::kInPlace, false); }},
        {"copy, the preparation fails", [&] { Wiped(Way::kCopy, false); }},
        {"copy, the preparation throws", [&] { Wiped(Way::kCopy, true); }},
        {"a cut file opened outside a command", [&] { EXPECT_EQ(w->AppFileOpen(cut, cut), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HouseOpen();
        EditorProjectState s = w->ProjectState();
        s.kaiNo_ = 2;
        s.member_ = kind::kGird;
        s.modelEdited_ = -1;
        s.calcFlag_ = 111;
        s.calcEwvFlag_ = 70;
        s.horizonState_ = "計算済";
        s.dataFile_ = dir.File("前の.vqh");
        s.curFileName_ = house;
        s.zoneMatagari_ = 1;
        s.zoneUndoReady_ = true;
        s.memberDialogMark_ = {"梁の算定前", 2, -1, -1, -1};
        s.jikuBase_ = 1;
        s.plan.originX = 3.5f;
        s.plan.originY = -1.25f;
        s.plan.left = 1;
        s.plan.bottom = 2;
        s.plan.width = 30;
        s.plan.height = 20;
        s.plan.markSize = 0.14f;
        s.plan.columnHalf = 0.2f;
        s.plan.gridPit = 3;
        s.plan.gridPitX = 4;
        s.plan.gridPitY = 5;
        s.plan.freeScale = 75;
        s.plan.zoomEditMode = -1;
        s.plan.zoomInputShape = 5;
        s.plan.pickX = 9.1f;
        s.plan.pickY = 7.28f;
        s.scale_ = 250;
        s.planFitPending_ = true;
        s.backUpPath_ = dir.File("控え");
        s.backUpTime_ = 15;
        s.lastBackUp_ = 1234567;
        s.diagonalPermission = kDiagonalPermissionText;
        s.memberDefaults = {3, 105, 330, 6.5f, 150, 450};
        s.unitWeights = {1, 2, 3, 4, 5, 6, 7};
        s.roomList = {"居間", "和室"};
        s.list.columns = {{"No", 40}};
        s.list.rows = {{{"1", "2.730"}, true}};
        s.list.tag = "1";
        s.list.multiSelect = true;
        s.list.anchor = 1;
        s.list.scrollTo = 1;
        s.list.width = 4200;
        s.list.currentRow = 1;
        s.list.selX1 = 1;
        s.list.selY1 = 2;
        s.list.selX2 = 3;
        s.list.selY2 = 4;
        s.list.crossRestore = true;
        s.panel.messages = {"a", "b", "c", "d", "e"};
        s.panel.focusedField = 3;
        s.cmdUndo.kind = 2;
        s.cmdUndo.title = "柱の移動";
        s.cmdUndo.backupPath = dir.File("控え.vqh");
        s.cmdUndo.updatedFile = dir.File("更新.vqi");
        s.cmdUndo.projectFileName = house;
        s.cmdUndo.projectDatabase = 1;
        s.cmdUndo.allocatedRects = {Rec(1, 2, 3, 4)};
        PolyRec p;
        p.x = {1, 3, 3, 0};
        p.y = {1, 1, 3, 0};
        s.cmdUndo.allocatedPolys = {p};
        s.cmdUndo.snapshotFlags = {3, -1, 2, 0};
        s.cmdUndo.lineSnapshot = gMembers.plain[kind::kGird];
        s.cmdUndo.columnSnapshot = gMembers.plain[kind::kColm];
        s.cmdUndo.polySnapshot = gMembers.polys[kind::kYanemem];
        s.cmdUndo.roofSnapshot = gMembers.polys[kind::kYanemem];
        w->ProjectState(s);
        ASSERT_TRUE(w->ProjectState() == s);

        c.run();
        EXPECT_TRUE(w->ProjectState() == s);
        EXPECT_EQ(Document()->FileName(), house);
        EXPECT_EQ(CurrentAppType, kAppQWood);
    }
}

}  // namespace
}  // namespace zel::test
