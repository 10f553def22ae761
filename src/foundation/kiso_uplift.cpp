// Ground beams under horizontal load: the net uplift of the columns, the
// spans between the columns that stay down with the lifting columns as point
// loads, and the linear ground reaction of a line taken as a rigid beam.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "foundation/kiso_links.h"
#include "foundation/vqkiso.h"
#include "horizontal/horizon_links.h"
#include "horizontal/vqhorizon.h"
#include "materials/cmq.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/member_search.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel {

namespace {

using VQmyLib::ChrFormat;
using VQmyLib::ValFormat;

// Works out how far columns are lifted under horizontal load and what this does to the ground
// beams, in one of two ways chosen by vtFGCalcType_. With 0, FGVtCalcOne takes a line through
// VtCalcCheck, VtSpanList, VtSpanLoads and VtSpanSolve and records the governing text per column
// in vtColmText_. Otherwise HorizonReactionTable fits a straight line to the column forces and
// writes the reactions to horizonUplift_. Both ways follow joined beams as one line, and
// MarkJoined keeps the beams taken in from starting lines again. HorizonReactionCalc sets the
// plain uplifts before the lines overwrite them.
const char* const kCrLf = "\r\n";

int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

double Round3(double v) { return RoundHalfEven(v, 3); }

// Whole newtons, halves to even, clamped to the 32-bit range.
int32_t WholeN(double v) {
    // The integer cast below needs a finite value, so infinity and NaN become 0.
    if (!std::isfinite(v)) return 0;
    const double r = RoundHalfEven(v, 0);
    return Saturate(static_cast<int64_t>(std::clamp(r, -2147483648.0, 2147483647.0)));
}

// Net uplift by the standard or detailed method with the forces given.
int32_t Uplift(const KisoColumnForces& f, VQHorizon* horizon, int16_t mode, int16_t snow,
               int32_t wp, int16_t kase, int16_t direction, int32_t column, int16_t storey) {
    if (kase < 1 || kase > 4) return 0;
    if (mode == 1) {
        if (!horizon) return 0;
        // Cases 3 and 4 are the two senses of the column design.
        const int16_t sense = static_cast<int16_t>((kase - 1) % 2 + 1);
        int16_t brace = 0;
        return horizon->ColmTDU(storey, direction, sense, column, 1, brace);
    }
    if (mode != 0) return 0;
    const int16_t code = kase <= 2 ? 13 : (snow == 1 ? 14 : 11);
    // The sum runs in 64 bits and is clamped at the end, so large loads cannot wrap round.
    // Compression is positive here and the sign is turned on return: 5000 + 1000 with a wall force
    // of -9000 gives n = -3000 and an uplift of 3000.
    int64_t n = int64_t{f.ln ? f.ln(code, storey, column) : 0} + wp;
    int32_t wall = f.vn ? f.vn(kase, storey, direction, column) : 0;
    // The reverse sense without a force of its own takes the forward one reversed.
    if ((kase == 2 || kase == 4) && wall == 0 && f.vn)
        wall = -f.vn(static_cast<int16_t>(kase - 1), storey, direction, column);
    n += wall;
    return Saturate(-n);
}

// Columns of the storey on the segment, in order from its start.
std::vector<VQKiso::VtColumn> LineColumns(float x1, float y1, float x2, float y2, int16_t storey) {
    std::vector<int32_t> numbers;
    ColumnsOnLine(x1, y1, x2, y2, storey, numbers);
    std::vector<VQKiso::VtColumn> out;
    const MemberArray& a = gMembers.plain[kind::kColm];
    for (const int32_t c : numbers) {
        VQKiso::VtColumn col;
        col.no = c;
        if (c >= 1 && a.HasLevel(storey) && c <= a.Capacity()) {
            col.x = a.At(storey, c).x1;
            col.y = a.At(storey, c).y1;
        }
        out.push_back(col);
    }
    // The search answers in number order; the spans need the order along the line.
    std::stable_sort(out.begin(), out.end(), [&](const auto& p, const auto& q) {
        return std::hypot(p.x - x1, p.y - y1) < std::hypot(q.x - x1, q.y - y1);
    });
    return out;
}

// The beams of level 1 that a line starting with beam n covers, walked as
// the line's extension does: each next beam of the direction starting where
// the last one ends, until (xe, ye).
void MarkJoined(int32_t n, float xe, float ye,
                const std::multimap<std::tuple<int16_t, long long, long long>, int32_t>& starts,
                std::vector<char>& taken) {
    const MemberArray& a = gMembers.plain[kind::kGird];
    // Points are compared in thousandths, as in the keys of BeamStarts; the two scalings must stay
    // the same or joined beams are no longer found.
    auto key = [](float v) { return std::llround(static_cast<double>(v) * 1000.0); };
    const int16_t dir = MemberDirection(a.At(1, n));
    float x = a.At(1, n).x2, y = a.At(1, n).y2;
    // The count limits the walk to the number of beam slots, so it ends even if (xe, ye) is never
    // reached.
    for (int guard = 0; guard < a.Capacity(); ++guard) {
        if (key(x) == key(xe) && key(y) == key(ye)) return;
        auto range = starts.equal_range({dir, key(x), key(y)});
        int32_t next = 0;
        // Where several untaken beams start at the point, the lowest number is followed.
        for (auto it = range.first; it != range.second; ++it)
            if (!taken[static_cast<size_t>(it->second)] && (next == 0 || it->second < next))
                next = it->second;
        if (next == 0) return;
        taken[static_cast<size_t>(next)] = 1;
        x = a.At(1, next).x2;
        y = a.At(1, next).y2;
    }
}

std::multimap<std::tuple<int16_t, long long, long long>, int32_t> BeamStarts() {
    std::multimap<std::tuple<int16_t, long long, long long>, int32_t> starts;
    EachUsedMember(kind::kGird, 1, [&](int32_t n, const MemberRec& m) {
        starts.emplace(std::make_tuple(MemberDirection(m), std::llround(m.x1 * 1000.0),
                                       std::llround(m.y1 * 1000.0)),
                       n);
    });
    return starts;
}

}  // namespace

