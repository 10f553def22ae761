#include "print/print_library.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "common/fileio.h"
#include "common/numrules.h"
#include "platform/encoding.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr double kDotsPerMm = 300.0 / 25.4;

int16_t ToDots(double mm) {
    const double d = std::round(mm * kDotsPerMm);
    return static_cast<int16_t>(std::clamp(d, 0.0, 32767.0));
}

bool PreviewMode(int32_t mode) { return (mode & (kPrModeBatch | kPrModeImmediate)) == 0; }

// Hatch pattern of a brush style (0 for solid).
int HatchOf(int32_t style) { return style >= 2 ? (style - 2) % 6 + 2 : 0; }

}  // namespace

std::vector<std::string> PageTexts(const PrintPage& page) {
    std::vector<std::string> out;
    for (const auto& item : page.items) {
        if (const auto* t = std::get_if<PrintTextItem>(&item)) out.push_back(t->text);
    }
    return out;
}

std::vector<PrintLineItem> LineDashes(const PrintLineItem& line) {
    const double dx = static_cast<double>(line.x2) - line.x1;
    const double dy = static_cast<double>(line.y2) - line.y1;
    const double length = std::hypot(dx, dy);
    if (!(line.dashMm > 0) || !(length > 0)) return {line};
    const double d = line.dashMm, e = line.endMm;
    const double ux = dx / length, uy = dy / length;
    // The line is two ends, m dashes and m + 1 gaps long.
    const long m = std::max(0L, std::lround((length - 2 * e - d) / (2 * d)));
    std::vector<PrintLineItem> out;
    out.reserve(static_cast<std::size_t>(m) + 2);
    auto piece = [&](double from, double to) {
        PrintLineItem p = line;
        p.dashMm = p.endMm = 0;
        p.x1 = static_cast<float>(line.x1 + ux * from);
        p.y1 = static_cast<float>(line.y1 + uy * from);
        p.x2 = static_cast<float>(line.x1 + ux * to);
        p.y2 = static_cast<float>(line.y1 + uy * to);
        out.push_back(p);
    };
    piece(0, e);
    double t = e;
    for (long k = 0; k < m; ++k) {
        t += d;
        piece(t, t + d);
        t += d;
    }
    piece(t + d, length);
    out.back().x2 = line.x2;
    out.back().y2 = line.y2;
    return out;
}

int16_t PrintLibrary::PR_Start(intptr_t, std::string& docName, std::string& printerName,
                               int32_t mode, int32_t, int32_t) {
    auto& out = Platform::PrintOutput();
    std::string name = printerName;
    if (name.empty()) name = CurrentPrinter();
    const auto paper = out.Paper(name);
    if (!paper) {
        lastError_ = kPrNoPrinter;
        return lastError_;
    }
    lastError_ = kPrOk;
    if (mode == kPrModeProbe) return kPrOk;
    printerName = name;
    printer_ = name;
    current_ = name;
    mode_ = mode;
    metaJob_ = false;
    paperW_ = paper->widthMm;
    paperH_ = paper->heightMm;
    hwLeft_ = paper->leftMm;
    hwTop_ = paper->topMm;
    hwRight_ = paper->rightMm;
    hwBottom_ = paper->bottomMm;
    originX_ = originY_ = 0;
    shows_.clear();
    // The document of the job before went out at its end: held no longer
    // than this, so that a report printed again does not hold two.
    lastDoc_ = PrintDocument{};
    doc_ = PrintDocument{};
    doc_.name = docName;
    fullestPage_ = 0;
    NewPage();
    jobOpen_ = true;
    return kPrOk;
}

int16_t PrintLibrary::PR_StartDC(intptr_t window, intptr_t dc, const std::string& docName,
                                 int32_t flags) {
    const auto names = Platform::PrintOutput().Printers();
    if (dc < 1 || static_cast<std::size_t>(dc) > names.size()) return lastError_ = kPrNoPrinter;
    std::string doc = docName, printer = names[static_cast<std::size_t>(dc) - 1];
    return PR_Start(window, doc, printer, flags, 0, 0);
}

void PrintLibrary::NewPage() {
    // Room for as many items as the fullest page of the job so far held: a
    // figure page of many thousand lines then grows its list without
    // copying it again and again, nor a fuller one after a lighter one.
    const std::size_t hint = !jobOpen_ || doc_.pages.empty()
                                 ? 0
                                 : std::min<std::size_t>(fullestPage_, 1u << 16);
    page_ = PrintPage{};
    page_.widthMm = static_cast<float>(paperW_);
    page_.heightMm = static_cast<float>(paperH_);
    page_.items.reserve(hint);
}

