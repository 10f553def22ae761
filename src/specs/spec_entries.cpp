/*
 * Turns the typed fields of a wall entry into row cells and checks them as text, answering with
 * the first failure's message or an empty string.
 */
#include "specs/spec_entries.h"

#include "common/numrules.h"
#include "common/vqmylib_text.h"

namespace zel {

std::vector<std::string> BraceCells(const BraceEntryFields& f) {
    // The inside code takes the tens and the outside code the units: board1 "3" with board0 "2"
    // gives 32.
    const double boards = Val(f.board1) * 10 + Val(f.board0);
    return {f.mark, f.value, f.kubun, f.houkou, ShortestTextD(boards), f.siyou};
}

std::string BraceEntryRefusal(const BraceEntryFields& f) {
    if (f.mark.empty()) return "略称は省略できません。";
    if (Val(f.value) <= 0) return "壁倍率が不適当です。";
    // Codes are tested for presence only, so "0" passes.
    if (f.kubun.empty()) return "筋かい等区分が不適当です。";
    if (f.houkou.empty()) return "筋かい方向が不適当です。";
    if (f.board0.empty() || f.board1.empty()) return "ﾎﾞｰﾄﾞ類が不適当です。";
    if (f.siyou.empty()) return "仕様が不適当です。";
    return "";
}

bool BraceValueAccepted(const std::string& text) {
    const double v = Val(text);
    return v > 0 && v <= 7;
}

bool BraceMarkAccepted(const std::string& text) { return VQmyLib::LenA(text) < 5; }

std::vector<std::string> HinBraceCells(const HinBraceEntryFields& f) {
    return {f.mark, f.value, f.kubun, f.siyou, f.wh, f.bh, f.oh};
}

std::string HinBraceEntryRefusal(const HinBraceEntryFields& f) {
    if (f.mark.empty()) return "略称は省略できません。";
    if (Val(f.value) <= 0) return "壁倍率が不適当です。";
    if (f.siyou.empty()) return "仕様が不適当です。";
    // Rounding comes before the range test: 4.5 becomes 4 and passes, 4.6 becomes 5 and is
    // refused.
    const double kubun = RoundHalfEven(Val(f.kubun));
    if (kubun < 0 || kubun > 4) return "区分は 0 から 4 です。";
    return "";
}

std::string HinBraceHeightRefusal(const std::string& bh, const std::string& oh) {
    const double b = Val(bh);
    const double o = Val(oh);
    // Refuses one height without the other; two omitted heights also skip the order test below.
    if ((o > 0) != (b > 0))
        return "横架材内法高さが省略値でないとき、または下地高さが省略値でないときは\r\n"
               "横架材内法高さ、下地高さとも設定ください。";
    if (o > 0 && b > 0 && o < b) return "横架材内法高さ>=下地高さとなるようにしてください";
    return "";
}

}  // namespace zel
