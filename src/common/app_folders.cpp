#include "common/app_folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/apptype.h"
#include "common/progfolder.h"
#include "common/vqmylib_files.h"

namespace zel {

std::string DataFolder;
std::string WorkFolder;
std::string WorkBaseFolder;
std::string DatabaseFilePath;
std::string AppVersionText;

const std::string& WorkFolderChosen() { return WorkBaseFolder.empty() ? WorkFolder : WorkBaseFolder; }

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

namespace {

// The folder or one inside it, by the names' parts (no link followed).
bool InsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto p = path.begin();
    for (const auto& part : folder) {
        if (part.empty()) continue;  // a trailing separator
        if (p == path.end() || *p != part) return false;
        ++p;
    }
    return true;
}

}  // namespace

std::string UserFilesFolder() {
    namespace fs = std::filesystem;
    const std::string project = OpenProjectFileHook ? OpenProjectFileHook() : std::string();
    if (!project.empty()) {
        const fs::path folder = fs::path(project).parent_path().lexically_normal();
        std::error_code ec;
        const bool programs = !ProgramFolder().empty() &&
                              InsideFolder(folder, fs::path(ProgramFolder()).lexically_normal());
        if (!programs && fs::is_directory(folder, ec)) return folder.string();
    }
    const char* home = std::getenv("HOME");
    return home && home[0] ? home : "/";
}

void AppFoldersReset() {
    DataFolder.clear();
    WorkFolder.clear();
    WorkBaseFolder.clear();
    DatabaseFilePath.clear();
    AppVersionText.clear();
}

}  // namespace zel
