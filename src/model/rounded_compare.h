// Comparisons of a single rounded to 4 decimals, decided without rounding
// it. A single times 10^4 is exact in a double, and the rounded value is
// that product rounded to a whole number k (halves to even) and divided
// back, so comparing it comes down to comparing k, and comparing k to
// comparing the product with the half between two whole numbers. The
// searches ask these on every candidate; each gives the answer of the
// rounding for every single, infinities and NaN included.
#pragma once

#include <cmath>

namespace zel {

// RoundTo(v, 4) < 0: k < 0, and -0.5 itself rounds to 0.
inline bool NegativeAt4(float v) { return static_cast<double>(v) * 1e4 < -0.5; }

// std::fabs(RoundTo(d, 4)) < 0.001f: |k| at most 9, and 9.5 rounds to 10.
inline bool Below1mmAt4(float d) { return std::fabs(static_cast<double>(d) * 1e4) < 9.5; }

// std::fabs(RoundTo(d, 4)) < 0.01f: |k| at most 99, and 99.5 rounds to 100.
inline bool Below1cmAt4(float d) { return std::fabs(static_cast<double>(d) * 1e4) < 99.5; }

}  // namespace zel
