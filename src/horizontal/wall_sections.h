// Wall-line sections: per storey and direction the sorted positions of the
// bearing-wall lines, so that the wind force of a storey can be divided
// among the stretches between neighbouring lines; the section of a
// position and the name of a section by its axes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// Direction 1 (elevations along X: X positions) and 2 (Y positions); one
// row per storey 1..3: entry 0 = 0, the positions ascending, then 999, the
// row padded with 0 to the longest of its direction.
struct WallSectionState {
    std::array<std::array<std::vector<float>, 4>, 3> rows;  // [dir][storey]
    std::array<std::array<int16_t, 4>, 3> counts{};         // index of each row's 999
    int16_t capacity = 1;
    // Every position in section 0, from 0 to 0, without a name: set by the
    // wind force for types 1 and 3 on a regular plan, and when there are no
    // wall lines.
    bool noSections = false;
};
extern WallSectionState gWallSections;

// Builds the rows of both directions from the bearing-wall lines; the
// section capacity (at least 1).
int16_t WallLineSectionMake();
// Section index of a position, with its start and end (negative when the
// position lies on a wall line before the first section's end).
int16_t WallLineSectionFind(int16_t direction, int16_t storey, float position, float& start,
                            float& end);
// "(X2-X5)", "X2通り" or "".
std::string WallLineSectionName(int16_t direction, float start, float end);
// The row of a storey (entry 0 first); empty outside the table.
const std::vector<float>& WallLinePositionList(int16_t direction, int16_t storey);

}  // namespace zel