int32_t VQKiso::ColmUpliftForce(int16_t kase, int16_t direction, int32_t column, int16_t storey) {
    const KisoColumnForces f = KisoColumns(owner_);
    // Only mode 0 reads f.ln and f.vn in Uplift, so f.start is called for that mode alone, and
    // ahead of it.
    if (f.start && kanamonoMode_ == 0) f.start();
    return Uplift(f, HorizonDoc(owner_).horizon, kanamonoMode_, snowCheck_, ColmWP(column), kase,
                  direction, column, storey);
}

int32_t VQKiso::VtCalcCheck(int16_t direction, float x1, float y1, float& x2, float& y2,
                            std::vector<VtColumn>& columns) {
    // x2 and y2 are moved to the end of the joined line, which the caller sees as well; the
    // columns are then searched on the extended line.
    KisoGirdNext(direction, x2, y2);
    const int16_t storey = std::max<int16_t>(gModel.FirstWoodStorey, 1);
    columns = LineColumns(x1, y1, x2, y2, storey);
    // A span needs two columns; clearing the list keeps a caller from using a lone one.
    if (columns.size() < 2) {
        columns.clear();
        return 0;
    }
    const KisoColumnForces f = KisoColumns(owner_);
    if (f.start && kanamonoMode_ == 0) f.start();
    VQHorizon* horizon = HorizonDoc(owner_).horizon;
    for (VtColumn& c : columns)
        for (int16_t sense = 1; sense <= 2; ++sense)
            c.vt[static_cast<size_t>(sense)] = Uplift(f, horizon, kanamonoMode_, snowCheck_,
                                                      ColmWP(c.no), sense, direction, c.no, 1);
    return static_cast<int32_t>(columns.size());
}

