// The four-division results of the report: the strip texts in their report
// form and the cut positions and extents for the plan figures.
#include <algorithm>
#include <string>

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "model/wooddata.h"
#include "project/project_data.h"
#include "walls/quater_strip.h"
#include "walls/vqejiku.h"
#include "walls/wall_format.h"

namespace zel {

namespace {

using namespace walltext;

// Without the blanks and line breaks at either end.
std::string TrimLines(const std::string& t) {
    // A text of nothing but blanks and breaks gives "", so the search from the end has a character
    // to find.
    const size_t a = t.find_first_not_of(" \r\n");
    if (a == std::string::npos) return "";
    return t.substr(a, t.find_last_not_of(" \r\n") - a + 1);
}

std::string TrimRight(const std::string& t) {
    const size_t b = t.find_last_not_of(' ');
    return b == std::string::npos ? "" : t.substr(0, b + 1);
}

// Every line after the first indented, trailing blanks cut.
std::string IndentFollowing(const std::string& text, int indent) {
    std::string out;
    size_t start = 0;
    bool firstLine = true;
    for (;;) {
        const size_t end = text.find(kCrLf, start);
        const std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // An empty following line stays empty, as TrimRight takes the added indent away again; the
        // first line keeps its own trailing blanks.
        out += firstLine ? line : kCrLf + TrimRight(Blanks(indent) + line);
        firstLine = false;
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return out;
}

// The part before the first occurrence of the mark and the part after it.
void SplitAt(const std::string& text, const std::string& mark, std::string& before,
             std::string& after) {
    // Without the mark the whole text goes to before. The text must not be the same string as
    // before, which is written first while after is still to be cut from the text.
    const size_t at = text.find(mark);
    if (at == std::string::npos) {
        before = text;
        after.clear();
        return;
    }
    before = text.substr(0, at);
    after = text.substr(at + mark.size());
}

}  // namespace

// Takes the strip text apart at its heading words and puts it together again with one heading per
// block. If a heading word is missing, what follows stays in the part before it and the later
// parts come out empty.
std::string VQEJiku::QuaterTextFormat(const std::string& text) {
    if (text.empty()) return "ゾーン面積";
    const std::string t = ReplaceAll(text, "ゾーン面積", "");
    std::string area, rest, exist, rest2, required, ratio;
    SplitAt(t, "存在壁量", area, rest);
    rest = ReplaceAll(rest, "存在壁量", "");
    SplitAt(rest, "必要壁量", exist, rest2);
    SplitAt(rest2, "壁量充足率", required, ratio);

    // Wrapping can leave a blank in front of a break, which is cut here. The indent applies only
    // once the text has more than one line.
    area = ReplaceAll(LineWrapText(TrimLines(area), 90), " \r\n", kCrLf);
    if (area.find(kCrLf) != std::string::npos) area = IndentFollowing(area, 12);
    exist = LineWrapText(TrimLines(exist), 90);
    if (exist.find(kCrLf) != std::string::npos) exist = IndentFollowing(exist, 10);
    required = LineWrapText(TrimLines(required), 90);
    ratio = LineWrapText(TrimLines(ratio), 90);
    return std::string("ゾーン面積") + "  " + area + kCrLf + "存在壁量　" + "  " + exist + kCrLf +
           "必要壁量　" + "  " + required + kCrLf + "壁量充足率" + "  " + ratio;
}

// Refills the results from the top storey down. The first storey without an X result (direction 2)
// ends the loop, so that storey and those below keep the empty texts and zeros set here.
void VQEJiku::KaberituCalc() {
    quater_ = {};
    ReiJisin46();
    // The ratio part of a wall-ratio text: what follows its first blank.
    auto ratioPart = [](const std::string& t) {
        const size_t at = t.find(' ');
        return at == std::string::npos ? std::string() : TrimBlanks(t.substr(at));
    };
    auto check = [&](int16_t s, int16_t d, std::string& out) {
        std::string t1, t2, rt;
        QuaterResult res;
        const float R = QuaterZoneCalc(s, d, t1, t2, rt, &res);
        // Leaves before anything is stored. A zero in direction 1 does not stop the storey: its
        // figures and text are still kept.
        if (R == 0 && d == 2) return false;
        const size_t di = static_cast<size_t>(d), si = static_cast<size_t>(s);
        // Slot 0 is a filler, so that QuaterPos and QuaterMinMax can count from 1.
        quater_.cuts[di][si] = {0, res.cut1, res.cut2};
        quater_.extent[di][si] = {0, res.minimum, res.maximum};
        // t1 is the lower or left strip and t2 the upper or right one; the report names the upper
        // or left strip first.
        const std::string& upperOrLeft = d == 2 ? t2 : t1;
        const std::string& lowerOrRight = d == 2 ? t1 : t2;
        out = std::string(d == 2 ? "上ゾーン" : "左ゾーン") + kCrLf +
              QuaterTextFormat(upperOrLeft) + kCrLf + kCrLf + (d == 2 ? "下ゾーン" : "右ゾーン") +
              kCrLf + QuaterTextFormat(lowerOrRight) + kCrLf + kCrLf + "壁率比　　　" +
              ratioPart(rt);
        return true;
    };
    for (int16_t s = TopStoreyOfGroup(); s >= FirstStorey(); --s) {
        const size_t si = static_cast<size_t>(s);
        if (!check(s, 2, quater_.texts[2][si])) break;
        check(s, 1, quater_.texts[1][si]);
    }
}

// Hands out a copy of what the last KaberituCalc stored; it calculates nothing itself.
int16_t VQEJiku::KaberituAns(QuaterTexts& texts) const {
    texts = quater_.texts;
    return 1;
}

// Index 1 is the first cut and 2 the second. Arguments out of range give 0, the same value as a
// storey without a result.
float VQEJiku::QuaterPos(int16_t storey, int16_t direction, int16_t index) const {
    if (storey < 1 || storey > kWallStoreys || direction < 1 || direction > 2 || index < 1 ||
        index > 2)
        return 0;
    return quater_.cuts[static_cast<size_t>(direction)][static_cast<size_t>(storey)]
                       [static_cast<size_t>(index)];
}

// Index 1 is the minimum and 2 the maximum of the extent, with the same ranges and the same 0 as
// QuaterPos.
float VQEJiku::QuaterMinMax(int16_t storey, int16_t direction, int16_t index) const {
    if (storey < 1 || storey > kWallStoreys || direction < 1 || direction > 2 || index < 1 ||
        index > 2)
        return 0;
    return quater_.extent[static_cast<size_t>(direction)][static_cast<size_t>(storey)]
                         [static_cast<size_t>(index)];
}

}  // namespace zel
