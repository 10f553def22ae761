/*
 * Computes the allowable loads of one beam width over a range of spans and lays them out as
 * fixed-pitch text, and reads a short memo back out of such a text. CalGerd drives the writing:
 * BeamTableLines parses the dialog's strings, turns the strengths into allowable stresses and
 * prints what BeamSectionOf and BeamAllowableLoads give, and the joined lines go to the file
 * library in one call. The memo functions find species and width by the wording of the heading
 * lines, so both sides must change together. No state is kept between calls.
 */
#include "members/beam_table.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "common/numrules.h"
#include "common/vqmylib_files.h"
#include "project/project_file.h"

namespace zel {

namespace {

const char* const kCrLf = "\r\n";
const char* const kIndent6 = "　　　　　　";
const char* const kIndent13 = "　　　　　　　　　　　　　";
constexpr int kLastDepth = static_cast<int>(kBeamTableDepths.size()) - 1;

// Widths count bytes, which match print columns for the ASCII figures passed in; the Japanese row
// labels are joined on outside this function.
std::string RightAligned(const std::string& text, size_t width) {
    if (text.size() >= width) return text.substr(0, width);
    return std::string(width - text.size(), ' ') + text;
}

float ValF(const std::string& text) { return static_cast<float>(Val(text)); }

// The line of a text that begins at `at`, which moves past it; the text is
// never copied, so that a long file is read in linear time.
std::string LineTake(const std::string& text, size_t& at) {
    // A last line without a line feed ends at the text's size, and `at` then lands one past the
    // end. Callers must test `at` against the size before the next call, since substr throws on a
    // start beyond the end.
    const size_t end = std::min(text.find('\n', at), text.size());
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// Position of "Fb" in any letter case.
size_t FindFb(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if ((text[i] == 'F' || text[i] == 'f') && (text[i + 1] == 'B' || text[i + 1] == 'b'))
            return i;
    return std::string::npos;
}

}  // namespace

float BeamAllowableStress(float strength) {
    // Worked in double before the rounding: a strength of 2000 gives 733.33 and so 733, and 2220
    // gives 814.
    return static_cast<float>(RoundHalfEven(static_cast<double>(strength) * 1.1 / 3));
}

BeamSection BeamSectionOf(float width, float depth) {
    BeamSection s;
    // The divisors join the section formula to the change from mm to cm: bd²/6 with 10³ is 6000,
    // bd³/12 with 10⁴ is 120000. For 105 x 210: A = 220.5, Z = 771.75, I = 8103.375.
    s.a = width * depth / 100;
    s.z = width * depth * depth / 6000;
    s.i = width * depth * depth * depth / 120000;
    return s;
}

std::array<float, 3> BeamAllowableLoads(BeamLoadCase c, const BeamSection& s, float span, float fb,
                                        float fs, float e) {
    const double l = span;
    const double z = s.z;
    const double a = s.a;
    const double ei = static_cast<double>(e) * s.i;
    const double b = fb;
    const double v = fs;
    double r[3] = {0, 0, 0};
    switch (c) {
        case BeamLoadCase::kUniform:
            // From M = wl²/8, Q = wl/2 with shear stress 1.5Q/A, and deflection 5wl⁴/384EI = 1 cm,
            // each solved for w; the extra factor 100 turns N/cm into N/m. With Z = 771.75, fb =
            // 814 and l = 182 the bending load is 15172.
            r[0] = 800 * b * z / (l * l);
            r[1] = 200 * v * a / (1.5 * l);
            r[2] = 38400 * ei / (5 * l * l * l * l);
            break;
        case BeamLoadCase::kCentre:
            r[0] = 4 * b * z / l;
            r[1] = 2 * v * a / 1.5;
            r[2] = 48 * ei / (l * l * l);
            break;
        case BeamLoadCase::kThird:
            // One load at a third of the span, not a pair: M = 2Pl/9 gives 4.5, and the larger
            // reaction 2P/3 times 1.5 cancels to v·a. The roots come from the largest deflection,
            // which lies off the load point.
            r[0] = 4.5 * b * z / l;
            r[1] = v * a;
            r[2] = 729 * std::sqrt(3.0) * ei / (8 * std::sqrt(8.0) * l * l * l);
            break;
        case BeamLoadCase::kQuarter:
            // The same for one load at a quarter point: M = 3Pl/16 and the larger reaction is
            // 3P/4, so the shear divisor is 1.5 x 3 / 4 = 4.5 / 4.
            r[0] = 16 * b * z / (3 * l);
            r[1] = 4 * v * a / 4.5;
            r[2] = 2304 * std::sqrt(3.0) * ei / (15 * std::sqrt(15.0) * l * l * l);
            break;
    }
    return {static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2])};
}

