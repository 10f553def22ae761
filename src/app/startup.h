// Start-up: settles the folders, reads the material database and opens the
// main window, or ends the program after one message.
#pragma once

#include <cstdint>
#include <string>

#include "common/app_folders.h"

namespace zel {

// What start-up needs of the windowed part of the program.
class StartupHost {
public:
    virtual ~StartupHost() = default;
    // Loads the main window without showing it and opens the project in it.
    virtual void OpenProject(const std::string& path) = 0;
    virtual void ShowMainWindow() = 0;
};

struct StartupEnvironment {
    std::string programFolder;  // the executable's folder
    std::string commandLine;    // the whole command-line text
    int versionMajor = kAppVersionMajor;
    int versionMinor = kAppVersionMinor;
    int versionRevision = kAppVersionRevision;
};

// The program's entry. True when the program goes on with the main window,
// false when it is to end (the message has been shown).
bool Main(const StartupEnvironment& env, StartupHost& host);

// Settles DataFolder and the chosen work folder (WorkBaseFolder) from the
// settings (empty: the defaults); 1 when the data folder exists, plus 10
// when the work folder exists.
int16_t FolderSettingsRead();
// Both folders back to their defaults, created when missing; settings saved.
void DefaultFoldersSet();
void FolderSettingsSave();
// Folders and material database; false after the message that ends the program.
bool EnvironmentSetUp();

// The project path of a command line: quotes removed, kept only for an
// existing .vqh, .zah or .hai file; "" otherwise.
std::string CommandLineProject(const std::string& commandLine);

// Per-user default folders ($XDG_DATA_HOME, $XDG_CACHE_HOME or their
// defaults under $HOME), since the program folder may not be writable.
std::string DefaultDataFolder();
std::string DefaultWorkFolder();
std::string DefaultBackUpFolder();

// This run's own work folder (WorkFolder), claimed below the chosen one.
void WorkRunFolderSet();
// Deletes the work files that no live run needs: those of this run's own
// folder and of the run folders (carrying the program's mark) of runs that
// have ended. Only files the program itself writes there go, never
// anything else in those folders, and nothing in the chosen folder itself.
void WorkFolderClear();
// True for a name the program uses for its work files.
bool IsWorkFileName(const std::string& name);

}  // namespace zel
