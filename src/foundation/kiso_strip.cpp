// Strip length and mat area with their formula texts, the half spans and
// strip lengths of the columns, the required strip width, the width table's
// legend and the two section figures.
#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "foundation/vqkiso.h"
#include "model/cadfunc.h"
#include "model/member_search.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// Derives the strip length, mat area and strip width of the foundation from the member store, and
// draws the section figures. BaseLengthCalc and BetaAreaCalc each build a total together with the
// text of its sum, and pass both to a setter only when asked to save. For a strip width,
// ColumnHalfSpans fills a table, BaseLength reads one column from it, and the length and deduction
// found there go into BaseWidthCalc. Lengths are in metres and loads in newtons, while the figures
// print millimetres.
constexpr const char* kCrLf = "\r\n";

double R3(double v) { return RoundHalfEven(v, 3); }
std::string F3(double v) { return FormatNumber(v, "0.000"); }

// A running width counter of a formula text: past the limit the next term
// starts a new line led by one blank.
void BreakIfWide(std::string& text, int& counter, int limit) {
    // The width is tested before a term is added, so a line may pass the limit by one term. For
    // the strip length the first term counts 9 and the later ones 8, so the tenth brings the
    // counter to 81 and the eleventh opens a new line.
    if (counter <= limit) return;
    text += kCrLf;
    text += " ";
    counter = 0;
}

}  // namespace

float VQKiso::BaseLengthCalc(int16_t save) {
    // A stored length is reused only when nothing is to be saved, the flag is set and the value is
    // positive; a saving call recalculates.
    if (save == 0 && calcChangeFlag_[0] != 0 && flength_ > 0) return flength_;
    double total = 0;
    std::string text;
    int counter = 0;
    const VQGene* g = owner_ ? owner_->Gene() : nullptr;
    auto add = [&](double term) {
        total += term;
        if (text.empty()) {
            text = "L = " + F3(term);
            counter = 9;
        } else {
            BreakIfWide(text, counter, 80);
            text += " + " + F3(term);
            counter += 8;
        }
    };
    if (!(g && g->MixStructure() != 0)) {
        const MemberArray& beams = gMembers.plain[kind::kGird];
        EachUsedMember(kind::kGird, 1, [&](int32_t i, const MemberRec& m) {
            const double own = R3(MemberLength(m));
            const int32_t d = LineMemberOverlapFind(1, kind::kGird, m, i);
            if (d <= 0) {
                add(own);
                return;
            }
            const MemberRec& b = beams.At(1, d);
            const double s = R3(PointDistance(m.x1, m.y1, b.x1, b.y1));
            if (s == 0) {
                const double ends = R3(PointDistance(m.x2, m.y2, b.x2, b.y2));
                // Beams leaving the same point in opposite directions share no stretch, so one may
                // be dropped only if the dot product is positive.
                const bool sameSense =
                    (m.x2 - m.x1) * (b.x2 - b.x1) + (m.y2 - m.y1) * (b.y2 - b.y1) > 0;
                if (ends == 0 || !sameSense) {
                    add(own);
                } else {
                    // Both run from the same point: the longer covers the
                    // shorter, so the stretch is counted once, by the longer.
                    const double other = R3(MemberLength(b));
                    if (own > other || (own == other && i < d)) add(own);
                }
            } else {
                // With different starts the lower number gives the distance between the starts,
                // the other its full length. Beam 1 from 0 to 4 m and beam 2 from 3 to 6 m give
                // 3.000 + 3.000, the 6 m they cover together.
                add(i < d ? s : own);
            }
        });
    }
    const double l = R3(total);
    if (text.empty()) text = "L = " + F3(0);
    BreakIfWide(text, counter, 80);
    text += " = " + F3(l) + " m";
    if (save != 0) SetFLength(static_cast<float>(l), text);
    return static_cast<float>(l);
}

