#include "print/qt/print_painter.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygonF>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#include "common/fileio.h"
#include "common/progfolder.h"
#include "platform/platform.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_print_services.h"
#include "print/modbitmap.h"
#include "print/pdf_outline.h"
#include "print/qt/print_preview.h"

namespace zel {

namespace {

constexpr double kMinLineMm = 25.4 / 300.0;  // one 300-dpi dot
constexpr double kHatchStepMm = 1.0;
constexpr double kHatchLineMm = 0.1;

QColor ToQColor(PrintColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QPageSize PageSizeOf(const PrintPage& page) {
    return QPageSize(QSizeF(page.widthMm, page.heightMm), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

// A .bmp file goes through the program's own checked reader; other image
// files (logo bitmaps, pictures) through Qt's.
QImage LoadImage(const std::string& file) {
    std::string lower = file;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.size() < 4 || lower.compare(lower.size() - 4, 4, ".bmp") != 0)
        return QImage(ToQ(file));
    std::string bytes;
    if (!ReadFileAll(file, bytes, nullptr, kBitmapMaxPixelBytes + 1024 * 1024)) return {};
    BitmapFileHeader fh;
    BitmapInfo info;
    std::vector<uint8_t> pixels;
    if (BmpParse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), fh, info, &pixels) !=
        BmpStatus::Ok) {
        return {};
    }
    return BitmapImage(info, pixels);
}

const QImage& JobImage(PaintJob& job, const std::string& file) {
    auto at = job.images.find(file);
    if (at == job.images.end()) at = job.images.emplace(file, LoadImage(file)).first;
    return at->second;
}

const PaintJob::Font& JobFont(PaintJob& job, QPainter& painter, const PrintTextItem& t) {
    const auto key = std::make_tuple(t.face, t.sizePt, t.style);
    auto at = job.fonts.find(key);
    if (at == job.fonts.end()) {
        PaintJob::Font f{ReportQFont(t.face, t.sizePt, t.style), 0};
        f.ascent = QFontMetricsF(f.font, painter.device()).ascent();
        at = job.fonts.emplace(key, std::move(f)).first;
    }
    return at->second;
}

QPen OutlinePen(PrintColor color, float widthMm, double k) {
    QPen pen(ToQColor(color));
    pen.setWidthF(std::max<double>(widthMm, kMinLineMm) * k);
    return pen;
}

// Black hatch lines of a brush style over the area of `path`.
void Hatch(QPainter& painter, const QPainterPath& path, int hatch, double k) {
    painter.save();
    painter.setClipPath(path, Qt::IntersectClip);
    QPen pen(Qt::black);
    pen.setWidthF(kHatchLineMm * k);
    painter.setPen(pen);
    const QRectF box = path.boundingRect();
    const double step = kHatchStepMm * k;
    const bool horizontal = hatch == 2 || hatch == 6, vertical = hatch == 3 || hatch == 6;
    const bool falling = hatch == 4 || hatch == 7, rising = hatch == 5 || hatch == 7;
    // Lines on a grid fixed to the page, so that neighbouring areas match.
    if (horizontal) {
        for (double y = std::floor(box.top() / step) * step; y <= box.bottom(); y += step)
            painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
    if (vertical) {
        for (double x = std::floor(box.left() / step) * step; x <= box.right(); x += step)
            painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
    }
    const double h = box.height();
    if (falling) {  // "\": x - y constant
        for (double c = std::floor((box.left() - box.bottom()) / step) * step;
             c <= box.right() - box.top(); c += step)
            painter.drawLine(QPointF(c + box.top(), box.top()),
                             QPointF(c + box.top() + h, box.bottom()));
    }
    if (rising) {  // "/": x + y constant
        for (double c = std::floor((box.left() + box.top()) / step) * step;
             c <= box.right() + box.bottom(); c += step)
            painter.drawLine(QPointF(c - box.top(), box.top()),
                             QPointF(c - box.top() - h, box.bottom()));
    }
    painter.restore();
}

// Fills (solid or hatched) and outlines an area.
void PaintArea(QPainter& painter, const QPainterPath& path, bool filled, PrintColor fillColor,
               int hatch, bool outline, PrintColor penColor, float penWidthMm, double k) {
    if (filled) {
        painter.fillPath(path, ToQColor(fillColor));
        if (hatch != 0) Hatch(painter, path, hatch, k);
    }
    if (outline) {
        painter.setPen(OutlinePen(penColor, penWidthMm, k));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}

// The two end dashes as lines, the dashes between them as one line in the
// pen's dash pattern. The painter's pen is `pen`.
void PaintDashedLine(QPainter& painter, const PrintLineItem& line, QPen pen, double k) {
    const std::vector<PrintLineItem> dashes = LineDashes(line);
    auto from = [k](const PrintLineItem& l) { return QPointF(l.x1 * k, l.y1 * k); };
    auto to = [k](const PrintLineItem& l) { return QPointF(l.x2 * k, l.y2 * k); };
    if (dashes.size() <= 3) {
        for (const PrintLineItem& d : dashes) painter.drawLine(from(d), to(d));
        return;
    }
    painter.drawLine(from(dashes.front()), to(dashes.front()));
    painter.drawLine(from(dashes.back()), to(dashes.back()));
    // Dash pattern lengths count in pen widths.
    const double dash = line.dashMm * k / pen.widthF();
    pen.setDashPattern({dash, dash});
    painter.setPen(pen);
    painter.drawLine(from(dashes[1]), to(dashes[dashes.size() - 2]));
}

QRectF Box(float x1, float y1, float x2, float y2, double k) {
    return QRectF(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k)).normalized();
}

void PaintShape(QPainter& painter, const PrintShapeItem& it, double k) {
    const QRectF box = Box(it.x1, it.y1, it.x2, it.y2, k);
    QPainterPath path;
    switch (it.kind) {
        case PrintShapeItem::Polyline: {
            if (!it.outline || it.points.size() < 4) return;
            QPolygonF poly;
            for (std::size_t i = 0; i + 1 < it.points.size(); i += 2)
                poly << QPointF(it.points[i] * k, it.points[i + 1] * k);
            painter.setPen(OutlinePen(it.penColor, it.penWidthMm, k));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(poly);
            return;
        }
        case PrintShapeItem::Polygon: {
            QPolygonF poly;
            for (std::size_t i = 0; i + 1 < it.points.size(); i += 2)
                poly << QPointF(it.points[i] * k, it.points[i + 1] * k);
            path.addPolygon(poly);
            path.closeSubpath();
            break;
        }
        case PrintShapeItem::Ellipse:
            path.addEllipse(box);
            break;
        case PrintShapeItem::RoundRect:
            path.addRoundedRect(box, it.cornerMm * k, it.cornerMm * k);
            break;
        case PrintShapeItem::Pie:
            path.moveTo(box.center());
            path.arcTo(box, it.startDeg, it.spanDeg);
            path.closeSubpath();
            break;
    }
    PaintArea(painter, path, it.filled, it.fillColor, it.hatch, it.outline, it.penColor,
              it.penWidthMm, k);
}

}  // namespace

QImage BitmapImage(const BitmapInfo& info, const std::vector<uint8_t>& pixels) {
    std::vector<uint32_t> argb;
    if (!BmpToArgb(info, pixels, argb)) return {};
    const int w = info.header.biWidth;
    const int h = std::abs(info.header.biHeight);
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        std::memcpy(img.scanLine(y),
                    argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w),
                    static_cast<std::size_t>(w) * 4);
    }
    return img;
}

