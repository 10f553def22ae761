// Registration of a completed input: the dispatch by kind, the storing of
// one member under the geometric rules (drawing limits, zero length, the
// direction a member must run, bearing and quasi-bearing wall rules and
// their columns, zonings), polygon members, and the checks made before a
// member is stored (duplicates, overlapping areas, cantilever properties).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/coord_entry.h"
#include "editor/cadin.h"
#include "materials/vq_wood.h"
#include "materials/vqdatabase.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/member_text.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "model/screen_terms.h"
#include "model/store_range.h"
#include "model/vqcad.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "platform/platform.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

// The toolbar whose "bline", "auto" and "manual" buttons decide below how a completed input is
// stored.
constexpr UiBar kBar2 = UiBar::kToolbar2;

// Kinds given by a single point. MemberRegister skips the zero-length, drawing-limit and direction
// rules for them, since their second point need not differ from the first.
bool IsPointKind(int k) { return k == 1 || k == 12 || k == 15 || k == 23 || k == 27; }

// A wall the rules refuse, named as the plan shows it: its storey, its ends
// by axis and its length; over 2 m, what to draw instead.
std::string WallRefusalText(const std::string& rule, const char* kindName, int16_t level,
                            float x1, float y1, float x2, float y2) {
    // Coordinates are in metres and the message speaks in centimetres, rounded to whole ones: 1.82
    // m reads as 182cm.
    const float length = RoundTo(PointDistance(x1, y1, x2, y2) * 100.0f, 0);
    std::string text = rule + "\r\n\r\n" + LevelName(level) + " " + kindName + " " +
                       PlanPointName(x1, y1) + " ～ " + PlanPointName(x2, y2) + "  長さ " +
                       ShortestText(length) + "cm";
    // The advice hangs on the words "200cm" in the rule text itself. Rewording the length messages
    // in EwallShapeCheck or MemberRegister without that string would silently drop it.
    if (rule.find("200cm") != std::string::npos)
        text += std::string("\r\n\r\n") + "200cm ごとに柱が要ります。間の通り芯の交点に柱を置くか、" +
                "200cm 以下の" + kindName + " 2 本に分けて入力してください。";
    return text;
}

// Area kinds drawn by two opposite corners. They make MemberRegister pass -1 instead of 0 to
// SegmentOrder when the corners have to be reordered.
bool IsRectKind(int k) { return k == 10 || (k >= 17 && k <= 22) || k == 25 || k == 26 || k == 29; }

// Removes the column at a wall's old end once no bearing or quasi-bearing
// wall ends there any more, unless the end did not move.
void OldEndColumnRemove(int16_t k, int16_t level, int32_t no, float oldX, float oldY, float newX,
                        float newY) {
    // Ends are compared to three decimals, so a shift below a millimetre counts as not moved and
    // the column stays.
    if (SamePointAt(oldX, oldY, newX, newY, 3)) return;
    // The wall's own number goes only into the search of its own kind, because numbers run
    // separately for each kind; the other search gets 0. A hit in either search keeps the column.
    if (EwallEndFind(level, oldX, oldY, k == kind::kEwall ? no : 0, 0) != 0) return;
    if (PEwallEndFind(level, oldX, oldY, k == kind::kPEwall ? no : 0, 0) != 0) return;
    const int32_t colm = ColmAtPoint(oldX, oldY, level);
    if (colm != 0) DeleteSet(kind::kColm, level, colm, 0, 0, 0);
}

}  // namespace

// ---- the dispatch of a completed input ----

