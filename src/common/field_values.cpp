#include "common/field_values.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/numrules.h"

namespace zel {

namespace {

// Sign, digits and at most one point, short enough to stay finite: what
// nearly every stored field holds.
bool PlainDecimal(std::string_view t) {
    if (t.empty() || t.size() > 24) return false;
    size_t i = t[0] == '+' || t[0] == '-' ? 1 : 0;
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            digit = true;
        else if (t[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

}  // namespace

double FieldSink::TextValue(std::string_view trimmed) {
    // A plain decimal the conversion takes whole is the number IsNumeric
    // and Val would find, with one conversion instead of three.
    if (PlainDecimal(trimmed)) {
        // A whole number of up to fifteen digits is exact in a double.
        const bool sign = trimmed[0] == '+' || trimmed[0] == '-';
        if (trimmed.find('.') == std::string_view::npos && trimmed.size() - sign <= 15) {
            int64_t n = 0;
            for (size_t i = sign; i < trimmed.size(); ++i) n = n * 10 + (trimmed[i] - '0');
            const double v = static_cast<double>(n);
            return trimmed[0] == '-' ? -v : v;
        }
        // Up to fifteen digits over a power of ten up to 1e22: both exact,
        // so the one rounding of the division is the conversion's.
        const size_t point = trimmed.find('.');
        if (point != std::string_view::npos && trimmed.size() - sign - 1 <= 15 &&
            trimmed.size() - point - 1 <= 22) {
            int64_t n = 0;
            for (size_t i = sign; i < trimmed.size(); ++i)
                if (i != point) n = n * 10 + (trimmed[i] - '0');
            static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
            const double v = static_cast<double>(n) / kTens[trimmed.size() - point - 1];
            return trimmed[0] == '-' ? -v : v;
        }
        // At most 24 characters: converted from a copy on the stack.
        char text[32];
        trimmed.copy(text, trimmed.size());
        text[trimmed.size()] = '\0';
        char* end = nullptr;
        const double v = std::strtod(text, &end);
        if (end && *end == '\0') return v;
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
    return std::strtod(t.c_str(), nullptr);
}

}  // namespace zel
