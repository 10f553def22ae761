// Line output, placed and aligned text, tables, templates and the lines
// they draw.
#include <cmath>
#include <vector>

#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "print/vq_print.h"

namespace zel {

namespace {

// Writes text, aligned cells, tables and ruled lines to the pages of a report through lib_.
// Running text moves a shared cursor, printX_ and printY_, and is carried over the foot at
// printAreaY_ by BreakPage: OutPutLines and OutPutBlocks feed LinePrint line by line, while OutPut
// goes through OneLinePrint and OneLinePrint1, which hands lines that are too wide to PrintText.
// The Align methods measure, place and print by coordinates alone and leave the cursor where it
// was. Drawn lines are mapped by PagePoint according to drawMode_. Whatever leaves ink has to
// raise pageHasContent_, through MarkContent or directly.
constexpr const char* kFormFeed = "\f";

// Cuts the head of at most n CP932 bytes (whole characters) off `text`. At
// least one character is cut, so that a width below one character still
// makes progress.
std::string CutHead(std::string& text, int n) {
    std::string head = VQmyLib::StrLenSetEx(text, n);
    if (head.empty() && !text.empty()) {
        // Moves the first character over whole, however many UTF-8 bytes it has. Without this step
        // the loop in PrintText would never empty its text.
        const std::size_t i = Utf8CharLen(text, 0);
        head = text.substr(0, i);
        text.erase(0, i);
    }
    return head;
}

// Items of a cell list: cut at each CR LF; a final CR LF gives no cell.
std::vector<std::string> CellItems(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        const auto p = text.find("\r\n", start);
        if (p == std::string::npos) {
            // An empty text still gives one empty cell. "A", CR LF, "B", CR LF gives two cells,
            // and an empty line in the middle stays a cell of its own, so later cells keep their
            // places.
            if (start < text.size() || items.empty()) items.push_back(text.substr(start));
            break;
        }
        items.push_back(text.substr(start, p - start));
        start = p + 2;
    }
    return items;
}

int CountCrLf(const std::string& text) {
    int n = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2))
        ++n;
    return n;
}

}  // namespace

void VqPrint::MarkContent(const std::string& text) {
    // The flag is only raised here, so a blank text printed after real text does not make the page
    // count as empty again.
    if (!pageHasContent_ && VQmyLib::IsPrint(text)) pageHasContent_ = true;
}

void VqPrint::Out(float x, float y, const std::string& text) {
    lib_.PR_Output(x, y, text);
    MarkContent(text);
}

void VqPrint::TabCheck(std::string& txt, int tabN) {
    if (txt.find('\t') == std::string::npos) return;
    if (tabN < 1) tabN = 1;
    std::string out;
    int bytes = 0;
    for (std::size_t i = 0; i < txt.size();) {
        const std::size_t len = Utf8CharLen(txt, i);
        if (txt[i] == '\t') {
            // Between 1 and tabN, never 0. With tabN = 8, three columns used give 5 blanks, and
            // exactly eight used give 8 more.
            const int pad = tabN - bytes % tabN;
            out.append(static_cast<std::size_t>(pad), ' ');
            bytes += pad;
        } else {
            out.append(txt, i, len);
            // Columns are counted in CP932 bytes, not in the UTF-8 bytes of the string: a kanji
            // takes two columns although it is three bytes long here.
            bytes += Cp932Width(Utf8CharAt(txt, i));
        }
        i += len;
    }
    txt = std::move(out);
}

// ---- line output

void VqPrint::OneLineOut(const std::string& OneLine) {
    // Only a string that is nothing but the form feed ends the page; it prints no line and does
    // not advance the cursor itself.
    if (OneLine == kFormFeed) {
        EndPage();
        return;
    }
    const float pitch = CRheight();
    if (printY_ + pitch > printAreaY_) BreakPage();
    if (OneLine.empty()) {
        // An empty line goes out as one blank and past MarkContent, so empty lines alone do not
        // give the page content.
        lib_.PR_Output(printX_, printY_, " ");
    } else {
        Out(printX_, printY_, OneLine);
    }
    printY_ += pitch;
    currentY_ = printY_;
}

