/*
 * Puts the running program together and takes it apart again. ProgramStart installs the Qt
 * services and the hooks, then passes control to Main together with a host that can open a project
 * and show the window. ProgramHost creates the main window on first request and gives its core the
 * callbacks that open dialogs. ProgramEnd releases the shared objects, after the host is gone but
 * before the QApplication is.
 */
#include "app/forms/program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>
#include <memory>

#include "app/forms/frmabout.h"
#include "app/forms/frmoption.h"
#include "app/forms/frmtemplete.h"
#include "app/hooks_install.h"
#include "app/template_host.h"
#include "common/answer_window.h"
#include "common/apptitle.h"
#include "common/forms/frmans.h"
#include "document/vqdezedado.h"
#include "editor/forms/frmcadin.h"
#include "foundation/forms/frmkiso.h"
#include "foundation/kiso_form_link.h"
#include "horizontal/forms/frmezone.h"
#include "horizontal/forms/frmhorizon.h"
#include "materials/vqdatabase.h"
#include "members/forms/frmbeam.h"
#include "platform/platform.h"
#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "print/qt/print_painter.h"
#include "print/vq_print.h"
#include "project/editor_hooks.h"
#include "report/open_print_job.h"
#include "specs/forms/frmhinewall.h"
#include "specs/forms/frmkanamono.h"
#include "specs/forms/frmrewallset.h"

namespace zel {

namespace {

// Qt's own buttons and dialogs speak the program's language; without the
// installed translation they stay in English.
void QtTranslationLoad() {
    // Set only after a successful load: later calls then return at once, while a failed load is
    // tried again on the next call.
    static QTranslator* translator = nullptr;
    if (translator) return;
    auto* t = new QTranslator(qApp);
    if (t->load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(t);
        translator = t;
    } else {
        delete t;
    }
}

void CloseTimerStart() {
    bool ok = false;
    // ok stays false when the variable is unset or not a whole number, and a negative value is
    // ignored too. With 0 the windows close as soon as the event loop runs.
    const int ms = qEnvironmentVariableIntValue(kCloseAfterVariable, &ok);
    if (ok && ms >= 0) QTimer::singleShot(ms, qApp, &QApplication::closeAllWindows);
}

}  // namespace

// Defined here because the unique_ptr needs the complete frmCadIn to destroy it, and the header
// only declares that class.
ProgramHost::ProgramHost() = default;
ProgramHost::~ProgramHost() = default;

frmCadIn& ProgramHost::Window() {
    if (!window_) {
        window_ = std::make_unique<frmCadIn>(CadInStart{DefaultBackUpFolder(), WorkFolderClear});
        // The callbacks capture the plain window pointer. It stays valid because window_ is filled
        // once and never replaced while the host lives.
        window_->Core().dialogs.options = [w = window_.get()] {
            frmOption options(w);
            options.exec();
        };
        window_->Core().dialogs.about = [w = window_.get()] {
            frmAbout about(w);
            ModalExec(&about);
        };
        // The dialog keeps a pointer to host, so host is declared first and destroyed last.
        // Editions count from 1 and buttons from 0: edition 3 selects button 2, and a value
        // outside 1 to 4 leaves the selection alone.
        window_->Core().dialogs.fileSelect = [w = window_.get()](int16_t openType) {
            CadInTemplateHost host(w->Core());
            frmTemplete dialog(&host, w);
            dialog.OpenType(openType);
            // The edition in use, not always VQWOOD: its files come first.
            if (const int16_t shown = w->Core().ShownEdition(); shown >= 1 && shown <= 4)
                dialog.AppButtonSelect(shown - 1);
            dialog.exec();
        };
    }
    return *window_;
}

void ProgramHost::OpenProject(const std::string& path) { Window().OpenProject(path); }

void ProgramHost::ShowMainWindow() { Window().show(); }

StartupEnvironment ProgramEnvironment() {
    StartupEnvironment env;
    env.programFolder = FromQ(QCoreApplication::applicationDirPath());
    QStringList args = QCoreApplication::arguments();
    // The first argument is the program itself. The check is needed because removeFirst() must not
    // be called on an empty list.
    if (!args.isEmpty()) args.removeFirst();
    env.commandLine = FromQ(args.join(' '));
    return env;
}

bool ProgramStart(const StartupEnvironment& env, StartupHost& host) {
    QCoreApplication::setApplicationName(kAppTitle);
    QCoreApplication::setOrganizationName(kAppTitle);
    QtTranslationLoad();
    WholeFrameTitlesInstall();
    InstallQtPlatform();
    InstallQtPrintOutput();
    InstallQtAnswerWindow();
    HooksInstall();
    // The hooks below ask for OwnerWindow() when they run, not when they are installed, since the
    // main window is created later.
    KisoFormRefreshHook = [](int16_t group) { frmKiso::Refresh(group); };
    BeamTableEditor = [] { return frmBeam::Run(OwnerWindow()); };
    EZoneSpecialDialog = [](bool& special) {
        return frmEZone::Run(OwnerWindow(), special);
    };
    SpecListEditorOpen = [](int16_t index) {
        QWidget* owner = OwnerWindow();
        if (index == 1) frmREwallSet::Run(owner);
        if (index == 2) frmKanamono::Run(owner);
        if (index == 3) frmHinEWall::Run(owner);
        if (index == 4) frmHorizon::Run(owner);
    };
    if (!Main(env, host)) return false;
    CloseTimerStart();
    return true;
}

void ProgramEnd() {
    Answers().Unload();
    // The event loop has ended, so objects waiting on deleteLater() are deleted here, before the
    // services they may use go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Each of these may still ask or write a setting.
    ReportPrintEngineSet(nullptr);
    DocumentSet(nullptr);
    MaterialDatabaseSet(nullptr);
    ResetAnswerWindow();
    // Comes last because the steps above may still need the settings store.
    Platform::Reset();
}

}  // namespace zel
