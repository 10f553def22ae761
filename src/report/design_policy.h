// Section 1.2 "設計方針" of the report: the standards followed, reference
// books, the calculation conditions in force, the housing-performance
// grades, the zone-wise treatment and the designer's own comment.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// Prints the section into the report's open job; an empty title gives
// "　1.2 設計方針". The page count, 0 without a project or after a failure.
int16_t PrintDesignPolicy(int16_t& startPage, const std::string& title);
// The body of the section, lines separated by CR LF.
std::string DesignPolicyText();

}  // namespace zel