void VqPrint::OneLinePrint(const std::string& OneLine) {
    std::string text = OneLine.empty() ? std::string(" ") : OneLine;
    if (text == kFormFeed) {
        EndPage();
        return;
    }
    // Tabs are replaced before anything is measured, so that the width taken below is that of the
    // text really printed.
    TabCheck(text, 8);
    std::size_t start = 0;
    while (true) {
        const auto p = text.find("\r\n", start);
        const std::string part =
            text.substr(start, p == std::string::npos ? std::string::npos : p - start);
        float w = 0, h = 0;
        GetTextSize(part, w, h);
        OneLinePrint1(part, w, h);
        // A CR LF at the very end stops the loop: "A" followed by CR LF prints one line and no
        // blank second one.
        if (p == std::string::npos || p + 2 >= text.size()) break;
        start = p + 2;
    }
}

void VqPrint::OneLinePrint1(const std::string& OneLine, float PrnW, float PrnH) {
    if (printY_ + PrnH > printAreaY_) {
        // The column is kept over the page break, so the line starts on the new page where it
        // would have started on the old one.
        const float x = printX_;
        BreakPage();
        printX_ = x;
    }
    if (PrnW > printAreaX_) {
        PrintText(OneLine, printAreaX_);
    } else {
        Out(printX_, printY_, OneLine);
    }
    printY_ += PrnH * CarriageReturnHeight;
    currentY_ = printY_;
    // Back to the left edge: of a text with several lines, only the first starts at the X its
    // caller set.
    printX_ = currentX_ = 0;
}

void VqPrint::PrintText(const std::string& pText, float pWidth) {
    std::string text = pText;
    TabCheck(text, 8);
    // Columns that fit the width, rounded down: a width of 100 with charWidth_ 3 gives 33. The
    // clamp below keeps at least one column and holds the value in a range that converts to int.
    const double perLine = charWidth_ > 0 ? Int(static_cast<double>(pWidth) / charWidth_) : 1.0;
    const int n = static_cast<int>(std::clamp(perLine, 1.0, 1.0e6));
    MarkContent(text);
    do {
        const std::string line = CutHead(text, n);
        lib_.PR_Output(printX_, printY_, line);
        // Only the first piece starts at the caller's X; the wrapped ones start at the left edge.
        printX_ = 0;
        printY_ += CRheight();
        if (printY_ + 1 > printAreaY_) {
            BreakPage();
            // With no printable height each piece would ask for another page, so the loop ends
            // here and the rest of the text is not printed.
            if (printAreaY_ <= 0) break;
            // The rest of the text belongs to the new page.
            if (!text.empty()) MarkContent(text);
        }
    } while (!text.empty());
    printX_ = currentX_ = 0;
    currentY_ = printY_;
}

void VqPrint::OutOneLine(float X1, float Y1, const std::string& Txt) {
    // A Y1 past the foot is not used as a position: the page is broken and the text goes where
    // that leaves printY_.
    if (Y1 > printAreaY_) {
        BreakPage();
    } else {
        printY_ = Y1;
    }
    printX_ = X1;
    Out(printX_, printY_, Txt);
    // Advances by lineHeight_ whatever the text holds; nothing is measured or wrapped on this
    // path.
    printY_ += lineHeight_;
    currentY_ = printY_;
    printX_ = currentX_ = 0;
}

void VqPrint::OutPut(float X1, float Y1, const std::string& Txt) {
    if (Y1 > printAreaY_) {
        BreakPage();
    } else {
        printY_ = Y1;
    }
    MarkContent(Txt);
    printX_ = X1;
    OneLinePrint(Txt);
    float w = 0, h = 0;
    GetTextSize(Txt, w, h);
    printX_ += w;
    currentX_ = printX_;
    printY_ += h;
}

