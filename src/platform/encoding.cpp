#include "platform/encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/ascii_lines.h"

namespace zel {

namespace {

bool Cp932Lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The characters of in[j, k) through cd, appended to out; false when one
// cannot be converted (r.errorOffset tells where, or in.size() for one that
// would be substituted, which we refuse). cd is left at its initial state.
bool RunThrough(iconv_t cd, std::string_view in, std::size_t j, std::size_t k, std::string& out,
                Conversion& r) {
    char* src = const_cast<char*>(in.data() + j);
    std::size_t srcLeft = k - j;
    char buf[1024];
    while (srcLeft > 0) {
        char* dst = buf;
        std::size_t dstLeft = sizeof buf;
        const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        const int err = errno;
        out.append(buf, static_cast<std::size_t>(dst - buf));
        if (rc != static_cast<std::size_t>(-1)) {
            // A reversible conversion reports irreversible counts as > 0.
            if (rc == 0) return true;
            r.errorOffset = in.size();
            return false;
        }
        if (err == E2BIG) continue;
        // EILSEQ or EINVAL.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        r.errorOffset = static_cast<std::size_t>(src - in.data());
        return false;
    }
    return true;
}

// The thread's converter of one direction, opened once: a program writes
// and reads many short texts (a work file a line at a time), and an open
// costs more than most of them. Both encodings are stateless, so it carries
// nothing from one text to the next.
struct HeldConverter {
    iconv_t cd;
    HeldConverter(const char* to, const char* from) : cd(iconv_open(to, from)) {}
    ~HeldConverter() {
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    }
    HeldConverter(const HeldConverter&) = delete;
    HeldConverter& operator=(const HeldConverter&) = delete;
};

// Bytes below 0x80 are the same characters in UTF-8 and CP932, and in both
// they never stand inside another character: their runs are found eight
// bytes a step and copied whole, and only the runs of other characters go
// through iconv. Most text (a work file's figures and blanks, the member
// part of a project file) is those.
Conversion Convert(iconv_t (*converter)(), std::string_view in, bool fromCp932) {
    Conversion r;
    std::string out;
    out.reserve(in.size() + in.size() / 4 + 16);
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    std::size_t i = 0;
    while (i < in.size()) {
        const std::size_t j = AsciiRunEnd(in, i);
        out.append(in.data() + i, j - i);
        if (j == in.size()) break;
        // A CP932 lead byte takes the next byte with it, whatever it is.
        std::size_t k = j;
        while (k < in.size() && static_cast<unsigned char>(in[k]) >= 0x80)
            k += fromCp932 && Cp932Lead(static_cast<unsigned char>(in[k])) ? 2 : 1;
        k = std::min(k, in.size());
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            cd = converter();
            if (cd == reinterpret_cast<iconv_t>(-1)) return r;
        }
        if (!RunThrough(cd, in, j, k, out, r)) return r;
        i = k;
    }
    r.ok = true;
    r.text = std::move(out);
    return r;
}

iconv_t ToCp932() {
    thread_local const HeldConverter held("CP932", "UTF-8");
    return held.cd;
}
iconv_t FromCp932() {
    thread_local const HeldConverter held("UTF-8", "CP932");
    return held.cd;
}

}  // namespace

Conversion Utf8ToCp932(std::string_view utf8) { return Convert(ToCp932, utf8, false); }

Conversion Cp932ToUtf8(std::string_view cp932) { return Convert(FromCp932, cp932, true); }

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
