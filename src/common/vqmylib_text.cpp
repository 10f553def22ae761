#include "common/vqmylib_text.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "common/numrules.h"
#include "platform/encoding.h"
#include "platform/platform.h"

namespace zel::VQmyLib {

namespace {

constexpr std::string_view kCrLf = "\r\n";

struct Char {
    std::size_t pos;
    std::size_t len;
    int width;  // CP932 bytes
};

std::vector<Char> Chars(std::string_view s) {
    std::vector<Char> out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = Utf8CharLen(s, i);
        out.push_back({i, n, Cp932Width(Utf8CharAt(s, i))});
        i += n;
    }
    return out;
}

std::string Blanks(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : ""; }

int CharCount(std::string_view s) { return static_cast<int>(Utf8CharCount(s)); }

// Byte offset of the 1-based character position (size() when past the end).
std::size_t CharOffset(std::string_view s, int position) {
    std::size_t i = 0;
    for (int k = 1; k < position && i < s.size(); ++k) i += Utf8CharLen(s, i);
    return i;
}

std::string_view TrimBlanks(std::string_view s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view with) {
    if (find.empty()) return std::string(text);
    std::string out;
    std::size_t i = 0;
    for (std::size_t hit; (hit = text.find(find, i)) != std::string_view::npos;
         i = hit + find.size()) {
        out.append(text.substr(i, hit - i));
        out.append(with);
    }
    out.append(text.substr(i));
    return out;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view sep) {
    std::vector<std::string_view> out;
    if (sep.empty()) {
        out.push_back(text);
        return out;
    }
    std::size_t i = 0;
    for (std::size_t hit; (hit = text.find(sep, i)) != std::string_view::npos; i = hit + sep.size())
        out.push_back(text.substr(i, hit - i));
    out.push_back(text.substr(i));
    return out;
}

// Fields of a list text cut with TokenGet1 until nothing is left. An empty
// field in the middle is kept, so no later field is lost.
std::vector<std::string> Fields(std::string text, std::string_view sep) {
    std::vector<std::string> out;
    while (!text.empty()) out.push_back(TokenGet1(text, sep));
    return out;
}

bool AsciiIn(std::string_view text, bool (*test)(int)) {
    return !text.empty() && test(static_cast<int>(Utf8CharAt(text, 0)));
}

bool AllChars(std::string_view text, bool (*test)(int)) {
    for (std::size_t i = 0; i < text.size(); i += Utf8CharLen(text, i))
        if (!test(static_cast<int>(Utf8CharAt(text, i)))) return false;
    return true;
}

}  // namespace

int LenA(std::string_view text) { return Cp932Length(text); }

bool IsHankaku(std::string_view text) {
    return !text.empty() && Cp932Width(Utf8CharAt(text, 0)) == 1;
}

bool IsZenkaku(std::string_view text) {
    return !text.empty() && Cp932Width(Utf8CharAt(text, 0)) == 2;
}

bool IsAlpha(int code) { return (code >= 65 && code <= 90) || (code >= 97 && code <= 122); }
bool IsAlpha(std::string_view text) {
    return AsciiIn(text, [](int c) { return IsAlpha(c); });
}
bool IsDigit(int code) { return code >= 48 && code <= 57; }
bool IsDigit(std::string_view text) {
    return AsciiIn(text, [](int c) { return IsDigit(c); });
}
bool IsAlphaNum(int code) { return IsAlpha(code) || IsDigit(code); }
bool IsAlphaNum(std::string_view text) {
    return AsciiIn(text, [](int c) { return IsAlphaNum(c); });
}

bool IsAllAlpha(std::string_view text) {
    return AllChars(text, [](int c) { return IsAlpha(c); });
}
bool IsAllAlphaNum(std::string_view text) {
    return AllChars(text, [](int c) { return IsAlphaNum(c); });
}
bool IsAllDigit2(std::string_view text) {
    return AllChars(text, [](int c) {
        return c < 128 && std::string_view("1234567890+-.").find(static_cast<char>(c)) !=
                              std::string_view::npos;
    });
}

bool IsPrint(std::string_view text) {
    return text.find_first_not_of(' ') != std::string_view::npos;
}

std::string ChrFormat(std::string_view text, int width, int align) {
    const int len = LenA(text);
    if (len >= width) return std::string(text);
    const int pad = width - len;
    switch (align) {
        case 0:
            return std::string(text) + Blanks(pad);
        case 1:
            return Blanks(pad / 2) + std::string(text) + Blanks(pad - pad / 2);
        case 2:
            return Blanks(pad) + std::string(text);
        default:
            return std::string(text);
    }
}

