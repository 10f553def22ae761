/*
 * Keeps the list of the current kind's members as rows of text and ties each row to its member in
 * the model. ListViewDataSet rebuilds it: LayoutOf picks the columns, ListRowSet writes and checks
 * each row, and RefusedRowsTell reports the refused values. Clicks and arrow keys settle the
 * selection first and then reach ListRowActivate, which fills the property fields and highlights
 * the member. Rows count from 1, while the vector behind them counts from 0. Area kinds mix
 * rectangles and polygons, so their last cell carries a tag that leads back to the member. Views
 * hear of changes through Notify, which a Hold delays.
 */
#include "editor/coord_entry.h"
#include "editor/member_list.h"

#include <algorithm>
#include <cmath>

#include "common/apptype.h"
#include "common/numrules.h"
#include "editor/cadin.h"
#include "editor/kind_sort.h"
#include "editor/property_panel.h"
#include "model/axis_coord.h"
#include "model/extents.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/vqcad.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

namespace {

// Text and LastText return references, so an answer for a row or column out of range needs a
// string that outlives the call.
const std::string kNone;
constexpr const char* kTagHead = "矩(多)/No";

// Each polygon kind is its rectangular kind plus 30 (17 and 47, 26 and 56). ListTagKind, LayoutOf
// and ListViewDataSet count on that distance.
bool IsPolyAreaKind(int k) { return (k >= 47 && k <= 52) || k == 55 || k == 56; }
bool IsRectAreaKind(int k) { return (k >= 17 && k <= 22) || k == 25 || k == 26; }

// Rounded to four decimals first, so that a float such as 3.6400001 shows as 3.64.
std::string Cell(float value) { return ShortestText(RoundHalfEvenF(value, 4)); }

// A member's cell by its column name.
std::string MemberCell(const std::string& name, int32_t no, const MemberRec& m) {
    // Coordinates appear as the name of their axis: 0 asks for an X axis, 1 for a Y axis.
    if (name == "X1") return JikuName(0, m.x1);
    if (name == "Y1") return JikuName(1, m.y1);
    if (name == "X2") return JikuName(0, m.x2);
    if (name == "Y2") return JikuName(1, m.y2);
    if (name == "A") return Cell(m.p1);
    if (name == "B") return Cell(m.p2);
    if (name == "C") return Cell(m.p3);
    if (name == "D") return Cell(m.p4);
    if (name == "E") return Cell(m.p5);
    if (name == "Z") return std::to_string(m.zone);
    // Any other key is the front part of a tag: "矩" for member 3 gives "矩/3", which ListRowKindNo
    // takes apart again.
    return name + "/" + std::to_string(no);
}

// A first value of 0 makes a wall, auxiliary wall, seismic area, floor,
// balcony or roof a dummy member, which the user confirmed when it was
// drawn: its row is not reported as refused.
bool DummyRow(int k, float first) {
    // Brings a polygon kind to its rectangular one, so 47 is judged as 17.
    const int b = k > 30 ? k - 30 : k;
    return first == 0 && (b == 6 || b == 8 || (b >= 17 && b <= 22));
}

void SelectionChanged(MemberListView& v, int32_t scroll = 0) {
    // Stored as well as sent: while a Hold is active Notify drops the row, but scrollTo keeps it.
    v.scrollTo = scroll;
    v.Notify(ListChange::kSelection, scroll);
}

}  // namespace

bool IsTaggedKind(int k) { return IsRectAreaKind(k) || IsPolyAreaKind(k); }

// ---- the list's state ----

MemberListView::Hold::~Hold() {
    // Holds can be nested. When the last one ends, a single kAll stands for every notice held
    // back, and none is sent if nothing changed.
    if (--view.holds == 0 && view.pending) {
        // Cleared before the callback, so the notice is not still marked as waiting while the
        // callback runs.
        view.pending = false;
        if (view.changed) view.changed(ListChange::kAll, 0);
    }
}

void MemberListView::Notify(ListChange what, int32_t row) {
    if (holds > 0) {
        // Which change and which row are not remembered; the end of the Hold reports the whole
        // list.
        pending = true;
        return;
    }
    if (changed) changed(what, row);
}

const std::string& MemberListView::Text(int32_t row, size_t column) const {
    if (row < 1 || row > Count()) return kNone;
    const std::vector<std::string>& t = rows[static_cast<size_t>(row - 1)].texts;
    return column < t.size() ? t[column] : kNone;
}

const std::string& MemberListView::LastText(int32_t row) const {
    if (row < 1 || row > Count() || columns.empty()) return kNone;
    // The last cell is found by the number of columns, not by the length of the row. The tag of an
    // area kind therefore has to land in the last column.
    return Text(row, columns.size() - 1);
}

bool MemberListView::Selected(int32_t row) const {
    return row >= 1 && row <= Count() && rows[static_cast<size_t>(row - 1)].selected;
}

std::vector<int32_t> MemberListView::SelectedRows() const {
    std::vector<int32_t> out;
    // Row numbers come out in ascending order.
    for (int32_t i = 1; i <= Count(); ++i)
        if (rows[static_cast<size_t>(i - 1)].selected) out.push_back(i);
    return out;
}

int32_t MemberListView::SelectedCount() const {
    return static_cast<int32_t>(
        std::count_if(rows.begin(), rows.end(), [](const ListRow& r) { return r.selected; }));
}

// ---- columns and rows ----

namespace {

void ColumnsReset(CadIn& w) {
    MemberListView& v = w.list;
    v.columns.clear();
    // The rows go along with the columns, so whoever resets the columns must fill the list again.
    // The anchor goes too, as it names a row that is gone.
    v.rows.clear();
    v.tag.clear();
    v.anchor = 0;
    // Column 0 holds the row's number and has a fixed width; the values start at column 1.
    v.columns.push_back({"No", 400});
    v.Notify(ListChange::kAll);
}

int32_t ColumnWidth(const CadIn& w, int n) {
    // The width left after 750 is shared by n + 1 columns: a list 5750 wide with n = 3 gives 5000
    // / 4 = 1250.
    return static_cast<int32_t>(RoundHalfEven((w.list.width - 750) / (n + 1)));
}

}  // namespace

