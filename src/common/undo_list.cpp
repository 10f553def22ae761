/*
 * Applies one step of the edit history to a list: the texts before and after the edit tell an add
 * (no before), a delete (no after) and a change apart. The row concerned is found by its fields,
 * without its number. Undo looks for the after text and puts the before text back; redo does the
 * reverse.
 */
#include "common/undo_list.h"

#include "common/edit_history.h"
#include "common/numrules.h"

namespace zel {

namespace {

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (true) {
        const size_t comma = text.find(',', pos);
        out.push_back(
            text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
        if (comma == std::string::npos) break;
        pos = comma + 1;
    }
    return out;
}

// The row number is left out, so a row still matches after its number has changed.
std::vector<std::string> FieldsOfRow(const std::vector<std::string>& row) {
    if (row.empty()) return {};
    return std::vector<std::string>(row.begin() + 1, row.end());
}

// Index of the first row whose fields equal those of the text; -1 when none.
int FindRow(const ListRows& list, const std::string& text) {
    const std::vector<std::string> want = RowFieldsOf(text);
    for (size_t i = 0; i < list.rows.size(); ++i) {
        if (FieldsOfRow(list.rows[i]) == want) return static_cast<int>(i);
    }
    return -1;
}

void SetFields(std::vector<std::string>& row, const std::string& text) {
    // Copied before the row is overwritten, since the number outlives the fields.
    const std::string number = row.empty() ? std::string() : row[0];
    row = {number};
    for (std::string& f : RowFieldsOf(text)) row.push_back(std::move(f));
}

bool IsBlankRow(const std::vector<std::string>& row) {
    for (size_t i = 1; i < row.size(); ++i) {
        if (!row[i].empty()) return false;
    }
    return true;
}

// Adds a row (the single empty row of an otherwise empty list is reused);
// returns the row count.
int16_t AddRow(ListRows& list, const std::string& text) {
    if (list.rows.size() == 1 && IsBlankRow(list.rows[0])) {
        SetFields(list.rows[0], text);
        // SetFields gives even a row without columns a first one, so rows[0][0] exists here.
        if (list.rows[0][0].empty()) list.rows[0][0] = std::to_string(1);
    } else {
        // The number in the text is dropped: "7,a,b" added to three rows becomes row 4 with the
        // fields a and b.
        list.rows.push_back({std::to_string(list.rows.size() + 1)});
        SetFields(list.rows.back(), text);
    }
    return static_cast<int16_t>(list.rows.size());
}

int16_t RowNumber(const std::vector<std::string>& row) {
    return row.empty() ? 0 : static_cast<int16_t>(Val(row[0]));
}

}  // namespace

std::vector<std::string> RowFieldsOf(const std::string& rowText) {
    std::vector<std::string> all = Split(rowText);
    // Split returns at least one field, even for an empty text, so there is a first one to erase.
    all.erase(all.begin());
    return all;
}

int16_t UndoListApply(int16_t direction, ListRows& list) {
    // Checked before UndoPop, so that an unknown direction takes no step.
    if (direction != 0 && direction != 1) return 0;
    std::string before, after;
    if (UndoPop(direction, before, after) == 0) return 0;
    if (before.empty() && after.empty()) return 0;
    if (direction == 1) {
        if (before.empty()) {  // an add: remove the added row
            const int i = FindRow(list, after);
            if (i >= 0) list.rows.erase(list.rows.begin() + i);
            return 0;
        }
        if (after.empty()) return AddRow(list, before);  // a delete: bring it back
        const int i = FindRow(list, after);              // a change: restore
        if (i < 0) return 0;
        SetFields(list.rows[static_cast<size_t>(i)], before);
        return RowNumber(list.rows[static_cast<size_t>(i)]);
    }
    if (before.empty()) return AddRow(list, after);  // an add: add it again
    const int i = FindRow(list, before);
    if (i < 0) return 0;
    if (after.empty()) {  // a delete: remove it again
        list.rows.erase(list.rows.begin() + i);
        // The row is gone, so its 1-based position is returned: index 2 gives 3.
        return static_cast<int16_t>(i + 1);
    }
    SetFields(list.rows[static_cast<size_t>(i)], after);
    return RowNumber(list.rows[static_cast<size_t>(i)]);
}

}  // namespace zel
