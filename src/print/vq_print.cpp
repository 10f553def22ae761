/*
 * Keeps the state of a print job and turns it into finished pages: fonts and text sizes, the print
 * area, header, footer and logo, and the end of page and job. VqPrintStart resets the job and
 * SetMargin then works out the print area, which is 0 by 0 before that and which the page breaks
 * depend on. SetCurrentY ends a page when the next line has no room, EndPage adds the frame and
 * restores the caller's drawing settings, and EndDoc closes the last page before the library
 * outputs the job. Positions are in millimetres; the library's sizes come in dots.
 */
#include "print/vq_print.h"

#include <cmath>
#include <ctime>
#include <exception>
#include <filesystem>

#include "common/answer_window.h"
#include "common/app_folders.h"
#include "common/numrules.h"
#include "common/print_job_state.h"
#include "platform/encoding.h"
#include "platform/platform.h"

namespace zel {

namespace {

// The library measures in dots of 1/300 inch, so 300 dots make 25.4 mm.
constexpr float kMmPerDot = 25.4f / 300.0f;

// Strips blanks only, not tabs or line ends; a text of nothing but blanks becomes empty.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

std::string WithoutBlanks(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c != ' ') out += c;
    }
    return out;
}

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    // An empty search text would match at every position and the loop would not end.
    if (from.empty()) return s;
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // search text is not expanded again.
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) {
        s.replace(p, from.size(), to);
    }
    return s;
}

// Replaces "&D" in any case.
std::string ReplaceDate(std::string s, const std::string& date) {
    // The bound p + 1 keeps s[p + 1] inside the text, also for an empty one, where size() - 1
    // would wrap around.
    for (std::size_t p = 0; p + 1 < s.size();) {
        if (s[p] == '&' && (s[p + 1] == 'D' || s[p + 1] == 'd')) {
            s.replace(p, 2, date);
            p += date.size();
        } else {
            ++p;
        }
    }
    return s;
}

std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[48];
    // tm_year counts from 1900 and tm_mon from 0: a tm_year of 124 prints as 24, a tm_mon of 0 as
    // 01.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", tm.tm_year % 100, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

// The "/" between the two parts of a logo setting. A slash that starts a
// path or continues one (after "/", "." or "~" in the same word) belongs to
// a bitmap file name here, since file paths use "/".
std::size_t LogoSlash(const std::string& value) {
    // "/text" is a logo text without a bitmap; an absolute path has a
    // second "/" in its first word.
    if (value.starts_with('/')) {
        // Without a blank, find gives npos and the count stays huge, so substr takes the rest.
        // "/Name" returns 0 here; "/img/a.bmp" has a second slash and goes on to the loop.
        const std::string first = value.substr(1, value.find(' ', 1) - 1);
        if (first.find('/') == std::string::npos) return 0;
    }
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == ' ') {
            wordStart = i + 1;
        } else if (value[i] == '/') {
            const std::string prefix = value.substr(wordStart, i - wordStart);
            // In "logo.bmp 30 10/Name" the word before the slash is "10", so the setting splits
            // there. In "/img/a.bmp" the first prefix is empty and the next is "/img", so it stays
            // whole.
            if (!prefix.empty() && prefix.find_first_of("/.~") == std::string::npos) return i;
        }
    }
    return std::string::npos;
}

// Margins are taken to the nearest whole millimetre: 50 dots are 4.23 mm and give 4.
float DotsToWholeMm(int16_t dots) {
    return static_cast<float>(RoundHalfEven(dots * 25.4 / 300.0, 0));
}

// A paper's size in dots is itself rounded; to 0.1 mm a whole-mm paper
// (A4: 2480 dots) comes back whole.
float DotsToPaperMm(int16_t dots) {
    return static_cast<float>(RoundHalfEven(dots * 25.4 / 30.0, 0) / 10.0);
}

}  // namespace

VqPrint::VqPrint() {
    auto& settings = Platform::Settings();
    markerFontSize_ = settings.Get("Print", "PageMakerMinFontSize", "6");
    markerFontStyle_ = settings.Get("Print", "PageMakerFontStyle", "2");
    // A stored number other than 0 counts as 1; the destructor writes the flag back in the same 0
    // or 1 form.
    whiteChr_ = Val(settings.Get("Print", "WhiteChr", "0")) != 0 ? 1 : 0;
    printer_ = settings.Get("Print", "PrinterName", "");
    printerDefault_ = printer_.empty();
    footer_ = AppTitle;
    AppVersionTitleSource = AppVersionTitle;
}

