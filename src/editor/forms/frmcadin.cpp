/*
 * Runs the main input window as a shell around core_, which holds the state and decides. Menus,
 * toolbars and status panels are built from catalogues; what the user does there or on the
 * canvases goes to core_, and its state comes back through the methods ending in Changed. When the
 * core needs a window or dialog it calls the functions the constructor stores in core_.view and
 * core_.dialogs before it calls FormLoad. The resize, show, paint and activation handlers wait for
 * loaded_. MainWindowLayout places the areas after a change of size.
 */
#include "editor/forms/frmcadin.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "cad/forms/sanocf.h"
#include "cad/forms/frmdxf.h"
#include "editor/forms/frmappprof.h"
#include "editor/forms/frmjikuset.h"
#include "editor/forms/frmmove.h"
#include "editor/forms/frmmune.h"
#include "editor/forms/frmposedit.h"
#include "editor/forms/frmzonecheck.h"
#include "editor/forms/position_frame.h"
#include "editor/forms/property_frame.h"
#include "editor/forms/run_lines_view.h"
#include "editor/forms/toolbar_icons.h"
#include "foundation/forms/dodai.h"
#include "foundation/forms/frmkiso.h"
#include "horizontal/forms/frmhorizon.h"
#include "horizontal/forms/frmwindtest.h"
#include "loads/forms/frmsandata.h"
#include "materials/forms/frmdatabase.h"
#include "members/forms/frmbeam.h"
#include "members/forms/frmcolm.h"
#include "members/forms/frmgird.h"
#include "model/wooddata.h"
#include "members/forms/frmtaruki.h"
#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "print/forms/frmprinter.h"
#include "project/forms/frmcalcdata.h"
#include "report/forms/frmwoodprint.h"
#include "report/forms/frmwoodprint_run.h"
#include "report/forms/wood_print_settings.h"
#include "project/forms/frmgene.h"
#include "project/forms/frmweight.h"
#include "specs/forms/frmcalc.h"
#include "specs/forms/frmhinewall.h"
#include "specs/forms/frmkanamono.h"
#include "specs/forms/frmrewallset.h"
#include "walls/forms/frmewallbend.h"
#include "walls/forms/frmhinmove.h"

