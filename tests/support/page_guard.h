// The guard over every page of a printed report: each word lies in the print
// area (below the header, above the footer), no two texts of a page print
// over each other, and every drawing (line, box, shape, image) stays in the
// print area. A drawing is checked against the print area only: the recorded
// page does not say which block of the page a drawing belongs to, so a
// figure that runs into its neighbour's block inside the area passes unless
// texts meet. Texts are measured with the platform's font metrics, as the
// engine measures them. Pages the report engine did not lay out (no print
// area recorded) are not looked at, and are counted.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/print_document.h"
#include "platform/print_output.h"

namespace zel::test {

struct PageGuardLimits {
    // Two texts may share this much in both directions (glyphs do not fill
    // their em box); a text may pass the print area by as much.
    float overlapMm = 0.5f;
    float outsideMm = 0.5f;
    // A drawing may reach the header and footer rules, 1 mm outside the
    // area (tables closed by them), no further.
    float drawingOutsideMm = 1.05f;
};

namespace page_guard {

struct InkBox {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const PrintTextItem* text = nullptr;
};

inline bool BlankAt(const std::string& s, std::size_t at, std::size_t& len) {
    if (s.compare(at, 1, " ") == 0) {
        len = 1;
        return true;
    }
    if (s.compare(at, 3, "　") == 0) {
        len = 3;
        return true;
    }
    return false;
}

// The part of a text that puts ink on the paper: without its leading and
// trailing blanks; false when it is all blanks.
inline bool Ink(const PrintTextItem& t, InkBox& box) {
    const std::string& s = t.text;
    std::size_t from = 0, len = 0;
    while (from < s.size() && BlankAt(s, from, len)) from += len;
    if (from >= s.size()) return false;
    std::size_t to = s.size();
    for (bool trimmed = true; trimmed && to > from;) {
        trimmed = false;
        if (to - from >= 1 && s.compare(to - 1, 1, " ") == 0) {
            --to;
            trimmed = true;
        } else if (to - from >= 3 && s.compare(to - 3, 3, "　") == 0) {
            to -= 3;
            trimmed = true;
        }
    }
    auto& metrics = Platform::FontMetrics();
    const double lead =
        from == 0 ? 0 : metrics.Measure(t.face, t.sizePt, t.style, s.substr(0, from)).widthMm;
    const double width =
        metrics.Measure(t.face, t.sizePt, t.style, s.substr(from, to - from)).widthMm;
    const float em = t.sizePt * 25.4f / 72.0f;
    box = {t.x + static_cast<float>(lead), t.y, t.x + static_cast<float>(lead + width),
           t.y + em, &t};
    return true;
}

// The words of a text (its runs between blanks), each with its box: the
// text's lead measured up to the word, the word's own width.
struct WordBox {
    std::string word;
    float x1 = 0, x2 = 0;
};
inline std::vector<WordBox> Words(const PrintTextItem& t) {
    std::vector<WordBox> out;
    const std::string& s = t.text;
    auto& metrics = Platform::FontMetrics();
    std::size_t at = 0, len = 0;
    while (at < s.size()) {
        while (at < s.size() && BlankAt(s, at, len)) at += len;
        if (at >= s.size()) break;
        std::size_t end = at;
        while (end < s.size() && !BlankAt(s, end, len)) ++end;
        const double lead =
            at == 0 ? 0 : metrics.Measure(t.face, t.sizePt, t.style, s.substr(0, at)).widthMm;
        const double width = metrics.Measure(t.face, t.sizePt, t.style, s.substr(at, end - at)).widthMm;
        out.push_back({s.substr(at, end - at), t.x + static_cast<float>(lead),
                       t.x + static_cast<float>(lead + width)});
        at = end;
    }
    return out;
}

inline std::string Where(const InkBox& b) {
    char at[64];
    std::snprintf(at, sizeof at, " (%.1f, %.1f)", b.x1, b.y1);
    return "\"" + b.text->text + "\"" + at;
}

// The heading the page's text at y falls under.
inline std::string Chapter(const PrintDocument& doc, int page, float y) {
    std::string title = "(before the first heading)";
    for (const PrintBookmark& b : doc.bookmarks) {
        if (b.page > page || (b.page == page && b.y > y + 0.01f)) break;
        title = b.title;
    }
    return title;
}

template <class F>
void ItemBox(const PrintItem& item, F&& f) {
    std::visit(
        [&](const auto& it) {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, PrintLineItem> || std::is_same_v<T, PrintRectItem> ||
                          std::is_same_v<T, PrintImageItem>) {
                f(std::min(it.x1, it.x2), std::min(it.y1, it.y2), std::max(it.x1, it.x2),
                  std::max(it.y1, it.y2));
            } else if constexpr (std::is_same_v<T, PrintShapeItem>) {
                if (it.kind == PrintShapeItem::Polygon || it.kind == PrintShapeItem::Polyline) {
                    if (it.points.size() < 2) return;
                    float x1 = it.points[0], x2 = x1, y1 = it.points[1], y2 = y1;
                    for (std::size_t i = 0; i + 1 < it.points.size(); i += 2) {
                        x1 = std::min(x1, it.points[i]);
                        x2 = std::max(x2, it.points[i]);
                        y1 = std::min(y1, it.points[i + 1]);
                        y2 = std::max(y2, it.points[i + 1]);
                    }
                    f(x1, y1, x2, y2);
                } else {
                    f(std::min(it.x1, it.x2), std::min(it.y1, it.y2), std::max(it.x1, it.x2),
                      std::max(it.y1, it.y2));
                }
            }
        },
        item);
}

}  // namespace page_guard

