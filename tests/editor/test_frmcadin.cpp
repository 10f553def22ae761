// The main window's widgets, offscreen: built from the menu and toolbar
// lists, mirroring the core, laid out by the layout rule.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <QToolBar>

#include <QRegularExpression>
#include <QTimer>
#include <chrono>

#include "cadin_fixture.h"
#include "common/jobmsg.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_timer.h"
#include "member_builders.h"
#include "mnemonics.h"
#include "model/axis_coord.h"
#include "model/model_store.h"
#include "editor/forms/frmcadin.h"
#include "editor/forms/run_lines_view.h"
#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "horizontal/forms/frmwindtest.h"
#include "print/forms/frmprinter.h"
#include "print/vq_print.h"
#include "project/forms/frmcalcdata.h"
#include "project/forms/frmgene.h"
#include "report/open_print_job.h"
#include "specs/forms/frmcalc.h"
#include "foundation/forms/dodai.h"
#include "members/forms/frmcolm.h"
#include "members/forms/frmtaruki.h"
#include "document/vqdezedado.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "test_support.h"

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

// Every button on a toolbar shows its picture; a hidden one gets it as it
// first shows (the start draws only the pictures it shows).
TEST_F(FrmCadInTest, EveryShownButtonHasItsPicture) {
    auto check = [&](const char* when) {
        int shown = 0;
        for (QToolBar* bar : {form->Toolbar1, form->Toolbar2})
            for (QAction* a : bar->actions()) {
                if (a->isSeparator() || !a->isVisible()) continue;
                ++shown;
                EXPECT_FALSE(a->icon().isNull()) << when << ": " << a->objectName().toStdString();
            }
        return shown;
    };
    const int atStart = check("at the start");
    EXPECT_GT(atStart, 0);
    EXPECT_TRUE(form->ButtonAction(UiBar::kToolbar1, "hasira")->icon().isNull());
    ASSERT_EQ(form->OpenProject(DataPath("project/type4.vqh")), 1);
    QCoreApplication::processEvents();
    EXPECT_GT(check("with a project open"), atStart);
    EXPECT_FALSE(form->ButtonAction(UiBar::kToolbar1, "hasira")->icon().isNull());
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
    // The title-bar close asks to save a changed project: "ｷｬﾝｾﾙ" keeps
    // the window, without a second question.
    gModel.DataChangedState = 2;
    platform.messages->QueueAnswer(kResCancel);
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(platform.messages->asked().back().title, "保存確認");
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

// Without a size of the user's own the window fills the available area,
// frame and status bar included; a remembered size comes back.
TEST_F(FrmCadInTest, FirstOpenFillsTheScreenAndAUsersSizeComesBack) {
    const QRect area = form->screen()->availableGeometry();
    // (A test screen smaller than the window's least size cannot hold it.)
    // (The offscreen test screen has no window manager to maximise it; the
    // pictures under a real display show the whole window.)
    EXPECT_LE(form->width(), area.width());
    ASSERT_TRUE(form->sbStatusBar->isVisible());
    const QPoint foot = form->sbStatusBar->mapTo(form.get(), QPoint(0, form->sbStatusBar->height()));
    EXPECT_LE(foot.y(), form->height());

    const double t = PixelsToTwips(form.get(), 1);
    platform.settings->Save("frmCadIn", "Left", std::to_string(static_cast<int>(40 * t)));
    platform.settings->Save("frmCadIn", "Top", std::to_string(static_cast<int>(30 * t)));
    platform.settings->Save("frmCadIn", "Width", std::to_string(static_cast<int>(820 * t)));
    platform.settings->Save("frmCadIn", "Height", std::to_string(static_cast<int>(690 * t)));
    form = std::make_unique<frmCadIn>(start);
    form->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isMaximized());
    EXPECT_NEAR(form->width(), 820, 1);
    EXPECT_NEAR(form->height(), 690, 1);
}

// The typed-coordinate boxes get the height their font needs.
TEST_F(FrmCadInTest, CoordinateBoxesShowTheirDigits) {
    ASSERT_EQ(form->OpenProject(DataPath("project/type4.vqh")), 1);
    QCoreApplication::processEvents();
    for (int i = 0; i < 4; ++i) {
        auto* box = form->findChild<QLineEdit*>(QString("txtPos(%1)").arg(i));
        ASSERT_NE(box, nullptr) << i;
        EXPECT_GE(box->height(), box->minimumSizeHint().height()) << i;
    }
}

