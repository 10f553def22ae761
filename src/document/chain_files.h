// Names of the work files the calculation chains write in the work folder,
// and their removal by name when a run fails: a run removes only its own
// files, never anything else of the folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// Combination files of the vertical run, in the order they are written.
inline constexpr const char* kCombinationNames[] = {"GP1.100", "GP2.100", "GPS.100", "GPS7.100"};
// Breakdown texts.
inline constexpr const char* kVerticalTextName = "NL.10";
inline constexpr const char* kHorizontalTextName = "VL.10";

namespace ChainFiles {
// NQL, NPL, NC and NL of one vertical case.
std::vector<std::string> VerticalCase(int16_t loadCase);
// Those of cases 1..cases and the combination files.
std::vector<std::string> Vertical(int16_t cases);
// QL, PL, NV and VL of cases 1..cases.
std::vector<std::string> Horizontal(int16_t cases);
}  // namespace ChainFiles

// The full path of a work file.
std::string WorkFilePath(const std::string& name);
// Removes those of the files that exist; a file that cannot be removed is
// left as it is.
void ChainFilesDelete(const std::vector<std::string>& names);

struct AxialTable;
// GP1 = G + P1, GP2 = G + P2, GPS = G + P1 + S and GPS7 = G + P1 + 0.7 S
// (rounded, halves to even) of the vertical table, in the NC layout over
// storeys 1..storeys and `columns` slots; false (the reason collected) when
// one could not be written.
bool CombinationFilesWrite(const AxialTable& T, int16_t storeys, int32_t columns);

}  // namespace zel
