// The foundation dialog shows a group of values again (1 length, 2 weight,
// 3 area, 4 moment, others the span and ground reactions) when a
// calculation changes them; the start-up points it at the open dialog.
#pragma once

#include <cstdint>

#include "common/hook.h"

namespace zel {

inline Hook<void(int16_t item)> KisoFormRefreshHook{"KisoFormRefreshHook"};

}  // namespace zel
