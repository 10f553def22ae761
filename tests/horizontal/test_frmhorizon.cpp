// The diaphragm list editor: registered files, entries of two
// lines, the sort by class at saving and its question, the save dialog's
// cancel, the field refusals, and deletes and saves that reach the project.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "../specs/spec_fixture.h"
#include "chapter_capture.h"
#include "common/app_folders.h"
#include "common/edit_history.h"
#include "horizontal/forms/frmhorizon.h"
#include "horizontal/horizon_editor.h"
#include "horizontal/vqhorizon.h"
#include "member_builders.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/qt/qt_platform.h"

namespace zel {
namespace {

// Drives the diaphragm list editor through its widgets and checks the list, the message boxes, the
// file bytes and the project that result. Each test starts from a freshly written list file and a
// reset global model, then usually opens the dialog through Editing, changes entries through Fill
// and the buttons, and saves with SiyouListSave. Its argument picks the target: 1 writes the
// opened file, 2 asks for a file name, 3 stores into the project. Answers to dialogs have to be
// queued before the call that raises them.
class HorizonEditorTest : public test::SpecTest {
protected:
    // The edit history and gModel outlive a single test, so both are cleared here;
    // DataChangedState starts at 0 so that a later 2 can only come from the test's own save.
    void SetUp() override {
        SpecTest::SetUp();
        WorkFolder = work.path();
        TheEditHistory().Clear();
        ModelStateReset();
        gModel.DataChangedState = 0;
        // R1 of class 3 stands before F1 of class 1 on purpose, which gives the sort at saving
        // something to move. The backtick stands for the line break inside a specification,
        // keeping each entry on one line of the file.
        list = Write("floors.hor",
                     "HORIZON = HORIZON\nテスト\n[Data]\n"
                     "R1,3, 1.00,火打ち\nF1,1, 3.92,合板`二行目\nEOF\n");
    }
    void TearDown() override {
        ModelStateReset();
        SpecTest::TearDown();
    }
    // Mode 1 opens the list file for editing, any other mode the project's own list, which needs a
    // non-null project.
    std::unique_ptr<frmHorizon> Editing(VQHorizon* project = nullptr, int mode = 1) {
        auto d = std::make_unique<frmHorizon>(project);
        if (mode == 1) {
            // The editor's file entry and the visible row are added as a pair. The row is number 2
            // because the constructor has already listed the default file.
            d->Editor().files.push_back({list, ""});
            d->lstViewFile->addTopLevelItem(new QTreeWidgetItem({"2", ToQ(list), ""}));
            d->FileListSelect(2);
            d->cmdFileEdit_Click();
        } else {
            d->cmdProjEdit_Click();
        }
        return d;
    }
    std::vector<std::string> Names(const frmHorizon& d) {
        std::vector<std::string> v;
        for (int i = 0; i < d.LstView->topLevelItemCount(); ++i)
            v.push_back(FromQ(d.LstView->topLevelItem(i)->text(1)));
        return v;
    }
    // kubun is the combo index, one below the stored class: 0 gives class 1, and -1 leaves no
    // class selected.
    void Fill(frmHorizon& d, const char* name, int kubun, const char* value, const char* siyou) {
        d.txtKigou->setText(name);
        d.cmbKubun->setCurrentIndex(kubun);
        d.txtVN->setText(value);
        d.txtSiyou->setPlainText(siyou);
    }
    test::TempDir work;
    std::string list;
};

TEST_F(HorizonEditorTest, RegisteredFilesKeepTheDefault) {
    platform.settings->Save("HORIZON", "FileName", list);
    frmHorizon d(nullptr);
    ASSERT_EQ(d.lstViewFile->topLevelItemCount(), 1);
    EXPECT_EQ(FromQ(d.txtFile->text()), prog.path() + "/database/sample.hor");
    d.cmdReg_Click();
    EXPECT_EQ(platform.settings->Get("HORIZON", "Count"), "1");
    d.lstViewFile->topLevelItem(0)->setSelected(true);
    d.cmdFiledel_Click();
    // Drops earlier boxes so that the comparison below sees only what the second registration
    // says. With the row deleted, that registration removes Count but leaves FileName as it was.
    platform.messages->Clear();
    d.cmdReg_Click();
    EXPECT_EQ(Boxes(), "登録を削除しました。\n");
    EXPECT_FALSE(platform.settings->Has("HORIZON", "Count"));
    EXPECT_EQ(platform.settings->Get("HORIZON", "FileName"), list);
    EXPECT_FALSE(d.cmdProjEdit->isEnabled());
}

TEST_F(HorizonEditorTest, EntriesOfTwoLinesAndTheSortAtSaving) {
    auto d = Editing();
    ASSERT_EQ(Names(*d), (std::vector<std::string>{"R1", "F1"}));
    // Entries are counted from 1, so 2 is F1.
    d->SiyouDataShow(2);
    EXPECT_EQ(FromQ(d->txtSiyou->toPlainText()), "合板\n二行目");
    EXPECT_EQ(d->cmbKubun->currentIndex(), 0);
    Fill(*d, "F2", 0, "1.5", "上\n下");
    // Adding appends at the end whatever the class and rewrites the value with two decimals, 1.5
    // becoming " 1.50"; the order changes only at saving.
    QTest::mouseClick(d->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(FromQ(d->txtVN->text()), " 1.50");
    EXPECT_EQ(Names(*d), (std::vector<std::string>{"R1", "F1", "F2"}));
    d->SiyouListSave(1);
    // Class 1 before class 3; the two lines in one record.
    EXPECT_EQ(Names(*d), (std::vector<std::string>{"F1", "F2", "R1"}));
    // The file is in code page 932 and is decoded before comparing. F1 and F2 share class 1 and
    // keep their relative order.
    const std::string text = Cp932ToUtf8(test::ReadFileBytes(list)).text;
    EXPECT_NE(
        text.find(
            "[Data]\r\nF1,1, 3.92,合板`二行目\r\nF2,1, 1.50,上`下\r\nR1,3, 1.00,火打ち\r\nEOF"),
        std::string::npos)
        << text;
    EXPECT_EQ(d->m_EndType(), 1);
    // Read again, the two lines come back.
    auto again = Editing();
    // The sort has moved F2 from third to second place, so entry 2 is now the added one.
    again->SiyouDataShow(2);
    EXPECT_EQ(FromQ(again->txtSiyou->toPlainText()), "上\n下");
}

TEST_F(HorizonEditorTest, EmptyListAndRefusals) {
    frmHorizon d(nullptr);
    Fill(d, "F1", 0, "2", "合板");
    d.txtNo->setText("1");
    QTest::mouseClick(d.cmdAdd, Qt::LeftButton);
    ASSERT_EQ(d.LstView->topLevelItemCount(), 1);
    EXPECT_EQ(FromQ(d.LstView->topLevelItem(0)->text(0)), "1");
    struct Case {
        const char* name;
        int kubun;
        const char* value;
        const char* siyou;
        const char* message;
    };
    // Each case spoils one field and leaves the others valid, so exactly one message is expected.
    // The second reuses the name F1 added above.
    for (const Case& c : {Case{"", 0, "1", "x", "略称は省略できません。"},
                          Case{"F1", 0, "1", "x", "同一略称のデータの追加はできません。"},
                          Case{"F2", -1, "1", "x", "区分が不適当です。"},
                          Case{"F2", 0, "1", "", "仕様が不適当です。"},
                          Case{"F2", 0, "0", "x", "⊿Qaが不適当です。"}}) {
        platform.messages->Clear();
        Fill(d, c.name, c.kubun, c.value, c.siyou);
        QTest::mouseClick(d.cmdAdd, Qt::LeftButton);
        EXPECT_EQ(Boxes(), std::string(c.message) + "\n");
    }
    // The comma key is refused in the short name, number, value and spec.
    d.show();
    // The checks below depend on real focus changes, which need a shown and active window.
    QApplication::setActiveWindow(&d);
    // Numbers up to 100 only.
    d.txtNo->setFocus();
    // 150 is refused on leaving the box, and focus returns once the events are processed; 100 is
    // accepted, so the limit is inclusive.
    d.txtNo->setText("150");
    d.txtKigou->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), d.txtNo);
    d.txtNo->setText("100");
    d.txtKigou->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), d.txtKigou);
    // The last refused case left 0 here, and the loop moves focus through this box while expecting
    // the comma message alone.
    d.txtVN->setText("1");
    for (QWidget* box : {static_cast<QWidget*>(d.txtKigou), static_cast<QWidget*>(d.txtNo),
                         static_cast<QWidget*>(d.txtVN), static_cast<QWidget*>(d.txtSiyou)}) {
        platform.messages->Clear();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Comma);
        EXPECT_EQ(Boxes(), "ｺﾝﾏはﾃﾞｰﾀ区切りに使用されていますので、禁止文字です。\n");
    }
}

