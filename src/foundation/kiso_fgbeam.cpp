// Ground beams under vertical load: each line of ground beams is a chain of
// spans between its columns, loaded upward by the ground reaction under the
// columns' strip widths; the bar and shear design of a section.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/verdict_ratio.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "foundation/kiso_links.h"
#include "foundation/vqkiso.h"
#include "loads/check_places.h"
#include "materials/vqdatabase.h"
#include "model/axis_coord.h"
#include "model/member_search.h"
#include "model/model_store.h"
#include "print/chapter_job.h"
#include "print/support_symbol.h"
#include "print/vq_print.h"

namespace zel {

namespace {

// Designs ground beams and strip footings from the ground reaction. NunoWidthTable finds the strip
// width each column needs and stores it by column and load case; FGSpanStress reads the long-term
// widths back and turns them into span loads. FGWcalc walks the ground beams, and FGWCalcOne joins
// continuing beams into one line, solves its spans and designs the section through FGBarCalc. The
// width table therefore has to exist before FGWcalc is called, and a negative width in it means
// that no width could be found.
const char* const kCrLf = "\r\n";
// Marks a span whose load is unknown. It is compared for equality, so it must be assigned as it is
// and never be calculated with.
constexpr float kNoWidth = -999.0f;

double Round3(double v) { return RoundHalfEven(v, 3); }

}  // namespace

// Case 1 is the long-term width, 2 and 3 the two senses along X, 4 and 5 those along Y; index 0 of
// both dimensions is unused. A column or case out of range gives 0, the same as a case without a
// width, while an unsolved width comes back negative.
float VQKiso::ColmNunoB(int32_t column, int16_t kase) const {
    if (column < 1 || kase < 1 || kase > 5 || static_cast<size_t>(column) >= nunoWidthTab_.size())
        return 0;
    return nunoWidthTab_[static_cast<size_t>(column)][static_cast<size_t>(kase)];
}

// Grows the table with zero rows up to the column. A column or case out of range is ignored
// without a message.
void VQKiso::ColmNunoB(int32_t column, int16_t kase, float width) {
    if (column < 1 || kase < 1 || kase > 5) return;
    if (static_cast<size_t>(column) >= nunoWidthTab_.size())
        nunoWidthTab_.resize(static_cast<size_t>(column) + 1, std::array<float, 6>{});
    nunoWidthTab_[static_cast<size_t>(column)][static_cast<size_t>(kase)] = width;
}

// Each span is solved alone, with no moment passed on to its neighbours: the outer end of an end
// span is pinned, all inner ends are fixed. Moments are stored as positive amounts, so the side in
// tension does not show in the sign.
void VQKiso::FGSpanSolve(std::vector<FGLongSpan>& spans) {
    const size_t n = spans.size();
    for (size_t k = 0; k < n; ++k) {
        FGLongSpan& s = spans[k];
        s.ml = s.mc = s.mr = s.ql = s.qr = 0;
        // The zeros set above stay in the other results, and the marker in mc tells that they are
        // not real values.
        if (s.w == kNoWidth) {
            s.mc = kNoWidth;
            continue;
        }
        const float w = s.w, l = s.l;
        if (k == 0) {
            // First span, pinned on the left: w = 10 and l = 4 give mc = mr = 20, ql = 15 and qr =
            // 25.
            s.mc = w * l * l / 8;
            s.mr = s.mc;
            s.ql = 3 * w * l / 8;
            s.qr = 5 * w * l / 8;
        } else if (k + 1 < n) {
            // Inner span: w = 10 and l = 4 give end moments of 13.33, a middle moment of 20 - 0.35
            // * 13.33 = 15.33 and shears of 20.
            s.ml = w * l * l / 12;
            s.mr = s.ml;
            s.mc = w * l * l / 8 - 0.35f * s.ml;
            s.ql = w * l / 2;
            s.qr = s.ql;
        }
        // A single span is also the last one: its formulas win.
        if (k + 1 == n) {
            // The mirror of the first span, with the pin on the right: w = 10 and l = 4 give ml =
            // mc = 20, ql = 25 and qr = 15. Setting mr to 0 here also clears what the first-span
            // branch left for a single span.
            s.ml = w * l * l / 8;
            s.mc = s.ml;
            s.mr = 0;
            s.ql = 5 * w * l / 8;
            s.qr = 3 * w * l / 8;
        }
    }
}

// Returns the number of columns on the line, one more than the spans, or 0 with no spans when
// fewer than two columns are found. The widths come from the long-term case of the width table,
// and fe turns them into line loads.
int16_t VQKiso::FGSpanStress(float x1, float y1, float x2, float y2, float fe,
                             std::vector<FGLongSpan>& spans) {
    spans.clear();
    std::vector<int32_t> numbers;
    ColumnsOnLine(x1, y1, x2, y2, 1, numbers);
    struct Col {
        int32_t no;
        float x, y;
    };
    std::vector<Col> cols;
    const MemberArray& a = gMembers.plain[kind::kColm];
    for (const int32_t c : numbers) {
        if (c < 1 || !a.HasLevel(1) || c > a.Capacity()) continue;
        cols.push_back({c, a.At(1, c).x1, a.At(1, c).y1});
    }
    if (cols.size() < 2) return 0;
    // The search answers in number order; the spans need the order along the line.
    std::stable_sort(cols.begin(), cols.end(), [&](const Col& p, const Col& q) {
        return std::hypot(p.x - x1, p.y - y1) < std::hypot(q.x - x1, q.y - y1);
    });
    // In the continuous-beam mode the lengths are those of the reaction table.
    const bool fromTable = vtFGCalcType_ == 1 && vtReactTab_.size() == cols.size();
    for (size_t k = 0; k + 1 < cols.size(); ++k) {
        FGLongSpan s;
        s.c1 = cols[k].no;
        s.c2 = cols[k + 1].no;
        s.l = fromTable ? vtReactTab_[k + 1].sc - vtReactTab_[k].sc
                        : static_cast<float>(Round3(
                              std::hypot(cols[k + 1].x - cols[k].x, cols[k + 1].y - cols[k].y)));
        // A width of 0.4 and one of 0.5 under fe = 40 give 16 and 20 kN/m, so the span carries the
        // mean of 18. One unsolved width is enough to make the whole span's load unknown.
        const double p1 = static_cast<double>(ColmNunoB(s.c1, 1)) * fe;
        const double p2 = static_cast<double>(ColmNunoB(s.c2, 1)) * fe;
        s.w = p1 < 0 || p2 < 0 ? kNoWidth : static_cast<float>(Round3((p1 + p2) / 2));
        spans.push_back(s);
    }
    FGSpanSolve(spans);
    return static_cast<int16_t>(cols.size());
}

// Returns the first bar of the list, from the user's starting index on, whose area is strictly
// larger than the one needed. It is the smallest such bar only as far as the list is in rising
// order. The result is -1 without a database or a large enough bar.
int16_t VQKiso::FGBarSelect(float area) const {
    const VQdatabase* db = MaterialDatabase();
    if (!db) return -1;
    for (int16_t i = fgCalcBarIndex_ == 0 ? int16_t{1} : fgCalcBarIndex_; i <= db->FGBarCount(); ++i)
        if (db->FGBarArea(i) > area) return i;
    return -1;
}

std::string VQKiso::FGBarSelectName(float area) const {
    const int16_t i = FGBarSelect(area);
    const VQdatabase* db = MaterialDatabase();
    return i < 1 || !db ? std::string() : db->FGBarName(i);
}

// Works as FGBarSelect does, but one entry must exceed both the area and the perimeter, so bond
// can demand a larger entry than the steel area does.
int16_t VQKiso::BaseBarSelect(float area, float perimeter) const {
    const VQdatabase* db = MaterialDatabase();
    if (!db) return -1;
    for (int16_t i = baseCalcBarIndex_ == 0 ? int16_t{1} : baseCalcBarIndex_;
         i <= db->BaseBarCount(); ++i)
        if (db->BaseBarArea(i) > area && db->BaseBarF(i) > perimeter) return i;
    return -1;
}

// Takes m in kN·m, q in kN, and b and depth in cm. The sign of m chooses which bar distance is
// taken off the depth. On a fault the text is empty and at and tau keep the values the caller gave
// them.
std::string VQKiso::FGBarCalc(float m, float q, float b, float depth, int16_t term, float& at,
                              float& tau, const std::string& place) {
    const double d = depth - (m < 0 ? Dt1() : Dt2()) / 10.0;
    const double ft = AllowFt(term);
    std::string fault;
    if (ft <= 0)
        fault = "鉄筋の許容応力度が 0 です。";
    else if (d <= 0)
        fault = "有効せいが 0 以下です。";
    else if (b <= 0)
        fault = "梁幅が 0 以下です。";
    // Returning here keeps the divisions below from meeting a zero or negative divisor.
    if (!fault.empty()) {
        ErrFatalMsg(home::kFoundation, "地中梁鉄筋算定 : " + fault, "エラーメッセージ");
        return "";
    }
    const double am = std::fabs(m) * 100.0, aq = std::fabs(q) * 1000.0;
    // With m = 20, q = 25, b = 15, d = 53 and ft = 19.5 this gives 2000 / 904.3 = 2.21 cm² and
    // 25000 / 695.6 = 35.9 N/cm².
    const double a = am / (ft * d * 7 / 8), t = aq / (b * d * 7 / 8);
    at = static_cast<float>(a);
    tau = static_cast<float>(t);
    std::string s = "     at = " + FormatNumber(am, "0.0") + " / ( " + FormatNumber(ft, "0.0") +
                    " * " + FormatNumber(d, "0.0") + " * 7/8 ) = " + FormatNumber(a, "0.00") +
                    " cm^2";
    // For an area of 0 the search would still name the first bar, so no name is printed.
    if (a > 0) s += " ( " + FGBarSelectName(at) + " )";
    s += kCrLf;
    // The shear stress against the concrete's allowable of the same term,
    // as the footing's lines compare theirs; the line and the finding from
    // one verdict.
    const double fs = AllowFs(term);
    const DemandVerdict shear = DemandVerdict::Of(t, fs);
    const std::string line = "     τ = " + FormatNumber(aq, "0") + " / (" + FormatNumber(b, "0.0") +
                             " * " + FormatNumber(d, "0.0") + " * 7/8 ) = " + shear.Figure(1) +
                             shear.Sign() + "fs = " + ShortestText(static_cast<float>(fs)) +
                             " N/cm^2";
    s += line + kCrLf;
    // The finding is raised only when the shear verdict fails. Its place is stripped of leading
    // blanks; the minimum with the size keeps substr within range when the place is empty or all
    // blank, where the search returns npos and substr would throw.
    const std::string finding = std::string("地中梁の") + (term == 1 ? "長期" : "短期") +
                                "せん断応力度が許容せん断応力度を超えている個所があります。要個別検討";
    // Below the sentence, the beams it is about: one finding a beam line.
    if (!shear.passed)
        ErrNgMended(home::kFoundation, finding, place,
                    {1, place.substr(std::min(place.size(), place.find_first_not_of(' ')))},
                    {line});
    return s;
}

std::string VQKiso::FGBarCalc(float m, float q, float b, float d, int16_t term,
                              const std::string& place) {
    float at = 0, tau = 0;
    return FGBarCalc(m, q, b, d, term, at, tau, place);
}

// Lists the level 1 ground beams that lie wholly on the segment, one to a line with two leading
// blanks and no break after the last. The text serves as the place of the shear finding.
std::string VQKiso::GroundBeamPlaces(float x1, float y1, float x2, float y2) {
    std::string out;
    const double len = std::hypot(x2 - x1, y2 - y1);
    // A segment shorter than 1 mm has no usable direction, and its squared length is the divisor
    // below.
    if (len < 0.001) return out;
    // On the line when both ends lie on it within the plan's tolerance.
    const auto on = [&](float x, float y) {
        // t is the position of the point's foot along the segment, 0 at the start and 1 at the
        // end. On a line from (0, 0) to (4, 0) the point (2, 0.0005) has t = 0.5 and a distance of
        // 0.0005, so it counts as on the line.
        const double t = ((x - x1) * (x2 - x1) + (y - y1) * (y2 - y1)) / (len * len);
        const double fx = x1 + t * (x2 - x1), fy = y1 + t * (y2 - y1);
        return t > -0.0001 && t < 1.0001 && std::hypot(x - fx, y - fy) < 0.001;
    };
    EachUsedMember(kind::kGird, 1, [&](int32_t no, const MemberRec& m) {
        if (on(m.x1, m.y1) && on(m.x2, m.y2))
            out += (out.empty() ? "" : kCrLf) + std::string("  ") +
                   MemberPlaceName(kind::kGird, 1, no);
    });
    return out;
}

// Solves one span under a uniform load for case 1 (both ends fixed), 2 (both pinned) or 3 (left
// pinned, right fixed). Moments and shears come back rounded to 3 decimals, and the text shows the
// formulas.
std::string VQKiso::BeamCalc(int16_t kase, float w1, float w2, float span, float& m1, float& m2,
                             float& mc, float& q1, float& q2) {
    // Unequal loads or an unknown case give an empty text and leave the five results untouched, so
    // the caller has to initialise them.
    if (!(std::fabs(w1 - w2) < 0.001f) || kase < 1 || kase > 3) return "";
    const double w = w1, l = span;
    double r1 = 0, r2 = 0, rc = 0, s1 = 0, s2 = 0;
    switch (kase) {
        case 1:
            r1 = r2 = w * l * l / 12;
            rc = w * l * l / 24;
            s1 = s2 = w * l / 2;
            break;
        case 2:
            rc = w * l * l / 8;
            s1 = s2 = w * l / 2;
            break;
        default:
            // For w = 10 and l = 4 this gives r2 = 20, rc = 11.25, s1 = 15 and s2 = 25. The middle
            // value is the true maximum in the span; FGSpanSolve takes w * l * l / 8 there for its
            // end spans.
            r2 = w * l * l / 8;
            rc = 9 * w * l * l / 128;
            s1 = 3 * w * l / 8;
            s2 = 5 * w * l / 8;
            break;
    }
    // The text below prints these rounded values, so the page and the caller's further calculation
    // agree.
    m1 = static_cast<float>(Round3(r1));
    m2 = static_cast<float>(Round3(r2));
    mc = static_cast<float>(Round3(rc));
    q1 = static_cast<float>(Round3(s1));
    q2 = static_cast<float>(Round3(s2));
    auto f3 = [](double v) { return FormatNumber(v, "0.000"); };
    const std::string w2f = FormatNumber(w, "0.00"), lf = f3(l);
    std::string t;
    if (kase == 1) {
        t += "     M = " + f3(w) + " * " + lf + " ^2 / 12 =" + f3(m1) + kCrLf;
        t += "     Mc = " + w2f + " * " + lf + " ^2 / 24 =" + f3(mc) + kCrLf;
        t += "     Q = " + w2f + " * " + lf + " / 2 =" + f3(q1) + kCrLf;
    } else if (kase == 2) {
        t += "     M = " + w2f + " * " + lf + " ^2 / 8 =" + f3(mc) + kCrLf;
        t += "     Q = " + w2f + " * " + lf + " / 2 =" + f3(q1) + kCrLf;
    } else {
        t += "     M = " + w2f + " * " + lf + " ^2 / 8 =" + f3(m2) + kCrLf;
        t += "     Mc = 9 * " + w2f + " * " + lf + " ^2 / 128 =" + f3(mc) + kCrLf;
        t += "     Q1 = 3 * " + w2f + " * " + lf + " / 8 =" + f3(q1) + kCrLf;
        t += "     Q2 = 5 * " + w2f + " * " + lf + " / 8 =" + f3(q2) + kCrLf;
    }
    return t;
}

}  // namespace zel

