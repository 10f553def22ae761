// The file commands of the main window through its core: opening under the
// application-type rules, new projects, saving, closing and ending, the
// recent-files list, drawings, the converter and the plan offset.
#include <gtest/gtest.h>

#include <filesystem>

#include "cadin_fixture.h"
#include "common/app_folders.h"
#include "common/progfolder.h"
#include "horizontal/vqhorizon.h"
#include "member_builders.h"
#include "model/axis_coord.h"
#include "model/model_store.h"
#include "platform/encoding.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

class FileCommandTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        Load();
        w->view.endProgram = [this] { ended = true; };
    }
    // A fixture copied into the test's folder (saves must not touch it).
    std::string Copy(const std::string& fixture, const std::string& name = "") {
        const std::string to =
            dir.File(name.empty() ? fs::path(fixture).filename().string() : name);
        fs::copy_file(DataPath(fixture), to, fs::copy_options::overwrite_existing);
        return to;
    }
    // A copy of a fixture whose first-line tag is replaced.
    std::string Retagged(const std::string& fixture, const std::string& tag,
                         const std::string& name) {
        std::string text = Cp932ToUtf8(ReadFileBytes(DataPath(fixture))).text;
        text.replace(0, text.find("\r\n"), "VQWOOD =" + tag);
        WriteFileBytes(dir.File(name), Utf8ToCp932(text).text);
        return dir.File(name);
    }
    int16_t OpenFile(const std::string& path) {
        CurrentAppType = kAppNone;
        return w->AppFileOpen(path, path);
    }
    const std::vector<ScriptedMessages::Asked>& Asked() const { return platform.messages->asked(); }
    bool AskedText(const std::string& part) const {
        for (const auto& a : Asked())
            if (a.text.find(part) != std::string::npos) return true;
        return false;
    }
    const UiMenu& Item(const std::string& name) const { return w->ui.Menu(name); }
    bool ended = false;
};

// ---- opening ----

TEST_F(FileCommandTest, OpenReadsUnderTheTypeChosenAndItsStoreyRule) {
    struct Case {
        int16_t chosen;
        std::string file;
        int16_t result;
        std::string message;  // "" none
    };
    for (const Case& c : {
             Case{kAppVivozorud, "project/type4.vqh", 0,
                  "3 階建ての建物は、VIVOZORUDでは処理できません。\r\nVQWOODで実行ください。"},
             Case{kAppVedodiza, "project/three_storey.zah", 0,
                  "3 階建ての建物は、VEDODIZAでは処理できません。\r\nVQWOODで実行ください。"},
             Case{kAppQWood, "project/type4.vqh", 0, "3階建ての物件は、Q-WOOD では処理できません"},
             Case{kAppQWood, "project/type1.zah", -1, ""},
             Case{kAppNone, "project/type1.zah", -1, ""},
         }) {
        SCOPED_TRACE(c.file + " as " + std::to_string(c.chosen));
        platform.messages->Clear();
        CurrentAppType = c.chosen;
        EXPECT_EQ(w->ProjectOpenRead(DataPath(c.file), DataPath(c.file)), c.result);
        if (c.message.empty()) {
            EXPECT_TRUE(Asked().empty());
        } else {
            ASSERT_EQ(Asked().size(), 1u);
            EXPECT_EQ(Asked()[0].text, c.message);
        }
        // A type chosen stays; with none the file's tag decides.
        EXPECT_EQ(CurrentAppType, c.chosen == kAppNone ? int16_t{kAppVedodiza} : c.chosen);
    }
}

