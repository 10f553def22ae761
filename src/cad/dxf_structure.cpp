/*
 * Decides whether kept text can be written into a drawing unchanged. The text is cut into lines,
 * the lines are paired into group code and value, and the pairs are then checked against the shape
 * of a table or of a BLOCKS section. The first fault found ends the check and names its line,
 * counted from 1. The views point into the caller's text, so nothing may outlive it.
 */
#include "cad/dxf_structure.h"

#include <vector>

namespace zel {

std::string_view DxfTrim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

namespace {

// Only a is folded to capitals, so upper must already be in capitals for a match to be possible.
bool SameAscii(std::string_view a, std::string_view upper) {
    if (a.size() != upper.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != upper[i]) return false;
    }
    return true;
}

// A group code line: digits with an optional sign, blanks around.
bool IsGroupCode(std::string_view s, bool& zero) {
    s = DxfTrim(s);
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    // At most six digits count once the sign is gone; "000" and "-0" both come out as code 0.
    if (s.empty() || s.size() > 6) return false;
    zero = true;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        if (c != '0') zero = false;
    }
    return true;
}

struct Item {
    size_t line;  // of the group code
    bool zero;    // group code 0
    std::string_view value;
};

std::string At(size_t line) { return std::to_string(line) + " 行目"; }

}  // namespace

bool IsDxfStructureWord(std::string_view value) {
    value = DxfTrim(value);
    for (std::string_view w : {"SECTION", "ENDSEC", "EOF", "BLOCK", "ENDBLK", "TABLE", "ENDTAB"})
        if (SameAscii(value, w)) return true;
    return false;
}

std::string DxfKeptTextFault(std::string_view text, DxfKeptText kind) {
    std::vector<std::string_view> lines;
    // CR LF is one line end, and a line end at the very end opens no further line: "0\r\nEOF\r\n"
    // gives two lines. Blank lines inside are kept, because dropping one would shift every later
    // pair.
    for (size_t b = 0; b < text.size();) {
        size_t e = b;
        while (e < text.size() && text[e] != '\r' && text[e] != '\n') ++e;
        lines.push_back(text.substr(b, e - b));
        if (e < text.size() && text[e] == '\r' && e + 1 < text.size() && text[e + 1] == '\n') ++e;
        b = e + 1;
    }
    std::vector<Item> items;
    for (size_t i = 0; i < lines.size(); i += 2) {
        bool zero = false;
        if (!IsGroupCode(lines[i], zero))
            return At(i + 1) + "のグループコードが数値ではありません。";
        if (i + 1 >= lines.size()) return At(i + 1) + "のグループコードに値の行がありません。";
        // Item keeps the line of the code; messages about the value therefore add 1.
        items.push_back({i + 1, zero, DxfTrim(lines[i + 1])});
    }
    auto is = [&](size_t k, std::string_view word) {
        return k < items.size() && items[k].zero && SameAscii(items[k].value, word);
    };
    auto stray = [&](const Item& it, const char* where) {
        return At(it.line + 1) + "の \"" + std::string(it.value.substr(0, 40)) + "\" は" + where +
               "の中に置けません。";
    };
    if (kind == DxfKeptText::kTable) {
        if (!is(0, "TABLE")) return "表が 0 / TABLE で始まっていません。";
        if (items.size() < 2 || !is(items.size() - 1, "ENDTAB"))
            return "表が 0 / ENDTAB で終わっていません。";
        for (size_t k = 1; k + 1 < items.size(); ++k)
            if (items[k].zero && IsDxfStructureWord(items[k].value))
                return stray(items[k], "表（TABLE～ENDTAB）");
        return "";
    }
    if (!is(0, "SECTION") || items.size() < 2 || items[1].zero || items[1].value != "BLOCKS")
        return "ブロックの部が 0 / SECTION、2 / BLOCKS で始まっていません。";
    if (items.size() < 3 || !is(items.size() - 1, "ENDSEC"))
        return "ブロックの部が 0 / ENDSEC で終わっていません。";
    bool inBlock = false;
    // Walks the pairs between the opening two and the closing ENDSEC, switching inBlock at BLOCK
    // and ENDBLK. A BLOCK inside a block or an ENDBLK outside one misses the first two branches
    // and is caught as a stray word. Codes other than 0 are passed over wherever they stand.
    for (size_t k = 2; k + 1 < items.size(); ++k) {
        const Item& it = items[k];
        if (!it.zero) continue;
        if (SameAscii(it.value, "BLOCK") && !inBlock) {
            inBlock = true;
        } else if (SameAscii(it.value, "ENDBLK") && inBlock) {
            inBlock = false;
        } else if (IsDxfStructureWord(it.value)) {
            return stray(it, inBlock ? "ブロック（BLOCK～ENDBLK）" : "ブロックの部");
        } else if (!inBlock) {
            return At(it.line) + "の項目がブロック（BLOCK～ENDBLK）の外にあります。";
        }
    }
    if (inBlock) return "ブロックが 0 / ENDBLK で終わっていません。";
    return "";
}

}  // namespace zel
