// The tab "個別検討" of the beam design dialog offscreen: registering a
// batch line, declining, a section below the minimum declined, printing
// every registered beam and deleting them all.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "chapter_capture.h"
#include "gird_fixture.h"
#include "members/forms/frmgird.h"
#include "platform/msgbox.h"
#include "platform/qt/qt_platform.h"

namespace zel::test {
namespace {

class FrmGirdRegTest : public GirdDesignTest {
protected:
    // The dialog over the three-span beam (middle span needs 240), level 2
    // listed.
    frmGird* Opened() {
        ThreeSpanBeam(180);
        WriteLoads({{Pt(1, 1), Pt(5, 1), 450, 4}, {Pt(5, 1), Pt(9, 1), 1000, 4},
                    {Pt(9, 1), Pt(13, 1), 450, 4}});
        const GirdDesignEnv env = Env();
        auto* f = new frmGird(nullptr, &env);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Open(1, [] {});
        QTest::mouseClick(f->optKai[1], Qt::LeftButton);
        return f;
    }
    static void Close(frmGird* f) {
        f->Design().stored = true;
        QTest::mouseClick(f->cmdGerdExit, Qt::LeftButton);
    }
    void Register(frmGird* f, int row, int answer) {
        f->lstViewGird->clearSelection();
        f->lstViewGird->topLevelItem(row)->setSelected(true);
        platform.messages->Clear();
        platform.messages->QueueAnswer(answer);
        QTest::mouseClick(f->cmdCalcReg, Qt::LeftButton);
    }
};

// Yes registers the line: the list shows it with its name and section;
// No leaves the list as it was, also after the level is recalculated.
TEST_F(FrmGirdRegTest, RegisterAndDecline) {
    QPointer<frmGird> f = Opened();
    ASSERT_EQ(f->lstViewGird->topLevelItemCount(), 3);
    Register(f, 1, kResYes);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "1ヶのデータを追加登録します。\r\n\r\n\r\nよろしいですか");
    ASSERT_EQ(f->lstView->topLevelItemCount(), 1);
    EXPECT_EQ(f->lstView->topLevelItem(0)->text(2), "2G1");
    EXPECT_EQ(f->lstView->topLevelItem(0)->text(8), "120");
    EXPECT_EQ(f->lstView->topLevelItem(0)->text(9), "240");
    EXPECT_EQ(f->lblRegData->text(), ToQ("登録データ : 1"));
    EXPECT_EQ(f->txtGname->text(), "2G1");
    EXPECT_TRUE(f->lstViewGird->selectedItems().isEmpty());

    Register(f, 0, kResNo);
    EXPECT_EQ(f->lstView->topLevelItemCount(), 1);
    EXPECT_TRUE(f->isEnabled());
    platform.messages->Clear();
    platform.messages->QueueAnswer(kResYes);  // keep the current depths
    QTest::mouseClick(f->cmdReCalcGird, Qt::LeftButton);
    EXPECT_EQ(f->lstView->topLevelItemCount(), 1);
    EXPECT_EQ(B().Count(), 1);

    // Nothing selected and no ratio limit: nothing to register.
    f->lstViewGird->clearSelection();
    platform.messages->Clear();
    QTest::mouseClick(f->cmdCalcReg, Qt::LeftButton);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "選択されていないか条件に合うものがありません");
    Close(f);
}

// A depth below the minimum asks; No leaves the dialog enabled with the
// normal pointer and the line as it was.
TEST_F(FrmGirdRegTest, SmallerSectionDeclined) {
    QPointer<frmGird> f = Opened();
    Register(f, 1, kResYes);
    ASSERT_EQ(f->lstView->topLevelItemCount(), 1);
    f->SSTab1->setCurrentIndex(1);
    f->lstView->topLevelItem(0)->setSelected(true);
    f->txtB->setText("120");
    f->txtD->setText("150");
    platform.messages->Clear();
    platform.messages->QueueAnswer(kResNo);
    QTest::mouseClick(f->cmdBDChange, Qt::LeftButton);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].title, "断面変更");
    EXPECT_EQ(platform.messages->asked()[0].text,
              "指定断面:150 は最小断面:240 より小さいです。\r\nよろしいですか？");
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(f->lstView->topLevelItem(0)->text(9), "240");

    f->txtD->clear();
    platform.messages->Clear();
    QTest::mouseClick(f->cmdBDChange, Qt::LeftButton);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "巾、背または樹種を設定ください。");
    Close(f);
}

// "全印刷": the registered beam's individual check on a job of its own;
// "すべて削除" then empties the list and the records.
TEST_F(FrmGirdRegTest, PrintAllAndDeleteAll) {
    QPointer<frmGird> f = Opened();
    Register(f, 1, kResYes);
    ChapterCapture cap;
    f->SSTab1->setCurrentIndex(1);
    QTest::mouseClick(f->cmdAllPrint, Qt::LeftButton);
    EXPECT_EQ(cap.titles, std::vector<std::string>{"梁断面算定"});
    EXPECT_NE(cap.engine->pageCount(), 0);
    EXPECT_TRUE(f->SSTab1->isEnabled());
    f->chkAllDel->setChecked(true);
    QTest::mouseClick(f->cmdDelLine, Qt::LeftButton);
    EXPECT_EQ(f->lstView->topLevelItemCount(), 0);
    EXPECT_EQ(f->lblRegData->text(), ToQ("登録データ : 0"));
    EXPECT_FALSE(f->chkAllDel->isChecked());
    EXPECT_EQ(B().Count(), 0);
    Close(f);
}

}  // namespace
}  // namespace zel::test