namespace zel {

namespace {

// Designed sizes of the areas (1/1440 inch).
constexpr double kBorderHeight = 45;
// Wide enough for the property fields beside the three wood lists.
constexpr double kPropWidth = 4500;
// At 96 dots per inch a pixel is 15 of these units, so a ruler is 300 / 15 = 20 pixels wide and
// the property area 4500 / 15 = 300.
constexpr double kRulerSize = 300;
constexpr double kPropFrameHeight = 3300;
constexpr double kConvFrameHeight = 1500;
constexpr double kListTop = 60;
constexpr double kLabelHeight = 240;
// Toolbar buttons of 345.25 by 329.95.
constexpr double kButtonWidth = 345.25;
constexpr double kButtonHeight = 329.95;

QString Name(const std::string& s) { return ToQ(s); }

}  // namespace

frmCadIn::frmCadIn(const CadInStart& start, QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmCadIn");
    setWindowTitle("データ入力");
    setFont(QFont("IPAGothic", 9));
    // The order of these calls matters: BuildAreas makes central_, the parent of the toolbars and
    // the status bar, and MenuHints walks the menus BuildMenus has made.
    BuildMenus();
    BuildAreas();
    BuildToolbars();
    BuildStatusBar();
    MenuHints();

    core_.view.mainWindowActive = [this] { return isActiveWindow(); };
    // The canvas has its size once the shown window has laid it out.
    core_.view.canvasShown = [this] {
        return isVisible() && picDraw->width() > 1 && picDraw->height() > 1;
    };
    core_.view.relayout = [this] { MainWindowLayout(); };
    core_.view.popupMenu = [this] {
        if (popup_) popup_->popup(QCursor::pos());
    };
    // ending_ goes up before close(), so closeEvent accepts without putting the save question
    // again.
    core_.view.endProgram = [this] {
        ending_ = true;
        close();
    };
    core_.dialogs.drawing = [this] { sanocf::Run(this); };
    core_.dialogs.gene = [this] { return static_cast<int16_t>(frmGene::Run(this) ? 1 : 0); };
    core_.dialogs.designConditions = [this] {
        return static_cast<int16_t>(frmCalcData::Run(this) ? 1 : 0);
    };
    // openType 0 edits the template at iniPath and passes the editor's own result on; any other
    // value runs the new-project form, whose answer comes down to 1 or 0.
    core_.dialogs.geneOpen = [this](const GeneOpenRequest& r) -> int16_t {
        if (r.openType == 0)
            return static_cast<int16_t>(frmGene::EditTemplate(this, r.caption, r.iniPath));
        return frmGene::RunNewProject(this, r.iniPath) ? 1 : 0;
    };
    // Qt keeps override cursors on a stack: each call with true needs one with false, or the wait
    // cursor stays.
    core_.view.busy = [](bool on) {
        if (on) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QGuiApplication::restoreOverrideCursor();
        }
    };
    // close() rather than delete lets each window run its own close handling. This window, hidden
    // ones and menus are passed over.
    core_.view.otherFormsUnload = [this] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != this && w->isVisible() && !qobject_cast<QMenu*>(w)) w->close();
    };
    // Gives false and leaves r alone while the window is minimised, maximised or full-screen.
    // Otherwise x() and y() are the corner of the frame, while width() and height() leave the
    // frame out, just as move() and resize() take them.
    core_.view.normalWindowRect = [this](TwipRect& r) {
        if (isMinimized() || isMaximized() || isFullScreen()) return false;
        const double t = PixelsToTwips(this, 1);
        r = TwipRect{x() * t, y() * t, width() * t, height() * t};
        return true;
    };
    core_.dialogs.mune = [this](MuneForm& form) { frmMune::Run(this, form); };
    core_.dialogs.zoneCheck = [this](const std::vector<MemberCode>& list, int32_t check,
                                     int16_t modal) {
        frmZoneCheck::FormShow(core_, this, list, check, modal);
    };
    core_.dialogs.beamTable = [this] { frmBeam::Run(this); };
    core_.dialogs.dxfSettings = [this] { frmDXF::Run(this); };
    core_.dialogs.bendWall = [this] { frmEwallBend::Run(this); };
    core_.dialogs.printer = [this] {
        frmPrinter printer(nullptr, this);
        ModalExec(&printer);
    };
    core_.dialogs.reportPrint = [this](int16_t printType) {
        WoodPrintDialogRun(this, &core_, printType);
    };
    core_.dialogs.reportDialogLoad = [this] { return WoodPrintDialogLoad(this, &core_); };
    // The dialog's scale options check the window's scale menu as well.
    const auto scaleWire = [this] {
        // Nothing is wired while the dialog or its settings part does not exist, so the callers
        // load the dialog first.
        if (frmWoodPrint* d = WoodPrintDialog(); d && d->settings)
            d->settings->printScaleSet = [this](int16_t i) { core_.mnuPrintScaleSet(i); };
    };
    // Wraps the reportPrint set further up: run is copied out before the new function takes its
    // place, so the call does not come back to itself. Loading comes first, because scaleWire
    // needs the dialog to exist.
    core_.dialogs.reportPrint = [this, run = core_.dialogs.reportPrint, scaleWire](int16_t type) {
        WoodPrintDialogLoad(this, &core_);
        scaleWire();
        run(type);
    };
    core_.dialogs.printConditions = [this, scaleWire](int16_t mode) {
        WoodPrintDialogLoad(this, &core_);
        scaleWire();
        if (frmWoodPrint* d = WoodPrintDialog()) PrintConditionsRun(*d, mode);
    };
    // memberDesign is built in three layers. Each copies the handler before it into others and
    // passes on the indexes it does not know, so the layer set last is asked first: 1 there, then
    // 2 to 4, then 0 and 5 to 7 here. The rest go to what core_ held before, if anything.
    core_.dialogs.memberDesign = [this, others = core_.dialogs.memberDesign](int16_t index,
                                                                             int16_t minimum) {
        // In this case and the ones below the menus go off before Show. The other way round, a
        // dialog that closed during Show would leave them off.
        if (index == 0) {
            // Modeless: the menus come back when the column dialog unloads.
            core_.MenuEnabled(0);
            FrmColm::Show(this, [this] {
                core_.MemberDialogClosed(MemberDesignTitle(0));
                // The column forces of the section checks are there to preview now.
                core_.ui.MenuEnabled("mnuPreview(11)", true);
            });
            return;
        }
        if (index == 6) {
            // Modeless: the menus come back when the foundation dialog unloads.
            core_.MenuEnabled(0);
            frmKiso::Show(this, [this] { core_.MemberDialogClosed(MemberDesignTitle(6)); });
            return;
        }
        if (index == 7) {
            // Modeless as well: the menus come back when the sill dialog unloads.
            core_.MenuEnabled(0);
            Dodai::Show(this, [this] { core_.MemberDialogClosed(MemberDesignTitle(7)); });
            return;
        }
        if (index != 5) {
            if (others) others(index, minimum);
            return;
        }
        // Modeless: the menus stay off until the hardware dialog unloads.
        core_.MenuEnabled(0);
        FrmCalc::Show(
            this,
            [this](std::shared_ptr<ProgressTarget> target, intptr_t owner) {
                core_.CalcAll(4, std::move(target), owner);
            },
            [this] { core_.MemberDialogClosed(MemberDesignTitle(5)); });
    };
    // The joist, rafter and purlin dialogs, modeless like the others.
    core_.dialogs.memberDesign = [this, others = core_.dialogs.memberDesign](int16_t index,
                                                                             int16_t minimum) {
        auto closed = [this, index] { core_.MemberDialogClosed(MemberDesignTitle(index)); };
        if (index == 2)
            frmNeda::Show(this, closed);
        else if (index == 3)
            frmTaruki::Show(this, closed);
        else if (index == 4)
            frmMoya::Show(this, closed);
        else if (others)
            others(index, minimum);
    };
    // The beam design dialog, modeless: it runs the batch as it opens and
    // hands back to the window when it unloads.
    core_.dialogs.memberDesign = [this, others = core_.dialogs.memberDesign](int16_t index,
                                                                             int16_t minimum) {
        if (index != 1) {
            if (others) others(index, minimum);
            return;
        }
        frmGird::Show(
            this, minimum,
            [this] {
                core_.MemberDialogClosed(MemberDesignTitle(1));
                // The list and drawing are refreshed for kind 2 at once, for kind 3 on a
                // condition. With FirstWoodStorey 2 and MixStructureKind 1, kind 3 is refreshed at
                // CurrentKai() 3 but not at 2; with MixStructureKind 0 it is refreshed at both.
                const int16_t kind = core_.CurrentMember();
                if (kind == 2 || (kind == 3 && (core_.CurrentKai() > gModel.FirstWoodStorey ||
                                                gModel.MixStructureKind == 0)))
                    core_.ListDrawRefresh(1);
            },
            [this] { core_.CalcmemberEnabled(0); });
    };
    core_.dialogs.windForm = [this](int16_t draw) {
        // The undo the window registers when it closes goes back to here.
        core_.BackUpSave("");
        // Looking at the areas is no change: only a stored difference marks
        // the project.
        auto before = std::make_shared<CadIn::StoredMark>(core_.StoredMarkTake());
        // The mark is held through a shared pointer, since it must outlive this call until the
        // closing function compares it. The cross mode and the menus are set back whether or not
        // anything was changed.
        frmWindTest::WindTestShow(this, draw, [this, before] {
            // Closed without a change: no step to take back.
            if (core_.StoredMarkSettle(*before)) core_.ReUndoCmdSet("見付面積・風圧力", 1);
            core_.CrossOffMode(1);
            core_.MenuEnabled(-1);
        });
    };
    // FormLoadJob(1) must succeed before the form is shown; if it gives false, nothing appears.
    // The form lives on the stack, and ModalExec holds this function until it is closed.
    core_.dialogs.windAfterMove = [this] {
        frmWindTest form(this);
        if (!form.FormLoadJob(1)) return;
        form.SSTab1->setCurrentIndex(0);
        ModalExec(&form);
    };
    core_.dialogs.colours = [this] { frmAppProf::Run(this); };
    core_.dialogs.weight = [this] { frmWeight::Run(this); };
    core_.dialogs.housingWallMove = [this] { return frmHinMove::Run(this); };
    core_.dialogs.dataShow = [this] {
        // Not modal: it stays beside the plan until the user closes it.
        auto* d = new frmSanData(this);
        // Each call makes a new form; deleting on close keeps closed ones from piling up until
        // this window ends.
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
    };
    core_.dialogs.posEdit = [this](PosEditForm& form) { frmPosEdit::Run(this, form); };
    core_.dialogs.jikuSet = [this](JikuSetForm& form) { frmJikuSet::Run(this, form); };
    core_.dialogs.houseMove = [this](MoveForm& form) { frmMove::Run(this, form); };
    core_.view.focus = [this](const std::string& name) {
        if (auto* w = findChild<QWidget*>(ToQ(name))) w->setFocus();
    };
    core_.dialogs.specEditor = [this](int16_t index) {
        if (index == 1) return frmREwallSet::Run(this);
        if (index == 2) return frmHinEWall::Run(this);
        if (index == 3) return frmKanamono::Run(this);
        if (index == 4) return frmHorizon::Run(this);
        return SpecEditorResult{};
    };
    core_.dialogs.databaseEditor = [this] {
        const DatabaseEditorResult r = frmDataBase::ShowEditor(this);
        return DatabaseEditResult{r.destination, r.projectDatabase};
    };

    // Listening starts before FormLoad, so changes reported during loading reach the widgets.
    // MirrorAll then copies the state as a whole, which also covers what was set before anyone
    // listened.
    core_.ui.Listen(this);
    core_.FormLoad(ScreenNow(), start);
    loaded_ = true;
    MirrorAll();
    // A button the core never named keeps the catalogue's visibility.
    for (const auto* actions : {&bar1_, &bar2_})
        for (const auto& [key, a] : *actions)
            if (!a->isSeparator() && a->isVisible()) ButtonPicture(key, a);

    const TwipRect& w = core_.WindowRect();
    move(TwipsToPixels(this, w.left), TwipsToPixels(this, w.top));
    if (w == core_.WorkArea()) {
        // No size of the user's own yet: the work area with the frame
        // inside it, so that the status bar is on the screen.
        // Maximised where a window manager does it; without one, the size
        // leaves room for a usual frame.
        resize(TwipsToPixels(this, w.width) - 8, TwipsToPixels(this, w.height) - 34);
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        resize(TwipsToPixels(this, w.width), TwipsToPixels(this, w.height));
    }
    MainWindowLayout();
}

