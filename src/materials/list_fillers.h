// Fillers of the drop-down lists that the member-design and editor dialogs
// share (standard section sizes, wood species), and two member searches of
// the column and beam design.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zel {

// The contents of a drop-down list as the dialogs show it; the Qt dialogs
// copy it into their combo boxes. listIndex -1: nothing selected.
struct ListControl {
    std::vector<std::string> items;
    std::vector<int32_t> itemData;
    int listIndex = -1;

    void Clear() {
        items.clear();
        itemData.clear();
        listIndex = -1;
    }
    void AddItem(const std::string& text, int32_t data = 0) {
        items.push_back(text);
        itemData.push_back(data);
    }
};

// Standard widths ("105" .. "150") and depths ("105" .. "450"), mm.
void HariBListSet(ListControl& list, const std::string& value);
void HariDListSet(ListControl& list, const std::string& value);
// Selects the first entry equal to the value; otherwise leaves the selection.
void ListValueSelect(ListControl& list, const std::string& value);

// The wood species of the material database; value is a species name or
// number; a display switch above 0 appends " : " and the number.
void WoodNameListSet(ListControl& list, const std::string& value, int16_t display);

// Wall slots (kind 6) of the level on which the column's point lies; {0}
// when none.
std::vector<int32_t> WallAtColmList(int level, int32_t colmNo);

// The cantilever continuing beam girdNo in line (code -2; mode 1 at the
// beam's start, else at its end): minus its number, or nothing.
std::optional<int32_t> ContinueMemberFind(int level, int32_t girdNo, int16_t code, int16_t mode);

}  // namespace zel
