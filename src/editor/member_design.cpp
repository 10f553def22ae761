// The step-wise wall calculations of the menu "計算(&C)" (Article 46,
// seismic force, wall lengths, walls on beams, diaphragms) and the gate in
// front of the member-design dialogs of "部材計算(&M)".
#include <exception>

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/jobmsg.h"
#include "common/print_job_state.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "document/design_value_check.h"
#include "document/vqdezedado.h"
#include "document/wall_path.h"
#include "editor/cadin.h"
#include "editor/calc_frame.h"
#include "foundation/vqkiso.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/wind_input_check.h"
#include "loads/beam_checks.h"
#include "loads/calc_checks.h"
#include "loads/derived_values.h"
#include "loads/input_checks.h"
#include "loads/wall_checks.h"
#include "members/vqbeam.h"
#include "model/extents.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "print/mvqprint.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"
#include "walls/vqbendwall.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kStopConfirm = "中止確認";

// Counts lines separated by CR LF; a closing CR LF adds no extra line. "a\r\nb\r\n" gives 2 and an
// empty text 0.
int32_t LineCount(const std::string& text) {
    int32_t n = 0;
    for (size_t p = 0; p < text.size();) {
        const size_t e = text.find("\r\n", p);
        ++n;
        if (e == std::string::npos) break;
        p = e + 2;
    }
    return n;
}

// "中止" gives 0, "継続" 1.
int16_t StopConfirm(const std::string& text) {
    // The stop button sits in the "yes" place, so only kResNo means continue; any other result
    // counts as stop.
    return InfoYesNoBox(text, 2, kStopConfirm, "中止", "継続") == kResNo ? int16_t{1} : int16_t{0};
}

bool WallCheckPasses(int16_t step) { return WallCalcDataCheck(step) == 1; }

int16_t WallRun(int16_t step, const std::string& title) {
    int16_t print = 1;
    return WallCalcRun(step, print, title);
}

}  // namespace

// The order of the titles must match the cases in MemberCalcPreCheck, as both use the same menu
// index. Outside 0 to 7 the title is empty.
std::string MemberDesignTitle(int16_t index) {
    static const char* const kTitles[] = {"柱の算定",   "梁の算定",     "根太の算定", "垂木の算定",
                                          "母屋の算定", "柱金物の算定", "基礎の算定", "土台の算定"};
    return index >= 0 && index <= 7 ? kTitles[index] : "";
}

