// Checks of the floor, balcony and roof panels: one support line each, an
// existing finish specification, one zone, and the seismic counterpart.
// Mode 0 runs the full check, any other mode the panel-size check. Types 1
// and 3 give an empty text.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

class VQGene;

std::string FlorDataCheck(int16_t mode, VQGene* gene, int16_t mix1FOut);
std::string BalcDataCheck(int16_t mode, VQGene* gene, int16_t mix1FOut);
std::string RoofDataCheck(int16_t mode, VQGene* gene, int16_t mix1FOut);

}  // namespace zel
