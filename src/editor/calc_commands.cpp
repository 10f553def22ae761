// The batch calculations of the menu "計算(&C)", the required-wall check,
// the zone-wise runs, the direct-below ratios, the data-check items and the
// overlap-check options of the menu "ﾃﾞｰﾀﾁｪｯｸ(&T)".
#include <exception>

#include "common/answer_window.h"
#include "common/apptype.h"
#include "common/datatag.h"
#include "common/jobmsg.h"
#include "common/numrules.h"
#include "common/print_job_state.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "document/calc_data_check.h"
#include "document/design_value_check.h"
#include "document/load_context.h"
#include "document/vqdezedado.h"
#include "document/wall_path.h"
#include "editor/cadin.h"
#include "editor/calc_frame.h"
#include "editor/calc_job.h"
#include "horizontal/wind_input_check.h"
#include "loads/area_compare.h"
#include "loads/beam_checks.h"
#include "loads/calc_checks.h"
#include "loads/cross_beam_check.h"
#include "loads/derived_values.h"
#include "loads/direct_below.h"
#include "loads/input_checks.h"
#include "loads/wall_checks.h"
#include "model/extents.h"
#include "model/model_store.h"
#include "model/overlap.h"
#include "model/wooddata.h"
#include "model/zone_assign.h"
#include "model/zoning.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kDataCheck = "データチェック";
constexpr const char* kWallMultiplierCaption = "壁倍率7.0超のチェック";
constexpr const char* kPrintInitFailed = "印刷処理の初期化に失敗しました。";

// The window's message box "txtMsg" showing the lines of a run: drawn over
// the box while the run writes them; the end of the run (an empty text)
// empties the box, as it always did.
class MessageBoxTarget : public ProgressTarget {
public:
    explicit MessageBoxTarget(UiState& ui) : ui_(ui) {}
    int16_t Kind() const override { return kTextBox; }
    // An empty text is the signal that the run has ended, so a run must not send one in between
    // unless it wants the box cleared.
    void SetText(const std::string& text) override {
        if (text.empty())
            ui_.ControlText("txtMsg", "");
        else
            ui_.RunLinesSet(text);
    }
    // Lets waiting window messages through, so the box is painted while the run keeps the thread
    // busy. User input can arrive here too, which is why callers switch off canvas or menus first.
    void Repaint() override { DoEvents(); }
    int32_t MinIntervalMs() const override { return kWindowProgressIntervalMs; }

private:
    // Only a reference is held, so the UiState must outlive each target, including one still
    // shared by a running job.
    UiState& ui_;
};

// A print job of its own for a run; false after a failure the user was told of.
bool RunJobOpen(const std::string& title, PrintMode mode) {
    int16_t first = 1;
    std::string printer;
    // Answers up to 10 count as success; 11 and above are failures. The first page and printer
    // name that come back are not used.
    if (OpenPrintJob(-1, 0, title, "ＭＳ 明朝", 10, mode, first, printer) <= 10) return true;
    // One box for one failure: the opener may have explained it already.
    if (!OpenPrintJobToldUser()) MsgBox(kPrintInitFailed);
    return false;
}

}  // namespace

// To be called before checks that read the load contexts. Without a document the contexts keep
// their earlier contents.
void CheckContextsFill() {
    if (VQdezeDado* doc = Document()) LoadContextsFromDocument(*doc);
}

// Decides between two ways of checking: these two types run the wall quantity calculation in
// mnuLnCalc_Click and get the extra area and roof checks.
bool StressType() { return CurrentAppType == kAppQWood || CurrentAppType == kAppVqwood; }

// "計算(&C)" becomes "計算". With no parenthesis find gives npos, and substr then returns the whole
// caption.
std::string TitleCut(const std::string& caption) { return caption.substr(0, caption.find('(')); }

// Acts only on a job marked -1, as waiting. Clearing the mark after the abort makes a second call
// harmless.
void PrintJobDrop() {
    if (PrintJobWaiting != -1) return;
    ReportPrintEngine().AbortDoc();
    PrintJobWaiting = 0;
}