// Const for the caller, yet the first call without a stored name asks the library and keeps the
// answer in the mutable members. SetPrinter clears the flag too, so a name set by then is not
// overwritten.
const std::string& VqPrint::Printer() const {
    if (printerDefault_) {
        printer_ = lib_.PR_GetPrinter(0);
        printerDefault_ = false;
    }
    return printer_;
}

// The hooks capture this object and must be gone before it is. Saving may throw, and an exception
// leaving a destructor would end the program, so it is swallowed.
VqPrint::~VqPrint() {
    RemoveJobHooks();
    try {
        Platform::Settings().Save("Print", "WhiteChr", whiteChr_ != 0 ? "1" : "0");
    } catch (...) {
    }
}

// Lets code outside the engine end the running job or ask whether it has output: a finished page,
// or a text or drawing position below the top of the current one. Each hook holds one function, so
// the engine that starts a job last owns both.
void VqPrint::InstallJobHooks() {
    PrintJobEndHook = [this] { EndDoc(); };
    PrintJobHasOutputHook = [this] { return currentPageNo_ > 0 || CurrentMaxY() > 0; };
}

void VqPrint::RemoveJobHooks() {
    PrintJobEndHook = nullptr;
    PrintJobHasOutputHook = nullptr;
}

int16_t VqPrint::VqPrintStart(intptr_t hWnd, std::string& DocName, const std::string& FontName,
                              float FontSizePoint, PrintMode& printMode, int32_t& StartPageNo,
                              std::string& PrinterName) {
    footerTitle_ = AppTitle + "   " + (AppVersionTitleSource ? AppVersionTitleSource() : "");
    if (PrinterName.empty()) PrinterName = Printer();
    const int16_t code = lib_.PR_Start(hWnd, DocName, PrinterName, printMode + kPrModeBase, 0, 0);
    // A code above 10 means that no job was opened. The previous page count, header and font stay
    // as they were; only footerTitle_ and an empty PrinterName have been filled in by then.
    if (code > 10) return code;
    currentPageNo_ = 0;
    jobOpen_ = true;
    // The reference carries the corrected start page back to the caller.
    if (StartPageNo < 0) StartPageNo = 0;
    startPage_ = StartPageNo;
    header_ = " ";
    headerAlign_ = 8;
    headLineOff_ = footLineOff_ = -1;
    footer_ = "Page -- &P --";
    footerAlign_ = 2;
    headFootSize_ = 7;
    SetFont(FontName.empty() ? std::string(kDefaultFontFace) : FontName,
            FontSizePoint > 0 ? FontSizePoint : 10.0f, 0);
    pageHasContent_ = false;
    mokuji_.clear();
    InstallJobHooks();
    return code;
}

// The arguments go in as wishes and come back as the margins used, never smaller than what the
// printer needs. Top and bottom get 4 mm more than that for header and footer: a printer margin of
// 5 raises a wished top of 5 to 9.
void VqPrint::SetMargin(float& left, float& top, float& Right, float& Bottom) {
    int16_t l = 0, t = 0, r = 0, b = 0;
    lib_.PR_GetPaperMargin(l, t, r, b);
    hwLeft_ = DotsToWholeMm(l);
    hwTop_ = DotsToWholeMm(t);
    hwRight_ = DotsToWholeMm(r);
    hwBottom_ = DotsToWholeMm(b);
    left = std::max(left, hwLeft_);
    top = std::max(top, hwTop_ + 4);
    Right = std::max(Right, hwRight_);
    Bottom = std::max(Bottom, hwBottom_ + 4);
    lib_.PR_SetMargin(lib_.PR_Milli(left), lib_.PR_Milli(top));
    lib_.PR_SetScale(0, 0);
    leftMargin_ = left;
    topMargin_ = top;
    rightMargin_ = Right;
    bottomMargin_ = Bottom;
    int16_t w = 0, h = 0;
    lib_.PR_GetPaperSize(w, h);
    paperW_ = DotsToPaperMm(w);
    paperH_ = DotsToPaperMm(h);
    // The print area is cut to whole millimetres: a 210 mm paper with margins of 20.5 and 15
    // leaves 174.5, used as 174.
    printAreaX_ = static_cast<float>(Int(static_cast<double>(paperW_) - left - Right));
    printAreaY_ = static_cast<float>(Int(static_cast<double>(paperH_) - top - Bottom));
    ClearPageState();
}

