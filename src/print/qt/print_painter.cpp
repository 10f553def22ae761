#include "print/qt/print_painter.h"

#include <QBuffer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPolygonF>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "common/fileio.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_print_services.h"
#include "print/modbitmap.h"
#include "print/pdf_outline.h"

namespace zel {

namespace {

constexpr double kMinLineMm = 25.4 / 300.0;  // one 300-dpi dot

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

void SetShapePen(QPainter& painter, const PrintShapeItem& it, double k) {
    if (it.outline) {
        QPen pen(ToQColor(it.penColor));
        pen.setWidthF(std::max<double>(it.penWidthMm, kMinLineMm) * k);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(it.filled ? QBrush(ToQColor(it.fillColor)) : QBrush(Qt::NoBrush));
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

void PaintPrintPage(QPainter& painter, const PrintPage& page, double k) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const auto& item : page.items) {
        std::visit(
            [&](const auto& it) {
                using T = std::decay_t<decltype(it)>;
                if constexpr (std::is_same_v<T, PrintTextItem>) {
                    const QFont f = ReportQFont(it.face, it.sizePt, it.style);
                    painter.setFont(f);
                    painter.setPen(ToQColor(it.color));
                    const QFontMetricsF m(f, painter.device());
                    painter.drawText(QPointF(it.x * k, it.y * k + m.ascent()), ToQ(it.text));
                } else if constexpr (std::is_same_v<T, PrintLineItem>) {
                    QPen pen(ToQColor(it.color));
                    pen.setWidthF(std::max<double>(it.widthMm, kMinLineMm) * k);
                    pen.setCapStyle(Qt::FlatCap);
                    painter.setPen(pen);
                    painter.drawLine(QPointF(it.x1 * k, it.y1 * k), QPointF(it.x2 * k, it.y2 * k));
                } else if constexpr (std::is_same_v<T, PrintRectItem>) {
                    const QRectF r =
                        QRectF(QPointF(it.x1 * k, it.y1 * k), QPointF(it.x2 * k, it.y2 * k))
                            .normalized();
                    if (it.filled) painter.fillRect(r, ToQColor(it.fillColor));
                    if (it.outline) {
                        QPen pen(ToQColor(it.penColor));
                        pen.setWidthF(std::max<double>(it.penWidthMm, kMinLineMm) * k);
                        painter.setPen(pen);
                        painter.setBrush(Qt::NoBrush);
                        painter.drawRect(r);
                    }
                } else if constexpr (std::is_same_v<T, PrintImageItem>) {
                    const QImage img = LoadImage(it.file);
                    if (!img.isNull()) {
                        painter.drawImage(
                            QRectF(QPointF(it.x1 * k, it.y1 * k), QPointF(it.x2 * k, it.y2 * k))
                                .normalized(),
                            img);
                    }
                } else if constexpr (std::is_same_v<T, PrintShapeItem>) {
                    SetShapePen(painter, it, k);
                    const QRectF box =
                        QRectF(QPointF(it.x1 * k, it.y1 * k), QPointF(it.x2 * k, it.y2 * k))
                            .normalized();
                    switch (it.kind) {
                        case PrintShapeItem::Polygon:
                        case PrintShapeItem::Polyline: {
                            QPolygonF poly;
                            for (std::size_t i = 0; i + 1 < it.points.size(); i += 2) {
                                poly << QPointF(it.points[i] * k, it.points[i + 1] * k);
                            }
                            if (it.kind == PrintShapeItem::Polygon) {
                                painter.drawPolygon(poly);
                            } else {
                                painter.drawPolyline(poly);
                            }
                            break;
                        }
                        case PrintShapeItem::Ellipse:
                            painter.drawEllipse(box);
                            break;
                        case PrintShapeItem::RoundRect:
                            painter.drawRoundedRect(box, it.cornerMm * k, it.cornerMm * k);
                            break;
                        case PrintShapeItem::Pie:
                            painter.drawPie(box, static_cast<int>(std::lround(it.startDeg * 16)),
                                            static_cast<int>(std::lround(it.spanDeg * 16)));
                            break;
                    }
                    painter.setBrush(Qt::NoBrush);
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
        for (std::size_t i = 0; i < doc.pages.size(); ++i) {
            if (i > 0) {
                writer.setPageSize(PageSizeOf(doc.pages[i]));
                writer.newPage();
            }
            PaintPrintPage(painter, doc.pages[i], k);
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
    for (std::size_t i = 0; i < doc.pages.size(); ++i) {
        if (i > 0 && !printer.newPage()) return false;
        PaintPrintPage(painter, doc.pages[i], k);
    }
    return painter.end();
}

std::vector<std::string> QtPrintOutput::Printers() {
    std::vector<std::string> names;
    const QString def = QPrinterInfo::defaultPrinterName();
    if (!def.isEmpty()) names.push_back(FromQ(def));
    for (const QString& n : QPrinterInfo::availablePrinterNames()) {
        if (n != def) names.push_back(FromQ(n));
    }
    names.push_back(kPdfPrinterName);
    return names;
}

std::optional<PaperInfo> QtPrintOutput::Paper(const std::string& printer) {
    if (printer == kPdfPrinterName) return PaperInfo{};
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

PrintOutputResult SavePdf(const PrintDocument& doc) {
    FileDialogRequest req;
    req.title = "PDF ファイルの保存";
    req.filter = "PDF ファイル (*.pdf)|*.pdf";
    req.fileName = doc.name.empty() ? "report.pdf" : doc.name + ".pdf";
    req.save = true;
    const auto path = Platform::FileDialogs().Choose(req);
    if (!path) return {false, true, ""};
    std::string error;
    if (!RenderPrintPdf(doc, *path, &error)) return {false, false, error};
    return {};
}

PrintOutputResult PrintOn(const PrintDocument& doc, const std::string& printer) {
    if (printer == kPdfPrinterName) return SavePdf(doc);
    QPrinter p(QPrinterInfo::printerInfo(ToQ(printer)), QPrinter::HighResolution);
    p.setDocName(ToQ(doc.name));
    if (!doc.pages.empty()) p.setPageSize(PageSizeOf(doc.pages.front()));
    if (!PaintOnPrinter(doc, p))
        return {false, false, "プリンタ " + printer + " に印刷できませんでした。"};
    return {};
}

}  // namespace

PrintOutputResult QtPrintOutput::Output(const PrintDocument& doc, const std::string& printer,
                                        PrintDelivery delivery) {
    if (delivery == PrintDelivery::Print) return PrintOn(doc, printer);

    QDialog dlg;
    dlg.setWindowTitle(ToQ(doc.name.empty() ? std::string("印刷プレビュー") : doc.name));
    auto* layout = new QVBoxLayout(&dlg);
    QPrinter screen(QPrinter::ScreenResolution);
    screen.setFullPage(true);
    if (!doc.pages.empty()) screen.setPageSize(PageSizeOf(doc.pages.front()));
    auto* view = new QPrintPreviewWidget(&screen, &dlg);
    QObject::connect(view, &QPrintPreviewWidget::paintRequested, view,
                     [&doc](QPrinter* p) { PaintOnPrinter(doc, *p); });
    layout->addWidget(view);
    auto* buttons = new QDialogButtonBox(&dlg);
    auto* printButton = buttons->addButton("印刷", QDialogButtonBox::AcceptRole);
    buttons->addButton("閉じる", QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    PrintOutputResult result{false, true, ""};
    QObject::connect(printButton, &QPushButton::clicked, &dlg, [&] {
        result = PrintOn(doc, printer);
        if (result.ok)
            dlg.accept();
        else if (!result.cancelled)
            MsgBox(result.error, kExclamation);
    });
    dlg.resize(900, 1000);
    view->fitInView();
    dlg.exec();
    if (!result.ok && !result.cancelled) result.cancelled = true;  // already shown
    return result.ok ? result : PrintOutputResult{false, true, ""};
}

void InstallQtPrintOutput() {
    PlatformServices services;
    services.printOutput = std::make_shared<QtPrintOutput>();
    Platform::Install(services);
}

}  // namespace zel
