#include "editor/backup_slot.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace zel {

namespace {

constexpr const char* kStem = "バックアップ";
// More runs of one user at a time than anybody starts.
constexpr int kMaxSlots = 999;

}  // namespace

std::string BackUpStem(int slot) {
    return slot <= 1 ? std::string(kStem) : std::string(kStem) + "(" + std::to_string(slot) + ")";
}

bool IsBackUpSlotFileName(const std::string& name) {
    const std::string stem = kStem;
    if (name.compare(0, stem.size(), stem) != 0) return false;
    size_t at = stem.size();
    if (at < name.size() && name[at] == '(') {
        const size_t close = name.find(')', at);
        if (close == std::string::npos || close == at + 1) return false;
        for (size_t i = at + 1; i < close; ++i)
            if (name[i] < '0' || name[i] > '9') return false;
        at = close + 1;
    }
    return at < name.size() && name[at] == '.';
}

BackUpSlot::~BackUpSlot() { Release(); }

void BackUpSlot::Release() {
    // Closing the file gives its lock up.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    slot_ = 0;
    folder_.clear();
}

int BackUpSlot::Claim(const std::string& folder) {
    if (slot_ > 0 && folder == folder_) return slot_;
    Release();
    folder_ = folder;
    for (int n = 1; n <= kMaxSlots; ++n) {
        const std::string lock = folder + "/." + BackUpStem(n) + ".lock";
        int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // A lock file made by someone else can still be locked when it can
        // be read; one that cannot is passed over.
        if (fd < 0 && errno == EACCES) fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && (errno == EACCES || errno == EPERM)) continue;
        if (fd < 0) break;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            slot_ = n;
            return slot_;
        }
        ::close(fd);
    }
    slot_ = 1;
    return slot_;
}

}  // namespace zel
