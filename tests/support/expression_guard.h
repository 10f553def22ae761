// The guard over the figures a chapter works out in its own lines: every
// printed "expression = value" whose expression holds figures, operators
// (+ - * / ^), square roots (SQR) and brackets alone is worked out from the
// page's own text, each figure taken as the range its printed decimals
// round from, and the printed value must be one the expression can give. A
// value that belongs to another line, a sum short of a term or a figure of
// the wrong row reads outside it. A line is the texts of one row of a page, left to right; a
// row that goes on with "+" continues the formula of the row above.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/print_document.h"

namespace zel::test {

namespace expression_guard {

struct Range {
    double lo = 0, hi = 0;
};

// A figure at `at`: digits with commas between groups of three and a
// decimal part; its value and the half unit of its last digit.
inline bool Figure(const std::string& s, std::size_t& at, double& value, double& half) {
    std::size_t i = at;
    std::string digits;
    int decimals = -1;
    while (i < s.size()) {
        const char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
            if (decimals >= 0) ++decimals;
        } else if (c == '.' && decimals < 0 && !digits.empty() && i + 1 < s.size() &&
                   std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
            digits += c;
            decimals = 0;
        } else if (c == ',' && decimals < 0 && !digits.empty() && i + 3 < s.size() &&
                   std::isdigit(static_cast<unsigned char>(s[i + 1])) &&
                   std::isdigit(static_cast<unsigned char>(s[i + 2])) &&
                   std::isdigit(static_cast<unsigned char>(s[i + 3])) &&
                   (i + 4 >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i + 4])))) {
            // a thousands comma
        } else {
            break;
        }
        ++i;
    }
    if (digits.empty()) return false;
    value = std::stod(digits);
    half = 0.5 * std::pow(10.0, -std::max(decimals, 0));
    at = i;
    return true;
}

