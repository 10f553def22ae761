// The print engine of the report and of every stand-alone print: pages laid
// out in millimetres from the top-left of the print area (y downwards), with
// header, footer, logo, page numbers and automatic page breaks, over the
// print library.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/print_library.h"

namespace zel {

// Places a text of width w and height h in a rectangle: horizontal factor
// (code mod 3) / 2, vertical factor (code div 3) / 2.
using AlignCode = int16_t;

using PrintMode = int32_t;
inline constexpr PrintMode kPrintPreview = 0;
inline constexpr PrintMode kPrintAllPages = 0x20000;   // "全ﾍﾟｰｼﾞ一括印刷"
inline constexpr PrintMode kPrintImmediate = 0x40000;  // "即印刷"

using DrawMode = int16_t;      // 0 paper, 1 origin, 2 local rotation
using LineTypeCode = int16_t;  // 0 solid, 1 dashed, 2 dash-dot

inline constexpr const char* kDefaultFontFace = "ＭＳ 明朝";

// Bookmark record of the table of contents: the marker text unchanged,
// CurrentPageNo when marked (pages finished) and the level.
struct MokujiEntry {
    std::string text;
    int16_t page = 0;
    int16_t level = 0;
};

// Axis table of the grid and axis figures: axis positions in metres,
// measured from the first axis.
struct PrintAxisTable {
    std::vector<float> x;
    std::vector<float> y;
};

// A fill setting: brush and pen.
class FillPen {
public:
    PrintColor brushColor = 0;
    int32_t brushStyle = 0;
    PrintColor penColor = 0;
    int32_t penStyle = 0;
    float PenWidth = 1;
};

class VqPrint {
public:
    VqPrint();
    ~VqPrint();
    VqPrint(const VqPrint&) = delete;
    VqPrint& operator=(const VqPrint&) = delete;

    // ---- job
    int16_t VqPrintStart(intptr_t hWnd, std::string& DocName, const std::string& FontName,
                         float FontSizePoint, PrintMode& printMode, int32_t& StartPageNo,
                         std::string& PrinterName);
    void EndPage();
    bool EndDoc();
    void AbortDoc();
    void AbortPage();
    bool Cancel();
    int16_t LastError() const { return lib_.PR_LastError(); }
    void SetMargin(float& left, float& top, float& Right, float& Bottom);

    // ---- fonts and measuring
    void SetFont(const std::string& tFontName, float SizePoint, int Style);
    void SetFontSize(float height, float width = 0);
    float FontSize() const { return fontSize_; }
    const std::string& FontName() const { return face_; }
    void PushFont(const std::string& tFontName, float size, int Style);
    void PopFont();
    void GetTextSize(const std::string& txtT, float& Width, float& Height);
    void GetStringSize(const std::string& txtT, float& Width, float& Height);
    float TextHeigh(const std::string& Txt);
    float TextWidth(const std::string& Txt);
    static float PointToMM(float point) { return point * 20.0f / 56.7f; }
    float CRheight() const { return lineHeight_ * CarriageReturnHeight; }
    float LineHeight() const { return lineHeight_; }
    float CharWidth() const { return charWidth_; }

    // ---- positions and page model
    float CurrentX() const { return currentX_; }
    void SetCurrentX(float v);
    float CurrentY() const { return currentY_; }
    void SetCurrentY(float v);
    float PrintX() const { return printX_; }
    float PrintY() const { return printY_; }
    float PenX() const { return penX_; }
    float PenY() const { return penY_; }
    int32_t CurrentPageNo() const { return currentPageNo_; }
    int32_t pageCount() const { return currentPageNo_ + 1; }
    float CurrentMaxY() const { return std::max(currentY_, currentGraphicsY_); }
    float CurrentGraphicsY() const { return currentGraphicsY_; }
    void SetCurrentGraphicsY(float v);  // only raises it
    float PrintAreaX() const { return printAreaX_; }
    float PrintAreaY() const { return printAreaY_; }
    float PrnWidth() const { return printAreaX_; }
    float PrnHeight() const { return printAreaY_; }
    bool PageHasContent() const { return pageHasContent_; }
    bool JobOpen() const { return jobOpen_; }

