// The printed figure of a checked ratio, kept from contradicting the
// verdict the check gave on the unrounded values.
#pragma once

#include <string>

namespace zel {

// Existing over required passes at 1 or more; demand over capacity passes
// at 1 or less.
enum class RatioSense { kCapacity, kDemand };

// The ratio with `decimals` decimals; where that figure would read the other
// verdict (a shortfall of 0.4 % printed "1.00"), one more decimal, and where
// even that would, its last digit cut towards the verdict's side.
std::string VerdictRatioText(double ratio, int decimals, bool passed, RatioSense sense);

}  // namespace zel