// A null or empty reason gives the plain sentence; the handlers for unknown exceptions pass null
// for this.
std::string RunErrorText(const char* what) {
    std::string text = "計算中にエラーが発生しました";
    if (what && *what) text += std::string(" : ") + what;
    return text;
}

std::shared_ptr<ProgressTarget> CadIn::MessageTarget() {
    return std::make_shared<MessageBoxTarget>(ui);
}

// A chain of checks before the batch run, each ending the command at its first findings, so the
// user sees one list at a time. Backup and calculation start only when all have passed.
void CadIn::mnuCalcAll_Click(int16_t index) {
    ui.ControlText("txtMsg", "データチェック中...");
    CrossOffMode(0);
    saveTimer_->SetEnabled(false);
    Busy(true);
    // Undoes the four settings above on every way out, including the early returns. Errors are
    // caught further in, so their message appears before the window is released.
    AtExit end([this] {
        saveTimer_->SetEnabled(true);
        ui.ControlText("txtMsg", "");
        ListDrawRefresh(1);
        CrossOffMode(1);
        Busy(false);
    });
    try {
        if (ZoneCheckBeforeCalc(ui.Menu(MenuName("mnuCalcAll", index)).caption) == 0) return;
        // Must come before the member and wall checks, so that they see the document as it is now.
        CheckContextsFill();
        std::string m = MemberDataCheck(0);
        if (!m.empty()) {
            AnsShow(kDataCheck, m);
            return;
        }
        int16_t mode = 0;
        // These indexes get the multiplier check and the overlap question, and then run the data
        // check in mode -1. Index 0 skips both and keeps mode 0.
        if (index >= 1 && index <= 4) {
            m = EwallBairituCheck();
            if (!m.empty()) {
                AnsShow(kWallMultiplierCaption, m);
                return;
            }
            // kResYes means stop here, because the first button of that question is "中止".
            if (CalcDataConfirm() == kResYes) return;
            YaneMemCount();
            mode = -1;
        }
        std::string text;
        // The run below takes the values this check passed.
        const DesignValueRun valuesChecked;
        // 1 is the only passing answer. A failure may come without text, in which case the command
        // ends with no window.
        if (CalcDataCheck(text, mode) != 1) {
            if (!text.empty()) AnsShow(kDataCheck, text);
            return;
        }
        BackUpSave("");
        ZoneRatioReset();
        // The wall check is handed over as a function because it must run after the calculation,
        // while the answer window is still collecting messages.
        CalcAll(index, MessageTarget(), 0, [] { return EwallQuaterCheck(); });
        MenuVisibleSet();
    } catch (const std::exception& e) {
        ErrFatalMsg(home::kRun, RunErrorText(e.what()), kDataCheck);
    } catch (...) {
        ErrFatalMsg(home::kRun, RunErrorText(nullptr), kDataCheck);
    }
}

