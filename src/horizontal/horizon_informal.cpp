// The simplified diaphragm check: every storey and direction walked along
// its wall lines of loading case 1, the lines graded ◎ or ○, the spans
// between ◎ lines (and the cantilevers beyond the outermost lines, taken
// twice) tested for their length and the floor depth against the floor's
// average ⊿Qa; the texts of the plan figure and its tables.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "horizontal/horizon_links.h"
#include "horizontal/vqhorizon.h"
#include "model/axis_coord.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

// Turns the wall lines of a storey into span checks, report text and figure tables. InformalAns
// goes down the storeys and calls InformalDirection for both directions, which takes line records
// from HorizonLine, cuts the floor level above the storey close to the lines for average ⊿Qa and
// depth, and passes the spans to InformalCriteria. Results land in the caller's texts and in
// info_, which Info and InfoCount read, so InformalAns has to run before them. Direction code 2 is
// headed X方向 and places its lines by y coordinate; code 1 is headed Y方向 and places them by x.
constexpr const char* kCrLf = "\r\n";
const std::string kPad36(36, ' '), kPad38(38, ' ');

int TopStorey() { return gModel.TopStorey > 0 ? gModel.TopStorey : gModel.StoreyCount; }

// Differences are rounded to three decimals before their sign is tested, so float noise in stored
// coordinates cannot turn an equal pair into a larger or smaller one.
double R3(double v) { return RoundHalfEven(v, 3); }

// A member's range along the direction and its depth across it.
struct Span {
    double start, end, depth;
};
// Direction 1 measures along x and takes the depth in y, direction 2 the reverse. A member from
// (0,0) to (3,4) gives start 0, end 3, depth 4 for direction 1, and 0, 4, 3 for direction 2. The
// corners may be stored in either order.
Span Along(const MemberRec& m, int16_t xy) {
    const double a = xy == 1 ? m.x1 : m.y1, b = xy == 1 ? m.x2 : m.y2;
    const double c = xy == 1 ? m.y1 : m.x1, d = xy == 1 ? m.y2 : m.x2;
    return {std::min(a, b), std::max(a, b), std::fabs(d - c)};
}

// The rectangle is shrunk by 0.0002 on all four sides, so a point lying on the member's edge does
// not count as inside.
bool StrictlyInside(const MemberRec& r, float px, float py) {
    constexpr double s = 0.0002;
    const double x1 = std::min(r.x1, r.x2) + s, x2 = std::max(r.x1, r.x2) - s;
    const double y1 = std::min(r.y1, r.y2) + s, y2 = std::max(r.y1, r.y2) - s;
    return px > x1 && px < x2 && py > y1 && py < y2;
}

// The openings (stairs and voids, lift shafts) inside floor member m that
// the cut at c runs through: their depth across the direction.
double YukaGouseiOpening(int16_t level, int16_t xy, const MemberRec& m, double c) {
    double sum = 0;
    auto take = [&](int32_t, const MemberRec& o) {
        const Span s = Along(o, xy);
        if (!(s.start < c && c < s.end)) return;
        // One of the two stored corner points strictly inside the floor member is enough. The
        // whole depth of the opening is then deducted, not just the part that overlaps the member.
        if (StrictlyInside(m, o.x1, o.y1) || StrictlyInside(m, o.x2, o.y2)) sum += s.depth;
    };
    if (level >= 2) EachUsedMember(kind::kKaidan, level, take);
    if (level <= gModel.StoreyCount) EachUsedMember(kind::kEv, level, take);
    return sum;
}

// The average ⊿Qa of the floor members cut at c, weighted by their cut
// lengths less the openings; h the cut length.
double YukaGouseiAverage(int16_t level, int16_t xy, double c, double& h) {
    // Example: a cut through 4 m of floor with ⊿Qa 1.96 and 2 m with 0.98 gives (7.84 + 1.96) / 6
    // = 1.63, with h = 6.
    double sum = 0, cut = 0;
    EachUsedMember(kind::kYukaGousei, level, [&](int32_t, const MemberRec& m) {
        const Span s = Along(m, xy);
        // Both ends are included, so a cut exactly on a shared edge would count the members on
        // both sides. The callers therefore shift the cut by 0.001 off the wall line.
        if (!(s.start <= c && c <= s.end)) return;
        const double l = s.depth - YukaGouseiOpening(level, xy, m, c);
        // A member whose openings take up its whole depth must not lower the sum or the cut
        // length.
        if (l <= 0) return;
        sum += l * m.p1;
        cut += l;
    });
    h = cut;
    return cut > 0 ? sum / cut : 0.0;
}

