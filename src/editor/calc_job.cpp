/*
 * Runs one numbered calculation on the open document. Members are sorted and the plan extent
 * worked out first, then the chosen calculation's result is turned into the caller's flags; the
 * combined command also prints.
 */
#include "editor/calc_job.h"

#include <string>

#include "common/jobmsg.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "model/extents.h"
#include "model/model_store.h"
#include "platform/platform.h"
#include "report/open_print_job.h"
#include "specs/vqshd.h"

namespace zel {

namespace {

// Ends the progress lines however the run ends.
struct ProgressRelease {
    ~ProgressRelease() { JobMsgEnd(); }
};

// A count of 5 reaches here as true and gives -1; 0 or a negative count gives 0.
int16_t Flag(bool on) { return on ? int16_t{-1} : int16_t{0}; }

// With no open document the result is 0, which callers treat as not calculated.
int16_t CalcAll(int16_t type) {
    VQdezeDado* doc = Document();
    return doc ? doc->CalcAll(type, 0, 0) : int16_t{0};
}

void Caption(const char* text) {
    if (VQError* e = ErrCollector()) e->SetCaption(text);
}

}  // namespace

void RunCalcJob(int16_t n, std::shared_ptr<ProgressTarget> target, int16_t& vertical,
                int16_t& horizontal, int16_t& third, intptr_t owner) {
    JobMsgStart(std::move(target));
    // Declared right after the start, so an early break or an exception still ends the progress
    // lines.
    ProgressRelease release;
    DoEvents();
    JobMsgShow("ﾃﾞｰﾀｿｰﾄ", "", "");
    MemberSort(0, 0);
    int16_t ax = 0, ay = 0;
    PlanExtentCalc(ax, ay);
    switch (n) {
        case 0:
            Caption("鉛直荷重　軸力　計算");
            vertical = Flag(CalcAll(1) > 0);
            break;
        case 1:
            Caption("水平時軸力計算");
            horizontal = Flag(CalcAll(2) > 0);
            break;
        case 2:
            Caption("壁量計算");
            // One result sets both flags alike.
            horizontal = third = Flag(CalcAll(3) > 0);
            break;
        case 3: {
            Caption("軸力・金物一貫計算");
            if (CalcAll(4) <= 0) break;
            // Set before printing, so both stay -1 even if the print job fails to open.
            vertical = horizontal = -1;
            const std::string title = "軸力・金物一貫計算";
            PrintMode mode = 9;
            int16_t first = 1;
            std::string printer;
            if (OpenPrintJob(-1, owner, title, "ＭＳ 明朝", 10, mode, first, printer) > 10) break;
            VQShd* shd = Document() ? Document()->SHDKanamono() : nullptr;
            third = Flag((shd ? shd->PrintOut(1, owner, title, 0) : int16_t{0}) > 0);
            break;
        }
        // Other numbers still sort the members but change no flag.
        default:
            break;
    }
}

int16_t WallQuantityRun() { return CalcAll(2); }

}  // namespace zel
