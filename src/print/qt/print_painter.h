// Paints recorded print pages with QPainter: into a PDF file, on a printer
// and in the preview window.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <map>
#include <string>
#include <tuple>

#include "platform/print_output.h"
#include "print/bmp_reader.h"

class QPrinter;

namespace zel {

// The pixels of a bitmap read by the program's reader as an image; null
// when they do not fit the header.
QImage BitmapImage(const BitmapInfo& info, const std::vector<uint8_t>& pixels);

// What the pages of one job share while they are painted.
struct PaintJob {
    // PDF files leave out the headings' marker texts: the outline carries
    // the headings, and search and copy would find each one twice.
    bool pdf = false;
    // Each image file is loaded once, so that a PDF holds one copy of it.
    std::map<std::string, QImage> images;
    struct Font {
        QFont font;
        double ascent = 0;
    };
    std::map<std::tuple<std::string, float, int>, Font> fonts;
};

// Paints one page; device coordinates are millimetres × pxPerMm from the
// paper's top-left corner.
void PaintPrintPage(QPainter& painter, const PrintPage& page, double pxPerMm, PaintJob& job);

// Writes the document as a PDF file (through WriteFileAtomic). On failure
// `error` says which file and why, in Japanese.
bool RenderPrintPdf(const PrintDocument& doc, const std::string& path,
                    std::string* error = nullptr);

// Paints the document on a printer (full-page coordinates).
bool PaintOnPrinter(const PrintDocument& doc, QPrinter& printer);

// The file name first proposed for a document's PDF: its name with every
// "/" replaced, and ".pdf".
std::string PdfFileNameFor(const std::string& docName);
// A chosen path with ".pdf" appended when it has another ending.
std::string WithPdfSuffix(const std::string& path);

// The message about report fonts missing from `families` (the installed
// font families), naming the Debian package of each; "" when none is
// missing.
std::string MissingReportFontsMessage(const QStringList& families);

// The name of the built-in PDF printer: "PDF", unless a system print queue
// already has that name.
std::string BuiltinPdfPrinterName(const std::vector<std::string>& systemQueues);

// The Qt print output: QPrinterInfo's printers and the built-in PDF
// printer; preview window, printing, or a PDF file.
class QtPrintOutput : public PrintOutputService {
public:
    std::vector<std::string> Printers() override;
    // The built-in PDF printer is always there: the system's queues (the
    // print plug-in, a print server) are not asked at start-up.
    bool AnyPrinter() override { return true; }
    std::optional<PaperInfo> Paper(const std::string& printer) override;
    PrintOutputResult Output(const PrintDocument& doc, const std::string& printer,
                             PrintDelivery delivery) override;
    std::optional<std::string> ChoosePrinter(const std::string& current) override;

private:
    std::string PdfName();
};

// Installs QtPrintOutput as the platform's print output (start-up, after
// InstallQtPlatform).
void InstallQtPrintOutput();

}  // namespace zel
