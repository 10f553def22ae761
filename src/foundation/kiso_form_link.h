// The foundation dialog shows a group of values again (1 length, 2 weight,
// 3 area, 4 moment) when a calculation changes them; empty while no dialog
// has been built.
#pragma once

#include <cstdint>

#include "common/hook.h"

namespace zel {

inline Hook<void(int16_t item)> KisoFormRefreshHook{"KisoFormRefreshHook", HookFill::kPending};

}  // namespace zel
