// Checks of what a printed report says, beside the guard of where it says
// it: every 「…」参照 names a heading of the same report by the number and
// title printed there; no contents row stands twice under one heading;
// every finding of the result page has its line in a chapter, the chapter
// of its check, never alone above the next section's heading; no page holds
// only a label or two; and in the fixed-width tables every value stands
// under its column, apart from the one before it.
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/vqmylib_text.h"
#include "platform/print_document.h"

namespace zel::test {

namespace report_text {

inline bool StartsWith(const std::string& s, std::size_t at, const char* part) {
    return s.compare(at, std::char_traits<char>::length(part), part) == 0;
}

// Without leading and trailing blanks of either width.
inline std::string Trimmed(const std::string& s) {
    std::size_t from = 0, to = s.size();
    for (bool again = true; again;) {
        again = false;
        if (from < to && s[from] == ' ') ++from, again = true;
        else if (to - from >= 3 && StartsWith(s, from, "　")) from += 3, again = true;
    }
    for (bool again = true; again;) {
        again = false;
        if (to > from && s[to - 1] == ' ') --to, again = true;
        else if (to - from >= 3 && s.compare(to - 3, 3, "　") == 0) to -= 3, again = true;
    }
    return s.substr(from, to - from);
}

// Without any blank of either width: a name compared across a line break
// or a padding.
inline std::string Squeezed(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == ' ') {
            ++i;
        } else if (StartsWith(s, i, "　")) {
            i += 3;
        } else {
            out += s[i++];
        }
    }
    return out;
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "3." or "5.1" of "3. 水平力…" / "5.1 軸力の算定"; "" for other titles.
inline std::string HeadingNumber(const std::string& title) {
    std::size_t i = 0;
    while (i < title.size() && (IsDigit(title[i]) || title[i] == '.')) ++i;
    if (i == 0 || !IsDigit(title[0])) return "";
    if (i < title.size() && title[i] != ' ' && !StartsWith(title, i, "　")) return "";
    return title.substr(0, i);
}

// The names a reference may give a heading: a numbered chapter by its own
// title, a "(n)" row with the number of the numbered heading above it
// ("3.(8) …", "5.1(5) …"). Compared without blanks.
inline std::set<std::string> HeadingNames(const PrintDocument& doc) {
    std::set<std::string> names;
    std::string number;
    for (const PrintBookmark& b : doc.bookmarks) {
        const std::string t = Trimmed(b.title);
        const std::string n = HeadingNumber(t);
        if (!n.empty()) {
            number = n;
            names.insert(Squeezed(t));
        } else if (t.size() > 1 && t[0] == '(' && IsDigit(t[1]) && !number.empty()) {
            names.insert(Squeezed(number + t));
        }
    }
    return names;
}

template <class F>
void EachText(const PrintDocument& doc, F&& f) {
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const PrintPage& page = doc.pages[p];
        for (std::size_t i = 0; i < page.items.size(); ++i) {
            const auto* t = std::get_if<PrintTextItem>(&page.items[i]);
            if (!t || t->bookmark || t->color == kPrintWhite) continue;
            // The header and footer are the frame's, not the report's.
            if (page.frameFrom != static_cast<std::size_t>(-1) && i >= page.frameFrom) continue;
            f(p, *t);
        }
    }
}

// The page the result page starts on (from 0), or the page count.
inline std::size_t ResultPage(const PrintDocument& doc) {
    for (const PrintBookmark& b : doc.bookmarks)
        if (Trimmed(b.title) == "計算処理結果") return static_cast<std::size_t>(b.page);
    return doc.pages.size();
}

// The display columns of a text: a CP932 byte a column.
inline int Columns(const std::string& s) { return VQmyLib::LenA(s); }

struct Field {
    int from, to;  // display columns
};

// The runs of a text between blanks of either width.
inline std::vector<Field> Fields(const std::string& s) {
    std::vector<Field> out;
    int col = 0;
    bool in = false;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = 1;
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        const std::string ch = s.substr(i, n);
        const bool blank = ch == " " || ch == "　";
        const int w = Columns(ch);
        if (!blank && !in) out.push_back({col, col + w});
        if (!blank) out.back().to = col + w;
        in = !blank;
        col += w;
        i += n;
    }
    return out;
}

