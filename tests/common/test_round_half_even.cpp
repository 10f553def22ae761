// The rounding to n decimals is arithmetic every stored and printed value
// goes through: the inline routine must give, bit for bit, what the routine
// by floor, fraction and parity gives (kept here as the reference), and
// RoundsToZero the same answer as a comparison of its result with 0. Walked:
// every float at a stride (all of them with the disabled test below, one
// command: build/test_common --gtest_also_run_disabled_tests
// --gtest_filter='RoundHalfEvenBits.DISABLED_EveryFloat'), random doubles of every exponent, every half of n decimals and its
// neighbours, the powers of two where a fraction ends, and the values that
// are no number.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "common/numrules.h"

namespace zel {
namespace {

// The routine as it was: floor, the fraction, and fmod for the parity.
double ReferenceRound(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    const double scale =
        decimals >= 0 && decimals < 16 ? numrules_detail::kTens[decimals] : std::pow(10.0, decimals);
    const double v = x * scale;
    if (!std::isfinite(v)) return x;
    const double r = v - std::floor(v);
    double base = std::floor(v);
    if (r > 0.5 || (r == 0.5 && std::fmod(base, 2.0) != 0.0)) base += 1.0;
    const double out = base / scale;
    return out == 0.0 ? 0.0 : out;
}

// A small, fixed random source (splitmix64): the same values on every run.
struct RoundingRandom {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

// Counts the inputs whose results differ in any bit, or whose answer to
// "rounds to zero" differs from the reference's; the first few named.
struct RoundingComparison {
    uint64_t compared = 0;
    uint64_t differ = 0;
    std::string first;
    void Zero(bool got, bool want, double x, int decimals) {
        if (got == want) return;
        if (++differ <= 5) {
            char b[160];
            std::snprintf(b, sizeof b, "  x=%a n=%d: rounds to zero %d, before %d\n", x, decimals,
                          got, want);
            first += b;
        }
    }
    void Double(double x, int decimals) {
        ++compared;
        const double got = RoundHalfEven(x, decimals);
        const double want = ReferenceRound(x, decimals);
        Zero(RoundsToZero(x, decimals), want == 0.0, x, decimals);
        if (std::bit_cast<uint64_t>(got) == std::bit_cast<uint64_t>(want)) return;
        if (++differ <= 5) {
            char b[160];
            std::snprintf(b, sizeof b, "  x=%a n=%d: %a, before %a\n", x, decimals, got, want);
            first += b;
        }
    }
    void Float(float x, int decimals) {
        ++compared;
        const float got = RoundHalfEvenF(x, decimals);
        const float want = static_cast<float>(ReferenceRound(static_cast<double>(x), decimals));
        Zero(RoundsToZero(static_cast<double>(x), decimals), want == 0.0f, x, decimals);
        if (std::bit_cast<uint32_t>(got) == std::bit_cast<uint32_t>(want)) return;
        if (++differ <= 5) {
            char b[160];
            std::snprintf(b, sizeof b, "  x=%a (float) n=%d: %a, before %a\n",
                          static_cast<double>(x), decimals, static_cast<double>(got),
                          static_cast<double>(want));
            first += b;
        }
    }
};

// The decimals the program rounds to, and past the table of exact powers.
constexpr int kRoundingDecimals[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 12, 15, 16, 18, -1, -2, -5};

// Every float whose bit pattern is a multiple of the stride, at each
// number of decimals the program uses on single values.
void RoundFloats(RoundingComparison& c, uint64_t stride) {
    for (uint64_t bits = 0; bits <= 0xFFFFFFFFull; bits += stride) {
        const float x = std::bit_cast<float>(static_cast<uint32_t>(bits));
        for (int d = 0; d <= 6; ++d) c.Float(x, d);
    }
}

TEST(RoundHalfEvenBits, FloatsAtAStride) {
    RoundingComparison c;
    RoundFloats(c, 401);  // a prime: every exponent and every low-bit pattern
    EXPECT_EQ(c.differ, 0u) << c.compared << " compared\n" << c.first;
    EXPECT_GT(c.compared, 50'000'000u);
}

TEST(RoundHalfEvenBits, DISABLED_EveryFloat) {
    RoundingComparison c;
    RoundFloats(c, 1);
    EXPECT_EQ(c.differ, 0u) << c.compared << " compared\n" << c.first;
}

TEST(RoundHalfEvenBits, RandomDoublesOfEveryExponent) {
    RoundingComparison c;
    RoundingRandom r{1};
    for (int i = 0; i < 1'000'000; ++i) {
        const double x = std::bit_cast<double>(r.Next());
        for (int d : kRoundingDecimals) c.Double(x, d);
    }
    // Values of the sizes a plan and a report hold (to a few kilometres),
    // with every low bit.
    for (int i = 0; i < 1'000'000; ++i) {
        const double m = static_cast<double>(r.Next() >> 11) * 0x1p-53;  // [0, 1)
        const double x = std::ldexp(m, static_cast<int>(r.Next() % 40) - 20) *
                         ((r.Next() & 1) ? -1.0 : 1.0);
        for (int d : kRoundingDecimals) c.Double(x, d);
    }
    EXPECT_EQ(c.differ, 0u) << c.compared << " compared\n" << c.first;
}

// The halves, where the parity decides, and the values a few steps beside
// them, of either sign; from the smallest to where no fraction is left.
TEST(RoundHalfEvenBits, HalvesAndTheirNeighbours) {
    RoundingComparison c;
    RoundingRandom r{2};
    for (int d = 0; d <= 15; ++d) {
        const double scale = numrules_detail::kTens[d];
        for (int i = 0; i < 40'000; ++i) {
            // Whole numbers from 0 to beyond 2^53, denser near 0.
            const int bits = static_cast<int>(r.Next() % 56);
            const double n = static_cast<double>(r.Next() >> (64 - std::max(bits, 1)));
            for (double sign : {1.0, -1.0}) {
                double x = sign * (n + 0.5) / scale;
                for (int k = 0; k < 3; ++k) x = std::nextafter(x, -HUGE_VAL);
                for (int k = 0; k < 7; ++k, x = std::nextafter(x, HUGE_VAL)) c.Double(x, d);
                c.Double(sign * n / scale, d);
                c.Float(static_cast<float>(sign * (n + 0.5) / scale), d);
            }
        }
    }
    EXPECT_EQ(c.differ, 0u) << c.compared << " compared\n" << c.first;
}

// Where the inline routine hands over (2^51), where the fraction ends
// (2^52) and beyond, the largest and smallest
// values, and those that are no number: each as it was.
TEST(RoundHalfEvenBits, EdgesOfTheRange) {
    RoundingComparison c;
    const double edges[] = {0.0,
                            -0.0,
                            0.5,
                            -0.5,
                            1.5,
                            2.5,
                            0x1p51 - 0.5,
                            0x1p51 + 0.5,
                            0x1p51 + 1.5,
                            0x1p52,
                            0x1p52 - 0.5,
                            0x1p52 - 1.5,
                            0x1p52 + 1,
                            0x1p53,
                            0x1p53 - 1,
                            0x1p63,
                            DBL_MAX,
                            DBL_MIN,
                            DBL_TRUE_MIN,
                            FLT_MAX,
                            FLT_MIN,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            std::bit_cast<double>(0x7FF0000000000001ull),  // a signalling NaN
                            std::bit_cast<double>(0xFFF8000000000123ull)};  // a NaN with a payload
    for (double e : edges)
        for (double x : {e, -e})
            for (int k = -4; k <= 4; ++k) {
                double y = x;
                for (int s = 0; s < std::abs(k); ++s) y = std::nextafter(y, k < 0 ? -HUGE_VAL : HUGE_VAL);
                for (int d : kRoundingDecimals) c.Double(std::isnan(x) ? x : y, d);
            }
    // Scaled past 2^52 by the decimals rather than by the value.
    for (int d = 0; d <= 15; ++d)
        for (double x = 1e-3; x < 1e20; x *= 3.7)
            for (double sign : {1.0, -1.0}) c.Double(sign * x, d);
    EXPECT_EQ(c.differ, 0u) << c.compared << " compared\n" << c.first;
    // Two the tables print: halves to even, no negative zero.
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_FALSE(std::signbit(RoundHalfEven(-0.4)));
}

}  // namespace
}  // namespace zel