// Expression := term (("+" | "-") term)*; term := factor (("*" | "/")
// factor)*; factor := figure | "(" expression ")". Ranges all the way.
class Parser {
public:
    explicit Parser(const std::string& s) : s_(s) {}
    // The whole text as one expression with an operator in it.
    std::optional<Range> Whole() {
        std::optional<Range> r = Expression();
        Blanks();
        if (!r || at_ != s_.size() || operators_ == 0) return std::nullopt;
        return r;
    }

private:
    void Blanks() {
        while (at_ < s_.size() && s_[at_] == ' ') ++at_;
    }
    bool Take(char c) {
        Blanks();
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    std::optional<Range> Expression() {
        std::optional<Range> a = Term();
        while (a) {
            if (Take('+')) {
                const std::optional<Range> b = Term();
                if (!b) return std::nullopt;
                a = Range{a->lo + b->lo, a->hi + b->hi};
            } else if (Take('-')) {
                const std::optional<Range> b = Term();
                if (!b) return std::nullopt;
                a = Range{a->lo - b->hi, a->hi - b->lo};
            } else {
                break;
            }
            ++operators_;
        }
        return a;
    }
    std::optional<Range> Term() {
        std::optional<Range> a = Power();
        while (a) {
            const bool times = Take('*');
            if (!times && !Take('/')) break;
            const std::optional<Range> b = Power();
            if (!b) return std::nullopt;
            if (!times && b->lo <= 0 && b->hi >= 0) return std::nullopt;
            const double c[4] = {times ? a->lo * b->lo : a->lo / b->lo,
                                 times ? a->lo * b->hi : a->lo / b->hi,
                                 times ? a->hi * b->lo : a->hi / b->lo,
                                 times ? a->hi * b->hi : a->hi / b->hi};
            a = Range{*std::min_element(c, c + 4), *std::max_element(c, c + 4)};
            ++operators_;
        }
        return a;
    }
    // A factor to a power: the exponent as written (a whole number), the
    // base not below 0.
    std::optional<Range> Power() {
        std::optional<Range> a = Factor();
        if (!a || !Take('^')) return a;
        Blanks();
        double e = 0, half = 0;
        if (!Figure(s_, at_, e, half) || a->lo < 0) return std::nullopt;
        ++operators_;
        return Range{std::pow(a->lo, e), std::pow(a->hi, e)};
    }
    std::optional<Range> Factor() {
        // SQR( ... ): the square root the chapters write so.
        Blanks();
        if (s_.compare(at_, 3, "SQR") == 0) {
            at_ += 3;
            if (!Take('(')) return std::nullopt;
            std::optional<Range> r = Expression();
            if (!r || !Take(')') || r->hi < 0) return std::nullopt;
            ++operators_;
            return Range{std::sqrt(std::max(0.0, r->lo)), std::sqrt(r->hi)};
        }
        if (Take('(')) {
            std::optional<Range> r = Expression();
            if (!r || !Take(')')) return std::nullopt;
            return r;
        }
        Blanks();
        double v = 0, half = 0;
        if (!Figure(s_, at_, v, half)) return std::nullopt;
        return Range{v - half, v + half};
    }

    const std::string& s_;
    std::size_t at_ = 0;
    int operators_ = 0;
};

inline bool ExpressionChar(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ',' || c == '+' ||
           c == '-' || c == '*' || c == '/' || c == '^' || c == '(' || c == ')' || c == ' ';
}

// The rows of a page, top to bottom: its texts at one height joined left to
// right, a blank between two texts.
inline std::vector<std::pair<float, std::string>> Rows(const PrintPage& page) {
    std::vector<const PrintTextItem*> texts;
    for (std::size_t i = 0; i < page.items.size() && i < page.frameFrom; ++i)
        if (const auto* t = std::get_if<PrintTextItem>(&page.items[i]))
            if (!t->bookmark && t->color != kPrintWhite) texts.push_back(t);
    std::stable_sort(texts.begin(), texts.end(), [](const PrintTextItem* a, const PrintTextItem* b) {
        return a->y < b->y - 0.2f || (std::fabs(a->y - b->y) <= 0.2f && a->x < b->x);
    });
    std::vector<std::pair<float, std::string>> rows;
    for (const PrintTextItem* t : texts) {
        if (rows.empty() || std::fabs(rows.back().first - t->y) > 0.2f)
            rows.push_back({t->y, t->text});
        else
            rows.back().second += " " + t->text;
    }
    return rows;
}

// The logical lines of a page: a row whose text begins with "+" goes on
// from the row above.
inline std::vector<std::string> Lines(const PrintPage& page) {
    std::vector<std::string> lines;
    for (const auto& [y, text] : Rows(page)) {
        const std::size_t first = text.find_first_not_of(' ');
        if (first != std::string::npos && text[first] == '+' && !lines.empty())
            lines.back() += " " + text.substr(first);
        else
            lines.push_back(text);
    }
    return lines;
}

// The "expression = value" pieces of a line: how many were worked out, and
// what is wrong with them ("" nothing).
struct LineCheck {
    int checked = 0;
    std::string faults;
};
inline LineCheck CheckLine(const std::string& line) {
    LineCheck out;
    for (std::size_t eq = line.find('='); eq != std::string::npos; eq = line.find('=', eq + 1)) {
        std::size_t from = eq;
        while (from > 0) {
            if (ExpressionChar(line[from - 1]))
                --from;
            else if (from >= 3 && line.compare(from - 3, 3, "SQR") == 0)
                from -= 3;
            else
                break;
        }
        const std::string left = line.substr(from, eq - from);
        // The value: a figure after the sign, a minus in front of it.
        std::size_t at = eq + 1;
        while (at < line.size() && line[at] == ' ') ++at;
        const bool negative = at < line.size() && line[at] == '-';
        if (negative) ++at;
        double v = 0, half = 0;
        if (!Figure(line, at, v, half)) continue;
        if (negative) v = -v;
        // The expression: the longest tail of the left side that is one,
        // starting at a figure or a bracket.
        std::optional<Range> r;
        std::string expression;
        for (std::size_t start = 0; start < left.size() && !r; ++start) {
            const char c = left[start];
            const bool opens = std::isdigit(static_cast<unsigned char>(c)) || c == '(' || c == 'S';
            const bool inFigure =
                start > 0 && (std::isdigit(static_cast<unsigned char>(left[start - 1])) ||
                              left[start - 1] == '.' || left[start - 1] == ',');
            if (!opens || inFigure) continue;
            expression = left.substr(start);
            r = Parser(expression).Whole();
        }
        if (!r) continue;
        ++out.checked;
        const double slack = 1e-9 * std::max(1.0, std::fabs(v));
        if (v + half < r->lo - slack || v - half > r->hi + slack) {
            char buf[96];
            std::snprintf(buf, sizeof buf, " (works out to %.6g .. %.6g)", r->lo, r->hi);
            out.faults += (out.faults.empty() ? "" : "; ") + std::string("\"") + expression + "=" +
                          line.substr(eq + 1, at - eq - 1) + "\"" + buf;
        }
    }
    return out;
}

}  // namespace expression_guard

struct ExpressionReport {
    // One text a faulty line: the document's label, the page (from 1) and
    // the line.
    std::vector<std::string> faults;
    // The pieces worked out, faulty or not.
    std::size_t checked = 0;
};

// Every "expression = value" line on the pages of the chapters whose codes
// are given (a page shared with another chapter is looked at whole).
inline ExpressionReport ExpressionGuardRun(const PrintDocument& doc, const std::string& label,
                                           const std::set<int16_t>& codes) {
    std::set<std::size_t> pages;
    for (const PrintChapterMark& c : doc.chapters)
        if (codes.count(c.code))
            for (int p = c.firstPage; p <= c.lastPage; ++p) pages.insert(static_cast<std::size_t>(p));
    ExpressionReport report;
    for (std::size_t p : pages) {
        if (p >= doc.pages.size()) continue;
        for (const std::string& line : expression_guard::Lines(doc.pages[p])) {
            const expression_guard::LineCheck c = expression_guard::CheckLine(line);
            report.checked += static_cast<std::size_t>(c.checked);
            if (!c.faults.empty())
                report.faults.push_back(label + " p." + std::to_string(p + 1) + ": \"" + line +
                                        "\": " + c.faults);
        }
    }
    return report;
}

}  // namespace zel::test
