// The ridge-line dialog offscreen: its boxes after the load, the pitch box
// that keeps a negative value from leaving, "作成", "閉じる" and Escape, and
// the ridge-line menu of the main window through it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "canvas_input_fixture.h"
#include "editor/forms/frmcadin.h"
#include "editor/forms/frmmune.h"
#include "member_builders.h"
#include "platform/qt/modal_exec.h"

namespace zel::test {
namespace {

class FrmMuneTest : public CanvasInputTest {
protected:
    void TearDown() override {
        ModalExecRunner() = nullptr;
        CanvasInputTest::TearDown();
    }
};

TEST_F(FrmMuneTest, BoxesAfterTheLoad) {
    Add(kind::kEyane, 3, Rec(9.1f, 1.82f, 10.92f, 7.28f, 1));
    MuneForm form;
    form.FormLoad(3);
    frmMune d(form);
    EXPECT_EQ(d.windowTitle(), "棟ﾗｲﾝ作成");
    EXPECT_EQ(d.txtKai->text(), "3");
    EXPECT_TRUE(d.txtKai->isReadOnly());
    EXPECT_EQ(d.txtKai->toolTip(), "変更不可");
    ASSERT_EQ(d.cmbERoof->count(), 3);
    EXPECT_EQ(d.cmbERoof->itemText(0), "全体");
    EXPECT_EQ(d.cmbERoof->itemText(2), "No. 2");
    EXPECT_EQ(d.cmbERoof->currentIndex(), 1);
    EXPECT_EQ(d.lblMax->text(), "3 階 MaxN = 2");
    for (QLineEdit* s : d.txtSlope) EXPECT_EQ(s->text(), "4");
    EXPECT_EQ(d.txtLx->text(), "-0.15");
    EXPECT_EQ(d.txtAtumi->text(), "0.15");
    EXPECT_TRUE(d.Check1->isChecked());
    EXPECT_EQ(d.cmdMune->text(), "作成");
    EXPECT_EQ(d.cmdClose->text(), "閉じる");
    // The roof choice writes its index into the number box.
    d.cmbERoof->setCurrentIndex(0);
    EXPECT_EQ(d.txtNo->text(), "0");
}

TEST_F(FrmMuneTest, NegativePitchKeepsTheFocus) {
    MuneForm form;
    form.FormLoad(3);
    frmMune d(form);
    d.show();
    QApplication::setActiveWindow(&d);
    d.txtSlope[0]->setFocus();
    QApplication::processEvents();
    d.txtSlope[0]->setText("-1");
    d.txtSlope[1]->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(d.txtSlope[0]->hasFocus());
    EXPECT_TRUE(platform.messages->asked().empty());
    d.txtSlope[0]->setText("0");
    d.txtSlope[1]->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(d.txtSlope[1]->hasFocus());
}

TEST_F(FrmMuneTest, CreateClosesAndEscapeIsTheCloseButton) {
    MuneForm form;
    form.FormLoad(3);
    {
        frmMune d(form);
        d.txtSlope[3]->setText("0");
        d.cmdMune->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    std::vector<MemberRec> lines;
    EXPECT_EQ(form.MuneLinesGet(lines), 8);
    EXPECT_EQ(form.Roofslope(3), 0);
    // A roof number past the last keeps the dialog open.
    {
        frmMune d(form);
        d.show();
        d.txtNo->setText("5");
        d.cmdMune->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(LastBox(), "屋根の指定番号が不適当です。");
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    }
    EXPECT_EQ(form.MuneCount(), -1);
    EXPECT_EQ(form.MuneLinesGet(lines), 0);
}

TEST_F(FrmMuneTest, RidgeLineMenuOfTheMainWindow) {
    frmCadIn window(start);
    ASSERT_EQ(window.OpenProject(DataPath("project/two_storey.vqh")), 1);
    window.Core().KaiChange(3);
    window.Core().MemberSelect(kind::kMune);
    const int32_t ridges = MemberCount(kind::kMune, 3);
    ModalExecRunner() = [](QDialog* dialog) {
        auto* d = qobject_cast<frmMune*>(dialog);
        EXPECT_NE(d, nullptr);
        if (!d) return 0;
        d->Check1->setChecked(false);
        d->cmdMune->click();
        return d->result();
    };
    platform.messages->QueueAnswer(kResYes);  // the ridges there already
    window.Core().MenuClick("mnuLineMake(4)");
    // Hips and ridge of the hipped roof; the ridge over the old one is
    // counted and left out.
    EXPECT_EQ(platform.messages->questions().back().question,
              "5個のﾃﾞｰﾀを作成しました。\r\n1個のﾃﾞｰﾀは既存と同じか重複しま す。");
    EXPECT_EQ(MemberCount(kind::kMune, 3), ridges + 4);
    EXPECT_EQ(window.Core().ui.Panel("cmd"), "棟ﾗｲﾝ作成(元に戻す)");
}

// The menu's letter M opens the dialog from the open menu, and the dialog
// stands centred on the main window, not over its menu bar.
TEST_F(FrmMuneTest, MenuLetterOpensTheDialogCentredOnTheWindow) {
    frmCadIn window(start);
    ASSERT_EQ(window.OpenProject(DataPath("project/two_storey.vqh")), 1);
    window.setGeometry(100, 80, 1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Core().KaiChange(3);
    window.Core().MemberSelect(kind::kMune);
    int opened = 0;
    QPoint centre;
    ModalExecRunner() = [&](QDialog* dialog) {
        ++opened;
        centre = dialog->geometry().center();
        return 0;
    };
    QMenu* menu = nullptr;
    for (QAction* a : window.menuBar()->actions())
        if (a->text() == "入力支援(&L)") menu = a->menu();
    ASSERT_NE(menu, nullptr);
    menu->popup(window.geometry().topLeft());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, Qt::Key_M);
    QApplication::processEvents();
    EXPECT_EQ(opened, 1);
    const QPoint off = centre - window.geometry().center();
    EXPECT_LE(std::abs(off.x()), 20) << off.x();
    EXPECT_LE(std::abs(off.y()), 40) << off.y();
}

}  // namespace
}  // namespace zel::test
