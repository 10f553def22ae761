#include "common/fileio.h"
#include "common/line_views.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace zel {

std::string FileErrorReason(int err) {
    switch (err) {
        case EACCES:
        case EPERM:
            return "書き込みの権限がありません";
        case ENOSPC:
            return "ディスクの空き容量が足りません";
        case ENOENT:
            return "フォルダーが見付かりません";
        case EROFS:
            return "読み取り専用の場所です";
        case EISDIR:
            return "フォルダーです";
        case ENOTDIR:
            return "途中にフォルダーでない名前があります";
        case ENAMETOOLONG:
            return "名前が長すぎます";
        case ELOOP:
            return "シンボリックリンクが循環しています";
        case EDQUOT:
            return "ディスクの使用量の上限を超えました";
        case EFBIG:
            return "ファイルが大きすぎます";
        case EIO:
            return "ディスクの読み書きに失敗しました";
        case EBUSY:
        case ETXTBSY:
            return "ほかのプログラムが使用中です";
        case EMFILE:
        case ENFILE:
            return "開いているファイルが多すぎます";
        case EINVAL:
            return "名前に使えない文字があります";
        default:
            // The system's own text is English: give the number instead.
            return "エラー番号 " + std::to_string(err);
    }
}

namespace {

bool Fail(std::string* error, const std::string& path, int err) {
    if (error)
        *error =
            "ファイル \"" + path + "\" を保存できませんでした（" + FileErrorReason(err) + "）。";
    return false;
}

// The temporary copies of a target carry its name and this mark, so that a
// copy left by a killed save can be told from the user's own files.
constexpr const char* kTempMark = ".zeltmp-";
constexpr std::size_t kTempSuffix = 6;  // mkstemp's XXXXXX

bool IsTempOf(const std::string& entry, const std::string& target) {
    const std::string head = target + kTempMark;
    if (entry.size() != head.size() + kTempSuffix || entry.compare(0, head.size(), head) != 0)
        return false;
    for (std::size_t i = head.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

// Removes the temporary copies of the target that earlier saves left
// behind (a save killed between writing and renaming).
void RemoveLeftovers(const std::string& dir, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2) || it->is_symlink(e2)) continue;
        if (IsTempOf(it->path().filename().string(), name)) fs::remove(it->path(), e2);
    }
}

}  // namespace

std::string TempFileMark() { return kTempMark; }

bool ReadOnlyFile(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return access(path.c_str(), W_OK) != 0;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error) {
    namespace fs = std::filesystem;
    // Write through a symbolic link to its final target.
    std::string target = path;
    char resolved[PATH_MAX];
    struct stat lst {};
    if (lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        if (!realpath(path.c_str(), resolved)) return Fail(error, path, errno);
        target = resolved;
    }
    const fs::path t(target);
    std::string dir = t.parent_path().string();
    if (dir.empty()) dir = ".";
    std::string tmpl = dir + "/" + t.filename().string() + kTempMark + "XXXXXX";
    const int fd = mkstemp(tmpl.data());
    if (fd < 0) return Fail(error, path, errno);
    auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        return Fail(error, path, err);
    };
    // The folder takes the copy, but the rename would replace a file the
    // user made read-only.
    if (ReadOnlyFile(target)) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        if (error)
            *error = "ファイル \"" + path + "\" を保存できませんでした（読み取り専用のファイルです）。";
        return false;
    }
    struct stat st {};
    const mode_t mode = stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    if (fchmod(fd, mode) != 0) return abandon(errno);
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon(errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        return Fail(error, path, err);
    }
    if (::rename(tmpl.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        return Fail(error, path, err);
    }
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    RemoveLeftovers(dir, t.filename().string());
    return true;
}

namespace {

// Writes the whole of bytes at the start of an open file, then cuts it to
// their length; 0 or the error number.
int WriteWholeAt(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    off_t at = 0;
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, p, left, at);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        p += n;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return errno;
    return 0;
}

// The scratch file through a temporary copy and a rename: for a name that
// is no plain file of its own (a link, shared with another name, a pipe).
bool WriteScratchByRename(const std::string& path, const std::string& bytes,
                          std::string* error) {
    namespace fs = std::filesystem;
    const fs::path t(path);
    std::string dir = t.parent_path().string();
    if (dir.empty()) dir = ".";
    std::string tmpl = dir + "/" + t.filename().string() + kTempMark + "XXXXXX";
    const int fd = mkstemp(tmpl.data());
    if (fd < 0) return Fail(error, path, errno);
    fchmod(fd, 0644);
    int err = WriteWholeAt(fd, bytes);
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(tmpl.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(tmpl.c_str());
        return Fail(error, path, err);
    }
    return true;
}

}  // namespace

bool WriteScratchFile(const std::string& path, const std::string& bytes, std::string* error) {
    // Rewritten in place: a rename over the old file, or a truncation to
    // nothing, frees its blocks, and a file system that discards freed
    // blocks waits for the disk each time (twenty files took a calculation
    // 3 ms so, against 0.2 ms written over).
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return WriteScratchByRename(path, bytes, error);
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        // A link or a file the user made read-only is replaced as before.
        if (err == ELOOP || err == EACCES || err == EPERM || err == ENXIO || err == ETXTBSY)
            return WriteScratchByRename(path, bytes, error);
        return Fail(error, path, err);
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        ::close(fd);
        return WriteScratchByRename(path, bytes, error);
    }
    // The mode a scratch file always has, whatever the umask.
    if ((st.st_mode & 07777) != 0644) fchmod(fd, 0644);
    int err = WriteWholeAt(fd, bytes);
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        // Nothing half-written is left to be read as a whole file.
        ::truncate(path.c_str(), 0);
        return Fail(error, path, err);
    }
    return true;
}

