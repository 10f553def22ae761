/*
 * Deletes, moves or deforms the members inside a rectangular window of the plan, and splits or
 * cross-adjusts members at a point. AreaCommandStart packs the command and its variant into one
 * negative edit mode; with the two corners in the input state, the matching run decodes that mode
 * with ScopeOf, takes the window from WindowOf and asks the user. EachScopeKind then hands the
 * levels and kinds in scope to a line worker and a polygon worker, which edit a copy of the
 * records and write it back. RunFinish sorts, sets the undo entry and shows the checks, so it must
 * come after the workers. MemberSplitCross stays outside this path and works on one or two members
 * given by number.
 */
#include "editor/range_commands.h"

#include <cmath>
#include <functional>
#include <optional>

#include "common/answer_window.h"
#include "common/apptype.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "document/load_context.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/kind_sort.h"
#include "editor/member_list.h"
#include "loads/wall_checks.h"
#include "model/axis_coord.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "model/store_range.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/project_file.h"

namespace zel {

namespace {

// Shared by the message box of RecalcNotice and the answer window of EwallCheckShow, so both
// reminders read the same.
constexpr const char* kRecalcLine =
    "令見付面積、風圧力用面積のﾃﾞｰﾀを再計算ください。(屋根面データ再設定とも)";

// Roof planes hold ridge numbers where other kinds hold coordinates: no
// window command touches them.
bool WindowKind(int k) { return k != kind::kYanemem; }

// PointInRectRec answers 0 for a point in the rectangle, so the result is turned into a plain yes
// or no here; all workers test their points through this.
bool Inside(const SegmentRec& r, float x, float y) { return PointInRectRec(r, x, y) == 0; }

// What a run works on, from its edit mode.
struct Scope {
    int16_t firstLevel = 0, lastLevel = 0;
    // base picks among the line kinds 1 to 29, twin among the polygon kinds, which are numbered 30
    // higher. Both are 0 or both are set.
    int16_t base = 0, twin = 0;  // 0: every kind
    // Goes to EwallCheckShow, which reads 0 as the range from the first timber storey to the top
    // storey.
    int16_t checkLevel = 0;      // 0: every timber storey
    int16_t variant = 0;         // 0 all levels, 1 shown level, 2 current kind
};

// The triple of edit modes of a command starts at `first` (-5 delete, -8
// move, -2 deform); nullopt for a mode outside it.
std::optional<Scope> ScopeOf(const CadIn& w, int16_t mode, int16_t first) {
    // The modes of a triple count downwards: mode -9 with first -8 gives variant 1, while -7 gives
    // -1 and is refused.
    const int variant = first - mode;
    if (variant < 0 || variant > 2) return std::nullopt;
    Scope s;
    s.variant = static_cast<int16_t>(variant);
    if (variant == 0) {
        s.firstLevel = 1;
        // One level more than there are storeys: with 2 storeys the run covers levels 1 to 3.
        s.lastLevel = static_cast<int16_t>(gModel.StoreyCount + 1);
    } else {
        s.firstLevel = s.lastLevel = s.checkLevel = w.KaiNo();
    }
    if (variant == 2) {
        // The current kind may be either half of a pair. Kind 33 gives base 3 and twin 33, and
        // kind 3 gives the same two, so a run treats the line and polygon records of that kind
        // together.
        const int16_t k = w.Member();
        s.base = k > 30 ? static_cast<int16_t>(k - 30) : k;
        s.twin = k > 30 ? k : static_cast<int16_t>(k + 30);
    }
    return s;
}

// The window from the input's two corners, in order; false for a corner on
// a zero coordinate.
bool WindowOf(const CadIn& w, SegmentRec& r) {
    const CadInputState& in = w.Input();
    r = {in.x1, in.y1, in.x2, in.y2};
    if (r.x1 == 0 || r.y1 == 0 || r.x2 == 0 || r.y2 == 0) return false;
    SegmentOrder(r.x1, r.y1, r.x2, r.y2, -1);
    return true;
}

// The per-kind workers over the scope's levels and kinds.
void EachScopeKind(const Scope& s, const std::function<void(int16_t k, int16_t level)>& line,
                   const std::function<void(int16_t k, int16_t level)>& poly) {
    for (int16_t level = s.firstLevel; level <= s.lastLevel; ++level) {
        // A current kind that WindowKind rejects matches nothing in this loop, so its line records
        // stay untouched even when the user picked exactly that kind.
        for (int16_t k = 1; k <= 29; ++k)
            if (WindowKind(k) && (s.base == 0 || k == s.base)) line(k, level);
        for (int16_t k = kind::kEyuka3; k <= kind::kKaidan3; ++k)
            if (s.twin == 0 || k == s.twin) poly(k, level);
    }
}

// The end of every run: sorted, undo, reminders, the list again.
void RunFinish(CadIn& w, const Scope& s, const std::string& undoTitle) {
    // Sorting comes before the undo entry and the list refresh, so both see the records in their
    // final order. The polygon kinds are sorted one by one in the loop that follows.
    KindSort(0);
    for (int16_t k = kind::kEyuka3; k <= kind::kKaidan3; ++k) MemberSort(k, 0);
    w.ReUndoCmdSet(undoTitle, 1);
    gModel.DataChangedState = 2;
    if (w.ui.Menu("mnuCalcMember(0)").enabled) w.CalcmemberEnabled(0);
    ListViewDataSet(w);
    // Show is 0, so RecalcNotice opens no box of its own; its answer is passed on and the reminder
    // becomes the first line of the wall check window. The call also turns the column-delete
    // controls back on for the two bearing wall kinds.
    const bool reminder = RecalcNotice(w, s.base, s.twin, 0);
    EwallCheckShow(s.checkLevel, undoTitle, reminder);
}

// An amount of the move asked in its input box: "X" / "左" or "Y" / "下".
// nullopt when the box was left empty or cancelled (0), or refused.
std::optional<float> AmountAsk(int16_t d, const std::string& title, bool& refused) {
    const std::string prompt = std::string(d == 0 ? "X" : "Y") +
                               "方向の移動量( 単位 : m )を入力ください\r\n" +
                               (d == 0 ? "左" : "下") + "方向移動は、負値で入力";
    const std::optional<std::string> answer = Platform::Messages().InputBox(prompt, title, "");
    const std::string t = answer ? TrimText(*answer) : std::string();
    // Empty input counts as no movement on this axis, not as a refusal, so a move in one direction
    // needs only one box filled in.
    if (t.empty()) return 0.0f;
    // Text that is no number would move by 0 without a word: say so.
    if (InputNumCheck(t) != 0) {
        refused = true;
        return std::nullopt;
    }
    return static_cast<float>(Val(t));
}

// Refreshes the stored area and centroid after vertices moved against each other. PolyMemberArea
// fills cx and cy, and fabs keeps the stored area from going negative.
void Recompute(PolyRec& p) {
    float cx = 0, cy = 0, perimeter = 0;
    p.area = std::fabs(PolyMemberArea(p, cx, cy, perimeter));
    p.gx = cx;
    p.gy = cy;
}

// A polygon has no stored count: the first x of exactly 0 ends its vertices, with 7 as the upper
// limit. Four corners followed by x = 0 give 4.
int VertexCount(const PolyRec& p) {
    int n = 0;
    while (n < 7 && p.x[static_cast<size_t>(n)] != 0.0f) ++n;
    return n;
}

// Applies `f` to the used records of one kind and level, on a copy written
// back when f changed any.
void EachRecord(int16_t k, int16_t level, const std::function<bool(MemberRec&)>& f) {
    MemberArray a;
    if (MemberArrayGet(k, a, level) <= 0) return;
    bool changed = false;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        MemberRec& m = a.At(level, i);
        // An empty slot ends the list, while a slot that is neither empty nor used is passed over
        // and the scan goes on.
        if (IsEmptySlot(m.x1)) break;
        if (IsUsedSlot(m.x1) && f(m)) changed = true;
    }
    if (changed) MemberArraySet(k, a);
}

// Polygon counterpart of EachRecord, with another way of writing: each polygon that f changed is
// stored at once under its own number, not the whole array at the end.
void EachPoly(int16_t k, int16_t level, const std::function<bool(PolyRec&)>& f) {
    PolyArray a;
    if (PolyArrayGet(k, a, level) <= 0) return;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        PolyRec& p = a.At(level, i);
        if (IsEmptySlot(p.x[0])) break;
        if (IsUsedSlot(p.x[0]) && f(p)) PolyMemberSet(k, level, i, p);
    }
}

}  // namespace

