#include "common/field_values.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/numrules.h"

namespace zel {

namespace {

// Sign, digits and at most one point, short enough to stay finite: what
// nearly every stored field holds.
bool PlainDecimal(const std::string& t) {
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

double FieldSink::TextValue(const std::string& text, std::string& trimmed) {
    const size_t b = text.find_first_not_of(" \t\r\n");
    trimmed = b == std::string::npos ? std::string()
                                     : text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
    // A plain decimal the conversion takes whole is the number IsNumeric
    // and Val would find, with one conversion instead of three.
    if (PlainDecimal(trimmed)) {
        // A whole number of up to fifteen digits is exact in a double.
        const bool sign = trimmed[0] == '+' || trimmed[0] == '-';
        if (trimmed.find('.') == std::string::npos && trimmed.size() - sign <= 15) {
            int64_t n = 0;
            for (size_t i = sign; i < trimmed.size(); ++i) n = n * 10 + (trimmed[i] - '0');
            const double v = static_cast<double>(n);
            return trimmed[0] == '-' ? -v : v;
        }
        char* end = nullptr;
        const double v = std::strtod(trimmed.c_str(), &end);
        if (end && *end == '\0') return v;
    }
    return IsNumeric(trimmed) ? Val(trimmed) : std::nan("");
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