bool CopyFileAtomic(const std::string& from, const std::string& to, std::string* error) {
    std::string bytes;
    if (!ReadFileAll(from, bytes, error)) return false;
    return WriteFileAtomic(to, bytes, error);
}

std::string NotReadableText(const std::string& path) {
    std::error_code ec;
    const auto st = std::filesystem::status(path, ec);
    if (st.type() == std::filesystem::file_type::directory)
        return "ファイル \"" + path + "\" はフォルダーです。";
    if (std::filesystem::exists(st))
        return "ファイル \"" + path + "\" は通常のファイルではありません（パイプや装置など）。";
    return "ファイル \"" + path + "\" が見付かりません。";
}

bool ReadFileAll(const std::string& path, std::string& out, std::string* error,
                 std::size_t maxBytes) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        if (error) *error = NotReadableText(path);
        return false;
    }
    if (size > maxBytes) {
        if (error) *error = "ファイル \"" + path + "\" が大きすぎます。";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "ファイル \"" + path + "\" を開けませんでした。";
        return false;
    }
    std::string data(static_cast<std::size_t>(size), '\0');
    in.read(data.data(), static_cast<std::streamsize>(size));
    data.resize(static_cast<std::size_t>(in.gcount()));
    out.swap(data);
    return true;
}

std::size_t LongLineNumber(const std::string& text, std::size_t maxLine) {
    // A stretch of more than maxLine bytes without a line feed holds a whole
    // chunk of maxLine / 2 + 1 bytes without one: when every chunk has a
    // line feed, no line is too long, and a search stops at the first one.
    // Only a file with a chunk without one is walked byte by byte for its
    // line number.
    {
        const std::size_t chunk = maxLine / 2 + 1;
        bool longStretch = false;
        for (std::size_t at = 0; !longStretch && text.size() - at >= chunk; at += chunk)
            longStretch = !std::memchr(text.data() + at, '\n', chunk);
        if (!longStretch) return 0;
    }
    std::size_t line = 1, start = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        if (i - start > maxLine) return line;
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        start = i + 1;
        ++line;
    }
    return n - start > maxLine ? line : 0;
}

void SplitLines(const std::string& text, std::vector<std::string>& lines) {
    lines.clear();
    std::size_t start = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text, start, i - start);
            if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < n) lines.emplace_back(text, start, n - start);
}

void SplitLineViews(std::string_view text, std::vector<std::string_view>& lines) {
    lines.clear();
    AppendLineViews(text, lines);
}

namespace {

// AppendLineViews; with kHigh, also where the bytes of 0x80 and above end:
// just after the last one, 0 when there is none.
template <bool kHigh>
std::size_t SplitAppend(std::string_view text, std::vector<std::string_view>& lines) {
    // Lines of a project file are some fifty bytes: room for that many
    // spares most of the copies of a growing list.
    lines.reserve(lines.size() + text.size() / 40 + 1);
    const char* const base = text.data();
    const std::size_t n = text.size();
    std::size_t start = 0;
    std::size_t highBlock = 0, highFrom = 0;  // the last 64 bytes with such a byte
    bool high = false;
#if defined(__SSE2__)
    // The line ends of 64 bytes at a time as one mask, then each line from
    // its bits: a short line costs a bit, not a search of its own. The mask
    // takes every byte up to CR (13) in one comparison: a tab or another
    // control byte among them is passed over by its bit.
    const __m128i top = _mm_set1_epi8('\r');
    const auto ends16 = [&](__m128i v) {
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(v, top), v)));
    };
    for (std::size_t block = 0; block + 64 <= n; block += 64) {
        const char* const p = base + block;
        const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
        const __m128i v3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48));
        if constexpr (kHigh) {
            if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(v0, v1), _mm_or_si128(v2, v3))) != 0) {
                high = true;
                highBlock = block;
            }
        }
        // Written out: a loop over the four parts costs as much again.
        uint64_t ends =
            (uint64_t{ends16(v2) | (ends16(v3) << 16)} << 32) | ends16(v0) | (ends16(v1) << 16);
        for (; ends != 0; ends &= ends - 1) {
            const std::size_t at = block + static_cast<std::size_t>(std::countr_zero(ends));
            if (at < start) continue;  // the LF of a CR LF already taken
            const char c = base[at];
            if (c != '\r' && c != '\n') continue;
            lines.emplace_back(base + start, at - start);
            start = at + 1;
            if (c == '\r' && start < n && base[start] == '\n') {
                ++start;
                ends &= ends - 1;  // the loop then clears the LF's bit as well
            }
        }
    }
    highFrom = n - n % 64;
#endif
    if constexpr (kHigh) {
        // The bytes the blocks left, then the last block that had one.
        std::size_t at = n;
        while (at > highFrom && static_cast<unsigned char>(base[at - 1]) < 0x80) --at;
        if (at == highFrom) {
            at = high ? highBlock + 64 : 0;
            while (at > 0 && static_cast<unsigned char>(base[at - 1]) < 0x80) --at;
        }
        highFrom = at;
    }
    while (start < n) {
        // The first CR or LF ends the line; CR LF is one end.
        const std::size_t at = static_cast<std::size_t>(FindLineEnd(base + start, base + n) - base);
        lines.push_back(text.substr(start, at - start));
        if (at == n) break;
        start = base[at] == '\r' && at + 1 < n && base[at + 1] == '\n' ? at + 2 : at + 1;
    }
    return highFrom;
}

}  // namespace

void AppendLineViews(std::string_view text, std::vector<std::string_view>& lines) {
    SplitAppend<false>(text, lines);
}

std::size_t AppendLineViewsHigh(std::string_view text, std::vector<std::string_view>& lines) {
    return SplitAppend<true>(text, lines);
}

}  // namespace zel