frmCadIn::~frmCadIn() {
    // core_ ends before the child widgets, which the base class deletes. Both directions are
    // therefore cut while everything is still alive: the core stops reporting here, and the
    // canvases lose their callbacks below.
    core_.ui.Listen(nullptr);
    core_.view.focus = nullptr;
    // PropertyFrame works with core_ and is deleted while core_ still exists; the null pointer
    // makes ListChanged skip it from then on.
    delete props_;
    props_ = nullptr;
    // The canvases outlive the core by a moment: they call it no more.
    for (PlanCanvasWidget* c : {picDraw, picScale[0], picScale[1], picScale[2]}) {
        c->mouseMove = nullptr;
        c->mouseDown = nullptr;
        c->mouseUp = nullptr;
        c->mouseLeave = nullptr;
        c->wheel = nullptr;
        c->pan = nullptr;
    }
    core_.CanvasAttach(nullptr, nullptr, nullptr, nullptr);
}

int16_t frmCadIn::OpenProject(const std::string& path) { return core_.CommandLineOpen(path); }

// An unknown name gives null here and in the three lookups below, so a caller must test the
// result. find() is used because [] would add an empty entry.
QAction* frmCadIn::MenuAction(const std::string& name) const {
    auto it = menuActions_.find(name);
    return it == menuActions_.end() ? nullptr : it->second;
}