void CadIn::MemberInputComplete(int16_t kindCode) {
    // Control runs through four gates: the kind is settled, duplicates are refused, a number is
    // fetched, then the switch either stores the member itself or leaves it to LineMemberRegister.
    // A kindCode of 0 means the kind currently chosen in member_.
    CadInputState& in = input_;
    int16_t k = kindCode != 0 ? kindCode : member_;
    const bool polygon = ui.ButtonPressed(kBar2, "bline");
    // With the free-form button pressed, an area kind turns into its polygon kind by adding 30,
    // and with the button released it turns back: 17 becomes 47 and 47 becomes 17. Kinds outside
    // the listed ranges have no polygon form and keep their number.
    if (polygon && k < 30 && ((k >= 17 && k <= 22) || k == 25 || k == 26)) k += 30;
    if (!polygon && k > 30) k -= 30;
    // Must be set before the checks, because DuplicateInputMsg, CantileverPropCheck and the
    // registration methods read the kind from member_ and take no kind argument.
    member_ = k;
    const std::string found = DuplicateInputMsg(in.x1, in.y1, in.selected);
    if (!found.empty()) {
        InputAnsShow(found, 0);
        return;
    }
    // Zonings belong to the whole plan and are kept on level 1 whatever storey is shown.
    // LineMemberRegister and MemberRegister follow the same rule.
    const int16_t level = k == kind::kZoning ? 1 : kaiNo_;
    const int32_t no = MemberNextNo(k, level);
    if (no <= 0) return;
    // Stays true for kinds that go through LineMemberRegister. A case clears it when it has stored
    // the input by another route or has refused it.
    bool store = true;
    switch (k) {
        case kind::kMune:
            if (in.inputShape == 2 || in.inputShape == 8) {
                RidgePolylineSet();
                store = false;
            }
            break;
        case kind::kFlor:
        case kind::kBalc:
        case kind::kRoof: {
            MemberRec r;
            r.x1 = in.x1;
            r.y1 = in.y1;
            r.x2 = in.x2;
            r.y2 = in.y2;
            // MemberOrder may exchange the points of r and returns the resulting direction. Of the
            // ordered directions only 3 (rising to the right) and 4 (falling to the right) tell
            // which way joists or rafters run; a level or upright line encloses no area.
            const int16_t d = MemberOrder(r, 0);
            if (d != 3 && d != 4) {
                MsgBox(std::string(k == kind::kRoof ? "垂木の方向を現す方向を指定ください。"
                                                    : "根太の方向を現す方向を指定ください。") +
                           "\r\n右上がりまたは右下がり",
                       kOkOnly | kExclamation);
                in.count = 0;
                store = false;
                break;
            }
            // The ordered corners go back into the input state because the manual path leaves the
            // switch here and LineMemberRegister reads its points from there.
            in.x1 = r.x1;
            in.y1 = r.y1;
            in.x2 = r.x2;
            in.y2 = r.y2;
            // Manual layout needs "manual" pressed and "auto" released. With neither pressed the
            // input is laid out automatically, the same choice the polygon kinds make below.
            if (!ui.ButtonPressed(kBar2, "auto") && ui.ButtonPressed(kBar2, "manual")) break;
            // The rectangle is rewritten as polygon points first, so that one automatic layout
            // serves both rectangles and free-form outlines.
            RectToPolyPoints(r.x1, r.y1, r.x2, r.y2);
            PanelAutoAllocate();
            in.count = 0;
            store = false;
            break;
        }
        case kind::kZoning:
            // With four zonings stored, a further one is refused before anything is written.
            if (MemberCount(kind::kZoning, 1) >= 4) {
                MsgBox("ｿﾞｰﾆﾝｸﾞの設定は 4つまでです", kOkOnly | kExclamation);
                store = false;
            }
            break;
        case kind::kYuka3:
        case kind::kBalc3:
        case kind::kYane3:
            // The opposite of the manual test above: automatic unless "manual" is pressed alone.
            // Just the manual path needs the number fetched earlier.
            if (ui.ButtonPressed(kBar2, "auto") || !ui.ButtonPressed(kBar2, "manual")) {
                PanelAutoAllocate();
                in.count = 0;
            } else {
                PolyMemberRegister(no);
            }
            store = false;
            break;
        case kind::kEyuka3:
        case kind::kEbalc3:
        case kind::kEyane3:
        case kind::kGousei3:
        case kind::kKaidan3:
            PolyMemberRegister(no);
            store = false;
            break;
        case kind::kCgrd: {
            const std::string text = CantileverPropCheck();
            if (!text.empty()) {
                MsgBox(text, kOkOnly | kInformation, "片持梁ﾌﾟﾛﾊﾟﾃｨ");
                store = false;
            }
            break;
        }
        default:
            break;
    }
    if (store) LineMemberRegister(no);
    // Reached after refusals inside the switch as well, so the plan is redrawn even when nothing
    // was stored. The early returns above skip it.
    CalcmemberEnabled(0);
    DrawSanFlor(kaiNo_);
}

// ---- storing one member ----