// No letter answers two controls that can be on the screen together: the
// main window, the general items (every tab), the design conditions and the
// axis spacings (whose X axis and close button once shared Alt+X).
TEST_F(FrmCadInTest, NoMnemonicTwiceInAWindow) {
    ASSERT_EQ(form->OpenProject(DataPath("project/type4.vqh")), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(ClashText(MnemonicClashes(form.get())).toStdString(), "");
    QStringList seen;
    ModalExecRunner() = [&](QDialog* d) {
        seen << d->objectName();
        EXPECT_EQ(ClashText(MnemonicClashes(d)).toStdString(), "") << d->objectName().toStdString();
        return 0;
    };
    form->Core().mnuEditSub_Click(0);
    form->Core().mnuEditSub_Click(1);
    form->MenuAction("mnuJikuSet")->trigger();
    ModalExecRunner() = nullptr;
    EXPECT_EQ(seen, (QStringList{"frmGene", "frmCalcData", "frmJikuSet"}));
}

// Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z) take an edit back and again.
TEST_F(FrmCadInTest, KeyboardUndoAndRedo) {
    ASSERT_EQ(form->OpenProject(DataPath("project/type4.vqh")), 1);
    const MemberRec beam = Rec(1.82f, 0.91f, 1.82f, 2.73f, 1);
    form->Core().dialogs.gene = [&] {
        MemberSet(kind::kGird, 2, MemberNextNo(kind::kGird, 2), beam);
        return int16_t{1};
    };
    form->MenuAction("mnuEditSub(0)")->trigger();
    ASSERT_NE(MemberSameFind(kind::kGird, 2, beam), 0);
    EXPECT_EQ(form->MenuAction("mnuEditUndo")->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
    EXPECT_EQ(form->MenuAction("mnuEditRedo")->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    ASSERT_TRUE(ActivateAndWait(form.get()));
    form->picDraw->setFocus();
    QTest::keyClick(form->picDraw, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(MemberSameFind(kind::kGird, 2, beam), 0);
    EXPECT_FALSE(form->MenuAction("mnuEditUndo")->isEnabled());
}

// The wheel zooms about the pointer; a drag with the middle button moves
// the plan with it. The plan opens with the whole building in view.
TEST_F(FrmCadInTest, WheelZoomsAboutThePointerAndTheMiddleButtonPans) {
    ASSERT_EQ(form->OpenProject(DataPath("project/type4.vqh")), 1);
    QCoreApplication::processEvents();
    CadIn& c = form->Core();
    PlanCanvasWidget* canvas = form->picDraw;
    const float opened = c.Scale() == 0 ? 100.0f : c.Scale();
    const QPointF at(canvas->width() * 0.3, canvas->height() * 0.6);
    const double mx = canvas->ModelX(at.x()), my = canvas->ModelY(at.y());
    auto wheel = [&](int delta) {
        QWheelEvent e(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(canvas, &e);
    };
    wheel(120);
    EXPECT_NEAR(c.Scale(), opened / 1.25f, opened * 1e-4);
    EXPECT_NEAR(canvas->ModelX(at.x()), mx, 1e-3);
    EXPECT_NEAR(canvas->ModelY(at.y()), my, 1e-3);
    wheel(-240);
    EXPECT_NEAR(c.Scale(), opened * 1.25f, opened * 1e-3);
    EXPECT_NEAR(canvas->ModelX(at.x()), mx, 1e-3);

    // Dragged 40 pixels right and 20 down: the same point follows.
    const QPoint from = at.toPoint();
    const double fx = canvas->ModelX(from.x()), fy = canvas->ModelY(from.y());
    const int members = MemberCount(kind::kColm, 1);
    QTest::mousePress(canvas, Qt::MiddleButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(40, 20)),
                     canvas->mapToGlobal(QPointF(from + QPoint(40, 20))), Qt::NoButton,
                     Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::MiddleButton, Qt::NoModifier, from + QPoint(40, 20));
    EXPECT_NEAR(canvas->ModelX(from.x() + 40), fx, 1e-3);
    EXPECT_NEAR(canvas->ModelY(from.y() + 20), fy, 1e-3);
    EXPECT_EQ(MemberCount(kind::kColm, 1), members) << "the middle button drew";
}

// The recent files show the whole path as their tool tip and, while the
// pointer is on one, in the status bar.
TEST_F(FrmCadInTest, RecentFileShowsItsPath) {
    ASSERT_EQ(form->OpenProject(DataPath("project/type4.vqh")), 1);
    QCoreApplication::processEvents();
    QAction* first = form->MenuAction("mnuFileMru(1)");
    ASSERT_TRUE(first->isVisible());
    EXPECT_EQ(first->text(), "&1: テスト邸新築工事  (type4.vqh)");
    EXPECT_EQ(first->toolTip().toStdString(), DataPath("project/type4.vqh"));
    emit form->Menu("mnuFile")->hovered(first);
    EXPECT_EQ(form->StatusPanel("msg")->text().toStdString(), DataPath("project/type4.vqh"));
    emit form->Menu("mnuFile")->aboutToHide();
    EXPECT_NE(form->StatusPanel("msg")->text().toStdString(), DataPath("project/type4.vqh"));
}

// A greyed item gets no hover from Qt: the pointer resting on it still
// shows in the status bar why it is greyed, and the tool tip says the same.
TEST_F(FrmCadInTest, GreyedMenuItemSaysWhyInTheStatusBar) {
    ASSERT_EQ(form->OpenProject(DataPath("project/type4.vqh")), 1);
    QCoreApplication::processEvents();
    const QString why = "先に軸力・金物一貫計算を実行してください";
    const QString before = form->StatusPanel("msg")->text();
    QMenu* members = form->Menu("mnuCalcAllMem");
    ASSERT_NE(members, nullptr);
    members->popup(form->mapToGlobal(QPoint(100, 100)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(members));
    QAction* columns = form->MenuAction("mnuCalcMember(0)");
    QAction* joists = form->MenuAction("mnuCalcMember(2)");
    ASSERT_FALSE(columns->isEnabled());
    EXPECT_EQ(columns->toolTip(), why);
    QTest::mouseMove(members, members->actionGeometry(columns).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(form->StatusPanel("msg")->text(), why);
    // An item that can be used leaves the program's own message.
    ASSERT_TRUE(joists->isEnabled());
    QTest::mouseMove(members, members->actionGeometry(joists).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(form->StatusPanel("msg")->text(), before);
    QTest::mouseMove(members, members->actionGeometry(columns).center());
    QCoreApplication::processEvents();
    members->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->StatusPanel("msg")->text(), before);
    // The tools menu's multiplier item likewise.
    QAction* multipliers = form->MenuAction("mnuToolSub(8)");
    EXPECT_FALSE(multipliers->isEnabled());
    EXPECT_TRUE(multipliers->statusTip().contains("仕様編集で設定してください"));
}

// The four editions of a new project each say what they are for while the
// pointer rests on them; leaving the menu brings the program's message back.
TEST_F(FrmCadInTest, NewProjectEditionsSayWhatTheyAreFor) {
    const QString before = form->StatusPanel("msg")->text();
    QMenu* editions = form->Menu("mnuFileNew(0)");
    ASSERT_NE(editions, nullptr);
    editions->popup(form->mapToGlobal(QPoint(100, 100)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editions));
    const std::pair<const char*, const char*> tips[] = {
        {"mnuFileNewSub(0)", "壁量計算：令46条の壁量の検討をする物件を作成します（2階建てまで）"},
        {"mnuFileNewSub(1)",
         "品確法：耐震等級・耐風等級など住宅性能表示の検討をする物件を作成します（2階建てまで）"},
        {"mnuFileNewSub(2)", "許容応力度計算：2階建てまでの物件を作成します"},
        {"mnuFileNewSub(3)", "許容応力度計算：3階建てまでの物件を作成します"},
    };
    for (const auto& [name, tip] : tips) {
        QAction* item = form->MenuAction(name);
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(item->isEnabled()) << name;
        QTest::mouseMove(editions, editions->actionGeometry(item).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(form->StatusPanel("msg")->text().toStdString(), tip) << name;
    }
    editions->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->StatusPanel("msg")->text(), before);
}

// Looking at the projected areas and closing them leaves the project
// unchanged; the close asks nothing.
TEST_F(FrmCadInTest, ProjectedAreasLookedAtLeaveTheProjectUnchanged) {
    ASSERT_EQ(form->OpenProject(DataPath("project/type4.vqh")), 1);
    gModel.DataChangedState = 0;
    form->Core().dialogs.windForm(1);
    QCoreApplication::processEvents();
    frmWindTest* f = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<frmWindTest*>(top); w && w->isVisible()) f = w;
    ASSERT_NE(f, nullptr);
    f->SSTab1->setCurrentIndex(1);
    QTest::mouseClick(f->cmdExit, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(gModel.DataChangedState, 0);
    EXPECT_EQ(Document()->AllClassModify(), 0);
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

// The start does not wait for the print system: nothing reads the printer
// list before the window's first paint; the printer item and the print
// button name the default printer once it has painted.
TEST_F(FrmCadInTest, PrintersAreReadOnlyAfterTheFirstPaint) {
    form.reset();
    struct Counting : ScriptedPrintOutput {
        std::vector<std::string> Printers() override {
            ++listed;
            return ScriptedPrintOutput::Printers();
        }
        int listed = 0;
    };
    auto out = std::make_shared<Counting>();
    out->printers = {{"Office", PaperInfo{}}, {kPdfPrinterName, PaperInfo{}}};
    PlatformServices s = Platform::Installed();
    s.printOutput = out;
    Platform::Install(s);
    struct FirstPaint : QObject {
        Counting* out = nullptr;
        int listedAtPaint = -1;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && listedAtPaint < 0) listedAtPaint = out->listed;
            return false;
        }
    } paint;
    paint.out = out.get();
    form = std::make_unique<frmCadIn>(start);
    EXPECT_EQ(out->listed, 0) << "read while the window was built";
    form->installEventFilter(&paint);
    form->show();
    QAction* item = form->MenuAction("mnuFilePrint(4)");
    QAction* button = form->ButtonAction(UiBar::kToolbar1, "print");
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->toolTip() == "一貫印刷(Office)"; }, 20000))
        << button->toolTip().toStdString();
    EXPECT_EQ(paint.listedAtPaint, 0);
    EXPECT_EQ(item->text().toStdString(), "プリンターの設定 ( Office )");
    EXPECT_EQ(out->listed, 1) << "one reading names both";
    form->removeEventFilter(&paint);
}

// A project opened before the window first shows (a start with a file) is
// fitted when it shows, not to the canvas of a pixel it had before: the
// view at that scale would reach kilometres beyond the house.
TEST_F(FrmCadInTest, AProjectOpenedBeforeTheWindowShowsIsFittedWhenItShows) {
    form.reset();
    form = std::make_unique<frmCadIn>(start);
    ASSERT_FALSE(form->isVisible());
    ASSERT_EQ(form->OpenProject(DataPath("project/two_storey.vqh")), 1);
    EXPECT_EQ(form->Core().Scale(), 0.0f) << "fitted to a canvas not shown";
    const int axes = gModel.Axes.Last();
    form->show();
    QCoreApplication::processEvents();
    const float scale = form->Core().Scale();
    EXPECT_GT(scale, 20.0f);
    EXPECT_LT(scale, 1000.0f);
    // Fitted: the corner of the building's extent lies on the canvas.
    const PlanCanvasWidget& c = *form->picDraw;
    float x = 0, y = 0;
    ASSERT_TRUE(JikuAxisPos(0, gModel.ExtentAxisX, x));
    ASSERT_TRUE(JikuAxisPos(1, gModel.ExtentAxisY, y));
    EXPECT_GE(c.PixelX(x), 0);
    EXPECT_LE(c.PixelX(x), c.width());
    EXPECT_GE(c.PixelY(y), 0);
    EXPECT_LE(c.PixelY(y), c.height());
    EXPECT_EQ(gModel.Axes.Last(), axes) << "the view grew the axis table";
    EXPECT_EQ(gModel.DataChangedState, 0);
}

// The hardware design item opens the hold-down dialog modeless with the
// menus off; its 終了 brings them back, with no undo entry when nothing
// changed.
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
        // Closed without a change: nothing to take back, nothing marked.
        EXPECT_EQ(form->Core().ui.Panel("cmd"), "");
        EXPECT_EQ(gModel.DataChangedState, 0);
        delete guard.data();
    }
}

