// SEAM: what the member-design commands and the pre-calculation check ask
// of calculations that have not landed; each entry stands for one routine
// of its owner, and the work that brings the real routine calls it instead
// and deletes its entry here:
//   kisoLength, kisoBetaArea -> the foundation
// Unset, a calculation answers "not calculated" and a check finds nothing.
#pragma once

#include <cstdint>
#include <string>

#include "common/hook.h"

namespace zel::pending {

struct CalcSteps {
    // Footing length (m) and mat area (m²) of the foundation.
    Hook<float()> kisoLength{"pending::CalcSteps.kisoLength", HookFill::kPending};
    Hook<float()> kisoBetaArea{"pending::CalcSteps.kisoBetaArea", HookFill::kPending};
};

CalcSteps& Calcs();
// Every entry empty again (tests).
void CalcsReset();

}  // namespace zel::pending
