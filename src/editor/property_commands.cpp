// The commands of the property panel: the property set and initialisation
// buttons with their mouse variants, the toggles, the roof-plane commands,
// the weight initialisation, and the events of the fields and pick lists.
#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/coord_entry.h"
#include "editor/cadin.h"
#include "editor/property_panel.h"
#include "horizontal/vqhorizon.h"
#include "loads/roof_checks.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// Turns clicks on the property panel into changes of the stored members. The set button checks the
// panel's values, takes an undo point, writes the selected rows and then refreshes drawing and
// list. Roof planes follow a path of their own, where the ridge list must pass its check before
// anything is stored. The initialisation commands work through PropertyInitialize, which takes
// kind and level from the editor's current state. The pick lists write into the text fields, ready
// for a later set command.
constexpr const char* kNothingSelected = "選択されていません。ﾘｽﾄを選択ください。";

void MemberDesignOff(CadIn& w) { w.CalcmemberEnabled(0); }

// The first selected row; 0 with the box that asks for one.
int32_t FirstSelectedOrAsk(CadIn& w) {
    // List rows count from 1, so 0 is free to mean that nothing is selected; a caller tests for it
    // before using the row.
    const std::vector<int32_t> rows = w.list.SelectedRows();
    if (rows.empty()) {
        Platform::Messages().MsgBox(kNothingSelected);
        return 0;
    }
    return rows.front();
}

// The member of the current row (the data number).
int32_t CurrentNo(CadIn& w) {
    int16_t k = 0;
    int32_t no = 0;
    const int32_t row = static_cast<int32_t>(Val(w.ui.Control("txtDataNo").text));
    // ListRowMember hands back kind and number by reference; if it reports no member the result is
    // 0, whatever it left in no.
    return ListRowMember(w, row, k, no) ? no : 0;
}

float DiaphragmValue(int16_t n) {
    VQdezeDado* doc = Document();
    const VQHorizon* h = doc ? doc->VQHorizon() : nullptr;
    // Without a document or a specification store, or for a number of 0 or less, the value is 0,
    // so a "なし" entry adds nothing to the sum in DiaphragmPick.
    return h && n > 0 ? h->Value(n) : 0.0f;
}

// Field f := the specification index of the chosen entry; field 0 := the
// sum of the two diaphragm values.
void DiaphragmPick(CadIn& w, const char* list, int index, int field, int other) {
    const ListControl& l = w.ui.List(list);
    // The bound is that of itemData, the array read next; -1, for no choice, leaves the fields as
    // they are.
    if (index < 0 || static_cast<size_t>(index) >= l.itemData.size()) return;
    const int32_t spec = l.itemData[static_cast<size_t>(index)];
    FieldSet(w, field, std::to_string(spec));
    // The chosen part comes from spec, the other from its field as it stands. If the chosen entry
    // carries 0 and the other field holds 4, field 0 becomes the value of specification 4 alone.
    const float sum = DiaphragmValue(static_cast<int16_t>(spec)) +
                      DiaphragmValue(static_cast<int16_t>(FieldValue(w, other)));
    FieldSet(w, 0, ShortestText(sum));
}

bool IsBeam(int k) { return k == kind::kGird || k == kind::kCgrd; }
bool IsDiaphragm(int k) { return k == kind::kYukaGousei || k == kind::kGousei3; }

}  // namespace

// ---- the property set ----

void cmdProperty_Click(CadIn& w) {
    const PanelContext c = PanelNow(w);
    // Roof planes leave before the button is disabled, because RoofPlanePropertySet disables and
    // enables it itself.
    if (c.kind == kind::kYanemem) {
        RoofPlanePropertySet(w, -1);
        return;
    }
    w.ui.ControlEnabled("cmdProperty", false);
    // The check gets the first row alone, while the writes go to each selected row; a complaint
    // therefore stops the write for all of them.
    const std::vector<int32_t> rows = w.list.SelectedRows();
    if (rows.empty()) {
        Platform::Messages().MsgBox(kNothingSelected);
    } else if (const std::string found = PropertyPanelCheck(w, rows.front()); !found.empty()) {
        Platform::Messages().MsgBox(found, kOkOnly, "ﾌﾟﾛﾊﾟﾃｨﾁｪｯｸ");
    } else {
        // Taken after the check, so a refused entry adds no undo step, and before
        // ThroughColumnSet, so that its changes fall after the undo point like those of the row
        // writes.
        w.KindUndoPoint("ﾌﾟﾛﾊﾟﾃｨ設定");
        if (c.kind == kind::kColm) ThroughColumnSet(w);
        for (int32_t row : rows) PropertyRowWrite(w, row, 0);
        w.DrawSanFlor(w.KaiNo());
        ListViewDataSet(w);
        ListRowActivate(w, rows.back(), 0);
    }
    // Refused, empty and successful runs all meet here; an early return above would leave the
    // button disabled.
    w.ui.ControlEnabled("cmdProperty", true);
    ListSelectNone(w);
    MemberDesignOff(w);
}