    float LeftMargin() const { return leftMargin_; }
    void SetLeftMargin(float v) { leftMargin_ = v; }
    float TopMargin() const { return topMargin_; }
    void SetTopMargin(float v) { topMargin_ = v; }
    float RightMargin() const { return rightMargin_; }
    void SetRightMargin(float v) { rightMargin_ = v; }
    float BottomMargin() const { return bottomMargin_; }
    void SetBottomMargin(float v) { bottomMargin_ = v; }

    float CarriageReturnHeight = 1;

    // ---- header, footer, logo
    const std::string& Header() const { return header_; }
    void SetHeader(const std::string& v) { header_ = v; }
    AlignCode HeaderAlign() const { return headerAlign_; }
    void SetHeaderAlign(AlignCode v) { headerAlign_ = v; }
    const std::string& Footer() const { return footer_; }
    void SetFooter(const std::string& v) { footer_ = v; }
    AlignCode FooterAlign() const { return footerAlign_; }
    void SetFooterAlign(AlignCode v) { footerAlign_ = v; }
    int16_t HeadLineOff() const { return headLineOff_; }
    void SetHeadLineOff(int16_t v);
    int32_t StartPage() const { return startPage_; }
    void SetStartPage(int32_t v);
    bool PageChangeEvent() const { return pageChangeEvent_; }
    void SetPageChangeEvent(bool v) { pageChangeEvent_ = v; }
    // The printer of the engine's jobs: the stored choice, else the default
    // printer as the system names it when first asked.
    const std::string& Printer() const;
    void SetPrinter(const std::string& v) {
        printer_ = v;
        printerDefault_ = false;
    }
    int16_t RogoOff() const { return rogoOff_; }
    void SetRogoOff(bool v) { rogoOff_ = v ? 1 : 0; }
    const std::string& RogoMark() const { return rogoMark_; }
    void SetRogoMark(const std::string& value);
    const std::string& RogoName() const { return rogoName_; }
    const std::string& BitMapFile() const { return bitmapFile_; }
    float BitMapWidth() const { return bitmapWidth_; }
    float BitMapHeight() const { return bitmapHeight_; }
    const std::string& DataFileName() const { return dataFileName_; }
    void SetDataFileName(const std::string& v);
    int32_t WhiteChr() const { return whiteChr_; }
    void SetWhiteChr(int32_t v) { whiteChr_ = v; }
    const std::string& FooterTitle() const { return footerTitle_; }

    // ---- events and links to the rest of the program
    std::function<void(int32_t PageNo)> PageChange;
    std::function<void(bool Cancel)> PrintCancel;
    std::function<void(int32_t PageNo, const std::string& Marker)> ItemPageNo;
    // Application title and its version title for the footer.
    std::string AppTitle = "ZEL-WOOD3";
    std::function<std::string()> AppVersionTitleSource;
    // The open project's file name, for "&F"/"&f" in the logo text.
    std::function<std::string()> ProjectFileNameSource;
    // The three lines of the progress message: read and shown.
    std::function<std::array<std::string, 3>()> ProgressRead;
    std::function<void(const std::string&, const std::string&, const std::string&)> ProgressShow;
    // Today's date as "yy/mm/dd" for "&D" (replaceable in tests).
    std::function<std::string()> DateText;

    // ---- thin library operations
    void GetPaperMarginEx(float& left, float& top, float& Right, float& Bottom);
    void GetPaperSize(float& Width, float& Height);
    std::string GetPrinter(int16_t index) { return lib_.PR_GetPrinter(index); }
    std::string GetPrinterDat(int16_t index) { return lib_.PR_GetPrinterDat(index); }
    intptr_t GetPrinterDC() { return lib_.PR_GetPrinterDC(); }
    int16_t PrinterSetupDlg(intptr_t hWnd) { return lib_.PR_PrinterSetupDlg(hWnd); }
    int16_t LoadPrinterSetting(const std::string& file) { return lib_.PR_LoadPrinterSetting(file); }
    int16_t SavePrinterSetting(const std::string& file) { return lib_.PR_SavePrinterSetting(file); }
    int16_t StartDC(intptr_t hWnd, intptr_t hDC, const std::string& DocName, int32_t flags) {
        return lib_.PR_StartDC(hWnd, hDC, DocName, flags);
    }
    std::string GetErrMsg(int16_t errNo) const { return lib_.PR_GetErrMsg(errNo); }
    std::string GetLastErrMsg() const { return lib_.PR_GetErrMsg(lib_.PR_LastError()); }