void VqPrint::OutPutBox(float X1, float Y1, const std::string& Txt) { OutPutLines(X1, Y1, Txt, {}); }

void VqPrint::OutPutLines(float X1, float Y1, const std::string& Txt,
                          const std::vector<TableHead>& heads) {
    currentY_ = printY_ = Y1;
    printX_ = currentX_ = X1;
    std::array<std::string, 3> msg;
    if (ProgressRead) msg = ProgressRead();
    // A filled third message turns the line count off. Otherwise the count takes the second place
    // if that is empty or already holds a LineCount, and the third if the second holds other text,
    // so that a message of someone else is not overwritten.
    const bool tagged = msg[2].empty();
    const std::string tag = "LineCount = " + std::to_string(CountCrLf(Txt)) + " <-- ";
    const bool onSecond = msg[1].empty() || msg[1].find("LineCount") != std::string::npos;
    // Line by line from a moving start: a long text is never copied again.
    size_t at = 0, head = 0;
    int i = 0;
    while (at < Txt.size()) {
        ++i;
        if (tagged && ProgressShow) {
            const std::string t = tag + std::to_string(i);
            ProgressShow(msg[0], onSecond ? t : msg[1], onSecond ? msg[2] : t);
        }
        const auto p = Txt.find("\r\n", at);
        const std::string line =
            Txt.substr(at, p == std::string::npos ? std::string::npos : p - at);
        at = p == std::string::npos ? Txt.size() : p + 2;
        // The heads in order of their lines.
        while (head < heads.size() && heads[head].at + 1 < static_cast<std::size_t>(i)) ++head;
        // `at` counts lines from 0 and i from 1, so a head with at = 0 matches i = 1. The index
        // only moves forward, which is why heads must come in ascending order of `at`.
        if (head < heads.size() && heads[head].at + 1 == static_cast<std::size_t>(i)) {
            // Marked where it prints: a header past the foot is marked here
            // and goes to the next page with its mark.
            const float pitch = lineHeight_ * CarriageReturnHeight;
            // The marked block spans the header's lines, at least one: three lines of pitch 5
            // starting at 20 give 20 to 35.
            BlockStart(printY_, printY_ + pitch * static_cast<float>(std::max(heads[head].lines, 1)));
        }
        LinePrint(line, lineHeight_, X1);
    }
}

std::vector<VqPrint::TableHead> VqPrint::HeadsWhere(
    const std::string& Txt, const std::function<int(const std::string&)>& linesOf) {
    std::vector<TableHead> heads;
    const std::vector<std::string> items = CellItems(Txt);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Lines inside the last header found are not tested again: a header at 4 with 3 lines
        // skips 5 and 6, and 7 is the next one asked about.
        if (!heads.empty() && i < heads.back().at + static_cast<std::size_t>(heads.back().lines))
            continue;
        const std::size_t from = items[i].find_first_not_of(' ');
        if (from == std::string::npos) continue;
        // linesOf gets the line without its leading blanks and answers with the number of header
        // lines that start there; 0 or less means no header. Lines of blanks never reach it.
        if (const int n = linesOf(items[i].substr(from)); n > 0) heads.push_back({i, n});
    }
    return heads;
}

void VqPrint::OutPutTable(float X1, float Y1, const std::string& Txt) {
    // Cut at CR LF as OutPutLines cuts the same text, so that an index found here names the same
    // line there.
    const std::vector<std::string> lines = CellItems(Txt);
    std::size_t first = 0;
    while (first < lines.size() && !VQmyLib::IsPrint(lines[first])) ++first;
    std::size_t end = first;
    while (end < lines.size() && VQmyLib::IsPrint(lines[end])) ++end;
    // The empty line under the header is the header's.
    if (end < lines.size()) ++end;
    std::vector<TableHead> heads;
    // For the lines "", "A", "B", "", "1" first is 1 and end is 4, which gives a header at 1 with
    // 3 lines. A text without a printable line gets no header.
    if (first < lines.size()) heads.push_back({first, static_cast<int>(end - first)});
    OutPutLines(X1, Y1, Txt, heads);
}

