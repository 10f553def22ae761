// Rows of the seismic-weight texts and the interval rule the weight
// calculation shares among its member families.
#pragma once

#include <cstdint>
#include <string>

#include "walls/vqejuryo.h"

namespace zel {

// Bounds of the interval along its direction, from axis 0 (FromAxisZero):
// the first region has no lower one, the last no upper one. The weight
// calculation works in positions from axis 0, so that its moments are the
// same wherever the house stands.
inline constexpr double kOpenEnd = 1e9;
double WeightLow(const WeightInterval& iv);
double WeightHigh(const WeightInterval& iv);
// Whether a point at u from axis 0 along the interval's direction belongs
// to it: every point to exactly one interval of a direction.
bool WeightPointIn(const WeightInterval& iv, double u);

// One row: label (13 columns), unit (7), three value columns (12 each, ""
// for a blank one), the weight and, by case, the centroid (m from the grid
// origin) with its moments.
std::string WeightRow(WeightCase d, const std::string& label, const std::string& unit,
                      const std::string& c1, const std::string& c2, const std::string& c3,
                      int32_t weight, double x, double y);
// The closing line of an interval: hyphens, its total and, undirected,
// its moment sums.
std::string WeightClosing(WeightCase d, const WeightSums& sums);
// A text right-aligned in n columns: blanks before it, cut to its last n.
std::string WeightRight(const std::string& text, int n);

}  // namespace zel