// Splits the line at the columns that are not lifted and writes each stretch between two of them
// as a span; a negative length marks a cantilever. With columns at 0, 2, 5 and 8 m, of which the
// second and fourth lift in sense 2, the spans are 5.000 and -3.000. The first column opens the
// first span whether it lifts or not.
int32_t VQKiso::VtSpanList(int16_t sense, const std::vector<VtColumn>& columns,
                           std::vector<VtSpanRec>& spans) const {
    spans.clear();
    if (columns.empty() || sense < 1 || sense > 2) return 0;
    const auto s = static_cast<size_t>(sense);
    auto label = [](int32_t a, int32_t b) {
        return "     ( " + std::to_string(a) + " - " + std::to_string(b) + " )";
    };
    auto length = [](const VtColumn& a, const VtColumn& b) {
        return static_cast<float>(Round3(std::hypot(b.x - a.x, b.y - a.y)));
    };
    size_t support = 0;
    for (size_t i = 1; i < columns.size(); ++i) {
        if (columns[i].vt[s] >= 1) continue;
        spans.push_back(
            {length(columns[support], columns[i]), label(columns[support].no, columns[i].no)});
        support = i;
    }
    const size_t last = columns.size() - 1;
    // A lifted column at the end of the line makes a cantilever only in sense 2, one at the start
    // only in sense 1.
    if (sense == 2 && columns[last].vt[s] >= 1)
        spans.push_back({-length(columns[support], columns[last]),
                         label(columns[support].no, columns[last].no)});
    if (sense == 1 && columns[0].vt[s] >= 1 && !spans.empty()) spans[0].length = -spans[0].length;
    return static_cast<int32_t>(spans.size());
}

std::vector<std::vector<VQKiso::VtLoad>> VQKiso::VtSpanLoads(
    int16_t sense, float x1, float y1, const std::vector<VtColumn>& columns,
    const std::vector<VtSpanRec>& spans) const {
    std::vector<std::vector<VtLoad>> loads(spans.size());
    if (sense < 1 || sense > 2) return loads;
    const auto s = static_cast<size_t>(sense);
    // c is the distance from the line start to the end of the current span. p is not reset between
    // spans, so no column is loaded twice and the loads stay in line order.
    double c = 0;
    size_t p = 0;
    for (size_t k = 0; k < spans.size(); ++k) {
        const double span = Round3(std::fabs(spans[k].length));
        c += span;
        for (; p < columns.size(); ++p) {
            const VtColumn& col = columns[p];
            const double dist = Round3(std::hypot(col.x - x1, col.y - y1));
            // The column lies beyond this span and p still points to it, so the next span picks it
            // up.
            if (dist > Round3(c)) break;
            if (col.vt[s] <= 0) continue;
            // The position counts from the start of the span. A column at 2 m in a first span of 5
            // m gets 5 - (5 - 2) = 2; one at 8 m in a following 3 m span gets 3 - (8 - 8) = 3, the
            // far end. The index is the 1-based place along the line, not the column number.
            loads[k].push_back({col.vt[s], static_cast<float>(span - (c - dist)), col.no,
                                static_cast<int32_t>(p + 1)});
        }
    }
    return loads;
}

// Solves each span by itself, with end conditions taken from its place in the line: simple if
// alone, otherwise pinned at the outer ends and fixed at the inner ones, with cantilevers treated
// apart. A span without load keeps its code but gets no stresses.
std::vector<VQKiso::VtStress> VQKiso::VtSpanSolve(
    const std::vector<VtSpanRec>& spans, const std::vector<std::vector<VtLoad>>& loads) const {
    std::vector<VtStress> out(spans.size());
    const size_t n = spans.size();
    int16_t previous = kCmqSimple;
    for (size_t k = 0; k < n; ++k) {
        const float L = spans[k].length;
        int16_t code;
        if (L >= 0) {
            code = n == 1       ? kCmqSimple
                   : k == 0     ? kCmqPinFixed
                   : k == n - 1 ? kCmqFixedPin
                                : kCmqBothFixed;
        } else if (k == 0) {
            // A load at the full length means that the far end is the free one. In sense 1 the
            // lifted first column stands at position 0 instead, so the other cantilever code
            // applies.
            const bool tip = k < loads.size() && !loads[k].empty() &&
                             Round3(loads[k].back().pos) == Round3(std::fabs(L));
            code = tip ? kCmqCantileverStart : kCmqCantileverEnd;
        } else if (k == n - 1) {
            code = kCmqCantileverStart;
        } else {
            code = previous;
        }
        previous = code;
        out[k].code = code;
        if (k >= loads.size()) continue;
        bool any = false;
        CmqSpan span;
        span.Init(std::fabs(L), 3);
        for (const VtLoad& ld : loads[k]) {
            if (ld.force == 0) continue;
            const float v[2] = {static_cast<float>(ld.force), ld.pos};
            span.LoadPattern(30, v);
            any = true;
        }
        if (!any || std::fabs(L) == 0) continue;
        span.Solve(code);
        const CmqResult& r = span.Result();
        out[k].ml = r.Ci;
        out[k].mr = r.Cj;
        out[k].ql = r.Qi0;
        out[k].qr = r.Qj0;
        if (L > 0) {
            float mmax = 0;
            const float x = span.MaxMoment(mmax);
            // The end moments are laid linearly over the load moment at x. With ml = -4, mr = 4
            // and mmax = 6 at mid-span the result is 6 - 4 - 0 = 2. Cantilevers have a negative
            // length and get no such value.
            out[k].mc = mmax + out[k].ml - (out[k].mr + out[k].ml) * x / L;
        }
    }
    return out;
}

