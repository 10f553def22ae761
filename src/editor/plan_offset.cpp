// The shift of the whole plan when the plan offset changes: axes, auxiliary
// lines and every member that holds coordinates.
#include "editor/cadin.h"
#include "editor/house_move.h"
#include "model/wooddata.h"

namespace zel {

namespace {

void ShiftAll(std::vector<float>& values, float d, bool skipZero) {
    for (float& v : values)
        if (!skipZero || v != 0.0f) v += d;
}

}  // namespace

int16_t CadIn::OffSetDataSave() {
    const float dx = gModel.ZuOff[0], dy = gModel.ZuOff[1];
    ShiftAll(gModel.Axes.pos[0], dx, false);
    ShiftAll(gModel.Axes.pos[1], dy, false);
    ShiftAll(gModel.AuxLinesX, dx, true);
    ShiftAll(gModel.AuxLinesY, dy, true);
    // The members move as in the whole-building move: every kind with plan
    // coordinates, loads, temporary members, zoning and polygons included.
    if (dx != 0.0f || dy != 0.0f) HouseMoveExec(dx, dy, CoordTransform::kMove, 0);
    gModel.ZuOff = {};
    return 0;
}

}  // namespace zel
