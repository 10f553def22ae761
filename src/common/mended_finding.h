// Raises that say more than their sentence: a "●" finding followed by the
// lines that name what it is about and how it is mended, and the check
// lines the result page lists.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/report_chapter.h"
#include "common/vqerror.h"

namespace zel {

// A finding's sentence (or block of lines) with its mend line(s) below it:
// `mend` is the indented "  (…)" text of a mend constant.
inline std::string Mended(const std::string& sentence, const std::string& mend) {
    return sentence + (sentence.ends_with("\r\n") ? "" : "\r\n") + mend;
}

// "●" + text, then `more` (indented lines parted by CR LF). The collector
// keeps a text of two lines or more unmarked, so the mark is put here, as a
// one-line finding gets it.
inline void ErrNgMended(const FindingHome& home, const std::string& text, const std::string& more,
                        FindingSubject subject = {}, std::vector<std::string> shows = {}) {
    ErrNgMsg(Finding(home, more.empty() ? text : "●" + text + "\r\n" + more, std::move(subject),
                     std::move(shows)));
}

// A check line of the command: shown among its messages and listed on the
// result page below the findings, unmarked. What a reader of a passing
// report must still look at; no chapter prints it.
inline void ErrResultCheck(const std::string& text) { ErrCheckMsg(Finding(home::kRun, text)); }

}  // namespace zel
