// The individual re-checks the user registers: ground beams, footing
// sections, uplift intervals and strip-width intervals, each giving the text
// of its group in the foundation chapter.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/verdict_ratio.h"
#include "common/vqerror.h"
#include "foundation/kiso_fields.h"
#include "foundation/vqkiso.h"
#include "model/axis_coord.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "project/project_file.h"

namespace zel {

namespace {

const char* const kCrLf = "\r\n";

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }

using kiso::At;
using kiso::Num;

// Fields of a record of the kind; empty for an empty record or another kind.
std::vector<std::string> RecordOf(const std::string& r, int kind) {
    if (r.empty()) return {};
    std::vector<std::string> f = SplitFields(r);
    // Field 0 carries the kind. A record whose field 0 cannot be read as a number is passed over
    // just like one of another kind, so the callers test for an empty list and nothing else.
    const std::optional<double> k = FieldNumberIf(f, 0);
    if (!k || RoundHalfEven(*k) != kind) return {};
    return f;
}

// Title and comment as the groups print them: each followed by an empty line.
std::string Heading(const std::string& title, const std::string& comment) {
    // An empty title still takes its two line ends, while an empty comment leaves no trace.
    std::string t = title + kCrLf + kCrLf;
    if (!comment.empty()) t += MarkToBreaks(comment) + kCrLf + kCrLf;
    return t;
}

}  // namespace

// Values other than 2 fall to the long-term name, so an unset term reads as long term.
std::string VQKiso::TermName(int16_t k) { return k == 2 ? "短期" : "長期"; }

// Works through the kind 0 records, building the text of each in a local string that joins the
// result only at the end of the pass. A record refused on the way therefore leaves no half-written
// group behind, and the following ones are still calculated.
std::string VQKiso::FGOptionCalc() {
    std::string out;
    for (const std::string& r : addData_) {
        const std::vector<std::string> f = RecordOf(r, 0);
        if (f.empty()) continue;
        std::string t = Heading(At(f, 9), At(f, 10));
        // The flag is compared as text: "1" is short term, while an empty field or another text is
        // long term.
        const bool shortTerm = TrimText(At(f, 1)) == "1";
        const int16_t term = shortTerm ? 2 : 1;
        t += shortTerm ? "     短期  w = " : "     長期  w = ";
        // Width and depth are divided by ten, so a stored 150 is calculated and printed as 15.0.
        const float w = Num(f, 2), l = Num(f, 3), b = Num(f, 4) / 10, d = Num(f, 5) / 10;
        const float e = Num(f, 6);
        // The span is a divisor of nothing here, but a beam without span, width or depth has no
        // section to calculate. The negated comparisons also catch a value that is not a number.
        if (l == 0 || !(b > 0) || !(d > 0)) {
            ErrNgMsg(home::kFoundation,
                     "地中梁の個別データ " + At(f, 9) +
                         " のｽﾊﾟﾝ・地中梁巾・地中梁背が設定されていないかゼロです。");
            continue;
        }
        t += F(w, "0.000") + " kN/m" + kCrLf;
        const std::string support = TrimText(At(f, 8));
        float m1 = 0, m2 = 0, mc = 0, q1 = 0, q2 = 0, m = 0, q = 0;
        // Prints the span under the heading of the support case, then runs BeamCalc with w given
        // twice. The moments and shears come back in m1 to q2, from which the branch of the case
        // picks the governing pair.
        auto span = [&](const char* head, int16_t kase) {
            t += std::string(head) + F(l, "0.000") + kCrLf;
            t += BeamCalc(kase, w, w, l, m1, m2, mc, q1, q2);
        };
        if (support == "1") {
            span("     両端固定梁  L = ", 1);
            // The larger of m1 and mc governs and takes its own shear along. mc is handed on with
            // its sign reversed, which is how FGBarCalc is told the two moments apart.
            if (m1 > mc) {
                m = m1;
                q = q1;
            } else {
                m = -mc;
                q = q2;
            }
        } else if (support == "2" || support.empty()) {
            // A record with no support field is treated as a simple beam.
            span("     単純梁  L = ", 2);
            m = -mc;
            q = q1;
        } else if (support == "3") {
            span("     左端ﾋﾟﾝ右端固定梁  L = ", 3);
            m = m2;
            q = q2;
        }
        // m is still zero for an unknown support code or when the beam carries no moment. Only the
        // section and bar lines are left out then; heading, load and twist remain.
        if (m != 0) {
            t += kCrLf;
            t += "     B * D = " + F(b, "0.0") + " * " + F(d, "0.0") + kCrLf;
            t += FGBarCalc(m, q, b, d, term) + kCrLf;
        }
        if (e > 0) {
            std::string twist;
            if (FGtwistCalc(f, twist) == 1) t += twist + kCrLf;
        }
        out += t + kCrLf;
    }
    return out;
}

