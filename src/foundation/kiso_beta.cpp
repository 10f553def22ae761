// Mat-slab panels of the individual records: moments by the support
// condition and the bars per metre they need.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/verdict_ratio.h"
#include "common/vqerror.h"
#include "foundation/kiso_fields.h"
#include "foundation/slab.h"
#include "foundation/vqkiso.h"
#include "materials/vqdatabase.h"
#include "project/project_file.h"

namespace zel {

namespace {

// Turns each mat-slab record into a page of moments and bar areas. BetaCalc splits the record, and
// the support code in field 7 sends it to a two-way slab routine or to the one-way formulas of
// BeamCalc. Both fill the same SlabMoments, which BetaBarCalc turns into steel areas with the
// allowable stress of the record's term. The allowable stresses and bar distances must therefore
// be set before BetaCalc runs.
const char* const kCrLf = "\r\n";

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }

using kiso::At;
using kiso::Num;

std::string Spans(float lx, float ly) {
    return "Lx = " + F(lx, "0.000") + "   Ly = " + F(ly, "0.000") + kCrLf;
}

}  // namespace

// Moments are in kN·m and become kN·cm by the factor 100; d, top and bottom are in cm and ft in
// kN/cm². The old content of text is replaced, not extended, and the result is 1 whatever was
// found.
int16_t VQKiso::BetaBarCalc(float mx1, float mx2, float my1, float my2, float ft, float d,
                            float top, float bottom, std::string& text) const {
    // With d = 15, bottom = 6 and top = 4 the levers are 9 and 11. With top = 0 the second lever
    // becomes 6, the bottom distance itself.
    const double d1 = static_cast<double>(d) - bottom;
    // A single layer lies at the bottom distance: the centre moments have
    // only that depth.
    const double d2 = top != 0 ? static_cast<double>(d) - top : static_cast<double>(bottom);
    text = top != 0 ? "ﾀﾞﾌﾞﾙ配筋   " : "ｼﾝｸﾞﾙ配筋   ";
    text +=
        "D = " + F(d, "0.0") + "    dt下 = " + F(d1, "0.0") + "    dt上 = " + F(d2, "0.0") + kCrLf;
    const VQdatabase* db = MaterialDatabase();
    auto line = [&](const char* name, float m, double lever) {
        // A support condition leaves the moments it does not have at 0, so they get no line.
        if (m == 0) return;
        const double a = static_cast<double>(m) * 100 / (ft * lever * 7 / 8);
        text += std::string(name) + " = " + F(static_cast<double>(m) * 100, "0.0") + " / ( " +
                F(ft, "0.00") + " * " + F(lever, "0.0") + " * 7/8 ) = " + F(a, "0.00") + " cm^2";
        // The perimeter limit of 0 leaves bond out of the choice. When no bar is large enough the
        // result is -1 and the line ends after the area.
        const int16_t bar = BaseBarSelect(static_cast<float>(a), 0);
        if (bar >= 1 && db)
            text += "    ( " + db->BaseBarName(bar) + "  At = " + F(db->BaseBarArea(bar), "0.00") +
                    "  φ = " + F(db->BaseBarF(bar), "0.00") + " ) ";
        text += kCrLf;
    };
    line("Ax1", mx1, d1);
    line("Ax2", mx2, d2);
    line("Ay1", my1, d1);
    line("Ay2", my2, d2);
    return 1;
}

