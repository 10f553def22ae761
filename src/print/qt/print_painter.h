// Paints recorded print pages with QPainter: into a PDF file, on a printer
// and in the preview window.
#pragma once

#include <QImage>
#include <QPainter>
#include <string>

#include "platform/print_output.h"
#include "print/bmp_reader.h"

class QPrinter;

namespace zel {

// The pixels of a bitmap read by the program's reader as an image; null
// when they do not fit the header.
QImage BitmapImage(const BitmapInfo& info, const std::vector<uint8_t>& pixels);

// Paints one page; device coordinates are millimetres × pxPerMm from the
// paper's top-left corner.
void PaintPrintPage(QPainter& painter, const PrintPage& page, double pxPerMm);

// Writes the document as a PDF file (through WriteFileAtomic). On failure
// `error` says which file and why, in Japanese.
bool RenderPrintPdf(const PrintDocument& doc, const std::string& path,
                    std::string* error = nullptr);

// Paints the document on a printer (full-page coordinates).
bool PaintOnPrinter(const PrintDocument& doc, QPrinter& printer);

// The Qt print output: QPrinterInfo's printers and the built-in "PDF"
// printer; preview window, printing, or a PDF file.
class QtPrintOutput : public PrintOutputService {
public:
    std::vector<std::string> Printers() override;
    std::optional<PaperInfo> Paper(const std::string& printer) override;
    PrintOutputResult Output(const PrintDocument& doc, const std::string& printer,
                             PrintDelivery delivery) override;
};

// Installs QtPrintOutput as the platform's print output (start-up, after
// InstallQtPlatform).
void InstallQtPrintOutput();

}  // namespace zel
