#include "common/verdict_ratio.h"

#include <cmath>

#include "common/numrules.h"

namespace zel {

namespace {

std::string Pattern(int decimals) {
    return decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0";
}

bool ReadsPassing(const std::string& text, RatioSense sense) {
    const double v = Val(text);
    return sense == RatioSense::kCapacity ? v >= 1.0 : v <= 1.0;
}

}  // namespace

std::string VerdictRatioText(double ratio, int decimals, bool passed, RatioSense sense) {
    if (!std::isfinite(ratio)) return FormatNumber(ratio, Pattern(decimals));
    std::string t = FormatNumber(ratio, Pattern(decimals));
    if (ReadsPassing(t, sense) == passed) return t;
    const int more = decimals + 1;
    t = FormatNumber(ratio, Pattern(more));
    if (ReadsPassing(t, sense) == passed) return t;
    // Cut towards the side of the verdict: a failed capacity ratio and a
    // passed demand ratio down, the others up.
    const double scale = std::pow(10.0, more);
    const bool down = (sense == RatioSense::kCapacity) != passed;
    const double cut = (down ? std::floor(ratio * scale) : std::ceil(ratio * scale)) / scale;
    return FormatNumber(cut, Pattern(more));
}

}  // namespace zel
