// The shortest general text of a single (see ShortestText) made into a
// buffer of the caller's: writers of many numbers build a line at a time.
#pragma once

#include <cstddef>

namespace zel {

inline constexpr size_t kShortestChars = 64;
// Writes the text to buf (at least kShortestChars long); its length.
size_t ShortestChars(float value, char* buf);

}  // namespace zel