void ListColumnsSet(CadIn& w, const std::vector<ListColumnEntry>& entries) {
    ColumnsReset(w);
    if (entries.empty()) return;
    // One less than the entries, because ColumnWidth adds one back.
    const int32_t width = ColumnWidth(w, static_cast<int>(entries.size()) - 1);
    // An entry with a field number takes the caption of that property label; one with a negative
    // number brings its own text.
    for (const ListColumnEntry& e : entries)
        w.list.columns.push_back({e.field >= 0 ? LabelCaption(w, e.field) : e.text, width});
    w.list.Notify(ListChange::kAll);
}

void ListColumnsSet(CadIn& w, int16_t number) {
    ColumnsReset(w);
    int n = std::abs(number);
    const int32_t width = ColumnWidth(w, n);
    // A negative number keeps the width worked out for its absolute value but makes one column
    // fewer: 3 gives labels 0 to 3, and -3 gives labels 0 to 2 at the same width.
    if (number < 0) --n;
    for (int i = 0; i <= n; ++i) w.list.columns.push_back({LabelCaption(w, i), width});
    w.list.Notify(ListChange::kAll);
}

int16_t ListRowSet(CadIn& w, int32_t j, const std::vector<std::string>& values) {
    MemberListView& v = w.list;
    if (j < 1) return 0;
    // At most one row is added, however far j lies beyond the end: with four rows and j = 7, row
    // five is made and numbered "7". Roof planes use this to keep their own numbers.
    if (v.Count() < j) v.rows.push_back({{std::to_string(j)}, false});
    // Taken after the push_back, which may move the rows and would leave an earlier reference
    // dangling.
    ListRow& r = v.rows[static_cast<size_t>(std::min(j, v.Count()) - 1)];
    r.texts.resize(std::max<size_t>(v.columns.size(), 1));
    // Starts at 1 to keep the number in column 0. Values missing for a column become blank, and
    // values beyond the last column are dropped.
    for (size_t i = 1; i < r.texts.size(); ++i)
        r.texts[i] = i - 1 < values.size() ? values[i - 1] : "";
    v.Notify(ListChange::kRow, j);
    // The first value goes through PropCheck. The fill functions count a result other than 0 as
    // refused and then read the reason from the panel's first message.
    return values.empty() ? 0 : PropCheck(w, 0, static_cast<float>(Val(values.front())));
}

int32_t ListRowsFill(CadIn& w, int16_t k, const std::vector<std::string>& names,
                     RefusedRows* refusedRows) {
    const int level = k == kind::kZoning ? 1 : w.KaiNo();
    // The index is clamped so that the reference is valid for any k; the check on the next line
    // then turns away kinds that are not plain.
    const MemberArray& a = gMembers.plain[static_cast<size_t>(std::clamp<int>(k, 0, 29))];
    if (!IsPlainKind(k) || !a.HasLevel(level)) return 0;
    int32_t refused = 0;
    std::vector<std::string> cells(names.size());
    for (int32_t j = 1; j <= a.Capacity(); ++j) {
        const MemberRec& m = a.At(level, j);
        // The first empty slot ends the members, so row j shows member j.
        if (IsEmptySlot(m.x1)) break;
        for (size_t i = 0; i < names.size(); ++i) cells[i] = MemberCell(names[i], j, m);
        if (ListRowSet(w, j, cells) != 0 && !DummyRow(k, m.p1)) {
            ++refused;
            if (refusedRows) {
                // The message is copied at once, before the check of the next row can replace it.
                RefusedRow r{j, w.panel.messages[0], {}};
                // A timber beam's width and depth left at 0 with its species
                // (a drawing read gives all three 0): told with it.
                if ((k == kind::kGird || k == kind::kCgrd) && level > 1) {
                    // The numbers pushed are field indexes, 1 for p2 and 2 for p3; RefusedRowsTell
                    // turns them into label names.
                    if (m.p2 == 0) r.empty.push_back(1);
                    if (m.p3 == 0) r.empty.push_back(2);
                }
                refusedRows->push_back(std::move(r));
            }
        }
    }
    return refused;
}

void ListSelectNone(CadIn& w) {
    bool any = false;
    for (ListRow& r : w.list.rows) {
        any = any || r.selected;
        r.selected = false;
    }
    // No notice when nothing had been selected.
    if (any) SelectionChanged(w.list);
}

int16_t ListTagKind(CadIn& w, const std::string& tag) {
    const int16_t k = w.Member();
    // The list shows both forms together, so the tag decides, whichever form is current: with kind
    // 17, "多" gives 47; with kind 47, "矩" gives 17. An unknown tag or a kind without areas gives
    // 0.
    if (tag == "矩") {
        if (IsRectAreaKind(k)) return k;
        if (IsPolyAreaKind(k)) return static_cast<int16_t>(k - 30);
    } else if (tag == "多") {
        if (IsRectAreaKind(k)) return static_cast<int16_t>(k + 30);
        if (IsPolyAreaKind(k)) return k;
    }
    return 0;
}

int16_t ListRowKindNo(CadIn& w, int32_t row, int16_t& k, int32_t& no) {
    // Cleared first, so a row out of range or without a tag leaves 0 in both.
    k = 0;
    no = 0;
    if (row < 1 || row > w.list.Count()) return 0;
    const std::string& t = w.list.LastText(row);
    const size_t slash = t.find('/');
    if (slash == std::string::npos) return 0;
    no = static_cast<int32_t>(Val(t.substr(slash + 1)));
    k = ListTagKind(w, t.substr(0, slash));
    // Tells that a tag was found, not that its kind is known: k can still be 0, which
    // ListRowMember tests for itself.
    return 1;
}