QMenu* frmCadIn::Menu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

QAction* frmCadIn::ButtonAction(UiBar bar, const std::string& key) const {
    const auto& m = bar == UiBar::kToolbar1 ? bar1_ : bar2_;
    auto it = m.find(key);
    return it == m.end() ? nullptr : it->second;
}

QLabel* frmCadIn::StatusPanel(const std::string& key) const {
    auto it = panels_.find(key);
    return it == panels_.end() ? nullptr : it->second;
}

// ---- building the widgets ----

void frmCadIn::BuildMenus() {
    // A first pass collects the names that serve as a parent, so the second can tell a submenu
    // from a plain item when it meets it.
    QSet<QString> parents;
    for (const MenuDef& d : MenuCatalog())
        if (!d.parent.empty()) parents.insert(Name(d.parent));
    for (const MenuDef& d : MenuCatalog()) {
        const QString caption = Name(d.caption);
        QAction* action = nullptr;
        if (d.parent.empty()) {
            // A pop-up entry is kept off the menu bar and remembered in popup_ for view.popupMenu;
            // if several are flagged, the last one counts.
            QMenu* m =
                (d.flags & kMenuPopup) ? new QMenu(caption, this) : menuBar()->addMenu(caption);
            if (d.flags & kMenuPopup) popup_ = m;
            m->setObjectName(Name(d.name));
            menus_[d.name] = m;
            action = m->menuAction();
        } else {
            // at() throws for a parent not yet built: the catalogue must list each parent before
            // its items.
            QMenu* pm = menus_.at(d.parent);
            if (d.flags & kMenuSeparator) {
                action = pm->addSeparator();
            } else if (parents.contains(Name(d.name))) {
                QMenu* sub = pm->addMenu(caption);
                sub->setObjectName(Name(d.name));
                menus_[d.name] = sub;
                action = sub->menuAction();
            } else {
                action = pm->addAction(caption);
                // Qt flips a checkable action on its own before triggered is raised, so the
                // handler below has to put the core's value back after the click.
                action->setCheckable((d.flags & kMenuCheckable) != 0);
                // Several keys are separated by ";".
                QList<QKeySequence> keys;
                for (const QString& k : Name(d.shortcut).split(';', Qt::SkipEmptyParts))
                    keys << QKeySequence(k);
                action->setShortcuts(keys);
                const std::string name = d.name;
                connect(action, &QAction::triggered, this, [this, name, action] {
                    core_.MenuClick(name);
                    // The check mark is the core's to set.
                    if (action->isCheckable()) action->setChecked(core_.ui.Menu(name).checked);
                });
            }
        }
        action->setObjectName(Name(d.name));
        menuActions_[d.name] = action;
    }
}

// A recent file's whole path, why an item is greyed: the status bar says
// it while the pointer is on the item. Qt gives a greyed item no hover, so
// the pointer's moves over the menus are watched as well.
void frmCadIn::MenuHints() {
    for (const auto& [name, menu] : menus_) {
        if (menu == popup_) continue;
        menu->setToolTipsVisible(true);
        menu->installEventFilter(this);
        connect(menu, &QMenu::hovered, this, [this](QAction* a) { MenuHintShow(a); });
        connect(menu, &QMenu::aboutToHide, this, [this] { MenuHintShow(nullptr); });
    }
}

void frmCadIn::MenuHintShow(const QAction* action) {
    QLabel* msg = StatusPanel("msg");
    if (!msg) return;
    // The tip covers the message in the label alone. The text in core_.ui is untouched, so an item
    // without a tip, or no item at all, brings it back.
    const QString tip = action ? action->statusTip() : QString();
    msg->setText(tip.isEmpty() ? Name(core_.ui.Panel("msg")) : tip);
}

void frmCadIn::BuildToolbars() {
    const QSize icon(TwipsToPixels(this, kButtonWidth), TwipsToPixels(this, kButtonHeight));
    iconSize_ = icon;
    auto build = [&](UiBar which, const std::vector<ButtonDef>& defs, Qt::Orientation o) {
        auto* bar = new QToolBar(central_);
        bar->setOrientation(o);
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setIconSize(icon);
        auto& actions = which == UiBar::kToolbar1 ? bar1_ : bar2_;
        for (const ButtonDef& d : defs) {
            if (d.separator) {
                QAction* s = bar->addSeparator();
                // A separator with a key can be hidden by the core; one without is known to the
                // toolbar alone, and SeparatorsTidy treats it as wanted.
                if (!d.key.empty()) actions[d.key] = s;
                continue;
            }
            // The picture comes when the button first shows (ButtonPicture).
            QAction* a = bar->addAction(Name(d.tooltip));
            a->setObjectName(Name(d.key));
            // Buttons of a group and check buttons hold a pressed state. Qt toggles it on the
            // click, and the handler then sets it to what the core says, so a click that changes
            // nothing in the core leaves the button as it was.
            a->setCheckable(d.group != 0 || d.check);
            actions[d.key] = a;
            const std::string key = d.key;
            connect(a, &QAction::triggered, this, [this, which, key, a] {
                if (which == UiBar::kToolbar1) {
                    core_.Toolbar1_ButtonClick(key);
                } else {
                    core_.Toolbar2_ButtonClick(key);
                }
                if (a->isCheckable()) a->setChecked(core_.ui.ButtonPressed(which, key));
            });
        }
        return bar;
    };
    Toolbar1 = build(UiBar::kToolbar1, Toolbar1Catalog(), Qt::Horizontal);
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->installEventFilter(this);
    Toolbar2 = build(UiBar::kToolbar2, Toolbar2Catalog(), Qt::Vertical);
    Toolbar2->setObjectName("Toolbar2");
}

