// Field rules shared by the specification entry lines: numbers are read from
// the leading numeric text of a field (none reads 0), codes are rounded to a
// 16-bit whole number.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "walls/spec_records.h"

namespace zel::specfield {

inline float Num(const std::string& field) {
    const double v = Val(field);
    if (!std::isfinite(v) || std::fabs(v) > 3.4e38) return 0;
    return static_cast<float>(v);
}

// A value outside the 16-bit range reads 0, as a field without a number does.
inline int16_t Code(const std::string& field) {
    const double v = RoundHalfEven(Val(field));
    return std::isfinite(v) && v >= -32768 && v <= 32767 ? static_cast<int16_t>(v) : int16_t{0};
}

// One entry split at its commas into its record; a missing field leaves
// the record's value as it was. Bearing walls: six fields or more in the
// current layout (kind before direction), fewer in the older one, the spec
// with real line breaks. Quasi-walls: seven fields, the spec as written.
// Joints: five fields; the spec with real line breaks when `breaks`.
void BraceFields(BraceSpec& r, const std::vector<std::string>& f);
void HinBraceFields(HinBraceSpec& r, const std::vector<std::string>& f);
void SigutiFields(SigutiSpec& r, const std::vector<std::string>& f, bool breaks);

}  // namespace zel::specfield
