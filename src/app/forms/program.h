// The program's wiring, shared by main() and the start-up test: what is
// installed before start-up, and the order in which the program ends.
#pragma once

#include <memory>
#include <string>

#include "app/startup.h"

namespace zel {

class frmCadIn;

// The main window, loaded when start-up first asks for it.
class ProgramHost : public StartupHost {
public:
    ProgramHost();
    ~ProgramHost() override;
    frmCadIn& Window();
    void OpenProject(const std::string& path) override;
    void ShowMainWindow() override;

private:
    std::unique_ptr<frmCadIn> window_;
};

// The program folder and command line of this process.
StartupEnvironment ProgramEnvironment();

// Qt's own texts in Japanese, the Qt platform services and answer window,
// every hook of the core, then the start-up (Main). False when the program
// is to end. Needs the QApplication.
bool ProgramStart(const StartupEnvironment& env, StartupHost& host);

// Ends what uses Qt or the settings store while the QApplication still
// exists (call it after the main window has gone): the answer window, the
// report's print engine (which saves its setting), the project document and
// the material database. After it only the in-memory platform services
// answer.
void ProgramEnd();

// Set to a number of milliseconds, every window is closed that long after
// the start-up, as a user would close them (used by the tests of the built
// program).
inline constexpr const char* kCloseAfterVariable = "ZELWOOD_CLOSE_AFTER_MS";

}  // namespace zel