TEST_F(FileCommandTest, OpenSwitchesByTypeAndReadsTheDiagonalSetting) {
    platform.settings->Save("File", "VEDODIZAdeform", "VEDODIZAで斜めを許可");
    EasyMode = 1;
    ASSERT_EQ(OpenFile(DataPath("project/type4.vqh")), 1);
    EXPECT_EQ(EasyMode, 0);  // no simplified mode outside types 1 and 3
    EXPECT_EQ(w->diagonalPermission, "VEDODIZAで斜めを許可");
    platform.settings->Save("File", "VEDODIZAdeform", "斜め");
    ASSERT_EQ(OpenFile(DataPath("project/type1.zah")), 1);
    EXPECT_EQ(w->diagonalPermission, "");
    for (int16_t i = 0; i <= 2; ++i) EXPECT_EQ(Document()->CalcCondition_V(i), 0) << i;
    EXPECT_EQ(w->ui.Control("txtMsg").text, "");
}

TEST_F(FileCommandTest, TaggedVqwoodSOpensAsTypeFourWithItsMembers) {
    ASSERT_EQ(OpenFile(DataPath("project/members.vqh")), 1);
    const int32_t columns = MemberCount(kind::kColm, 1), beams = MemberCount(kind::kGird, 2);
    ASSERT_GT(columns, 0);
    ASSERT_EQ(OpenFile(Retagged("project/members.vqh", "VQWOOD-S", "s.vqh")), 1);
    EXPECT_EQ(CurrentAppType, kAppVqwood);
    EXPECT_EQ(MemberCount(kind::kColm, 1), columns);
    EXPECT_EQ(MemberCount(kind::kGird, 2), beams);
}

TEST_F(FileCommandTest, UnreadableFilesAreToldAndLeaveNoProject) {
    // A first line that names no application, a cut file and a binary one.
    for (const char* fixture :
         {"project/unknown_first_line.vqh", "project/truncated.vqh", "project/binary.vqh"}) {
        SCOPED_TRACE(fixture);
        platform.messages->Clear();
        w.reset();
        Load();
        EXPECT_EQ(OpenFile(DataPath(fixture)), 0);
        ASSERT_FALSE(Asked().empty());
        EXPECT_NE(Asked()[0].text.find(DataPath(fixture)), std::string::npos);
        EXPECT_EQ(w->EditingEnabled(), 0);
        EXPECT_EQ(CurrentAppType, kAppNone);
        EXPECT_EQ(w->ui.Control("txtMsg").text, "");
    }
}

// ---- saving, closing and ending ----

TEST_F(FileCommandTest, SavingAnUnchangedNamedProjectWritesAndAsksNothing) {
    const std::string path = Copy("project/type4.vqh");
    ASSERT_EQ(OpenFile(path), 1);
    const auto stamp = fs::last_write_time(path);
    const std::string before = ReadFileBytes(path);
    w->MenuClick("mnuFileSave");
    EXPECT_TRUE(Asked().empty());
    EXPECT_TRUE(platform.fileDialogs->asked().empty());
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(fs::last_write_time(path), stamp);

    // Changed, it is saved over its file without a question.
    gModel.DataChangedState = 2;
    w->MenuClick("mnuFileSave");
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(gModel.DataChangedState, 0);
    EXPECT_EQ(w->DataFile(), path);
}

TEST_F(FileCommandTest, ProjectOfAnotherExtensionOrFromTheBackupAsksForAName) {
    // A Q-WOOD project read from a ".zah" file.
    CurrentAppType = kAppQWood;
    ASSERT_EQ(w->AppFileOpen(Copy("project/type1.zah")), 1);
    const std::string target = dir.File("named.vqh");
    platform.fileDialogs->QueueAnswer(target);
    w->mnuFileSave_Click();
    ASSERT_EQ(platform.fileDialogs->asked().size(), 1u);
    EXPECT_TRUE(platform.fileDialogs->asked()[0].save);
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(Document()->FileName(), target);

    // The project opened from its backup (the backup's own name).
    ASSERT_TRUE(w->BackUpSave(""));
    const std::string backup = w->BackUpFileName();
    ASSERT_NE(backup.find("バックアップ"), std::string::npos);
    platform.fileDialogs->QueueAnswer(backup);
    platform.settings->Save("File", "BackUpPath", fs::path(backup).parent_path().string());
    w.reset();
    Load();
    w->FileOpenDialogRun(4);
    ASSERT_EQ(Document()->FileName(), backup);
    const std::string saved = ReadFileBytes(backup);
    platform.fileDialogs->QueueAnswer(std::nullopt);  // the name asked for is cancelled
    platform.messages->QueueAnswer(kResNo);           // 再度実行しますか
    platform.messages->QueueAnswer(kResCancel);  // ﾃﾞｰﾀ保存をしなくてよろしいですか
    w->MenuClick("mnuFileSave");
    EXPECT_EQ(platform.fileDialogs->asked().size(), 3u);
    EXPECT_EQ(ReadFileBytes(backup), saved);
    // The cancel goes back to the project: no second question.
    EXPECT_FALSE(AskedText("保存せず終了しますか?"));
}

