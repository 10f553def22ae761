// The reading of a plain decimal that the project file's numbers nearly
// all are, shared by Val and the stored fields' reader.
#pragma once

#include <string_view>

namespace zel {

// A plain decimal (a sign, digits and at most one point; up to 24
// characters, no blanks), read in one pass: kRead with its value where it
// has at most fifteen digits (the digits over a power of ten are both
// exact, so the one rounding of the division is a correctly rounded
// conversion's, strtod's bit for bit), kLong where it has more, kNot for
// any other text.
enum class PlainDecimal { kNot, kLong, kRead };
PlainDecimal ReadPlainDecimal(std::string_view text, double& value);

}  // namespace zel
