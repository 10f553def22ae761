/*
 * Builds the zone check list, lets the user edit it and writes the zones back to the model.
 * Members arrive as codes from the straddling, facing-area, unset or per-kind lists, and
 * ZoneCheckListSet turns them into rows of text cells. The form edits those rows, and
 * ZoneCodesApply parses them again and stores the masks in the member records. Rows hold no link
 * to a record beyond kind, level and number, so the record is looked up afresh for each access. A
 * zone mask has bit z set for zone z.
 */
#include "editor/zone_check.h"

#include <algorithm>

#include "common/numrules.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "editor/cadin.h"
#include "loads/heights.h"
#include "model/model_store.h"
#include "model/records.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "platform/platform.h"
#include "project/project_file.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

std::string Str(int64_t n) { return std::to_string(n); }

// The zone mask of a member that is there; false for a missing or
// deleted one.
bool MemberMask(int16_t kind, int16_t level, int32_t no, int16_t& mask) {
    if (kind > 29) {
        PolyRec p;
        if (!PolyMemberGet(kind, level, no, p) || IsDeletedSlot(p.x[0])) return false;
        mask = p.zone;
        return true;
    }
    MemberRec m;
    if (MemberGet(kind, level, no, m) == 0 || !IsUsedSlot(m.x1)) return false;
    mask = m.zone;
    return true;
}

// The kinds for which ZoneTextParse refuses more than one zone.
bool AreaKind(int16_t kind) {
    return kind == 20 || kind == 21 || kind == 22 || kind == 50 || kind == 51 || kind == 52;
}

// Rows in level order (stable), numbered from 1.
void SortAndNumber(std::vector<ZoneCheckRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const ZoneCheckRow& a, const ZoneCheckRow& b) {
        return a.Level() < b.Level();
    });
    for (size_t i = 0; i < rows.size(); ++i) rows[i].cells[0] = Str(static_cast<int64_t>(i) + 1);
}

// The members of a kind on levels 1 .. storeys + 1 with their masks.
std::vector<MemberCode> KindCodes(int16_t kind) {
    std::vector<MemberCode> out;
    // One level more than there are storeys: a two-storey model is searched on levels 1 to 3.
    const int top = gModel.StoreyCount + 1;
    for (int lv = 1; lv <= top; ++lv) {
        if (kind > 29) {
            EachUsedPoly(kind, lv, [&](int32_t no, const PolyRec& p) {
                out.push_back({kind, static_cast<int16_t>(lv), no, p.zone});
            });
        } else {
            EachUsedMember(kind, lv, [&](int32_t no, const MemberRec& m) {
                if (kind == kind::kTempLine && m.p1 == 0.0f) return;
                out.push_back({kind, static_cast<int16_t>(lv), no, m.zone});
            });
        }
    }
    return out;
}

}  // namespace

// The count is written only when zoning is switched on, so the caller should give it a starting
// value. An empty text means there is nothing to report.
std::string ZoneUnsetText(int32_t& count) {
    if (gModel.ZoningSetting == 0) return "";
    std::vector<MemberCode> list;
    count = ZoneUnsetList(list);
    if (count == 0) return "";
    std::string text =
        Str(count) + "ヶのゾーン区分未設定データがあります。設定ください。" + kCrLf + kCrLf;
    for (const MemberCode& c : list)
        text += MemberKindNameOf(c.kind) + " " + Str(c.level) + "F No." + Str(c.no) + kCrLf;
    return text;
}

// Cells are the only store for these values: 7 holds the kind, 3 the level and 4 the number.
// Changing the text of one of them points the row at another member.
int16_t ZoneCheckRow::Kind() const { return static_cast<int16_t>(Val(cells[7])); }
int16_t ZoneCheckRow::Level() const { return static_cast<int16_t>(Val(cells[3])); }
int32_t ZoneCheckRow::No() const { return static_cast<int32_t>(Val(cells[4])); }

