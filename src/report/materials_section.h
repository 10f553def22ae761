// Section 1.3 "使用材料 および 許容応力度" of the report: (i) the wood species
// and sections of each member group with the allowable stresses of every
// species in use, (ii) the allowable stresses of the project's bar and
// concrete grades, (iii) the hardware sentence.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// Member groups of the section: 1 sill, 2 columns, 3 beams, 4 joists,
// 5 rafters, 6 purlins.
inline constexpr int16_t kMemberGroups = 6;

// Prints the section into the report's open job; an empty title gives
// "　1.3 使用材料 および 許容応力度". The page count, 0 without a project or
// after a failure.
int16_t PrintMaterials(int16_t& startPage, const std::string& title);
// Part (i) from y on: the group texts and the species table. A missing or
// unregistered species is reported and leaves the whole part out.
void PrintWoodStresses(float y, const std::string& title);
// One line per member group that has species: the group number, ":" and
// the numbers joined by blanks, CR LF; registered ones into used, others
// into missing. True when either is not empty.
bool SpeciesInUseCheck(std::string& used, std::string& missing);
// The species numbers of one group, each once, joined by blanks. True when
// either text is not empty.
bool MemberGroupSpecies(int16_t group, std::string& used, std::string& missing);
// The beam group's species, one per line ending in CR LF; mode 0 adds the
// widths and the depth range to the first line. Empty without beams.
std::string BeamMaterialText(int16_t mode);

}  // namespace zel
