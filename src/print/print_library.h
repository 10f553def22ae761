// The print library the engine is written against: job, page, font, text,
// line and shape routines. It records every page as a list of drawing items
// (PrintDocument) and hands the finished document to the platform's print
// output (preview window, printer or PDF file).
//
// Units: positions are millimetres from the origin set by PR_SetMargin;
// sizes the library reports are 16-bit 300-dpi dots. PR_Milli gives tenths
// of a millimetre and PR_Point tenths of a point.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/print_document.h"

namespace zel {

// Mode bits of PR_Start.
inline constexpr int32_t kPrModeBase = 8201;  // 0x2009: a job
inline constexpr int32_t kPrModeProbe = 9;    // only checks the printer
inline constexpr int32_t kPrModeBatch = 0x20000;
inline constexpr int32_t kPrModeImmediate = 0x40000;

// Error codes (PR_LastError, and PR_Start's result above 10).
enum PrError : int16_t {
    kPrOk = 0,
    kPrNoPrinter = 11,
    kPrNoJob = 12,
    kPrOutputFailed = 13,
    kPrTemplateUnreadable = 14,
    kPrBadArgument = 15,
    kPrMetaFileUnreadable = 16,
    kPrSettingUnreadable = 17,
};

// Pen codes: a positive value is a width in dots; kPrPenNone draws no
// outline (selected before fills); other values a thin solid line.
inline constexpr int32_t kPrPenNone = -5;
// Brush styles: 0 none, 1 solid in the brush colour; 2 to 7 hatch black
// lines over the brush colour (2 horizontal, 3 vertical, 4 "\\", 5 "/",
// 6 cross, 7 diagonal cross); higher styles repeat 2 to 7.
inline constexpr int32_t kPrBrushNone = 0;
inline constexpr int32_t kPrBrushSolid = 1;

class PrintLibrary {
public:
    // --- job
    int16_t PR_Start(intptr_t window, std::string& docName, std::string& printerName, int32_t mode,
                     int32_t reserved1, int32_t reserved2);
    // A job on the printer of a handle from PR_GetPrinterDC; `flags` are
    // PR_Start's mode.
    int16_t PR_StartDC(intptr_t window, intptr_t dc, const std::string& docName, int32_t flags);
    int16_t PR_EndPage();
    int16_t PR_AbortPage();
    int16_t PR_EndDoc();
    int16_t PR_AbortDoc();
    int16_t PR_LastError() const { return lastError_; }
    std::string PR_GetErrMsg(int16_t errNo) const;
    // The text of the last output failure as the output reported it.
    const std::string& OutputErrorText() const { return outputError_; }

    // --- printers
    // 0: the default printer, 1..n: each printer, "" past the last.
    std::string PR_GetPrinter(int16_t index) const;
    // Printer data: "name,paper width,paper height" in mm, "" past the last.
    std::string PR_GetPrinterDat(int16_t index);
    // Handle of the library's current printer (its place in the printer
    // list, from 1); 0 when there is none.
    intptr_t PR_GetPrinterDC();
    // The platform's printer choice for the current printer: 1 when a
    // printer was chosen (it becomes the current printer), 0 when cancelled.
    int16_t PR_PrinterSetupDlg(intptr_t window);
    // The current printer's name kept in a small file (CP932 "PRINTER =").
    int16_t PR_LoadPrinterSetting(const std::string& file);
    int16_t PR_SavePrinterSetting(const std::string& file);
    // The printer of jobs started without a name: the last chosen, loaded
    // or started one, else the default printer.
    std::string CurrentPrinter();

    // --- page
    void PR_GetPaperSize(int16_t& width, int16_t& height);
    void PR_GetPaperMargin(int16_t& left, int16_t& top, int16_t& right, int16_t& bottom);
    void PR_SetMargin(int32_t left, int32_t top);
    int32_t PR_Milli(double mm) const;
    void PR_SetScale(int32_t x, int32_t y);