namespace zel {

namespace {

using VQmyLib::ChrFormat;
using VQmyLib::ValFormat;

// The tolerance of 1 mm applies to each axis by itself.
bool NearPoint(float ax, float ay, float bx, float by) {
    return std::fabs(ax - bx) < 0.001f && std::fabs(ay - by) < 0.001f;
}

std::string Cell3(double v) { return ValFormat(v, "0.000", 9, 2); }

}  // namespace

// Calculates one line of ground beams starting at the given beam. When the line runs on over
// further beams, beam is set to minus the number of the last one, which tells FGWcalc where to go
// on. An empty text means the line could not be handled.
std::string VQKiso::FGWCalcOne(int32_t& beam, float feLong, float /*feShort*/) {
    const MemberArray& beams = gMembers.plain[kind::kGird];
    if (!beams.HasLevel(1) || beam < 1 || beam > beams.Capacity()) return "";
    const MemberRec m = beams.At(1, beam);
    if (!IsUsedSlot(m.x1)) return "";
    float b = m.p1 / 10, depth = m.p2 / 10;
    // If either size is 0, both are replaced: a beam with a width of 150 and no depth takes the
    // general width as well as the general depth.
    if (b == 0 || depth == 0) {
        depth = fgMomentH_;
        b = FGMomentB();
    }
    const int32_t first = beam;
    const float x1 = m.x1, y1 = m.y1;
    float x2 = m.x2, y2 = m.y2;
    // The search moves x2 and y2 on to the end of the last continuing beam. From here on they are
    // the end of the line, no longer that of the first beam.
    const int32_t last = KisoGirdNext(MemberDirection(m), x2, y2);
    const bool joined = last != 0 && !NearPoint(x2, y2, m.x2, m.y2);
    // Set before the early returns below, so a joined line that yields no text is also passed over
    // as a whole.
    if (joined) beam = -last;

    // Must come before FGSpanStress, which takes its span lengths from this table in the
    // continuous-beam mode.
    if (vtFGCalcType_ != 0) HorizonReactionTable(x1, y1, x2, y2, 2);
    std::vector<FGLongSpan> spans;
    const int16_t n = FGSpanStress(x1, y1, x2, y2, feLong, spans);
    if (n < 2) return "";
    const MemberArray& colms = gMembers.plain[kind::kColm];
    auto at = [&](int32_t c, float x, float y) {
        return colms.HasLevel(1) && c >= 1 && c <= colms.Capacity() &&
               NearPoint(colms.At(1, c).x1, colms.At(1, c).y1, x, y);
    };
    // The line is only calculated when a column stands at its very start.
    if (!at(spans.front().c1, x1, y1)) return "";

    const KisoColumnForces f = KisoColumns(owner_);
    auto nl = [&](int32_t c) -> int64_t {
        // The sum is made in 64 bits; without a force source only the column's own addition
        // counts.
        return int64_t{f.ln ? f.ln(nunoLtype_, 1, c) : 0} + ColmWP(c);
    };
    auto label = [](int32_t a, int32_t c) {
        return "     ( " + std::to_string(a) + " - " + std::to_string(c) + " )";
    };

    std::string t = "1G" + std::to_string(first);
    if (joined) t += "--1G" + std::to_string(last);
    t += JikuLineName(x1, y1, x2, y2) + kCrLf + kCrLf;
    t += std::string("   長期 :  ") + kCrLf + kCrLf;
    t += std::string("     柱No-No         ｽﾊﾟﾝ       NL       w        ML       MC       MR"
                     "       QL       QR") +
         kCrLf + kCrLf;
    double mmax = 0, qmax = 0, sumL = 0;
    int64_t sumN = 0;
    for (const FGLongSpan& s : spans) {
        const std::string lab = label(s.c1, s.c2);
        // Kept over all lines of the chapter, so it must not be reset here.
        if (s.l > fgSpan_) {
            fgSpan_ = s.l;
            fgSpanLabel_ = lab;
        }
        // Each row carries the force of its left column, so no column is counted twice. The
        // right-hand column of the last span is still missing after the loop and is added below
        // it.
        const int64_t nL = nl(s.c1);
        t += ChrFormat(lab, 17, 0) + Cell3(s.l) + ValFormat(static_cast<double>(nL), "0", 9, 2);
        if (s.w == kNoWidth) {
            // A span without a known load shows stars and stays out of the maxima; the design then
            // rests on the other spans.
            for (int i = 0; i < 6; ++i) t += ChrFormat("***", 9, 2);
        } else {
            t += Cell3(s.w) + Cell3(s.ml) + Cell3(s.mc) + Cell3(s.mr) + Cell3(s.ql) + Cell3(s.qr);
            mmax = std::max({mmax, double{s.ml}, double{s.mc}, double{s.mr}});
            qmax = std::max({qmax, double{s.ql}, double{s.qr}});
        }
        t += kCrLf;
        sumL += s.l;
        sumN += nL;
    }
    // The last column counts towards the total only when it stands at the line's end.
    if (at(spans.back().c2, x2, y2)) {
        const int64_t nL = nl(spans.back().c2);
        t += std::string(17 + 9, ' ') + ValFormat(static_cast<double>(nL), "0", 9, 2) + kCrLf;
        sumN += nL;
    }
    t += ChrFormat("     Total", 17, 0) + Cell3(sumL) +
         ValFormat(static_cast<double>(sumN), "0", 9, 2) + kCrLf;
    if (sumL != 0) {
        // The line load spread over the strip it bears on, so that it is a
        // pressure as fe is: the strip's width, the moisture-proof slab's
        // standard width, or on a mat the mean of the line's column widths
        // (those its reaction w is taken over). Unknown below 0.
        double B = kisoSyubetu_ == 1 ? double{nunoB_}
                   : kisoSyubetu_ == 3 ? BaseWidth() / 1000.0
                                       : 0.0;
        if (kisoSyubetu_ != 1 && kisoSyubetu_ != 3) {
            double sumB = 0;
            // There is one column more than there are spans, so the last round takes the right end
            // of the last span: widths of 0.4, 0.5 and 0.6 give 0.5. One unsolved width sets B
            // below 0, which ends the loop and leads to the message for an unknown width. The b in
            // here hides the beam width of the same name.
            for (size_t k = 0; k <= spans.size() && B >= 0; ++k) {
                const float b = ColmNunoB(k < spans.size() ? spans[k].c1 : spans.back().c2, 1);
                if (b < 0) B = -1;
                sumB += b;
            }
            if (B >= 0) B = sumB / static_cast<double>(spans.size() + 1);
        }
        const double load = static_cast<double>(sumN) / 1000;
        t += kCrLf;
        if (B > 0) {
            // For 120 kN on 8 m and a strip of 0.45 m the mean pressure is 120 / 8 / 0.45 = 33.33
            // kN/m².
            const double sigma = load / sumL / B;
            // A pressure exactly equal to the capacity counts as exceeded, both in the sign
            // printed and in the finding.
            std::string line = "     通り平均地反力 σe' = " + FormatNumber(load, "0.000") +
                               " / ( " + FormatNumber(sumL, "0.000") + " * " +
                               FormatNumber(B, "0.000") + " ) = " + FormatNumber(sigma, "0.000") +
                               " kN/㎡" + (feLong > sigma ? " < " : " > ") +
                               FormatNumber(feLong, "0.00") + " kN/㎡";
            if (!(feLong > sigma))
                ErrNgMsg(Finding(home::kFoundation,
                                 "通り平均地反力が長期有効地耐力度を超えている通りがある。",
                                 {1, "地中梁 No " + std::to_string(first)}, {line}));
            t += line;
        } else {
            // Without a width only a load per metre can be given, which cannot be compared with
            // the capacity. A finding says that the check was not made.
            t += "     通り平均地反力 σe' = " + FormatNumber(load, "0.000") + " / " +
                 FormatNumber(sumL, "0.000") + " = " + FormatNumber(load / sumL, "0.000") +
                 " kN/m   布巾不明";
            ErrNgMsg(home::kFoundation, "地中梁 No " + std::to_string(first) +
                     " で布巾が算定できず、通り平均地反力を検討できなかった。");
        }
        t += kCrLf;
    } else {
        ErrNgMsg(home::kFoundation, "地中梁 No " + std::to_string(first) + " で通り長さが算定できなかった。");
    }
    t += "     長期   Mmax = " + FormatNumber(mmax, "0.000") +
         "     Qmax = " + FormatNumber(qmax, "0.000") + kCrLf;
    const std::string place = GroundBeamPlaces(x1, y1, x2, y2);
    // The long-term maximum is never negative, so this design takes the Dt2 distance.
    t += FGBarCalc(static_cast<float>(mmax), static_cast<float>(qmax), b, depth, 1, place) + kCrLf;

    // In this mode the short-term uplift is calculated by FGVtCalc on its own pages.
    if (vtFGCalcType_ == 0) return t;
    HorizonReactionTable(x1, y1, x2, y2, 2);
    const std::vector<VtReactRow>& r = vtReactTab_;
    // Row k of the table must belong to column k of the line; with another count the short-term
    // part is left out. The test also ensures that r[1] exists, as n is at least 2.
    if (r.size() != static_cast<size_t>(n)) return t;
    if (spans.size() == 1 && r[1].td1 + r[1].r1 == 0 && r[1].td2 + r[1].r2 == 0) {
        t += std::string("   短期 :  -----") + kCrLf + kCrLf;
        return t;
    }
    t += std::string("   短期 :  ") + kCrLf + kCrLf;
    t += std::string("     柱No-No         ｽﾊﾟﾝ      TD1       R1       Q1       M1      TD2"
                     "       R2       Q2       M2") +
         kCrLf + kCrLf;
    double q1 = 0, m1 = 0, q2 = 0, m2 = 0;
    // Governing combination: long-term and short-term parts.
    double bestM = -1, longM = 0, shortM = 0, bestQ = -1, longQ = 0, shortQ = 0;
    // Shear is the running sum of the column forces from the left, and moment the running sum of
    // shear times span. Forces of 3000 N and then -1000 N over spans of 4 m and 3 m give shears of
    // 3 and 2 kN and moments of 12 and 18 kN·m.
    for (size_t k = 0; k < spans.size(); ++k) {
        const FGLongSpan& s = spans[k];
        q1 += (static_cast<double>(r[k].td1) + r[k].r1) / 1000;
        m1 += q1 * s.l;
        q2 += (static_cast<double>(r[k].td2) + r[k].r2) / 1000;
        m2 += q2 * s.l;
        t += ChrFormat(label(s.c1, s.c2), 17, 0) + Cell3(s.l) + Cell3(r[k].td1 / 1000.0) +
             Cell3(r[k].r1 / 1000.0) + Cell3(q1) + Cell3(m1) + Cell3(r[k].td2 / 1000.0) +
             Cell3(r[k].r2 / 1000.0) + Cell3(q2) + Cell3(m2) + kCrLf;
        const std::array<std::pair<double, double>, 2> senses{{{q1, m1}, {q2, m2}}};
        for (const auto& [q, mm] : senses) {
            // Both long-term end moments are combined with both senses of the short-term force,
            // and the largest amount wins. The two parts keep their signs, so a long-term 13 with
            // a short-term -30 is stored as such and counts as 17.
            for (const double lm : {double{s.ml}, double{s.mr}}) {
                if (std::fabs(lm + mm) > bestM) {
                    bestM = std::fabs(lm + mm);
                    longM = lm;
                    shortM = mm;
                }
            }
            // The short-term shear is raised by 1.5 before it is added: 20 and 6 give 29.
            for (const double lq : {double{s.ql}, double{s.qr}}) {
                if (lq + 1.5 * std::fabs(q) > bestQ) {
                    bestQ = lq + 1.5 * std::fabs(q);
                    longQ = lq;
                    shortQ = std::fabs(q);
                }
            }
        }
    }
    t += kCrLf;
    // When the governing combination has no short-term part, no short-term design is printed.
    if (shortM != 0 || shortQ != 0) {
        const double sumM = longM + shortM, sumQ = longQ + 1.5 * shortQ;
        t += "     短期   Mmax = " + FormatNumber(longM, "0.000") +
             (shortM > 0 ? " + " + FormatNumber(shortM, "0.000")
                         : " - " + FormatNumber(std::fabs(shortM), "0.000")) +
             " = " + FormatNumber(sumM, "0.000") + "     Qmax = " + FormatNumber(longQ, "0.000") +
             " + 1.5 * " + FormatNumber(shortQ, "0.000") + " = " + FormatNumber(sumQ, "0.000") +
             kCrLf;
        // The sum may be negative, in which case FGBarCalc takes the Dt1 distance instead of Dt2.
        t += FGBarCalc(static_cast<float>(sumM), static_cast<float>(sumQ), b, depth, 2, place) +
             kCrLf;
    }
    return t;
}

}  // namespace zel

