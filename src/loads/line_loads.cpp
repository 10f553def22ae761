/*
 * Works out the weight of line and point members and hands line loads down to the supports beneath
 * them as load records. LineLoadPlace walks a load from its start, asks at each step which member
 * lies under the rest, collects that member's supports in the shared support list, writes a record
 * and moves on until the load is used up. Where no member lies below, it looks under the two ends
 * instead, and what finds no carrier is reported through LoadLost. Walls with shifted column heads
 * take their own path through ShiftedWallLoadPlace. The support list has to be reset after each
 * step, since the next one fills it again.
 */
#include "loads/line_loads.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/apptype.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "loads/area_loads.h"
#include "loads/beam_loads.h"
#include "loads/point_loads.h"
#include "loads/support_search.h"
#include "loads/trace_context.h"
#include "loads/tracing_searches.h"
#include "loads/work_files.h"
#include "model/cadfunc.h"
#include "model/member_search.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "model/zone_levels.h"
#include "platform/platform.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

float Dist(float x1, float y1, float x2, float y2) { return PointDistance(x1, y1, x2, y2, 4); }

// In these application types p1 of a load member is a row number in a load list; in the others it
// is the load itself.
bool ListedLoads() { return CurrentAppType == 2 || CurrentAppType == 4 || CurrentAppType == 5; }

// Frame load of row n (from 1) of a load list held as its lines of text.
int32_t ListFrameLoad(const std::vector<std::string>& rows, int32_t n) {
    // Rows count from 1. A row outside the list, or one with fewer than two fields, weighs 0
    // instead of failing.
    if (n < 1 || static_cast<size_t>(n) > rows.size()) return 0;
    const std::vector<std::string> f = SplitFields(rows[static_cast<size_t>(n - 1)]);
    return f.size() >= 2 ? RoundN(Val(f[1])) : 0;
}

// Start and end values of a line member's piece value (heights, net
// heights of an auxiliary wall, factors, or 1).
void EndValues(const MemberRec& m, int16_t k, float& h1, float& h2) {
    switch (k) {
        case kind::kWall:
        case kind::kInwall:
        case kind::kWload:
            h1 = m.p2;
            h2 = m.p3;
            return;
        case kind::kBwall:
            h1 = h2 = m.p2;
            return;
        case kind::kTumakabe:
            h1 = m.p2 - m.p4;
            h2 = m.p3 - m.p5;
            return;
        default:
            h1 = h2 = 1.0f;
            return;
    }
}

// Gives the level whose members receive the load: a wall of storey q rests its load on level q +
// 1, and auxiliary walls and line loads entered at level 1 are lifted to level 2.
int16_t CarryingLevel(int16_t k, int16_t q) {
    switch (k) {
        case kind::kWall:
        case kind::kInwall:
            return static_cast<int16_t>(q + 1);
        case kind::kTumakabe:
        case kind::kWload:
            return q == 1 ? int16_t{2} : q;
        case kind::kRcGird:
        case kind::kCgrd:
            return 2;
        default:
            return q;
    }
}

// A record whose two points are one support point.
void EndRecord(int16_t K, const SupportPoint& p, int32_t we, float wi, float b, float L, int32_t Qa,
               int16_t flag, float lv) {
    // With both points the same, the whole load goes in as the first reaction and the second stays
    // 0.
    LoadRecordWrite(K, p, p, we, wi, 0.0f, b, 0.0f, L, Qa, 0, 0, flag, lv);
}

}  // namespace

// Multiplies length, unit load and mean height. A wall 4 long with unit load 500 and heights 2 and
// 3 gives 4 * 500 * 5 / 2 = 5000. The total uses the unrounded unit load; `unit` returns it
// rounded. Other kinds, and a missing gene for listed finishes, give 0.
int32_t LineMemberWeight(const MemberRec& m, int16_t k, int32_t& unit) {
    VQGene* g = gLoadTrace.source.gene;
    double u = 0;
    const auto row = static_cast<int16_t>(CInt(m.p1));
    switch (k) {
        case kind::kWall:
        case kind::kBwall:
        case kind::kTumakabe:
            u = g ? g->FinishWall().FrameLoad(row) : 0;
            break;
        case kind::kInwall:
            u = g ? g->FinishInWall().FrameLoad(row) : 0;
            break;
        case kind::kWload:
            u = ListedLoads() ? (g ? ListFrameLoad(g->Load_W(), row) : 0) : m.p1;
            break;
        case kind::kCgrd:
        case kind::kRcGird:
            u = m.p1;
            break;
        default:
            unit = 0;
            return 0;
    }
    const double len = MemberLength(m);
    double total = 0;
    switch (k) {
        case kind::kBwall:
            total = len * u * m.p2;
            break;
        case kind::kTumakabe:
            // The mean of the net heights at both ends, matching what EndValues gives
            // LineLoadPlace for this kind.
            total = len * u * (m.p2 + m.p3 - m.p4 - m.p5) / 2.0;
            break;
        case kind::kCgrd:
        case kind::kRcGird:
            total = len * u;
            break;
        default:
            total = len * u * (m.p2 + m.p3) / 2.0;
            break;
    }
    unit = RoundN(u);
    return RoundN(total);
}

