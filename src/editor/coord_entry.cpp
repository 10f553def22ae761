/*
 * Translates between the text typed in the four position boxes and the absolute coordinates stored
 * with a member. On the way out, MemberMeasureShow reads the member, writes its measures and hands
 * its corners to PosPanelSet, which expresses them in the chosen input mode. On the way in,
 * CoordEntryApply reads the boxes, undoes that mode's conversion and registers the result. Both
 * directions take the mode from the option buttons and the second point from whether its boxes are
 * enabled, so PosPanelReset has to set these for the current kind first. ThroughColumnSet works
 * separately, on the links between columns of neighbouring storeys.
 */
#include "editor/coord_entry.h"

#include <array>
#include <cmath>

#include "common/datatag.h"
#include "common/numrules.h"
#include "editor/cadin.h"
#include "editor/member_list.h"
#include "editor/pos_edit.h"
#include "editor/property_panel.h"
#include "loads/calc_checks.h"
#include "loads/heights.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/store_range.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/project_file.h"

namespace zel {

namespace {

// The order X1, Y1, X2, Y2 is relied on by index arithmetic: even indices are X, odd ones Y, and a
// point starts at 0 or 2.
const std::array<const char*, 4> kBoxes = {"txtPos(0)", "txtPos(1)", "txtPos(2)", "txtPos(3)"};

std::string Fixed4(double v) { return FormatNumber(v, "0.0000"); }

bool IsRectMeasureKind(int k) {
    return k == kind::kEv || (k >= kind::kEyuka && k <= kind::kRoof) || k == kind::kYukaGousei ||
           k == kind::kKaidan || k == kind::kZoning;
}

// The level a kind's members lie on: zonings on level 1, the others on the
// shown level.
int16_t LevelOf(const CadIn& w, int k) { return k == kind::kZoning ? int16_t{1} : w.KaiNo(); }

void ZonePanelSet(CadIn& w, int16_t zone) {
    w.ui.PanelSet("mode", gModel.ZoningSetting == 0 ? std::string() : "ｿﾞｰﾝ:" + ZoneNoText(zone));
}

void Beep(CadIn& w) {
    if (w.list.beep) w.list.beep();
}

void Focus(CadIn& w, const std::string& control) {
    if (w.view.focus) w.view.focus(control);
}

// The member the data number names: its kind and number (the row's tag for
// the area kinds).
bool DataMember(CadIn& w, int16_t& k, int32_t& no) {
    // The number is tried as a list row first and as a member number only if that fails. With no
    // member found for row 12, for example, "12" means member 12 of the current kind; an empty box
    // or zero then gives false.
    const auto row = static_cast<int32_t>(Val(w.ui.Control("txtDataNo").text));
    if (ListRowMember(w, row, k, no)) return true;
    // A data number beyond the list names the member of that number.
    k = w.Member();
    no = row;
    return no > 0;
}

// One typed box: a number within the plan (offsets are not limited on
// their own). The refusal beeps and takes the focus.
bool BoxRead(CadIn& w, size_t i, float& v) {
    if (CoordBoxRead(w.ui.Control(kBoxes[i]).text, v)) return true;
    Focus(w, kBoxes[i]);
    return false;
}

bool PointCheck(CadIn& w, size_t first, float x, float y) {
    const int16_t r = XYinputCheck(x, y);
    if (r == 0) return true;
    Beep(w);
    // The check's result picks the box to correct: for the second point (first = 2), a result of 2
    // focuses txtPos(3), its Y.
    Focus(w, kBoxes[first + (r == 1 ? 0 : 1)]);
    return false;
}

// An axis number of a box to its absolute position; an axis the table does
// not hold lies outside the plan.
bool AxisToAbs(CadIn& w, size_t i, float& v) {
    // Zero and negative values pass unconverted, so an empty box, read as 0, is not refused as an
    // unknown axis. For other values i % 2 gives the direction: txtPos(3) is looked up among the Y
    // axes (1).
    if (v <= 0) return true;
    const float a = JikuToAbs(static_cast<int16_t>(i % 2), v);
    if (a > 0) {
        v = a;
        return true;
    }
    MsgBox("入力値が大きすぎます。");
    Beep(w);
    Focus(w, kBoxes[i]);
    return false;
}

}  // namespace

std::string PosModeCaption(int16_t mode) {
    static const char* const kCaptions[] = {"(&J) ﾓｼﾞｭｰﾙ変換", "(&A) 絶対値入力", "(&K) 相対値入力",
                                            "(&N) ｵﾌｾｯﾄ値入力"};
    return mode >= 0 && mode < 4 ? kCaptions[mode] : "";
}

std::string PosModeHelp(int16_t mode) {
    switch (mode) {
        case kPosAxis:
            return "ＸＹ軸の軸番号（小数可）とした値での入力を絶対座標値に変換します";
        case kPosAbsolute:
            return "伏図左下を０，０とする絶対座標入力";
        case kPosRelative: {
            const std::string base = std::to_string(gModel.XYBase);
            return "X" + base + "-Y" + base + " を原点とした値での入力を絶対座標値に変換します";
        }
        case kPosOffset:
            return "X1－Y1には左下点を基点に、X2－Y2には右上点を基点としたオフセット点を絶対座標値"
                   "に"
                   "変換します";
        default:
            return "";
    }
}

// X is tested first, so a point too far out in both directions reports 1 and shows a single
// message. There is no lower limit here: negative values pass.
int16_t XYinputCheck(float x, float y) {
    int16_t r = 0;
    if (x >= gModel.AxisOrigin[0] + kAxisCoverLength) {
        r = 1;
    } else if (y > gModel.AxisOrigin[1] + kAxisCoverLength) {
        r = 2;
    }
    if (r != 0) MsgBox("入力値が大きすぎます。");
    return r;
}

// Trimming comes before the empty test, so a box holding only blanks also reads as 0 and never
// reaches the number check.
bool CoordBoxRead(const std::string& text, float& value) {
    const std::string t = TrimText(text);
    if (t.empty()) {
        value = 0;
        return true;
    }
    if (InputNumCheck(t) != 0) return false;
    value = static_cast<float>(Val(t));
    return true;
}

// ---- the panel ----

int16_t PosPanelMode(const CadIn& w) {
    for (int16_t i = 0; i < 4; ++i)
        if (w.ui.Control(MenuName("optPos", i)).value != 0) return i;
    return -1;
}

// With no option chosen, the first one is also switched on, so that a later CoordEntryApply reads
// the boxes in the mode they were written in. Offset mode shows zeros instead of the position,
// because the typed values are added to the stored ones.
void PosPanelSet(CadIn& w, float x1, float y1, float x2, float y2) {
    int16_t mode = PosPanelMode(w);
    if (mode < 0) {
        mode = kPosAxis;
        w.ui.ControlValue("optPos(0)", 1);
    }
    if (mode == kPosAxis) {
        JikuCoordConvert(0, x1, y1, x2, y2);
    } else if (mode == kPosRelative) {
        // Code 2 turns absolute values into relative ones; CoordEntryApply uses -2 for the way
        // back, and the two must stay a pair.
        JikuCoordConvert(2, x1, y1, x2, y2);
    } else if (mode == kPosOffset) {
        x1 = y1 = x2 = y2 = 0;
    }
    const std::array<float, 4> v{x1, y1, x2, y2};
    for (size_t i = 0; i < 4; ++i)
        if (i < 2 || w.ui.Control(kBoxes[i]).enabled) w.ui.ControlText(kBoxes[i], Fixed4(v[i]));
}

void PolyPosPanelSet(CadIn& w, int16_t k, int32_t no) {
    PolyRec p;
    if (!PolyMemberGet(k, w.KaiNo(), no, p)) return;
    PosPanelSet(w, p.x[0], p.y[0], p.x[1], p.y[1]);
}

void PosPanelReset(CadIn& w) {
    for (const char* box : kBoxes) w.ui.ControlText(box, "");
    const int16_t k = w.Member();
    // Returns before the end-point boxes are touched, so they keep the enabled state of the kind
    // shown before.
    if (k == kind::kYanemem) {
        w.ui.ControlEnabled("fraPos(1)", false);
        return;
    }
    // Disabling the end-point boxes does more than grey them out: PosPanelSet then leaves them
    // empty and CoordEntryApply reads one point instead of two.
    const bool point = k == kind::kColm || k == kind::kTuka || k == kind::kRcColm;
    w.ui.ControlEnabled(kBoxes[2], !point);
    w.ui.ControlEnabled(kBoxes[3], !point);
    w.ui.ControlEnabled("fraPos(1)", true);
}

void optPos_Click(CadIn& w, int16_t index) {
    if (index < 0 || index > 3) return;
    // The options must be switched before the member is shown again below, because PosPanelSet
    // takes the mode from them.
    for (int16_t i = 0; i < 4; ++i) w.ui.ControlValue(MenuName("optPos", i), i == index ? 1 : 0);
    const int16_t k = w.Member();
    const bool bulk = index == kPosOffset && (k == kind::kTuka || k == kind::kMoya ||
                                              (k >= kind::kFlor && k <= kind::kRoof));
    w.ui.ControlEnabled("chkMulti", bulk);
    if (!bulk) w.ui.ControlValue("chkMulti", 0);
    int16_t mk = 0;
    int32_t no = 0;
    if (DataMember(w, mk, no)) MemberMeasureShow(w, mk, no);
}

void chkMulti_Click(CadIn& w) {
    if (w.ui.Control("cmdEdit(0)").enabled) return;
    w.ui.ControlEnabled("cmdEdit(0)", w.ui.Control("chkMulti").value != 0);
}

int16_t CoordEntryApply(CadIn& w) {
    int16_t k = w.Member();
    if (k > 30) k = static_cast<int16_t>(k - 30);
    int16_t rowKind = 0;
    int32_t no = 0;
    if (!DataMember(w, rowKind, no)) return 0;
    const int16_t level = LevelOf(w, k);
    // PosPanelMode gives -1 when no option is set; the maximum turns that into axis mode, the same
    // default PosPanelSet uses.
    const int16_t mode = std::max<int16_t>(PosPanelMode(w), kPosAxis);

    // Starts at zero because the loop below fills only the enabled pairs; for a single point v[2]
    // and v[3] stay 0.
    std::array<float, 4> v{};
    const bool second = w.ui.Control(kBoxes[2]).enabled;
    for (size_t pair = 0; pair < (second ? 4u : 2u); pair += 2) {
        // Both boxes of a point are read before it is checked, and a refusal returns before
        // anything is stored. Offsets skip the plan check, since a small shift says nothing about
        // where the member ends up.
        if (!BoxRead(w, pair, v[pair]) || !BoxRead(w, pair + 1, v[pair + 1])) return 0;
        if (mode != kPosOffset && !PointCheck(w, pair, v[pair], v[pair + 1])) return 0;
    }

    auto store = [&](int32_t n, float x1, float y1, float x2, float y2) {
        bool swapped = false;
        return w.MemberRegister(k, level, n, x1, y1, x2, y2, swapped, false);
    };
    switch (mode) {
        case kPosAxis:
            for (size_t i = 0; i < (second ? 4u : 2u); ++i)
                if (!AxisToAbs(w, i, v[i])) return 0;
            break;
        case kPosRelative:
            JikuCoordConvert(-2, v[0], v[1], v[2], v[3]);
            break;
        case kPosOffset: {
            const UiControl& bulk = w.ui.Control("chkMulti");
            if (bulk.value != 0 && bulk.enabled) {
                // Polygon rows are edited in their own dialog.
                auto rowMember = [&](int32_t row, int32_t& n, MemberRec& m) {
                    int16_t mk = 0;
                    return ListRowMember(w, row, mk, n) && mk == k &&
                           MemberGet(k, level, n, m) != 0 && IsUsedSlot(m.x1);
                };
                // All the rows move or none.
                for (int32_t row : w.list.SelectedRows()) {
                    int32_t n = 0;
                    MemberRec m;
                    if (!rowMember(row, n, m)) continue;
                    // First pass, storing nothing: a member from (2, 3) to (5, 3) with offsets 1,
                    // 0, 1, 0 is tested as (3, 3) to (6, 3). The first position the store cannot
                    // hold is reported and ends the command before a row has moved.
                    const MemberRec moved{m.x1 + v[0], m.y1 + v[1], m.x2 + v[2], m.y2 + v[3]};
                    PointFault f = PointFault::kNone;
                    const int point = StoreFaultPoint(k, moved, &f);
                    if (point < 0) continue;
                    MsgBox(StoreRangeReport({{k, level, n, point, f, point == 0 ? moved.x1 : moved.x2,
                                              point == 0 ? moved.y1 : moved.y2, 0}}),
                           kOkOnly | kExclamation);
                    return 0;
                }
                for (int32_t row : w.list.SelectedRows()) {
                    int32_t n = 0;
                    MemberRec m;
                    if (!rowMember(row, n, m)) continue;
                    store(n, m.x1 + v[0], m.y1 + v[1], m.x2 + v[2], m.y2 + v[3]);
                }
                // With the box cleared and disabled, a further apply moves just the member of the
                // data number until offset mode is chosen again.
                w.ui.ControlValue("chkMulti", 0);
                w.ui.ControlEnabled("chkMulti", false);
                return 1;
            }
            MemberRec m;
            // An offset needs a stored position to start from, so the member must exist and be of
            // the edited kind. The other modes have no such test here.
            if (rowKind != k || MemberGet(k, level, no, m) == 0 || !IsUsedSlot(m.x1)) return 0;
            v = {m.x1 + v[0], m.y1 + v[1], m.x2 + v[2], m.y2 + v[3]};
            // A single-point kind is registered with a zero end point, as in the other modes,
            // whatever its record held there.
            if (!second) v[2] = v[3] = 0;
            break;
        }
        default:
            break;
    }
    return store(no, v[0], v[1], v[2], v[3]) ? 1 : 0;
}

void MemberMeasureShow(CadIn& w, int16_t k, int32_t no) {
    if (no == 0) return;
    // Polygon kinds have their own record type and leave here; the code below reads two-point
    // records only.
    if (k >= kind::kEyuka3 && k <= kind::kKaidan3) {
        PolyPosPanelSet(w, k, no);
        PolyRec p;
        if (!PolyMemberGet(k, w.KaiNo(), no, p)) return;
        w.ui.ControlText("lblKabeL",
                         "A :" + Fixed4(p.area) + " Gx:" + Fixed4(p.gx) + " Gy:" + Fixed4(p.gy));
        w.ui.ControlText("lblUnit", "面積/Gx/Gy");
        ZonePanelSet(w, p.zone);
        return;
    }
    const int16_t level = LevelOf(w, k);
    MemberRec m;
    if (no < 0 || no > MemberCount(k, level) || MemberGet(k, level, no, m) == 0) return;
    ZonePanelSet(w, m.zone);
    const double dx = static_cast<double>(m.x2) - m.x1, dy = static_cast<double>(m.y2) - m.y1;
    if (IsPointMemberKind(k)) {
        w.ui.ControlText("lblKabeL", "");
        w.ui.ControlText("lblUnit", "");
    } else if (IsRectMeasureKind(k)) {
        w.ui.ControlText("lblKabeL",
                         "w :" + Fixed4(std::fabs(dx)) + " h :" + Fixed4(std::fabs(dy)));
        w.ui.ControlText("lblUnit", "巾高さ (m)");
    } else {
        std::string text = Fixed4(std::hypot(dx, dy));
        std::string unit = "長さ (m)";
        // The slope is added only if both differences are non-zero at the four decimals shown,
        // which also rules out a division by zero. For dx = 3 and dy = 1.5 the text is "3.3541  (
        // 0.5000 )".
        if (RoundHalfEven(dx, 4) != 0 && RoundHalfEven(dy, 4) != 0) {
            text += "  ( " + Fixed4(dy / dx) + " )";
            unit = "長さ(m) 巾高比";
        }
        w.ui.ControlText("lblKabeL", text);
        w.ui.ControlText("lblUnit", unit);
    }
    PosPanelSet(w, m.x1, m.y1, m.x2, m.y2);
}

void MemberMeasureClear(CadIn& w) {
    w.ui.ControlText("lblKabeL", "");
    w.ui.ControlText("lblUnit", "");
    for (const char* box : kBoxes) w.ui.ControlText(box, "");
}

// A link is kept in p1 of both columns: the lower holds the number of the column above, the upper
// the negated number of the one below. Linking column 5 on level 1 to column 8 above it stores 8
// in the first and -5 in the second. Both must change together.
void ThroughColumnSet(CadIn& w) {
    const int16_t level = w.KaiNo();
    const auto row = static_cast<int32_t>(Val(w.ui.Control("txtDataNo").text));
    if (row < 1 || row > w.list.Count() || !w.list.Selected(row)) return;
    int16_t k = 0;
    int32_t c = 0;
    MemberRec col;
    if (!ListRowMember(w, row, k, c) || MemberGet(kind::kColm, level, c, col) == 0) return;
    const auto link = static_cast<int32_t>(col.p1);
    const int32_t up = ColmAboveFind(level, c);
    const float v = FieldValue(w, 0);
    auto linkOf = [](int16_t lv, int32_t no) {
        MemberRec m;
        return no > 0 && MemberGet(kind::kColm, lv, no, m) != 0 ? static_cast<int32_t>(m.p1) : 0;
    };
    // Puts the stored link back into the property field; the callers return at once, so neither
    // column changes. For lower = 1 the message names storeys 1-2.
    auto refuse = [&](int lower) {
        MsgBox("この柱は" + std::to_string(lower) + "-" + std::to_string(lower + 1) +
               "F の通し柱に設定されています(3層不可)");
        FieldSet(w, 0, std::to_string(link));
    };
    int32_t now = link;
    if (v != 0) {
        if (up == 0) {
            MsgBox("この柱は通し柱に出来ません");
            // Not a refusal like those below: control goes on, and the column is stored with link
            // 0.
            now = 0;
        } else if (link < 0) {
            refuse(level - 1);
            return;
        } else if (link > 0 && level > 1 && linkOf(static_cast<int16_t>(level - 1), c) > 0) {
            refuse(level - 1);
            return;
        } else if (link > 0 && level == 1 && linkOf(static_cast<int16_t>(level + 1), up) != 0) {
            refuse(level);
            return;
        } else if (link == 0 && linkOf(static_cast<int16_t>(level + 1), up) != 0) {
            // The column above already carries a link, so joining it from here would make a run of
            // three storeys.
            refuse(level + 1);
            return;
        } else {
            now = up;
        }
    } else {
        now = 0;
        // The lower partner comes from the list text, so this must run before that text is
        // overwritten further down. "-5" on level 2 clears the link of column 5 on level 1.
        const auto shown = static_cast<int32_t>(Val(w.list.Text(row, 1)));
        if (shown < 0 && level > 1) {
            MemberRec below;
            if (MemberGet(kind::kColm, level - 1, -shown, below) != 0) {
                below.p1 = 0;
                MemberSet(kind::kColm, level - 1, -shown, below);
            }
        }
    }
    col.p1 = static_cast<float>(now);
    MemberSet(kind::kColm, level, c, col);
    const std::string text = std::to_string(now);
    if (w.list.rows[static_cast<size_t>(row - 1)].texts.size() > 1) {
        w.list.rows[static_cast<size_t>(row - 1)].texts[1] = text;
        w.list.Notify(ListChange::kRow, row);
    }
    FieldSet(w, 0, text);
    // On the top storey, or with no column above, there is no second half to update.
    if (level >= gModel.StoreyCount || up < 1) return;
    MemberRec above;
    if (MemberGet(kind::kColm, level + 1, up, above) == 0) return;
    // Writes the other half of the link. When the field was set to 0, this clears the upper
    // column's link as well.
    above.p1 = v > 0 && now == up ? static_cast<float>(-c) : 0.0f;
    MemberSet(kind::kColm, level + 1, up, above);
}

// The form is a local object, so the dialog callback must be finished with it on return. The
// maximum makes axis mode the default when no option is set.
void PosEditOpen(CadIn& w, int16_t k, int32_t no) {
    if (no == 0 || !w.dialogs.posEdit) return;
    PosEditForm form;
    form.window = &w;
    form.ShowForm(k == 0 ? w.Member() : k, w.KaiNo(), no, OverlapMode,
                  std::max<int16_t>(PosPanelMode(w), kPosAxis));
    w.dialogs.posEdit(form);
}

}  // namespace zel