    // ---- line output, placed text and tables
    void OneLineOut(const std::string& OneLine);
    void OneLinePrint(const std::string& OneLine);
    void OneLinePrint1(const std::string& OneLine, float PrnW, float PrnH);
    void PrintText(const std::string& pText, float pWidth);
    void PrintTextEx(const std::string& pText) { PrintText(pText, printAreaX_); }
    void OutOneLine(float X1, float Y1, const std::string& Txt);
    void OutPut(float X1, float Y1, const std::string& Txt);
    void OutPutBox(float X1, float Y1, const std::string& Txt);
    // A table's header in a text: its first line (from 0) and its lines.
    struct TableHead {
        std::size_t at = 0;
        int lines = 1;
    };
    // As OutPutBox, for tables printed as text: each header (in the order
    // of their lines) and the rows under it are one block (BlockStart),
    // marked where the header prints.
    void OutPutTable(float X1, float Y1, const std::string& Txt,
                     const std::vector<TableHead>& heads) {
        OutPutLines(X1, Y1, Txt, heads);
    }
    // The text one table whose header is its first lines with ink down to
    // the empty line under them.
    void OutPutTable(float X1, float Y1, const std::string& Txt);
    // The headers of a text: each line for which `linesOf` (given the line
    // without its leading blanks) gives a count opens a header of that many
    // lines; a line inside a header opens none.
    static std::vector<TableHead> HeadsWhere(const std::string& Txt,
                                             const std::function<int(const std::string&)>& linesOf);
    // As OutPutBox, each block of the text kept on one page where it fits
    // on one and marked (BlockStart): a block starts at an unindented line
    // after an empty one, and a block of a single line (a heading) stays
    // with the block after it.
    void OutPutBlocks(float X1, float Y1, const std::string& Txt);
    // Lines that close a section, kept with it: below the section's last
    // block, on the page that block stands on. Where that page has no room,
    // the block (below the page's last heading, from its last blank line
    // down, at most half a page) moves to the next page and the lines follow
    // it there, so that they never open a page above the next section. A
    // section that ended its page (its last finished page is at index
    // ownPagesFrom or later) gets them on that page. In `colour`; the
    // engine's colour is as before after them.
    // Where the first of them stands: its page (from 0) and y on the paper.
    struct LinesAt {
        int page = -1;
        float y = 0;
    };
    LinesAt OutLinesKept(const std::vector<std::string>& lines, PrintColor colour,
                         std::size_t ownPagesFrom, float gap = 5);
    // Room for a figure or block of `height` mm from y: a new page when it
    // would not fit on this one and fits on a page (y becomes 0).
    void KeepWhole(float& y, float height);
    // A block kept together begins at y on this page (a case under its
    // heading, a table under its header at y..headBottom): lines kept with
    // the section's last block (OutLinesKept) take all of it to the next
    // page, or, when it cannot move whole, its tail under a copy of its
    // heading; a page broken under it (BreakPage) takes a heading that has
    // no row below it yet to the next page: never its heading alone.
    void BlockStart(float y, float headBottom = -1);
    // The page ended where the next row does not fit, as every line output
    // ends it: a marked block whose heading stands at the page's foot with
    // no row under it goes to the new page first. y: where the next row
    // goes on the new page (below the heading moved, else 0).
    void BreakPage(float& y);
    void BreakPage() {
        float y = 0;
        BreakPage(y);
    }
    void LinePrint(const std::string& OneLine, float PrnH, float Xpos);
    void OutPutA(const std::string& Txt, float Xpos, float yPos, int16_t Align);
    void AlignPrint(const std::string& txtT, float Px1, float Py1, float Px2, float Py2,
                    AlignCode alignV);
    // As AlignPrint, for a table cell: a text wider than its cell breaks
    // into lines that fit (before a " / " where that does, else at blanks),
    // placed together as the one line would be: never into the next cell.
    void CellPrint(const std::string& txtT, float Px1, float Py1, float Px2, float Py2,
                   AlignCode alignV);
    void AlignRowPrint(const std::vector<std::string>& items, float Px1, float Py1, float Px2,
                       float Pit, AlignCode alignV);
    void AlignRowPrint(const std::string& txtT, float Px1, float Py1, float Px2, float Pit,
                       AlignCode alignV);
    void RowAlignPrint(const std::string& txtT, float Px1, float Py1, float Width, float Pit,
                       AlignCode alignV) {
        AlignRowPrint(txtT, Px1, Py1, Px1 + Width, Pit, alignV);
    }
    void AlignColPrint(const std::vector<std::string>& items, float Px1, float Py1, float Py2,
                       float Pit, AlignCode alignV);
    void AlignColPrint(const std::string& txtT, float Px1, float Py1, float Py2, float Pit,
                       AlignCode alignV);
    void ColAlignPrint(const std::string& txtT, float Px1, float Py1, float Height, float Pit,
                       AlignCode alignV) {
        AlignColPrint(txtT, Px1, Py1, Py1 + Height, Pit, alignV);
    }
    void BoxPrint(const std::string& txtT, float Px1, float Py1, float Px2, float Py2,
                  AlignCode alignV, PrintColor Color);
    static void TabCheck(std::string& txt, int tabN);
    static std::string ValFormat(double mVal, const std::string& formatStr, int nChrs, int Align);
    void TableLine(float Sx, float Sy, const std::vector<float>& rowPit,
                   const std::vector<float>& colPit, int16_t tateFlag, LineTypeCode LineType);
    void OutPutFormat(float x1, float y1, float x2, float y2, const std::string& Txt,
                      AlignCode Soroe);
    void MoveChr(float X1, float Y1);
    // Report templates.
    int16_t DoroLoadReport(float x, float y, const std::string& PRPfileName);
    int16_t LoadDoroReport(float x, float y, const std::string& PRPfileName) {
        return DoroLoadReport(x, y, PRPfileName);
    }
    void RepSetText(const std::string& objName, const std::string& txtT) {
        lib_.PR_RepSetText(objName, txtT);
    }
    void RepSetFontSize(const std::string& objName, float size) {
        lib_.PR_RepSetFontSize(objName, size);
    }
    void RepSetFont(const std::string& objName, const std::string& face, int Style) {
        lib_.PR_RepSetFont(objName, face, Style);
    }
    void RepSetTextAlign(const std::string& objName, AlignCode align) {
        lib_.PR_RepSetTextAlign(objName, align);
    }
    void RepSetColor(const std::string& objName, PrintColor Col) {
        lib_.PR_RepSetColor(objName, Col);
    }
    void RepSetPen(const std::string& objName, int32_t pen) { lib_.PR_RepSetPen(objName, pen); }
    void RepSetBrush(const std::string& objName, int32_t Sty, PrintColor Col) {
        lib_.PR_RepSetBrush(objName, Sty, Col);
    }
    int16_t RepGetPos(const std::string& objName, float& x1, float& y1, float& x2,
                      float& y2) const {
        return lib_.PR_RepGetPos(objName, x1, y1, x2, y2);
    }
    void RepSetVisible(const std::string& objName, bool visible) {
        lib_.PR_RepSetVisible(objName, visible);
    }
    void PlayDoroReport();

