/*
 * Decides before the print dialog opens which report the project's input supports, asks the user
 * when only a reduced one is possible, and hands the resulting print type to the dialog.
 * PrintDataCheck drives this: it reads the findings through the functions of PrintDataSources, has
 * PrintDataMode grade them for the allowable-stress types, and calls the target's functions once
 * nothing refuses the print. ProjectPrintDataSources binds those functions to the open document
 * and gModel, which they read when called, not when bound.
 */
#include "report/print_data_check.h"

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/jobmsg.h"
#include "document/vqdezedado.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_input_check.h"
#include "loads/calc_checks.h"
#include "loads/input_checks.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "walls/vqbendwall.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

constexpr const char* kTitle = "印刷";
constexpr const char* kCrLf = "\r\n";
constexpr int16_t kFloorRigidity = 25;

int16_t Refuse() {
    JobMsgEnd();
    return 0;
}

}  // namespace

PrintDataSources ProjectPrintDataSources() {
    PrintDataSources in;
    in.areaErrors = [] { return CollectCalcErrors(); };
    in.inputCheck = [](int16_t scope) { return CalcInputCheck(scope, 0); };
    in.windDataCount = []() -> int16_t {
        const VQdezeDado* doc = Document();
        // No document or no wind part counts as no wind data, which PrintDataMode grades as 0.
        return doc && doc->Wind() ? doc->Wind()->WindDataCount() : int16_t{0};
    };
    in.floorRigidityCheck = [] { return MemberDataCheck(kFloorRigidity); };
    in.bendDataCheck = []() -> int16_t {
        const VQdezeDado* doc = Document();
        // A missing wall part answers 1 and so does not block the print: PrintDataCheck refuses at
        // 0 or below.
        return doc && doc->BendWall() ? doc->BendWall()->BendDataCheck() : int16_t{1};
    };
    in.projectedAreas = []() -> float {
        const VQdezeDado* doc = Document();
        const VQRei46* rei = doc ? doc->Rei46() : nullptr;
        // As a product it is 0 as soon as one direction has no area, so a single comparison with 0
        // covers X and Y.
        return rei ? rei->ReiWax_ZH(1) * rei->ReiWay_ZH(1) : 0.0f;
    };
    in.storeys = [] { return gModel.StoreyCount; };
    in.gableWalls = [] { return GableWallCheck(); };
    return in;
}

// The tests run from the fullest report down and stop at the first that decides. An empty full
// check gives 1 without asking for the rest; a failing wall-quantity check or absent wind data
// gives 0 even when the floor-rigidity data is in order.
int16_t PrintDataMode(const PrintDataSources& in, std::string& fullCheck) {
    fullCheck = in.inputCheck(0);
    if (fullCheck.empty()) return 1;
    if (!in.inputCheck(1).empty()) return 0;
    if (in.windDataCount() == 0) return 0;
    if (!in.floorRigidityCheck().empty()) return 2;
    return in.storeys() >= 3 ? int16_t{4} : int16_t{3};
}

int16_t PrintDataCheck(std::shared_ptr<ProgressTarget> progress,
                       const PrintDataCheckTarget& target, const PrintDataSources& in) {
    // Area mismatches stay in the collector for the caller to show.
    if (!in.areaErrors().empty()) return 0;
    // Projected areas stored without a gable triangle would be printed as
    // they are: refused as the projected-area commands refuse them.
    if (CurrentAppType >= 1 && CurrentAppType <= 4 && in.gableWalls) {
        const std::string gable = in.gableWalls();
        if (!gable.empty()) {
            MsgBox(gable, kExclamation, kTitle);
            return Refuse();
        }
    }
    int16_t printType = 0;
    switch (CurrentAppType) {
        case 1:
        case 3: {
            if (in.projectedAreas() == 0) {
                MsgBox("令46の見付面積ﾃﾞｰﾀが整っていません。", kExclamation, kTitle);
                return Refuse();
            }
            printType = CurrentAppType;
            break;
        }
        case 2:
        case 4: {
            JobMsgStart(std::move(progress));
            JobMsgShow("ﾃﾞｰﾀﾁｪｯｸ中...", "", "");
            std::string full;
            const int16_t mode = PrintDataMode(in, full);
            // Asked after the grading but before the questions, so unusable wall data ends the
            // check even in mode 1.
            if (in.bendDataCheck() <= 0) return Refuse();
            bool yes = true;
            if (mode != 1) {
                std::string q = "一貫計算に必要なﾃﾞｰﾀが整っていません。";
                if (mode == 3 || mode == 4) q += std::string(kCrLf) + kCrLf + "壁量検討は、可能です。";
                q += std::string(kCrLf) + kCrLf + "ﾃﾞｰﾀﾁｪｯｸの詳細を表示しますか";
                if (MsgBox(q, kExclamation | kYesNo, kTitle) == kResYes)
                    AnsShow("印刷ﾃﾞｰﾀﾁｪｯｸ", full);
                // From three storeys up only the wall-quantity print can be offered, so modes 0
                // and 2 are refused here. Mode 3 cannot occur in this branch, nor mode 4 in those
                // below.
                if (in.storeys() >= 3) {
                    if (mode != 4) return Refuse();
                    if (MsgBox("印刷を実行しますか？", kExclamation | kYesNo, kTitle) != kResYes)
                        return Refuse();
                } else if (mode == 2) {
                    const std::string ask = std::string("VEDODIZAの検討印刷とする場合：「はい」") +
                                            kCrLf + "印刷しない場合：「いいえ」";
                    if (MsgBox(ask, kYesNo, kTitle) != kResYes) return Refuse();
                } else if (mode == 3) {
                    const std::string ask = std::string("VEDODIZAの検討印刷とする場合：「はい」") +
                                            kCrLf + "Q-WOODの壁量検討印刷とする場合：「いいえ」" +
                                            kCrLf + "印刷しない場合：「ｷｬﾝｾﾙ」";
                    const int answer = MsgBox(ask, kYesNoCancel, kTitle);
                    if (answer != kResYes && answer != kResNo) return Refuse();
                    // "No" is a choice of its own here, not a refusal: it selects the
                    // wall-quantity print, type -4 below, while "yes" selects the conventional
                    // type 1.
                    yes = answer == kResYes;
                } else {
                    return Refuse();
                }
            }
            JobMsgShow("ﾌﾟﾘﾝﾄ準備中...", "", "");
            switch (mode) {
                case 1: printType = 4; break;
                case 2: printType = 1; break;
                case 3: printType = yes ? int16_t{1} : int16_t{-4}; break;
                // Mode 4 is the one left for this label, since mode 0 has been refused above.
                default: printType = -4; break;
            }
            break;
        }
        default:
            return Refuse();
    }
    // The order counts: the dialog must be loaded before it can take a type, and its chapter list
    // is built from that type.
    if (target.dialogLoad) target.dialogLoad();
    if (target.printJobType) target.printJobType(printType);
    JobMsgEnd();
    if (target.printListSet) target.printListSet();
    if (target.saveTimerOff) target.saveTimerOff();
    return 1;
}

}  // namespace zel
