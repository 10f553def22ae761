// The number rules of the old platform, in one place: floor and truncation,
// rounding halves to even, leading-number reading, format patterns and the
// shortest text of a value. Nobody writes their own.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace zel {

// Int: the greatest whole number not above x.
double Int(double x);
// Fix: x with its fraction dropped (towards zero).
double Fix(double x);

namespace numrules_detail {
// Powers of ten that a double holds exactly.
inline constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// Every case the inline routine leaves: other decimals, no finite value,
// and scaled values too large to have a fraction.
double RoundHalfEvenRest(double x, int decimals);
}  // namespace numrules_detail

// Rounding to n decimals with halves to even (the platform's Round(x, n)).
// Inline: the geometry rounds on every comparison. Below 2^51 the sum with
// 1.5 * 2^52 lies in [2^52, 2^53), where doubles are whole numbers one
// apart, so the addition itself rounds the scaled value, halves to even and
// either sign alike; taking 1.5 * 2^52 away again is exact. A result of 0
// comes out as +0, and any other whole number divided by at most 10^15
// stays away from 0. The result is the same, bit for bit, as floor,
// fraction and parity give it.
inline double RoundHalfEven(double x, int decimals = 0) {
    if (decimals >= 0 && decimals < 16) {
        const double scale = numrules_detail::kTens[decimals];
        const double v = x * scale;
        if (std::fabs(v) < 0x1p51)  // also false for a NaN
            return ((v + 0x1.8p52) - 0x1.8p52) / scale;
    }
    return numrules_detail::RoundHalfEvenRest(x, decimals);
}
// The same for a value worked out in double from decimal quantities (plan
// lengths held to 0.1 mm, whole newtons) that is exact at `exact` decimals:
// taken there first, far above the double's own error, and then rounded, so
// that a decimal half rounds as the half it is. 73.71 / 5.46 is 13.5 and
// rounds to 14, where its double, 13.499999999999998, gives 13.
double RoundHalfEvenDecimal(double x, int decimals, int exact);

inline float RoundHalfEvenF(float x, int decimals = 0) {
    return static_cast<float>(RoundHalfEven(static_cast<double>(x), decimals));
}
// Whether RoundHalfEven(x, decimals) is 0 (and so RoundHalfEvenF of a
// single x), for every x: whether x times 10^n is at most a half. A whole
// number other than 0 divided by at most 10^15 stays far from 0, also as
// a single, so the division need not be made; the comparisons of the
// geometry ask this on every test.
inline bool RoundsToZero(double x, int decimals) {
    if (decimals >= 0 && decimals < 16)
        return std::fabs(x * numrules_detail::kTens[decimals]) <= 0.5;
    return RoundHalfEven(x, decimals) == 0.0;
}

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

// How many texts of a number that is not finite ("Infinity", "NaN") the
// formatting above has made on this thread: a writer of a file compares it
// before and after, so that no file holds a number its reader refuses.
uint64_t NonFiniteTexts();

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

// Whether a text (blanks around it allowed) spells a value that is not
// finite as C's number readings take it: nan, inf or infinity, any case,
// with a sign or not.
bool SpellsNonFinite(std::string_view text);
// Whether a text is a number no field of a file holds: such a spelling, a
// number beyond every range (1e400), or the leading number of the text
// beyond the range of a single (1e39).
bool BeyondSingle(std::string_view text);

}  // namespace zel
