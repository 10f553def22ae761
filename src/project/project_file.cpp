// The shared pieces of the project data file: its globals and the text
// rules of its fields.
#include "project/project_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "common/datatag.h"
#include "common/numrules.h"

namespace zel {

namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}

// The value narrowed to its field's type; a value the type cannot hold
// refuses the field.
template <class Narrow>
auto Checked(const std::string& f, double v, Narrow narrow) {
    try {
        return narrow(v);
    } catch (const std::overflow_error&) {
        throw std::out_of_range("値が範囲外です: " + TrimText(f));
    }
}

}  // namespace

double FieldNumberStrict(const std::string& f) {
    const std::string t = TrimText(f);
    if (!IsNumeric(t)) throw std::invalid_argument("数値ではありません: " + t);
    return Val(t);
}

int16_t FieldInt16(const std::string& f) { return Checked(f, Val(TrimText(f)), CInt); }
int16_t FieldInt16Strict(const std::string& f) { return Checked(f, FieldNumberStrict(f), CInt); }
float FieldSingle(const std::string& f) { return Checked(f, Val(TrimText(f)), CSng); }
float FieldSingleStrict(const std::string& f) { return Checked(f, FieldNumberStrict(f), CSng); }

std::string NonFiniteFieldsText(const std::string& text) {
    constexpr size_t kShown = 10;
    std::string out;
    size_t found = 0;
    std::string key;
    size_t lineNo = 0;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (const std::string k = TrimText(line.substr(0, eq)); !k.empty()) key = k;
        const std::vector<std::string> f = SplitFields(line.substr(eq + 1));
        for (size_t i = 0; i < f.size(); ++i) {
            const std::string t = TrimText(f[i]);
            if (t != "Infinity" && t != "-Infinity" && t != "NaN") continue;
            if (found++ < kShown)
                out += std::to_string(lineNo) + " 行目 " + key + " の " + std::to_string(i + 1) +
                       " 番目の値 " + t + " は数値でないため書き込めません。\r\n";
        }
    }
    if (found > kShown) out += "ほか " + std::to_string(found - kShown) + " 件\r\n";
    return out;
}

std::optional<double> FieldNumberIf(const std::vector<std::string>& f, size_t i) {
    if (i >= f.size()) return std::nullopt;
    const std::string t = TrimText(f[i]);
    if (!IsNumeric(t)) return std::nullopt;
    const double v = Val(t);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

void FieldWholesInto(const std::string& text, int16_t* values, size_t n) {
    const std::vector<std::string> f = SplitFields(text);
    for (size_t i = 0; i < n; ++i) {
        const std::optional<double> v = FieldNumberIf(f, i);
        if (v && std::fabs(*v) <= 32767) values[i] = static_cast<int16_t>(RoundHalfEven(*v));
    }
}

std::string WholesText(const int16_t* values, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(values[i]);
    return s;
}

std::string LineTag(size_t lineNo) { return std::to_string(lineNo) + " 行目: "; }

ProjectFileState& ProjectFile() {
    static ProjectFileState state;
    return state;
}

std::string TrimText(const std::string& text) {
    const size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
}

std::string UpperText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> out;
    // Every field made in place, once.
    out.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1);
    size_t start = 0;
    while (true) {
        const size_t pos = text.find(',', start);
        if (pos == std::string::npos) {
            out.emplace_back(text, start);
            return out;
        }
        out.emplace_back(text, start, pos - start);
        start = pos + 1;
    }
}

namespace {
// Each line break (CR LF, LF or CR) as the mark and, in a field, each comma
// as the full-width one, in one pass from one of them to the next.
std::string Marked(const std::string& text, bool field) {
    constexpr size_t kNone = std::string_view::npos;
    const std::string_view t(text);
    size_t cr = t.find('\r'), lf = t.find('\n'), comma = field ? t.find(',') : kNone;
    size_t at = std::min({cr, lf, comma});
    // Most texts hold nothing to replace.
    if (at == kNone) return text;
    std::string out;
    out.reserve(text.size() + 16);
    size_t from = 0;
    for (; at != kNone; at = std::min({cr, lf, comma})) {
        out.append(t.substr(from, at - from));
        from = at + 1;
        if (at == comma) {
            out += "，";
            comma = t.find(',', from);
            continue;
        }
        out += kLineBreakMark;
        if (at == cr && from < t.size() && t[from] == '\n') ++from;
        if (cr < from) cr = t.find('\r', from);
        if (lf < from) lf = t.find('\n', from);
    }
    out.append(t.substr(from));
    return out;
}
}  // namespace

std::string BreaksToMark(const std::string& text) { return Marked(text, false); }
std::string MarkToBreaks(const std::string& text) {
    return ReplaceAll(text, kLineBreakMark, "\r\n");
}

std::string FieldText(const std::string& text) { return Marked(text, true); }

}  // namespace zel
