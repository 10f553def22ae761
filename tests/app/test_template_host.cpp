// The file/template dialog over the main window: its tabs put a project
// into the editor, and a template edited and saved over can be taken back.
#include <QLineEdit>
#include <filesystem>
#include <memory>

#include "app/forms/frmtemplete.h"
#include "app/template_host.h"
#include "editor/cadin.h"
#include "model/wooddata.h"
#include "platform/qt/qt_platform.h"
#include "project/vqgene.h"
#include "shell_fixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Runs the template dialog against a real main window, with CadInTemplateHost between them and the
// message boxes scripted. Each test gets a dialog from Dialog() with folder and file already
// filled in, calls a button handler and reads the outcome from the window and the document.
// Project, application type and work folder are globals, so SetUp must clear the model before the
// window loads and TearDown clears it again once the window is gone.
class TemplateHostTest : public test::ShellDialogTest {
protected:
    void SetUp() override {
        test::ShellDialogTest::SetUp();
        // The program's own settings files, lists and database beside it.
        fs::copy(test::DataPath("../../database"), dir.File("database"));
        // A failure here ends SetUp early; the test body is then skipped but TearDown still runs,
        // with window and host still empty, which reset() allows.
        ASSERT_TRUE(MaterialDatabaseLoad(dir.File("database/sample.vdb")));
        WorkFolder = dir.File("work");
        fs::create_directories(WorkFolder);
        ModelStateReset();
        MemberKindNameSet();
        window = std::make_unique<CadIn>();
        window->FormLoad(ScreenInfo{}, CadInStart{dir.File("backup"), nullptr});
        host = std::make_unique<CadInTemplateHost>(*window);
    }
    void TearDown() override {
        // The host was built on the window, so it goes first, and both are gone before the model
        // is cleared.
        host.reset();
        window.reset();
        ModelStateReset();
        test::ShellDialogTest::TearDown();
    }
    // The dialog with a file chosen on a tab.
    std::unique_ptr<frmTemplete> Dialog(int tab, const std::string& folder,
                                        const std::string& file) {
        // The dialog gets a plain pointer and the fixture keeps the host, so a dialog must not
        // outlive the test body.
        auto dlg = std::make_unique<frmTemplete>(host.get());
        dlg->TabShow(tab);
        dlg->txtFolder[tab]->setText(ToQ(folder));
        // The name carries its own slash, so folder and name joined give the full path that the
        // tests expect to find open.
        dlg->txtIniFile[tab]->setText(ToQ("/" + file));
        return dlg;
    }
    std::unique_ptr<CadIn> window;
    std::unique_ptr<CadInTemplateHost> host;
};

TEST_F(TemplateHostTest, TemplateTabStartsANewProjectInTheMainWindow) {
    // The general-items dialog confirms the settings file's values.
    window->dialogs.geneOpen = [](const GeneOpenRequest&) { return int16_t{1}; };
    auto dlg = Dialog(kTabTemplates, dir.File("database"), "sample3new.vqi");
    dlg->cmdOK_Click(kTabTemplates);
    EXPECT_EQ(CurrentAppType, kAppVqwood);
    EXPECT_EQ(window->EditingEnabled(), -1);
    // A project made from a template has no file yet: it counts as changed (2) and its name is
    // empty, where one opened from a file stands at 0.
    EXPECT_EQ(gModel.DataChangedState, 2);
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Document()->FileName(), "");
    EXPECT_NE(window->ui.Caption().find(" < VQWOOD > :"), std::string::npos);
}

TEST_F(TemplateHostTest, DataFileTabOpensTheProjectInTheMainWindow) {
    const std::string path = dir.File("plan.vqh");
    fs::copy_file(test::DataPath("project/type4.vqh"), path);
    auto dlg = Dialog(kTabRecent, dir.path(), "plan.vqh");
    dlg->cmdOK_Click(kTabRecent);
    EXPECT_EQ(CurrentAppType, kAppVqwood);
    EXPECT_EQ(window->EditingEnabled(), -1);
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Document()->FileName(), path);
    EXPECT_EQ(window->DataFile(), path);
    // This name comes from the project's content and not from its path, so it shows that the file
    // was really read.
    EXPECT_NE(window->ui.Caption().find("テスト邸新築工事"), std::string::npos);
}

