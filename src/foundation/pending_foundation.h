// SEAM: what the foundation object asks of its own calculations that have
// not landed; each entry stands for one routine of its owner, and the work
// that brings the real routine calls it instead and deletes its entry here:
//   fgLongStress   -> the long-term span stresses of a ground-beam line
//   fgBarCalc      -> the ground-beam bar design text
// Unset, a value that is 0 stays 0 and a text that is empty stays empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/hook.h"
#include "foundation/vqkiso.h"

namespace zel::pending {

struct KisoSteps {
    // Long-term spans of the line (x1, y1)-(x2, y2) under the net bearing fe;
    // the node count, 0 when the line has fewer than two columns.
    Hook<int16_t(VQKiso& kiso, float x1, float y1, float x2, float y2, float fe,
                 std::vector<VQKiso::FGLongSpan>& spans)>
        fgLongStress{"pending::KisoSteps.fgLongStress", HookFill::kPending};
    // Bar text for M (kN·m), Q (kN), b, D (cm) and term 1 long / 2 short.
    Hook<std::string(VQKiso& kiso, float m, float q, float b, float d, int16_t term)> fgBarCalc{
        "pending::KisoSteps.fgBarCalc", HookFill::kPending};
};

KisoSteps& KisoCalcs();
// Every entry empty again (tests).
void KisoCalcsReset();

}  // namespace zel::pending
