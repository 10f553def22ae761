#include "app/app_folders.h"

#include "common/progfolder.h"
#include "common/vqmylib_files.h"

namespace zel {

std::string DataFolder;
std::string WorkFolder;
std::string DatabaseFilePath;
std::string AppVersionText;

std::string DefaultDatabaseFile() {
    return VQmyLib::MkFullPathName(ProgramFolder(), "database/sample.vdb");
}

void AppFoldersReset() {
    DataFolder.clear();
    WorkFolder.clear();
    DatabaseFilePath.clear();
    AppVersionText.clear();
}

}  // namespace zel