TEST_F(HorizonEditorTest, SaveAsCancelledKeepsTheChange) {
    auto d = Editing();
    d->LstView->clearSelection();
    d->LstView->topLevelItem(0)->setSelected(true);
    // The delete touches only the list in memory; the file must still hold both entries after the
    // cancelled save.
    QTest::mouseClick(d->cmdDel, Qt::LeftButton);
    const std::string before = test::ReadFileBytes(list);
    // An empty answer is a cancelled file dialog. The changed flag has to survive it, or the
    // unsaved delete could be lost unnoticed.
    platform.fileDialogs->QueueAnswer(std::nullopt);
    platform.messages->QueueAnswer(kResNo);
    d->SiyouListSave(2);
    EXPECT_EQ(platform.fileDialogs->asked().size(), 1u);
    EXPECT_TRUE(d->Editor().changed);
    EXPECT_EQ(test::ReadFileBytes(list), before);
}

TEST_F(HorizonEditorTest, DeletesAndSavesReachingTheProject) {
    VQHorizon project;
    // Class 3 comes before class 1, so a sorted save would swap P1 and P2.
    project.SiyouListSet(0, "P1,3, 1.00,火打ち");
    project.SiyouListSet(0, "P2,1, 2.00,床");
    // File editing: a delete leaves the project's list alone.
    auto f = Editing(&project, 1);
    f->LstView->clearSelection();
    f->LstView->topLevelItem(0)->setSelected(true);
    QTest::mouseClick(f->cmdDel, Qt::LeftButton);
    EXPECT_EQ(project.Count(), 2);
    EXPECT_EQ(gModel.DataChangedState, 0);

    // Project editing with a floor-rigidity member on entry 1: a
    // save that would reorder asks first; No keeps the order.
    gModel.StoreyCount = 1;
    gModel.TopStorey = 1;
    gModel.FirstWoodStorey = 1;
    // The record's last value ties the member to entry 1, as the check below confirms. Members
    // refer to entries by number, so a swap would silently turn this one from P1 to P2; hence the
    // question.
    test::Put(kind::kYukaGousei, 2, {test::Rec(1, 1, 2, 2, 0, 1)});
    ASSERT_EQ(VQHorizon::HorizonSiyouUsed(1), 1);
    auto p = Editing(&project, 2);
    ASSERT_EQ(Names(*p), (std::vector<std::string>{"P1", "P2"}));
    platform.messages->Clear();
    platform.messages->QueueAnswer(kResNo);
    p->SiyouListSave(3);
    EXPECT_NE(Boxes().find("既存ﾃﾞｰﾀの床剛性の指定仕様が変更されます。\r\n実行しますか？"),
              std::string::npos);
    // No refuses only the reordering: the save itself still completes, with end type 3 and the
    // project marked as changed.
    EXPECT_EQ(project.Name(1), "P1");
    EXPECT_EQ(p->m_EndType(), 3);
    EXPECT_EQ(gModel.DataChangedState, 2);
    // Yes sorts.
    platform.messages->QueueAnswer(kResYes);
    p->SiyouListSave(3);
    EXPECT_EQ(project.Name(1), "P2");
    // A delete in project editing stores the rest at once.
    p->LstView->clearSelection();
    p->LstView->topLevelItem(0)->setSelected(true);
    // After the sort the first row is P2, so P1 remains. No save call follows, because in project
    // editing the delete itself writes through.
    QTest::mouseClick(p->cmdDel, Qt::LeftButton);
    ASSERT_EQ(project.Count(), 1);
    EXPECT_EQ(project.Name(1), "P1");
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

// Printing takes the list as it stands in the dialog: R1 is deleted but not saved, and must
// already be absent from the page.
TEST_F(HorizonEditorTest, PrintShowsTheRemainingEntries) {
    test::ChapterCapture capture;
    auto d = Editing();
    d->LstView->clearSelection();
    d->LstView->topLevelItem(0)->setSelected(true);
    QTest::mouseClick(d->cmdDel, Qt::LeftButton);
    d->Print(0);
    EXPECT_EQ(capture.titles, std::vector<std::string>{"水平構面の仕様"});
    ASSERT_EQ(capture.out->delivered.size(), 1u);
    const std::string texts = capture.Texts(0);
    EXPECT_NE(texts.find("F1"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("R1"), std::string::npos) << texts;
}

}  // namespace
}  // namespace zel
