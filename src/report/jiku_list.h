// The list of frame lines of the print dialog's tab "出力条件(略軸組図)": the
// logic behind its controls. Entries are JikuLineLabel texts, kept sorted
// as the tab's list box shows them; the project's list (VQGene::JikuData)
// changes only when the list is applied.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

struct JikuListState {
    std::vector<std::string> entries;  // as the list box shows them, sorted
    std::string text;                  // the list text last joined or loaded
    // "登録数： n"
    std::string CountText() const;
};

// Mode 0: the project's list; any other mode: the lines of the bearing walls
// (GridLineList). Fills the entries; the project is not touched.
void JikuListSet(JikuListState& s, int16_t mode);
// The entries joined by "," become the list text; the project's changed
// state becomes 2.
void JikuListJoin(JikuListState& s);
// Joined, then stored as the project's list; the changed state becomes 1.
void JikuListApply(JikuListState& s);

// Input modes of "追加": 0 axis number (with decimals), 1 position from the
// axis origin, 2 absolute position; -1 none ticked.
struct JikuAddResult {
    bool added = false;
    std::string label;    // the entry made
    std::string message;  // shown when not added ("" when added)
    bool refused = false; // the position was refused (error box)
};
JikuAddResult JikuListAdd(JikuListState& s, float value, bool xLine, int16_t mode);

// Removes entry i (0-based); false when there is none.
bool JikuListDelete(JikuListState& s, int index);

}  // namespace zel