// Entries with a kind, level or number of 0 or less are skipped but still counted in the position,
// so cell 1 refers to the list as handed in. If no entry is valid, the result is empty and no
// message box appears.
ZoneCheckList ZoneCheckListSet(const std::vector<MemberCode>& entries, bool multiOnly) {
    ZoneCheckList out;
    int32_t shared = 0, unset = 0, position = 0;
    bool any = false;
    for (const MemberCode& c : entries) {
        ++position;
        if (c.kind <= 0 || c.level <= 0 || c.no <= 0) continue;
        any = true;
        // The filter goes by the mask in the entry and lets 0 through, so with multiOnly the list
        // holds shared and unset entries.
        if (multiOnly && c.mask != 0 && !ZoneShared(c.mask)) continue;
        int16_t record = 0;
        // A member that can no longer be found counts as mask 0 and thus as unset.
        if (!MemberMask(c.kind, c.level, c.no, record)) record = 0;
        ZoneCheckRow row;
        row.cells[1] = Str(position);
        row.cells[2] = MemberKindNameOf(c.kind) + " ";
        row.cells[3] = Str(c.level);
        row.cells[4] = Str(c.no);
        row.cells[6] = ZoneNoText(record);
        // Cell 5 shows the entry's own mask if it has one, cell 6 the zone in the record. Saving
        // reads cell 6.
        row.cells[5] = c.mask != 0 ? ZoneNoText(c.mask) : row.cells[6];
        row.cells[7] = Str(c.kind);
        // Both totals go by the record, not by the mask handed in, so they can differ from what
        // the filter above suggests.
        if (ZoneShared(record)) ++shared;
        if (record == 0) ++unset;
        out.rows.push_back(std::move(row));
    }
    if (!any) return out;
    SortAndNumber(out.rows);
    if (out.rows.empty() && multiOnly) {
        MsgBox(std::string("複数ｿﾞｰﾝに設定されているものはありません") + kCrLf +
               "ﾁｪｯｸﾏｰｸをはずしｿﾞｰﾝを確認ください");
        return out;
    }
    if (shared > 0) out.message = "複数ｿﾞｰﾝ設定：" + Str(shared) + " ヶ  　";
    if (unset > 0) out.message += "未設定：" + Str(unset) + "ヶ";
    return out;
}

std::string ZoneTextParse(const std::string& text, int16_t kind, int16_t sameLevelZones) {
    std::string t = text;
    // Two dots count as a comma, not as a range: "1..3" becomes "1,3", which gives bits 1 and 3,
    // mask 2 + 8 = 10, without zone 2.
    for (size_t p = t.find(".."); p != std::string::npos; p = t.find("..", p + 1))
        t.replace(p, 2, ",");
    // The test is for the comma itself and comes after the dots are replaced, so "1..2" is refused
    // for these kinds as well.
    if (AreaKind(kind) && t.find(',') != std::string::npos) {
        MsgBox(MemberKindNameOf(kind) + "ﾃﾞｰﾀは複数ｿﾞｰﾝに設定できません");
        return "";
    }
    int16_t code = 0;
    while (!t.empty()) {
        // The loop relies on TokenGet1 taking the token off the front of t. Empty tokens, as in
        // "1,,2", are passed over.
        const std::string token = TrimText(VQmyLib::TokenGet1(t, ","));
        if (token.empty()) continue;
        const auto z = static_cast<int>(Val(token));
        // One zone number beyond the limit rejects the whole text, including the zones already
        // read. The limit also bounds the shift below, and negative numbers are left out because
        // they cannot be shifted by.
        if (z > sameLevelZones) {
            MsgBox("同一レベルゾーン数は " + Str(sameLevelZones) + " です。");
            return "";
        }
        // Each zone once: "1,1" is zone 1, not zone 2.
        if (z >= 0) code = static_cast<int16_t>(code | (1 << z));
    }
    return ZoneNoText(code);
}

// ---- the window ----

int16_t ZoneCheckForm::ChosenKind() const {
    return choice >= 0 && choice < static_cast<int>(choices.size())
               ? choices[static_cast<size_t>(choice)].kind
               : int16_t{0};
}