// Runs the job and turns its three results into the state of the menus. The return value is 0 on
// every path, so it tells nothing about success; findings go to the answer window. ErrJobStart is
// matched by one ErrJobEnd on each path.
int16_t CadIn::CalcAll(int16_t index, std::shared_ptr<ProgressTarget> target, intptr_t owner,
                       const std::function<std::string()>& resultCheck) {
    ErrJobStart();
    int16_t vertical = 0, horizontal = 0, third = 0;
    bool ran = false;
    // Results the project stores mark it changed only when they differ.
    const StoredMark before = StoredMarkTake();
    try {
        // Both texts are joined and reported together. The print job is opened only if they are
        // empty, and the errors of the second stage are collected after that.
        std::string m = MemberOverlapCheck(0, 0);
        if (index > 0) m += GirdWoodNoCheck();
        if (m.empty()) {
            PrintMode mode = 9;
            if (!RunJobOpen("", mode)) {
                ErrJobEnd();
                return 0;
            }
            m = CollectCalcErrors();
        }
        if (!m.empty()) {
            ErrNgMsg(home::kRun, m);
            ErrJobEnd();
            return 0;
        }
        ZoneLevelTableSet();
        // Set before the job starts, so a job that throws still passes through the block at the
        // end and switches the result menus by its zeroed flags.
        ran = true;
        // A runner that has been set takes the place of the standard job. The target is moved in
        // whichever branch runs, so it must not be used afterwards.
        if (calcJobRun) {
            calcJobRun(index, std::move(target), vertical, horizontal, third, owner);
        } else {
            RunCalcJob(index, std::move(target), vertical, horizontal, third, owner);
        }
    } catch (const std::exception& e) {
        // A step that failed half way leaves no result standing.
        vertical = horizontal = third = 0;
        ErrFatalMsg(home::kRun, RunErrorText(e.what()), "");
    } catch (...) {
        vertical = horizontal = third = 0;
        ErrFatalMsg(home::kRun, RunErrorText(nullptr), "");
    }
    // In the run's own answer: the one answer window would otherwise show
    // the result check in place of the run's findings.
    if (ran && resultCheck) {
        const std::string check = resultCheck();
        if (!check.empty()) ErrCheckMsg(check);
    }
    ErrJobEnd();
    if (ran) {
        // Reached only if the job was started. After a failure the three values are 0; a refused
        // run leaves the menus as they were.
        CalcEnabledSet(vertical, horizontal, third);
        StoredMarkSettle(before);
    }
    return 0;
}

// Returns kResYes to stop and kResNo to go on, following the buttons "中止" and "継続" and not the
// usual sense of yes. With nothing to report it returns kResNo without asking.
int16_t CadIn::CalcDataConfirm() {
    std::string m = OverlapCheck();
    if (StressType()) m += AreaRatioCheck();
    if (m.empty()) return kResNo;
    int answer = InfoYesNoBox(m, 2, "データチェック確認", "中止", "継続");
    // Closing the question by its close box stops, as "中止" does.
    if (answer != kResNo) return kResYes;
    // Going on in spite of overlaps flips both overlap options. With both ticked, OverlapMode goes
    // from 3 to 0 and both settings are saved as "0".
    if (m.find("重複区間があります") != std::string::npos) {
        mnuOverLapCheck_Click(0);
        mnuOverLapCheck_Click(1);
    }
    return kResNo;
}

std::string CadIn::AreaRatioCheck() {
    CheckContextsFill();
    std::string text;
    for (int16_t k : {kind::kRoof, kind::kFlor, kind::kBalc}) {
        float difference = 1.0f;
        // The call reports its difference through the third argument. That starts at 1.0, above
        // the limit, so a text returned without a difference being set would still be added.
        const std::string t = MensekiCheck(k, 0, difference, 0);
        // Compared as the text shows it (3 decimals): a sum of panel areas
        // that differs by 0.200 m² is not reported for its float noise.
        if (RoundHalfEvenF(difference, 3) > 0.2f) text += t;
    }
    return text;
}

void CadIn::mnuOverLapCheck_Click(int16_t index) {
    const std::string name = MenuName("mnuOverLapCheck", index);
    const bool on = !ui.Menu(name).checked;
    // The tick has to change before OverlapModeSet, which works the mode out from the ticks. The
    // setting is then saved under a key of its own for each index.
    ui.MenuChecked(name, on);
    OverlapModeSet();
    Platform::Settings().Save("File", index == 0 ? "OverLapCheck" : "OverLapCheckYane",
                              on ? "1" : "0");
}

void CadIn::OverlapModeSet() {
    // One bit per item: only the first ticked gives 1, only the second 2, both 3, none 0.
    OverlapMode = static_cast<int16_t>((ui.Menu("mnuOverLapCheck(0)").checked ? 1 : 0) +
                                       (ui.Menu("mnuOverLapCheck(1)").checked ? 2 : 0));
}