// ﾃﾞｰﾀﾌｧｲﾙを開く over a changed project, the save question answered いいえ:
// the project stays open until a file is chosen, so ｷｬﾝｾﾙ in the dialog
// leaves it as it was (changed, with its name and type); a file chosen
// then replaces it.
TEST_F(TemplateHostTest, OpenCommandKeepsTheProjectUntilAFileIsChosen) {
    const std::string path = dir.File("plan.vqh"), other = dir.File("other.vqh");
    fs::copy_file(test::DataPath("project/type4.vqh"), path);
    fs::copy_file(test::DataPath("project/two_storey.vqh"), other);
    CurrentAppType = kAppNone;
    ASSERT_EQ(window->AppFileOpen(path, path), 1);
    // Taken before the change in memory; equal bytes later prove that answering No wrote nothing.
    const std::string bytes = test::ReadFileBytes(path);
    Document()->Gene()->Project("変更した邸");
    gModel.DataChangedState = 2;
    const int16_t type = CurrentAppType;

    int shown = 0;
    bool chooses = false;
    // Stands in for showing the dialog. other.vqh is filled in both times, so the first pass shows
    // that a name in the box does nothing until OK is pressed.
    window->dialogs.fileSelect = [&](int16_t openType) {
        ++shown;
        EXPECT_EQ(openType, 0);
        auto dlg = Dialog(kTabRecent, dir.path(), "other.vqh");
        if (chooses)
            dlg->cmdOK_Click(kTabRecent);
        else
            dlg->cmdExit_Click(kTabRecent);
    };
    // The question comes up inside the click, so its answer must be queued beforehand.
    platform.messages->QueueAnswer(kResNo);
    window->mnuFileOpen_Click(2);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].title, "保存確認");
    EXPECT_EQ(Document()->FileName(), path);
    EXPECT_EQ(Document()->Gene()->Project(), "変更した邸");
    EXPECT_EQ(gModel.DataChangedState, 2);
    EXPECT_EQ(CurrentAppType, type);
    EXPECT_EQ(window->EditingEnabled(), -1);
    EXPECT_NE(window->ui.Caption().find("( " + CaptionPath(path) + " )"), std::string::npos)
        << window->ui.Caption();
    EXPECT_EQ(test::ReadFileBytes(path), bytes);

    chooses = true;
    // The project is still marked changed, so the question is due again and needs a second answer.
    platform.messages->QueueAnswer(kResNo);
    window->mnuFileOpen_Click(2);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Document()->FileName(), other);
    EXPECT_EQ(gModel.DataChangedState, 0);
    EXPECT_EQ(window->EditingEnabled(), -1);
    EXPECT_EQ(test::ReadFileBytes(path), bytes);
}

TEST_F(TemplateHostTest, TemplateSavedOverIsTakenBackByTheCommandUndo) {
    const std::string path = dir.File("t.vqi");
    fs::copy_file(test::DataPath("project/settings.vqi"), path);
    const std::string before = test::ReadFileBytes(path);
    std::vector<GeneOpenRequest> requests;
    // Plays a user who renames the project and confirms with 1. The request is copied, as the
    // reference need not outlive the call.
    window->dialogs.geneOpen = [&requests](const GeneOpenRequest& r) {
        requests.push_back(r);
        Document()->Gene()->Project("書き換えた邸");
        return int16_t{1};
    };
    auto dlg = Dialog(kTabTemplates, dir.path(), "t.vqi");
    platform.messages->QueueAnswer(kResYes);  // 上書き保存
    dlg->cmdIniEdit_Click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].openType, 0);
    EXPECT_EQ(requests[0].caption, "ﾃﾝﾌﾟﾚｰﾄの編集  [ " + path + " ]");
    // Without this the undo check below would pass even if nothing had been saved.
    ASSERT_NE(test::ReadFileBytes(path), before);
    // The panel names the command that can be taken back; undoing it empties the panel again.
    EXPECT_EQ(window->ui.Panel("cmd"), "ﾃﾝﾌﾟﾚｰﾄの編集(元に戻す)");
    EXPECT_EQ(window->cmdUndo.kind, 5);

    window->Toolbar1_ButtonClick("undo");
    EXPECT_EQ(test::ReadFileBytes(path), before);
    EXPECT_EQ(window->ui.Panel("cmd"), "");
}

}  // namespace
}  // namespace zel