// Keeps for each loaded column and direction the text with the largest value; on equal values the
// first one stays. An empty text counts as a free slot, so a first result is taken even with a
// value of 0.
void VQKiso::VtColumnTextSet(int16_t direction, const std::vector<VtLoad>& loads, double value,
                             const std::string& text) {
    if (direction < 1 || direction > 2) return;
    const auto d = static_cast<size_t>(direction);
    for (const VtLoad& ld : loads) {
        if (ld.column < 1) continue;
        if (static_cast<size_t>(ld.column) >= vtColmText_.size())
            vtColmText_.resize(static_cast<size_t>(ld.column) + 1);
        auto& slot = vtColmText_[static_cast<size_t>(ld.column)][d];
        if (!slot[1].empty() && Val(slot[0]) >= value) continue;
        slot[0] = ShortestTextD(value);
        slot[1] = text;
    }
}

// The reference points into vtColmText_ or to a fixed zero text. It may dangle once
// VtColumnTextSet grows the table or FGVtCalc resets it, so copy the text if it must last.
const std::string& VQKiso::VtColmValue(int32_t column, int16_t direction) const {
    static const std::string kZero = "0";
    if (column < 1 || static_cast<size_t>(column) >= vtColmText_.size() || direction < 1 ||
        direction > 2)
        return kZero;
    const std::string& v =
        vtColmText_[static_cast<size_t>(column)][static_cast<size_t>(direction)][0];
    return v.empty() ? kZero : v;
}

const std::string& VQKiso::VtColmText(int32_t column, int16_t direction) const {
    static const std::string kEmpty;
    if (column < 1 || static_cast<size_t>(column) >= vtColmText_.size() || direction < 1 ||
        direction > 2)
        return kEmpty;
    return vtColmText_[static_cast<size_t>(column)][static_cast<size_t>(direction)][1];
}