void cmdProperty_MouseDown(CadIn& w, int16_t, int16_t shift) {
    // Bit 1 of shift is the Shift key; the set button then toggles on the press, apart from what
    // its click does.
    if ((shift & 1) != 0) PropToggle(w);
}

void PropToggle(CadIn& w) {
    const PanelContext c = PanelNow(w);
    if (c.kind == kind::kColm) {
        const float v = FieldValue(w, 0);
        // A whole non-zero value counts as set and goes back to 0. Otherwise the number is looked
        // up again: 5 becomes 0, and the next toggle puts in what ColmAboveFind returns for the
        // current column.
        if (v != 0 && v == std::floor(v)) {
            FieldSet(w, 0, "0");
        } else {
            FieldSet(w, 0, std::to_string(ColmAboveFind(c.level, CurrentNo(w))));
        }
        ThroughColumnSet(w);
        w.DrawSanFlor(w.KaiNo());
    } else if (c.kind == kind::kEwall) {
        // 1 and 2 name the lower end of a single brace and swap. Other values, such as 0 for
        // boards or 3 for crossed braces, have no opposite and stay.
        const float v = FieldValue(w, 1);
        if (v == 1) {
            FieldSet(w, 1, "2");
        } else if (v == 2) {
            FieldSet(w, 1, "1");
        }
    }
}

void lblProperty_MouseDown(CadIn& w, int16_t index, int16_t button, int16_t shift) {
    if (button != 2) return;
    const PanelContext c = PanelNow(w);
    if (index == 0 && c.kind == kind::kColm) {
        // On the top storey the click ends here without effect, in step with PropFieldsLayout,
        // which disables field 0 there.
        if (!c.topStorey()) PropToggle(w);
        return;
    }
    if (index == 1 && c.kind == kind::kEwall) {
        PropToggle(w);
        // PropToggle redraws the plan for columns but not for walls, so the wall case does it
        // here.
        w.DrawSanFlor(w.KaiNo());
        return;
    }
    PropertyColumnSet(w, index, shift);
}

// ---- roof planes ----

void RoofPlanePropertySet(CadIn& w, int16_t mode) {
    // Mode 0 stores the ridge list, mode 1 the direction, and -1 both.
    w.ui.ControlEnabled("cmdProperty", false);
    const int32_t row = FirstSelectedOrAsk(w);
    int16_t k = 0;
    int32_t no = 0;
    PolyRec plane;
    const int16_t level = w.KaiNo();
    if (row > 0 && ListRowMember(w, row, k, no) &&
        PolyMemberGet(kind::kYanemem, level, no, plane)) {
        // Turns false when the ridge list is refused; with mode -1 the direction is then not
        // written either, so the plane is not changed by halves.
        bool stored = true;
        if (mode == -1 || mode == 0) {
            const std::string list = FieldText(w, 0);
            const std::string found = MuneListCheck(level, list);
            if (!found.empty()) {
                Platform::Messages().MsgBox(found);
                stored = false;
            } else {
                w.YanememPointsSet(no, list);
            }
        }
        // The plane is read a second time because YanememPointsSet has run since the first read;
        // writing back the earlier copy could overwrite what it stored.
        if (stored && (mode == -1 || mode == 1) &&
            PolyMemberGet(kind::kYanemem, level, no, plane)) {
            plane.i3 = static_cast<int16_t>(RoundHalfEven(FieldValue(w, 1)));
            PolyMemberSet(kind::kYanemem, level, no, plane);
        }
        ListViewDataSet(w);
        ListRowActivate(w, row, 0);
        MemberDesignOff(w);
        w.DrawSanFlor(level);
    }
    w.ui.ControlEnabled("cmdProperty", true);
}

