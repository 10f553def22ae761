#include "common/file_stamp.h"

#include <bit>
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
    // Every open and save digests the whole file: four lanes of eight
    // bytes, 32 bytes a step, each lane's step a bijection of its state for
    // given data; the lanes and the tail are folded in by steps that are
    // bijections of either side. So a file that differs in one word always
    // differs in its digest.
    constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    const auto step = [](uint64_t h, uint64_t w) { return std::rotl((h ^ w) * kMul, 29); };
    const auto word = [](const char* at) {
        uint64_t w;
        std::memcpy(&w, at, 8);
        return w;
    };
    // The lanes in registers through the loop.
    uint64_t a = 14695981039346656037ull ^ (bytes.size() * kMul), b = 0x243F6A8885A308D3ull,
             c = 0x13198A2E03707344ull, d = 0xA4093822299F31D0ull;
    const char* p = bytes.data();
    size_t left = bytes.size();
    for (; left >= 32; p += 32, left -= 32) {
        a = step(a, word(p));
        b = step(b, word(p + 8));
        c = step(c, word(p + 16));
        d = step(d, word(p + 24));
    }
    uint64_t lane[4] = {a, b, c, d};
    int i = 0;
    for (; left >= 8; p += 8, left -= 8, ++i) lane[i] = step(lane[i], word(p));
    uint64_t tail = 0;
    std::memcpy(&tail, p, left);
    lane[i] = step(lane[i], tail ^ (uint64_t{left} << 56));
    uint64_t h = lane[0];
    for (int k = 1; k < 4; ++k) h = step(h, lane[k]);
    h ^= h >> 32;
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 29);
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
