/*
 * Weighs the height already used on the report engine's current page against the room a section
 * needs, ends the page when the room is short, and returns the y for the heading. The string
 * overload holds the rules; the chapter-code overload maps a code to one of its keys, or returns
 * the current height for a code it does not list. Both act on the engine behind
 * ReportPrintEngine(), so an answer holds only until something more is printed.
 */
#include "report/page_break.h"

#include <algorithm>
#include <array>

#include "document/vqdezedado.h"
#include "print/vq_print.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"

namespace zel {

namespace {

bool FreshPageKey(const std::string& key) {
    static const std::array<const char*, 6> keys = {"Rei46", "PREI46TW4", "PCOLM",
                                                    "PNEDA", "PTARUKI",   "PMOYA"};
    return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

}  // namespace

float PageBreakBefore(const std::string& key) {
    VqPrint& prn = ReportPrintEngine();
    const float m = prn.CurrentMaxY();
    const float area = prn.PrintAreaY();
    if (key == "Page2") {
        const VQdezeDado* doc = Document();
        const int n = doc && doc->Gene() ? doc->Gene()->NoteCount() : 0;
        // Room is kept for one step per note and four more: with 3 notes that is 7 * 8 = 56, so on
        // an area of 250 a page used to 200 is ended. No document counts as no notes.
        if (m + kTextChapterLineStep * static_cast<float>(n + 4) > area) {
            prn.EndPage();
            // The caller adds its line step and starts at the top.
            return -kTextChapterLineStep;
        }
        return m;
    }
    if (key == "Page3") {
        if (m > area * 2 / 3) {
            prn.EndPage();
            return 0;
        }
        return m;
    }
    if (key == "Page4") {
        if (m + 50 > area) {
            prn.EndPage();
            return 2;
        }
        return m + 10;
    }
    if (FreshPageKey(key)) {
        // An untouched page is kept, so no blank page appears when the section before has already
        // ended its own.
        if (m > 0) {
            prn.EndPage();
            return 0;
        }
        return m;
    }
    return m;
}

float PageBreakBefore(int16_t chapterCode) {
    switch (chapterCode) {
        case 4:
            return PageBreakBefore(std::string("Page2"));
        case 5:
            return PageBreakBefore(std::string("Page3"));
        case 6:
            return PageBreakBefore(std::string("Page4"));
        case 14:
        case 15:
        case 18:
        case 22:
        case 25:
        case 26:
        case 27:
        case 28:
        case 29:
        case 42:
        case 43:
        case 46:
        case 61:
            return PageBreakBefore(std::string("Rei46"));
        default:
            return ReportPrintEngine().CurrentMaxY();
    }
}

}  // namespace zel