void PrintLibrary::MarkPageFrame(float areaWidth, float areaHeight) {
    page_.areaLeft = Ox();
    page_.areaTop = Oy();
    page_.areaWidth = areaWidth;
    page_.areaHeight = areaHeight;
    page_.frameFrom = page_.items.size();
}

int16_t PrintLibrary::PR_EndPage() {
    if (!jobOpen_) return lastError_ = kPrNoJob;
    // A page that held far fewer items than it had room for keeps no more.
    if (page_.items.capacity() > 2 * page_.items.size() + 1024) page_.items.shrink_to_fit();
    fullestPage_ = std::max(fullestPage_, page_.items.size());
    doc_.pages.push_back(std::move(page_));
    NewPage();
    return kPrOk;
}

int16_t PrintLibrary::PR_AbortPage() {
    if (!jobOpen_) return lastError_ = kPrNoJob;
    NewPage();
    return kPrOk;
}

int16_t PrintLibrary::PR_EndDoc() {
    if (!jobOpen_) return lastError_ = kPrNoJob;
    // A page left open still goes out rather than being lost.
    if (!page_.items.empty()) {
        if (page_.items.capacity() > 2 * page_.items.size() + 1024) page_.items.shrink_to_fit();
        doc_.pages.push_back(std::move(page_));
    }
    jobOpen_ = false;
    NewPage();
    if (metaJob_) {
        metaJob_ = false;
        std::string error;
        const bool ok = WriteMetaFile(&error);
        doc_ = PrintDocument{};
        if (!ok) {
            outputError_ = error;
            return lastError_ = kPrOutputFailed;
        }
        return kPrOk;
    }
    lastDoc_ = std::move(doc_);
    doc_ = PrintDocument{};
    outputError_.clear();
    if (lastDoc_.pages.empty()) return kPrOk;
    const auto r = Platform::PrintOutput().Output(
        lastDoc_, printer_, PreviewMode(mode_) ? PrintDelivery::Preview : PrintDelivery::Print);
    if (!r.ok && !r.cancelled) {
        outputError_ = r.error;
        return lastError_ = kPrOutputFailed;
    }
    return kPrOk;
}

int16_t PrintLibrary::PR_AbortDoc() {
    if (!jobOpen_) return lastError_ = kPrNoJob;
    jobOpen_ = false;
    metaJob_ = false;
    doc_ = PrintDocument{};
    NewPage();
    return kPrOk;
}

std::string PrintLibrary::PR_GetErrMsg(int16_t errNo) const {
    switch (errNo) {
        case kPrOk:
            return "";
        case kPrNoPrinter:
            return "指定されたプリンタが見つかりません。";
        case kPrNoJob:
            return "印刷ジョブが開始されていません。";
        case kPrOutputFailed:
            return outputError_.empty() ? "印刷データを出力できませんでした。" : outputError_;
        case kPrTemplateUnreadable:
            return "帳票ファイルを読み込めません。";
        case kPrBadArgument:
            return "印刷の指定が正しくありません。";
        default:
            return "印刷エラー（" + std::to_string(errNo) + "）";
    }
}

std::string PrintLibrary::PR_GetPrinter(int16_t index) const {
    const auto names = Platform::PrintOutput().Printers();
    if (index == 0) return names.empty() ? std::string() : names.front();
    if (index < 0 || static_cast<std::size_t>(index) > names.size()) return "";
    return names[static_cast<std::size_t>(index) - 1];
}

std::string PrintLibrary::PR_GetPrinterDat(int16_t index) {
    const std::string name = PR_GetPrinter(index);
    if (name.empty()) return "";
    const auto paper = Platform::PrintOutput().Paper(name);
    if (!paper) return name;
    return name + "," + ShortestTextD(paper->widthMm) + "," + ShortestTextD(paper->heightMm);
}

std::string PrintLibrary::CurrentPrinter() {
    if (!current_.empty() && Platform::PrintOutput().Paper(current_)) return current_;
    return PR_GetPrinter(0);
}

intptr_t PrintLibrary::PR_GetPrinterDC() {
    const std::string name = CurrentPrinter();
    const auto names = Platform::PrintOutput().Printers();
    const auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? 0 : static_cast<intptr_t>(at - names.begin()) + 1;
}

int16_t PrintLibrary::PR_PrinterSetupDlg(intptr_t) {
    const auto chosen = Platform::PrintOutput().ChoosePrinter(CurrentPrinter());
    if (!chosen || chosen->empty()) return 0;
    current_ = *chosen;
    return 1;
}

