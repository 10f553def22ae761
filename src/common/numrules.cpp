#include "common/numrules.h"
#include "common/plain_decimal.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "common/shortest_chars.h"

namespace zel {

namespace {
// Texts made of numbers that are not finite (NonFiniteTexts).
thread_local constinit uint64_t tNonFinite = 0;
}  // namespace

double Int(double x) { return std::floor(x); }

double Fix(double x) { return std::trunc(x); }

namespace {
using numrules_detail::kTens;
// pow() costs more than the rounding itself.
double TenTo(int n) { return n >= 0 && n < 16 ? kTens[n] : std::pow(10.0, n); }
}  // namespace

double numrules_detail::RoundHalfEvenRest(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    const double scale = TenTo(decimals);
    const double v = x * scale;
    if (!std::isfinite(v)) return x;
    const double r = v - std::floor(v);
    double base = std::floor(v);
    if (r > 0.5 || (r == 0.5 && std::fmod(base, 2.0) != 0.0)) base += 1.0;
    const double out = base / scale;
    return out == 0.0 ? 0.0 : out;
}

double RoundHalfEvenDecimal(double x, int decimals, int exact) {
    if (!(decimals >= 0 && decimals <= exact && exact < 16) || !std::isfinite(x))
        return RoundHalfEven(x, decimals);
    // Whole units of the exact decimals; a quotient by a power of ten is a
    // half exactly when it is one in decimals, since a half is a double.
    const double units = RoundHalfEven(x * numrules_detail::kTens[exact]);
    if (!(std::fabs(units) < 0x1p52)) return RoundHalfEven(x, decimals);
    const double whole = RoundHalfEven(units / numrules_detail::kTens[exact - decimals]);
    const double out = whole / numrules_detail::kTens[decimals];
    return out == 0.0 ? 0.0 : out;
}

int16_t CInt(double x) {
    const double r = RoundHalfEven(x, 0);
    if (!(r >= -32768.0 && r <= 32767.0)) throw std::overflow_error("CInt overflow");
    return static_cast<int16_t>(r);
}

int32_t CLng(double x) {
    const double r = RoundHalfEven(x, 0);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw std::overflow_error("CLng overflow");
    return static_cast<int32_t>(r);
}

float CSng(double x) {
    const float r = static_cast<float>(x);
    if (!std::isfinite(r)) throw std::overflow_error("CSng overflow");
    return r;
}

PlainDecimal ReadPlainDecimal(std::string_view t, double& value) {
    if (t.empty() || t.size() > 24) return PlainDecimal::kNot;
    size_t i = t[0] == '+' || t[0] == '-' ? 1 : 0;
    uint64_t n = 0;
    size_t digits = 0, after = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            n = n * 10 + static_cast<uint64_t>(c - '0');
            ++digits;
            after += point;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return PlainDecimal::kNot;
        }
    }
    if (digits == 0) return PlainDecimal::kNot;
    if (digits > 15) return PlainDecimal::kLong;
    value = static_cast<double>(n) / kTens[after];
    if (t[0] == '-') value = -value;
    return PlainDecimal::kRead;
}