bool ListRowMember(CadIn& w, int32_t row, int16_t& k, int32_t& no) {
    if (row < 1 || row > w.list.Count()) return false;
    if (IsTaggedKind(w.Member())) return ListRowKindNo(w, row, k, no) == 1 && k != 0 && no > 0;
    k = w.Member();
    // The item text is the member's number (a roof plane's list skips
    // planes without ridges).
    no = static_cast<int32_t>(Val(w.list.Text(row, 0)));
    // A row whose first cell holds no number falls back to its position.
    if (no <= 0) no = row;
    return true;
}

void MsgShow(CadIn& w, const std::string& text) { w.ui.ControlText("txtMsg", text); }

void StatusXYClear(CadIn& w) {
    for (const char* key : {"x1", "y1", "x2", "y2"}) w.ui.PanelSet(key, "");
}

// ---- selection ----

int16_t ListSelectedCount(CadIn& w) { return static_cast<int16_t>(w.list.SelectedCount()); }

void ListRowSelect(CadIn& w, int32_t n) {
    MemberListView& v = w.list;
    if (n < 1 || n > v.Count()) return;
    // Outside multiple selection, choosing a row drops all the others.
    if (!v.multiSelect)
        for (ListRow& r : v.rows) r.selected = false;
    v.rows[static_cast<size_t>(n - 1)].selected = true;
    SelectionChanged(v, n);
}

void ListRowDeselect(CadIn& w, int32_t n) {
    MemberListView& v = w.list;
    if (n < 1 || n > v.Count() || !v.rows[static_cast<size_t>(n - 1)].selected) return;
    v.rows[static_cast<size_t>(n - 1)].selected = false;
    SelectionChanged(v);
}

void ListMultiSelect(CadIn& w, bool on) { w.list.multiSelect = on; }

std::vector<GosaRow> ListSelectedRows(CadIn& w) {
    std::vector<GosaRow> out;
    for (int32_t r : w.list.SelectedRows()) out.push_back({r, w.list.LastText(r)});
    return out;
}

// ---- events ----

void LstView_ItemClick(CadIn& w, int32_t row) { ListRowActivate(w, row, 0); }

void LstView_MouseDown(CadIn& w, int32_t row, int16_t button, int16_t shift) {
    MemberListView& v = w.list;
    if (button != 1 || row < 1 || row > v.Count()) return;
    // Shift or Ctrl held: as their key press would have done.
    if ((shift & 3) != 0) v.multiSelect = true;
    const bool multi = v.multiSelect;
    ListRow& r = v.rows[static_cast<size_t>(row - 1)];
    if (multi && (shift & 2) != 0 && (shift & 1) == 0) {
        // Ctrl: this row on or off, the others kept.
        r.selected = !r.selected;
        v.anchor = row;
    } else if (multi && (shift & 1) != 0 && v.anchor >= 1 && v.anchor <= v.Count()) {
        // Shift: the rows from the last plain click to this one (Ctrl keeps the others).
        const int32_t a = std::min(v.anchor, row), b = std::max(v.anchor, row);
        for (int32_t i = 1; i <= v.Count(); ++i) {
            ListRow& each = v.rows[static_cast<size_t>(i - 1)];
            if (i >= a && i <= b) {
                each.selected = true;
            } else if ((shift & 2) == 0) {
                each.selected = false;
            }
        }
    } else {
        // Also reached by a Shift click without a usable anchor; the clicked row then becomes the
        // anchor.
        for (ListRow& each : v.rows) each.selected = false;
        r.selected = true;
        v.anchor = row;
    }
    SelectionChanged(v, row);
    // Comes after the selection is settled, as ListRowActivate counts the selected rows to decide
    // what to redraw.
    LstView_ItemClick(w, row);
}

void LstView_KeyDown(CadIn& w, int16_t keyCode, int16_t shift) {
    MemberListView& v = w.list;
    // Key codes 16 and 17 are Shift and Ctrl; 38 and 40 below are the up and down arrows.
    if (keyCode == 16 || keyCode == 17) {
        v.multiSelect = true;
        return;
    }
    v.multiSelect = false;
    if (keyCode != 38 && keyCode != 40) return;
    // The row above or below the last one clicked becomes the only one.
    const int32_t from =
        v.anchor >= 1 ? v.anchor : (v.SelectedRows().empty() ? 0 : v.SelectedRows().front());
    const int32_t to = keyCode == 38 ? std::max(from - 1, 1) : std::min(from + 1, v.Count());
    // In an empty list neither arrow finds a row: up gives 1, which is over the count of 0, and
    // down gives 0.
    if (to < 1 || to > v.Count()) return;
    // The Shift and Ctrl bits are masked off, so the arrow key acts as a plain left click.
    LstView_MouseDown(w, to, 1, static_cast<int16_t>(shift & ~3));
}

void LstView_KeyUp(CadIn& w, int16_t, int16_t) { w.list.multiSelect = false; }

void LstView_MouseUp(CadIn& w, int32_t row, int16_t button, int16_t) {
    // Button 2 takes just the row under the pointer out of the selection and then draws its member
    // in mode 0.
    if (button != 2 || row < 1 || row > w.list.Count()) return;
    ListRowDeselect(w, row);
    w.InputReset();
    int16_t k = 0;
    int32_t no = 0;
    if (ListRowMember(w, row, k, no)) w.DrawOneSan(k, w.KaiNo(), no, 0);
}

void LstView_MouseMove(CadIn& w) {
    MsgShow(w,
            "複数選択可能です。\r\n連続選択は +[SHIFT]  任意選択は +[CTRL]\r\n"
            "右クリックですべての選択を解除します。");
}

void cmdEdit_MouseMove(CadIn& w, int16_t index) {
    MsgShow(w, index == 0 ? "ﾘｽﾄで選択されているﾃﾞｰﾀの座標値を変更します。"
                          : "ﾘｽﾄで選択されているﾃﾞｰﾀを削除します。");
}

void fraPos_MouseMove(CadIn& w, int16_t) { MsgShow(w, ""); }

void fraPos_MouseUp(CadIn& w, int16_t index, int16_t button) {
    if (index == 0 && button == 2) w.LineMakeMenuSet();
}

void txtDataNo_LostFocus(CadIn& w) {
    // The flag makes this run once for each time it was set; leaving the box again does nothing.
    if (!w.list.crossRestore) return;
    w.CrossOffMode(1);
    w.list.crossRestore = false;
}

