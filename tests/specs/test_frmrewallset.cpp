// The bearing-wall specification editor offscreen: the file tab, file and
// project editing, a row into the fields and the fields into a row, the
// choice-list rules, the field checks, the buttons a multiple selection
// disables, and closing with unsaved edits.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "chapter_capture.h"
#include "common/app_folders.h"
#include "common/edit_history.h"
#include "platform/qt/qt_platform.h"
#include "spec_fixture.h"
#include "specs/forms/frmrewallset.h"
#include "walls/vqejiku.h"

namespace zel {
namespace {

// Drives the bearing-wall editor, without a project, from its file tab through the entry fields to
// printing and closing. The fixture writes a five-row list, and Editing() registers it, selects it
// and enters file editing, which most tests need before they touch a field. From there a test
// shows a row or fills the fields, presses a button and compares the row view, the editor's own
// rows and the message texts. Answers to questions are queued before the action that asks them,
// and Boxes() gathers all messages since the last Clear.
class BraceEditorDialogTest : public test::SpecTest {
protected:
    void SetUp() override {
        SpecTest::SetUp();
        // Kept apart from the folder of the list, because the undo file made here has the same
        // name, walls.vqe.
        WorkFolder = work.path();
        // Undo steps live in one shared history, so those of an earlier test must not reach this
        // one.
        TheEditHistory().Clear();
        // A line holds name, multiplier, kind, direction, boards and text, with a backquote for
        // each line break in the text. The second wall pairs kind 0 with direction 3, and 2.25 and
        // 6 are multipliers the choice list cannot show.
        list = Write("walls.vqe",
                     "EWALLLIST2\nテスト用\n[Data]\n"
                     "甲,1.5,1,-1,21,一行`二行\n乙,2.5,0,3,0,合板\n丙,2.25,5,1,0,鉄筋\n"
                     "丁,6,3,3,0,たすき\n戊,1,0,0,2,木ずり\nEOF\n");
    }
    // The dialog in file editing of the fixture list.
    std::unique_ptr<frmREwallSet> Editing() {
        auto d = std::make_unique<frmREwallSet>(nullptr);
        // The editor's files and the visible list are filled together. The new entry is number 2
        // because a freshly opened dialog already lists one file.
        d->Editor().files.push_back({list, ""});
        d->lstViewFile->addTopLevelItem(new QTreeWidgetItem({"2", ToQ(list), ""}));
        d->FileListSelect(2);
        d->cmdFileEdit_Click();
        return d;
    }
    static std::string Text(const QLineEdit* box) { return FromQ(box->text()); }
    test::TempDir work;
    std::string list;
};

TEST_F(BraceEditorDialogTest, LoadAndFileEditing) {
    frmREwallSet d(nullptr);
    EXPECT_EQ(FromQ(d.windowTitle()), "建築基準法施行令第46条の耐力壁の仕様");
    ASSERT_EQ(d.lstViewFile->topLevelItemCount(), 1);
    EXPECT_EQ(FromQ(d.txtFile->text()), prog.path() + "/database/sample.vqe");
    // There is no project behind this dialog, so only file editing is offered.
    EXPECT_FALSE(d.cmdProjEdit->isEnabled());
    EXPECT_FALSE(d.mnuUndo->isEnabled());
    EXPECT_FALSE(d.mnuUndoSave->isEnabled());
    EXPECT_EQ(d.SSTab1->currentIndex(), 0);
    // The entry tab without a mode sends the user back.
    d.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(d.SSTab1->currentIndex(), 0);
    EXPECT_NE(Boxes().find("ﾌｧｲﾙまたはﾌﾟﾛｼﾞｪｸﾄの編集のいずれかを選択ください。"),
              std::string::npos);

    auto e = Editing();
    EXPECT_EQ(FromQ(e->windowTitle()), "建築基準法施行令第46条の耐力壁の仕様<" + list + ">");
    EXPECT_EQ(e->SSTab1->currentIndex(), 1);
    EXPECT_EQ(e->m_ProjEdit(), 1);
    ASSERT_EQ(e->LstView->topLevelItemCount(), 5);
    EXPECT_EQ(FromQ(e->LstView->topLevelItem(0)->text(2)), "1.5");
    // The view pads the file's 6 to one decimal; the entry field shows plain 6 for the same row.
    EXPECT_EQ(FromQ(e->LstView->topLevelItem(3)->text(2)), "6.0");
    EXPECT_EQ(e->m_UndoFile(), work.File("walls.vqe"));
}

TEST_F(BraceEditorDialogTest, RowsIntoFields) {
    auto d = Editing();
    // Row 1 is shown at once: kind 1, direction -1, boards 21, two lines.
    EXPECT_EQ(Text(d->txtNo), "1");
    EXPECT_EQ(Text(d->txtMark), "甲");
    EXPECT_EQ(FromQ(d->cmbEValue->currentText()), "1.5");
    EXPECT_EQ(Text(d->txtEValue), "1.5");
    EXPECT_EQ(FromQ(d->cmbKubun->currentText()), "1 : 筋かい 15x90");
    EXPECT_EQ(FromQ(d->cmbHoukou->currentText()), "-1: 未定義");
    EXPECT_EQ(Text(d->txtBraceH), "-1");
    // The board value 21 is split by digits: the units go to the first list, 1, and the tens to
    // the second, 2.
    EXPECT_EQ(FromQ(d->cmbBoard[0]->currentText()), "1 : 木ずり以外のﾎﾞｰﾄﾞ類");
    EXPECT_EQ(FromQ(d->cmbBoard[1]->currentText()), "2 : 木ずり");
    EXPECT_EQ(FromQ(d->txtEsiyou->toPlainText()), "一行\n二行");
    // 2.5 picks the list's item; 2.25 and 6.0 are typed, the list stays.
    d->SiyouDataShow(2);
    EXPECT_EQ(FromQ(d->cmbEValue->currentText()), "2.5");
    // Brace kind 0: the direction shows 0 whatever the row holds.
    EXPECT_EQ(Text(d->txtBraceH), "0");
    EXPECT_EQ(d->cmbHoukou->currentIndex(), 0);
    d->SiyouDataShow(3);
    EXPECT_EQ(Text(d->txtEValue), "2.25");
    // This 2.5 is left over from row 2. The text field, not the list, holds the multiplier of the
    // row shown.
    EXPECT_EQ(FromQ(d->cmbEValue->currentText()), "2.5");
    d->SiyouDataShow(4);
    EXPECT_EQ(Text(d->txtEValue), "6");
    EXPECT_EQ(FromQ(d->cmbHoukou->currentText()), "3 : たすき掛け");
}

TEST_F(BraceEditorDialogTest, ChoiceListRules) {
    auto d = Editing();
    d->cmbKubun->setCurrentIndex(0);
    EXPECT_EQ(Text(d->txtKubun), "0");
    EXPECT_EQ(Text(d->txtBraceH), "0");
    // While the kind is 0 a picked direction is turned back at once, so both the list and the
    // field return to 0.
    d->cmbHoukou->setCurrentIndex(2);
    EXPECT_EQ(d->cmbHoukou->currentIndex(), 0);
    EXPECT_EQ(Text(d->txtBraceH), "0");
    d->cmbKubun->setCurrentIndex(3);
    // Position and value differ in this list: the item at index 4 stands for -1.
    d->cmbHoukou->setCurrentIndex(4);
    EXPECT_EQ(Text(d->txtBraceH), "-1");
    d->cmbEValue->setCurrentIndex(6);
    EXPECT_EQ(Text(d->txtEValue), "3.5");

    // The direction field unlocks on a double click only for a steel brace.
    QWidget* page = d->SSTab1->widget(1);
    QTest::mouseDClick(page, Qt::LeftButton);
    EXPECT_TRUE(d->txtBraceH->isReadOnly());
    // Kind 3 stayed locked after the same double click on the page; kind 5 is the one that unlocks
    // the field.
    d->cmbKubun->setCurrentIndex(5);
    QTest::mouseDClick(page, Qt::LeftButton);
    EXPECT_FALSE(d->txtBraceH->isReadOnly());
}

TEST_F(BraceEditorDialogTest, AddChangeAndSelection) {
    auto d = Editing();
    d->txtMark->setText("新規");
    d->txtEValue->setText("3.0");
    d->cmbKubun->setCurrentIndex(2);
    d->cmbHoukou->setCurrentIndex(1);
    // The two picks are joined into one number, first list as units and second as tens: 1 and 2
    // give 21.
    d->cmbBoard[0]->setCurrentIndex(1);
    d->cmbBoard[1]->setCurrentIndex(2);
    d->txtEsiyou->setPlainText("上\n下");
    QTest::mouseClick(d->cmdAdd, Qt::LeftButton);
    ASSERT_EQ(d->LstView->topLevelItemCount(), 6);
    EXPECT_EQ(Text(d->txtNo), "6");
    const auto& row = d->Editor().rows.rows.back();
    EXPECT_EQ(row, (std::vector<std::string>{"6", "新規", "3.0", "2", "1", "21", "上\r\n下"}));
    // The file record drops the row number, and the CR LF kept in the row becomes a backquote, so
    // a wall stays on one line.
    EXPECT_EQ(d->Editor().SiyouListGet().back(), "新規,3.0,2,1,21,上`下");
    EXPECT_EQ(FromQ(d->mnuUndo->text()), "追加(元に戻す)");
    EXPECT_TRUE(d->mnuUndo->isEnabled());
    // An empty specification is refused by the entry checks.
    d->txtMark->setText("他");
    d->txtEsiyou->clear();
    platform.messages->Clear();
    QTest::mouseClick(d->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(Boxes(), "仕様が不適当です。\n");

    // Two rows selected: only the delete button stays.
    d->LstView->clearSelection();
    d->LstView->topLevelItem(0)->setSelected(true);
    d->LstView->topLevelItem(1)->setSelected(true);
    for (QPushButton* b : {d->cmdCopy, d->cmdAdd, d->cmdListUp, d->cmdListDn})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(d->cmdDel->isEnabled());
    QTest::mouseClick(d->cmdDel, Qt::LeftButton);
    // Six rows less two: the refused add before this left no row behind.
    EXPECT_EQ(d->LstView->topLevelItemCount(), 4);
    EXPECT_EQ(FromQ(d->mnuUndo->text()), "削除(元に戻す)");
    // Deleting both rows was a single step, so one undo brings both back.
    d->mnuUndo->trigger();
    EXPECT_EQ(d->LstView->topLevelItemCount(), 6);
}

TEST_F(BraceEditorDialogTest, FieldChecksOnLeaving) {
    auto d = Editing();
    d->show();
    QApplication::setActiveWindow(d.get());
    d->txtMark->setFocus();
    d->txtMark->setText("壁壁");  // 4 bytes
    d->txtEValue->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), d->txtEValue);
    d->txtMark->setFocus();
    d->txtMark->setText("壁壁壁");  // 6 bytes
    d->txtEValue->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), d->txtMark);
    // The limit counts bytes, two for each of these characters, so three characters are too long.
    // This refusal appears in the label, not in a box.
    EXPECT_EQ(FromQ(d->lblMsg->text()), "耐力壁の略称を 半角文字 4文字以下で入力してください。");
    // The name must be valid before focus can leave it; otherwise the loop below would not start
    // in the multiplier field.
    d->txtMark->setText("壁");
    d->txtEValue->setFocus();
    QApplication::processEvents();
    for (const char* refused : {"7.5", "0", "-1"}) {
        platform.messages->Clear();
        // No setFocus is needed at the start of a round, because each refusal has returned the
        // focus to this field.
        d->txtEValue->setText(refused);
        d->txtEsiyou->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), d->txtEValue) << refused;
        EXPECT_EQ(Boxes(), "耐力壁の壁倍率は(正の7.0以下)\n") << refused;
    }
    // 7 is the limit itself and passes, where 7.5 did not.
    d->txtEValue->setText("7");
    d->txtEsiyou->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), d->txtEsiyou);
    // A comma cannot be typed into the short name.
    d->txtMark->setFocus();
    d->txtMark->clear();
    QTest::keyClicks(d->txtMark, "a,b");
    EXPECT_EQ(Text(d->txtMark), "ab");
}

