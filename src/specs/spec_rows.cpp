// Bearing-wall specification rows of fixed columns, the bearing-wall list
// printout and the questions whether specifications are used in the plan.
#include <algorithm>
#include <string>
#include <vector>

#include "common/vqmylib_text.h"
#include "model/member_lookup.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "print/chapter_job.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

// The short name as the row shows it: its first 8 characters.
std::string ShortName(const std::string& text) {
    std::size_t end = 0, count = 0;
    while (end < text.size() && count < 8) {
        end += Utf8CharLen(text, end);
        ++count;
    }
    return text.substr(0, end);
}

// A text padded with blanks to `width` columns (a full-width character
// takes two).
std::string PadColumns(const std::string& text, int width) {
    return text + std::string(static_cast<std::size_t>(std::max(0, width - VQmyLib::LenA(text))), ' ');
}

std::string Multiplier(float value) { return VQmyLib::ValFormat(value, "0.0", 0, 0); }

// The row's own lines of a spec text: every line of the text cut into pieces
// of at most `bytes` CP932 bytes.
std::vector<std::string> SpecPieces(const std::string& spec, int bytes) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= spec.size()) {
        const std::size_t p = spec.find("\r\n", start);
        std::string line =
            spec.substr(start, p == std::string::npos ? std::string::npos : p - start);
        do {
            pieces.push_back(VQmyLib::StrLenSetEx(line, bytes));
        } while (!line.empty());
        if (p == std::string::npos) break;
        start = p + 2;
    }
    return pieces;
}

bool WideRow(int16_t outType) {
    return outType == 2 || outType == 4 || outType == -2 || outType == -4;
}

}  // namespace

int VQEJiku::SujikaiNameWidth() {
    // Eight columns, as long as every name leaves a blank before the
    // multiplier; a wider name widens the column of every row.
    int width = 8;
    for (int16_t i = 1; i <= BraceCount(); ++i)
        width = std::max(width, VQmyLib::LenA(ShortName(BraceName(i))) + 1);
    return width;
}

std::string VQEJiku::SujikaiHeading(int16_t outType) {
    // The multiplier's heading starts two columns before the multiplier.
    const std::string name = PadColumns("略称", SujikaiNameWidth() - 2);
    return WideRow(outType) ? name + "基本倍率  区分  ﾎﾞｰﾄﾞ類    倍率    仕様"
                            : name + "壁倍率  区分  ﾎﾞｰﾄﾞ類  仕様";
}

std::string VQEJiku::SujikaiSiyou(int16_t outType, int16_t braceNo) {
    const bool wide = WideRow(outType);
    const int nameWidth = SujikaiNameWidth();
    std::string row = PadColumns(ShortName(BraceName(braceNo)), nameWidth);
    row += (wide ? "  " : "") + Multiplier(BraceValue(braceNo)) + "  ";
    const int16_t kubun = BraceKubun(braceNo);
    row += "  " + std::to_string(kubun);
    if (kubun >= kBrace15x90 && kubun <= kBrace90x90)
        row += BraceHoukou(braceNo) == kHoukouCrossed ? "(2) " : "(1) ";
    else
        row += "    ";
    row += "  " + VQmyLib::ChrFormat(std::to_string(BraceBoard(braceNo)), 2, 2) + "     ";
    if (wide)
        row += Multiplier(EwallBairituGet(braceNo, 1, 0, 0)) + "(" +
               Multiplier(EwallBairituGet(braceNo, 2, 0, 0)) + ")  ";
    const std::string indent(static_cast<std::size_t>(nameWidth + (wide ? 33 : 21)), ' ');
    const std::vector<std::string> pieces = SpecPieces(BraceSiyou(braceNo), wide ? 68 : 79);
    for (std::size_t k = 0; k < pieces.size(); ++k)
        row += (k ? kCrLf + indent : std::string()) + pieces[k];
    return row;
}

int32_t VQEJiku::SujikaiPrintOut(int16_t, intptr_t, int16_t outType, int16_t) {
    VqPrint& p = ChapterEngine();
    p.SetFontSize(9);
    p.OneLinePrint("");
    // The legend's header over its rows.
    p.BlockStart(p.PrintY(), p.PrintY() + 2 * p.CRheight());
    for (const char* line : kBraceClassLegend) p.OneLinePrint(line);
    for (const char* line : {
             "    斜め耐力壁(平面)は X方向はcosθ^2 Y方向はsinθ^2を乗じ、壁中心を剛性中心とする",
             "    傾斜軸組は sinθ を乗じる  柱頭移動量を( )に示す",
             "",
             "耐力壁の仕様",
             "",
         })
        p.OneLinePrint(line);
    if (WideRow(outType)) {
        p.OneLinePrint(
            "       区分は「筋かい等の区分」を示し( )内は片筋かい又はたすき掛けの別を示す。"
            "倍率は引張(圧縮)を示す。");
        p.OneLinePrint("");
        p.OneLinePrint("");
    }
    p.BlockStart(p.PrintY(), p.PrintY() + 2 * p.CRheight());
    p.OneLinePrint(SujikaiHeading(outType));
    p.OneLinePrint("");
    for (int16_t i = 1; i <= BraceCount(); ++i)
        p.OutPutBox(0, p.CurrentY(), SujikaiSiyou(outType, i));
    p.SetCurrentY(p.CurrentY() + 5);
    return p.pageCount();
}

int16_t VQEJiku::SiyouUse(int16_t no) const {
    return no != 0 && EwallSiyouInUse(no) == no ? no : int16_t{0};
}

int16_t VQEJiku::HinSiyouUse(int16_t no) {
    if (CalcKEwall() == 0 && HinBraceWH(no) > 0) return 0;
    return no != 0 && SiyouInUse(kind::kPEwall, no) == no ? no : int16_t{0};
}

int16_t VQEJiku::ExistK120() {
    for (int16_t i = 1; i <= BraceCount(); ++i) {
        if (SiyouUse(i) == 0) continue;
        const int16_t board = BraceBoard(i);
        if (BraceKubun(i) > kBraceSteelBar || board == 2 || board == 20 || board == 22) return 1;
    }
    return 0;
}

}  // namespace zel
