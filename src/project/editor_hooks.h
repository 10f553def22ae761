// Editors that the general items open but higher areas own; start-up
// installs them.
#pragma once

#include <cstdint>
#include <string>

#include "common/hook.h"

namespace zel {

// The beam allowable-load table dialog, modal over the active window. The
// table file it registered with the project or, failing that, the last one
// it wrote; empty when it did neither.
inline Hook<std::string()> BeamTableEditor{"BeamTableEditor"};
// The special seismic-zone dialog, modal: above 0 after OK; `special` tells
// whether either of its zone boxes is checked.
inline Hook<int16_t(bool& special)> EZoneSpecialDialog{"EZoneSpecialDialog"};

// The specification list editors, modal over the active window: 1 bearing
// walls, 2 joint hardware, 3 quasi-bearing walls, 4 diaphragms.
inline Hook<void(int16_t index)> SpecListEditorOpen{"SpecListEditorOpen"};

}  // namespace zel
