// The report's print job as the chapter printers of the calculation areas
// reach it: they lie below the report, which installs its job opener and
// its print engine here at start-up.
#pragma once

#include <cstdint>
#include <string>

#include "common/hook.h"
#include "print/vq_print.h"

namespace zel {

// Opens (start page negative) or continues the report's job under a title;
// a result above 10 is a failure that has been shown: print nothing.
inline Hook<int16_t(int16_t startPage, intptr_t window, const std::string& title)> ChapterJobOpen{
    "ChapterJobOpen"};
// The report's print engine.
inline Hook<VqPrint&()> ChapterEngine{"ChapterEngine"};
// Where a report section of the given key ("Rei46", "PCOLM", "PNEDA" ...)
// begins: it may end the page first; the y of its heading in mm.
inline Hook<float(const std::string& key)> ChapterPageBreak{"ChapterPageBreak"};
// The report's plan figure of a kind (the start page by value; a negative
// one opens a job of its own); the page count after it, 0 when nothing
// was printed.
inline Hook<int16_t(int16_t startPage, intptr_t window, const std::string& title, int16_t kind,
                    int16_t firstStoreyOnly)>
    PlanFigurePrintHook{"PlanFigurePrintHook"};
// The chapter heading printed before the next plan figure.
inline Hook<void(const std::string& text)> ChapterTitleSetHook{"ChapterTitleSetHook"};
// The report's axial-force table of a kind on the current job (the start
// page by value); the page count after it. Unset: nothing is printed.
inline Hook<int16_t(int16_t kind, int16_t startPage, intptr_t window, const std::string& title)>
    JikuryokuOutHook{"JikuryokuOutHook"};
// The report's stress diagrams along the frame lines: beams (kind 0) or
// columns (1); a negative start page opens a job of its own. The page
// count, 0 when nothing was printed, -1 when no load combination is on.
inline Hook<int16_t(int16_t& startPage, intptr_t window, const std::string& title, int16_t kind)>
    StressZuHook{"StressZuHook"};
// How the report being printed refers to the chapter of a list code: its
// number as printed and its title ("7. 耐力壁の配置と有効壁長 Ld の算定");
// "" when that report has no such chapter. Outside a report run (a
// dialog's own preview) it gives nothing either.
inline Hook<std::string(int16_t code)> ChapterReferenceHook{"ChapterReferenceHook"};

// Why the chapter being printed prints nothing (the missing file or data):
// the chapter says it before it returns 0, and the report run names it in
// its message and on the result page. The run clears it before each chapter.
inline std::string& ChapterOmitReasonSlot() {
    static std::string why;
    return why;
}
inline void ChapterOmitReason(const std::string& why) { ChapterOmitReasonSlot() = why; }
inline std::string ChapterOmitReasonTake() {
    std::string why;
    why.swap(ChapterOmitReasonSlot());
    return why;
}

}  // namespace zel
