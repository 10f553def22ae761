// A text's lines as views into it, split as SplitLines splits them.
#pragma once

#include <string_view>
#include <vector>

namespace zel {

// Splits text into lines at CR LF, LF or CR (no terminators kept); the
// views point into text, which must outlive them.
void SplitLineViews(std::string_view text, std::vector<std::string_view>& lines);

}  // namespace zel