void PrintLibrary::PR_GetPaperSize(int16_t& width, int16_t& height) {
    width = ToDots(paperW_);
    height = ToDots(paperH_);
}

void PrintLibrary::PR_GetPaperMargin(int16_t& left, int16_t& top, int16_t& right, int16_t& bottom) {
    left = ToDots(hwLeft_);
    top = ToDots(hwTop_);
    right = ToDots(hwRight_);
    bottom = ToDots(hwBottom_);
}

void PrintLibrary::PR_SetMargin(int32_t left, int32_t top) {
    originX_ = static_cast<float>(left / 10.0);
    originY_ = static_cast<float>(top / 10.0);
}

int32_t PrintLibrary::PR_Milli(double mm) const {
    return static_cast<int32_t>(std::lround(mm * 10.0));
}

void PrintLibrary::PR_SetScale(int32_t, int32_t) {
    // Scaling is never switched on; coordinates stay millimetres.
}

void PrintLibrary::PR_SetFont(const std::string& face, int32_t style) {
    face_ = face;
    style_ = style;
}

void PrintLibrary::PR_SetFontSize(int32_t height, int32_t) {
    if (height > 0) sizeTenthPt_ = height;
}

int32_t PrintLibrary::PR_Point(double points) const {
    return static_cast<int32_t>(std::lround(points * 10.0));
}

void PrintLibrary::PR_GetTextSize(const std::string& text, int16_t& width, int16_t& height) {
    const auto e = Platform::FontMetrics().Measure(face_, FontPoints(), style_, text);
    if (!(e.heightMm > 0) || !std::isfinite(e.widthMm)) {
        width = height = 0;
        return;
    }
    width = ToDots(e.widthMm);
    height = ToDots(e.heightMm);
}

PrintTextItem PrintLibrary::TextAt(float x, float y, const std::string& text) const {
    PrintTextItem t;
    t.x = Ox() + x;
    t.y = Oy() + y;
    t.text = text;
    t.face = face_;
    t.sizePt = static_cast<float>(FontPoints());
    t.style = style_;
    t.color = fontColor_;
    t.shows = shows_;
    return t;
}

void PrintLibrary::PR_Output(float x, float y, const std::string& text) {
    if (text.empty()) return;
    Add(TextAt(x, y, text));
}

void PrintLibrary::PR_OutputFormat(float x1, float y1, float x2, float y2, const std::string& text,
                                   int16_t align) {
    if (text.empty()) return;
    const auto e = Platform::FontMetrics().Measure(face_, FontPoints(), style_, text);
    const int a = std::clamp<int>(align, 0, 8);
    const double fx = (a % 3) / 2.0, fy = (a / 3) / 2.0;
    Add(TextAt(static_cast<float>(x1 + (x2 - x1 - e.widthMm) * fx),
               static_cast<float>(y1 + (y2 - y1 - e.heightMm) * fy), text));
}

namespace {

// Pen codes -1 to -4 draw thin patterned lines, so that the figures' pens
// stay apart on paper: dashes, dots, dash-dot and dash-dot-dot. The pattern
// (mm, drawn and left out in turn) starts afresh on each line; a line
// shorter than its first dash is drawn whole. The pieces drawn.
std::vector<std::array<float, 4>> PatternPieces(int32_t pen, float x1, float y1, float x2,
                                                float y2) {
    static const std::vector<double> kPatterns[] = {
        {2.0, 1.0}, {0.3, 0.7}, {2.0, 0.7, 0.3, 0.7}, {2.0, 0.7, 0.3, 0.7, 0.3, 0.7}};
    const std::vector<double>& p = kPatterns[-pen - 1];
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    if (length <= p[0]) return {{x1, y1, x2, y2}};
    std::vector<std::array<float, 4>> pieces;
    auto at = [&](double d, int k) {
        return static_cast<float>(k == 0 ? x1 + dx * d / length : y1 + dy * d / length);
    };
    double from = 0;
    for (size_t i = 0; from < length; i = (i + 1) % p.size()) {
        const double to = std::min(from + p[i], length);
        if (i % 2 == 0) pieces.push_back({at(from, 0), at(from, 1), at(to, 0), at(to, 1)});
        from = to;
    }
    return pieces;
}

// The part of the segment that lies on the rectangle lo..hi (a page in the
// segment's own coordinates); false for none, or a coordinate that is no
// number. The ends are kept as they are where the segment does not leave it.
bool PartInside(std::array<double, 2> lo, std::array<double, 2> hi, float& x1, float& y1,
                float& x2, float& y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    const std::array<double, 2> a{x1, y1}, d{double(x2) - x1, double(y2) - y1};
    double t0 = 0, t1 = 1;
    for (size_t k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (a[k] < lo[k] || a[k] > hi[k]) return false;
            continue;
        }
        double enter = (lo[k] - a[k]) / d[k], leave = (hi[k] - a[k]) / d[k];
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
    }
    if (t0 > t1) return false;
    const float nx1 = static_cast<float>(a[0] + t0 * d[0]), ny1 = static_cast<float>(a[1] + t0 * d[1]);
    if (t1 < 1) {
        x2 = static_cast<float>(a[0] + t1 * d[0]);
        y2 = static_cast<float>(a[1] + t1 * d[1]);
    }
    if (t0 > 0) {
        x1 = nx1;
        y1 = ny1;
    }
    return true;
}

}  // namespace

