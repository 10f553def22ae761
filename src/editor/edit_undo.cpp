// Undo and redo of single edits: recording an edit of the plan in the shared
// edit history, the undo and redo items and buttons, and applying one step
// of the history to the member arrays.
#include <string>
#include <type_traits>
#include <vector>

#include "common/edit_history.h"
#include "editor/cadin.h"
#include "model/member_text.h"
#include "model/model_store.h"
#include "model/store_range.h"
#include "model/vqcad.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr UiBar kBar1 = UiBar::kToolbar1;

// The level a record of an entry is applied on: its own, recorded in its
// text, so that an edit is taken back where it was made; the shown level
// only for a record without one.
int LevelOf(int16_t recorded, int shown) { return recorded > 0 ? recorded : shown; }

bool PolyUsable(const PolyRec& p) { return p.x[0] > 0.0f; }

// Clears the member that matches a record, as the model deletes members.
void ClearMatch(int kind, int level, const MemberRec& rec) {
    if (!(rec.x1 > 0.0f)) return;
    if (const int32_t no = MemberSameFind(kind, level, rec)) DeleteSet(kind, level, no, 0, 0, 0);
}

void ClearMatch(int kind, int level, const PolyRec& rec) {
    if (!PolyUsable(rec)) return;
    if (const int32_t no = PolyMemberSameFind(kind, level, rec))
        DeleteSet(kind, level, no, 0, 0, 0);
}

// Stores a record over its match, or under the next free number.
void Store(int kind, int level, const MemberRec& rec, bool overMatch) {
    if (!(rec.x1 > 0.0f) || !IsPlainKind(kind)) return;
    int32_t no = overMatch ? MemberSameFind(kind, level, rec) : 0;
    if (no == 0) no = MemberNextNo(kind, level);
    if (no > 0) MemberSet(kind, level, no, rec);
}

void Store(int kind, int level, const PolyRec& rec, bool overMatch) {
    if (!PolyUsable(rec) || !IsPolygonKind(kind)) return;
    int32_t no = overMatch ? PolyMemberSameFind(kind, level, rec) : 0;
    if (no == 0) no = MemberNextNo(kind, level);
    if (no > 0) PolyMemberSet(kind, level, no, rec);
}

// The member matching `from` becomes `to` (a change taken back or redone).
void Replace(int kind, int level, const MemberRec& from, const MemberRec& to) {
    if (!(from.x1 > 0.0f)) return;
    if (const int32_t no = MemberSameFind(kind, level, from)) MemberSet(kind, level, no, to);
}

void Replace(int kind, int level, const PolyRec& from, const PolyRec& to) {
    if (!PolyUsable(from)) return;
    if (const int32_t no = PolyMemberSameFind(kind, level, from))
        PolyMemberSet(kind, level, no, to);
}

// One form of record (40-byte or polygon) of an entry applied in one direction.
template <typename Rec>
void ApplyRows(int16_t direction, const std::vector<Rec>& before, const std::vector<Rec>& after,
               bool beforeEmpty, bool afterEmpty, int shown) {
    try {
        if (beforeEmpty) {  // an addition
            for (const Rec& a : after) {
                const int level = LevelOf(a.level, shown);
                if (direction == 1)
                    ClearMatch(a.head, level, a.rec);
                else
                    Store(a.head, level, a.rec, true);
            }
        } else if (afterEmpty) {  // a deletion
            for (const Rec& b : before) {
                const int level = LevelOf(b.level, shown);
                if (direction == 1)
                    Store(b.head, level, b.rec, false);
                else
                    ClearMatch(b.head, level, b.rec);
            }
        } else {  // a change: the i-th before record pairs with the i-th after record
            const size_t n = std::min(before.size(), after.size());
            for (size_t i = 0; i < n; ++i) {
                const Rec& b = before[i];
                const Rec& a = after[i];
                if (direction == 1)
                    Replace(a.head, LevelOf(a.level, shown), a.rec, b.rec);
                else
                    Replace(b.head, LevelOf(b.level, shown), b.rec, a.rec);
            }
        }
    } catch (const std::exception&) {
        // A record outside its kind's levels is skipped like one without a match.
    }
}