// Runs one wall calculation: input checks, print job, backup, then the step of the menu item.
// Items 0, 1, 2 and 5 become steps 1, 2, 3 and 4; item 4 keeps step 0 and goes to BendWallCommand
// instead. Once the error and message jobs are started, an early exit has to go through
// CalcSubAbort, which ends them and releases the window.
void CadIn::mnuCalcSub_Click(int16_t index) {
    CrossOffMode(0);
    Busy(true);
    ui.ControlText("txtMsg", "データチェック中...");
    const int16_t zoning = gModel.ZoningSetting;
    gModel.ZoneCalcOn = 0;
    gModel.CurrentZone = 0;
    ErrJobStart();
    JobMsgStart(MessageTarget());
    // Turns the save timer on again however the command ends, including the early returns.
    AtExit timer([this] { saveTimer_->SetEnabled(true); });
    // A check that only reads the project leaves it unchanged.
    const StoredMark before = StoredMarkTake();
    // The guard refers to the mark, so the mark must be declared before it. Guards run in reverse
    // order of declaration: the mark is settled first, then the timer starts.
    AtExit settle([this, &before] { StoredMarkSettle(before); });
    // Declared outside the try block so that the handlers also know whether there is a print job
    // to drop.
    bool jobOpen = false;
    try {
        MemberSort(0, 0);
        CheckContextsFill();
        std::string t = EwallBairituCheck();
        if (!t.empty()) {
            AnsShow("壁倍率7.0超のチェック", t);
            return CalcSubAbort(zoning, jobOpen);
        }
        if (StressType()) {
            t = MemberDataCheck(0);
            if (!t.empty()) {
                AnsShow("データチェック", t);
                return CalcSubAbort(zoning, jobOpen);
            }
        }
        // Here "yes" is the answer that stops the command. The printer is looked at only if the
        // user did not stop.
        if (CalcDataConfirm() == kResYes || CheckPrinter("") != 0)
            return CalcSubAbort(zoning, jobOpen);

        const std::string title = TitleCut(ui.Menu(MenuName("mnuCalcSub", index)).caption);
        PrintMode mode = 0;
        int16_t first = 1;
        std::string printer;
        // A result above 10 is a failure. jobOpen is still false then, so the abort leaves
        // CalcJobEnd and PrintJobDrop out.
        if (OpenPrintJob(-1, 0, title, "ＭＳ 明朝", 10, mode, first, printer) > 10) {
            ErrNgMsg(home::kRun, "プレビューの初期化に失敗");
            return CalcSubAbort(zoning, jobOpen);
        }
        jobOpen = true;
        std::string runTitle = title;
        if (zoning != 0) {
            const size_t p = runTitle.find("検討");
            // Only the first occurrence is replaced: "耐力壁の検討" becomes "耐力壁の全体検討". The print job
            // has already been opened with the unchanged title.
            if (p != std::string::npos) runTitle.replace(p, std::string("検討").size(), "全体検討");
        }
        gModel.ZoneCalcOn = 0;
        gModel.CurrentZone = 0;
        gModel.TopStorey = gModel.StoreyCount;
        YaneMemCount();
        CalcJobStart(this, 0, MessageTarget());
        if (StressType()) {
            t = GirdWoodNoCheck();
            if (!t.empty()) {
                ErrNgMsg(home::kRun, t);
                return CalcSubAbort(zoning, jobOpen);
            }
        }
        saveTimer_->SetEnabled(false);
        // Item 4 is left out because BendWallCommand makes its own backup just before its dialog
        // opens.
        if (index != 4) BackUpSave("");
        ui.ControlText("txtMsg", "");

        VQdezeDado* doc = Document();
        int16_t step = 0;
        switch (index) {
            case 0: {
                // The question appears only when the document is set to omit this check; "no" is
                // the default button.
                if (doc && doc->Gene() && doc->Gene()->Rei46Out() == 1 &&
                    MsgBox(std::string("令46検討は省略設定されています") + kCrLf + kCrLf +
                               "計算を行いますか？" + kCrLf,
                           kYesNo + kInformation + kDefaultButton2, "令46の計算") != kResYes)
                    return CalcSubAbort(zoning, jobOpen);
                const VQRei46* rei = doc ? doc->Rei46() : nullptr;
                if (rei && rei->MitukeZuFlag() != 0) {
                    int16_t status = 0;
                    const std::string text = WindInputCheck(status);
                    // A text with status 0 is a warning that the user may override, as long as the
                    // data-check menu item 9 is not ticked. In all other cases a text is shown and
                    // ends the command; an empty text lets it go on.
                    if (status == 0 && !ui.Menu("mnuToolsDataCheck(9)").checked && !text.empty()) {
                        if (MsgBox(text + kCrLf + "計算を行いますか？",
                                   kYesNo + kInformation + kDefaultButton2,
                                   "令46の計算") != kResYes)
                            return CalcSubAbort(zoning, jobOpen);
                    } else if (!text.empty()) {
                        MsgBox(text);
                        return CalcSubAbort(zoning, jobOpen);
                    }
                }
                gModel.ZoneCalcOn = 0;
                gModel.CurrentZone = 0;
                gModel.TopStorey = gModel.StoreyCount;
                step = 1;
                break;
            }
            case 1:
                if (EasyMode == 1) {
                    if (MsgBox("非精算モードですが地震力の計算を行いますか？",
                               kYesNo + kInformation) != kResYes)
                        return CalcSubAbort(zoning, jobOpen);
                    EasyMode = 0;
                    // The project now calculates in full: a change to be saved.
                    if (gModel.DataChangedState == 0) gModel.DataChangedState = 1;
                }
                step = 2;
                break;
            case 2:
                step = 3;
                break;
            case 4:
                // Its dialog prints nothing into the run's job.
                PrintJobDrop();
                BendWallCommand();
                break;
            case 5:
                step = 4;
                break;
            default:
                // Item 3 or an unknown index arrives here with the print job already open, so it
                // needs the abort and not a plain return.
                return CalcSubAbort(zoning, jobOpen);
        }
        if (step > 0) {
            if (!WallCheckPasses(step)) return CalcSubAbort(zoning, jobOpen);
            // A run that gives 0 or less loses its print job, yet the command still ends in the
            // normal way below.
            if (WallRun(step, runTitle) <= 0) PrintJobDrop();
        }
        CalcJobEnd();
        // This check only informs and does not abort. Its message has to be added before ErrJobEnd
        // closes the collection.
        t = EwallQuaterCheck();
        if (!t.empty()) ErrInfoMsg(t);
        JobMsgEnd();
        ErrJobEnd();
        CrossOffMode(1);
        Busy(false);
    } catch (const std::exception& e) {
        // The message is raised before CalcSubAbort, because that ends the error job which
        // collects it.
        ErrFatalMsg(home::kRun, RunErrorText(e.what()), "");
        CalcSubAbort(zoning, jobOpen);
    } catch (...) {
        ErrFatalMsg(home::kRun, RunErrorText(nullptr), "");
        CalcSubAbort(zoning, jobOpen);
    }
}