// The floor width at the cut between c and d, less the stairs and voids
// when the cut has a width.
double YukaGouseiWidth(int16_t level, int16_t xy, double c, double d) {
    double w = 0;
    EachUsedMember(kind::kYukaGousei, level, [&](int32_t, const MemberRec& m) {
        if (m.p1 <= 0 || !InCurrentZone(m.zone)) return;
        const Span s = Along(m, xy);
        // The start is inclusive and the end exclusive, so with c = d = 3 a member from 0 to 3 is
        // left out and one from 3 to 6 is counted: a shared edge is not counted twice.
        if (R3(d - s.start) >= 0 && R3(s.end - c) > 0) w += s.depth;
    });
    if (d > c)
        EachUsedMember(kind::kKaidan, level, [&](int32_t, const MemberRec& m) {
            if (!InCurrentZone(m.zone)) return;
            const Span s = Along(m, xy);
            if (R3(d - s.start) >= 0 && R3(s.end - c) >= 0) w -= s.depth;
        });
    return w;
}

std::string Right6(double v) { return VQmyLib::ChrFormat(FormatNumber(v, "0.000"), 6, 2); }

}  // namespace

// Returns 2 (◎) when both differences are still positive after rounding to two decimals, otherwise
// 1 (○). With D = 6 and Ld = 4 they are 0.84 and 0.40, giving 2; with Ld = 3.5 the first is -0.14,
// giving 1. Equality counts as ○.
int16_t VQHorizon::HorizonLineMark(float D, float Ld) {
    return RoundHalfEven(1.96 * Ld - 7, 2) > 0 && RoundHalfEven(Ld - 0.6 * D, 2) > 0 ? int16_t{2}
                                                                                     : int16_t{1};
}

// Takes the least favourable of the four loading cases. Records without wall length or with a
// position of 900 or more are ignored, and 9999 comes back when no case has a usable record.
float VQHorizon::HorizonLineMinLd(int16_t storey, int16_t xy, int16_t slot) const {
    float least = 9999;
    for (int16_t c = 1; c <= 4; ++c)
        if (const HorizonLineRec* r = HorizonLine(c, storey, xy, slot);
            r && r->ld > 0 && r->pos < 900)
            least = std::min(least, r->ld);
    return least;
}

// Entries count from 1. A request outside the tables yields a default entry, so the caller need
// not know how many lines a storey has.
VQHorizon::InfoEntry VQHorizon::Info(int16_t xy, int16_t storey, int16_t entry) const {
    // The plan figure asks up to the largest count of any storey.
    if ((xy != 1 && xy != 2) || storey < 1 || storey > 3 || entry < 1) return {};
    const auto& v = info_[static_cast<size_t>(xy)][static_cast<size_t>(storey)];
    return static_cast<size_t>(entry) < v.size() ? v[static_cast<size_t>(entry)] : InfoEntry{};
}

// Slot 0 of a table is unused, hence the size less one: tables of 3 and 6 slots give 5.
int16_t VQHorizon::InfoCount(int16_t xy) const {
    size_t n = 0;
    for (const auto& v : info_[static_cast<size_t>(xy)]) n = std::max(n, v.size());
    return n > 0 ? static_cast<int16_t>(n - 1) : int16_t{0};
}

