// Column-end tension by the detailed method: every beam section over the
// walls of a wall line is a rigid lever on its columns; the overturning of
// the walls (with the storeys above) is resisted by the long-term loads of
// the section's columns, and each column adds the local effect of the walls
// beside it.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/jobmsg.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "horizontal/vqhorizon.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/member_search.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/vqcad.h"
#include "model/wooddata.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/project_data.h"
#include "project/vqgene.h"
#include "specs/hardware_links.h"
#include "walls/ewall_ng_msg.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

// The difference is rounded, not the two values, so 1.0004 and 1.0006 count as equal although they
// round to 1.000 and 1.001. The relation does not chain: a equal to b and b equal to c says
// nothing sure about a and c.
bool Same3(double a, double b) { return RoundHalfEven(a - b, 3) == 0; }
bool AtPoint(float x1, float y1, float x2, float y2) { return Same3(x1, x2) && Same3(y1, y2); }
int32_t Whole(double v) { return static_cast<int32_t>(RoundHalfEven(v)); }
// Rounds to the three decimals used in the report; ColumnForces puts its sums through this before
// solving, so its forces rest on rounded lengths.
float R3(double v) { return static_cast<float>(RoundHalfEven(v, 3)); }

const char* DirText(int16_t d) { return d == 2 ? "X 方向" : "Y 方向"; }

std::string Fmt(double v, const char* pattern) { return FormatNumber(v, pattern); }

// The report's tables: eight cells of equal width, the first ending at 25 mm.
float CellWidth(const VqPrint& p) { return (210 - p.LeftMargin() - 25 - 10) / 7; }
void Cells(VqPrint& p, float y, const std::vector<std::string>& items) {
    const float w = CellWidth(p);
    p.AlignColPrint(items, 25 - w, y, y + 4, w, 2);
}

// The axis label of a column along a line of direction 2 (X) or 1 (Y).
std::string ColumnLabel(int16_t storey, int32_t column, int16_t direction) {
    MemberRec c;
    if (!MemberGet(kind::kColm, storey, column, c)) return "";
    return direction == 2 ? JikuName(0, c.x1) : JikuName(1, c.y1);
}

}  // namespace

// One beam section under study.
struct VQHorizon::Section {
    // walls has one entry fewer than columns, one for each span. A positive entry is a wall
    // number, a negative one a quasi wall's number with the sign turned, and 0 a span without
    // either. GirdColmWall fills both lists.
    std::vector<int32_t> columns, walls;  // walls[i] starts at columns[i]
    // v is the section's vertical load, lwL and lwR are the distances of its centre from the first
    // and last column. alpha and beta sum the column distances from the first and last column,
    // gamma the products of the two. CounterWeight sets them all.
    float v = 0, lwL = 0, lwR = 0, alpha = 0, beta = 0, gamma = 0;
    std::array<float, 3> hUpper{};
};

// Entry 0 of each storey's table is a spare, since column numbers start at 1. The pointer is good
// only until SHDCalc sizes the tables anew; callers must take a null for an unknown storey or
// column.
ColmTDURecord* VQHorizon::Tdu(int16_t storey, int32_t column) {
    if (storey < 1 || storey > 3) return nullptr;
    auto& v = tdu_[static_cast<size_t>(storey)];
    return column >= 1 && column < static_cast<int32_t>(v.size()) ? &v[static_cast<size_t>(column)]
                                                                  : nullptr;
}

// The cast only shares the range check with the other overload; nothing is written through it.
const ColmTDURecord* VQHorizon::Tdu(int16_t storey, int32_t column) const {
    return const_cast<VQHorizon*>(this)->Tdu(storey, column);
}

// Selector 1 gives the tension at the column's foot (TD), any other value the one at its head
// (TU), in whole newtons. With an unknown column, direction or sense the result is 0 and braceCode
// keeps what the caller had in it.
int32_t VQHorizon::ColmTDU(int16_t storey, int16_t direction, int16_t sense, int32_t column,
                           int16_t selector, int16_t& braceCode) const {
    const ColmTDURecord* r = Tdu(storey, column);
    if (!r || (direction != 1 && direction != 2) || sense < 1 || sense > 2) return 0;
    const auto s = static_cast<size_t>(sense);
    const bool y = direction == 1;
    braceCode = static_cast<int16_t>(y ? r->braceY[s] : r->braceX[s]);
    const float v = selector == 1 ? (y ? r->tdY[s] : r->tdX[s]) : (y ? r->tuY[s] : r->tuX[s]);
    return Whole(v);
}

float VQHorizon::CV(int16_t storey, int16_t direction, int32_t column) const {
    const ColmTDURecord* r = Tdu(storey, column);
    if (!r || (direction != 1 && direction != 2)) return 0;
    return r->flag[static_cast<size_t>(direction)];
}

// Only the TD values of both directions and senses take part, not TU. The start value is the first
// of the four and not 0, so the result is negative when all four are.
int32_t VQHorizon::MaxColmV(int16_t storey, int32_t column) const {
    const ColmTDURecord* r = Tdu(storey, column);
    if (!r) return 0;
    int32_t m = Whole(r->tdX[1]);
    for (float v : {r->tdX[2], r->tdY[1], r->tdY[2]}) m = std::max(m, Whole(v));
    return m;
}

// ---- the wall-line table ----

float VQHorizon::LinePos(int16_t slot, int16_t storey, int16_t direction, int16_t entry) const {
    // A missing entry reads as position 0. The callers lean on this: a neighbour at 0 is taken for
    // no neighbour, and SHDKaiCalc passes over lines that are not above 0.
    const HorizonLineRec* r = HorizonLine(slot, storey, direction, entry);
    return r ? r->pos : 0.0f;
}

float VQHorizon::LineLd(int16_t slot, int16_t storey, int16_t direction, int16_t entry) const {
    const HorizonLineRec* r = HorizonLine(slot, storey, direction, entry);
    return r ? r->ld : 0.0f;
}

float VQHorizon::EwallLineLdSum(int16_t slot, int16_t storey, int16_t direction, int16_t entry,
                                int16_t& count) const {
    count = 0;
    const HorizonLineRec* first = HorizonLine(slot, storey, direction, entry);
    if (!first) return 0;
    float sum = 0;
    for (int16_t e = entry; e <= lineCount_; ++e) {
        const HorizonLineRec* r = HorizonLine(slot, storey, direction, e);
        if (r && Same3(r->pos, first->pos)) {
            sum += r->ld;
            ++count;
        }
    }
    return sum;
}

