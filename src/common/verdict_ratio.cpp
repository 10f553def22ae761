#include "common/verdict_ratio.h"

#include <cmath>

#include "common/numrules.h"
#include "common/vqerror.h"

namespace zel {

namespace {

std::string Pattern(int decimals) {
    return decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0";
}

bool Reads(double value, double bound, RatioSense sense) {
    return sense == RatioSense::kCapacity ? value >= bound : value <= bound;
}

// Whether a printed value reads the verdict; strictly: off the bound when
// the value is.
bool ReadsAs(const std::string& text, double value, double bound, bool passed, RatioSense sense,
             bool strict) {
    const double printed = Val(text);
    if (Reads(printed, bound, sense) != passed) return false;
    return !strict || printed != bound || value == bound;
}

// Cut to `decimals` decimals down or up.
double Cut(double v, int decimals, bool down) {
    const double scale = std::pow(10.0, decimals);
    return (down ? std::floor(v * scale) : std::ceil(v * scale)) / scale;
}

int Order(const std::string& a, const std::string& b) {
    const double x = Val(a), y = Val(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace

std::string VerdictValueText(double value, double bound, int decimals, bool passed,
                             RatioSense sense, bool strict) {
    if (!std::isfinite(value)) return FormatNumber(value, Pattern(decimals));
    std::string t = FormatNumber(value, Pattern(decimals));
    if (ReadsAs(t, value, bound, passed, sense, strict)) return t;
    const int more = decimals + 1;
    t = FormatNumber(value, Pattern(more));
    if (ReadsAs(t, value, bound, passed, sense, strict)) return t;
    // Cut towards the side of the verdict: a failed capacity and a passed
    // demand down, the others up.
    const bool down = (sense == RatioSense::kCapacity) != passed;
    return FormatNumber(Cut(value, more, down), Pattern(more));
}

std::string VerdictRatioText(double ratio, int decimals, bool passed, RatioSense sense,
                             bool strict) {
    return VerdictValueText(ratio, 1.0, decimals, passed, sense, strict);
}

VerdictFigures VerdictPairText(double value, double bound, int decimals, bool passed,
                               RatioSense sense) {
    VerdictFigures f;
    auto done = [&] {
        f.order = Order(f.value, f.bound);
        return f;
    };
    if (!std::isfinite(value) || !std::isfinite(bound)) {
        f.value = FormatNumber(value, Pattern(decimals));
        f.bound = FormatNumber(bound, Pattern(decimals));
        return done();
    }
    for (int d = decimals; d <= decimals + 2; ++d) {
        f.value = FormatNumber(value, Pattern(d));
        f.bound = FormatNumber(bound, Pattern(d));
        const double v = Val(f.value), b = Val(f.bound);
        if (Reads(v, b, sense) == passed && (v != b || value == bound)) return done();
    }
    // The value cut towards the verdict's side and the bound away from it:
    // between them lies the unrounded pair, which gave the verdict.
    const int d = decimals + 2;
    const bool valueDown = (sense == RatioSense::kCapacity) != passed;
    f.value = FormatNumber(Cut(value, d, valueDown), Pattern(d));
    f.bound = FormatNumber(Cut(bound, d, !valueDown), Pattern(d));
    return done();
}

bool DemandVerdict::Raise(const FindingHome& home, const std::string& finding,
                          const std::string& line) const {
    if (!passed) ErrNgMsg(Finding(home, finding, {}, {line}));
    return passed;
}

}  // namespace zel