void ZoneCheckForm::FormShow(const std::vector<MemberCode>& straddling, int32_t check) {
    // The positions 0, 1 and 2 are the case labels in ListShow, so these entries must stay first
    // and in this order.
    choices = {{" またぎ対象のみ", 0}, {" 見付面積データ", 0}, {" 未設定データ", 0}};
    for (int16_t k = 1; k <= 28; ++k) {
        if (k == kind::kYanemem || k == kind::kTempPoint) continue;
        // The two RC kinds are offered only in a model with a mixed structure.
        if ((k == kind::kRcColm || k == kind::kRcGird) && gModel.MixStructureKind == 0) continue;
        choices.push_back({" " + MemberKindNameOf(k), k});
    }
    for (int16_t k = 47; k <= 56; ++k)
        if (k != 53 && k != 54) choices.push_back({" " + MemberKindNameOf(k), k});
    // Stored before any list is shown, because choice 0 reads it.
    straddling_ = straddling;
    if (check != 0) {
        ChoiceSet(0);
    } else {
        // Must be set first, since MultiOnlySet lists the current choice again and would otherwise
        // show the one from before.
        choice = 0;
        // Unchecking the box lists the members handed in, as its click does.
        MultiOnlySet(false);
    }
}

void ZoneCheckForm::ChoiceSet(int index) {
    // Saving has to come before ListShow, which throws the edited rows away. Any answer other than
    // yes drops the question, and changed is cleared either way.
    if (changed && MsgBox("変更を保存しますか", kYesNo + kInformation) == kResYes) ZoneCodesApply();
    choice = index;
    ListShow();
    changed = false;
}

void ZoneCheckForm::MultiOnlySet(bool on) {
    multiOnly = on;
    ChoiceSet(choice);
}

void ZoneCheckForm::Fill(const std::vector<MemberCode>& codes) {
    ZoneCheckList l = ZoneCheckListSet(codes, multiOnly);
    rows = std::move(l.rows);
    message = std::move(l.message);
}

void ZoneCheckForm::ListShow() {
    // Everything is reset first, so each early return below leaves an empty list with no clicked
    // row and zone setting disabled.
    rows.clear();
    selected.clear();
    clickedRow = -1;
    zoneSetEnabled = false;
    message.clear();
    std::vector<MemberCode> codes;
    switch (choice) {
        case 0:
            if (straddling_.empty()) {
                MsgBox("またぎ対象はありません");
                return;
            }
            Fill(straddling_);
            return;
        case 1:
            ZoneMemberList(codes);
            Fill(codes);
            return;
        case 2:
            if (ZoneUnsetList(codes) == 0) {
                MsgBox("未設定データはありません");
                return;
            }
            Fill(codes);
            return;
        default:
            break;
    }
    const int16_t k = ChosenKind();
    if (k <= 0) return;
    codes = KindCodes(k);
    if (codes.empty()) {
        MsgBox(MemberKindNameOf(k) + "はデータがありません");
        return;
    }
    Fill(codes);
}

void ZoneCheckForm::RowClick(int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    clickedRow = row;
    zoneSetEnabled = true;
    const ZoneCheckRow& r = rows[static_cast<size_t>(row)];
    // The drawing is touched only if it shows the row's storey and member kind. The floor is
    // redrawn before the single member, so that the member's drawing is not covered again.
    if (window_ && r.Level() == window_->CurrentKai() && r.Kind() == window_->CurrentMember()) {
        window_->DrawSanFlor(r.Level());
        window_->DrawOneSan(r.Kind(), r.Level(), r.No(), 2);
    }
}

// Needs a clicked row even when all is on; all only widens the target from that row to the whole
// list.
bool ZoneCheckForm::ZoneSet() {
    if (clickedRow < 0 || clickedRow >= static_cast<int>(rows.size())) return false;
    std::vector<size_t> targets;
    if (all) {
        for (size_t i = 0; i < rows.size(); ++i) targets.push_back(i);
    } else {
        targets.push_back(static_cast<size_t>(clickedRow));
    }
    // The floor, balcony and roof rule holds for every row the text goes to.
    int16_t kind = rows[static_cast<size_t>(clickedRow)].Kind();
    // One such row among the targets is enough to refuse several zones for all of them: with all
    // on, "1,2" fails if a single row is a floor.
    for (size_t i : targets)
        if (AreaKind(rows[i].Kind())) kind = rows[i].Kind();
    const std::string z = ZoneTextParse(zoneText, kind, gModel.ZoneCount);
    if (z.empty()) return false;
    // Both cells get the new text: 5 for display and 6 because ZoneCodesApply reads it. That call
    // then goes through the whole list, not just the targets.
    for (size_t i : targets) rows[i].cells[5] = rows[i].cells[6] = z;
    ZoneCodesApply();
    changed = true;
    return true;
}