int32_t PointLoadValue(const MemberRec& m) {
    if (!ListedLoads()) return RoundN(m.p1);
    VQGene* g = gLoadTrace.source.gene;
    return g ? ListFrameLoad(g->Load_P(), CInt(m.p1)) : 0;
}

// Spreads a wall's load directly over the columns on its line, without looking for beams. The wall
// is cut at the columns: one 5 long with columns at 1 and 4 gives an end piece of 1, a span of 3
// and an end piece of 1. An unused wall slot writes nothing.
void ShiftedWallLoadPlace(int16_t s, int32_t w, int32_t we) {
    MemberRec m;
    if (MemberGet(kind::kWall, s, w, m) != 1 || !IsUsedSlot(m.x1)) return;
    const float len = MemberLength(m);
    const float h1 = m.p2, h2 = m.p3;
    const float slope = len > 0 ? (h2 - h1) / len : 0.0f;
    const double weight = static_cast<double>(we) * len * (h1 + h2) / 2.0;
    // Directions of 3 and above are not distributed; the whole weight is reported as lost so that
    // it still shows up.
    if (MemberDirection(m) >= 3) {
        ErrNgMsg(home::kVerticalAxial, LevelNameF(s) + " No." + std::to_string(w) +
                 " 斜め方向壁で柱頭移動量が設定されている");
        LoadLost(s, kind::kWall, w, weight);
        return;
    }
    std::vector<int32_t> cols;
    ColumnsOnLine(m.x1, m.y1, m.x2, m.y2, s, cols);
    const MemberArray& ca = gMembers.plain[kind::kColm];
    struct C {
        float d;
        SupportPoint p;
    };
    std::vector<C> on;
    for (int32_t c : cols) {
        const MemberRec& r = ca.At(s, c);
        on.push_back({Dist(m.x1, m.y1, r.x1, r.y1),
                      SupportPoint{r.x1, r.y1, kind::kColm, static_cast<int16_t>(c)}});
    }
    // The pieces below are taken between neighbours, so the columns must run in order of distance
    // from the wall's start.
    std::stable_sort(on.begin(), on.end(), [](const C& a, const C& b) { return a.d < b.d; });
    if (on.empty()) {
        LoadLost(s, kind::kWall, w, weight, "柱頭移動量のある壁の線上に柱がない");
        return;
    }
    auto height = [&](float d) { return h1 + slope * d; };
    // A single column takes the whole wall, wherever it stands on the line.
    if (on.size() == 1) {
        const float wi = (h1 + h2) / 2.0f;
        EndRecord(kind::kWall, on[0].p, we, wi, len, len, RoundN(double(len) * we * wi), 0, 0.0f);
        return;
    }
    if (on[0].d >= 0.001f) {
        const float d = on[0].d;
        const float wi = (h1 + height(d)) / 2.0f;
        EndRecord(kind::kWall, on[0].p, we, wi, d, d, RoundN(double(d) * we * wi), 0, 0.0f);
    }
    size_t last = 0;
    for (size_t i = 1; i < on.size(); ++i) {
        // A column past the wall's end closes the loop, and `last` stays on the final one within
        // it for the end piece below.
        if (on[i].d > len + 0.001f) break;
        const float d1 = on[i - 1].d, d2 = on[i].d;
        const float hA = height(d1), hB = height(d2);
        const float b = d2 - d1;
        // Half the piece's weight goes to each column, hence 4 and not 2: with b = 2, we = 300 and
        // heights 2 and 3 each gets 2 * 300 * 5 / 4 = 750.
        const int32_t Q = RoundN(double(b) * we * (hA + hB) / 4.0);
        LoadRecordWrite(kind::kWall, on[i - 1].p, on[i].p, we, (hA + hB) / 2.0f, 0.0f, b, 0.0f, b,
                        Q, Q, 0, 0, 0.0f);
        last = i;
    }
    const float dl = on[last].d;
    if (len - dl >= 0.001f) {
        const float b = len - dl;
        const float wi = (height(dl) + h2) / 2.0f;
        EndRecord(kind::kWall, on[last].p, we, wi, b, b, RoundN(double(b) * we * wi), 0, 0.0f);
    }
}