std::string StrAlign(std::string_view text, int width, int mode) {
    const std::string t(TrimBlanks(text));
    const int len = LenA(t);
    if (len >= width || width <= 0) return t;
    const int pad = width - len;
    switch (mode) {
        case 0:
            return t + Blanks(pad);
        case 1:
            return Blanks(pad) + t;
        case 2:
            return Blanks(pad / 2) + t + Blanks(pad - pad / 2);
        default:
            return "";
    }
}

std::string StrLenSet(std::string_view text, int n) {
    if (n <= 0) return "";
    const int len = LenA(text);
    if (len <= n) return std::string(text) + Blanks(n - len);
    std::string out;
    int bytes = 0;
    for (const Char& c : Chars(text)) {
        if (bytes + c.width > n) break;
        out.append(text.substr(c.pos, c.len));
        bytes += c.width;
    }
    return out + Blanks(n - bytes);  // a split double-byte character leaves one blank
}

std::string StrLenSetEx(std::string& text, int n) {
    if (LenA(text) <= n) {
        std::string all;
        all.swap(text);
        return all;
    }
    int bytes = 0;
    std::size_t cut = 0;
    for (const Char& c : Chars(text)) {
        if (bytes + c.width > n) break;
        bytes += c.width;
        cut = c.pos + c.len;
    }
    std::string head = text.substr(0, cut);
    text.erase(0, cut);
    return head;
}

std::string TokenGet1(std::string& text, std::string_view separator) {
    if (text.empty() || separator.empty()) return "";
    const std::size_t hit = text.find(separator);
    if (hit == std::string::npos) {
        std::string all;
        all.swap(text);
        return all;
    }
    std::string head = text.substr(0, hit);
    text.erase(0, hit + separator.size());
    return head;
}

std::string Parse(std::string_view text, int n, std::string_view separator) {
    const auto fields = Split(text, separator);
    const std::size_t k = n <= 1 ? 0 : static_cast<std::size_t>(n - 1);
    return k < fields.size() ? std::string(fields[k]) : "";
}

int ListStrIndex(std::string_view list, std::string_view item, std::string_view separator) {
    if (list.empty()) return -1;
    const auto fields = Split(list, separator);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i] == item) return static_cast<int>(i + 1);
    return -1;
}

int32_t DerimitaN(std::string_view text, std::string_view delimiter) {
    if (delimiter.empty()) return 0;  // an empty pattern would be found forever
    int32_t count = 0;
    for (std::size_t hit = text.find(delimiter); hit != std::string_view::npos;
         hit = text.find(delimiter, hit + Utf8CharLen(text, hit))) {
        ++count;
        DoEvents();
    }
    return count;
}

int LastDerimita(std::string_view text, std::string_view delimiter) {
    if (delimiter.empty()) return 0;
    std::size_t last = std::string_view::npos;
    for (std::size_t hit = text.find(delimiter); hit != std::string_view::npos;
         hit = text.find(delimiter, hit + Utf8CharLen(text, hit))) {
        last = hit;
        DoEvents();
    }
    return last == std::string_view::npos ? 0 : CharCount(text.substr(0, last)) + 1;
}

int StrCount(std::string_view text, std::string_view sought) {
    if (sought.empty()) return 0;
    int count = 0;
    for (std::size_t hit = text.find(sought); hit != std::string_view::npos;
         hit = text.find(sought, hit + sought.size()))
        ++count;
    return count;
}

std::string Space21(std::string_view text) { return DelSpace(text, 1); }

std::string DelSpace(std::string_view text, int mode) {
    switch (mode) {
        case 1: {
            std::string out;
            for (char c : text)
                if (c != ' ' || out.empty() || out.back() != ' ') out.push_back(c);
            return out;
        }
        case 2:
            return std::string(TrimBlanks(text));
        case 3: {
            const std::size_t b = text.find_first_not_of(' ');
            return b == std::string_view::npos ? "" : std::string(text.substr(b));
        }
        case 4: {
            const std::size_t e = text.find_last_not_of(' ');
            return e == std::string_view::npos ? "" : std::string(text.substr(0, e + 1));
        }
        default: {
            std::string out;
            for (char c : text)
                if (c != ' ') out.push_back(c);
            return out;
        }
    }
}

