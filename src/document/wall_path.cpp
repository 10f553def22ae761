/*
 * Checks, calculates and prints the steps of the wall calculation. A caller binds its form and
 * window with CalcJobStart, asks WallCalcDataCheck whether the input allows the step, calls
 * WallCalcRun and closes with CalcJobEnd; WallCalcRun does not make the data check itself. Both
 * load the calculation contexts from the document first. Compound steps call the same entry points
 * again for their parts, with printing switched off during a nested run. The bound window reaches
 * the chapters through CalcJobWindow.
 */
#include "document/wall_path.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "common/apptype.h"
#include "common/jobmsg.h"
#include "common/mended_finding.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "document/calc_data_check.h"
#include "document/design_value_check.h"
#include "document/load_context.h"
#include "document/vqdezedado.h"
#include "horizontal/mituke_chapter.h"
#include "horizontal/mituke_model.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_input_check.h"
#include "horizontal/wind_items.h"
#include "loads/beam_checks.h"
#include "loads/calc_checks.h"
#include "loads/input_checks.h"
#include "loads/wall_checks.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "platform/platform.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"
#include "walls/vqejuryo.h"
#include "walls/vqrei46.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kErrorTitle = "エラーメッセージ";

// The form and window of the running job. The form is held as a plain pointer and not owned, so it
// has to stay alive until CalcJobEnd.
struct JobBinding {
    const void* form = nullptr;
    intptr_t window = 0;
};
// Only one binding exists, so a second start replaces the first.
JobBinding gJob;

bool Irregular() { return gModel.ZoningSetting > 0; }

// The busy pointer over the bound form for as long as the object lives.
struct Busy {
    // Takes the form bound at construction. Scopes nest, because compound steps call WallCalcRun
    // from within WallCalcRun.
    BusyPointerScope scope{gJob.form};
};

void Show(const std::string& text) { JobMsgShow(text, "", ""); }

// 1 for the application types 1 and 3, else the type.
int16_t WindType() {
    const int16_t type = CurrentAppType;
    return type == 1 || type == 3 ? int16_t{1} : type;
}

bool Types24() { return CurrentAppType == 2 || CurrentAppType == 4; }

std::string OverlapText(const std::vector<int16_t>& kinds) {
    Show("データ重複チェック中...");
    return OverlapCheck(kinds);
}

// Whether the wind gives a timber storey no force in a direction.
bool WindForceZero(const VQWind& wind, int16_t top) {
    // Storeys below the first timber one are left out, and counting never starts below 1. With a
    // first timber storey of 2 and top 3, storeys 2 and 3 are tested; if the first lies above top,
    // nothing is tested and the answer is false.
    for (int16_t k = std::max<int16_t>(gModel.FirstWoodStorey, 1); k <= top; ++k)
        if (wind.XWindP(k) == 0 || wind.YWindP(k) == 0) return true;
    return false;
}

// The checks of a step; empty when they pass.
std::string StepFindings(VQdezeDado& doc, int16_t step) {
    std::string t;
    switch (step) {
        case wallstep::kRei46:
            // Overlapping data is looked for first, and the finer checks run only when there is
            // none.
            t = OverlapText({17, 18, 4});
            if (t.empty()) {
                Show("見付面積データチェック中...");
                if (VQRei46* r = doc.Rei46()) t = r->DataCheck();
                // The hint on how to mend it is added only to a real finding, since an empty text
                // means the check passed.
                if (!t.empty()) t = Mended(t, mend::kProjectedAreas);
            }
            break;
        case wallstep::kSeismic:
            t = OverlapText({17, 18, 19, 4, 5});
            if (t.empty()) {
                Show("データチェック中...");
                t = CalcInputCheck(-1, 0);
            }
            if (t.empty() && doc.Ejuryo()) {
                const std::string w = doc.Ejuryo()->DataCheck();
                // The weight check's lines are put under an introductory line, so the user can
                // tell which calculation needs them.
                if (!w.empty()) t = std::string("地震力用重量算定には、") + kCrLf + w;
            }
            if (t.empty() && EasyMode == 0) t = EwallDataCheck();
            // Added even if earlier checks already found something, unlike the stages above, which
            // stop at the first finding.
            if (Types24()) t += MemberDataCheck(kind::kGird);
            break;
        case wallstep::kWallLength:
            Show("データチェック中...");
            // These checks are joined rather than chained, so the user sees all the findings of
            // this step at once.
            t = EwallDataCheck();
            if (doc.CalcCondition_V(0) == 1) t += PEwallDataCheck();
            if (Types24()) t += MemberDataCheck(kind::kGird);
            // The full calculation of the wall-quantity editions works the
            // wind out too: without its data it stops as the report does,
            // rather than printing ratios over a wind force of 0.
            if (!Types24() && EasyMode == 0 && doc.Rei46() && doc.Rei46()->MitukeCalcFlag() == 0 &&
                (!doc.Wind() || doc.Wind()->WindDataCount() == 0))
                t += std::string("風圧力算定ﾃﾞｰﾀが設定されていない。") + kCrLf + kWindDataMend +
                     kCrLf;
            break;
        case wallstep::kDiaphragm:
            t = OverlapText({17, 18, 19, 4, 5});
            if (t.empty()) {
                Show("データチェック中...");
                t = CalcInputCheck(0, 0);
            }
            if (t.empty() && doc.CalcCondition_Horizon() != 0) {
                Show("水平構面データチェック中...");
                t = HorizonDataCheck();
            }
            break;
        case wallstep::kWallRatio: {
            t = OverlapText({17, 18, 4});
            if (t.empty()) {
                Show("令用データチェック中...");
                std::string discarded;
                VQEJiku* j = doc.VIVozorud();
                // A marker, not a message: WallCalcDataCheck turns it into a refusal without
                // showing any text.
                if (j && j->Rei46Check(discarded, 0) == 1) return "\x01";
            }
            break;
        }
        case wallstep::kColmHardware:
            Show("データチェック中...");
            t = MemberDataCheck(kind::kColm) + MemberDataCheck(kind::kGird) + EwallDataCheck();
            break;
        default:
            break;
    }
    return t;
}

}  // namespace