void PrintLibrary::PR_SetPen(int32_t pen) { pen_ = pen; }

void PrintLibrary::PR_SetBrush(int32_t style, PrintColor color) {
    brushStyle_ = style;
    brushColor_ = color;
}

float PrintLibrary::PenMm() const {
    return pen_ > 0 ? static_cast<float>(pen_ / kDotsPerMm) : 0.0f;
}

void PrintLibrary::PR_Line(float x1, float y1, float x2, float y2) {
    if (pen_ <= -1 && pen_ >= -4) {
        // Patterned on the page alone: a line that reaches far beyond it
        // (a template's) would be cut into pieces without end.
        float ax = x1, ay = y1, bx = x2, by = y2;
        if (PartInside({-double(Ox()), -double(Oy())},
                       {double(page_.widthMm) - Ox(), double(page_.heightMm) - Oy()}, ax, ay, bx,
                       by))
            for (const auto& d : PatternPieces(pen_, ax, ay, bx, by))
                Add(PrintLineItem{Ox() + d[0], Oy() + d[1], Ox() + d[2], Oy() + d[3], 0.0f,
                                  penColor_});
    } else if (pen_ != kPrPenNone) {
        Add(PrintLineItem{Ox() + x1, Oy() + y1, Ox() + x2, Oy() + y2, PenMm(), penColor_});
    }
    curX_ = x2;
    curY_ = y2;
}

void PrintLibrary::PR_DashLine(float x1, float y1, float x2, float y2, float dashMm, float endMm) {
    if (pen_ <= -1 && pen_ >= -4) {
        // A patterned pen draws each dash in its own pattern.
        PrintLineItem here{x1, y1, x2, y2};
        here.dashMm = dashMm;
        here.endMm = endMm;
        for (const PrintLineItem& p : LineDashes(here)) PR_Line(p.x1, p.y1, p.x2, p.y2);
    } else if (pen_ != kPrPenNone) {
        Add(PrintLineItem{Ox() + x1, Oy() + y1, Ox() + x2, Oy() + y2, PenMm(), penColor_, dashMm,
                          endMm});
    }
    curX_ = x2;
    curY_ = y2;
}

void PrintLibrary::PR_MoveTo(float x, float y) {
    curX_ = x;
    curY_ = y;
}

void PrintLibrary::PR_LineTo(float x, float y) { PR_Line(curX_, curY_, x, y); }

void PrintLibrary::PR_Box(float x1, float y1, float x2, float y2) {
    if (pen_ == kPrPenNone) return;
    PrintRectItem r{Ox() + x1, Oy() + y1, Ox() + x2, Oy() + y2};
    r.penWidthMm = PenMm();
    r.penColor = penColor_;
    Add(r);
}

void PrintLibrary::PR_BoxFill(float x1, float y1, float x2, float y2) {
    PrintRectItem r{Ox() + x1, Oy() + y1, Ox() + x2, Oy() + y2};
    r.outline = pen_ != kPrPenNone;
    r.penWidthMm = PenMm();
    r.penColor = penColor_;
    r.filled = brushStyle_ >= kPrBrushSolid;
    r.fillColor = brushColor_;
    r.hatch = HatchOf(brushStyle_);
    if (r.outline || r.filled) Add(r);
}

void PrintLibrary::PR_Bitmap(const std::string& file, float x1, float y1, float x2, float y2) {
    Add(PrintImageItem{Ox() + x1, Oy() + y1, Ox() + x2, Oy() + y2, file});
}