void VQHorizon::InformalCriteria(int16_t storey, int16_t xy, double L, double start, double end,
                                 double qa, double H, double& alpha, std::string& crit2,
                                 std::string& crit3) const {
    alpha = 1.0;
    const double lo = std::min(start, end), hi = std::max(start, end);
    if (storey < TopStorey())
        for (int16_t l = 1; l < lineCount_; ++l) {
            const HorizonLineRec* r = HorizonLine(1, static_cast<int16_t>(storey + 1), xy, l);
            // Only a line strictly between the span's ends raises α. For a span from 0 to 6, a
            // line above at 3.64 gives 1.6, while one at 6.0 leaves 1.0. The top storey skips the
            // search.
            if (r && R3(r->pos - lo) > 0 && R3(hi - r->pos) > 0) alpha = 1.6;
        }
    const std::string a = FormatNumber(alpha, "0.0"), q = FormatNumber(qa, "0.00");
    // With ⊿Qa 1.96 the limit is 8.036 for α 1.0 and 5.023 for α 1.6, so a span of 6 m passes the
    // first and fails the second.
    const double limit = 4.1 * qa / alpha;
    const double s2 = R3(limit - L);
    crit2 = "L = " + FormatNumber(L, "0.000") +
            (s2 > 0    ? " < "
             : s2 == 0 ? " = "
                       : " > ") +
            "4.1 * " + q + " / " + a + " = " + FormatNumber(limit, "0.000") +
            (s2 >= 0 ? " OK" : " NG");
    if (s2 < 0)
        ErrNgMsg(Finding(home::kDiaphragms, "水平構面省略検討 ② でNG   詳細検討要", {storey, ""},
                         {crit2}));
    // The guard avoids a division by zero. The limit of test ② is 0 in that case, so a positive
    // span still gets its NG there. Otherwise, L = 6, α = 1 and ⊿Qa = 1.96 need a depth of 5.204.
    const double need = qa != 0 ? 1.7 * L * alpha / qa : 0.0;
    const double s3 = R3(need - H);
    crit3 = "H = " + FormatNumber(H, "0.000") +
            (s3 < 0    ? " > "
             : s3 == 0 ? " = "
                       : " < ") +
            "1.7 * " + FormatNumber(L, "0.000") + " * " + a + " / " + q + " = " +
            FormatNumber(need, "0.000") + (s3 <= 0 ? " OK" : " NG");
    if (s3 > 0)
        ErrNgMsg(Finding(home::kDiaphragms, "水平構面省略検討 ③ でNG   詳細検討要", {storey, ""},
                         {crit3}));
}