TEST_F(FileCommandTest, EndingWithChangesAsksAndCanBeTakenBack) {
    const std::string path = Copy("project/type4.vqh");
    ASSERT_EQ(OpenFile(path), 1);
    gModel.DataChangedState = 2;
    // "ｷｬﾝｾﾙ" on the save question goes back to the project as it is: no
    // second question, which an Enter would answer with the change lost,
    // and no word of a save in the message pane.
    platform.messages->QueueAnswer(kResCancel);
    w->MenuClick("mnuFileSaveEnd(1)");
    EXPECT_FALSE(ended);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].title, "保存確認");
    EXPECT_EQ(w->ui.Control("txtMsg").text, "");
    EXPECT_EQ(gModel.DataChangedState, 2);
    EXPECT_EQ(CurrentAppType, kAppVqwood);
    // "Yes" to the save question saves and ends.
    platform.messages->Clear();
    w->MenuClick("mnuFileSaveEnd(1)");
    EXPECT_TRUE(ended);
    EXPECT_EQ(gModel.DataChangedState, 0);
    EXPECT_EQ(platform.settings->Get("File", "OverLapCheck"), "1");
    EXPECT_EQ(platform.settings->Get("Cad", "Cursor"), "True");
}

TEST_F(FileCommandTest, FailedSaveKeepsTheProgramRunningAndTheProject) {
    const std::string path = Copy("project/type4.vqh");
    ASSERT_EQ(OpenFile(path), 1);
    const std::string before = ReadFileBytes(path);
    gModel.DataChangedState = 2;
    WithFileSizeLimit(16, [this] { w->MenuClick("mnuFileSaveEnd(0)"); });  // 保存して終了
    EXPECT_FALSE(ended);
    EXPECT_TRUE(AskedText("保存に失敗しました。"));
    EXPECT_EQ(gModel.DataChangedState, 2);
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(Document()->FileName(), path);
}

// ---- new projects ----

// A new project over another starts from its template alone: neither the
// template's own memo (its description in the template list) nor the panel
// values of the project before come along.
TEST_F(FileCommandTest, NewProjectAfterAnotherStartsFromItsTemplateOnly) {
    ASSERT_EQ(OpenFile(Copy("project/type4.vqh")), 1);
    w->memberDefaults.beamWidth = 180;
    w->memberDefaults.beamDepth = 999;
    gModel.DataChangedState = 0;
    std::string memo = "(not asked)";
    w->dialogs.geneOpen = [&memo](const GeneOpenRequest&) {
        memo = Document()->Gene()->TopPageMemo();
        Document()->Gene()->Project("新築邸");
        return int16_t{1};
    };
    w->MenuClick("mnuFileNewSub(3)");
    EXPECT_EQ(memo, "");
    EXPECT_NE(w->memberDefaults.beamDepth, 999);
    EXPECT_NE(w->memberDefaults.beamWidth, 180);
}

