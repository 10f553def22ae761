// The program's start-up fills every hook that a lower area declares with the
// routine of the area that owns it.
#pragma once

namespace zel {

// Installs every hook filled at start-up (see common/hook.h); a test checks
// that none is left empty.
void HooksInstall();

}  // namespace zel