// Reads the printer's own margins afresh into the arguments and leaves the margins of the running
// job alone.
void VqPrint::GetPaperMarginEx(float& left, float& top, float& Right, float& Bottom) {
    int16_t l = 0, t = 0, r = 0, b = 0;
    lib_.PR_GetPaperMargin(l, t, r, b);
    left = DotsToWholeMm(l);
    top = DotsToWholeMm(t);
    Right = DotsToWholeMm(r);
    Bottom = DotsToWholeMm(b);
}

void VqPrint::GetPaperSize(float& Width, float& Height) {
    int16_t w = 0, h = 0;
    lib_.PR_GetPaperSize(w, h);
    Width = DotsToPaperMm(w);
    Height = DotsToPaperMm(h);
}

// ---- fonts

void VqPrint::SetFont(const std::string& tFontName, float SizePoint, int Style) {
    face_ = tFontName;
    style_ = Style;
    // The face has to be chosen before the size, because SetFontSize measures with the font then
    // set in the library.
    lib_.PR_SetFont(tFontName, Style);
    SetFontSize(SizePoint, 0);
}

void VqPrint::SetFontSize(float height, float width) {
    lib_.PR_SetFontSize(lib_.PR_Point(height), lib_.PR_Point(width));
    fontSize_ = height;
    float w = 0, h = 0;
    // Ten letters are measured and averaged so that the rounding to whole dots weighs less on
    // charWidth_. The call also renews lineHeight_ for the new size.
    GetTextSize("WWWWWWWWWW", w, h);
    // A width of zero keeps the previous character width.
    if (w == 0) return;
    charWidth_ = w / 10.0f;
}

// There is one saved font, so pushes do not nest: a second push before PopFont replaces the first.
// EndPage uses the same slot.
void VqPrint::PushFont(const std::string& tFontName, float size, int Style) {
    savedFont_ = {face_, fontSize_, style_};
    if (tFontName.empty()) {
        SetFontSize(size, 0);
        face_ = kDefaultFontFace;
    } else {
        SetFont(tFontName, size, Style);
    }
}

void VqPrint::PopFont() { SetFont(savedFont_.face, savedFont_.size, savedFont_.style); }

// Measures without touching lineHeight_, which lets TextWidth and TextHeigh be called in the
// middle of a line without changing where the page breaks.
void VqPrint::MeasureRaw(const std::string& text, float& w, float& h) const {
    int16_t wd = 0, hd = 0;
    const_cast<PrintLibrary&>(lib_).PR_GetTextSize(text, wd, hd);
    if (hd != 0) {
        w = wd * kMmPerDot;
        h = hd * kMmPerDot;
    } else {
        // The library cannot measure: a square cell per character keeps
        // page breaks and alignment going.
        h = PointToMM(fontSize_);
        // At 10 points the cell is 10 * 20 / 56.7 = 3.53 mm, so five characters count as 17.6 mm.
        w = static_cast<float>(Utf8CharCount(text)) * h;
    }
}

void VqPrint::GetTextSize(const std::string& txtT, float& Width, float& Height) {
    MeasureRaw(txtT, Width, Height);
    // The height of the text measured last becomes the line height that SetCurrentY and CRheight
    // work with.
    lineHeight_ = Height;
}

void VqPrint::GetStringSize(const std::string& txtT, float& Width, float& Height) {
    if (txtT.find("\r\n") == std::string::npos) {
        GetTextSize(txtT, Width, Height);
        return;
    }
    float widest = 0, h = 0;
    int breaks = 0;
    std::size_t start = 0;
    while (true) {
        const auto p = txtT.find("\r\n", start);
        float w = 0;
        // Each line is measured on its own for the widest one; the last line measured leaves its
        // height in lineHeight_.
        GetTextSize(txtT.substr(start, p == std::string::npos ? std::string::npos : p - start), w,
                    h);
        widest = std::max(widest, w);
        if (p == std::string::npos) break;
        ++breaks;
        start = p + 2;
    }
    Width = widest;
    Height = h * static_cast<float>(breaks);
}

