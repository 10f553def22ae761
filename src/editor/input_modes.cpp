// The input modes of the canvas: the buttons of the input toolbar, select
// and input mode, the snap choice and the shape of the input, when a shape
// is complete, picking a member and the first presses of a drag, the
// canvas pop-up menu, and the resets of the input state.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/apptype.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "members/vqcolm.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/member_snap.h"
#include "model/model_store.h"
#include "model/vqcad.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr UiBar kBar2 = UiBar::kToolbar2;

bool IsGroupButton(const std::string& key) {
    for (const char* k :
         {"point", "inmode", "auto", "manual", "dot", "xsnap", "ysnap", "boxline", "bline"})
        if (key == k) return true;
    return false;
}

// Rectangle area kinds that have a polygon twin (kind + 30).
bool HasPolygonTwin(int k) { return (k >= 17 && k <= 22) || k == 25 || k == 26; }

}  // namespace

float CadIn::PropertyValue(int index) const {
    return static_cast<float>(Val(ui.Control(MenuName("txtProperty", index)).text));
}

int16_t CadIn::ListSelectedCount() { return zel::ListSelectedCount(*this); }

// ---- the input toolbar ----

void CadIn::Toolbar2_ButtonClick(const std::string& key) {
    // One click in three steps: set the button's state, read it back as pressed, then act on it.
    // The branches below rely on the state after the click, not before it.
    const UiButton* b = ui.Button(kBar2, key);
    if (!b || !b->enabled) return;
    if (IsGroupButton(key)) {
        ui.ButtonPressed(kBar2, key, true);
    } else if (key != "normal") {
        ui.ButtonPressed(kBar2, key, !b->pressed);
    }
    const bool pressed = ui.ButtonPressed(kBar2, key);
    CadInputState& in = input_;
    if (key == "boxline" || key == "bline") {
        // Raised again when the current kind takes no polygon, before ShapeModeSet reads the
        // button to choose the shape.
        if (key == "bline" && ToolModeCheck("bline") == 1) ui.ButtonPressed(kBar2, "bline", false);
        ShapeModeSet();
    } else if (key == "dot" || key == "xsnap" || key == "ysnap") {
        SnapModeSet(key == "dot" ? 0 : key == "xsnap" ? 1 : 2, pressed ? 1 : 0);
    } else if (key == "deg45") {
        in.deg45 = pressed ? 4 : 0;
    } else if (key == "crosssnap") {
        in.crossSnap = pressed ? 1 : 0;
    } else if (key == "cross") {
        in.snapMode = 3;
        if (pressed && in.editMode == 0) Toolbar2_ButtonClick("inmode");
    } else if (key == "enlarge") {
        if (pressed) {
            // The window to enlarge is entered as a two-point shape: editMode -1 marks it, and
            // InputShapeCheck completes shape 5 at two points. The mode and shape in force are
            // kept in plan so that they can be put back, and count restarts so that points of a
            // half-done input are not taken for the window.
            plan.zoomEditMode = in.editMode;
            plan.zoomInputShape = in.inputShape;
            in.inputShape = 5;
            in.editMode = -1;
            in.count = 0;
        } else if (in.editMode == -1) {
            // Released before its window was given: back to what was there.
            RubberBandDraw(0, 0, 0);
            in.editMode = plan.zoomEditMode;
            in.inputShape = plan.zoomInputShape;
            in.count = 0;
        }
    } else if (key == "normal") {
        mnuZoomScale_Click(1);
        ui.ButtonPressed(kBar2, "enlarge", false);
    } else if (key == "point") {
        InputModeSet(1);
    } else if (key == "inmode") {
        InputModeSet(0);
    }
}

void CadIn::Toolbar1_MouseUp(int16_t button, int16_t shift, float x, float width) {
    // Right button with Shift, Ctrl and Alt over a strip of the toolbar:
    // the diagnostic window's menu item.
    if (button == 2 && shift == 7 && x >= 0.8f * width && x <= 0.9f * width)
        ui.MenuVisible("mnuDataShow", true);
}