namespace zel {

// Designs the projecting part of a footing as a cantilever of length l, for a strip 1 m wide under
// the pressure w. The allowable shear is not passed but read through stressIndex_, which the
// caller must set to the same term as ft and fa.
std::string VQKiso::BaseCalc(float w, float l, float depth, float ft, float fa) {
    const double dt = Dt2() / 10.0, d = depth - dt;
    std::string fault;
    if (ft <= 0)
        fault = "鉄筋の許容応力度が 0 です。";
    else if (fa <= 0)
        fault = "許容付着応力度が 0 です。";
    else if (d <= 0)
        fault = "有効せいが 0 以下です。";
    if (!fault.empty()) {
        ErrNgMsg(home::kFoundation, "BaseCalc : " + fault);
        return "";
    }
    // With w = 40 and l = 0.15 the moment is 0.45 kN·m and the shear 6 kN. At d = 9 and ft = 19.5
    // this needs 45 / 153.6 = 0.29 cm² and gives a shear stress of 6000 / 787.5 = 7.62 N/cm².
    const double m = RoundHalfEven(static_cast<double>(w) * l * l / 2, 3);
    const double q = RoundHalfEven(static_cast<double>(w) * l, 3);
    const double at = VQmyLib::Round(m * 100 / (ft * d * 7 / 8), 52);
    const double tau = VQmyLib::Round(q * 1000 / (100 * d * 7 / 8), 52);
    const double psi = VQmyLib::Round(q * 1000 / (fa * d * 7 / 8), 52);
    const float fs = AllowFs(stressIndex_);
    std::string t = "    M = " + FormatNumber(w, "0.00") + " * " + FormatNumber(l, "0.000") +
                    " ^2 / 2 = " + FormatNumber(m, "0.000") + "  kN･m = " +
                    FormatNumber(m * 100, "0.0") + "  kN･cm" + kCrLf;
    t += "    Q = " + FormatNumber(w, "0.00") + " * " + FormatNumber(l, "0.000") + " = " +
         FormatNumber(q, "0.000") + " kN" + kCrLf;
    t += "    D = " + FormatNumber(depth, "0.0") + " cm     d = " + FormatNumber(depth, "0.0") +
         " - " + FormatNumber(dt, "0.0") + " = " + FormatNumber(d, "0.0") + kCrLf;
    t += "    At = " + FormatNumber(m * 100, "0.00") + " / ( " + FormatNumber(ft, "0.0") + " * " +
         FormatNumber(d, "0.0") + " * 7 / 8 ) = " + FormatNumber(at, "0.00") + " cm^2";
    // The bar has to satisfy the steel area and the perimeter for bond together. If none does, the
    // line ends without a bar.
    const int16_t bar = BaseBarSelect(static_cast<float>(at), static_cast<float>(psi));
    const VQdatabase* db = MaterialDatabase();
    if (bar >= 1 && db)
        t += "    ( " + db->BaseBarName(bar) + "  At = " + FormatNumber(db->BaseBarArea(bar), "0.00") +
             "  φ = " + FormatNumber(db->BaseBarF(bar), "0.00") + " ) ";
    t += kCrLf;
    // Compared as printed (rounded to 2 decimals); the line and the finding
    // from one verdict.
    const DemandVerdict shear = DemandVerdict::Of(tau, fs);
    const std::string line = "    τ = " + FormatNumber(q * 1000, "0.0") + " / ( 100 * " +
                             FormatNumber(d, "0.0") + " * 7 / 8 ) = " + FormatNumber(tau, "0.00") +
                             shear.Sign() + "fs = " + ShortestText(fs) + " N/cm^2";
    t += line + kCrLf;
    shear.Raise(home::kFoundation,
                "基礎底版のせん断応力度が許容せん断応力度を超えている個所があります。要個別検討",
                line);
    t += "    φ = " + FormatNumber(q * 1000, "0.0") + " / ( " + FormatNumber(fa, "0.0") + " * " +
         FormatNumber(d, "0.0") + " * 7 / 8 ) = " + FormatNumber(psi, "0.0") + " cm" + kCrLf;
    return t;
}

}  // namespace zel

