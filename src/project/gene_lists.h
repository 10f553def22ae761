// The finish-load tab of the general-items dialog without its window: the
// list kinds, the working copy of one list as list-view rows, the row
// checks, the row commands and the write-back into the general items.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/edit_history.h"
#include "common/undo_list.h"

namespace zel {

class FieldSink;
class VQGene;

// Kinds 1 roof .. 6 ceiling, 7 mixed-structure beams, 8 mixed-structure
// columns, 9 line loads, 10 point loads.
struct FinishKindEntry {
    int16_t kind = 0;
    const char* text = "";
};
// The kinds the combo offers: 7 and 8 only for a mixed structure.
std::vector<FinishKindEntry> FinishKindEntries(bool mixed);
std::string FinishKindText(int16_t kind);
// Kinds edited as name, two values and a note (4, 5, 7, 9, 10).
bool FinishFourFieldKind(int16_t kind);
// Columns of a list-view row after "No" (hidden ones included).
int FinishColumns(int16_t kind);
// Whether entry field 0..7 is open for the kind.
bool FinishFieldOpen(int16_t kind, int field);
// The bounds of the numeric check of a field: 0 .. 30000, and 0 itself
// refused for every kind but roof, floor and outer wall.
bool FinishNumberRefused(int16_t kind, const std::string& text);
// The help text of field 2, 3 or 4 for the kind.
std::string FinishFieldHelp(int16_t kind, int field);

// The project's list of the kind as list-view rows (column 0 the number).
// The four-field kinds and kind 8 keep the kind field each row was read
// with in their last, hidden column.
ListRows FinishRowsOf(VQGene& g, int16_t kind);
// FinishReg: the rows replace the project's list (rows the list refuses are
// dropped); the list's row count afterwards; 0 and nothing for kind 0.
int16_t FinishRowsStore(VQGene& g, int16_t kind, const ListRows& rows);

// FinishRowCheck: the refusal lines (each ending in CR LF), "" to go on.
std::string FinishRowCheck(int16_t kind, const std::array<std::string, 8>& fields);

enum ListRowOp : int { kRowChange = 0, kRowAdd = 1, kRowDelete = 2 };
struct ListRowEditResult {
    bool done = false;
    int number = 0;     // the number field afterwards
    int shown = 0;      // the row edited (0 none)
    bool beep = false;  // refused with a beep only
};
// FinishRowEdit: the command on the working copy, with its messages and
// question; a done edit is one step of the shared edit history (the menu
// items take their captions).
ListRowEditResult FinishRowEdit(int16_t kind, int op, const std::array<std::string, 8>& fields,
                                ListRows& rows, UndoMenuItem& undoItem, UndoMenuItem& redoItem);

// Seismic load (third field, rounded to a whole number) of row n (from 1)
// of a wall-kind list kept as its lines of text: the line and point loads;
// 0 outside the list.
int32_t LoadListJisinLoad(const std::vector<std::string>& rows, int32_t n);

// ---- the rows the members use, as the data check holds them ----

// The finish and load lists the weights come from in this edition.
bool FinishListsInForce(VQGene& g);
// Rows 1..count of finish or load list `list` (1 roof .. 10 point loads)
// that a member names; index 0 unused.
std::vector<bool> FinishRowsUsed(int16_t list, size_t count);
// The column of a row of FinishRowsOf holding field `field` of the dialog.
size_t FinishColumnOf(int16_t list, int field);
std::string FinishListName(int16_t list);
// Each row in use of each list: f(list, the row's columns).
void EachFinishRowInUse(VQGene& g,
                        const std::function<void(int16_t, const std::vector<std::string>&)>& f);
// The weights of the rows in use of list `list`, each by its row's name
// ("屋根仕上げ 瓦 の床用重量"); none where the lists are not in force.
void FinishWeightValues(VQGene& g, int16_t list, FieldSink& out);

// Whole-number value of a field, 0 for none.
int WholeOf(const std::string& text);
// The row text the shared edit history keeps: number and columns by ",".
std::string RowTextOf(const std::vector<std::string>& row);

}  // namespace zel
