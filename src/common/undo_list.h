// Undo and redo of the list editors: one step of the shared edit history
// applied to a list whose rows are keyed by their comma-separated text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// The rows of a list view as the list editors keep them: each row is its
// sub-item texts, the first being the row number. The window copies it to
// and from its list control.
struct ListRows {
    std::vector<std::vector<std::string>> rows;
};

// Fields of a row text after its first separator ("3,a,b" -> {"a", "b"}).
std::vector<std::string> RowFieldsOf(const std::string& rowText);

// Takes one step from the edit history (1 undo, 0 redo) and applies it.
// Returns the number in the first column of a changed row, the position of
// a removed row (redo of a delete), the row count after an added row, and 0
// when nothing was done (no step, both texts empty, no matching row, undo of
// an add, or another direction).
int16_t UndoListApply(int16_t direction, ListRows& list);

}  // namespace zel