namespace zel {

namespace {

// A cell of the width table: 8 columns. A text that fills them keeps a
// blank towards its neighbour and is never cut (a cut force reads as
// another number).
std::string Cell8(const std::string& text, int align) {
    // Seven characters are padded to 8. Eight or more get one blank added, which shifts the rest
    // of that row to the right.
    if (VQmyLib::LenA(text) < 8) return VQmyLib::ChrFormat(text, 8, align);
    return align == 2 ? " " + text : text + " ";
}

}  // namespace

// Builds the table of strip widths and the footing design at the largest ones. Besides the text it
// leaves the widths, the three maxima with their columns and the load type in the object. Without
// columns it returns an empty text before touching the widths, so the caller has to clear an older
// table first.
std::string VQKiso::NunoWidthTable(float feLong, float feShort) {
    std::string t;
    // The load type chosen here selects the long-term column forces in this table and later in
    // FGWCalcOne. For other governing cases the type set earlier stays.
    switch (governingCase_) {
        case 1:
        case 3:
            nunoLtype_ = 11;
            break;
        case 2:
            nunoLtype_ = 12;
            t += std::string("長期 N は、長期積雪荷重の軸力にて検討する。") + kCrLf;
            break;
        default:
            break;
    }
    HalfSpanTable spans;
    ColumnHalfSpans(1, spans);
    if (spans.size() < 2) {
        ErrNgMsg(home::kFoundation, "1Fに柱がない");
        return "";
    }
    t += kCrLf;
    for (const char* h : {"柱No.   ", "    長期", "  基礎 L", "    布巾", "  短期→", "    布巾",
                          "  短期←", "    布巾", "  短期↑", "    布巾", "  短期↓", "    布巾"})
        t += h;
    t += std::string(kCrLf) + kCrLf;
    nunoMax_ = {};
    nunoMaxColumn_ = {};
    // Element 0 of the span table is unused, so element i belongs to column i.
    nunoColmCount_ = static_cast<int16_t>(spans.size() - 1);
    nunoWidthTab_.assign(spans.size(), std::array<float, 6>{});
    const KisoColumnForces f = KisoColumns(owner_);
    if (f.start) f.start();
    // The short-term column values (and the reaction tables of the lines).
    const std::string reactions = HorizonReactionCalc(1);
    int64_t total = 0;
    int32_t unsolved = 0;
    auto widthCell = [&](float b) {
        if (b < 0) {
            ++unsolved;
            return Cell8("***", 2);
        }
        return Cell8(FormatNumber(b, "0.000"), 2);
    };
    for (int32_t i = 1; i <= nunoColmCount_; ++i) {
        float n = 0;
        const float l = static_cast<float>(RoundHalfEven(BaseLength(spans, i, n), 3));
        const int64_t nl = int64_t{f.ln ? f.ln(nunoLtype_, 1, i) : 0} + ColmWP(i);
        total += nl;
        const float b = static_cast<float>(
            RoundHalfEven(BaseWidthCalc(static_cast<float>(nl), feLong, l, n), 3));
        // An unsolved width is stored with its negative value, by which FGSpanStress later knows
        // it. It cannot become the maximum, which starts from 0.
        nunoWidthTab_[static_cast<size_t>(i)][1] = b;
        if (b > nunoMax_[1]) {
            nunoMax_[1] = b;
            nunoMaxColumn_[1] = i;
        }
        t += Cell8("No. " + std::to_string(i), 0) + Cell8(FormatNumber(static_cast<double>(nl), "0"), 2) +
             Cell8(FormatNumber(l, "0.000"), 2) + widthCell(b);
        // → and ← along X (direction 2), ↑ and ↓ along Y (direction 1).
        const std::array<std::array<int16_t, 3>, 4> cases{
            {{2, 1, 2}, {3, 2, 2}, {4, 1, 1}, {5, 2, 1}}};
        for (const auto& [kase, sense, direction] : cases) {
            const int64_t v = HorizonUplift(i, sense, direction);
            // In mode 1 the column's own addition works together with the directional value: 5000
            // with -6000 leaves -1000. In the other modes the value is taken with its sign
            // reversed.
            const int64_t ns = kanamonoMode_ == 1 ? ColmWP(i) + v : -v;
            // Below 1 N nothing presses on the ground in this direction, so both cells are dashed
            // and the stored width stays 0.
            if (ns < 1) {
                t += Cell8("---", 2) + Cell8("---", 2);
                continue;
            }
            const float bs = static_cast<float>(
                RoundHalfEven(BaseWidthCalc(static_cast<float>(ns), feShort, l, n), 3));
            nunoWidthTab_[static_cast<size_t>(i)][static_cast<size_t>(kase)] = bs;
            // The two senses of a direction share one maximum: group 2 is X, group 3 is Y, and
            // group 1 the long-term case.
            const size_t g = direction == 2 ? 2 : 3;
            if (bs > nunoMax_[g]) {
                nunoMax_[g] = bs;
                nunoMaxColumn_[g] = i;
            }
            t += Cell8(FormatNumber(static_cast<double>(ns), "0"), 2) + widthCell(bs);
        }
        t += kCrLf;
    }
    t += std::string(96, '-') + kCrLf;
    t += Cell8("Total", 0) + Cell8(FormatNumber(static_cast<double>(total), "0"), 2) + kCrLf;
    t += kCrLf + reactions + kCrLf;

    // The footing at the largest width of each group.
    const float design = kisoSyubetu_ == 1 ? nunoB_ : (kisoSyubetu_ == 3 ? BaseWidth() / 1000 : 0);
    for (int16_t g = 1; g <= 3; ++g) {
        const float fe = g == 1 ? feLong : feShort;
        const int16_t k = g == 1 ? 1 : 2;
        // BaseCalc reads the allowable shear by this index, so it has to be set before the call.
        // Both short-term groups use index 2.
        stressIndex_ = k;
        const float bmax = nunoMax_[static_cast<size_t>(g)];
        if (g == 1) t += kCrLf;
        t += std::string(g == 1 ? "長期最大布巾 = "
                                : (g == 2 ? "短期 X方向最大布巾 = " : "短期 Y方向最大布巾 = ")) +
             FormatNumber(bmax, "0.000") + "   No." +
             std::to_string(nunoMaxColumn_[static_cast<size_t>(g)]) + kCrLf;
        float l = bmax, w = fe;
        // On a mat the projection is the whole largest width under the full capacity, with no wall
        // thickness taken off.
        if (kisoSyubetu_ != 2) {
            if (bmax < design) {
                // A strip built at its standard width is wider than needed, so the pressure drops
                // in proportion. With fe = 40, bmax = 0.3, a standard of 0.45 and nunoTB_ = 15 the
                // projection is 0.15 m and w = 26.667. As bmax is at least 0, the divisor is above
                // 0 here.
                l = (design - nunoTB_ / 100) / 2;
                w = fe * bmax / design;
                t += "標準巾に対する地反力　w = " + FormatNumber(fe, "0.000") + " * " +
                     FormatNumber(bmax, "0.000") + " / " + FormatNumber(design, "0.000") + " = " +
                     FormatNumber(w, "0.000") + kCrLf;
            } else {
                l = (bmax - nunoTB_ / 100) / 2;
            }
        }
        l = VQmyLib::Round(l, 63);
        t += "    L = " + FormatNumber(l, "0.000") + kCrLf;
        t += BaseCalc(w, l, nunoBD_, AllowFt(k), AllowFa(k)) + kCrLf + kCrLf;
    }
    // Only foundations with a standard width are compared; each group has its own finding, and a
    // width equal to the standard passes.
    if (design > 0) {
        if (nunoMax_[1] > design)
            ErrNgMsg(home::kFoundation, "長期最大布巾が標準巾を超えている個所があります。要個別検討");
        if (nunoMax_[2] > design)
            ErrNgMsg(home::kFoundation, "短期 X方向最大布巾が標準巾を超えている個所があります。要個別検討");
        if (nunoMax_[3] > design)
            ErrNgMsg(home::kFoundation, "短期 Y方向最大布巾が標準巾を超えている個所があります。要個別検討");
    }
    if (unsolved > 0)
        ErrNgMsg(home::kFoundation, "布巾が算定できなかった個所が " + std::to_string(unsolved) +
                 " 個所があります。要個別検討");
    return t;
}

}  // namespace zel

