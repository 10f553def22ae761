#include "specs/spec_entries.h"

#include "common/numrules.h"
#include "common/vqmylib_text.h"

namespace zel {

std::vector<std::string> BraceCells(const BraceEntryFields& f) {
    const double boards = Val(f.board1) * 10 + Val(f.board0);
    return {f.mark, f.value, f.kubun, f.houkou, ShortestTextD(boards), f.siyou};
}

std::string BraceEntryRefusal(const BraceEntryFields& f) {
    if (f.mark.empty()) return "略称は省略できません。";
    if (Val(f.value) <= 0) return "壁倍率が不適当です。";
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

}  // namespace zel
