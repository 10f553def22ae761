// What the projected-area dialog lists: the wind items of the current zone
// and the records of the projected-area model of one direction, as rows of
// texts, and the small accessors the dialog uses on the model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

struct WindListColumn {
    std::string key;
    std::string caption;
    int width = 0;  // twips
    bool centred = false;
};

using WindListRow = std::vector<std::string>;

// "A" or "B" of an item's band; "" for another value.
std::string WindItemBandText(float ab);
// The list's name of an item kind; "" for a kind without one (24 その他).
const char* WindItemKindName(int16_t kubun);
// Columns 1 to 13 of the item list for a list view `viewWidth` twips wide.
std::vector<WindListColumn> WindItemListColumns(int viewWidth);
// One row per item with a direction: directions 2 then 1, storeys from high
// to low, slots in order; 14 texts each, the first the row number. Storey
// 0 lists from the top storey + 1 down to the first wind storey.
std::vector<WindListRow> WindItemListRows(int16_t storey);

// The columns of the model list.
std::vector<WindListColumn> MitukeListColumns();
// One row per model record of the direction whose kind has a name (walls
// without height left out), storeys from high to low; 17 texts each.
std::vector<WindListRow> MitukeListRows(int16_t direction);
// "F-12", "*B-3", "NF-7", "?-5/4" ...: the face of a model record and its
// source member.
std::string MitukeFaceText(int16_t faceFlag, int32_t member);

float MitukeOriginGet(int16_t direction);
int32_t MitukeUsedCountGet();
// Nothing for an index outside the model.
void MitukeFaceSet(int32_t index, int16_t face);

}  // namespace zel
