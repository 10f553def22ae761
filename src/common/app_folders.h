// Folders and texts settled once at start-up and read by the whole program.
#pragma once

#include <string>

namespace zel {

extern std::string DataFolder;
extern std::string WorkFolder;
extern std::string DatabaseFilePath;
extern std::string AppVersionText;

// Program folder joined with "database/sample.vdb".
std::string DefaultDatabaseFile();

// Back to the state before start-up (tests).
void AppFoldersReset();

}  // namespace zel