void VqPrint::OutPutBlocks(float X1, float Y1, const std::string& Txt) {
    currentY_ = printY_ = Y1;
    printX_ = currentX_ = X1;
    std::vector<std::string> lines;
    for (size_t at = 0; at < Txt.size();) {
        const auto p = Txt.find("\r\n", at);
        lines.push_back(Txt.substr(at, p == std::string::npos ? std::string::npos : p - at));
        at = p == std::string::npos ? Txt.size() : p + 2;
    }
    // A line indented by an ASCII or a full-width blank continues its block even after an empty
    // line.
    const auto indented = [](const std::string& l) {
        return l.starts_with(" ") || l.starts_with("　");
    };
    // Where each block starts.
    std::vector<size_t> starts;
    for (size_t i = 0; i < lines.size(); ++i)
        if (i == 0 || (lines[i - 1].empty() && !lines[i].empty() && !indented(lines[i])))
            starts.push_back(i);
    // The number of lines closes the list, so block b always runs from starts[b] to starts[b + 1].
    // An empty text leaves this single entry and the loop below does not run.
    starts.push_back(lines.size());
    const float pitch = lineHeight_ * CarriageReturnHeight;
    // Lines from `from` to the last one with ink before `to`.
    const auto inked = [&](size_t from, size_t to) {
        // A count that reaches to the last non-empty line: empty lines between count, those at the
        // end do not, so they cannot push a block to the next page.
        size_t n = 0;
        for (size_t i = from; i < to; ++i)
            if (!lines[i].empty()) n = i - from + 1;
        return n;
    };
    for (size_t b = 0; b + 1 < starts.size();) {
        const size_t first = starts[b];
        size_t next = b + 1;
        // A heading alone goes with what it heads.
        while (inked(first, starts[next]) == 1 && next + 1 < starts.size()) ++next;
        const size_t end = starts[next];
        const size_t n = inked(first, end);
        // From the first line's top to the last line's foot.
        const float height = n == 0 ? 0.0f : static_cast<float>(n - 1) * pitch + lineHeight_;
        // Moved only if it fits a whole page; a taller block starts here and LinePrint breaks it
        // where it must. At the top of a page a break would gain nothing.
        if (printY_ > 0 && printY_ + height > printAreaY_ && height <= printAreaY_) {
            BreakPage();
            printX_ = currentX_ = X1;
            printY_ = currentY_;
        }
        // Its first line heads it.
        BlockStart(printY_);
        for (size_t i = first; i < end; ++i) LinePrint(lines[i], lineHeight_, X1);
        b = next;
    }
}

// Prints one line without wrapping or splitting it. printX_ is not reset afterwards, so the column
// set by OutPutLines or OutPutBlocks holds for the lines that follow; after a page change it is
// put back to Xpos.
void VqPrint::LinePrint(const std::string& OneLine, float PrnH, float Xpos) {
    if (OneLine == kFormFeed) {
        EndPage();
        printX_ = currentX_ = Xpos;
        return;
    }
    // Tested with the line's own height and not the pitch, so the last line need not have room for
    // the spacing under it.
    if (printY_ + PrnH > printAreaY_) {
        BreakPage();
        printX_ = currentX_ = Xpos;
        printY_ = currentY_;
    }
    Out(printX_, printY_, OneLine.empty() ? std::string(" ") : OneLine);
    printY_ += PrnH * CarriageReturnHeight;
    currentY_ = printY_;
}

