#include <QApplication>
#include <QMainWindow>
#include <QStringList>

#include "app/startup.h"
#include "common/forms/frmans.h"
#include "platform/qt/qt_platform.h"
#include "print/qt/print_painter.h"

namespace {

// Until the main window of the editor exists, an empty window stands in.
class MainWindowHost : public zel::StartupHost {
public:
    MainWindowHost() {
        window_.setWindowTitle("ZEL-WOOD3");
        window_.resize(1024, 768);
    }
    // SEAM: the editor's main window opens the project here (AppFileOpen).
    void OpenProject(const std::string&) override {}
    void ShowMainWindow() override { window_.show(); }

private:
    QMainWindow window_;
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
