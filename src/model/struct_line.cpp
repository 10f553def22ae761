#include "model/struct_line.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "common/numrules.h"

namespace zel {

namespace {

std::string_view Trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

bool Number(std::string_view field, double& v) {
    const std::string t(Trim(field));
    // A number beyond every range is no value, not the 0 Val gives it.
    if (!IsNumeric(t) || !std::isfinite(std::strtod(t.c_str(), nullptr))) return false;
    v = Val(t);
    return true;
}

bool Whole(std::string_view field, int lo, int hi, int16_t& out) {
    double v = 0;
    if (!Number(field, v)) return false;
    const double r = RoundHalfEven(v);
    if (!(r >= lo && r <= hi)) return false;
    out = static_cast<int16_t>(r);
    return true;
}

bool Single(std::string_view field, float& out) {
    double v = 0;
    if (!Number(field, v)) return false;
    try {
        out = CSng(v);
    } catch (const std::overflow_error&) {
        return false;
    }
    return true;
}

}  // namespace

bool StructLineParse(std::string_view value, StructLine& out, std::string* why) {
    std::vector<std::string_view> f;
    for (std::size_t start = 0;;) {
        const auto comma = value.find(',', start);
        f.push_back(value.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
        if (f.size() > 6) break;
    }
    auto fail = [&](const std::string& text) {
        if (why) *why = text;
        return false;
    };
    if (f.size() < 2 || f.size() > 6) return fail("STRUCT の項目の数が 2 から 6 ではありません。");
    StructLine s;
    s.fields = f.size();
    s.houseUse = std::string(f[0]);
    auto field = [&](std::size_t i) { return std::string(Trim(f[i])); };
    if (!Whole(f[1], 1, 3, s.storeys))
        return fail("STRUCT の階数 \"" + field(1) + "\" は 1 から 3 の数値ではありません。");
    if (f.size() > 2 && !Whole(f[2], 0, 2, s.mixStructure))
        return fail("STRUCT の混構造 \"" + field(2) + "\" は 0 から 2 の数値ではありません。");
    if (f.size() > 3 && !Single(f[3], s.module))
        return fail("STRUCT のモジュール \"" + field(3) + "\" は数値ではないか範囲外です。");
    // In metres or millimetres; 0 is a module not set, which the axes tell.
    if (f.size() > 3 && !(s.module >= 0 && s.module <= 10000))
        return fail("STRUCT のモジュール \"" + field(3) + "\" は 0 から 10000 の数値ではありません。");
    if (f.size() > 4 && !Single(f[4], s.groundHeight))
        return fail("STRUCT の GL \"" + field(4) + "\" は数値ではないか範囲外です。");
    if (f.size() > 5 && !Whole(f[5], -32768, 32767, s.taika))
        return fail("STRUCT の耐火 \"" + field(5) + "\" は数値ではないか範囲外です。");
    out = s;
    return true;
}

}  // namespace zel