double Val(std::string_view text) {
    // A plain decimal, the most of what is read, without the copy below.
    {
        size_t i = 0, n = text.size();
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        while (i < n && blank(text[i])) ++i;
        while (n > i && blank(text[n - 1])) --n;
        double v = 0;
        if (ReadPlainDecimal(text.substr(i, n - i), v) == PlainDecimal::kRead) return v;
    }
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s.push_back(c);
    if (s.size() >= 2 && s[0] == '&') {
        const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        const int base = k == 'H' ? 16 : k == 'O' ? 8 : 0;
        if (base == 0) return 0.0;
        long long v = 0;
        size_t i = 2;
        for (; i < s.size(); ++i) {
            const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
            int d = -1;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (base == 16 && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            if (d < 0 || d >= base) break;
            v = v * base + d;
            if (v > 0xFFFFFFFFLL) break;
        }
        return static_cast<double>(v);
    }
    // sign, digits, point, digits, exponent (E or D)
    size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        num.push_back(s[i++]);
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        num.push_back(s[i++]);
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            num.push_back(s[i++]);
            digits = true;
        }
    }
    if (!digits) return 0.0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
        bool ed = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            exp.push_back(s[j++]);
            ed = true;
        }
        if (ed) num += exp;
    }
    const double v = std::strtod(num.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

namespace {

// |v| * 10^decimals rounded half away from zero as FixedDigits rounds it,
// worked out in a double where that gives the same digits: the product
// below 10^9 and not within 10^-4 of a half. There the product is off by
// less than 2 * 10^-7 and the 15-digit form moves the value by less than
// 10^-5, so neither carries it across the half that decides the last
// digit. False where the decimal form must decide.
bool QuickRound(double v, int decimals, uint64_t& r) {
    if (decimals < 0 || decimals > 6) return false;
    const double s = std::fabs(v) * kTens[decimals];
    if (!(s < 1e9)) return false;
    const double whole = std::floor(s);
    const double frac = s - whole;
    if (std::fabs(frac - 0.5) < 1e-4) return false;
    r = static_cast<uint64_t>(whole) + (frac > 0.5 ? 1u : 0u);
    return true;
}

// The text of a rounded value r of `decimals` places, its whole part at
// least minInt digits (with zeros before), written backwards from end.
char* PlacesText(uint64_t r, int decimals, int minInt, char* end) {
    const uint64_t unit = static_cast<uint64_t>(kTens[decimals]);
    uint64_t ip = r / unit, fp = r % unit;
    char* p = end;
    for (int k = 0; k < decimals; ++k) {
        *--p = static_cast<char>('0' + fp % 10);
        fp /= 10;
    }
    if (decimals > 0) *--p = '.';
    int digits = 0;
    for (; ip != 0; ip /= 10, ++digits) *--p = static_cast<char>('0' + ip % 10);
    for (; digits < minInt; ++digits) *--p = '0';
    return p;
}

// Decimal digits of |v| rounded half away from zero at `decimals` places,
// taken from the value's 15-digit decimal form as the platform does.
std::string FixedDigits(double v, int decimals) {
    if (uint64_t r = 0; QuickRound(v, decimals, r)) {
        char buf[48];
        char* end = buf + sizeof buf;
        char* p = PlacesText(r, decimals, 0, end);
        // FixedDigits keeps the point also when no decimals follow.
        return decimals == 0 ? std::string(p, end) + "." : std::string(p, end);
    }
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

std::string Group(const std::string& ip) {
    std::string out;
    const int n = static_cast<int>(ip.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(ip[i]);
        const int rest = n - i - 1;
        if (rest > 0 && rest % 3 == 0) out.push_back(',');
    }
    return out;
}

std::string FormatSection(double value, std::string_view pat) {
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
    // A percentage past the largest double: as FormatNumber gives the infinities.
    if (!std::isfinite(value)) {
        ++tNonFinite;
        return value > 0 ? "Infinity" : "-Infinity";
    }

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
        // Below 1e-300 the power of ten is no longer a normal double (or
        // is 0): the value is brought up first.
        auto mantissa = [a](int e) {
            return e < -300 ? a * 1e300 / std::pow(10.0, e + 300) : a / std::pow(10.0, e);
        };
        std::string mant = FixedDigits(mantissa(exp), decimals);
        if (mant.rfind("10.", 0) == 0) {
            ++exp;
            mant = FixedDigits(mantissa(exp), decimals);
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
    std::string d = FixedDigits(value, maxFrac);
    const size_t p = d.find('.');
    std::string ip = d.substr(0, p);
    std::string fp = d.substr(p + 1);
    while (static_cast<int>(fp.size()) > minFrac && !fp.empty() && fp.back() == '0') fp.pop_back();
    if (static_cast<int>(ip.size()) < minInt) ip.insert(0, minInt - ip.size(), '0');
    if (grouping) ip = Group(ip);
    const bool zero = ip.find_first_not_of("0,") == std::string::npos &&
                      fp.find_first_not_of('0') == std::string::npos;
    std::string out = ip;
    if (dot != std::string_view::npos && (!fp.empty() || fpat.empty())) out += "." + fp;
    if (dot != std::string_view::npos && fp.empty() && !fpat.empty()) out += ".";
    if (out.empty()) out = "";
    const bool neg = value < 0 && !zero;
    return (neg ? "-" : "") + prefix + out + suffix;
}

// A pattern of digit places only ("####", "##0", "0.000"): how many places
// must show a digit before the point and how many follow it.
bool PlacesOnly(std::string_view pat, int& minInt, int& decimals) {
    size_t i = 0;
    minInt = 0;
    decimals = 0;
    while (i < pat.size() && (pat[i] == '#' || pat[i] == '0')) minInt += pat[i++] == '0';
    if (i == 0) return false;
    if (i < pat.size() && pat[i] == '.') {
        ++i;
        while (i < pat.size() && pat[i] == '0') ++decimals, ++i;
        if (decimals == 0) return false;
    }
    return i == pat.size();
}

// FormatSection of such a pattern where a double gives the digits (see
// QuickRound); the work files are written number by number.
bool QuickPlaces(double value, int minInt, int decimals, std::string& out) {
    uint64_t r = 0;
    if (minInt > 20 || !QuickRound(value, decimals, r)) return false;
    char buf[48];
    char* end = buf + sizeof buf;
    char* p = PlacesText(r, decimals, minInt, end);
    if (value < 0 && r != 0) *--p = '-';
    out.assign(p, end);
    return true;
}

}  // namespace

uint64_t NonFiniteTexts() { return tNonFinite; }

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) {
        ++tNonFinite;
        return value != value ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    }
    if (pattern.empty()) return ShortestTextD(value);
    if (int minInt = 0, decimals = 0; PlacesOnly(pattern, minInt, decimals)) {
        if (std::string quick; QuickPlaces(value, minInt, decimals, quick)) return quick;
    }
    // sections: positive;negative;zero
    const size_t semi = pattern.find(';');
    if (semi != std::string_view::npos) {
        std::string_view pos = pattern.substr(0, semi);
        std::string_view rest = pattern.substr(semi + 1);
        const size_t semi2 = rest.find(';');
        std::string_view neg = rest.substr(0, semi2);
        if (value < 0 && !neg.empty()) return FormatSection(-value, neg);
        if (value == 0 && semi2 != std::string_view::npos)
            return FormatSection(0, rest.substr(semi2 + 1));
        return FormatSection(value, pos);
    }
    return FormatSection(value, pattern);
}

namespace {
// The text of "%.*G" with at least two exponent digits and no trailing
// zeros in the mantissa; written into buf, its length returned.
size_t GeneralChars(double value, int precision, char* buf, size_t size) {
    const auto r = std::to_chars(buf, buf + size, value, std::chars_format::general, precision);
    size_t n = static_cast<size_t>(r.ptr - buf);
    for (size_t e = 0; e < n; ++e) {
        if (buf[e] != 'e') continue;
        buf[e] = 'E';
        // to_chars already gives "1e-05": at least two exponent digits, the
        // mantissa without trailing zeros.
        break;
    }
    return n;
}

std::string General(double value, int precision) {
    if (value == 0.0 || !std::isfinite(value)) return value == 0.0 ? "0" : FormatNumber(value, "");
    char buf[64];
    // A whole number of at most fifteen digits is its digits at fifteen
    // or more: no conversion of the double needed (axis names, counts).
    if (precision >= 15 && std::fabs(value) < 1e15 && value == std::trunc(value)) {
        const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(value));
        return std::string(buf, r.ptr);
    }
    return std::string(buf, GeneralChars(value, precision, buf, sizeof buf));
}
}  // namespace

