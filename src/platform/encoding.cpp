#include "platform/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace zel {

namespace {

Conversion Convert(const char* to, const char* from, std::string_view in) {
    Conversion r;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return r;
    std::string out;
    out.resize(in.size() * 2 + 16);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    bool ok = true;
    while (srcLeft > 0) {
        const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        if (rc != static_cast<std::size_t>(-1)) {
            // A reversible conversion reports irreversible counts as > 0:
            // something was substituted, which we refuse.
            if (rc > 0) {
                ok = false;
                r.errorOffset = static_cast<std::size_t>(src - in.data());
            }
            break;
        }
        if (errno == E2BIG) {
            const std::size_t used = static_cast<std::size_t>(dst - out.data());
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dstLeft = out.size() - used;
            continue;
        }
        ok = false;  // EILSEQ or EINVAL
        r.errorOffset = static_cast<std::size_t>(src - in.data());
        break;
    }
    if (ok) {
        // flush shift state
        iconv(cd, nullptr, nullptr, &dst, &dstLeft);
        out.resize(static_cast<std::size_t>(dst - out.data()));
        r.ok = true;
        r.text = std::move(out);
    }
    iconv_close(cd);
    return r;
}

}  // namespace

Conversion Utf8ToCp932(std::string_view utf8) { return Convert("CP932", "UTF-8", utf8); }

Conversion Cp932ToUtf8(std::string_view cp932) { return Convert("UTF-8", "CP932", cp932); }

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
