#include "editor/backup_slot.h"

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
    lock_.Release();
    slot_ = 0;
    folder_.clear();
}

int BackUpSlot::Claim(const std::string& folder) {
    if (slot_ > 0 && folder == folder_) return slot_;
    Release();
    folder_ = folder;
    for (int n = 1; n <= kMaxSlots; ++n) {
        const RunLock::Outcome got = lock_.Take(folder + "/." + BackUpStem(n) + ".lock");
        if (got == RunLock::Outcome::kTaken) {
            slot_ = n;
            return slot_;
        }
        if (got == RunLock::Outcome::kFailed) break;
    }
    slot_ = 1;
    return slot_;
}

}  // namespace zel