void PaintPrintPage(QPainter& painter, const PrintPage& page, double k, PaintJob& job) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const PrintTextItem* lastText = nullptr;
    for (const auto& item : page.items) {
        std::visit(
            [&](const auto& it) {
                using T = std::decay_t<decltype(it)>;
                if constexpr (std::is_same_v<T, PrintTextItem>) {
                    if (it.bookmark && job.pdf) return;
                    const PaintJob::Font& f = JobFont(job, painter, it);
                    // Consecutive texts mostly share font and colour.
                    if (!lastText || lastText->face != it.face || lastText->sizePt != it.sizePt ||
                        lastText->style != it.style) {
                        painter.setFont(f.font);
                    }
                    if (!lastText || lastText->color != it.color)
                        painter.setPen(ToQColor(it.color));
                    painter.drawText(QPointF(it.x * k, it.y * k + f.ascent), ToQ(it.text));
                    lastText = &it;
                    return;
                }
                lastText = nullptr;
                if constexpr (std::is_same_v<T, PrintLineItem>) {
                    QPen pen = OutlinePen(it.color, it.widthMm, k);
                    pen.setCapStyle(Qt::FlatCap);
                    painter.setPen(pen);
                    if (it.dashMm > 0)
                        PaintDashedLine(painter, it, pen, k);
                    else
                        painter.drawLine(QPointF(it.x1 * k, it.y1 * k),
                                         QPointF(it.x2 * k, it.y2 * k));
                } else if constexpr (std::is_same_v<T, PrintRectItem>) {
                    const QRectF r = Box(it.x1, it.y1, it.x2, it.y2, k);
                    if (it.filled && it.hatch == 0) painter.fillRect(r, ToQColor(it.fillColor));
                    if (it.filled && it.hatch != 0) {
                        QPainterPath path;
                        path.addRect(r);
                        PaintArea(painter, path, true, it.fillColor, it.hatch, false, 0, 0, k);
                    }
                    if (it.outline) {
                        painter.setPen(OutlinePen(it.penColor, it.penWidthMm, k));
                        painter.setBrush(Qt::NoBrush);
                        painter.drawRect(r);
                    }
                } else if constexpr (std::is_same_v<T, PrintImageItem>) {
                    const QImage& img = JobImage(job, it.file);
                    if (!img.isNull()) painter.drawImage(Box(it.x1, it.y1, it.x2, it.y2, k), img);
                } else if constexpr (std::is_same_v<T, PrintShapeItem>) {
                    PaintShape(painter, it, k);
                }
            },
            item);
    }
    painter.restore();
}

