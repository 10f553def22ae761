#include "platform/encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace zel {

namespace {

bool Cp932Lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Bytes below 0x80 are the same characters in UTF-8 and CP932, and in both
// they never stand inside another character: they are copied as they are,
// and only the runs of other characters go through iconv. A work file is
// mostly figures and blanks.
Conversion Convert(const char* to, const char* from, std::string_view in, bool fromCp932) {
    Conversion r;
    std::string out;
    out.reserve(in.size() + in.size() / 4 + 16);
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    bool ok = true;
    std::size_t i = 0;
    while (i < in.size()) {
        std::size_t j = i;
        while (j < in.size() && static_cast<unsigned char>(in[j]) < 0x80) ++j;
        out.append(in.data() + i, j - i);
        if (j == in.size()) break;
        // A CP932 lead byte takes the next byte with it, whatever it is.
        std::size_t k = j;
        while (k < in.size() && static_cast<unsigned char>(in[k]) >= 0x80)
            k += fromCp932 && Cp932Lead(static_cast<unsigned char>(in[k])) ? 2 : 1;
        k = std::min(k, in.size());
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            cd = iconv_open(to, from);
            if (cd == reinterpret_cast<iconv_t>(-1)) return r;
        }
        char* src = const_cast<char*>(in.data() + j);
        std::size_t srcLeft = k - j;
        char buf[1024];
        while (ok && srcLeft > 0) {
            char* dst = buf;
            std::size_t dstLeft = sizeof buf;
            const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
            const int err = errno;
            out.append(buf, static_cast<std::size_t>(dst - buf));
            if (rc != static_cast<std::size_t>(-1)) {
                // A reversible conversion reports irreversible counts as > 0:
                // something was substituted, which we refuse.
                if (rc > 0) {
                    ok = false;
                    r.errorOffset = in.size();
                }
                break;
            }
            if (err == E2BIG) continue;
            ok = false;  // EILSEQ or EINVAL
            r.errorOffset = static_cast<std::size_t>(src - in.data());
        }
        if (!ok) break;
        i = k;
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    if (ok) {
        r.ok = true;
        r.text = std::move(out);
    }
    return r;
}

}  // namespace

Conversion Utf8ToCp932(std::string_view utf8) { return Convert("CP932", "UTF-8", utf8, false); }

Conversion Cp932ToUtf8(std::string_view cp932) { return Convert("UTF-8", "CP932", cp932, true); }

std::size_t Utf8CharLen(std::string_view s, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    if (c >= 0xF0 && c < 0xF8)
        n = 4;
    else if (c >= 0xE0)
        n = c < 0xF0 ? 3 : 1;
    else if (c >= 0xC0)
        n = 2;
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

char32_t Utf8CharAt(std::string_view s, std::size_t i) {
    const std::size_t n = Utf8CharLen(s, i);
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (n == 1) return c;
    char32_t cp = c & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < n; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

int Cp932Width(char32_t cp) {
    if (cp < 0x80) return 1;
    if (cp >= 0xFF61 && cp <= 0xFF9F) return 1;  // half-width katakana
    return 2;
}

int Cp932Length(std::string_view utf8) {
    int n = 0;
    for (std::size_t i = 0; i < utf8.size(); i += Utf8CharLen(utf8, i))
        n += Cp932Width(Utf8CharAt(utf8, i));
    return n;
}

std::size_t Utf8CharCount(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += Utf8CharLen(s, i)) ++n;
    return n;
}

}  // namespace zel