struct PageGuardReport {
    // One line per fault: the document's label, the page (the PDF's, from
    // 1), the heading it falls under and the texts concerned.
    std::vector<std::string> findings;
    std::size_t pagesChecked = 0;
    // Pages without a recorded print area, by number (from 1).
    std::vector<std::size_t> pagesSkipped;
};

inline PageGuardReport PageGuardRun(const PrintDocument& doc, const std::string& label,
                                    PageGuardLimits lim = {}) {
    using namespace page_guard;
    PageGuardReport report;
    std::vector<std::string>& found = report.findings;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const PrintPage& page = doc.pages[p];
        if (page.frameFrom == static_cast<std::size_t>(-1)) {
            report.pagesSkipped.push_back(p + 1);
            continue;
        }
        ++report.pagesChecked;
        const float left = page.areaLeft, top = page.areaTop;
        const float right = left + page.areaWidth, bottom = top + page.areaHeight;
        const std::string head = label + " p." + std::to_string(p + 1) + " [";
        std::vector<InkBox> boxes;
        for (std::size_t i = 0; i < page.items.size(); ++i) {
            const PrintItem& item = page.items[i];
            const bool body = i < page.frameFrom;
            if (const auto* t = std::get_if<PrintTextItem>(&item)) {
                // A heading's marker and white text put nothing on the paper.
                if (t->bookmark || t->color == kPrintWhite) continue;
                InkBox b;
                if (!Ink(*t, b)) continue;
                boxes.push_back(b);
                if (!body) continue;
                // Word by word: the word cut at the edge is named.
                const bool high = b.y1 < top - lim.outsideMm, low = b.y2 > bottom + lim.outsideMm;
                for (const WordBox& w : Words(*t)) {
                    if (!high && !low && w.x1 >= left - lim.outsideMm && w.x2 <= right + lim.outsideMm)
                        continue;
                    char at[96];
                    std::snprintf(at, sizeof at, " at x %.1f-%.1f, y %.1f (area x %.1f-%.1f, y %.1f-%.1f)",
                                  w.x1, w.x2, b.y1, left, right, top, bottom);
                    found.push_back(head + page_guard::Chapter(doc, static_cast<int>(p), b.y1) +
                                    "]: word outside the print area: \"" + w.word + "\"" + at +
                                    " in \"" + t->text + "\"");
                }
                continue;
            }
            if (!body) continue;
            ItemBox(item, [&](float x1, float y1, float x2, float y2) {
                const float d = lim.drawingOutsideMm;
                if (x1 >= left - d && x2 <= right + d && y1 >= top - d && y2 <= bottom + d)
                    return;
                char at[96];
                std::snprintf(at, sizeof at, "(%.1f, %.1f)-(%.1f, %.1f)", x1, y1, x2, y2);
                found.push_back(head + page_guard::Chapter(doc, static_cast<int>(p), std::max(y1, top)) +
                                "]: drawing outside the print area: " + at);
            });
        }
        std::sort(boxes.begin(), boxes.end(),
                  [](const InkBox& a, const InkBox& b) { return a.y1 < b.y1; });
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const InkBox& a = boxes[i];
            for (std::size_t j = i + 1; j < boxes.size() && boxes[j].y1 < a.y2 - lim.overlapMm;
                 ++j) {
                const InkBox& b = boxes[j];
                const float dx = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
                const float dy = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
                if (dx <= lim.overlapMm || dy <= lim.overlapMm) continue;
                found.push_back(head + page_guard::Chapter(doc, static_cast<int>(p), a.y1) +
                                "]: text over text: " + Where(a) + " and " + Where(b));
            }
        }
    }
    return report;
}

// The findings alone, for a document whose pages all come from the engine.
inline std::vector<std::string> PageGuardFindings(const PrintDocument& doc,
                                                  const std::string& label,
                                                  PageGuardLimits lim = {}) {
    return PageGuardRun(doc, label, lim).findings;
}

}  // namespace zel::test
