// Wind items: the trapezoids of a building elevation that receive wind,
// per storey, direction and band, with their one-line text form (the only
// definition of that format) and the working table the makers, the wind
// force and the projected-area dialog share. The lines are the lasting
// form: VQWind keeps them for a plan without zones, the zone store one list
// per zone; the table is rebuilt from them (WindItemRead) and written back
// (WindItemSave).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

struct WindItem {
    int16_t kubun = 0;  // 6 wall, 7 handrail, 8 auxiliary wall, 11 roof, 24 other; -6/-8 from above
    int16_t kai = 0;    // storey 1..3, or top storey + 1
    int16_t xy = 0;     // 1 members along X (wind in Y), 2 along Y; 0 empty slot
    float ab = 0;       // band 1 A, 2 B
    float w = 0, h1 = 0, h2 = 0;
    float c = 0;      // roof pitch (寸); 0 walls, handrails, verges; negative a given coefficient
    // Centroid along the elevation, absolute plan coordinate; in double, so
    // that the distance from the origin the project file holds comes back
    // to the bit wherever the house stands (the moment arm of the item).
    double g = 0;
    float depth = 0;  // mean depth of the source; never written
    int16_t houkou = 0;  // face code of the source (1 F, 2 B, 3 FB, negative covered)
    int16_t kata = 0;    // mono-pitch direction 0..4
};

// The table: lists by storey level 1..4 and direction 1..2, all of one
// capacity; N beside it (0 right after a clear).
struct WindItemTableState {
    std::array<std::array<std::vector<WindItem>, 3>, 5> lists;  // [level][dir], slot s at s - 1
    int32_t capacity = 0;
    int32_t N = 0;
    bool sized = false;
    // Cleared after a plan edit and neither read nor changed since: a save
    // then keeps the stored lines.
    bool clearedUnread = false;
};
extern WindItemTableState gWindItems;

// Back to the never-sized table of start-up. For tests.
void WindItemTableReset();

// The item line: eleven fields, field 9 the centroid less the origin.
std::string WindItemLine(const WindItem& item, float origin);
// Parses an item line (at least nine fields; the direction and storey
// numbers, the other numeric fields 0 when they are no number); false for a
// line without an item.
bool WindItemParse(const std::string& line, WindItem& item, float origin = 0);

// Adds the item unless an equal one is there; ignored with a zero storey,
// direction, kind or band. side: face code, or mono-pitch x 100 + face,
// negative for a covered face.
void WindItemAdd(int16_t kai, int16_t xy, int16_t kubun, int16_t ab, float w, float h1, float h2,
                 float c, float g, int16_t side, float depth);
// WindItemAdd of a stored line (the project reader's).
void WindItemAddLine(const std::string& line);
// Slots per list; a never-sized table is read first.
int32_t WindItemCount();
// Whether the current zone (or the plan without zones) has stored lines.
bool WindItemLinesStored();
// Rebuilds the table from the stored lines of the current zone; N.
int32_t WindItemRead();
// Replaces the stored lines of the current zone by the table's items.
void WindItemSave();
// First empty slot of a list, the table grown by one slot when none.
int32_t WindItemFreeSlot(int16_t kai, int16_t xy);
// A copy of a slot; an empty record outside the table.
WindItem WindItemGet(int16_t kai, int16_t xy, int32_t slot);
// Overwrites a slot; nothing outside the table.
void WindItemPut(int16_t kai, int16_t xy, int32_t slot, const WindItem& item);
// Sets a slot's direction (0 deletes); nothing outside the table.
void WindItemXYSet(int16_t kai, int16_t xy, int32_t slot, int16_t value);
// Orders every list, empty slots last; N = the capacity.
void WindItemSort();
// One empty slot per list, N = 0; the model stays.
void WindItemTableEmpty();
// One empty slot per list, N = 0; the model's used count 0.
void WindItemsClear();
// Regenerates the items of the current zone from the projected-area model;
// N, 0 when nothing was made.
int32_t WindAreaDataMake(int16_t flag);

// The plan origin of an item direction (x for 1, y for 2): the lines hold
// the centroid less it.
float WindItemOrigin(int16_t xy);

}  // namespace zel
