// The merging of a weak wall line into a neighbouring one for the
// housing-performance check: the rows the merging dialog lists and the
// test of a requested merge.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class VQEJiku;

// One listed line of a storey and slot.
struct HinMoveRow {
    std::string no;     // 1, 2, ... in table order
    std::string label;  // axis label of the line's position
    std::string pitch;  // distance to the next entry, "*****" on the last row
    std::string ld;     // Ld of loading case 1
    std::string kind;   // the kind as a number
    std::string merge;  // "*" merged, "0" none, else the list number it received
    int16_t entry = 0;  // line entry in the wall-line table
};

// Lines of a storey and slot (1 Y, 2 X) whose Ld is above 0.
std::vector<HinMoveRow> HinMoveRows(const VQEJiku& jiku, int16_t storey, int16_t slot);

// Answer to a requested merge of row n into row j (list numbers 1..).
enum class HinMoveCheck {
    kRangeDestination,  // j outside the rows
    kRangeSource,       // n outside the rows: nothing happens
    kTooFar,            // more than 1 m apart
    kSamePosition,      // same position or a split line
    kIsBearing,         // 1
    kLargerLd,          // 2
    kMovedAlready,      // 3
    kHoldsMerge,        // 4
    kAsk,               // -1: the destination already is a bearing-wall line
    kOk,                // 0
};

HinMoveCheck HinMoveTest(const VQEJiku& jiku, int16_t storey, int16_t slot,
                         const std::vector<HinMoveRow>& rows, int n, int j);

// The message of a refusal or of the question; "" for kOk and kRangeSource.
std::string HinMoveMessage(HinMoveCheck c);

}  // namespace zel