// Finds the line of another storey that belongs to a line at `at`. The limits themselves are
// outside the range: with lo 1.82, hi 5.46 and at 3.64, a line at 1.82 is passed over and one at
// 2.73 is taken. When lo, hi and at coincide, only a line at that very position fits.
int16_t VQHorizon::EwallLineInRange(int16_t storey, int16_t direction, float lo, float hi,
                                    float at) const {
    const int16_t slot = SideSlot(direction, 1);
    for (int16_t e = 1; e <= lineCount_; ++e) {
        const HorizonLineRec* r = HorizonLine(slot, storey, direction, e);
        if (!r) continue;
        const double p = r->pos;
        // Leaving at the first line beyond hi is right only while the table is in ascending order
        // of position.
        if (RoundHalfEven(p - hi, 3) > 0) return 0;
        if ((RoundHalfEven(p - lo, 3) > 0 && RoundHalfEven(hi - p, 3) > 0) || Same3(p, at))
            return e;
    }
    return 0;
}

// ---- unit shears, H上 and allowable shears ----

int32_t VQHorizon::QeCalc(int16_t storey, int16_t direction, int16_t sense, std::string* text) {
    // Sense 1 uses load case 1 in both directions; sense 2 uses case 2 for direction 1 and case 3
    // for direction 2. The unit shear is the storey's shear over its effective wall length in that
    // case: 30000 over 8.000 gives 3750.
    const LoadDirCase c = sense == 1 ? 1 : (direction == 1 ? 2 : 3);
    VQEJiku* jiku = links_ ? links_->Jiku() : nullptr;
    const float ew = jiku ? jiku->EWLength(storey, direction, c) : 0.0f;
    const int32_t eq = links_ ? links_->EQ(storey) : 0;
    // A storey without walls in that case has no unit shear.
    const int32_t qe = ew != 0 ? Whole(static_cast<double>(eq) / ew) : 0;
    if (text)
        *text = "    " + std::to_string(storey) + "F " + std::to_string(eq) + " / " +
                VQmyLib::ValFormat(ew, "0.000", 0, 0) + " = " + std::to_string(qe);
    return qe;
}

// For each sense, the moment that the storeys above bring into this wall line, divided by the
// line's own shear, which gives a height in metres. With a unit shear of 1500 on 4.0 m the line
// takes 6000; one line above with 1000 on 3.0 m and a storey height of 2.8 m brings 8400, so the
// result is 1.4. Index 0 of the result stays unused.
std::array<float, 3> VQHorizon::EwallHupper(int16_t entry, int16_t storey, int16_t direction,
                                            int16_t& printFlag) {
    std::array<float, 3> h{};
    const int16_t n = lineCount_;
    // SHDCalc calls this with an empty table just to have this message put out.
    if (n == 0) {
        std::string text = "壁量計算　未計算";
        if (gModel.ZoneCalcOn != 0)
            text = "ゾーンNo." + std::to_string(gModel.CurrentZone + 1) + "の" + text;
        ErrNgMsg(home::kPullOut, text);
        return h;
    }
    // Nothing stands above the top storey, so both heights stay 0 and nothing is printed.
    if (storey >= gModel.TopStorey) return h;
    const VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    struct Row {
        int16_t storey;
        int32_t qe;
        float ld;
        double qij;
        float height;
        double mq;
    };
    struct Sense {
        bool on = false;
        int32_t qe = 0;
        float sumLd = 0;
        double qmq = 0, moment = 0;
        std::vector<Row> rows;
    };
    std::array<Sense, 3> senses;
    for (int16_t s = 1; s <= 2; ++s) {
        Sense& z = senses[static_cast<size_t>(s)];
        const int16_t t = SideSlot(direction, s);
        const float b = LinePos(t, storey, direction, entry);
        int16_t g = 0;
        z.sumLd = EwallLineLdSum(t, storey, direction, entry, g);
        // A sense without wall length here stays off: its height remains 0 and the print below
        // leaves it out.
        if (z.sumLd <= 0) continue;
        z.on = true;
        // Neighbour positions; a single line has none.
        float lo = b, hi = b;
        if (entry == n) {
        } else if (entry == 1) {
            hi = LinePos(t, storey, direction, 2);
        } else {
            // A line between two others reaches as far as both neighbours. With neighbours at 1.82
            // and 5.46, a line of an upper storey at 2.73 still counts for the one at 3.64. A
            // position of 0 means a missing entry, and the limit then falls back to the line's own
            // position.
            hi = LinePos(t, storey, direction, static_cast<int16_t>(entry + 1));
            lo = LinePos(t, storey, direction, static_cast<int16_t>(entry - 1));
            if (lo == 0) lo = b;
        }
        if (entry > 1 && hi == 0) hi = b;
        z.qe = QeCalc(storey, direction, s);
        z.qmq = Whole(static_cast<double>(z.qe) * z.sumLd);
        for (int16_t j = gModel.TopStorey; j > storey; --j) {
            const int16_t e = EwallLineInRange(j, direction, lo, hi, b);
            // A storey above with no line in reach adds neither a moment nor a row.
            if (e == 0) continue;
            Row r{j, QeCalc(j, direction, s), LineLd(t, j, direction, e), 0, 0, 0};
            r.qij = static_cast<double>(r.qe) * r.ld;
            r.height = gene ? gene->FLHeight(j) : gModel.StoreyHeights[static_cast<size_t>(j)];
            // The factor 1.0 is the share printed as Cjq: an upper line in reach hands over its
            // whole moment even when it is offset. A change here needs the fixed "1.00" in the
            // printed rows changed as well.
            r.mq = r.qij * 1.0 * r.height;
            z.moment += r.mq;
            z.rows.push_back(r);
        }
        // Without a storey shear there is no lever arm of the storeys above.
        h[static_cast<size_t>(s)] = z.qmq != 0 ? static_cast<float>(z.moment / z.qmq) : 0.0f;
    }
    // The heights are complete at this point, so a call with printFlag 0 and one with 1 give the
    // same result; SHDKaiCalc uses the first to learn whether there is anything to print.
    if (printFlag <= 0 || !prn_) return h;
    VqPrint& p = *prn_;
    if (p.CurrentY() > p.PrintAreaY() - 30) p.EndPage();
    float q = p.CurrentY() + 2;
    p.OutOneLine(10, q, "H上の計算");
    q += 4;
    const std::string position =
        JikuName(direction == 1 ? 0 : 1, LinePos(SideSlot(direction, 1), storey, direction, entry));
    for (int16_t s = 1; s <= 2; ++s) {
        const Sense& z = senses[static_cast<size_t>(s)];
        if (!z.on) continue;
        if (q > p.PrintAreaY() - 10) {
            p.EndPage();
            q = 1;
        }
        p.OutOneLine(25, q,
                     HoukouArrowText(direction, s) + "    Qmq = " + Fmt(z.qe, "0") + " * " +
                         Fmt(z.sumLd, "0.000") + " = " + Fmt(z.qmq, "0"));
        q += 4;
        Cells(p, q, {"階", "通", "Qe", "Ld", "Qij", "Cjq", "階高(m)", "Mq"});
        for (const Row& r : z.rows) {
            if (q > p.PrintAreaY() - 5) {
                p.EndPage();
                // The start is -3 because 4 is added before the row is printed, which puts it at 1
                // mm on the new page.
                q = -3;
            }
            q += 4;
            Cells(p, q,
                  {std::to_string(r.storey), position, Fmt(r.qe, "0"), Fmt(r.ld, "0.000"),
                   Fmt(r.qij, "0"), "1.00", Fmt(r.height, "0.000"), Fmt(r.mq, "0")});
        }
        if (q > p.PrintAreaY() - 10) {
            p.EndPage();
            q = 0;
        }
        q += 4;
        const float w = CellWidth(p);
        p.AlignPrint("ΣMmq = " + Fmt(z.moment, "0"), 25 - w, q, 25 - w + 8 * w, q + 4, 2);
        p.OutOneLine(50, q,
                     "H上 = " + Fmt(z.moment, "0") + " / " + Fmt(z.qmq, "0") + " = " +
                         Fmt(h[static_cast<size_t>(s)], "0.000"));
        q += 4;
    }
    p.SetCurrentY(q);
    return h;
}