// ---- delete and convert ----

void ListDelete(CadIn& w) {
    MemberListView& v = w.list;
    const int16_t k = w.Member();
    int16_t startColm = 0, endColm = 0;
    // The two column options count for the two wall kinds, and then only while the first check box
    // is enabled; otherwise both stay 0.
    if ((k == kind::kEwall || k == kind::kPEwall) && w.ui.Control("chkColmDel(0)").enabled) {
        startColm = static_cast<int16_t>(w.ui.Control("chkColmDel(0)").value);
        endColm = static_cast<int16_t>(w.ui.Control("chkColmDel(1)").value);
    }
    if (Val(w.ui.Control("txtDataNo").text) == 0 || v.Count() == 0) return;
    {
        // Joins the notices of all erased rows into one, sent when this block ends and before the
        // rebuild below.
        MemberListView::Hold hold(v);
        // The last row first: the rows before it keep their numbers.
        for (int32_t row = v.Count(); row >= 1; --row) {
            if (!v.Selected(row)) continue;
            int16_t mk = 0;
            int32_t no = 0;
            if (!ListRowMember(w, row, mk, no)) continue;
            DeleteSet(mk, w.KaiNo(), no, startColm, endColm, 1);
            // Erased together with its member, so the rows still to be visited match the model.
            v.rows.erase(v.rows.begin() + (row - 1));
            v.Notify(ListChange::kAll);
        }
    }
    // The rows left over still carry their old number texts, so the list is built again from the
    // model.
    ListViewDataSet(w);
    ListSelectNone(w);
    gModel.DataChangedState = 2;
    w.ModelEdited(1);
    w.ui.ControlText("lblKabeL", "");
    w.ui.ControlText("lblUnit", "");
}

void cmdEdit_Click(CadIn& w, int16_t index) {
    const int16_t k = w.Member();
    // Set before anything changes. Index 0 changes coordinates, any other index deletes.
    w.KindUndoPoint(index == 0 ? "座標値変換" : "データ削除");
    const int32_t dataNo = static_cast<int32_t>(Val(w.ui.Control("txtDataNo").text));
    if (index == 0) {
        int16_t mk = k;
        int32_t no = dataNo;
        // For an area kind the data number is a row number, and the tag of that row gives the real
        // kind and member.
        if (IsTaggedKind(k)) {
            if (ListRowKindNo(w, dataNo, mk, no) == 0) return;
            if (IsPolyAreaKind(mk)) {
                // A polygon is handed to PosEditOpen, and the sorting and redrawing below are
                // skipped.
                PosEditOpen(w, mk, no);
                return;
            }
        }
        // A result of 0 ends the command here, with no sorting or redrawing.
        if (CoordEntryApply(w) == 0) return;
        w.CalcmemberEnabled(0);
    } else {
        ListDelete(w);
        if (k == kind::kZoning) {
            w.ZoneMatagariCheck(0);
            w.ZoneMenuVisibledSet(0);
        }
    }
    KindSort(k);
    // Goes back to the row number used before. If the deletion left fewer rows than that,
    // ListRowActivate takes its path for a new member.
    ListRowActivate(w, dataNo, 0);
    w.DrawSanFlor(w.KaiNo());
    w.CalcmemberEnabled(0);
}

// ---- the whole list ----

