#include "common/file_stamp.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "common/fileio.h"

namespace zel {

namespace {

std::map<std::string, ContentStamp>& Stamps() {
    static std::map<std::string, ContentStamp> stamps;
    return stamps;
}

// One key for the names of one file: a link and the file it names, a
// relative name and the full one.
std::string Key(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
    return ec ? std::filesystem::path(path).lexically_normal().string() : p.string();
}

}  // namespace

uint64_t ContentDigest(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

ContentStamp ContentStampOf(const std::string& bytes) {
    return ContentStamp{bytes.size(), ContentDigest(bytes)};
}

void FileStampKeep(const std::string& path, const ContentStamp& stamp) {
    if (!path.empty()) Stamps()[Key(path)] = stamp;
}

void FileStampKeep(const std::string& path, const std::string& bytes) {
    FileStampKeep(path, ContentStampOf(bytes));
}

bool FileChangedElsewhere(const std::string& path) {
    if (path.empty()) return false;
    const auto it = Stamps().find(Key(path));
    if (it == Stamps().end()) return false;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return true;
    if (size != it->second.size) return true;
    std::string bytes;
    // A file that cannot be read now is not known to be the one read before.
    if (!ReadFileAll(path, bytes)) return true;
    return ContentDigest(bytes) != it->second.digest;
}

bool SameFilePath(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec)) return true;
    return Key(a) == Key(b);
}

void FileStampsReset() { Stamps().clear(); }

}  // namespace zel