// The signs of both arguments choose the case. A positive wall is a wall number, a negative one a
// quasi wall, 0 gives 0. A positive sense gives the shear of the whole wall, a negative one the
// shear per metre. A multiplier of 2.0 on 0.91 m gives 3567.2 N for sense 1 and 3920 for sense -1.
float VQHorizon::EwallQa(int16_t storey, int32_t wall, int16_t sense) {
    if (wall == 0) return 0;
    VQEJiku* jiku = links_ ? links_->Jiku() : nullptr;
    if (!jiku) return 0;
    MemberRec w;
    const int kindCode = wall > 0 ? kind::kEwall : kind::kPEwall;
    if (!MemberGet(kindCode, storey, std::abs(wall), w)) return 0;
    float m = 0;
    if (wall < 0) {
        m = jiku->HinEWValue(storey, -wall);
    } else {
        m = jiku->EwallBairituGet(CInt(w.p1), static_cast<int16_t>(std::abs(sense)), storey, wall);
        // A quasi wall running along the wall adds its multiplier to it. A sum above 7 raises the
        // message; the multiplier itself is not cut back here.
        if (const int32_t q = PEwallAlongEwall(storey, wall); q > 0) {
            m += jiku->HinEWValue(storey, q);
            if (m > 7.0f) ErrMultiplierAbove7();
        }
    }
    if (sense <= 0) return m * 1960.0f;
    return m * 1960.0f * PointDistance(w.x1, w.y1, w.x2, w.y2);
}

// ---- beams, columns and walls of a line ----

int16_t VQHorizon::Ewall_Gerd(int16_t level, int16_t direction, float position,
                              std::vector<int32_t>& beams) const {
    // The probe stands for the whole wall line, drawn at its position with its far end at 100. The
    // beams found are appended, so the caller hands in an empty list.
    MemberRec probe;
    if (direction == 1) {
        probe.x1 = probe.x2 = position;
        probe.y2 = 100;
    } else {
        probe.y1 = probe.y2 = position;
        probe.x2 = 100;
    }
    int16_t count = 0;
    EachUsedMember(kind::kGird, level, [&](int32_t i, const MemberRec& g) {
        if (std::abs(MemberRelation(probe, g)) > 6) {
            beams.push_back(i);
            ++count;
        }
    });
    return count;
}

// Gathers the columns under a beam and, for each span between two of them, the wall below it. With
// four columns and walls 12, none and quasi wall 3 the walls come out as 12, 0, -3 and the result
// is 2. The list of walls stays empty when fewer than two columns are found. Level is the beam's;
// columns and walls belong to the storey below it.
int16_t VQHorizon::GirdColmWall(int16_t level, int32_t beam, std::vector<int32_t>& columns,
                                std::vector<int32_t>& walls) {
    columns.clear();
    walls.clear();
    const int16_t k = static_cast<int16_t>(level - 1);
    MemberRec g;
    if (level <= gModel.FirstWoodStorey || !MemberGet(kind::kGird, level, beam, g)) return 0;
    const int16_t dir = MemberDirection(g);
    // The beam is lengthened by 0.005 m at both ends so that columns standing at its end points
    // are not lost to small differences in the coordinates.
    if (dir == 1) {
        g.y1 -= 0.005f;
        g.y2 += 0.005f;
    } else {
        g.x1 -= 0.005f;
        g.x2 += 0.005f;
    }
    // The spans, and later the distances in CounterWeight, take the columns to be in order along
    // the beam: the first and the last one found are treated as the section's ends.
    ColumnsOnLine(g.x1, g.y1, g.x2, g.y2, k, columns);
    if (columns.size() <= 1) return 0;
    VQEJiku* jiku = links_ ? links_->Jiku() : nullptr;
    int16_t taken = 0;
    // These hold the last number passed over for its direction. They carry on from column to
    // column and are handed to the next search as its starting information.
    int32_t lastWall = 0, lastQuasi = 0;
    // A wall of the beam's direction starting at the point; one of another
    // direction is passed over once.
    auto find = [&](int kindCode, float x, float y, int32_t& last) -> int32_t {
        auto search = kindCode == kind::kEwall ? EwallEndFind : PEwallEndFind;
        MemberRec w;
        int32_t n = search(k, x, y, last, 1);
        if (n == 0) return 0;
        if (MemberGet(kindCode, k, n, w) && MemberDirection(w) == dir) return n;
        last = n;
        n = search(k, x, y, last, 1);
        if (n == 0) return 0;
        return MemberGet(kindCode, k, n, w) && MemberDirection(w) == dir ? n : -1;
    };
    for (size_t i = 0; i + 1 < columns.size(); ++i) {
        MemberRec c;
        MemberGet(kind::kColm, k, columns[i], c);
        int32_t w = find(kind::kEwall, c.x1, c.y1, lastWall);
        // A quasi wall is looked for only when no wall was found, and it counts only with a
        // multiplier above 0. Its number is stored negative, which is how EwallQa and ColumnForces
        // tell it from a wall.
        if (w == 0) {
            const int32_t q = find(kind::kPEwall, c.x1, c.y1, lastQuasi);
            w = q > 0 && jiku && jiku->HinEWValue(k, q) > 0 ? -q : 0;
        } else if (w < 0) {
            w = 0;
        }
        walls.push_back(w);
        if (w != 0) ++taken;
    }
    return taken;
}

