/*
 * Answers small questions about paths for its callers by plain string work or, for IsFile and
 * IsFolder, by asking the disk; letter case is folded for A to Z alone.
 */
#include "editor/file_names.h"

#include <filesystem>
#include <system_error>

namespace zel {

namespace {

// Bytes outside A to Z stay as they are, so the multibyte characters of a UTF-8 name come through
// whole.
std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

bool IsBackUpFileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string name = LowerAscii(slash == std::string::npos ? path : path.substr(slash + 1));
    return name.find("バックアップ") != std::string::npos ||
           name.find("ﾊﾞｯｸｱｯﾌﾟ") != std::string::npos;
}

std::string LowerExtension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "a.b/c" gives "".
    if (dot == std::string::npos || dot < start) return "";
    return LowerAscii(path.substr(dot + 1));
}

bool SameFileName(const std::string& a, const std::string& b) {
    return LowerAscii(a) == LowerAscii(b);
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

}  // namespace zel