// Makes the widgets without positions; MainWindowLayout gives them their places together. The
// object names matter, because ControlChanged and view.focus find widgets by them.
void frmCadIn::BuildAreas() {
    central_ = new QWidget(this);
    central_->setObjectName("frmCadInClient");
    setCentralWidget(central_);
    central_->installEventFilter(this);

    fraBorder = new QFrame(central_);
    fraBorder->setObjectName("fraBorder");
    fraBorder->setFrameShape(QFrame::HLine);
    fraBorder->setFrameShadow(QFrame::Sunken);

    fraProp = new QFrame(central_);
    fraProp->setObjectName("fraProp");
    fraProp->setMouseTracking(true);
    fraProp->installEventFilter(this);

    LstView = new QTreeWidget(fraProp);
    LstView->setObjectName("LstView");
    LstView->setRootIsDecorated(false);
    LstView->setHeaderLabels({"No"});
    LstView->setSelectionMode(QAbstractItemView::ExtendedSelection);

    lblKabeL = new QLabel(fraProp);
    lblKabeL->setObjectName("lblKabeL");
    lblUnit = new QLabel("長さ (m)", fraProp);
    lblUnit->setObjectName("lblUnit");

    const char* frameCaptions[] = {"ﾌﾟﾛﾊﾟﾃｲ", "座標変換"};
    for (int i = 0; i < 2; ++i) {
        fraPos[static_cast<size_t>(i)] = new QGroupBox(frameCaptions[i], fraProp);
        fraPos[static_cast<size_t>(i)]->setObjectName(QString("fraPos(%1)").arg(i));
        auto* l = new QVBoxLayout(fraPos[static_cast<size_t>(i)]);
        l->setContentsMargins(4, 4, 4, 4);
    }

    txtMsg = new QPlainTextEdit(fraProp);
    txtMsg->setObjectName("txtMsg");
    txtMsg->setReadOnly(true);
    // A pane to read, not a stop of Tab: it shows no caret, so a focus
    // there would be nowhere to be seen. A click still reaches it.
    txtMsg->setFocusPolicy(Qt::ClickFocus);
    // In a scroll area the viewport gets the mouse, not the text widget itself, so the filter goes
    // there.
    txtMsg->viewport()->installEventFilter(this);
    // The help line is blue.
    QPalette blue = txtMsg->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    txtMsg->setPalette(blue);
    runLines_ = new RunLinesView(txtMsg);

    lblMemCount = new QLabel(fraProp);
    props_ = new PropertyFrame(core_, LstView, fraPos[0], fraPos[1], lblMemCount);
    new PositionFrame(core_, fraPos[1]);

    // The rulers and their corner box: the window's face colour.
    for (int i = 0; i < 3; ++i) {
        // Index 0 is the ruler along x, 1 the one along y and 2 the corner box, as
        // MainWindowLayout places them.
        auto* r = new PlanCanvasWidget(central_);
        r->setObjectName(QString("picScale(%1)").arg(i));
        r->BackColor(0xF0F0F0);
        // Axis labels as small as the strips are narrow.
        r->FontSize(7);
        // A ruler's tool tip changes with the pointer's place, so each move asks the core for it;
        // the corner's text is asked for once, here.
        if (i < 2) {
            r->mouseMove = [this, r, i](int16_t button, int16_t shift, float x, float y) {
                r->setToolTip(
                    ToQ(core_.picScale_MouseMove(static_cast<int16_t>(i), button, shift, x, y)));
            };
        } else {
            r->setToolTip(ToQ(core_.picScale_MouseMove(2, 0, 0, 0, 0)));
        }
        r->mouseUp = [this, i](int16_t button, int16_t shift, float x, float y) {
            core_.picScale_MouseUp(static_cast<int16_t>(i), button, shift, x, y);
        };
        picScale[static_cast<size_t>(i)] = r;
    }

    picDraw = new PlanCanvasWidget(central_);
    picDraw->setObjectName("picDraw");
    picDraw->mouseMove = [this](int16_t button, int16_t shift, float x, float y) {
        core_.picDraw_MouseMove(button, shift, x, y);
    };
    picDraw->mouseDown = [this](int16_t button, int16_t shift, float x, float y) {
        core_.picDraw_MouseDown(button, shift, x, y);
    };
    picDraw->mouseUp = [this](int16_t button, int16_t shift, float x, float y) {
        core_.picDraw_MouseUp(button, shift, x, y);
    };
    picDraw->mouseLeave = [this] { core_.CrossCursorDraw(0, 0); };
    // The canvas gives the steps first, the core takes them last.
    picDraw->wheel = [this](int16_t steps, float x, float y) { core_.WheelZoom(x, y, steps); };
    picDraw->pan = [this](int dx, int dy) { core_.PlanPan(dx, dy); };
    core_.CanvasAttach(picDraw, picScale[0], picScale[1], picScale[2]);
}

