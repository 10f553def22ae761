// The STRUCT line of a project or settings file: building use, storey
// count, mixed structure, module, ground height and fire resistance. One
// reading, shared by the pre-read of an open, the general-items reader and
// the member-part reader, so that they can never disagree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zel {

struct StructLine {
    std::size_t fields = 0;  // 2 to 6
    std::string houseUse;    // field 0
    int16_t storeys = 0;     // field 1: 1 to 3
    int16_t mixStructure = 0;
    float module = 0;
    float groundHeight = 0;
    int16_t taika = 0;
};

// Parses the value after "STRUCT =". Every field present must be a number
// of its range (storeys 1 to 3, mixed structure 0 to 2); otherwise false
// with the reason in `why`, and the line is not to be used at all.
bool StructLineParse(std::string_view value, StructLine& out, std::string* why);

}  // namespace zel