// A new plan after another project: the panel keeps nothing of the last
// member shown, and the view is the new plan's own, its origin X0/Y0 and the
// first axes at 1/100, also after "全体表示" of the still empty plan (not
// one module filling the view) and when it is opened again.
TEST_F(FileCommandTest, NewPlanShowsItsOriginEmptyAtAWorkingScale) {
    ASSERT_EQ(OpenFile(Copy("project/type4.vqh")), 1);
    w->ui.ControlText("lblKabeL", "w :7.2800 h :5.4600");
    w->ui.ControlText("lblUnit", "巾高さ (m)");
    for (const char* box : {"txtPos(0)", "txtPos(1)", "txtPos(2)", "txtPos(3)"})
        w->ui.ControlText(box, "8.0000");
    // The old plan panned far away.
    w->PlanPan(-4000, 3000);
    gModel.DataChangedState = 0;
    w->dialogs.geneOpen = [](const GeneOpenRequest&) {
        Document()->Gene()->Project("新築邸");
        return int16_t{1};
    };
    w->MenuClick("mnuFileNewSub(3)");
    ASSERT_EQ(w->EditingEnabled(), -1);
    for (const char* control :
         {"lblKabeL", "lblUnit", "txtPos(0)", "txtPos(1)", "txtPos(2)", "txtPos(3)"})
        EXPECT_EQ(w->ui.Control(control).text, "") << control;
    const auto inView = [this](const std::string& after) {
        EXPECT_EQ(w->Scale(), 100.0f) << after;
        for (int i : {0, 8}) {
            float x = 0, y = 0;
            ASSERT_TRUE(JikuAxisPos(0, i, x) && JikuAxisPos(1, i, y));
            EXPECT_TRUE(x > w->plan.left && x < w->plan.left + w->plan.width)
                << after << ": X" << i << " at " << x << ", view " << w->plan.left << " + "
                << w->plan.width;
            EXPECT_TRUE(y > w->plan.bottom && y < w->plan.bottom + w->plan.height)
                << after << ": Y" << i << " at " << y << ", view " << w->plan.bottom << " + "
                << w->plan.height;
        }
    };
    inView("new");
    w->MenuClick("mnuZoomScale(3)");
    inView("全体表示");
    EXPECT_TRUE(w->ui.Menu("mnuZoomScale(3)").checked);

    // Saved empty and opened again after another project panned away: the
    // same view, not the one of the project before.
    const std::string empty = dir.File("empty.vqh");
    platform.fileDialogs->QueueAnswer(empty);
    w->mnuFileSave_Click();
    ASSERT_TRUE(fs::exists(empty));
    ASSERT_EQ(OpenFile(Copy("project/type4.vqh")), 1);
    w->PlanPan(-4000, 3000);
    ASSERT_EQ(OpenFile(empty), 1);
    inView("reopened");
}

TEST_F(FileCommandTest, NewProjectFromTheTypesSettingsFile) {
    std::vector<GeneOpenRequest> requests;
    w->dialogs.geneOpen = [&requests](const GeneOpenRequest& r) {
        requests.push_back(r);
        Document()->Gene()->Project("新築邸");
        return int16_t{1};
    };
    w->MenuClick("mnuFileNewSub(3)");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].openType, -1);
    EXPECT_TRUE(requests[0].finishTab);
    EXPECT_EQ(fs::path(requests[0].iniPath).filename(), "sample3new.vqi");
    EXPECT_EQ(CurrentAppType, kAppVqwood);
    EXPECT_EQ(w->EditingEnabled(), -1);
    EXPECT_EQ(gModel.DataChangedState, 2);
    EXPECT_EQ(Document()->FileName(), "");
    EXPECT_TRUE(w->ui.Control("picDraw").enabled);
    EXPECT_NE(w->ui.Caption().find("( 未保存 )"), std::string::npos);

    // Saved under a name with a dot, a space and Japanese characters in its folder.
    const std::string folder = dir.File("物件 v1.2");
    fs::create_directories(folder);
    platform.fileDialogs->QueueAnswer(folder + "/新築");
    w->MenuClick("mnuFileSaveAs");
    EXPECT_TRUE(fs::exists(folder + "/新築.vqh"));
    EXPECT_EQ(Item("mnuFileMru(1)").caption, "&1: 新築邸  (新築.vqh)");
    EXPECT_EQ(Item("mnuFileMru(1)").tag, folder + "/新築.vqh");
    EXPECT_EQ(platform.settings->Get("MRU", "F1"), folder + "/新築.vqh");
}

