#include "editor/bulk_commands.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "common/datatag.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/house_move.h"
#include "editor/kind_sort.h"
#include "editor/member_list.h"
#include "editor/module_change.h"
#include "editor/move_form.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_force.h"
#include "loads/roof_checks.h"
#include "model/model_store.h"
#include "model/store_range.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/project_file.h"
#include "walls/vqejuryo.h"

namespace zel {

namespace {

constexpr const char* kRecalc = "令見付面積、風圧力用面積のﾃﾞｰﾀを再計算ください。";

// A number typed into an input box: nullopt for an empty answer or a
// cancel; text that is no number is refused with the number check's
// message (refused set).
std::optional<float> NumberAsk(const std::string& prompt, const std::string& title, bool& refused) {
    refused = false;
    const std::optional<std::string> a = Platform::Messages().InputBox(prompt, title, "");
    const std::string t = a ? TrimText(*a) : std::string();
    if (t.empty()) return std::nullopt;
    if (InputNumCheck(t) != 0) {
        refused = true;
        return std::nullopt;
    }
    return static_cast<float>(Val(t));
}

float R4(float v) { return static_cast<float>(RoundHalfEven(v, 4)); }

// Adds v to two values of every used member of a kind and level.
void PairAdd(int16_t k, int16_t level, float MemberRec::*a, float MemberRec::*b, float v) {
    MemberArray arr;
    if (MemberArrayGet(k, arr, level) <= 0) return;
    for (int32_t i = 1; i <= arr.Capacity(); ++i) {
        MemberRec& m = arr.At(level, i);
        if (IsEmptySlot(m.x1)) break;
        if (!IsUsedSlot(m.x1)) continue;
        m.*a = R4(m.*a + v);
        m.*b = R4(m.*b + v);
    }
    MemberArraySet(k, arr);
}

}  // namespace

void HouseMoveCommand(CadIn& w) {
    KindSort(0);
    w.MenuEnabled(0);
    w.BackUpSave("");
    MoveForm form;
    form.redraw = [&w] { w.DrawSanFlor(0); };
    if (w.dialogs.houseMove) w.dialogs.houseMove(form);
    w.CrossOffMode(1);
    if (form.MoveAnswer() == 1) {
        w.ReUndoCmdSet("建物全体移動", 1);
        gModel.DataChangedState = 2;
        VQdezeDado* doc = Document();
        if (doc != nullptr) {
            VQWind* wind = doc->Wind();
            // The projected areas hang on the plan: the user sets them again.
            if (wind != nullptr && wind->WindDataCount() > 0) {
                // Above one storey the window opens with the windward and
                // leeward faces told apart, for Article 46 and wind alike.
                if (gModel.TopStorey > 1) {
                    gWindForce.reiWindHoukou = 1;
                    gWindForce.windWindHoukou = 1;
                }
                if (w.dialogs.windAfterMove) w.dialogs.windAfterMove();
            }
            if (VQEjuryo* weights = doc->Ejuryo()) {
                weights->JyuusinX(gModel.FirstWoodStorey, 0);
                weights->JyuusinY(gModel.FirstWoodStorey, 0);
            }
            if (wind != nullptr) {
                wind->Gx(gModel.TopStorey, 0);
                wind->Gy(gModel.TopStorey, 0);
            }
        }
    }
    w.MenuEnabled(-1);
    w.DrawSanFlor(w.KaiNo());
}

void OffsetChangeCommand(CadIn& w) {
    const std::string title = "ｵﾌｾｯﾄ変更";
    const float limit = 3 * gModel.ModuleLength;
    std::array<std::optional<float>, 2> answer;
    for (int d = 0; d < 2; ++d) {
        const std::string prompt =
            std::string("現在の ") + (d == 0 ? "X" : "Y") + "方向の ｵﾌｾｯﾄ寸法は、" +
            FormatNumber(
                gModel.AxisOrigin[static_cast<size_t>(d)] + gModel.ZuOff[static_cast<size_t>(d)],
                "0.0000") +
            " に設定されています。";
        bool refused = false;
        answer[static_cast<size_t>(d)] = NumberAsk(prompt, title, refused);
        // Text that is no number would set the offset to 0.
        if (refused) return;
        const std::optional<float>& a = answer[static_cast<size_t>(d)];
        if (a && RoundHalfEven(std::fabs(*a), 4) > RoundHalfEven(limit, 4)) {
            MsgBox("ｵﾌｾｯﾄ寸法はﾓｼﾞｭｰﾙの3倍以下としてください。");
            return;
        }
    }
    if (!answer[0] && !answer[1]) return;
    // The members move with the offset: refused before anything changes
    // when one would leave what the project holds.
    std::array<float, 2> move{};
    for (size_t d = 0; d < 2; ++d)
        if (answer[d] && *answer[d] >= 0) move[d] = R4(*answer[d] - gModel.AxisOrigin[d]);
    if (move[0] != 0.0f || move[1] != 0.0f) {
        // Checked on the axes moved along, to the millimetre as the next
        // open sets them up: the snap of a member that moves with its axis
        // finds the axis there, and a save never writes a plan its open
        // refuses.
        std::string fault;
        {
            JikuTable axes = gModel.Axes;
            for (size_t d = 0; d < 2; ++d)
                for (float& p : axes.pos[d])
                    p = static_cast<float>(RoundHalfEven(static_cast<double>(p) + move[d], 3));
            AxesScope scope(std::move(axes));
            fault = HouseMoveFault(move[0], move[1], CoordTransform::kMove);
        }
        if (!fault.empty()) {
            MsgBox("ｵﾌｾｯﾄを変更できません。\r\n\r\n" + fault, kExclamation, title);
            return;
        }
    }
    w.BackUpSave("");
    bool moved = false;
    for (size_t d = 0; d < 2; ++d) {
        if (!answer[d] || *answer[d] < 0) continue;
        gModel.ZuOff[d] = R4(*answer[d] - gModel.AxisOrigin[d]);
        gModel.AxisOrigin[d] = *answer[d];
        moved = true;
    }
    if (!moved) return;
    w.OffSetDataSave();
    w.ReUndoCmdSet(title, 1);
    gModel.DataChangedState = 2;
    w.DrawSanFlor(w.KaiNo());
    ListViewDataSet(w);
}

void JikuModuleCommand(CadIn& w) {
    w.CommandFrame("軸間をﾓｼﾞｭｰﾙに戻す", [&w] {
        const bool changed = ModuleChange(gModel.ModuleLength) == kResYes;
        w.DrawSanFlor(w.KaiNo());
        return changed;
    });
}

void WallHeightChangeCommand(CadIn& w) {
    const int16_t k = w.Member(), level = w.KaiNo();
    if (k != kind::kWall && k != kind::kInwall) return;
    if (MemberCount(k, level) == 0) {
        MsgBox(std::to_string(level) + " 階にはデータが設定されていません");
        return;
    }
    const std::string title = "壁高さ一括変更";
    bool refused = false;
    const std::optional<float> v = NumberAsk(
        "単位 m : 壁高さ増減のｱｯﾌﾟまたはﾀﾞｳﾝ(負値)を正負で入力ください。", title, refused);
    if (!v || *v == 0.0f) return;
    // A height below zero is refused as the panel refuses it.
    bool negative = false;
    EachUsedMember(k, level, [&](int32_t, const MemberRec& m) {
        negative = negative || R4(m.p2 + *v) < 0 || R4(m.p3 + *v) < 0;
    });
    if (negative) {
        MsgBox("負値 は許されません");
        return;
    }
    w.BackUpSave("");
    w.ReUndoCmdSet(title, 1);
    PairAdd(k, level, &MemberRec::p2, &MemberRec::p3, *v);
    ListViewDataSet(w);
    std::string done = "壁高さを変更しました。";
    if (k == kind::kWall) done += std::string("\r\n\r\n") + kRecalc;
    MsgBox(done);
    gModel.DataChangedState = 2;
}

void MuneLevelChangeCommand(CadIn& w, int16_t index) {
    const int16_t shown = w.KaiNo();
    if (w.Member() != kind::kMune || (index == 1 && shown == 1)) return;
    const std::string title = "棟ﾚﾍﾞﾙ一括変更";
    bool refused = false;
    const std::optional<float> v =
        NumberAsk("単位 m : 棟ﾚﾍﾞﾙのｱｯﾌﾟまたはﾀﾞｳﾝ(負値)を正負で入力ください。", title, refused);
    if (!v || *v == 0.0f) return;
    if (shown <= gModel.StoreyCount &&
        std::fabs(*v) > gModel.StoreyHeights[static_cast<size_t>(shown)]) {
        MsgBox("階高を越える変更はできません");
        return;
    }
    w.BackUpSave("");
    const int16_t first = index == 0 ? int16_t{2} : shown;
    const int16_t last = index == 0 ? static_cast<int16_t>(gModel.StoreyCount + 1) : shown;
    const float eaves = w.memberDefaults.eavesHeight;
    std::string found;
    for (int16_t level = first; level <= last; ++level) {
        float lowest = 10, highest = 0;
        bool any = false;
        EachUsedMember(kind::kMune, level, [&](int32_t, const MemberRec& m) {
            any = true;
            lowest = std::min({lowest, m.p1, m.p2});
            highest = std::max({highest, m.p1, m.p2});
        });
        // A level without ridges has no levels to check.
        if (!any) continue;
        for (float at : {lowest, highest}) {
            const std::string f = MuneLevelCheck(level, R4(at + *v), eaves, 0);
            if (!f.empty() && found.find(f) == std::string::npos) found += f;
        }
    }
    if (!found.empty()) {
        MsgBox(found + "\r\n\r\n地震屋根の範囲を階の中央で分けてください");
        return;
    }
    w.ReUndoCmdSet(title, 1);
    for (int16_t level = first; level <= last; ++level)
        PairAdd(kind::kMune, level, &MemberRec::p1, &MemberRec::p2, *v);
    ListViewDataSet(w);
    MsgBox(std::string("棟ﾚﾍﾞﾙを変更しました。\r\n\r\n") + kRecalc);
    gModel.DataChangedState = 2;
}

}  // namespace zel