namespace {

// The columns and cells of a kind's list.
struct ListLayout {
    std::vector<ListColumnEntry> columns;
    // One key for each column, in the same order; the number column is not counted in either.
    std::vector<std::string> keys;
    bool keep = false;  // the list is left as it was
};

ListLayout LayoutOf(const PanelContext& c) {
    ListLayout l;
    const int k = c.kind > 30 ? c.kind - 30 : c.kind;
    // The first n labels become columns and the keys name the cells. More keys than columns do no
    // harm for an untagged kind, because ListRowSet stops at the last column.
    auto fields = [&](int n, std::initializer_list<const char*> keys) {
        for (int i = 0; i < n; ++i) l.columns.emplace_back(i);
        for (const char* key : keys) l.keys.emplace_back(key);
    };
    switch (k) {
        case 1:
            l.columns = {"通し柱", "天端ﾚﾍﾞﾙ", "X移動量", "Y移動量"};
            l.keys = {"A", "B", "C", "D"};
            break;
        case 2:
            if (c.level == 1) {
                fields(1, {"A"});
            } else if (c.mixed && c.level == 2) {
                fields(c.mix2 ? 2 : 1, {"A", "B"});
            } else {
                fields(4, {"A", "B", "C", "D"});
            }
            break;
        case 3:
        case 4:
        case 5:
        case 6:
        case 8:
            fields(4, {"A", "B", "C", "D"});
            break;
        case 7:
        case 9:
        case 11:
        case 24:
            fields(2, {"A", "B"});
            break;
        case 10:
        case 14:
        case 15:
        case 23:
            fields(1, {"A"});
            break;
        case 12:
        case 27:
            l.columns = {"X", "Y"};
            l.keys = {"X1", "Y1"};
            break;
        case 13:
            l.columns = {"X1", "Y1", "X2", "Y2"};
            l.keys = {"X1", "Y1", "X2", "Y2"};
            break;
        case 16:
            fields(c.zoneLevels ? 2 : 1, {"A", "B"});
            break;
        case 17:
        case 25:
            fields(3, {"A", "B", "C", "矩"});
            break;
        case 18:
            fields(c.spec ? 2 : 3, {"A", "B", "C"});
            // Cuts "C" away when there are two value columns. With it the tag would fall beyond
            // the last column and the row could not be traced to its member.
            l.keys.resize(static_cast<size_t>(c.spec ? 2 : 3));
            l.keys.emplace_back("矩");
            break;
        case 19:
            fields(1, {"A", "矩"});
            break;
        case 20:
        case 21:
            // The caller then refreshes the count label and leaves columns and rows as they are.
            if (!c.spec) l.keep = true;
            fields(1, {"A", "矩"});
            break;
        case 22:
            if (!c.spec) l.keep = true;
            fields(2, {"A", "B", "矩"});
            break;
        case 26:
            l.columns = {"X1", "Y1", "X2", "Y2"};
            l.keys = {"X1", "Y1", "X2", "Y2", "矩"};
            break;
        case 28:
            if (c.level == 1) {
                l.columns = {"X1", "Y1", "X2", "Y2"};
                l.keys = {"X1", "Y1", "X2", "Y2"};
            } else {
                fields(1, {"A"});
            }
            break;
        case 29:
            if (c.zoneLevels) {
                // One column for each storey, at least one and at most four: two storeys give the
                // keys A and B.
                const int n = std::clamp<int>(c.storeys, 1, 4);
                for (int i = 0; i < n; ++i) l.columns.emplace_back(i);
                static const char* const kKeys[] = {"A", "B", "C", "D", "E"};
                for (int i = 0; i < n; ++i) l.keys.emplace_back(kKeys[i]);
            } else {
                l.columns = {"同一番号"};
                l.keys = {"Z"};
            }
            break;
        default:
            l.keep = true;
            break;
    }
    // Added last for each area kind, because LastText reads the tag from the last column. k is
    // already the rectangular number, so polygon kinds get it as well.
    if (IsRectAreaKind(k)) l.columns.emplace_back(kTagHead);
    return l;
}

// The cells of polygon i: q1..q3 (as many as the rectangles show) or a
// stair's first two vertices, and the tag.
std::vector<std::string> PolyCells(int k, int32_t i, const PolyRec& p, size_t values) {
    std::vector<std::string> cells;
    if (k == kind::kKaidan3) {
        cells = {JikuName(0, p.x[0]), JikuName(1, p.y[0]), JikuName(0, p.x[1]),
                 JikuName(1, p.y[1])};
    } else {
        // The count of values comes from the rectangles' layout, so that the tag falls in the same
        // last column: with three values the cells are p1, p2, p3 and the tag.
        const float q[] = {p.p1, p.p2, p.p3};
        for (size_t n = 0; n < values && n < 3; ++n) cells.push_back(Cell(q[n]));
    }
    cells.push_back("多/" + std::to_string(i));
    return cells;
}

// The polygon rows of an area kind after the rectangle rows: q1..q3 (as
// many as the rectangles show) or the first two vertices of a stair, and
// the tag "多/i".
int32_t PolyRowsFill(CadIn& w, int k, size_t values, RefusedRows& refusedRows) {
    const PolyArray& a = gMembers.polys[static_cast<size_t>(k)];
    if (!a.HasLevel(w.KaiNo())) return 0;
    int32_t refused = 0;
    // Read once before the loop, since the count grows with each row. After four rectangles,
    // polygon 1 goes to row 5 with the tag "多/1".
    const int32_t before = w.list.Count();
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const PolyRec& p = a.At(w.KaiNo(), i);
        // The first slot whose x lies outside 0 to 9999 ends the polygons.
        if (!(p.x[0] > 0.0f && p.x[0] < 9999.0f)) break;
        if (ListRowSet(w, before + i, PolyCells(k, i, p, values)) != 0 && !DummyRow(k, p.p1)) {
            ++refused;
            refusedRows.push_back({before + i, w.panel.messages[0], {}});
        }
    }
    return refused;
}

// Roof planes with a ridge list of three or more ridges, under their own
// numbers.
int32_t RoofPlaneRowsFill(CadIn& w, RefusedRows& refusedRows) {
    const PolyArray& a = gMembers.polys[kind::kYanemem];
    if (!a.HasLevel(w.KaiNo())) return 0;
    int32_t refused = 0;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const PolyRec& p = a.At(w.KaiNo(), i);
        if (!(p.x[0] > 0.0f && p.x[0] < 9999.0f)) break;
        const std::string text = YaneMemText(w.KaiNo(), i);
        // Passed over instead of ending the loop, so later planes still show. The number column
        // then has gaps, and ListRowMember reads that column instead of the row's position.
        if (text.empty()) continue;
        if (ListRowSet(w, i, {text}) != 0) {
            ++refused;
            // This is the plane's own number and can differ from its row; the message prints it as
            // it stands.
            refusedRows.push_back({i, w.panel.messages[0], {}});
        }
    }
    return refused;
}

