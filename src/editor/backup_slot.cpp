#include "editor/backup_slot.h"

#include <filesystem>
#include <system_error>

#include "common/apptype.h"

namespace zel {

namespace {

constexpr const char* kStem = "バックアップ";
// More runs of one user at a time than anybody starts.
constexpr int kMaxSlots = 999;
// The word a slot's lock file holds while a run holds the slot; a run
// that closes empties it.
constexpr const char* kLive = "live";

std::string LockPath(const std::string& folder, int slot) {
    return folder + "/." + BackUpStem(slot) + ".lock";
}

// A backup of slot n is in the folder, of any application type.
bool BackUpLeft(const std::string& folder, int slot) {
    for (int16_t type = 1; type <= 4; ++type) {
        std::error_code ec;
        const std::string ext = AppTypeExtension(type);
        if (!ext.empty() &&
            std::filesystem::exists(folder + "/" + BackUpStem(slot) + "." + ext, ec))
            return true;
    }
    return false;
}

// The lock's run did not close, and its backup is still there.
bool LeftUnclosed(const RunLock& lock, const std::string& folder, int slot) {
    return lock.Note().starts_with(kLive) && BackUpLeft(folder, slot);
}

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

int BackUpSlotOf(const std::string& name) {
    if (!IsBackUpSlotFileName(name)) return 0;
    const std::string stem = kStem;
    if (name[stem.size()] != '(') return 1;
    const size_t close = name.find(')', stem.size());
    const std::string digits = name.substr(stem.size() + 1, close - stem.size() - 1);
    return digits.size() <= 3 ? std::stoi(digits) : 0;
}

void BackUpSlotOpened(const std::string& path) {
    const std::filesystem::path p(path);
    const int slot = BackUpSlotOf(p.filename().string());
    if (slot == 0) return;
    RunLock ended;
    if (ended.Take(LockPath(p.parent_path().string(), slot)) == RunLock::Outcome::kTaken &&
        ended.Note().starts_with(kLive))
        ended.NoteSet("");
}

BackUpSlot::~BackUpSlot() { Release(); }

void BackUpSlot::Release() {
    // This run closes: its backup may be overwritten by the next run.
    if (lock_.Taken()) lock_.NoteSet("");
    lock_.Release();
    slot_ = 0;
    folder_.clear();
}

int BackUpSlot::Claim(const std::string& folder) {
    if (slot_ > 0 && folder == folder_) return slot_;
    Release();
    folder_ = folder;
    for (int n = 1; n <= kMaxSlots; ++n) {
        const RunLock::Outcome got = lock_.Take(LockPath(folder, n));
        if (got == RunLock::Outcome::kTaken) {
            if (LeftUnclosed(lock_, folder, n)) {
                lock_.Release();
                continue;
            }
            // Stays until this run closes; a lock file made read-only by
            // someone else takes no word, as before.
            lock_.NoteSet(kLive);
            slot_ = n;
            return slot_;
        }
        if (got == RunLock::Outcome::kFailed) break;
    }
    slot_ = 1;
    return slot_;
}

}  // namespace zel