    // ---- pen, fill and lines (what page ends, boxes and tables need)
    void SetPen(int32_t Style);
    int32_t PenWidth() const { return penWidth_; }
    void SetPenWidth(int32_t v) { penWidth_ = v; }
    int32_t GetPen() const { return penWidth_; }
    void PushPen();
    void PopPen();
    void SetFontColor(PrintColor Col) { lib_.PR_SetFontColor(Col); }
    // Texts written from now on show the finding `sentence` failing (its
    // text without its mark; "" none): a cell that names nothing else.
    void SetShows(const std::string& sentence) { lib_.PR_SetShows(sentence); }
    void SetBrush(int32_t Sty, PrintColor Col) { lib_.PR_SetBrush(Sty, Col); }
    void SetFillPen(const FillPen& tFillPen);
    void PushFillPen() { savedFill_ = fill_; }
    void PopFillPen();
    DrawMode GetDrawMode() const { return drawMode_; }
    void OriginSet(float ox, float oy);
    void OriginReSet();
    void VqLine(float X1, float Y1, float X2, float Y2, float DrawScale = 0);
    void TypeLine(float X1, float Y1, float X2, float Y2, LineTypeCode Ltype);
    void DashLine(float X1, float Y1, float X2, float Y2);
    void DashDotLine(float X1, float Y1, float X2, float Y2);
    void PRLine(float X1, float Y1, float X2, float Y2);
    float DashDotLength = 0;
    float DashLineLength = 0;