bool RenderPrintPdf(const PrintDocument& doc, const std::string& path, std::string* error) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setTitle(ToQ(doc.name));
        writer.setCreator("ZEL-WOOD3");
        const PrintPage blank;
        const PrintPage& first = doc.pages.empty() ? blank : doc.pages.front();
        writer.setPageLayout(QPageLayout(PageSizeOf(first), QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error) *error = path + " に PDF を書き出せません。";
            return false;
        }
        const double k = writer.resolution() / 25.4;
        PaintJob job;
        job.pdf = true;
        for (std::size_t i = 0; i < doc.pages.size(); ++i) {
            if (i > 0) {
                writer.setPageSize(PageSizeOf(doc.pages[i]));
                writer.newPage();
            }
            PaintPrintPage(painter, doc.pages[i], k, job);
        }
        painter.end();
    }
    std::string bytes = buffer.data().toStdString();
    if (!doc.bookmarks.empty()) {
        std::vector<PdfOutlineEntry> entries;
        for (const auto& b : doc.bookmarks) {
            if (b.page < 0 || static_cast<std::size_t>(b.page) >= doc.pages.size()) continue;
            const double top =
                (doc.pages[static_cast<std::size_t>(b.page)].heightMm - b.y) * 72.0 / 25.4;
            entries.push_back(PdfOutlineEntry{b.title, b.page, b.level, std::max(0.0, top)});
        }
        std::string outlineError;
        // Without its outline the report is still the whole report.
        AddPdfOutline(bytes, entries, &outlineError);
    }
    return WriteFileAtomic(path, bytes, error);
}

