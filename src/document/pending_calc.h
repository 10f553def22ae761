// SEAM: what the member-design commands and the pre-calculation check ask
// of calculations that have not landed; each entry stands for one routine
// of its owner, and the work that brings the real routine calls it instead
// and deletes its entry here:
//   optionGirdCheck, optionWindBeamCheck -> beam design's registered beams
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
};

CalcSteps& Calcs();
// Every entry empty again (tests).
void CalcsReset();

}  // namespace zel::pending