std::string VQKiso::BetaCalc() {
    try {
        std::string out = std::string("ﾍﾞﾀ基礎の計算") + kCrLf + kCrLf;
        for (const std::string& r : addData_) {
            if (r.empty()) continue;
            const std::vector<std::string> f = SplitFields(r);
            if (TrimText(At(f, 0)) != "2") continue;
            const std::string title = At(f, 8);
            out += title + kCrLf + kCrLf;
            if (!At(f, 9).empty()) out += MarkToBreaks(At(f, 9)) + kCrLf + kCrLf;
            const float x = Num(f, 2), y = Num(f, 3), d = Num(f, 4) / 10;
            const float w1 = Num(f, 5), w2 = Num(f, 6);
            // The range is tested before the conversion so that the value fits an int; anything
            // beyond becomes 0, which gives neither moments nor bars.
            const float codeValue = Num(f, 7);
            const int code =
                std::fabs(codeValue) <= 32767 ? static_cast<int>(RoundHalfEven(codeValue)) : 0;
            SlabMoments m;
            // The magnitude of the code is the support condition and its sign the layers: -5 is a
            // strip pinned at both ends with a single layer, because a top distance of 0 is then
            // handed to BetaBarCalc.
            const bool bars = code != 0;
            const int kind = std::abs(code);
            const std::string wLine = "w = " + F(w1, "0.00") + " kN/㎡" + kCrLf;
            if (kind >= 1 && kind <= 3) {
                const float ax = std::fabs(x), ay = std::fabs(y);
                // Four fixed sides keep their signs, so a negative side is refused below. The
                // other conditions use magnitudes, since for three fixed sides the sign only
                // chooses the direction: x = -3, y = 4 takes direction 1.
                const float lx = kind == 1 ? std::min(x, y) : std::min(ax, ay);
                const float ly = kind == 1 ? std::max(x, y) : std::max(ax, ay);
                out += Spans(lx, ly);
                if (kind == 1) {
                    if (w1 != w2)
                        out += std::string(y > x ? "短辺に対して不等分布荷重   "
                                                 : "長辺に対して不等分布荷重   ") +
                               "w1 = " + F(w1, "0.00") + " kN/㎡   w2 = " + F(w2, "0.00");
                    else
                        out += "w = " + F(w1, "0.00");
                    out += std::string(" kN/㎡") + kCrLf + kCrLf;
                } else {
                    out += wLine;
                }
                // The coefficient tables end at λ = 2.0: a longer panel
                // would get no moments and pass with no bars.
                if (!(lx > 0)) {
                    ErrNgMsg(home::kFoundation, "ﾍﾞﾀ基礎 " + title + " : 辺長が 0 以下のため算定できません。");
                    continue;
                }
                if (ly / lx > 2.0f) {
                    // 2.0004 is no "2.000 > 2.0".
                    const std::string ratio =
                        VerdictValueText(ly / lx, 2.0, 3, false, RatioSense::kDemand);
                    ErrNgMsg(home::kFoundation, 
                        "ﾍﾞﾀ基礎 " + title + " : 辺長比 λ = " + ratio +
                        " が 2.0 を超えるため二方向版として算定できません。一方向版(支持条件 4～6)"
                        "で検討してください。");
                    out += "     λ = " + ratio +
                           " > 2.0  一方向版(支持条件 4～6)で検討してください。" + kCrLf + kCrLf;
                    continue;
                }
                if (kind == 1) {
                    out += SlabFourFixed(x, y, w1, w2, m);
                } else if (kind == 2) {
                    if (x < 0)
                        out += SlabThreeFixed(ax, ay, 1, w1, m);
                    else if (y < 0)
                        out += SlabThreeFixed(ax, ay, 2, w1, m);
                } else {
                    out += SlabTwoFixed(lx, ly, w1, m);
                }
            } else if (kind >= 4 && kind <= 6) {
                static const char* const kHead[] = {
                    "両端固定版    L = ", "両端ﾋﾟﾝ版    L = ", "左端ﾋﾟﾝ右端固定版    L = "};
                out += std::string(kHead[kind - 4]) + F(x, "0.000") + kCrLf + wLine;
                float m1 = 0, m2 = 0, mc = 0, q1 = 0, q2 = 0;
                // Codes 4, 5 and 6 become the cases 1, 2 and 3 of BeamCalc. Passing w1 twice meets
                // its demand for a uniform load.
                out += BeamCalc(static_cast<int16_t>(kind - 3), w1, w1, x, m1, m2, mc, q1, q2);
                // The end moment goes to the bottom-distance lever and the middle one to the
                // other. For code 6 with w = 10 and L = 2 the fixed right end gives 5 and the
                // middle about 2.81.
                m.mx1 = kind == 4 ? m1 : (kind == 6 ? m2 : 0.0f);
                m.mx2 = mc;
            }
            if (bars) {
                // Any mode that rounds to non-zero designs with the short-term stress.
                const float ft = AllowFt(RoundHalfEven(Num(f, 1)) != 0 ? 2 : 1);
                std::string text;
                BetaBarCalc(m.mx1, m.mx2, m.my1, m.my2, ft, d, code < 0 ? 0.0f : Dt1() / 10,
                            Dt2() / 10, text);
                if (!text.empty()) out += kCrLf + text + kCrLf;
            }
        }
        return out;
    } catch (const std::exception&) {
        return "";
    }
}

}  // namespace zel
