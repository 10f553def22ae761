// The command "座標誤差収拾(&G)" of the main window: member coordinates
// fitted to simple fractions of their axis intervals.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zel {

// A selected row of the member list: its 1-based number and the text of
// its last column ("矩/3", "多/2" for area members).
struct GosaRow {
    int32_t row = 0;
    std::string tag;
};

// What the command needs of the main window.
struct GosaCommand {
    int16_t level = 0;  // the shown level
    int16_t kind = 0;   // the current member kind
    std::vector<GosaRow> selectedRows;
    // The command frame: backup point, run (true when data changed), command
    // undo under the title. Without one the run goes ahead alone.
    std::function<void(const std::string& title, const std::function<bool()>& run)> frame;
    std::function<void(int32_t row)> rowDeselect;
    // Rebuild the member list and redraw the shown level.
    std::function<void()> refresh;
};

// Menu index 0 every level and kind, 1 the shown level, 2 the shown level's
// current kind, 3 the selected rows. 1 when it ran, 0 when the user said No.
int16_t mnuGosaSub_Click(int16_t index, const GosaCommand& command);

}  // namespace zel