int16_t CadIn::DirectionCheck(int16_t k, int16_t d, bool& swapped, bool silent) {
    // Directions 1 to 4 run forwards and 5 to 8 are their reverses. The result is 10 to keep the
    // points, -1 to have the caller reorder them, and 0 to refuse the member.
    const bool backwards = d >= 5 && d <= 8;
    switch (k) {
        case kind::kGird:
        case kind::kEwall:
        case kind::kPEwall:
        case kind::kWall: {
            // These kinds carry something that differs between their two ends or faces, such as
            // levels, brace direction or wall height. Turning one round changes its meaning, so
            // the user is asked and swapped is reported to the caller.
            if (!backwards) return 10;
            const char* note = k == kind::kGird ? "レベルが左右変わりますので確認ください"
                               : k == kind::kEwall ? "筋かいの方向が変わりますので確認ください"
                               : k == kind::kPEwall ? "上下面が変わりますので確認ください"
                                                    : "壁高さが左右変わりますので確認ください";
            // A wall of one height is the same turned round: nothing to ask.
            const bool sameBothEnds = k == kind::kWall && PropertyValue(1) == PropertyValue(2);
            // No is the default button and any answer but Yes refuses the member. A silent call
            // asks nothing and goes on to the swap.
            if (!silent && !sameBothEnds &&
                MsgBox(std::string(note) + "\r\n\r\n始点終点を入れ替えます。変換していいですか？",
                       kYesNo | kExclamation | kDefaultButton2, "方向変換") != kResYes)
                return 0;
            swapped = true;
            return -1;
        }
        case kind::kBwall:
            return backwards ? -1 : 10;
        case 10:
        case kind::kEyuka:
        case kind::kEbalc:
        case kind::kEyane:
        case kind::kYukaGousei:
        case kind::kKaidan:
        case kind::kZoning:
            // 1, 2, 5 and 6 run along an axis and would give an area without width, so they are
            // refused rather than reordered.
            if (d == 1 || d == 2 || d == 5 || d == 6) {
                if (!silent)
                    MsgBox("方向が不適切です。\r\n右上がりで作図ください。", kOkOnly | kExclamation,
                           "方向変換");
                return 0;
            }
            // For these areas the diagonal has no meaning of its own, so 4 is normalised to rising
            // right along with the reversed 7 and 8.
            return d == 3 ? 10 : -1;
        case kind::kFlor:
        case kind::kBalc:
        case kind::kRoof:
            if (d == 1 || d == 2 || d == 5 || d == 6) {
                if (!silent)
                    MsgBox(
                        "方向が不適切です。\r\nX方向梁に支持させる場合は、右上がりに\r\nY方向"
                        "梁に支持させる場合は、右下がりで作図ください。",
                        kOkOnly | kExclamation, "方向変換");
                return 0;
            }
            // Unlike the areas above, both 3 and 4 are kept as drawn: rising right means support
            // on X beams, falling right support on Y beams. Normalising 4 to 3 would turn the
            // joists or rafters.
            return backwards ? -1 : 10;
        case kind::kColm:
        case kind::kCgrd:
        case kind::kMune:
        case kind::kTuka:
        case kind::kRcColm:
        case kind::kTempPoint:
        case kind::kTempLine:
            return 10;
        default:
            return backwards ? -1 : 10;
    }
}