void CadIn::InputModeSet(int16_t which) {
    // Argument 0 is input mode and stores editMode 1; other values are select mode and store
    // editMode 0, so the two numbers run opposite. The pop-up menu's caption names the mode it
    // would switch to, which is why it is searched for the other mode's word.
    CadInputState& in = input_;
    if (which == 0) {
        if (!(in.editMode == 1 && ui.ButtonPressed(kBar2, "inmode"))) {
            in.editMode = 1;
            ui.ButtonPressed(kBar2, "inmode", true);
        }
        CrossCursorFollow();
        if (ui.Menu("mnuPopSelect").caption.find("選択") == std::string::npos)
            ui.MenuCaption("mnuPopSelect", "選択ﾓｰﾄﾞに変更(&P)");
    } else {
        if (!(in.editMode == 0 && ui.ButtonPressed(kBar2, "point"))) {
            in.editMode = 0;
            ui.ButtonPressed(kBar2, "point", true);
        }
        if (ui.Menu("mnuPopSelect").caption.find("入力") == std::string::npos)
            ui.MenuCaption("mnuPopSelect", "入力ﾓｰﾄﾞに変更(&P)");
        in.count = 0;
        in.x1 = in.y1 = 0;
    }
    if (which == 0) {
        MemberSelect(in.rememberedKind != 0 ? in.rememberedKind : member_);
    } else {
        // Kept before MemberSelect(30), so that it is the kind in use until now; the branch above
        // returns to it, or stays with the current kind when none is remembered.
        in.rememberedKind = member_;
        MemberSelect(30);
    }
    CmdUndoClear();
    ColmDelOptionSet();
    zel::ListSelectNone(*this);
}

void CadIn::SnapModeSet(int16_t mode, int16_t on) {
    static const char* const kKeys[] = {"dot", "xsnap", "ysnap"};
    // All three are raised first, then at most one is pressed; the other way round the chosen
    // button would be raised again. With on 0 or a mode outside 0 to 2 none goes down, and
    // snapMode is 0, the same value as for "dot".
    for (const char* k : kKeys) ui.ButtonPressed(kBar2, k, false);
    input_.snapMode = 0;
    if (on != 0 && mode >= 0 && mode <= 2) {
        input_.snapMode = mode;
        ui.ButtonPressed(kBar2, kKeys[mode], true);
    }
}

// Brings kind and shape in line with the polygon button. With it down, kind 18 becomes 48 with
// shape 8; with it up, 48 goes back to 18 with shape 5, while 18 stays and gets shape 7. kMune
// keeps its kind and changes only its shape. A kind that has no such choice releases both buttons.
void CadIn::ShapeModeSet() {
    const bool polygon = ui.ButtonPressed(kBar2, "bline");
    const int16_t k = member_;
    if (k == kind::kMune) {
        input_.inputShape = polygon ? 2 : 1;
    } else if (HasPolygonTwin(k)) {
        if (polygon) {
            member_ = static_cast<int16_t>(k + 30);
            input_.inputShape = 8;
        } else {
            input_.inputShape = 7;
        }
    } else if (k > 30) {
        if (polygon) {
            input_.inputShape = 2;
        } else {
            member_ = static_cast<int16_t>(k - 30);
            input_.inputShape = 5;
        }
    } else {
        ui.ButtonPressed(kBar2, "boxline", false);
        ui.ButtonPressed(kBar2, "bline", false);
    }
}

int16_t CadIn::ToolModeCheck(const std::string& mode) {
    if (mode != "bline") return 0;
    const int16_t k = member_;
    if (k == kind::kMune || HasPolygonTwin(k) || k > 29) return 0;
    MsgBox(kindTable[static_cast<size_t>(k)].name + " は、多角形入力モードは出来ません",
           kOkOnly | kExclamation);
    return 1;
}

// ---- completion of a shape ----

