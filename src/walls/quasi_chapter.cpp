// The quasi-wall specification chapter: the legend of the wall symbols of
// the plan figures and the table of every quasi-wall specification with its
// heights and, storey by storey, the multiplier it gives.
#include <cstdlib>
#include <string>

#include "common/apptype.h"
#include "common/vqmylib_text.h"
#include "model/wooddata.h"
#include "print/chapter_job.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

std::string Left(const std::string& text, int width) { return VQmyLib::ChrFormat(text, width, 0); }
std::string Right(const std::string& text, int width) { return VQmyLib::ChrFormat(text, width, 2); }
std::string Num(float value, const char* pattern, int width) {
    return VQmyLib::ValFormat(value, pattern, width, 2);
}

}  // namespace

// Without a hook, or with an empty name from it, the sentence stands alone and no bracketed
// reference follows.
std::string VQEJiku::Rei46WallLegend() {
    // 11: the list code of the bearing-wall layout chapter. The reference
    // names it as the report being printed numbers it, or is left out.
    const std::string ref = ChapterReferenceHook ? ChapterReferenceHook(11) : std::string();
    return "令46の耐力壁を示す。" + (ref.empty() ? std::string() : "　「" + ref + "」参照");
}

// Draws the legend at the current position and leaves the current Y below it, where
// PEwallValuePrint places the table. Space is tested only once, here; the later steps of 8, 10 and
// 20 run on unchecked, so the 50 has to cover the longest variant.
void VQEJiku::EwallZuLegend(VqPrint& p) {
    float y = p.CurrentY();
    if (y + 50 > p.PrintAreaY()) {
        p.EndPage();
        y = 0;
    }
    // Half the text height: the symbols stand on the middle of their line.
    const auto middle = [&p] { return p.CurrentY() - p.FontSize() * 25.4f / 72 / 2; };
    p.OutOneLine(40, y, Rei46WallLegend());
    p.SetPen(1);
    float y1 = middle();
    p.VqCircle(20, y1, 1, 0);
    p.VqCircle(30, y1, 1, 0);
    p.AlignPrint("記号", 20, y1 - 5, 30, y1 - 1, 7);
    p.SetPen(4);
    p.ArrowLine(21, y1, 29, y1, 1, 1, 1);

    y1 += 8;
    p.OutOneLine(40, y1, "準耐力壁(腰・垂壁)を示す。　打ち消し線表示は、無効軸組を示す。");
    // The middle is taken from the current Y, so it has to be asked again after each printed line;
    // the y1 before this call is where that line was placed.
    y1 = middle();
    p.SetPen(1);
    p.VqCircle(20, y1, 1, 0);
    p.VqCircle(30, y1, 1, 0);
    p.SetPen(4);
    p.DashLine(21, y1 - 0.5f, 29, y1 - 0.5f);
    p.DashLine(21, y1 + 0.5f, 29, y1 + 0.5f);
    p.BoxPrint("記号", 20, y1 - 1.5f, 30, y1 - 1.5f, 7, kPrintWhite);
    p.BoxPrint("記号", 20, y1 + 2.5f, 30, y1 + 2.5f, 1, kPrintWhite);
    p.SetPen(1);

    // Only application type 3 goes on to the key of the wall-line kinds.
    if (CurrentAppType != 3) {
        p.SetCurrentY(y1 + 5);
        return;
    }
    y1 += 10;
    p.OutOneLine(20, y1, "耐力壁線の種別");
    static constexpr const char* kKinds[] = {
        "　耐力壁線でない",
        "　最外周壁線で、2の条件を満たさないもの",
        "　性能表示で定める存在壁量が、その壁線の長さ×0.6または400cmの大きい数値以上あるもの",
        "　最外周壁線で、2の条件を満たすもの",
    };
    // The number printed is also the code handed to EWallLineKindMark, so kKinds has to stay in
    // the order of those codes.
    for (int16_t k = 0; k < 4; ++k)
        p.OutOneLine(20, y1 + 5 + 4 * k,
                     std::to_string(k) + " : " + EWallLineKindMark(k) + kKinds[k]);
    p.SetCurrentY(y1 + 20);
}

// The sign of mode picks the rows and its size the contents. Above 0 only specifications in use
// are listed; 1 and -1 evaluate every wooden storey, other values print the stored heights with
// question marks. So -1 evaluates all specifications, and 2 lists the used ones unevaluated.
std::string VQEJiku::PEwallValueOut(int16_t mode) {
    std::string out = "準耐力壁(腰・垂壁)の仕様と有効壁倍率の算定";
    out += kCrLf;
    out += kCrLf;
    out += Left("記号", 10) + Left("面材の種類", 25) + Left("基準倍率", 10) + Left("開口高さ", 10) +
           Left("階", 5) + Left("下地高さ", 10) + Left("内法高さ", 12) + Left("実高さ", 10) +
           Left("壁倍率", 10) + kCrLf + kCrLf;
    const bool evaluate = std::abs(mode) == 1;
    for (int16_t i = 1; i <= HinBraceCount(); ++i) {
        // A specification counts as used where HinSiyouUse gives its own number back.
        if (mode > 0 && HinSiyouUse(i) != i) continue;
        const float wh = HinBraceWH(i);
        out += Left(HinBraceName(i), 10) + Left(HinBraceSiyou(i), 25) +
               Num(HinBraceValue(i), "0.0", 7) + Num(wh, "0.000", 10);
        if (evaluate) {
            for (int16_t s = gModel.FirstWoodStorey; s <= gModel.TopStorey; ++s) {
                float oh = 0, bh = 0;
                // A kind of -1 tells PwallCheck not to classify, as the table prints only heights
                // and multiplier.
                int16_t kind = -1;
                const float m = PwallCheck(i, s, oh, bh, kind);
                out += Right(std::to_string(s), 5) + Num(bh, "0.000", 10) + Num(oh, "0.000", 10) +
                       Num(bh - wh, "0.000", 10) + Num(m, "0.00", 10) + kCrLf;
                // The next storey's row starts under the storey column: name 10, specification 25,
                // multiplier 7 and opening height 10 make 52.
                if (s < gModel.TopStorey) out += std::string(52, ' ');
            }
        } else {
            const float bh = HinBraceBH(i);
            out += Right("?", 5) + Num(bh, "0.000", 10) + Num(HinBraceOH(i), "0.000", 10) +
                   Num(bh - wh, "0.000", 10) + Right("?", 10);
        }
        out += kCrLf;
    }
    return out;
}

int32_t VQEJiku::PEwallValuePrint(int16_t, intptr_t hWnd, int16_t& mode, std::string& title) {
    if (title.empty()) title = "準耐力壁の仕様と有効壁倍率";
    VqPrint& p = ChapterEngine();
    p.SetFontSize(9);
    float y = p.CurrentMaxY();
    if (y > p.PrintAreaY() / 2) {
        p.EndPage();
        y = 0;
    }
    // The gap of 5 is wanted only below something already printed; at the top of a page y is 0.
    p.OutOneLine(0, y > 0 ? y + 5 : y, title);
    p.OneLinePrint("");
    p.PageMarker(title, p.CurrentY(), -1);
    EwallZuLegend(p);
    // Its title, the columns' header and the empty lines between over its rows.
    p.OutPutTable(10, p.CurrentY() + 5, PEwallValueOut(mode), {{0, 4}});
    // A positive window handle closes the page; otherwise it stays open for what is printed next.
    if (hWnd > 0) p.EndPage();
    return p.pageCount();
}

}  // namespace zel
