#include "common/field_values.h"

#include <cmath>
#include <cstdlib>

#include "common/numrules.h"

namespace zel {

double FieldSink::TextValue(const std::string& text, std::string& trimmed) {
    const size_t b = text.find_first_not_of(" \t\r\n");
    trimmed = b == std::string::npos ? std::string()
                                     : text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
    return IsNumeric(trimmed) ? Val(trimmed) : std::nan("");
}

std::string FieldTag(std::string_view key, int field) {
    return "[" + std::string(key) + " " + std::to_string(field) + "番目]";
}

double StoredValue(float v) {
    if (!std::isfinite(v)) return static_cast<double>(v);
    const std::string t = ShortestText(v);
    return std::strtod(t.c_str(), nullptr);
}

}  // namespace zel