// The column labels of a heading: runs parted by two blanks or more.
inline std::vector<Field> Labels(const std::string& heading) {
    std::vector<Field> out;
    for (const Field& f : Fields(heading)) {
        if (!out.empty() && f.from - out.back().to < 2)
            out.back().to = f.to;
        else
            out.push_back(f);
    }
    return out;
}

inline bool IsFinding(const std::string& text) {
    const std::string s = Trimmed(text);
    return StartsWith(s, 0, "●") || StartsWith(s, 0, "★");
}

// The headings a text stands under: the last heading printed before it and
// the headings that one stands under, by level.
inline std::vector<std::string> SectionPath(const PrintDocument& doc, std::size_t page, float y) {
    std::size_t at = doc.bookmarks.size();
    for (std::size_t i = 0; i < doc.bookmarks.size(); ++i) {
        const PrintBookmark& b = doc.bookmarks[i];
        const auto p = static_cast<std::size_t>(b.page);
        if (p < page || (p == page && b.y <= y + 0.5f)) at = i;
    }
    std::vector<std::string> path;
    if (at == doc.bookmarks.size()) return path;
    int level = doc.bookmarks[at].level + 1;
    for (std::size_t i = at + 1; i-- > 0;) {
        if (doc.bookmarks[i].level >= level) continue;
        level = doc.bookmarks[i].level;
        path.push_back(Trimmed(doc.bookmarks[i].title));
    }
    return path;
}

// One of the parts ("a|b") in one of the headings.
inline bool PathHolds(const std::vector<std::string>& path, const std::string& parts) {
    for (std::size_t from = 0; from <= parts.size();) {
        std::size_t bar = parts.find('|', from);
        if (bar == std::string::npos) bar = parts.size();
        const std::string part = parts.substr(from, bar - from);
        if (std::any_of(path.begin(), path.end(),
                        [&](const std::string& t) { return t.find(part) != std::string::npos; }))
            return true;
        from = bar + 1;
    }
    return false;
}

}  // namespace report_text

// The findings whose check has no chapter of its own, or works them out
// while another chapter prints: a part of the finding and the headings of
// the chapters that show what it is about, in order ("a|b": either); the
// first the report has is its home.
inline const std::vector<std::pair<std::string, std::vector<std::string>>>& FindingHomes() {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> v = {
        {"偏心率を算定できません", {"偏心率の算定", "地震層せん断力の算定"}},
        {"は重量が 0 のまま使われています", {"建物概要|仮定荷重", "1. 一般事項"}},
        {"ですが、壁量は", {"令46条に定める", "建物概要", "1. 一般事項"}},
    };
    return v;
}

// The fixed-width tables whose rows are checked against their heading: a
// heading is known by the text it starts with.
inline const std::vector<std::string>& FixedWidthTableHeadings() {
    static const std::vector<std::string> v = {"略称 ", "略記号 "};
    return v;
}