// Common way out of mnuCalcSub_Click before completion. Calculation and print job are ended only
// if they were opened, while the error and message jobs are ended in any case. The zoning setting
// returns to the value read at the start. The save timer and the stored mark are not handled here,
// as the caller's guards do that.
void CadIn::CalcSubAbort(int16_t zoning, bool jobOpen) {
    if (jobOpen) CalcJobEnd();
    if (jobOpen) PrintJobDrop();
    ErrJobEnd();
    JobMsgEnd();
    gModel.ZoneCalcOn = 0;
    gModel.ZoningSetting = zoning;
    ui.ControlText("txtMsg", "");
    CrossOffMode(1);
    Busy(false);
    DrawSanFlor(kaiNo_);
}

// Prepares the reduction factors of walls on beams and opens their dialog. Reached through item 4
// of mnuCalcSub_Click, it finds that command's error collector and keeps using it; otherwise it
// starts one.
void CadIn::BendWallCommand() {
    gModel.ZoneCalcOn = 0;
    gModel.TopStorey = gModel.StoreyCount;
    // Messages of the command that called this one stay and are shown with
    // these.
    if (!ErrCollector()) ErrJobStart();
    AtExit end([] { ErrJobEnd(); });
    CheckContextsFill();
    const std::string m = EwallDataCheck() + EwallGirdEffectCheck() + GirdWoodNoCheck();
    // Errors collected before this call stop the command too, even if the three checks here find
    // nothing. The collector can be used without a test inside the block, since one was started
    // above if there was none.
    if (!m.empty() || (ErrCollector() && ErrCollector()->ErrorTrue())) {
        ErrCollector()->SetCaption("梁上耐力壁の低減係数");
        if (!m.empty()) ErrNgMsg(home::kRun, m);
        return;
    }
    CrossOffMode(0);
    VQBendWall* bend = Document() ? Document()->BendWall() : nullptr;
    if (bend) bend->BendWallInit();
    // Only 0 leads to the dialog. Without a VQBendWall the result counts as 1 and the number of
    // walls as 0, so the user is told that no wall needs a reduction.
    const int16_t r = bend ? bend->CalcBendClick() : int16_t{1};
    if (r != 0) {
        if ((bend ? bend->BendWallCount() : 0) == 0)
            MsgBox("梁上耐力壁の低減を要する耐力壁はありません");
    } else {
        const std::string title = TitleCut(ui.Menu("mnuCalcSub(4)").caption);
        // The backup holds the state before the dialog; the undo entry is set after it returns.
        BackUpSave("");
        if (dialogs.bendWall) dialogs.bendWall();
        ReUndoCmdSet(title, 1);
    }
    CrossOffMode(1);
}

void CadIn::mnuCalcMember_Click(int16_t index) {
    // The beam item only opens its submenu.
    if (index == 1) return;
    // 0 stops, 1 goes on, and -1 goes on after the user chose to calculate a part that is set to
    // be omitted; MemberCalcRun then clears that setting.
    const int16_t a = MemberCalcPreCheck(index);
    if (a == 0) return;
    MemberCalcRun(index, a);
}

// Beams have no omission setting to clear, so this skips MemberCalcRun and does the backup itself.
// The submenu index is passed to the dialog as its minimum.
void CadIn::mnuCalcGird_Click(int16_t index) {
    if (MemberCalcPreCheck(1) <= 0) return;
    BackUpSave("");
    CrossOffMode(0);
    MemberDialogShow(1, index);
}

