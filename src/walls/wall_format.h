// Number and blank helpers of the wall analysis' fixed-pitch texts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "common/numrules.h"

namespace zel::walltext {

inline constexpr const char* kCrLf = "\r\n";
inline constexpr const char* kErrCaption = "エラーメッセージ";

inline std::string F0(double v) { return FormatNumber(v, "0"); }
inline std::string F2(double v) { return FormatNumber(v, "0.00"); }
inline std::string F3(double v) { return FormatNumber(v, "0.000"); }
inline std::string Blanks(int n) { return std::string(static_cast<size_t>(std::max(n, 0)), ' '); }
inline std::string ReplaceAll(std::string t, const std::string& from, const std::string& to) {
    for (size_t at = t.find(from); at != std::string::npos; at = t.find(from, at + to.size()))
        t.replace(at, from.size(), to);
    return t;
}
// Without the blanks at either end.
inline std::string TrimBlanks(const std::string& t) {
    const size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}
// Rounded to 3 decimals, halves to even: how results are compared.
inline double R3(double v) { return RoundHalfEven(v, 3); }

}  // namespace zel::walltext