std::string DelLastCr(std::string_view text) {
    if (text.ends_with(kCrLf)) text.remove_suffix(kCrLf.size());
    return std::string(text);
}

std::string TopChar(std::string_view text) {
    int position = 0;
    return TopChar(text, position);
}

std::string TopChar(std::string_view text, int& position) {
    position = 0;
    const std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return "";
    position = CharCount(text.substr(0, b)) + 1;
    return std::string(text.substr(b, Utf8CharLen(text, b)));
}

std::string LastChar(std::string_view text) {
    int position = 0;
    return LastChar(text, position);
}

std::string LastChar(std::string_view text, int& position) {
    position = 0;
    std::string last;
    int k = 0;
    for (const Char& c : Chars(text)) {
        ++k;
        if (text[c.pos] == ' ') continue;
        last = std::string(text.substr(c.pos, c.len));
        position = k;
    }
    return last;
}

std::string StrCut(std::string_view text, int position, int n) {
    if (position < 1 || n < 0) throw std::invalid_argument("StrCut: 位置または文字数が不正です。");
    const std::size_t a = CharOffset(text, position);
    std::size_t b = a;
    for (int k = 0; k < n && b < text.size(); ++k) b += Utf8CharLen(text, b);
    return std::string(text.substr(0, a)) + std::string(text.substr(b));
}

std::string StrInsert(std::string_view text, int position, std::string_view insert) {
    if (position < 1) throw std::invalid_argument("StrInsert: 位置が不正です。");
    const std::size_t a = CharOffset(text, position);
    return std::string(text.substr(0, a)) + std::string(insert) + std::string(text.substr(a));
}

std::string Formula(std::string_view formula, std::string_view name, std::string_view value) {
    return ReplaceAll(formula, name, value);
}

std::string Formula(std::string_view formula, std::string_view name, float value) {
    return ReplaceAll(formula, name, ShortestText(value));
}

std::string Formula(std::string_view formula, std::string_view name, double value) {
    return ReplaceAll(formula, name, ShortestTextD(value));
}

std::string Formula(std::string_view formula, const std::vector<std::string>& names,
                    const std::vector<std::string>& values) {
    std::string out(formula);
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        out = ReplaceAll(out, names[i], values[i]);
    return out;
}

float Round(double value, int16_t code) {
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
        return value < 0 ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
    if (!std::isfinite(value) || code < 0 || code > 999) return static_cast<float>(value);
    const int h = code / 100;
    int t = (code / 10) % 10;
    const int u = code % 10;
    if (t <= 4)
        t = 0;
    else if (t >= 6)
        t = 10;
    const float m = std::fabs(static_cast<float>(value));
    double r;
    if (h == 0) {
        const float s = static_cast<float>(m + t / std::pow(10.0, u + 1));
        const double unit = std::pow(10.0, u);
        r = Int(s * unit) / unit;
    } else {
        const float s = static_cast<float>(m + t * std::pow(10.0, u - 2));
        const double unit = std::pow(10.0, u - 1);
        r = Fix(s / unit) * unit;
    }
    const float out = static_cast<float>(value < 0 ? -r : r);
    if (!std::isfinite(out)) return static_cast<float>(value);
    return out == 0.0f ? 0.0f : out;
}

double RoundX(double value, int n) {
    if (!std::isfinite(value)) return value;
    const double unit = std::pow(10.0, n);
    const double w = std::fabs(value) + 3.0 / std::pow(10.0, n + 1);
    const double r = Int(w * unit) / unit;
    if (!std::isfinite(r)) return value;
    if (r == 0.0) return 0.0;
    return value < 0 ? -r : r;
}

double RoundEN(double value, int digits) {
    if (!std::isfinite(value) || digits < 1 || digits > 15) return value;
    const std::string pattern =
        "0." + std::string(static_cast<std::size_t>(digits - 1), '0') + "E+0";
    const std::string text = FormatNumber(std::fabs(value), pattern);
    const std::size_t e = text.find('E');
    if (e == std::string::npos) return value;
    const int exponent = std::atoi(text.c_str() + e + 1);
    const double mantissa =
        Val(std::string_view(text).substr(0, static_cast<std::size_t>(digits) + 1));
    const double r = mantissa * std::pow(10.0, exponent);
    if (!std::isfinite(r)) return value;
    if (r == 0.0) return 0.0;
    return value < 0 ? -r : r;
}

