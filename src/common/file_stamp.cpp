#include "common/file_stamp.h"

#include <cstring>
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
    // Eight bytes a step: every open and save digests the whole file. Each
    // step is a bijection of the state for given data, so a file that
    // differs in one word always differs in its digest.
    uint64_t h = 14695981039346656037ull ^ (bytes.size() * 0x9E3779B97F4A7C15ull);
    const auto mix = [&h](uint64_t w) {
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    };
    const char* p = bytes.data();
    size_t left = bytes.size();
    for (; left >= 8; p += 8, left -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        mix(w);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, p, left);
    mix(tail ^ (uint64_t{left} << 56));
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