void frmCadIn::BuildStatusBar() {
    sbStatusBar = new QStatusBar(central_);
    sbStatusBar->setObjectName("sbStatusBar");
    sbStatusBar->setSizeGripEnabled(false);
    for (const std::string& key : StatusPanelKeys()) {
        auto* l = new QLabel(sbStatusBar);
        l->setObjectName(Name(key));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        // "msg" and "cmd" share the spare width three to one. The other panels do not stretch and
        // get a least width: at 96 dots per inch 120 pixels for "scale" and 60 for the rest.
        int stretch = 0;
        if (key == "msg") {
            stretch = 3;
        } else if (key == "cmd") {
            stretch = 1;
        } else {
            l->setMinimumWidth(TwipsToPixels(this, key == "scale" ? 1800 : 900));
        }
        sbStatusBar->addWidget(l, stretch);
        l->installEventFilter(this);
        panels_[key] = l;
    }
    // The date and time panels show the clock.
    clock_ = new QTimer(this);
    // The keys "date" and "time" must be in StatusPanelKeys: [] on a missing key would give a null
    // label.
    auto tick = [this] {
        const QDateTime now = QDateTime::currentDateTime();
        panels_["date"]->setText(now.toString("yyyy/MM/dd"));
        panels_["time"]->setText(now.toString("HH:mm"));
    };
    connect(clock_, &QTimer::timeout, this, tick);
    clock_->start(1000);
    tick();
}

// Turns pixel rectangles into the units the core works in: at 15 units to the pixel, an area of
// 1920 by 1040 becomes 28800 by 15600. Without a screen the work area keeps its default.
ScreenInfo frmCadIn::ScreenNow() const {
    ScreenInfo s;
    const double tx = PixelsToTwips(this, 1);
    auto twips = [tx](const QRect& r) {
        return TwipRect{r.x() * tx, r.y() * tx, r.width() * tx, r.height() * tx};
    };
    QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen();
    if (scr) {
        s.workArea = twips(scr->availableGeometry());
        s.screenHeightPixels = scr->geometry().height();
    }
    for (QScreen* each : QGuiApplication::screens())
        s.screens.push_back(twips(each->availableGeometry()));
    s.twipsPerPixelX = s.twipsPerPixelY = tx;
    return s;
}

// ---- layout ----

void frmCadIn::MainWindowLayout() {
    // ControlChanged calls this too, so it must bear being called without central_; a minimised
    // window has no sizes to lay out by.
    if (!central_ || isMinimized()) return;
    const double t = PixelsToTwips(this, 1);
    LayoutInput in;
    in.innerWidth = central_->width() * t;
    in.innerHeight = central_->height() * t;
    in.toolbarShown = core_.ui.Menu("mnuViewToolBar").checked;
    in.toolbarHeight = Toolbar1->sizeHint().height() * t;
    in.statusShown = core_.ui.Menu("mnuViewStatusBar").checked;
    in.statusHeight = sbStatusBar->sizeHint().height() * t;
    in.borderHeight = kBorderHeight;
    in.propWidth = kPropWidth;
    in.rulerWidth = kRulerSize;
    in.rulerHeight = kRulerSize;
    in.toolbar2Width = Toolbar2->sizeHint().width() * t;
    in.px = in.py = t;
    in.propFrameHeight = kPropFrameHeight;
    // Never shorter than its controls need: the designed height cuts the
    // digits of the coordinate boxes in this font.
    in.convFrameHeight = std::max(kConvFrameHeight, fraPos[1]->sizeHint().height() * t);
    in.listTop = kListTop;
    in.labelHeight = kLabelHeight;
    // The qualified name calls the free function that computes the rectangles; inside this class
    // the plain name would mean this method.
    const LayoutResult r = zel::MainWindowLayout(in);

    // Goes back to pixels, rounded to the nearest: a left edge of 4500 at 15 units to the pixel is
    // 300.
    auto place = [this, t](QWidget* w, const TwipRect& rect) {
        w->setGeometry(static_cast<int>(std::lround(rect.left / t)),
                       static_cast<int>(std::lround(rect.top / t)),
                       static_cast<int>(std::lround(rect.width / t)),
                       static_cast<int>(std::lround(rect.height / t)));
    };
    place(Toolbar1, r.toolbar1);
    // The toolbar shows when both the menu's check mark and the core's control state allow it.
    Toolbar1->setVisible(in.toolbarShown && core_.ui.Control("Toolbar1").visible);
    place(fraBorder, r.border);
    place(fraProp, r.prop);
    place(Toolbar2, r.toolbar2);
    place(sbStatusBar, r.statusBar);
    sbStatusBar->setVisible(in.statusShown);
    place(picScale[1], r.yRuler);
    picScale[1]->raise();
    place(picDraw, r.canvas);
    place(picScale[2], r.corner);
    place(picScale[0], r.xRuler);
    picScale[0]->raise();
    place(txtMsg, r.txtMsg);
    place(fraPos[1], r.convFrame);
    place(fraPos[0], r.propFrame);
    place(lblKabeL, r.lblKabeL);
    place(lblUnit, r.lblUnit);
    // The count label takes the foot of the list's area.
    TwipRect list = r.lstView;
    // A list area that starts at 60 with height 3000 ends at 3060: the label takes 2820 to 3060
    // and the list keeps 2760. In an area lower than the label the list's height stops at 0.
    TwipRect count{list.left, list.bottom() - kLabelHeight, list.width, kLabelHeight};
    list.height = std::max(0.0, list.height - kLabelHeight);
    place(LstView, list);
    place(lblMemCount, count);
    core_.list.width = list.width;
    // Noted so that the resize event of central_ for this same size does not lay everything out a
    // second time.
    laidOutFor_ = central_->size();
    core_.ZoomDrawPic(1);
    // A project opened before the window showed (a start with a file) is
    // fitted once the canvas has its size.
    if (isVisible()) core_.CanvasShown();
}

