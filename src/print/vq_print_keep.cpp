// Keeping what closes a section with the section: the closing lines stand
// below its last block, and where its page is full the block moves to the
// next page with them.
#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <variant>

#include "print/vq_print.h"

namespace zel {

namespace {

struct Span {
    float top = 0, bottom = 0;
};

Span YSpan(float a, float b) { return {std::min(a, b), std::max(a, b)}; }

Span SpanOf(const PrintItem& item) {
    if (const auto* t = std::get_if<PrintTextItem>(&item))
        return {t->y, t->y + t->sizePt * 25.4f / 72.0f};
    if (const auto* l = std::get_if<PrintLineItem>(&item)) return YSpan(l->y1, l->y2);
    if (const auto* r = std::get_if<PrintRectItem>(&item)) return YSpan(r->y1, r->y2);
    if (const auto* i = std::get_if<PrintImageItem>(&item)) return YSpan(i->y1, i->y2);
    const auto& s = std::get<PrintShapeItem>(item);
    if (s.kind != PrintShapeItem::Polygon && s.kind != PrintShapeItem::Polyline)
        return YSpan(s.y1, s.y2);
    Span out{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (std::size_t k = 1; k < s.points.size(); k += 2) {
        out.top = std::min(out.top, s.points[k]);
        out.bottom = std::max(out.bottom, s.points[k]);
    }
    return out.top > out.bottom ? Span{} : out;
}

void Shift(PrintItem& item, float dy) {
    std::visit(
        [dy](auto& it) {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, PrintTextItem>) {
                it.y += dy;
            } else {
                it.y1 += dy;
                it.y2 += dy;
                if constexpr (std::is_same_v<T, PrintShapeItem>)
                    for (std::size_t k = 1; k < it.points.size(); k += 2) it.points[k] += dy;
            }
        },
        item);
}

constexpr float kTouch = 0.2f;  // mm: items closer than this share a line

// The items of a page's print area: all before its frame.
std::size_t AreaEnd(const PrintPage& page) { return std::min(page.frameFrom, page.items.size()); }

float Bottom(const PrintPage& page) {
    float b = 0;
    for (std::size_t i = 0; i < AreaEnd(page); ++i) b = std::max(b, SpanOf(page.items[i]).bottom);
    return b;
}

// A vertical ruled line (a table's column rule): it can be parted where a
// block of the table's rows moves on.
bool VerticalRule(const PrintItem& item) {
    const auto* l = std::get_if<PrintLineItem>(&item);
    return l && std::fabs(l->x1 - l->x2) < 0.01f && l->dashMm == 0;
}

// A table's frame drawn to the page's foot before its rows were known: two
// column rules or more reach the foot (paper mm), every other item of the
// first `end` ends above them. The bottom of those other items, NaN when
// there is no such frame.
float FrameToFootRows(const std::vector<PrintItem>& items, std::size_t end, float foot) {
    int rules = 0;
    float rest = std::numeric_limits<float>::lowest(), ruleTop = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < end; ++i) {
        const Span s = SpanOf(items[i]);
        if (VerticalRule(items[i]) && s.bottom >= foot - kTouch) {
            ++rules;
            ruleTop = std::min(ruleTop, s.top);
        } else {
            rest = std::max(rest, s.bottom);
        }
    }
    if (rules < 2 || rest == std::numeric_limits<float>::lowest() || ruleTop >= rest - kTouch)
        return std::numeric_limits<float>::quiet_NaN();
    return rest;
}

// The frame's empty tail cut off: its rules end with its rows, so what
// closes the table stands under its rows, not below an empty frame.
void FrameToFootCut(std::vector<PrintItem>& items, std::size_t end, float foot, float at) {
    for (std::size_t i = 0; i < end; ++i) {
        if (!VerticalRule(items[i]) || SpanOf(items[i]).bottom < foot - kTouch) continue;
        auto& line = std::get<PrintLineItem>(items[i]);
        (line.y1 < line.y2 ? line.y2 : line.y1) = at;
    }
}

// Where the last block of a page starts (paper mm), NaN when none may move:
// a line below the page's last heading (floor), no item cut through, at
// most maxHeight tall, something left above it. The block runs from the
// last blank line; without one within reach, the last three lines. With
// `partRules`, a table's column rules do not hold its last rows: they are
// parted with them.
float LastBlockTop(const PrintPage& page, float floor, float maxHeight, float lineHeight,
                   bool partRules = false) {
    const std::size_t end = AreaEnd(page);
    std::vector<Span> spans;
    std::vector<float> tops;
    float bottom = 0;
    for (std::size_t i = 0; i < end; ++i) {
        const Span s = SpanOf(page.items[i]);
        if (std::holds_alternative<PrintTextItem>(page.items[i])) tops.push_back(s.top);
        if (partRules && VerticalRule(page.items[i])) continue;
        spans.push_back(s);
        bottom = std::max(bottom, s.bottom);
    }
    std::sort(tops.begin(), tops.end(), std::greater<>());
    const float none = std::numeric_limits<float>::quiet_NaN();
    float lines = none;
    int valid = 0;
    for (std::size_t k = 0; k < tops.size(); ++k) {
        const float c = tops[k];
        if (k > 0 && tops[k - 1] - c < kTouch) continue;
        if (c <= floor || bottom - c > maxHeight) break;
        bool cut = false, above = false;
        float aboveBottom = std::numeric_limits<float>::lowest();
        for (const Span& s : spans) {
            if (s.top >= c - kTouch) continue;
            above = true;
            aboveBottom = std::max(aboveBottom, s.bottom);
            if (s.bottom > c + kTouch) cut = true;
        }
        if (!above) break;
        if (cut) continue;
        if (c - aboveBottom >= 0.6f * lineHeight) return c;
        if (++valid <= 3) lines = c;
    }
    return lines;
}

// Where the lines kept with a section's last block cut its page: the cut,
// and the heading the block's tail goes under when the cut falls inside a
// block below its heading.
struct Cut {
    float at = std::numeric_limits<float>::quiet_NaN();
    const PrintPage::Block* head = nullptr;
};

// The last block begun below the page's last heading (floor) and above the
// cut; null when none.
const PrintPage::Block* LastBlockAbove(const PrintPage& page, float cut, float floor) {
    const PrintPage::Block* block = nullptr;
    for (const PrintPage::Block& b : page.blocks)
        if (b.top > floor && b.top < cut - kTouch && (!block || b.top > block->top)) block = &b;
    return block;
}

// A text that puts ink on the paper (an empty line prints a blank).
bool Inked(const PrintItem& item) {
    const auto* t = std::get_if<PrintTextItem>(&item);
    if (!t || t->bookmark || t->color == kPrintWhite) return false;
    for (std::size_t i = 0; i < t->text.size(); ++i) {
        if (t->text[i] == ' ') continue;
        if (t->text.compare(i, 3, "　") == 0) {
            i += 2;
            continue;
        }
        return true;
    }
    return false;
}

// Whether a block's heading stands with no row under it above the cut: its
// marked heading, or without one its first line, and nothing inked below.
bool HeadingAlone(const PrintPage& page, const PrintPage::Block& b, float cut) {
    float foot = b.headBottom;
    if (foot <= b.top + kTouch) {
        float first = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < AreaEnd(page); ++i)
            if (Inked(page.items[i]) && SpanOf(page.items[i]).top >= b.top - kTouch)
                first = std::min(first, SpanOf(page.items[i]).top);
        if (first == std::numeric_limits<float>::max()) return false;
        for (std::size_t i = 0; i < AreaEnd(page); ++i)
            if (Inked(page.items[i]) && std::fabs(SpanOf(page.items[i]).top - first) < kTouch)
                foot = std::max(foot, SpanOf(page.items[i]).bottom);
    }
    bool heading = false;
    for (std::size_t i = 0; i < AreaEnd(page); ++i) {
        if (!Inked(page.items[i])) continue;
        const float top = SpanOf(page.items[i]).top;
        if (top >= foot - kTouch && top < cut - kTouch) return false;
        heading = heading || (top >= b.top - kTouch && top < foot - kTouch);
    }
    return heading;
}

