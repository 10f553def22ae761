// The backup file of one running window. One user may run the program
// several times over with the same settings, so with the same backup
// folder: each run claims a name of its own there and holds it by a lock
// on a hidden file beside it while it lives. The first run writes
// "バックアップ.<ext>", a second one beside it "バックアップ(2).<ext>", and so
// on. A name whose run closed goes to the next run that starts, as the one
// backup file of a single run does. A run that did not close (killed, or
// the machine went down) may have left the only copy of its work in its
// backup: its lock file still says so, and no run takes that name while
// the backup is there, until the user opens it (ﾊﾞｯｸｱｯﾌﾟﾃﾞｰﾀﾌｧｲﾙを開く).
#pragma once

#include <string>

#include "common/run_lock.h"

namespace zel {

// The backup file's name without its extension for slot n (from 1).
std::string BackUpStem(int slot);

// Whether a file name (without its folder) is one a window's backup is
// written under: "バックアップ" or "バックアップ(n)", then a dot and
// anything.
bool IsBackUpSlotFileName(const std::string& name);
// The slot of such a name (1 for "バックアップ.vqh"); 0 for any other.
int BackUpSlotOf(const std::string& name);

// The backup at `path` was opened by the user: a name a run left without
// closing goes to the next run again. Nothing when another live run holds
// the name.
void BackUpSlotOpened(const std::string& path);

class BackUpSlot {
public:
    BackUpSlot() = default;
    ~BackUpSlot();
    BackUpSlot(const BackUpSlot&) = delete;
    BackUpSlot& operator=(const BackUpSlot&) = delete;

    // The slot this run holds in `folder`, claimed at the first call for
    // that folder (the one held in another folder is given up). A folder
    // that takes no lock file gives slot 1 unheld: nothing can be written
    // there anyway, and the write says why.
    int Claim(const std::string& folder);
    // Gives the slot up as a run that closes does (the run ends, or tests);
    // the name goes to the next run.
    void Release();
    int Slot() const { return slot_; }

private:
    std::string folder_;
    int slot_ = 0;
    RunLock lock_;
};

}  // namespace zel