bool PaintOnPrinter(const PrintDocument& doc, QPrinter& printer) {
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const double k = printer.resolution() / 25.4;
    PaintJob job;
    for (std::size_t i = 0; i < doc.pages.size(); ++i) {
        if (i > 0 && !printer.newPage()) return false;
        PaintPrintPage(painter, doc.pages[i], k, job);
    }
    return painter.end();
}

std::string PdfFileNameFor(const std::string& docName) {
    std::string name = docName;
    for (char& c : name) {
        if (c == '/' || c == '\0') c = '_';
    }
    const auto b = name.find_first_not_of(' ');
    name = b == std::string::npos ? "" : name.substr(b, name.find_last_not_of(' ') - b + 1);
    // "." and ".." would name folders.
    if (name.empty() || name.find_first_not_of('.') == std::string::npos) name = "report";
    return name + ".pdf";
}

std::string WithPdfSuffix(const std::string& path) {
    if (path.size() >= 4) {
        std::string tail = path.substr(path.size() - 4);
        for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (tail == ".pdf") return path;
    }
    return path + ".pdf";
}

std::string MissingReportFontsMessage(const QStringList& families) {
    struct Need {
        const char* family;
        const char* package;
    };
    static const Need kNeeds[] = {{"IPAMincho", "fonts-ipafont-mincho"},
                                  {"IPAPMincho", "fonts-ipafont-mincho"},
                                  {"IPAGothic", "fonts-ipafont-gothic"},
                                  {"IPAPGothic", "fonts-ipafont-gothic"}};
    std::string fonts, packages;
    for (const Need& n : kNeeds) {
        if (families.contains(QString::fromLatin1(n.family), Qt::CaseInsensitive)) continue;
        fonts += std::string(fonts.empty() ? "" : "、") + n.family;
        if (packages.find(n.package) == std::string::npos)
            packages += std::string(packages.empty() ? "" : " ") + n.package;
    }
    if (fonts.empty()) return "";
    return "計算書の印刷に使うフォント " + fonts +
           " が見つかりません。\r\n文字が別のフォントで印刷され、桁がずれることがあります。\r\n"
           "Debian パッケージ " +
           packages + " をインストールしてください。";
}

std::string BuiltinPdfPrinterName(const std::vector<std::string>& systemQueues) {
    const std::string name = kPdfPrinterName;
    if (std::find(systemQueues.begin(), systemQueues.end(), name) == systemQueues.end())
        return name;
    return name + " (ファイルに保存)";
}

std::string QtPrintOutput::PdfName() {
    std::vector<std::string> queues;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) queues.push_back(FromQ(n));
    return BuiltinPdfPrinterName(queues);
}

std::vector<std::string> QtPrintOutput::Printers() {
    std::vector<std::string> names;
    const QString def = QPrinterInfo::defaultPrinterName();
    if (!def.isEmpty()) names.push_back(FromQ(def));
    for (const QString& n : QPrinterInfo::availablePrinterNames()) {
        if (n != def) names.push_back(FromQ(n));
    }
    names.push_back(BuiltinPdfPrinterName(names));
    return names;
}

std::optional<PaperInfo> QtPrintOutput::Paper(const std::string& printer) {
    if (printer == PdfName()) return PaperInfo{};
    const QPrinterInfo info = QPrinterInfo::printerInfo(ToQ(printer));
    if (info.isNull()) return std::nullopt;
    QPrinter p(info, QPrinter::HighResolution);
    p.setPageSize(QPageSize(QPageSize::A4));
    const QPageLayout layout = p.pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    const QMarginsF min = layout.minimumMargins();
    const double f = layout.units() == QPageLayout::Millimeter ? 1.0 : 25.4 / 72.0;
    return PaperInfo{full.width(),  full.height(),   min.left() * f,
                     min.top() * f, min.right() * f, min.bottom() * f};
}