float VqPrint::TextHeigh(const std::string& Txt) {
    float w = 0, h = 0;
    MeasureRaw(Txt, w, h);
    int breaks = 0;
    for (std::size_t p = Txt.find("\r\n"); p != std::string::npos; p = Txt.find("\r\n", p + 2))
        ++breaks;
    if (breaks > 0) h *= static_cast<float>(breaks) * CarriageReturnHeight;
    return h;
}

float VqPrint::TextWidth(const std::string& Txt) {
    float widest = 0;
    std::size_t start = 0;
    while (true) {
        const auto p = Txt.find("\r\n", start);
        float w = 0, h = 0;
        MeasureRaw(Txt.substr(start, p == std::string::npos ? std::string::npos : p - start), w, h);
        widest = std::max(widest, w);
        if (p == std::string::npos) break;
        start = p + 2;
    }
    return widest;
}

// ---- positions

void VqPrint::SetCurrentX(float v) { currentX_ = printX_ = v; }

void VqPrint::SetCurrentY(float v) {
    // With an area of 250 mm and lines of 4 mm, 246 is accepted and 246.5 ends the page. The asked
    // position is then dropped, since EndPage has put the positions back to 0.
    if (v + lineHeight_ > printAreaY_) {
        EndPage();
        return;
    }
    currentY_ = printY_ = v;
}

// Remembers the lowest point drawn on the page; CurrentMaxY compares it with the text position,
// and ClearPageState resets it.
void VqPrint::SetCurrentGraphicsY(float v) { currentGraphicsY_ = std::max(currentGraphicsY_, v); }

void VqPrint::SetHeadLineOff(int16_t v) {
    // One switch for both rules: EndPage draws them at -1 and leaves them out at 0. Other values
    // change nothing.
    if (v == -1 || v == 0) headLineOff_ = footLineOff_ = v;
}

void VqPrint::SetStartPage(int32_t v) {
    startPage_ = v;
    // Zero or less restarts the page count; a positive start page leaves it as it is.
    if (v <= 0) currentPageNo_ = 0;
}

// Resets positions and drawing mode only. The content mark, fonts, pens and fill are left for the
// caller to handle.
void VqPrint::ClearPageState() {
    printX_ = printY_ = penX_ = penY_ = currentX_ = currentY_ = currentGraphicsY_ = 0;
    drawMode_ = 0;
}

// ---- page end

std::string VqPrint::PageNoText(const std::string& text) const {
    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper.find("&P") == std::string::npos) return text;
    return ReplaceAll(text, "&P", std::to_string(currentPageNo_));
}