void CadIn::InputShapeCheck(float x, float y) {
    // The shape decides when the points so far are enough: shapes 2 and 8 have to be closed, shape
    // 3 needs one point, shape 0 does not complete here, and the rest need two.
    CadInputState& in = input_;
    const int16_t shape = in.inputShape;
    const int16_t k = member_;
    bool complete = false;
    if (shape == 2 || shape == 8) {
        // At the second point the first line is fixed, and a forbidden direction cancels the input
        // right away instead of after the whole outline.
        if (in.count == 2 && FirstLineDirCheck() != 0) return;
        if (in.count < 3) return;
        const Point& first = in.points.front();
        const bool onFirst = RoundTo(std::fabs(x - first.x) + std::fabs(y - first.y), 3) == 0;
        if (k == kind::kMune) {
            complete = onFirst;
        } else {
            // The polygon record holds seven vertices, the closing one
            // included: a roof may have six sides, the other kinds five.
            const int16_t most = k == kind::kYane3 ? 7 : 6;
            // The count includes the closing point: six sides take 7 points, five take 6. Tested
            // before completion, so a point too many cancels even if it closes the outline.
            if (in.count > most) {
                MsgBox(k == kind::kYane3 ? "多角形は6辺以下としてください。"
                                         : "多角形は5辺以下としてください。",
                       kOkOnly | kExclamation);
                InputCancel(1);
                return;
            }
            complete = onFirst || in.closed;
        }
    } else if (shape == 3) {
        if (in.count >= 1) {
            in.x2 = in.y2 = 0;
            complete = true;
        }
    } else if (shape != 0) {
        complete = in.count >= 2;
    }
    if (complete) MemberInputComplete(0);
}

// Returns 1 after it has told the user and cancelled the input, 0 when the line may stand. Kinds
// 20 to 22 and their twins 50 to 52 must start in direction 1 or 2, except while "auto" is down;
// kMune only rules out directions 3, 4, 7 and 8.
int16_t CadIn::FirstLineDirCheck() {
    const CadInputState& in = input_;
    if (in.points.size() < 2) return 0;
    const Point& a = in.points[0];
    const Point& b = in.points[1];
    const int16_t d = SegmentDirection(a.x, a.y, b.x, b.y);
    const int16_t k = member_;
    const int16_t base = k > 30 ? static_cast<int16_t>(k - 30) : k;
    std::string text;
    if (k == kind::kMune && (d == 3 || d == 4 || d == 7 || d == 8)) {
        text = "第１線は斜め方向は許されません。X方向またはY方向であること";
    } else if (base >= 20 && base <= 22 && d != 1 && d != 2 && !ui.ButtonPressed(kBar2, "auto")) {
        text = "第１線はX方向右向きまたはY方向上向きであること";
    }
    if (text.empty()) return 0;
    MsgBox(text, kOkOnly | kExclamation);
    InputCancel(1);
    return 1;
}

// Turns two opposite corners into a closed outline of five points, the first repeated at the end.
// Direction 3 goes along x first, direction 4 along y first; another direction returns 0 and
// leaves the points alone.
int16_t CadIn::RectToPolyPoints(float x1, float y1, float x2, float y2) {
    const int16_t d = SegmentDirection(x1, y1, x2, y2);
    if (d != 3 && d != 4) return 0;
    std::vector<Point>& p = input_.points;
    p.clear();
    if (d == 3) {
        p = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
    } else {
        p = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
    }
    return 1;
}

// ---- resets ----

void CadIn::InputReset() {
    CadInputState& in = input_;
    RubberBandDraw(Canvas().CurrentX(), Canvas().CurrentY(), 0);
    if (in.ghostShown) {
        // The ghost is dealt with while the drag state still stands; pickState 4 is set for this
        // call and falls to 0 below.
        in.pickState = 4;
        DragGhostMove(0, 0);
    }
    in.dragKind = 0;
    in.pickX = in.pickY = 0;
    if (ui.ButtonPressed(kBar2, "point")) in.editMode = 0;
    in.pickState = 0;
    in.count = 0;
    in.x1 = in.y1 = in.x2 = in.y2 = 0;
    InputPointsClear();
    ui.ButtonPressed(kBar2, "deg45", false);
    in.deg45 = 0;
}

void CadIn::InputPointsClear() {
    CadInputState& in = input_;
    in.poly = PolyRec{};
    in.points.clear();
    in.points.reserve(6);
    in.closed = false;
    in.count = 0;
}

