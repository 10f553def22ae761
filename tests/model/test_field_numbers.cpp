// Numbers of a record line are read by a short path for plain decimals: it
// must give, for every text, the value and the answer the general reading
// (std::from_chars, then the float range) gave.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "common/numrules.h"
#include "model/member_text.h"

namespace zel {
namespace {

bool GeneralNumber(std::string_view s, double& v) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

bool GeneralSingle(std::string_view s, float& out) {
    double v = 0;
    if (!GeneralNumber(s, v) || std::fabs(v) > static_cast<double>(FLT_MAX)) return false;
    out = static_cast<float>(v);
    return true;
}

bool GeneralInt16(std::string_view s, int16_t& out) {
    double v = 0;
    if (!GeneralNumber(s, v)) return false;
    v = RoundHalfEven(v);
    if (v < -32768.0 || v > 32767.0) return false;
    out = static_cast<int16_t>(v);
    return true;
}

// Compares both readings of one text; false (and a failure) when they differ.
bool SameReading(const std::string& text) {
    float a = 7.0f, b = 7.0f;
    const bool ra = fields::Single(text, a), rb = GeneralSingle(text, b);
    int16_t i = 7, j = 7;
    const bool ri = fields::Int16(text, i), rj = GeneralInt16(text, j);
    if (ra == rb && std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b) && ri == rj && i == j)
        return true;
    ADD_FAILURE() << "\"" << text << "\": " << ra << " " << std::hexfloat << a << " / " << rb << " "
                  << b << std::defaultfloat << "; " << ri << " " << i << " / " << rj << " " << j;
    return false;
}

// Every text a save writes for a float (a sweep over the bit patterns) reads
// back the same both ways.
TEST(FieldNumbersTest, WrittenFloatsReadAsTheGeneralReadingReadsThem) {
    int differing = 0;
    std::string text;
    for (uint64_t b = 0; b < (uint64_t{1} << 32); b += 1021) {
        text.clear();
        AppendShortestText(text, std::bit_cast<float>(static_cast<uint32_t>(b)));
        if (!SameReading(text) && ++differing > 20) break;
    }
    EXPECT_EQ(differing, 0);
}

// Hand-made and random texts: digit counts around the short path's limit
// of 15, leading zeros, signs, blanks, points at either end, exponents,
// halves that round to even, texts the general reading refuses.
TEST(FieldNumbersTest, AnyTextReadsAsTheGeneralReadingReadsIt) {
    for (const char* t : {"0",
                          "-0",
                          "+0",
                          "0.0",
                          "-0.0",
                          ".5",
                          "5.",
                          "-.5",
                          "+-5",
                          "--5",
                          "-",
                          "+",
                          ".",
                          "",
                          " ",
                          " 12.5\t",
                          "1e3",
                          "1E-05",
                          "inf",
                          "-inf",
                          "nan",
                          "0x10",
                          "1,5",
                          "12a",
                          "3.4028235e38",
                          "340282350000000000000000000000000000000",
                          "340282356779733661637539395458142568448",
                          "999999999999999",
                          "9999999999999999",
                          "123456789012345",
                          "1234567890123456",
                          "0.000000000000001",
                          "0.0000000000000001",
                          "000000000000000000001.5",
                          "32767.5",
                          "32768.5",
                          "-32768.5",
                          "-32767.5",
                          "0.1",
                          "0.2",
                          "0.3",
                          "16777217",
                          "16777219",
                          "1.00000005960464477539",
                          "0.100000001490116119385"})
        SameReading(t);
    std::mt19937_64 rng(15601);
    const char digits[] = "0123456789";
    int differing = 0;
    for (int round = 0; round < 2000000 && differing < 20; ++round) {
        std::string t;
        const unsigned shape = static_cast<unsigned>(rng() % 64);
        if (shape < 4) t += ' ';
        if (shape % 7 == 0) t += '+';
        if (shape % 3 == 0) t += '-';
        const int n = 1 + static_cast<int>(rng() % 19);
        const int point = static_cast<int>(rng() % static_cast<uint64_t>(n + 2)) - 1;
        for (int k = 0; k < n; ++k) {
            if (k == point) t += '.';
            t += digits[rng() % (k == 0 && shape % 5 == 0 ? 1 : 10)];
        }
        if (point == n) t += '.';
        if (shape == 63) t += "e" + std::to_string(static_cast<int>(rng() % 90) - 45);
        if (shape == 62) t += 'x';
        if (!SameReading(t)) ++differing;
    }
    EXPECT_EQ(differing, 0);
}

// Texts at and next to the midpoints between neighbouring floats, where a
// value read a hair off in double rounds to the other float.
TEST(FieldNumbersTest, MidpointsBetweenFloatsReadAsTheGeneralReadingReadsThem) {
    std::mt19937 rng(2719);
    int differing = 0;
    char buf[64];
    for (int k = -10; k <= 30 && differing < 20; ++k)
        for (int i = 0; i < 20000; ++i) {
            const float f = std::ldexp(1.0f + static_cast<float>(rng() % 8388608u) / 8388608.0f, k);
            const double mid =
                (static_cast<double>(f) + static_cast<double>(std::nextafter(f, INFINITY))) / 2;
            // The midpoint is exact in double; its decimal digits are exact at
            // as many places as it has binary ones after the point.
            const int places = std::max(0, 24 - k);
            const int n = std::snprintf(buf, sizeof buf, "%.*f", places, mid);
            std::string t(buf, static_cast<size_t>(n));
            for (int delta : {0, 1, -1}) {
                std::string u = t;
                char& last = u.back();
                if ((delta > 0 && last == '9') || (delta < 0 && last == '0')) continue;
                last = static_cast<char>(last + delta);
                if (!SameReading(u)) ++differing;
                if (!SameReading("-" + u)) ++differing;
            }
        }
    EXPECT_EQ(differing, 0);
}

// Whole numbers (level and member number of a record line) by the short
// path for plain digits, against the general reading: digits through
// std::from_chars, anything else rounded from Val.
bool GeneralWhole(std::string_view s, int32_t& out) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::string_view t = s;
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    if (!t.empty() && t.size() <= 9 &&
        t.find_first_not_of("0123456789", t[0] == '-' ? 1 : 0) == std::string_view::npos &&
        t != "-") {
        std::from_chars(t.data(), t.data() + t.size(), out);
        return true;
    }
    const double v = RoundHalfEven(Val(s));
    if (!std::isfinite(v) || v < -2147483648.0 || v > 2147483647.0) return false;
    out = static_cast<int32_t>(v);
    return true;
}

