// The foundation chapter's first page: section figure, bearing capacities,
// self-weight, length or area, building weight, ground reactions, required
// strip width, overturning and the short-term comment. Positions in mm
// from the top-left of the print area; a failing check prints red.
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/unit_texts.h"
#include "common/verdict_ratio.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "foundation/vqkiso.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/project_data.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr PrintColor kBlack = 0, kRed = 255;
constexpr const char* kCrLf = "\r\n";

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }
// Rounded half up to 2 decimals, right-aligned in n characters.
std::string RF(double v, int n) { return VQmyLib::RoundFormat(v, 52, "0.00", n); }

// Right-aligned in n characters.
std::string Pad(const std::string& t, int n) {
    return static_cast<int>(t.size()) < n ? std::string(static_cast<size_t>(n) - t.size(), ' ') + t
                                          : t;
}

// Both sides of a check that passes only while the value stays below the
// bound (equal values fail), with the sign between them: figures that read
// as the check judged, "≧" where a failure prints equal figures.
struct Compared {
    std::string value, sign, bound;
};
Compared Compare(double value, double bound, int decimals) {
    const bool ok = value < bound;
    // "Fails at value >= bound" is a capacity reading of the failure.
    const VerdictFigures f = VerdictPairText(value, bound, decimals, !ok, RatioSense::kCapacity);
    return {f.value, ok ? " < " : f.order > 0 ? " > " : " ≧ ", f.bound};
}

}  // namespace

std::string VQKiso::Fpage1(const std::string& /*title*/) {
    const std::string calc = Fpage1Calc();
    if (!ChapterEngine) return calc;
    VqPrint& p = ChapterEngine();
    try {
        Fpage1Print(p);
    } catch (const std::exception& e) {
        ErrFatalMsg(home::kFoundation, std::string("基礎Page1     ") + e.what(), "エラーメッセージ");
    }
    p.SetFontColor(kBlack);
    return calc;
}