// The core is told the new rectangle and may answer with another. The window is then moved and
// resized to that one and the layout is skipped here, since a real change of size calls this
// handler again. If the answer is the same rectangle, the areas are laid out at once.
void frmCadIn::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!loaded_ || isMinimized()) return;
    const double t = PixelsToTwips(this, 1);
    const TwipRect now{x() * t, y() * t, width() * t, height() * t};
    const TwipRect kept = core_.WindowResized(now);
    if (!(kept == now)) {
        move(static_cast<int>(std::lround(kept.left / t)),
             static_cast<int>(std::lround(kept.top / t)));
        resize(static_cast<int>(std::lround(kept.width / t)),
               static_cast<int>(std::lround(kept.height / t)));
        return;
    }
    MainWindowLayout();
}

void frmCadIn::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The areas were laid out before the window became visible: a project
    // opened before (a start with a file) is fitted once the show is done.
    if (loaded_)
        QTimer::singleShot(0, this, [this] {
            if (isVisible()) core_.CanvasShown();
        });
}

// The base class runs first, so the first painting is done before the job is queued, and painted_
// keeps it to a single time. The zero timer lets this handler return before the core starts on it.
bool frmCadIn::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // Once the window is on the screen, the printer's name is read for the
    // printer item and the print button: the print system may take its time.
    if (event->type() == QEvent::Paint && !painted_ && loaded_) {
        painted_ = true;
        QTimer::singleShot(0, this, [this] { core_.WindowFirstPainted(); });
    }
    return handled;
}

void frmCadIn::closeEvent(QCloseEvent* event) {
    // The title-bar close goes the way of "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)": the save
    // question first.
    if (ending_ || core_.AppEndAsk(1)) {
        // Once accepted, a further close passes without the question; a refusal leaves ending_
        // down and the window open.
        ending_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void frmCadIn::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && loaded_ && !isActiveWindow())
        core_.Form_LostFocus();
}

