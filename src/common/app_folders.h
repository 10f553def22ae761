// Folders and texts settled once at start-up and read by the whole program.
#pragma once

#include <string>

#include "common/hook.h"

namespace zel {

extern std::string DataFolder;
extern std::string WorkFolder;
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
