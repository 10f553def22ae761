// The wall-quantity summary of a calculation: the results of every timber
// storey for earthquake and wind as the compact table of the answer window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/worked_figure.h"

namespace zel {

// What the table shows of one storey (case 1 of the wall analysis).
struct WallSummaryStorey {
    int16_t storey = 0;
    double LdX = 0, LdY = 0;  // effective wall lengths (m)
    double Qi = 0;            // seismic storey shear (N, whole)
    double GX = 0, GY = 0;    // centre of gravity
    double KX = 0, KY = 0;    // centre of rigidity
    // Eccentricity ratios and torsion factors; where they were not worked
    // out they read "----", and so does a verdict unless it fails even at
    // the neutral factor 1.
    WorkedFigure ReX{0.0f}, ReY{0.0f};  // eccentricity ratios
    WorkedFigure aX{0.0f}, aY{0.0f};    // torsion factors
    double QwX = 0, QwY = 0;            // wind storey shears (N)
    double WX = 0, WY = 0;              // position of the wind resultant
    WorkedFigure RwX{0.0f}, RwY{0.0f};  // wind eccentricity ratios
    WorkedFigure awX{0.0f}, awY{0.0f};  // wind torsion factors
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