// The first record a step would write where the store cannot hold it.
template <typename Rec>
bool WrittenFault(int16_t direction, const std::vector<Rec>& before, const std::vector<Rec>& after,
                  bool beforeEmpty, bool afterEmpty, int shown, StoreRangeFinding& found) {
    // An addition redone and a change redone write the after records; a
    // deletion and a change undone the before ones.
    const bool writesAfter = beforeEmpty ? direction != 1 : afterEmpty ? false : direction != 1;
    const bool writes = beforeEmpty ? direction != 1 : afterEmpty ? direction == 1 : true;
    if (!writes) return false;
    for (const Rec& r : writesAfter ? after : before) {
        PointFault f = PointFault::kNone;
        if constexpr (std::is_same_v<Rec, MemberTextRec>) {
            if (!IsPlainKind(r.head)) continue;
            const int point = StoreFaultPoint(r.head, r.rec, &f);
            if (point < 0) continue;
            found = {r.head, LevelOf(r.level, shown), r.no, point, f, point == 0 ? r.rec.x1 : r.rec.x2,
                     point == 0 ? r.rec.y1 : r.rec.y2, 0};
        } else {
            if (!IsPolygonKind(r.head) || r.head == kind::kYanemem) continue;
            const int v = StoreFaultVertex(r.rec, &f);
            if (v < 0) continue;
            found = {r.head, LevelOf(r.level, shown), r.no, v, f, r.rec.x[static_cast<size_t>(v)],
                     r.rec.y[static_cast<size_t>(v)], 0};
        }
        return true;
    }
    return false;
}

}  // namespace

void CadIn::UndoEntryAdd(const std::string& before, const std::string& after) {
    // After a single edit the last command can no longer be undone as a
    // whole; the history starts again with this entry.
    if (cmdUndo.kind != 0 || !ui.Panel("cmd").empty()) CmdUndoClear();
    UndoPush(before, after);
    UndoItemsSet();
}

void CadIn::UndoItemsSet() {
    const bool undo = UndoEnabled(), redo = RedoEnabled();
    ui.MenuEnabled("mnuUndo", undo);
    ui.MenuEnabled("mnuRedo", redo);
    ui.ButtonEnabled(kBar1, "undo", undo);
    ui.ButtonEnabled(kBar1, "redo", redo);
    ui.ButtonTooltip(kBar1, "undo", "元に戻す");
}

void CadIn::UndoRedoExec(int16_t direction) {
    std::string before, after;
    if (UndoPop(direction, before, after) == 0) return;
    if (before.empty() && after.empty()) return;
    std::vector<MemberTextRec> recsB, recsA;
    std::vector<PolyTextRec> polysB, polysA;
    MemberTextParse(before, ',', recsB, polysB);
    MemberTextParse(after, ',', recsA, polysA);
    // A step that would put a member where the store cannot hold it is not
    // taken: the history stays where it was.
    StoreRangeFinding found;
    if (WrittenFault(direction, recsB, recsA, before.empty(), after.empty(), kaiNo_, found) ||
        WrittenFault(direction, polysB, polysA, before.empty(), after.empty(), kaiNo_, found)) {
        std::string b, a;
        UndoPop(direction == 1 ? int16_t{2} : int16_t{1}, b, a);
        UndoItemsSet();
        MsgBox(std::string(direction == 1 ? "元に戻せません。" : "やり直せません。") + "\r\n\r\n" +
                   StoreRangeReport({found}),
               kOkOnly | kExclamation);
        return;
    }
    ApplyRows(direction, recsB, recsA, before.empty(), after.empty(), kaiNo_);
    ApplyRows(direction, polysB, polysA, before.empty(), after.empty(), kaiNo_);
    UndoItemsSet();
    MemberSort(member_, 0);
    ListDrawRefresh(1);
}

}  // namespace zel
