// SEAM: what the main window needs of the editor parts and dialogs that are
// not in the program yet. Each entry stands for one routine of its owner
// and does the least the window needs of it; the work that brings the real
// routine deletes its entry here and calls the real one.
//
//   dialogs:          the CadInDialogs stand-ins of the member-design dialogs
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/cadin.h"
#include "editor/gosa_command.h"

namespace zel::pending {

// Forgets the calls recorded (tests).
void ScriptsReset();

// What the stand-ins below were asked, in order (tests read it).
struct RecordedCall {
    std::string name;
    int16_t arg = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<int32_t> list;
};
std::vector<RecordedCall>& Calls();


// The dialogs of later parts: each reports that nothing was changed. The
// dialogs that exist are installed by the window over these.
CadInDialogs DialogStandIns(CadIn& w);

}  // namespace zel::pending