void VqPrint::EndPage() {
    DoEvents();
    // Taken off before the page closes, so that the marks of blocks still to come can be set again
    // on the page that follows, on both ways out of this method.
    const std::vector<PrintPage::Block> ahead = BlocksNotBegun();
    // Only a page on which nothing was output is dropped; drawings alone
    // (text and pen positions still 0) are output too.
    if (!pageHasContent_) {
        ClearPageState();
        lib_.PR_AbortPage();
        BlocksBegin(ahead);
        return;
    }
    PushFont("", headFootSize_, 0);
    // The frame is black whatever colour the page's text was left in.
    const PrintColor fontColor = lib_.PR_FontColor();
    lib_.PR_SetFontColor(kPrintBlack);
    const int32_t pen = penWidth_;
    const PrintColor penColor = penColor_;
    const FillPen fill = fill_;
    // Counted before header and footer are made, so that "&P" shows this page's own number, 1 on
    // the first.
    ++currentPageNo_;
    const DrawMode mode = drawMode_;
    // The frame is placed in paper coordinates, whatever origin or rotation the caller was drawing
    // with.
    drawMode_ = 0;

    lib_.MarkPageFrame(printAreaX_, printAreaY_);
    if (headLineOff_ == -1) {
        lib_.PR_SetPen(1);
        lib_.PR_SetPenColor(kPrintBlack);
        lib_.PR_Line(0, -1, printAreaX_, -1);
    }
    float w = 0, h = 0, x = 0, y = 0;
    if (!header_.empty()) {
        const std::string t = PageNoText(header_);
        GetTextSize(t, w, h);
        // The band runs from the printer's upper limit to 2 mm above the print area: with a
        // printer margin of 5 and a top margin of 20, from -15 to -2. This keeps the text clear of
        // the rule at -1.
        PlaceText(t, 0, hwTop_ - topMargin_, printAreaX_, -2, headerAlign_, w, h, x, y);
        lib_.PR_Output(x, y, t);
    }
    if (!rogoMark_.empty()) LogoDraw();
    if (footLineOff_ == -1) {
        lib_.PR_SetPen(1);
        lib_.PR_SetPenColor(kPrintBlack);
        lib_.PR_Line(0, printAreaY_ + 1, printAreaX_, printAreaY_ + 1);
    }
    if (!footer_.empty()) {
        const std::string t = PageNoText(footer_);
        GetTextSize(t, w, h);
        // Code 2 has horizontal factor 1 and vertical factor 0: the text ends at the right edge
        // and starts 2 mm below the area. The title goes to the left edge at the same y.
        PlaceText(t, 0, printAreaY_ + 2, printAreaX_, printAreaY_, 2, w, h, x, y);
        lib_.PR_Output(x, y, t);
        lib_.PR_Output(0, y, footerTitle_);
    }
    ClearPageState();
    lib_.PR_EndPage();

    // The rules changed the library's pen, so the members and the library are both set back; font,
    // text colour, fill and drawing mode follow, and the next page goes on as the caller left this
    // one.
    penWidth_ = pen;
    penColor_ = penColor;
    lib_.PR_SetPen(pen);
    lib_.PR_SetPenColor(penColor);
    PopFont();
    lib_.PR_SetFontColor(fontColor);
    fill_ = fill;
    lib_.PR_SetBrush(fill.brushStyle, fill.brushColor);
    drawMode_ = mode;
    // Called with the number of the page just finished, after the settings are back. Calling an
    // empty std::function would throw, hence the second test.
    if (pageChangeEvent_ && PageChange) PageChange(currentPageNo_);
    pageHasContent_ = false;
    BlocksBegin(ahead);
}

// Draws the bitmap if the setting names one, else the logo text. A bitmap file that is not there
// draws nothing; the error code form of the file test keeps it from throwing.
void VqPrint::LogoDraw() {
    if (!bitmapFile_.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(bitmapFile_, ec)) return;
        float x = bitmapX_, y = bitmapY_;
        // A logo setting without its position (or without y) takes the
        // default place at the top of the header band.
        if (bitmapFields_ < 4) x = 0;
        if (bitmapFields_ < 5) y = hwTop_ - topMargin_ + 2;
        lib_.PR_Bitmap(bitmapFile_, x, y, x + bitmapWidth_, y + bitmapHeight_);
        return;
    }
    if (rogoName_.empty()) return;
    std::string t = ReplaceDate(rogoName_, DateText ? DateText() : TodayText());
    if (dataFileName_.empty() && ProjectFileNameSource) SetDataFileName(ProjectFileNameSource());
    // "&F" gives the whole file name and "&f" the part behind the last slash: "/data/a.zel"
    // becomes "a.zel". A text with "&F" does not have its "&f" replaced.
    if (t.find("&F") != std::string::npos) {
        t = ReplaceAll(t, "&F", dataFileName_);
    } else if (t.find("&f") != std::string::npos) {
        t = ReplaceAll(t, "&f", std::filesystem::path(dataFileName_).filename().string());
    }
    float w = 0, h = 0, x = 0, y = 0;
    GetTextSize(t, w, h);
    // Code 6 has horizontal factor 0 and vertical factor 1, so the text starts at the left edge
    // with its foot 2 mm above the print area.
    PlaceText(t, 0, -2, 100, -2, 6, w, h, x, y);
    lib_.PR_Output(x, y, t);
}

