// The member list LstView of the main window's left panel: one row per
// member of the current kind at the shown level, with the member's values
// in columns. The rows, cells, tags and the selection are kept here and the
// window's list widget shows them; every rule (columns per kind, the row
// tags "矩/n" and "多/n" of the area kinds, multiple selection, deletion
// order) is a routine of this file, tested without a window.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "editor/gosa_command.h"
#include "editor/window_link.h"

namespace zel {

class CadIn;

// A column: its title and its width in form units (1/1440 inch).
struct ListColumn {
    std::string title;
    int32_t width = 0;
    bool operator==(const ListColumn&) const = default;
};

// A row: texts[0] is the item text (the row number), texts[1..] the
// sub-items of columns 1...
struct ListRow {
    std::vector<std::string> texts;
    bool selected = false;
    bool operator==(const ListRow&) const = default;
};

// What changed, for the window that shows the list.
enum class ListChange {
    kAll,        // columns and rows: build everything again
    kRow,        // the texts of one row
    kSelection,  // the selection (and the row to scroll to)
};

struct MemberListView {
    std::vector<ListColumn> columns;
    std::vector<ListRow> rows;
    // The list's tag ("1" after a renumbering).
    std::string tag;
    // Several rows may be selected while Shift or Ctrl is held.
    bool multiSelect = false;
    // The row a plain click selected last (start of a Shift range).
    int32_t anchor = 0;
    // The row to make visible after a selection change (0 none).
    int32_t scrollTo = 0;
    // The list's width (form units); the window sets it from its layout.
    double width = 3900;
    // The row the editor remembers as its current member (0 none).
    int32_t currentRow = 0;
    // The selection rectangle handed over as kind 30.
    float selX1 = 0, selY1 = 0, selX2 = 0, selY2 = 0;
    // Set by whoever hides the cross-hair for the data-number box.
    bool crossRestore = false;

    // The window's mirror and its beep.
    WindowLink<void(ListChange what, int32_t row)> changed;
    WindowLink<void()> beep;

    int32_t Count() const { return static_cast<int32_t>(rows.size()); }
    // Text of a row (1-based) and column (0 the item text); "" outside.
    const std::string& Text(int32_t row, size_t column) const;
    // The last column's text of a row ("矩/3" for an area row).
    const std::string& LastText(int32_t row) const;
    bool Selected(int32_t row) const;
    std::vector<int32_t> SelectedRows() const;
    int32_t SelectedCount() const;

    // Tells the window; nothing while a rebuild holds the list.
    void Notify(ListChange what, int32_t row = 0);
    // A rebuild: one kAll at its end instead of one message per row.
    struct Hold {
        explicit Hold(MemberListView& v) : view(v) { ++view.holds; }
        ~Hold();
        MemberListView& view;
    };
    int holds = 0;
    bool pending = false;
    // What the rebuilds told of refused rows, by kind and storey: a list
    // that finds the same again says it no more (a project of its own
    // starts afresh).
    std::map<std::pair<int16_t, int16_t>, std::string> refusedTold;

