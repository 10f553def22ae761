/*
 * Checks the two typed amounts against the building's least corner and, if they pass, moves the
 * whole building and has the plan reread and redrawn. Each press first withdraws the previous
 * answer, and a refusal leaves it withdrawn.
 */
#include "editor/move_form.h"

#include "common/numrules.h"
#include "editor/coord_entry.h"
#include "editor/house_move.h"
#include "model/axis_coord.h"
#include "model/project_members.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr const char* kTitle = "建物全体移動";

// The move may not take the least point of a direction before axis 0.
bool BeforeAxisZero(int16_t d, float amount, float least) {
    // A direction that is not moved is never refused, even if the building already lies before
    // axis 0 there.
    if (amount == 0.0f) return false;
    float axis0 = 0;
    JikuAxisPos(d, 0, axis0);
    // With axis 0 at 0 and the least point at 0.91, an amount of -1 leaves 0.09 and is refused.
    return RoundHalfEven(static_cast<double>(axis0) - (static_cast<double>(amount) + least), 3) > 0;
}

}  // namespace

void MoveForm::cmdMove_Click() {
    checked_ = false;
    focus.clear();
    if (MemberTotalCount(0) == 0) {
        MsgBox("移動するﾃﾞｰﾀはありません。", kInformation, kTitle);
        return;
    }
    float minX = 0, minY = 0;
    PlanMinCorner(minX, minY);
    std::array<float, 2> d{};
    for (size_t i = 0; i < 2; ++i) {
        if (!CoordBoxRead(txtXY[i], d[i])) {
            focus = i == 0 ? "txtXY(0)" : "txtXY(1)";
            return;
        }
    }
    std::string message;
    if (d[0] > 5 || d[1] > 5) {
        message = "移動量が大きすぎます";
    } else {
        if (BeforeAxisZero(0, d[0], minX))
            message = "軒先を除くXの最小が 基準軸未満となる移動は出来ません\r\n";
        if (BeforeAxisZero(1, d[1], minY))
            message += "軒先を除くYの最小が 基準軸未満となる移動は出来ません";
    }
    if (!message.empty()) {
        MsgBox(message, kExclamation, kTitle);
        return;
    }
    // The members are reread before the redraw, so the plan shows their reread values.
    if (HouseMoveExec(d[0], d[1], CoordTransform::kMove, 1) == 6) {
        // The moved members as the next open reads them.
        PlanAsReread(false);
        if (redraw) redraw();
        MsgBox("移動を完了しました。", kInformation, kTitle);
        moved_ = 1;
    }
    checked_ = true;
}

}  // namespace zel
