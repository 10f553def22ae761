// Bytes below 0x80 are the same characters in CP932 and UTF-8 and never
// stand inside another character in either: a text whose closing lines hold
// only such bytes (the member part of a project file) converts as its head
// converted and those lines as they are.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zel {

namespace ascii_detail {
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Whether the 32 bytes at p are all below 0x80.
inline bool AsciiBlock(const char* p) {
    std::uint64_t w[4];
    std::memcpy(w, p, sizeof w);
    return ((w[0] | w[1] | w[2] | w[3]) & kHighBits) == 0;
}

}  // namespace ascii_detail

// Whether every byte of s is below 0x80.
inline bool IsAsciiText(std::string_view s) {
    std::size_t i = 0;
    for (; i + 32 <= s.size(); i += 32)
        if (!ascii_detail::AsciiBlock(s.data() + i)) return false;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        if (w & ascii_detail::kHighBits) return false;
    }
    for (; i < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
    return true;
}

// The first byte at or after `from` that is not below 0x80, s.size() for
// none: eight bytes a step, the byte found by its bit.
inline std::size_t AsciiRunEnd(std::string_view s, std::size_t from) {
    std::size_t i = from;
    for (; i + 32 <= s.size() && ascii_detail::AsciiBlock(s.data() + i); i += 32) {
    }
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        // The lowest byte of the word is the first.
        static_assert(std::endian::native == std::endian::little);
        if (const std::uint64_t high = w & ascii_detail::kHighBits)
            return i + static_cast<std::size_t>(__builtin_ctzll(high) / 8);
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
    return i;
}

// Where the closing lines of bytes below 0x80 begin when the other bytes
// end at highEnd (just after the last one, 0 when there is none): after the
// LF that follows it.
inline std::size_t AsciiLinesAfter(std::string_view s, std::size_t highEnd) {
    if (highEnd == 0) return 0;
    const std::size_t lf = s.find('\n', highEnd);
    return lf == std::string_view::npos ? s.size() : lf + 1;
}

// Where the closing lines of bytes below 0x80 begin: just after the first LF
// that follows the last other byte (a CP932 character takes its second byte
// along, so the LF after it is where the next line starts); 0 when every
// byte is below 0x80, s.size() when the last line holds another byte.
inline std::size_t AsciiLinesFrom(std::string_view s) {
    std::size_t i = s.size();
    while (i >= 32 && ascii_detail::AsciiBlock(s.data() + i - 32)) i -= 32;
    for (; i >= 8; i -= 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i - 8, 8);
        if (w & ascii_detail::kHighBits) break;
    }
    while (i > 0 && static_cast<unsigned char>(s[i - 1]) < 0x80) --i;
    return AsciiLinesAfter(s, i);
}

}  // namespace zel