// Calculates one line for both senses and returns, for each sense, the text of its last span with
// stresses. Texts of earlier spans survive only through VtColumnTextSet, which is skipped if
// noRecord is not 0. x2 and y2 come back as the end of the joined line.
std::string VQKiso::FGVtCalcOne(int16_t direction, float x1, float y1, float& x2, float& y2,
                                int16_t noRecord, float width, float depth) {
    float b = width, d = depth;
    // If either size is missing both are replaced, so width and depth stay a pair.
    if (b * d == 0) {
        d = fgMomentH_;
        b = FGMomentB();
    }
    if (vtFGCalcType_ != 0) {
        KisoGirdNext(direction, x2, y2);
        // The rigid-beam way leaves its result in vtReactTab_ and horizonUplift_, hence the empty
        // text.
        HorizonReactionTable(x1, y1, x2, y2, 2);
        return "";
    }
    std::vector<VtColumn> columns;
    if (VtCalcCheck(direction, x1, y1, x2, y2, columns) < 2) return "";
    std::vector<FGLongSpan> longSpans;
    // This has to follow VtCalcCheck, which moves x2 and y2 to the end of the line the long-term
    // spans must cover.
    FGSpanStress(x1, y1, x2, y2, lfe_, longSpans);
    const int32_t n = static_cast<int32_t>(columns.size());

    std::string result;
    for (int16_t sense = 1; sense <= 2; ++sense) {
        std::vector<VtSpanRec> spans;
        if (VtSpanList(sense, columns, spans) == 0) continue;
        const auto loads = VtSpanLoads(sense, x1, y1, columns, spans);
        const auto stress = VtSpanSolve(spans, loads);
        std::string last;
        for (size_t k = 0; k < spans.size(); ++k) {
            const VtStress& st = stress[k];
            if (st.ml == 0 && st.mc == 0 && st.mr == 0) continue;
            std::string t = direction == 2 ? (sense == 1 ? " : →  " : " : ←  ")
                                           : (sense == 1 ? " : ↑  " : " : ↓  ");
            t += "\r\n\r\n";
            t += "     柱No-No         ｽﾊﾟﾝ        P1       A1       P2       A2       P3       A3"
                 "       P4       A4\r\n";
            t += "                      ML                  MC                MR                QL"
                 "                QR\r\n";
            t += ChrFormat(spans[k].label, 17, 0) + ValFormat(spans[k].length, "0.000", 9, 2);
            for (const VtLoad& ld : loads[k])
                t += ChrFormat(std::to_string(ld.force), 9, 2) + ValFormat(ld.pos, "0.000", 9, 2);
            t += kCrLf;

            const double ml = std::fabs(st.ml) / 1000, mc = std::fabs(st.mc) / 1000,
                         mr = std::fabs(st.mr) / 1000;
            const double ql = std::fabs(st.ql), qr = std::fabs(st.qr);
            double um = 0, lm = 0, us = 0, ls = 0;
            for (const VtLoad& ld : loads[k]) {
                // The long-term span starting at the column, the one before at the line's end.
                const int32_t j = ld.index == n ? ld.index - 1 : ld.index;
                const bool has = j >= 1 && j <= static_cast<int32_t>(longSpans.size());
                const FGLongSpan lg = has ? longSpans[static_cast<size_t>(j - 1)] : FGLongSpan{};
                // Long-term shears in N, as the uplift shears.
                const double lql = lg.ql * 1000.0, lqr = lg.qr * 1000.0;
                // The end is chosen by the sum of uplift and long-term moment, and both parts are
                // then taken from that end. With 5 + 2 on the left and 4 + 4 on the right, the
                // right governs though its uplift part is smaller.
                if (ml + lg.ml < mr + lg.mr) {
                    um = mr;
                    lm = lg.mr;
                } else {
                    um = ml;
                    lm = lg.ml;
                }
                // If the mid-span moment is larger, the smaller of lm and the right end moment of
                // the span before is used with its sign reversed: um = 6 and lm = 2 give MS = -2 +
                // 6 = 4.
                if (st.mc != 0 && mc > um) {
                    um = mc;
                    if (has && j >= 2 && longSpans[static_cast<size_t>(j - 2)].mr < lm)
                        lm = longSpans[static_cast<size_t>(j - 2)].mr;
                    lm = -lm;
                }
                if (ql + lql < qr + lqr) {
                    us = qr;
                    ls = lqr;
                } else {
                    us = ql;
                    ls = lql;
                }
            }
            t += std::string(21, ' ') + ValFormat(ml, "0.000", 9, 0) + std::string(9, ' ') +
                 (st.mc == 0 ? std::string(9, ' ') : ValFormat(mc, "0.000", 9, 0)) +
                 std::string(9, ' ') + ValFormat(mr, "0.000", 9, 0) + std::string(5, ' ') +
                 ValFormat(ql, "0", 9, 2) + std::string(9, ' ') + ValFormat(qr, "0", 9, 2) +
                 "\r\n\r\n";
            if (lm == 0) lm = 0;  // no "-0.000" for a reversed zero
            // Moments are in kN·m but shears still in N. ls = 8000 and us = 6000 give QS = 17000,
            // which FGBarCalc receives as 17 kN.
            const double ms = lm + um, qs = ls + 1.5 * us;
            t += "     MS = " + FormatNumber(lm, "0.000") + " + " + FormatNumber(um, "0.000") +
                 " = " + FormatNumber(ms, "0.000") + "     QS = " + FormatNumber(ls, "0") +
                 " + 1.5 * " + FormatNumber(us, "0") + " = " + FormatNumber(qs, "0") + kCrLf;
            t += FGBarCalc(static_cast<float>(ms), static_cast<float>(qs / 1000), b, d, 2,
                           GroundBeamPlaces(x1, y1, x2, y2));
            t += kCrLf;
            // Texts compete by the product of uplift moment and uplift shear, without the
            // long-term parts.
            if (noRecord == 0) VtColumnTextSet(direction, loads[k], um * us, t);
            last = t;
        }
        result += last;
    }
    return result;
}

