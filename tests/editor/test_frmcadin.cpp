// The main window's widgets, offscreen: built from the menu and toolbar
// lists, mirroring the core, laid out by the layout rule.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "cadin_fixture.h"
#include "editor/forms/frmcadin.h"
#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "print/forms/frmprinter.h"
#include "print/vq_print.h"
#include "project/forms/frmcalcdata.h"
#include "project/forms/frmgene.h"
#include "report/open_print_job.h"
#include "specs/forms/frmcalc.h"

namespace zel::test {
namespace {

class FrmCadInTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        form = std::make_unique<frmCadIn>(start);
        form->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        form.reset();
        CadInTest::TearDown();
    }
    std::unique_ptr<frmCadIn> form;
};

TEST_F(FrmCadInTest, MenusAndButtonsComeFromTheCatalogue) {
    QStringList tops;
    for (QAction* a : form->menuBar()->actions())
        if (a->isVisible()) tops << a->text();
    EXPECT_EQ(tops, (QStringList{"ﾌｧｲﾙ(&F)", "表示(&V)", "ﾂｰﾙ (&O)", "ﾙｰﾄﾌﾟﾘﾝﾄ(&R)", "ﾍﾙﾌﾟ(&H)"}));
    for (const MenuDef& d : MenuCatalog()) ASSERT_NE(form->MenuAction(d.name), nullptr) << d.name;
    EXPECT_EQ(form->MenuAction("mnuEditSub(4)")->text(), "品確法耐力壁移動(&H)...");
    EXPECT_EQ(form->MenuAction("mnuFileSave")->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_NE(form->PopupMenu(), nullptr);
    EXPECT_EQ(form->windowTitle(), "ZEL-WOOD3  Ver 1.0.0　  [ 無名 ]   ( 未保存 )");
    EXPECT_EQ(form->StatusPanel("msg")->text(), "新規作成または既存ﾌｧｲﾙ読み込み");
    EXPECT_TRUE(form->ButtonAction(UiBar::kToolbar1, "fileopen")->isVisible());
    EXPECT_FALSE(form->ButtonAction(UiBar::kToolbar1, "hasira")->isVisible());
    EXPECT_FALSE(form->Toolbar2->isEnabled());
    EXPECT_FALSE(form->picDraw->isEnabled());
    EXPECT_EQ(MainWindowWidget(), form.get());
}

TEST_F(FrmCadInTest, OpenedProjectShowsItsLevelAndButtons) {
    ASSERT_EQ(form->OpenProject(DataPath("project/type4.vqh")), 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->windowTitle().contains(" < VQWOOD > :  [ テスト邸新築工事 ]"));
    EXPECT_TRUE(form->ButtonAction(UiBar::kToolbar1, "hasira")->isVisible());
    EXPECT_TRUE(form->ButtonAction(UiBar::kToolbar1, "1f")->isChecked());
    EXPECT_TRUE(form->ButtonAction(UiBar::kToolbar2, "inmode")->isChecked());
    EXPECT_TRUE(form->Toolbar2->isEnabled());
    EXPECT_TRUE(form->picDraw->isEnabled());
    EXPECT_TRUE(form->MenuAction("mnuCalc")->isVisible());
    // A storey button goes through the core and shows its result.
    form->ButtonAction(UiBar::kToolbar1, "2f")->trigger();
    EXPECT_EQ(form->Core().KaiNo(), 2);
    EXPECT_TRUE(form->ButtonAction(UiBar::kToolbar1, "2f")->isChecked());
    EXPECT_FALSE(form->ButtonAction(UiBar::kToolbar1, "1f")->isChecked());
    // The title-bar close asks to save a changed project: "ｷｬﾝｾﾙ", then
    // "No" to ending without saving, keeps the window.
    gModel.DataChangedState = 2;
    platform.messages->QueueAnswer(kResCancel);
    platform.messages->QueueAnswer(kResNo);
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(platform.messages->asked().back().text, "保存せず終了しますか?");
    // Unchanged, it closes without a question.
    gModel.DataChangedState = 0;
    const size_t asked = platform.messages->asked().size();
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(platform.messages->asked().size(), asked);
}

TEST_F(FrmCadInTest, HiddenStatusBarGivesTheCanvasItsHeight) {
    const int before = form->picDraw->height();
    const int bar = form->sbStatusBar->height();
    ASSERT_GT(bar, 0);
    form->MenuAction("mnuViewStatusBar")->trigger();
    EXPECT_FALSE(form->MenuAction("mnuViewStatusBar")->isChecked());
    EXPECT_FALSE(form->sbStatusBar->isVisible());
    EXPECT_NEAR(form->picDraw->height() - before, bar, 1);
}

TEST_F(FrmCadInTest, WindowKeepsItsMinimumSize) {
    form->resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_GE(form->width(), TwipsToPixels(form.get(), 12000) - 1);
    EXPECT_GE(form->height(), TwipsToPixels(form.get(), 10000) - 1);
}

TEST_F(FrmCadInTest, ClickOnTheMessageBoxWakesTheCanvas) {
    ASSERT_EQ(form->OpenProject(DataPath("project/type4.vqh")), 1);
    form->Core().CrossOffMode(0);
    ASSERT_EQ(form->Core().EditMode(), 0);
    QTest::mouseClick(form->txtMsg->viewport(), Qt::LeftButton);
    EXPECT_EQ(form->Core().EditMode(), 1);
}

TEST_F(FrmCadInTest, EditMenuOpensTheGeneralItemsAndDesignConditions) {
    ASSERT_EQ(form->OpenProject(DataPath("project/type4.vqh")), 1);
    QString opened;
    ModalExecRunner() = [&](QDialog* d) {
        opened = d->objectName();
        auto* gene = qobject_cast<frmGene*>(d);
        if (gene) gene->GeneEndSet();
        return gene ? gene->ReturnType : 0;
    };
    form->Core().mnuEditSub_Click(0);
    EXPECT_EQ(opened, QString("frmGene"));

    ModalExecRunner() = [&](QDialog* d) {
        opened = d->objectName();
        auto* calc = qobject_cast<frmCalcData*>(d);
        if (calc) calc->cmdOK_Click();
        return calc ? calc->ReturnType : 0;
    };
    form->Core().mnuEditSub_Click(1);
    ModalExecRunner() = nullptr;
    EXPECT_EQ(opened, QString("frmCalcData"));
}

// The printer item opens the printer dialog over the report's engine; the
// chosen printer names the item and the print button afterwards.
TEST_F(FrmCadInTest, PrinterItemChoosesTheReportPrinter) {
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    std::string chosen;
    ModalExecRunner() = [&](QDialog* d) {
        auto* printer = qobject_cast<frmPrinter*>(d);
        if (!printer || printer->cmbPrinter->count() == 0) return 0;
        printer->cmbPrinter->setCurrentIndex(printer->cmbPrinter->count() - 1);
        chosen = printer->cmbPrinter->currentText().toStdString();
        printer->cmdSelect_Click();
        return 0;
    };
    form->MenuAction("mnuFilePrint(4)")->trigger();
    ModalExecRunner() = nullptr;
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(ReportPrintEngineIf()->Printer(), chosen);
    EXPECT_EQ(form->MenuAction("mnuFilePrint(4)")->text().toStdString(),
              "プリンターの設定 ( " + chosen + " )");
    ReportPrintEngineSet(nullptr);
}

// The hardware design item opens the hold-down dialog modeless with the
// menus off; its 終了 brings them back under one undo entry.
TEST_F(FrmCadInTest, HardwareDesignOpensItsDialog) {
    ASSERT_EQ(form->OpenProject(DataPath("project/type4.vqh")), 1);
    // Its end button and Escape both give the menus back.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "end button");
        form->Core().CmdUndoClear();
        form->Core().MemberDialogShow(5, 0);
        FrmCalc* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<FrmCalc*>(w); c && c->isVisible()) f = c;
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->isModal());
        EXPECT_FALSE(form->Core().ui.Menu("mnuCalc").enabled);
        QPointer<FrmCalc> guard(f);
        if (escape)
            QTest::keyClick(f, Qt::Key_Escape);
        else
            QTest::mouseClick(f->Command3, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_FALSE(guard && guard->isVisible());
        EXPECT_TRUE(form->Core().ui.Menu("mnuCalc").enabled);
        EXPECT_EQ(form->Core().ui.Panel("cmd"), "柱金物の算定(元に戻す)");
        delete guard.data();
    }
}

}  // namespace
}  // namespace zel::test
