// The work folder of one run. One user may run the program several times
// at once with the same settings, so with the same work folder: each run
// works in a folder of its own below it ("run1", "run2", ...), held by a
// lock on a hidden file inside it while the run lives. That file is also
// the program's mark: the chosen folder may be one of the user's own
// (~/Documents), so a "run1" without it is the user's and is neither taken
// nor emptied. The folder of a run that has ended (closed or crashed) goes
// to the next run that starts; no run ever works in another live run's
// folder.
#pragma once

#include <functional>
#include <string>

#include "common/run_lock.h"

namespace zel {

// The name of the run folder of slot n (from 1).
std::string WorkRunFolderName(int slot);
// The slot a file name is the run folder of; 0 for any other name.
int WorkRunSlotOf(const std::string& name);
// The name of the mark and lock file inside a run folder.
std::string WorkRunMarkName();

class WorkRun {
public:
    // The folder this run holds below `base`, claimed and made at the first
    // call for that base (the one held below another base is given up).
    // "" when no run folder can be held there: no lock file can be made.
    std::string Claim(const std::string& base);
    void Release();
    int Slot() const { return slot_; }
    const std::string& Base() const { return base_; }
    // Each run folder below the base that carries the mark and whose run
    // has ended, other than this run's own: `visit` is called with its path
    // while this run holds its lock, so that no run starting meanwhile
    // takes it.
    void EndedRunsVisit(const std::function<void(const std::string&)>& visit) const;

private:
    std::string base_;
    int slot_ = 0;
    RunLock lock_;
};

}  // namespace zel