namespace {

constexpr const char* kPdfFolderKey = "PdfFolder";

// The folder or one inside it.
bool InsideFolder(const std::string& path, const std::string& folder) {
    if (folder.empty() || path.empty()) return false;
    const QString p = QDir::cleanPath(QFileInfo(ToQ(path)).absoluteFilePath());
    const QString f = QDir::cleanPath(QFileInfo(ToQ(folder)).absoluteFilePath());
    return p == f || p.startsWith(f + "/");
}

PrintOutputResult SavePdf(const PrintDocument& doc) {
    auto& settings = Platform::Settings();
    std::string folder = settings.Get("Print", kPdfFolderKey, "");
    if (folder.empty() || !QFileInfo(ToQ(folder)).isDir()) folder = doc.folder;
    // A sample beside the program is no place for the user's PDF.
    if (!folder.empty() && !ProgramFolder().empty() &&
        (InsideFolder(folder, ProgramFolder() + "/sample") ||
         InsideFolder(folder, ProgramFolder() + "/database")))
        folder.clear();
    if (folder.empty() || !QFileInfo(ToQ(folder)).isDir()) folder = FromQ(QDir::homePath());
    FileDialogRequest req;
    req.title = "PDF ファイルの保存";
    req.filter = "PDF ファイル|*.pdf";
    req.initialDir = folder;
    req.fileName = PdfFileNameFor(doc.name);
    req.save = true;
    const auto chosen = Platform::FileDialogs().Choose(req);
    if (!chosen) return {false, true, ""};
    const std::string path = WithPdfSuffix(*chosen);
    std::string error;
    if (!RenderPrintPdf(doc, path, &error)) return {false, false, error};
    settings.Save("Print", kPdfFolderKey, FromQ(QFileInfo(ToQ(path)).absolutePath()));
    // The preview closes: the status bar says where the file went.
    StatusBarMessage("PDF を保存しました: " + ToQ(path));
    return {};
}

PrintOutputResult PrintOn(const PrintDocument& doc, const std::string& printer,
                          const std::string& pdfName) {
    if (printer == pdfName) return SavePdf(doc);
    QPrinter p(QPrinterInfo::printerInfo(ToQ(printer)), QPrinter::HighResolution);
    p.setDocName(ToQ(doc.name));
    if (!doc.pages.empty()) p.setPageSize(PageSizeOf(doc.pages.front()));
    if (!PaintOnPrinter(doc, p))
        return {false, false, "プリンタ " + printer + " に印刷できませんでした。"};
    return {};
}

// Said once per run, at the first print.
void CheckReportFonts() {
    static bool checked = false;
    if (checked) return;
    checked = true;
    const std::string message = MissingReportFontsMessage(QFontDatabase::families());
    if (!message.empty()) MsgBox(message, kExclamation);
}

}  // namespace

PrintOutputResult QtPrintOutput::Output(const PrintDocument& doc, const std::string& printer,
                                        PrintDelivery delivery) {
    CheckReportFonts();
    const std::string pdfName = PdfName();
    if (delivery == PrintDelivery::Print) return PrintOn(doc, printer, pdfName);
    PrintPreviewWindow dlg(doc, [&] { return PrintOn(doc, printer, pdfName); });
    dlg.exec();
    return dlg.Result();
}

std::optional<std::string> QtPrintOutput::ChoosePrinter(const std::string& current) {
    QPrinter printer(QPrinterInfo::printerInfo(ToQ(current)), QPrinter::HighResolution);
    QPrintDialog dlg(&printer, OwnerWindow());
    dlg.setWindowTitle("プリンターの設定");
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    if (printer.outputFormat() == QPrinter::PdfFormat) return PdfName();
    return FromQ(printer.printerName());
}

void InstallQtPrintOutput() {
    PlatformServices services;
    services.printOutput = std::make_shared<QtPrintOutput>();
    Platform::Install(services);
}

}  // namespace zel
