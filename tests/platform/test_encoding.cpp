// The CP932 boundary copies the bytes below 0x80 itself and hands only the
// other characters to iconv. Over texts of every mixture (figures and
// blanks of a work file, kanji, kana, half-width katakana, characters CP932
// cannot hold, broken and cut sequences, CP932 double bytes whose second
// byte is ASCII) the result, its success and the offset of the first bad
// sequence are those of one iconv call over the whole text.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ascii_lines.h"
#include "platform/encoding.h"

namespace zel {
namespace {

// The conversion as one call over the whole text.
Conversion IconvWhole(const char* to, const char* from, const std::string& in) {
    Conversion r;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return r;
    std::string out(in.size() * 4 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1) || rc > 0) {
        r.errorOffset = static_cast<size_t>(src - in.data());
        return r;
    }
    out.resize(static_cast<size_t>(dst - out.data()));
    r.ok = true;
    r.text = out;
    return r;
}

std::vector<std::string> EncodingUtf8Texts() {
    const std::vector<std::string> pieces = {"柱  No.12  ( X = 1.820    Y = 3.640 )",
                                             "\r\n",
                                             "   1234",
                                             " = L   567",
                                             "ﾊｼﾗ",
                                             "ﾊﾞﾙｺﾆｰ(片)",
                                             "２階",
                                             "鉛直時柱軸力　印刷",
                                             "～",
                                             "＼",
                                             "¥",
                                             "‾",
                                             "\\",
                                             "~",
                                             "é",
                                             "😀",
                                             "\xE3\x81",
                                             "\xFF",
                                             "\x80",
                                             "\xC3",
                                             "A",
                                             " ",
                                             "\t",
                                             "0.000",
                                             "\x7F",
                                             "\x01",
                                             "①",
                                             "髙",
                                             "―",
                                             "−",
                                             "∥"};
    std::vector<std::string> v = pieces;
    std::mt19937 rng(932);
    for (int i = 0; i < 4000; ++i) {
        std::string s;
        const int n = static_cast<int>(rng() % 12);
        for (int k = 0; k < n; ++k) s += pieces[rng() % pieces.size()];
        v.push_back(s);
    }
    for (int c = 0; c < 128; ++c) v.push_back(std::string(1, static_cast<char>(c)));
    v.push_back("");
    v.push_back(std::string(5000, ' ') + "柱" + std::string(3000, '1'));
    return v;
}

std::vector<std::string> EncodingCp932Texts() {
    std::vector<std::string> v;
    for (const std::string& u : EncodingUtf8Texts()) {
        const Conversion c = IconvWhole("CP932", "UTF-8", u);
        if (c.ok) v.push_back(c.text);
    }
    std::mt19937 rng(9320);
    const std::string bytes[] = {"\x81",     "\x40", "\x5C", "\x7E",     "\x82\xA0", "\x88\x9F",
                                 "\xA0",     "\xDF", "\xFD", "\xFF",     "\x80",     "\xE0",
                                 "\xFC\x4B", "A",    " ",    "\x81\x20", "\x9F\x7F", "\xEF"};
    for (int i = 0; i < 4000; ++i) {
        std::string s;
        const int n = static_cast<int>(rng() % 10);
        for (int k = 0; k < n; ++k) s += bytes[rng() % std::size(bytes)];
        v.push_back(s);
    }
    for (int c = 0; c < 256; ++c) v.push_back(std::string(1, static_cast<char>(c)) + "A");
    return v;
}

void ExpectSameConversion(const Conversion& got, const Conversion& want, const std::string& in) {
    EXPECT_EQ(got.ok, want.ok) << in;
    EXPECT_EQ(got.text, want.text) << in;
    if (!want.ok) {
        EXPECT_EQ(got.errorOffset, want.errorOffset) << in;
    }
}

TEST(EncodingTest, Utf8ToCp932AsOneIconvCall) {
    for (const std::string& s : EncodingUtf8Texts())
        ExpectSameConversion(Utf8ToCp932(s), IconvWhole("CP932", "UTF-8", s), s);
}

TEST(EncodingTest, Cp932ToUtf8AsOneIconvCall) {
    for (const std::string& s : EncodingCp932Texts())
        ExpectSameConversion(Cp932ToUtf8(s), IconvWhole("UTF-8", "CP932", s), s);
}


// The word-wide scans against a byte-by-byte walk: every length up to a few
// blocks, one byte of 0x80 or more at every place (or none), line feeds
// here and there; a run of bytes below 0x80 from every place.
TEST(EncodingTest, AsciiScansAreTheByteByByteAnswers) {
    int differing = 0;
    for (size_t len = 0; len <= 100; ++len) {
        for (size_t high = 0; high <= len; ++high) {
            std::string s(len, 'a');
            for (size_t i = 0; i < len; ++i)
                if (i % 23 == 7) s[i] = '\n';
            if (high < len) s[high] = static_cast<char>(0x80 + high % 0x80);
            bool ascii = true;
            size_t last = std::string::npos;
            for (size_t i = 0; i < len; ++i)
                if (static_cast<unsigned char>(s[i]) >= 0x80) ascii = false, last = i;
            size_t from = 0;
            if (last != std::string::npos) {
                const size_t lf = s.find('\n', last + 1);
                from = lf == std::string::npos ? len : lf + 1;
            }
            if ((IsAsciiText(s) != ascii || AsciiLinesFrom(s) != from) && ++differing <= 10)
                ADD_FAILURE() << "length " << len << ", high byte at " << high;
            // The end of the run of bytes below 0x80 from every place.
            for (size_t start = 0; start <= len; ++start) {
                size_t end = start;
                while (end < len && static_cast<unsigned char>(s[end]) < 0x80) ++end;
                if (AsciiRunEnd(s, start) != end && ++differing <= 10)
                    ADD_FAILURE() << "length " << len << ", high byte at " << high
                                  << ", run from " << start;
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

// A project file converts as its head converted and its closing lines of
// bytes below 0x80 as they are: the same text and the same success as the
// whole file converted, for heads of every mixture (double bytes whose
// second byte is ASCII, broken sequences, a lead byte before a line end)
// and closing lines of any length.
TEST(EncodingTest, ClosingAsciiLinesConvertAsTheyAre) {
    std::mt19937 rng(1183);
    const std::string lines[] = {"COLM-F =1,1,0.455,0.455,0,0,1,2.8,0,0,0,0\r\n", "\r\n", "\n",
                                 "A\\~\r", "\x01\x7F\r\n", ""};
    std::vector<std::string> heads = EncodingCp932Texts();
    heads.push_back("\x83\n");    // a lead byte, then the line end
    heads.push_back("\x83\x5C");  // its second byte a backslash
    int checked = 0;
    for (const std::string& head : heads) {
        std::string s = head;
        if (rng() % 2) s += "\r\n";
        for (int k = static_cast<int>(rng() % 4); k > 0; --k) s += lines[rng() % std::size(lines)];
        const size_t at = AsciiLinesFrom(s);
        ASSERT_LE(at, s.size());
        ASSERT_TRUE(IsAsciiText(std::string_view(s).substr(at))) << s;
        ASSERT_TRUE(at == 0 || s[at - 1] == '\n' || at == s.size()) << s;
        const Conversion whole = Cp932ToUtf8(s);
        Conversion split = Cp932ToUtf8(std::string_view(s).substr(0, at));
        if (split.ok) split.text.append(s, at, std::string::npos);
        EXPECT_EQ(split.ok, whole.ok) << s;
        EXPECT_EQ(split.text, whole.text) << s;
        checked += at < s.size();
    }
    EXPECT_GT(checked, 1000);
    // By hand: "ソ" is 83 5C; the closing lines start after its line.
    EXPECT_EQ(AsciiLinesFrom("\x83\x5C\r\nAB\r\n"), 4u);
    EXPECT_EQ(AsciiLinesFrom("AB\r\nCD"), 0u);
    EXPECT_EQ(AsciiLinesFrom("AB\x82\xA0"), 4u);
    EXPECT_EQ(AsciiLinesFrom(""), 0u);
    EXPECT_FALSE(IsAsciiText("0123456789\x80"));
    EXPECT_TRUE(IsAsciiText("0123456789\x7F"));
}

}  // namespace
}  // namespace zel
