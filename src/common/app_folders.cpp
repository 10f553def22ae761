#include "common/app_folders.h"

#include "common/apptype.h"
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

std::string AppVersionTextMake(int major, int minor, int revision) {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

std::string AppVersionTitle() {
    const std::string version =
        AppVersionText.empty()
            ? AppVersionTextMake(kAppVersionMajor, kAppVersionMinor, kAppVersionRevision)
            : AppVersionText;
    return EditionName() + " (Ver" + version + ")";
}

void AppFoldersReset() {
    DataFolder.clear();
    WorkFolder.clear();
    DatabaseFilePath.clear();
    AppVersionText.clear();
}

}  // namespace zel