// The box after a rebuild with refused rows: which property of which
// members, one line a reason, and how it is mended. Told once: a rebuild
// of the list that finds the same again (one switch rebuilds more than
// once, every switch back to the list rebuilds it) is quiet.
void RefusedRowsTell(CadIn& w, const PanelContext& c, const RefusedRows& rows) {
    // What was told is remembered for each pair of kind and level, so a message about one list
    // does not silence another.
    const std::pair<int16_t, int16_t> list{c.kind, c.level};
    if (rows.empty()) {
        // A list with nothing refused forgets its text, so the same trouble is told again if it
        // comes back later.
        w.list.refusedTold.erase(list);
        return;
    }
    const std::string caption = LabelCaption(w, 0);
    // A vector of pairs instead of a map keeps the reasons in the order in which they first
    // appear.
    std::vector<std::pair<std::string, std::vector<int32_t>>> reasons;
    for (const RefusedRow& r : rows) {
        std::string why = r.why;
        // The property is named in front of every line.
        const std::string own = caption + " の ";
        // The caption is taken off the front of the reason because the line built below names the
        // property itself.
        if (!caption.empty() && why.rfind(own, 0) == 0) why.erase(0, own.size());
        auto at = std::find_if(reasons.begin(), reasons.end(),
                               [&](const auto& e) { return e.first == why; });
        if (at == reasons.end()) at = reasons.insert(reasons.end(), {why, {}});
        at->second.push_back(r.row);
    }
    // The further empty properties of the same rows, by the set of them;
    // each by its label without the unit ("巾 mm": 巾).
    const auto property = [&](int f) {
        const std::string& label = LabelCaption(w, f);
        return label.substr(0, label.find(' '));
    };
    std::vector<std::pair<std::string, std::vector<int32_t>>> empties;
    std::vector<int> emptyFields;
    for (const RefusedRow& r : rows) {
        // Rows with the same set of empty fields share one line, so the joined names serve as the
        // key.
        std::string names;
        for (const int f : r.empty) {
            names += (names.empty() ? "" : "・") + property(f);
            if (std::find(emptyFields.begin(), emptyFields.end(), f) == emptyFields.end())
                emptyFields.push_back(f);
        }
        if (names.empty()) continue;
        auto at = std::find_if(empties.begin(), empties.end(),
                               [&](const auto& e) { return e.first == names; });
        if (at == empties.end()) at = empties.insert(empties.end(), {names, {}});
        at->second.push_back(r.row);
    }
    // At most ten members are named on a line and the rest are counted: 13 rows give ten names and
    // "ほか 3 本".
    constexpr size_t kNamed = 10;
    // The kind by the name of its button.
    const int k = c.kind > 30 ? c.kind - 30 : c.kind;
    const std::string kindName = LevelNameF(c.level) + " " + w.kindTable[static_cast<size_t>(k)].name;
    const auto named = [&](const std::vector<int32_t>& list) {
        std::string members;
        for (size_t i = 0; i < list.size() && i < kNamed; ++i) {
            // In an area kind the row number alone would not tell a rectangle from a polygon, so
            // the tag is printed where there is one.
            const std::string& tag = w.list.LastText(list[i]);
            members +=
                (i > 0 ? ", " : "") +
                (IsTaggedKind(c.kind) && !tag.empty() ? tag : "No." + std::to_string(list[i]));
        }
        if (list.size() > kNamed)
            members += " ほか " + std::to_string(list.size() - kNamed) + " 本";
        return members;
    };
    std::string text = "プロパティをチェックください";
    for (const auto& [why, list] : reasons)
        text += std::string("\r\n") + kindName + " " + named(list) + " の " +
                (caption.empty() ? std::string("ﾌﾟﾛﾊﾟﾃｨ") : caption) +
                (why.empty() ? "" : ": " + why);
    for (const auto& [names, list] : empties)
        text += std::string("\r\n") + kindName + " " + named(list) + " の " + names + ": 0 (未設定)";
    // Every property named is set in the one step.
    std::string toSet = caption.empty() ? std::string("値") : caption;
    // Puts the names in the order of the fields, whichever row mentioned them first.
    std::sort(emptyFields.begin(), emptyFields.end());
    for (const int f : emptyFields) toSet += "・" + property(f);
    text += "\r\n  (一覧で行を選び、ﾌﾟﾛﾊﾟﾃｨの " + toSet + " を設定して ﾌﾟﾛﾊﾟﾃｲ設定 を押してください)";
    // Creates an empty entry the first time, which differs from any message, so the first report
    // is shown.
    std::string& told = w.list.refusedTold[list];
    if (told == text) return;
    // Stored before the box opens, so a rebuild that runs while it is open finds the text already
    // told.
    told = text;
    Platform::Messages().MsgBox(text, kExclamation);
}

void CountLabelSet(CadIn& w) {
    w.ui.ControlText("lblMemCount", "ﾃﾞｰﾀ数:" + std::to_string(w.list.Count()));
}

}  // namespace

void ListViewDataSet(CadIn& w) {
    const PanelContext c = PanelNow(w);
    if (c.kind <= 0 || c.kind == 30 || c.level <= 0) return;
    const int k = c.kind > 30 ? c.kind - 30 : c.kind;
    // Sorted before the rows are read, since a row takes its number from the member's place in the
    // array.
    KindSort(c.kind);
    const ListLayout l = LayoutOf(c);
    if (l.keep) {
        CountLabelSet(w);
        return;
    }
    RefusedRows refused;
    {
        // Covers columns, rectangles and polygons together, so the view is told once instead of
        // for each row.
        MemberListView::Hold hold(w.list);
        ListColumnsSet(w, l.columns);
        if (k == kind::kYanemem) {
            RoofPlaneRowsFill(w, refused);
        } else {
            ListRowsFill(w, static_cast<int16_t>(k), l.keys, &refused);
            // The last key is the tag, so one less is the number of value columns the polygon rows
            // have to fill.
            if (IsRectAreaKind(k)) PolyRowsFill(w, k + 30, l.keys.size() - 1, refused);
        }
        // The remembered row may lie beyond the end of the rebuilt list.
        w.list.currentRow = std::min(w.list.currentRow, w.list.Count());
    }
    // The hold above has ended, so its notice about the new rows goes out before a message box can
    // open.
    CountLabelSet(w);
    // Any refused first value, not only one polygon row's, named.
    RefusedRowsTell(w, c, refused);
}

int16_t ListRowRefresh(CadIn& w, int32_t r, int16_t k, int32_t no) {
    const PanelContext c = PanelNow(w);
    // Layout and level come from the panel as it stands now, while k is the member's own form,
    // rectangle or polygon. A return of 0 means either that the value passed or that nothing was
    // written.
    const ListLayout l = LayoutOf(c);
    if (l.keep || r < 1 || r > w.list.Count()) return 0;
    if (IsPolyAreaKind(k)) {
        PolyRec p;
        if (!PolyMemberGet(k, c.level, no, p)) return 0;
        return ListRowSet(w, r, PolyCells(k, no, p, l.keys.size() - 1));
    }
    if (k == kind::kYanemem) return ListRowSet(w, r, {YaneMemText(c.level, no)});
    MemberRec m;
    if (MemberGet(k, c.level, no, m) != 1) return 0;
    std::vector<std::string> cells;
    for (const std::string& key : l.keys) cells.push_back(MemberCell(key, no, m));
    return ListRowSet(w, r, cells);
}