// `q` is the storey or level the member was entered at and `we` its unit load; heights or factors
// come from the record itself. Zero load returns silently, zero length is reported because the
// slope and unit vector below divide by it.
void LineLoadPlace(const MemberRec& rec, int16_t q, int16_t K, int32_t number, int32_t we,
                   int16_t flag) {
    if (we == 0) return;
    const float len0 = MemberLength(rec);
    if (len0 == 0.0f) {
        ErrNgMsg(home::kVerticalAxial, MemberKindNameOf(K) + ": " + std::to_string(q) + " F  No." +
                 std::to_string(number) + " の長さがゼロ");
        return;
    }
    // For walls p4 and p5 mean a shift, not the deduction they are for auxiliary walls. The wall
    // is read again from the model by its number.
    if (K == kind::kWall && (rec.p4 != 0.0f || rec.p5 != 0.0f)) {
        ShiftedWallLoadPlace(q, number, we);
        return;
    }
    float h1, h2;
    EndValues(rec, K, h1, h2);
    // A line drawn backwards is followed from its other end: the support
    // order along a member only runs up, right, up-right or down-right.
    MemberRec seg = rec;
    if (MemberDirection(seg) >= 5 && MemberDirection(seg) <= 8) {
        std::swap(seg.x1, seg.x2);
        std::swap(seg.y1, seg.y2);
        std::swap(h1, h2);
    }
    const float slope = (h2 - h1) / len0;
    const int16_t carry = CarryingLevel(K, q);
    const float lv = ZoneLevelOfMember(carry, K == kind::kRcGird ? int16_t{0} : rec.zone);
    const int16_t dir = MemberDirection(seg);
    const float ux = (seg.x2 - seg.x1) / len0, uy = (seg.y2 - seg.y1) / len0;

    float h = h1;  // the value at the segment's start
    auto remaining = [&] { return Dist(seg.x1, seg.y1, seg.x2, seg.y2); };
    auto moveStart = [&](float b) {
        seg.x1 += ux * b;
        seg.y1 += uy * b;
        h += slope * b;
    };
    // Sets the support's exact coordinates instead of adding a step, so rounding does not build up
    // and the next turn finds its start on the support.
    auto moveStartTo = [&](const SupportPoint& p) {
        const float b = Dist(seg.x1, seg.y1, p.x, p.y);
        seg.x1 = p.x;
        seg.y1 = p.y;
        h += slope * b;
    };
    // The rest goes nowhere: reported and consumed.
    auto restLost = [&](int16_t k, int32_t no, const std::string& why) {
        const float l = remaining();
        LoadLost(carry, k, no, double(we) * (h + slope * l / 2.0) * l, why);
        // Collapsing the segment stops the loop even where no break follows, and onMembers stays
        // true, so the search under the ends does not place the load again.
        seg.x2 = seg.x1;
        seg.y2 = seg.y1;
    };
    bool onMembers = true;
    // A used-up or overshot segment no longer points in its first direction, which ends the loop;
    // the counter stops a walk that makes no progress.
    for (int guard = 0; MemberDirection(seg) == dir && guard < 10000; ++guard) {
        DoEvents();
        // The sign and size of the result tell the carrier: 0 none, negative a cantilever, above
        // 1000 an RC girder numbered from 1000, otherwise a beam.
        const int32_t ref = BeamUnderSegment(seg, carry, gLoadTrace.conditionV4);
        if (ref == 0) {
            onMembers = false;
            break;
        }
        const float rest = remaining();
        if (ref < 0) {
            const int32_t cn = -ref;
            MemberRec c;
            int32_t r = cn;
            SupportPointsCollect(kind::kCgrd, r, carry);
            const SupportPoint s1 = SupportEntry(1);
            if (MemberGet(kind::kCgrd, carry, cn, c) != 1 || s1.x == 0.0f || s1.x >= 9999.0f) {
                restLost(kind::kCgrd, cn, "片持梁に支点がない");
                break;
            }
            const float Lc = Dist(c.x1, c.y1, s1.x, s1.y);
            // Distances on the cantilever run from its first point towards the support. If it
            // points the same way as the load, the load is used up from its start, otherwise from
            // its end.
            const bool atStart = MemberDirection(c) == dir;
            const float px = atStart ? seg.x1 : seg.x2, py = atStart ? seg.y1 : seg.y2;
            float a = Dist(c.x1, c.y1, px, py);
            // A load starting outside the cantilever's first point gets a negative distance, so
            // the projecting part is counted in b.
            if ((px - c.x1) * (s1.x - c.x1) + (py - c.y1) * (s1.y - c.y1) < 0.0f) a = -a;
            // With Lc = 2, a = 0.5 and 1 of load left, cc = 0.5 and b = 1; with 3 left, cc = 0 and
            // b = 1.5, and the remainder goes to the next turn.
            const float cc = std::max(0.0f, Lc - a - rest);
            const float b = Lc - a - cc;
            if (b <= 0.0f) {
                restLost(kind::kCgrd, cn, "片持梁が荷重を受けられない");
                break;
            }
            const float wi = atStart ? h + slope * b / 2.0f : h + slope * (rest - b / 2.0f);
            // The length goes in negative, as for the other overhangs below, and the cantilever's
            // number takes the place where a span gives its second reaction.
            LoadRecordWrite(K, s1, SupportEntry(2), we, wi, a, b, cc, -Lc,
                            RoundN(double(we) * wi * b), cn, 0, flag, lv);
            if (atStart) {
                moveStart(b);
            } else {
                seg.x2 -= ux * b;
                seg.y2 -= uy * b;
            }
            SupportListReset(2);
            continue;
        }
        const int16_t bk = ref > 1000 ? kind::kRcGird : kind::kGird;
        int32_t r = ref;
        SupportPointsCollect(bk, r, carry);
        // Has to run before the supports are counted, so that those it adds take part in the
        // spans.
        if (bk == kind::kGird && carry >= 2) CrossBeamSupportAdd(carry, ref);
        const int32_t n = SupportCount();
        const int32_t bno = ref > 1000 ? ref - 1000 : ref;
        if (n == 0) {
            restLost(bk, bno, "梁に支点がない");
            break;
        }
        const int32_t hi = SupportIndexAtStart(seg);
        const SupportPoint sh = SupportEntry(hi > 0 ? hi : n);
        const bool onSh = hi > 0 && Dist(seg.x1, seg.y1, sh.x, sh.y) < 0.001f;
        // Places the part of the load between two neighbouring supports. With L = 4, a = 1 and 2
        // left, c = 1 and b = 2; with 5 left, c = 0 and b = 3. The start then jumps to the far
        // support even if the load ends short of it, which reverses the segment and ends the walk.
        auto span = [&](const SupportPoint& si, const SupportPoint& sj, int32_t pair) {
            const float L = Dist(si.x, si.y, sj.x, sj.y);
            const float a = Dist(si.x, si.y, seg.x1, seg.y1);
            float c = L - a - rest;
            float b;
            if (c < 0.0f) {
                c = 0.0f;
                b = L - a;
            } else {
                b = L - a - c;
            }
            PartialLoadReaction(we, h + slope * b / 2.0f, a, b, c, L, pair, K, flag, lv);
            moveStartTo(sj);
        };
        // The scalar product makes sure the support lies ahead of the start and not behind it.
        if (hi == 1 && !onSh && (sh.x - seg.x1) * ux + (sh.y - seg.y1) * uy > 0.0f) {
            // The segment starts before the first support.
            const float b = Dist(seg.x1, seg.y1, sh.x, sh.y);
            const float wi = h + slope * b / 2.0f;
            EndRecord(K, sh, we, wi, b, -b, RoundN(double(we) * wi * b), flag, lv);
            moveStartTo(sh);
        } else if (onSh && hi < n) {
            span(sh, SupportEntry(hi + 1), hi);
        } else if (hi == 0 || (onSh && hi == n)) {
            // The rest hangs beyond the last support.
            const float b = Dist(seg.x2, seg.y2, sh.x, sh.y);
            const float wi = h + slope * rest / 2.0f;
            EndRecord(K, sh, we, wi, rest, -b, RoundN(double(we) * wi * rest), flag, lv);
            seg.x1 = seg.x2;
            seg.y1 = seg.y2;
        } else if (hi >= 2) {
            span(SupportEntry(hi - 1), sh, hi - 1);
        } else {
            restLost(bk, bno, "支点の位置が不正");
        }
        SupportListReset(2);
    }
    SupportListReset(2);
    // Goes on only if the loop stopped for want of a member with some load left.
    if (onMembers || MemberDirection(seg) != dir) return;
    // 5. No member under the rest: what stands under its two ends.
    const float l = remaining();
    const float e1 = h, e2 = h + slope * l;
    int16_t k1 = K, k2 = K;
    int32_t m1 = 0, m2 = 0;
    const bool at1 = MemberBelowPoint(seg.x1, seg.y1, carry, lv, k1, m1, 1);
    const bool at2 = MemberBelowPoint(seg.x2, seg.y2, carry, lv, k2, m2, 1);
    const SupportPoint p1{seg.x1, seg.y1, at1 ? k1 : int16_t{0}, static_cast<int16_t>(m1)};
    const SupportPoint p2{seg.x2, seg.y2, at2 ? k2 : int16_t{0}, static_cast<int16_t>(m2)};
    const float wi = (e1 + e2) / 2.0f;
    if (at1 && at2) {
        if (flag == 0 && ZeroAt(e1 - e2, 4)) {
            SupportListReset(2);
            // There is no member to collect supports from, so the two points are entered by hand
            // as pair 1 for the reaction call.
            SupportList()[0] = p1;
            SupportList()[1] = p2;
            PartialLoadReaction(we, e1, 0.0f, l, 0.0f, l, 1, K, flag, lv);
            SupportListReset(2);
        } else {
            // Splits a trapezoid by statics: with we = 100, l = 3 and values 1 and 2 the ends get
            // 200 and 250, together the full 450.
            EndRecord(K, p1, we, wi, l, l, RoundN(double(we) * (2 * e1 + e2) * l / 6.0), flag, lv);
            EndRecord(K, p2, we, wi, l, l, RoundN(double(we) * (e1 + 2 * e2) * l / 6.0), flag, lv);
        }
    } else if (at1 || at2) {
        EndRecord(K, at1 ? p1 : p2, we, wi, l, l, RoundN(double(we) * wi * l), flag, lv);
    } else {
        LoadLost(carry, K, number, double(we) * wi * l, "線荷重の下に支持材がない");
    }
}

