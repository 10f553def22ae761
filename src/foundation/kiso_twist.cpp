// Torsion of an eccentric ground beam of an individual re-check, and the
// allowable stresses of the foundation concrete and bars.
#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "foundation/vqkiso.h"
#include "platform/platform.h"

namespace zel {

namespace {

// Checks a ground beam whose load sits off its axis against twisting and writes the calculation as
// report text. FGtwistCalc reads one row of text fields, takes the stresses that AllowStress
// stored for the long-term or short-term case, and compares the torsional moment with what the
// concrete alone can take. Reinforcement is worked out only if that is not enough. It returns 1
// with a text, or 0, -1 or -2 with an empty one.
const char* const kTwistTitle = "地中梁ねじれの検討";

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }

}  // namespace

void VQKiso::AllowStress(int16_t k, float fs, float ft) {
    if (k != 1 && k != 2) return;
    allowFs_[static_cast<size_t>(k)] = fs;
    allowFt_[static_cast<size_t>(k)] = ft;
}

int16_t VQKiso::FGtwistCalc(const std::vector<std::string>& fields, std::string& text) {
    text.clear();
    if (fields.size() < 9) return 0;
    auto value = [&](size_t i) { return Val(fields[i]); };
    const int16_t k = value(1) == 0 ? 1 : 2;
    const double w = value(2), L = value(3), B = value(4) / 10, D = value(5) / 10;
    const double e = value(6), s = value(7);
    const int cond = static_cast<int>(value(8));
    // Only the long-term pair tells whether stresses have been set; short-term values stored alone
    // do not prevent this call.
    if (allowFs_[1] == 0 && allowFt_[1] == 0) AllowStressSet();
    const double fs = allowFs_[static_cast<size_t>(k)], ft = allowFt_[static_cast<size_t>(k)];
    const double dt1 = Dt1() / 10, dt2 = Dt2() / 10;
    if (!(B > 0) || !(D > 0) || !(ft > 0)) return 0;

    // For w = 10, e = 0.1 and L = 4 the full moment is 4 kN·m; cond 1 or 2 halves it to 2, cond 3
    // gives 2.5, and other values keep it.
    double mt = w * e * L;
    const char* factor = " = ";
    if (cond == 1 || cond == 2) {
        mt /= 2;
        factor = " / 2 = ";
    } else if (cond == 3) {
        mt = mt * 5 / 8;
        factor = " * 5/8 = ";
    }
    // With fs = 100, B = 20 and D = 60 this is 2400000 / 3.7536, about 639400 N·cm or 639.4 kN·cm.
    const double amt = fs * B * B * D / (3 + 2.6 / (0.45 + D / B));
    const std::string crlf = "\r\n";
    std::string t = "     地中梁のねじれの検討" + crlf + crlf;
    t += "     w = " + F(w, "0.00") + " kN/m" + (k == 1 ? "   (長期)" : "   (短期)") + crlf;
    t += "     横支持間隔 L = " + F(L, "0.000") + " m" + "       偏心距離 e = " + F(e, "0.000") +
         " m" + crlf;
    t += "     ねじりﾓｰﾒﾝﾄ Mt = " + F(w, "0.00") + " * " + F(e, "0.000") + " * " + F(L, "0.000") +
         factor + F(mt, "0.000") + " kN･m = " + F(mt * 100, "0.0") + " kN･cm" + crlf;
    t += "     ｺﾝｸﾘｰﾄのせん断による許容ねじりﾓｰﾒﾝﾄ (Bach 近似式)" + crlf;
    t += "     aMt = " + F(fs, "0.0") + " * " + F(B, "0.0") + "^2 * " + F(D, "0.0") +
         " / (3 + (2.6 / ( 0.45 + " + F(D, "0.0") + " / " + F(B, "0.0") + " ))) = " + F(amt, "0") +
         " N･cm = " + F(amt / 1000, "0.00") + " kN･cm" + crlf;

    // Both sides in kN·cm as printed, so that equal values count as equal.
    if (RoundHalfEven(amt / 1000, 2) > RoundHalfEven(mt * 100, 2)) {
        t += "    Mt < aMt  --> OK" + crlf;
    } else {
        // The factor 4 / 300000 is 4/3 with N·cm turned into kN·m, so a section with fs = 100, B =
        // 20 and D = 60 stops at 32 kN·m.
        const double limit = fs * B * B * D * 4 / 300000;
        if (RoundHalfEven(mt, 6) > RoundHalfEven(limit, 6)) {
            MsgBox(
                "地中梁のねじれが大きく　RC基準1999 22.5式の制限に抵触します。\r\n"
                "断面を変更する必要があります｡",
                kOkOnly | kCritical, kTwistTitle);
            text.clear();
            return -2;
        }
        if (B < 18) {
            MsgBox(
                "ｺﾝｸﾘｰﾄのせん断による許容ねじりﾓｰﾒﾝﾄを超えるねじりﾓｰﾒﾝﾄが生じています。\r\n"
                "補強筋算定で梁巾が小さくｽﾀﾗｯﾌﾟを構成できません。\r\n"
                "断面を変更する必要があります｡",
                kOkOnly | kCritical, kTwistTitle);
            text.clear();
            return -1;
        }
        // Reinforcement whenever the limit holds, Mt = T included.
        const double cb = B - 2 * dt1, cd = D - dt1 - dt2;
        const double ao = cb * cd, phi = (cb + cd) * 2;
        const double at = mt * 100 * 20 / (2 * ft * ao);
        const double al = mt * 100 * phi / (2 * ft * ao);
        t += "     ｺﾝｸﾘｰﾄ核断面積 Ao = " + F(cb, "0.0") + " * " + F(cd, "0.0") + " = " +
             F(ao, "0.00") + " cm^2" + crlf;
        t += "     ｺﾝｸﾘｰﾄ核周長　φo = ( " + F(cb, "0.0") + " + " + F(cd, "0.0") +
             " ) * 2 = " + F(phi, "0.00") + " cm" + crlf;
        t += "     あばら筋断面積 at = " + F(mt * 100, "0.0") + " * 20.0 / ( 2 * " + F(ft, "0.0") +
             " * " + F(ao, "0.00") + " ) = " + F(at, "0.00") + " cm^2   ( @200当り )" + crlf;
        t += "     軸方向必要全断面積 at = " + F(mt * 100, "0.0") + " * " + F(phi, "0.00") +
             " / ( 2 * " + F(ft, "0.0") + " * " + F(ao, "0.00") + " ) = " + F(al, "0.00") +
             " cm^2" + crlf;
    }
    // The crossing beams take the moment over s as bending, with 7/8 of D - dt2 as lever arm,
    // whether or not the beam itself needed reinforcement.
    const double mt2 = w * e * s;
    const double area = mt2 * 100 / (ft * (D - dt2) * 7 / 8);
    t += "     直交地中梁のねじりﾓｰﾒﾝﾄの負担" + crlf;
    t += "     Mt = " + F(w, "0.00") + " * " + F(e, "0.000") + " * " + F(s, "0.000") + " = " +
         F(mt2, "0.000") + " kN･m = " + F(mt2 * 100, "0.0") + " kN･cm" + crlf;
    t += "     at = " + F(mt2 * 100, "0.0") + " / ( " + F(ft, "0.0") + " * " + F(D - dt2, "0.0") +
         " * 7/8 ) = " + F(area, "0.00") + " cm^2" + crlf;
    text = t;
    return 1;
}

}  // namespace zel