void CadIn::mnuLnCalc_Click() {
    MenuEnabled(0);
    ErrJobStart();
    Busy(true);
    CrossOffMode(0);
    // Declared after all the states it resets, so the returns and caught errors below leave none
    // of them switched on.
    AtExit end([this] {
        ListDrawRefresh(1);
        Busy(false);
        ErrJobEnd();
        CrossOffMode(1);
        MenuEnabled(-1);
    });
    try {
        YaneMemCount();
        CheckContextsFill();
        VQdezeDado* doc = Document();
        // The two pairs of project types take different paths; for another type the command ends
        // with an empty run.
        if (StressType()) {
            ErrCollector()->SetCaption("必要壁量");
            std::string text;
            const DesignValueRun valuesChecked;
            if (CalcDataCheck(text, -1) != 1) {
                if (!text.empty()) ErrNgMsg(home::kRun, text);
            } else {
                // The members are sorted only after the data check has passed, directly before the
                // calculation that uses them.
                MemberSort(0, 0);
                WallQuantityRun();
            }
        } else if (CurrentAppType == kAppVedodiza || CurrentAppType == kAppVivozorud) {
            int16_t code = 0;
            const std::string text = doc ? doc->ZaiDataCheck(code) : std::string();
            if (!text.empty()) {
                ErrNgMsg(home::kRun, text);
            } else if (VQEJiku* walls = doc ? doc->VIVozorud() : nullptr) {
                DesignValueNoticesTell(*doc);
                std::string check;
                // The text is passed on as a check message only when the call answers 0; for other
                // answers it is dropped here. Without a document walls is null and this part is
                // not reached.
                if (walls->Rei46Check(check, 0) == 0) ErrCheckMsg(check);
            }
            ErrCollector()->SetCaption("一括計算");
        }
    } catch (const std::exception& e) {
        ErrFatalMsg(home::kRun, RunErrorText(e.what()), "");
    } catch (...) {
        ErrFatalMsg(home::kRun, RunErrorText(nullptr), "");
    }
}

void CadIn::mnuSkipCalc_Click(int16_t index) {
    const VQdezeDado* doc = Document();
    // The question comes only for the article 46 run of a project that has it set to be left out.
    // Its default button is いいえ, and leaving here is possible because no job has been started yet.
    if (index == 2 && doc && doc->Gene() && doc->Gene()->Rei46Out() == 1) {
        const int answer = MsgBox(std::string("令46検討は省略設定されています") + kCrLf + kCrLf +
                                      "計算を行いますか？" + kCrLf,
                                  kYesNo + kInformation + kDefaultButton2, "令46の計算");
        if (answer != kResYes) return;
    }
    const std::string caption = ui.Menu(MenuName("mnuSkipCalc", index)).caption;
    ErrJobStart();
    CalcJobStart(this, 0, MessageTarget());
    AtExit end([] {
        CalcJobEnd();
        JobMsgEnd();
    });
    int16_t a = 0;
    try {
        if (index == 2) {
            a = ZoneRei46DataCheckAll();
            // The zone run starts only when the data check answers exactly 1; other answers fall
            // through to the clean-up with a unchanged.
            if (a == 1) {
                // The three flags are raised for this run alone. The copy is put back when the
                // block is left, by an exception as well.
                const auto kept = SkipPrintFlags;
                for (size_t i = 0; i < 3; ++i) SkipPrintFlags[i] = 1;
                AtExit restore([kept] { SkipPrintFlags = kept; });
                a = ZoneCalcRun(0, caption);
            }
        } else if (index == 1) {
            a = ZoneWallDataCheckAll();
            if (a == 1) a = ZoneCalcRun(-1, caption);
        }
    } catch (const std::exception& e) {
        a = 0;
        ErrFatalMsg(home::kRun, RunErrorText(e.what()), "");
    } catch (...) {
        a = 0;
        ErrFatalMsg(home::kRun, RunErrorText(nullptr), "");
    }
    // Zero or less covers a refused check, an unknown index and an exception alike. The print job
    // opened for the run must then not stay waiting.
    if (a <= 0) PrintJobDrop();
    ErrJobEnd();
}