// Adds a row for an existing member of the chosen kind and stores nothing in the model. The
// special lists have no kind, so a row cannot be added while one of them is chosen.
bool ZoneCheckForm::RowAdd() {
    const auto level = static_cast<int16_t>(Val(kaiText));
    const auto no = static_cast<int32_t>(Val(dnoText));
    if (level <= 0 || no <= 0) {
        MsgBox("階またはﾃﾞｰﾀ番号が不正です");
        return false;
    }
    const int16_t k = ChosenKind();
    if (k <= 0) {
        MsgBox("部材ﾘｽﾄを選択ください");
        return false;
    }
    int16_t mask = 0;
    if (!MemberMask(k, level, no, mask)) {
        MsgBox("指定ﾃﾞｰﾀは入力されていません");
        return false;
    }
    const std::string z = ZoneTextParse(zoneText, k, gModel.ZoneCount);
    if (z.empty()) return false;
    ZoneCheckRow row;
    row.cells[1] = Str(mask);
    row.cells[2] = Str(k) + " : " + MemberKindNameOf(k);
    row.cells[3] = Str(level);
    row.cells[4] = Str(no);
    row.cells[5] = z;
    row.cells[6] = ZoneNoText(mask);
    row.cells[7] = Str(k);
    rows.push_back(std::move(row));
    SortAndNumber(rows);
    // Sorting may have moved the rows, so remembered indexes would point at other members.
    selected.clear();
    clickedRow = -1;
    zoneSetEnabled = false;
    return true;
}

void ZoneCheckForm::RowsDelete() {
    // Going backwards keeps the remaining indexes valid, given that selected is in ascending
    // order: for 1 and 3, row 3 goes first and row 1 has not moved. Only the list shrinks; the
    // members stay in the model.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        if (*it >= 0 && *it < static_cast<int>(rows.size())) rows.erase(rows.begin() + *it);
    selected.clear();
    clickedRow = -1;
    zoneSetEnabled = false;
    for (size_t i = 0; i < rows.size(); ++i) rows[i].cells[0] = Str(static_cast<int64_t>(i) + 1);
}

// Returns true when the error collector reports an error, so true means failure here. Rows that
// cannot be written are skipped without stopping the others.
bool ZoneCheckForm::ZoneCodesApply() {
    for (const ZoneCheckRow& r : rows) {
        // A member deleted since the list was made has no zone to keep.
        if (r.cells[6].empty()) continue;
        const int16_t k = r.Kind(), level = r.Level();
        const int32_t no = r.No();
        const int16_t code = ZoneNoToCode(r.cells[6]);
        if (k > 29) {
            PolyRec p;
            // The record is read again and only its zone replaced, so other fields changed since
            // the list was made are kept.
            if (!PolyMemberGet(k, level, no, p) || IsDeletedSlot(p.x[0])) continue;
            p.zone = code;
            PolyMemberSet(k, level, no, p);
        } else {
            MemberRec m;
            if (MemberGet(k, level, no, m) == 0 || !IsUsedSlot(m.x1)) continue;
            m.zone = code;
            MemberSet(k, level, no, m);
        }
    }
    const VQError* e = ErrCollector();
    return e && e->ErrorTrue();
}

// Index 0 saves and leaves; any other index leaves without writing the rows. If saving reports an
// error, the error job is ended and false is returned, with changed untouched.
bool ZoneCheckForm::Exit(int index) {
    if (index == 0) {
        if (ZoneCodesApply()) {
            ErrJobEnd();
            return false;
        }
        if (window_) {
            window_->ZoneMenuVisibledSet(0);
            window_->ZoneMatagariCheck(1);
        }
    } else if (window_) {
        window_->ZoneMenuVisibledSet(0);
        window_->ZoneMatagariCheck(0);
    }
    changed = false;
    return true;
}

// Without a window there is no mode, undo or menu state to restore.
void ZoneCheckForm::Unload() {
    if (!window_) return;
    window_->CrossOffMode(1);
    window_->ZoneCheckUndoSet();
    window_->MenuEnabled(-1);
}

}  // namespace zel