std::string VQKiso::FootingOptionCalc() {
    std::string out;
    for (const std::string& r : addData_) {
        const std::vector<std::string> f = RecordOf(r, 1);
        if (f.empty()) continue;
        // Here the term is a number, unlike the text flag of the ground beams: 1 gives short term,
        // and 0.4 rounds to 0 and gives long term.
        const int16_t k = RoundHalfEven(Num(f, 1)) != 0 ? 2 : 1;
        // stressIndex_ belongs to the object and is also set by NunoWidthCheck, so after the loop
        // it holds the term of the last record handled.
        stressIndex_ = k;
        const float w = Num(f, 2), d = Num(f, 3) / 10, l = Num(f, 4);
        std::string t = Heading(At(f, 5), At(f, 6));
        t += "w = " + F(w, "0.00") + "kN/㎡" + (k == 2 ? " ( 短期 )" : " ( 長期 )") + kCrLf;
        const std::string section = BaseCalc(w, l, d, AllowFt(k), AllowFa(k));
        if (!section.empty()) t += section + kCrLf + kCrLf;
        out += t;
    }
    return out;
}

// Takes the kind 3 records, finds the level 1 ground beam along each interval and calculates the
// uplift for the directions that beam has. The loop runs by index because a deletion needs the
// record number, which is i + 1.
std::string VQKiso::VtOptionCalc() {
    std::string out;
    for (size_t i = 0; i < addData_.size(); ++i) {
        const std::vector<std::string> f = RecordOf(addData_[i], 3);
        if (f.empty()) continue;
        MemberRec seg;
        seg.x1 = Num(f, 2);
        seg.y1 = Num(f, 3);
        seg.x2 = Num(f, 4);
        seg.y2 = Num(f, 5);
        const std::string where = JikuLineName(seg.x1, seg.y1, seg.x2, seg.y2);
        const int32_t g = gMembers.plain[kind::kGird].HasLevel(1) ? GirdAlongMember(1, seg) : 0;
        if (g <= 0) {
            ErrInfoMsg("引き抜きの個別データの区間：" + where + "の地中梁が見付かりません(削除)");
            // AddDataDel empties the slot without removing it, so the numbers of the later records
            // and the loop index stay valid.
            AddDataDel(static_cast<int16_t>(i + 1));
            continue;
        }
        const int16_t d = MemberDirection(gMembers.plain[kind::kGird].At(1, g));
        const float b = Num(f, 6) / 10, depth = Num(f, 7) / 10;
        // The record's own section, never the general ground beam in its
        // place without a word.
        if (!(b > 0) || !(depth > 0)) {
            ErrNgMsg(home::kFoundation,
                     "引き抜きの個別データの区間：" + where +
                         "の地中梁巾または地中梁背が設定されていないかゼロです。");
            continue;
        }
        std::string t1, t2;
        // The direction is the found beam's: 1 runs the first calculation, 2 the second, and
        // anything above 2 both.
        if (d == 1 || d > 2) {
            // Each calculation gets its own copy of the end point, so a change made to it in one
            // cannot reach the other or the record's segment.
            float x2 = seg.x2, y2 = seg.y2;
            t1 = FGVtCalcOne(1, seg.x1, seg.y1, x2, y2, 1, b, depth);
        }
        if (d > 1) {
            float x2 = seg.x2, y2 = seg.y2;
            t2 = FGVtCalcOne(2, seg.x1, seg.y1, x2, y2, 1, b, depth);
        }
        if (t1.empty() && t2.empty()) {
            ErrInfoMsg("引き抜きの個別データの区間：" + where + "には引き抜きが作用していません");
            continue;
        }
        auto block = [&](const std::string& text) {
            out += At(f, 8) + kCrLf + kCrLf + At(f, 9) + kCrLf + kCrLf + text + kCrLf + kCrLf;
        };
        if (!t1.empty()) block(t1);
        // When both directions give the same text it is printed once.
        if (!t2.empty() && t2 != t1) block(t2);
    }
    return out;
}

