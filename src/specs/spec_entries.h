// The entry fields of the specification editors as plain texts: their
// conversion into the cells of an entry row and the entry checks.
#pragma once

#include <string>
#include <vector>

namespace zel {

// Bearing-wall entry as its fields hold it.
struct BraceEntryFields {
    std::string mark;    // short name
    std::string value;   // wall multiplier
    std::string kubun;   // brace kind code
    std::string houkou;  // brace direction code
    std::string board0;  // outside board code
    std::string board1;  // inside board code
    std::string siyou;   // specification, may hold line breaks
};

// Cells 1..6: name, multiplier as typed, kind, direction, boards (outside +
// inside × 10 as a number), specification.
std::vector<std::string> BraceCells(const BraceEntryFields& f);
// The first failing entry check, empty when all pass.
std::string BraceEntryRefusal(const BraceEntryFields& f);
// Whether a multiplier text may leave its field: above 0, at most 7.
bool BraceValueAccepted(const std::string& text);
// Whether a short name fits: at most 4 bytes of the Japanese code page.
bool BraceMarkAccepted(const std::string& text);

// Quasi-bearing-wall entry as its fields hold it.
struct HinBraceEntryFields {
    std::string mark;
    std::string value;  // base multiplier
    std::string kubun;  // material class 0..4
    std::string siyou;
    std::string wh;  // opening height (m)
    std::string bh;  // base height (m)
    std::string oh;  // inner height between horizontal members (m)
};

// Cells 1..7, the texts as typed.
std::vector<std::string> HinBraceCells(const HinBraceEntryFields& f);
std::string HinBraceEntryRefusal(const HinBraceEntryFields& f);
// The base and inner heights together: both omitted (0 or below) or both
// given with the inner height not below the base height. The refusal, or
// empty.
std::string HinBraceHeightRefusal(const std::string& bh, const std::string& oh);

}  // namespace zel
