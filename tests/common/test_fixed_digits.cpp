// Fixed-digit texts ("0.000", "####", "#,##0"...) are made for every number
// of the breakdown work files and of the report: where a double gives the
// digits, they are worked out without the decimal conversion. Over every
// kind of value the work files and the report hold (whole numbers, floats,
// halves and the values either side of them, negatives, large and small
// magnitudes) and every pattern in use, the texts are those of the
// conversion through the 15-digit decimal form as it was.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/numrules.h"

namespace zel {
namespace {

// ---- the conversion as it was

// Decimal digits of |v| rounded half away from zero at `decimals` places,
// taken from the value's 15-digit decimal form as the platform does.
std::string FormerFixedDigits(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    // mantissa digits and exponent
    std::string m;
    for (const char* p = buf; *p && *p != 'e'; ++p)
        if (*p != '.') m.push_back(*p);
    const int exp = std::atoi(std::strchr(buf, 'e') + 1);
    // value = 0.m * 10^(exp+1)
    int intLen = exp + 1;
    std::string digits;
    if (intLen <= 0) {
        digits = std::string(static_cast<size_t>(-intLen), '0') + m;
        intLen = 0;
    } else {
        digits = m;
        if (static_cast<int>(digits.size()) < intLen) digits.append(intLen - digits.size(), '0');
    }
    const int keep = intLen + decimals;
    if (static_cast<int>(digits.size()) < keep) digits.append(keep - digits.size(), '0');
    bool up = static_cast<int>(digits.size()) > keep && digits[keep] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
        int k = keep - 1;
        while (k >= 0 && digits[k] == '9') digits[k--] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            digits.insert(digits.begin(), '1');
            ++intLen;
        }
    }
    std::string ip = digits.substr(0, static_cast<size_t>(intLen));
    const std::string fp = digits.substr(static_cast<size_t>(intLen));
    size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? "" : ip.substr(nz);
    return ip + "." + fp;
}

std::string FormerGroup(const std::string& ip) {
    std::string out;
    const int n = static_cast<int>(ip.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(ip[i]);
        const int rest = n - i - 1;
        if (rest > 0 && rest % 3 == 0) out.push_back(',');
    }
    return out;
}

std::string FormerFormatSection(double value, std::string_view pat) {
    // literal prefix/suffix around the numeric part
    const size_t first = pat.find_first_of("0#.,");
    if (first == std::string_view::npos) return std::string(pat);
    size_t last = pat.find_last_of("0#.,");
    for (size_t k = first; k + 1 < pat.size(); ++k) {
        if ((pat[k] == 'E' || pat[k] == 'e') && (pat[k + 1] == '+' || pat[k + 1] == '-')) {
            last = k - 1;
            break;
        }
    }
    std::string suffix(pat.substr(last + 1));
    std::string prefix(pat.substr(0, first));
    std::string_view num = pat.substr(first, last - first + 1);
    bool percent = suffix.find('%') != std::string::npos || prefix.find('%') != std::string::npos;
    if (percent) value *= 100.0;

    // scientific
    const size_t epos = suffix.find_first_of("Ee");
    if (epos == 0 && suffix.size() >= 2 && (suffix[1] == '+' || suffix[1] == '-')) {
        const size_t dot = num.find('.');
        const int decimals =
            dot == std::string_view::npos ? 0 : static_cast<int>(num.size() - dot - 1);
        int expDigits = 0;
        size_t k = 2;
        while (k < suffix.size() && (suffix[k] == '0' || suffix[k] == '#')) {
            ++expDigits;
            ++k;
        }
        const bool plus = suffix[1] == '+';
        const std::string tail = suffix.substr(k);
        int exp = 0;
        double a = std::fabs(value);
        if (a != 0.0) exp = static_cast<int>(std::floor(std::log10(a)));
        std::string mant = FormerFixedDigits(a / std::pow(10.0, exp), decimals);
        if (mant.rfind("10.", 0) == 0) {
            ++exp;
            mant = FormerFixedDigits(a / std::pow(10.0, exp), decimals);
        }
        if (mant[0] == '.') mant.insert(mant.begin(), '0');
        if (decimals == 0) mant.pop_back();
        std::string e = std::to_string(std::abs(exp));
        if (static_cast<int>(e.size()) < expDigits) e.insert(0, expDigits - e.size(), '0');
        std::string sign = exp < 0 ? "-" : (plus ? "+" : "");
        return (value < 0 ? "-" : "") + prefix + mant + std::string(1, suffix[0]) + sign + e + tail;
    }

    const size_t dot = num.find('.');
    std::string_view ipat = num.substr(0, dot);
    std::string_view fpat =
        dot == std::string_view::npos ? std::string_view{} : num.substr(dot + 1);
    const bool grouping = ipat.find(',') != std::string_view::npos;
    int minInt = 0;
    for (char c : ipat) minInt += c == '0';
    int minFrac = 0, maxFrac = 0;
    for (char c : fpat) {
        if (c == '0')
            ++minFrac, ++maxFrac;
        else if (c == '#')
            ++maxFrac;
    }
    std::string d = FormerFixedDigits(value, maxFrac);
    const size_t p = d.find('.');
    std::string ip = d.substr(0, p);
    std::string fp = d.substr(p + 1);
    while (static_cast<int>(fp.size()) > minFrac && !fp.empty() && fp.back() == '0') fp.pop_back();
    if (static_cast<int>(ip.size()) < minInt) ip.insert(0, minInt - ip.size(), '0');
    if (grouping) ip = FormerGroup(ip);
    const bool zero = ip.find_first_not_of("0,") == std::string::npos &&
                      fp.find_first_not_of('0') == std::string::npos;
    std::string out = ip;
    if (dot != std::string_view::npos && (!fp.empty() || fpat.empty())) out += "." + fp;
    if (dot != std::string_view::npos && fp.empty() && !fpat.empty()) out += ".";
    if (out.empty()) out = "";
    const bool neg = value < 0 && !zero;
    return (neg ? "-" : "") + prefix + out + suffix;
}

