/*
 * Edits the distances between the axes in gModel.Axes. JikuSetDialog loads a form, hands it to the
 * dialogs.jikuSet callback and returns form.changed to CommandFrame. The list built by
 * JikuListFill decides which intervals may be edited: cmdOK_Click checks the entry against it,
 * asks the user, shifts the axes, then the members, and fills the list again. All of these steps
 * work on the direction in optXY.
 */
#include "editor/jiku_set.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "editor/cadin.h"
#include "editor/house_move.h"
#include "model/axis_table.h"
#include "model/project_members.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/project_file.h"

namespace zel {

namespace {

constexpr const char* kLoadMessage =
    "軸(X,Y)の選択し 軸間隔ﾘｽﾄから基準軸を選択するか軸番号を入力し 軸間距離を入力してください。";
constexpr const char* kDistanceMessage = "軸間距離を m 単位で入力してください。";

// Returns the model's own table, so a write through the reference changes the project. Any
// direction other than 0 counts as Y.
std::vector<float>& Positions(int16_t d) { return gModel.Axes.pos[d == 0 ? 0 : 1]; }

// The slot of axis i in a direction's positions; -1 outside the table.
int Slot(int16_t d, int i) {
    const int s = i - JikuTable::kFirst;
    return s >= 0 && s < static_cast<int>(Positions(d).size()) ? s : -1;
}

// Pads on the left so that list lines align: 7 becomes " 7", 12 stays, and longer numbers are not
// cut.
std::string TwoWide(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? std::string(2 - s.size(), ' ') + s : s;
}

float Round3(double v) { return static_cast<float>(RoundHalfEven(v, 3)); }

}  // namespace

std::string JikuListLine(int16_t direction, int index, float distance) {
    // With XYBase 1, index 0 is shown as the interval from 1 to 2.
    const int base = gModel.XYBase;
    return std::string(direction == 0 ? "X" : "Y") + TwoWide(index + base) + "-" +
           TwoWide(index + 1 + base) + " : " + FormatNumber(distance, "0.000");
}

void JikuSetForm::FormLoad() {
    lblMsg = kLoadMessage;
    changed = false;
    optXY_Click(0);
}

void JikuSetForm::optXY_Click(int16_t direction) {
    optXY = direction == 0 ? 0 : 1;
    JikuListFill();
}

void JikuSetForm::JikuListFill() {
    lstJiku.clear();
    const std::vector<float>& pos = Positions(optXY);
    // The limit is an absolute coordinate: it counts from the plan's corner.
    const float limit = kAxisCoverLength;
    for (int i = 0;; ++i) {
        // Slot gives -1 past the end of the table, which ends the loop even when no entry there is
        // 0.
        const int a = Slot(optXY, i), b = Slot(optXY, i + 1);
        if (a < 0 || b < 0) break;
        const float next = pos[static_cast<size_t>(b)];
        // A position of 0 marks an unused entry. Only the next axis is tested, so axis 0 may
        // itself lie at 0: positions 0, 0.91, 1.82, 0 give two lines of 0.910.
        if (next == 0.0f || next > limit) break;
        const float distance = Round3(static_cast<double>(next) - pos[static_cast<size_t>(a)]);
        if (distance < 0) break;
        lstJiku.push_back(JikuListLine(optXY, i, distance));
    }
    // A refill can give fewer lines. A choice past the new end is dropped, one still in range is
    // kept.
    if (listIndex >= static_cast<int>(lstJiku.size())) listIndex = -1;
}

void JikuSetForm::lstJiku_Click(int index) {
    if (index < 0 || index >= static_cast<int>(lstJiku.size())) return;
    listIndex = index;
    txtJikuNo = std::to_string(index + gModel.XYBase);
}

bool JikuSetForm::cmdOK_Click() {
    if (TrimText(txtJikuNo).empty()) {
        MsgBox("軸間を選択ください。");
        return false;
    }
    // Undoes the XYBase offset added by lstJiku_Click: with XYBase 1 the text "3" means index 2.
    // The typed number, not listIndex, decides which interval changes.
    const int a = static_cast<int>(RoundHalfEven(Val(txtJikuNo) - gModel.XYBase, 0));
    const double length = Val(txtJikuL);
    if (length <= 0) {
        MsgBox(kDistanceMessage);
        return false;
    }
    // Both sides are rounded so that float noise does not decide: with a module of 0.91 the limit
    // is 1.365, which passes, while 1.366 is refused.
    if (Round3(length) > Round3(1.5 * gModel.ModuleLength)) {
        MsgBox(
            "軸間距離はﾓｼﾞｭｰﾙ寸法程度としてください。\r\n"
            "大きい軸間が多い場合、伏図形式図で乱れる場合があります");
        return false;
    }
    if (listIndex >= 0 && listIndex < static_cast<int>(lstJiku.size()) &&
        TrimText(lstJiku[static_cast<size_t>(listIndex)]).rfind('H', 0) == 0) {
        MsgBox("補助線を基準に出来ません");
        return false;
    }
    // Only an interval of the list can be changed: axis 0 stays where the
    // offset puts it, and the table must hold the next axis.
    if (a < 0 || a >= static_cast<int>(lstJiku.size())) {
        MsgBox("軸間を選択ください。");
        return false;
    }
    std::vector<float>& pos = Positions(optXY);
    // Both slots exist, because JikuListFill adds line a only when axes a and a + 1 are in the
    // table.
    const auto sa = static_cast<size_t>(Slot(optXY, a));
    const auto sb = static_cast<size_t>(Slot(optXY, a + 1));
    // Kept because pos[sb] is overwritten before HouseMoveExec needs the position the axis had.
    const float old = pos[sb];
    // The change of the interval, not its new length: axes at 1.82 and 2.73 with a length of 1.0
    // give 0.09.
    const float delta = Round3(length - (static_cast<double>(old) - pos[sa]));
    if (!chkMove) {
        // The next interval takes up the change; it must stay an interval.
        const int sc = Slot(optXY, a + 2);
        // With axes at 0, 0.91 and 1.2, a first length of 1.2 would leave 0 for the second
        // interval and is refused. An unused or absent axis sets no limit.
        if (sc >= 0 && pos[static_cast<size_t>(sc)] != 0.0f &&
            Round3(static_cast<double>(pos[static_cast<size_t>(sc)]) - pos[sa] - length) <= 0) {
            MsgBox(kDistanceMessage);
            return false;
        }
    }

    const std::string letter = optXY == 0 ? "X" : "Y";
    const std::string ask = letter + " No." + std::to_string(a + gModel.XYBase) +
                            " の間隔が変更されました。\r\n" +
                            (chkMove ? "以降を移動します。" : "区間内ﾃﾞｰﾀのみ変更します。") +
                            "\r\n\r\n" + HouseMoveWarning() + "\r\n設定しますか?";
    if (MsgBox(ask, kYesNo | kInformation, "データの移動確認") != kResYes) return false;
    // The members beyond the axis move with it: refused before the axes
    // change when one would leave what the project holds.
    if (chkDataMove && delta != 0.0f) {
        const std::string fault = optXY == 0 ? HouseMoveFault(old, 0, CoordTransform::kShift, delta)
                                             : HouseMoveFault(0, old, CoordTransform::kShift, delta);
        if (!fault.empty()) {
            MsgBox("軸間隔を変更できません。\r\n\r\n" + fault, kExclamation, "軸間設定");
            return false;
        }
    }

    if (chkMove) {
        // Stops at the first unused entry; adding delta to a 0 there would turn it into an axis.
        for (size_t s = sb; s < pos.size() && pos[s] != 0.0f; ++s) pos[s] = Round3(pos[s] + delta);
    } else {
        pos[sb] = Round3(static_cast<double>(pos[sa]) + length);
    }
    if (chkDataMove && delta != 0.0f) {
        if (optXY == 0) {
            HouseMoveExec(old, 0, CoordTransform::kShift, 0, delta);
        } else {
            HouseMoveExec(0, old, CoordTransform::kShift, 0, delta);
        }
        // The moved members as the next open reads them.
        PlanAsReread(false);
    }
    JikuListFill();
    if (delta != 0.0f) changed = true;
    // Set on each confirmed press, while changed needs a delta other than 0.
    gModel.DataChangedState = 2;
    if (redraw) redraw();
    return true;
}

void JikuSetForm::cmdExit_Click() {
    AuxLineSort();
    if (redraw) redraw();
}

void CadIn::JikuSetDialog(int16_t direction, int16_t option, int16_t interval) {
    CommandFrame("軸間設定", [&] {
        JikuSetForm form;
        form.redraw = [this] { DrawSanFlor(kaiNo_); };
        form.FormLoad();
        // Has to follow FormLoad, which sets the direction back to X.
        if (direction != 0) form.optXY_Click(1);
        form.optKind = option;
        // interval counts from 1; 0 or less opens the dialog with no line chosen.
        if (interval >= 1) form.lstJiku_Click(interval - 1);
        if (dialogs.jikuSet) dialogs.jikuSet(form);
        return form.changed;
    });
}

void AuxLineSort() {
    for (std::vector<float>* list : {&gModel.AuxLinesX, &gModel.AuxLinesY}) {
        // Empty entries go last: they sort as 9999.
        std::stable_sort(list->begin(), list->end(), [](float a, float b) {
            return (a == 0.0f ? 9999.0f : a) < (b == 0.0f ? 9999.0f : b);
        });
    }
}

}  // namespace zel