TEST_F(FileCommandTest, SimplifiedNewProjectOpensTheDialogWithoutTheFinishTab) {
    std::vector<GeneOpenRequest> requests;
    w->dialogs.geneOpen = [&requests](const GeneOpenRequest& r) {
        requests.push_back(r);
        return int16_t{1};
    };
    w->MenuClick("mnuFileNewSub1(1)");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].finishTab);
    EXPECT_EQ(CurrentAppType, kAppVivozorud);
    EXPECT_EQ(EasyMode, 1);
    EXPECT_LE(gModel.StoreyCount, 2);
}

TEST_F(FileCommandTest, CancelledNewProjectLeavesNothingToEdit) {
    w->dialogs.geneOpen = [](const GeneOpenRequest&) { return int16_t{0}; };
    w->FileButtonClick("yellownew");
    EXPECT_EQ(CurrentAppType, kAppNone);
    EXPECT_EQ(w->EditingEnabled(), 0);
    EXPECT_TRUE(AskedText("ｷｬﾝｾﾙ終了されました。　ﾃﾞｰﾀ編集は出来ません。"));
}

TEST_F(FileCommandTest, SpecificationListsThatFailAreNamedInOrder) {
    ASSERT_EQ(OpenFile(DataPath("project/type1.zah")), 1);
    VQEJiku* lists = Document()->VIVozorud();
    lists->BraceCountClear();
    lists->SigutiCountClear();
    lists->BraceListFileName("");
    lists->SigutiListFileName("");
    lists->HinBraceListFileName("");
    // No list files anywhere: the program folder has none.
    const std::string program = ProgramFolder();
    SetProgramFolder(dir.path());
    EXPECT_EQ(w->SpecListsLoad(), "/耐力壁/仕口金物/の仕様の読み込みに失敗しました。");
    CurrentAppType = kAppVqwood;
    lists->HinBraceCountClear();
    Document()->VQHorizon()->CountClear();
    EXPECT_EQ(w->SpecListsLoad(),
              "/耐力壁/仕口金物/準耐力壁/水平構面/の仕様の読み込みに失敗しました。");
    SetProgramFolder(program);
}

// ---- recent files ----

TEST_F(FileCommandTest, RecentListShowsEightWithTheCurrentFirstAndNeverTheBackup) {
    const std::string path = Copy("project/type4.vqh");
    auto& s = *platform.settings;
    s.Save("MRU", "Count", "12");
    for (int i = 1; i <= 12; ++i) {
        s.Save("MRU", "F" + std::to_string(i), dir.File("p" + std::to_string(i) + ".vqh"));
        s.Save("MRU", "P" + std::to_string(i), "邸" + std::to_string(i));
    }
    ASSERT_EQ(OpenFile(path), 1);
    EXPECT_TRUE(Item("mnuFileMru(0)").visible);
    EXPECT_EQ(Item("mnuFileMru(1)").caption, "&1: テスト邸新築工事  (type4.vqh)");
    EXPECT_EQ(Item("mnuFileMru(1)").tag, path);
    EXPECT_EQ(Item("mnuFileMru(8)").caption, "&8: 邸7  (p7.vqh)");
    EXPECT_TRUE(Item("mnuFileMru(8)").visible);
    EXPECT_FALSE(Item("mnuFileMru(9)").visible);
    EXPECT_EQ(s.Get("MRU", "F1"), path);

    // The backup opened: the list keeps the project, without the backup.
    ASSERT_TRUE(w->BackUpSave(""));
    ASSERT_EQ(OpenFile(w->BackUpFileName()), 1);
    EXPECT_EQ(Item("mnuFileMru(1)").tag, path);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(Item(MenuName("mnuFileMru", i)).tag.find("バックアップ"), std::string::npos) << i;
    EXPECT_EQ(s.Get("MRU", "F1"), path);
}