float VQKiso::BetaAreaCalc(int16_t save) {
    // This runs ahead of the stored value, so missing sizes give 0 even when an area is already
    // stored.
    if (KisoSizeLoad() == 0) {
        MsgBox("基礎のｻｲｽﾞ取得で０ﾃﾞｰﾀがあります");
        return 0;
    }
    if (save == 0 && calcChangeFlag_[2] != 0 && fbetaA_ > 0) return fbetaA_;
    double area = 0;
    std::string text;
    int counter = 0;
    EachUsedMember(kind::kEyuka, 1, [&](int32_t, const MemberRec& m) {
        const double a = R3(m.x2 - m.x1), b = R3(m.y2 - m.y1);
        area += a * b;
        if (text.empty()) {
            text = "A = ";
            counter = 20;
        } else {
            BreakIfWide(text, counter, 80);
            text += " + ";
            counter += 16;
        }
        text += F3(a) + " * " + F3(b);
    });
    EachUsedPoly(kind::kEyuka3, 1, [&](int32_t, const PolyRec& p) {
        float cx = 0, cy = 0, perimeter = 0;
        const double a = std::fabs(PolyMemberArea(p, cx, cy, perimeter));
        area += a;
        if (a == 0) return;
        if (area != 0) BreakIfWide(text, counter, 80);
        if (!text.empty()) text += " + ";
        text += F3(a) + "(多)";
        counter += 16;
    });
    if (counter > 70) {
        text += kCrLf;
        counter = 0;
    }
    double walls = 0;
    bool first = true;
    EachUsedMember(kind::kWall, 1, [&](int32_t, const MemberRec& m) {
        const double l = R3(MemberLength(m));
        walls += l;
        if (first) {
            BreakIfWide(text, counter, 70);
            text += " + ( " + F3(l);
            counter += 10;
            first = false;
        } else {
            BreakIfWide(text, counter, 70);
            text += " + " + F3(l);
            counter += 8;
        }
    });
    // nunoTB_ is in centimetres, so dividing by 200 gives half the wall width in metres. With 15
    // cm and 40 m of wall this adds 40 * 15 / 200 = 3 m2.
    area = R3(area + walls * nunoTB_ / 200);
    text += counter <= 70 ? " ) * " : std::string(" )") + kCrLf + "  * ";
    text += F3(nunoTB_ / 100.0) + " /2" + " = " + F3(area) + " ㎡";
    if (save != 0) SetBetaA(static_cast<float>(area), text);
    return static_cast<float>(area);
}