// ---- the menu commands ----

void AreaCommandStart(CadIn& w, AreaCommand command, int16_t index) {
    // An index beyond 2 would run into the modes of another command: -5 - 3 is -8, the first move
    // mode.
    if (index < 0 || index > 2) return;
    w.BackUpSave("");
    CadInputState& in = w.Input();
    // The mode and shape in use are kept in the plan state before the command overwrites them.
    w.plan.zoomEditMode = in.editMode;
    w.plan.zoomInputShape = in.inputShape;
    in.inputShape = 5;
    in.count = 0;
    static const int16_t kFirst[] = {-5, -8, -2};
    // The table is indexed by the value of AreaCommand, so its order must match that enum, and the
    // same first values are passed to ScopeOf by the three runs. A move with index 1 becomes -8 -
    // 1 = -9.
    in.editMode = static_cast<int16_t>(kFirst[static_cast<int>(command)] - index);
    // For the current-kind variant the column-delete controls are switched off; RecalcNotice
    // switches them on again when the kind is a bearing wall.
    if (index == 2) {
        for (int i = 0; i < 2; ++i) {
            w.ui.ControlEnabled(MenuName("chkColmDel", i), false);
            w.ui.MenuEnabled(MenuName("mnuColmDel", i), false);
        }
    }
}