// The keyboard in the main window: Tab puts the focus on a control, and
// the relative mode chosen by its letter (Alt+K) takes typed figures in X1,
// Tab going on to Y1, as the frame's boxes read.
TEST_F(FrmCadInTest, CoordinateBoxesTakeTheKeys) {
    ASSERT_EQ(form->OpenProject(DataPath("project/two_storey.vqh")), 1);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus->isVisible()) << focus->objectName().toStdString();
    auto* relative = form->findChild<QRadioButton*>("optPos(2)");
    auto* x1 = form->findChild<QLineEdit*>("txtPos(0)");
    auto* y1 = form->findChild<QLineEdit*>("txtPos(1)");
    ASSERT_TRUE(relative && x1 && y1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    // The letter clicks the option as a click would, after its press shows;
    // the option keeps the focus, and Tab goes on to X1.
    QTRY_VERIFY(relative->isChecked());
    EXPECT_TRUE(relative->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(x1->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "1.82");
    EXPECT_EQ(x1->text().toStdString(), "1.82");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(y1->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "0.91");
    EXPECT_EQ(y1->text().toStdString(), "0.91");
    EXPECT_EQ(form->Core().ui.Control("txtPos(0)").text, "1.82");
    EXPECT_EQ(form->Core().ui.Control("txtPos(1)").text, "0.91");
    // Back with Shift+Tab, and the modes before the boxes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(x1->hasFocus());
    // A figure typed on the chosen mode starts X1 afresh.
    relative->setFocus(Qt::ShortcutFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "3.64");
    EXPECT_TRUE(x1->hasFocus());
    EXPECT_EQ(x1->text().toStdString(), "3.64");
}

// The joist, rafter and purlin dialogs opened on a project without a case
// of theirs and closed with their end button: the standard case the dialog
// shows is not kept, and nothing is left to take back or to save.
TEST_F(FrmCadInTest, SecondaryMemberDialogsClosedUnchangedLeaveNoStep) {
    ASSERT_EQ(form->OpenProject(DataPath("project/type4.vqh")), 1);
    VQdezeDado* doc = Document();
    ASSERT_NE(doc, nullptr);
    struct Case {
        int16_t index;
        const char* title;
        std::function<SecondaryMemberData*()> member;
    };
    const Case cases[] = {
        {2, "根太の設計", [doc] { return static_cast<SecondaryMemberData*>(doc->Neda()); }},
        {3, " たる木 の設計 ", [doc] { return static_cast<SecondaryMemberData*>(doc->Taruki()); }},
        {4, " 母屋の設計", [doc] { return static_cast<SecondaryMemberData*>(doc->VQMoya()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_NE(c.member(), nullptr);
        c.member()->AddDataClear();
        form->Core().CmdUndoClear();
        gModel.DataChangedState = 0;
        const int16_t modify = doc->AllClassModify();
        form->Core().MemberDialogShow(c.index, 0);
        SecondaryCaseDialog* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<SecondaryCaseDialog*>(w); d && d->isVisible()) f = d;
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle().toStdString(), c.title);
        // The dialog shows its standard case.
        EXPECT_GE(c.member()->AddCount(), 1);
        QPointer<SecondaryCaseDialog> guard(f);
        QPushButton* end = nullptr;
        for (QPushButton* b : f->findChildren<QPushButton*>())
            if (b->text().contains(QString("終"))) end = b;
        ASSERT_NE(end, nullptr);
        QTest::mouseClick(end, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_FALSE(guard && guard->isVisible());
        EXPECT_EQ(c.member()->AddCount(), 0);
        EXPECT_EQ(form->Core().ui.Panel("cmd"), "");
        EXPECT_EQ(gModel.DataChangedState, 0);
        EXPECT_EQ(doc->AllClassModify(), modify);
        delete guard.data();
    }
}

// The sill design item opens the sill dialog modeless with the menus off
// and the project's sill rows listed; its 終了 and Escape give the menus
// back, with no undo entry "土台の算定" when nothing changed.
TEST_F(FrmCadInTest, SillDesignOpensItsDialog) {
    ASSERT_EQ(form->OpenProject(DataPath("project/type4.vqh")), 1);
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "end button");
        form->Core().CmdUndoClear();
        form->Core().MemberDialogShow(7, 0);
        Dodai* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<Dodai*>(w); c && c->isVisible()) f = c;
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->isModal());
        EXPECT_EQ(f->lstAdd->count(), 2);
        EXPECT_EQ(f->txtName->text(), QString("標準土台 中間部"));
        EXPECT_FALSE(form->Core().ui.Menu("mnuCalc").enabled);
        QPointer<Dodai> guard(f);
        if (escape)
            QTest::keyClick(f, Qt::Key_Escape);
        else
            QTest::mouseClick(f->Command2, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_FALSE(guard && guard->isVisible());
        EXPECT_TRUE(form->Core().ui.Menu("mnuCalc").enabled);
        // Closed without a change: nothing to take back, nothing marked.
        EXPECT_EQ(form->Core().ui.Panel("cmd"), "");
        EXPECT_EQ(gModel.DataChangedState, 0);
        delete guard.data();
    }
}

