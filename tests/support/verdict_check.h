// A printed verdict and its finding come from one value: every line a report
// prints as a failed check (in red, with "NG", or a value over its bound
// where "<" passes) answers to its own finding, the one of the report's
// findings that names the line (or the text marked with it); that finding
// stands in the line's chapter and on the result page, and a report that
// prints one never ends in "正常に計算処理されました". A check message (an
// eccentricity between a strict limit and 0.3) is shown by its line alone.
// A value used in place of the one worked out and below it is read from the
// page as a failed check too.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/print_document.h"
#include "report_text_check.h"
#include "text_pattern.h"

namespace zel::test {

namespace verdict_check {

using report_text::StartsWith;

// The red a chapter prints a failed check in.
inline constexpr PrintColor kFailedRed = 255;

inline bool Digit(char c) { return c >= '0' && c <= '9'; }
inline bool Letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

inline bool Holds(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// Lines whose ">" or "<" is no verdict: a choice of formula, a count, an
// arrow; or a check whose pass reads ">" (a capacity over its need).
inline bool NoDemandVerdict(const std::string& s) {
    for (const char* part : {"∴", "-->", "<--", "物置", "割増率", "°", "壁率比", "壁量充足率",
                             "剛性率", "存在壁量", "2倍を越え", "2 *", "( 1/", "◎", "○", "→"})
        if (Holds(s, part)) return true;
    return false;
}

// A comparison that reads as failed where "<" passes: a figure (or a closing
// bracket) then ">", "≧" or ">=", then the bound.
inline bool DemandOverBound(const std::string& s) {
    if (NoDemandVerdict(s)) return false;
    for (const char* sign : {" > ", " ≧ ", " >= "}) {
        for (std::size_t at = s.find(sign); at != std::string::npos; at = s.find(sign, at + 1)) {
            std::size_t before = at;
            while (before > 0 && s[before - 1] == ' ') --before;
            if (before == 0) continue;
            const char left = s[before - 1];
            if (!Digit(left) && left != ')') continue;
            std::size_t after = at + std::char_traits<char>::length(sign);
            while (after < s.size() && s[after] == ' ') ++after;
            if (after < s.size()) return true;
        }
    }
    return false;
}

// "NG" standing as a word, not in a sentence that only explains it.
inline bool NgWord(const std::string& s) {
    if (Holds(s, "NGの場合") || Holds(s, "NG のある場合") || Holds(s, "NGのある場合")) return false;
    for (std::size_t at = s.find("NG"); at != std::string::npos; at = s.find("NG", at + 2)) {
        const bool open = at == 0 || !Letter(s[at - 1]);
        const bool close = at + 2 >= s.size() || !Letter(s[at + 2]);
        if (open && close) return true;
    }
    return false;
}

// A capacity check printed as failed: the wall-ratio below 0.5 unless both
// strips have more than they need.
inline bool CapacityUnderBound(const std::string& s) {
    return Holds(s, "壁率比") && Holds(s, " < 0.5") && !Holds(s, "いずれの側端部分");
}

}  // namespace verdict_check

// Why a printed line reads as a failed check, or "" when it does not.
inline std::string FailedVerdictReason(const std::string& text, bool red) {
    using namespace verdict_check;
    const std::string s = report_text::Trimmed(text);
    if (s.empty()) return "";
    if (red) return "red";
    if (NgWord(s)) return "NG";
    if (DemandOverBound(s)) return "over its bound";
    if (CapacityUnderBound(s)) return "under its bound";
    return "";
}

struct PrintedFailure {
    std::size_t page = 0;  // from 0
    std::string text, why;
    float y = 0, x = 0;
    std::string shows;  // the finding the text is marked with
};

// The lines of the chapters (the pages before the result page) printed as
// failed checks; a finding printed in its chapter is not one.
inline std::vector<PrintedFailure> PrintedFailures(const PrintDocument& doc) {
    using namespace report_text;
    std::vector<PrintedFailure> out;
    const std::size_t result = ResultPage(doc);
    // A finding's mend lines, and the tail of a finding wrapped over lines,
    // are the finding's own text.
    const auto findingsOwn = [&](const std::string& s) {
        const std::string q = Squeezed(s);
        return std::any_of(doc.findings.begin(), doc.findings.end(), [&](const PrintFinding& f) {
            for (const std::string& m : f.more)
                if (Squeezed(m) == q) return true;
            return Characters(s) >= 8 && FindingKey(f.text).find(q) != std::string::npos;
        });
    };
    EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
        if (p >= result) return;
        const std::string s = Trimmed(t.text);
        if (StartsWith(s, 0, "●") || StartsWith(s, 0, "★")) return;
        if (findingsOwn(s)) return;
        const std::string why = FailedVerdictReason(t.text, t.color == verdict_check::kFailedRed);
        if (!why.empty()) out.push_back({p, t.text, why, t.y, t.x, t.shows});
    });
    return out;
}