void CadIn::InputCancel(int16_t redraw) {
    if (redraw == 1) DrawSanFlor(kaiNo_);
    input_.selected = 0;
    input_.chain.clear();
    input_.chainPicking = false;
    ui.ControlEnabled("cmdProperty", true);
    ui.ControlEnabled("cmdPropInit", true);
    for (const char* p : {"x1", "y1", "x2", "y2"}) ui.PanelSet(p, "");
}

void CadIn::ColmDelOptionSet() {
    const bool walls = member_ == kind::kEwall || member_ == kind::kPEwall;
    for (int i = 0; i < 2; ++i) {
        ui.ControlEnabled(MenuName("chkColmDel", i), walls);
        ui.MenuEnabled(MenuName("mnuColmDel", i), walls);
    }
}

// Gives -1 when there is nothing to ask, 0 when the user agreed and NGdataClear was called, 7 for
// No and 2 for Cancel. MemberPick goes on only with -1 and 0. After a No the pick at hand is
// refused, but columnQuestion is then false, so the next one gets -1 and goes through without a
// question.
int16_t CadIn::ColmNoChangeConfirm() {
    VQdezeDado* doc = Document();
    if (!doc || CurrentAppType == 0 || !input_.columnQuestion) return -1;
    zel::VQColm* colm = doc->VQColm();
    if (!colm || colm->NGRecordCount(kaiNo_) <= 0) return -1;
    const int answer = MsgBox(
        "追加・削除を行うと個別登録データがあり柱番号が変化しますので削除します。\r\n"
        "よろしいですか?\r\n\r\n"
        "削除するときは　「はい」をｸﾘｯｸ(要再設定)\r\n"
        "削除しないが以後このﾒｯｾｰｼﾞを出さないときは　「いいえ」をｸﾘｯｸ\r\n"
        "削除しないが以後もこのﾒｯｾｰｼﾞを出す　　　　　「ｷｬﾝｾﾙ」をｸﾘｯｸ",
        kYesNoCancel | kInformation);
    if (answer == kResYes) {
        colm->NGdataClear(0);
        return 0;
    }
    if (answer == kResNo) {
        input_.columnQuestion = false;
        return 7;
    }
    return 2;
}

// ---- picking ----

int32_t CadIn::MemberPick(float x, float y, int16_t flag) {
    // The result codes more than a number: 0 is nothing found, 5 a member, -5 column 5 with walls
    // that EwallAtColm finds at it, 1003 polygon 3 of the twin kind. Callers take the absolute
    // value or subtract 1000 to get back to the record.
    const int16_t k = member_;
    auto designAllows = [this] {
        const int16_t a = ColmNoChangeConfirm();
        return a == 0 || a == -1;
    };
    switch (k) {
        case kind::kColm: {
            // Asked before the search, so the question can come up even where the press hits no
            // column.
            if (!designAllows()) return 0;
            const int32_t no = PointMemberFind(k, x, y, flag);
            SideList walls{};
            if (no != 0 && EwallAtColm(kaiNo_, no, walls, 4) > 0) return -no;
            return no;
        }
        case kind::kTuka:
        case kind::kRcColm:
        case kind::kPload:
        case kind::kTempPoint:
            return PointMemberFind(k, x, y, flag);
        case kind::kGird:
            if (!designAllows()) return 0;
            return LineMidFind(k, x, y, flag, 0);
        case kind::kMune:
            return LineMidFind(kind::kMune, x, y, flag, 0);
        case kind::kYanemem: {
            const int32_t no = LineMidFind(kind::kMune, x, y, flag, 0);
            if (no != 0) return no;
            // A face is picked line by line where each is handy: a line
            // within the pick distance anywhere along it, as the nearest
            // member is found to split or join.
            NearestMember near;
            if (NearestMemberFind(x, y, {kind::kMune}, kaiNo_, 0, 0, near) == 0 ||
                near.distance > pointTolerance)
                return 0;
            return near.no;
        }
        default:
            break;
    }
    const int16_t base = k > 30 ? static_cast<int16_t>(k - 30) : k;
    if (HasPolygonTwin(base)) {
        // The rectangle is tried first and wins where both are found. The polygon search is made
        // on base + 30, whichever of the two kinds is current.
        const int32_t no = LineMidFind(base, x, y, flag, 0);
        if (no != 0) return no;
        const int32_t p = PolyLabelFind(static_cast<int16_t>(base + 30), x, y, flag);
        return p != 0 ? 1000 + p : 0;
    }
    if (IsPlainKind(k)) return LineMidFind(k, x, y, flag, 0);
    return 0;
}

