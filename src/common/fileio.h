// The one way the program writes a file, and a bounded whole-file read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zel {

// Writes `bytes` to `path` so that the target is either the old file or the
// whole new one: a temporary file beside the target, fsync, rename over it,
// fsync of the folder. The old file's mode is kept; a symbolic link is
// written through. On failure the target is untouched and `error` says which
// file and why, in Japanese.
bool WriteFileAtomic(const std::string& path, const std::string& bytes,
                     std::string* error = nullptr);

// Reads a whole file; refuses files larger than maxBytes before reading.
bool ReadFileAll(const std::string& path, std::string& out, std::string* error = nullptr,
                 std::size_t maxBytes = 256u * 1024u * 1024u);

// Why a file operation failed, in Japanese, from an errno value.
std::string FileErrorReason(int err);

// Splits file text into lines at CR LF, LF or CR (no terminators kept).
void SplitLines(const std::string& text, std::vector<std::string>& lines);

}  // namespace zel