void RoofPlaneBulkSet(CadIn& w, int16_t field, int16_t shift) {
    const int16_t level = w.KaiNo();
    // With Shift held the selection is ignored and the rows 1 to Count are taken.
    std::vector<int32_t> rows = (shift & 1) != 0 ? std::vector<int32_t>{} : w.list.SelectedRows();
    if ((shift & 1) != 0)
        for (int32_t r = 1; r <= w.list.Count(); ++r) rows.push_back(r);
    if (field == 1) {
        for (int32_t row : rows) {
            int16_t k = 0;
            int32_t no = 0;
            PolyRec plane;
            // A row without a stored plane is passed over, and the remaining rows are still set.
            if (!ListRowMember(w, row, k, no) || !PolyMemberGet(kind::kYanemem, level, no, plane))
                continue;
            plane.i3 = static_cast<int16_t>(RoundHalfEven(FieldValue(w, 1)));
            PolyMemberSet(kind::kYanemem, level, no, plane);
        }
    } else if (field == 0 && !rows.empty()) {
        int16_t k = 0;
        int32_t no = 0;
        if (!ListRowMember(w, rows.front(), k, no)) return;
        std::string list = TrimText(FieldText(w, 0));
        // One trailing comma is dropped: "3,4,5," is checked and stored as "3,4,5".
        if (!list.empty() && list.back() == ',') list.pop_back();
        // Duplicates are looked for after the list itself has passed, so the box shows either the
        // list's own error or the planes that clash with it.
        std::string found = MuneListCheck(level, list);
        if (found.empty()) {
            // The other planes of the level: the plane itself lists the same.
            std::vector<int32_t> planes;
            YaneMemDupCheck(level, list, planes);
            for (int32_t j : planes)
                if (j != no) found += "屋根面No" + std::to_string(j) + "と重複\r\n";
        }
        if (!found.empty()) {
            Platform::Messages().MsgBox("No" + std::to_string(rows.front()) + "\r\n" + found);
        } else {
            w.YanememPointsSet(no, list);
        }
    }
    ListViewDataSet(w);
    ListRowActivate(w, w.list.currentRow, 0);
}

// ---- initialisation ----

void cmdPropInit_Click(CadIn& w) {
    const PanelContext c = PanelNow(w);
    int16_t choice = kChoiceWood;
    // The question is put for a cantilever beam on level 1 or 2 of a mixed structure with mix2
    // set; elsewhere the choice stays kChoiceWood.
    if (c.kind == kind::kCgrd && c.mixed && (c.level == 1 || c.level == 2) && c.mix2) {
        const int answer = Platform::Messages().MsgBox(
            "混構造梁とする場合「はい」\r\n木造梁とする場合「いいえ」\r\n", kYesNoCancel,
            "片持梁初期化");
        // Cancel and an answer of 0 both leave before anything is initialised.
        if (answer == kResCancel || answer == 0) return;
        choice = answer == kResYes ? kChoiceMixed : kChoiceWood;
    }
    PropertyInitialize(w, 0, choice);
}

void cmdPropInit_MouseUp(CadIn& w, int16_t button, int16_t shift) {
    // Needs the right button together with Shift; a plain right click does nothing here.
    if (button != 2 || (shift & 1) == 0) return;
    const std::string q =
        w.kindTable[static_cast<size_t>(w.Member())].name + " のﾌﾟﾛﾊﾟﾃｨを初期化しますか?";
    if (Platform::Messages().MsgBox(q, kYesNo, "ﾌﾟﾛﾊﾟﾃｨの初期化") != kResYes) return;
    PropertyInitialize(w, 1, kChoiceWood);
}

void WeightPropInit(CadIn& w) {
    if (Platform::Messages().MsgBox("重量関係のプロパティを初期化しますか？", kYesNo | kInformation,
                                    "重量仕様プロパティ初期化") != kResYes)
        return;
    // The loops below move the editor through other kinds and levels, so the user's place is kept
    // here and put back at the end.
    const int16_t kind0 = w.Member(), level0 = w.KaiNo();
    const int16_t n = gModel.StoreyCount;
    struct Span {
        int16_t kind, first, last;
    };
    // First and last level per kind. With n = 2, kind 6 runs over levels 1 to 2 and kind 7 over 2
    // to 3. The casts are needed because n + 1 is an int, which braces do not narrow to int16_t.
    const Span spans[] = {{6, 1, n},
                          {7, 2, int16_t(n + 1)},
                          {8, 1, int16_t(n + 1)},
                          {9, 1, n},
                          {17, 1, int16_t(n + 1)},
                          {18, 2, int16_t(n + 1)},
                          {19, 2, int16_t(n + 1)},
                          {20, 1, int16_t(n + 1)},
                          {21, 2, int16_t(n + 1)},
                          {22, 2, int16_t(n + 1)}};
    // One step takes every kind back, whichever kind is shown then.
    std::vector<int16_t> kinds;
    // The undo kinds come from the same table as the loop, so a kind added to spans is covered by
    // the undo step too.
    for (const Span& s : spans) kinds.push_back(s.kind);
    w.KindsUndoPoint("ﾌﾟﾛﾊﾟﾃｨの初期化", kinds);
    for (const Span& s : spans) {
        for (int16_t lv = s.first; lv <= s.last; ++lv) {
            w.Member(s.kind);
            w.KaiNo(lv);
            PropertyInitialize(w, 2, kChoiceWood);
        }
    }
    w.Member(kind0);
    w.KaiNo(level0);
}

