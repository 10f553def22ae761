#include "common/field_values.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/numrules.h"

namespace zel {

namespace {

enum class Decimal { kNot, kLong, kRead };

// A plain decimal (sign, digits and at most one point, short enough to
// stay finite: what nearly every stored field holds) read in one pass. Up
// to fifteen digits, the value over a power of ten are both exact, so the
// one rounding of the division is a correctly rounded conversion's: kRead.
// kLong: a plain decimal of more digits; kNot: any other text.
Decimal ReadDecimal(std::string_view t, double& v) {
    if (t.empty() || t.size() > 24) return Decimal::kNot;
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
            return Decimal::kNot;
        }
    }
    if (digits == 0) return Decimal::kNot;
    if (digits > 15) return Decimal::kLong;
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    v = static_cast<double>(n) / kTens[after];
    if (t[0] == '-') v = -v;
    return Decimal::kRead;
}

}  // namespace

double FieldSink::TextValue(std::string_view trimmed) {
    // A plain decimal is the number IsNumeric and Val would find, with one
    // conversion instead of three.
    double v = 0;
    switch (ReadDecimal(trimmed, v)) {
        case Decimal::kRead:
            return v;
        case Decimal::kLong: {
            // At most 24 characters: converted from a copy on the stack.
            char text[32];
            trimmed.copy(text, trimmed.size());
            text[trimmed.size()] = '\0';
            char* end = nullptr;
            v = std::strtod(text, &end);
            if (end && *end == '\0') return v;
            break;
        }
        case Decimal::kNot:
            break;
    }
    const std::string t(trimmed);
    return IsNumeric(t) ? Val(t) : std::nan("");
}

std::string FieldTag(std::string_view key, int field) {
    return "[" + std::string(key) + " " + std::to_string(field) + "番目]";
}

double StoredValue(float v) {
    if (!std::isfinite(v)) return static_cast<double>(v);
    // A whole number of up to seven digits is its own text, exactly; a
    // zero of either sign is written "0".
    if (v == 0.0f) return 0.0;
    if (std::fabs(v) < 1e7f && v == std::trunc(v)) return static_cast<double>(v);
    const std::string t = ShortestText(v);
    double d = 0;
    if (ReadDecimal(t, d) == Decimal::kRead) return d;
    return std::strtod(t.c_str(), nullptr);
}

}  // namespace zel
