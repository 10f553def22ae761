/*
 * Keeps a result that could not be worked out from passing as a number: a plain read throws, a
 * bounded read gives the bound, and the text says so.
 */
#include "common/worked_figure.h"

#include <algorithm>
#include <stdexcept>

#include "common/numrules.h"

namespace zel {

float WorkedFigure::Value() const {
    if (!known_) throw std::logic_error("a figure that was not worked out was read as a number");
    return value_;
}

float WorkedFigure::AtLeast(float floor) const { return known_ ? std::max(value_, floor) : floor; }

std::string WorkedFigure::Text(std::string_view pattern) const {
    return known_ ? FormatNumber(value_, pattern) : std::string(kNotWorkedOut);
}

}  // namespace zel
