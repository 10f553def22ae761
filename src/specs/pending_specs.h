// SEAM: the joint-hardware chapters, which the hardware-chapter work builds;
// the joint editor prints through here until they land.
#pragma once

#include <cstdint>
#include <string>

#include "common/hook.h"

namespace zel {
class VQEJiku;
class VQShd;
}  // namespace zel

namespace zel::pending {

// The joint list's chapter of the wall-quantity editions and the hardware
// list's chapter of the allowable-stress editions, on the report's engine
// in a job the caller opened; their page counts. Unset: nothing printed.
inline Hook<int16_t(VQEJiku& list, int16_t startPage, intptr_t window, const std::string& title)>
    JointListPrintOut{"pending::JointListPrintOut", HookFill::kPending};
inline Hook<int16_t(VQShd& list, int16_t startPage, intptr_t window, const std::string& title)>
    HardwareListPrintOut{"pending::HardwareListPrintOut", HookFill::kPending};

}  // namespace zel::pending
