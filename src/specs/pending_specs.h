// SEAM: the printouts of the specification lists, which the list-printout
// work builds; the editors print through here until it lands.
#pragma once

#include <cstdint>

#include "common/hook.h"

namespace zel {
class VQEJiku;
}

namespace zel::pending {

// The bearing-wall list chapter (output type 4 or 1, use-only flag); its
// page count. Unset: nothing is printed.
inline Hook<int16_t(VQEJiku& list, int16_t startPage, intptr_t window, int16_t outputType,
                    int16_t useOnly)>
    SujikaiPrintOut{"pending::SujikaiPrintOut", HookFill::kPending};

}  // namespace zel::pending