TEST_F(BraceEditorDialogTest, ClosingWithUnsavedEdits) {
    auto d = Editing();
    d->show();
    d->LstView->clearSelection();
    d->LstView->topLevelItem(4)->setSelected(true);
    QTest::mouseClick(d->cmdDel, Qt::LeftButton);
    // Both Yes and Cancel leave the dialog open; of the answers tried here, No alone closes it.
    for (int answer : {kResYes, kResCancel}) {
        platform.messages->QueueAnswer(answer);
        d->mnuClose->trigger();
        EXPECT_TRUE(d->isVisible());
    }
    // The file tab and back: the question again, and the edit kept.
    platform.messages->QueueAnswer(kResCancel);
    d->SSTab1->setCurrentIndex(0);
    d->SSTab1->setCurrentIndex(1);
    // Four rows and not five: coming back to the entry tab did not load the file again over the
    // edit.
    EXPECT_EQ(d->LstView->topLevelItemCount(), 4);
    platform.messages->QueueAnswer(kResNo);
    d->mnuClose->trigger();
    EXPECT_FALSE(d->isVisible());
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

TEST_F(BraceEditorDialogTest, PrintsTheRowsAsTheyStand) {
    test::ChapterCapture capture;
    auto d = Editing();
    d->LstView->clearSelection();
    d->LstView->topLevelItem(0)->setSelected(true);
    QTest::mouseClick(d->cmdDel, Qt::LeftButton);
    // The deletion has not been saved, so the chapter must come from the editor's rows; the list
    // file still holds the deleted wall.
    d->Print(4);
    ASSERT_EQ(capture.out->delivered.size(), 1u);
    const std::string texts = capture.Texts(0);
    EXPECT_NE(texts.find("耐力壁の仕様"), std::string::npos) << texts;
    EXPECT_NE(texts.find("乙"), std::string::npos);
    EXPECT_EQ(texts.find("甲"), std::string::npos);  // deleted before printing
}

}  // namespace
}  // namespace zel
