/*
 * Drives the template dialog, whose two tabs list settings files to start from and recent
 * projects. The lists come from the "Prof" and "MRU" settings while the dialog is built, so a test
 * fills those first. A chosen file is checked by its extension and by the tag in its header, then
 * shown in the summary boxes; OK hands its path to the host, which here just records the call.
 * Editing a template takes a longer way through the host, played by EditHost. The last test checks
 * the choice of button without a dialog.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "app/forms/frmtemplete.h"
#include "app/template_logic.h"
#include "platform/qt/listops.h"
#include "platform/qt/qt_platform.h"
#include "shell_fixture.h"

namespace zel {
namespace {

using test::ShellDialogTest;

using test::RecordingTemplateHost;

// The dialogs keep a pointer to host, so it is a member of the fixture and outlives the dialogs
// made in each test body.
class TempleteTest : public ShellDialogTest {
protected:
    // Registers settings files in "Prof" before the dialog reads them.
    void Register(const std::vector<std::string>& files) {
        // Keys count from 1 and the vector from 0: index 0 becomes File1 with "memo1". The
        // numbered memos let a test see whether a memo moved along with its file.
        auto& s = *platform.settings;
        s.Save("Prof", "Count", std::to_string(files.size()));
        for (std::size_t i = 0; i < files.size(); ++i) {
            s.Save("Prof", "File" + std::to_string(i + 1), files[i]);
            s.Save("Prof", "Memo" + std::to_string(i + 1), "memo" + std::to_string(i + 1));
        }
    }
    // Returns one column's texts from top to bottom. In the template list column 0 is the row
    // number, 1 the full path and 2 the first line of the memo; in the recent list column 1 is the
    // project name.
    std::vector<std::string> Column(QTreeWidget* list, int column) {
        std::vector<std::string> out;
        for (int k = 0; k < list->topLevelItemCount(); ++k)
            out.push_back(FromQ(list->topLevelItem(k)->text(column)));
        return out;
    }
    RecordingTemplateHost host;
};

TEST_F(TempleteTest, AppButtonsFollowTheirDrawingAndSelection) {
    frmTemplete dlg(&host);
    const char* tags[] = {"VEDODIZA", "Q-WOOD", "VIVOZORUD", "VQWOOD"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dlg.Picture1[i]->text(), QString(tags[i]));
        EXPECT_TRUE(dlg.Picture1[i]->font().italic());
        EXPECT_DOUBLE_EQ(dlg.Picture1[i]->font().pointSizeF(), 14.25);
        EXPECT_EQ(dlg.Picture1[i]->textColor(), QColor(Qt::blue));
        // Loading selects VQWOOD.
        EXPECT_EQ(dlg.Picture1[i]->sunken(), i == 3);
    }
    EXPECT_EQ(dlg.SelectedAppType(), kAppVqwood);

    dlg.show();
    QTest::mouseClick(dlg.Picture1[1], Qt::LeftButton);
    EXPECT_TRUE(dlg.Picture1[1]->sunken());
    EXPECT_FALSE(dlg.Picture1[3]->sunken());
    EXPECT_EQ(dlg.SelectedAppType(), kAppQWood);
    // The open dialog puts the chosen type's filter first.
    platform.fileDialogs->QueueAnswer(std::nullopt);
    dlg.cmdFileOpen_Click(kTabRecent);
    ASSERT_EQ(platform.fileDialogs->asked().size(), 1u);
    // Button index 1 asks for filterIndex 2. The nullopt answer plays a cancelled browser, as only
    // the request matters here.
    EXPECT_EQ(platform.fileDialogs->asked()[0].filterIndex, 2);

    // Drawing again raises every button.
    dlg.AppTypeButtonSet();
    for (auto* b : dlg.Picture1) EXPECT_FALSE(b->sunken());
}

TEST_F(TempleteTest, DeletingEveryTemplateRowRemovesTheSection) {
    Register({DataFile("a.vqi", "VQWOOD"), DataFile("b.vqi", "Q-WOOD")});
    frmTemplete dlg(&host);
    QTreeWidget* list = dlg.LstView[kTabTemplates];
    ASSERT_EQ(list->topLevelItemCount(), 2);
    list->selectAll();
    // One answer for each selected row. Rows are asked about from the last one up, so removing one
    // does not shift the rows still to come.
    platform.messages->QueueAnswer(kResYes);
    platform.messages->QueueAnswer(kResYes);
    dlg.cmdDel_Click(kTabTemplates);

    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_TRUE(platform.settings->GetAll("Prof").empty());
    // Last row asked first.
    ASSERT_GE(platform.messages->asked().size(), 2u);
    // Files below the program folder are listed with their full path.
    EXPECT_EQ(platform.messages->asked()[0].text,
              dir.File("b.vqi") + " を削除します。よろしいですか");
    EXPECT_TRUE(dlg.txtIniFile[kTabTemplates]->text().isEmpty());
    EXPECT_TRUE(dlg.txtFolder[kTabTemplates]->text().isEmpty());
}

TEST_F(TempleteTest, DeletingOneRowAnsweredNoKeepsIt) {
    Register({DataFile("a.vqi", "VQWOOD"), DataFile("b.vqi", "Q-WOOD")});
    frmTemplete dlg(&host);
    QTreeWidget* list = dlg.LstView[kTabTemplates];
    list->selectAll();
    platform.messages->QueueAnswer(kResNo);   // b kept
    platform.messages->QueueAnswer(kResYes);  // a removed
    dlg.cmdDel_Click(kTabTemplates);
    EXPECT_EQ(Column(list, 1), std::vector<std::string>{dir.File("b.vqi")});
    // The row that is left is numbered anew: b was row 2 and becomes row 1, in the list as well as
    // in the File1 and Memo1 keys, where it brings along its own "memo2".
    EXPECT_EQ(Column(list, 0), std::vector<std::string>{"1"});
    EXPECT_EQ(platform.settings->Get("Prof", "Count"), "1");
    EXPECT_EQ(platform.settings->Get("Prof", "File1"), "..\\b.vqi");
    EXPECT_EQ(platform.settings->Get("Prof", "Memo1"), "memo2");
}

TEST_F(TempleteTest, OpenButtonRefusesOldAndForeignFiles) {
    const std::string zai = dir.File("old.zai");
    test::WriteFileBytes(zai, "anything\r\n");
    const std::string txt = dir.File("note.txt");
    // The content would pass as a VQWOOD header, so it is the extension that gets this file
    // refused; old.zai is likewise turned down by its extension, whatever it holds.
    test::WriteFileBytes(txt, "VQWOOD = VQWOOD\r\n");
    const std::string bad = DataFile("db.vqi", "DATABASE");
    // The style tells two refusals apart: a wrong extension is only information, a right extension
    // with a foreign header is critical.
    struct Case {
        std::string path;
        int tab;
        std::string text;
        int style;
    } cases[] = {
        {zai, kTabTemplates,
         zai + " は、旧のﾃﾞｰﾀﾌｧｲﾙです。\r\n\r\n「ﾂｰﾙ」－「旧ﾃﾞｰﾀｺﾝﾊﾞｰﾀｰ」で新形式に変換ください。\r"
               "\n",
         kInformation},
        {zai, kTabRecent,
         zai + " は、旧のﾃﾞｰﾀﾌｧｲﾙです。\r\n\r\n「ﾂｰﾙ」－「旧ﾃﾞｰﾀｺﾝﾊﾞｰﾀｰ」で新形式に変換ください。\r"
               "\n",
         kInformation},
        {txt, kTabTemplates, txt + " は、アプリケーションの設定ファイルではありません。",
         kInformation},
        {txt, kTabRecent, txt + " は、アプリケーションのデータファイルではありません。",
         kInformation},
        // A header that is no application's.
        {bad, kTabTemplates, bad + " は、アプリケーションの設定ファイルではありません。",
         kCritical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " tab " + std::to_string(c.tab));
        platform.messages->Clear();
        frmTemplete dlg(&host);
        // A new dialog may already show the first listed row, so the boxes are emptied to prove
        // that the refused file fills nothing.
        dlg.txtFolder[c.tab]->clear();
        dlg.txtIniFile[c.tab]->clear();
        platform.fileDialogs->QueueAnswer(c.path);
        dlg.cmdFileOpen_Click(c.tab);
        ASSERT_EQ(platform.messages->asked().size(), 1u);
        EXPECT_EQ(platform.messages->asked()[0].text, c.text);
        EXPECT_EQ(platform.messages->asked()[0].style, c.style);
        EXPECT_EQ(platform.messages->asked()[0].title, "ﾌｧｲﾙの選択");
        // Nothing filled.
        EXPECT_TRUE(dlg.txtIniFile[c.tab]->text().isEmpty());
        EXPECT_TRUE(dlg.txtKaisuu[c.tab]->text().isEmpty());
    }
}

TEST_F(TempleteTest, OpenButtonFillsTheSummaryAndSelectsTheType) {
    // The third field of TOPPAGE is the memo and a backquote in it is a line break, so
    // first`second becomes two lines, with the number from VERSION added on a third. The argument
    // 2 comes back in txtKaisuu.
    const std::string path =
        DataFile("plan.vqi", "VIVOZORUD", 2, "TOPPAGE = t,d,first`second\r\nVERSION=1.8.7\r\n");
    frmTemplete dlg(&host);
    platform.fileDialogs->QueueAnswer(path);
    dlg.cmdFileOpen_Click(kTabTemplates);
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_EQ(FromQ(dlg.txtFolder[0]->text()), dir.path());
    // The separator stays with the file name, so folder and name join into the path without adding
    // one. cmdOK_Click also accepts a name without it, as other tests do.
    EXPECT_EQ(FromQ(dlg.txtIniFile[0]->text()), "/plan.vqi");
    EXPECT_EQ(FromQ(dlg.txtKaisuu[0]->text()), "2");
    EXPECT_EQ(FromQ(dlg.txtMemo[0]->toPlainText()), "first\nsecond\nﾃﾞｰﾀﾌｧｲﾙﾊﾞｰｼﾞｮﾝ 1.8.7");
    EXPECT_EQ(dlg.SelectedAppType(), kAppVivozorud);
    EXPECT_TRUE(dlg.cmdAddTable->isEnabled());
    EXPECT_TRUE(dlg.cmdIniEdit->isEnabled());

    // 表に追加 appends it; adding it again asks, and No changes nothing.
    dlg.cmdAddTable_Click();
    QTreeWidget* list = dlg.LstView[kTabTemplates];
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(FromQ(list->topLevelItem(0)->text(1)), path);
    EXPECT_EQ(FromQ(list->topLevelItem(0)->text(2)), "first");
    // A changed memo makes an unwanted overwrite visible in column 2, which must still read
    // "first" after No.
    dlg.txtMemo[0]->setPlainText("other");
    platform.messages->QueueAnswer(kResNo);
    dlg.cmdAddTable_Click();
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, path + "は、すでに存在します。変更しますか？");
    EXPECT_EQ(FromQ(list->topLevelItem(0)->text(2)), "first");

    // The list is stored relative to the program folder and shown whole.
    dlg.cmdReg_Click();
    EXPECT_EQ(platform.messages->asked().back().text, "1個のﾌｧｲﾙを登録しました。");
    EXPECT_EQ(platform.settings->Get("Prof", "File1"), "..\\plan.vqi");
    // A second dialog reads the list back from the settings; its summary is filled from row 1 at
    // once, hence the 2 in txtKaisuu.
    frmTemplete again(&host);
    EXPECT_EQ(Column(again.LstView[kTabTemplates], 1), std::vector<std::string>{path});
    EXPECT_EQ(FromQ(again.txtKaisuu[0]->text()), "2");
}

TEST_F(TempleteTest, RecentTabRefusesADatabaseFile) {
    // The extension is that of a project, so the header alone causes the refusal.
    const std::string db = DataFile("master.vqh", "DATABASE");
    frmTemplete dlg(&host);
    dlg.TabShow(kTabRecent);
    dlg.txtFolder[kTabRecent]->setText(ToQ(dir.path()));
    dlg.txtIniFile[kTabRecent]->setText("master.vqh");
    dlg.cmdOK_Click(kTabRecent);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              db + " は、\r\nｱﾌﾟﾘｹｰｼｮﾝのﾌｧｲﾙでないか、ﾌｧｲﾙが壊れています。");
    EXPECT_EQ(platform.messages->asked()[0].style, kCritical);
    EXPECT_TRUE(host.opened.empty());
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_FALSE(platform.settings->Has("File", "DataPath"));
}

TEST_F(TempleteTest, OkHandsTheFileToTheMainWindow) {
    // "VQWOOD-S" opens as VQWOOD from both tabs.
    const std::string project = DataFile("house.vqh", "VQWOOD-S");
    const std::string settingsFile = DataFile("base.vqi", "VQWOOD-S");
    {
        frmTemplete dlg(&host);
        dlg.txtFolder[kTabRecent]->setText(ToQ(dir.path()));
        dlg.txtIniFile[kTabRecent]->setText("house.vqh");
        dlg.optEasyZH[1]->setChecked(true);
        // The recent tab ends in host.opened and the DataPath key, the template tab below in
        // host.started and TempPath.
        dlg.cmdOK_Click(kTabRecent);
        EXPECT_EQ(host.opened, std::vector<std::string>{project});
        EXPECT_EQ(platform.settings->Get("File", "DataPath"), dir.path());
        EXPECT_EQ(EasyMode, 1);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    {
        frmTemplete dlg(&host);
        dlg.txtFolder[kTabTemplates]->setText(ToQ(dir.path()));
        dlg.txtIniFile[kTabTemplates]->setText("/base.vqi");
        dlg.cmdOK_Click(kTabTemplates);
        EXPECT_EQ(host.started, std::vector<std::string>{settingsFile});
        EXPECT_EQ(CurrentAppType, kAppVqwood);
        EXPECT_EQ(dlg.SelectedAppType(), kAppVqwood);
        EXPECT_EQ(platform.settings->Get("File", "TempPath"), dir.path());
    }
}

TEST_F(TempleteTest, OkRefusalsKeepTheDialog) {
    DataFile("db.vqi", "DATABASE");
    frmTemplete dlg(&host);
    // Three refusals follow, in the order asserted below: no name given, a foreign header, a file
    // that does not exist. One dialog takes them all, so each refusal has to leave it usable.
    dlg.cmdOK_Click(kTabTemplates);  // empty boxes
    dlg.txtFolder[kTabTemplates]->setText(ToQ(dir.path()));
    dlg.txtIniFile[kTabTemplates]->setText("db.vqi");
    dlg.cmdOK_Click(kTabTemplates);
    dlg.txtIniFile[kTabTemplates]->setText("gone.vqi");
    dlg.cmdOK_Click(kTabTemplates);
    ASSERT_EQ(platform.messages->asked().size(), 3u);
    EXPECT_EQ(platform.messages->asked()[0].text, "ﾌｧｲﾙを選択ください。");
    EXPECT_EQ(platform.messages->asked()[1].text, "このｱﾌﾟﾘｹｰｼｮﾝの設定ﾌｧｲﾙではありません。\r\n");
    EXPECT_EQ(platform.messages->asked()[1].title, "ｱﾌﾟﾘｹｰｼｮﾝの選択");
    EXPECT_EQ(platform.messages->asked()[2].text,
              dir.File("gone.vqi") +
                  "\r\n削除されているか、ﾌｧｲﾙが見つかりません。\r\nﾘｽﾄから削除ください。");
    EXPECT_TRUE(host.started.empty());
    EXPECT_EQ(CurrentAppType, 0);
}

TEST_F(TempleteTest, CancelAfterMovingRowsSavesTheNewOrder) {
    Register({DataFile("a.vqi", "VQWOOD"), DataFile("b.vqi", "Q-WOOD")});
    // Set to a real type so that the reset to 0 by cancelling can be seen.
    CurrentAppType = kAppQWood;
    frmTemplete dlg(&host);
    // Rows count from 1 here: row 2 is b, and moving it up puts it before a. Cancelling drops the
    // application type but still writes the new order, with each memo following its file.
    ListViewRowSelect(dlg.LstView[kTabTemplates], 2);
    dlg.cmdRowUp_Click();
    dlg.cmdExit_Click(kTabTemplates);
    EXPECT_EQ(CurrentAppType, 0);
    EXPECT_EQ(platform.settings->Get("Prof", "File1"), "..\\b.vqi");
    EXPECT_EQ(platform.settings->Get("Prof", "Memo1"), "memo2");
    EXPECT_EQ(platform.settings->Get("Prof", "File2"), "..\\a.vqi");
}

TEST_F(TempleteTest, RowOfAMissingOrUnreadyFileLeavesTheSummary) {
    Register({dir.File("gone.vqi")});
    frmTemplete dlg(&host);
    ASSERT_EQ(platform.messages->asked().size(), 1u);  // row 1 shown at loading
    EXPECT_EQ(platform.messages->asked()[0].text,
              dir.File("gone.vqi") +
                  "\r\n削除されているか、ﾌｧｲﾙが見つかりません。\r\nﾘｽﾄから削除ください。");
    // The drive now reports itself as removable and not ready, so the same missing file leads to a
    // request to insert the disk instead of the message for a deleted file.
    DriveService::Install(std::make_shared<FixedDrives>(kDriveRemovable, false));
    // The marker shows that RowShow gives up before touching this box.
    dlg.txtIniFile[0]->setText("kept");
    dlg.RowShow(kTabTemplates, 1);
    EXPECT_EQ(platform.messages->asked().back().text,
              dir.File("gone.vqi") + "\r\nこのﾌｧｲﾙは、" + dir.path() +
                  " に保存されたﾌｧｲﾙです。\r\nﾃﾞｨｽｸを挿入してください。\r\nまたは、ﾘｽﾄから削除"
                  "しておいてください。");
    EXPECT_EQ(platform.messages->asked().back().style, kCritical);
    EXPECT_EQ(FromQ(dlg.txtIniFile[0]->text()), "kept");
}

TEST_F(TempleteTest, RecentListDropsNonProjectEntriesAndDuplicates) {
    const std::string p = DataFile("p.zah", "VEDODIZA", 2, "EASYZH=1\r\n");
    auto& s = *platform.settings;
    // Of three entries one row is left: F2 is no project file and F3 repeats F1. The first entry
    // wins, so the name shown is that of P1 and not "again". The settings are cleaned as well,
    // which is why F2 has to be gone.
    s.Save("MRU", "Count", "3");
    s.Save("MRU", "F1", p);
    s.Save("MRU", "P1", "邸A");
    s.Save("MRU", "F2", dir.File("x.vqi"));
    s.Save("MRU", "P2", "settings");
    s.Save("MRU", "F3", p);
    s.Save("MRU", "P3", "again");
    frmTemplete dlg(&host);
    QTreeWidget* list = dlg.LstView[kTabRecent];
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(FromQ(list->topLevelItem(0)->text(1)), "邸A");
    EXPECT_FALSE(s.Has("MRU", "F2"));
    // A simplified-mode project sets "精算しない"; the frame follows the file.
    dlg.RowShow(kTabRecent, 1);
    EXPECT_TRUE(dlg.optEasyZH[1]->isChecked());
    EXPECT_TRUE(dlg.fraZai->isEnabled());
    EXPECT_EQ(dlg.SelectedAppType(), kAppVedodiza);
    // No such file is created: the extension in the box decides at once whether the frame is
    // enabled.
    dlg.txtIniFile[kTabRecent]->setText("a.vqh");
    EXPECT_FALSE(dlg.fraZai->isEnabled());
}

// A host whose general-items dialog answers as told and whose save writes
// a settings file.
class EditHost : public RecordingTemplateHost {
public:
    bool ProjectHasFile() override { return hasFile; }
    // hasFile turns true even when readOk is false. Once a template was read, the next edit
    // therefore finds a loaded project and asks whether to discard it.
    bool VqiStart(const std::string& path) override {
        read.push_back(path);
        hasFile = true;
        return readOk;
    }
    void BackUpSet(const std::string& b, const std::string& u) override {
        backUp = b;
        update = u;
    }
    int GeneEdit(const std::string& caption, const std::string&) override {
        captions.push_back(caption);
        return geneResult;
    }
    // Writes a real file, since the dialog reads the saved file again for its summary. The 3 in
    // the STRUCT line is what the test then expects in txtKaisuu.
    bool GeneSave(const std::string& path) override {
        saved.push_back(path);
        test::WriteFileBytes(path, "VQWOOD = VQWOOD\r\nSTRUCT = 1,3,1,0.91,0\r\n");
        return true;
    }
    void ReUndoCmdSet(const std::string& title, int) override { undo.push_back(title); }
    void DocumentRelease() override { ++released; }
    bool hasFile = false, readOk = true;
    int geneResult = 1, released = 0;
    std::string backUp, update;
    std::vector<std::string> read, captions, saved, undo;
};

TEST_F(TempleteTest, EditingATemplateSavesOverItOrUnderANewName) {
    // The working copy of the template goes into this folder, so it must exist before editing
    // starts.
    WorkFolder = dir.File("work");
    std::filesystem::create_directories(WorkFolder);
    const std::string path = DataFile("t.vqi", "Q-WOOD");
    EditHost edit;
    frmTemplete dlg(&edit);
    dlg.txtFolder[0]->setText(ToQ(dir.path()));
    dlg.txtIniFile[0]->setText("t.vqi");

    // Overwrite.
    platform.messages->QueueAnswer(kResYes);
    dlg.cmdIniEdit_Click();
    EXPECT_EQ(CurrentAppType, kAppQWood);
    EXPECT_EQ(edit.read, std::vector<std::string>{path});
    EXPECT_EQ(edit.backUp, WorkFolder + "/t.vqi");
    EXPECT_TRUE(std::filesystem::exists(edit.backUp));
    EXPECT_EQ(edit.update, path);
    EXPECT_EQ(edit.captions, std::vector<std::string>{"ﾃﾝﾌﾟﾚｰﾄの編集  [ " + path + " ]"});
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              path +
                  "\r\n保存しますか\r\n上書き保存 = はい\r\n名前を付けて保存 = いいえ\r\n"
                  "保存しない = キャンセル");
    EXPECT_EQ(edit.saved, std::vector<std::string>{path});
    EXPECT_EQ(edit.undo, std::vector<std::string>{"ﾃﾝﾌﾟﾚｰﾄの編集"});
    EXPECT_EQ(FromQ(dlg.txtKaisuu[0]->text()), "3");
    EXPECT_TRUE(dlg.cmdAddTable->isEnabled());
    EXPECT_TRUE(dlg.cmdOK[0]->isEnabled());
    EXPECT_EQ(edit.released, 1);

    // Save as: the first save dialog is cancelled and retried.
    platform.messages->Clear();
    const std::string other = dir.File("other.vqi");
    // Messages and file dialogs have separate queues, filled here in the order of the calls:
    // discard, save question, cancelled browser, retry, browser.
    platform.messages->QueueAnswer(kResYes);  // 既存ﾃﾞｰﾀを破棄しますか
    platform.messages->QueueAnswer(kResNo);   // 名前を付けて保存
    platform.fileDialogs->QueueAnswer(std::nullopt);
    platform.messages->QueueAnswer(kResYes);  // 再度実行しますか
    platform.fileDialogs->QueueAnswer(other);
    dlg.cmdIniEdit_Click();
    ASSERT_EQ(platform.messages->asked().size(), 3u);
    EXPECT_EQ(platform.messages->asked()[0].text, "既存ﾃﾞｰﾀを破棄しますか");
    EXPECT_EQ(platform.messages->asked()[2].title, "設定ﾌｧｲﾙの編集保存");
    EXPECT_EQ(edit.saved.back(), other);
    // After saving under a new name the undo title is empty, unlike the overwrite, which passes
    // the caption.
    EXPECT_EQ(edit.undo.back(), "");
    EXPECT_EQ(FromQ(dlg.txtIniFile[0]->text()), "other.vqi");

    // The general-items dialog cancelled.
    platform.messages->Clear();
    edit.geneResult = 0;
    // This Yes goes to the question about discarding the data still loaded.
    platform.messages->QueueAnswer(kResYes);
    dlg.cmdIniEdit_Click();
    EXPECT_EQ(platform.messages->asked().back().text, "設定ﾌｧｲﾙ編集はｷｬﾝｾﾙ終了されました。");
    EXPECT_EQ(edit.saved.size(), 2u);
}

TEST(TemplateLogic, OpenButtonByExtensionAndTag) {
    // For .vqi and .vqh the tag decides, but .vqh has no button for VIVOZORUD; .zah and .HAI need
    // no tag, and the capitals show that case is ignored. VQWOOD-S shares button 3 with VQWOOD,
    // and -1 means no button.
    struct Case {
        const char* path;
        const char* tag;
        int button;
    } cases[] = {
        {"a.vqi", "VQWOOD", 3},    {"a.vqi", "Q-WOOD", 1},     {"a.vqi", "VEDODIZA", 0},
        {"a.vqi", "VIVOZORUD", 2}, {"a.vqi", "DATABASE", -1},  {"a.zah", "", 0},
        {"a.HAI", "", 2},          {"a.vqh", "VQWOOD", 3},     {"a.vqh", "Q-WOOD", 1},
        {"a.vqh", "VQWOOD-S", 3},  {"a.vqh", "VIVOZORUD", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.tag);
        EXPECT_EQ(TempleteOpenButton(c.path, c.tag), c.button);
    }
}

}  // namespace
}  // namespace zel
