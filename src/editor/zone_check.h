// The zone-division check window "ゾーン区画確認" without its widgets: the
// display choices, the member rows with their zones, the zone text typed by
// the user, storing the zones into the members, and the list of members
// that have no zone. Members travel as MemberCode (kind, level, number and
// mask apart), never packed into one number.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "model/zone_assign.h"

namespace zel {

class CadIn;

// The members of kinds 1..28 (not 14, 27; 28 only with a first value) and
// of the polygon kinds 47..56 (not 53, 54) on every level whose zone mask
// is 0, one line each ("<kind name> <level>F No.<n>"), after the count
// line; "" with count 0 when none or without an irregular plan (count then
// left as it was).
std::string ZoneUnsetText(int32_t& count);

// One row of the list: cells[0] the row number, cells[1..7] the sub-items
// (position in the code list, kind, level, number, zone proposed, zone to
// store, kind code).
struct ZoneCheckRow {
    std::array<std::string, 8> cells;
    int16_t Kind() const;
    int16_t Level() const;
    int32_t No() const;
};

// What the list and its counts line become for a list of members.
struct ZoneCheckList {
    std::vector<ZoneCheckRow> rows;
    std::string message;
};

// The rows for the members (multiOnly: only those in several zones, and
// those without zone), sorted by level and numbered, and the counts line.
// An empty list with multiOnly shows the box that nothing is shared.
ZoneCheckList ZoneCheckListSet(const std::vector<MemberCode>& entries, bool multiOnly);

// The zone text typed for a kind: ".." reads as ","; "," refused for the
// floor, balcony and roof kinds; each zone number (0 standard .. the number
// of same-level zones) once. The zones as text ("1 + 2"), or "" after the
// refusal was shown.
std::string ZoneTextParse(const std::string& text, int16_t kind, int16_t sameLevelZones);

// The zone-check window's state and events; the Qt window shows it and
// hands it every click.
class ZoneCheckForm {
public:
    explicit ZoneCheckForm(CadIn* window) : window_(window) {}

    struct Choice {
        std::string text;
        int16_t kind = 0;  // 0 for the first three
    };

    // Display choices, the choice shown (-1 none), the check boxes.
    std::vector<Choice> choices;
    int choice = -1;
    bool multiOnly = true;  // "複数ｿﾞｰﾝのみ表示"
    bool all = false;       // "すべてのﾃﾞｰﾀ"
    // The entry fields.
    std::string zoneText = "0", kaiText, dnoText;
    std::vector<ZoneCheckRow> rows;
    std::set<int> selected;  // row indexes (0-based)
    int clickedRow = -1;
    bool zoneSetEnabled = false;
    std::string message;  // lblMsg
    bool changed = false;

    // Fills the choices and keeps the members handed in; with check the
    // straddling members are listed, else the choice is set and
    // "複数ｿﾞｰﾝのみ表示" unchecked (which lists them all).
    void FormShow(const std::vector<MemberCode>& straddling, int32_t check);
    // cmbMember_Click (also chkMuluti_Click): asks to store a change first.
    void ChoiceSet(int index);
    void MultiOnlySet(bool on);
    // The rows of the choice shown.
    void ListShow();
    void RowClick(int row);
    // "ｿﾞｰﾝ設定"; false when the zone text was refused.
    bool ZoneSet();
    // "追加" and "削除".
    bool RowAdd();
    void RowsDelete();
    // Writes the zones of every row into the members; true when the
    // collector holds a warning afterwards.
    bool ZoneCodesApply();
    // "設定終了" (0) and "ｷｬﾝｾﾙ終了" (1): true when the window closes.
    bool Exit(int index);
    // Form_Unload: the main window wakes, registers the undo, menus back.
    void Unload();

    const std::vector<MemberCode>& Straddling() const { return straddling_; }

private:
    void Fill(const std::vector<MemberCode>& codes);
    int16_t ChosenKind() const;

    CadIn* window_;
    std::vector<MemberCode> straddling_;
};

}  // namespace zel