void CadIn::SelectedMemberShow(int32_t no, int16_t) {
    const int16_t k = member_;
    if (k == kind::kMune || k == kind::kYanemem) {
        DrawOneSan(kind::kMune, kaiNo_, no, 2);
        return;
    }
    // The member shows itself picked until the next redraw.
    if (no > 1000) {
        // Undoes the coding of MemberPick: with member_ 18 or 48, 1003 draws kind 48 number 3, and
        // 3 draws kind 18 number 3.
        DrawOneSan(static_cast<int16_t>(k > 30 ? k : k + 30), kaiNo_, no - 1000, 2);
    } else if (no != 0) {
        DrawOneSan(k > 30 ? static_cast<int16_t>(k - 30) : k, kaiNo_, std::abs(no), 2);
    }
    const int32_t row = ListRowOfMember(no);
    if (row <= 0) return;
    zel::ListRowActivate(*this, row, 0);
    zel::ListRowSelect(*this, row);
}

int32_t CadIn::ListRowOfMember(int32_t no) {
    if (no == 0) return 0;
    const MemberListView& v = list;
    if (!IsTaggedKind(member_)) {
        // The row whose number is the member's (a roof plane's list skips
        // planes without ridges).
        const int32_t want = std::abs(no);
        for (int32_t r = 1; r <= v.Count(); ++r)
            if (static_cast<int32_t>(Val(v.Text(r, 0))) == want) return r;
        return 0;
    }
    // Matches the tag in the row's last column: 1002 looks for "多/2", 3 for "矩/3".
    const std::string want =
        no > 1000 ? "多/" + std::to_string(no - 1000) : "矩/" + std::to_string(no);
    for (int32_t r = 1; r <= v.Count(); ++r)
        if (v.LastText(r) == want) return r;
    return 0;
}

void CadIn::SelectMouseDown(int16_t, int16_t shift, float x, float y) {
    // The presses move through states: 0 picks a member, 1 takes hold of an end or of the middle,
    // 2 gives the new position, and in state 3 a press does nothing here. A press with Shift
    // starts again from 0, so it picks and does not drag.
    CadInputState& in = input_;
    if ((shift & 1) != 0) {
        in.pickState = 0;
        if (ListSelectedCount() == 0) zel::ListSelectNone(*this);
        zel::ListMultiSelect(*this, true);
    }
    if (in.pickState == 1) {
        // A press on another member picks that one instead.
        const int32_t other = MemberPick(x, y, 0);
        if (other != 0 && other != in.selected) in.pickState = 0;
    }
    switch (in.pickState) {
        case 0: {
            const int32_t no = MemberPick(x, y, 0);
            if (no == 0) {
                // A Shift+click beside every face line says so; the lines
                // picked so far stay.
                if ((shift & 1) != 0 && member_ == kind::kYanemem) {
                    RoofChainHint();
                    ui.ControlText("txtMsg",
                                   "その位置に線がありません。線の上を Shift+クリックしてください\r\n" +
                                       ui.Control("txtMsg").text);
                }
                return;
            }
            in.selected = no;
            SelectedMemberShow(no, shift);
            // Polygons, coded from 1001 up, stay in state 0: they can be picked, but the next
            // press does not take hold of them.
            if (no < 1000) in.pickState = 1;
            break;
        }
        case 1:
            // Set before the call, because EndPointPick puts it back to 0 when it gets no end
            // points for the member.
            in.pickState = 2;
            EndPointPick(x, y);
            if (in.dragKind == 3) {
                // The ghost starts over the member, taken at its midpoint.
                in.ghost = in.picked;
                in.lastX = (in.picked.x1 + in.picked.x2) / 2;
                in.lastY = (in.picked.y1 + in.picked.y2) / 2;
                DragGhostMove(in.lastX, in.lastY);
            }
            break;
        case 2:
            SnapPoint(x, y, 0, 0);
            // For a whole-member move the target goes into x1, y1. For an end, these already hold
            // the fixed end, so the target goes into x2, y2, and count 2 makes the line complete.
            if (in.dragKind == 3) {
                DragGhostMove(x, y);
                in.x1 = x;
                in.y1 = y;
            } else {
                in.x2 = x;
                in.y2 = y;
                in.count = 2;
            }
            in.pickState = 3;
            break;
        default:
            break;
    }
}

