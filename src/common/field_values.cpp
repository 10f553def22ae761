#include "common/field_values.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/numrules.h"
#include "common/plain_decimal.h"

namespace zel {

double FieldSink::TextValue(std::string_view trimmed) {
    // A plain decimal is the number IsNumeric and Val would find, with one
    // conversion instead of three.
    double v = 0;
    switch (ReadPlainDecimal(trimmed, v)) {
        case PlainDecimal::kRead:
            return v;
        case PlainDecimal::kLong: {
            // At most 24 characters: converted from a copy on the stack.
            char text[32];
            trimmed.copy(text, trimmed.size());
            text[trimmed.size()] = '\0';
            char* end = nullptr;
            v = std::strtod(text, &end);
            if (end && *end == '\0') return v;
            break;
        }
        case PlainDecimal::kNot:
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
    if (ReadPlainDecimal(t, d) == PlainDecimal::kRead) return d;
    return std::strtod(t.c_str(), nullptr);
}

}  // namespace zel