// Deletes after one confirmation. A mode outside the delete triple or an unusable window only
// redraws, and so does any answer but Yes, so no undo entry is made in those cases.
void AreaDeleteRun(CadIn& w) {
    SegmentRec r;
    const std::optional<Scope> s = ScopeOf(w, w.Input().editMode, -5);
    if (!s || !WindowOf(w, r)) {
        w.DrawSanFlor(w.KaiNo());
        return;
    }
    static const char* const kText[] = {"指定範囲内の全階・全部材を削除します。",
                                        "現在の階の指定範囲内の全部材を削除します。",
                                        "現在の階の現在部材の指定範囲内のデータを削除します。"};
    static const char* const kTitle[] = {"全階・全部材の削除", "現在の階・全部材の削除",
                                         "現在の階・現在部材の削除"};
    std::string text = kText[s->variant];
    if (s->variant == 0 ||
        (s->variant == 2 && (s->base == kind::kEwall || s->base == kind::kPEwall)))
        text += "\r\n耐力壁の両端いずれかが指定範囲外の場合、耐力壁付柱なしとなります。";
    if (MsgBox(text + "\r\n\r\n削除しますか？", kYesNo | kExclamation, kTitle[s->variant]) ==
        kResYes) {
        EachScopeKind(
            *s, [&](int16_t k, int16_t level) { LineDeleteKind(k, level, r); },
            [&](int16_t k, int16_t level) { PolyDeleteKind(k, level, r); });
        RunFinish(w, *s, "範囲一括削除");
    }
    w.DrawSanFlor(w.KaiNo());
}

// Asks for confirmation first, then for the X and Y amounts. If both come back as 0 the run ends
// without touching the store.
void RangeMove(CadIn& w) {
    SegmentRec r;
    const std::optional<Scope> s = ScopeOf(w, w.Input().editMode, -8);
    if (!s || !WindowOf(w, r)) {
        w.DrawSanFlor(w.KaiNo());
        return;
    }
    static const char* const kText[] = {"指定範囲内の全階・全部材を移動します。",
                                        "現在の階の指定範囲内の全部材を移動します。",
                                        "現在の階の現在部材の指定範囲内のデータを移動します。"};
    static const char* const kTitle[] = {"全階・全部材の移動", "現在の階・全部材の移動",
                                         "現在の階・現在部材の移動"};
    const std::string title = kTitle[s->variant];
    const std::string text = std::string(kText[s->variant]) +
                             "\r\n部材・指定移動量によっては、斜め材などとなる場合があります。"
                             "\r\n\r\n移動しますか？";
    if (MsgBox(text, kYesNo | kExclamation, title) == kResYes) {
        bool refused = false;
        const std::optional<float> dx = AmountAsk(0, title, refused);
        // After a refused X amount the Y box is not opened. Both values may be dereferenced only
        // once refused is known to be false, which is why the next condition tests it first.
        const std::optional<float> dy = refused ? std::nullopt : AmountAsk(1, title, refused);
        if (!refused && (*dx != 0.0f || *dy != 0.0f)) {
            // The guard must exist before the first worker writes and be settled after the last
            // one. A reason returned by Settle is shown instead of calling RunFinish, so a
            // rejected move gets no undo entry.
            StoreRangeGuard guard;
            EachScopeKind(
                *s, [&](int16_t k, int16_t level) { LineMoveKind(k, level, r, *dx, *dy); },
                [&](int16_t k, int16_t level) { PolyMoveKind(k, level, r, *dx, *dy); });
            if (const std::string why = guard.Settle(); !why.empty())
                MsgBox("移動できません。\r\n\r\n" + why, kExclamation, title);
            else
                RunFinish(w, *s, "範囲一括移動");
        }
    }
    w.DrawSanFlor(w.KaiNo());
}

