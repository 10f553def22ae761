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
// Rounded to 3 decimals, halves to even: how results are compared.
inline double R3(double v) { return RoundHalfEven(v, 3); }

}  // namespace zel::walltext
