// SEAM: what column design asks of its own checks that have not landed;
// each entry stands for one routine of its owner, and the work that brings
// the real routine calls it instead and deletes its entry here:
//   starderdCalc -> the storey standard evaluation of the column checks
// Unset, the column calculation stops after its data are complete.
#pragma once

#include <cstdint>

#include "common/hook.h"

namespace zel::pending {

struct ColmSteps {
    // The standard column check of a storey (0: every timber storey).
    Hook<void(int16_t storey)> starderdCalc{"pending::ColmSteps.starderdCalc", HookFill::kPending};
};

ColmSteps& ColmCalcs();
// Every entry empty again (tests).
void ColmCalcsReset();

}  // namespace zel::pending