void VQHorizon::InformalDirection(int16_t storey, int16_t xy, std::string& text) {
    VQEJiku* jiku = HorizonDoc(owner_).ejiku;
    // The floor that ties the tops of a storey's walls is stored one level up: storey 1 is checked
    // on the members of level 2.
    const int16_t level = static_cast<int16_t>(storey + 1);
    const int16_t axis = static_cast<int16_t>(xy - 1);
    const int16_t slots = lineCount_;
    // A missing record reads as position 0, which the loop over the slots below takes as the end
    // of the lines.
    auto pos = [&](int16_t slot) {
        const HorizonLineRec* r = HorizonLine(1, storey, xy, slot);
        return r ? r->pos : 0.0f;
    };
    auto criteriaLines = [&](double qa, const std::string& c2, const std::string& c3) {
        text += kPad38 + "平均⊿Qa = " + FormatNumber(qa, "0.00") + kCrLf;
        text += kPad38 + c2 + kCrLf + kPad38 + c3 + kCrLf;
    };
    text += std::string(xy == 2 ? "X方向" : "Y方向") + kCrLf + kCrLf;

    // The cantilever before the first line.
    const float o = jiku ? jiku->OutSideWall(storey, xy, 1) : 0.0f, u = pos(1);
    if (o > 0 && u > o) {
        // An overhang is judged as a span of twice its length: an outer wall at 1.0 and a first
        // line at 2.2 give L = 2.4.
        const double L = 2.0 * std::fabs(u - o);
        text += JikuName(axis, o) + " : 片持" + kCrLf;
        text += kPad36 + "  ｽﾊﾟﾝ L(m) = " + FormatNumber(std::fabs(u - o), "0.000") +
                " * 2 = " + FormatNumber(L, "0.000") + kCrLf;
        // The cut lies just outside the line, so the overhanging floor is averaged and not the
        // floor that begins at the line.
        const double c = u - 0.001;
        double h = 0;
        const double qa = YukaGouseiAverage(level, xy, c, h);
        double alpha = 1;
        std::string c2, c3;
        InformalCriteria(storey, xy, L, o, u, qa, h, alpha, c2, c3);
        criteriaLines(qa, c2, c3);
    }

    // The entries: one per usable line.
    struct Entry {
        float pos = 0;
        // The span runs to the next line, or back to the previous one for the last slot. D comes
        // from YukaGouseiWidth, while h is the cut length less openings from YukaGouseiAverage.
        double span = 0, ld = 0, D = 0, qa = 0, h = 0;
        // 2 is ◎ and 1 is ○. A value of -1 is given later to a ○ line that does not end a span.
        int16_t mark = 1;
    };
    std::vector<Entry> e;
    auto add = [&](int16_t slot, double span, double c) {
        Entry x;
        x.pos = pos(slot);
        x.span = span;
        x.ld = R3(HorizonLineMinLd(storey, xy, slot));
        x.D = YukaGouseiWidth(level, xy, c, c);
        x.qa = YukaGouseiAverage(level, xy, c, x.h);
        x.mark = HorizonLineMark(static_cast<float>(x.D), static_cast<float>(x.ld));
        e.push_back(x);
    };
    bool empty = false;
    for (int16_t j = 1; j < slots; ++j) {
        const float v = pos(j), w = pos(static_cast<int16_t>(j + 1));
        if (v == 0) {
            empty = true;
            break;
        }
        // The cut lies on the side of the next line, so the entry's ⊿Qa belongs to the bay after
        // it. When no line follows, the cut moves back inside the floor.
        if (v > 0 && v < 900 && w < 900) add(j, std::fabs(w - v), w != 0 ? v + 0.001 : v - 0.001);
    }
    // The loop looks one slot ahead and so stops before the last slot, which is handled here. A
    // gap found earlier means the lines have already ended.
    if (!empty && slots >= 1) {
        const float v = pos(slots);
        const HorizonLineRec* r = HorizonLine(1, storey, xy, slots);
        if (v > 0 && v < 900 && r && r->ld > 0)
            add(slots, slots >= 2 ? std::fabs(v - pos(static_cast<int16_t>(slots - 1))) : 0.0,
                v - 0.001);
    }

    // ○ lines inside a span are passed over; their spans add up.
    for (size_t k = 1; k < e.size(); ++k)
        if (e[k].mark == 1) {
            e[k].mark = -1;
            // Lengths pile up along a run of ○ lines: bays of 3 and 4 m around a ○ line leave 7 in
            // that line's entry, which is the length the table later shows before the closing
            // line.
            e[k].span += e[k - 1].span;
        }
    // The last line has to close the open span whatever its grade, and a positive mark is what
    // closes it below.
    if (e.size() > 1 && e.back().mark == -1) e.back().mark = 1;

    auto lineText = [&](const Entry& x, double width) {
        text += JikuName(axis, x.pos) + " : " + Right6(x.ld) + (x.mark == 2 ? " >=" : " < ") +
                " 0.6 * " + Right6(width) + " --> " + (x.mark == 2 ? "◎" : "○") + kCrLf;
    };
    if (!e.empty()) {
        double start = e[0].pos, hmin = std::min(e[0].h, e[0].D);
        lineText(e[0], e[0].D);
        hmin = std::min(hmin, e[0].D);
        for (size_t k = 1; k < e.size(); ++k) {
            const Entry& x = e[k];
            if (static_cast<double>(x.pos) * x.ld <= 0) continue;
            double width = x.D;
            // A positive mark closes the span that began at start. With lines at 0.91, 3.64 and
            // 6.37 and the middle one passed over, the test at the third line uses L = 5.46.
            if (x.mark > 0) {
                width = x.h;
                // The previous entry was cut just past its own line, so its average belongs to the
                // bay that ends here.
                const double qa = e[k - 1].qa;
                if (qa != 0) {
                    const double L = x.pos - start;
                    text += kPad36 + "  ｽﾊﾟﾝ L(m) = " + FormatNumber(L, "0.000");
                    hmin = std::min(hmin, x.h);
                    double alpha = 1;
                    std::string c2, c3;
                    InformalCriteria(storey, xy, L, start, x.pos, qa, hmin, alpha, c2, c3);
                    text += "  α = " + FormatNumber(alpha, "0.0") + kCrLf;
                    criteriaLines(qa, c2, c3);
                    // hmin holds the smallest depth met since the last closing line. The next span
                    // starts again from the depth at this one.
                    hmin = x.h;
                } else {
                    // Without floor strength the criteria are not evaluated. The span is reported
                    // instead, and start still moves on so that the next span is measured
                    // correctly.
                    ErrFatalMsg(home::kDiaphragms, std::to_string(storey) + "階 " + PlanPositionName(axis, x.pos) +
                                    " で床倍率が０",
                                "エラーメッセージ");
                }
                start = x.pos;
            }
            lineText(x, width);
            hmin = std::min(hmin, width);
        }
    }

    // The cantilever beyond the last line.
    float v = 0;
    // Searches backwards for the outermost line with a length and a position, since trailing slots
    // may be empty.
    for (int16_t j = slots; j >= 1 && v == 0; --j)
        if (const HorizonLineRec* r = HorizonLine(1, storey, xy, j); r && r->ld > 0 && r->pos > 0)
            v = r->pos;
    const float F = jiku ? jiku->OutSideWall(storey, xy, 2) : 0.0f;
    if (F > 0 && v > 0 && F > v) {
        const double L = 2.0 * std::fabs(F - v);
        text += kPad36 + "  ｽﾊﾟﾝ L(m) = " + FormatNumber(std::fabs(F - v), "0.000") +
                " * 2 = " + FormatNumber(L, "0.000");
        const double c = v + 0.001;
        double h = 0;
        const double qa = YukaGouseiAverage(level, xy, c, h);
        double alpha = 1;
        std::string c2, c3;
        InformalCriteria(storey, xy, L, v, F, qa, h, alpha, c2, c3);
        text += kCrLf;
        criteriaLines(qa, c2, c3);
        text += JikuName(axis, F) + " : 片持" + kCrLf;
    }
    text += kCrLf;

    // The plan figure's tables.
    auto& t = info_[static_cast<size_t>(xy)][static_cast<size_t>(storey)];
    // Slot 0 stays unused and there is room for at least two entries, even when fewer lines were
    // found.
    t.assign(std::max<size_t>(e.size(), 2) + 1, {});
    if (e.empty()) return;
    t[1].pos = e[0].pos;
    for (size_t k = 2; k <= e.size(); ++k) {
        t[k].pos = e[k - 1].pos;
        t[k - 1].mark = e[k - 2].mark;
        // The span is written into the slot before a closing line. For ◎ ○ ◎ with bays of 3 and 4
        // m, slot 2 gets mark -1 and span 7, slot 3 gets mark 2, and slot 1 keeps no span.
        if (e[k - 1].mark == 2 || k == e.size()) {
            t[k - 1].span = static_cast<float>(e[k - 2].span);
            t[k].mark = e[k - 1].mark;
        }
    }
}

