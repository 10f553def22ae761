// CP932 at every file boundary, UTF-8 inside the program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zel {

struct Conversion {
    bool ok = false;
    std::string text;             // converted text (empty on failure)
    std::size_t errorOffset = 0;  // byte offset in the input of the first bad sequence
};

// UTF-8 → CP932. A character CP932 cannot hold is an error, never dropped.
Conversion Utf8ToCp932(std::string_view utf8);
// CP932 → UTF-8. An invalid or truncated byte sequence is an error.
Conversion Cp932ToUtf8(std::string_view cp932);

// Byte length of a UTF-8 text once in CP932: ASCII and half-width katakana
// count 1, every other character 2 (no conversion needed).
int Cp932Length(std::string_view utf8);

// Length in bytes of the UTF-8 character starting at s[i] (1 for a bad byte).
std::size_t Utf8CharLen(std::string_view s, std::size_t i);
// Code point at s[i]; a bad byte is returned as itself.
char32_t Utf8CharAt(std::string_view s, std::size_t i);
// CP932 byte width (1 or 2) of a code point.
int Cp932Width(char32_t cp);
// Number of characters in a UTF-8 text.
std::size_t Utf8CharCount(std::string_view s);

}  // namespace zel