    // ---- drawing modes, lines and shapes
    void VqLineTo(float X1, float Y1);
    void Box(float X1, float Y1, float X2, float Y2);
    void VqCircle(float X1, float Y1, float R, int32_t Color);
    void ArrowLine(float X1, float Y1, float X2, float Y2, float Aw, float Ah, int16_t ar);
    void MoveGrh(float x, float y);
    void Frame(float X1, float Y1, float X2, float Y2);
    void BitMap(const std::string& file, float X1, float Y1, float X2, float Y2);
    int16_t BitMapOut(const std::string& file);
    void SetpenMM(float penWid);
    void SetPenColor(PrintColor Col) { lib_.PR_SetPenColor(Col); }
    void SetScale(float x, float y) { lib_.PR_SetScale(lib_.PR_Milli(x), lib_.PR_Milli(y)); }
    float RocalAngle() const { return rocalAngle_; }
    void SetRocalAngle(float deg);
    float RocalOffX() const { return rocalOffX_; }
    void SetRocalOffX(float v);
    float RocalOffY() const { return rocalOffY_; }
    void SetRocalOffY(float v);
    void SetOffsetXY(float OffsetX, float OffsetY);
    DrawMode GetOffSet(float& ox, float& oy) const;
    void CircleFill(float x, float y, float R, const FillPen& fillStyle);
    void BoxFill(float X1, float Y1, float X2, float Y2, PrintColor Color);
    void MoveTo(float x, float y);
    void LineTo(float x, float y);
    void CircleB(float x, float y, float R);
    void Triangle(float X1, float Y1, float X2, float Y2, float X3, float Y3);
    void TriangleFill(float X1, float Y1, float X2, float Y2, float X3, float Y3,
                      const FillPen& fill);
    // Parallelogram on three corners; the fourth is P1 + P3 − P2.
    void Parallel(float X1, float Y1, float X2, float Y2, float X3, float Y3);
    void Quadrangle(float X1, float Y1, float X2, float Y2, float X3, float Y3, float X4, float Y4);
    void QuadrangleFill(float X1, float Y1, float X2, float Y2, float X3, float Y3, float X4,
                        float Y4, const FillPen& fill);
    void RoundBox(float X1, float Y1, float X2, float Y2, float R);
    void RoundBoxFill(float X1, float Y1, float X2, float Y2, float R, const FillPen& fill);
    void Pie(float x, float y, float R, float startDeg, float endDeg);
    void PieFill(float x, float y, float R, float startDeg, float endDeg, const FillPen& fill);
    void BoxLine(float X1, float Y1, float X2, float Y2, float pen1, float pen2,
                 const FillPen& fill);
    static std::string DegToRadian(double deg);
    void GridLine_X(const PrintAxisTable& axes, float mScale, int16_t Nx, int16_t Ny, float x1,
                    float y1, float x2, float y2, float Yotyou, LineTypeCode Ltype);
    void Axis_X(float xp, float Yp, int16_t npX, int16_t npY, const PrintAxisTable& axes,
                float mScale);
    // Recording a drawing (mm) to the metafile named next; EndDoc writes it.
    int16_t StartMetaFile(intptr_t hWnd, float width, float Length);
    void SetMetaFileName(const std::string& Path) {
        metaFileName_ = Path;
        lib_.PR_SetMetaFileName(Path);
    }
    const std::string& MetaFileName() const { return metaFileName_; }
    void MetaFile(const std::string& file, float x1, float y1, float x2, float y2);
    const FillPen& CurrentFill() const { return fill_; }

    // ---- span figures
    // 10 mm per metre unless the caller draws it smaller.
    void SimpleBeam(float x, float y, float Span, float mmPerMetre = 10);
    void TarukiDraw(int16_t type, float x, float y, float Span, float Yanekoubai, float& DrawScale,
                    float& Hiuti);

    // ---- bookmarks and table of contents
    void PageMarker(const std::string& Marker, float yPos, float Order);
    int16_t MokujiPrint(int16_t NonError);
    int16_t MokujiDataPageNo(const std::string& title) const;
    void GetMarkStyle();
    int32_t Marker() const { return marker_; }
    void SetMarker(int32_t v) { marker_ = v; }
    // Records 1..n as entries 0..n-1.
    const std::vector<MokujiEntry>& Mokuji() const { return mokuji_; }
    float MarkerFontSize() const;
    int MarkerFontStyle() const;