void CadIn::EndPointPick(float x, float y) {
    CadInputState& in = input_;
    float ax = 0, ay = 0, bx = 0, by = 0;
    const int32_t no = std::abs(in.selected);
    if (!MemberEndPoints(member_, kaiNo_, no, ax, ay, bx, by)) {
        in.pickState = 0;
        return;
    }
    MemberRec m;
    MemberGet(member_, kaiNo_, no, m);
    m.x1 = ax;
    m.y1 = ay;
    m.x2 = bx;
    m.y2 = by;
    in.picked = m;
    const float mx = (ax + bx) / 2, my = (ay + by) / 2;
    // The middle is tested before the ends, within a square around it, so on a very short member a
    // press near an end still takes the whole member.
    if (std::fabs(x - mx) <= pointTolerance && std::fabs(y - my) <= pointTolerance) {
        in.dragKind = 3;
        in.pickX = x;
        in.pickY = y;
        Canvas().CurrentXY(mx, my);
        return;
    }
    // The nearer end is dragged and the other one stays as x1, y1. For a member from (1, 1) to (5,
    // 1) and a press at (4.8, 1) the distances are 3.8 and 0.2: dragKind is 2 and (1, 1) stays.
    // Equal distances take the second end.
    if (PointDistance(x, y, ax, ay) < PointDistance(x, y, bx, by)) {
        in.dragKind = 1;
        in.x1 = bx;
        in.y1 = by;
    } else {
        in.dragKind = 2;
        in.x1 = ax;
        in.y1 = ay;
    }
    in.count = 1;
    Canvas().CurrentXY(in.x1, in.y1);
}

// ---- pop-up menu ----

void CadIn::PopMenuShow(int16_t shift) {
    CrossCursorDraw(0, 0);
    if (input_.selected != 0) {
        const int32_t row = ListRowOfMember(input_.selected);
        if ((shift & 1) != 0 && row > 0) zel::ListRowSelect(*this, row);
    }
    if (view.popupMenu) view.popupMenu();
}

void CadIn::mnuPopExit_Click() {
    InputCancel(1);
    zel::ListSelectNone(*this);
}

void CadIn::mnuPopSelectOff_Click() {
    zel::ListSelectNone(*this);
    InputReset();
    DrawSanFlor(kaiNo_);
    input_.chain.clear();
}

// In select mode argument 0 asks for input mode; from input mode or a pending enlarge the item
// goes to select mode.
void CadIn::mnuPopSelect_Click() { InputModeSet(input_.editMode == 0 ? 0 : 1); }

void CadIn::mnuPopDel_Click() {
    const int32_t no = std::abs(input_.selected);
    if (member_ == 0 || kaiNo_ == 0 || no == 0) return;
    KindUndoPoint("データ削除");
    ui.ControlText("txtDataNo", std::to_string(no));
    // The member's row alone selected, then the list's delete (a list out
    // of step is built again first).
    int32_t row = ListRowOfMember(input_.selected);
    if (row <= 0) {
        zel::ListViewDataSet(*this);
        row = ListRowOfMember(input_.selected);
    }
    if (row > 0) {
        zel::ListSelectNone(*this);
        zel::ListRowSelect(*this, row);
        zel::ListDelete(*this);
    }
    input_.selected = 0;
    DrawSanFlor(kaiNo_);
    CalcmemberEnabled(0);
}

void CadIn::mnuColmDel_Click(int16_t index) {
    const std::string name = MenuName("mnuColmDel", index);
    // The menu's check mark is the one that is read; the check box is set from it to keep both in
    // step.
    const bool on = !ui.Menu(name).checked;
    ui.MenuChecked(name, on);
    ui.ControlValue(MenuName("chkColmDel", index), on ? 1 : 0);
}

}  // namespace zel