void ListRowAppend(CadIn& w, int32_t no, float x1, float y1, float x2, float y2,
                   const std::vector<std::string>& texts, int16_t write, int16_t kindCode) {
    MemberListView& v = w.list;
    // A kindCode of 0 stands for the kind now being edited.
    const int16_t k = kindCode == 0 ? w.Member() : kindCode;
    auto text = [&](size_t i) { return i < texts.size() ? texts[i] : std::string(); };
    auto tag = [&] { return std::string(k > 30 ? "多/" : "矩/") + std::to_string(no); };
    std::vector<std::string> cells;
    switch (k) {
        case 12:
        case 27:
            cells = {ShortestText(x1), ShortestText(y1)};
            break;
        case 13:
            cells = {ShortestText(x1), ShortestText(y1), ShortestText(x2), ShortestText(y2)};
            break;
        case 17:
        case 47:
        case 25:
        case 55:
            cells = {text(0), text(1), text(2), tag()};
            break;
        case 18:
        case 48:
            cells = {text(0), text(1), tag()};
            break;
        case 19:
        case 20:
        case 21:
        case 22:
        case 49:
        case 50:
        case 51:
        case 52:
            cells = {text(0), tag()};
            break;
        case 28:
            if (w.KaiNo() > 1) cells = {FieldText(w, 0)};
            break;
        case 29: {
            const PanelContext c = PanelNow(w);
            const int n = c.zoneLevels ? std::clamp<int>(c.storeys, 0, 4) : 0;
            for (int i = 0; i <= n; ++i) cells.push_back(FieldText(w, i));
            break;
        }
        case 30:
            // Kind 30 adds no row: it just leaves its two points in the list state.
            v.selX1 = x1;
            v.selY1 = y1;
            v.selX2 = x2;
            v.selY2 = y2;
            return;
        default:
            // The kinds named here get a row holding just its number; every other kind not handled
            // above adds nothing.
            if (!((k >= 1 && k <= 11) || k == 15 || k == 16 || k == 23 || k == 24)) return;
            break;
    }
    if (no < 1) return;
    // For untagged kinds row and member number are the same, so a new member has to follow the
    // last row. Area kinds are exempt because rectangles and polygons count separately in one
    // list.
    if (!IsTaggedKind(k) && no != v.Count() + 1) {
        // Out of step: the next full rebuild puts it right.
        if (v.beep) v.beep();
        return;
    }
    ListRow r;
    r.texts.assign(std::max<size_t>(v.columns.size(), 1), "");
    r.texts[0] = std::to_string(v.Count() + 1);
    for (size_t i = 1; i < r.texts.size() && i - 1 < cells.size(); ++i) r.texts[i] = cells[i - 1];
    v.rows.push_back(std::move(r));
    CountLabelSet(w);
    // Every row is numbered afresh by position and the selection is dropped, so the new row starts
    // out unselected.
    for (int32_t i = 1; i <= v.Count(); ++i) {
        v.rows[static_cast<size_t>(i - 1)].texts[0] = std::to_string(i);
        v.rows[static_cast<size_t>(i - 1)].selected = false;
    }
    v.tag = "1";
    v.Notify(ListChange::kAll);
    // The row has to exist first, as its number is handed on.
    if (write == 1) PropertyRowWrite(w, v.Count(), k);
}

int16_t ListRowTextsGet(CadIn& w, std::vector<std::string>& texts) {
    // Gathers the texts of the property fields for the current kind and judges them: 1 for values
    // the kind does not accept, -1 for a 0 that makes a dummy member, 0 for the rest.
    const PanelContext c = PanelNow(w);
    texts.clear();
    auto take = [&](std::initializer_list<int> ks) {
        for (int i : ks) texts.push_back(FieldText(w, i));
    };
    // Differs from take in formatting the field's number anew instead of passing its text on as
    // typed.
    auto values = [&](std::initializer_list<int> ks) {
        for (int i : ks) texts.push_back(ShortestText(FieldValue(w, i)));
    };
    const float f0 = FieldValue(w, 0), f1 = FieldValue(w, 1);
    // Walls, auxiliary walls and the seismic and roof areas: a 0 makes a dummy.
    auto dummyRule = [&]() -> int16_t { return f0 < 0 ? 1 : (f0 == 0 ? -1 : 0); };
    switch (c.kind) {
        case 1:
            take({0, 1, 2, 3});
            return 0;
        case 2:
            if (c.level > c.firstWood) {
                take({0, 1, 2, 3, 4});
                return f0 <= 0 ? 1 : 0;
            }
            take({0, 1});
            return 0;
        case 3:
            if (c.mixed && c.level <= 2) {
                take({0, 1});
            } else {
                take({0, 1, 2, 3, 4});
            }
            return f0 <= 0 ? 1 : 0;
        case 4:
            take({0, 1, 2, 3});
            return f0 <= 0 ? 1 : 0;
        case 5:
            take({0, 1, 2, 3});
            // Refused when both sides are 0 or less; a value on one side is enough, just as the
            // drawing shows each side on its own.
            return f0 <= 0 && f1 <= 0 ? 1 : 0;
        case 6:
        case 8:
            take({0, 1, 2, 3, 4});
            return dummyRule();
        case 7:
        case 9:
        case 24:
            take({0, 1, 2});
            return f0 <= 0 ? 1 : 0;
        case 10:
        case 23:
            take({0});
            return f0 <= 0 ? 1 : 0;
        case 11:
            take({0, 1, 2});
            return 0;
        case 15:
            take({0, 1});
            return 0;
        case 16:
            if (c.zoneLevels) {
                take({0, 1, 2});
            } else {
                take({0, 1});
            }
            // Here both values are needed, so either one at 0 or less refuses.
            return f0 <= 0 || f1 <= 0 ? 1 : 0;
        case 17:
        case 47:
            take({0, 1, 2});
            return dummyRule();
        case 18:
        case 48:
            take({0, 1});
            return dummyRule();
        case 19:
        case 20:
        case 21:
        case 22:
        case 49:
        case 50:
        case 51:
        case 52:
            take({0});
            return dummyRule();
        case 25:
        case 55:
            values({0, 1, 2});
            return f0 <= 0 ? 1 : 0;
        case 28:
            if (c.level > 1) values({0});
            return 0;
        case 29:
            if (c.zoneLevels) {
                // Takes one field more than there are storeys: two storeys read fields 0, 1 and 2.
                for (int i = 0; i <= std::clamp<int>(c.storeys, 0, 4); ++i)
                    texts.push_back(FieldText(w, i));
            } else {
                take({0});
            }
            return 0;
        default:
            return 0;
    }
}

