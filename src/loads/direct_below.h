// Direct-below ratios: the share of a storey's columns that stand on a
// column of the storey below (mode 1), and the share of its bearing-wall
// length that stands on an identical wall below (mode 2).
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// The report of every storey pair from the top down; empty for a one-storey
// building or any other mode.
std::string ChokkaritsuCalc(int16_t mode);

}  // namespace zel
