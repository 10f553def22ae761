#include "common/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zel {

RunLock::~RunLock() { Release(); }

RunLock::RunLock(RunLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

RunLock& RunLock::operator=(RunLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void RunLock::Release() {
    // Closing the file gives its lock up.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

RunLock::Outcome RunLock::Take(const std::string& path) {
    Release();
    // Close-on-exec: a program this run starts must not keep the lock
    // after the run has ended.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
    // A lock file made by someone else can still be locked when it can be
    // read.
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | kFlags);
    if (fd < 0)
        return errno == EACCES || errno == EPERM || errno == ELOOP ? Outcome::kPassedOver
                                                                   : Outcome::kFailed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return Outcome::kHeld;
    }
    fd_ = fd;
    return Outcome::kTaken;
}

std::string RunLock::Note() const {
    if (fd_ < 0) return "";
    char buf[64];
    const ssize_t n = ::pread(fd_, buf, sizeof buf, 0);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

bool RunLock::NoteSet(const std::string& note) {
    if (fd_ < 0) return false;
    if (::ftruncate(fd_, 0) != 0) return false;
    size_t done = 0;
    while (done < note.size()) {
        const ssize_t n =
            ::pwrite(fd_, note.data() + done, note.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    // The word must outlive a power cut as the backup it guards does.
    return ::fsync(fd_) == 0;
}

}  // namespace zel