TEST_F(FileCommandTest, RecentEntryReopensAndABrokenOneIsToldAndKept) {
    const std::string path = Copy("project/type4.vqh");
    ASSERT_EQ(OpenFile(path), 1);
    // A file of that name that is no project.
    const std::string broken = dir.File("broken.vqh");
    WriteFileBytes(broken, "x\r\n");
    auto& s = *platform.settings;
    s.Save("MRU", "Count", "2");
    s.Save("MRU", "F1", path);
    s.Save("MRU", "P1", "テスト邸新築工事");
    s.Save("MRU", "F2", broken);
    s.Save("MRU", "P2", "壊れた邸");
    // A fresh start: no project open.
    w.reset();
    Reset();
    Load();
    w->MruListSet();
    ASSERT_EQ(Item("mnuFileMru(2)").tag, broken);

    w->MenuClick("mnuFileMru(2)");
    EXPECT_EQ(Asked().back().text,
              broken +
                  "\r\n削除されているか、ﾌｧｲﾙが不適当です。\r\n「ﾃﾞｰﾀﾌｧｲﾙを開く」で削除しておいて"
                  "ください。");
    EXPECT_EQ(CurrentAppType, kAppNone);
    EXPECT_EQ(s.Get("MRU", "F2"), broken);

    w->MenuClick("mnuFileMru(1)");
    EXPECT_EQ(CurrentAppType, kAppVqwood);
    EXPECT_EQ(w->EditingEnabled(), -1);
    EXPECT_EQ(Document()->FileName(), path);
    EXPECT_EQ(gModel.DataChangedState, 0);
}

// ---- reading and drawings ----

TEST_F(FileCommandTest, DataReadAsksOnlyOverABuildingAndOnlyYesGoesOn) {
    // An empty canvas: no question.
    platform.fileDialogs->QueueAnswer(std::nullopt);
    w->mnuDataRead_Click();
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(platform.fileDialogs->asked().size(), 1u);

    ASSERT_EQ(OpenFile(DataPath("project/members.vqh")), 1);
    for (int answer : {kResNo, kResCancel}) {
        platform.messages->QueueAnswer(answer);
        w->mnuDataRead_Click();
        EXPECT_EQ(platform.fileDialogs->asked().size(), 1u) << answer;
    }
    EXPECT_EQ(Asked().back().text, "現在のﾃﾞｰﾀは、破棄されます。\r\n\r\nよろしいですか？");
    // Yes, and a file that fails to read: the project before stays editable.
    platform.fileDialogs->QueueAnswer(DataPath("project/truncated.vqh"));
    w->mnuDataRead_Click();
    EXPECT_EQ(CurrentAppType, kAppVqwood);
    EXPECT_EQ(w->EditingEnabled(), -1);
    EXPECT_GT(MemberCount(kind::kColm, 1), 0);
    EXPECT_EQ(platform.settings->Get("File", "DataDir"), DataPath("project"));
}

