// A lock that one run of the program holds on a file while it lives. One
// user may run the program several times at once; the kernel gives the
// lock up when the run ends, however it ends (closed or crashed), so a
// lock that can be taken belongs to no live run.
#pragma once

#include <string>

namespace zel {

class RunLock {
public:
    enum class Outcome {
        kTaken,      // this run holds it now
        kHeld,       // another live run holds it
        kPassedOver, // the file is there but cannot be opened (not ours, or a link)
        kFailed,     // the file cannot be made (no folder, nothing writable)
    };

    RunLock() = default;
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;
    RunLock(RunLock&& other) noexcept;
    RunLock& operator=(RunLock&& other) noexcept;

    // Takes the lock on `path` without waiting, making the file when it is
    // missing; a link there is never followed. A lock held before is given
    // up first.
    Outcome Take(const std::string& path);
    // Gives the lock up.
    void Release();
    bool Taken() const { return fd_ >= 0; }
    // What the held lock file says (its first bytes), "" when none is held.
    // A run leaves a word there for the runs after it.
    std::string Note() const;
    // Writes the note over the file's content; false when the file cannot
    // be written (one made read-only by someone else) or none is held.
    bool NoteSet(const std::string& note);

private:
    int fd_ = -1;
};

}  // namespace zel
