// The one way the program writes a file, and a bounded whole-file read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zel {

// Writes `bytes` to `path` so that the target is either the old file or the
// whole new one: a temporary file beside the target, fsync, rename over it,
// fsync of the folder. The old file's mode is kept; a symbolic link is
// written through. A read-only target (ReadOnlyFile) is refused, though its
// folder would let a rename replace it. On failure the target is untouched
// and `error` says which file and why, in Japanese. The temporary file is
// named after the target with TempFileMark() and six characters; a
// successful write removes such files that killed saves of the same target
// left behind.
bool WriteFileAtomic(const std::string& path, const std::string& bytes,
                     std::string* error = nullptr);

std::string TempFileMark();

// Whether the file at `path` must not be overwritten: no write bit in its
// mode (judged by the bits, so that the same holds for root), or no write
// access. A missing name is not read-only; a folder is left to the caller.
bool ReadOnlyFile(const std::string& path);

// The same for scratch files of the work folder, which a calculation
// rewrites whole and the next run recomputes, and which no other program
// reads: written over in place (no temporary copy, no rename, no fsync),
// cut to the new length, mode 0644. A name that is no plain file of its own
// (a symbolic link, a second name of another file, a pipe) or one the user
// made read-only is replaced by a rename as before, never written through.
// A failed write leaves an empty file and says why.
bool WriteScratchFile(const std::string& path, const std::string& bytes,
                      std::string* error = nullptr);

// A copy of a file written as WriteFileAtomic writes.
bool CopyFileAtomic(const std::string& from, const std::string& to, std::string* error = nullptr);

// No line of a file the program writes is longer (the longest, an axis or
// auxiliary-line list of the most axes a file may hold, stays well below):
// readers refuse a longer line before they split it into fields.
inline constexpr std::size_t kMaxTextLine = 1u << 20;

// Reads a whole file; refuses files larger than maxBytes before reading.
bool ReadFileAll(const std::string& path, std::string& out, std::string* error = nullptr,
                 std::size_t maxBytes = 256u * 1024u * 1024u);

// Why a name cannot be read as a file: a folder, a pipe or device, or
// nothing there.
std::string NotReadableText(const std::string& path);

// Why a file operation failed, in Japanese, from an errno value.
std::string FileErrorReason(int err);

// The number (from 1) of the first line longer than maxLine bytes, lines
// counted as SplitLines counts them; 0 when there is none. Cheap enough to
// run on the raw bytes before anything is converted or split.
std::size_t LongLineNumber(const std::string& text, std::size_t maxLine = kMaxTextLine);

// Splits file text into lines at CR LF, LF or CR (no terminators kept).
void SplitLines(const std::string& text, std::vector<std::string>& lines);

}  // namespace zel