bool CadIn::MemberRegister(int16_t k, int16_t level, int32_t no, float x1, float y1, float x2,
                           float y2, bool& swapped, bool silent) {
    // Checks come first and the store is written last, so a false return from a check leaves the
    // member as it was. On success registered_ holds the record with its final ends. silent
    // suppresses some messages and questions but not all of them: range, drawing-limit and some
    // wall messages still appear.
    swapped = false;
    // An x1 of exactly 0 stands for "no point", the same mark by which IsUsedSlot tells a free
    // slot below.
    if (x1 == 0 || no <= 0) return false;
    {
        // Either point where the store cannot hold it would lose the member,
        // or the snap below would move it onto the plan's edge.
        const MemberRec probe{x1, y1, x2, y2};
        PointFault f = PointFault::kNone;
        const int point = StoreFaultPoint(k, probe, &f);
        // A negative result means both points fit. Otherwise 0 names the first point and anything
        // else the second, which picks the coordinates for the report.
        if (point >= 0) {
            const StoreRangeFinding found{k,    level, no, point, f, point == 0 ? x1 : x2,
                                          point == 0 ? y1 : y2, 0};
            MsgBox(StoreRangeReport({found}), kOkOnly | kExclamation);
            return false;
        }
    }
    // Snapping has to come before the tests below, so that length, direction and wall limits are
    // judged on the coordinates that will be stored. Two points that snap together are then caught
    // as zero length.
    x1 = GosaSnap(0, x1);
    y1 = GosaSnap(1, y1);
    x2 = GosaSnap(0, x2);
    y2 = GosaSnap(1, y2);
    if (!IsPointKind(k)) {
        const int16_t d = SegmentDirection(x1, y1, x2, y2);
        // A ridge is the one line kind let through with zero length.
        if (d == kDirNone && k != kind::kMune) {
            if (!silent) MsgBox("長さが０です。", kOkOnly | kCritical);
            return false;
        }
        std::string text;
        if (DrawingLimitRefuses(k, x1, y1, false, text)) {
            MsgBox(text, kOkOnly | kExclamation);
            return false;
        }
        const int16_t r = DirectionCheck(k, d, swapped, silent);
        if (r == 0) return false;
        // From here the ends may be exchanged compared with what the user drew. Later code must
        // use x1 to y2 or registered_, not the input points.
        if (r == -1) SegmentOrder(x1, y1, x2, y2, IsRectKind(k) ? int16_t{-1} : int16_t{0});
    }
    MemberRec old;
    // An existing record is the starting point for the new one, so fields not set here survive a
    // move. A number whose slot is free starts from a blank record instead.
    const bool existed = MemberGet(k, level, no, old) != 0 && IsUsedSlot(old.x1);
    MemberRec m = existed ? old : MemberRec{};
    m.x1 = x1;
    m.y1 = y1;
    m.x2 = x2;
    m.y2 = y2;
    // A changed member loses its zone assignment; a zoning keeps the value it has.
    if (k != kind::kZoning) m.zone = 0;
    try {
        switch (k) {
            case kind::kEwall:
            case kind::kPEwall: {
                if (k == kind::kEwall) {
                    std::string text;
                    // A text with a non-zero code is a refusal, a text with code 0 is a warning
                    // the user may accept. A braced wall of 0.8 m is refused outright, while a
                    // panel wall of 0.5 m with code 0 is put as a question.
                    const int16_t code = EwallShapeCheck(level, m, text);
                    if (!text.empty() && code != 0) {
                        if (!silent)
                            MsgBox(WallRefusalText(text, "耐力壁", level, x1, y1, x2, y2),
                                   kOkOnly | kCritical, "耐力壁の長さ等");
                        return false;
                    }
                    if (!text.empty() && MsgBox(text + "\r\n\r\n配置しますか？",
                                                kYesNo | kExclamation | kDefaultButton2,
                                                "耐力壁の長さ等") != kResYes)
                        return false;
                } else {
                    // Rounding to millimetres keeps float noise from refusing a wall of exactly 2
                    // m: 2.0004 becomes 2.0 and passes, 2.001 does not.
                    const float len = RoundTo(PointDistance(x1, y1, x2, y2), 3);
                    if (len > 2.0f) {
                        MsgBox(WallRefusalText(" 準耐力壁の長さが 200cm を超えています。",
                                               "準耐力壁", level, x1, y1, x2, y2),
                               kOkOnly | kExclamation, "準耐力壁の長さ");
                        return false;
                    }
                    // Below 60cm is a question rather than a refusal, with No as the default
                    // answer.
                    if (len < 0.6f &&
                        MsgBox(" 準耐力壁の長さが 60cm より小さいです。\r\nよろしいですか？",
                               kYesNo | kExclamation | kDefaultButton2,
                               "準耐力壁の長さ") != kResYes)
                        return false;
                }
                // The wall is stored before the column work because OldEndColumnRemove searches
                // the stored walls, and the old position would still hold its column. Both new
                // ends are then given a column if none stands there.
                MemberSet(k, level, no, m);
                ColumnFindOrAdd(level, x1, y1);
                ColumnFindOrAdd(level, x2, y2);
                // A wall that moved leaves no column behind where nothing ends any more.
                if (existed && input_.selected != 0) {
                    // Each end has its own check box, and a disabled box counts as unticked. The
                    // old coordinates come from the record read before MemberSet.
                    const UiControl& start = ui.Control("chkColmDel(0)");
                    const UiControl& end = ui.Control("chkColmDel(1)");
                    if (start.enabled && start.value != 0)
                        OldEndColumnRemove(k, level, no, old.x1, old.y1, x1, y1);
                    if (end.enabled && end.value != 0)
                        OldEndColumnRemove(k, level, no, old.x2, old.y2, x2, y2);
                    input_.selected = 0;
                }
                break;
            }
            case kind::kColm:
            case kind::kTuka:
            case kind::kRcColm:
                MemberSet(k, level, no, m);
                break;
            case kind::kPload:
                // A point load has one position, so its second point is made equal to the first
                // whatever the input held.
                m.x2 = m.x1;
                m.y2 = m.y1;
                MemberSet(k, level, no, m);
                // Sorting may give the member another number, so no is not reliable afterwards.
                // That is why LineMemberRegister looks the member up again by its coordinates.
                MemberSort(k, 0);
                break;
            case kind::kWload:
            case kind::kTempPoint:
            case kind::kTempLine:
                MemberSet(k, level, no, m);
                MemberSort(k, 0);
                break;
            case kind::kWall:
            case kind::kEyuka:
            case kind::kEyane:
            case kind::kKaidan:
                MemberSet(k, level, no, m);
                // The data check for the exposed areas was made on the earlier geometry, so its
                // tick is removed once one of these kinds changes.
                ui.MenuChecked("mnuToolsDataCheck(9)", false);
                break;
            case kind::kZoning: {
                // The zone's level is the sum of its visible property fields; hidden ones are left
                // out. With ZoningSetting at 2 or more a sum of 0 is refused, so 300 and -300
                // together count as the standard level.
                float zoneLevel = PropertyValue(0);
                for (int i = 1; i <= 3; ++i)
                    if (ui.Control(MenuName("txtProperty", i)).visible)
                        zoneLevel += PropertyValue(i);
                if (zoneLevel == 0 && gModel.ZoningSetting >= 2) {
                    MsgBox("標準レベルと同一は設定できません。", kOkOnly | kExclamation);
                    return false;
                }
                MemberSet(k, 1, no, m);
                ui.MenuChecked("mnuToolsDataCheck(9)", false);
                break;
            }
            case kind::kGird:
            case kind::kCgrd:
            case kind::kBwall:
            case kind::kTumakabe:
            case kind::kInwall:
            case 10:
            case kind::kMune:
            case kind::kMoya:
            case kind::kRcGird:
            case kind::kEbalc:
            case kind::kFlor:
            case kind::kBalc:
            case kind::kRoof:
            case kind::kYukaGousei:
                MemberSet(k, level, no, m);
                break;
            default:
                return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    // Callers read the stored ends from here, since snapping and reordering may have made them
    // differ from their own arguments.
    registered_ = m;
    gModel.DataChangedState = 2;
    listRebuild = true;
    CalcmemberEnabled(0);
    return true;
}

// ---- the registration front end of a line or point member ----

void CadIn::LineMemberRegister(int32_t no) {
    // The properties are checked first, then the geometry is stored, then the list row and the
    // edit history follow. A refusal at either of the first two steps leaves list and history
    // untouched.
    const CadInputState& in = input_;
    const int16_t k = member_;
    const int16_t level = k == kind::kZoning ? 1 : kaiNo_;
    std::vector<std::string> texts;
    // 1 means the properties are not acceptable, -1 that the member would be a dummy and needs a
    // Yes. Both are settled before the store is touched.
    const int16_t check = ListRowTextsGet(*this, texts);
    if (check == 1) {
        MsgBox("プロパティを確認ください", kOkOnly | kExclamation);
        return;
    }
    if (check == -1 &&
        MsgBox("ダミーとしますか?", kYesNo | kQuestion | kDefaultButton2, "ダミー確認") != kResYes)
        return;
    bool swapped = false;
    if (!MemberRegister(k, level, no, in.x1, in.y1, in.x2, in.y2, swapped, false)) {
        DrawSanFlor(kaiNo_);
        return;
    }
    const MemberRec stored = registered_;
    // A number beyond the last list row is a new member and gets a row of its own; otherwise the
    // properties of the existing row are written.
    if (no > list.Count()) {
        ListRowAppend(*this, no, stored.x1, stored.y1, stored.x2, stored.y2, texts, 1, k);
    } else {
        PropertyRowWrite(*this, no, 0);
    }
    zel::ListViewDataSet(*this);
    DrawSanFlor(kaiNo_);
    gModel.DataChangedState = 2;
    // The edit history keeps the new member as its kind and record line.
    const int32_t now = MemberFindByXY(k, level, stored.x1, stored.y1, stored.x2, stored.y2);
    if (now == 0) return;
    MemberRec rec;
    MemberGet(k, level, now, rec);
    UndoEntryAdd("", std::to_string(k) + "/" + MemberText(level, now, rec));
    MemberMeasureShow(*this, k, now);
}

void CadIn::PolyMemberRegister(int32_t no) {
    CadInputState& in = input_;
    const int16_t k = member_;
    const int16_t level = kaiNo_;
    // Works on a copy of the input polygon, adding area, centroid and properties, and writes it
    // just when property, range and area tests have passed. The input points are dropped at the
    // end in either case, so a refused outline has to be drawn again.
    PolyRec rec = in.poly;
    bool stored = false;
    // Written as "not greater than 0" so that a value that is not a number is refused too. Stairs
    // and voids need no property.
    if (k != kind::kKaidan3 && !(PropertyValue(0) > 0)) {
        MsgBox("プロパティを確認ください", kOkOnly | kExclamation);
    } else {
        float gx = 0, gy = 0;
        // The magnitude is taken so that an outline may be drawn clockwise or anticlockwise. An
        // area of 0 stores nothing.
        const float area = std::fabs(PolyMemberCentroid(rec, gx, gy));
        PointFault f = PointFault::kNone;
        const int vertex = StoreFaultVertex(rec, &f);
        if (vertex >= 0) {
            const auto v = static_cast<size_t>(vertex);
            MsgBox(StoreRangeReport({{k, level, no, vertex, f, rec.x[v], rec.y[v], 0}}),
                   kOkOnly | kExclamation);
        } else if (area > 0) {
            rec.area = area;
            rec.gx = gx;
            rec.gy = gy;
            rec.zone = 0;
            // Each kind copies just the property fields it uses; the others keep what the input
            // polygon carried.
            switch (k) {
                case kind::kEyuka3:
                    rec.p1 = PropertyValue(0);
                    rec.p2 = PropertyValue(1);
                    rec.p3 = PropertyValue(2);
                    break;
                case kind::kEbalc3:
                case kind::kGousei3:
                    rec.p1 = PropertyValue(0);
                    rec.p2 = PropertyValue(1);
                    break;
                case kind::kEyane3:
                case kind::kYuka3:
                case kind::kBalc3:
                case kind::kYane3:
                    rec.p1 = PropertyValue(0);
                    break;
                default:
                    break;
            }
            std::string text;
            // PolyPanelStore both stores these kinds and returns their history text. The others
            // are stored first and described afterwards.
            if (k == kind::kYuka3 || k == kind::kBalc3 || k == kind::kYane3) {
                text = PolyPanelStore(k, level, no, rec);
            } else {
                PolyMemberSet(k, level, no, rec);
                text = PolyMemberText(level, no, rec);
            }
            gModel.DataChangedState = 2;
            UndoEntryAdd("", std::to_string(k) + "/" + text);
            zel::ListViewDataSet(*this);
            stored = true;
        }
    }
    InputPointsClear();
    listRebuild = true;
    if (stored) DrawSanFlor(kaiNo_);
}

// ---- checks before a member is stored ----

int32_t CadIn::LineOverlapFind(const MemberRec& seg, int32_t no) {
    // Finds the first stored member of the same kind on this storey that lies on the same
    // axis-parallel line and shares some length with seg. It returns 0 for none and expects seg
    // already ordered, because reversed directions are not compared.
    const int16_t k = member_;
    const bool beams = k == kind::kGird || k == kind::kCgrd || k == kind::kRcGird;
    if (beams) {
        // With ZoningSetting at 2 or more, beams are compared only while the first overlap item of
        // the data-check menu is ticked.
        if (!(gModel.ZoningSetting < 2 || ui.Menu("mnuOverLapCheck(0)").checked)) return 0;
    } else if (!((k >= 4 && k <= 9) || k == kind::kMoya)) {
        return 0;
    }
    const int16_t d = SegmentDirection(seg.x1, seg.y1, seg.x2, seg.y2);
    if (d != 1 && d != 2) return 0;
    int32_t found = 0;
    MemberRec hit;
    EachUsedMember(k, kaiNo_, [&](int32_t n, const MemberRec& m) {
        if (found != 0 || n == no) return;
        if (SegmentDirection(m.x1, m.y1, m.x2, m.y2) != d) return;
        // Direction 1 needs equal x and overlapping y, direction 2 the reverse. The overlap must
        // exceed 0 after rounding to millimetres, so members meeting end to end pass: for a stored
        // 1 to 3, a new 3 to 5 gives 3 - 3 = 0, while 2.5 to 5 gives 0.5 and is reported.
        if (d == 1) {
            if (RoundTo(m.x1 - seg.x1, 3) != 0) return;
            if (RoundTo(seg.y2 - m.y1, 3) > 0 && RoundTo(m.y2 - seg.y1, 3) > 0) found = n;
        } else {
            if (RoundTo(m.y1 - seg.y1, 3) != 0) return;
            if (RoundTo(seg.x2 - m.x1, 3) > 0 && RoundTo(m.x2 - seg.x1, 3) > 0) found = n;
        }
        if (found != 0) hit = m;
    });
    if (found == 0 || !beams) return found;
    // A beam shared by zones, or a sloped beam beside a level one, is no overlap.
    if (ZoneShared(hit.zone)) return 0;
    const bool newLevel = PropertyValue(4) - PropertyValue(3) == 0;
    const bool foundLevel = hit.p4 - hit.p3 == 0;
    if (newLevel != foundLevel) return 0;
    return found;
}

int32_t CadIn::PointDuplicateFind(float x, float y) {
    // Covers the three post-like kinds. The member being edited is not skipped here;
    // DuplicateInputMsg discards a hit that carries its own number.
    const int16_t k = member_;
    if (k != kind::kColm && k != kind::kTuka && k != kind::kRcColm) return 0;
    int32_t found = 0;
    EachUsedMember(k, kaiNo_, [&](int32_t n, const MemberRec& m) {
        if (found == 0 && SamePointAt(m.x1, m.y1, x, y, 3)) found = n;
    });
    return found;
}

int32_t CadIn::AreaOverlapFind(const MemberRec& rect, int32_t no) {
    const int16_t k = member_;
    // Two kinds are compared on every storey, the second group on all but storey 1. Any other kind
    // returns 0 at once.
    const bool everyLevel = k == kind::kEyuka || k == kind::kFlor;
    const bool upperLevels = k == kind::kEbalc || k == kind::kEyane || k == kind::kBalc ||
                             k == kind::kRoof || k == kind::kYukaGousei || k == kind::kKaidan;
    if (!everyLevel && !(upperLevels && kaiNo_ != 1)) return 0;
    // Seismic floors overlap only when both have a ceiling height or neither.
    float ceiling = PropertyValue(1);
    MemberRec edited;
    // For a member already stored its own ceiling height counts, not what the property field
    // happens to show.
    if (no > 0 && MemberGet(k, kaiNo_, no, edited) != 0) ceiling = edited.p2;
    int32_t found = 0;
    EachUsedMember(k, kaiNo_, [&](int32_t n, const MemberRec& m) {
        if (found != 0 || n == no) return;
        // Example: a floor with ceiling height 0 over one with 2.1 is skipped, while 2.1 over 2.4
        // goes on to the area test.
        if (k == kind::kEyuka && (m.p2 != 0) != (ceiling != 0)) return;
        if (AreaOverlapTest(m, rect, 0) != 0) found = n;
    });
    return found;
}

std::string CadIn::DuplicateInputMsg(float x, float y, int32_t no) {
    // An empty result means nothing stands in the way; MemberInputComplete stops on any other. A
    // number of 0 or less marks a new member, a positive one the member being edited.
    if (OverlapMode == 0) return "";
    const CadInputState& in = input_;
    MemberRec seg;
    seg.x1 = RoundTo(in.x1, 4);
    seg.y1 = RoundTo(in.y1, 4);
    seg.x2 = RoundTo(in.x2, 4);
    seg.y2 = RoundTo(in.y2, 4);
    const bool isNew = no <= 0;
    const int16_t k = member_;
    int32_t m = 0;
    if (k == kind::kColm || k == kind::kTuka || k == kind::kRcColm) {
        // Without an input point in the state, the point passed in is tested instead.
        if (seg.x1 == 0) {
            seg.x1 = x;
            seg.y1 = y;
        }
        m = PointDuplicateFind(seg.x1, seg.y1);
    } else if ((k >= 2 && k <= 9) || k == kind::kMoya || k == kind::kRcGird) {
        // A new line or area with a point still missing cannot be compared yet.
        if (isNew && (seg.x1 == 0 || seg.x2 == 0)) return "";
        // Ordering is required here: LineOverlapFind accepts forward directions alone and would
        // pass over a line drawn backwards.
        MemberOrder(seg, 0);
        m = LineOverlapFind(seg, no);
    } else if (k == 10 || (k >= 17 && k <= 19) || k == kind::kYukaGousei || k == kind::kKaidan) {
        // In overlap mode 1 seismic roofs may overlap; the other areas are still tested.
        if (k == kind::kEyane && OverlapMode == 1) return "";
        if (isNew && (seg.x1 == 0 || seg.x2 == 0)) return "";
        MemberOrder(seg, -1);
        m = AreaOverlapFind(seg, no);
    }
    // A member matching itself is no duplicate.
    if (m <= 0 || m == no) return "";
    if (!isNew) return "No. " + std::to_string(no) + " は No. " + std::to_string(m) + " と重複\r\n";
    return "No. " + std::to_string(m) + " と重複\r\n";
}

std::string CadIn::CantileverPropCheck() {
    const int16_t k = member_;
    if (k == kind::kColm) {
        ThroughColumnSet(*this);
        return "";
    }
    if (k != kind::kCgrd) return "";
    const float species = PropertyValue(0), width = PropertyValue(1), depth = PropertyValue(2);
    VQdatabase* db = MaterialDatabase();
    // Without a material database the count is 0, so any species number above 0 is refused.
    const int16_t speciesCount = db ? db->Wood().WoodCount() : 0;
    std::string text;
    // On the lower storeys of a mixed structure a species of 50 or more is not timber: the width
    // field then holds an EI and must lie within 300 to 30000, so 250 is refused. Below 50 the
    // timber rules apply, and the width message replaces the species message when both fail.
    if (gModel.MixStructureKind != 0 && kaiNo_ < 3) {
        if (species < 50) {
            if (species > speciesCount) text = "木造片持梁の 樹種 は 樹種リスト登録数以下。";
            if (width > depth) text = "木造片持梁の 巾より小さい背は設定しません。";
        } else if (width < 300 || width > 30000) {
            text = "混構造の EI は 300 以上かつ 30000 以下。";
        }
    } else {
        if (species > speciesCount) text = "樹種 は 樹種リスト登録数以下。";
        if (width > depth) text = "巾より小さい背は設定しません。";
    }
    return text;
}

int16_t CadIn::EwallShapeCheck(int16_t level, const MemberRec& wall, std::string& text) {
    text.clear();
    const int16_t spec = static_cast<int16_t>(PropertyValue(0));
    if (spec == 0) {
        MsgBox("仕様が不明", kOkOnly | kExclamation);
        return 0;
    }
    auto add = [&text](const std::string& line) {
        if (!text.empty()) text += "\r\n";
        text += line;
    };
    // A level outside 0 to 4 has no storey height and counts as 0. The wall's own height
    // difference is added to give the height used in the ratio tests.
    const float storey = level >= 0 && level < 5 ? gModel.StoreyHeights[level] : 0.0f;
    const float height = storey + PropertyValue(2);
    if (PropertyValue(3) != 0) {
        // A slanted frame is tied to the X and Y axes, so the four diagonal directions add a
        // refusal line.
        const int16_t d = SegmentDirection(wall.x1, wall.y1, wall.x2, wall.y2);
        if (d == 3 || d == 4 || d == 7 || d == 8) add("XY方向以外は傾斜軸組としません");
        // The panel's rule: the run |傾斜寸法| against the storey height with
        // its height difference.
        if (KeisyaOffsetMax(std::fabs(PropertyValue(4)), height) > 0)
            add("60未満は傾斜軸組としません");
    }
    VQdezeDado* doc = Document();
    VQEJiku* walls = doc ? doc->VIVozorud() : nullptr;
    // Codes 1 to 5 select the brace limits, anything else the panel limits. Without a wall table
    // the code is 0 and the wall is judged as a panel.
    int16_t code = walls ? walls->BraceKubun(spec) : int16_t{0};
    const float w = PointDistance(wall.x1, wall.y1, wall.x2, wall.y2);
    // Keeps the height to width ratios below from dividing by zero.
    if (w == 0) return code;
    if (code >= 1 && code <= 5) {
        if (w < 0.9f) {
            add("筋かい入り耐力壁は 90cm 以上");
        } else if (w > 2) {
            add("筋かい入り耐力壁は 200cm 以下");
        }
        // At 0.91 m wide, a height of 2.8 m gives about 3.08 and passes, while 3.3 m gives about
        // 3.63 and is reported.
        if (height / w > 3.5f) add("高さ巾比は 3.5 以下");
    } else {
        if (w < 0.6f) {
            add("面材等耐力壁は 60cm 以上 ( 面材耐力壁が連続する場合を除く )");
        } else if (w > 2) {
            add("面材等耐力壁は 200cm 以下");
            // Raises the code so that the caller refuses an overlong panel wall. With code 0 it
            // would merely ask whether to place it.
            code = 1;
        }
        // A panel wall of 0.5 m under a height of 2.7 m gives 5.4 and gets this line besides the
        // one on its width.
        if (height / w > 5.0f) add("高さ巾比は 5.0 以下");
    }
    return code;
}

}  // namespace zel
