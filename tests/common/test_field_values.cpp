#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/field_values.h"
#include "common/numrules.h"

namespace zel {
namespace {

// The number a field's text holds is the one the program's own reading of
// a text gives (IsNumeric, then Val), NaN for a text that is not a number,
// for the plain decimals the walk meets most and for every other form.
TEST(FieldValuesTest, AFieldsTextHoldsTheNumberValReads) {
    const char* texts[] = {"12",    "+5",     "-0",   "5.",     ".5",  "007", "1.25",
                           " 3 ",   "-12.5",  "1e3",  "1d3",    "&H10", "abc", "1.2.3",
                           "-",     "+",      ".",    "12a",    "0.1", "-.75", "+0",
                           "999999999999999", "-9999999999999999", "12345678901234567",
                           "123456789012345678901234", "1234567890123456789012345", "\t4\r\n",
                           // Decimals of fifteen digits and past it, halves of
                           // the last place and points at either end.
                           "0.3", "2.675", "1.005", "-0.0", "0.1234567890123",
                           "123456789012.345", "1234567890123.456", "99999999999999.9",
                           "0.000000000000001", "-.000000000000005", "9007199254740.993",
                           "0.30000000000000004", "1234567890123456.", ".1234567890123456",
                           // Whole numbers of up to four digits and one past.
                           "0", "0000", "9999", "10000", "1 2"};
    for (const char* t : texts) {
        HeldValues held;
        FieldList list(held);
        list.AddText(t, "項目");
        ASSERT_EQ(held.size(), 1u) << t;
        std::string trimmed(t);
        trimmed.erase(0, trimmed.find_first_not_of(" \t\r\n"));
        trimmed.erase(trimmed.find_last_not_of(" \t\r\n") + 1);
        if (!IsNumeric(trimmed)) {
            EXPECT_TRUE(std::isnan(held[0].value)) << t;
            EXPECT_EQ(held[0].shown, trimmed) << t;
            continue;
        }
        const double want = Val(trimmed);
        EXPECT_EQ(held[0].value, want) << t;
        EXPECT_EQ(std::signbit(held[0].value), std::signbit(want)) << t;
        EXPECT_EQ(held[0].shown, "") << t;
    }
}

// A stored single-precision value is the number its shortest text reads:
// zeros of either sign, whole numbers of seven digits and of more (written
// to seven), fractions.
TEST(FieldValuesTest, AStoredValueIsTheNumberItsShortestTextReads) {
    const float values[] = {0.0f,       -0.0f,       1.0f,        -3.0f,       910.0f,
                            1000000.0f, 9999999.0f,  -9999999.0f, 10000000.0f, 16777215.0f,
                            16777216.0f, 3e9f,       0.1f,        -2.5f,       1234.5f,
                            1e-7f,      -16777215.0f};
    for (float v : values) {
        const double want = std::strtod(ShortestText(v).c_str(), nullptr);
        EXPECT_EQ(StoredValue(v), want) << ShortestText(v);
        EXPECT_EQ(std::signbit(StoredValue(v)), std::signbit(want)) << ShortestText(v);
    }
    EXPECT_EQ(StoredValue(3e9f), 3000000000.0);
    // Lengths in metres as a plan holds them, and singles of every size
    // of about 1e-6 to 1e10 (a fixed sequence of bit patterns): the reading
    // of their texts, not a product that only comes close.
    int checked = 0;
    auto same = [&](float v) {
        ++checked;
        const double want = std::strtod(ShortestText(v).c_str(), nullptr);
        return StoredValue(v) == want;
    };
    for (int i = -20000; i <= 20000; ++i)
        ASSERT_TRUE(same(static_cast<float>(i) * 0.001f)) << ShortestText(static_cast<float>(i) * 0.001f);
    uint32_t bits = 12345;
    for (int i = 0; i < 20000; ++i) {
        bits = bits * 1664525u + 1013904223u;
        // Exponents of 2^-20 to 2^33, either sign.
        const uint32_t exponent = 107 + (bits >> 8) % 54;
        const float v = std::bit_cast<float>((bits & 0x80000000u) | (exponent << 23) |
                                             ((bits * 2654435761u) & 0x7FFFFFu));
        ASSERT_TRUE(same(v)) << ShortestText(v);
    }
    EXPECT_EQ(checked, 60001);
}

}  // namespace
}  // namespace zel
