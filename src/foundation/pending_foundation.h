// SEAM: what the foundation object asks of its own calculations that have
// not landed; each entry stands for one routine of its owner, and the work
// that brings the real routine calls it instead and deletes its entry here:
//   mtCalc         -> the overturning moment calculation
//   baseLengthCalc -> the strip length calculation
// Unset, a value that is 0 stays 0 and a text that is empty stays empty.
#pragma once

#include <cstdint>

#include "common/hook.h"

namespace zel {
class VQKiso;
}

namespace zel::pending {

struct KisoSteps {
    // Overturning moment (kN·m); with save -1 it is kept through SetMt.
    Hook<float(VQKiso& kiso, int16_t save)> mtCalc{"pending::KisoSteps.mtCalc", HookFill::kPending};
    // Strip length (m); with save -1 it is kept through SetFLength.
    Hook<float(VQKiso& kiso, int16_t save)> baseLengthCalc{"pending::KisoSteps.baseLengthCalc",
                                                           HookFill::kPending};
};

KisoSteps& KisoCalcs();
// Every entry empty again (tests).
void KisoCalcsReset();

}  // namespace zel::pending