namespace {

constexpr uint64_t kPow10[] = {1ull,
                               10ull,
                               100ull,
                               1000ull,
                               10000ull,
                               100000ull,
                               1000000ull,
                               10000000ull,
                               100000000ull,
                               1000000000ull,
                               10000000000ull,
                               100000000000ull,
                               1000000000000ull,
                               10000000000000ull,
                               100000000000000ull,
                               1000000000000000ull,
                               10000000000000000ull,
                               100000000000000000ull,
                               1000000000000000000ull};

// The exact value of a positive finite float, m * 2^e, rounded to seven
// significant digits as "%.7G" rounds it (to nearest, ties to even):
// q in [10^6, 10^7) and the decimal exponent x of its first digit. False
// for a value whose quotient does not fit in 64 bits (below about 1e-6 or
// above about 9e18), which the general conversion takes.
bool SevenDigits(float v, uint32_t& q, int& x) {
    const uint32_t bits = std::bit_cast<uint32_t>(v);
    const uint32_t be = bits >> 23, frac = bits & 0x7fffffu;
    if (be == 0 || be == 255) return false;  // subnormal (or not finite)
    const uint64_t m = frac | 0x800000u;
    const int e = static_cast<int>(be) - 150;  // v = m * 2^e, 2^23 <= m < 2^24
    // First guess of the decimal exponent from the binary one: about
    // (e + 23) * log10(2), within one of the true one; the quotient below
    // tells which way to correct it.
    int guess = ((e + 23) * 78913) >> 18;
    for (int tries = 0; tries < 3; ++tries) {
        const int k = guess - 6;  // q = v / 10^k
        uint64_t fl = 0;
        int cmp = 0;  // remainder against half the divisor: -1 below, 0 tie, 1 above
        if (e < 0) {
            // v / 10^k = m * 10^-k / 2^-e.
            if (k > 0 || -k > 18 || -e > 62) return false;
            const uint64_t p = kPow10[-k];
            if (m > UINT64_MAX / p) return false;
            const uint64_t num = m * p;
            const int shift = -e;
            fl = num >> shift;
            const uint64_t rem = num & ((uint64_t{1} << shift) - 1);
            const uint64_t half = uint64_t{1} << (shift - 1);
            cmp = rem < half ? -1 : rem > half ? 1 : 0;
        } else {
            // v / 10^k = m * 2^e / 10^k.
            if (k < 0 || k > 18 || e > 39) return false;
            const uint64_t num = m << e, den = kPow10[k];
            fl = num / den;
            const uint64_t rem = num % den;
            // rem < den <= 10^18: twice it fits.
            cmp = 2 * rem < den ? -1 : 2 * rem > den ? 1 : 0;
        }
        if (fl >= 10000000u) {
            ++guess;
            continue;
        }
        if (fl < 1000000u) {
            --guess;
            continue;
        }
        uint64_t r = fl + ((cmp > 0 || (cmp == 0 && (fl & 1u))) ? 1u : 0u);
        x = guess;
        if (r == 10000000u) {
            r = 1000000u;
            ++x;
        }
        q = static_cast<uint32_t>(r);
        return true;
    }
    return false;
}

// "%.7G" of a float from its seven digits: fixed notation for exponents
// -4 to 6, else d.ddddddE+xx; trailing zeros (and a bare point) dropped.
size_t SevenDigitText(bool negative, uint32_t q, int x, char* buf) {
    char d[7];
    for (int i = 6; i >= 0; --i) {
        d[i] = static_cast<char>('0' + q % 10);
        q /= 10;
    }
    int last = 6;  // last digit kept
    while (last > 0 && d[last] == '0') --last;
    size_t n = 0;
    if (negative) buf[n++] = '-';
    if (x >= -4 && x <= 6) {
        if (x >= 0) {
            for (int i = 0; i <= x; ++i) buf[n++] = d[i];
            if (last > x) {
                buf[n++] = '.';
                for (int i = x + 1; i <= last; ++i) buf[n++] = d[i];
            }
        } else {
            buf[n++] = '0';
            buf[n++] = '.';
            for (int i = 0; i < -x - 1; ++i) buf[n++] = '0';
            for (int i = 0; i <= last; ++i) buf[n++] = d[i];
        }
        return n;
    }
    buf[n++] = d[0];
    if (last > 0) {
        buf[n++] = '.';
        for (int i = 1; i <= last; ++i) buf[n++] = d[i];
    }
    buf[n++] = 'E';
    buf[n++] = x < 0 ? '-' : '+';
    const int ax = x < 0 ? -x : x;
    if (ax >= 100) buf[n++] = static_cast<char>('0' + ax / 100);
    buf[n++] = static_cast<char>('0' + ax / 10 % 10);
    buf[n++] = static_cast<char>('0' + ax % 10);
    return n;
}

// The shortest text of a non-zero finite float into buf (64 bytes); its
// length.
size_t SingleCharsMade(float value, char* buf) {
    uint32_t q = 0;
    int x = 0;
    if (SevenDigits(std::fabs(value), q, x)) return SevenDigitText(value < 0.0f, q, x, buf);
    return GeneralChars(static_cast<double>(value), 7, buf, 64);
}

}  // namespace