namespace zel {

// Draws the three typical spans once, in place of a diagram for each beam. The shapes are fixed
// sketches and do not depend on calculated values.
void VQKiso::FGMomentDraw(VqPrint& p) {
    // The sketch (titles, curves, labels: 25 mm) on one page.
    float y0 = p.CurrentMaxY();
    p.KeepWhole(y0, 25);
    // The span's title above the "MC" over the curve's top.
    const float yb = y0 + 15;
    struct Fig {
        float x;
        const char* title;
        float e1, e2;
        std::array<const char*, 3> labels;
    };
    const std::array<Fig, 3> figs{{{5, "左外スパン", 0, 3, {"(QL)", "MC", "MR(QR)"}},
                                   {65, "内スパン", 3, 3, {"ML(QL)", "MC", "MR(QR)"}},
                                   {125, "右外スパン", 3, 0, {"ML(QL)", "MC", "(QR)"}}}};
    for (const Fig& f : figs) {
        p.SetPenWidth(3);
        p.OutPut(f.x, y0, f.title);
        p.VqLine(f.x, yb, f.x + 20, yb, 0);
        p.SetPenWidth(1);
        float px = f.x, py = yb - f.e1;
        for (int i = 1; i <= 10; ++i) {
            const float x = 2.0f * static_cast<float>(i);
            // A parabola with a height of 5 in the middle is lowered by the end values,
            // interpolated along the span; y grows down the page. In the first figure, with ends 0
            // and 3, the middle lies 5 - 1.5 = 3.5 above the base line and the right end 3 below
            // it.
            const float m0 = 0.1f * x * (20 - x) / 2;
            const float y = yb - m0 + f.e1 + (f.e2 - f.e1) * x / 20;
            p.VqLine(px, py, f.x + x, y, 0);
            px = f.x + x;
            py = y;
        }
        p.OutPutA(f.labels[0], f.x, yb + 3, 1);
        p.OutPutA(f.labels[1], f.x + 10, yb - 10, 1);
        p.OutPutA(f.labels[2], f.x + 20, yb + 3, 1);
    }
    // Pinned outer ends, fixed ends at the inner supports.
    PinSymbol(p, 5, yb);
    FixedSymbol(p, 25, yb, 0);
    FixedSymbol(p, 65, yb, 2);
    FixedSymbol(p, 85, yb, 0);
    FixedSymbol(p, 125, yb, 2);
    PinSymbol(p, 145, yb);
    // The calculation that follows starts on a new page when less than 50 remain below the base
    // line.
    if (yb + 50 > p.PrintAreaY())
        p.EndPage();
    else
        p.SetCurrentY(yb + 10);
}

// The notes and the sketch are printed at once, while the calculations are returned as text for
// the caller to print, so they follow the notes. Without a print engine only the text is made.
std::string VQKiso::FGWcalc() {
    if (ChapterEngine) {
        VqPrint& p = ChapterEngine();
        std::string block = std::string("地中梁の計算") + kCrLf + kCrLf;
        block += "   長期有効地耐力度 " + FormatNumber(lfe_, "0.00") + " kN/㎡" +
                 "         短期有効地耐力度 " + FormatNumber(sfe_, "0.00") + " kN/㎡" + kCrLf +
                 kCrLf;
        block += std::string("   外ｽﾊﾟﾝは、外端ﾋﾟﾝ　　内ｽﾊﾟﾝは、両端固定　として算定する。") + kCrLf;
        block += std::string("   地反力 w は、区間の平均値による等分布荷重とする。 w = σe' * "
                             "(布巾1+布巾2) / 2") +
                 kCrLf;
        block += std::string("   NL:鉛直荷重時軸力  ML:左端ﾓｰﾒﾝﾄ  MC:中央ﾓｰﾒﾝﾄ  MR:右端ﾓｰﾒﾝﾄ  "
                             "QL:左端せん断力  QR:右端せん断力 (単位 kN･m  kN)") +
                 kCrLf;
        block += std::string("   断面算定は、検討区間の長期または短期の最大値にて検討する。") + kCrLf +
                 kCrLf;
        block += std::string("   下図の応力図を以って個々の応力図を省略する") + kCrLf + kCrLf;
        // The notes end on "下図の…": they stand on the page of the sketch.
        float y = p.CurrentY();
        // Each line of the notes ends in a line feed, so their count gives the height; 25 is the
        // height of the sketch.
        const auto lines = static_cast<float>(std::count(block.begin(), block.end(), '\n'));
        p.KeepWhole(y, lines * p.LineHeight() + 25);
        p.OutPutBox(0, y, block);
        FGMomentDraw(p);
    }
    std::string t;
    const MemberArray& beams = gMembers.plain[kind::kGird];
    if (!beams.HasLevel(1)) return t;
    for (int32_t i = 1; i <= beams.Capacity(); ++i) {
        const MemberRec& m = beams.At(1, i);
        if (IsEmptySlot(m.x1)) break;
        // An empty slot ends the list, but a slot that is merely out of use is stepped over.
        if (!IsUsedSlot(m.x1)) continue;
        // FGWCalcOne overwrites its argument, so it gets a copy. For a line from beam 3 to beam 5
        // it returns -5, and the loop goes on with 6. A last beam with a lower number than i does
        // not move the loop back, which could otherwise repeat without end.
        int32_t beam = i;
        t += FGWCalcOne(beam, lfe_, sfe_) + kCrLf;
        // A line over several beams: go on after its last beam.
        if (beam < 0 && -beam > i) i = -beam;
    }
    return t;
}

}  // namespace zel
