// Checks the calculation and print commands run before they start: beam
// and cantilever properties, species against the material database,
// cantilevers that continue no beam, mixed-structure options without
// mixed-structure columns, the span list of a beam, and the preconditions
// of the horizontal-diaphragm method.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/records.h"

namespace zel {

class ProjectData;

// Beams and cantilevers without species or width (EI or weight for the
// mixed-structure cantilevers) go to the collector as element errors.
void GirdPropertyCheck();
// Species numbers beyond the database's list; empty for types 1 and 3.
std::string GirdWoodNoCheck();
// Cantilevers that do not continue a beam.
std::string CantiGirdCheck();
// A mixed structure without mixed-structure columns whose first-storey
// output, bending or wooden-second-floor option is on: asks whether to
// ignore them (Yes switches them off). True when the user refused.
bool MixColmOptionCheck(ProjectData* doc);
// The spans of beam n of the level between consecutive support points,
// each record's first value its length (m, 3 decimals); their number, 0
// when fewer than two supports were found (with a warning).
int32_t GirdSpanList(int16_t level, int32_t n, std::vector<MemberRec>& spans);
// The spans up to the longest one (ordinary supports only); the first
// record's second and third values hold the longest span's index and
// length. Their number, 0 on failure.
int32_t GirdSpanListMax(int16_t level, int32_t n, std::vector<MemberRec>& spans);
// The conditions of the horizontal-diaphragm method that the plan breaks.
std::string HorizonDataCheck();

}  // namespace zel