// Asks for a single amount, then for confirmation, the reverse of RangeMove. An empty box or 0
// ends the run before the question appears.
void RangeDeform(CadIn& w) {
    SegmentRec r;
    const std::optional<Scope> s = ScopeOf(w, w.Input().editMode, -2);
    if (!s || !WindowOf(w, r)) {
        w.DrawSanFlor(w.KaiNo());
        return;
    }
    static const char* const kText[] = {
        "指定範囲内の全階・全部材をﾊﾟﾗﾒﾄﾘｯｸ変形します。",
        "現在の階の指定範囲内の全部材をﾊﾟﾗﾒﾄﾘｯｸ変形します。",
        "現在の階の現在部材の指定範囲内のデータをﾊﾟﾗﾒﾄﾘｯｸ変形します。"};
    static const char* const kTitle[] = {"全階・全部材のﾊﾟﾗﾒﾄﾘｯｸ変形",
                                         "現在の階・全部材のﾊﾟﾗﾒﾄﾘｯｸ変形",
                                         "現在の階・現在部材のﾊﾟﾗﾒﾄﾘｯｸ変形"};
    const std::string title = kTitle[s->variant];
    // A band wider than high stretches in Y, else in X.
    const int16_t d = r.x2 - r.x1 > r.y2 - r.y1 ? 1 : 0;
    bool refused = false;
    const std::optional<float> amount = AmountAsk(d, title, refused);
    if (!refused && *amount != 0.0f) {
        std::string text = kText[s->variant];
        if (s->variant == 0 ||
            (s->variant == 2 && (s->base == kind::kEwall || s->base == kind::kPEwall)))
            text +=
                "\r\n耐力壁の両端いずれかが指定範囲外の場合、壁長さ規定に抵触する場合があります。";
        text +=
            "\r\n部材・指定変形量によっては、斜め材などとなる場合があります。\r\n\r\n"
            "ﾊﾟﾗﾒﾄﾘｯｸ変形しますか？";
        if (MsgBox(text, kYesNo | kExclamation, title) == kResYes) {
            // Only one of the two amounts can differ from 0. A window 10 wide and 2 high has d = 1
            // and shifts by dy; one 2 wide and 10 high, or a square one, shifts by dx.
            const float dx = d == 0 ? *amount : 0.0f, dy = d == 1 ? *amount : 0.0f;
            StoreRangeGuard guard;
            EachScopeKind(
                *s, [&](int16_t k, int16_t level) { LineDeformKind(k, level, r, dx, dy); },
                [&](int16_t k, int16_t level) { PolyDeformKind(k, level, r, dx, dy); });
            if (const std::string why = guard.Settle(); !why.empty())
                MsgBox("変形できません。\r\n\r\n" + why, kExclamation, title);
            else
                RunFinish(w, *s, "パラメトリック変形");
        }
    }
    w.DrawSanFlor(w.KaiNo());
}

// ---- the workers ----

int16_t LineMoveInRect(MemberRec& m, const SegmentRec& r, float dx, float dy, bool point) {
    // A line member moves only when both ends are inside, so a move keeps its length and
    // direction; with one end outside it stays where it is. Point kinds are judged by their first
    // point alone.
    if (!Inside(r, m.x1, m.y1)) return 0;
    if (!point && !Inside(r, m.x2, m.y2)) return 0;
    // The old point is saved because the test for a doubled point below must compare the second
    // point with the place before the move.
    const float x1 = m.x1, y1 = m.y1;
    m.x1 += dx;
    m.y1 += dy;
    if (!point) {
        m.x2 += dx;
        m.y2 += dy;
    } else if (m.x2 == x1 && m.y2 == y1) {
        // A point member that keeps its point twice keeps it so.
        m.x2 = m.x1;
        m.y2 = m.y1;
    }
    return -1;
}

