// A figure a calculation may have been unable to work out, such as the
// torsion factor of a storey whose walls of one direction stand on one
// line. It converts to no number: a reader asks Known() and takes Value(),
// or takes the bound a check may be worked with, and prints Text().
#pragma once

#include <string>
#include <string_view>

namespace zel {

// The text printed where a figure that was not worked out stands.
inline constexpr const char* kNotWorkedOut = "算定不能";

class WorkedFigure {
public:
    // Not worked out.
    WorkedFigure() = default;
    static WorkedFigure NotWorkedOut() { return WorkedFigure(); }
    explicit WorkedFigure(float value) : known_(true), value_(value) {}

    bool Known() const { return known_; }
    // The figure itself; asking one never worked out is a fault of the
    // caller (std::logic_error), never a silent number.
    float Value() const;
    // The figure raised to `floor`; `floor` itself when it was not worked
    // out. A torsion factor is never below the neutral 1 where a force is
    // shared by it, so AtLeast(1) is then a lower bound of the factor.
    float AtLeast(float floor) const;
    // The figure in the pattern, or "算定不能".
    std::string Text(std::string_view pattern) const;

    bool operator==(const WorkedFigure&) const = default;

private:
    bool known_ = false;
    float value_ = 0;
};

}  // namespace zel
