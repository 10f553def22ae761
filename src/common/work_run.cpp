#include "common/work_run.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace zel {

namespace {

constexpr const char* kStem = "run";
// More runs of one user at a time than anybody starts.
constexpr int kMaxSlots = 999;

std::string LockPath(const std::string& base, int slot) {
    return base + "/." + WorkRunFolderName(slot) + ".lock";
}

// A folder of its own at `path`: made when missing; a link or a file
// there is never taken for one.
bool FolderMade(const std::string& path) {
    ::mkdir(path.c_str(), 0700);
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string WorkRunFolderName(int slot) { return kStem + std::to_string(slot); }

int WorkRunSlotOf(const std::string& name) {
    const std::string stem = kStem;
    if (name.size() <= stem.size() || name.size() > stem.size() + 3) return 0;
    if (name.compare(0, stem.size(), stem) != 0 || name[stem.size()] == '0') return 0;
    int slot = 0;
    for (size_t i = stem.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        slot = slot * 10 + (name[i] - '0');
    }
    return slot;
}

void WorkRun::Release() {
    lock_.Release();
    slot_ = 0;
    base_.clear();
}

std::string WorkRun::Claim(const std::string& base) {
    if (slot_ > 0 && base == base_) return base_ + "/" + WorkRunFolderName(slot_);
    Release();
    for (int n = 1; n <= kMaxSlots; ++n) {
        const RunLock::Outcome got = lock_.Take(LockPath(base, n));
        if (got == RunLock::Outcome::kFailed) break;
        if (got != RunLock::Outcome::kTaken) continue;
        const std::string folder = base + "/" + WorkRunFolderName(n);
        if (!FolderMade(folder)) {
            lock_.Release();
            continue;
        }
        base_ = base;
        slot_ = n;
        return folder;
    }
    lock_.Release();
    return "";
}

void WorkRun::EndedRunsVisit(const std::function<void(const std::string&)>& visit) const {
    namespace fs = std::filesystem;
    if (slot_ == 0) return;
    std::error_code ec;
    for (fs::directory_iterator it(base_, ec), end; !ec && it != end; it.increment(ec)) {
        const int slot = WorkRunSlotOf(it->path().filename().string());
        if (slot == 0 || slot == slot_) continue;
        std::error_code e2;
        // A link is never followed.
        if (!fs::is_directory(it->symlink_status(e2))) continue;
        RunLock ended;
        if (ended.Take(LockPath(base_, slot)) != RunLock::Outcome::kTaken) continue;
        visit(it->path().string());
    }
}

}  // namespace zel