void CalcJobStart(const void* form, intptr_t window, std::shared_ptr<ProgressTarget> target) {
    gJob.form = form;
    gJob.window = window;
    JobMsgStart(std::move(target));
}

// Ends the binding made by CalcJobStart; from then on CalcJobWindow gives 0 and the busy pointer
// has no form.
void CalcJobEnd() {
    gJob.form = nullptr;
    JobMsgEnd();
    gJob.window = 0;
}

intptr_t CalcJobWindow() { return gJob.window; }

// Returns 1 if the step may run and 0 if not. Compound steps are reduced to their simple ones,
// each of which shows its own findings.
int16_t WallCalcDataCheck(int16_t step) {
    if (Irregular() && gModel.ZoneRecordCount <= 0) {
        ErrNgMsg(home::kRun, "不整形指定でｿﾞｰﾝﾃﾞｰﾀがない");
        return 0;
    }
    VQdezeDado* doc = Document();
    if (!doc) return 0;
    switch (step) {
        case wallstep::kRei46Zone:
            return WallCalcDataCheck(wallstep::kRei46);
        case wallstep::kWallZone:
            // Stops at the first step that fails, so the user gets one set of findings at a time.
            for (int16_t s : {wallstep::kSeismic, wallstep::kDiaphragm, wallstep::kWallLength})
                if (WallCalcDataCheck(s) != 1) return 0;
            return 1;
        case wallstep::kRei46AndWallZone:
            return WallCalcDataCheck(wallstep::kRei46) == 1 &&
                           WallCalcDataCheck(wallstep::kWallZone) == 1
                       ? 1
                       : 0;
        default:
            break;
    }
    std::string text;
    {
        // The inner block ends the busy pointer before a message is shown.
        Busy busy;
        // Has to precede the checks, many of which take no document and work on the loaded
        // contexts.
        LoadContextsFromDocument(*doc);
        // A value no dialog would take stops every step by name.
        text = DesignValueCheckText(*doc);
        if (text.empty()) text = StepFindings(*doc, step);
    }
    if (text == "\x01") return 0;  // the wall-ratio check refused
    if (text.empty()) {
        // Notices do not block the step, so they are told only once nothing else stops it.
        DesignValueNoticesTell(*doc);
        return 1;
    }
    ErrNgMsg(home::kRun, text);
    return 0;
}

