#include <QApplication>

#include "app/forms/program.h"
#include "platform/heap_keep.h"

int main(int argc, char* argv[]) {
    zel::HeapKeepForReuse();
    QApplication app(argc, argv);
    int code = 1;
    {
        zel::ProgramHost host;
        if (zel::ProgramStart(zel::ProgramEnvironment(), host)) code = app.exec();
    }  // the main window ends first, while the settings still reach the file
    // Everything else that uses Qt or the settings ends while the application lives.
    zel::ProgramEnd();
    return code;
}