void CadIn::MemberCalcRun(int16_t index, int16_t check) {
    BackUpSave("");
    // The project as it was before the "calculate" answer turns the
    // omission off: that switch is a change the dialog's step takes back.
    const StoredMark before = StoredMarkTake();
    VQdezeDado* doc = Document();
    if (check < 0 && doc) {
        auto clear = [doc](int16_t i) {
            if (doc->FojyoCalc(i) == 1) doc->FojyoCalc(i, 0);
        };
        // Items 2 to 4 use the omission settings 0 to 2, so item 3 clears setting 1. Item 7 covers
        // sill and anchor bolts, settings 3 and 4. A setting that is not 1 is left alone.
        if (index >= 2 && index <= 4) clear(static_cast<int16_t>(index - 2));
        if (index == 7) {
            clear(3);
            clear(4);
        }
        FojyoMenuSet();
    }
    CrossOffMode(0);
    MemberDialogOpen(index, 0, before);
}

// For callers that have changed nothing yet: the mark is taken here. MemberCalcRun passes an
// earlier one, from before it cleared an omission.
void CadIn::MemberDialogShow(int16_t index, int16_t minimum) {
    MemberDialogOpen(index, minimum, StoredMarkTake());
}

// Marks the project as changed before the dialog shows and keeps the earlier state in
// memberDialogMark_. MemberDialogClosed is the other half: it settles that mark and restarts the
// timer stopped here, so a design dialog has to call it on closing.
void CadIn::MemberDialogOpen(int16_t index, int16_t minimum, const StoredMark& before) {
    gModel.ZoneCalcOn = 0;
    saveTimer_->SetEnabled(false);
    ui.ControlText("txtMsg", "");
    if (index == 5) MenuEnabled(0);
    // The dialogs are modeless: the window's state is set before one shows,
    // so that a dialog closing at once leaves it as its close sets it; what
    // the project was goes back when the dialog changed nothing.
    memberDialogMark_ = before;
    if (VQdezeDado* doc = Document()) doc->Modify(-1);
    gModel.DataChangedState = 2;
    Busy(false);
    MenuEnabled(-1);
    if (dialogs.memberDesign) dialogs.memberDesign(index, minimum);
}

void CadIn::MemberDialogClosed(const std::string& title) {
    // A true result means that the project did change, and only then is an undo entry made.
    CrossOffMode(1);
    // Looked at and closed: nothing to take back, nothing to save.
    if (StoredMarkSettle(memberDialogMark_)) ReUndoCmdSet(title, 1);
    memberDialogMark_ = StoredMark{};
    MenuEnabled(-1);
    // The design dialog kept the periodic backup off while it was open.
    saveTimer_->SetEnabled(true);
}