void VqPrint::OutPutA(const std::string& Txt, float Xpos, float yPos, int16_t Align) {
    // Asks for room for two lines, and otherwise ends the page and prints at its top. This comes
    // before the check of Align, so an Align out of range can still end the page.
    if (yPos + 2 * lineHeight_ > printAreaY_) {
        EndPage();
        yPos = 0;
    }
    if (Align < 0 || Align > 2) return;
    float w = 0, h = 0;
    GetTextSize(Txt, w, h);
    // Xpos is the left edge, the middle or the right edge of the text: with Xpos 100 and a width
    // of 30, x is 100, 85 or 70.
    const float x = Align == 0 ? Xpos : Align == 1 ? Xpos - w / 2 : Xpos - w;
    lib_.PR_Output(x, yPos, Txt);
    // Only ever raised: an empty text must not drop what the page holds.
    if (!Txt.empty()) pageHasContent_ = true;
}

// ---- placed text

void VqPrint::PlaceText(const std::string&, float x1, float y1, float x2, float y2, AlignCode code,
                        float w, float h, float& x, float& y) const {
    // The code counts 0 to 8 by rows of three: the remainder places across, the quotient along y,
    // each as a share of 0, 0.5 or 1. Code 5 gives a = 1 and b = 0.5, which is right and
    // mid-height.
    const float a = static_cast<float>(code % 3) / 2.0f;
    const float b = static_cast<float>(code / 3) / 2.0f;
    if (drawMode_ == 0) {
        x = x1 + (x2 - x1 - w) * a;
        y = y1 + (y2 - y1 - h) * b;
    } else {
        x = originX_ + rocalOffX_ + x1 + (x2 - x1 - w) * a;
        // Here y grows upwards from the origin while the page counts downwards, so h is taken off
        // as well to reach the text's top. With originY_ 200, no offset, y1 = 10, h = 4 and b = 0
        // the result is 186, and the text's foot stands on y1.
        y = originY_ - rocalOffY_ - y1 - (y2 - y1 - h) * b - h;
    }
}

void VqPrint::AlignPrint(const std::string& txtT, float Px1, float Py1, float Px2, float Py2,
                         AlignCode alignV) {
    float w = 0, h = 0, x = 0, y = 0;
    GetTextSize(txtT, w, h);
    // A text larger than its box is not cut: the negative rest is shared by alignment, so a
    // centred text spills over both sides.
    PlaceText(txtT, Px1, Py1, Px2, Py2, alignV, w, h, x, y);
    Out(x, y, txtT);
}

void VqPrint::AlignRowPrint(const std::vector<std::string>& items, float Px1, float Py1, float Px2,
                            float Pit, AlignCode alignV) {
    float y = Py1;
    for (const auto& item : items) {
        AlignPrint(item, Px1, y, Px2, y + Pit, alignV);
        // An empty item takes its pitch too, so the items after it stay in their rows.
        y += Pit;
    }
}

void VqPrint::AlignRowPrint(const std::string& txtT, float Px1, float Py1, float Px2, float Pit,
                            AlignCode alignV) {
    AlignRowPrint(CellItems(txtT), Px1, Py1, Px2, Pit, alignV);
}

void VqPrint::AlignColPrint(const std::vector<std::string>& items, float Px1, float Py1, float Py2,
                            float Pit, AlignCode alignV) {
    float x = Px1;
    for (const auto& item : items) {
        AlignPrint(item, x, Py1, x + Pit, Py2, alignV);
        x += Pit;
    }
}

void VqPrint::AlignColPrint(const std::string& txtT, float Px1, float Py1, float Py2, float Pit,
                            AlignCode alignV) {
    AlignColPrint(CellItems(txtT), Px1, Py1, Py2, Pit, alignV);
}