// The column design item opens the column dialog modeless with the menus
// off; its 終了 and Escape give the menus back, under the undo entry
// "柱の算定" when the dialog changed the project, and the preview of the
// column forces of the section checks.
TEST_F(FrmCadInTest, ColumnDesignOpensItsDialog) {
    ASSERT_EQ(form->OpenProject(DataPath("project/type4.vqh")), 1);
    EXPECT_FALSE(form->Core().ui.Menu("mnuPreview(11)").enabled);
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "end button");
        // The backup point of the command (柱の算定), then its dialog.
        ASSERT_TRUE(form->Core().BackUpSave(""));
        form->Core().MemberDialogShow(0, 0);
        FrmColm* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<FrmColm*>(w); c && c->isVisible()) f = c;
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->isModal());
        EXPECT_EQ(f->windowTitle(), QString(" 柱断面算定"));
        EXPECT_EQ(f->cmbKai[0]->count(), 3);
        EXPECT_FALSE(form->Core().ui.Menu("mnuCalc").enabled);
        QPointer<FrmColm> guard(f);
        if (escape)
            QTest::keyClick(f, Qt::Key_Escape);
        else
            QTest::mouseClick(f->cmdExit, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_FALSE(guard && guard->isVisible());
        EXPECT_TRUE(form->Core().ui.Menu("mnuCalc").enabled);
        // The dialog sets the column lengths of the fixture as it first
        // loads: a change, which can be taken back; the second time there is
        // nothing left to change, and nothing to take back.
        EXPECT_EQ(form->Core().ui.Panel("cmd"), escape ? "" : "柱の算定(元に戻す)");
        EXPECT_TRUE(form->Core().ui.Menu("mnuPreview(11)").enabled);
        delete guard.data();
    }
}

