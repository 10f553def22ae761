/*
 * Makes a uniquely named temporary folder and, in a separate guard object, deletes it with its
 * contents on destruction.
 */
#include "common/temp_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace zel {

std::string PrivateTempFolderMake(const std::string& prefix) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    std::string tmpl =
        (ec ? std::filesystem::path("/tmp") : base).string() + "/" + prefix + "XXXXXX";
    // mkdtemp writes the final name over the X's in tmpl itself.
    return mkdtemp(tmpl.data()) ? tmpl : std::string();
}

TempFolderRemoval::~TempFolderRemoval() {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

}  // namespace zel
