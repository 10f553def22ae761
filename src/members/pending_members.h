// SEAM: the registered-beam and wind-resisting beam lists of the beam
// design dialog are not in the program yet. Each entry stands for one
// routine of those lists and does the least the batch needs of it; the
// work that brings the real routine deletes its entry here.
#pragma once

#include <string>

namespace zel {

class GirdDesign;

namespace pending {

// Rebuilds the registered-beam list; the texts of beams left out.
// Stand-in: there is no list to rebuild, nothing is left out.
std::string RegListFill(GirdDesign& d);
// Re-registers the marked rows. Stand-in: no row is marked yet.
void RegFromRows(GirdDesign& d);
// Writes the list back into the beam object. Stand-in: the records stay
// as the project has them (an empty list would clear them).
void RegListToBeam(GirdDesign& d);
// Rows with a bearing-wall load as beams carrying bearing walls (levels 2
// to the storey count).
void BendGirdRegister(GirdDesign& d);
// Fills the wind-resisting beam list. Stand-in: nothing shown.
void WindListFill(GirdDesign& d);

}  // namespace pending
}  // namespace zel
