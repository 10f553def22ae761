#include "platform/print_output.h"

#include "platform/encoding.h"

namespace zel {

namespace {

// Face names as the program writes them, full-width letters included.
bool HasAny(const std::string& face, std::initializer_list<const char*> parts) {
    for (const char* p : parts) {
        if (face.find(p) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

bool ReportFontProportional(const std::string& face) {
    return HasAny(face, {"Ｐ", "ＭＳ P", "MS P", "IPAP", "IPA P"});
}

std::string ReportFontFamily(const std::string& face) {
    const bool gothic = HasAny(face, {"ゴシック", "Gothic", "gothic"});
    const bool prop = ReportFontProportional(face);
    if (gothic) return prop ? "IPAPGothic" : "IPAGothic";
    return prop ? "IPAPMincho" : "IPAMincho";
}

TextExtent FixedPitchMetrics::Measure(const std::string&, double sizePt, int,
                                      const std::string& text) {
    const double em = sizePt * 25.4 / 72.0;
    return {Cp932Length(text) * em / 2.0, em};
}

ScriptedPrintOutput::ScriptedPrintOutput() { printers.push_back({kPdfPrinterName, PaperInfo{}}); }

std::vector<std::string> ScriptedPrintOutput::Printers() {
    std::vector<std::string> names;
    for (const auto& p : printers) names.push_back(p.first);
    return names;
}

std::optional<PaperInfo> ScriptedPrintOutput::Paper(const std::string& printer) {
    for (const auto& p : printers) {
        if (p.first == printer) return p.second;
    }
    return std::nullopt;
}

PrintOutputResult ScriptedPrintOutput::Output(const PrintDocument& doc, const std::string& printer,
                                              PrintDelivery delivery) {
    delivered.push_back({doc, printer, delivery});
    PrintOutputResult r = nextResult;
    nextResult = {};
    return r;
}

std::optional<std::string> ScriptedPrintOutput::ChoosePrinter(const std::string& current) {
    choiceAsked.push_back(current);
    auto r = choice;
    choice.reset();
    return r;
}

}  // namespace zel
