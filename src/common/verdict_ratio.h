// The printed figures of a check, kept from contradicting the verdict the
// check gave on the unrounded values.
#pragma once

#include <string>

#include "common/finding.h"

namespace zel {

// Existing over required passes at 1 or more; demand over capacity passes
// at 1 or less.
enum class RatioSense { kCapacity, kDemand };

// The ratio with `decimals` decimals; where that figure would read the other
// verdict (a shortfall of 0.4 % printed "1.00"), one more decimal, and where
// even that would, its last digit cut towards the verdict's side. With
// `strict`, a figure that lies off 1 also reads off it ("0.996 < 1.0", not
// "1.00 < 1.0"), for texts that print a pass with "<".
std::string VerdictRatioText(double ratio, int decimals, bool passed, RatioSense sense,
                             bool strict = false);

// A value printed against a bound printed as it is (a limit such as 300 or
// 1.0): the value with `decimals` decimals, more as VerdictRatioText gives
// them. kDemand passes at value <= bound, kCapacity at value >= bound.
std::string VerdictValueText(double value, double bound, int decimals, bool passed,
                             RatioSense sense, bool strict = false);

// Both sides of a comparison printed ("σ = 29.996 < 30.00"): each with
// `decimals` decimals; where the two figures would read the other verdict,
// both with one more, then two more decimals, and where even that would,
// each cut towards the verdict's side. Two unequal sides never print equal.
struct VerdictFigures {
    std::string value, bound;
    // The printed value against the printed bound: -1 below, 0 equal, 1 above.
    int order = 0;
};
VerdictFigures VerdictPairText(double value, double bound, int decimals, bool passed,
                               RatioSense sense);

// A stress or force against its allowable, judged once: the printed figure,
// the sign between it and the bound, and the finding all come from `passed`,
// so that a line printed as failing always has its finding. Equal fails: a
// stress at its allowable is no pass (the ground beam's and the footing's
// shear, τ = fs, print "≧" and raise their finding). The checks that pass at
// their bound (a storey's ratio of exactly 1, a deflection of exactly its
// limit) compare "<=" on their own and never come here.
struct DemandVerdict {
    double value = 0, bound = 0;
    bool passed = false;

    static DemandVerdict Of(double value, double bound) { return {value, bound, value < bound}; }
    // " < " for a pass; " > " or " ≧ " for a failure.
    std::string Sign() const { return passed ? " < " : value > bound ? " > " : " ≧ "; }
    std::string Figure(int decimals) const {
        return VerdictValueText(value, bound, decimals, passed, RatioSense::kDemand, true);
    }
    // Raises `finding` in `home` when it failed, with the printed line that
    // shows it; the verdict.
    bool Raise(const FindingHome& home, const std::string& finding, const std::string& line) const;
};

}  // namespace zel