    // The library under the engine (its recorded pages, for tests and callers
    // that go to it directly).
    PrintLibrary& Library() { return lib_; }
    const PrintLibrary& Library() const { return lib_; }

private:
    void ClearPageState();
    void MarkContent(const std::string& text);
    void Out(float x, float y, const std::string& text);
    void PlaceText(const std::string& text, float x1, float y1, float x2, float y2, AlignCode code,
                   float w, float h, float& x, float& y) const;
    void PagePoint(float x, float y, float& px, float& py);
    void LogoDraw();
    std::string PageNoText(const std::string& text) const;
    void MeasureRaw(const std::string& text, float& w, float& h) const;
    void InstallJobHooks();
    void RemoveJobHooks();
    // OutPutBox, with the tables headed at `heads` marked.
    void OutPutLines(float X1, float Y1, const std::string& Txt,
                     const std::vector<TableHead>& heads);
    // The items of `page` from `at` (paper mm) on, moved to the top of the
    // page being composed (the page ended first with `endFirst`), under a
    // copy of `head`'s heading when given; the engine's position below
    // them. Where the next line goes: their foot plus `gap`.
    float MoveOn(PrintPage& page, float at, const PrintPage::Block* head, bool endFirst,
                 float gap);
    // The marks of blocks begun below everything the page being composed
    // holds (their headings still to come), taken off it as it ends; put on
    // the next page at its top.
    std::vector<PrintPage::Block> BlocksNotBegun();
    void BlocksBegin(const std::vector<PrintPage::Block>& blocks);
    // The y (paper mm) below the last heading marked on the page at
    // `index`: a block that may move starts below it.
    float HeadingFloor(std::size_t index) const;

    PrintLibrary lib_;
    bool jobOpen_ = false;
    float leftMargin_ = 0, topMargin_ = 0, rightMargin_ = 0, bottomMargin_ = 0;
    float hwLeft_ = 0, hwTop_ = 0, hwRight_ = 0, hwBottom_ = 0;
    float paperW_ = 0, paperH_ = 0;
    float printAreaX_ = 0, printAreaY_ = 0;
    std::string header_ = " ";
    AlignCode headerAlign_ = 5;
    int16_t headLineOff_ = -1;
    int16_t footLineOff_ = -1;
    std::string footer_;
    AlignCode footerAlign_ = 2;
    float headFootSize_ = 7;
    std::string face_ = kDefaultFontFace;
    float fontSize_ = 10;
    int style_ = 0;
    struct SavedFont {
        std::string face = kDefaultFontFace;
        float size = 10;
        int style = 0;
    } savedFont_;
    float lineHeight_ = 0, charWidth_ = 0;
    float currentX_ = 0, currentY_ = 0;
    float printX_ = 0, printY_ = 0;
    float penX_ = 0, penY_ = 0;
    float currentGraphicsY_ = 0;
    bool pageHasContent_ = false;
    int32_t currentPageNo_ = 0;
    int32_t startPage_ = 0;
    bool pageChangeEvent_ = false;
    // Without a stored choice the default printer is asked for when first
    // wanted, not at start-up: the system's print queues take long to read.
    mutable std::string printer_;
    mutable bool printerDefault_ = false;
    std::string footerTitle_;
    std::string rogoMark_, rogoName_;
    std::string bitmapFile_;
    float bitmapWidth_ = 0, bitmapHeight_ = 0, bitmapX_ = 0, bitmapY_ = 0;
    int bitmapFields_ = 0;
    int16_t rogoOff_ = 1;
    std::string dataFileName_;
    int32_t whiteChr_ = 0;
    std::string markerFontSize_ = "6", markerFontStyle_ = "2";
    int32_t penWidth_ = 1;
    PrintColor penColor_ = kPrintBlack;
    int32_t savedPen_ = 1;
    PrintColor savedPenColor_ = kPrintBlack;
    FillPen fill_, savedFill_;
    std::string metaFileName_;
    bool metaRecording_ = false;  // a metafile job: no header, footer or page count
    std::vector<MokujiEntry> mokuji_;
    int32_t marker_ = 0;
    DrawMode drawMode_ = 0;
    float originX_ = 0, originY_ = 0, rocalAngle_ = 0, rocalOffX_ = 0, rocalOffY_ = 0;
};

}  // namespace zel