int16_t VQHorizon::InformalAns(std::vector<std::string>& texts) {
    const int top = std::min(TopStorey(), 3);
    const int lowest = std::max<int>(gModel.FirstWoodStorey, 1);
    // Results of an earlier run are dropped first, and the storeys to be checked get blank tables
    // before the test for missing lines, so an early return leaves no old figures behind.
    for (auto& d : info_)
        for (auto& s : d) s.clear();
    for (int s = lowest; s <= top; ++s)
        for (size_t d = 1; d <= 2; ++d) info_[d][static_cast<size_t>(s)].assign(3, {});
    // The texts are indexed by storey number. The vector grows when needed and is not cut down.
    if (texts.size() < static_cast<size_t>(top) + 1) texts.resize(static_cast<size_t>(top) + 1);
    if (lineCount_ == 0) {
        ErrNgMsg(home::kDiaphragms, gModel.ZoneCalcOn != 0 ? "ゾーンNo." + std::to_string(gModel.CurrentZone + 1) +
                                              "で耐力壁線がない階がある。"
                                        : std::string("耐力壁線がない階がある。"));
        return 0;
    }
    for (int s = top; s >= lowest; --s) {
        std::string t;
        InformalDirection(static_cast<int16_t>(s), 2, t);
        InformalDirection(static_cast<int16_t>(s), 1, t);
        texts[static_cast<size_t>(s)] = t;
    }
    return static_cast<int16_t>(gModel.StoreyCount);
}

}  // namespace zel
