/*
 * Connects the lower areas to the routines that do their work, so that those areas need not
 * include the report or the editor. HooksInstall runs once at start-up, before Main, and stores
 * small functions without captures. They look up the current window, engine or print state at the
 * moment of the call, so they can be installed before these exist.
 */
#include "app/hooks_install.h"

#include <string>

#include "common/print_job_state.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "horizontal/wind_items.h"
#include "model/model_reset.h"
#include "model/zoning.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/project_file.h"
#include "report/chapter_dispatch.h"
#include "report/figures/plan_figure.h"
#include "report/figures/plan_foundation.h"
#include "report/jikugumi.h"
#include "report/jikuryoku_out.h"
#include "report/open_print_job.h"
#include "report/page_break.h"
#include "report/print_list.h"
#include "report/wood_print.h"

namespace zel {

void HooksInstall() {
    ZoningInstall();
    DocumentHooksInstall();
    gModelResetHooks.zoneCheckCountClear = [] { ProjectFile().zoneStraddleCount = 0; };
    gModelResetHooks.windItemsClear = [] { WindItemsClear(); };
    // The mode, first page and printer name are new locals for each job, so nothing carries over
    // from one job to the next.
    ChapterJobOpen = [](int16_t startPage, intptr_t window, const std::string& title) {
        PrintMode mode = kPrintPreview;
        int16_t firstPage = 1;
        std::string printer;
        return OpenPrintJob(startPage, window, title, "", 9, mode, firstPage, printer);
    };
    ChapterEngine = []() -> VqPrint& { return ReportPrintEngine(); };
    ChapterPageBreak = [](const std::string& key) { return PageBreakBefore(key); };
    PlanFigurePrintHook = [](int16_t startPage, intptr_t window, const std::string& title,
                             int16_t kind, int16_t firstStoreyOnly) {
        return PrintPlanFigure(startPage, window, title, kind, firstStoreyOnly);
    };
    ChapterTitleSetHook = [](const std::string& text) { SetChapterTitle(text); };
    // The reference list is consulted only while a report is printing; at other times the answer
    // is an empty text.
    ChapterReferenceHook = [](int16_t code) {
        return ReportPrinting ? ChapterReference(WoodPrintState().List(), code) : std::string();
    };
    // JikuryokuOut works on a copy of the title, so the caller's text cannot change.
    JikuryokuOutHook = [](int16_t kind, int16_t startPage, intptr_t window,
                          const std::string& title) {
        std::string t = title;
        return JikuryokuOut(kind, startPage, window, t);
    };
    // startPage is passed by reference here, unlike in the hooks above, so a change made while
    // printing reaches the caller.
    StressZuHook = [](int16_t& startPage, intptr_t window, const std::string& title,
                      int16_t kind) { return JikuGumi().PrintStressZu(startPage, window, title, kind); };
    // Without an editor window the answer is false, and the flag hook below does nothing.
    JointDesignAvailableHook = [] {
        CadIn* w = CadIn::Current();
        return w != nullptr && w->ui.Menu("mnuCalcMember(5)").enabled;
    };
    HorizonCalcFlagHook = [](int16_t flag) {
        if (CadIn* w = CadIn::Current()) w->HorizonCalcFlag(flag);
    };
}

}  // namespace zel
