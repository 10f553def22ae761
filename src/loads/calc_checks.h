// Gates before a calculation or a print: duplicated coordinates, area
// differences that stop a run, species of beams and member parts against
// the material database, and storeys whose floor is not covered above.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class VQGene;

// Overlap-check mode of the main window's menu: 1 the member overlap check
// is on, plus 2 the seismic-roof overlap check.
inline int16_t OverlapMode = 3;

// Duplicated coordinates of the kinds (none: the standard list) under the
// advice lines; empty when the overlap check is off in the settings.
std::string OverlapCheck(const std::vector<int16_t>& kinds = {});
std::string OverlapCheck(int16_t kind);
// The roof, floor and balcony area differences when the collector already
// holds fatal errors or warnings (or there is no collector); else empty.
std::string CollectCalcErrors();
// 1 when every beam and cantilever uses a species of the database, else 0.
int16_t GirdWoodNoValid();
// Storeys whose seismic floor exceeds what covers it on the level above.
std::string FloorCoverCheck();
// Member part 1 sill .. 6 purlin of the general items: 0 when its rows use
// registered species; 6 when the user chose to change the general items or
// the part has no row; 7 to go on.
int16_t CheckPartSpecies(VQGene* gene, int16_t part);

}  // namespace zel