// A cut inside a block the chapter keeps together rises to where the block
// begins, when the block can move whole: below the page's last heading,
// something left above it, nothing but a table's column rules cut through
// there, at most maxHeight tall. Otherwise its tail goes under a copy of its
// heading; a cut that would leave the heading alone goes down below the
// block's first row.
Cut WholeBlockCut(const PrintPage& page, float cut, float floor, float maxHeight,
                  float lineHeight) {
    if (std::isnan(cut)) return {cut};
    const PrintPage::Block* block = LastBlockAbove(page, cut, floor);
    if (!block) return {cut};
    const float start = block->top;
    bool above = false, through = false;
    for (std::size_t i = 0; i < AreaEnd(page); ++i) {
        const Span s = SpanOf(page.items[i]);
        if (s.top >= start - kTouch) continue;
        above = true;
        if (s.bottom > start + kTouch && !VerticalRule(page.items[i])) through = true;
    }
    if (above && !through && Bottom(page) - start <= maxHeight) return {start};
    if (block->headBottom <= block->top + kTouch) return {cut};
    // The first row under the heading stays with it.
    float firstRow = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < AreaEnd(page); ++i)
        if (std::holds_alternative<PrintTextItem>(page.items[i])) {
            const float top = SpanOf(page.items[i]).top;
            if (top > block->headBottom - kTouch) firstRow = std::min(firstRow, top);
        }
    if (firstRow < cut - kTouch) return {cut, block};
    float below = LastBlockTop(page, firstRow + kTouch, maxHeight, lineHeight);
    if (std::isnan(below)) below = LastBlockTop(page, firstRow + kTouch, maxHeight, lineHeight, true);
    return {below, std::isnan(below) ? nullptr : block};
}