// Fills table[column][direction] with half the distance to the next column, or to the beam end,
// for directions 1 to 8; row 0 and element 0 stay unused. Contributions add up where several beams
// meet at a column. The return value counts column visits per beam, not distinct columns.
int32_t VQKiso::ColumnHalfSpans(int16_t level, HalfSpanTable& table) const {
    const int32_t c = MemberCount(kind::kColm, level);
    table.clear();
    if (c < 1) return 0;
    table.assign(static_cast<size_t>(c) + 1, std::array<double, 9>{});
    const MemberArray& columns = gMembers.plain[kind::kColm];
    int32_t count = 0;
    std::vector<int32_t> on;
    EachUsedMember(kind::kGird, level, [&](int32_t, const MemberRec& m) {
        const int16_t e = MemberDirection(m);
        // A beam without a direction (a point) has no neighbours to give.
        if (e < 1 || e > 8) return;
        // Directions four apart are opposite, so 2 pairs with 6 and 7 with 3.
        const int16_t back = e <= 4 ? static_cast<int16_t>(e + 4) : static_cast<int16_t>(e - 4);
        on.clear();
        ColumnsOnLine(m.x1, m.y1, m.x2, m.y2, level, on);
        std::vector<std::pair<double, int32_t>> along;
        for (int32_t n : on) {
            if (n <= 0 || n > c) continue;
            const MemberRec& col = columns.At(level, n);
            along.emplace_back(PlanLength(m.x1, m.y1, col.x1, col.y1), n);
        }
        // The lookup answers in list order; the walk goes from the start.
        std::stable_sort(along.begin(), along.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        double prevPos = 0;
        int32_t prev = 0;
        for (const auto& [pos, n] : along) {
            // On the first pass prevPos is the beam start, later the previous column. With columns
            // at 0, 2 and 6 m of a 6 m beam, the first gets 1 m forward, the second 1 m back and 2
            // m forward, the third 2 m back.
            const double h = (pos - prevPos) / 2;
            auto& row = table[static_cast<size_t>(n)];
            if (prev == 0) {
                // A rounding remainder must stay out of the table, because BaseLength takes any
                // value above 0 as a beam in that direction.
                if (R3(h) > 0) row[static_cast<size_t>(back)] += h;
            } else {
                row[static_cast<size_t>(back)] += h;
                table[static_cast<size_t>(prev)][static_cast<size_t>(e)] += h;
            }
            prev = n;
            prevPos = pos;
            ++count;
        }
        if (prev != 0) {
            const double h = (PlanLength(m.x1, m.y1, m.x2, m.y2) - prevPos) / 2;
            if (h > 0) table[static_cast<size_t>(prev)][static_cast<size_t>(e)] += h;
        }
    });
    return count;
}

// Sums the half spans of one column and finds from the directions present how many strip widths
// overlap where strips meet. An unknown column gives length 0, which BaseWidthCalc treats as an
// isolated footing.
double VQKiso::BaseLength(const HalfSpanTable& table, int32_t column, float& deduction) {
    deduction = 0;
    if (column < 1 || static_cast<size_t>(column) >= table.size()) return 0;
    const auto& row = table[static_cast<size_t>(column)];
    // Weights of directions 1..8 in the presence pattern.
    static constexpr int kWeight[9] = {0, 1, 2, 16, 32, 4, 8, 64, 128};
    double length = 0;
    int p = 0;
    for (size_t d = 1; d <= 8; ++d) {
        length += row[d];
        // Each direction has its own power of two, so p identifies the set: 1 and 5 give 1 + 4 =
        // 5, while 3 and 7 give 16 + 64 = 80.
        if (row[d] > 0) p += kWeight[d];
    }
    // These patterns have exactly two directions, corners included, not just beams in line.
    static constexpr int kStraight[] = {3,  5,  6,  9,  10, 12,  20,  24,  33,  40,
                                        48, 65, 66, 80, 96, 130, 132, 144, 160, 192};
    // Three directions out of 1, 2, 5 and 6, or out of 3, 4, 7 and 8, as in 7 = 1 + 2 + 4.
    static constexpr int kTee[] = {7, 11, 13, 14, 112, 176, 208, 224};
    if (std::find(std::begin(kStraight), std::end(kStraight), p) != std::end(kStraight)) {
        deduction = 0;
    } else if (std::find(std::begin(kTee), std::end(kTee), p) != std::end(kTee)) {
        deduction = 0.5f;
    } else if (p == 15 || p == 240) {
        deduction = 1;
    } else {
        // Mixed or single directions deduct one width for each of 3, 4, 7 and 8 present. For 1, 3
        // and 5, p is 21 and the deduction 1.
        int diagonals = 0;
        for (size_t d : {3u, 4u, 7u, 8u})
            if (row[d] > 0) ++diagonals;
        deduction = static_cast<float>(diagonals);
    }
    return length;
}

// Finds the width from width * (length - deduction * width) = n / 1000 / fe, with fe in kN/m2 and
// not 0. Two results are not widths and must be told apart by the caller: with length 0 it is a
// footing area in m2, and -999 means that no width meets the condition.
float VQKiso::BaseWidthCalc(float n, float fe, float length, float deduction) {
    if (n == 0) return 0;
    if (length == 0) {
        if (n > 0) ErrNgMsg(home::kFoundation, "地中梁が設定されず独立基礎として算定した個所があります。要別途検討");
        return n / fe / 1000;
    }
    if (deduction == 0) return n / fe / length / 1000;
    const float a = n / 1000 / fe;
    const float disc = length * length - 4 * deduction * a;
    if (disc < 0) return -999;
    // The smaller root is the narrowest strip that meets the condition. For 60000 N, fe 50 and
    // length 2 the area needed is 1.2 m2; deduction 0.5 gives disc = 1.6 and 0.735 m, while
    // deduction 1 gives disc = -0.8 and so -999.
    return (length - std::sqrt(disc)) / (2 * deduction);
}

std::string VQKiso::NunoTableLegend() {
    std::string t;
    for (const char* line :
         {"基礎種別を問わず、布基礎としての布巾を検討する", "",
          "長期:鉛直荷重時　短期→(←↑↓)：水平荷重時の各加力方向時の軸力(単位 N)を示す",
          "基礎 L "
          "は、布基礎長さ(m)を示し隣接柱間の中央までとし、XY方向同一巾として、T字に交差する部分"
          "は巾分の1/2を、",
          "    十字に交差する部分は巾分を控除する。",
          "長期有効地耐力度 LFE kN/㎡      短期有効地耐力度 SFE kN/㎡",
          "基礎 Lが 0.000 の個所の布巾欄は、独立基礎としての必要面積を示す",
          "布巾欄が *** の個所は、XY方向同一巾として算定できない個所を示す",
          "短期布巾欄が --- の個所は、短期荷重軸力が圧縮とならない個所を示す"}) {
        t += line;
        t += kCrLf;
    }
    return t;
}

namespace {
std::string Mm(double v) { return FormatNumber(v, "0"); }
}  // namespace

void VQKiso::NunoSectionDraw(float x, float y, float b, float tb, float bd, float nh, float th) {
    if (!ChapterEngine) return;
    VqPrint& p = ChapterEngine();
    p.SetPen(1);
    // Upstand, footing slab and the ground line: a schematic, not to scale.
    p.Box(x, y, x + 5, y + 15);
    p.Box(x - 5, y + 15, x + 10, y + 20);
    p.VqLine(x - 20, y + 10, x, y + 10);
    for (float ty : {y, y + 10, y + 15, y + 20}) p.VqLine(x - 15, ty, x - 8, ty);
    p.VqLine(x - 12, y, x - 12, y + 20);
    // The strip in plan below it.
    p.Box(x - 5, y + 25, x + 10, y + 40);
    p.VqLine(x, y + 25, x, y + 40);
    p.VqLine(x + 5, y + 25, x + 5, y + 40);
    // b is in metres and tb in centimetres: 0.45 and 15 give (45 - 15) / 2 * 10 = 150 mm on each
    // side.
    const double side = (b * 100 - tb) / 2 * 10;
    p.OutPut(x - 2, y + 41, Mm(b * 1000));
    p.OutPut(x, y + 30, Mm(tb * 10));
    p.OutPut(x - 12, y + 30, Mm(side));
    p.OutPut(x + 11, y + 30, Mm(side));
    p.OutPut(x - 30, y + 16, Mm(bd * 10));
    p.OutPut(x - 30, y + 11, Mm(nh * 10));
    p.OutPut(x - 30, y + 3, Mm(th * 10));
}

void VQKiso::BetaSectionDraw(float x, float y, float tb, float th, float d, float fh, float mh) {
    if (!ChapterEngine) return;
    VqPrint& p = ChapterEngine();
    // Three centimetres become one drawing unit, so a 15 cm beam is drawn 5 wide. The taller side
    // sets the common bottom line, which keeps both sides from rising above y.
    const float w = tb / 3, left = (mh + fh) / 3, right = (th + d) / 3;
    const float bottom = y + std::max(left, right);
    p.SetPen(1);
    // Dimension lines: MH over FH on the left, TH over D on the right.
    p.VqLine(x - 20, bottom - left, x - 20, bottom);
    p.VqLine(x - 22, bottom - left + mh / 3, x - 18, bottom - left + mh / 3);
    p.VqLine(x + w + 20, bottom - right, x + w + 20, bottom);
    p.VqLine(x + w + 18, bottom - d / 3, x + w + 22, bottom - d / 3);
    p.OutPut(x, y - 5, Mm(tb * 10));
    p.OutPut(x - 35, bottom - left, Mm(mh * 10));
    p.OutPut(x - 35, bottom - fh / 3, Mm(fh * 10));
    p.OutPut(x + w + 23, bottom - right, Mm(th * 10));
    p.OutPut(x + w + 23, bottom - d / 3, Mm(d * 10));
    // The concrete: the ground beam and the slab on the right.
    p.SetPen(2);
    p.Box(x, bottom - right, x + w, bottom);
    p.VqLine(x + w, bottom - d / 3, x + w + 18, bottom - d / 3);
    p.VqLine(x, bottom, x + w + 18, bottom);
    p.SetPen(1);
    // Ground line, stepped where the two sides differ in height.
    const double step = RoundHalfEven(static_cast<double>(mh) + fh - th - d, 2);
    const float gy = bottom - fh / 3;
    p.VqLine(x - 18, gy, x, gy);
    if (step != 0) p.VqLine(x - 18, gy, x - 10, gy + static_cast<float>(step) / 3);
}

}  // namespace zel
