/*
 * Drives the options dialog and its three groups: folders, default files and specification files.
 * The settings must be filled before the dialog is built, because it reads them then and ticks the
 * rows that have a path. Applying a group goes the other way: ticked rows are saved, while an
 * unticked row loses its key. Choosing a path goes through scripted file dialogs and message
 * answers, which have to be queued before the call that uses them.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>

#include "app/forms/frmoption.h"
#include "app/options.h"
#include "platform/qt/qt_platform.h"
#include "shell_fixture.h"

namespace zel {
namespace {

using test::ShellDialogTest;
namespace fs = std::filesystem;

const std::string kSample = std::string(ZEL_TEST_DATA) + "/../../database/sample.vdb";

class OptionTest : public ShellDialogTest {};

TEST_F(OptionTest, OpeningShowsTheStoredValues) {
    auto& s = *platform.settings;
    s.Save("File", "WorkPath", "/w");
    s.Save("File", "Tmp2", "/t2.vqi");
    s.Save("HORIZON", "FileName", "/h.hor");
    frmOption dlg;
    EXPECT_EQ(dlg.lblFolder[kRowWorkFolder]->text(), "/w");
    EXPECT_TRUE(dlg.chkFolder[kRowWorkFolder]->isChecked());
    EXPECT_FALSE(dlg.chkFolder[kRowDataFolder]->isChecked());
    EXPECT_EQ(dlg.txtBackUpTime->text(), "10");
    // Row and key numbers differ: Tmp2 belongs to row 3.
    EXPECT_EQ(dlg.lblFile[3]->text(), "/t2.vqi");  // the Q-WOOD row
    EXPECT_TRUE(dlg.chkFile[3]->isChecked());
    EXPECT_EQ(dlg.lblSpec[3]->text(), "/h.hor");
    EXPECT_EQ(dlg.lblMsg->text(), QString(frmOption::kFolderHelp));
    EXPECT_EQ(dlg.windowTitle(), "ｵﾌﾟｼｮﾝ");
}

TEST_F(OptionTest, FolderApplyWritesTickedRowsAndDeletesTheOthers) {
    auto& s = *platform.settings;
    s.Save("DXF", "InitDir", "/dxf");
    s.Save("File", "DataPath", "/data");
    frmOption dlg;
    // Unticked with its path still shown: the key goes.
    dlg.chkFolder[3]->setChecked(false);
    dlg.lblFolder[kRowBackUpFolder]->setText("/backup");
    dlg.chkFolder[kRowBackUpFolder]->setChecked(true);
    dlg.txtBackUpTime->setText("0");
    dlg.FolderOptionsApply();
    EXPECT_FALSE(s.Has("DXF", "InitDir"));
    // This row was ticked by its stored path when the dialog opened, so applying writes it back
    // unchanged.
    EXPECT_EQ(s.Get("File", "DataPath"), "/data");
    EXPECT_EQ(s.Get("File", "BackUpPath"), "/backup");
    // With the backup row ticked an interval of 0 is not kept: 10 is stored, and the box is
    // corrected to match.
    EXPECT_EQ(s.Get("File", "BackUpTime"), "10");
    EXPECT_EQ(dlg.txtBackUpTime->text(), "10");
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "ﾊﾞｯｸｱｯﾌﾟを除き、ﾌｫﾙﾀﾞｰの指定は次回起動時より有効とします。");
}

TEST(FolderOptions, IntervalRules) {
    test::ScriptedPlatform platform;
    // An interval counts by its leading number. With backup ticked, a value that is not above zero
    // becomes 10 in both the settings and the box; unticked, 0 or an empty text deletes the key
    // and the box keeps its text. So a ticked "-5" gives 10, an unticked 15 is still stored, and
    // "30分" passes as 30 but is saved as typed.
    struct Case {
        bool backUp;
        std::string interval;
        std::string stored;  // empty: key deleted
        std::string shown;
    } cases[] = {
        {true, "0", "10", "10"},        {true, "", "10", "10"}, {true, "-5", "10", "10"},
        {false, "0", "", "0"},          {false, "", "", ""},    {false, "15", "15", "15"},
        {true, "30分", "30分", "30分"},  // the leading number counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        // The old 99 makes a deletion visible: without it a missing key could simply never have
        // been written.
        platform.settings->Save("File", "BackUpTime", "99");
        std::array<OptionRowState, 5> rows;
        rows[kRowBackUpFolder] = {"/b", c.backUp};
        // A copy, since FolderOptionsApply corrects its interval argument in place.
        std::string interval = c.interval;
        FolderOptionsApply(rows, interval);
        EXPECT_EQ(interval, c.shown);
        // Get returns an empty text for a missing key, so Has is needed to tell a deleted key from
        // an empty one.
        EXPECT_EQ(platform.settings->Has("File", "BackUpTime"), !c.stored.empty());
        EXPECT_EQ(platform.settings->Get("File", "BackUpTime"), c.stored);
    }
}

TEST_F(OptionTest, WorkFolderRefusesFoldersHoldingOtherFiles) {
    DataFolder = dir.File("data");
    fs::create_directories(DataFolder);
    const char* home = std::getenv("HOME");
    // The work folder is emptied at the next start, as the question further down says, so a folder
    // holding other files must be refused. The path with a slash at its end checks that this
    // spelling makes no difference.
    std::vector<std::string> refused = {"/", dir.path(), dir.path() + "/", DataFolder};
    // HOME may be unset, and a std::string must not be built from a null pointer.
    if (home && home[0]) refused.push_back(home);
    for (const std::string& f : refused) {
        SCOPED_TRACE(f);
        platform.messages->Clear();
        frmOption dlg;
        platform.fileDialogs->QueueAnswer(f);
        dlg.FolderChoose(kRowWorkFolder);
        ASSERT_EQ(platform.messages->asked().size(), 1u);
        EXPECT_EQ(platform.messages->asked()[0].text,
                  f + " は作業ﾌｫﾙﾀﾞｰに指定できません。\r\n"
                      "ﾌﾟﾛｸﾞﾗﾑ、ﾃﾞｰﾀ、ﾎｰﾑ、ﾙｰﾄ以外のﾌｫﾙﾀﾞｰを選択してください。");
        EXPECT_TRUE(dlg.lblFolder[kRowWorkFolder]->text().isEmpty());
    }
    // A folder of its own is asked about and taken on Yes.
    const std::string work = dir.File("work");
    fs::create_directories(work);
    platform.messages->Clear();
    frmOption dlg;
    platform.fileDialogs->QueueAnswer(work);
    platform.messages->QueueAnswer(kResYes);
    dlg.FolderChoose(kRowWorkFolder);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "作業用ﾌｫﾙﾀﾞｰは次回起動時に空にします。\r\nよろしいですか");
    EXPECT_EQ(FromQ(dlg.lblFolder[kRowWorkFolder]->text()), work);
    // The browser's prompt is the caption.
    EXPECT_EQ(platform.fileDialogs->asked().back().title, "作業ﾌｫﾙﾀﾞｰを選択してください。");
}

TEST_F(OptionTest, JwFolderNeedsItsProgram) {
    const std::string jw = dir.File("jw");
    fs::create_directories(jw);
    frmOption dlg;
    // Ticked first, so that the refusal is seen to clear the tick.
    dlg.chkFolder[kRowJwFolder]->setChecked(true);
    platform.fileDialogs->QueueAnswer(jw);
    dlg.FolderChoose(kRowJwFolder);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, jw + "に JW_WIN.EXE が見つかりません。");
    EXPECT_FALSE(dlg.chkFolder[kRowJwFolder]->isChecked());
    EXPECT_TRUE(dlg.lblFolder[kRowJwFolder]->text().isEmpty());

    // The name is in lower case here and in capitals in the message: the search ignores case.
    test::WriteFileBytes(jw + "/jw_win.exe", "x");
    platform.fileDialogs->QueueAnswer(jw);
    dlg.FolderChoose(kRowJwFolder);
    EXPECT_TRUE(dlg.chkFolder[kRowJwFolder]->isChecked());
    EXPECT_EQ(FromQ(dlg.lblFolder[kRowJwFolder]->text()), jw);
}

TEST_F(OptionTest, DefaultFileOfTheWrongTypeIsRefused) {
    const std::string qwood = DataFile("q.vqi", "Q-WOOD");
    const std::string vqwood = DataFile("v.vqi", "VQWOOD");
    frmOption dlg;
    // Row 4 takes VQWOOD files. The path already there shows that a refusal leaves the row alone.
    dlg.lblFile[4]->setText("/old.vqi");
    platform.fileDialogs->QueueAnswer(qwood);
    dlg.FileChoose(4);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "選択されたﾌｧｲﾙは、VQWOOD設定ﾌｧｲﾙ ではありません");
    EXPECT_EQ(dlg.lblFile[4]->text(), "/old.vqi");
    const FileDialogRequest& r = platform.fileDialogs->asked()[0];
    EXPECT_EQ(r.filter, "ZEL-WOOD3設定ﾌｧｲﾙ(*.vqi)|*.vqi");
    EXPECT_EQ(r.title, "ﾌｧｲﾙの選択");

    // The right type replaces a shown path after "変更しますか".
    platform.messages->Clear();
    platform.fileDialogs->QueueAnswer(vqwood);
    platform.messages->QueueAnswer(kResNo);
    dlg.FileChoose(4);
    EXPECT_EQ(dlg.lblFile[4]->text(), "/old.vqi");
    platform.fileDialogs->QueueAnswer(vqwood);
    platform.messages->QueueAnswer(kResYes);
    dlg.FileChoose(4);
    ASSERT_EQ(platform.messages->asked().size(), 2u);
    EXPECT_EQ(platform.messages->asked()[0].text, "変更しますか");
    EXPECT_EQ(FromQ(dlg.lblFile[4]->text()), vqwood);

    // A settings file is no database.
    platform.messages->Clear();
    platform.fileDialogs->QueueAnswer(vqwood);
    dlg.FileChoose(kRowDatabase);
    EXPECT_EQ(platform.messages->asked().at(0).text,
              "選択されたﾌｧｲﾙは、ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙ ではありません");
}

TEST_F(OptionTest, DefaultFilesApplyReadsTheSampleDatabaseWhenUnticked) {
    fs::create_directories(dir.File("database"));
    const std::string sample = dir.File("database/sample.vdb");
    // The fallback is really opened as a database, so the file needs the content of the true
    // sample.
    test::WriteFileBytes(sample, test::ReadFileBytes(kSample));
    auto& s = *platform.settings;
    s.Save("File", "TmpDataBaseFile", "/mine.vdb");
    s.Save("File", "Tmp1", "/t1.vqi");
    frmOption dlg;
    dlg.chkFile[kRowDatabase]->setChecked(false);
    dlg.DefaultFilesApply();
    EXPECT_FALSE(s.Has("File", "TmpDataBaseFile"));
    EXPECT_TRUE(dlg.lblFile[kRowDatabase]->text().isEmpty());
    EXPECT_EQ(s.Get("File", "Tmp1"), "/t1.vqi");
    // ASSERT stops the test here, as the next line would follow a null pointer.
    ASSERT_NE(MaterialDatabase(), nullptr);
    EXPECT_EQ(MaterialDatabase()->FileName(), sample);
    EXPECT_EQ(DatabaseFilePath, sample);
}

TEST_F(OptionTest, SpecFilesApply) {
    auto& s = *platform.settings;
    s.Save("EWALLLIST", "FileName", "/e.vqe");
    s.Save("SIGUTI", "FileName", "/s.vqj");
    frmOption dlg;
    // The test never creates this file: SpecChoose takes a path without asking for the file to
    // exist.
    platform.fileDialogs->QueueAnswer(std::string("/n.hin"));
    dlg.SpecChoose(1);
    EXPECT_EQ(platform.fileDialogs->asked()[0].filter, "品確法準耐力壁仕様ﾌｧｲﾙ(*.hin)|*.hin");
    dlg.chkSpec[1]->setChecked(true);
    dlg.chkSpec[2]->setChecked(false);
    dlg.SpecFilesApply();
    EXPECT_EQ(s.Get("EWALLLIST", "FileName"), "/e.vqe");
    EXPECT_EQ(s.Get("HINBRACE", "FileName"), "/n.hin");
    EXPECT_FALSE(s.Has("SIGUTI", "FileName"));
    EXPECT_TRUE(dlg.lblSpec[2]->text().isEmpty());
}

}  // namespace
}  // namespace zel
