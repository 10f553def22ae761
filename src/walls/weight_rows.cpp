// Fixed-pitch rows of the seismic-weight texts, counted in display columns.
#include "walls/weight_rows.h"

#include "common/vqmylib_text.h"
#include "walls/wall_format.h"

namespace zel {

using namespace walltext;

// Lays out weight rows by padding each value to a fixed width and joining the columns. Text is cut
// from the left, so "12345" in 3 columns leaves "345". WeightRow and WeightClosing must keep the
// same widths for totals to stand under their columns.
std::string WeightRight(const std::string& text, int n) {
    const std::string padded = Blanks(n - static_cast<int>(text.size())) + text;
    return padded.substr(padded.size() - static_cast<size_t>(n));
}

namespace {

std::string Col12(const std::string& v) { return v.empty() ? Blanks(12) : WeightRight(v, 12); }

}  // namespace

std::string WeightRow(WeightCase d, const std::string& label, const std::string& unit,
                      const std::string& c1, const std::string& c2, const std::string& c3,
                      int32_t weight, double x, double y) {
    std::string row = VQmyLib::StrLenSet(label, 13) + WeightRight(unit, 7) + Col12(c1) + Col12(c2) +
                      Col12(c3) + WeightRight(F0(weight), 12);
    // Moments come from the unrounded centroid, so they may differ from the printed weight times
    // the printed position.
    const double wx = RoundHalfEven(weight * x), wy = RoundHalfEven(weight * y);
    switch (d) {
        case 0:
            row += WeightRight(F3(x), 10) + WeightRight(F0(wx), 10) + WeightRight(F3(y), 10) +
                   WeightRight(F0(wy), 10);
            break;
        case 1:
            row += WeightRight(F3(x), 12) + WeightRight(F0(wx), 12);
            break;
        default:
            row += WeightRight(F3(y), 12) + WeightRight(F0(wy), 12);
            break;
    }
    return row + kCrLf;
}

// The 56 blanks cover label, unit and three value columns (13 + 7 + 3 x 12), which puts the total
// under the weights.
std::string WeightClosing(WeightCase d, const WeightSums& sums) {
    if (d == 0)
        return std::string(110, '-') + kCrLf + Blanks(56) + WeightRight(F0(sums.total), 12) +
               Blanks(10) + WeightRight(F0(sums.wx), 10) + Blanks(10) +
               WeightRight(F0(sums.wy), 10);
    return std::string(92, '-') + kCrLf + Blanks(56) + WeightRight(F0(sums.total), 12);
}

}  // namespace zel