// Lists the storeys from the top down, with the running total from the second line on: storeys of
// 100 and 200 end in "200    300". Storey 1 is left out of a mixed structure when mix1FOut is 0
// and Mix2FlorKind is not 1.
std::string StoreyLoadTotalsText(int16_t mix1FOut) {
    const bool mixed = gModel.MixStructureKind != 0;
    const int16_t top = gModel.StoreyCount;
    const int16_t lowest = mixed && mix1FOut == 0 && gModel.Mix2FlorKind != 1 ? 2 : 1;
    std::string text;
    int64_t running = 0;
    int32_t unit = 0;
    auto lines = [&](int16_t k, int16_t level) {
        int64_t sum = 0;
        EachUsedMember(k, level,
                       [&](int32_t, const MemberRec& m) { sum += LineMemberWeight(m, k, unit); });
        return sum;
    };
    for (int16_t s = top; s >= lowest; --s) {
        const auto above = static_cast<int16_t>(s + 1);
        // Walls are read at their own storey but the other line kinds and point loads one level
        // up, so each line holds what bears on the level above the storey.
        int64_t sum = lines(kind::kWall, s) + lines(kind::kInwall, s) +
                      lines(kind::kTumakabe, above) + lines(kind::kBwall, above) +
                      lines(kind::kWload, above);
        if (mixed && s == 1) sum += lines(kind::kRcGird, 2);
        EachUsedMember(kind::kPload, above,
                       [&](int32_t, const MemberRec& m) { sum += PointLoadValue(m); });
        sum += JisinAreaLoadSum(gLoadTrace.source, s, kCaseG);
        running += sum;
        text += LevelName(s) + " Total = " + std::to_string(sum);
        if (s < top) text += "    " + std::to_string(running);
        text += "\r\n";
    }
    return text;
}

}  // namespace zel
