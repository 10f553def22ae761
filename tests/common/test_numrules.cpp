#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <stdexcept>
#include <vector>

#include "common/numrules.h"
#include "platform/encoding.h"

namespace zel {
namespace {

TEST(NumRules, IntFixAndBankersRounding) {
    EXPECT_EQ(Int(-1.5), -2.0);
    EXPECT_EQ(Fix(-1.5), -1.0);
    struct Case {
        double x;
        int n;
        double want;
    } cases[] = {{2.5, 0, 2},      {3.5, 0, 4},      {-2.5, 0, -2},
                 {0.125, 2, 0.12}, {0.375, 2, 0.38}, {1.23456, 3, 1.235}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundHalfEven(c.x, c.n), c.want) << c.x;
    EXPECT_FALSE(std::signbit(RoundHalfEven(-0.0001, 2)));
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(-3.5), -4);
    EXPECT_THROW(CInt(40000), std::overflow_error);
}

// A value worked out in double from exact decimals rounds a decimal half as
// the half it is; everything else as RoundHalfEven does.
TEST(NumRules, DecimalHalvesOfExactValues) {
    struct Case {
        double x;
        int n, exact;
        double want;
    } cases[] = {
        // 73.71 / 5.46 = 13.5 exactly; its double 13.499999999999998.
        {73.71 / 5.46, 0, 9, 14},
        // A quarter of 2.73 is 0.6825; 0.75 * 2.73 is 2.0475, a double below.
        {2.73 / 4, 3, 6, 0.682},
        {0.75 * 2.73, 3, 6, 2.048},
        {0 + 0.75 * 2.73, 3, 6, 2.048},
        {-(0.75 * 2.73), 3, 6, -2.048},
        // No half: as RoundHalfEven.
        {1.23456, 3, 6, 1.235},
        {13.4999, 0, 9, 13},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundHalfEvenDecimal(c.x, c.n, c.exact), c.want) << c.x;
    // The double's own rounding of the same halves goes the other way.
    EXPECT_EQ(RoundHalfEven(73.71 / 5.46), 13);
    EXPECT_EQ(RoundHalfEven(0.75 * 2.73, 3), 2.047);
}

TEST(NumRules, ValReadsLeadingNumber) {
    struct Case {
        const char* text;
        double want;
    } cases[] = {{"12.5kN", 12.5}, {"  -3", -3}, {"abc", 0},  {"", 0},   {"1 2 3", 123},
                 {"1.5E2x", 150},  {"&H1F", 31}, {".5", 0.5}, {"1e", 1}, {"-", 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.want) << c.text;
}

// Plain decimals are read without strtod; the value must be the one strtod
// gives for the same text, to the bit, at every length up to 15 digits and
// past it, with the blanks around a field and a sign.
TEST(NumRules, ValOfPlainDecimalsIsStrtods) {
    uint64_t seed = 88172645463325252ull;
    const auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    std::vector<std::string> texts = {"5.",       ".5",         "-0",
                                      "-0.0",     "007.50",     "0.1",
                                      "0.3",      "2.675",      " 1.25\r",
                                      "\t-40.495 ", "9007199254740993", "0.0000000000000001",
                                      "123456789012345.6"};
    for (int digits = 1; digits <= 17; ++digits) {
        for (int round = 0; round < 40; ++round) {
            std::string d;
            for (int i = 0; i < digits; ++i) d += static_cast<char>('0' + next() % 10);
            const auto point = static_cast<size_t>(next() % static_cast<uint64_t>(digits + 1));
            std::string t = d.substr(0, point) + "." + d.substr(point);
            if (point == d.size()) t.pop_back();  // no point at all
            if (next() % 2) t = "-" + t;
            texts.push_back(t);
        }
    }
    for (const std::string& t : texts) {
        const double want = std::strtod(t.c_str(), nullptr);
        const double got = Val(t);
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << t;
        EXPECT_EQ(got, want) << t;
    }
}

TEST(NumRules, FormatPatterns) {
    struct Case {
        double v;
        const char* pattern;
        const char* want;
    } cases[] = {
        {3.14159, "0.00", "3.14"},
        {2.675, "0.00", "2.68"},
        {0.5, "0", "1"},
        {-0.004, "0.00", "0.00"},
        {1234567.891, "#,##0", "1,234,568"},
        {1234.5, "#,##0.00", "1,234.50"},
        {0.25, "#0.0", "0.3"},
        {12345, "0.00E+0", "1.23E+4"},
        {0.000123, "0.00E+00", "1.23E-04"},
        {-7.25, "0.0", "-7.3"},
        {0.5, ".00", ".50"},
        {9.996, "0.00", "10.00"},
        {7, "0.000", "7.000"},
        {0.5, "#.##", ".5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.v, c.pattern), c.want) << c.v << " " << c.pattern;
}

TEST(NumRules, ShortestTextOfSingle) {
    struct Case {
        float v;
        const char* want;
    } cases[] = {{0.1f, "0.1"},       {3.64f, "3.64"},         {-2.0f, "-2"},
                 {0.0f, "0"},         {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"},
                 {0.00001f, "1E-05"}, {0.0001f, "0.0001"},     {1.0f / 3.0f, "0.3333333"},
                 // plan values: decimals of up to three places, and beyond them
                 {1.82f, "1.82"},     {-0.125f, "-0.125"},     {0.001f, "0.001"},
                 {9999.999f, "9999.999"}, {1234.5678f, "1234.568"}, {12345.67f, "12345.67"},
                 {-0.0f, "0"},        {2.0e7f, "2E+07"},       {5.915f, "5.915"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShortestText(c.v), c.want);
        std::string appended = "x";
        AppendShortestText(appended, c.v);
        EXPECT_EQ(appended, std::string("x") + c.want);
    }
}

TEST(NumRules, TruthValuesAsStoredInFiles) {
    const std::pair<const char*, bool> cases[] = {
        {"True", true},   {"true", true}, {" TRUE ", true}, {"False", false},
        {"false", false}, {"-1", true},   {"1", true},      {"0", false},
        {"", false},      {"x", false},   {"Truth", false}, {"2.5", true},
    };
    for (const auto& [text, on] : cases) EXPECT_EQ(CBool(text), on) << text;
}

// Whether a text is a number, and whether it is one beyond a single's
// range, as the C reading of the whole text says (the readings these
// answers were first written with): every plain decimal (the fields of
// most lines) and the forms around it, blanks, signs, exponents, long
// digit runs, and texts no number reading takes.
TEST(NumRules, NumberTextsAsTheCReadingTakesThem) {
    const auto numeric = [](const std::string& text) {
        const size_t b = text.find_first_not_of(" \t");
        if (b == std::string::npos) return false;
        const std::string s = text.substr(b, text.find_last_not_of(" \t") - b + 1);
        char* end = nullptr;
        std::strtod(s.c_str(), &end);
        return *end == '\0' && s.find_first_of("xXnNiI") == std::string::npos;
    };
    const auto beyond = [&](const std::string& text) {
        if (SpellsNonFinite(text)) return true;
        const double v = numeric(text) ? std::strtod(text.c_str(), nullptr) : Val(text);
        return !std::isfinite(static_cast<float>(v));
    };
    const std::string texts[] = {"0",
                                 "-0",
                                 "0.0",
                                 "1.82",
                                 "910",
                                 "-0.455",
                                 "12345678.9",
                                 "0.30000000000000004",
                                 "123456789012345",
                                 "1234567890123456",
                                 std::string(38, '9'),
                                 std::string(39, '9'),
                                 "1e-7",
                                 "1E-07",
                                 "1e39",
                                 "-1e39",
                                 "3.5e38",
                                 "0.1",
                                 " 5 ",
                                 "\t-3.5\t",
                                 "5.",
                                 ".5",
                                 "-",
                                 "",
                                 " ",
                                 "+1",
                                 "--1",
                                 "1.2.3",
                                 "1,5",
                                 "0x10",
                                 "nan",
                                 "inf",
                                 "-Infinity",
                                 "1 2",
                                 "12a",
                                 "99999.99999"};
    for (const std::string& t : texts) {
        EXPECT_EQ(IsNumeric(t), numeric(t)) << "\"" << t << "\"";
        EXPECT_EQ(BeyondSingle(t), beyond(t)) << "\"" << t << "\"";
    }
    // By hand: plain decimals are numbers inside the range; 39 nines (about
    // 1e39, past 3.4e38) are beyond it, 1e39 too, 38 nines not.
    EXPECT_TRUE(IsNumeric("-0.455"));
    EXPECT_FALSE(BeyondSingle("12345678.9"));
    EXPECT_TRUE(BeyondSingle(std::string(39, '9')));
    EXPECT_FALSE(BeyondSingle(std::string(38, '9')));
    EXPECT_TRUE(BeyondSingle("1e39"));
    EXPECT_FALSE(IsNumeric("5,5"));
}

TEST(Encoding, Cp932RoundTripIsByteExact) {
    const std::string text = "柱ABCｶﾀｶﾅ全角ＡＢ　・①\\~";
    const auto to = Utf8ToCp932(text);
    ASSERT_TRUE(to.ok);
    // 柱(2) ABC(3) ｶﾀｶﾅ(4) 全角(4) ＡＢ(4) 　(2) ・(2) ①(2) \~(2)
    EXPECT_EQ(to.text.size(), 25u);
    EXPECT_EQ(static_cast<int>(to.text.size()), Cp932Length(text));
    const auto back = Cp932ToUtf8(to.text);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(Utf8ToCp932(back.text).text, to.text);
}

TEST(Encoding, InvalidBytesAreReportedNotDropped) {
    const auto bad = Cp932ToUtf8(std::string("AB\x81", 3));  // truncated lead byte
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.errorOffset, 2u);
    const auto bad2 = Cp932ToUtf8(std::string("A\x81\x20", 3));
    EXPECT_FALSE(bad2.ok);
    const auto noChar = Utf8ToCp932("A\xF0\x9F\x98\x80");  // emoji has no CP932 code
    EXPECT_FALSE(noChar.ok);
    EXPECT_EQ(noChar.errorOffset, 1u);
}

}  // namespace
}  // namespace zel
