// The report print of the file menu with the checks before its dialog, the
// printer items, and the single previews of the menu "印刷(&P)".
#include <exception>
#include <optional>

#include "common/answer_window.h"
#include "common/apptype.h"
#include "common/datatag.h"
#include "common/jobmsg.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "document/calc_data_check.h"
#include "document/design_value_check.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/calc_frame.h"
#include "loads/finish_checks.h"
#include "loads/input_checks.h"
#include "loads/support_checks.h"
#include "loads/wall_checks.h"
#include "model/extents.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zone_assign.h"
#include "platform/platform.h"
#include "print/vq_print.h"
#include "project/vqgene.h"
#include "report/figures/plan_figure.h"
#include "report/general_chapter.h"
#include "report/jikugumi.h"
#include "report/jikuryoku_out.h"
#include "report/open_print_job.h"
#include "report/print_data_check.h"
#include "walls/vqbendwall.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kPrintDataCheck = "印刷ﾃﾞｰﾀﾁｪｯｸ";

// Without a document the switches keep the defaults of SupportCheckSwitches.
SupportCheckSwitches Switches(VQdezeDado* doc) {
    SupportCheckSwitches s;
    if (!doc) return s;
    VQdezeDado& d = *doc;
    s.mix1FOut = d.Mix1FOut();
    s.conditionV4 = d.CalcCondition_V(4);
    s.zaiFuseZuOut = d.ZaiFuseZuOut();
    s.zaiJikuGumiOut = d.ZaiJikuGumiOut();
    return s;
}

}  // namespace

// Index 1 prints the report, 3 opens the print conditions, 4 the printer settings. The report
// passes a chain of checks, each of which ends the command with its own message, before the form
// is built and the print dialog opens.
void CadIn::mnuFilePrint_Click(int16_t index) {
    CrossOffMode(0);
    // Set up outside the try block, so the cross-hair mode comes back on each return and after an
    // error message too.
    AtExit end([this] { CrossOffMode(1); });
    try {
        if (index == 3) {
            if (dialogs.printConditions) dialogs.printConditions(3);
            return;
        }
        if (index == 4) {
            if (!ReportPrintEngineIf()) return;
            if (dialogs.printer) dialogs.printer();
            // The dialog may have chosen another printer, whose name the captions carry.
            PrinterCaptionsSet();
            return;
        }
        if (index != 1) return;
        Busy(true);
        AtExit idle([this] {
            ui.ControlText("txtMsg", "");
            Busy(false);
        });
        const std::string caption = ui.Menu("mnuFilePrint(1)").caption;
        if (gModel.ZoningSetting != 0) {
            ui.ControlText("txtMsg", "ゾーン区分確認中...");
            // Two conditions must hold for a plan with zones: the check must not fail, and
            // zoneMatagari_ must be 1 afterwards. The first ends without a further message here,
            // the second tells the user what to do.
            if (ZoneCheckBeforeCalc(caption) == 0) return;
            if (zoneMatagari_ != 1) {
                // Not quietly: the print needs a confirmed zone division.
                MsgBox("ゾーン区画確認をして「設定終了」のあと、再度 ( " + TitleCut(caption) +
                       " ) を実行ください");
                return;
            }
        }
        CheckContextsFill();
        std::string t = EwallBairituCheck();
        if (!t.empty()) {
            AnsShow("壁倍率7.0超のチェック", t);
            return;
        }
        // A yes ends the command here; any other answer goes on to the data checks.
        if (CalcDataConfirm() == kResYes) return;
        t = MemberDataCheck(0);
        if (!t.empty()) {
            AnsShow(kPrintDataCheck, t);
            return;
        }
        // The checks up to the print dialog take the values once; the
        // print's own run checks them again after the dialog.
        std::optional<DesignValueRun> valuesChecked(std::in_place);
        // Only 1 lets the print go on. Any other result ends it, with the findings shown when
        // there are any.
        if (CalcDataCheck(t, 1) != 1) {
            if (!t.empty()) AnsShow(kPrintDataCheck, t);
            return;
        }
        // Zone calculation is switched off and the top storey put back to the full count, so the
        // form is built for the whole building whatever ran before.
        gModel.ZoneCalcOn = 0;
        gModel.CurrentZone = 0;
        gModel.TopStorey = gModel.StoreyCount;
        ui.ControlText("txtMsg", "データソート中...");
        MemberSort(0, 0);
        YaneMemCount();
        ErrJobStart();
        // Declared after the start, so the error job is ended on each way out, also when
        // PrintFormBuild throws.
        AtExit collector([] { ErrJobEnd(); });
        ui.ControlText("txtMsg", "データチェック中...");
        std::string text;
        const bool built = PrintFormBuild(text) == 1;
        // The shared run of checked values ends before the dialog opens, whether or not the form
        // was built. On an earlier return or an exception the optional ends it by itself.
        valuesChecked.reset();
        if (built) {
            ui.ControlText("txtMsg", "バックアップファイル作成中...");
            // The backup is made only once the form is built, and before the dialog gives control
            // back to the user.
            BackUpSave("");
            const int16_t easy = EasyMode;
            ui.ControlText("txtMsg", "");
            // The wait state is lifted while the dialog waits for the user and taken up again
            // after it, so the idle guard above still has a state to end.
            Busy(false);
            if (dialogs.reportPrint) dialogs.reportPrint(printJobType_);
            Busy(true);
            // The dialog can change EasyMode; the menu is rebuilt only if it did.
            if (EasyMode != easy) MenuVisibleSet();
            PrinterCaptionsSet();
        } else if (!text.empty()) {
            AnsShow("データチェック", text);
        }
    } catch (const std::exception& e) {
        // The guards inside the try block have already run here, so the wait state and the error
        // job are over before the message appears.
        ErrFatalMsg(home::kRun, RunErrorText(e.what()), "");
    } catch (...) {
        ErrFatalMsg(home::kRun, RunErrorText(nullptr), "");
    }
}

