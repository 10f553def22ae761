// The shortest text of a single-precision value is written for every
// number of every saved record: its fast conversion must give, for every
// kind of float, the text the general conversion ("%.7G" through
// std::to_chars, after the three-decimal shortcut) gave before.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/numrules.h"
#include "common/shortest_chars.h"

namespace zel {
namespace {

// The conversion as it was: a decimal of at most three places below
// 10000 that reads back as the value, else "%.7G".
bool FormerMilliText(float v, std::string& out) {
    const float a = std::fabs(v);
    if (!(a < 10000.0f) || a == 0.0f) return false;
    const double scaled = static_cast<double>(v) * 1000.0;
    const double r = std::nearbyint(scaled);
    const double gap = std::fmin(std::nextafter(a, INFINITY) - a, a - std::nextafter(a, 0.0f));
    if (!(std::fabs(scaled - r) < 0.49 * gap * 1000.0)) return false;
    long long m = static_cast<long long>(r);
    if (m == 0) return false;
    if (m < 0) {
        out += '-';
        m = -m;
    }
    out += std::to_string(m / 1000);
    const int frac = static_cast<int>(m % 1000);
    if (frac != 0) {
        std::string d = "." + std::to_string(1000 + frac).substr(1);
        while (d.back() == '0') d.pop_back();
        out += d;
    }
    return true;
}

std::string FormerShortestText(float value) {
    if (value == 0.0f) return "0";
    if (!std::isfinite(value)) return FormatNumber(static_cast<double>(value), "");
    std::string s;
    if (FormerMilliText(value, s)) return s;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                                 std::chars_format::general, 7);
    s.assign(buf, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

float FromBits(uint32_t b) { return std::bit_cast<float>(b); }

// Every class of float: whole numbers, halves and quarters, decimals of one
// to seven significant digits, the ties of the seventh digit (whole numbers
// of eight digits ending in 5, halves of seven-digit ones), powers of two
// and of ten and their neighbours, the smallest and largest of each
// exponent, subnormals, the extremes, negative zero, and random patterns of
// every exponent; each also negative.
std::vector<float> Values() {
    std::vector<float> v;
    std::mt19937 rng(7103);
    std::uniform_int_distribution<uint32_t> mantissa(0, 0x7fffff);
    for (int i = 0; i <= 20000; ++i) v.push_back(static_cast<float>(i));
    for (int i = 0; i < 20000; ++i) {
        v.push_back(static_cast<float>(rng() % 16777216u));
        v.push_back(static_cast<float>(rng() % 100000u) + 0.5f);
        v.push_back(static_cast<float>(rng() % 100000u) + 0.25f);
    }
    for (uint32_t t = 10000005; t <= 16777215; t += 10 * (1 + rng() % 997)) v.push_back(t);
    for (uint32_t t = 1000000; t < 8388608; t += 1 + rng() % 9973)
        v.push_back(static_cast<float>(t) + 0.5f);
    for (int digits = 1; digits <= 7; ++digits)
        for (int places = -12; places <= 12; ++places)
            for (int i = 0; i < 300; ++i) {
                const double d =
                    static_cast<double>(rng() % static_cast<uint32_t>(std::pow(10, digits)));
                v.push_back(static_cast<float>(d * std::pow(10.0, -places)));
            }
    // Plan values: modules and their sums as the program computes them.
    for (int i = 0; i < 5000; ++i) {
        v.push_back(0.91f * static_cast<float>(i % 60) + 0.455f);
        v.push_back(0.91f * static_cast<float>(i) / 7.0f);
        v.push_back(static_cast<float>(i) * 0.001f);
    }
    for (int e = -45; e <= 38; ++e) {
        const float p = std::pow(10.0f, static_cast<float>(e));
        for (float q : {p, std::nextafter(p, 0.0f), std::nextafter(p, INFINITY)}) v.push_back(q);
    }
    for (uint32_t be = 0; be < 255; ++be) {
        v.push_back(FromBits(be << 23));
        v.push_back(FromBits((be << 23) | 1u));
        v.push_back(FromBits((be << 23) | 0x7fffffu));
        for (int i = 0; i < 2000; ++i) v.push_back(FromBits((be << 23) | mantissa(rng)));
    }
    for (float f : {FLT_MIN, FLT_MAX, FLT_TRUE_MIN, FLT_EPSILON, -0.0f, 1e-6f, 9.999999e-7f,
                    9.99999e18f, 1e19f, 9223372036854775808.0f, 0.1f, 0.3f, 1.0f / 3.0f})
        v.push_back(f);
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) v.push_back(-v[i]);
    return v;
}

TEST(ShortestTextTest, FastTextIsTheFormerTextForEveryKindOfFloat) {
    int differing = 0;
    for (const float f : Values()) {
        const std::string want = FormerShortestText(f);
        std::string appended = "x";
        AppendShortestText(appended, f);
        const std::string got = ShortestText(f);
        if (got != want || appended != "x" + want) {
            if (++differing <= 20)
                ADD_FAILURE() << std::hexfloat << f << std::defaultfloat << " (" << f
                              << "): fast \"" << got << "\" appended \"" << appended.substr(1)
                              << "\", former \"" << want << "\"";
        }
    }
    EXPECT_EQ(differing, 0);
}

// Texts once made are kept by the value's bits: a value written again (in
// small groups, so that most come from what was kept, some slots shared by
// two values) gives the same text.
TEST(ShortestTextTest, ValuesWrittenAgainGiveTheSameText) {
    const std::vector<float> all = Values();
    int differing = 0;
    std::string appended;
    for (size_t start = 0; start < all.size() && differing < 20; start += 300)
        for (int pass = 0; pass < 3; ++pass)
            for (size_t i = start; i < std::min(all.size(), start + 300); ++i) {
                const std::string want = FormerShortestText(all[i]);
                appended.clear();
                AppendShortestText(appended, all[i]);
                if ((appended != want || ShortestText(all[i]) != want) && ++differing <= 20)
                    ADD_FAILURE() << std::hexfloat << all[i] << std::defaultfloat << ": \""
                                  << appended << "\", former \"" << want << "\"";
            }
    EXPECT_EQ(differing, 0);
}

// A sweep over the bit patterns of all floats (every 1021st, both signs,
// every exponent and subnormal, NaN and infinities), each written twice:
// made, then as kept.
TEST(ShortestTextTest, FastTextIsTheFormerTextAcrossAllBitPatterns) {
    int differing = 0;
    std::string appended;
    for (uint64_t b = 0; b < (uint64_t{1} << 32); b += 1021) {
        const float f = FromBits(static_cast<uint32_t>(b));
        const std::string want = FormerShortestText(f);
        appended.clear();
        AppendShortestText(appended, f);
        AppendShortestText(appended, f);
        if (appended != want + want && ++differing <= 20)
            ADD_FAILURE() << std::hex << b << std::dec << ": fast \"" << appended << "\", former \""
                          << want << "\" twice";
        if (b % (1021 * 16) == 0 && ShortestText(f) != want && ++differing <= 20)
            ADD_FAILURE() << std::hex << b << std::dec << ": fast \"" << ShortestText(f)
                          << "\", former \"" << want << "\"";
    }
    EXPECT_EQ(differing, 0);
}

// Every float, made and then as kept, on a few threads (each keeps texts
// of its own). Some minutes: run by hand after a change to the conversion.
TEST(ShortestTextTest, DISABLED_EveryFloatIsTheFormerText) {
    const unsigned threads = std::max(2u, std::thread::hardware_concurrency() / 2);
    std::vector<int> differing(threads);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([t, threads, &differing] {
            char buf[kShortestChars];
            for (uint64_t b = t; b < (uint64_t{1} << 32); b += threads) {
                const float f = FromBits(static_cast<uint32_t>(b));
                const std::string want = FormerShortestText(f);
                for (int pass = 0; pass < 2; ++pass)
                    if (std::string(buf, ShortestChars(f, buf)) != want) ++differing[t];
            }
        });
    for (std::thread& t : pool) t.join();
    EXPECT_EQ(std::accumulate(differing.begin(), differing.end(), 0), 0);
}

// Texts are kept per thread by the value's bits, in slots shared by many
// values: on a thread of its own (nothing kept yet), zero of either sign,
// values sharing zero's slot and the slot of -0, and values not finite give
// their text whichever was written last.
TEST(ShortestTextTest, KeptTextsOfAFreshThreadAndSharedSlots) {
    std::vector<float> v = {0.0f, -0.0f, INFINITY, -INFINITY, std::nanf(""), -std::nanf("")};
    // Bit patterns whose slot is zero's, and whose slot is that of -0.
    using shortest_detail::SlotOf;
    for (uint32_t b = 1, found = 0; found < 6; ++b) {
        const uint32_t slot = SlotOf(b);
        if (slot == SlotOf(0) || slot == SlotOf(0x80000000u)) {
            v.push_back(FromBits(b));
            ++found;
        }
    }
    for (uint32_t b = 0x3f800000u, found = 0; found < 6; ++b)
        if (SlotOf(b) == SlotOf(0)) {
            v.push_back(FromBits(b));
            v.push_back(0.0f);
            ++found;
        }
    std::vector<std::string> got;
    std::thread([&] {
        char buf[kShortestChars];
        for (int pass = 0; pass < 2; ++pass)
            for (const float f : v) got.emplace_back(buf, ShortestChars(f, buf));
    }).join();
    ASSERT_EQ(got.size(), 2 * v.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], FormerShortestText(v[i % v.size()])) << i;
}

TEST(ShortestTextTest, NotFiniteAndTies) {
    EXPECT_EQ(ShortestText(std::nanf("")), "NaN");
    EXPECT_EQ(ShortestText(INFINITY), "Infinity");
    EXPECT_EQ(ShortestText(-INFINITY), "-Infinity");
    EXPECT_EQ(ShortestText(-0.0f), "0");
    // Ties at the seventh digit go to the even digit.
    EXPECT_EQ(ShortestText(12345665.0f), "1.234566E+07");
    EXPECT_EQ(ShortestText(12345675.0f), "1.234568E+07");
    EXPECT_EQ(ShortestText(1234566.5f), "1234566");
    EXPECT_EQ(ShortestText(1234567.5f), "1234568");
    EXPECT_EQ(ShortestText(0.0001f), "0.0001");
    EXPECT_EQ(ShortestText(0.00001f), "1E-05");
    EXPECT_EQ(ShortestText(FLT_TRUE_MIN), "1.401298E-45");
}

// A double's text is "%.15G": a whole number of fifteen digits or fewer
// is its digits, one of sixteen or more takes the exponent.
TEST(ShortestTextTest, WholeDoublesAsTheGeneralConversion) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {1, "1"},
        {-7, "-7"},
        {-0.0, "0"},
        {910, "910"},
        {123456789012345.0, "123456789012345"},
        {-999999999999999.0, "-999999999999999"},
        {1e15, "1E+15"},
        {-1e15, "-1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {2.5, "2.5"},
        {1e300, "1E+300"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortestTextD(c.v), c.text) << c.v;
        // The conversion the whole numbers no longer take gives the same.
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, c.v, std::chars_format::general, 15);
        std::string general(buf, r.ptr);
        for (char& ch : general)
            if (ch == 'e') ch = 'E';
        if (c.v != 0) {
            EXPECT_EQ(general, c.text) << c.v;
        }
    }
}

}  // namespace
}  // namespace zel