inline std::vector<std::string> ReportTextFindings(const std::string& label,
                                                   const PrintDocument& doc) {
    using namespace report_text;
    std::vector<std::string> found;
    const std::size_t result = ResultPage(doc);
    auto where = [&](std::size_t p) { return label + " p." + std::to_string(p + 1) + ": "; };

    // 1. References name a heading of this report as it is printed.
    const std::set<std::string> names = HeadingNames(doc);
    EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
        const std::string& s = t.text;
        for (std::size_t open = s.find("「"); open != std::string::npos; open = s.find("「", open + 3)) {
            const std::size_t close = s.find("」", open);
            if (close == std::string::npos) break;
            const std::size_t ref = s.find("参照", close);
            const std::size_t next = s.find("「", close);
            if (ref == std::string::npos || (next != std::string::npos && next < ref)) continue;
            const std::string name = s.substr(open + 3, close - open - 3);
            if (!names.count(Squeezed(name)))
                found.push_back(where(p) + "reference to no heading of this report: 「" + name +
                                "」 in \"" + s + "\"");
        }
    });

    // 2. No contents row twice under one heading.
    std::vector<std::size_t> parents;  // the open headings, by level
    std::map<std::pair<std::size_t, std::string>, int> seen;
    for (std::size_t i = 0; i < doc.bookmarks.size(); ++i) {
        const PrintBookmark& b = doc.bookmarks[i];
        while (!parents.empty() && doc.bookmarks[parents.back()].level >= b.level)
            parents.pop_back();
        const std::size_t parent = parents.empty() ? static_cast<std::size_t>(-1) : parents.back();
        const std::string t = Squeezed(b.title);
        if (++seen[{parent, t}] == 2)
            found.push_back(label + " contents: \"" + Trimmed(b.title) + "\" twice under \"" +
                            (parents.empty() ? std::string("(top)")
                                             : Trimmed(doc.bookmarks[parent].title)) +
                            "\"");
        parents.push_back(i);
    }

    // 3. Every finding of the result page has its line in a chapter.
    if (result < doc.pages.size()) {
        std::vector<std::string> chapters;
        EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
            if (p < result) chapters.push_back(Squeezed(t.text));
        });
        EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
            if (p != result) return;
            std::string s = Trimmed(t.text);
            if (!StartsWith(s, 0, "●") && !StartsWith(s, 0, "★")) return;
            // A chapter left out says so itself: there is no chapter to hold it.
            if (s.find("出力を省略しました") != std::string::npos) return;
            const std::string finding = Squeezed(s.substr(3));
            const bool shown =
                std::any_of(chapters.begin(), chapters.end(), [&](const std::string& c) {
                    return c.find(finding) != std::string::npos;
                });
            if (!shown)
                found.push_back(where(p) + "finding without its line in a chapter: \"" + s + "\"");
        });
    }

    // 4. The fixed-width tables: under each column label of the heading a
    // value starts (runs of a row parted by a blank), for every row that
    // starts at the heading's left edge. A continuation line (indented) and
    // what follows the table (another left edge, a gap, another page) are
    // not rows.
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        std::vector<const PrintTextItem*> texts;
        EachText(doc, [&](std::size_t q, const PrintTextItem& t) {
            if (q == p) texts.push_back(&t);
        });
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const PrintTextItem& h = *texts[i];
            const bool table = std::any_of(
                FixedWidthTableHeadings().begin(), FixedWidthTableHeadings().end(),
                [&](const std::string& start) { return h.text.rfind(start, 0) == 0; });
            if (!table) continue;
            const std::vector<Field> labels = Labels(h.text);
            const float line = h.sizePt * 25.4f / 72.0f;
            float last = h.y;
            bool rows = false;
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const PrintTextItem& r = *texts[j];
                if (r.x != h.x || r.y < last || r.y > last + 2.5f * line) break;
                last = r.y;
                // Blank lines part the heading from its rows, and end them.
                if (Trimmed(r.text).empty()) {
                    if (rows) break;
                    continue;
                }
                if (r.text[0] == ' ' || StartsWith(r.text, 0, "　")) continue;
                rows = true;
                const std::vector<Field> fields = Fields(r.text);
                for (std::size_t k = 1; k < labels.size(); ++k) {
                    const bool under = std::any_of(fields.begin(), fields.end(), [&](const Field& f) {
                        return f.from >= labels[k].from - 2 && f.from < labels[k].to;
                    });
                    if (!under) {
                        found.push_back(where(p) + "column " + std::to_string(k + 1) + " of \"" +
                                        h.text + "\" has no value under it in \"" + r.text +
                                        "\"");
                        break;
                    }
                }
            }
        }
    }
    // 6. Findings where a reader takes them for their own chapter's: never
    // all that stands above the first heading of a page (they would read
    // as the next section's); in the chapter of their check, not where the
    // calculation happened to raise them (a chapter that prints the same
    // sentence itself, or the home FindingHomes names).
    std::vector<std::pair<std::vector<std::string>, std::string>> plain;  // section, text
    EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
        if (p < result && t.color == kPrintBlack)
            plain.push_back({SectionPath(doc, p, t.y), Squeezed(t.text)});
    });
    std::set<std::string> homes;
    for (const PrintBookmark& b : doc.bookmarks) homes.insert(Trimmed(b.title));
    const auto reportHas = [&](const std::string& parts) {
        return PathHolds(std::vector<std::string>(homes.begin(), homes.end()), parts);
    };
    for (std::size_t p = 0; p < doc.pages.size() && p < result; ++p) {
        float heading = -1;
        for (const PrintBookmark& b : doc.bookmarks)
            if (static_cast<std::size_t>(b.page) == p && (heading < 0 || b.y < heading))
                heading = b.y;
        std::vector<std::string> above;
        bool onlyFindings = true;
        EachText(doc, [&](std::size_t q, const PrintTextItem& t) {
            if (q != p || Trimmed(t.text).empty()) return;
            if (heading >= 0 && t.y < heading - 0.5f) {
                above.push_back(t.text);
                onlyFindings = onlyFindings && IsFinding(t.text);
            }
            if (!IsFinding(t.text) || t.color == kPrintBlack) return;
            const std::vector<std::string> path = SectionPath(doc, p, t.y);
            const std::string s = Trimmed(t.text);
            const std::string key = Squeezed(s.substr(3));
            for (const auto& [part, places] : FindingHomes()) {
                if (s.find(part) == std::string::npos) continue;
                for (const std::string& place : places) {
                    if (!reportHas(place)) continue;
                    if (!PathHolds(path, place))
                        found.push_back(where(p) + "finding in a chapter other than its check's (" +
                                        place + "): \"" + s + "\" under \"" +
                                        (path.empty() ? std::string("(none)") : path.front()) +
                                        "\"");
                    break;
                }
            }
            // Another section: neither stands under the other's heading.
            const auto apart = [&](const std::vector<std::string>& other) {
                return !other.empty() && !path.empty() && !PathHolds(path, other.front()) &&
                       !PathHolds(other, path.front());
            };
            for (const auto& [section, text] : plain)
                if (apart(section) && text.find(key) != std::string::npos) {
                    found.push_back(where(p) + "finding in a chapter other than its check's: \"" +
                                    s + "\" under \"" +
                                    (path.empty() ? std::string("(none)") : path.front()) +
                                    "\", said by \"" + section.front() + "\"");
                    break;
                }
        });
        if (!above.empty() && onlyFindings)
            found.push_back(where(p) + "finding above the first heading of the page: \"" +
                            above.front() + "\"");
    }

    // 7. No page holds only a label or two (a figure torn over pages, a
    // finding on its own): the cover and the result page aside.
    for (std::size_t p = 1; p < doc.pages.size(); ++p) {
        if (p == result) continue;
        std::vector<std::string> texts;
        EachText(doc, [&](std::size_t q, const PrintTextItem& t) {
            if (q == p && !Trimmed(t.text).empty()) texts.push_back(Trimmed(t.text));
        });
        if (texts.empty() || texts.size() > 2) continue;
        found.push_back(where(p) + "a page holding only \"" + texts.front() + "\"" +
                        (texts.size() > 1 ? " and \"" + texts[1] + "\"" : std::string()));
    }

    // 5. One notation per unit: ㎡ (kN/㎡, N/㎡), m㎡ (N/m㎡), cm^2 (N/cm^2),
    // N･m and kN･m; never m^2, m2, c㎡, mm^2 or N・m beside them, nor 令４６
    // beside 令46.
    EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
        const std::string& s = t.text;
        std::string bad;
        for (const char* other : {"c㎡", "mm^2", "N・m", "N・cm", "令４６"})
            if (s.find(other) != std::string::npos) bad = other;
        for (std::size_t at = s.find("m^2"); bad.empty() && at != std::string::npos;
             at = s.find("m^2", at + 1))
            if (at == 0 || s[at - 1] != 'c') bad = "m^2";
        for (std::size_t at = s.find("m2"); bad.empty() && at != std::string::npos;
             at = s.find("m2", at + 1)) {
            const char before = at ? s[at - 1] : ' ';
            const char after = at + 2 < s.size() ? s[at + 2] : ' ';
            if ((IsDigit(before) || before == '/' || before == 'c') && !IsDigit(after) &&
                !(after >= 'A' && after <= 'z'))
                bad = "m2";
        }
        if (!bad.empty())
            found.push_back(where(p) + "unit written \"" + bad + "\": \"" + s + "\"");
    });
    return found;
}

}  // namespace zel::test
