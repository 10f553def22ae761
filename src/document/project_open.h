// Opening a whole project file, and reading one as lines.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/line_views.h"

namespace zel {

// Reads a project or settings file whole into a new document and makes it
// the open one; on any failure says why (Japanese) and leaves the open
// project, the model and the application type as they were. The file is
// read as application type readAs (1..4), or as its tag says for 0. -1
// opened, 0 not.
int16_t ProjectOpenFile(const std::string& path, int16_t readAs = 0);
// The same read for a caller that holds the open project itself (a copy
// of ProjectGlobals) and puts it back when the read fails: a failed read
// keeps the open document but leaves the model, the application type and
// the other globals as far as it got.
int16_t ProjectReadIn(const std::string& path, int16_t readAs = 0);

// The file as UTF-8 lines; false (nothing read, `error` says why) when it
// cannot be read, is cut inside a line, is not CP932 text or holds a line
// longer than kMaxTextLine.
bool ProjectFileLines(const std::string& path, std::vector<std::string>& lines, std::string* error);
// One reading of a project file: its bytes, the UTF-8 text of the lines
// before its closing ASCII lines, and the lines of the whole file (views into
// that text and into the bytes, which hold the closing lines as they are).
struct ProjectFileText {
    std::string bytes;
    std::string text;
    std::vector<std::string_view> lines;
    ProjectFileText() = default;
    ProjectFileText(const ProjectFileText&) = delete;
    ProjectFileText& operator=(const ProjectFileText&) = delete;
};
// The same lines without a copy of them: null when ProjectFileLines would
// fail. While a whole-project open runs, all its readers share one reading
// of the file.
std::shared_ptr<const ProjectFileText> ProjectFileShared(const std::string& path,
                                                         std::string* error);

// Record lines of the member part ("COLM-F =...") belong to its own reader;
// the general and calculation readers pass them over at once.
inline bool IsMemberRecordKey(std::string_view key) {
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
    return key.size() > 2 && key.substr(key.size() - 2) == "-F";
}

// Past the run of member record lines that starts at line n, whose '=' is
// at eq: the lines after it that begin with the same text up to that '='
// hold the same key. Runs are thousands of lines long.
inline size_t MemberRecordRunEnd(const std::vector<std::string_view>& lines, size_t n, size_t eq) {
    const std::string_view head = lines[n].substr(0, eq + 1);
    size_t m = n + 1;
    if (head.size() == 8) {
        // A head of eight bytes ("COLM-F =", as the save writes most of
        // them) compared as one word.
        uint64_t h;
        std::memcpy(&h, head.data(), 8);
        for (; m < lines.size() && lines[m].size() >= 8; ++m) {
            uint64_t w;
            std::memcpy(&w, lines[m].data(), 8);
            if (w != h) break;
        }
        return m;
    }
    while (m < lines.size() && LineStartsWith(lines[m], head)) ++m;
    return m;
}

}  // namespace zel