void PrintLibrary::AddShape(PrintShapeItem shape, bool fill) {
    shape.outline = pen_ != kPrPenNone;
    shape.penWidthMm = PenMm();
    shape.penColor = penColor_;
    shape.filled = fill && brushStyle_ >= kPrBrushSolid;
    shape.fillColor = brushColor_;
    shape.hatch = HatchOf(brushStyle_);
    for (std::size_t i = 0; i + 1 < shape.points.size(); i += 2) {
        shape.points[i] += Ox();
        shape.points[i + 1] += Oy();
    }
    shape.x1 += Ox();
    shape.x2 += Ox();
    shape.y1 += Oy();
    shape.y2 += Oy();
    if (shape.outline || shape.filled) Add(shape);
}

namespace {

// The outline of a circle, a rounded box or a pie: the filled and the open
// one differ only in the brush.
PrintShapeItem BoxShape(PrintShapeItem::Kind kind, float x1, float y1, float x2, float y2) {
    PrintShapeItem s;
    s.kind = kind;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    return s;
}

PrintShapeItem CircleShape(float x, float y, float r) {
    return BoxShape(PrintShapeItem::Ellipse, x - r, y - r, x + r, y + r);
}

PrintShapeItem RoundBoxShape(float x1, float y1, float x2, float y2, float r) {
    PrintShapeItem s = BoxShape(PrintShapeItem::RoundRect, x1, y1, x2, y2);
    s.cornerMm = r;
    return s;
}

PrintShapeItem PieShape(float x, float y, float r, float startDeg, float endDeg) {
    PrintShapeItem s = BoxShape(PrintShapeItem::Pie, x - r, y - r, x + r, y + r);
    s.startDeg = startDeg;
    s.spanDeg = endDeg - startDeg;
    return s;
}

}  // namespace

void PrintLibrary::PR_Circle(float x, float y, float r) { AddShape(CircleShape(x, y, r), false); }

void PrintLibrary::PR_CircleFill(float x, float y, float r) {
    AddShape(CircleShape(x, y, r), true);
}

void PrintLibrary::Polygon(std::vector<float> points, bool fill) {
    PrintShapeItem s;
    s.kind = PrintShapeItem::Polygon;
    s.points = std::move(points);
    AddShape(s, fill);
}

void PrintLibrary::PR_Triangle(float x1, float y1, float x2, float y2, float x3, float y3) {
    Polygon({x1, y1, x2, y2, x3, y3}, false);
}

void PrintLibrary::PR_TriangleFill(float x1, float y1, float x2, float y2, float x3, float y3) {
    Polygon({x1, y1, x2, y2, x3, y3}, true);
}

void PrintLibrary::PR_Parallel(float x1, float y1, float x2, float y2, float x3, float y3) {
    Polygon({x1, y1, x2, y2, x3, y3, x1 + x3 - x2, y1 + y3 - y2}, false);
}

void PrintLibrary::PR_Quadrangle(float x1, float y1, float x2, float y2, float x3, float y3,
                                 float x4, float y4) {
    Polygon({x1, y1, x2, y2, x3, y3, x4, y4}, false);
}

void PrintLibrary::PR_QuadrangleFill(float x1, float y1, float x2, float y2, float x3, float y3,
                                     float x4, float y4) {
    Polygon({x1, y1, x2, y2, x3, y3, x4, y4}, true);
}

void PrintLibrary::PR_RoundBox(float x1, float y1, float x2, float y2, float r) {
    AddShape(RoundBoxShape(x1, y1, x2, y2, r), false);
}

void PrintLibrary::PR_RoundBoxFill(float x1, float y1, float x2, float y2, float r) {
    AddShape(RoundBoxShape(x1, y1, x2, y2, r), true);
}

void PrintLibrary::PR_Pie(float x, float y, float r, float startDeg, float endDeg) {
    AddShape(PieShape(x, y, r, startDeg, endDeg), false);
}

void PrintLibrary::PR_PieFill(float x, float y, float r, float startDeg, float endDeg) {
    AddShape(PieShape(x, y, r, startDeg, endDeg), true);
}

void PrintLibrary::OutputBookmarkText(float x, float y, const std::string& text) {
    if (text.empty()) return;
    PrintTextItem t = TextAt(x, y, text);
    t.bookmark = true;
    Add(t);
}

void PrintLibrary::PR_Bookmark(const std::string& title, int level, float y) {
    if (!jobOpen_) return;
    doc_.bookmarks.push_back(
        PrintBookmark{title, static_cast<int>(doc_.pages.size()), level, Oy() + y});
}

}  // namespace zel