// Unlike a move, each end is judged by itself, which is what stretches a member. With a window
// from x 4 to 6, a member from x 1 to 5 shifted by 0.5 runs from 1 to 5.5; with both ends inside
// it moves whole. Returns -1 when anything moved.
int16_t LineDeformInRect(MemberRec& m, const SegmentRec& r, float dx, float dy) {
    const bool first = Inside(r, m.x1, m.y1), second = Inside(r, m.x2, m.y2);
    if (!first && !second) return 0;
    if (first) {
        m.x1 += dx;
        m.y1 += dy;
    }
    if (second) {
        m.x2 += dx;
        m.y2 += dy;
    }
    return -1;
}

void LineDeleteKind(int16_t k, int16_t level, const SegmentRec& r) {
    MemberArray a;
    if (MemberArrayGet(k, a, level) <= 0) return;
    const bool point = IsPointMemberKind(k);
    // The kept records close up, so that no empty slot ends the list early
    // for the kinds the standard sort leaves alone (zones).
    int32_t to = 0;
    bool changed = false;
    // Kept records slide down over the deleted ones, and to never passes i, so no unread record is
    // overwritten. With records 2 and 4 of 5 deleted, 1, 3 and 5 land in slots 1, 2 and 3.
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec m = a.At(level, i);
        if (IsEmptySlot(m.x1)) break;
        // Same test as for a move: a line needs both ends inside, a point kind only its point.
        // Slots that are not in use are kept.
        const bool gone =
            IsUsedSlot(m.x1) && Inside(r, m.x1, m.y1) && (point || Inside(r, m.x2, m.y2));
        if (gone) {
            changed = true;
            continue;
        }
        a.At(level, ++to) = m;
    }
    if (!changed) return;
    // Clears the leftover tail, slots 4 and 5 in the case of two deletions out of five; otherwise
    // the moved records would appear twice. The loop stops at the slot that was already empty.
    for (int32_t i = to + 1; i <= a.Capacity() && !IsEmptySlot(a.At(level, i).x1); ++i)
        a.At(level, i) = MemberRec{};
    MemberArraySet(k, a);
}

void PolyDeleteKind(int16_t k, int16_t level, const SegmentRec& r) {
    PolyArray a;
    if (PolyArrayGet(k, a, level) <= 0) return;
    int32_t to = 0;
    bool changed = false;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const PolyRec p = a.At(level, i);
        if (IsEmptySlot(p.x[0])) break;
        // A polygon goes only when all its vertices are inside; one vertex outside keeps it whole.
        // The loop stops at the first vertex found outside.
        bool all = IsUsedSlot(p.x[0]);
        for (int v = 0; all && v < VertexCount(p); ++v)
            all = Inside(r, p.x[static_cast<size_t>(v)], p.y[static_cast<size_t>(v)]);
        if (all) {
            changed = true;
            continue;
        }
        a.At(level, ++to) = p;
    }
    if (!changed) return;
    for (int32_t i = to + 1; i <= a.Capacity() && !IsEmptySlot(a.At(level, i).x[0]); ++i)
        a.At(level, i) = PolyRec{};
    PolyArraySet(k, a);
    gModel.DataChangedState = 2;
}

void LineMoveKind(int16_t k, int16_t level, const SegmentRec& r, float dx, float dy) {
    const bool point = IsPointMemberKind(k);
    // The -1 or 0 of the worker becomes the changed flag of EachRecord, so a level without a hit
    // is not written back.
    EachRecord(k, level, [&](MemberRec& m) { return LineMoveInRect(m, r, dx, dy, point) != 0; });
}

void LineDeformKind(int16_t k, int16_t level, const SegmentRec& r, float dx, float dy) {
    EachRecord(k, level, [&](MemberRec& m) { return LineDeformInRect(m, r, dx, dy) != 0; });
}

namespace {

// Moves the vertices inside; the number moved and the polygon's count.
int MoveVertices(PolyRec& p, const SegmentRec& r, float dx, float dy, int& count) {
    // The count is taken before any vertex moves, because VertexCount stops at x = 0 and a shifted
    // vertex could land there. Callers compare it with the number moved.
    count = VertexCount(p);
    int moved = 0;
    for (int v = 0; v < count; ++v) {
        float& x = p.x[static_cast<size_t>(v)];
        float& y = p.y[static_cast<size_t>(v)];
        if (!Inside(r, x, y)) continue;
        x += dx;
        y += dy;
        ++moved;
    }
    return moved;
}

}  // namespace

