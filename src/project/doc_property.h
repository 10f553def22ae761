// Getter and setter pairs of the calculation objects' stored project data:
// the setter marks the owning document changed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "project/project_data.h"

#define ZEL_DOC_PROP(T, Name, field) \
    T Name() const { return field; } \
    void Name(const T& value) {      \
        field = value;               \
        DocumentChanged(owner_);     \
    }

// Per-storey values 1..3 (index 0 unused); outside the range reads 0 and
// writes nothing.
#define ZEL_DOC_STOREY_PROP(T, Name, field)                               \
    T Name(int16_t k) const { return k >= 1 && k <= 3 ? field[k] : T{}; } \
    void Name(int16_t k, const T& value) {                                \
        if (k < 1 || k > 3) return;                                       \
        field[k] = value;                                                 \
        DocumentChanged(owner_);                                          \
    }

namespace zel {

// A list of records: the first line keyed ("KEY =record"), the rest
// continuation lines (" =record"); nothing for an empty list. Lists whose
// owners write a blank after the "=" pass " = " as the separator.
inline void AppendKeyRows(std::string& out, const char* key, const std::vector<std::string>& rows,
                          const char* separator = " =") {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i == 0) out += key;
        out += separator;
        out += rows[i];
        out += "\r\n";
    }
}

}  // namespace zel
