#include <QApplication>
#include <QStringList>
#include <memory>

#include "app/forms/frmoption.h"
#include "app/forms/frmtemplete.h"
#include "app/startup.h"
#include "app/template_host.h"
#include "common/forms/frmans.h"
#include "editor/forms/frmcadin.h"
#include "platform/qt/qt_platform.h"
#include "print/qt/print_painter.h"

namespace {

// The main window, loaded when start-up first asks for it.
class MainWindowHost : public zel::StartupHost {
public:
    zel::frmCadIn& Window() {
        if (!window_) {
            window_ = std::make_unique<zel::frmCadIn>(
                zel::CadInStart{zel::DefaultBackUpFolder(), zel::WorkFolderClear});
            window_->Core().dialogs.options = [w = window_.get()] {
                zel::frmOption options(w);
                options.exec();
            };
            window_->Core().dialogs.fileSelect = [w = window_.get()](int16_t openType) {
                zel::CadInTemplateHost host(w->Core());
                zel::frmTemplete dialog(&host, w);
                dialog.OpenType(openType);
                dialog.exec();
            };
        }
        return *window_;
    }
    void OpenProject(const std::string& path) override { Window().OpenProject(path); }
    void ShowMainWindow() override { Window().show(); }

private:
    std::unique_ptr<zel::frmCadIn> window_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("ZEL-WOOD3");
    QApplication::setOrganizationName("ZEL-WOOD3");
    zel::InstallQtPlatform();
    zel::InstallQtPrintOutput();
    zel::InstallQtAnswerWindow();

    zel::StartupEnvironment env;
    env.programFolder = zel::FromQ(QCoreApplication::applicationDirPath());
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    env.commandLine = zel::FromQ(args.join(' '));

    MainWindowHost host;
    if (!zel::Main(env, host)) return 1;
    return app.exec();
}