void CadIn::PrinterCaptionsSet() {
    const VqPrint* engine = ReportPrintEngineIf();
    // Without an engine or a printer name, the tooltip and caption stay as they are.
    if (!engine || engine->Printer().empty()) return;
    const std::string printer = engine->Printer();
    ui.ButtonTooltip(UiBar::kToolbar1, "print", "一貫印刷(" + printer + ")");
    ui.MenuCaption("mnuFilePrint(4)", "プリンターの設定 ( " + printer + " )");
}

// Returns 1 when the form is ready. On 0 the findings of the checks made here are in messages; a
// refusal by PrintDataCheck leaves messages untouched, so the caller shows nothing more.
int16_t CadIn::PrintFormBuild(std::string& messages) {
    // Takes away an answer window left open by an earlier check, on each way out.
    AtExit unload([] {
        if (Answers().IsLoaded()) Answers().Unload();
    });
    CheckContextsFill();
    std::string m = EwallDataCheck();
    if (StressType()) {
        VQBendWall* bend = Document() ? Document()->BendWall() : nullptr;
        // BendWallInit must come before BendEwallSet. A negative result stops the build at once,
        // with whatever EwallDataCheck had found.
        if (bend) bend->BendWallInit();
        if (bend && bend->BendEwallSet() < 0) {
            messages = m;
            return 0;
        }
    }
    // The calculation data is checked only when the wall check found nothing, so its findings do
    // not mix with those of the walls.
    if (m.empty()) {
        if (CalcDataCheck(m, 1) == 1) {
            ui.ControlText("txtMsg", "プリントフォーム作成中...");
            // PrintDataCheck reaches the window only through these callbacks. The job type it
            // reports is kept in printJobType_, which mnuFilePrint_Click then hands to the print
            // dialog.
            PrintDataCheckTarget target;
            target.dialogLoad = [this] {
                if (dialogs.reportDialogLoad) dialogs.reportDialogLoad();
            };
            target.printJobType = [this](int16_t type) { printJobType_ = type; };
            target.saveTimerOff = [this] { saveTimer_->SetEnabled(false); };
            return PrintDataCheck(MessageTarget(), target) == 1 ? int16_t{1} : int16_t{0};
        }
    }
    messages = m;
    return 0;
}

void CadIn::GeneralItemsPreview() {
    Busy(true);
    JobMsgStart(MessageTarget());
    // One guard ends the message window, the error job and the wait state together, also when
    // OpenPrintJob refuses.
    AtExit end([this] {
        JobMsgEnd();
        ErrJobEnd();
        Busy(false);
    });
    ErrJobStart();
    ErrCollector()->SetCaption("エラーメッセージ");
    // Application type 5 is handled as 4 here, so it gets the plan figure after the general items.
    const int16_t type = CurrentAppType == 5 ? int16_t{4} : CurrentAppType;
    try {
        if ((type == 1 || type == 3) && EasyMode == 0) {
            CheckContextsFill();
            const std::string m = FinishDataCheck(1);
            // Findings are reported but do not stop the preview.
            if (!m.empty()) ErrNgMsg(home::kRun, m);
        }
        JobMsgShow("印刷中・・・", "", "");
        PrintMode mode = 9;
        int16_t first = 1;
        std::string printer;
        // A result above 10 means no job was opened, so nothing is printed.
        if (OpenPrintJob(-1, 0, "一般事項", "", 9, mode, first, printer) > 10) return;
        int16_t start = 1;
        PrintGeneralAlone(start, 0);
        if (type == 2 || type == 4) PrintPlanFigure(start, 0, "略伏図", 1, 0);
    } catch (const std::exception& e) {
        ErrFatalMsg(home::kRun, RunErrorText(e.what()), "");
    }
}