// Splits the setting at its slash and looks for a bitmap part first: file, width, height, x and y,
// separated by blanks. "logo.bmp 30 10/Name" gives three fields, a 30 by 10 mm bitmap at the
// default place, and no logo text.
void VqPrint::SetRogoMark(const std::string& value) {
    rogoName_.clear();
    bitmapFile_.clear();
    bitmapWidth_ = bitmapHeight_ = bitmapX_ = bitmapY_ = 0;
    bitmapFields_ = 0;
    rogoMark_ = value;
    const auto slash = LogoSlash(value);
    const std::string head = value.substr(0, slash);
    const std::string tail = slash == std::string::npos ? "" : value.substr(slash + 1);
    bool bitmap = false;
    for (const std::string* part : {&head, &tail}) {
        // A dot marks the bitmap part; once one is found, the other part is not read.
        if (bitmap || part->find('.') == std::string::npos) continue;
        std::vector<std::string> fields;
        std::string cur;
        for (char c : *part) {
            if (c == ' ') {
                // Several blanks in a row make no empty field.
                if (!cur.empty()) fields.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        if (!cur.empty()) fields.push_back(cur);
        if (fields.empty()) continue;
        bitmap = true;
        // The count includes the file name, so LogoDraw reads below 4 as no x and below 5 as no y.
        // Further fields are ignored.
        bitmapFields_ = static_cast<int>(std::min<std::size_t>(fields.size(), 5));
        bitmapFile_ = fields[0];
        if (fields.size() > 1) bitmapWidth_ = static_cast<float>(Val(fields[1]));
        if (fields.size() > 2) bitmapHeight_ = static_cast<float>(Val(fields[2]));
        if (fields.size() > 3) bitmapX_ = static_cast<float>(Val(fields[3]));
        if (fields.size() > 4) bitmapY_ = static_cast<float>(Val(fields[4]));
    }
    if (bitmap) return;
    const std::string h = Trim(head), t = Trim(tail);
    if (!h.empty() && t.empty()) {
        rogoName_ = h;
    } else if (h.empty() && !t.empty()) {
        // A part of numbers alone is no logo text: "/30 10" leaves the name empty, and "30
        // 10/Name" below gives "Name".
        rogoName_ = IsNumeric(WithoutBlanks(t)) ? h : t;
    } else if (!h.empty() && !t.empty()) {
        rogoName_ = IsNumeric(WithoutBlanks(h)) ? t : "";
    }
}

void VqPrint::SetDataFileName(const std::string& v) {
    // Long names are kept whole: there is no short form of a folder here.
    dataFileName_ = v;
}

// ---- job end

bool VqPrint::EndDoc() {
    // A metafile recording has no page frame, so it goes straight to the library without EndPage.
    if (metaRecording_) {
        metaRecording_ = false;
        if (lib_.PR_EndDoc() == kPrOutputFailed) {
            MsgBox(lib_.PR_GetErrMsg(kPrOutputFailed), kExclamation);
        }
        ClearPageState();
        return true;
    }
    // Closes the page in progress; an empty one is dropped there and not counted.
    EndPage();
    PrintJobWaiting = 1;
    try {
        // The waiting mark stands only while the answer windows are unloaded. Exceptions are
        // caught so that it is lowered in any case.
        Answers().Unload();
    } catch (...) {
    }
    PrintJobWaiting = 0;
    jobOpen_ = false;
    currentPageNo_ = 0;
    // From here on the global hook can no longer end this job a second time while the library
    // outputs it.
    RemoveJobHooks();
    std::string file = dataFileName_;
    if (file.empty() && ProjectFileNameSource) file = ProjectFileNameSource();
    // The folder of the data file, or else of the open project, is given to the library before it
    // outputs the document.
    if (!file.empty()) lib_.SetDocumentFolder(std::filesystem::path(file).parent_path().string());
    if (lib_.PR_EndDoc() == kPrOutputFailed) {
        MsgBox(lib_.PR_GetErrMsg(kPrOutputFailed), kExclamation);
    }
    ClearPageState();
    return true;
}

void VqPrint::AbortDoc() {
    // The library is called only for an open job or recording, so a repeated abort just clears the
    // flags and hooks again.
    if (jobOpen_ || metaRecording_) lib_.PR_AbortDoc();
    metaRecording_ = false;
    jobOpen_ = false;
    PrintJobWaiting = 0;
    RemoveJobHooks();
}

void VqPrint::AbortPage() {
    ClearPageState();
    lib_.PR_AbortPage();
}

// Asks the user and tells the listener; the job itself is not aborted here. Once confirmed the
// result is true even if the listener throws: a standard exception is shown, any other is dropped.
bool VqPrint::Cancel() {
    if (MsgBox("印刷処理を中止しますか", kYesNo + kInformation, "印刷処理中止") != kResYes)
        return false;
    try {
        if (PrintCancel) PrintCancel(true);
    } catch (const std::exception& e) {
        MsgBox(e.what(), kExclamation);
    } catch (...) {
    }
    return true;
}

}  // namespace zel
