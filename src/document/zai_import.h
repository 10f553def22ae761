// Import of wall-quantity files in the older ".zai" format (a free list of
// values without keys) and of the member part of a project or settings file.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// Reads a ".zai" file into a freshly reset model: a positive number on
// success, -1 when reading failed, 0 when the file does not exist. A file
// may end after any value; what follows keeps its reset value. On failure
// the model is left empty, the general items as they were, and error names
// the line and why.
int32_t ZaiFileRead(const std::string& path, std::string* error = nullptr);

// Reads the member part of a project or settings file (zah, vqh, hai, vqi)
// or a ".zai" file into the model and makes the path the project's file;
// an empty path asks for a ".zai" file. -1 on success, 0 otherwise.
int16_t OldDataImport(const std::string& path, std::string* error = nullptr);

// Empty path: -1 at once. Read switch -1: imports the file first and, when
// that fails, says "データの読み込みに失敗しました。" and returns 0. Then the
// path becomes the document's file name; -1.
int16_t ProjectFileNameSet(const std::string& path, int16_t readSwitch);

}  // namespace zel