namespace shortest_detail {

thread_local constinit Slot tSlots[1u << kSlotBits] = {{0, 1, {'0'}}};

size_t Miss(float value, char* buf) {
    char text[kShortestChars] = {};
    size_t n = 0;
    if (value == 0.0f) {
        text[n++] = '0';
    } else if (!std::isfinite(value)) {
        const std::string t = General(static_cast<double>(value), 7);
        n = std::min(t.size(), kShortestChars);
        std::memcpy(text, t.data(), n);
    } else {
        n = SingleCharsMade(value, text);
    }
    std::memcpy(buf, text, n);
    Slot& slot = tSlots[SlotOf(std::bit_cast<uint32_t>(value))];
    // Not kept for the infinities: each of their texts is counted.
    if (n <= sizeof slot.text && std::isfinite(value)) {
        slot.bits = std::bit_cast<uint32_t>(value);
        slot.len = static_cast<uint32_t>(n);
        std::memcpy(slot.text, text, sizeof slot.text);
    }
    return n;
}

}  // namespace shortest_detail

void AppendShortestText(std::string& out, float value) {
    char buf[kShortestChars];
    out.append(buf, ShortestChars(value, buf));
}

std::string ShortestText(float value) {
    char buf[kShortestChars];
    return std::string(buf, ShortestChars(value, buf));
}

