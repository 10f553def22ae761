/*
 * Drives the database editor window by filling its public boxes and calling its click handlers,
 * then checks the grids, the stored settings and the bytes written to disk. A scripted platform
 * stands in for message boxes, file dialogs and settings: answers are queued before the call that
 * asks, and the questions asked are read back afterwards. The fixture gives each test a temporary
 * copy of the sample database and resets the process-wide state around it. A second fixture opens
 * a small file on the finish tab, where one grid serves several lists. Plain tests at the end
 * cover the text and row helpers without a window.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "common/app_folders.h"
#include "common/edit_history.h"
#include "common/progfolder.h"
#include "common/vqmylib_text.h"
#include "document/vqdezedado.h"
#include "materials/database_editor.h"
#include "materials/forms/frmdatabase.h"
#include "materials/vqdatabase.h"
#include "platform/encoding.h"
#include "platform/qt/listops.h"
#include "test_support.h"
#include "vdb_fixture.h"

namespace zel {
namespace {

// The two parent steps stay in the text, because paths are compared as strings: the editor is
// expected to report kRepo + "/database/sample.vdb" unchanged.
const std::string kRepo = std::string(ZEL_TEST_DATA) + "/../..";


// Looks for an exact match among all messages since the last Clear and consumes none. A test that
// expects the same text twice, or none at all, has to call Clear in between.
bool Asked(const test::ScriptedPlatform& p, const std::string& text) {
    for (const auto& a : p.messages->asked()) {
        if (a.text == text) return true;
    }
    return false;
}

// The program folder, work folder, current document, material database and edit history outlive a
// window, so they are reset here; otherwise a test would start from what the one before it left
// behind.
class DatabaseEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppFoldersReset();
        SetProgramFolder(kRepo);
        // The editor puts its backup copy here as database.vdb, so this is a different folder from
        // the one that holds the edited file.
        WorkFolder = work.path();
        // With no document open, chkProject is expected to be disabled.
        DocumentSet(nullptr);
        MaterialDatabaseReset();
        TheEditHistory().Clear();
        edited = dir.File("edit.vdb");
        // Tests save over this file, so they work on a byte copy and leave the sample as it is.
        test::WriteFileBytes(edited, test::ReadFileBytes(test::kSampleVdb));
    }
    void TearDown() override {
        MaterialDatabaseReset();
        AppFoldersReset();
        SetProgramFolder("");
    }
    // A window with the file read for editing.
    std::unique_ptr<frmDataBase> OpenForEdit(const std::string& path) {
        // The click handler is called directly, so no event loop is needed. The check inside is an
        // EXPECT because gtest's ASSERT macros need a function returning void; after a failed open
        // the caller still gets the window, with a null editDb.
        auto form = std::make_unique<frmDataBase>();
        form->txtFile->setText(QString::fromStdString(path));
        form->cmdEdit_Click();
        EXPECT_TRUE(form->editDb != nullptr);
        return form;
    }
    // Fills as many boxes as there are values and leaves the rest alone, so {"1"} sets just the
    // row number. Box 0 is the row number, box 1 the name, and the values follow. There must not
    // be more values than boxes.
    static void SetBoxes(const std::vector<QLineEdit*>& boxes,
                         const std::vector<std::string>& values) {
        for (size_t i = 0; i < values.size(); ++i)
            boxes[i]->setText(QString::fromStdString(values[i]));
    }
    static int Rows(const QTreeWidget* tree) { return tree->topLevelItemCount(); }
    // Rows count from 1 as on screen, columns from 0 with the row number in column 0: Cell(grid,
    // 2, 1) is the name in the second row. A row beyond the grid gives a null item that is then
    // dereferenced, so check Rows first.
    static std::string Cell(const QTreeWidget* tree, int row, int col) {
        return tree->topLevelItem(row - 1)->text(col).toStdString();
    }

    // Members are destroyed in reverse order, so the platform outlasts the folders, and it also
    // outlasts the windows that tests create in their own bodies.
    test::ScriptedPlatform platform;
    test::TempDir dir;
    test::TempDir work;
    std::string edited;
};

// --- registered databases ----------------------------------------------------

TEST_F(DatabaseEditorTest, RegisteredListShowsTheSampleWhenNothingIsStored) {
    frmDataBase form;
    QTreeWidget* grid = form.lvwData[0];
    // Nothing is in the settings yet, so the one row comes from the default database file and its
    // memo.
    ASSERT_EQ(Rows(grid), 1);
    EXPECT_EQ(Cell(grid, 1, 0), "1");
    EXPECT_EQ(Cell(grid, 1, 1), DefaultDatabaseFile());
    EXPECT_EQ(Cell(grid, 1, 2), "ｻﾝﾌﾟﾙﾃﾞｰﾀﾍﾞｰｽ");
    EXPECT_EQ(form.txtMemo->toPlainText().toStdString(), "ｻﾝﾌﾟﾙﾃﾞｰﾀﾍﾞｰｽ");
    // Tabs 1 to 14 show the contents of a file under edit and stay hidden until one has been read.
    for (int t = 1; t <= 14; ++t) EXPECT_FALSE(form.DatabaseEditorTab->isTabVisible(t));
    EXPECT_FALSE(form.mnuSave->isEnabled());
    EXPECT_FALSE(form.chkProject->isEnabled());  // no project open
}

// Three rows go in, but the second has no file, so two entries come out and the third row is
// stored as File2 and Memo2. The keys follow the entries stored and not the row numbers, which
// leaves no gap below Count.
TEST_F(DatabaseEditorTest, StoringRowsWritesDenseKeysAndMemoPlaceholders) {
    frmDataBase form;
    QTreeWidget* grid = form.lvwData[0];
    grid->clear();
    new QTreeWidgetItem(grid, {"1", "/a/one.vdb", "first"});
    new QTreeWidgetItem(grid, {"2", "", "skipped"});
    form.txtFile->setText("/b/two.vdb");
    form.txtMemo->setPlainText("line1\nline2");
    form.cmdFileAdd_Click();
    ASSERT_EQ(Rows(grid), 3);
    form.cmdRegist_Click();
    EXPECT_TRUE(Asked(platform, "2個のﾌｧｲﾙを登録しました。"));
    auto& s = *platform.settings;
    EXPECT_EQ(s.Get("DATABASE", "Count"), "2");
    EXPECT_EQ(s.Get("DATABASE", "File1"), "/a/one.vdb");
    EXPECT_EQ(s.Get("DATABASE", "File2"), "/b/two.vdb");
    // A line break in a memo is stored as a backtick, the mapping MemoToStore is tested for
    // further down.
    EXPECT_EQ(s.Get("DATABASE", "Memo2"), "line1`line2");
    EXPECT_FALSE(s.Has("DATABASE", "File3"));

    // A reopened window reads them back; a duplicate file is refused.
    frmDataBase again;
    // The settings live in the scripted platform, not in the window, so a second window sees what
    // the first one stored.
    ASSERT_EQ(Rows(again.lvwData[0]), 2);
    again.txtFile->setText("/a/one.vdb");
    again.cmdFileAdd_Click();
    EXPECT_EQ(Rows(again.lvwData[0]), 2);
    EXPECT_TRUE(Asked(platform, "同一名称のデータは登録できません。"));
}

// The setting is read with forward slashes, shown as a full path and written back relative with
// backslashes. Storing an unedited list can therefore change the text of the setting.
TEST_F(DatabaseEditorTest, ProgramFolderFilesShowWholeAndAreStoredRelative) {
    platform.settings->Save("DATABASE", "Count", "1");
    platform.settings->Save("DATABASE", "File1", "../database/sample.vdb");
    frmDataBase form;
    QTreeWidget* grid = form.lvwData[0];
    ASSERT_EQ(Rows(grid), 1);
    EXPECT_EQ(Cell(grid, 1, 1), DefaultDatabaseFile());
    form.cmdRegist_Click();
    EXPECT_EQ(platform.settings->Get("DATABASE", "File1"), "..\\database\\sample.vdb");
}

// A list with no usable file removes the whole section instead of storing a Count of 0, and the
// message differs from the one for stored files.
TEST_F(DatabaseEditorTest, StoringOnlyEmptyFileRowsDeletesTheSection) {
    platform.settings->Save("DATABASE", "Count", "1");
    platform.settings->Save("DATABASE", "File1", "/x.vdb");
    frmDataBase form;
    QTreeWidget* grid = form.lvwData[0];
    grid->clear();
    new QTreeWidgetItem(grid, {"1", "", "memo"});
    form.cmdRegist_Click();
    EXPECT_TRUE(Asked(platform, "登録を削除しました。"));
    EXPECT_TRUE(platform.settings->GetAll("DATABASE").empty());
}

// --- opening and saving --------------------------------------------------------

TEST_F(DatabaseEditorTest, EditShowsEveryTabAndFillsTheGrids) {
    auto form = OpenForEdit(edited);
    for (int t = 0; t <= 14; ++t) EXPECT_TRUE(form->DatabaseEditorTab->isTabVisible(t));
    EXPECT_TRUE(form->mnuSave->isEnabled());
    EXPECT_FALSE(form->mnuUndoSave->isEnabled());
    // Grid 5 holds the concrete list: row number, name, value. Row 2 of the sample, Fc21 with 21,
    // is the row many later tests change.
    EXPECT_EQ(Rows(form->lvwData[5]), 3);
    EXPECT_EQ(Cell(form->lvwData[5], 2, 1), "Fc21");
    EXPECT_EQ(Cell(form->lvwData[5], 2, 2), "21");
    EXPECT_EQ(Cell(form->lvwData[1], 1, 1), "すぎ 無等級");
    EXPECT_EQ(Cell(form->lvwData[1], 1, 7), "700");
    // The entry for no load takes index 0, so the combo index equals the number of the live load.
    EXPECT_EQ(form->cmbLL->itemText(0).toStdString(), "0 : なし");
    EXPECT_EQ(form->cmbLL->itemText(1).toStdString(), "1 : 住宅の居室");
    EXPECT_EQ(form->lstBook->count(), 7);
    // The backup copy is the file as read.
    EXPECT_EQ(form->m_Destination, work.File("database.vdb"));
    EXPECT_EQ(test::ReadFileBytes(form->m_Destination), test::ReadFileBytes(edited));
}

TEST_F(DatabaseEditorTest, NonDatabaseFileIsRefused) {
    const std::string other = dir.File("other.vdb");
    // The first line differs from the "Database = Database" line that small.vdb below starts with,
    // and the file is refused before any tab is shown.
    test::WriteVdb(other, {"PROJECT = x", "MEMO = y"});
    frmDataBase form;
    form.txtFile->setText(QString::fromStdString(other));
    form.cmdEdit_Click();
    EXPECT_TRUE(Asked(platform, "ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙではないかもしれません。"));
    EXPECT_EQ(form.editDb, nullptr);
    EXPECT_FALSE(form.DatabaseEditorTab->isTabVisible(1));
}

TEST_F(DatabaseEditorTest, CapitalExtensionIsRefused) {
    auto form = OpenForEdit(edited);
    const std::string target = dir.File("X.VDB");
    // The dialog runs inside mnuSaveAs_Click, so its answer has to be queued beforehand.
    platform.fileDialogs->QueueAnswer(target);
    form->mnuSaveAs_Click();
    EXPECT_TRUE(Asked(platform, "ファイル名が不適当です。"));
    struct stat st;
    // A non-zero result means that no file of that name exists: the refusal comes before anything
    // is written.
    EXPECT_NE(stat(target.c_str(), &st), 0);
}

TEST_F(DatabaseEditorTest, SavingTheProgramDatabaseRereadsItAndAnotherFileDoesNot) {
    // The editor has its own database object, apart from the global one. The global one is loaded
    // from the same path here, so that saving this path has something to refresh.
    ASSERT_TRUE(MaterialDatabaseLoad(edited));
    DatabaseFilePath = edited;
    auto form = OpenForEdit(edited);
    SetBoxes(form->txtData[5], {"2", "Fc21", "27"});
    form->GridRowEdit(5, frmDataBase::kRowChange);
    form->mnuSave_Click();
    // The edit raised row 2 from 21 to 27 in the editor's copy; seeing 27 here shows that the
    // global database was read again from the saved file.
    EXPECT_FLOAT_EQ(MaterialDatabase()->ConcreteValue(2), 27.0f);
    EXPECT_EQ(form->modified, 0);
    EXPECT_TRUE(form->mnuUndoSave->isEnabled());

    // Another file: the program's database stays as it is.
    const std::string other = dir.File("other.vdb");
    test::WriteFileBytes(other, test::ReadFileBytes(test::kSampleVdb));
    auto second = OpenForEdit(other);
    SetBoxes(second->txtData[5], {"2", "Fc21", "30"});
    second->GridRowEdit(5, frmDataBase::kRowChange);
    second->mnuSave_Click();
    EXPECT_NE(test::Utf8Of(other).find("=Fc21,30\r\n"), std::string::npos);
    // The other file now holds 30 while the global value is still 27, so a save to a different
    // path did not reach it.
    EXPECT_FLOAT_EQ(MaterialDatabase()->ConcreteValue(2), 27.0f);
    EXPECT_EQ(MaterialDatabase()->FileName(), edited);
}

// Two saves write 19 and then 20, and one undo goes back past both. The backup must date from the
// moment the file was opened; if each save refreshed it, the undo would bring back 19.
TEST_F(DatabaseEditorTest, UndoOfTheOverwriteRestoresTheFileAsEditFoundIt) {
    const std::string original = test::ReadFileBytes(edited);
    auto form = OpenForEdit(edited);
    SetBoxes(form->txtData[5], {"1", "Fc18", "19"});
    form->GridRowEdit(5, frmDataBase::kRowChange);
    form->mnuSave_Click();
    SetBoxes(form->txtData[5], {"1", "Fc18", "20"});
    form->GridRowEdit(5, frmDataBase::kRowChange);
    form->mnuSave_Click();
    // Without this check the test would also pass if the saves had written nothing.
    ASSERT_NE(test::ReadFileBytes(edited), original);
    form->mnuUndoSave_Click();
    EXPECT_EQ(test::ReadFileBytes(edited), original);
    // The undo can be used once: the backup path is emptied and the menu entry is disabled with
    // it.
    EXPECT_TRUE(form->m_Destination.empty());
    EXPECT_FALSE(form->mnuUndoSave->isEnabled());
}

TEST_F(DatabaseEditorTest, FailedWriteLetPassKeepsTheEditsMarked) {
    auto form = OpenForEdit(edited);
    SetBoxes(form->txtData[5], {"1", "Fc18", "19"});
    form->GridRowEdit(5, frmDataBase::kRowChange);
    // A folder where the file was: no user can write over it.
    ASSERT_EQ(unlink(edited.c_str()), 0);
    ASSERT_EQ(mkdir(edited.c_str(), 0755), 0);
    platform.messages->QueueAnswer(kResOk);   // the database's own message
    platform.messages->QueueAnswer(kResYes);  // 終了しますか
    form->mnuSave_Click();
    EXPECT_TRUE(Asked(platform, "ﾃﾞｰﾀﾍﾞｰｽの保存に失敗しました。\r\n\r\n終了しますか"));
    // The window holds -1 for changed and 0 for unchanged. The mark must survive a failed write,
    // or closing would drop the edits without asking.
    EXPECT_EQ(form->modified, -1);
    EXPECT_FALSE(form->mnuUndoSave->isEnabled());
    rmdir(edited.c_str());
}

// Ending an edit replaces the program's database just when chkDefault is ticked. The first pass
// closes without the tick and both globals keep the sample; the second ticks it, and the globals
// and the stored setting move to the edited file.
TEST_F(DatabaseEditorTest, ClosingWithoutATickLeavesTheProgramDatabaseAlone) {
    ASSERT_TRUE(MaterialDatabaseLoad(test::kSampleVdb));
    DatabaseFilePath = test::kSampleVdb;
    {
        auto form = OpenForEdit(edited);
        EXPECT_TRUE(form->EditorCloseApply());
        EXPECT_EQ(MaterialDatabase()->FileName(), test::kSampleVdb);
        EXPECT_EQ(DatabaseFilePath, test::kSampleVdb);
        EXPECT_EQ(form->editDb, nullptr);
    }
    auto form = OpenForEdit(edited);
    form->chkDefault->setChecked(true);
    EXPECT_TRUE(form->EditorCloseApply());
    EXPECT_EQ(MaterialDatabase()->FileName(), edited);
    EXPECT_EQ(DatabaseFilePath, edited);
    EXPECT_EQ(platform.settings->Get("File", "TmpDataBaseFile"), edited);
}

TEST_F(DatabaseEditorTest, ClosingAsksToSaveAndSavesOnYes) {
    auto form = OpenForEdit(edited);
    SetBoxes(form->txtData[5], {"3", "Fc24", "25"});
    form->GridRowEdit(5, frmDataBase::kRowChange);
    platform.messages->QueueAnswer(kResYes);
    EXPECT_TRUE(form->EditorCloseApply());
    EXPECT_TRUE(Asked(platform, "変更されています\r\n保存しますか？"));
    // Row 3 was Fc24, and the value 25 in the file shows that Yes wrote the edit before the window
    // let go of its database.
    EXPECT_NE(test::Utf8Of(edited).find("=Fc24,25\r\n"), std::string::npos);
}

// Every edit that saving would write counts as a change: closing asks with a
// way back (Cancel keeps the editor and its edits), and Yes writes the edit.
TEST_F(DatabaseEditorTest, EveryKindOfEditCountsAsAChange) {
    // The label goes into the failure trace, edit works on the open window, and saved is asked
    // about a database read back from disk, so an edit that reached just the window does not pass.
    struct Case {
        const char* what;
        std::function<void(frmDataBase&)> edit;
        std::function<bool(const VQdatabase&)> saved;
    };
    // BookCommand(0) and DesignerCommand(0) add an entry. The typed 5 goes after "60" and makes
    // 605. A designer record is name, qualification index, authority and registration number,
    // joined by commas. Button 4 of a grid's row moves the selected row down, so Fc18 goes from
    // row 1 to row 2.
    const Case cases[] = {
        {"book added",
         [](frmDataBase& f) {
             f.DatabaseEditorTab->setCurrentIndex(9);
             f.txtBook->setText("新しい参考図書");
             f.BookCommand(0);
         },
         [](const VQdatabase& db) { return db.NoteName(db.NoteCount()) == "新しい参考図書"; }},
        {"deflection typed",
         [](frmDataBase& f) {
             f.DatabaseEditorTab->setCurrentIndex(10);
             f.txtDelta[0]->setText("60");
             f.txtDelta[0]->setCursorPosition(2);
             QTest::keyClick(f.txtDelta[0], Qt::Key_5);
         },
         [](const VQdatabase& db) { return db.Delta_GL() == 605; }},
        {"designer added",
         [](frmDataBase& f) {
             f.DatabaseEditorTab->setCurrentIndex(14);
             f.txtDesignerName->setText("設計 花子");
             f.cmbQual->setCurrentIndex(1);
             f.txtAuthority->setText("大臣");
             f.txtRegNo->setText("123456");
             f.DesignerCommand(0);
         },
         [](const VQdatabase& db) {
             return db.Designer(db.DesignersCount()) == "設計 花子,1,大臣,123456";
         }},
        {"grid row moved down",
         [](frmDataBase& f) {
             f.DatabaseEditorTab->setCurrentIndex(5);
             f.lvwData[5]->setCurrentItem(f.lvwData[5]->topLevelItem(0));
             f.cmdRow[5][4]->click();
         },
         [](const VQdatabase& db) { return db.ConcreteName(2) == "Fc18"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before saved its edit into this file, so every case starts again from the
        // sample.
        test::WriteFileBytes(edited, test::ReadFileBytes(test::kSampleVdb));
        auto form = OpenForEdit(edited);
        EXPECT_EQ(form->modified, 0);
        c.edit(*form);
        EXPECT_NE(form->modified, 0);
        // Earlier messages are dropped so that the count of one below covers this close alone.
        platform.messages->Clear();
        platform.messages->QueueAnswer(kResCancel);
        EXPECT_FALSE(form->EditorCloseApply());
        ASSERT_EQ(platform.messages->asked().size(), 1u);
        EXPECT_EQ(platform.messages->asked()[0].text, "変更されています\r\n保存しますか？");
        EXPECT_EQ(platform.messages->asked()[0].style, kYesNoCancel + kInformation);
        // After Cancel the database is still open, so the same window can be closed a second time,
        // now with Yes.
        EXPECT_NE(form->editDb, nullptr);
        platform.messages->QueueAnswer(kResYes);
        EXPECT_TRUE(form->EditorCloseApply());
        VQdatabase db;
        db.SetFileName(edited);
        ASSERT_TRUE(db.Read());
        EXPECT_TRUE(c.saved(db));
    }
}

// Escape and the close box take the closing steps of 閉じる: the question
// comes, Cancel stays in the editor, No closes without writing.
TEST_F(DatabaseEditorTest, EscapeAndCloseBoxAskBeforeEditsAreLost) {
    const std::string original = test::ReadFileBytes(edited);
    for (const char* how : {"escape", "close box", "menu"}) {
        SCOPED_TRACE(how);
        auto form = OpenForEdit(edited);
        // The close box case sends its event to windowHandle(), which is null until the native
        // window has been created, so the window must be shown first.
        form->show();
        SetBoxes(form->txtData[5], {"3", "Fc24", "25"});
        form->GridRowEdit(5, frmDataBase::kRowChange);
        auto close = [&] {
            if (std::string(how) == "escape") {
                QTest::keyClick(form.get(), Qt::Key_Escape);
            } else if (std::string(how) == "close box") {
                QCloseEvent event;  // what the window system sends
                // The event goes to the native window rather than to the widget, so it takes the
                // same route as a click on the close box.
                QCoreApplication::sendEvent(form->windowHandle(), &event);
            } else {
                form->mnuClose->trigger();
            }
        };
        platform.messages->Clear();
        platform.messages->QueueAnswer(kResCancel);
        close();
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(Asked(platform, "変更されています\r\n保存しますか？"));
        EXPECT_EQ(Cell(form->lvwData[5], 3, 1), "Fc24");
        platform.messages->QueueAnswer(kResNo);
        close();
        EXPECT_FALSE(form->isVisible());
        // No writes nothing, so the three ways of closing can share one file without copying the
        // sample again.
        EXPECT_EQ(test::ReadFileBytes(edited), original);
    }
}

// The selected designer goes, not the first whose record holds its name.
TEST_F(DatabaseEditorTest, DeletingADesignerRemovesTheSelectedOne) {
    auto form = OpenForEdit(edited);
    form->DatabaseEditorTab->setCurrentIndex(14);
    const int before = form->editDb->DesignersCount();
    // The order matters: the record of ABCD also contains ABC and comes first, so a delete that
    // searched for part of a record would take the wrong one.
    for (const char* name : {"ABCD", "ABC"}) {
        form->txtDesignerName->setText(name);
        form->cmbQual->setCurrentIndex(0);
        form->txtAuthority->setText("大臣");
        form->txtRegNo->setText("1");
        form->DesignerCommand(0);
    }
    ASSERT_EQ(form->lstDesigner->currentItem()->text().toStdString(), "ABC");
    form->DesignerCommand(2);
    // Two were added and one removed. Records count from 1 and list items from 0, so record before
    // + 1 is list item before.
    ASSERT_EQ(form->editDb->DesignersCount(), before + 1);
    EXPECT_EQ(form->editDb->Designer(before + 1), "ABCD,0,大臣,1");
    EXPECT_EQ(form->lstDesigner->item(before)->text().toStdString(), "ABCD");
}

// On opening, the highlighted row's file is in the box, so 編集 reads it; an
// empty box leaves 編集 disabled rather than doing nothing.
TEST_F(DatabaseEditorTest, OpeningIsReadyToEditTheHighlightedRow) {
    frmDataBase form;
    ASSERT_NE(form.lvwData[0]->currentItem(), nullptr);
    EXPECT_EQ(form.txtFile->text(), form.lvwData[0]->currentItem()->text(1));
    EXPECT_TRUE(form.cmdEdit->isEnabled());
    form.cmdEdit->click();
    ASSERT_NE(form.editDb, nullptr);
    EXPECT_EQ(form.editDb->FileName(), kRepo + "/database/sample.vdb");
    form.txtFile->clear();
    EXPECT_FALSE(form.cmdEdit->isEnabled());
}

// The help line shows the text of the control with the focus; the mouse over
// a control shows its text until it leaves.
TEST_F(DatabaseEditorTest, HelpLineFollowsTheFocus) {
    frmDataBase form;
    form.show();
    // Focus changes reach the controls of an active window, so the test waits for activation
    // before it moves the focus.
    ASSERT_TRUE(test::ActivateAndWait(&form));
    const QString openHelp = "ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙ選択のﾀﾞｲｱﾛｸﾞを開きます。 ﾌｧｲﾙを選択してください。";
    form.cmdOpen->setFocus();
    EXPECT_EQ(form.lblMsg->text(), openHelp);
    form.txtMemo->setFocus();
    EXPECT_EQ(form.lblMsg->text(), "");
    // Enter and Leave are sent by hand, so the real mouse position has no influence. txtMemo keeps
    // the focus meanwhile, which is why the line goes back to its empty text after Leave.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(form.cmdOpen, &enter);
    EXPECT_EQ(form.lblMsg->text(), openHelp);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(form.cmdOpen, &leave);
    EXPECT_EQ(form.lblMsg->text(), "");
}

// --- grids -----------------------------------------------------------------------

TEST_F(DatabaseEditorTest, DuplicateNameOnAddIsRefused) {
    auto form = OpenForEdit(edited);
    // The blanks around the name do not count in the comparison, so this clashes with the existing
    // Fc21. The row number may stay empty for an add.
    SetBoxes(form->txtData[5], {"", " Fc21 ", "21"});
    form->GridRowEdit(5, frmDataBase::kRowAdd);
    EXPECT_TRUE(Asked(platform, "同一名称のデータは登録できません。"));
    EXPECT_EQ(Rows(form->lvwData[5]), 3);
    EXPECT_EQ(form->modified, 0);
}

TEST_F(DatabaseEditorTest, AddChangeDeleteAndTheirUndo) {
    auto form = OpenForEdit(edited);
    // Grid and tab numbers are not the same thing: grid 10 sits on tab 12, while grid 5 sits on
    // tab 5.
    form->DatabaseEditorTab->setCurrentIndex(12);
    QTreeWidget* grid = form->lvwData[10];
    const int before = Rows(grid);
    ASSERT_GT(before, 0);
    SetBoxes(form->txtData[10], {"", "新しい仕口", "1", "2", "3", "4", "5", "6"});
    form->GridRowEdit(10, frmDataBase::kRowAdd);
    ASSERT_EQ(Rows(grid), before + 1);
    // After an add the boxes follow the new row, so its number is filled in even though it was
    // left empty.
    EXPECT_EQ(form->txtData[10][0]->text().toInt(), before + 1);
    EXPECT_EQ(form->mnuUndo->text().toStdString(), "追加(元に戻す)");
    EXPECT_TRUE(form->mnuUndo->isEnabled());
    // UndoApply(1) takes the last step back and UndoApply(0) does it again.
    form->UndoApply(1);
    EXPECT_EQ(Rows(grid), before);
    for (int r = 1; r <= Rows(grid); ++r) EXPECT_NE(Cell(grid, r, 1), "新しい仕口");
    EXPECT_TRUE(form->mnuRedo->isEnabled());
    form->UndoApply(0);
    EXPECT_EQ(Rows(grid), before + 1);

    // A change and its undo on the concrete grid.
    form->DatabaseEditorTab->setCurrentIndex(5);
    SetBoxes(form->txtData[5], {"2", "Fc21", "22"});
    form->GridRowEdit(5, frmDataBase::kRowChange);
    EXPECT_EQ(Cell(form->lvwData[5], 2, 2), "22");
    form->UndoApply(1);
    EXPECT_EQ(Cell(form->lvwData[5], 2, 2), "21");
    // Undo reloads the boxes along with the grid; a box still showing 22 would put the undone
    // value back at the next change.
    EXPECT_EQ(form->txtData[5][2]->text().toStdString(), "21");

    // A row number beyond the grid changes nothing; neither does a non-number.
    for (const char* no : {"9", "x", "0"}) {
        SetBoxes(form->txtData[5], {no, "Fc99", "99"});
        form->GridRowEdit(5, frmDataBase::kRowChange);
        form->GridRowEdit(5, frmDataBase::kRowDelete);
        EXPECT_EQ(Rows(form->lvwData[5]), 3) << no;
    }
}

TEST_F(DatabaseEditorTest, DeletingEveryRowAndSavingWritesTheEmptyList) {
    auto form = OpenForEdit(edited);
    form->DatabaseEditorTab->setCurrentIndex(5);
    // Later rows move up after a delete, so removing row 1 three times empties the three rows.
    for (int i = 0; i < 3; ++i) {
        SetBoxes(form->txtData[5], {"1"});
        form->GridRowEdit(5, frmDataBase::kRowDelete);
    }
    ASSERT_EQ(Rows(form->lvwData[5]), 0);
    form->DatabaseEditorTab->setCurrentIndex(9);
    while (form->lstBook->count() > 0) {
        form->lstBook->setCurrentRow(0);
        // BookCommand(1) deletes, whereas deleting a designer is DesignerCommand(2).
        form->BookCommand(1);
    }
    form->mnuSave_Click();
    const std::string text = test::Utf8Of(edited);
    // An emptied list leaves out its keyword altogether, and reading a file without the keyword
    // gives a count of 0, so the old rows do not come back.
    EXPECT_EQ(text.find("CONCRETE"), std::string::npos);
    EXPECT_EQ(text.find("NOTE"), std::string::npos);
    VQdatabase db;
    db.SetFileName(edited);
    ASSERT_TRUE(db.Read());
    EXPECT_EQ(db.ConcreteCount(), 0);
    EXPECT_EQ(db.NoteCount(), 0);
    EXPECT_EQ(db.BarCount(), 3);  // untouched grids keep their lists
}

TEST_F(DatabaseEditorTest, DeflectionBoxes) {
    auto form = OpenForEdit(edited);
    form->DatabaseEditorTab->setCurrentIndex(10);
    QLineEdit* box = form->txtDelta[3];
    EXPECT_EQ(box->text().toStdString(), "300");
    box->setFocus();
    box->selectAll();
    // The whole text is selected, so one accepted key would have replaced it; 300 surviving shows
    // that the keys were dropped before they reached the box.
    QTest::keyClicks(box, "a-,");
    EXPECT_EQ(box->text().toStdString(), "300");  // letters are dropped
    EXPECT_FALSE(form->deltaChanged);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_TRUE(form->deltaChanged);
    EXPECT_TRUE(box->text().isEmpty());
    const std::string original = test::ReadFileBytes(edited);
    form->mnuSave_Click();
    // An empty box is not taken as 0. The save is refused as a whole and the file keeps its bytes.
    EXPECT_TRUE(Asked(platform, "更新失敗"));
    EXPECT_EQ(test::ReadFileBytes(edited), original);

    // A typed 0 is a valid entry, unlike the empty box. Box 3 is stored as Delta_GPK, and Delta_GL
    // from box 0 keeps its 600.
    QTest::keyClick(box, Qt::Key_0);
    form->mnuSave_Click();
    VQdatabase db;
    db.SetFileName(edited);
    ASSERT_TRUE(db.Read());
    EXPECT_EQ(db.Delta_GPK(), 0);
    EXPECT_EQ(db.Delta_GL(), 600);
}

TEST_F(DatabaseEditorTest, DeflectionCommitIsAllOrNothing) {
    VQdatabase db;
    std::array<std::string, 12> boxes;
    boxes.fill("100");
    // Only the last of the twelve is bad. Delta_GL comes from box 0 and stays at 600, so all boxes
    // must be checked before the first is stored.
    boxes[11] = "99999";  // beyond a 16-bit integer
    EXPECT_FALSE(DeflectionCommit(db, boxes));
    EXPECT_EQ(db.Delta_GL(), 600);
    boxes[11] = "250";
    EXPECT_TRUE(DeflectionCommit(db, boxes));
    EXPECT_EQ(db.Delta_GL(), 100);
    EXPECT_EQ(db.Delta_Neda_GPS(), 250);
}

// Letters, a comma or a value out of range: the message, and the row keeps its value.
TEST_F(DatabaseEditorTest, BadInputIsRefusedWithTheMessage) {
    struct Case {
        int grid;
        int box;
        std::string value;
        std::string message;
    };
    const std::string kNotNumber = "不適当な文字が含まれています。　数値で入力してください。";
    const std::string kComma = "ｺﾝﾏはﾃﾞｰﾀ区切りに使用されていますので、禁止文字です。";
    // An entry is grid, box, typed text and expected message. The upper limit depends on the grid:
    // 30001 is refused in grid 3, 101 in grid 4, 401 in grid 6 and 100.5 in grid 7. An empty value
    // gets the same message as letters.
    const Case cases[] = {
        {3, 2, "abc", kNotNumber},
        {3, 3, "30001", "入力値は 30001 です。\r\n30000 より小さい値としてください。"},
        {3, 4, "0", "0 の入力は許されません。"},
        {3, 2, "-5", "入力値は -5 です。\r\n0 より大きい値としてください。"},
        {4, 2, "101", "入力値は 101 です。\r\n100 より小さい値としてください。"},
        {5, 2, "1x", kNotNumber},
        {6, 2, "401", "入力値は 401 です。\r\n400 より小さい値としてください。"},
        {7, 3, "100.5", "入力値は 100.5 です。\r\n100 より小さい値としてください。"},
        {8, 2, "", kNotNumber},
        {1, 2, "abc", kNotNumber},
        {11, 3, "q", kNotNumber},
        {5, 1, "Fc,21", kComma},
    };
    auto form = OpenForEdit(edited);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        form->DatabaseEditorTab->setCurrentIndex(TabOfGrid(c.grid));
        QTreeWidget* grid = form->lvwData[c.grid];
        // The boxes start from a valid row and one of them is then spoilt, so a refused change can
        // be due to that box alone.
        form->GridRowToBoxes(c.grid, 1);
        const std::string was = ListViewRowText(grid->topLevelItem(0), ",").toStdString();
        const int rows = Rows(grid);
        form->txtData[c.grid][c.box]->setText(QString::fromStdString(c.value));
        platform.messages->Clear();
        form->GridRowEdit(c.grid, frmDataBase::kRowChange);
        form->GridRowEdit(c.grid, frmDataBase::kRowAdd);
        ASSERT_FALSE(platform.messages->asked().empty());
        // Just the first message is compared, the one from the change. The add that follows uses
        // the same boxes and may raise a message of its own.
        EXPECT_EQ(platform.messages->asked().front().text, c.message);
        EXPECT_EQ(ListViewRowText(grid->topLevelItem(0), ",").toStdString(), was);
        EXPECT_EQ(Rows(grid), rows);
    }
    EXPECT_EQ(form->modified, 0);
}

TEST_F(DatabaseEditorTest, CommaKeyIsDroppedWithTheMessage) {
    auto form = OpenForEdit(edited);
    for (QWidget* box :
         std::vector<QWidget*>{form->txtData[5][1], form->txtFinish[1], form->txtNote,
                               form->txtBook, form->txtDesignerName}) {
        platform.messages->Clear();
        QTest::keyClicks(box, "a,b");
        // One message for "a,b" and "ab" left in the box: the comma is stopped as it is typed, and
        // the keys after it still arrive.
        EXPECT_EQ(platform.messages->asked().size(), 1u);
        QString text;
        if (auto* l = qobject_cast<QLineEdit*>(box)) text = l->text();
        if (auto* p = qobject_cast<QPlainTextEdit*>(box)) text = p->toPlainText();
        EXPECT_EQ(text.toStdString(), "ab");
    }
}

// --- finish tab ---------------------------------------------------------------------

class FinishTabTest : public DatabaseEditorTest {
protected:
    void SetUp() override {
        // The base goes first because it resets the globals that opening the window relies on.
        DatabaseEditorTest::SetUp();
        small = dir.File("small.vdb");
        // Field counts differ by list. A roof has a name, three loads, a live load number, a note
        // and a kind; a wall has a name, two loads, a note and a kind; a ceiling has a name, a
        // note and a kind. The backtick in a`b stands for a line break.
        test::WriteVdb(small,
                 {"Database = Database", "MEMO = small", "ROOF =瓦,640,640,640,0,note,2",
                  " =鋼板,200,200,200,1,a`b,1", "WALL =ｻｲﾃﾞｨﾝｸﾞ,200,200,下地,0",
                  " =しっくい,340,340,x,1", "CEILING =竿縁,目透し,2", "LL =居室,1800,1300,600"});
        form = OpenForEdit(small);
        form->DatabaseEditorTab->setCurrentIndex(2);
    }
    // Kinds count from 1 and list rows from 0; 1 is roofs, 4 walls and 6 ceilings. Leaving a kind
    // commits its rows to editDb, so tests also call this to make their edits visible there.
    void Kind(int kind) { form->lstKind->setCurrentRow(kind - 1); }
    std::string small;
    // As a member of the derived fixture, the window goes after TearDown has run but before the
    // platform and the folders of the base.
    std::unique_ptr<frmDataBase> form;
};

TEST_F(FinishTabTest, ShowingTheTabChoosesRoofs) {
    EXPECT_EQ(form->currentFinishKind, 1);
    QTreeWidget* grid = form->lvwData[2];
    ASSERT_EQ(Rows(grid), 2);
    EXPECT_EQ(Cell(grid, 2, 1), "鋼板");
    EXPECT_EQ(Cell(grid, 2, 6), "a`b");
    EXPECT_EQ(form->txtFinish[1]->text().toStdString(), "瓦");
    EXPECT_EQ(form->txtFinish[7]->text().toStdString(), "2");
    form->FinishRowToBoxes(2);
    // The grid cell keeps the backtick, while the note box shows it as a real line break.
    EXPECT_EQ(form->txtNote->toPlainText().toStdString(), "a\nb");
    EXPECT_EQ(form->cmbLL->currentIndex(), 1);
}

TEST_F(FinishTabTest, WallsDisableTheFloorLoadLiveLoadAndKind) {
    Kind(4);
    EXPECT_FALSE(form->cmbLL->isEnabled());
    EXPECT_FALSE(form->txtFinish[2]->isEnabled());
    EXPECT_FALSE(form->txtFinish[5]->isEnabled());
    EXPECT_FALSE(form->txtFinish[7]->isEnabled());
    EXPECT_TRUE(form->txtFinish[3]->isEnabled());
    EXPECT_EQ(form->txtFinish[6]->text().toStdString(), "下地");

    // A changed wall row keeps the kind it had; a new one gets 0.
    SetBoxes({form->txtFinish.begin(), form->txtFinish.end()}, {"2", "しっくい"});
    form->txtFinish[3]->setText("350");
    form->txtFinish[4]->setText("360");
    form->txtNote->setPlainText("n1\nn2");
    form->FinishButton_Click(frmDataBase::kRowChange);
    // Walls have no floor load column, so boxes 3 and 4 land in columns 2 and 3 and the note in
    // column 4; for a roof the note is in column 6.
    EXPECT_EQ(Cell(form->lvwData[2], 2, 4), "n1`n2");
    // Just the number and name are set again. The loads and the note still hold 350, 360 and n1`n2
    // from the change, and the new row takes them over.
    SetBoxes({form->txtFinish.begin(), form->txtFinish.end()}, {"3", "漆喰"});
    form->FinishButton_Click(frmDataBase::kRowAdd);
    Kind(1);  // commits the walls
    EXPECT_EQ(form->editDb->FinishWall().ListString(2), "しっくい,350,360,n1`n2,1");
    EXPECT_EQ(form->editDb->FinishWall().ListString(3), "漆喰,350,360,n1`n2,0");
}

// A ceiling shows only its name; a renamed one keeps its note and kind.
TEST_F(FinishTabTest, RenamedCeilingKeepsItsNoteAndKind) {
    Kind(6);
    ASSERT_EQ(Rows(form->lvwData[2]), 1);
    EXPECT_EQ(form->txtFinish[1]->text().toStdString(), "竿縁");
    form->txtFinish[1]->setText("竿縁天井");
    form->FinishButton_Click(frmDataBase::kRowChange);
    Kind(1);
    // The grid row carries neither the note nor the kind, so rebuilding the record from the grid
    // alone would lose 目透し and 2.
    EXPECT_EQ(form->editDb->FinishCeiling().ListString(1), "竿縁天井,目透し,2");
}

TEST_F(FinishTabTest, EmptyListShowsOneRowThatAddFills) {
    Kind(6);
    form->txtFinish[0]->setText("1");
    form->FinishButton_Click(frmDataBase::kRowDelete);
    // Going to another kind and back commits the empty list and fills the grid afresh, which is
    // when the blank row appears.
    Kind(1);
    Kind(6);
    QTreeWidget* grid = form->lvwData[2];
    ASSERT_EQ(Rows(grid), 1);
    EXPECT_EQ(Cell(grid, 1, 1), "");
    form->txtFinish[0]->setText("1");
    form->txtFinish[1]->setText("さお縁");
    form->FinishButton_Click(frmDataBase::kRowAdd);
    // The first add goes into the blank row, so the count stays at 1; the second finds no blank
    // row and appends.
    ASSERT_EQ(Rows(grid), 1);
    EXPECT_EQ(Cell(grid, 1, 1), "さお縁");
    form->txtFinish[1]->setText("合板張");
    form->FinishButton_Click(frmDataBase::kRowAdd);
    ASSERT_EQ(Rows(grid), 2);
    EXPECT_EQ(form->txtFinish[0]->text().toStdString(), "2");
    // A ceiling row is its name and two empty fields (note and kind).
    EXPECT_EQ(FinishRowTexts(6, form->GridRows(2)),
              (std::vector<std::string>{"さお縁,,", "合板張,,"}));
    form->mnuSave_Click();
    const std::string text = test::Utf8Of(small);
    // The kind was empty in the grid and is written as 0, so the row text さお縁,, becomes さお縁,,0 in
    // the file.
    EXPECT_NE(text.find("CEILING =さお縁,,0\r\n =合板張,,0\r\n"), std::string::npos);
}

TEST_F(FinishTabTest, RenamingToAnExistingNameIsRefused) {
    form->FinishRowToBoxes(2);
    form->txtFinish[1]->setText("瓦");
    form->FinishButton_Click(frmDataBase::kRowChange);
    EXPECT_TRUE(Asked(platform, "同一名称のデータは登録できません。"));
    EXPECT_EQ(Cell(form->lvwData[2], 2, 1), "鋼板");
    // Its own name is not a clash.
    form->txtFinish[1]->setText("鋼板");
    form->txtFinish[3]->setText("210");
    // The refusal above is still recorded, and without Clear the check for no message would fail.
    platform.messages->Clear();
    form->FinishButton_Click(frmDataBase::kRowChange);
    EXPECT_TRUE(platform.messages->asked().empty());
    form->mnuSave_Click();
    VQdatabase db;
    db.SetFileName(small);
    ASSERT_TRUE(db.Read());
    ASSERT_EQ(db.FinishRoof().Count(), 2);
    EXPECT_EQ(db.FinishRoof().FrameLoad(2), 210);
}

TEST_F(FinishTabTest, RowNumberZeroIsRefusedForEveryCommand) {
    for (int command : {frmDataBase::kRowChange, frmDataBase::kRowAdd, frmDataBase::kRowDelete}) {
        form->FinishRowToBoxes(1);
        form->txtFinish[0]->setText("0");
        // The name is new, so the refusal cannot come from a name clash and must be about the
        // number.
        form->txtFinish[1]->setText("新");
        platform.messages->Clear();
        form->FinishButton_Click(command);
        ASSERT_FALSE(platform.messages->asked().empty());
        EXPECT_EQ(platform.messages->asked().front().text, "番号が不適当です。");
        EXPECT_EQ(Rows(form->lvwData[2]), 2);
    }
}

TEST_F(FinishTabTest, BadLoadValuesAreRefused) {
    form->FinishRowToBoxes(1);
    for (const char* v : {"abc", "30001", "0"}) {
        form->txtFinish[3]->setText(v);
        platform.messages->Clear();
        form->FinishButton_Click(frmDataBase::kRowChange);
        // Each bad value gives one message and the cell keeps 640, so checking stops at the first
        // fault and nothing is written to the row.
        EXPECT_EQ(platform.messages->asked().size(), 1u) << v;
        EXPECT_EQ(Cell(form->lvwData[2], 1, 3), "640") << v;
    }
}

// The first save must not leave the finish rows marked as done for good: 650 is saved, then 660
// has to be committed and written as well. Box 2, the floor load, keeps its 640.
TEST_F(FinishTabTest, EditsAfterASaveAreCommittedByTheNextSave) {
    form->FinishRowToBoxes(1);
    form->txtFinish[3]->setText("650");
    form->FinishButton_Click(frmDataBase::kRowChange);
    form->mnuSave_Click();
    form->FinishRowToBoxes(1);
    form->txtFinish[3]->setText("660");
    form->FinishButton_Click(frmDataBase::kRowChange);
    form->mnuSave_Click();
    EXPECT_NE(test::Utf8Of(small).find("ROOF =瓦,640,660,"), std::string::npos);
}

TEST_F(FinishTabTest, UndoOfAFinishAdd) {
    form->txtFinish[1]->setText("新しい屋根");
    form->txtFinish[2]->setText("100");
    form->txtFinish[3]->setText("100");
    form->txtFinish[4]->setText("100");
    form->txtFinish[7]->setText("1");
    form->FinishButton_Click(frmDataBase::kRowAdd);
    ASSERT_EQ(Rows(form->lvwData[2]), 3);
    form->UndoApply(1);
    EXPECT_EQ(Rows(form->lvwData[2]), 2);
}

// A width below 65 counts as 65, measured in bytes with a full-width character as 2. 下地 is 4 bytes
// and gets 61 blanks. The line is split at its first sign, so the second = stays in the value.
TEST_F(FinishTabTest, AlignNoteWidthBelow65AlignsAt65) {
    form->txtWidth->setText("30");
    form->txtNote->setPlainText("瓦=640\nno sign\n下地  =10 =x");
    form->cmdAlign_Click();
    const QStringList lines = form->txtNote->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(VQmyLib::LenA(lines[0].left(lines[0].indexOf('=')).toStdString()), 65);
    EXPECT_TRUE(lines[0].endsWith("=640"));
    EXPECT_EQ(lines[1].toStdString(), "no sign");
    EXPECT_EQ(lines[2].toStdString(), "下地" + std::string(61, ' ') + "=10 =x");
    form->txtWidth->setText("70");
    form->cmdAlign_Click();
    // indexOf counts characters, not bytes: 瓦 is 2 bytes, so width 70 leaves 68 blanks and the
    // sign stands at index 69. Aligning again recomputes the blanks instead of adding to the old
    // ones.
    EXPECT_EQ(form->txtNote->toPlainText().split('\n')[0].indexOf('='),
              1 + 68);  // one character of two bytes
}

// --- core pieces -----------------------------------------------------------------------

TEST(DatabaseEditorCore, MemoPlaceholderRoundTrip) {
    // Both kinds of line break become one backtick, so the way back cannot tell them apart and the
    // caller names the break to use.
    EXPECT_EQ(MemoToStore("a\r\nb\nc"), "a`b`c");
    EXPECT_EQ(MemoFromStore("a`b", "\r\n"), "a\r\nb");
}

TEST(DatabaseEditorCore, GridRowsOfTheConnectionTablesCountFromRowZero) {
    VQdatabase db;
    const ListRows rows = TabGridRows(db, 10);
    ASSERT_EQ(static_cast<int>(rows.rows.size()), db.NedaDataCount());
    EXPECT_EQ(rows.rows[0][0], "1");
    EXPECT_EQ(rows.rows[0][1], db.NedaDataName(0));
    // Row number, name and six values make eight columns. Table row 0 is shown as number 1.
    EXPECT_EQ(rows.rows[0].size(), 8u);
    // Committing the rows just read must change nothing; an index off by one between grid and
    // table would show up as shifted rows.
    GridCommit(db, 10, rows);
    EXPECT_EQ(TabGridRows(db, 10).rows, rows.rows);
}

}  // namespace
}  // namespace zel

// Stands outside the namespace, hence the zel:: prefix below. The text before the sign loses its
// trailing blanks and is padded to 6 bytes, so "a =1" gets five blanks after the a. What follows
// the sign is kept as typed, including the blank in "= 2".
TEST(DatabaseEditorCore, AlignNoteColumnsAtWidthSix) {
    const struct {
        const char* note;
        const char* want;
    } cases[] = {
        {"a =1", "a     =1"},
        {"bb  = 2", "bb    = 2"},
        {"  no sign  ", "  no sign  "},                    // unchanged, blanks and all
        {"\r\n\r\na =1\r\n\r\nb=2\r\n", "a     =1\r\n\r\nb     =2"},  // leading empties go
        {"longhead=3", "longhead=3"},                      // longer than the width: as is
        {"山田=x", "山田  =x"},                            // a full-width character is 2 bytes
    };
    for (const auto& c : cases) EXPECT_EQ(zel::AlignNoteColumns(c.note, "=", 6), c.want) << c.note;
}
