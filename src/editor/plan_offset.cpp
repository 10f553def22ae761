// The shift of the whole plan when the plan offset changes: the one move of
// the plan, with every record that names a place on it.
#include "document/plan_move.h"
#include "editor/cadin.h"
#include "model/wooddata.h"

namespace zel {

int16_t CadIn::OffSetDataSave() {
    const float dx = gModel.ZuOff[0], dy = gModel.ZuOff[1];
    // The command has set the origin as typed.
    PlanMove(dx, dy, false);
    gModel.ZuOff = {};
    return 0;
}

}  // namespace zel
