/*
 * Reads the tag and memo lines of data files, checks typed input, rewraps formula text and
 * converts paths to and from their stored form. FileTypeGet takes raw bytes from ReadHeadLines,
 * converts them from CP932 and only then cuts them at "=". LineWrapText splits its text at CR LF
 * and hands each line that is too long to FormulaLineBreak, which counts in characters through
 * Chars, LastOperator and Join. Bad files are reported by exception, bad input by a message box
 * and a return code. No state is kept between calls.
 */
#include "common/datatag.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "common/answer_window.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "common/vqmylib_text.h"
#include "platform/encoding.h"
#include "platform/platform.h"

namespace zel {

namespace {

const char* const kCrLf = "\r\n";
constexpr std::size_t kMaxHeadLine = 1u << 20;

std::string TrimBlanks(const std::string& s) { return VQmyLib::DelSpace(s, 2); }

// Only a to z change; the bytes of multi-byte UTF-8 characters are all 0x80 or above, so Japanese
// text passes through intact.
std::string UpperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string ToUtf8OrThrow(const std::string& bytes, const std::string& path) {
    Conversion c = Cp932ToUtf8(bytes);
    if (!c.ok) throw std::runtime_error(path + " : 文字コードが不適当です。");
    return c.text;
}

// A text as a list of characters, so that widths and positions count
// characters rather than bytes.
std::vector<std::string> Chars(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = Utf8CharLen(s, i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// The range is 0-based and excludes `to`, while LastOperator counts from 1, so Join(chars, 0, b -
// 1) ends just before the operator at position b.
std::string Join(const std::vector<std::string>& chars, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < chars.size(); ++i) out += chars[i];
    return out;
}

// 1-based position of the last operator at or before `start` (0: none).
std::size_t LastOperator(const std::vector<std::string>& chars, std::size_t start) {
    // The position is unsigned, so the loop counts down to 1 and looks at p - 1; running it on an
    // index down to 0 would never end.
    for (std::size_t p = std::min(start, chars.size()); p >= 1; --p) {
        const std::string& c = chars[p - 1];
        if (c == "=" || c == "+" || c == "-" || c == ")") return p;
    }
    return 0;
}

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    std::size_t at = 0;
    while ((at = s.find(from, at)) != std::string::npos) {
        s.replace(at, from.size(), to);
        // Stepping past the replacement keeps it from being matched again, so a single pass may
        // leave new matches behind: three CR LF in a row become two, not one.
        at += to.size();
    }
    return s;
}

}  // namespace

// Bytes can be split before decoding because no CP932 trail byte equals CR or LF. Reading stops as
// soon as `count` lines are complete, so the rest of a large file is never touched. On failure
// `lines` may hold the lines read so far.
bool ReadHeadLines(const std::string& path, std::size_t count, std::vector<std::string>& lines) {
    lines.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    bool open = false;  // a line has begun
    char c;
    while (lines.size() < count && in.get(c)) {
        if (c == '\r' || c == '\n') {
            // CR LF must count as one line end; otherwise an empty line would appear between every
            // two lines.
            if (c == '\r' && in.peek() == '\n') in.get();
            lines.push_back(line);
            line.clear();
            open = false;
        } else {
            if (line.size() >= kMaxHeadLine) return false;  // not a text file
            line += c;
            open = true;
        }
    }
    if (in.bad()) return false;
    // A last line without a line end still counts, but a line end at the end of the file adds no
    // empty line: "A\n" is one line, "A\n\n" two.
    if (open && lines.size() < count) lines.push_back(line);
    return true;
}

std::string FileTypeGet(const std::string& path, std::string& memo) {
    std::vector<std::string> lines;
    if (!VQmyLib::ExistFile(path, false) || !ReadHeadLines(path, 2, lines)) {
        throw std::runtime_error(path + " : ﾌｧｲﾙが見つかりません。");
    }
    if (lines.size() < 2) throw std::runtime_error(path + " : ﾌｧｲﾙの内容が不適当です。");
    // Both lines are converted before memo is assigned, so a conversion failure leaves the
    // caller's memo as it was.
    const std::string first = ToUtf8OrThrow(lines[0], path);
    const std::string second = ToUtf8OrThrow(lines[1], path);
    const auto eq1 = first.find('=');
    const std::string key =
        UpperAscii(TrimBlanks(eq1 == std::string::npos ? first : first.substr(0, eq1)));
    const auto eq2 = second.find('=');
    memo = eq2 == std::string::npos ? second : TrimBlanks(second.substr(eq2 + 1));
    return key;
}

std::string BuiKindName(int category) {
    switch (category) {
        case 1:
            return "土台";
        case 2:
            return "柱";
        case 3:
            return "梁";
        case 4:
            return "根太";
        case 5:
            return "垂木";
        case 6:
            return "母屋";
        default:
            return "";
    }
}

int InputNumCheck(const std::string& text, std::optional<double> lower, std::optional<double> upper,
                  std::optional<double> forbidden) {
    double v = 0;
    bool number = IsNumeric(text);
    if (number) {
        v = std::strtod(text.c_str(), nullptr);
        // A number too large for a double comes back from strtod as infinity and is refused like
        // any other non-number.
        number = std::isfinite(v);
    }
    if (!number) {
        MsgBox("不適当な文字が含まれています。　数値で入力してください。");
        return -1;
    }
    // Upper and forbidden are looked at only when a lower bound is given. The bounds themselves
    // are accepted: with 0 and 10, both 0 and 10 return 0.
    if (!lower) return 0;
    const std::string shown = "入力値は " + ShortestTextD(v) + " です。" + kCrLf;
    if (v < *lower) {
        MsgBox(shown + ShortestTextD(*lower) + " より大きい値としてください。");
        return -1;
    }
    if (upper && v > *upper) {
        MsgBox(shown + ShortestTextD(*upper) + " より小さい値としてください。");
        return -1;
    }
    // A forbidden value is refused with or without an upper bound.
    if (forbidden && v == *forbidden) {
        MsgBox(ShortestTextD(*forbidden) + " の入力は許されません。");
        return -1;
    }
    return 0;
}

int CommaKeyCheck(int& keyAscii) {
    if (keyAscii == ',') {
        keyAscii = 0;
        MsgBox("ｺﾝﾏはﾃﾞｰﾀ区切りに使用されていますので、禁止文字です。");
    }
    return keyAscii;
}

std::string AnsShow(const std::string& caption, const std::string& text) {
    return Answers().AnswerSet(caption, text, nullptr, 1);
}

double VarArrayMin(const std::vector<double>& values) {
    double least = 1e10;
    // v is taken only when it compares smaller, so a NaN in the list is passed over.
    for (double v : values) least = std::min(least, v);
    return least;
}

// Breaks from the end of the line backwards, the operator opening the next piece. With width 8,
// "a=bcd+efg+hij" has its last operator at 10, beyond 8, so the search resumes at 7 and finds 6:
// "a=bcd" is split off. "+efg+hij" is not shorter than 8 and breaks again at 5, giving "+efg" and
// "+hij".
std::string FormulaLineBreak(const std::string& line, int width) {
    const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
    std::string result;
    std::vector<std::string> rest = Chars(line);
    for (;;) {
        std::size_t b = LastOperator(rest, rest.size());
        // b is unsigned, so b - 3 is taken only above 3; a smaller b gives 0, which means no
        // break.
        if (b > w) b = b > 3 ? LastOperator(rest, b - 3) : 0;
        if (b <= 1) {  // nothing to break before (an operator first is no break)
            result += Join(rest, 0, rest.size());
            break;
        }
        result += Join(rest, 0, b - 1) + kCrLf;
        // The operator stays at the front of the rest. As b is at least 2 here, each pass removes
        // a character or more and the loop ends.
        rest.erase(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(b - 1));
        if (rest.size() < w) {
            result += Join(rest, 0, rest.size());
            break;
        }
    }
    if (result.size() >= 2 && result.compare(result.size() - 2, 2, kCrLf) == 0)
        result.resize(result.size() - 2);
    return result;
}

std::string LineWrapText(const std::string& text, int width) {
    const std::string s = TrimBlanks(VQmyLib::DelSpace(text, 1));

    std::string out;
    std::size_t start = 0;
    for (;;) {
        const auto end = s.find(kCrLf, start);
        const std::string line =
            s.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Length is measured in characters, since a Japanese character takes several bytes; a
        // negative width counts as 0.
        if (Utf8CharCount(line) > static_cast<std::size_t>(std::max(width, 0))) {
            out += FormulaLineBreak(line, width) + kCrLf;
        } else {
            out += line + kCrLf;
        }
        if (end == std::string::npos) break;
        start = end + 2;
    }
    out = TrimBlanks(out);
    if (out.size() >= 2 && out.compare(out.size() - 2, 2, kCrLf) == 0) out.resize(out.size() - 2);
    // Until no blank line is left, however many followed each other.
    while (out.find("\r\n\r\n") != std::string::npos) out = ReplaceAll(out, "\r\n\r\n", kCrLf);
    return out;
}

std::string FullPathToRel(const std::string& path) {
    // Only a leading program folder, compared exactly: names differing in
    // case are other folders here. Written in the "..\" form with "\"
    // between the folders, as stored files have it, so that opening and
    // saving a file leaves its names as they were.
    const std::string prefix = ProgramFolder() + "/";
    // The prefix ends in "/", so a sibling folder whose name merely starts the same is not taken
    // for the program folder. With the program folder "/opt/app", "/opt/app/data/a.vqh" becomes
    // "..\data\a.vqh".
    if (path.compare(0, prefix.size(), prefix) != 0) return path;
    std::string rest = path.substr(prefix.size());
    std::replace(rest.begin(), rest.end(), '/', '\\');
    return "..\\" + rest;
}

std::string RelPathToFull(const std::string& path) {
    // The two dots stand for the program folder itself, not its parent. One separator after them
    // is dropped because "/" is put back below.
    if (path.compare(0, 2, "..") != 0) return path;
    std::string rest = path.substr(2);
    if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) rest.erase(0, 1);
    return ProgramFolder() + "/" + VQmyLib::NativeSeparators(rest);
}

}  // namespace zel