void ListRowActivate(CadIn& w, int32_t row, int16_t noRedraw) {
    MemberListView& v = w.list;
    const PanelContext c = PanelNow(w);
    const int32_t selected = v.SelectedCount();
    // With two or more rows selected the level is not drawn again, which would wipe out the
    // highlights of the other members.
    if (selected < 2 && noRedraw == 0) w.DrawSanFlor(w.KaiNo());
    // Changing coordinates works on one member, so its button is off while several rows are
    // selected.
    if (w.ui.Control("fraPos(0)").enabled) w.ui.ControlEnabled("cmdEdit(0)", selected < 2);
    w.ui.ControlValue("chkMulti", 0);
    w.ui.ControlEnabled("chkMulti", false);
    StatusXYClear(w);

    const int32_t n = v.Count();
    if (row < 0) {
        const int32_t dataNo = static_cast<int32_t>(Val(w.ui.Control("txtDataNo").text));
        // A negative row asks for the one in the data number box. If that holds nothing above 0,
        // row stays negative and, in a list with members, the range check further down ends the
        // call.
        if (dataNo > 0) row = dataNo;
    }
    if (n == 0 || row > n) {
        // No member: the defaults of a new one, under the next number.
        PropFieldsClear(w);
        std::array<float, 5> f{};
        if (PropertyDefaultGet(w, f, kChoiceWood) != 0)
            for (int i = 0; i < 5; ++i)
                if (FieldShown(w, i)) FieldSet(w, i, StrText(f[static_cast<size_t>(i)]));
        const ListControl& spec = w.ui.List("lstProperty");
        if (w.ui.Control("lstProperty").visible && !spec.items.empty()) {
            w.ui.ListIndex("lstProperty", 0);
            lstProperty_Click(w);
        } else if (w.ui.Control("fraWood").visible && w.ui.Control("lstWoodName").enabled &&
                   (c.kind == kind::kGird || c.kind == kind::kCgrd)) {
            // The list box counts from 0 and the stored species from 1.
            w.ui.ListIndex("lstWoodName", static_cast<int>(f[0]) - 1);
            ListValueSelectIn(w, "lstGB", FieldText(w, 1));
            ListValueSelectIn(w, "lstGH", FieldText(w, 2));
        }
        if (n == 0) {
            w.ui.ControlText("txtDataNo", "1");
            return;
        }
        if (w.ui.Control("cmbRoom").visible) w.ui.ListIndex("cmbRoom", static_cast<int>(f[2]) - 1);
        w.ui.ControlText("txtDataNo", std::to_string(n + 1));
        return;
    }
    if (row < 1 || row > n) return;
    // Left out for roof planes.
    if (c.kind != kind::kYanemem) ListRowSelect(w, row);

    int16_t mk = c.kind;
    int32_t no = 0;
    if (IsTaggedKind(c.kind)) {
        if (ListRowKindNo(w, row, mk, no) == 0) return;
        // Column i feeds field i - 1. The loop stops before the last column, which holds the tag
        // and no value.
        for (size_t i = 1; i + 1 < v.columns.size() && i <= 5; ++i)
            FieldSet(w, static_cast<int>(i - 1), v.Text(row, i));
    } else if (c.kind == kind::kZoning && !c.zoneLevels) {
        FieldSet(w, 0, v.Text(row, 1));
    } else if (c.kind != 12 && c.kind != 13 && c.kind != 26 && c.kind != 27) {
        for (size_t i = 1; i < v.columns.size() && i <= 5; ++i)
            FieldSet(w, static_cast<int>(i - 1), v.Text(row, i));
        // Shown fields the list has no column for take the member's own
        // values: left empty, the property set would write 0 over them.
        MemberRec m;
        int16_t rk = 0;
        int32_t rn = 0;
        if (IsPlainKind(c.kind) && c.kind != kind::kZoning && ListRowMember(w, row, rk, rn) &&
            MemberGet(rk, c.level, rn, m) == 1) {
            const float p[] = {m.p1, m.p2, m.p3, m.p4, m.p5};
            // Columns include the number, so size - 1 is the first field without a column: with
            // the number and two values, filling starts at index 2, which is p3.
            for (size_t k = v.columns.size() - 1; k < 5; ++k)
                if (FieldShown(w, static_cast<int>(k)))
                    FieldSet(w, static_cast<int>(k), Cell(p[k]));
        }
    }
    // Tagged kinds already have their kind and number from the tag.
    if (!IsTaggedKind(c.kind)) ListRowMember(w, row, mk, no);
    if (w.ui.Control("cmbRoom").visible)
        w.ui.ListIndex("cmbRoom", static_cast<int>(FieldValue(w, 2)) - 1);

    if ((c.kind == kind::kGird || c.kind == kind::kCgrd) && c.level > c.firstWood) {
        const float species = FieldValue(w, 0);
        if (species <= SpeciesCount(w))
            w.ui.ListIndex("lstWoodName", static_cast<int>(species) - 1);
        ListValueSelectIn(w, "lstGB", FieldText(w, 1));
        ListValueSelectIn(w, "lstGH", FieldText(w, 2));
        MemberRec m;
        if (MemberGet(c.kind, c.level, no, m) == 1) {
            // These two fields are taken from the member itself, after the width and height lists
            // have been set.
            FieldSet(w, 3, ShortestText(m.p4));
            FieldSet(w, 4, ShortestText(m.p5));
        }
    }
    MemberMeasureShow(w, mk, no);
    // Mode 2 draws the member as selected, on top of the level drawn at the start.
    w.DrawOneSan(mk, w.KaiNo(), no, 2);
    // The place is remembered for a single selection; a multiple one leaves it as it was.
    if (v.SelectedCount() <= 1) v.currentRow = row;
    // cmdEdit_Click and a later call with a negative row read the row number back from this box.
    w.ui.ControlText("txtDataNo", std::to_string(row));
}

}  // namespace zel
