// The bearing-wall specification table that heads the wall chapters: the
// key to the brace and board codes, the notes on diagonal and inclined
// walls, and one row per specification.
#include <string>

#include "loads/derived_values.h"
#include "platform/encoding.h"
#include "print/chapter_job.h"
#include "walls/vqejiku.h"

namespace zel {

const std::array<const char*, 12> kBraceClassLegend = {
    "    筋かい等の区分               筋かい              ﾎﾞｰﾄﾞ類",
    "",
    "       0 :   以下でないもの        1 : 片筋かい          0 : ﾎﾞｰﾄﾞ類なし",
    "       1 :   15x90の筋かい         2 : たすき掛け        1 : 木ずり以外のﾎﾞｰﾄﾞ類",
    "       2 :   30x90の筋かい                               2 : 木ずり",
    "       3 :   45x90の筋かい                                  内外を2桁で示す",
    "       4 :   90x90の筋かい",
    "       5 :   鉄筋の筋かい",
    "       6 :   土壁",
    "       7 :   面格子壁",
    "       8 :   落とし込み板壁",
    "",
};

namespace {

std::string TrimBlanks(const std::string& text) {
    const size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return text.substr(a, text.find_last_not_of(' ') - a + 1);
}

// The text from its second character on (the first is the indentation
// blank of the caller's numbering).
std::string FromSecondChar(const std::string& text) {
    return text.empty() ? text : text.substr(Utf8CharLen(text, 0));
}

}  // namespace

int16_t VQEJiku::PrintWallSpecTable(const std::string& heading, const std::string& subHeading,
                                    int16_t outType, int16_t usedOnly) {
    if (!ChapterEngine) return 0;
    VqPrint& p = ChapterEngine();
    p.SetFontSize(9);
    // The table wants the lower half of a page at least.
    if (p.CurrentMaxY() > 120)
        p.EndPage();
    else if (p.CurrentMaxY() > 0)
        p.SetCurrentY(p.CurrentMaxY() + 10);
    if (!heading.empty()) {
        const std::string h = TrimBlanks(heading);
        p.PageMarker(h, p.CurrentY(), -1);
        p.OutOneLine(0, p.CurrentY(), h);
        p.OneLinePrint("");
    }
    if (!subHeading.empty()) {
        const std::string sub = FromSecondChar(subHeading);
        p.PageMarker(sub, p.CurrentY(), -1);
        p.OneLinePrint(sub);
        p.OneLinePrint("");
    }
    // The legend's header over its rows.
    p.BlockStart(p.PrintY(), p.PrintY() + 2 * p.CRheight());
    for (const char* line : kBraceClassLegend) p.OneLinePrint(line);
    if (NaNaMeEwallFind() != 0)
        p.OneLinePrint(
            "    斜め耐力壁(平面)は X方向はcosθ^2 Y方向はsinθ^2を乗じ、壁中心を剛性中心とする");
    if (KeisyaEwallFind() != 0) {
        p.OneLinePrint("    傾斜軸組は sinθ を考慮した係数を乗じる  柱頭移動量を( )に示す");
        p.OneLinePrint("    傾斜角度が60度未満の耐力壁は 打ち消し線表示する");
    }
    p.OneLinePrint("");
    p.OneLinePrint("耐力壁の仕様");
    p.OneLinePrint("");
    if (outType != 1 && outType != 3) {
        p.OneLinePrint(
            "       区分は「筋かい等の区分」を示し( )内は片筋かい又はたすき掛けの別を示す。"
            "倍率は引張(圧縮)を示す。");
        p.OneLinePrint("");
        p.OneLinePrint("");
    }
    // The heading over the columns of the rows below, however wide the
    // names make them.
    p.BlockStart(p.PrintY(), p.PrintY() + 2 * p.CRheight());
    p.OneLinePrint(SujikaiHeading(outType));
    p.OneLinePrint("");
    for (int16_t n = 1; n <= BraceCount(); ++n) {
        if (usedOnly != 0 && SiyouUse(n) != n) continue;
        p.OutPutBox(0, p.CurrentY(), SujikaiSiyou(outType, n));
    }
    p.SetCurrentY(p.CurrentY() + 5);
    // The page count, not the pages finished: a table on the first page of
    // its job is one page, not nothing.
    return static_cast<int16_t>(p.pageCount());
}

}  // namespace zel
