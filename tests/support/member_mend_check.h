// The findings of the member chapters as a user mends them: every "●" a
// chapter of joists, rafters, purlins, beams or columns prints is followed,
// among its own lines, by the line that says where it is mended ("(…").
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "report_text_check.h"

namespace zel::test {

// The chapters of member design, by their codes of the report's list.
inline const std::set<int16_t>& MemberChapterCodes() {
    static const std::set<int16_t> codes = {27, 28, 29, 41, 42, 48, 49};
    return codes;
}

inline std::vector<std::string> MemberMendFaults(const std::string& label,
                                                 const PrintDocument& doc) {
    using namespace report_text;
    std::vector<std::string> found;
    const std::vector<ChapterAt> chapters = ChaptersAt(doc);
    const std::size_t result = ResultPage(doc);
    std::vector<std::pair<Spot, const PrintTextItem*>> texts;
    EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
        if (p < result && !Trimmed(t.text).empty()) texts.push_back({{p, t.y}, &t});
    });
    std::stable_sort(texts.begin(), texts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto marked = [](const std::string& s) {
        return StartsWith(s, 0, "●") || StartsWith(s, 0, "★");
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const PrintChapterMark* in = ChapterOf(chapters, texts[i].first);
        if (!in || !MemberChapterCodes().count(in->code)) continue;
        const PrintTextItem& t = *texts[i].second;
        if (!StartsWith(Trimmed(t.text), 0, "●")) continue;
        // Its lines: what follows in its colour, up to the next finding.
        bool mended = false;
        for (std::size_t j = i + 1; j < texts.size() && !mended; ++j) {
            const PrintTextItem& n = *texts[j].second;
            const std::string s = Trimmed(n.text);
            if (ChapterOf(chapters, texts[j].first) != in || n.color != t.color || marked(s)) break;
            mended = StartsWith(s, 0, "(");
        }
        if (!mended)
            found.push_back(label + " p." + std::to_string(texts[i].first.page + 1) + " (" +
                            in->title + "): finding without its mend line: \"" + t.text + "\"");
    }
    // A finding of a member chapter the report left out stands on the
    // result page alone: its lines carry the mend all the same.
    for (const PrintFinding& f : doc.findings) {
        if (!StartsWith(Trimmed(f.text), 0, "●") || f.homeCodes.empty() ||
            !MemberChapterCodes().count(f.homeCodes.front()))
            continue;
        const bool mended = std::any_of(f.more.begin(), f.more.end(), [](const std::string& m) {
            return StartsWith(Trimmed(m), 0, "(");
        });
        if (!mended)
            found.push_back(label + " (" + f.home + "): finding without its mend line: \"" +
                            f.text + "\"");
    }
    return found;
}

}  // namespace zel::test
