// Reading the comma fields of a foundation record.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "project/project_file.h"

namespace zel::kiso {

// The field, empty past the record's end.
inline std::string At(const std::vector<std::string>& f, size_t i) { return i < f.size() ? f[i] : ""; }

// Leading-number reading of a field; 0 when there is none or it does not
// fit a float.
inline float Num(const std::vector<std::string>& f, size_t i) {
    const double v = Val(TrimText(At(f, i)));
    return std::isfinite(v) && std::fabs(v) <= 3.4e38 ? static_cast<float>(v) : 0.0f;
}

}  // namespace zel::kiso
