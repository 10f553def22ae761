// Small operations many dialogs and readers share: the tag and memo lines
// at the head of a data file, the member-use names, the numeric-input and
// comma-key checks, the smallest value of a list, the rewrapping of formula
// text for the report, and paths relative to the program folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zel {

// The line breaks of a memo, note or other multi-line text stored on one
// line of a data or project file: each becomes this mark.
inline constexpr const char* kLineBreakMark = "`";

// Reads up to `count` lines from the head of a file (CR LF, LF or CR ends a
// line), as bytes. False when the file cannot be opened or read.
bool ReadHeadLines(const std::string& path, std::size_t count, std::vector<std::string>& lines);

// The key of line 1 (before its first "=", or the whole line), trimmed and
// upper-cased; memo receives line 2 (after its first "=", trimmed, when it
// has one). Throws std::runtime_error for a missing or unreadable file, or
// one without two lines.
std::string FileTypeGet(const std::string& path, std::string& memo);

// 1 "土台", 2 "柱", 3 "梁", 4 "根太", 5 "垂木", 6 "母屋"; otherwise empty.
std::string BuiKindName(int category);

// 0 when the text is a number within the limits, -1 after telling the user
// why not. Without a lower bound only the number test is made.
int InputNumCheck(const std::string& text, std::optional<double> lower = std::nullopt,
                  std::optional<double> upper = std::nullopt,
                  std::optional<double> forbidden = std::nullopt);

// Drops the comma key (sets it to 0) after telling the user; returns the key.
int CommaKeyCheck(int& keyAscii);

// Shows the text in the answer window under the caption, modal; returns
// the text.
std::string AnsShow(const std::string& caption, const std::string& text);

// The smallest value of the list; 1E+10 when none is smaller.
double VarArrayMin(const std::vector<double>& values);

// A multi-line formula text rewrapped at `width` characters for the report.
std::string LineWrapText(const std::string& text, int width);
// One long line broken before its operators.
std::string FormulaLineBreak(const std::string& line, int width);

// A path below the program folder written as "..\rest" (folders parted by
// "\"), and back. The forms "../rest" and "..rest" are read too.
std::string FullPathToRel(const std::string& path);
std::string RelPathToFull(const std::string& path);

}  // namespace zel