// Polygons follow another rule than lines here: vertices inside move even when others stay
// outside, so a move can change the shape.
void PolyMoveKind(int16_t k, int16_t level, const SegmentRec& r, float dx, float dy) {
    EachPoly(k, level, [&](PolyRec& p) {
        int count = 0;
        const int moved = MoveVertices(p, r, dx, dy, count);
        if (moved == 0) return false;
        // With all vertices moved the area stays the same and the centroid just shifts along. If 2
        // of 4 moved, the shape has changed and both are computed anew.
        if (moved == count) {
            p.gx += dx;
            p.gy += dy;
        } else {
            Recompute(p);
        }
        return true;
    });
}

void PolyDeformKind(int16_t k, int16_t level, const SegmentRec& r, float dx, float dy) {
    EachPoly(k, level, [&](PolyRec& p) {
        int count = 0;
        if (MoveVertices(p, r, dx, dy, count) == 0) return false;
        // Always computed anew, also when the whole polygon shifted.
        Recompute(p);
        return true;
    });
}

// ---- reminders ----

bool RecalcNotice(CadIn& w, int16_t base, int16_t twin, int16_t show) {
    bool result = false;
    // For these two application types the reminder has extra conditions: EasyMode 1 drops it
    // altogether, and with ZoningSetting 0 it is dropped when the document's MitukeCalcFlag is 1.
    const bool simpleType = CurrentAppType == kAppVedodiza || CurrentAppType == kAppVivozorud;
    if (!(simpleType && EasyMode == 1)) {
        switch (base) {
            case 0:
            case kind::kWall:
            case kind::kBwall:
            case kind::kTumakabe:
            case kind::kMune:
            case kind::kEyuka:
            case kind::kEbalc:
            case kind::kEyane:
                result = true;
                break;
            default:
                // A line kind not listed above can still call for the reminder through its polygon
                // twin. Base 0, meaning every kind, is already covered by the first case.
                result = twin == kind::kEyuka3 || twin == kind::kEbalc3 || twin == kind::kEyane3;
        }
        if (result && simpleType && gModel.ZoningSetting == 0) {
            const VQdezeDado* doc = Document();
            result = doc == nullptr || doc->MitukeCalcFlag() != 1;
        }
    }
    if (result && show > 0) MsgBox(kRecalcLine);
    // This part runs whatever the reminder decided, so the call has an effect on the controls even
    // for callers that ignore the result.
    if (base == kind::kEwall || base == kind::kPEwall) {
        for (int i = 0; i < 2; ++i) {
            w.ui.ControlEnabled(MenuName("chkColmDel", i), true);
            w.ui.MenuEnabled(MenuName("mnuColmDel", i), true);
        }
    }
    if (w.Input().editMode == 1) w.CrossCursorFollow();
    return result;
}

void EwallCheckShow(int16_t level, const std::string& title, bool reminder) {
    // The rules read the wall lists of the open project.
    if (VQdezeDado* doc = Document()) LoadContextsFromDocument(*doc);
    // A level other than 0 checks just that storey. With level 0, a first timber storey of 2 and 3
    // storeys, storeys 2 and 3 are checked.
    const int16_t first = level == 0 ? gModel.FirstWoodStorey : level;
    const int16_t last = level == 0 ? gModel.StoreyCount : level;
    std::string text;
    for (int16_t lv = first; lv <= last; ++lv) {
        for (int16_t k : {kind::kEwall, kind::kPEwall}) {
            EachUsedMember(
                k, lv, [&](int32_t n, const MemberRec& m) { text += EwallRuleCheck(lv, n, m, k); });
        }
    }
    if (reminder) text = std::string("★") + kRecalcLine + "\r\n" + text;
    // No findings and no reminder leave the text empty, and then no window opens.
    if (!text.empty()) Answers().AnswerSet(title, text, nullptr, 0);
}

// ---- split and cross adjustment ----