// Finds the stretch of the crossing line through the point whose columns also load the end of the
// section. False means that no wall line of the other direction runs through the point, and the
// caller then keeps to the end column's own load.
bool VQHorizon::CrossWeightRange(int16_t direction, int16_t level, float x, float y, int16_t entry,
                                 int16_t last, int16_t walls, MemberRec& band) {
    const int16_t k = static_cast<int16_t>(level - 1);
    const float h = direction == 1 ? y : x;
    const int16_t other = static_cast<int16_t>(3 - direction);
    const int16_t slotOther = SideSlot(other, 1), slot = SideSlot(direction, 1);
    bool found = false;
    for (int16_t e = 1; e <= lineCount_ && !found; ++e) {
        const HorizonLineRec* r = HorizonLine(slotOther, k, other, e);
        found = r && Same3(r->pos, h);
    }
    if (!found) return false;
    auto p = [&](int16_t e) { return LinePos(slot, k, direction, e); };
    // A section with two or more walls reaches half way to the neighbouring lines, one with a
    // single wall only a quarter. For lines at 2, 6 and 10 the middle one gets 4 to 8 in the first
    // case and 5 to 7 in the second.
    const bool f = walls < 2;
    auto low = [&](int16_t m) {
        return f ? p(m - 1) + 0.75f * (p(m) - p(m - 1)) : (p(m - 1) + p(m)) / 2;
    };
    auto high = [&](int16_t m) { return f ? p(m) + (p(m + 1) - p(m)) / 4 : (p(m) + p(m + 1)) / 2; };
    float lo = 0, hi = 0;
    // An outermost line has nothing beyond it, so its stretch begins or ends at the line itself.
    if (entry == 1) {
        lo = p(1);
        hi = high(1);
    } else if (entry == last) {
        lo = low(last);
        hi = p(last);
    } else {
        lo = low(entry);
        hi = high(entry);
    }
    band = MemberRec{};
    if (direction == 1) {
        band.x1 = lo, band.y1 = h, band.x2 = hi, band.y2 = h;
    } else {
        band.x1 = h, band.y1 = lo, band.x2 = h, band.y2 = hi;
    }
    // Clipped to the orthogonal beam (or pair of beams) through the point.
    int32_t second = 0;
    const int32_t first = GirdCrossAtPoint(level, x, y, direction, second);
    MemberRec g1, g2;
    // Without a crossing beam the stretch stays as the wall lines gave it; with a single beam that
    // beam supplies both ends of the clip.
    if (first == 0 || !MemberGet(kind::kGird, level, first, g1)) return true;
    if (second == 0 || !MemberGet(kind::kGird, level, second, g2)) g2 = g1;
    const bool alongX = direction == 1;
    float a = alongX ? g1.x1 : g1.y1, z = alongX ? g2.x2 : g2.y2;
    if (f) {
        const float mid = (a + z) / 2;
        // With fewer than two walls a stretch beginning at the beam's own start keeps to the first
        // half of the beam: a beam from 2 to 6 lets it reach 4 at most.
        if (Same3(g1.x1, band.x1) && Same3(g1.y1, band.y1))
            z = mid;
        else if (!Same3(g1.x1, band.x1))
            a = mid;
    }
    float& s = alongX ? band.x1 : band.y1;
    float& t = alongX ? band.x2 : band.y2;
    // The lower limit comes from the first beam and the upper from the second, so the first must
    // be the one with the smaller coordinates.
    if (s < a) s = a;
    if (t > z) t = z;
    return true;
}

