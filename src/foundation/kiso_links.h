// The column forces the foundation reads of the project's column object:
// the project document answers for the document given; without an answer
// every force reads 0.
#pragma once

#include <cstdint>
#include <functional>

#include "common/hook.h"
#include "loads/axial_tables.h"

namespace zel {

class ProjectData;

struct KisoColumnForces {
    // Prepares the combination factors of the column object (snow data only).
    std::function<void()> start;
    // Long-term force of a load type or combination code.
    std::function<int32_t(int16_t code, int16_t storey, int32_t column)> ln;
    // Short-term force of a loading sense.
    std::function<int32_t(int16_t code, int16_t storey, int16_t sense, int32_t column,
                          int16_t direction)>
        vnS;
    // Wall-induced force of a horizontal case 1..4 and direction.
    std::function<int32_t(int16_t kase, int16_t storey, int16_t direction, int32_t column)> vn;
    // Copy of the horizontal forces by case (each plus G + P2); 0 on failure.
    std::function<int16_t(AxialTable& table)> pList;
    // Prepares the column object for the current zone and reads the axial
    // maxima of every storey: 0 when they cannot be read.
    std::function<int16_t()> maxN;
};

inline Hook<KisoColumnForces(ProjectData*)> KisoColumnHook{"KisoColumnHook"};

inline KisoColumnForces KisoColumns(ProjectData* owner) {
    return owner && KisoColumnHook ? KisoColumnHook(owner) : KisoColumnForces{};
}

}  // namespace zel