// Where the last block of a page starts, parting the column rules of a
// table where nothing else gives a block; NaN when still none.
Cut LastBlockOrRowsCut(const PrintPage& page, float floor, float maxHeight, float lineHeight) {
    float top = LastBlockTop(page, floor, maxHeight, lineHeight);
    if (std::isnan(top)) top = LastBlockTop(page, floor, maxHeight, lineHeight, true);
    return WholeBlockCut(page, top, floor, maxHeight, lineHeight);
}

// A copy of a block's heading: the items within it, a column rule across it
// cut to it.
std::vector<PrintItem> HeadingCopy(const PrintPage& page, const PrintPage::Block& b) {
    std::vector<PrintItem> out;
    for (std::size_t i = 0; i < AreaEnd(page); ++i) {
        const Span s = SpanOf(page.items[i]);
        if (s.top < b.top - kTouch) continue;
        if (s.bottom <= b.headBottom + kTouch) {
            out.push_back(page.items[i]);
        } else if (VerticalRule(page.items[i]) && s.top < b.headBottom - kTouch) {
            PrintLineItem line = std::get<PrintLineItem>(page.items[i]);
            (line.y1 < line.y2 ? line.y2 : line.y1) = b.headBottom;
            out.push_back(line);
        }
    }
    return out;
}

// Takes the items of the page's area from y on (paper mm); a column rule
// across y is parted there.
std::vector<PrintItem> TakeFrom(PrintPage& page, float y) {
    const std::size_t end = AreaEnd(page);
    std::vector<PrintItem> kept, taken;
    for (std::size_t i = 0; i < end; ++i) {
        const Span s = SpanOf(page.items[i]);
        if (VerticalRule(page.items[i]) && s.top < y - kTouch && s.bottom > y + kTouch) {
            auto& line = std::get<PrintLineItem>(page.items[i]);
            PrintLineItem lower = line;
            (line.y1 < line.y2 ? line.y2 : line.y1) = y;
            (lower.y1 < lower.y2 ? lower.y1 : lower.y2) = y;
            taken.push_back(lower);
        }
        (s.top >= y - kTouch ? taken : kept).push_back(std::move(page.items[i]));
    }
    const std::size_t frame = kept.size();
    for (std::size_t i = end; i < page.items.size(); ++i) kept.push_back(std::move(page.items[i]));
    const bool framed = page.frameFrom != static_cast<std::size_t>(-1);
    page.items = std::move(kept);
    if (framed) page.frameFrom = frame;
    return taken;
}

// The blocks from y on go with the items taken there.
std::vector<PrintPage::Block> TakeBlocks(PrintPage& page, float y) {
    std::vector<PrintPage::Block> taken;
    std::erase_if(page.blocks, [&](const PrintPage::Block& b) {
        if (b.top < y - kTouch) return false;
        taken.push_back(b);
        return true;
    });
    return taken;
}

}  // namespace

void VqPrint::BlockStart(float y, float headBottom) {
    const float oy = lib_.OriginY();
    lib_.ComposingPage().blocks.push_back({oy + y, oy + std::max(y, headBottom)});
}

void VqPrint::KeepWhole(float& y, float height) {
    if (y > 0 && pageHasContent_ && y + height > printAreaY_ && height <= printAreaY_) {
        EndPage();
        y = 0;
    }
}

float VqPrint::HeadingFloor(std::size_t index) const {
    float f = std::numeric_limits<float>::lowest();
    for (const PrintBookmark& b : lib_.Document().bookmarks)
        if (b.page == static_cast<int>(index)) f = std::max(f, b.y + kTouch);
    return f;
}