    bool operator==(const MemberListView&) const = default;
};

// A column entry of ListColumnsSet: a property field 0..4 (titled with
// that label's caption) or a fixed title.
struct ListColumnEntry {
    ListColumnEntry(int f) : field(f) {}         // NOLINT: entries are written as {0, 1, "X"}
    ListColumnEntry(const char* t) : text(t) {}  // NOLINT
    ListColumnEntry(std::string t) : text(std::move(t)) {}  // NOLINT
    int field = -1;
    std::string text;
};

// ---- columns, rows and tags ----
// Entries 0..n each get a column of (width - 750) / (n + 1) after "No".
void ListColumnsSet(CadIn& w, const std::vector<ListColumnEntry>& entries);
// Columns titled with labels 0..n (n = |number|; a negative number leaves
// out the last), width (width - 750) / (|number| + 1).
void ListColumnsSet(CadIn& w, int16_t number);
// One row per member of the kind at the shown level (level 1 for zoning),
// the cells made from the column names: "X1".."Y2" axis labels, "A".."E"
// the five values, "Z" the zone code, any other name t "t/number". The
// number of rows refused by the field-0 check (a dummy's 0 is not counted).
// A row whose first value the check refused, and why; the further
// properties of its section that are empty (0) too, by field.
struct RefusedRow {
    int32_t row = 0;
    std::string why;
    std::vector<int> empty;
};
using RefusedRows = std::vector<RefusedRow>;
int32_t ListRowsFill(CadIn& w, int16_t kind, const std::vector<std::string>& names,
                     RefusedRows* refused = nullptr);
// Writes row j (adding it when the list is shorter); 1 when the check of
// field 0 refuses its first value.
int16_t ListRowSet(CadIn& w, int32_t j, const std::vector<std::string>& values);
// Every row deselected (also called ListSelectionClear).
void ListSelectNone(CadIn& w);
// The member a row names by its tag: 1 with kind and number, else 0 with
// both 0 (also called RowTagRead).
int16_t ListRowKindNo(CadIn& w, int32_t row, int16_t& kind, int32_t& no);
// "矩": the rectangle kind of the current kind; "多": its polygon kind;
// anything else 0 (also called RowTagKind).
int16_t ListTagKind(CadIn& w, const std::string& tag);
// The kind and number of the member a row shows: the tag of an area row,
// else the current kind and the row's number; false when none.
bool ListRowMember(CadIn& w, int32_t row, int16_t& kind, int32_t& no);
// Deletes the members of the selected rows, the last row first.
void ListDelete(CadIn& w);
// The help line of the panel (also called HintShow).
void MsgShow(CadIn& w, const std::string& text);
// Empties the status panels "x1", "y1", "x2", "y2" (also StatusCoordsClear).
void StatusXYClear(CadIn& w);

// ---- selection ----
// Number of selected rows (also called SelectedRowCount).
int16_t ListSelectedCount(CadIn& w);
// Selects row n and scrolls to it; the others are deselected unless
// several may be selected.
void ListRowSelect(CadIn& w, int32_t n);
void ListRowDeselect(CadIn& w, int32_t n);
// Multiple selection on or off (Shift or Ctrl held, or the canvas's Shift).
void ListMultiSelect(CadIn& w, bool on);
// The selected rows with their tags, for the commands on them.
std::vector<GosaRow> ListSelectedRows(CadIn& w);

// ---- the list as a whole ----
// Rebuilds the list for the current kind and level.
void ListViewDataSet(CadIn& w);
// Writes row r again from the member it shows (kind k, number no; a
// polygon of an area kind by its own kind); 1 when the check of field 0
// refuses its first value.
int16_t ListRowRefresh(CadIn& w, int32_t r, int16_t k, int32_t no);
// Appends the row of a member just registered on the canvas (kind 0: the
// current kind); write 1 also stores the panel's values into it.
void ListRowAppend(CadIn& w, int32_t no, float x1, float y1, float x2, float y2,
                   const std::vector<std::string>& texts, int16_t write, int16_t kind);
// The texts of a new member's row from the property fields; 1 when they
// are refused, -1 when the member would be a dummy, else 0.
int16_t ListRowTextsGet(CadIn& w, std::vector<std::string>& texts);
// Makes a row the current member (also called ListRowShow): a row beyond
// the list shows the defaults of a new member, a negative row the row of
// the data number; noRedraw 0 redraws the level.
void ListRowActivate(CadIn& w, int32_t row, int16_t noRedraw);

// ---- events of the list and its buttons ----
void LstView_ItemClick(CadIn& w, int32_t row);
// A press on row (0: no row) with button 1 left, 2 right; shift bits 1
// Shift, 2 Ctrl. The left button selects (a range with Shift, a toggle
// with Ctrl) and shows the row.
void LstView_MouseDown(CadIn& w, int32_t row, int16_t button, int16_t shift);
// Shift (16) and Ctrl (17) allow several rows; the arrow keys (38 up, 40
// down) move to the row above or below.
void LstView_KeyDown(CadIn& w, int16_t keyCode, int16_t shift);
void LstView_KeyUp(CadIn& w, int16_t keyCode, int16_t shift);
// The right button released over a row deselects only that row.
void LstView_MouseUp(CadIn& w, int32_t row, int16_t button, int16_t shift);
void LstView_MouseMove(CadIn& w);
// 0 "変換", 1 "削除(&D)".
void cmdEdit_Click(CadIn& w, int16_t index);
void cmdEdit_MouseMove(CadIn& w, int16_t index);
void fraPos_MouseMove(CadIn& w, int16_t index);
void fraPos_MouseUp(CadIn& w, int16_t index, int16_t button);
void txtDataNo_LostFocus(CadIn& w);

// Area kinds whose rows carry a tag: 17..22, 25, 26 and their polygons.
bool IsTaggedKind(int kind);

}  // namespace zel
