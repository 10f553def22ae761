// The floor diaphragm (floor-rigidity members) met by one or two cut lines
// of a level: the covered length, its length-weighted value, the width of
// diaphragm along the lines less the stairwells, voids and lift shafts, and
// the items of each line.
#pragma once

#include <cstdint>
#include <vector>

namespace zel {

// Lines x = p (direction 1) or y = p (direction 2) of the level at the two
// positions (equal for one line). `count1` non-zero on entry asks for the
// item lists (index 1 first); it returns the number of items of the lower
// line, `count2` those of the upper one. Returns the covered length. The
// lengths are taken in double from the plan's positions as it holds them
// (PlanSpan): the same wherever the house stands.
double YukaGouseiLineValue(int16_t level, int16_t direction, float position1, float position2,
                           float& averageValue, double& width, int16_t& count1, int16_t& count2,
                           std::vector<float>& values1, std::vector<float>& lengths1,
                           std::vector<float>& values2, std::vector<float>& lengths2);
// The same without the item lists.
double YukaGouseiLineValue(int16_t level, int16_t direction, float position1, float position2,
                           float& averageValue, double& width);

// The first stairwell of the current zone lying inside floor-rigidity
// member n of the level; 0 when none, and on level 1.
int32_t KaidanInYukaGousei(int16_t level, int32_t n);

}  // namespace zel