std::string VQKiso::FGVtCalc() {
    std::string head = "引き抜き力による地中梁の計算\r\n\r\n";
    head +=
        "引き抜き力の生じない柱を支点とするｽﾊﾟﾝにて外端に引き抜き力が作用する場合は、片持梁として検"
        "討し \r\n";
    head +=
        "外端に作用しない場合は、外ｽﾊﾟﾝは、外端ﾋﾟﾝ　　内ｽﾊﾟﾝは、両端固定　として算定する。ｽﾊﾟﾝの負"
        "値は、片持梁を示す。\r\n";
    head += "単位 引き抜き力(N) ﾓｰﾒﾝﾄ(kN･m)  せん断力(N)\r\n";
    head += "1段目　Pn:引き抜き力    An:作用位置\r\n";
    head +=
        "2段目　ML:左端ﾓｰﾒﾝﾄ　   MC:中央ﾓｰﾒﾝﾄ　 MR:右端ﾓｰﾒﾝﾄ     QL:左端せん断力  QR:右端せん断力  "
        " \r\n";
    head += kCrLf;
    // Results of an earlier run must go first, or a larger old value would keep its place in
    // VtColumnTextSet.
    vtColmText_.assign(
        static_cast<size_t>(std::max(LevelCount(gMembers.plain[kind::kColm], 1), 0)) + 1, {});
    const MemberArray& beams = gMembers.plain[kind::kGird];
    if (beams.HasLevel(1)) {
        const auto starts = BeamStarts();
        for (int16_t direction = 1; direction <= 2; ++direction) {
            // The marks start afresh for each direction, because a beam whose code is above 2 is
            // calculated in both.
            std::vector<char> taken(static_cast<size_t>(beams.Capacity()) + 1, 0);
            for (int32_t i = 1; i <= beams.Capacity(); ++i) {
                const MemberRec& m = beams.At(1, i);
                // An empty slot ends the list, while an unused one is only passed over.
                if (IsEmptySlot(m.x1)) break;
                if (!IsUsedSlot(m.x1) || taken[static_cast<size_t>(i)]) continue;
                const int16_t code = MemberDirection(m);
                if (code <= 2 && code != direction) continue;
                float x2 = m.x2, y2 = m.y2;
                // The returned text is dropped, as the lists below are built from what
                // VtColumnTextSet recorded.
                FGVtCalcOne(direction, m.x1, m.y1, x2, y2, 0, m.p1 / 10, m.p2 / 10);
                // Beams the line took in are not lines of their own.
                if (x2 != m.x2 || y2 != m.y2) MarkJoined(i, x2, y2, starts, taken);
            }
        }
    }
    std::string lists;
    for (const int16_t direction : {int16_t{2}, int16_t{1}}) {
        lists += direction == 2 ? "X方向\r\n\r\n" : "Y方向\r\n\r\n";
        for (size_t c = 1; c < vtColmText_.size(); ++c) {
            const std::string& t = vtColmText_[c][static_cast<size_t>(direction)][1];
            if (!t.empty()) lists += "柱　No. " + std::to_string(c) + t + kCrLf;
        }
    }
    return head + lists;
}

void VQKiso::HorizonUpliftSet(int32_t column, int16_t sense, int16_t direction, int32_t value) {
    if (column < 1 || sense < 1 || sense > 2 || direction < 1 || direction > 4) return;
    if (static_cast<size_t>(column) >= horizonUplift_.size())
        horizonUplift_.resize(static_cast<size_t>(column) + 1);
    horizonUplift_[static_cast<size_t>(column)][static_cast<size_t>(sense)]
                  [static_cast<size_t>(direction)] = value;
}

int32_t VQKiso::HorizonUplift(int32_t column, int16_t sense, int16_t direction) const {
    if (column < 1 || static_cast<size_t>(column) >= horizonUplift_.size() || sense < 1 ||
        sense > 2 || direction < 1 || direction > 4)
        return 0;
    return horizonUplift_[static_cast<size_t>(column)][static_cast<size_t>(sense)]
                         [static_cast<size_t>(direction)];
}

