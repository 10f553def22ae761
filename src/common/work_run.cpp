#include "common/work_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace zel {

namespace {

constexpr const char* kStem = "run";
// More runs of one user at a time than anybody starts.
constexpr int kMaxSlots = 999;

constexpr const char* kMark = ".zel-work-run.lock";

std::string MarkPath(const std::string& folder) { return folder + "/" + kMark; }

bool IsFolderItself(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFileItself(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string WorkRunFolderName(int slot) { return kStem + std::to_string(slot); }

std::string WorkRunMarkName() { return kMark; }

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
        const std::string folder = base + "/" + WorkRunFolderName(n);
        if (::mkdir(folder.c_str(), 0700) == 0) {
            // A folder of this run's making: the mark goes in with the lock.
            if (lock_.Take(MarkPath(folder)) == RunLock::Outcome::kTaken) {
                base_ = base;
                slot_ = n;
                return folder;
            }
            ::rmdir(folder.c_str());
            break;
        }
        // Nothing can be made there: no run folder can be held.
        if (errno != EEXIST) break;
        // Another run's folder, or the user's own (no mark, a link, a file).
        if (!IsFolderItself(folder) || !IsFileItself(MarkPath(folder))) continue;
        if (lock_.Take(MarkPath(folder)) != RunLock::Outcome::kTaken) continue;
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
        const std::string folder = it->path().string();
        // A link is never followed; a folder without the mark is the user's.
        if (!IsFolderItself(folder) || !IsFileItself(MarkPath(folder))) continue;
        RunLock ended;
        if (ended.Take(MarkPath(folder)) != RunLock::Outcome::kTaken) continue;
        visit(folder);
    }
}

}  // namespace zel
