// A text's lines as views into it, split as SplitLines splits them.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zel {

// The first CR or LF in [p, end); end when there is none. Sixteen bytes a
// step: a project file is tens of thousands of short lines.
inline const char* FindLineEnd(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int hit =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
        if (hit != 0) return p + std::countr_zero(static_cast<unsigned>(hit));
        p += 16;
    }
#endif
    while (p < end && *p != '\r' && *p != '\n') ++p;
    return p;
}

// Whether line begins with head; eight bytes a step, without a call: asked
// of every line of a run of records.
inline bool LineStartsWith(std::string_view line, std::string_view head) {
    if (line.size() < head.size()) return false;
    const char* a = line.data();
    const char* b = head.data();
    size_t n = head.size();
    for (; n >= 8; n -= 8, a += 8, b += 8) {
        uint64_t x, y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y) return false;
    }
    for (; n > 0; --n)
        if (*a++ != *b++) return false;
    return true;
}

// Splits text into lines at CR LF, LF or CR (no terminators kept); the
// views point into text, which must outlive them.
void SplitLineViews(std::string_view text, std::vector<std::string_view>& lines);
// The same, appended to lines: a text that ends with a line end and the
// text after it split as one.
void AppendLineViews(std::string_view text, std::vector<std::string_view>& lines);
// The same, and where the bytes of 0x80 and above end: just after the last
// one (0 when there is none). One pass for a reader that converts the lines
// up to there.
std::size_t AppendLineViewsHigh(std::string_view text, std::vector<std::string_view>& lines);

}  // namespace zel