namespace verdict_check {

// The texts on a failed line's row (its baseline), left to right, without
// blanks: a red label beside the line it labels.
inline std::string RowOf(const PrintDocument& doc, const PrintedFailure& f) {
    std::vector<std::pair<float, std::string>> row;
    report_text::EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
        if (p == f.page && std::abs(t.y - f.y) < 0.5f) row.push_back({t.x, t.text});
    });
    std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string all;
    for (const auto& [x, text] : row) all += report_text::Squeezed(text);
    return all;
}

inline bool HasDigit(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return Digit(c); });
}

// Whether finding `f` is the one a failed line shows: marked with it, or
// one of its lines is the text (or holds it, a part of a line broken over
// two, with a figure in it), or stands in the text's row.
inline bool Shows(const PrintFinding& f, const PrintedFailure& line, const std::string& row) {
    if (!line.shows.empty()) return report_text::FindingKey(f.text) == report_text::FindingKey(line.shows);
    const std::string text = report_text::Squeezed(line.text);
    for (const std::string& l : f.shows) {
        const std::string s = report_text::Squeezed(l);
        if (s.empty()) continue;
        if (text.find(s) != std::string::npos || row.find(s) != std::string::npos) return true;
        if (s.find(text) != std::string::npos && HasDigit(text) && text.size() >= 6) return true;
    }
    return false;
}

}  // namespace verdict_check

// The findings of the result page (the lines between its banners), without
// their marks and blanks; a block of several lines gives each.
inline std::vector<std::string> ResultPageFindings(const PrintDocument& doc) {
    using namespace report_text;
    std::vector<std::string> out;
    const std::size_t result = ResultPage(doc);
    // The result page runs on to the next heading (the contents).
    std::size_t end = doc.pages.size();
    for (const PrintBookmark& b : doc.bookmarks)
        if (static_cast<std::size_t>(b.page) > result)
            end = std::min(end, static_cast<std::size_t>(b.page));
    std::size_t banners = 0;
    EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
        if (p < result || p >= end) return;
        std::string s = Trimmed(t.text);
        if (verdict_check::Holds(s, "計算処理結果")) {
            // The title of a page the result page goes on to is no banner.
            if (!verdict_check::Holds(s, "(続き)")) ++banners;
            return;
        }
        if (banners != 1 || s.empty() || verdict_check::Holds(s, "正常に計算処理されました"))
            return;
        if (StartsWith(s, 0, "●") || StartsWith(s, 0, "★")) s = s.substr(3);
        // The frame of the clean box is no finding.
        if (Squeezed(s).find_first_not_of('*') != std::string::npos) out.push_back(Squeezed(s));
    });
    return out;
}

