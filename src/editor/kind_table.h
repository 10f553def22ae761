// The editor's member-kind table: per kind code 1..70 the name the editor
// shows, the key of its toolbar button, its colour slot, pen width, line
// style and input shape. The names differ in places from the model's
// system-wide kind names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

// The toolbar key of a kind; "" outside the table or for a kind without one.
std::string KindToolbarKey(const MemberKindTable& table, int kind);

// The kind of a member button of the upper toolbar (1..29, 47..49); 0 for
// any other key.
int16_t ToolbarKeyKind(const std::string& key);

}  // namespace zel
