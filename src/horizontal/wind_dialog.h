// The rules of the projected-area dialog that need no window: the Vo the
// dialog offers, the Article 46 storey areas and their running totals, the
// windward/leeward labels and the consistency of the switches over the
// whole plan and its zones, the bitmap pair and the formula width.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class VQGene;

// Vo within 30..46 as it stands; any other value becomes 34 in the
// general items (value and index) and is returned.
int16_t WindVoOffered(VQGene& gene);

// Storey areas 1..3 (element 0 unused) to their totals from the top
// storey down; storeys above `storeys` are 0.
std::array<float, 4> ReiTotals(const std::array<float, 4>& areas, int16_t storeys);
// The storey areas of storeys k down to 1 from the totals: the top storey's
// own total, below it the total less the total above (counted only when
// its box is enabled).
void ReiAreasFromTotals(const std::array<float, 4>& totals, const std::array<bool, 4>& enabled,
                        int16_t storeys, int16_t k, std::array<float, 4>& areas);

// Which slots (0 the whole plan, n zone n) were calculated with the
// windward/leeward distinction, by kind 1 Article 46 and 2 wind force.
using WindSwitchTable = std::vector<std::array<int16_t, 3>>;
// From the windward-side table: slots 0 .. zone count on a zoned plan, else
// one slot of zeros.
WindSwitchTable WindSwitchTableMake(bool zoned, int16_t zoneCount);
// The differences of the switches, each line ending in CR LF; "" when they
// agree.
std::string WindSwitchMismatchText(const WindSwitchTable& table, bool zoned);

// "風上風下区分する　X方向：東面　　Y方向：北面　　" and the like: the
// label of kind 1 (Article 46) or 2 (wind force) for the current slot.
std::string WindSideLabel(int16_t kind, int16_t switchOn, int16_t slot);

// The message for a bitmap pair of which exactly one is set; "" otherwise.
std::string WindBitmapCheck(const std::string& xBitmap, const std::string& yBitmap);

// The width of "=位置整形": the typed whole number when above 60, else 61.
int WindFormulaWidth(const std::string& typed);
// The formula text with its "=" at that width on every line that holds one.
std::string WindFormulaAlign(const std::string& text, const std::string& typedWidth);

}  // namespace zel