// Every printed failure answers to its own finding (verdict_check::Shows),
// printed in the failure's section (from the numbered heading above it to
// the next of its level) and on the result page; the result page is not
// clean. Every finding stands in the section of a line that shows it.
inline std::vector<std::string> VerdictFindingFaults(const std::string& label,
                                                     const PrintDocument& doc) {
    using namespace report_text;
    std::vector<std::string> found;
    const std::vector<PrintedFailure> failures = PrintedFailures(doc);
    const std::size_t result = ResultPage(doc);
    if (result >= doc.pages.size()) return found;  // a report without a result page
    bool clean = false;
    EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
        if (p >= result && verdict_check::Holds(t.text, "正常に計算処理されました")) clean = true;
    });
    // The section of a line: from the numbered heading ("3.", "5.2", "(6)")
    // printed last before it to the next heading of its level or above.
    struct Numbered {
        Spot at;
        int level;
        std::string title;
    };
    std::vector<Numbered> numbered;
    for (const PrintBookmark& b : doc.bookmarks) {
        const std::string t = Trimmed(b.title);
        const bool isNumbered = !HeadingNumber(t).empty() ||
                                (t.size() > 1 && t[0] == '(' && IsDigit(t[1]));
        if (isNumbered) numbered.push_back({{static_cast<std::size_t>(b.page), b.y}, b.level, t});
    }
    const auto sectionOf = [&](Spot at, Spot& from, Spot& to, std::string& title) {
        from = {0, -1e9f};
        to = {result, -1e9f};
        title = "(none)";
        std::size_t k = numbered.size();
        for (std::size_t i = 0; i < numbered.size(); ++i)
            if (!(at < numbered[i].at)) k = i;
        if (k == numbered.size()) return;
        // A heading's mark stands just below its text.
        from = {numbered[k].at.page, numbered[k].at.y - 8.0f};
        title = numbered[k].title;
        for (std::size_t i = k + 1; i < numbered.size(); ++i)
            if (numbered[i].level <= numbered[k].level) {
                to = {numbered[i].at.page, numbered[i].at.y - 8.0f};
                break;
            }
    };
    // A finding stands in the section where a line that shows it failing is
    // printed (the lines its record names, as the chapters print them),
    // whichever home it was given.
    for (const PrintFinding& r : doc.findings) {
        if (r.check || r.page < 0 || r.shows.empty()) continue;
        const Spot at{static_cast<std::size_t>(r.page), r.y};
        bool printed = false, near = false;
        std::string apart;
        EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
            if (p >= result || near || IsFinding(t.text)) return;
            const std::string s = Squeezed(t.text);
            for (const std::string& l : r.shows) {
                const std::string q = Squeezed(l);
                if (q.size() < 4 || s.find(q) == std::string::npos) continue;
                printed = true;
                Spot from, to;
                std::string title;
                sectionOf({p, t.y}, from, to, title);
                if (!(at < from) && at < to) near = true;
                else if (apart.empty()) apart = title;
            }
        });
        if (printed && !near)
            found.push_back(label + " p." + std::to_string(r.page + 1) + ": finding \"" + r.text +
                            "\" apart from the line that shows it failing, in \"" + apart + "\"");
    }
    const std::string resultText = ResultPageText(doc);
    // A value the calculation used in place of the one it worked out, and
    // below it ("30000 N (算定値 51561 N)", read from the page): a check
    // printed as failed, whose finding shows the line and is listed.
    static const Pattern used(R"((\d+) N \(算定値 +(\d+) N\))");
    EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
        if (p >= result || IsFinding(t.text)) return;
        const std::string squeezed = Squeezed(t.text);
        for (const PatternMatch& m : used.FindAll(t.text)) {
            if (std::stoll(m[1]) >= std::stoll(m[2])) continue;
            const bool shown = std::any_of(doc.findings.begin(), doc.findings.end(), [&](const PrintFinding& r) {
                return !r.check && resultText.find(FindingKey(r.text)) != std::string::npos &&
                       std::any_of(r.shows.begin(), r.shows.end(), [&](const std::string& l) {
                           const std::string q = Squeezed(l);
                           return q.size() >= 4 && squeezed.find(q) != std::string::npos &&
                                  q.find(Squeezed(m.str())) != std::string::npos;
                       });
            });
            if (!shown)
                found.push_back(label + " p." + std::to_string(p + 1) + ": a value below its worked-out one (" +
                                m.str() + ") with no finding showing it: \"" + t.text + "\"");
        }
    });
    if (failures.empty()) return found;
    bool failed = false;
    for (const PrintedFailure& f : failures) {
        const std::string at = label + " p." + std::to_string(f.page + 1) + ": a failed check (" +
                               f.why + ") \"" + f.text + "\"";
        const std::string row = verdict_check::RowOf(doc, f);
        std::vector<const PrintFinding*> own;
        for (const PrintFinding& r : doc.findings)
            if (verdict_check::Shows(r, f, row)) own.push_back(&r);
        if (own.empty()) {
            found.push_back(at + " with no finding of its own");
            failed = true;
            continue;
        }
        Spot from, to;
        std::string section;
        sectionOf({f.page, f.y}, from, to, section);
        // One of its findings stands in its section and on the result page,
        // or is a check message.
        bool held = false;
        for (const PrintFinding* r : own) {
            if (r->check) {
                held = true;
                continue;
            }
            failed = true;
            const std::string key = FindingKey(r->text);
            bool inSection = false;
            EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
                const Spot s{p, t.y};
                if (!inSection && p < result && !(s < from) && s < to)
                    inSection = Squeezed(t.text).find(key) != std::string::npos;
            });
            held = held || (inSection && resultText.find(key) != std::string::npos);
        }
        if (!held)
            found.push_back(at + " whose finding \"" + own.front()->text +
                            "\" is not both in its section \"" + section +
                            "\" and on the result page");
    }
    if (clean && failed)
        found.push_back(label + ": the result page is clean, yet the chapters print a failed check");
    return found;
}

}  // namespace zel::test