// Returns the vertical load on the section and sets where its centre lies. Each span gets half the
// load of the columns beside it, with the section's end columns giving theirs whole to the only
// span they have. Loads of 1000, 2000 and 1000 at 0, 1 and 3 m, with no neighbour or crossing
// line, make two spans of 2000 at 0.5 and 2.0; the total is 4000, lwL 5000 / 4000 = 1.25 and lwR
// 1.75.
float VQHorizon::CounterWeight(int16_t level, int32_t beam, int16_t entry, int16_t direction,
                               const std::vector<int32_t>& cols, float& lwL, float& lwR,
                               float& alpha, float& beta, float& gamma, int16_t orthogonal,
                               int16_t walls, int16_t printFlag) {
    const int16_t k = static_cast<int16_t>(level - 1);
    const size_t n = cols.size();
    lwL = lwR = alpha = beta = gamma = 0;
    if (n < 2) return 0;
    auto ln = [&](int32_t c) { return links_ ? links_->ColmLN(13, k, c) : 0; };
    const int16_t slot = SideSlot(direction, 1);
    int16_t last = 0;
    // The highest entry with wall length counts as the outermost line, whatever empty entries
    // follow it.
    for (int16_t e = 1; e <= lineCount_; ++e)
        if (LineLd(slot, k, direction, e) > 0) last = e;

    MemberRec g;
    MemberGet(kind::kGird, level, beam, g);
    // Only the beams numbered just before and just after this one are tried as neighbours, and
    // only if they meet it end to end with a wall beneath. The end column then serves two sections
    // and its load is divided by 2.
    auto wallAlong = [&](int32_t b, bool atStart) {
        MemberRec o;
        if (b < 1 || !MemberGet(kind::kGird, level, b, o)) return false;
        const bool joined =
            atStart ? AtPoint(o.x2, o.y2, g.x1, g.y1) : AtPoint(o.x1, o.y1, g.x2, g.y2);
        return joined && EwallAlongMember(k, o) > 0;
    };
    const int32_t a = wallAlong(beam - 1, true) ? 2 : 1;
    const int32_t o = wallAlong(beam + 1, false) ? 2 : 1;

    MemberRec c1, cn;
    MemberGet(kind::kColm, k, cols.front(), c1);
    MemberGet(kind::kColm, k, cols.back(), cn);
    // A load part and the label it has in the report: "w(column)".
    struct Part {
        double w = 0;
        std::string text;
    };
    auto part = [](double w, int32_t c) {
        return Part{w, Fmt(w, "0") + "(" + std::to_string(c) + ")"};
    };
    bool wsSet = false, weSet = false;
    Part ws, we;
    std::vector<Part> startList, endList;
    auto ends = [&](float px, float py, const MemberRec& endColm, int32_t divisor, bool& set,
                    Part& own, std::vector<Part>& others) {
        // The crossing line's loads are taken in only when the setting is 1 and the section's end
        // column stands right at the beam's end.
        if (orthogonal != 1 || !AtPoint(endColm.x1, endColm.y1, px, py)) return;
        MemberRec band;
        if (!CrossWeightRange(direction, level, px, py, entry, last, walls, band)) return;
        // Lengthened by 0.005 m at both ends.
        const float len = PointDistance(band.x1, band.y1, band.x2, band.y2);
        float ux = 0, uy = 0;
        if (len > 0) {
            ux = (band.x2 - band.x1) / len * 0.005f;
            uy = (band.y2 - band.y1) / len * 0.005f;
        }
        std::vector<int32_t> on;
        ColumnsOnLine(band.x1 - ux, band.y1 - uy, band.x2 + ux, band.y2 + uy, k, on);
        for (int32_t c : on) {
            MemberRec m;
            MemberGet(kind::kColm, k, c, m);
            int32_t w = Whole(static_cast<double>(ln(c)) / divisor);
            const bool atP = AtPoint(m.x1, m.y1, px, py);
            // A column at the very end of the stretch is shared with the next wall line, so its
            // load is halved once more: 4000 with a divisor of 2 gives 2000, and 1000 at the
            // stretch's end.
            if (walls > 1 && !atP &&
                (AtPoint(m.x1, m.y1, band.x1, band.y1) || AtPoint(m.x1, m.y1, band.x2, band.y2)))
                w = Whole(w / 2.0);
            if (atP) {
                own = part(w, c);
                set = true;
            } else {
                others.push_back(part(w, c));
            }
        }
    };
    ends(g.x1, g.y1, c1, a, wsSet, ws, startList);
    ends(g.x2, g.y2, cn, o, weSet, we, endList);
    // Used when the crossing line gave no part for the end column itself; its own load, divided
    // for the neighbouring beam, then stands in.
    if (!wsSet) ws = part(Whole(static_cast<double>(ln(cols.front())) / a), cols.front());
    if (!weSet) we = part(Whole(static_cast<double>(ln(cols.back())) / o), cols.back());

    std::vector<double> x(n);
    for (size_t j = 0; j < n; ++j) {
        MemberRec c;
        MemberGet(kind::kColm, k, cols[j], c);
        x[j] = PointDistance(c1.x1, c1.y1, c.x1, c.y1);
    }
    const double L = x[n - 1];
    // For columns at 0, 1 and 3 m the sums are 4, 5 and 2, the last from 1 x 2, since both end
    // columns add nothing to it.
    double al = 0, be = 0, ga = 0;
    for (size_t j = 0; j < n; ++j) {
        al += x[j];
        be += L - x[j];
        ga += x[j] * (L - x[j]);
    }
    struct Interval {
        std::vector<Part> parts;
        double w = 0, at = 0;
    };
    std::vector<Interval> intervals(n - 1);
    double v = 0, moment = 0;
    Part carried;
    for (size_t j = 0; j + 1 < n; ++j) {
        Interval& iv = intervals[j];
        if (j == 0) {
            iv.parts.push_back(ws);
            iv.parts.insert(iv.parts.end(), startList.begin(), startList.end());
        } else {
            iv.parts.push_back(carried);
        }
        if (j + 2 == n) {
            iv.parts.insert(iv.parts.end(), endList.begin(), endList.end());
            iv.parts.push_back(we);
        } else {
            // The same rounded half goes to the spans on both sides, so an inner column with an
            // odd load can count for 1 N more or less than it carries.
            carried = part(Whole(ln(cols[j + 1]) / 2.0), cols[j + 1]);
            iv.parts.push_back(carried);
        }
        for (const Part& pt : iv.parts) iv.w += pt.w;
        iv.at = (x[j] + x[j + 1]) / 2;
        v += iv.w;
        moment += iv.w * iv.at;
    }
    alpha = static_cast<float>(al);
    beta = static_cast<float>(be);
    gamma = static_cast<float>(ga);
    // With no load there is no centre and both distances stay 0; SHDKaiCalc leaves such a section
    // out.
    if (v != 0) {
        lwL = static_cast<float>(moment / v);
        lwR = static_cast<float>(L - lwL);
    }
    if (printFlag == 0 || !prn_) return static_cast<float>(v);

    VqPrint& p = *prn_;
    float q = p.CurrentY();
    if (q > p.PrintAreaY() - 28) {
        p.EndPage();
        q = -3;
    }
    q += 4;
    p.OutOneLine(10, q, "梁区間とそのｶｳﾝﾀｰｳｴｲﾄの計算  " + JikuLineName(g.x1, g.y1, g.x2, g.y2));
    q += 4;
    Cells(p, q, {"柱位置", "内訳 w(N)", "重量 W(N)", "重心 L(m)", "W * L", "α(m)", "β(m)", "γ(m)"});
    auto row = [&](const std::vector<std::string>& items) {
        if (q + 4 > p.PrintAreaY() - 10) {
            p.EndPage();
            q = -3;
        }
        q += 4;
        Cells(p, q, items);
    };
    const int16_t along = MemberDirection(g) == 1 ? int16_t{1} : int16_t{2};
    for (size_t j = 0; j + 1 < n; ++j) {
        const Interval& iv = intervals[j];
        std::string label = ColumnLabel(k, cols[j], along);
        for (const Part& pt : iv.parts) {
            // Parts without load are not listed, though the span's sum covers them. The column's
            // label is cleared after its first row so that it is printed once.
            if (pt.w <= 0) continue;
            row({label, pt.text});
            label.clear();
        }
        row({label, "", Fmt(iv.w, "0"), Fmt(iv.at, "0.000"), Fmt(iv.w * iv.at, "0"),
             Fmt(x[j], "0.000"), Fmt(L - x[j], "0.000"), Fmt(x[j] * (L - x[j]), "0.000")});
    }
    row({ColumnLabel(k, cols.back(), along), "", "", "", "", Fmt(L, "0.000"), Fmt(0, "0.000"),
         Fmt(0, "0.000")});
    row({"Total", "", Fmt(v, "0"), "", Fmt(moment, "0"), Fmt(al, "0.000"), Fmt(be, "0.000"),
         Fmt(ga, "0.000")});
    q += 4;
    p.OutOneLine(50, q,
                 "重心位置 LwL = " + Fmt(moment, "0") + " / " + Fmt(v, "0") + " = " +
                     Fmt(lwL, "0.000") + "   LwR = " + Fmt(lwR, "0.000"));
    p.SetCurrentY(q + 4);
    return static_cast<float>(v);
}