void VQKiso::Fpage1Print(VqPrint& p) {
    VQGene* g = owner_ ? owner_->Gene() : nullptr;
    const int16_t kind = kisoSyubetu_;
    p.SetFontSize(9);
    const float bottom = p.PrintAreaY();
    float y = 0;
    if (p.CurrentMaxY() + 80 > bottom)
        p.EndPage();
    else if (p.PageHasContent())
        y = p.CurrentMaxY() + 10;
    // Where the last line landed: "5 mm lower" is measured from there. A
    // line past the bottom goes to the top of a new page, and the lines
    // after it follow it there rather than each starting a page of its own.
    float last = y;
    auto put = [&](float x, float at, const std::string& text) {
        const int32_t page = p.pageCount();
        p.OutPut(x, at, text);
        last = p.pageCount() != page ? 0.0f : at;
    };
    auto next = [&]() { return p.CurrentY() + 5; };

    put(3, y, "基礎断面");
    const float y0 = p.CurrentY();
    const float B = kind == 1 ? nunoB_ : BaseWidth() / 1000;
    // The section's dimensions stand up to 35 mm left of it: inside the page.
    if (kind == 1)
        NunoSectionDraw(35, y0 + 15, nunoB_, nunoTB_, nunoBD_, nunoNH_, nunoTH_);
    else if (kind == 2 || kind == 3)
        BetaSectionDraw(35, y0 + 15, betaTB_, betaTH_, betaD_, betaFH_, betaMH_);
    const float fe = kisoFLong_, fs = kisoFShort_;
    put(80, y0 + 25, "長期許容支持力度    " + F(fe, "0.0") + " kN/㎡");
    put(80, y0 + 40, "短期許容支持力度    " + F(fs, "0.0") + " kN/㎡");
    if (kind == 3)
        put(80, y0 + 55,
            "標準布巾    " + F(B * 1000, "0") + " mm  (防湿ﾍﾞﾀ基礎として布基礎に準じ算定する)");
    p.SetCurrentY(y0 + 65);
    y = y0 + 65;
    const std::string comment = g ? g->KeyComment("KISOCOMMENT") : std::string();
    if (!comment.empty()) {
        p.OutPutBox(0, y, comment);
        y = p.CurrentY() + 5;
    }
    if (y + 50 > bottom) {
        p.EndPage();
        y = 0;
    }
    put(0, y, "基礎自重");
    p.OutPutBox(25, y, ReportUnitNotation(kind == 1 ? NunoWeightStr() : BetaWeightStr()));

    const bool snow = snowCheck_ == 1;
    const float W = TotalW(), WL = SnowWL(), WS = SnowWS();
    const float sl = g ? g->SnowLpercent() / 100 : 0.7f, ss = g ? g->SnowSpercent() / 100 : 0.35f;
    float alpha = kisoFFactor_;
    if (alpha == 0 && g) alpha = g->KisoFFactor();
    double sumL = 0, sumSL = 0, sumSS = 0;
    // The building-weight lines of both kinds.
    auto weights = [&](const char* pattern, float at) {
        y = at;
        put(0, y, "建物重量");
        put(25, y,
            "G + P         = " + F(W, pattern) + " kN" +
                (snow ? "             長期柱軸力 1階 柱軸力一覧 参照"
                      : "             基礎反力表 Total参照"));
        if (!snow) return;
        put(25, last + 5,
            "G + P + " + F(sl, "0.00") + "S = " + F(WL, pattern) + " kN" +
                "             基礎反力表 Total参照");
        put(25, last + 5,
            "G + P + S     = " + F(WS, pattern) + " kN" +
                "             長期柱軸力 1階 柱軸力一覧 参照");
    };
    if (kind == 1 || kind == 3) {
        if (!(alpha > 1)) alpha = 1;
        const double L = flength_, w = kisoWeightArea_;
        y = next();
        put(0, y, "基礎延長");
        p.OutPutBox(25, y, ReportUnitNotation(FLengthStr()));
        weights("0.0", next());
        // The finding of the last reaction printed red: the label below
        // keeps its colour, and so shows it.
        const char* redFinding = nullptr;
        // One reaction line: weight, line load, reaction against fe - w.
        auto reaction = [&](const char* label, double weight, double q, double sigma, double cap,
                            bool factor, const char* feText, const char* finding) {
            const float rest = static_cast<float>(cap) - static_cast<float>(w);
            const bool ok = sigma < rest;
            const Compared c = Compare(sigma, rest, 2);
            const std::string line =
                "σe' = " + F(weight, "0.0") + " / " + F(L, "0.00") +
                (factor ? " * " + ShortestText(alpha) : std::string()) + " = " + F(q, "0.00") +
                " kN/m = " + c.value + " kN/㎡" + c.sign + feText + F(cap, "0.0") + " - " +
                F(w, "0.00") + " = " + c.bound + " kN/㎡";
            // The red line and its finding from the one verdict.
            if (!ok) ErrNgMsg(Finding(home::kFoundation, finding, {0, label}, {line}));
            p.SetFontColor(ok ? kBlack : kRed);
            redFinding = ok ? nullptr : finding;
            y = next();
            put(0, y, label);
            put(25, y, line);
            return sigma + w;
        };
        sumL = reaction("長期地反力", W, lineLoadL_, kisoFValue_, fe, alpha > 1,
                        "fe' = ", kReactionLongOver);
        if (snow) {
            sumSL = reaction("長期積雪地反力", WL, lineLoadSnowL_, kisoFSnowL_, fe, true,
                             "fe'= ", kReactionLongOver);
            p.SetFontColor(kBlack);
            sumSS = reaction("短期積雪地反力", WS, lineLoadSnowS_, kisoFSnowS_, fs, true,
                             "fe'= ", kReactionSnowShortOver);
            p.SetFontColor(kBlack);
            redFinding = nullptr;
        }
        const int16_t c = sumL > sumSL ? 1 : 2 * sumSL > sumSS ? 2 : 3;
        float Y = p.CurrentY() + 10;
        if (Y + 20 > bottom) {
            p.EndPage();
            Y = 0;
        }
        if (redFinding) p.SetShows(redFinding);
        put(0, Y, c == 1 ? "基礎布巾" : c == 2 ? "基礎布巾 : 長期積雪" : "基礎布巾 : 短期積雪");
        if (redFinding) p.SetShows("");
        const double q = c == 1 ? lineLoadL_ : c == 2 ? lineLoadSnowL_ : lineLoadSnowS_;
        const double cap = c == 3 ? fs : fe;
        const float rest = static_cast<float>(cap) - static_cast<float>(w);
        const std::string head =
            "B = " + F(q, "0.00") + " / ( " + F(cap, "0.0") + " - " + F(w, "0.00") + " )";
        if (!(rest > 0)) {
            // A footing that weighs what the soil bears: no width serves
            // (the reaction finding says so), never a negative one.
            nunoReqWidth_ = std::numeric_limits<float>::infinity();
            p.SetFontColor(kRed);
            put(25, Y + 5,
                head + " : 基礎自重が地耐力度以上のため算定できません --> " + F(B, "0.000") + " m");
            p.SetFontColor(kBlack);
        } else {
            nunoReqWidth_ = static_cast<float>(q / rest);
            // The width as printed against the width needed.
            const double width = Val(F(B, "0.000"));
            const bool wide = !(nunoReqWidth_ > width);
            const std::string line =
                head + " = " + VerdictValueText(nunoReqWidth_, width, 2, wide, RatioSense::kDemand) +
                " --> " + F(B, "0.000") + " m";
            if (!wide)
                ErrNgMsg(Finding(home::kFoundation, "基礎巾が必要な布巾に満たない。", {}, {line}));
            p.SetFontColor(wide ? kBlack : kRed);
            put(25, Y + 5, line);
            p.SetFontColor(kBlack);
        }
    } else if (kind == 2) {
        const double A = fbetaA_, w = betaWeight_;
        alpha = KisoFFactor();
        y = next();
        put(0, y, "ﾍﾞﾀ基礎面積");
        p.OutPutBox(25, y, FbetaAStr());
        y = next();
        if (y + 50 > bottom) {
            p.EndPage();
            y = 0;
        }
        weights("0.000", y);
        auto reaction = [&](const char* label, double weight, double sigma, double cap,
                            const char* finding) {
            const float rest = static_cast<float>(cap) - static_cast<float>(w);
            const bool ok = sigma < rest;
            const Compared c = Compare(sigma, rest, 2);
            const std::string line = "σe' = " + F(weight, "0.000") + " / " + F(A, "0.00") + " * " +
                                     ShortestText(alpha) + " = " + c.value + c.sign + "fe'= " +
                                     F(cap, "0.0") + " - " + F(w, "0.00") + " = " + c.bound +
                                     " kN/㎡";
            if (!ok) ErrNgMsg(Finding(home::kFoundation, finding, {0, label}, {line}));
            p.SetFontColor(ok ? kBlack : kRed);
            y = next();
            put(0, y, label);
            put(25, y, line);
            p.SetFontColor(kBlack);
            return sigma + w;
        };
        sumL = reaction("長期地反力", W, kisoFValue_, fe, kReactionLongOver);
        if (snow) {
            sumSL = reaction("長期積雪地反力", WL, kisoFSnowL_, fe, kReactionLongOver);
            sumSS = reaction("短期積雪地反力", WS, kisoFSnowS_, fs, kReactionSnowShortOver);
        }
    } else {
        ErrNgMsg(home::kFoundation, "基礎種別が不明です。");
    }
    governingCase_ = sumL > sumSL ? 1 : 2 * sumSL > sumSS ? 2 : 3;
    p.SetFontColor(kBlack);

    if (kisoTMcheck_ > 0) {
        const std::string t = TentouMomentStr(-1);
        const float mo = TentouMoment(), lt = tentouSpan_, lw = tentouWidth_;
        const bool strip = kind == 1 || kind == 3;
        // Without the span (and, for a strip, its resisting length) there
        // is no ratio and no uplift to show: the chapter says where the
        // check would stand that it was not made, and why.
        const bool made = lt > 0 && (!strip || lw > 0);
        // The moment computed with a torsion factor not worked out is a
        // lower bound: a check it fails, fails; one it passes is not judged.
        const bool lowerBound =
            mtLowerBound_ && RoundHalfEven(static_cast<double>(mo) - mtValue_, 2) == 0;
        std::string box;
        bool boxOk = true;
        if (made) tentouN_ = VQmyLib::Round(static_cast<double>(mo) / lt, 52);
        if (made && strip) {
            if (snow)
                box = "G + P + " + F(ss, "0.00") + "S = " + F(weightSnowTM_, "0.0") + " kN" +
                      "   ( " + F(weightSnowTM_, "0.0") + " / " + F(flength_, "0.00") + " * " +
                      F(alpha, "0.0") + " = " + RF(lineLoadSnowTM_, 5) + " kN/m )" + kCrLf +
                      "短期σe' = " + RF(lineLoadSnowTM_, 5);
            else
                box = "短期σe' = " + RF(lineLoadL_, 5);
            const float rest = fs - kisoWeightArea_;
            boxOk = kisoSFValue_ < rest;
            const Compared c = Compare(kisoSFValue_, rest, 2);
            box += " + " + RF(tentouN_, 6) + " / " + F(lw, "0.000") + " = " +
                   RF(lineLoadTM_, 6) + " kN/m = " + Pad(c.value, 6) + " kN/㎡" + c.sign +
                   "fe'= " + Pad(c.bound, 6) + " kN/㎡";
            if (boxOk && lowerBound) box += "  算定不能";
            // The box prints red whole: each of its lines shows the finding.
            if (!boxOk) ErrNgMsg(Finding(home::kFoundation, kReactionTentouOver, {}, Finding::LinesOf(box)));
        }
        // The check is one block: it moves to the next page whole rather
        // than leave its verdict apart from its span.
        const float line = p.TextHeigh("転");
        const float need = 5 + p.TextHeigh(t) + 5 +
                           (!made ? line : 2 * line + 5 + line + (strip ? 10 + p.TextHeigh(box) : 0));
        y = next();
        if (y + need > bottom) {
            p.EndPage();
            y = 0;
        }
        put(0, y, "転倒モーメント");
        p.OutPutBox(25, y + 5, t);
        mtValue_ = mo;
        if (!made) {
            p.SetFontColor(kRed);
            put(25, next(), std::string("未検討 : ") + kTentouSpanMissing);
        } else {
            const double H = g ? g->NokiHei() : 0.0;
            put(25, next(), "転倒ｽﾊﾟﾝ L = " + F(lt, "0.000") + " m");
            const double ratio = H / lt;
            const bool tall = RoundHalfEven(ratio, 3) > 4.0;
            const std::string ratioLine = "塔状比 = " + F(H, "0.000") + " / " + F(lt, "0.000") +
                                          " = " + F(ratio, "0.000") + (tall ? " > 4.0" : " =< 4.0");
            put(25, p.CurrentY(), ratioLine);
            if (tall) ErrNgMsg(Finding(home::kFoundation, "塔状比が 4 を超えている", {}, {ratioLine}));
            const double half = W / 2.0;
            // Below half the weight, the overturning lifts nothing.
            const bool held = tentouN_ < half;
            const Compared c = Compare(tentouN_, half, 2);
            std::string text = "Mo / L = " + F(mo, "0.000") + " / " + F(lt, "0.000") + " = " +
                               Pad(c.value, 6) + " kN" + c.sign + "ΣW / 2 = " + Pad(c.bound, 6) +
                               " kN";
            if (held && lowerBound)
                text += "     浮き上がりは 算定不能";
            else if (held)
                text += "     浮き上がりは 生じない";
            else
                ErrNgMsg(Finding(home::kFoundation, "転倒ﾓｰﾒﾝﾄ時に浮き上がりが生じる", {}, {text}));
            put(25, p.CurrentY() + 5, text);
            if (strip) {
                put(25, last + 5, "転倒ﾓｰﾒﾝﾄ負担長さ = " + F(lw, "0.000") + " m");
                p.SetFontColor(boxOk ? kBlack : kRed);
                p.OutPutBox(25, last + 5, box);
            }
        }
        p.SetFontColor(kBlack);
    }

    if (!sComment_.empty()) {
        const std::string c = SComment();
        y = next();
        if (y + p.TextHeigh(c) > bottom) {
            p.EndPage();
            y = 0;
        }
        p.OutPutBox(0, y, c);
    }
}

}  // namespace zel
