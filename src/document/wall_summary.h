// The wall-quantity summary of a calculation: the results of every timber
// storey for earthquake and wind as the compact table of the answer window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// What the table shows of one storey (case 1 of the wall analysis).
struct WallSummaryStorey {
    int16_t storey = 0;
    double LdX = 0, LdY = 0;  // effective wall lengths (m)
    double Qi = 0;            // seismic storey shear (N, whole)
    double GX = 0, GY = 0;    // centre of gravity
    double KX = 0, KY = 0;    // centre of rigidity
    double ReX = 0, ReY = 0;  // eccentricity ratios
    double aX = 0, aY = 0;    // torsion factors
    double QwX = 0, QwY = 0;  // wind storey shears (N)
    double WX = 0, WY = 0;    // position of the wind resultant
    double RwX = 0, RwY = 0;  // wind eccentricity ratios
    double awX = 0, awY = 0;  // wind torsion factors
    // Eccentricity considered but not worked out (seismic, wind): its
    // ratios, factors and verdicts read "----".
    bool reUnknown = false, rwUnknown = false;
};

// The table of the storeys (lowest first; the conditions of its rows look
// at the last, the top storey); `irregular` adds the whole-building note,
// `windFactor` scales every wind value, `factors` (the seismic factors'
// explanation) ends it when not empty. A direction without walls has no
// field in the Ln / Ld rows and is collected as an NG message. Empty for
// no storeys.
std::string WallSummaryText(const std::vector<WallSummaryStorey>& st, bool irregular,
                            double windFactor, const std::string& factors);

}  // namespace zel