float VqPrint::MoveOn(PrintPage& page, float at, const PrintPage::Block* head, bool endFirst,
                      float gap) {
    std::vector<PrintItem> heading;
    PrintPage::Block kept;
    if (head) {
        kept = *head;
        heading = HeadingCopy(page, kept);
    }
    std::vector<PrintItem> block = TakeFrom(page, at);
    const float oy = lib_.OriginY();
    // (The page being composed has its area marked only as it ends.)
    const float foot = endFirst ? oy + printAreaY_ : page.areaTop + page.areaHeight;
    if (const float rows = FrameToFootRows(block, block.size(), foot); !std::isnan(rows))
        FrameToFootCut(block, block.size(), foot, rows);
    std::vector<PrintPage::Block> starts = TakeBlocks(page, at);
    if (endFirst) EndPage();
    // The block onto the page being composed, at its top; its tail under a
    // copy of its heading.
    float bottom = 0;
    float down = oy - at;
    PrintPage& to = lib_.ComposingPage();
    if (head) {
        for (PrintItem& item : heading) {
            Shift(item, oy - kept.top);
            bottom = std::max(bottom, SpanOf(item).bottom - oy);
            to.items.push_back(std::move(item));
        }
        to.blocks.push_back({oy, oy + kept.headBottom - kept.top});
        down += kept.headBottom - kept.top;
    }
    for (PrintItem& item : block) {
        Shift(item, down);
        bottom = std::max(bottom, SpanOf(item).bottom - oy);
        to.items.push_back(std::move(item));
    }
    for (PrintPage::Block& b : starts) to.blocks.push_back({b.top + down, b.headBottom + down});
    pageHasContent_ = true;
    currentY_ = printY_ = currentGraphicsY_ = bottom;
    return bottom + gap;
}

std::vector<PrintPage::Block> VqPrint::BlocksNotBegun() {
    PrintPage& page = lib_.ComposingPage();
    if (!pageHasContent_) return std::exchange(page.blocks, {});
    // (A line's pitch may be a little less than its text's em.)
    return TakeBlocks(page, Bottom(page));
}

void VqPrint::BlocksBegin(const std::vector<PrintPage::Block>& blocks) {
    if (blocks.empty()) return;
    // Their headings go at the top of the new page.
    float first = blocks.front().top;
    for (const PrintPage::Block& b : blocks) first = std::min(first, b.top);
    const float down = lib_.OriginY() - first;
    for (const PrintPage::Block& b : blocks)
        lib_.ComposingPage().blocks.push_back({b.top + down, b.headBottom + down});
}

void VqPrint::BreakPage(float& y) {
    PrintPage& page = lib_.ComposingPage();
    const float floor = HeadingFloor(lib_.Document().pages.size());
    const float bottom = Bottom(page);
    // A page broken right under a block's heading: the plain break there,
    // which the rule for a whole block raises to the block's top; again for
    // a heading that the one moved leaves alone (a table's header over a
    // group's heading), to half a page.
    float at = bottom;
    for (;;) {
        const PrintPage::Block* last = LastBlockAbove(page, at, floor);
        if (!pageHasContent_ || !last || !HeadingAlone(page, *last, at) ||
            bottom - last->top > printAreaY_ / 2)
            break;
        const Cut cut = WholeBlockCut(page, at, floor, bottom - last->top, lineHeight_);
        if (std::isnan(cut.at) || cut.head || cut.at >= at - kTouch) break;
        at = cut.at;
    }
    if (at < bottom - kTouch) {
        y = MoveOn(page, at, nullptr, true, 0);
        return;
    }
    EndPage();
    y = 0;
}