std::string FormerFormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value))
        return value != value ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    if (pattern.empty()) return ShortestTextD(value);
    // sections: positive;negative;zero
    const size_t semi = pattern.find(';');
    if (semi != std::string_view::npos) {
        std::string_view pos = pattern.substr(0, semi);
        std::string_view rest = pattern.substr(semi + 1);
        const size_t semi2 = rest.find(';');
        std::string_view neg = rest.substr(0, semi2);
        if (value < 0 && !neg.empty()) return FormerFormatSection(-value, neg);
        if (value == 0 && semi2 != std::string_view::npos)
            return FormerFormatSection(0, rest.substr(semi2 + 1));
        return FormerFormatSection(value, pos);
    }
    return FormerFormatSection(value, pattern);
}

// ---- the values

std::vector<double> FixedDigitValues() {
    std::vector<double> v;
    std::mt19937_64 rng(17503);
    // Whole numbers: forces, weights and counts of every size.
    for (int i = 0; i <= 5000; ++i) v.push_back(i);
    for (int i = 0; i < 3000; ++i) {
        v.push_back(static_cast<double>(static_cast<int32_t>(rng())));
        v.push_back(static_cast<double>(rng() % 100000000000000000ull));
    }
    // Floats as the work files hold them: lengths of plan copies, loads.
    std::uniform_int_distribution<uint32_t> bits(0, 0x7f7fffffu);
    for (int i = 0; i < 3000; ++i) {
        v.push_back(0.91f * static_cast<float>(i % 97) + 0.455f);
        v.push_back(static_cast<float>(i) * 0.001f);
        v.push_back(static_cast<float>(i) / 7.0f);
        float f;
        const uint32_t b = bits(rng);
        std::memcpy(&f, &b, sizeof f);
        v.push_back(f);
    }
    // Halves at every place up to six decimals, exactly and either side,
    // as floats and as doubles; and decimals of one to nine digits.
    for (int places = 0; places <= 6; ++places) {
        const double unit = std::pow(10.0, -places);
        for (int i = 0; i < 500; ++i) {
            const double k = static_cast<double>(rng() % 200000);
            const double h = (k + 0.5) * unit;
            for (double x :
                 {h, std::nextafter(h, 0.0), std::nextafter(h, 1e300),
                  static_cast<double>(static_cast<float>(h)), h + 1e-15 * h, h - 1e-15 * h,
                  h + 5e-15 * h, h - 5e-15 * h, h + 1e-10 * unit, h - 1e-10 * unit, k * unit,
                  // just outside the band the quick route leaves alone
                  h + 1.01e-4 * unit, h - 1.01e-4 * unit})
                v.push_back(x);
        }
    }
    for (int digits = 1; digits <= 9; ++digits)
        for (int places = -12; places <= 12; ++places)
            for (int i = 0; i < 40; ++i) {
                const double d =
                    static_cast<double>(rng() % static_cast<uint64_t>(std::pow(10, digits)));
                v.push_back(d * std::pow(10.0, -places));
            }
    // Magnitudes and the edges of the quick route (10^9 after scaling).
    for (int e = -30; e <= 30; ++e) {
        const double p = std::pow(10.0, e);
        for (double q : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), 0.5 * p, 9.9995 * p,
                         999999999.5 * p, 999999999.4999 * p})
            v.push_back(q);
    }
    for (double d : {0.0, -0.0, DBL_MIN, DBL_MAX, DBL_TRUE_MIN, DBL_EPSILON, 1e9, 1e9 - 0.5,
                     999999.9995, 999999.9994999, 0.0005, 0.0004999999, 2.5, 3.5, 0.125, 0.0625})
        v.push_back(d);
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) v.push_back(-v[i]);
    return v;
}

