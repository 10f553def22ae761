// Where a report section begins: on the current page or on a new one.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// Line step of the text chapters of the general items (mm).
inline constexpr float kTextChapterLineStep = 8;

// Decides before a section whether it starts on the current page of the
// report's engine or on a new one, and returns the y (mm) for its heading.
// Keys: "Page2" (design policy), "Page3" (materials), "Page4" (assumed
// loads), the figure and design sections that always start on a fresh page
// ("Rei46", "PREI46TW4", "PCOLM", "PNEDA", "PTARUKI", "PMOYA"), or a chapter
// code standing for one of them. Any other key changes nothing.
float PageBreakBefore(const std::string& key);
float PageBreakBefore(int16_t chapterCode);

}  // namespace zel