    // --- text
    void PR_SetFont(const std::string& face, int32_t style);
    void PR_SetFontSize(int32_t height, int32_t width);
    int32_t PR_Point(double points) const;
    void PR_SetFontColor(PrintColor color) { fontColor_ = color; }
    PrintColor PR_FontColor() const { return fontColor_; }
    // The finding the texts written from now on show failing ("" none).
    void PR_SetShows(const std::string& finding) { shows_ = finding; }
    const std::string& PR_Shows() const { return shows_; }
    // A report's chapters and findings, kept with the document.
    void PR_AddChapter(PrintChapterMark chapter) { doc_.chapters.push_back(std::move(chapter)); }
    void PR_AddFinding(PrintFinding finding) { doc_.findings.push_back(std::move(finding)); }
    void PR_GetTextSize(const std::string& text, int16_t& width, int16_t& height);
    void PR_Output(float x, float y, const std::string& text);
    // A text placed in the rectangle by an alignment code (0-8).
    void PR_OutputFormat(float x1, float y1, float x2, float y2, const std::string& text,
                         int16_t align);

    // --- drawing
    void PR_SetPen(int32_t pen);
    void PR_SetPenColor(PrintColor color) { penColor_ = color; }
    void PR_SetBrush(int32_t style, PrintColor color);
    void PR_Line(float x1, float y1, float x2, float y2);
    // A dashed line as one item: an end dash of endMm at each end and
    // dashes and gaps of dashMm between (see PrintLineItem).
    void PR_DashLine(float x1, float y1, float x2, float y2, float dashMm, float endMm);
    void PR_MoveTo(float x, float y);
    void PR_LineTo(float x, float y);
    void PR_Box(float x1, float y1, float x2, float y2);
    void PR_BoxFill(float x1, float y1, float x2, float y2);
    void PR_Bitmap(const std::string& file, float x1, float y1, float x2, float y2);
    // Circle of radius r around (x, y): outline with the pen; the Fill form
    // fills it with the brush first.
    void PR_Circle(float x, float y, float r);
    void PR_CircleFill(float x, float y, float r);
    // Closed outlines through the corners; the Fill forms fill with the
    // brush and outline with the pen.
    void PR_Triangle(float x1, float y1, float x2, float y2, float x3, float y3);
    void PR_TriangleFill(float x1, float y1, float x2, float y2, float x3, float y3);
    // Parallelogram on three corners; the fourth is P1 + P3 - P2.
    void PR_Parallel(float x1, float y1, float x2, float y2, float x3, float y3);
    void PR_Quadrangle(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                       float y4);
    void PR_QuadrangleFill(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                           float y4);
    void PR_RoundBox(float x1, float y1, float x2, float y2, float r);
    void PR_RoundBoxFill(float x1, float y1, float x2, float y2, float r);
    // Pie of radius r around (x, y) from startDeg to endDeg, counter-clockwise.
    void PR_Pie(float x, float y, float r, float startDeg, float endDeg);
    void PR_PieFill(float x, float y, float r, float startDeg, float endDeg);
    void PR_GetCurrentPoint(float& x, float& y) const {
        x = curX_;
        y = curY_;
    }
    // Marks a heading of the page being composed for the document outline.
    void PR_Bookmark(const std::string& title, int level, float y);

    // The page being composed ends its print area here: the items that follow
    // are its header and footer (the area is width x height mm from the
    // origin of PR_SetMargin).
    void MarkPageFrame(float areaWidth, float areaHeight);

    // Folder of the project being printed, for the finished document.
    void SetDocumentFolder(const std::string& folder) { doc_.folder = folder; }
    // Text of a heading's marker: kept for paper, left out of PDF files,
    // whose outline carries the headings.
    void OutputBookmarkText(float x, float y, const std::string& text);

    // --- templates: a page of named fields read from a file (see
    // print_library_files.cpp). A field name that no item has is ignored.
    int16_t PR_LoadReport(const std::string& file, float x, float y);
    void PR_RepSetText(const std::string& field, const std::string& text);
    void PR_RepSetFontSize(const std::string& field, double points);
    void PR_RepSetFont(const std::string& field, const std::string& face, int32_t style);
    void PR_RepSetTextAlign(const std::string& field, int16_t align);
    // Text colour of a text field, line colour of a line or box.
    void PR_RepSetColor(const std::string& field, PrintColor color);
    void PR_RepSetPen(const std::string& field, int32_t pen);
    // Fill of a box field.
    void PR_RepSetBrush(const std::string& field, int32_t style, PrintColor color);
    // Rectangle of a field relative to the template's placement: 0, or
    // kPrBadArgument for an unknown field (the outputs are left alone).
    int16_t PR_RepGetPos(const std::string& field, float& x1, float& y1, float& x2,
                         float& y2) const;
    void PR_RepSetVisible(const std::string& field, bool visible);
    void PR_PlayReport();