int BeamTableFirstDepth(const std::string& width) {
    for (size_t i = 0; i < kBeamTableDepths.size(); ++i)
        if (width == kBeamTableDepths[i]) return static_cast<int>(i);
    return -1;
}

// Cutting the fraction keeps the printed load from exceeding the computed one: 15172.2 in a field
// of 10 prints as "    15,172".
std::string BeamTableField(float value, size_t width) {
    // The integer part only; "###,###" prints zero as nothing.
    return RightAligned(FormatNumber(std::trunc(static_cast<double>(value)), "###,###"), width);
}

std::vector<std::string> BeamTableSectionHeader(float width, int first, int last) {
    std::string depths = "梁せい";
    std::string areas = "A(cm^2)";
    std::string moduli = "Z(cm^3)";
    std::string inertias = "I(cm^4)";
    for (int k = first; k <= last; ++k) {
        const char* d = kBeamTableDepths[static_cast<size_t>(k)];
        const BeamSection s = BeamSectionOf(width, ValF(d));
        // The first column is narrower to make up for the row label. "A(cm^2)" is 7 wide and 7 + 8
        // = 15, the same as the 5 characters of span plus a field of 10 in the load rows; the
        // depth label prints 6 wide and takes 9.
        const size_t w = k == first ? 8 : 10;
        depths += RightAligned(d, k == first ? 9 : 10);
        areas += RightAligned(FormatNumber(s.a, "###,###"), w);
        moduli += RightAligned(FormatNumber(s.z, "###,###"), w);
        inertias += RightAligned(FormatNumber(s.i, "###,###"), w);
    }
    return {depths, areas, moduli, inertias, ""};
}

std::vector<std::string> BeamTableLines(const BeamTableInput& in) {
    const int first = BeamTableFirstDepth(in.width);
    if (first < 0) return {};
    const float width = ValF(in.width);
    // Metres to centimetres, the unit BeamAllowableLoads expects for the span.
    const float m = ValF(in.module) * 100;
    const float fb = BeamAllowableStress(ValF(in.fb));
    const float fs = BeamAllowableStress(ValF(in.fs));
    const float e = ValF(in.young);
    std::vector<std::string> out;
    out.push_back("梁の許容荷重表    ( ﾓｼﾞｭｰﾙ  " + in.module + "   梁巾 = " + in.width + " )");
    out.push_back("");
    out.push_back(std::string(kIndent6) + "使用材料  " + in.species + "   Fb = " +
                  FormatNumber(fb, "0") + " " + " N/cm^2" + "   Fs = " + FormatNumber(fs, "0") +
                  " " + " N/cm^2" + "   E = " + FormatNumber(e, "#,###") + " " + " N/cm^2");
    out.push_back(std::string(kIndent6) +
                  "部材 ｽﾊﾟﾝ毎に 上段より(断面積A・断面係数Z・断面2次ﾓｰﾒﾝﾄI "
                  "とも低減をしない荷重で示す)");
    const std::string units = std::string(" N/m") + "  " + " N" + " )";
    out.push_back(std::string(kIndent13) + "最大曲げﾓｰﾒﾝﾄに対する許容荷重 ( " + units);
    out.push_back(std::string(kIndent13) + "最大せん断力 に対する許容荷重 [1/1.5]  ( " + units);
    out.push_back(std::string(kIndent13) + "最大たわみ 1cm を生じさせる荷重 ( " + units);
    out.push_back("");

    struct CaseHead {
        BeamLoadCase c;
        const char* title;
        std::vector<const char*> before;  // lines before the title
        int blanksAfter;
    };
    // The form feed before the third case starts a new page, so two cases stand on each. The blank
    // lines are part of the fixed layout.
    const CaseHead cases[] = {
        {BeamLoadCase::kUniform, "等分布荷重", {}, 1},
        {BeamLoadCase::kCentre, "中央集中荷重", {""}, 1},
        {BeamLoadCase::kThird, "１／３点集中荷重", {"\f", ""}, 1},
        {BeamLoadCase::kQuarter, "１／４点集中荷重", {"", "", "", ""}, 3},
    };
    for (const CaseHead& h : cases) {
        for (const char* b : h.before) out.push_back(b);
        out.push_back(h.title);
        for (int k = 0; k < h.blanksAfter; ++k) out.push_back("");
        for (std::string& line : BeamTableSectionHeader(width, first, kLastDepth))
            out.push_back(std::move(line));
        // Counting half modules in integers keeps the steps exact: 2 to 12 gives 1.0 to 6.0
        // modules, which for 0.910 m is 91 to 546 cm, eleven spans of three rows.
        for (int half = 2; half <= 12; ++half) {
            const float u = static_cast<float>(half) / 2;
            const float span = u * m;
            // The span is printed on the bending row; the five blanks on the shear and deflection
            // rows stand in for its width so that the columns line up.
            std::array<std::string, 3> rows = {FormatNumber(span / 100, "0.000"), "     ", "     "};
            for (int k = first; k <= kLastDepth; ++k) {
                const BeamSection s =
                    BeamSectionOf(width, ValF(kBeamTableDepths[static_cast<size_t>(k)]));
                const auto loads = BeamAllowableLoads(h.c, s, span, fb, fs, e);
                for (size_t r = 0; r < 3; ++r) rows[r] += BeamTableField(loads[r], 10);
            }
            for (std::string& r : rows) out.push_back(std::move(r));
        }
    }
    return out;
}

