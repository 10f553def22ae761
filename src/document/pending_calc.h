// SEAM: what the member-design commands and the pre-calculation check ask
// of calculations that have not landed; each entry stands for one routine
// of its owner, and the work that brings the real routine calls it instead
// and deletes its entry here:
//   optionGirdCheck, optionWindBeamCheck -> beam design's registered beams
//   kisoLength, kisoBetaArea -> the foundation
// Unset, a calculation answers "not calculated" and a check finds nothing.
#pragma once

#include <cstdint>
#include <string>

#include "common/hook.h"

namespace zel::pending {

struct CalcSteps {
    // Registered beams that moved or vanished.
    Hook<std::string()> optionGirdCheck{"pending::CalcSteps.optionGirdCheck", HookFill::kPending};
    Hook<std::string()> optionWindBeamCheck{"pending::CalcSteps.optionWindBeamCheck",
                                            HookFill::kPending};
    // Footing length (m) and mat area (m²) of the foundation.
    Hook<float()> kisoLength{"pending::CalcSteps.kisoLength", HookFill::kPending};
    Hook<float()> kisoBetaArea{"pending::CalcSteps.kisoBetaArea", HookFill::kPending};
};

CalcSteps& Calcs();
// Every entry empty again (tests).
void CalcsReset();

}  // namespace zel::pending