    // --- metafiles: a drawing recorded as a job of one page of width x
    // length (tenths of a mm), written by PR_EndDoc to the file named by
    // PR_SetMetaFileName, and played back scaled into a rectangle.
    int16_t PR_StartMetaFile(intptr_t window, int32_t width, int32_t length);
    void PR_SetMetaFileName(const std::string& path) { metaFileName_ = path; }
    int16_t PR_MetaFile(const std::string& file, float x1, float y1, float x2, float y2);

    // --- state for the engine and tests
    bool JobOpen() const { return jobOpen_; }
    const PrintDocument& Document() const { return doc_; }
    const PrintPage& CurrentPage() const { return page_; }
    // The page being composed and the last finished one (null none), for
    // the engine's moves of a block between them.
    PrintPage& ComposingPage() { return page_; }
    PrintPage* LastFinishedPage() { return doc_.pages.empty() ? nullptr : &doc_.pages.back(); }
    // The top of the print area on the paper (mm): the engine's y 0.
    float OriginY() const { return originY_; }
    // The finished document of the last PR_EndDoc, until the next job
    // starts.
    const PrintDocument& LastDocument() const { return lastDoc_; }
    const std::string& FontFace() const { return face_; }
    double FontPoints() const { return sizeTenthPt_ / 10.0; }

private:
    struct TemplateItem {
        char kind = 'T';  // T text, L line, B box
        std::string name;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        std::string text;
        double sizePt = 10;
        std::string face;  // empty: the library's current face
        int32_t style = 0;
        int16_t align = 0;
        PrintColor color = kPrintBlack;
        int32_t pen = 1;
        int32_t brushStyle = kPrBrushNone;
        PrintColor brushColor = kPrintWhite;
        bool visible = true;
    };

    void NewPage();
    void Polygon(std::vector<float> points, bool fill);
    template <class F>
    void ForField(const std::string& field, F&& f) {
        for (auto& it : template_) {
            if (it.name == field) f(it);
        }
    }
    bool WriteMetaFile(std::string* error) const;
    float Ox() const { return originX_; }
    float Oy() const { return originY_; }
    float PenMm() const;
    template <class T>
    void Add(const T& item) {
        page_.items.emplace_back(std::in_place_type<T>, item);
    }
    PrintTextItem TextAt(float x, float y, const std::string& text) const;
    void AddShape(PrintShapeItem shape, bool fill);

    bool jobOpen_ = false;
    int16_t lastError_ = kPrOk;
    std::string outputError_;
    std::string printer_;
    int32_t mode_ = 0;
    double paperW_ = 210, paperH_ = 297;
    double hwLeft_ = 0, hwTop_ = 0, hwRight_ = 0, hwBottom_ = 0;
    float originX_ = 0, originY_ = 0;
    std::string face_ = "ＭＳ 明朝";
    int32_t style_ = 0;
    int32_t sizeTenthPt_ = 100;
    PrintColor fontColor_ = kPrintBlack;
    std::string shows_;
    int32_t pen_ = 1;
    PrintColor penColor_ = kPrintBlack;
    int32_t brushStyle_ = kPrBrushNone;
    PrintColor brushColor_ = kPrintBlack;
    float curX_ = 0, curY_ = 0;
    std::string current_;  // chosen, loaded or last started printer
    bool metaJob_ = false;
    std::string metaFileName_;
    PrintDocument doc_;
    PrintDocument lastDoc_;
    PrintPage page_;
    std::size_t fullestPage_ = 0;  // items of the job's fullest page so far
    std::vector<TemplateItem> template_;
    float templateX_ = 0, templateY_ = 0;
};

}  // namespace zel
