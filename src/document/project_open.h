// Opening a whole project file, and reading one as lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// Reads a project or settings file whole into a new document and makes it
// the open one; on any failure says why (Japanese) and leaves the open
// project, the model and the application type as they were. -1 opened, 0 not.
int16_t ProjectOpenFile(const std::string& path);

// The file as UTF-8 lines; false (nothing read, `error` says why) when it
// cannot be read, is cut inside a line, is not CP932 text or holds a line
// longer than kMaxTextLine.
bool ProjectFileLines(const std::string& path, std::vector<std::string>& lines, std::string* error);

}  // namespace zel
