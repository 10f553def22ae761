#include "editor/module_change.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "document/vqdezedado.h"
#include "editor/house_move.h"
#include "model/axis_table.h"
#include "model/cadfunc.h"
#include "model/store_range.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kOnlyValue =
    "「いいえ」はﾓｼﾞｭｰﾙ寸法値の変更のみ行います。ｸﾞﾘｯﾄﾞ、軸間の変更も行いません。";

// The move that brings the building's least coordinate onto or past the
// base axis, in whole old modules; 0 when it lies there already or when no
// member counts.
float BaseShift(float least, int16_t d, float oldModule) {
    float base = 0;
    if (!(least > 0.0f) || !(oldModule > 0.0f) || !JikuAxisPos(d, 0, base) || least >= base)
        return 0.0f;
    const double k = std::max(1.0, RoundHalfEven(std::fabs(least / oldModule), 0));
    return static_cast<float>(VQmyLib::RoundX(k * oldModule, 4));
}

// The axis number of a coordinate on the grid as it stands; none before
// axis -1 or beyond the last axis, where no interval holds it.
std::optional<float> AxisNumberOf(int16_t d, float v) {
    float first = 0, last = 0;
    if (!(v > 0.0f) || !JikuAxisPos(d, -1, first) || !JikuAxisPos(d, gModel.Axes.Last(), last) ||
        RoundTo(v - first, 3) < 0.0f || v > last)
        return std::nullopt;
    return JikuPosition(d, v);
}

// An axis number back on the grid as it stands: whole axes kept, the
// fraction of an interval snapped coarsely (ends of eaves and the like are
// fitted by hand afterwards); 0 when the grid lacks the axis.
float AxisNumberToAbs(int16_t d, float n) {
    const float r = static_cast<float>(VQmyLib::RoundX(n, 4));
    const float whole = static_cast<float>(Int(r));
    return JikuToAbs(d, whole + MoveFractionSnap(r - whole));
}

// Members carried to the same axis coordinates of a grid at the new module.
// The axis numbers are held aside, never in the store: the number of axis 0
// is 0, the end of a level's list. A member no axis of the old grid carries
// (beyond the last axis) would come back at 0 or out of the plan: the
// change is then taken back as a whole and refused.
bool CarryMembers(float module, float oldModule) {
    StoreRangeGuard guard;
    float minX = 0, minY = 0;
    PlanMinCorner(minX, minY);
    const float sx = BaseShift(minX, 0, oldModule), sy = BaseShift(minY, 1, oldModule);
    if (sx + sy > 0.0f && HouseMoveExec(sx, sy, CoordTransform::kMove, 1) != 6) return false;
    std::vector<std::optional<float>> numbers;
    PlanCoordsEach([&](int16_t d, float& v) { numbers.push_back(AxisNumberOf(d, v)); }, false);
    gModel.ModuleLength = module;
    JikuModuleSet(-1);
    size_t next = 0;
    PlanCoordsEach(
        [&](int16_t d, float& v) {
            const std::optional<float>& n = numbers[next++];
            v = n ? AxisNumberToAbs(d, *n) : 0.0f;
        },
        true);
    gModel.AuxLinesX.assign(1, 0.0f);
    gModel.AuxLinesY.assign(1, 0.0f);
    if (const std::string why = guard.Settle(); !why.empty()) {
        MsgBox("ﾓｼﾞｭｰﾙを変更できません。\r\n\r\n" + why, kExclamation, "軸間隔の標準設定");
        return false;
    }
    return true;
}

}  // namespace

int16_t ModuleChange(float module) {
    // Checked first: members converted to axis coordinates must find a table.
    JikuTable probe;
    std::array<float, 2> origin = gModel.AxisOrigin;
    std::string why;
    if (!JikuTableSetUp(probe, module, origin, true, &why)) {
        MsgBox(why, kCritical, "軸間隔の標準設定");
        return 0;
    }
    VQdezeDado* doc = Document();
    VQGene* gene = doc ? doc->Gene() : nullptr;
    const float oldModule = gene ? gene->Module() : gModel.ModuleLength;
    int answer;
    if (MemberTotalCount(0) == 0) {
        answer =
            MsgBox(std::string("既存ﾃﾞｰﾀは存在しませんが、ﾓｼﾞｭｰﾙを変更しますか\r\n") + kOnlyValue,
                   kYesNoCancel + kInformation);
        if (answer == kResYes) {
            gModel.ModuleLength = module;
            JikuModuleSet(-1);
        }
    } else {
        answer = MsgBox(std::string("既存ﾃﾞｰﾀが存在します。\r\n"
                                    "既存ﾃﾞｰﾀをﾓｼﾞｭｰﾙｸﾞﾘｯﾄﾞに合わせる変更をしますか?\r\n\r\n") +
                            kOnlyValue +
                            "\r\n\r\n「ｷｬﾝｾﾙ」は変更を行わず終了します。\r\n\r\n"
                            "ﾓｼﾞｭｰﾙくずれが設定されている軸間も変更されます。\r\n"
                            "ﾓｼﾞｭｰﾙくずれは軸間設定で再設定ください。(削除されます)\r\n"
                            "軸間にある場合、旧ﾓｼﾞｭｰﾙ軸間の割合で処理します。\r\n"
                            "ｸﾞﾘｯﾄﾞ点以外の端数の点の座標は変換後、個別に修正ください。"
                            "（軒先などのｵﾌｾｯﾄ入力値など）",
                        kYesNoCancel + kInformation);
        if (answer == kResYes && !CarryMembers(module, oldModule)) return 0;
    }
    if (answer == kResYes || answer == kResNo) {
        if (gene)
            gene->Module(module);
        else
            gModel.ModuleLength = module;
    }
    return static_cast<int16_t>(answer);
}

}  // namespace zel