namespace {

// The calculations of a step: false when one failed.
bool StepRun(VQdezeDado& doc, int16_t step, const std::string& title) {
    const int16_t type = CurrentAppType;
    VQEJiku* walls = doc.VIVozorud();
    VQRei46* rei = doc.Rei46();
    VQEjuryo* weights = doc.Ejuryo();
    VQEarthP* earth = doc.EarthP();
    VQWind* wind = doc.Wind();
    // At most three storeys are looked at: a project of 4 gives 3, one of 2 gives 2.
    const int16_t top = std::min<int16_t>(gModel.StoreyCount, 3);
    auto mituke = [&](bool when) {
        if (!when) return;
        Show("見付図データの作成中...");
        MitukeModelMake();
    };
    auto weightsRun = [&](int16_t zoneCut) {
        Show("地震用重量計算中...");
        // Only a status of 1 is a failure here; a missing weight object fails too.
        return weights && weights->Calc(zoneCut) != 1;
    };
    auto earthRun = [&] {
        Show("地震力計算中...");
        return earth && earth->Calc(1, 1) == 0;
    };
    // A print flag of 0 for nested runs. They then calculate without printing, and the outer run
    // prints the one chapter of the compound step.
    int16_t none = 0;
    switch (step) {
        case wallstep::kRei46:
            mituke((rei && rei->MitukeZuFlag() != 0) || doc.CalcCondition_Hensin(3) > 0);
            if (Irregular() || EasyMode == 0) {
                // Existing wall lines are reused; they are worked out here only if there are none
                // yet.
                if (walls && walls->EWallLineCount() == 0) walls->Calc(type, -1, 1);
                if (WindItemCount() > 0) {
                    Show("風圧力計算中...");
                    // A Gx of 0 at the top storey is taken as wind not yet calculated.
                    // WindForceCalc signals failure with an empty text, so a non-empty result is
                    // the good case.
                    if (wind && wind->Gx(top) == 0 && WindForceCalc(WindType()).empty())
                        return false;
                }
                Show("地震用重量計算中...");
                // Called with 1 here, where the other steps pass 0, and any status but 0 stops the
                // step.
                if (weights && weights->Calc(1) != 0) {
                    ErrNgMended(home::kSeismicWeights, "令地震偏心計算のための重量計算でエラー",
                                mend::kWallsFirst);
                    return false;
                }
            }
            Show("令46計算中...");
            return rei && rei->Calc(-1, false) != 1;
        case wallstep::kSeismic:
            // Weights, wall lines and earthquake forces run in this order, and a failure ends the
            // step so that no later stage works on incomplete results.
            if (!weightsRun(0)) return false;
            Show("壁線再計算中...");
            if (!walls || walls->Calc(type, 0, 1) < 0) return false;
            return earthRun();
        case wallstep::kWallLength:
            if (EasyMode != 0) {
                Show("耐力壁長計算中...");
                // The easy mode ends here with the wall lines alone: no weights, wind or
                // earthquake forces are calculated.
                return walls && walls->Calc(type, 0, 0) >= 0;
            }
            mituke((rei && rei->MitukeZuFlag() != 0) || doc.CalcCondition_Hensin(1) > 0);
            if (!weightsRun(0)) return false;
            if (!walls || walls->Calc(type, 0, 1) < 0) return false;
            if (WindItemCount() > 0) {
                Show("風圧力計算中...");
                // For irregular plans the wind is calculated again even if Gx is already set;
                // regular plans reuse the value they have.
                if (wind && (wind->Gx(top) == 0 || Irregular()) &&
                    WindForceCalc(WindType()).empty())
                    return false;
                // A storey the wind gives no force (told with its mend) is
                // no check passed: the step stops before its chapter.
                if (wind && !Irregular() && WindForceZero(*wind, top)) return false;
            }
            return earthRun();
        case wallstep::kDiaphragm:
            if (!weightsRun(0)) return false;
            Show("風圧力計算中...");
            // Always asks for type 2, whatever the application type, unlike the other steps, which
            // pass WindType.
            if (WindForceCalc(2).empty()) {
                ErrNgMended(home::kWindForces, "風圧力計算でエラー", mend::kWallsFirst);
                return false;
            }
            Show("耐力壁長計算中...");
            if (!walls || walls->Calc(type, 0, 1) < 0) {
                ErrNgMended(home::kWallLengths, "耐力壁長計算でエラー", mend::kWallsFirst);
                return false;
            }
            // Hands the wall lines over to the diaphragm, so it must follow their calculation and
            // precede RunCalcSteps.
            walls->SetToHorizon(2);
            // Only for a condition of 0; the diaphragm chapter stops after its layout figure in
            // the other cases.
            if (doc.CalcCondition_Horizon() == 0) {
                RunCalcSteps(doc);
                mituke(rei && (rei->MitukeZuFlag() == 1 || rei->MitukeZoneFlag() == 1));
                doc.CalcCondition_H(1);
            }
            return true;
        case wallstep::kWeights:
            return weightsRun(0);
        case wallstep::kRei46Zone:
            WallCalcRun(wallstep::kRei46, none, title);
            return true;
        case wallstep::kWallZone:
            WallCalcRun(wallstep::kDiaphragm, none, title);
            return true;
        case wallstep::kWallRatio:
            Show("壁率比計算中...");
            if (walls) walls->KaberituCalc();
            return true;
        case wallstep::kColmHardware: {
            Show("柱金物計算中...");
            std::string text;
            // Passes only on a result of 0. The text is required by the call but not shown.
            return walls && walls->Rei46Check(text, 0) == 0;
        }
        case wallstep::kRei46AndWallZone:
            // Compared with 0 because a nested run that succeeds without printing gives -1.
            return WallCalcRun(wallstep::kRei46, none, title) != 0 &&
                   WallCalcRun(wallstep::kDiaphragm, none, title) != 0;
        default:
            return true;
    }
}

}  // namespace

// Returns the page reached after printing, -1 if the step was calculated with printing off, and 0
// if there is no document, a calculation failed or an exception was caught.
int16_t WallCalcRun(int16_t step, int16_t& printFlag, const std::string& title) {
    VQdezeDado* doc = Document();
    if (!doc) return 0;
    int16_t result = 0;
    try {
        Busy busy;
        LoadContextsFromDocument(*doc);
        if (!StepRun(*doc, step, title)) return 0;
        // Tested after the calculation, so the results are in the document's objects even when
        // nothing is printed.
        if (printFlag < 1) return -1;
        result = WallCalcPrint(step, title);
    } catch (const std::exception& e) {
        // The exception stops here and result is still 0, so the caller sees an ordinary failure.
        ErrFatalMsg(home::kRun, std::string("WallCalcRun : ") + e.what(), kErrorTitle);
    }
    return result;
}

}  // namespace zel