// Decides whether a design dialog may open: 0 no, 1 yes, -1 yes although the part is set to be
// omitted. The members are sorted and the check contexts filled before the checks that follow.
// Some cases also correct stored data on the way, such as the beam numbers of individual
// calculations.
int16_t CadIn::MemberCalcPreCheck(int16_t index) {
    VQdezeDado* doc = Document();
    if (!doc) return 0;
    // Tested before the message job starts, so this return has nothing to close. It applies only
    // when the bolts are not omitted and the column item is disabled.
    if (index == 7 && doc->FojyoCalc(4) == 0 && !ui.Menu("mnuCalcMember(0)").enabled) {
        MsgBox("アンカーボルトの検討は金物設計を先にしてください");
        return 0;
    }
    JobMsgStart(MessageTarget());
    AtExit end([this] {
        JobMsgEnd();
        Busy(false);
    });
    MemberSort(0, 0);
    CheckContextsFill();
    // A value no dialog would take stops the design dialogs by name, as it
    // stops every other calculation.
    if (const std::string refused = DesignValueCheckText(*doc); !refused.empty()) {
        AnsShow("部材計算", refused);
        return 0;
    }
    VQGene* gene = doc->Gene();
    // Only the result 6 refuses the part. The parts are 1 sill, 2 columns, 3 beams and 4 to 6 for
    // items 2 to 4, so item 3 checks part 5.
    auto species = [gene](int16_t part) { return CheckPartSpecies(gene, part) != 6; };
    auto skipAsk = [](const std::string& what) {
        return MsgBox(
                   "「" + what + "の計算をしない」と設定されています。" + kCrLf + "計算しますか？",
                   kYesNo) == kResYes;
    };
    switch (index) {
        case 0:
            if (!species(2)) return 0;
            // These conditions only decide whether the wall and horizontal values are worked out
            // first; the dialog opens either way.
            if (ZoneCheckBeforeCalc("") == 1 && doc->CalcCondition_Kanamono() == 1) {
                if (VQEJiku* walls = doc->VIVozorud()) walls->SetToHorizon(1);
                if (zel::VQHorizon* h = doc->VQHorizon()) h->SHDCalc(0, -1, "");
            }
            return 1;
        case 1: {
            if (GirdWoodNoValid() == 0) {
                MsgBox(std::string("ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。") + kCrLf +
                       "ﾃﾞｰﾀ入力ﾌｫｰﾑで樹種を再設定ください。");
                return 0;
            }
            if (!species(3)) return 0;
            if (ZoneCheckBeforeCalc("") == 1) {
                ErrJobStart();
                GirdPropertyCheck();
                // Read before ErrJobEnd, because the result belongs to the job that is about to
                // end.
                const bool errors = ErrCollector()->ErrorTrue();
                ErrJobEnd();
                if (errors) return 0;
            }
            std::string text;
            if (VQBeam* gird = doc->VQGird()) {
                std::string beams, wind;
                // A positive count means that entries were moved or deleted because beam numbers
                // changed. The beam and wind-beam reports are joined, and the user then chooses
                // once between stopping and continuing.
                const int16_t moved = gird->OptionGirdCheck(beams, true);
                if (moved > 0)
                    text += "梁番号変更により " + std::to_string(moved) +
                            " 本の個別算定梁番号を移動修正または削除しました" + kCrLf + beams +
                            kCrLf + kCrLf;
                const int16_t windMoved = gird->OptionWindBeamCheck(wind, true);
                if (windMoved > 0)
                    text += "梁番号変更により " + std::to_string(windMoved) +
                            " 耐風梁番号を移動修正または削除しました" + kCrLf + wind + kCrLf +
                            kCrLf;
            }
            return text.empty() ? int16_t{1} : StopConfirm(text);
        }
        case 2:
        case 3:
        case 4: {
            static const char* const kNames[] = {"根太", "垂木", "母屋"};
            const int16_t item = static_cast<int16_t>(index - 2);
            const bool skip = doc->FojyoCalc(item) == 1;
            // Purlins ask about the omission before their species.
            if (index == 4 && skip && !skipAsk(kNames[item])) return 0;
            if (!species(static_cast<int16_t>(index + 2))) return 0;
            if (index != 4 && skip && !skipAsk(kNames[item])) return 0;
            return skip ? int16_t{-1} : int16_t{1};
        }
        case 5:
            return 1;
        case 6: {
            std::string list;
            if (VQKiso* kiso = doc->Kiso()) kiso->OptionCalcCheck(list, 1);
            if (list.empty()) return 1;
            // The number shown is the number of lines in the list, so a list of three lines
            // reports three places.
            return StopConfirm(std::to_string(LineCount(list)) +
                               "個所の引き抜き/布巾通別検討の区間を移動修正または削除しました" +
                               kCrLf + list);
        }
        case 7: {
            if (!species(1)) return 0;
            const std::string sill = "「土台の計算をしない」と設定されています。";
            const bool sillSkip = doc->FojyoCalc(3) == 1;
            const bool boltSkip = doc->FojyoCalc(4) == 1;
            if (sillSkip && MsgBox(sill + kCrLf + "計算しますか？", kYesNo) != kResYes) return 0;
            if (boltSkip) {
                // If both parts are omitted, the second question repeats the sill line above the
                // bolt line. Declining either question stops the command, and agreeing gives -1,
                // which clears both settings.
                const std::string text = (sillSkip ? sill + kCrLf : std::string()) +
                                         "「ｱﾝｶｰﾎﾞﾙﾄの計算をしない」と設定されています。" + kCrLf +
                                         "計算しますか？";
                if (MsgBox(text, kYesNo) != kResYes) return 0;
            }
            return sillSkip || boltSkip ? int16_t{-1} : int16_t{1};
        }
        default:
            return 0;
    }
}

}  // namespace zel