// Replaces the column forces of a line by the linear distribution with the same sum and the same
// moment, as under a rigid beam, and stores the reactions through HorizonUpliftSet in any mode.
// Mode 1 also returns the table as text, and mode 2 fills vtReactTab_ with this line alone.
std::string VQKiso::HorizonReactionTable(float x1, float y1, float x2, float y2, int16_t mode) {
    int16_t d = SegmentDirection(x1, y1, x2, y2);
    // A line drawn backwards is the same line.
    if (d >= 5 && d <= 8) d = static_cast<int16_t>(d - 4);
    if (d < 1 || d > 4) return "";
    const std::vector<VtColumn> columns = LineColumns(x1, y1, x2, y2, 1);
    if (columns.size() < 2 || columns[0].no == 0) return "";
    const size_t n = columns.size();
    const KisoColumnForces f = KisoColumns(owner_);
    if (f.start && kanamonoMode_ == 0) f.start();
    VQHorizon* horizon = HorizonDoc(owner_).horizon;

    std::vector<double> sc(n);
    std::array<std::vector<double>, 3> a{std::vector<double>(n), std::vector<double>(n),
                                         std::vector<double>(n)};
    double sumS = 0, sumS2 = 0;
    std::array<double, 3> sumA{}, sumAS{};
    for (size_t j = 0; j < n; ++j) {
        sc[j] = std::hypot(static_cast<double>(columns[j].x) - columns[0].x,
                           static_cast<double>(columns[j].y) - columns[0].y);
        sumS += sc[j];
        sumS2 += sc[j] * sc[j];
        for (int16_t sense = 1; sense <= 2; ++sense) {
            double v;
            if (kanamonoMode_ == 1) {
                // TD as it stands: the reactions then keep the sign of the -TD
                // the strip widths read without the option.
                int16_t brace = 0;
                v = horizon ? horizon->ColmTDU(1, d, sense, columns[j].no, 1, brace) : 0;
            } else {
                // sense + 2 selects the column design cases, and the minus makes compression
                // positive again.
                v = -Uplift(f, horizon, kanamonoMode_, snowCheck_, ColmWP(columns[j].no),
                            static_cast<int16_t>(sense + 2), d, columns[j].no, 1);
            }
            const auto s = static_cast<size_t>(sense);
            a[s][j] = v;
            sumA[s] += v;
            sumAS[s] += v * sc[j];
        }
    }
    std::array<std::vector<int32_t>, 3> r{std::vector<int32_t>(n), std::vector<int32_t>(n),
                                          std::vector<int32_t>(n)};
    std::array<int64_t, 3> sumR{};
    const double nn = static_cast<double>(n);
    for (size_t s = 1; s <= 2; ++s) {
        // den is 0 when all columns stand at one point; the slope is then 0 and each column gets
        // the mean force.
        const double den = nn * sumS2 - sumS * sumS;
        // Least squares line a0 + b * sc. Forces of 6000, 0 and 0 at 0, 3 and 6 m give den = 54, b
        // = -1000 and a0 = 5000, so the line reads 5000, 2000 and -1000, again 6000 in sum.
        const double b = den == 0 ? 0 : (nn * sumAS[s] - sumS * sumA[s]) / den;
        const double a0 = (sumA[s] - b * sumS) / nn;
        for (size_t j = 0; j < n; ++j) {
            // The sign matches the plain uplifts that HorizonReactionCalc stores. Each value is
            // rounded by itself, so sumR may differ from the sum of the forces by a few newtons.
            r[s][j] = WholeN(-(a0 + b * sc[j]));
            sumR[s] += r[s][j];
            HorizonUpliftSet(columns[j].no, static_cast<int16_t>(s), d, r[s][j]);
        }
    }

    if (mode == 2) {
        vtReactTab_.clear();
        for (size_t j = 0; j < n; ++j)
            vtReactTab_.push_back({columns[j].no, static_cast<float>(sc[j]), WholeN(a[1][j]),
                                   r[1][j], WholeN(a[2][j]), r[2][j]});
        return "";
    }
    if (mode != 1) return "";
    std::string t = JikuLineName(x1, y1, x2, y2) + kCrLf;
    t += "  柱No.    Sc          Ic         TD1         MD1          R1         TD2         MD2"
         "          R2    \r\n";
    // The test turns a negative zero into 0, which could otherwise print with a minus sign.
    auto cell = [](double v) { return ValFormat(v == 0 ? 0.0 : v, "0", 12, 2); };
    for (size_t j = 0; j < n; ++j) {
        t += ChrFormat(std::to_string(columns[j].no), 5, 2) + ValFormat(sc[j], "0.000", 8, 2) +
             ValFormat(sc[j] * sc[j], "0.000", 12, 2) + cell(-a[1][j]) + cell(-a[1][j] * sc[j]) +
             cell(-static_cast<double>(r[1][j])) + cell(-a[2][j]) + cell(-a[2][j] * sc[j]) +
             cell(-static_cast<double>(r[2][j])) + kCrLf;
    }
    t += ChrFormat("Total", 5, 2) + ValFormat(sumS, "0.000", 8, 2) +
         ValFormat(sumS2, "0.000", 12, 2) + cell(-sumA[1]) + cell(-sumAS[1]) +
         cell(-static_cast<double>(sumR[1])) + cell(-sumA[2]) + cell(-sumAS[2]) +
         cell(-static_cast<double>(sumR[2])) + kCrLf + kCrLf;
    return t;
}

