// The editor's member-kind table: per kind code 1..70 the name the editor
// shows, the key of its toolbar button, its colour slot, pen width, line
// style and input shape. The names differ in places from the model's
// system-wide kind names. Also the table of drawing colours with its
// defaults and its place in the settings store.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

struct MemberKindRow {
    std::string name;
    std::string toolbarKey;  // "" for a kind without a button
    int32_t colourSlot = 0;
    int16_t penWidth = 0;
    int16_t lineStyle = 0;   // 0 solid, 2 dotted
    int16_t inputShape = 0;  // 0 none, 1 line, 2 polyline, 3 point, 5/7 rectangle, 8 polygon
};

constexpr int kKindTableSize = 71;  // codes 0..70, 0 unused
using MemberKindTable = std::array<MemberKindRow, kKindTableSize>;

// Re-creates the table: the rows of the editor's kinds, every other row empty.
void MemberKindTableSet(MemberKindTable& table);

// The kind of a member button of the upper toolbar (1..29, 47..49); 0 for
// any other key.
int16_t ToolbarKeyKind(const std::string& key);

// ---- drawing colours ----
// One colour per slot 1..70 (slot 0 unused): slots 1..29 and 47..56 are the
// member kinds' own colours, 30..40 the editor's (below). 24-bit, red in
// the low byte.
constexpr int kColourSlots = 70;
using CadColorTable = std::array<int32_t, kColourSlots + 1>;

namespace slot {
inline constexpr int kSelected = 30;    // selected member, pick marks
inline constexpr int kInput = 31;       // member being input
inline constexpr int kBackground = 32;  // plan background
inline constexpr int kBelow = 33;       // seismic floors of the storey below
inline constexpr int kFraming = 34;     // beams and cantilevers as context
inline constexpr int kCrossHair = 35;
inline constexpr int kFloorFill = 36;
inline constexpr int kBalconyFill = 37;
inline constexpr int kRoofFill = 38;
inline constexpr int kOverlap = 39;     // overlapping panels
inline constexpr int kRubberBand = 40;  // rubber-band partner colour
}  // namespace slot

// The table of default colours.
void CadColorDefaults(CadColorTable& table);
// Re-creates the table with the defaults; unless flag is -1 the stored
// colours of settings section "Cad" replace them: "Count" is the highest
// stored slot, slots 1..29 are read whenever it is positive and slots 30
// up to it after them. A stored text that is no colour counts as 0, and 0
// keeps the default. True when a stored colour was taken.
bool CadColorTableGet(CadColorTable& table, int16_t flag);

// The lists of the colour dialog: text and colour slot.
struct ColourListEntry {
    std::string text;
    int16_t slot = 0;
};
// "部材 荷重": the member kinds.
const std::vector<ColourListEntry>& ColourMemberList();
// "選択部材など": slots 30 to 39.
const std::vector<ColourListEntry>& ColourEditorList();

// The toolbar key of a kind; "" outside the table or for a kind without one.
std::string KindToolbarKey(const MemberKindTable& table, int kind);

}  // namespace zel
