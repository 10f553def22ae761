// The calculation-route statements of the route-print menu: explanatory
// texts of the installation, put together from sections of a text file and
// printed as a print job of their own.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// The route text file and the check list beside the program.
std::string RouteTextFile();
std::string RouteCheckListFile();

// The text of the section under `key` ("[K-20]", any case in the file);
// an empty path reads the route text file. A missing key is shown and
// gives an empty text.
std::string RouteSectionRead(const std::string& key, const std::string& path = "");

// The whole text a topic of the menu prints (0 to 4, 6, 7); empty for the
// others.
std::string CalcRootText(int16_t topic);

// Prints the statement of a topic; a negative start page opens a job of
// its own (preview) and ends it.
void CalcRootPrint(intptr_t window, int16_t topic, int16_t& startPage);

}  // namespace zel
