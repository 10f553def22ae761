// Reading the text of a specification list file: the whole file as UTF-8
// and the entry lines between its data marker and "EOF". Shared by the
// readers of every list file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

struct EntryLines {
    std::vector<std::string> lines;  // between "[Data]" and "EOF", in file order
    std::vector<int32_t> lineNo;     // their line numbers in the file
};

// ASCII letters in upper case, other bytes as they are.
std::string AsciiUpper(std::string_view text);
// The first line of a text (without its line end).
std::string_view FirstLine(std::string_view text);
// The file's bytes as UTF-8 text; false with the reason, naming the file.
bool ReadListText(const std::string& path, std::string& text, std::string& error);
// The entry lines of a list file: every line after the data marker (any
// letter case) up to "EOF" or the end of the file, empty ones included.
// More entries than a list can number are refused before any is kept.
bool ReadEntryLines(const std::string& path, const std::string& text, EntryLines& out,
                    std::string& error);

}  // namespace zel
