// The end of the assumed-loads section: (iv) the seismic factors and
// formulas and (v) the wind data with the height factors kz per storey and
// the small figure of the wind force coefficients.
#pragma once

#include <string>

namespace zel {

// Prints from the report engine's current position; title is the heading
// of the wind part ("(v) 風圧力"), none when empty. The text position stays
// after the line above the figure.
void PrintSeismicWind(const std::string& title);

}  // namespace zel
