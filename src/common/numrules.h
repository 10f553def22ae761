// The number rules of the old platform, in one place: floor and truncation,
// rounding halves to even, leading-number reading, format patterns and the
// shortest text of a value. Nobody writes their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zel {

// Int: the greatest whole number not above x.
double Int(double x);
// Fix: x with its fraction dropped (towards zero).
double Fix(double x);

// Rounding to n decimals with halves to even (the platform's Round(x, n)).
double RoundHalfEven(double x, int decimals = 0);
float RoundHalfEvenF(float x, int decimals = 0);

// CInt / CLng: halves to even; throws std::overflow_error outside the range.
int16_t CInt(double x);
int32_t CLng(double x);
// CSng: the nearest single; throws std::overflow_error when it is not finite.
float CSng(double x);

// Val: the leading number of a text (blanks, tabs and line feeds inside are
// skipped, "&H"/"&O" prefixes read as hex/octal); 0 when there is none.
double Val(std::string_view text);

// Format(value, pattern) for the numeric patterns in use: "0", "0.000",
// "#,##0", "#,##0.00", "#0.0", "0.00E+0", "0%"... Halves are rounded away
// from zero on the decimal digits of the value, as the platform does.
std::string FormatNumber(double value, std::string_view pattern);

// Shortest general text of a single-precision value: at most seven
// significant digits, "." as decimal point, exponent as "1E-05"/"1.5E+07".
std::string ShortestText(float value);
// The same text appended to out (no string of its own: writers of many
// numbers use it).
void AppendShortestText(std::string& out, float value);
// The same for a double with at most fifteen significant digits.
std::string ShortestTextD(double value);
// The platform's Str of a single: the shortest text with a leading blank
// for a value that is not negative (" 1", "-0.5").
std::string StrText(float value);

// CBool of a stored switch: "True"/"False" in any letter case, otherwise a
// number (non-zero is true; no number reads false).
bool CBool(std::string_view text);

// Tests whether a text is a number as the platform's IsNumeric would say.
bool IsNumeric(std::string_view text);

}  // namespace zel
