// Folders and texts settled once at start-up and read by the whole program.
#pragma once

#include <string>

#include "common/hook.h"

namespace zel {

extern std::string DataFolder;
// This run's own work folder, below the chosen one: every work file is
// written and read there.
extern std::string WorkFolder;
// The work folder the user chose (File/WorkPath), which holds each run's
// own folder.
extern std::string WorkBaseFolder;
extern std::string DatabaseFilePath;
extern std::string AppVersionText;

// The program's own version.
inline constexpr int kAppVersionMajor = 1;
inline constexpr int kAppVersionMinor = 0;
inline constexpr int kAppVersionRevision = 0;

// "1.8.7" for the version 1.08.0007.
std::string AppVersionTextMake(int major, int minor, int revision);
// EditionName + " (Ver" + major.minor.revision + ")".
std::string AppVersionTitle();

// The work folder as the user knows it: the chosen one, or this run's
// where start-up has not settled one.
const std::string& WorkFolderChosen();

// Program folder joined with "database/sample.vdb".
std::string DefaultDatabaseFile();

// The file of the open project ("" for none), from the document.
inline Hook<std::string()> OpenProjectFileHook{"OpenProjectFileHook"};
// Where a dialog that saves the user's own file starts: the open project's
// folder, unless it lies in the program's folder (a shipped sample or
// template); else the home folder.
std::string UserFilesFolder();

// Back to the state before start-up (tests).
void AppFoldersReset();

}  // namespace zel
