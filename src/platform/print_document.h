// A finished print job as the print library records it: pages, each a list
// of drawing items in millimetres from the top-left corner of the paper.
// The painter backends (PDF, printer, preview) draw exactly these items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zel {

// Colours are kept as the old platform wrote them: 0x00BBGGRR.
using PrintColor = uint32_t;
inline constexpr PrintColor kPrintBlack = 0x000000;
inline constexpr PrintColor kPrintWhite = 0xFFFFFF;

// Font style bits.
enum PrintFontStyle : int {
    kFontBold = 1,
    kFontItalic = 2,
    kFontUnderline = 4,
    kFontStrikeOut = 8,
};

// A text whose top-left corner is at (x, y).
struct PrintTextItem {
    float x = 0;
    float y = 0;
    std::string text;  // UTF-8, one line
    std::string face;  // the program's face name ("ＭＳ 明朝"...)
    float sizePt = 10;
    int style = 0;
    PrintColor color = kPrintBlack;
    // A heading's marker: printed on paper, left out of PDF files.
    bool bookmark = false;
    // The finding this text shows failing (its sentence, without its mark),
    // where the text alone does not name it (a cell "NG" of a table); "" none.
    std::string shows;
};

struct PrintLineItem {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float widthMm = 0;  // 0: the thinnest line the device draws
    PrintColor color = kPrintBlack;
    // A dashed line (dashMm > 0): a dash of endMm at each end, and between
    // them gaps and dashes of dashMm in turn. One item however long the
    // line: a plan's grid has thousands of them.
    float dashMm = 0;
    float endMm = 0;
};

// Rectangle between two corners, outlined and/or filled.
struct PrintRectItem {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool outline = true;
    float penWidthMm = 0;
    PrintColor penColor = kPrintBlack;
    bool filled = false;
    PrintColor fillColor = kPrintBlack;
    int hatch = 0;  // 0 solid; 2-7 black hatch lines over fillColor
};

// An image file drawn into a rectangle.
struct PrintImageItem {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string file;
};

// Shapes other than lines and boxes: a polygon (closed) or polyline through
// points, or an ellipse, rounded box or pie in the box x1..y2.
struct PrintShapeItem {
    enum Kind { Polygon, Polyline, Ellipse, RoundRect, Pie };
    Kind kind = Polygon;
    std::vector<float> points;  // x, y pairs (Polygon, Polyline)
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float cornerMm = 0;               // RoundRect: corner radius
    float startDeg = 0, spanDeg = 0;  // Pie: counter-clockwise from 3 o'clock
    bool outline = true;
    float penWidthMm = 0;
    PrintColor penColor = kPrintBlack;
    bool filled = false;
    PrintColor fillColor = kPrintBlack;
    int hatch = 0;  // as PrintRectItem
};

using PrintItem =
    std::variant<PrintTextItem, PrintLineItem, PrintRectItem, PrintImageItem, PrintShapeItem>;

// An entry of the document's outline: a heading on a page (index from 0)
// at y mm from the paper's top; level 0 is the top of the tree.
struct PrintBookmark {
    std::string title;
    int page = 0;
    int level = 0;
    float y = 0;
};

struct PrintPage {
    float widthMm = 210;
    float heightMm = 297;
    std::vector<PrintItem> items;
    // Where the report engine laid the page out: its print area on the paper
    // and the first item of its header and footer (every item before it
    // belongs to the print area). A page of no engine keeps frameFrom at npos.
    float areaLeft = 0, areaTop = 0, areaWidth = 0, areaHeight = 0;
    std::size_t frameFrom = static_cast<std::size_t>(-1);
    // The blocks a chapter keeps together (paper mm): a case under its
    // heading, a table under its header. What closes a section takes such a
    // block with it to the next page whole; where only its tail can go, the
    // tail goes under a copy of the block's heading, never leaving the
    // heading alone.
    struct Block {
        float top = 0;
        float headBottom = 0;  // its heading from top to here (none: top)
    };
    std::vector<Block> blocks;
};

// A finding of the run as the report holds it, for whoever checks the
// report: what the calculation raised (common/finding.h) and where the print
// put it.
struct PrintFinding {
    // Its first line with its mark ("●…", "★…"); the lines after it (a mend)
    // as raised.
    std::string text;
    std::vector<std::string> more;
    // The home's name and its chapter-list codes in order (none: the run's
    // own, the result page alone).
    std::string home;
    std::vector<int16_t> homeCodes;
    int16_t storey = 0;
    std::string subject;
    // The printed lines that show it failing.
    std::vector<std::string> shows;
    // A check message: the chapter shows it, the result page does not list it.
    bool check = false;
    // Where it stands in its chapter (page from 0): below the chapter's last
    // block, or where the chapter says it itself (own); -1 when it stands on
    // the result page alone.
    int page = -1;
    float y = 0;
    bool own = false;
};

// A chapter the report printed: its chapter-list code, its row's title and
// its first and last page (from 0).
struct PrintChapterMark {
    int16_t code = 0;
    std::string title;
    int firstPage = 0, lastPage = 0;
};

struct PrintDocument {
    std::string name;
    // Folder of the project the document was printed from ("" none): where
    // a PDF file is first proposed.
    std::string folder;
    std::vector<PrintPage> pages;
    std::vector<PrintBookmark> bookmarks;
    // Of a report: its chapters and its findings.
    std::vector<PrintChapterMark> chapters;
    std::vector<PrintFinding> findings;
};

// Every text of a page in item order (tests and searches).
std::vector<std::string> PageTexts(const PrintPage& page);

// The dashes of a line as solid lines, from its first end to its second;
// a solid line is its own one dash.
std::vector<PrintLineItem> LineDashes(const PrintLineItem& line);

}  // namespace zel