TEST_F(FileCommandTest, DrawingReadCommandsSayWhyAFileIsNotRead) {
    // Cancelled: nothing said.
    platform.fileDialogs->QueueAnswer(std::nullopt);
    w->mnuDXFRead_Click();
    EXPECT_TRUE(Asked().empty()) << Asked().back().text;
    EXPECT_TRUE(w->ui.Menu("mnuFile").enabled);
    platform.fileDialogs->QueueAnswer(dir.File("gone.dxf"));
    w->mnuDXFRead_Click();
    EXPECT_EQ(Asked().back().text, "ファイルがありません。");
    const int32_t columns = MemberCount(kind::kColm, 1);
    const std::string dxf = dir.File("a.dxf");
    WriteFileBytes(dxf, "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n");
    platform.fileDialogs->QueueAnswer(dxf);
    w->cmdUndo.kind = 1;  // an edit to undo: a refused read keeps it
    w->mnuDXFRead_Click();
    EXPECT_EQ(w->cmdUndo.kind, 1);
    // One box: the reader's, naming the file and why.
    ASSERT_GE(Asked().size(), 1u);
    EXPECT_EQ(Asked().back().text.rfind("このDXFファイルを正しく読み込めませんでした。", 0), 0u);
    EXPECT_NE(Asked().back().text.find(dxf), std::string::npos);
    // A complete Jw_cad folder.
    for (const char* name : {"jw_win.exe", "vq_jw.bat", "jw_vq.bat"})
        WriteFileBytes(dir.File(name), "x");
    platform.settings->Save("JW", "InitDir", dir.path());
    w->mnuJWRead_Click();
    EXPECT_EQ(Asked().back().text, "JWから渡されたファイルがありません。");
    WriteFileBytes(dir.File("jwtovq.vqj"), "x");
    w->mnuJWRead_Click();
    EXPECT_EQ(Asked()[Asked().size() - 2].text,
              dir.File("jwtovq.vqj") + "は、JW からのファイルではありません。");
    EXPECT_EQ(Asked().back().text, "JWから渡されたファイルの読み込みに失敗しました。");
    EXPECT_TRUE(w->ui.Menu("mnuFile").enabled);
    EXPECT_EQ(MemberCount(kind::kColm, 1), columns);
}

TEST_F(FileCommandTest, DrawingReadCommandsPutTheDrawingsMembersInTheProject) {
    const std::string dxf = dir.File("b.dxf");
    WriteFileBytes(dxf, "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
                        "  0\r\nCIRCLE\r\n  8\r\nHASIRA-1\r\n 10\r\n2730\r\n 20\r\n1820\r\n"
                        " 62\r\n1\r\n  0\r\nLINE\r\n  8\r\nX-3\r\n 10\r\n1\r\n"
                        "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    gModel.StoreyCount = 2;
    platform.fileDialogs->QueueAnswer(dxf);
    w->mnuDXFRead_Click();
    EXPECT_EQ(Asked().back().text.rfind(dxf + " を読み込みました。", 0), 0u) << Asked().back().text;
    EXPECT_EQ(MemberCount(kind::kColm, 1), 1);
    MemberRec c;
    ASSERT_EQ(MemberGet(kind::kColm, 1, 1, c), 1);
    EXPECT_FLOAT_EQ(c.x1, 2.73f);
    EXPECT_EQ(MemberCount(kind::kGird, 2), 0);
}

TEST_F(FileCommandTest, ConverterTurnsAnOldWallFileIntoAProject) {
    const std::string old = Copy("zai/good.zai", "旧 data.zai");
    platform.fileDialogs->QueueAnswer(old);
    platform.fileDialogs->QueueAnswer(dir.File("新"));
    w->MenuClick("mnuDataConv(1)");
    ASSERT_TRUE(fs::exists(dir.File("新.zah"))) << (Asked().empty() ? "" : Asked().back().text);
    EXPECT_TRUE(AskedText("新ﾃﾞｰﾀﾌｧｲﾙへの変換を行いました。"));
    EXPECT_EQ(CurrentAppType, kAppVedodiza);
    EXPECT_EQ(Document()->FileName(), dir.File("新.zah"));
    EXPECT_EQ(platform.fileDialogs->asked()[1].fileName, "旧 data");

    // An old file of the other format has no reader.
    const std::string san = dir.File("a.san");
    WriteFileBytes(san, "x");
    platform.fileDialogs->QueueAnswer(san);
    platform.messages->QueueAnswer(kResYes);  // 破棄されます
    w->MenuClick("mnuDataConv(1)");
    EXPECT_EQ(Asked().back().text, "旧ﾃﾞｰﾀﾌｧｲﾙの読み込みに失敗しました。");
    // The conversion did not come about: the project open before stays.
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Document()->FileName(), dir.File("新.zah"));
    EXPECT_EQ(CurrentAppType, kAppVedodiza);
    EXPECT_EQ(w->EditingEnabled(), -1);
}