// A calculation gives its progress lines to the window's message box every
// few microseconds: they are drawn over the box a few times a second (each
// text as given, the latest one when written) without the box laying out a
// text of its own, the window answers meanwhile (a timer that falls due
// during the run fires in it), and at the end the box is empty with nothing
// over it, as before.
TEST_F(FrmCadInTest, RunProgressInTheMessageBoxLeavesTheWindowAnswered) {
    PlatformServices qt;
    qt.events = std::make_shared<QtEventPump>();
    qt.timers = std::make_shared<QtTimers>();
    Platform::Install(qt);
    form->Core().ui.ControlText("txtMsg", "データチェック中...");
    int boxTexts = 0;
    QObject::connect(form->txtMsg, &QPlainTextEdit::textChanged, [&] { ++boxTexts; });
    RunLinesView* over = form->RunLines();
    ASSERT_NE(over, nullptr);
    // What was painted over the box, each time it was.
    struct Painted : QObject {
        RunLinesView* view;
        std::vector<QString> texts;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) texts.push_back(view->Text());
            return false;
        }
    } painted;
    painted.view = over;
    over->installEventFilter(&painted);
    bool fired = false;
    QTimer::singleShot(150, form.get(), [&] { fired = true; });
    const auto start = std::chrono::steady_clock::now();
    const auto since = [&] { return std::chrono::steady_clock::now() - start; };
    JobMsgStart(form->Core().MessageTarget());
    int lines = 0;
    bool firedInRun = false, covered = true;
    while (since() < std::chrono::milliseconds(400) ||
           (!firedInRun && since() < std::chrono::seconds(20))) {
        JobMsgShow("鉛直荷重　軸力　計算", "1階", "柱 No." + std::to_string(++lines));
        covered = covered && over->isVisible() &&
                  over->geometry() == form->txtMsg->viewport()->rect();
        firedInRun = fired;
        const auto line = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - line < std::chrono::microseconds(20)) {
        }
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since()).count();
    const std::vector<QString> duringRun = painted.texts;
    const int boxTextsInRun = boxTexts;
    JobMsgEnd();
    EXPECT_TRUE(firedInRun);
    EXPECT_TRUE(covered);
    EXPECT_EQ(boxTextsInRun, 0);
    ASSERT_FALSE(duringRun.empty());
    // Painted when written, not for every line: the first line and one each 50 ms.
    EXPECT_LE(duringRun.size(), static_cast<size_t>(ms / kWindowProgressIntervalMs + 2))
        << lines << " lines in " << ms << " ms";
    EXPECT_LT(duringRun.size(), static_cast<size_t>(lines));
    // Each text whole, the counts going up.
    int last = 0;
    for (const QString& t : duringRun) {
        const QStringList parts = t.split(QRegularExpression("\r?\n"));
        ASSERT_EQ(parts.size(), 3) << t.toStdString();
        EXPECT_EQ(parts[0], "鉛直荷重　軸力　計算");
        EXPECT_EQ(parts[1], "1階");
        ASSERT_TRUE(parts[2].startsWith("柱 No.")) << t.toStdString();
        const int n = parts[2].mid(5).toInt();
        EXPECT_GT(n, last);
        last = n;
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(over->isVisible());
    EXPECT_EQ(form->txtMsg->toPlainText(), "");
    EXPECT_EQ(form->Core().ui.Control("txtMsg").text, "");
}

