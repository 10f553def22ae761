// The findings of the input checks as the user reads them on the plan: a
// line that names a member by its number ("1階 柱:No. 1 の上支持材がない")
// gets the member's place by axis after the number, and each kind of
// finding is followed, once after a run of them, by a line that says what
// to draw or set and where. The checks keep writing their own lines; this
// pass runs over what they wrote and may run twice without adding anything.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

std::string PlacedFindings(const std::string& text);

// A member as the data check names it: "2階 梁:No. 5 (X0 通り, Y0 通り)～(X4
// 通り, Y0 通り)"; without a place when the member is not there.
std::string MemberPlaceName(int16_t kind, int16_t level, int32_t no);

}  // namespace zel