// Works on zones one by one for mode -1 (walls) or 0 (article 46). Returns 0 when zoning is off,
// the zone check stops it, the print job cannot be opened or the mode is another one; otherwise
// the answer of the zone run.
int16_t CadIn::ZoneCalcRun(int16_t mode, const std::string& title) {
    if (gModel.ZoningSetting == 0) return 0;
    // An answer other than 1 stops the run only while zoneMatagari_ is 0; a non-zero value lets it
    // go on.
    if (ZoneCheckBeforeCalc(title) != 1 && zoneMatagari_ == 0) return 0;
    DoEvents();
    CrossOffMode(0);
    saveTimer_->SetEnabled(false);
    BackUpSave("");
    Busy(true);
    AtExit end([this] {
        JobMsgEnd();
        // Zone state is global in the model, so it must be reset even after an error, or later
        // calculations would still see a zone run in progress.
        gModel.ZoneCalcOn = 0;
        gModel.CurrentZone = 0;
        ui.ControlText("txtMsg", "");
        Busy(false);
        CrossOffMode(1);
        saveTimer_->SetEnabled(true);
    });
    // Opened after the clean-up is in place, so a failure here restores the canvas, the timer and
    // the busy state.
    if (!RunJobOpen(title, 9)) return 0;
    gModel.ZoneCalcOn = 1;
    CalcJobStart(this, 0, MessageTarget());
    if (mode == -1) return ZoneWallCalcAll("");
    if (mode == 0) return ZoneRei46CalcAll("令46条のゾーン別検討");
    return 0;
}

void CadIn::mnuCheck_Click(int16_t index) {
    std::string text = ChokkaritsuCalc(index);
    std::string title;
    if (index == 1) {
        MemberSort(kind::kColm, 0);
        title = "柱直下率";
    } else {
        MemberSort(kind::kEwall, 0);
        MemberSort(kind::kPEwall, 0);
        title = "耐力壁直下率";
    }
    // An empty result is replaced by a sentence, so the answer window opens in either case. Index
    // 1 is the column ratio; any other index is treated as the wall ratio.
    if (text.empty()) text = "算定できませんでした。";
    Answers().AnswerSet(title, text, nullptr, 1);
}

void CadIn::mnuToolsDataCheck_Click(int16_t index) {
    Busy(true);
    AtExit end([this] { Busy(false); });
    DataCheckRun(index, 1);
}