// ---- the run ----

VQHorizon::ForceTable VQHorizon::ColumnForces(int16_t k, int16_t d, int16_t s, const Section& sec) {
    // Solves one section for one sense. Each column gets a value linear in its distance from the
    // far end, k1 * liR + k0, plus the effect of the walls beside it. With no wall shear or no
    // spread of columns, `on` stays false, no force is stored and no table is printed.
    ForceTable out;
    const int n = static_cast<int>(sec.columns.size());
    double q = 0;
    for (int32_t w : sec.walls) q += EwallQa(k, w, s);
    out.q = q;
    if (q <= 0) return out;
    float lwL = sec.lwL, lwR = sec.lwR;
    if (s == 2) std::swap(lwL, lwR);
    const double al = R3(sec.alpha), be = R3(sec.beta), ga = R3(sec.gamma);
    const double hu = R3(sec.hUpper[static_cast<size_t>(s)]);
    const double L = R3(lwL), R = R3(lwR);
    q = R3(q);
    const VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    const double hk = gene ? gene->FLHeight(k) : gModel.StoreyHeights[static_cast<size_t>(k)];
    // The walls' shear acts at half the storey height, raised by the height that stands for the
    // storeys above: 2.8 m and 1.4 m give an arm of 2.8 m.
    const double A = hk / 2 + hu;
    // This equals n times the sum of the squared distances less the square of their sum, so it
    // vanishes when the columns fall on one point. Columns at 0, 1 and 3 m give 4 x 5 - 3 x 2 =
    // 14.
    const double D = al * be - n * ga;
    if (D == 0) return out;
    const double V = sec.v;
    // For sense 1 the linear part sums to -V over the columns, and its moment about the last
    // column is q * A - V * R. With the 14 above, V 4000, L 1.25, R 1.75, q 3000 and A 1.4, k1 is
    // about 829 and k0 about -2714. At distances 3, 2 and 0 that makes -229, -1057 and -2714,
    // together -4000.
    const double k1 = (V * (be - n * R) + q * n * A) / D;
    const double k0 = (-V * (L * be - ga) - q * A * be) / D;
    out.on = true;
    out.k0 = k0;
    out.k1 = k1;
    MemberRec ref;
    // Distances run from the column the load pushes towards: the last one for sense 1, the first
    // one for sense 2.
    MemberGet(kind::kColm, k, s == 1 ? sec.columns.back() : sec.columns.front(), ref);
    // Span b lies between columns b and b + 1, counted from 1. Outside the section it is 0, so an
    // end column has no wall on its outer side.
    auto wallAt = [&](int b) {
        return b >= 1 && b <= n - 1 ? sec.walls[static_cast<size_t>(b - 1)] : 0;
    };
    for (int b = 1; b <= n; ++b) {
        const int32_t colNo = sec.columns[static_cast<size_t>(b - 1)];
        MemberRec c;
        MemberGet(kind::kColm, k, colNo, c);
        const double liR = PointDistance(ref.x1, ref.y1, c.x1, c.y1);
        const int32_t loadSide = s == 1 ? wallAt(b) : wallAt(b - 1);
        const int32_t nearSide = s == 1 ? wallAt(b - 1) : wallAt(b);
        double qa2 = 0, qa1 = 0;
        int16_t brace = 0;
        MemberRec lw;
        // Only walls with a positive number act on the columns beside them; quasi walls entered as
        // negative numbers count in q alone.
        const bool loadWall = loadSide > 0 && MemberGet(kind::kEwall, k, loadSide, lw);
        if (loadWall) {
            // The negative sense asks EwallQa for the shear per metre, which times half the height
            // is the wall's pull on its edge column: multiplier 2.0 and 2.8 m give 3920 x 1.4 =
            // 5488 N.
            qa2 = Whole(EwallQa(k, loadSide, static_cast<int16_t>(-s)) * hk / 2);
            brace = CInt(lw.p2);
        }
        if (nearSide > 0) qa1 = Whole(EwallQa(k, nearSide, static_cast<int16_t>(-s)) * hk / 2);
        const double td = Whole((qa2 - qa1) + k1 * liR + k0);
        // At the head the effect of the walls beside the column turns its sign while the linear
        // part stays. With 5488 on the load side, nothing on the other and a linear part of -229,
        // the foot gets 5259 and the head -5717.
        const double tu = td - 2 * (qa2 - qa1);
        // Dividing by 980 and the height turns the pull back into the wall multiplier for the
        // table: 5488 / 980 / 2.8 = 2.0.
        out.rows.push_back(ForceRow{ColumnLabel(k, colNo, d), hk != 0 ? qa1 / 980 / hk : 0,
                                    hk != 0 ? qa2 / 980 / hk : 0, liR, qa1, qa2, td, tu});
        // The forces are added, not set, because a column where two beams meet belongs to both
        // sections. The sums are right only if SHDCalc has cleared the tables before the run.
        ColmTDURecord* r = Tdu(k, colNo);
        if (!r) continue;
        const auto si = static_cast<size_t>(s);
        if (d == 2) {
            r->tdX[si] += static_cast<float>(td);
            r->tuX[si] += static_cast<float>(tu);
            r->braceX[si] = brace;
        } else {
            r->tdY[si] += static_cast<float>(td);
            r->tuY[si] += static_cast<float>(tu);
            r->braceY[si] = brace;
        }
        if (loadWall && brace > 0 && MemberDirection(lw) == d) {
            // Code 3 counts at both ends of the wall, 2 at its start and 1 at its end. The 3 set
            // in the flag marks the column as carrying a brace's upper end; it is read through CV.
            const bool top = brace == 3 || (brace == 2 && AtPoint(c.x1, c.y1, lw.x1, lw.y1)) ||
                             (brace == 1 && AtPoint(c.x1, c.y1, lw.x2, lw.y2));
            if (top) r->flag[static_cast<size_t>(d)] = 3;
        }
    }
    return out;
}

