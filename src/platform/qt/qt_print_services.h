// Qt side of the print services: the report fonts and their metrics.
#pragma once

#include <QFont>
#include <array>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/print_output.h"

class QFontMetricsF;

namespace zel {

// The QFont that prints a face of the program at a size in points.
QFont ReportQFont(const std::string& face, double sizePt, int style);

// Measures with the installed IPA fonts' design metrics (no hinting), as the
// PDF writer lays the glyphs out. A line is one em high: the faces the
// report names have an em-high line (ascent + descent), and the report's
// line counts per page rest on it; the IPA faces' own ascent + descent is
// 1.08 to 1.10 em. Widths in the fixed-pitch faces are the sum of each
// character's advance, taken once per face and character; the proportional
// faces measure the whole text, as it is laid out.
class QtFontMetrics : public FontMetricsService {
public:
    QtFontMetrics();
    ~QtFontMetrics() override;
    TextExtent Measure(const std::string& face, double sizePt, int style,
                       const std::string& text) override;

private:
    struct Face {
        std::unique_ptr<QFontMetricsF> metrics;
        bool proportional = false;
        std::array<double, 128> ascii{};  // advance at the reference size; < 0 not yet taken
        std::unordered_map<char32_t, double> other;
        double Advance(char32_t cp);
    };
    Face& FaceOf(const std::string& face, int style);

    std::map<std::pair<std::string, int>, Face> faces_;
    const std::string* lastFace_ = nullptr;
    int lastStyle_ = 0;
    Face* last_ = nullptr;
};

}  // namespace zel