// Every text of up to five characters over digits, signs, point, blanks and
// a letter, and random texts of up to twelve.
TEST(FieldNumbersTest, WholeNumbersReadAsTheGeneralReadingReadsThem) {
    const std::string alphabet = "019-+. \te";
    int differing = 0;
    auto same = [&](const std::string& t) {
        int32_t a = 7, b = 7;
        const bool ra = fields::WholeNumber(t, a), rb = GeneralWhole(t, b);
        if (ra == rb && a == b) return;
        if (++differing <= 20)
            ADD_FAILURE() << "\"" << t << "\": " << ra << " " << a << " / " << rb << " " << b;
    };
    std::string t;
    for (size_t len = 0; len <= 5; ++len) {
        size_t count = 1;
        for (size_t i = 0; i < len; ++i) count *= alphabet.size();
        for (size_t code = 0; code < count; ++code) {
            t.clear();
            for (size_t i = 0, c = code; i < len; ++i, c /= alphabet.size())
                t += alphabet[c % alphabet.size()];
            same(t);
        }
    }
    std::mt19937_64 rng(8821);
    for (int round = 0; round < 300000; ++round) {
        t.clear();
        const size_t len = rng() % 13;
        for (size_t i = 0; i < len; ++i)
            t += rng() % 4 == 0 ? alphabet[rng() % alphabet.size()] : static_cast<char>('0' + rng() % 10);
        same(t);
    }
    for (const char* edge : {"999999999", "-99999999", "0000000001", "2147483647", "2147483648",
                             "-2147483648", "-2147483649", "1.5", "2.5", "-", "- 1", "1 1"})
        same(edge);
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace zel