namespace {

// The member's pair of levels: walls the start and end heights, ridges the
// start and end levels, the other kinds their fourth and fifth values.
std::pair<float*, float*> LevelPair(int16_t k, MemberRec& m) {
    // The pointers refer into m itself, so writing through them changes the record, and they are
    // valid only as long as m lives.
    if (k == kind::kWall || k == kind::kTumakabe || k == kind::kInwall) return {&m.p2, &m.p3};
    if (k == kind::kMune) return {&m.p1, &m.p2};
    return {&m.p4, &m.p5};
}

// The member's level at the point, along its run (by y when it runs along
// Y or the Y snap is on, else by x).
float LevelAt(int16_t k, const MemberRec& m, float x, float y, bool byY) {
    // LevelPair needs a record it may write to, so a copy is used; it is only read here.
    MemberRec c = m;
    auto [a, b] = LevelPair(k, c);
    // Levels equal to three decimals need no interpolation, and the start level is returned as it
    // is.
    if (RoundTo(*a, 3) == RoundTo(*b, 3)) return *a;
    const bool alongY = byY || SegmentDirection(m.x1, m.y1, m.x2, m.y2) == 1 ||
                        SegmentDirection(m.x1, m.y1, m.x2, m.y2) == 5;
    const float from = alongY ? m.y1 : m.x1, to = alongY ? m.y2 : m.x2, at = alongY ? y : x;
    // A member without extent along the chosen axis would divide by zero below.
    if (to == from) return *a;
    // Linear between the ends: levels 3.0 at x 2 and 4.0 at x 6 give 3.25 at x 3. A point beyond
    // an end continues the same slope, which MemberSplitCross needs when it extends a member.
    return *a + (*b - *a) * (at - from) / (to - from);
}

bool StrictlyInside(PointPosCode c) { return c >= 2 && c <= 4; }

// Works one member at the point: its start (atStart) or end moves there; in
// a split the other part becomes a new member of the kind.
void WorkMember(int16_t k, int16_t level, int32_t no, const MemberRec& m, bool atStart, bool split,
                float x, float y, bool byY) {
    MemberRec a = m;
    // Taken from the unchanged member before any end moves. Both parts of a split receive this
    // level, so they meet at the same height.
    const float level0 = LevelAt(k, m, x, y, byY);
    auto [s, e] = LevelPair(k, a);
    // In a split the existing number keeps the part on the atStart side. For x 1 to 5 cut at 2
    // with atStart, it becomes 1 to 2 and a new member runs 2 to 5; without a split the same call
    // shortens it to 2 to 5.
    if (split) {
        MemberRec other = m;
        auto [os, oe] = LevelPair(k, other);
        if (atStart) {
            // This one from its start to the point, the new one on.
            a.x2 = x;
            a.y2 = y;
            *e = level0;
            other.x1 = x;
            other.y1 = y;
            *os = level0;
        } else {
            a.x1 = x;
            a.y1 = y;
            *s = level0;
            other.x2 = x;
            other.y2 = y;
            *oe = level0;
        }
        MemberSet(k, level, no, a);
        MemberSet(k, level, MemberNextNo(k, level), other);
        return;
    }
    if (atStart) {
        a.x1 = x;
        a.y1 = y;
        *s = level0;
    } else {
        a.x2 = x;
        a.y2 = y;
        *e = level0;
    }
    MemberSet(k, level, no, a);
}

}  // namespace

void MemberSplitCross(CadIn& w, int32_t first, int32_t second, const MemberRec& a,
                      const MemberRec& b, float x, float y, const std::string& mode) {
    if (first == 0) return;
    const int16_t k = w.Member(), level = w.KaiNo();
    const bool split = mode == "cut";
    const bool byY = w.Input().snapMode == 2;
    const PointPosCode wa = PointLineSide(a.x1, a.y1, a.x2, a.y2, x, y);
    // Without a second member the code is 0, which StrictlyInside rejects, so the later tests need
    // no separate case for it.
    const PointPosCode wb = second != 0 ? PointLineSide(b.x1, b.y1, b.x2, b.y2, x, y) : 0;
    // A point before the start works the start: moving the end there would
    // turn the member round.
    const bool aStart = wa <= 3 || wa == 6;
    if (!StrictlyInside(wa)) {
        // The point lies off the first member, so it can only be extended to meet the second, and
        // only if the point is within that one. In cut mode there is nothing to divide and just
        // the list is refreshed.
        if (second == 0 || !StrictlyInside(wb)) return;
        if (!split) WorkMember(k, level, first, a, aStart, false, x, y, byY);
        ListViewDataSet(w);
        return;
    }
    WorkMember(k, level, first, a, aStart, split, x, y, byY);
    // The second member is worked only when the point is strictly within it; otherwise it stays as
    // it is and the first alone is cut or adjusted.
    if (second != 0 && StrictlyInside(wb))
        WorkMember(k, level, second, b, wb <= 3, split, x, y, byY);
    ListViewDataSet(w);
}

}  // namespace zel
