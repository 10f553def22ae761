/*
 * Ties the print dialog to the PrintRun that prints its chapters. The run sees the dialog only
 * through DialogPanel, which hands it rows and settings and shows its progress; RunControls sends
 * button clicks, Escape and the close box to the run. One dialog, its RunControls and the main
 * window's pointer are kept in file-level variables. WoodPrintDialogLoad creates or reuses them,
 * and closing merely hides the dialog, so the next use finds it as it was until
 * WoodPrintDialogUnload.
 */
#include "report/forms/frmwoodprint_run.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>

#include "common/numrules.h"
#include "editor/cadin.h"
#include "platform/platform.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_progress.h"
#include "report/chapter_dispatch.h"
#include "report/forms/frmwoodprint.h"
#include "report/open_print_job.h"
#include "report/print_run.h"
#include "report/wood_print.h"

namespace zel {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The button's text decides what it does: cmdExit_Click compares it with this string, so a caption
// sent through ExitButton makes it a cancel button only if it matches exactly.
constexpr const char* kCancelCaption = "中止 (&X)";

// What the run shows and reads in the dialog.
class DialogPanel : public PrintRunPanel {
public:
    // Keeps the button's first caption, so that PrintButton can restore it when it is given an
    // empty one.
    DialogPanel(frmWoodPrint& dlg, CadIn* main) : dlg_(dlg), main_(main) {
        printCaption_ = dlg.cmdPrint->text();
    }
    void Main(CadIn* main) { main_ = main; }
    // The run is built on a reference to the panel, so the panel learns of its run afterwards;
    // until then run_ is null.
    void Attach(PrintRun* run) { run_ = run; }

    int RowCount() const override { return dlg_.lstPrintList->count(); }
    std::string RowText(int row) const override {
        const QListWidgetItem* item = dlg_.lstPrintList->item(row);
        return item ? S(item->text()) : std::string();
    }
    // A row outside the list has no item and gives code 0, as RowText gives an empty text.
    int16_t RowCode(int row) const override {
        const QListWidgetItem* item = dlg_.lstPrintList->item(row);
        return item ? static_cast<int16_t>(item->data(Qt::UserRole).toInt()) : int16_t{0};
    }

    // Reads the controls afresh at each call. Those reached by findChild go by object name; one
    // that is not found leaves the default of PrintRunSettings in place.
    PrintRunSettings Settings() const override {
        PrintRunSettings s;
        auto& store = Platform::Settings();
        if (auto* printers = dlg_.findChild<QComboBox*>("cmbPrinter")) {
            s.printerIndex = static_cast<int16_t>(printers->currentIndex());
            s.printerSelected = S(printers->currentText());
        }
        // The engine's printer comes first; the stored name steps in when there is no engine or
        // its name is empty.
        if (const VqPrint* prn = ReportPrintEngineIf()) s.printerLoaded = prn->Printer();
        if (s.printerLoaded.empty()) s.printerLoaded = store.Get("Print", "PrinterName", "");
        if (auto* always = dlg_.findChild<QCheckBox*>("chkPrinter"))
            s.printerAlways = always->isChecked();
        if (auto* logo = dlg_.findChild<QCheckBox*>("chkRogo")) s.logo = logo->isChecked();
        if (auto* marker = dlg_.findChild<QCheckBox*>("chkMarker")) s.marker = marker->isChecked();
        for (int16_t i = 0; i < 3; ++i) {
            auto* mode = dlg_.findChild<QRadioButton*>(QString("optMode%1").arg(i));
            if (mode && mode->isChecked()) s.mode = i;
            auto* date = dlg_.findChild<QRadioButton*>(QString("optDate%1").arg(i));
            if (date && date->isChecked()) s.dateChoice = i;
        }
        // The order left, top, right, bottom is also the index order of margins. With no stored
        // "TopMarge" the text "15" is used, so margins[1] becomes 15.
        const char* keys[4] = {"LeftMarge", "TopMarge", "RightMarge", "BottomMarge"};
        const char* defaults[4] = {"20", "15", "10", "12"};
        for (int i = 0; i < 4; ++i)
            s.margins[static_cast<std::size_t>(i)] =
                static_cast<float>(Val(store.Get("Print", keys[i], defaults[i])));
        s.easyZH = dlg_.chkEasyZH && dlg_.chkEasyZH->isChecked();
        s.ikkanOption = dlg_.optPrintType[0] && dlg_.optPrintType[0]->isChecked();
        return s;
    }