void VqPrint::BoxPrint(const std::string& txtT, float Px1, float Py1, float Px2, float Py2,
                       AlignCode alignV, PrintColor Color) {
    float w = 0, h = 0, x = 0, y = 0;
    GetTextSize(txtT, w, h);
    PlaceText(txtT, Px1, Py1, Px2, Py2, alignV, w, h, x, y);
    // A box without width and height is just a point: the text is printed there with no
    // background. Rounding to three decimals keeps float noise from counting as a size.
    if (RoundHalfEven(Px2 - Px1, 3) == 0 && RoundHalfEven(Py2 - Py1, 3) == 0) {
        OutPut(x, y, txtT);
        return;
    }
    PushPen();
    PushFillPen();
    lib_.PR_SetPen(kPrPenNone);
    lib_.PR_SetBrush(kPrBrushSolid, Color);
    // Half a unit wider than the text on each side, and drawn first, since it would otherwise
    // cover the text.
    lib_.PR_BoxFill(x - 0.5f, y - 0.5f, x + w + 0.5f, y + h + 0.5f);
    pageHasContent_ = true;
    OutPut(x, y, txtT);
    PopFillPen();
    PopPen();
}

std::string VqPrint::ValFormat(double mVal, const std::string& formatStr, int nChrs, int Align) {
    std::string s = FormatNumber(mVal, formatStr);
    const int len = static_cast<int>(Utf8CharCount(s));
    if (len >= nChrs) {
        // Only right alignment cuts a text that is too long, and it drops leading characters:
        // "12345" in 3 places becomes "345". The other alignments return it at full length.
        if (Align == 2 && len > nChrs) {
            std::size_t i = 0;
            for (int k = 0; k < len - nChrs; ++k) i += Utf8CharLen(s, i);
            s.erase(0, i);
        }
        return s;
    }
    const auto pad = static_cast<std::size_t>(nChrs - len);
    switch (Align) {
        case 1: {
            // An odd blank goes behind: "12.5" in 7 places gets one blank in front and two after.
            const std::size_t front = pad / 2;
            return std::string(front, ' ') + s + std::string(pad - front, ' ');
        }
        case 2:
            return std::string(pad, ' ') + s;
        default:
            return s + std::string(pad, ' ');
    }
}

void VqPrint::TableLine(float Sx, float Sy, const std::vector<float>& rowPit,
                        const std::vector<float>& colPit, int16_t tateFlag, LineTypeCode LineType) {
    float H = 0, W = 0;
    for (float r : rowPit) H += r;
    for (float c : colPit) W += c;
    // Horizontal lines need at least two rows; then one is drawn on top and one under each row,
    // the last included.
    if (rowPit.size() > 1) {
        TypeLine(Sx, Sy, Sx + W, Sy, LineType);
        float y = Sy;
        for (float r : rowPit) {
            y += r;
            TypeLine(Sx, y, Sx + W, y, LineType);
        }
    }
    // tateFlag chooses the outer vertical lines: 1 left, 2 right, 3 both. The inner ones below are
    // drawn whatever it is; pitches of 10, 20 and 30 put them at 10 and 30.
    if (tateFlag % 2 != 0) TypeLine(Sx, Sy, Sx, Sy + H, LineType);
    if (colPit.size() > 1) {
        float x = Sx;
        for (std::size_t j = 0; j + 1 < colPit.size(); ++j) {
            x += colPit[j];
            TypeLine(x, Sy, x, Sy + H, LineType);
        }
    }
    if (tateFlag == 2 || tateFlag == 3) TypeLine(Sx + W, Sy, Sx + W, Sy + H, LineType);
}

void VqPrint::OutPutFormat(float x1, float y1, float x2, float y2, const std::string& Txt,
                           AlignCode Soroe) {
    lib_.PR_OutputFormat(x1, y1, x2, y2, Txt, Soroe);
    // The cursor goes to the foot of the box, however much of it the text fills.
    printY_ = y2;
    MarkContent(Txt);
}

void VqPrint::MoveChr(float X1, float Y1) {
    printX_ = currentX_ = X1 + originX_;
    printY_ = currentY_ = Y1;
}

int16_t VqPrint::DoroLoadReport(float x, float y, const std::string& PRPfileName) {
    return lib_.PR_LoadReport(PRPfileName, x, y);
}

void VqPrint::PlayDoroReport() {
    lib_.PR_PlayReport();
    // The report is drawn without passing through Out, so the page has to be marked by hand before
    // it is ended.
    pageHasContent_ = true;
    printY_ = 100;
    EndPage();
}