// Compares the width the load needs with the width available. A width of 0 asks for the standard
// one, and a negative width marks an eccentric footing of that size. For n = 90, fe = 50 and
// length = 3 the need is 90 / 50 / 3 = 0.6 m.
std::string VQKiso::NunoWidthCheck(float n, float fe, float length, float width) {
    if (!(fe > 0) || !(length > 0)) {
        ErrNgMsg(home::kFoundation, "ﾌｰﾁﾝｸﾞ巾の個別検討で区間長さ または 有効地耐力度が 0 以下です。");
        return "";
    }
    // The width the load needs against the width there is, unrounded: a
    // need of 0.4549 m is no pass of 0.450 m.
    const double br = static_cast<double>(n) / fe / length;
    std::string t = "    L = " + F(length, "0.000") + kCrLf;
    t += "    B = " + F(n, "0.00") + " / " + F(fe, "0.00") + " / " + F(length, "0.000") + " = ";
    auto compare = [&](double allowed, const char* ng) {
        const double limit = RoundHalfEven(allowed, 3);  // a width in mm, as printed
        const bool ok = br <= limit;
        const std::string need = VerdictValueText(br, limit, 2, ok, RatioSense::kDemand, true);
        // For a pass the sign follows the need as printed, so two figures that read the same are
        // joined by ≦ and not by <.
        t += need + (!ok ? " > " : Val(need) < limit ? " < " : " ≦ ");
        t += F(limit, "0.000");
        // The line as far as its verdict: the one that shows the finding.
        if (!ok) ErrNgMsg(Finding(home::kFoundation, ng, {}, {t.substr(t.rfind(kCrLf) + 2)}));
    };
    if (width == 0) {
        // Kind 1 has its width in metres already and kind 3 is converted from millimetres. Other
        // kinds have no standard, so a positive need exceeds the limit of 0.
        const double standard =
            kisoSyubetu_ == 1 ? nunoB_ : (kisoSyubetu_ == 3 ? BaseWidth() / 1000.0 : 0.0);
        compare(standard, "ﾌｰﾁﾝｸﾞ巾の個別検討で標準巾を超えています。");
        return t + kCrLf;
    }
    const float bs = std::fabs(width);
    compare(bs, "ﾌｰﾁﾝｸﾞ巾の個別検討で指定巾を超えています。");
    if (width < 0) t += "     偏心基礎";
    t += kCrLf;
    // The pressure goes into the section check rounded as printed: 90 / 0.45 / 4 gives 50.00.
    const double sigma = RoundHalfEven(static_cast<double>(n) / bs / length, 2);
    t += "    σe = " + F(n, "0.00") + " / " + F(bs, "0.00") + " / " + F(length, "0.000") + " = " +
         F(sigma, "0.00") + kCrLf;
    // What nunoTB_ leaves of the width is the projection, split over two sides for a centred
    // footing. With a width of 0.45 and nunoTB_ = 15 that is 0.30, so 0.150 a side.
    double arm = bs - nunoTB_ / 100.0;
    if (width > 0) arm /= 2;
    arm = RoundHalfEven(arm, 3);
    const float thickness = kisoSyubetu_ == 1 ? nunoBD_ : betaD_;
    // The term is recognised by exact equality with lfe_, so a caller has to pass the member
    // itself and not a value worked out again.
    const int16_t k = fe == lfe_ ? 1 : 2;
    stressIndex_ = k;
    // An eccentric footing gets the width check only.
    if (width > 0) {
        t += kCrLf + BaseCalc(static_cast<float>(sigma), static_cast<float>(arm), thickness,
                              AllowFt(k), AllowFa(k));
    }
    return t;
}