VqPrint::LinesAt VqPrint::OutLinesKept(const std::vector<std::string>& lines, PrintColor colour,
                                       std::size_t ownPagesFrom, float gap) {
    LinesAt at;
    if (lines.empty()) return at;
    const float need = lineHeight_ * static_cast<float>(lines.size());
    const float oy = lib_.OriginY();

    float y = 0;
    PrintPage* last = nullptr;  // the lines go onto this finished page
    const std::size_t finished = lib_.Document().pages.size();
    if (pageHasContent_) {
        y = CurrentMaxY() + gap;
        if (y + need > printAreaY_) {
            PrintPage& page = lib_.ComposingPage();
            const Cut cut =
                LastBlockOrRowsCut(page, HeadingFloor(finished), printAreaY_ / 2, lineHeight_);
            if (std::isnan(cut.at)) {
                EndPage();
                y = 0;
            } else {
                y = MoveOn(page, cut.at, cut.head, true, gap);
            }
        }
    } else if (finished > ownPagesFrom && lib_.ComposingPage().items.empty()) {
        PrintPage* page = lib_.LastFinishedPage();
        float onLast = Bottom(*page) - page->areaTop + gap;
        // Under the rows of a table whose frame runs on to the foot.
        const float foot = page->areaTop + page->areaHeight;
        const float rows = FrameToFootRows(page->items, AreaEnd(*page), foot);
        if (onLast + need > page->areaHeight && !std::isnan(rows) &&
            rows - page->areaTop + gap + need <= page->areaHeight) {
            FrameToFootCut(page->items, AreaEnd(*page), foot, rows);
            onLast = rows - page->areaTop + gap;
        }
        if (onLast + need <= page->areaHeight) {
            last = page;
            y = onLast;
        } else {
            const Cut cut = LastBlockOrRowsCut(*page, HeadingFloor(finished - 1),
                                               page->areaHeight / 2, lineHeight_);
            if (!std::isnan(cut.at)) y = MoveOn(*page, cut.at, cut.head, false, gap);
        }
    }

    const float keptX = currentX_, keptY = currentY_, keptPX = printX_, keptPY = printY_,
                keptG = currentGraphicsY_;
    const std::size_t from = lib_.ComposingPage().items.size();
    const PrintColor keptColour = lib_.PR_FontColor();
    lib_.PR_SetFontColor(colour);
    for (const std::string& line : lines) {
        if (!last && y + lineHeight_ > printAreaY_) {
            EndPage();
            y = 0;
        }
        if (at.page < 0) {
            at.page = static_cast<int>(last ? finished - 1 : lib_.Document().pages.size());
            at.y = oy + y;
        }
        OutOneLine(0, y, line);
        y = currentY_;
    }
    lib_.PR_SetFontColor(keptColour);
    if (!last) {
        SetCurrentY(y + gap);
        return at;
    }
    // Onto the finished page, before its frame; the page being composed
    // stays as it was.
    PrintPage& page = lib_.ComposingPage();
    std::vector<PrintItem> moved(
        std::make_move_iterator(page.items.begin() + static_cast<std::ptrdiff_t>(from)),
        std::make_move_iterator(page.items.end()));
    page.items.resize(from);
    for (PrintItem& item : moved) Shift(item, last->areaTop - oy);
    const std::size_t end = AreaEnd(*last);
    last->items.insert(last->items.begin() + static_cast<std::ptrdiff_t>(end),
                       std::make_move_iterator(moved.begin()),
                       std::make_move_iterator(moved.end()));
    if (last->frameFrom != static_cast<std::size_t>(-1)) last->frameFrom += moved.size();
    pageHasContent_ = false;
    currentX_ = keptX, currentY_ = keptY, printX_ = keptPX, printY_ = keptPY;
    currentGraphicsY_ = keptG;
    return at;
}

void VqPrint::CellPrint(const std::string& txtT, float Px1, float Py1, float Px2, float Py2,
                        AlignCode alignV) {
    const float width = Px2 - Px1;
    if (TextWidth(txtT) <= width) {
        AlignPrint(txtT, Px1, Py1, Px2, Py2, alignV);
        return;
    }
    std::vector<std::string> lines;
    // Before the last " / " that leaves both parts fitting: a ratio's
    // numerator on one line, its divisor and verdict on the next.
    for (std::size_t at = txtT.rfind(" / "); at != std::string::npos && at > 0;
         at = txtT.rfind(" / ", at - 1)) {
        const std::string a = txtT.substr(0, at), b = txtT.substr(at + 1);
        if (TextWidth(a) <= width && TextWidth(b) <= width) {
            lines = {a, b};
            break;
        }
    }
    if (lines.empty()) {
        std::string line;
        for (std::size_t from = 0; from < txtT.size();) {
            std::size_t end = txtT.find(' ', from + 1);
            if (end == std::string::npos) end = txtT.size();
            const std::string word = txtT.substr(from, end - from);
            if (!line.empty() && TextWidth(line + word) > width) {
                lines.push_back(line);
                line = word.substr(word.find_first_not_of(' ') == std::string::npos
                                       ? word.size()
                                       : word.find_first_not_of(' '));
            } else {
                line += word;
            }
            from = end;
        }
        if (!line.empty()) lines.push_back(line);
    }
    float w = 0, h = 0;
    GetTextSize(txtT, w, h);
    const float total = h * static_cast<float>(lines.size());
    float y = Py1 + (Py2 - Py1 - total) * static_cast<float>(alignV / 3) / 2;
    for (const std::string& line : lines) {
        const float x = Px1 + (width - TextWidth(line)) * static_cast<float>(alignV % 3) / 2;
        Out(std::max(Px1, x), y, line);
        y += h;
    }
}

}  // namespace zel