// ---- pen, fill and lines

void VqPrint::SetPen(int32_t Style) {
    lib_.PR_SetPen(Style);
    penWidth_ = Style;
}

void VqPrint::PushPen() {
    // One slot and not a stack: a second PushPen before PopPen overwrites what the first one
    // saved.
    savedPen_ = penWidth_;
    savedPenColor_ = penColor_;
}

void VqPrint::PopPen() {
    penWidth_ = savedPen_;
    penColor_ = kPrintBlack;
    lib_.PR_SetPen(penWidth_);
    lib_.PR_SetPenColor(penColor_);
}

void VqPrint::SetFillPen(const FillPen& tFillPen) {
    fill_ = tFillPen;
    lib_.PR_SetBrush(tFillPen.brushStyle, tFillPen.brushColor);
    penWidth_ = static_cast<int32_t>(RoundHalfEven(tFillPen.PenWidth, 0));
    lib_.PR_SetPenColor(tFillPen.penColor);
    // These styles go to PR_SetPen themselves and replace the width just stored. Any other style
    // sends the rounded width instead, halves going to the even number, so 2.5 becomes 2.
    if (tFillPen.penStyle < 1 || tFillPen.penStyle == 0x4000) {
        lib_.PR_SetPen(tFillPen.penStyle);
        penWidth_ = tFillPen.penStyle;
    } else {
        lib_.PR_SetPen(penWidth_);
    }
}

void VqPrint::PopFillPen() {
    fill_ = savedFill_;
    // Brings back the brush only; the pen that SetFillPen also sets needs PopPen.
    lib_.PR_SetBrush(fill_.brushStyle, fill_.brushColor);
}

void VqPrint::OriginSet(float ox, float oy) {
    originX_ = ox;
    originY_ = oy;
    // From here on PagePoint and PlaceText count y upwards from the origin, until OriginReSet.
    drawMode_ = 1;
}

void VqPrint::OriginReSet() {
    originX_ = originY_ = 0;
    drawMode_ = 0;
}

void VqPrint::PagePoint(float x, float y, float& px, float& py) {
    switch (drawMode_) {
        case 1:
            px = originX_ + x;
            py = originY_ - y;
            break;
        case 2: {
            const double a = rocalAngle_ * M_PI / 180.0;
            // Turned by rocalAngle_ in degrees first, then moved. At 90 degrees the point (10, 0)
            // lands 10 above the shifted origin.
            px = static_cast<float>(x * std::cos(a) - y * std::sin(a) + originX_ + rocalOffX_);
            py = static_cast<float>(originY_ - (x * std::sin(a) + y * std::cos(a)) - rocalOffY_);
            break;
        }
        default:
            px = x;
            py = y;
    }
    SetCurrentGraphicsY(py);
}

void VqPrint::VqLine(float X1, float Y1, float X2, float Y2, float DrawScale) {
    // 0 means unscaled. The scale applies to the drawing's coordinates before the origin is added,
    // so the origin itself does not move.
    if (DrawScale != 0) {
        X1 *= DrawScale;
        Y1 *= DrawScale;
        X2 *= DrawScale;
        Y2 *= DrawScale;
    }
    float ax = 0, ay = 0, bx = 0, by = 0;
    PagePoint(X1, Y1, ax, ay);
    PagePoint(X2, Y2, bx, by);
    lib_.PR_Line(ax, ay, bx, by);
    penX_ = bx;
    penY_ = by;
    pageHasContent_ = true;
}

void VqPrint::PRLine(float X1, float Y1, float X2, float Y2) {
    lib_.PR_Line(X1, Y1, X2, Y2);
    penX_ = X2;
    penY_ = Y2;
    // PRLine takes page coordinates as they are and skips PagePoint, so it has to record the Y
    // itself.
    SetCurrentGraphicsY(Y2);
    pageHasContent_ = true;
}