std::string VQKiso::HorizonReactionOne(int32_t beam, int16_t print) {
    const MemberArray& beams = gMembers.plain[kind::kGird];
    if (!beams.HasLevel(1) || beam < 1 || beam > beams.Capacity()) return "";
    const MemberRec& m = beams.At(1, beam);
    if (!IsUsedSlot(m.x1)) return "";
    float x2 = m.x2, y2 = m.y2;
    KisoGirdNext(MemberDirection(m), x2, y2);
    return HorizonReactionTable(m.x1, m.y1, x2, y2, print == 1 ? 1 : 2);
}

std::string VQKiso::HorizonReactionCalc(int16_t print) {
    const KisoColumnForces f = KisoColumns(owner_);
    // Both early returns come before horizonUplift_ is reset, so the earlier uplifts still stand
    // after them.
    if (f.pList && f.pList(colmPTable_) == 0) return "";
    const int32_t m = LevelCount(gMembers.plain[kind::kColm], 1);
    if (m <= 0) {
        ErrNgMsg(home::kFoundation, "1Fに柱がない");
        return "";
    }
    horizonUplift_.assign(static_cast<size_t>(m) + 1, {});
    if (f.start && kanamonoMode_ == 0) f.start();
    VQHorizon* horizon = HorizonDoc(owner_).horizon;
    // Each column first gets its plain uplift in directions 1 and 2. Columns on no calculated line
    // keep these values, and with vtFGCalcType_ 0 they are the final ones.
    for (int32_t c = 1; c <= m; ++c)
        for (int16_t direction = 1; direction <= 2; ++direction)
            for (int16_t sense = 1; sense <= 2; ++sense) {
                int32_t v = 0;
                if (kanamonoMode_ == 1) {
                    int16_t brace = 0;
                    v = horizon ? -horizon->ColmTDU(1, direction, sense, c, 1, brace) : 0;
                } else {
                    v = Uplift(f, horizon, kanamonoMode_, snowCheck_, ColmWP(c),
                               static_cast<int16_t>(sense + 2), direction, c, 1);
                }
                HorizonUpliftSet(c, sense, direction, v);
            }
    if (vtFGCalcType_ == 0) return "";
    std::string t = "水平時地反力の計算 ( 連続梁 )\r\n";
    t += "    Sc:柱座標  Ic:柱座標^2  TD1:柱引き抜き力→↑ MD1:Sc*TD1  R1:反力　(TD2:MD2:R2 "
         "逆加力時)\r\n";
    t += kCrLf;
    const MemberArray& beams = gMembers.plain[kind::kGird];
    if (beams.HasLevel(1)) {
        const auto starts = BeamStarts();
        std::vector<char> taken(static_cast<size_t>(beams.Capacity()) + 1, 0);
        for (int32_t i = 1; i <= beams.Capacity(); ++i) {
            const MemberRec& b = beams.At(1, i);
            if (IsEmptySlot(b.x1)) break;
            if (!IsUsedSlot(b.x1) || taken[static_cast<size_t>(i)]) continue;
            // Called whatever print is, since the reactions it stores are needed even without a
            // text.
            const std::string one = HorizonReactionOne(i, print);
            if (print == 1) t += one;
            float x2 = b.x2, y2 = b.y2;
            // The end is extended again here because HorizonReactionOne works on copies of its
            // own. Without the marks a joined beam would start a shorter line and overwrite
            // reactions of the longer one.
            if (KisoGirdNext(MemberDirection(b), x2, y2) != 0) MarkJoined(i, x2, y2, starts, taken);
        }
    }
    return print == 1 ? t : "";
}

}  // namespace zel