TEST(FixedDigitsTest, TextsAreTheFormerTextsForEveryPatternAndValue) {
    const char* const patterns[] = {"####",     "###0",      "##",
                                    "###",      "0",         "0.0",
                                    "0.00",     "0.000",     "0.0000",
                                    "#0.0",     "#0.00",     "#,##0",
                                    "#,##0.00", "0.00E+0",   "0.000E+00",
                                    "0%",       "0.0%",      "#.###",
                                    "00.00",    "0.000000",  "0.00;-0.00;zero",
                                    "0;(0)",    "0.0000000", "000000000000000000000000",
                                    "0."};
    int differing = 0;
    for (const double d : FixedDigitValues()) {
        for (const char* p : patterns) {
            // The former conversion read past its text on a percentage
            // beyond the largest double (see PercentPastTheLargestDoubleAndTheSmallestDoubles).
            if (std::strchr(p, '%') && !std::isfinite(d * 100)) continue;
            // ... and on a value whose power of ten is not a normal double.
            if (std::strchr(p, 'E') && d != 0 && std::fabs(d) < 1e-300) continue;
            const std::string want = FormerFormatNumber(d, p);
            const std::string got = FormatNumber(d, p);
            if (got != want && ++differing <= 20) {
                char at[64];
                std::snprintf(at, sizeof at, "%.17g", d);
                ADD_FAILURE() << at << " \"" << p << "\": \"" << got << "\", former \"" << want
                              << "\"";
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

// Ties are rounded away from zero on the decimal digits, as the texts of
// the files have always had them.
TEST(FixedDigitsTest, HalvesAwayFromZero) {
    struct Case {
        double v;
        const char* pattern;
        const char* want;
    } cases[] = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.0005, "0.000", "0.001"},
        {1.0005, "0.000", "1.001"},
        {-0.0004, "0.000", "0.000"},
        {1234.5, "####", "1235"},
        {0.5, "###0", "1"},
        {0.4, "###0", "0"},
        {0.4, "####", ""},
        {1.2345f, "0.000", "1.235"},
        {9999.9995, "0.000", "10000.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.v, c.pattern), c.want) << c.v;
}

// A percentage of a value beyond a hundredth of the largest double used to
// crash the conversion; it is the infinity text FormatNumber gives.
// The exponent form of a value below 1e-300 did too; it has its digits.
TEST(FixedDigitsTest, PercentPastTheLargestDoubleAndTheSmallestDoubles) {
    EXPECT_EQ(FormatNumber(DBL_MAX, "0%"), "Infinity");
    EXPECT_EQ(FormatNumber(-DBL_MAX, "0.0%"), "-Infinity");
    EXPECT_EQ(FormatNumber(DBL_MAX / 1000, "0%").size(), 309u);
    // So did the exponent form of the smallest doubles.
    EXPECT_EQ(FormatNumber(DBL_TRUE_MIN, "0.00E+0"), "4.94E-324");
    EXPECT_EQ(FormatNumber(-2.5e-310, "0.0E+00"), "-2.5E-310");
    EXPECT_EQ(FormatNumber(2.5e-300, "0.0E+00"), "2.5E-300");
}

}  // namespace
}  // namespace zel
