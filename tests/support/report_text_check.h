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

namespace report_text {

// A finding's sentence as compared: its first line without its mark and
// without blanks.
inline std::string FindingKey(const std::string& text) {
    const std::string s = Trimmed(text);
    return Squeezed(StartsWith(s, 0, "●") || StartsWith(s, 0, "★") ? s.substr(3) : s);
}

// Where a text stands, in reading order.
struct Spot {
    std::size_t page = 0;
    float y = 0;
    bool operator<(const Spot& o) const { return page != o.page ? page < o.page : y < o.y - 0.01f; }
};

// The chapters the report printed, each from the heading that opens it
// (the first heading at or after its first page that names its title), in
// print order; a chapter without such a heading from its first page's top.
struct ChapterAt {
    const PrintChapterMark* mark = nullptr;
    Spot from;
    int level = -1;  // of the heading that opens it (-1: none)
};

// The level of the heading a text prints (-1: not a heading): a mark of its
// page set just below it, with its title.
inline int HeadingLevel(const PrintDocument& doc, std::size_t page, const PrintTextItem& t) {
    const std::string text = Squeezed(Trimmed(t.text));
    if (text.empty()) return -1;
    for (const PrintBookmark& b : doc.bookmarks) {
        if (static_cast<std::size_t>(b.page) != page || b.y < t.y - 0.5f || b.y > t.y + 8.0f)
            continue;
        const std::string title = Squeezed(Trimmed(b.title));
        if (!title.empty() && text.find(title) != std::string::npos) return b.level;
    }
    return -1;
}
inline std::vector<ChapterAt> ChaptersAt(const PrintDocument& doc) {
    std::vector<ChapterAt> out;
    std::size_t next = 0;  // bookmarks are in print order, as the chapters
    for (const PrintChapterMark& c : doc.chapters) {
        const std::string title = Squeezed(Trimmed(c.title));
        ChapterAt at{&c, {static_cast<std::size_t>(c.firstPage), -1e9f}};
        for (std::size_t i = next; i < doc.bookmarks.size(); ++i) {
            const PrintBookmark& b = doc.bookmarks[i];
            if (b.page < c.firstPage) continue;
            if (b.page > c.lastPage) break;
            const std::string t = Squeezed(Trimmed(b.title));
            if (title.empty() || t.empty() || t.find(title) == std::string::npos) continue;
            // The mark is set below its heading: the chapter opens at the
            // heading's own text.
            at.from = {static_cast<std::size_t>(b.page), b.y};
            float heading = -1e9f;
            EachText(doc, [&](std::size_t p, const PrintTextItem& h) {
                if (p == static_cast<std::size_t>(b.page) && h.y <= b.y + 0.5f && h.y > heading &&
                    Squeezed(Trimmed(h.text)).find(title) != std::string::npos)
                    heading = h.y;
            });
            if (heading > -1e9f) at.from.y = heading;
            at.level = b.level;
            next = i + 1;
            break;
        }
        out.push_back(at);
    }
    return out;
}

// The chapter a spot stands in: the last one opened before it (null none).
inline const PrintChapterMark* ChapterOf(const std::vector<ChapterAt>& chapters, Spot at) {
    const PrintChapterMark* in = nullptr;
    for (const ChapterAt& c : chapters)
        if (!(at < c.from)) in = c.mark;
    return in;
}

// The home a finding has in this report: the first of its chapters the
// report printed (null: none, the result page alone holds it).
inline const PrintChapterMark* HomeOf(const PrintDocument& doc, const PrintFinding& f) {
    for (const int16_t code : f.homeCodes)
        for (const PrintChapterMark& c : doc.chapters)
            if (c.code == code) return &c;
    return nullptr;
}

// The result page's text without blanks and marks, its lines joined: a
// finding wrapped over lines is found whole.
inline std::string ResultPageText(const PrintDocument& doc) {
    std::string all;
    const std::size_t result = ResultPage(doc);
    std::size_t end = doc.pages.size();
    for (const PrintBookmark& b : doc.bookmarks)
        if (static_cast<std::size_t>(b.page) > result) end = std::min(end, static_cast<std::size_t>(b.page));
    EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
        if (p >= result && p < end) all += FindingKey(t.text);
    });
    return all;
}