int16_t GirdWoodNoMax(const CadIn& w) {
    const int16_t k = w.Member();
    // 0 means that the question does not apply: no document, or a kind other than the two beam
    // kinds. For beams the result is at least 1, even on a level without members.
    if (!Document() || !IsBeam(k)) return 0;
    int16_t most = 0;
    EachUsedMember(k, w.KaiNo(), [&](int32_t, const MemberRec& m) {
        most = std::max(most, static_cast<int16_t>(m.p1));
    });
    return most > 0 ? most : int16_t{1};
}

// ---- fields ----

bool txtProperty_Validate(CadIn& w, int16_t index) {
    // PropCheck returns 0 for an acceptable value. Otherwise the field's own entry in
    // panel.messages is shown, and false tells the caller that the value was refused.
    if (PropCheck(w, index, FieldValue(w, index)) == 0) return true;
    Platform::Messages().MsgBox(w.panel.messages[static_cast<size_t>(index)], kInformation,
                                LabelCaption(w, index));
    return false;
}

void txtProperty_GotFocus(CadIn& w, int16_t index) {
    // Stored counting from 1: field 1 is kept as 2, the value lstProperty_Click compares with to
    // choose between the upper and lower wall.
    w.panel.focusedField = static_cast<int16_t>(index + 1);
}

// ---- pick lists ----

void lstWoodName_Click(CadIn& w, int index) {
    if (index < 0) return;
    const int16_t k = w.Member();
    if (IsBeam(k)) {
        // Species numbers count from 1, so the first entry, index 0, gives "1".
        FieldSet(w, 0, std::to_string(index + 1));
    } else if (IsDiaphragm(k)) {
        // The floor list here and the roof list in lstGB_Click both write field 1, so a choice in
        // one replaces a choice in the other; field 2 holds the corner brace.
        DiaphragmPick(w, "lstWoodName", index, 1, 2);
    }
}

void lstGB_Click(CadIn& w, int index) {
    const ListControl& l = w.ui.List("lstGB");
    if (index < 0 || static_cast<size_t>(index) >= l.items.size()) return;
    const int16_t k = w.Member();
    if (IsBeam(k)) {
        FieldSet(w, 1, l.items[static_cast<size_t>(index)]);
    } else if (IsDiaphragm(k)) {
        DiaphragmPick(w, "lstGB", index, 1, 2);
    }
}

void lstGH_Click(CadIn& w, int index) {
    const ListControl& l = w.ui.List("lstGH");
    if (index < 0 || static_cast<size_t>(index) >= l.items.size()) return;
    const int16_t k = w.Member();
    if (IsBeam(k)) {
        FieldSet(w, 2, l.items[static_cast<size_t>(index)]);
    } else if (IsDiaphragm(k)) {
        // Mirror image of the other two lists: this one writes field 2 and adds the value behind
        // field 1.
        DiaphragmPick(w, "lstGH", index, 2, 1);
    }
}

void lstMixGerd_Click(CadIn& w, int index) {
    VQdezeDado* doc = Document();
    VQGene* g = doc ? doc->Gene() : nullptr;
    if (index < 0 || !g || static_cast<size_t>(index) >= g->RCS_G().size()) return;
    const std::vector<std::string> f = SplitFields(g->RCS_G()[static_cast<size_t>(index)]);
    // A column absent from the row gives "0" instead of a read past its end. The row "A,60,300"
    // puts 60 in field 0 and 300 in field 1.
    auto whole = [&](size_t i) {
        return std::to_string(i < f.size() ? static_cast<int32_t>(RoundHalfEven(Val(f[i]))) : 0);
    };
    FieldSet(w, 0, whole(1));
    FieldSet(w, 1, whole(2));
    // The fields after weight and EI are zeroed, so that no depth or level from an earlier entry
    // stays in the panel.
    for (int i = 2; i < 5; ++i) FieldSet(w, i, "0");
}

void cmbRoom_Click(CadIn& w, int index) {
    // Field 2 takes the room's position counted from 1, in the order in which PropertyPanelSet
    // filled the list.
    if (index >= 0) FieldSet(w, 2, std::to_string(index + 1));
}

void chkColmDel_Click(CadIn& w, int16_t index) {
    // The menu item follows the check box of the same index, so both show one state.
    w.ui.MenuChecked(MenuName("mnuColmDel", index),
                     w.ui.Control(MenuName("chkColmDel", index)).value != 0);
}

}  // namespace zel