std::string ValFormat(double value, std::string_view pattern, int width, int align) {
    const std::string s = FormatNumber(value, pattern);
    const int len = CharCount(s);
    switch (align) {
        case 0:
            return s + Blanks(width - len);
        case 1:
            if (len >= width) return s;
            return Blanks((width - len) / 2) + s + Blanks(width - len - (width - len) / 2);
        case 2: {
            if (width <= 0) return "";
            if (len <= width) return Blanks(width - len) + s;
            return std::string(std::string_view(s).substr(CharOffset(s, len - width + 1)));
        }
        default:
            return s;
    }
}

std::string ValFormat(float value, std::string_view pattern, int width, int align) {
    // a single is formatted by its seven-digit decimal value, not its binary tail
    return ValFormat(Val(ShortestText(value)), pattern, width, align);
}

std::string RoundFormat(float& value, int16_t code, std::string_view pattern,
                        std::optional<int> width, int align) {
    value = Round(value, code);
    if (!width) {
        width = CharCount(ValFormat(value, pattern, 0, -1));
        align = 2;
    }
    return ValFormat(value, pattern, *width, align);
}

std::string RoundFormat(double& value, int16_t code, std::string_view pattern,
                        std::optional<int> width, int align) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        // Round hands such a value back unchanged: keep the caller's value
        if (!width) {
            width = CharCount(ValFormat(value, pattern, 0, -1));
            align = 2;
        }
        return ValFormat(value, pattern, *width, align);
    }
    float rounded = static_cast<float>(value);
    std::string out = RoundFormat(rounded, code, pattern, width, align);
    value = rounded;
    return out;
}

std::string CutLineSpace(std::string_view text, int n, int indent) {
    std::string rest(text);
    std::string out;
    for (int pieces = 1;; ++pieces) {
        if (pieces > 1001) return "";
        out += StrLenSetEx(rest, n);
        if (rest.empty()) break;
        out += kCrLf;
        if (indent > 0) out += Blanks(indent);
        if (LenA(rest) <= n) {
            out += rest;
            break;
        }
    }
    return out;
}

std::string CutChrN(std::string_view text, int n) {
    std::string out;
    bool first = true;
    for (std::string_view line : Split(text, kCrLf)) {
        if (!first) out += kCrLf;
        first = false;
        out += LenA(line) > n ? CutLineSpace(line, n, 0) : std::string(line);
    }
    return out;
}

int CutLine(std::string& text, std::string_view delimiter, int width, int indent) {
    if (LenA(text) <= width || delimiter.empty()) return 0;
    const auto fields = Fields(ReplaceAll(text, kCrLf, ""), delimiter);
    if (fields.empty()) return 0;
    std::string out;
    std::string line = fields[0];
    int limit = width;
    int breaks = 0;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        std::string longer = line + std::string(delimiter) + fields[i];
        if (LenA(longer) < limit) {
            line = std::move(longer);
            continue;
        }
        out += line;
        out += kCrLf;
        ++breaks;
        line = Blanks(indent) + std::string(delimiter) + fields[i];
        limit = width + indent;
    }
    out += line;
    if (out.ends_with(delimiter)) out.erase(out.size() - delimiter.size());
    text = std::move(out);
    return breaks;
}

std::string ValLenPlus(std::string& text, int width, int lastWidth, int /*titleWidth*/,
                       int indent) {
    const int len = LenA(text);
    if (len <= width) {
        std::string out = text + Blanks(width - len);
        text.clear();
        return out;
    }
    std::vector<std::string> terms;
    for (const std::string& f : Fields(text, "+")) terms.emplace_back(TrimBlanks(f));
    text.clear();
    if (terms.empty()) return Blanks(lastWidth);
    std::string closed;
    std::string line = terms[0];
    int current = 0;
    for (std::size_t i = 1; i < terms.size(); ++i) {
        std::string longer = line + " + " + terms[i];
        if (LenA(longer) <= width + current) {
            line = std::move(longer);
            continue;
        }
        closed += line;
        closed += kCrLf;
        line = indent > 0 ? Blanks(indent) + " + " + terms[i] : terms[i];
        current = indent;
    }
    line += Blanks(lastWidth - LenA(line));
    if (closed.empty()) return line;
    while (closed.ends_with(kCrLf)) closed.erase(closed.size() - kCrLf.size());
    return closed + std::string(kCrLf) + line;
}

}  // namespace zel::VQmyLib