void VqPrint::TypeLine(float X1, float Y1, float X2, float Y2, LineTypeCode Ltype) {
    switch (Ltype) {
        case 0:
            VqLine(X1, Y1, X2, Y2, 0);
            break;
        case 1:
            DashLine(X1, Y1, X2, Y2);
            break;
        case 2:
            DashDotLine(X1, Y1, X2, Y2);
            break;
        default:
            break;
    }
}

void VqPrint::DashLine(float X1, float Y1, float X2, float Y2) {
    const double d = DashDotLength == 0 ? 1.0 : DashDotLength;
    const double dx = X2 - X1, dy = Y2 - Y1;
    const double L = std::hypot(dx, dy);
    // Too short for a dash and a gap, so it is drawn solid.
    if (L <= d) {
        VqLine(X1, Y1, X2, Y2, 0);
        return;
    }
    // n gaps between two equal end dashes of s / 2; dashes of d between.
    const long twoD = std::lround(RoundHalfEven(2 * d, 0));
    const long n = twoD == 0 ? 0 : static_cast<long>(RoundHalfEven(L - d, 0)) / twoD;
    // For d = 1 and L = 10: n = 4 and s = 3, so end dashes of 1.5 each, four gaps and three inner
    // dashes make up 10.
    const double s = n != 0 ? L - 2 * d * static_cast<double>(n) + d : L - d;
    float ax = 0, ay = 0, bx = 0, by = 0;
    PagePoint(X1, Y1, ax, ay);
    PagePoint(X2, Y2, bx, by);
    lib_.PR_DashLine(ax, ay, bx, by, static_cast<float>(d), static_cast<float>(s / 2));
    penX_ = bx;
    penY_ = by;
    pageHasContent_ = true;
}

void VqPrint::DashDotLine(float X1, float Y1, float X2, float Y2) {
    const double g = DashDotLength == 0 ? 1.0 : DashDotLength;
    double l = DashLineLength == 0 ? 3.0 : DashLineLength;
    // A dash as long as the dot could not be told from it, so it becomes three times as long.
    if (RoundHalfEven(g, 2) == RoundHalfEven(l, 2)) l = 3 * g;
    const double dx = X2 - X1, dy = Y2 - Y1;
    const double L = std::hypot(dx, dy);
    const double h = 3 * g;
    if (h + l >= L) {
        VqLine(X1, Y1, X2, Y2, 0);
        return;
    }
    const double ux = dx / L, uy = dy / L;
    // Whole units of gap, dot, gap and dash that fit beside the closing gap, dot and gap, which is
    // h.
    const double o = Int((L - h) / (h + l));
    const double r = o != 0 ? L - (h + l) * o - h : L - h;
    // The rest r is shared by the two end dashes. If it is shorter than a dash, one unit is given
    // up to lengthen them. With g = 1 and l = 3, L = 20 gives o = 2, r = 5, e = 2.5 and p = 2; L =
    // 16 gives r = 1, e = 3.5 and p = 1. Since L exceeds h + l, o = 0 never takes the shortened
    // case and p stays at 0 or more.
    const double e = l > r ? (r + l + h) / 2 : r / 2;
    const long p = static_cast<long>(l > r ? o - 1 : o);
    auto seg = [&](double from, double to) {
        VqLine(static_cast<float>(X1 + ux * from), static_cast<float>(Y1 + uy * from),
               static_cast<float>(X1 + ux * to), static_cast<float>(Y1 + uy * to), 0);
    };
    double t = 0;
    seg(0, e);
    t = e;
    for (long k = 0; k < p; ++k) {
        seg(t + g, t + 2 * g);
        seg(t + 3 * g, t + 3 * g + l);
        t += 3 * g + l;
    }
    seg(t + g, t + 2 * g);
    t += 3 * g;
    // Drawn to the given end point rather than by length, so that rounding along the way cannot
    // leave the line short.
    VqLine(static_cast<float>(X1 + ux * t), static_cast<float>(Y1 + uy * t), X2, Y2, 0);
}

}  // namespace zel