// The lines of a run look as the box itself would show them: the pixels of
// the box with the lines drawn over another text of its own are those of
// the box holding the lines as its text. A click on them reaches the box,
// and a text written to the box itself shows at once, as the run's next
// line would have replaced it.
TEST_F(FrmCadInTest, RunLinesLookAsTheBoxWouldShowThemAndLetTheBoxAnswer) {
    const std::string text = "鉛直荷重　軸力　計算\r\n2階\r\n柱 No.12";
    QWidget* view = form->txtMsg->viewport();
    form->Core().ui.ControlText("txtMsg", text);
    QCoreApplication::processEvents();
    const QImage asBox = view->grab().toImage();
    form->Core().ui.ControlText("txtMsg", "データチェック中...");
    QCoreApplication::processEvents();
    const QImage before = view->grab().toImage();
    ASSERT_NE(before, asBox);
    JobMsgStart(form->Core().MessageTarget());
    JobMsgShow("鉛直荷重　軸力　計算", "2階", "柱 No.12");
    QCoreApplication::processEvents();
    EXPECT_EQ(view->grab().toImage(), asBox);
    // One line changed, painted alone: the picture follows it.
    timers->Advance(kWindowProgressIntervalMs);
    JobMsgShow("鉛直荷重　軸力　計算", "2階", "柱 No.13");
    QCoreApplication::processEvents();
    const QImage next = view->grab().toImage();
    // A line met before is shown again as the box shows it.
    timers->Advance(kWindowProgressIntervalMs);
    JobMsgShow("鉛直荷重　軸力　計算", "2階", "柱 No.12");
    QCoreApplication::processEvents();
    EXPECT_EQ(view->grab().toImage(), asBox);
    JobMsgEnd();
    form->Core().ui.ControlText("txtMsg", "鉛直荷重　軸力　計算\r\n2階\r\n柱 No.13");
    QCoreApplication::processEvents();
    EXPECT_EQ(next, view->grab().toImage());
    // A click on the lines reaches the box under them.
    ASSERT_EQ(form->OpenProject(DataPath("project/type4.vqh")), 1);
    JobMsgStart(form->Core().MessageTarget());
    JobMsgShow("鉛直荷重　軸力　計算", "1階", "柱 No.1");
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->RunLines()->isVisible());
    form->Core().CrossOffMode(0);
    ASSERT_EQ(form->Core().EditMode(), 0);
    if (const char* dir = std::getenv("ZEL_SCREENSHOT_DIR"))
        form->grab().save(QString(dir) + "/run_lines_over_message_box.png");
    QTest::mouseClick(view, Qt::LeftButton, {}, form->RunLines()->geometry().center());
    EXPECT_EQ(form->Core().EditMode(), 1);
    // The box's own text takes the place of the lines.
    form->Core().ui.ControlText("txtMsg", "十字ｶｰｿﾙの復活は、ここをｸﾘｯｸしてください。");
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->RunLines()->isVisible());
    EXPECT_EQ(form->txtMsg->toPlainText(), "十字ｶｰｿﾙの復活は、ここをｸﾘｯｸしてください。");
    JobMsgEnd();
    EXPECT_EQ(form->txtMsg->toPlainText(), "");
    if (const char* dir = std::getenv("ZEL_SCREENSHOT_DIR"))
        form->grab().save(QString(dir) + "/run_lines_after_run.png");
}

}  // namespace
}  // namespace zel::test