// ---- plan offset ----

TEST_F(FileCommandTest, OffsetShiftMovesEveryKindWithCoordinates) {
    ASSERT_EQ(OpenFile(DataPath("project/type4.vqh")), 1);
    gModel.Axes.pos[0] = {0, 0.91f, 1.82f, 2.73f};
    gModel.Axes.pos[1] = {0, 0.91f, 1.82f, 2.73f};
    gModel.AuxLinesX = {0, 1.5f};
    for (int k : {1, 2, 23, 24, 27, 28}) MemberSet(k, 2, 1, Rec(1, 2, 3, 4));
    MemberSet(kind::kZoning, 1, 1, Rec(1, 2, 3, 4));
    MemberSet(kind::kGird, 2, 2, Rec(kDeletedX, 2, 3, 4));
    PolyRec p;
    p.x = {1, 3, 3, 1, 0};
    p.y = {2, 2, 4, 4, 0};
    p.gx = 2;
    p.gy = 3;
    for (int k : {47, 48, 49, 50, 51, 52, 55, 56, 14}) PolyMemberSet(k, 2, 1, p);

    // As the command leaves them: the origin typed, the change pending.
    gModel.AxisOrigin = {2.73f, 1.82f};
    w->ZuOffSet(0.91f, 0);
    w->OffSetDataSave();
    // The axes with the origin, as the next open sets them up.
    float x0 = 0, y0 = 0;
    ASSERT_TRUE(JikuAxisPos(0, 0, x0));
    ASSERT_TRUE(JikuAxisPos(1, 0, y0));
    EXPECT_FLOAT_EQ(x0, 2.73f);
    EXPECT_FLOAT_EQ(y0, 1.82f);  // no change in Y
    EXPECT_FLOAT_EQ(gModel.AuxLinesX[0], 0);        // no line stays no line
    EXPECT_FLOAT_EQ(gModel.AuxLinesX[1], 2.41f);
    for (int k : {1, 2, 23, 24, 27, 28}) {
        MemberRec r;
        MemberGet(k, 2, 1, r);
        EXPECT_FLOAT_EQ(r.x1, 1.91f) << k;
        EXPECT_FLOAT_EQ(r.y1, 2) << k;
        const bool point = k == 1 || k == 27;
        EXPECT_FLOAT_EQ(r.x2, point ? 3 : 3.91f) << k;
    }
    MemberRec zone, deleted;
    MemberGet(kind::kZoning, 1, 1, zone);
    EXPECT_FLOAT_EQ(zone.x2, 3.91f);
    MemberGet(kind::kGird, 2, 2, deleted);
    EXPECT_EQ(deleted.x1, kDeletedX);
    EXPECT_EQ(MemberCount(kind::kGird, 3), 0);
    for (int k : {47, 48, 49, 50, 51, 52, 55, 56}) {
        PolyRec q;
        PolyMemberGet(k, 2, 1, q);
        EXPECT_FLOAT_EQ(q.x[2], 3.91f) << k;
        EXPECT_FLOAT_EQ(q.x[4], 0) << k;
        EXPECT_FLOAT_EQ(q.gx, 2.91f) << k;
    }
    PolyRec roof;
    PolyMemberGet(kind::kYanemem, 2, 1, roof);
    EXPECT_FLOAT_EQ(roof.x[0], 1);  // ridge numbers, not coordinates
    EXPECT_EQ(w->ZuOffX(), 0);
}

}  // namespace
}  // namespace zel::test
