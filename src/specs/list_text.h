// Reading the text of a specification list file: the whole file as UTF-8
// and the entry lines between its data marker and "EOF". Shared by the
// readers of every list file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/fileio.h"

namespace zel {

// The longest line of a list file, in its bytes: the project file stores each
// entry behind its key on one line, and its reader refuses a line longer than
// kMaxTextLine.
inline constexpr std::size_t kMaxListLine = kMaxTextLine - 64;

struct EntryLines {
    std::vector<std::string> lines;  // between "[Data]" and "EOF", in file order
    std::vector<int32_t> lineNo;     // their line numbers in the file
};

// ASCII letters in upper case, other bytes as they are.
std::string AsciiUpper(std::string_view text);
// The first line of a text (without its line end).
std::string_view FirstLine(std::string_view text);
// The file's bytes as UTF-8 text; false with the reason, naming the file
// (also for a line longer than kMaxListLine).
bool ReadListText(const std::string& path, std::string& text, std::string& error);
// The entry lines of a list file: every line after the data marker (any
// letter case, blanks after it allowed) up to "EOF" or the end of the file,
// empty ones included. With `memoLine` line 2 is the file's memo, whatever it
// holds, and the marker is looked for from line 3. More entries than a list
// can number are refused before any is kept.
bool ReadEntryLines(const std::string& path, const std::string& text, EntryLines& out,
                    std::string& error, bool memoLine = true);
// Line 2 of a list file, whole: the editors write the memo there without a key.
std::string ListMemoLine(std::string_view text);
// The field text of an entry when it holds a number its field cannot take
// (a value beyond a single-precision number, or beyond 16 bits for a code).
bool FloatFieldOverflows(const std::string& field);
bool CodeFieldOverflows(const std::string& field);

}  // namespace zel
