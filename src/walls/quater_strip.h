// Working figures of one side-end strip of the four-division check.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// Storage lofts of a level in a strip: group areas, the greatest loft
// height of the level and the terms of each group.
struct QuaterLoft {
    double a1 = 0, a2 = 0;
    float h = 0;
    std::string t1, t2;
    double W1() const { return a1 * h / 2.1; }
    double W2() const { return a2 * h / 2.1; }
};

struct QuaterStrip {
    int16_t strip = 0;  // 1 lower, 2 upper, 3 left, 4 right
    float cut = 0;
    double V = 0;  // floor area, with its terms
    std::string vText;
    QuaterLoft above, level3;  // lofts of the level above and of level 3
    double O = 0;              // overhang
    std::string oText;
    double K = 0;  // balconies standing out
    std::string kText;
    double G = 0;  // storey-2 floor over the strip
    double E = 0;  // existing wall length, with its formula
    std::string eText;
    float u = 0;           // unit length shown
    double shownArea = 0;  // area shown with it
    double Q = 0;          // required quantity
    double r = 0;          // sufficiency ratio
};

struct QuaterResult {
    float cut1 = 0, cut2 = 0, minimum = 0, maximum = 0;
    double r1 = 0, r2 = 0;
};

}  // namespace zel