// Each place a text holding `part` is printed: it and the texts printed
// after it at its x, n in all.
inline std::vector<std::vector<std::string>> LinesFrom(const PrintDocument& doc,
                                                       const std::string& part, std::size_t n) {
    std::vector<std::vector<std::string>> places;
    float x = 0;
    EachText(doc, [&](std::size_t, const PrintTextItem& t) {
        if (t.text.find(part) != std::string::npos) {
            places.push_back({});
            x = t.x;
        }
        if (!places.empty() && places.back().size() < n && t.x == x) places.back().push_back(t.text);
    });
    return places;
}

// The characters of a text (a UTF-8 sequence counts one).
inline std::size_t Characters(const std::string& s) {
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace report_text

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
            // A finding whose home this report does not print stands here alone.
            const bool homeless =
                std::any_of(doc.findings.begin(), doc.findings.end(), [&](const PrintFinding& f) {
                    const std::string key = FindingKey(f.text);
                    return !key.empty() && (finding.find(key) == 0 || key.find(finding) == 0) &&
                           !HomeOf(doc, f);
                });
            if (homeless) return;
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
    // 6. Each finding in its own chapter: below the last block of the first
    // chapter of its home the report printed, or, with none printed, on the
    // result page alone; never a chapter other than its check's (one that
    // prints the same sentence itself); never opening a page, torn from the
    // block it closes (above the next section's heading, or alone).
    const std::vector<ChapterAt> chapters = ChaptersAt(doc);
    const std::string resultText = ResultPageText(doc);
    std::vector<std::pair<Spot, const PrintTextItem*>> texts;  // before the result page
    EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
        if (p < result && !Trimmed(t.text).empty()) texts.push_back({{p, t.y}, &t});
    });
    std::stable_sort(texts.begin(), texts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const PrintFinding& f : doc.findings) {
        if (f.check) continue;
        const std::string key = FindingKey(f.text);
        if (key.empty()) continue;
        const PrintChapterMark* home = HomeOf(doc, f);
        const std::string said = "\"" + f.text + "\" (" + f.home + ")";
        if (result < doc.pages.size() && resultText.find(key) == std::string::npos)
            found.push_back(label + ": finding not on the result page: " + said);
        if (!home) {
            if (f.page >= 0)
                found.push_back(where(static_cast<std::size_t>(f.page)) +
                                "finding in a chapter, though its home is not printed: " + said);
            continue;
        }
        if (f.page < 0) {
            found.push_back(label + ": finding on the result page alone, though its home \"" +
                            home->title + "\" is printed: " + said);
            continue;
        }
        const Spot at{static_cast<std::size_t>(f.page), f.y};
        const PrintChapterMark* in = ChapterOf(chapters, at);
        if (in != home) {
            found.push_back(where(at.page) + "finding in a chapter other than its home \"" +
                            home->title + "\": " + said + " under \"" +
                            (in ? in->title : std::string("(none)")) + "\"");
            continue;
        }
        if (f.own) continue;
        // Below the chapter's last block: after it, up to the next chapter,
        // only what the print put in the findings' colour.
        const auto first = std::find_if(texts.begin(), texts.end(), [&](const auto& t) {
            return !(t.first < at);
        });
        int homeLevel = -1;
        for (const ChapterAt& c : chapters)
            if (c.mark == home) homeLevel = c.level;
        for (auto it = first; it != texts.end(); ++it) {
            if (ChapterOf(chapters, it->first) != home) break;
            // A heading at or above the chapter's own opens what follows it.
            if (const int level = HeadingLevel(doc, it->first.page, *it->second);
                level >= 0 && homeLevel >= 0 && level <= homeLevel)
                break;
            if (it->second->color != kPrintBlack || FindingKey(it->second->text).empty()) continue;
            found.push_back(where(it->first.page) + "finding above the chapter's last block: " +
                            said + " above \"" + it->second->text + "\"");
            break;
        }
    }
    // Each finding once in its chapter, with its own lines: the red texts
    // of its home chapter that spell its sentence and then its mend lines
    // (a line broken over two read as one) stand there exactly once. Two
    // findings of one text there (one sentence and lines about two
    // subjects) are that text once.
    const auto spelledAt = [&](std::size_t i, const std::string& full) {
        const PrintTextItem& t = *texts[i].second;
        if (t.color == kPrintBlack) return false;
        std::string read = FindingKey(t.text);
        if (read.empty() || full.compare(0, read.size(), read) != 0) return false;
        for (std::size_t j = i + 1; j < texts.size() && read.size() < full.size(); ++j) {
            const PrintTextItem& n = *texts[j].second;
            const std::string next = Squeezed(n.text);
            if (n.color == kPrintBlack || IsFinding(n.text) ||
                full.compare(read.size(), next.size(), next) != 0)
                break;
            read += next;
        }
        return read == full;
    };
    std::set<std::pair<const PrintChapterMark*, std::string>> told;
    for (const PrintFinding& f : doc.findings) {
        if (f.check || f.page < 0 || f.own) continue;
        // (One standing in another chapter is told so above.)
        const PrintChapterMark* home = HomeOf(doc, f);
        if (!home || ChapterOf(chapters, {static_cast<std::size_t>(f.page), f.y}) != home) continue;
        std::string full = FindingKey(f.text);
        for (const std::string& m : f.more) full += Squeezed(m);
        if (!told.insert({home, full}).second) continue;
        std::size_t n = 0;
        for (std::size_t i = 0; i < texts.size(); ++i)
            n += ChapterOf(chapters, texts[i].first) == home && spelledAt(i, full);
        if (n != 1)
            found.push_back(label + ": finding printed " + std::to_string(n) +
                            " times with its own lines in its chapter \"" + home->title + "\": \"" +
                            f.text + "\" (" + f.home + ")" +
                            (f.more.empty() ? "" : " with \"" + f.more.front() + "\""));
    }
    // The pages of the chapters: none opens with a finding or its lines.
    const auto findingLine = [&](const PrintTextItem& t) {
        if (t.color == kPrintBlack) return false;
        if (IsFinding(t.text)) return true;
        const std::string s = Squeezed(t.text);
        return !s.empty() && std::any_of(doc.findings.begin(), doc.findings.end(),
                                         [&](const PrintFinding& f) {
                                             if (f.page < 0) return false;
                                             for (const std::string& m : f.more)
                                                 if (Squeezed(m).find(s) != std::string::npos)
                                                     return true;
                                             return FindingKey(f.text).find(s) != std::string::npos;
                                         });
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0 && texts[i - 1].first.page == texts[i].first.page) continue;
        if (texts[i].first.page == 0 || !findingLine(*texts[i].second)) continue;
        found.push_back(where(texts[i].first.page) + "finding opening the page, apart from the block it closes: \"" +
                        texts[i].second->text + "\"");
    }
    // A finding in a chapter other than the one that prints its sentence.
    std::vector<std::pair<std::vector<std::string>, std::string>> plain;  // section, text
    EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
        if (p < result && t.color == kPrintBlack) plain.push_back({SectionPath(doc, p, t.y), Squeezed(t.text)});
    });
    for (const auto& [spot, t] : texts) {
        if (!IsFinding(t->text) || t->color == kPrintBlack) continue;
        const std::vector<std::string> path = SectionPath(doc, spot.page, spot.y);
        const std::string key = FindingKey(t->text);
        const auto apart = [&](const std::vector<std::string>& other) {
            return !other.empty() && !path.empty() && !PathHolds(path, other.front()) &&
                   !PathHolds(other, path.front());
        };
        for (const auto& [section, text] : plain)
            if (apart(section) && text.find(key) != std::string::npos) {
                found.push_back(where(spot.page) + "finding in a chapter other than its check's: \"" +
                                t->text + "\" under \"" + path.front() + "\", said by \"" +
                                section.front() + "\"");
                break;
            }
    }

    // 7. No page holds nothing but a ruled line, or only a few labels (at
    // most three texts of at most 12 characters: a figure torn over pages,
    // a finding's tail); the cover and the result page aside.
    std::size_t resultEnd = doc.pages.size();  // the contents after the result page
    for (const PrintBookmark& b : doc.bookmarks)
        if (static_cast<std::size_t>(b.page) > result)
            resultEnd = std::min(resultEnd, static_cast<std::size_t>(b.page));
    for (std::size_t p = 1; p < doc.pages.size(); ++p) {
        if (p >= result && p < resultEnd) continue;
        std::vector<std::string> on;
        EachText(doc, [&](std::size_t q, const PrintTextItem& t) {
            if (q == p && !Trimmed(t.text).empty()) on.push_back(Trimmed(t.text));
        });
        if (on.empty()) {
            found.push_back(where(p) + "a page holding no text");
            continue;
        }
        const bool labels = on.size() <= 3 && std::all_of(on.begin(), on.end(), [](const std::string& t) {
            return Characters(t) <= 12;
        });
        if (on.size() <= 2 || labels) {
            std::string all;
            for (const std::string& t : on) all += (all.empty() ? "\"" : ", \"") + t + "\"";
            found.push_back(where(p) + "a page holding only " + all);
        }
    }

    // 9. No page of the chapters ends with what opens the lines after it:
    // a heading of the contents, or the heading of a block its printer
    // marks (a table's header, a case's heading: the block's marked
    // heading, or its first row where it marks none).
    for (std::size_t p = 0; p < result; ++p) {
        if (std::any_of(doc.bookmarks.begin(), doc.bookmarks.end(), [&](const PrintBookmark& b) {
                return static_cast<std::size_t>(b.page) == p && Trimmed(b.title) == "表紙";
            }))
            continue;
        std::vector<const PrintTextItem*> on;
        EachText(doc, [&](std::size_t q, const PrintTextItem& t) {
            if (q == p && !Trimmed(t.text).empty()) on.push_back(&t);
        });
        if (on.empty()) continue;
        float last = on.front()->y;
        for (const PrintTextItem* t : on) last = std::max(last, t->y);
        std::vector<const PrintTextItem*> row;
        for (const PrintTextItem* t : on)
            if (t->y > last - 1.0f) row.push_back(t);
        std::stable_sort(row.begin(), row.end(),
                         [](const PrintTextItem* a, const PrintTextItem* b) { return a->x < b->x; });
        std::string all;
        for (const PrintTextItem* t : row)
            all += (all.empty() ? "\"" : ", \"") + Trimmed(t->text) + "\"";
        const bool heading = std::any_of(row.begin(), row.end(), [&](const PrintTextItem* t) {
            return HeadingLevel(doc, p, *t) >= 0;
        });
        // The last row in a block's heading: nothing of its rows follows.
        bool header = false;
        for (const PrintPage::Block& b : doc.pages[p].blocks) {
            float foot = b.headBottom;
            if (foot <= b.top + 0.2f) {
                float first = 1e9f;
                for (const PrintTextItem* t : on)
                    if (t->y >= b.top - 0.2f) first = std::min(first, t->y);
                foot = first + 1.0f;
            }
            header = header || (last >= b.top - 0.2f && last < foot - 0.2f);
        }
        if (heading || header)
            found.push_back(where(p) + "page ending with " +
                            (heading ? "a heading" : "the heading of a block") + ": " + all);
    }

    // 8. The result page goes on under its title, and never with the tail
    // of a finding (its mend lines, a line broken over two: indented or in
    // brackets) apart from the finding's first line.
    if (result < doc.pages.size()) {
        for (std::size_t p = result + 1; p < resultEnd; ++p) {
            std::vector<std::pair<float, std::string>> on;
            EachText(doc, [&](std::size_t q, const PrintTextItem& t) {
                if (q == p && !Trimmed(t.text).empty()) on.push_back({t.y, t.text});
            });
            std::stable_sort(on.begin(), on.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            if (on.empty()) continue;
            if (on[0].second.find("計算処理結果") == std::string::npos) {
                found.push_back(where(p) + "result page continued without its title: \"" +
                                on[0].second + "\"");
                continue;
            }
            if (on.size() < 2) continue;
            const std::string& next = on[1].second;
            if (StartsWith(next, 0, " ") || StartsWith(next, 0, "　") || StartsWith(next, 0, "(") ||
                StartsWith(next, 0, "（"))
                found.push_back(where(p) + "result page continued with a finding's tail: \"" +
                                next + "\"");
        }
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
