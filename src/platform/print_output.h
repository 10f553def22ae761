// Printer-side services of the print library: text measuring with the
// report fonts, the printer list with each printer's paper, and handing a
// finished document to the preview window, a printer or a PDF file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/print_document.h"

namespace zel {

// The built-in printer that writes a PDF file; always in the list.
inline constexpr const char* kPdfPrinterName = "PDF";

// The installed font family that stands in for a face name of the program:
// the fixed-pitch IPA faces for "ＭＳ 明朝"/"ＭＳ ゴシック", the proportional
// ones for the "Ｐ" faces. Unknown faces print in IPAMincho.
std::string ReportFontFamily(const std::string& face);
// True for the proportional ("Ｐ") faces.
bool ReportFontProportional(const std::string& face);

struct TextExtent {
    double widthMm = 0;
    double heightMm = 0;  // 0: the text cannot be measured
};

class FontMetricsService {
public:
    virtual ~FontMetricsService() = default;
    // Size of one line of text in the given face, size (points) and style.
    virtual TextExtent Measure(const std::string& face, double sizePt, int style,
                               const std::string& text) = 0;
};

// Exact fixed-pitch metric: every full-width character is one em wide, every
// half-width one (CP932 single byte) half an em; the line is one em high.
class FixedPitchMetrics : public FontMetricsService {
public:
    TextExtent Measure(const std::string& face, double sizePt, int style,
                       const std::string& text) override;
};

// Paper of a printer in millimetres, with its unprintable margins.
struct PaperInfo {
    double widthMm = 210;
    double heightMm = 297;
    double leftMm = 0, topMm = 0, rightMm = 0, bottomMm = 0;
};

// How the finished document is delivered.
enum class PrintDelivery { Preview, Print };

struct PrintOutputResult {
    bool ok = true;
    bool cancelled = false;
    std::string error;  // Japanese, when not ok
};

class PrintOutputService {
public:
    virtual ~PrintOutputService() = default;
    // Installed printers' names; the first is the default one. The PDF
    // printer is included.
    virtual std::vector<std::string> Printers() = 0;
    // Whether Printers() holds any: an output whose list always holds its
    // PDF printer answers without asking the system for its queues.
    virtual bool AnyPrinter() { return !Printers().empty(); }
    // Paper of a printer; nothing for an unknown name.
    virtual std::optional<PaperInfo> Paper(const std::string& printer) = 0;
    virtual PrintOutputResult Output(const PrintDocument& doc, const std::string& printer,
                                     PrintDelivery delivery) = 0;
    // The platform's printer choice, opened on `current`; nothing when the
    // user cancels.
    virtual std::optional<std::string> ChoosePrinter(const std::string& current) = 0;
};

// Test implementation: a scripted list of printers, every document kept.
class ScriptedPrintOutput : public PrintOutputService {
public:
    ScriptedPrintOutput();
    std::vector<std::string> Printers() override;
    std::optional<PaperInfo> Paper(const std::string& printer) override;
    PrintOutputResult Output(const PrintDocument& doc, const std::string& printer,
                             PrintDelivery delivery) override;
    std::optional<std::string> ChoosePrinter(const std::string& current) override;

    struct Delivered {
        PrintDocument doc;
        std::string printer;
        PrintDelivery delivery = PrintDelivery::Preview;
    };
    // Printers and their paper, in list order (default first).
    std::vector<std::pair<std::string, PaperInfo>> printers;
    std::vector<Delivered> delivered;
    PrintOutputResult nextResult;          // answer of the next Output
    std::optional<std::string> choice;     // answer of the next ChoosePrinter
    std::vector<std::string> choiceAsked;  // the printers it was opened on
};

}  // namespace zel
