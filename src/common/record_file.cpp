/*
 * Keeps fixed-length records in a file, holding those appended at the end in memory and writing
 * them out in blocks. Bytes before pendingAt_ are on disk and those from it on are in pending_;
 * both parts hold whole records, so a record never straddles them. Put and Get choose the part by
 * comparing the record's offset with pendingAt_. Open must succeed before either can work, and
 * Close writes out what is left.
 */
#include "common/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "common/fileio.h"

namespace zel {

namespace {

constexpr std::size_t kFlushBytes = 256 * 1024;
// A gap larger than this is written straight to the disk instead of padded
// in memory.
constexpr int64_t kMaxPad = 16 * 1024 * 1024;

// pwrite may take only part of the bytes, so the loop goes on from where it stopped; on false,
// errno still tells why.
bool WriteAt(int fd, const char* p, std::size_t n, int64_t at) {
    while (n > 0) {
        const ssize_t w = ::pwrite(fd, p, n, static_cast<off_t>(at));
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        at += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

std::string BrokenText(const std::string& path, int32_t length) {
    return "ファイル \"" + path + "\" は " + std::to_string(length) +
           " バイトのレコードの並びになっていません（途中で切れているか、別の種類のファイルです）"
           "。";
}

}  // namespace

RecordFile::~RecordFile() { Close(); }

bool RecordFile::Fail(std::string* error, const std::string& what, int err) {
    if (error) *error = "ファイル \"" + path_ + "\" " + what + "（" + FileErrorReason(err) + "）。";
    return false;
}

bool RecordFile::Open(const std::string& path, int32_t length, Mode mode, std::string* error) {
    Close();
    path_ = path;
    if (length <= 0) return Fail(error, "を開けませんでした", EINVAL);
    int flags = O_RDONLY;
    if (mode == Mode::kCreate) flags = O_RDWR | O_CREAT | O_TRUNC;
    if (mode == Mode::kUpdate) flags = O_RDWR | O_CREAT;
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "を開けませんでした", errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // close may overwrite errno, so the reason is kept first.
        const int err = errno;
        ::close(fd);
        return Fail(error, "を開けませんでした", err);
    }
    // With 100-byte records a file of 1050 bytes is refused for the 50 left over; an empty file
    // passes as 0 records.
    if (!S_ISREG(st.st_mode) || st.st_size % length != 0) {
        ::close(fd);
        if (error)
            *error = S_ISREG(st.st_mode) ? BrokenText(path, length)
                                         : "ファイル \"" + path + "\" はファイルではありません。";
        return false;
    }
    fd_ = fd;
    length_ = length;
    diskSize_ = st.st_size;
    pendingAt_ = diskSize_;
    pending_.clear();
    return true;
}

bool RecordFile::Flush(std::string* error) {
    if (pending_.empty()) return true;
    // On failure the buffer and pendingAt_ stay as they were, so a later Flush writes the same
    // bytes to the same place.
    if (!WriteAt(fd_, pending_.data(), pending_.size(), pendingAt_))
        return Fail(error, "に書き込めませんでした", errno);
    diskSize_ = pendingAt_ + static_cast<int64_t>(pending_.size());
    pendingAt_ = diskSize_;
    pending_.clear();
    return true;
}

bool RecordFile::Close(std::string* error) {
    if (fd_ < 0) return true;
    bool ok = Flush(error);
    // A close error is reported only when the flush went well, so the first message survives.
    if (::close(fd_) != 0 && ok) ok = Fail(error, "を閉じられませんでした", errno);
    fd_ = -1;
    pending_.clear();
    return ok;
}

bool RecordFile::Put(int32_t n, const char* record, std::string* error) {
    if (fd_ < 0 || n < 1) return Fail(error, "に書き込めませんでした", EBADF);
    const int64_t at = static_cast<int64_t>(n - 1) * length_;
    const int64_t end = pendingAt_ + static_cast<int64_t>(pending_.size());
    // With length 100, pendingAt_ 1000 and 200 bytes buffered, record 12 (offset 1100) replaces
    // the second buffered one, and record 15 (offset 1400) grows the buffer to 500 bytes with
    // zeros from 200 to 399.
    if (at >= pendingAt_ && at - end <= kMaxPad) {
        const auto rel = static_cast<std::size_t>(at - pendingAt_);
        if (pending_.size() < rel + static_cast<std::size_t>(length_))
            pending_.resize(rel + static_cast<std::size_t>(length_), '\0');
        pending_.replace(rel, static_cast<std::size_t>(length_), record,
                         static_cast<std::size_t>(length_));
        return pending_.size() < kFlushBytes || Flush(error);
    }
    // The record lies before the buffer or far past its end. The buffer goes out first, because
    // pendingAt_ moves below and would otherwise give its bytes another place.
    if (!Flush(error)) return false;
    if (!WriteAt(fd_, record, static_cast<std::size_t>(length_), at))
        return Fail(error, "に書き込めませんでした", errno);
    diskSize_ = std::max(diskSize_, at + length_);
    pendingAt_ = diskSize_;
    return true;
}

bool RecordFile::Get(int32_t n, char* record, std::string* error) {
    if (fd_ < 0 || n < 1 || n > RecordCount()) return false;
    const int64_t at = static_cast<int64_t>(n - 1) * length_;
    if (at >= pendingAt_) {
        std::memcpy(record, pending_.data() + (at - pendingAt_), static_cast<std::size_t>(length_));
        return true;
    }
    std::size_t left = static_cast<std::size_t>(length_);
    char* p = record;
    int64_t pos = at;
    while (left > 0) {
        const ssize_t r = ::pread(fd_, p, left, static_cast<off_t>(pos));
        if (r < 0 && errno == EINTR) continue;
        // A read of 0 bytes means the file ended inside the record; it sets no errno, so EIO
        // stands in.
        if (r <= 0) return Fail(error, "を読めませんでした", r < 0 ? errno : EIO);
        p += r;
        pos += r;
        left -= static_cast<std::size_t>(r);
    }
    return true;
}

int32_t RecordFile::RecordCount() const {
    if (length_ <= 0) return 0;
    return static_cast<int32_t>((pendingAt_ + static_cast<int64_t>(pending_.size())) / length_);
}

bool RecordFileReadAll(const std::string& path, int32_t length, std::string& bytes,
                       std::string* error, std::size_t maxBytes) {
    // Read into a local, so a refusal leaves the caller's bytes untouched.
    std::string data;
    if (!ReadFileAll(path, data, error, maxBytes)) return false;
    if (length <= 0 || data.size() % static_cast<std::size_t>(length) != 0) {
        if (error) *error = BrokenText(path, length);
        return false;
    }
    bytes.swap(data);
    return true;
}

}  // namespace zel