std::string VQKiso::NunoOptionCalc() {
    std::string out;
    for (size_t i = 0; i < addData_.size(); ++i) {
        std::vector<std::string> f = RecordOf(addData_[i], 4);
        if (f.empty()) continue;
        const float x1 = Num(f, 2), y1 = Num(f, 3), x2 = Num(f, 4), y2 = Num(f, 5);
        const float b = Num(f, 6) / 1000;
        const std::array<int32_t, 5> sums = GetTotalN(x1, y1, x2, y2);
        // No load over the interval: nothing is printed and the sums stay.
        if (sums[0] <= 0) continue;
        // Fields 7 and 8 are written below, so a short record is first filled up with empty
        // fields.
        if (f.size() < 12) f.resize(12);
        bool changed = false;
        const double wl = sums[0] / 1000.0;
        // The stored sum is replaced only if it differs at three decimals; otherwise each
        // calculation would mark the document as changed.
        if (RoundHalfEven(wl - Num(f, 7), 3) != 0) {
            f[7] = ShortestTextD(wl);
            changed = true;
        }
        const bool strip = kisoSyubetu_ == 1 || kisoSyubetu_ == 3;
        const bool line = RoundHalfEven(x1, 3) == RoundHalfEven(x2, 3) ||
                          RoundHalfEven(y1, 3) == RoundHalfEven(y2, 3);
        const float given = Num(f, 9);
        // A length given in field 9 takes precedence over the distance between the end points.
        const float l = given != 0 ? given : std::hypot(x2 - x1, y2 - y1);
        std::string check;
        if (strip || line) check = NunoWidthCheck(static_cast<float>(wl), lfe_, l, b);
        if (!At(f, 10).empty()) out += At(f, 10) + kCrLf + kCrLf;
        if (!At(f, 11).empty()) out += MarkToBreaks(At(f, 11)) + kCrLf + kCrLf;
        out += "検討区間 : " + JikuLineName(x1, y1, x2, y2) + kCrLf + kCrLf;
        out += std::string("    ( 長期 )") + kCrLf;
        out += "    ΣW = " + F(wl, "0.00") + "kN" + kCrLf;
        if (!check.empty()) out += check + kCrLf;
        // The larger short-term sum; of equal ones the first.
        int32_t s = 0;
        int m = 0;
        if (getNSLflag_ != 0) {
            for (int j = 1; j <= 4; ++j)
                if (sums[static_cast<size_t>(j)] > s) {
                    s = sums[static_cast<size_t>(j)];
                    m = j;
                }
        }
        double ws = wl;
        if (s > 0) {
            static const char* const kArrow[] = {"", "→", "←", "↑", "↓"};
            // The short-term sums come on top of the long-term one: 60000 and 15000 give 75.00 kN.
            ws = (static_cast<double>(s) + sums[0]) / 1000.0;
            out += std::string("    ( 短期 ") + kArrow[m] + " )" + kCrLf;
            out += "    ΣW = " + F(ws, "0.00") + "kN" + kCrLf;
            if (strip) {
                const std::string shortCheck = NunoWidthCheck(static_cast<float>(ws), sfe_, l, b);
                if (!shortCheck.empty()) out += shortCheck + kCrLf;
            }
        }
        // Without a short-term load ws still equals wl, so field 8 then repeats the long-term sum.
        if (RoundHalfEven(Num(f, 8) - ws, 3) != 0) {
            f[8] = ShortestTextD(ws);
            changed = true;
        }
        if (changed) {
            std::string joined;
            for (size_t j = 0; j < f.size(); ++j) joined += (j ? "," : "") + f[j];
            // The number lies within the list, so AddData replaces the record in place and the
            // list keeps its length during the loop.
            AddData(joined, static_cast<int16_t>(i + 1));
        }
    }
    return out;
}

}  // namespace zel