namespace {
// An axial-force output as a job of its own.
void Axial(int16_t index) {
    int16_t start = -1;
    std::string title;
    JikuryokuOut(index, start, 0, title);
}
}  // namespace

// Shows one report part by its menu index. Indexes 0 and 4 check the zones first; index 0 then
// goes its own way through GeneralItemsPreview, and the others share the checks and the message
// window below. An index without a case prints nothing.
void CadIn::PreviewOut(int16_t index) {
    gModel.ZoneCalcOn = 0;
    gModel.TopStorey = gModel.StoreyCount;
    try {
        if (index == 0 || index == 4) {
            if (gModel.ZoningSetting >= 2) ZoneLevelTableSet();
            // The check runs with zoneMatagari_ at 1. The guard lives only in this block, so the
            // former value is back before anything is printed.
            const int16_t kept = zoneMatagari_;
            AtExit restore([this, kept] { zoneMatagari_ = kept; });
            zoneMatagari_ = 1;
            // A failed zone check does not forbid the preview: the user is asked, and any answer
            // but yes ends it.
            if (ZoneCheckBeforeCalc(index == 0 ? "一般事項" : "略軸組図") == 0 &&
                MsgBox("かまわず続行しますか？", kYesNo + kCritical) != kResYes)
                return;
        }
        if (index == 0) {
            // GeneralItemsPreview opens its own message window and error job, so this must return
            // before those below are started.
            GeneralItemsPreview();
            return;
        }
    } catch (...) {
        return;
    }
    VQdezeDado* doc = Document();
    Busy(true);
    JobMsgStart(MessageTarget());
    AtExit end([this] {
        JobMsgEnd();
        ErrJobEnd();
        Busy(false);
    });
    JobMsgShow("印刷中・・・", "", "");
    // The mark is set only when the dialog load answers true and the document has its Gene object.
    if (dialogs.reportDialogLoad && dialogs.reportDialogLoad() && doc && doc->Gene())
        ReportPrintEngine().SetRogoMark(doc->Gene()->Rogo());
    ErrJobStart();
    try {
        ErrCollector()->SetCaption("エラーメッセージ");
        CheckContextsFill();
        const SupportCheckSwitches sw = Switches(doc);
        std::string t = EwallGirdEffectCheck() + GirdDataCheck(sw) + EwallDataCheck();
        // The column check is added only when the document's ZaiFuseZuOut is above 0.
        if (doc && doc->ZaiFuseZuOut() > 0) t += ColmDataCheck(sw);
        if (!t.empty()) {
            // Shown at once; the preview goes on.
            ErrNgMsg(home::kRun, t);
            // Ending the job and starting it again separates these findings from the errors of the
            // output that follows.
            ErrJobEnd();
            ErrJobStart();
        }
        int16_t ax = 0, ay = 0;
        PlanExtentCalc(ax, ay);
        switch (index) {
            case 1:
                // The floor calculation runs before the axial-force output when the document has
                // the object for it.
                if (doc && doc->VIVozorud()) doc->VIVozorud()->YukaCalc(0);
                Axial(1);
                break;
            case 2:
                Axial(4);
                break;
            case 3:
                PrintPlanFigure(-1, 0, "略伏図", 1, 0);
                break;
            case 4: {
                int16_t start = -1;
                JikuGumi().PrintJikugumiZu(start, 0, "", 0, "");
                break;
            }
            case 6: {
                const int answer =
                    MsgBox(std::string("鉛直内訳出力条件による出力のとき　「はい」") + kCrLf +
                               "全荷重出力のとき　「いいえ」",
                           kYesNoCancel, "出力種別");
                // Yes and no choose the output with 2 or -2; cancel matches neither and prints
                // nothing.
                if (answer == kResYes) Axial(2);
                if (answer == kResNo) Axial(-2);
                break;
            }
            case 7:
                Axial(-5);
                break;
            case 8:
                PrintPlanFigure(-1, 0, "柱番号図", 9, 0);
                break;
            case 9:
                PrintPlanFigure(-1, 0, "柱番号図", 18, 0);
                break;
            case 10:
                PrintPlanFigure(-1, 0, "梁番号図", 19, 0);
                break;
            case 11:
                Axial(6);
                break;
            case 12:
                PrintPlanFigure(-1, 0, "水平構面配置図", 5, 0);
                break;
            case 13:
                PrintPlanFigure(-1, 0, "ゾーン区画図", -1, 1);
                break;
            case 14:
                PrintPlanFigure(-1, 0, "基礎伏図", -2, 1);
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        ErrFatalMsg(home::kRun, RunErrorText(e.what()), "");
    } catch (...) {
        ErrFatalMsg(home::kRun, RunErrorText(nullptr), "");
    }
}

}  // namespace zel