// Collects the findings of one check item in the answer window and returns whether there were any.
// showOk 1 adds an OK line when there are none; a caller that wants only the answer can pass
// another value.
bool CadIn::DataCheckRun(int16_t index, int16_t showOk) {
    MenuEnabled(0);
    CrossOffMode(0);
    ErrJobStart();
    Busy(true);
    bool found = false;
    AtExit end([this] {
        ListDrawRefresh(1);
        Busy(false);
        ErrJobEnd();
        MenuEnabled(-1);
        CrossOffMode(1);
    });
    auto add = [&found](const std::string& text) {
        // Empty texts are dropped here, so the cases below can pass results on untested. One call
        // makes one entry, however many checks were joined in its text.
        if (text.empty()) return;
        ErrNgMsg(home::kRun, text);
        found = true;
    };
    auto area = [](int16_t k) {
        float difference = 1.0f;
        // The difference is ignored, so the single-item checks report the text at any size. The
        // joined check of index 1 uses AreaRatioCheck, with its limit of 0.2.
        return MensekiCheck(k, 0, difference, 0);
    };
    // Each its own "●" line.
    auto NoticesAdd = [&add](bool roofOnly) {
        if (VQdezeDado* doc = Document())
            for (const std::string& n : DesignValueNotices(*doc, roofOnly)) add(n);
    };
    std::string caption;
    try {
        // Sorting, the roof count and the contexts are brought up to date once here, ahead of
        // whichever check the index selects.
        MemberSort(0, 0);
        YaneMemCount();
        CheckContextsFill();
        switch (index) {
            case 1: {
                add(MemberDataCheck(0));
                add(EwallBairituCheck() + AreaRatioCheck() + EwallAngleCheck());
                std::string text;
                if (CalcDataCheck(text, 2) != 1) add(text);
                NoticesAdd(false);
                break;
            }
            case 2:
                caption = "屋根ﾃﾞｰﾀ ﾁｪｯｸ";
                add(OverlapCheck(kind::kEyane));
                add(area(kind::kRoof));
                if (StressType()) {
                    add(MemberDataCheck(kind::kRoof));
                    add(MemberDataCheck(-kind::kRoof));
                }
                add(area(kind::kYanemem));
                NoticesAdd(true);
                break;
            case 3:
                caption = "床ﾃﾞｰﾀ ﾁｪｯｸ";
                add(OverlapCheck(kind::kEyuka));
                add(area(kind::kFlor));
                add(MemberDataCheck(kind::kFlor));
                add(MemberDataCheck(-kind::kFlor));
                break;
            case 4:
                caption = "ﾊﾞﾙｺﾆｰﾃﾞｰﾀ ﾁｪｯｸ";
                add(OverlapCheck(kind::kEbalc));
                add(area(kind::kBalc));
                add(MemberDataCheck(kind::kBalc));
                add(MemberDataCheck(-kind::kBalc));
                break;
            case 6:
                caption = "耐力壁ﾌﾟﾛﾊﾟﾃｲ ﾁｪｯｸ";
                add(OverlapCheck(kind::kEwall));
                add(MemberDataCheck(kind::kEwall));
                add(MemberDataCheck(kind::kPEwall));
                break;
            case 7:
                caption = "直交梁背 ﾁｪｯｸ";
                add(CrossGirdBDCheck(0));
                add(CantiGirdCheck());
                break;
            case 9: {
                caption = "見付面積 ﾁｪｯｸ";
                int16_t status = 0;
                add(WindInputCheck(status));
                // The tick makes ProjectedAreaCommand leave out its question. It is set on status
                // 0 even if there were findings, since they have just been shown.
                if (status == 0) ui.MenuChecked("mnuToolsDataCheck(9)", true);
                break;
            }
            default:
                break;
        }
    } catch (const std::exception& e) {
        ErrFatalMsg(home::kRun, RunErrorText(e.what()), "");
        // A failed check counts as a finding, so the OK line is not added after an error message.
        found = true;
    } catch (...) {
        ErrFatalMsg(home::kRun, RunErrorText(nullptr), "");
        found = true;
    }
    if (VQError* c = ErrCollector()) {
        // Set before the clean-up ends the error job. Index 1 sets no caption of its own, so an
        // empty one is passed.
        c->SetCaption(caption);
        if (!found && showOk == 1) ErrInfoMsg("OK                  ");
    }
    return found;
}

void CadIn::RegisterCalcHandlers() {
    // The same adapter as in RegisterMenuHandlers, needed again because that one is local to its
    // method.
    auto indexed = [this](void (CadIn::*fn)(int16_t)) {
        return [this, fn](int i) { (this->*fn)(static_cast<int16_t>(i)); };
    };
    menuHandlers["mnuCalcAll"] = indexed(&CadIn::mnuCalcAll_Click);
    menuHandlers["mnuCalcSub"] = indexed(&CadIn::mnuCalcSub_Click);
    menuHandlers["mnuCalcMember"] = indexed(&CadIn::mnuCalcMember_Click);
    menuHandlers["mnuCalcGird"] = indexed(&CadIn::mnuCalcGird_Click);
    menuHandlers["mnuSkipCalc"] = indexed(&CadIn::mnuSkipCalc_Click);
    menuHandlers["mnuCheck"] = indexed(&CadIn::mnuCheck_Click);
    menuHandlers["mnuToolsDataCheck"] = indexed(&CadIn::mnuToolsDataCheck_Click);
    menuHandlers["mnuOverLapCheck"] = indexed(&CadIn::mnuOverLapCheck_Click);
    menuHandlers["mnuFilePrint"] = indexed(&CadIn::mnuFilePrint_Click);
    menuHandlers["mnuLnCalc"] = [this](int) { mnuLnCalc_Click(); };
}

}  // namespace zel
