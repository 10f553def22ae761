// The findings of the input checks as the user reads them on the plan: a
// line that names a member by its number ("1階 柱:No. 1 の上支持材がない")
// gets the member's place by axis after the number, and each kind of
// finding is followed, once after a run of them, by a line that says what
// to draw or set and where. The checks keep writing their own lines; this
// pass runs over what they wrote and may run twice without adding anything.
#pragma once

#include <string>

namespace zel {

std::string PlacedFindings(const std::string& text);

}  // namespace zel