std::string ShortestTextD(double value) { return General(value, 15); }

std::string StrText(float value) {
    std::string s = ShortestText(value);
    return value < 0.0f ? s : " " + s;
}

bool CBool(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t')
            s.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    if (s == "TRUE") return true;
    if (s == "FALSE") return false;
    return Val(text) != 0;
}

bool SpellsNonFinite(std::string_view text) {
    const size_t b = text.find_first_not_of(" \t");
    if (b == std::string_view::npos) return false;
    text = text.substr(b, text.find_last_not_of(" \t") - b + 1);
    size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
    std::string word;
    for (; i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); ++i)
        word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))));
    if (word == "nan") return i == text.size() || text[i] == '(';
    return (word == "inf" || word == "infinity") && i == text.size();
}

namespace {
// A plain decimal ("-12.5", blanks and tabs around it) of at most fifteen
// digits: every number reading takes it whole, and its value lies far
// inside a single's range. Most fields of a file are such; they need no
// general reading.
bool PlainShortDecimal(std::string_view t) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    size_t i = 0, n = t.size();
    while (i < n && blank(t[i])) ++i;
    while (n > i && blank(t[n - 1])) --n;
    if (i < n && t[i] == '-') ++i;
    const size_t whole = i;
    while (i < n && digit(t[i])) ++i;
    size_t digits = i - whole;
    if (digits == 0) return false;
    if (i < n && t[i] == '.') {
        const size_t fraction = ++i;
        while (i < n && digit(t[i])) ++i;
        if (i == fraction) return false;
        digits += i - fraction;
    }
    return i == n && digits <= 15;
}
}  // namespace

bool BeyondSingle(std::string_view text) {
    if (PlainShortDecimal(text)) return false;
    if (SpellsNonFinite(text)) return true;
    // The whole text as a number, or the leading number a lenient reading takes.
    const double v = IsNumeric(text) ? std::strtod(std::string(text).c_str(), nullptr) : Val(text);
    return !std::isfinite(static_cast<float>(v));
}

bool IsNumeric(std::string_view text) {
    if (PlainShortDecimal(text)) return true;
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t");
    if (b == std::string_view::npos) return false;
    std::string s(text.substr(b, e - b + 1));
    char* end = nullptr;
    errno = 0;
    std::strtod(s.c_str(), &end);
    return end && *end == '\0' && s.find_first_of("xXnNiI") == std::string::npos;
}

}  // namespace zel