// Watches widgets on behalf of the core; the base class gives the result, so their events go on to
// them. The order of the branches matters: the press on txtMsg is tested before the general press
// branch, which looks for a status panel and would otherwise keep it from the core.
bool frmCadIn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (auto* menu = qobject_cast<QMenu*>(watched))
            MenuHintShow(menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
    }
    if (watched == central_ && event->type() == QEvent::Resize) {
        // The window's own resize comes before its areas have their size
        // when it first shows: the areas are laid out again once they have.
        if (loaded_ && central_->size() != laidOutFor_) MainWindowLayout();
    } else if (txtMsg && watched == txtMsg->viewport() &&
               event->type() == QEvent::MouseButtonPress) {
        core_.txtMsg_Click();
    } else if (watched == fraProp && event->type() == QEvent::MouseMove) {
        core_.fraProp_MouseMove();
    } else if (event->type() == QEvent::MouseButtonPress) {
        for (const auto& [key, label] : panels_)
            if (label == watched) core_.sbStatusBar_PanelClick(key);
    } else if (watched == Toolbar1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(event);
        // The key bits add up: Shift 1, Ctrl 2, Alt 4, so Ctrl+Alt gives 6. The button is 1 for
        // left, 2 for right and 4 for any other.
        int16_t shift = 0;
        if (m->modifiers() & Qt::ShiftModifier) shift |= 1;
        if (m->modifiers() & Qt::ControlModifier) shift |= 2;
        if (m->modifiers() & Qt::AltModifier) shift |= 4;
        const int16_t button = m->button() == Qt::RightButton  ? 2
                               : m->button() == Qt::LeftButton ? 1
                                                               : 4;
        // The last argument is the width of the toolbar, not the pointer's y.
        core_.Toolbar1_MouseUp(button, shift, static_cast<float>(m->position().x()),
                               static_cast<float>(Toolbar1->width()));
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- mirroring the core's state ----

void frmCadIn::MirrorAll() {
    // Goes through the same methods as single changes, so both ways leave the widgets alike. Date
    // and time are skipped below, because the clock timer writes them.
    for (const MenuDef& d : MenuCatalog()) MenuChanged(core_.ui.Menu(d.name));
    for (UiBar bar : {UiBar::kToolbar1, UiBar::kToolbar2})
        for (const std::string& key : core_.ui.ButtonKeys(bar))
            if (const UiButton* b = core_.ui.Button(bar, key)) ButtonChanged(bar, *b);
    SeparatorsTidy(UiBar::kToolbar1);
    SeparatorsTidy(UiBar::kToolbar2);
    for (const auto& [name, control] : core_.ui.Controls()) ControlChanged(control);
    for (const auto& [name, list] : core_.ui.Lists()) ListChanged(name, list);
    for (const std::string& key : StatusPanelKeys()) {
        if (key == "date" || key == "time") continue;
        PanelChanged(key, core_.ui.Panel(key));
    }
    CaptionChanged(core_.ui.Caption());
    RunLinesChanged(core_.ui.RunLines());
}

// Shows a separator just where a visible button stands on both sides, and one at most per gap.
// Separators are hidden first and one is held as pending; the next visible button brings it out.
// For A | X | B with X hidden the first separator shows and the second does not. Before the first
// visible button and after the last there is none.
void frmCadIn::SeparatorsTidy(UiBar which) {
    QToolBar* bar = BarOf(which);
    if (!bar) return;
    const auto& keyed = which == UiBar::kToolbar1 ? bar1_ : bar2_;
    auto wanted = [&](QAction* s) {
        for (const auto& [key, a] : keyed)
            if (a == s) return core_.ui.ButtonVisible(which, key);
        return true;
    };
    const QList<QAction*> actions = bar->actions();
    bool buttonBefore = false;
    QAction* pending = nullptr;
    for (QAction* a : actions) {
        if (a->isSeparator()) {
            a->setVisible(false);
            if (buttonBefore && wanted(a) && !pending) pending = a;
            continue;
        }
        // isVisible() of an action is its own flag, not whether it is on the screen, so this works
        // before the window shows.
        if (!a->isVisible()) continue;
        if (pending) pending->setVisible(true);
        pending = nullptr;
        buttonBefore = true;
    }
}

void frmCadIn::MenuChanged(const UiMenu& m) {
    QAction* a = MenuAction(m.name);
    if (!a) return;
    // Text on a separator can show as a section heading in some styles, so it is left without.
    if (!a->isSeparator()) a->setText(Name(m.caption));
    // A recent file's whole path, or why the item is greyed: its tool tip,
    // and the status bar while the pointer is on it.
    const QString tip = Name(m.name.starts_with("mnuFileMru(") ? m.tag : m.tip);
    a->setToolTip(tip);
    a->setStatusTip(tip);
    a->setVisible(m.visible);
    a->setEnabled(m.enabled);
    // setChecked raises toggled, not triggered, so the core's own change does not come back as a
    // click.
    if (a->isCheckable()) a->setChecked(m.checked);
}

void frmCadIn::ButtonChanged(UiBar bar, const UiButton& b) {
    QAction* a = ButtonAction(bar, b.key);
    if (!a) return;
    if (a->isSeparator()) {
        SeparatorsTidy(bar);
        return;
    }
    if (b.visible) ButtonPicture(b.key, a);
    a->setVisible(b.visible);
    a->setEnabled(b.enabled);
    if (a->isCheckable()) a->setChecked(b.pressed);
    a->setToolTip(Name(b.tooltip));
    // A button that comes or goes can leave separators side by side or at an end of the bar.
    SeparatorsTidy(bar);
}

void frmCadIn::ButtonPicture(const std::string& key, QAction* a) {
    // Drawn when the button first shows: most buttons stay hidden until a
    // project is open, and drawing every picture (with the font of its
    // label) held up the start.
    if (a->icon().isNull()) a->setIcon(ToolbarIcon(key, iconSize_));
}

void frmCadIn::ControlChanged(const UiControl& c) {
    if (c.name == "Toolbar1") {
        // The toolbar's visibility depends on the menu's check mark as well, so the layout sets
        // it; here just the enabled state is set.
        MainWindowLayout();
        Toolbar1->setEnabled(c.enabled);
        return;
    }
    QWidget* w = findChild<QWidget*>(Name(c.name));
    if (!w) return;
    w->setVisible(c.visible);
    w->setEnabled(c.enabled);
    // The kind of widget decides what the text means. An empty text keeps a group box's title but
    // clears a label. Text fields are written just when the text differs, because setting it would
    // move the caret and drop the selection.
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (!c.text.empty()) g->setTitle(Name(c.text));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(Name(c.text));
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        if (e->toPlainText() != Name(c.text)) e->setPlainText(Name(c.text));
    } else if (auto* le = qobject_cast<QLineEdit*>(w)) {
        if (le->text() != Name(c.text)) le->setText(Name(c.text));
    } else if (auto* cb = qobject_cast<QAbstractButton*>(w); cb && cb->isCheckable()) {
        cb->setChecked(c.value != 0);
    }
}

void frmCadIn::PanelChanged(const std::string& key, const std::string& text) {
    if (QLabel* l = StatusPanel(key)) l->setText(Name(text));
}

void frmCadIn::CaptionChanged(const std::string& caption) { setWindowTitle(Name(caption)); }

// Lists are shown by the property frame; this window passes name and content on and keeps no copy.
void frmCadIn::ListChanged(const std::string& name, const ListControl& list) {
    if (props_) props_->ListChanged(name, list);
}

void frmCadIn::RunLinesChanged(const std::string& text) {
    if (runLines_) runLines_->SetText(Name(text));
}

}  // namespace zel