    // Brings the row top to the upper edge, then selects row, in both lists. A list too short for
    // the row is passed over. repaint draws at once instead of waiting for the event loop.
    void ShowRow(int row, int top) override {
        for (QListWidget* list : {dlg_.lstPrintList, dlg_.lstpageNo}) {
            if (row >= list->count()) continue;
            if (QListWidgetItem* t = list->item(top))
                list->scrollToItem(t, QAbstractItemView::PositionAtTop);
            list->setCurrentRow(row);
            list->repaint();
        }
    }
    void PageColumnShow() override {
        if (!run_) return;
        const auto& pages = run_->PageColumn();
        // The column is first fitted to the run's page texts: with 12 rows and 10 texts, rows 11
        // and 10 go. takeItem gives the item to the caller, hence the delete.
        QListWidget* list = dlg_.lstpageNo;
        while (list->count() > static_cast<int>(pages.size())) delete list->takeItem(list->count() - 1);
        while (list->count() < static_cast<int>(pages.size())) list->addItem(" ");
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            item->setText(Q(pages[static_cast<std::size_t>(i)]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    void PageLabel(const std::string& text) override { dlg_.lblPage->setText(Q(text)); }
    void MessageLabel(const std::string& text) override { dlg_.lblMsg->setText(Q(text)); }
    std::shared_ptr<ProgressTarget> MessageTarget() override {
        return MakeProgressTarget(dlg_.lblMsg);
    }
    void ExitButton(const std::string& caption, bool enabled) override {
        dlg_.cmdExit->setText(Q(caption));
        dlg_.cmdExit->setEnabled(enabled);
    }
    void ExitFocus() override { dlg_.cmdExit->setFocus(); }
    void PrintButton(const std::string& caption, bool enabled) override {
        dlg_.cmdPrint->setText(caption.empty() ? printCaption_ : Q(caption));
        dlg_.cmdPrint->setEnabled(enabled);
    }
    void PageSelectEnable(bool enabled) override { dlg_.cmdPageSelect->setEnabled(enabled); }
    // Locks or frees the dialog around a run. The loop starts at 1 and cmdExit lies outside
    // fraPrint, so the first tab and its cancel button stay within reach.
    void ControlsEnable(bool enabled) override {
        if (auto* printers = dlg_.findChild<QComboBox*>("cmbPrinter")) printers->setEnabled(enabled);
        dlg_.fraPrint->setEnabled(enabled);
        for (const char* name : {"fraMode", "fraDate"})
            if (auto* frame = dlg_.findChild<QWidget*>(name)) frame->setEnabled(enabled);
        for (int i = 1; i < dlg_.SSTab1->count(); ++i) dlg_.SSTab1->setTabEnabled(i, enabled);
        dlg_.cmdPrint->setEnabled(enabled);
    }
    void MessageBoxClear() override { dlg_.txtMsg->clear(); }
    // Qt stacks override cursors, so busy_ sees to one push and one pop: on, on, off sets the
    // cursor once and restores it once.
    void Hourglass(bool on) override {
        if (on && !busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
        if (!on && busy_) QApplication::restoreOverrideCursor();
        busy_ = on;
    }
    void Repaint() override { dlg_.repaint(); }
    // Uses click() instead of setChecked so that chkEasyZH_Click runs and the core and chapter
    // list follow. A disabled box ignores click().
    void EasyZHTick() override {
        if (dlg_.chkEasyZH && !dlg_.chkEasyZH->isChecked()) dlg_.chkEasyZH->click();
    }
    intptr_t Window() const override { return reinterpret_cast<intptr_t>(&dlg_); }
    void MainCalcEwvClear() override {
        if (main_) main_->CalcEwvFlag(0);
    }
    void MainCalcEnabledSet(bool v, bool h, bool t) override {
        if (main_) main_->CalcEnabledSet(v ? 1 : 0, h ? 1 : 0, t ? 1 : 0);
    }
    // Counts as enabled when there is no main window or no such menu; index 2 asks for
    // "mnuPreview(2)".
    bool MainPreviewEnabled(int index) const override {
        if (!main_) return true;
        const std::string name = "mnuPreview(" + std::to_string(index) + ")";
        return !main_->ui.HasMenu(name) || main_->ui.Menu(name).enabled;
    }

private:
    frmWoodPrint& dlg_;
    CadIn* main_ = nullptr;
    PrintRun* run_ = nullptr;
    QString printCaption_;
    bool busy_ = false;
};

// The run and its panel live as long as the dialog; the filter sends
// Escape and the close box the way of "終了 (&X)".
class RunControls : public QObject {
public:
    // panel_ is declared before run_ and so is built first, as run_ takes it by reference; keep
    // that order of the members.
    RunControls(frmWoodPrint& dlg, QWidget* owner, CadIn* main)
        : QObject(&dlg), dlg_(dlg), owner_(owner), panel_(dlg, main), run_(panel_) {
        panel_.Attach(&run_);
        // start and last are references, so the chapter's values for them reach the run. The state
        // is fetched at each call.
        run_.ikkan = [](int16_t code, int16_t& start, int16_t& last, int16_t row) {
            return ChapterPrintIkkan(WoodPrintState(), code, start, last, row);
        };
        run_.zai = [](int16_t code, int16_t& start, int16_t& last, int16_t row) {
            return ChapterPrintZai(WoodPrintState(), code, start, last, row);
        };
        QObject::connect(dlg.cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
        QObject::connect(dlg.cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
        QObject::connect(dlg.lstPrintList, &QListWidget::itemClicked, this,
                         [this](QListWidgetItem* item) { lstPrintList_Click(item); });
        dlg.installEventFilter(this);
    }
    PrintRun& Run() { return run_; }
    void Owner(QWidget* owner, CadIn* main) {
        owner_ = owner;
        panel_.Main(main);
    }

    // A click during a run is dropped. The type is taken from the core at each start, since it may
    // have changed since the last run.
    void cmdPrint_Click() {
        if (run_.PrintBusy()) return;
        run_.PrintJobType = WoodPrintState().PrintJobType();
        run_.Print();
    }
    // Cancels under the cancel caption, does nothing if the run is busy under another one, and
    // otherwise closes: the run is told, the type goes back to 0, a minimized owner is restored
    // and the save timer restarts.
    void cmdExit_Click() {
        if (S(dlg_.cmdExit->text()) == kCancelCaption) {
            run_.Cancel();
            return;
        }
        if (run_.PrintBusy()) return;
        QApplication::restoreOverrideCursor();
        run_.Closed();
        WoodPrintState().PrintJobType(0);
        if (owner_ && owner_->isMinimized()) owner_->showNormal();
        if (CadIn* main = Main()) main->SaveTimer().SetEnabled(true);
        // close() would come back here through the event filter; hide() keeps the dialog for the
        // next use.
        dlg_.hide();
    }
    // Outside a run a click on the selected row takes the selection away.
    void lstPrintList_Click(QListWidgetItem* item) {
        // The item is already selected when itemClicked arrives, even on a first click, so
        // lastClicked_ tells the two apart: the first click on a row is remembered, the second
        // clears the selection, a third selects again.
        auto* printers = dlg_.findChild<QComboBox*>("cmbPrinter");
        const bool idle = printers ? printers->isEnabled() : !run_.PrintBusy();
        if (idle && item && item->isSelected() && lastClicked_ == item) {
            dlg_.lstPrintList->clearSelection();
            dlg_.lstPrintList->setCurrentRow(-1);
            lastClicked_ = nullptr;
            return;
        }
        lastClicked_ = item;
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj != &dlg_) return false;
        // The close is refused and cmdExit_Click decides instead, cancelling or hiding. With the
        // button disabled the request is swallowed.
        if (e->type() == QEvent::Close) {
            e->ignore();
            if (dlg_.cmdExit->isEnabled()) cmdExit_Click();
            return true;
        }
        // Left to QDialog, Escape would reject the dialog and skip the steps of cmdExit_Click.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            if (dlg_.cmdExit->isEnabled()) cmdExit_Click();
            return true;
        }
        return false;
    }

private:
    CadIn* Main() const;
    frmWoodPrint& dlg_;
    QPointer<QWidget> owner_;
    DialogPanel panel_;
    PrintRun run_;
    QListWidgetItem* lastClicked_ = nullptr;
};

QPointer<frmWoodPrint> gDialog;
RunControls* gControls = nullptr;
CadIn* gMain = nullptr;

// Defined here because gMain is declared after the class.
CadIn* RunControls::Main() const { return gMain; }

}  // namespace

frmWoodPrint* WoodPrintDialog() { return gDialog.data(); }

// gDialog is tested too, because it turns null when the dialog is deleted while the plain
// gControls does not.
PrintRun* WoodPrintRun() { return gDialog && gControls ? &gControls->Run() : nullptr; }

// Returns true if the dialog was already there, false if it was just created. Reuse replaces the
// owner kept in RunControls, but the dialog's Qt parent stays the first one.
bool WoodPrintDialogLoad(QWidget* owner, CadIn* main) {
    gMain = main;
    if (gDialog) {
        gControls->Owner(owner, main);
        return true;
    }
    gDialog = new frmWoodPrint(owner);
    gControls = new RunControls(*gDialog, owner, main);
    return false;
}

// The type is set before the list is built for it, and the run's own page column is reset after
// that.
void WoodPrintDialogRun(QWidget* owner, CadIn* main, int16_t printType) {
    WoodPrintDialogLoad(owner, main);
    gDialog->PrintJobType(printType);
    gDialog->PrintListSet();
    gControls->Run().PageListReset();
    gDialog->setModal(true);
    ModalExec(gDialog);
}

// RunControls is a child of the dialog and goes with it, so its pointer is cleared and not
// deleted.
void WoodPrintDialogUnload() {
    delete gDialog.data();
    gDialog = nullptr;
    gControls = nullptr;
}

}  // namespace zel