// Needs a printer in prn_; SHDKaiCalc calls it only when there is one and the section was solved.
void VQHorizon::ForceTablePrint(int16_t d, int16_t s, const ForceTable& f) {
    VqPrint& p = *prn_;
    float t = p.CurrentY();
    const char* arrow = d == 1 ? (s == 1 ? "↑" : "↓") : (s == 1 ? "→" : "←");
    if (t > p.PrintAreaY() - 16) {
        p.EndPage();
        t = 1;
    }
    if (t > 1) t += 4;
    const float th = t;
    p.OutOneLine(15, th,
                 std::string("加力方向") + arrow + "   ΣQa = " + Fmt(f.q / 1960, "0.000") +
                     " * 1960 = " + Fmt(f.q, "0"));
    t += 4;
    Cells(p, t, {"柱位置", "壁倍率1", "壁倍率2", "LiR(m)", "Qai1(N)", "Qai2(N)", "TD(N)", "TU(N)"});
    t += 4;
    // Uses the heading's height kept in th, so the formula stands beside the heading although t
    // has already moved below the column titles. The printed f is subtracted in TD, hence both
    // signs are turned: k0 -2714 and k1 829 read "2714 - 829 * LiR".
    p.OutOneLine(100, th,
                 "f(LiR) = " + Fmt(-f.k0, "0") +
                     (f.k1 >= 0 ? " - " + Fmt(f.k1, "0") : " + " + Fmt(std::fabs(f.k1), "0")) +
                     " * LiR");
    for (const ForceRow& r : f.rows) {
        if (t + 4 > p.PrintAreaY()) {
            p.EndPage();
            t = 1;
        }
        Cells(p, t,
              {r.label, Fmt(r.m1, "0.000"), Fmt(r.m2, "0.000"), Fmt(r.liR, "0.000"),
               Fmt(r.qa1, "0"), Fmt(r.qa2, "0"), Fmt(r.td, "0"), Fmt(r.tu, "0")});
        t += 4;
    }
    p.SetCurrentY(t);
}

// Works through the wall lines of one storey and direction: upper storeys' heights first, then for
// each beam over the line its columns, walls and loads, and last the forces for both senses. The
// forces go into the column tables with or without a printer; without one, only the output falls
// away.
void VQHorizon::SHDKaiCalc(int16_t k, int16_t d) {
    const int16_t n = lineCount_;
    const int16_t slot = SideSlot(d, 1);
    const int16_t orthogonal = owner_ ? owner_->CalcCondition_KanamonoN() : int16_t{0};
    VqPrint* p = prn_;
    float t = 0;
    if (p) {
        t = p->CurrentY() + 3;
        if (t > p->PrintAreaY() - 60) {
            p->EndPage();
            t = 1;
        }
        p->OutOneLine(0, t, std::to_string(k) + "階   " + DirText(d));
        if (k < gModel.TopStorey) {
            p->OutOneLine(15, t + 4, "各階負担せん断力");
            t += 8;
            for (int16_t s = 1; s <= 2; ++s) {
                std::string line = HoukouArrowText(d, s);
                for (int16_t j = gModel.TopStorey; j >= k; --j) {
                    std::string text;
                    QeCalc(j, d, s, &text);
                    line += "  " + text;
                }
                p->OutOneLine(15, t, line);
                t += 4;
            }
        }
    }
    for (int16_t l = 1; l <= n;) {
        JobMsgShow("柱接合金物詳細設計法による検討", std::to_string(k) + "階   " + DirText(d),
                   "耐力壁線別検討  " + std::to_string(l) + "  ---> " + std::to_string(n));
        int16_t g = 0;
        const float sumLd = EwallLineLdSum(slot, k, d, l, g);
        const float b = LinePos(slot, k, d, l);
        // A line needs wall length and a position above 0, as 0 also stands for a missing entry.
        if (sumLd > 0 && b > 0) {
            int16_t noPrint = 0;
            std::array<float, 3> hu = EwallHupper(l, k, d, noPrint);
            if (p) {
                if (t > p->PrintAreaY() - 40) {
                    p->EndPage();
                    t = -2;
                }
                p->OutOneLine(5, t + 4, JikuName(d == 1 ? 0 : 1, b) + "通");
                t += 4;
                if (hu[1] > 0) {
                    // The working a line below the wall line's name, where
                    // "上階の影響なし" stands otherwise (it starts 2 mm down).
                    p->SetCurrentY(t + 2);
                    int16_t print = 1;
                    hu = EwallHupper(l, k, d, print);
                    if (p->CurrentY() > p->PrintAreaY() - 30) p->EndPage();
                } else {
                    p->OutOneLine(10, t + 4, "H上の計算    上階の影響なし");
                    t += 4;
                    p->SetCurrentY(t);
                }
                t = p->CurrentY();
            }
            std::vector<int32_t> beams;
            // The beams on top of storey k belong to level k + 1, and the helpers called below go
            // back down by one to reach the columns and walls.
            Ewall_Gerd(static_cast<int16_t>(k + 1), d, b, beams);
            for (int32_t beam : beams) {
                Section sec;
                const int16_t walls =
                    GirdColmWall(static_cast<int16_t>(k + 1), beam, sec.columns, sec.walls);
                if (sec.columns.size() < 2 || walls == 0) continue;
                sec.hUpper = hu;
                // t and the printer's own position must be kept in step: CounterWeight and
                // ForceTablePrint start from the printer's position and leave it below what they
                // printed.
                if (p) p->SetCurrentY(t);
                sec.v = CounterWeight(static_cast<int16_t>(k + 1), beam, l, d, sec.columns, sec.lwL,
                                      sec.lwR, sec.alpha, sec.beta, sec.gamma, orthogonal, walls,
                                      p ? 1 : 0);
                if (p) t = p->CurrentY();
                if (sec.v == 0) {
                    // Without vertical load the lever arm is undefined.
                    ErrNgMsg(home::kPullOut, std::to_string(k) + "階 " + DirText(d) + " 壁線" + std::to_string(l) +
                             " (" + PlanPositionName(d == 1 ? 0 : 1, b) + ")" +
                             " : 梁区間の柱に鉛直荷重がないため柱接合部の検討ができない");
                    continue;
                }
                for (int16_t s = 1; s <= 2; ++s) {
                    const ForceTable f = ColumnForces(k, d, s, sec);
                    if (!p || !f.on) continue;
                    p->SetCurrentY(t);
                    ForceTablePrint(d, s, f);
                    t = p->CurrentY();
                }
            }
        }
        // Entries at the same position were summed into one line, so all of them are stepped over;
        // at least one step is taken so that the loop ends.
        l = static_cast<int16_t>(l + (g > 1 ? g : 1));
    }
    if (p) {
        p->OutOneLine(0, t, "");
    }
}

int16_t VQHorizon::SHDKaiPrint(int16_t storey, int16_t direction) {
    SHDKaiCalc(storey, direction);
    return 1;
}