std::string TableFileMemoOf(const std::string& text) {
    size_t at = 0;
    const std::string first = LineTake(text, at);
    const size_t open = first.find('(');
    std::string memo = open == std::string::npos ? first : first.substr(open + 1);
    std::erase(memo, ')');
    memo = TrimText(memo);
    while (at < text.size()) {
        const std::string line = LineTake(text, at);
        // The species stands between this word and "Fb"; without "Fb" the rest of the line is
        // taken. When the title already gave the width the search ends here, otherwise it goes on
        // to a line with "*", whose text before the star is taken as the width.
        if (const size_t p = line.find("材料"); p != std::string::npos) {
            const std::string after = line.substr(p + std::string("材料").size());
            memo = TrimText(after.substr(0, FindFb(after))) + " : " + memo;
            if (memo.find("梁巾") != std::string::npos) break;
        }
        if (const size_t star = line.find('*'); star != std::string::npos) {
            memo += "  梁巾 = " + TrimText(line.substr(0, star));
            break;
        }
    }
    return memo;
}

std::string TableFileMemo(const std::string& path) {
    std::error_code ec;
    // The error_code form makes a path that cannot be queried count as no file instead of
    // throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return "";
    return TableFileMemoOf(VQmyLib::TexTFileRead(path));
}

std::string BeamTableMissingInputs(const BeamTableInput& in) {
    const std::pair<const std::string*, const char*> boxes[] = {
        {&in.module, "ﾓｼﾞｭｰﾙを設定してください"},   {&in.species, "材種を設定してください"},
        {&in.fb, "Fbを設定してください"},           {&in.fs, "Fsを設定してください"},
        {&in.young, "Young係数を設定してください"}, {&in.width, "部材巾を設定してください"},
    };
    std::string out;
    // Tests for empty text and nothing more; a width outside the standard depths is refused later,
    // in CalGerd.
    for (const auto& [text, refusal] : boxes)
        if (text->empty()) out += std::string(refusal) + kCrLf;
    return out;
}

std::string BeamTableFileName(const std::string& name) {
    return name.substr(0, name.find('.')) + ".vqg";
}

bool CalGerd(const BeamTableInput& in, const std::string& path, std::string& error) {
    const std::vector<std::string> lines = BeamTableLines(in);
    if (lines.empty()) {
        error = "部材巾 " + in.width + " は梁せいの一覧にありません。";
        return false;
    }
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += kCrLf;
        text += lines[i];
        // The printer refuses a longer line: such a table is not written.
        if (lines[i].size() > kMaxBeamTableLine) {
            error = "入力値の桁数が多すぎるため、梁許容荷重表を作成できません。";
            return false;
        }
    }
    try {
        VQmyLib::TextFileSave(path, text);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace zel
