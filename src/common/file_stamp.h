// What this run of the program last read or wrote at a file, so that a
// save does not overwrite unasked what another window (another run of the
// program, or any other writer) saved there meanwhile.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// A 64-bit digest of the bytes: equal bytes, equal digest.
uint64_t ContentDigest(const std::string& bytes);

// The size and digest of a file's bytes.
struct ContentStamp {
    uint64_t size = 0;
    uint64_t digest = 0;
    bool operator==(const ContentStamp&) const = default;
};
ContentStamp ContentStampOf(const std::string& bytes);

// Records what this run read from or wrote to the file at `path`.
void FileStampKeep(const std::string& path, const ContentStamp& stamp);
void FileStampKeep(const std::string& path, const std::string& bytes);

// Whether the file at `path` no longer holds what this run last read from
// or wrote to it: false when this run has neither read nor written it, and
// when the file is gone (nothing there to lose). Size and content are
// compared, not the time: a file written again with the same bytes is
// still the same file.
bool FileChangedElsewhere(const std::string& path);

// Whether two names name one file (a link and its file, a relative and a
// full name); for names not there, whether they read alike.
bool SameFilePath(const std::string& a, const std::string& b);

// Forgets every record (tests).
void FileStampsReset();

}  // namespace zel