// Prints the legend of the symbols and returns the page count reached, which SHDCalc passes on as
// the start page of the hardware table.
int16_t VQHorizon::SHDCalcComment() {
    VqPrint& p = *prn_;
    p.OutOneLine(0, p.CurrentY() + 3, "「木造軸組工法住宅の許容応力度設計」の詳細設計法による");
    p.OutOneLine(0, p.CurrentY() + 3, "記号説明");
    const bool orthogonal = owner_ && owner_->CalcCondition_KanamonoN() == 1;
    const std::pair<float, const char*> lines[] = {
        {0, "梁区間とそのｶｳﾝﾀｰｳｪｨﾄ"},
        {10,
         "w (N)   : 柱位置と次の柱の中央に作用する鉛直荷重(G+P地震)の内訳  ( )内は柱番号を示す"},
        {10, orthogonal ? "        : 梁端部柱に作用する鉛直荷重は "
                          "min(耐力壁線間の1/2,直交梁継手位置)間の鉛直荷重とする"
                        : "        : 当該梁区間に作用する鉛直荷重(G+P地震)のみ有効とする"},
        {10, "W (N)   : 柱位置と次の柱の中央に作用する鉛直荷重(G+P地震)の合計"},
        {10, "L (m)   : Wの作用する第1の柱位置からの距離"},
        {10, "α      : 第1の柱位置からのn番目の柱位置の距離"},
        {10, "β      : 最終柱位置からのn番目の柱位置の距離"},
        {10, "γ      : α * β"},
        {0, "加力方向別柱頭柱脚の引き抜き力の計算"},
        {10, "ΣQa    : 梁の下の耐力壁の許容せん断耐力の和"},
        {10, "f(LiR)  : 検討式の第3項の柱のLiRの関数"},
        {10, "壁倍率1 : 柱に対して加力方向の手前の壁の倍率"},
        {10, "壁倍率2 : 柱に対して加力方向側の壁の倍率"},
        {10, "LiR     : 加力方向の最終柱位置からの当該柱位置の距離"},
        {10, "Qai1    : 壁倍率1の許容せん断耐力"},
        {10, "Qai2    : 壁倍率2の許容せん断耐力"},
        {10, "TD      : 柱脚の必要引張耐力 TD=(壁倍率1-壁倍率2)*階高*1960/2-f(LiR)"},
        {10, "TU      : 柱頭の必要引張耐力 TU=TD-(壁倍率1-壁倍率2)*階高*1960"},
        {0, "H上の計算"},
        {10, "Qmq     : 検討階の通りの1次設計時負担せん断力"},
        {10, "Qe      : 上階の壁倍率に対する単位1次設計時負担せん断力"},
        {10, "Ld      : 上階の対象通りの壁長さ"},
        {10, "Qij     : 上階の対象通りの1次設計時負担せん断力 Qe * Ld"},
        {10, "Cjq     : 上下階で壁線がずれている場合の負担割合"},
        {10, "Mq      : 対象通りが負担する検討階より上階の1次設計時ﾓｰﾒﾝﾄ Qij * Cjq * 階高"},
        {10, "ΣMmq   : Mqの合計"},
        {10, "H上     : ΣMmq / Mq"},
    };
    // Each line is printed at the printer's current position, so the list relies on OutOneLine
    // moving that position down.
    for (auto [x, text] : lines) p.OutOneLine(x, p.CurrentY(), text);
    p.SetCurrentY(p.CurrentY() + 10);
    return static_cast<int16_t>(p.pageCount());
}

// Runs the whole check, from the top storey down to the first wooden one and direction 2 before 1
// in each. A handle of 0 or less only fills the column tables and returns 0; otherwise the report
// is printed as well and the page count returned.
int16_t VQHorizon::SHDCalc(int16_t startPage, intptr_t hWnd, const std::string& title) {
    MemberArray cols;
    const int32_t capacity = std::max<int32_t>(0, MemberArrayGet(kind::kColm, cols, 0));
    // Clears the sums of any earlier run, which matters because ColumnForces adds to them. The
    // extra place is for the unused column 0.
    for (auto& v : tdu_) v.assign(static_cast<size_t>(capacity) + 1, ColmTDURecord{});
    if (lineCount_ == 0) {
        int16_t flag = 0;
        EwallHupper(1, gModel.FirstWoodStorey, 1, flag);
        return 0;
    }
    // An empty prn_ is what tells the calculation methods not to print.
    if (hWnd <= 0) {
        prn_ = nullptr;
        for (int16_t k = gModel.TopStorey; k >= gModel.FirstWoodStorey; --k)
            for (int16_t d = 2; d >= 1; --d) SHDKaiCalc(k, d);
        return 0;
    }
    if (links_) links_->HardwareSettings();
    VqPrint& p = ChapterEngine();
    prn_ = &p;
    if (!title.empty()) {
        float y = p.CurrentY();
        // A title that would begin in the lower half of a page moves to a new one; further up it
        // follows 5 mm below what is there.
        if (y > p.PrintAreaY() / 2) {
            p.EndPage();
            y = 0;
        } else if (y > 0) {
            y += 5;
        }
        std::string trimmed = title;
        // A title of blanks alone ends up empty here: the first erase clears it and the second
        // then has nothing to remove.
        trimmed.erase(0, trimmed.find_first_not_of(' '));
        trimmed.erase(trimmed.find_last_not_of(' ') + 1);
        p.OutOneLine(0, y, trimmed);
        p.PageMarker(title, y, -1);
        p.SetCurrentY(p.CurrentY() + 3);
    }
    int16_t start = startPage;
    if (startPage > 0 || hWnd > 0) start = SHDCalcComment();
    for (int16_t k = gModel.TopStorey; k >= gModel.FirstWoodStorey; --k)
        for (int16_t d = 2; d >= 1; --d) SHDKaiPrint(k, d);
    JobMsgShow("柱接合金物 出力中 ...", "", "");
    if (p.CurrentY() < p.PrintAreaY() - 20) p.OutOneLine(10, p.CurrentY() + 5, "");
    for (const char* note :
         {"隣の梁と重複して算定した柱の必要引張耐力は、左梁の値と右梁の値を加算する。( 次表 "
          "加算結果 )",
          "筋かいの上端が取り付く柱の必要引張耐力は、TDとTUの大きい方とする。( 次表 * 印 )",
          "次表でX方向とY方向の必要引張耐力の大きい方で金物を決定する。"})
        p.OutOneLine(10, p.CurrentY(), note);
    p.EndPage();
    // The printer is let go before the closing table, so a later calculation does not print by way
    // of this member. By then the forces of all storeys and directions are summed up.
    prn_ = nullptr;
    if (links_) links_->HardwareTable(start, hWnd);
    return static_cast<int16_t>(p.pageCount());
}

}  // namespace zel
