#include "platform/qt/qt_print_services.h"

#include <QFontMetricsF>
#include <QImage>

#include "platform/encoding.h"
#include "platform/qt/qt_platform.h"

namespace zel {

namespace {

// Metrics are taken at a large size on a 72-dpi device and scaled, so that
// no advance is rounded to a whole pixel.
constexpr double kRefPt = 1000.0;

QImage& MetricsDevice() {
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(2835);  // 72 dpi
        img.setDotsPerMeterY(2835);
        return img;
    }();
    return device;
}

}  // namespace

QFont ReportQFont(const std::string& face, double sizePt, int style) {
    QFont f(QString::fromStdString(ReportFontFamily(face)));
    f.setPointSizeF(sizePt > 0 ? sizePt : 10.0);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferOutline);
    f.setBold((style & kFontBold) != 0);
    f.setItalic((style & kFontItalic) != 0);
    f.setUnderline((style & kFontUnderline) != 0);
    f.setStrikeOut((style & kFontStrikeOut) != 0);
    return f;
}

QtFontMetrics::QtFontMetrics() = default;
QtFontMetrics::~QtFontMetrics() = default;

double QtFontMetrics::Face::Advance(char32_t cp) {
    if (cp < 128) {
        double& a = ascii[cp];
        if (a < 0) a = metrics->horizontalAdvance(QChar(static_cast<char16_t>(cp)));
        return a;
    }
    const auto at = other.find(cp);
    if (at != other.end()) return at->second;
    const double a = metrics->horizontalAdvance(QString::fromUcs4(&cp, 1));
    other.emplace(cp, a);
    return a;
}

QtFontMetrics::Face& QtFontMetrics::FaceOf(const std::string& face, int style) {
    // Runs of text mostly keep their face.
    if (last_ && lastStyle_ == style && *lastFace_ == face) return *last_;
    auto [at, added] = faces_.try_emplace({face, style});
    Face& f = at->second;
    if (added) {
        f.metrics =
            std::make_unique<QFontMetricsF>(ReportQFont(face, kRefPt, style), &MetricsDevice());
        f.ascii.fill(-1);
        f.proportional = ReportFontProportional(face);
    }
    last_ = &f;
    lastFace_ = &at->first.first;
    lastStyle_ = style;
    return f;
}

TextExtent QtFontMetrics::Measure(const std::string& face, double sizePt, int style,
                                  const std::string& text) {
    if (!(sizePt > 0)) return {};
    Face& f = FaceOf(face, style);
    double units = 0;
    if (f.proportional) {
        units = f.metrics->horizontalAdvance(ToQ(text));
    } else {
        for (std::size_t i = 0; i < text.size();) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c < 0x80) {
                units += f.Advance(c);
                ++i;
            } else {
                units += f.Advance(Utf8CharAt(text, i));
                i += Utf8CharLen(text, i);
            }
        }
    }
    const double mmPerUnit = sizePt / kRefPt * 25.4 / 72.0;
    return {units * mmPerUnit, sizePt * 25.4 / 72.0};
}

}  // namespace zel
