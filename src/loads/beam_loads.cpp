/*
 * Spreads the strip load of a panel over the supports of a beam or cantilever. The strip is walked
 * along the member: each step writes a load record for one piece and moves the strip's start past
 * it, until nothing is left. A rest that the member cannot carry goes back to AreaLoadPlace, which
 * looks for another carrier and may end up here again. All steps read one shared support list,
 * which SupportPointsCollect fills, CrossBeamSupportAdd corrects for differing levels, and a reset
 * clears before the rest is placed.
 */
#include "loads/beam_loads.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/apptitle.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "loads/area_place.h"
#include "loads/point_loads.h"
#include "loads/support_search.h"
#include "loads/trace_context.h"
#include "loads/work_files.h"
#include "model/cadfunc.h"
#include "model/member_search.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/sort.h"
#include "model/wooddata.h"
#include "model/zone_levels.h"
#include "platform/platform.h"

namespace zel {

namespace {

// Coordinate given to a support that is dropped; CantiLoadDistribute takes an x this large as
// having no support.
constexpr float kGone = 9999.0f;

// The panel as the distribution sees it: the coordinate u runs along the
// carrying member from start to end; wi is the width across it.
struct Strip {
    MemberRec rec;
    int16_t dir = 0;  // 3: along x; 4: along y
    // A record of direction 4 falls from upper left to lower right, so its low end is y2. Corners
    // (1,5) and (3,2) give start 2, end 5 and width 2.
    float Start() const { return dir == 3 ? rec.x1 : rec.y2; }
    float End() const { return dir == 3 ? rec.x2 : rec.y1; }
    float Width() const { return dir == 3 ? rec.y2 - rec.y1 : rec.x2 - rec.x1; }
    void SetStart(float u) { (dir == 3 ? rec.x1 : rec.y2) = u; }
    // When the start reaches or passes the end, the record no longer has its old direction. This
    // is what ends the walk, even when a step jumps to a support beyond the strip.
    bool Live() const { return MemberDirection(rec) == dir; }
    float U(const SupportPoint& p) const { return dir == 3 ? p.x : p.y; }
};

SupportPoint Entry(int32_t n) { return SupportEntry(n); }

// Reads a beam (n), cantilever (-n) or RC beam (1000 + n) of the level.
bool RefRecord(int32_t ref, int16_t level, MemberRec& m) {
    // The sign and size of a reference encode the member kind: 7 is beam 7, -7 cantilever 7 and
    // 1007 RC beam 7.
    int16_t k = kind::kGird;
    int32_t no = ref;
    if (ref < 0) {
        k = kind::kCgrd;
        no = -ref;
    } else if (ref > 1000) {
        k = kind::kRcGird;
        no = ref - 1000;
    }
    return no > 0 && MemberGet(k, level, no, m) == 1 && IsUsedSlot(m.x1);
}

// Top level of a column of storey level - 1.
float ColumnTop(int16_t level, int32_t colmNo) {
    MemberRec c;
    if (MemberGet(kind::kColm, level - 1, colmNo, c) != 1) return 0.0f;
    // A column's own top level wins; 0 there means not set and takes the highest level of its
    // zone.
    return c.p2 != 0.0f ? c.p2 : ZoneLevelMax(c.zone, static_cast<int16_t>(level - 1));
}

// Level of a member at a point between its two end levels.
float LevelAt(const MemberRec& m, int16_t level, float x, float y) {
    const float v = ZoneLevelOfMemberEx(level, m.zone, m.p4);
    const float t = ZoneLevelOfMemberEx(level, m.zone, m.p5);
    const float len = MemberLength(m);
    // A level or zero-length member keeps its start level, which also avoids dividing by zero.
    // Otherwise the level is interpolated: ends at 3.0 and 3.6 over 6 m give 3.2 at 2 m.
    if (ZeroAt(t - v, 3) || len == 0.0f) return v;
    return v + (t - v) * PointDistance(m.x1, m.y1, x, y) / len;
}

// The level of a support entry as CrossBeamSupportAdd compares it.
float EntryLevel(const SupportPoint& e, int16_t level) {
    // Where no level can be found the result is 10, which lies above a beam at ordinary height, so
    // the end tests in CrossBeamSupportAdd see no support that is too low.
    MemberRec m;
    switch (e.kind) {
        case kind::kColm:
            return ColumnTop(level, e.no);
        case kind::kGird:
            if (MemberGet(kind::kGird, level, e.no, m) != 1) return 10.0f;
            return ZoneLevelOfMemberEx(level, m.zone,
                                       SamePoint(m.x1, m.y1, e.x, e.y) ? m.p4 : m.p5);
        case kind::kCgrd:
            if (MemberGet(kind::kCgrd, level, e.no, m) != 1) return 10.0f;
            return ZoneLevelOfMemberEx(level, m.zone, m.p4);
        default:
            return 10.0f;
    }
}

// An end support below the beam's level: the beam at that level through
// the point, else the carrying beam's continuation. False when neither.
bool EndSupportSettle(int32_t n, int16_t level, float wanted, int32_t ref) {
    // Only kind and number of the entry are replaced; the support point stays where it is. The
    // beam being supported is ruled out both times, as it cannot carry itself.
    SupportPoint& e = SupportList()[static_cast<size_t>(n - 1)];
    if (const int32_t g = GirdAtLevelThroughPoint(e.x, e.y, level, wanted); g != 0 && g != ref) {
        SupportEntrySet(n, g);
        return true;
    }
    MemberRec carrier;
    if (e.kind == kind::kGird && MemberGet(kind::kGird, level, e.no, carrier) == 1) {
        const int32_t cont = LineMemberOverlapFind(level, kind::kGird, carrier, e.no);
        MemberRec c;
        if (cont > 0 && cont != ref && MemberGet(kind::kGird, level, cont, c) == 1 &&
            RoundTo(LevelAt(c, level, e.x, e.y) - wanted, 3) >= 0.0f) {
            SupportEntrySet(n, cont);
            return true;
        }
    }
    return false;
}

// The panel part the member does not carry: reported under the member and
// consumed.
void StripLost(Strip& s, int16_t level, int16_t memberKind, int32_t member, int16_t loadKind,
               int32_t we, const std::string& why) {
    // A strip that is already used up reports nothing.
    const double len = s.End() - s.Start();
    if (len > 0)
        LoadLost(level, memberKind, member, static_cast<double>(we) * s.Width() * len,
                 MemberKindNameOf(loadKind) + "の荷重: " + why);
    s.SetStart(s.End());
}

}  // namespace

// End reactions of a simple beam of span L with a uniform load over length b, with a free before
// it and c after it. For 1000 N/m2, width 2, a = 0, b = 2, c = 2 and L = 4 the load is 4000 N, Qa
// = 4000 * 6 / 8 = 3000 and Qb = 4000 * 2 / 8 = 1000. The two are rounded separately, and a zero
// span writes no record.
void PartialLoadReaction(int32_t we, float wi, float a, float b, float c, float L, int32_t k,
                         int16_t loadKind, int16_t flag, float level) {
    if (L == 0.0f) return;
    const double W = static_cast<double>(we) * wi * b;
    const int32_t Qa = RoundN(W * (2.0 * c + b) / (2.0 * L));
    const int32_t Qb = RoundN(W * (2.0 * a + b) / (2.0 * L));
    LoadRecordWrite(loadKind, Entry(k), Entry(k + 1), we, wi, a, b, c, L, Qa, Qb, 0, flag, level);
}

// Gives the first support at or after the start of the segment, or 0 when all lie before it, and
// so needs a list in ascending order. Supports at 0, 3 and 6 give 2 for a start at 3 and 3 for a
// start at 4.
int32_t SupportIndexAtStart(const MemberRec& seg) {
    const int16_t d = MemberDirection(seg);
    const int32_t n = SupportCount();
    auto firstFrom = [&](auto coord, float v) {
        for (int32_t i = 1; i <= n; ++i)
            if (RoundTo(coord(Entry(i)) - v, 4) >= 0.0f) return i;
        return int32_t{0};
    };
    auto byX = [](const SupportPoint& p) { return p.x; };
    auto byY = [](const SupportPoint& p) { return p.y; };
    if (d == 1) return firstFrom(byY, seg.y1);
    // A direction 4 strip is measured in y only when the first and last support share the same x,
    // that is, when the member runs along y.
    if (d == 4 && n >= 1 && std::fabs(Entry(1).x - Entry(n).x) < 0.001f)
        return firstFrom(byY, seg.y2);
    if (d == 2 || d == 3 || d == 4) return firstFrom(byX, seg.x1);
    return 0;
}

float GirdLevelValue(int32_t ref, int16_t level) {
    MemberRec m;
    if (ref == 0 || !RefRecord(ref, level, m)) return 0.0f;
    return m.p4;
}

// An index outside the list is ignored. A negative reference is stored as a cantilever, a positive
// one as a beam.
void SupportEntrySet(int32_t n, int32_t ref) {
    std::vector<SupportPoint>& list = SupportList();
    if (n < 1 || static_cast<size_t>(n) > list.size()) return;
    SupportPoint& e = list[static_cast<size_t>(n - 1)];
    e.kind = ref < 0 ? kind::kCgrd : kind::kGird;
    e.no = static_cast<int16_t>(std::abs(ref));
}

// Two searches run, and the beam each one returns is accepted only if its level value equals the
// wanted one to 3 decimals.
int32_t GirdAtLevelThroughPoint(float x, float y, int16_t level, float wanted) {
    for (const bool ends : {false, true}) {
        const int32_t g = GirdThroughPoint(x, y, level, 0.0f, 0, ends, 0);
        if (g != 0 && ZeroAt(GirdLevelValue(g, level) - wanted, 3)) return g;
    }
    return 0;
}

// Corrects the collected supports of a sloping or offset beam, so the list must already belong to
// ref. Without zoning of 2 or more, on level 1 and for RC beams it changes nothing and returns the
// current count. A failure at an end returns 0 and sets the error flag, but leaves the list itself
// filled.
int32_t CrossBeamSupportAdd(int16_t level, int32_t ref) {
    if (gModel.ZoningSetting < 2 || level < 2 || ref == 0 || ref > 999) return SupportCount();
    MemberRec m;
    if (!RefRecord(ref, level, m)) return SupportCount();
    const float len = MemberLength(m);
    const float v = ZoneLevelOfMemberEx(level, m.zone, m.p4);
    const float t = ZoneLevelOfMemberEx(level, m.zone, m.p5);
    const float rise = t - v;
    const int32_t n = SupportCount();
    std::vector<SupportPoint>& list = SupportList();
    // Inner columns that do not reach the beam.
    for (int32_t i = 2; i < n; ++i) {
        // The end supports are left out here; they are settled separately after the loop.
        SupportPoint& e = list[static_cast<size_t>(i - 1)];
        if (e.kind != kind::kColm) continue;
        const float top = ColumnTop(level, e.no);
        const float at = ZeroAt(rise, 3) || len == 0.0f
                             ? v
                             : v + rise * PointDistance(m.x1, m.y1, e.x, e.y) / len;
        // The test is for equality, so a column that ends above the beam is handled like one that
        // stops short: a crossing beam at the right level replaces it, or it is dropped.
        if (ZeroAt(top - at, 3)) continue;
        const int32_t g = GirdAtLevelThroughPoint(e.x, e.y, level, at);
        if (g != 0 && g != ref) {
            SupportEntrySet(i, g);
        } else {
            e.x = e.y = kGone;
        }
    }
    const std::string head = LevelName(level) + "のNo" + std::to_string(std::abs(ref));
    auto fail = [&](const char* end) {
        ErrNgMsg(home::kVerticalAxial, head + end);
        gLoadTrace.calcError = 1;
        return 0;
    };
    // Only an end support lower than the beam needs settling; one at the same level or higher is
    // accepted as it is.
    if (n >= 1 && RoundTo(v - EntryLevel(list[0], level), 3) > 0.0f &&
        !EndSupportSettle(1, level, v, ref))
        return fail("の始点と同レベルの直交梁が見付からない");
    if (n >= 2 && RoundTo(t - EntryLevel(list[static_cast<size_t>(n - 1)], level), 3) > 0.0f &&
        !EndSupportSettle(n, level, t, ref))
        return fail("の終点と同レベルの直交梁が見付からない");
    // Along the beam, as the search sorted it (by y, or by x for a beam
    // running down to the right).
    SpanTableSort(MemberDirection(m) > 3 ? 1 : 0);
    return SupportCount();
}

// Each pass handles one piece, chosen by where the strip starts among the supports. With supports
// at 0, 4 and 8, a strip from 1 to 6, 1000 N/m2 and width 1, the first pass loads 1 to 4
// (reactions 1125 and 1875), the second 4 to 6 (1500 and 500). The start then stands at 8, beyond
// the end, and the walk stops.
void BeamLoadDistribute(const MemberRec& panel, int16_t k, int32_t ref, int16_t L, int32_t we,
                        int16_t K) {
    Strip s{panel, MemberDirection(panel)};
    if (s.dir != 3 && s.dir != 4) {
        MsgBox("MemLoadGerdCalc       Load Houkou Error", kOkOnly, kAppTitle);
        return;
    }
    int32_t r = ref;
    // The supports must be collected first, as CrossBeamSupportAdd only corrects what is in the
    // list.
    SupportPointsCollect(k, r, L);
    if (k == kind::kGird) CrossBeamSupportAdd(L, ref);
    const float lv = ZoneLevelOfMember(L, panel.zone);
    const int32_t n = SupportCount();
    const float wi = s.Width();
    const int16_t memberNo = static_cast<int16_t>(ref > 1000 ? ref - 1000 : ref);
    // Every step moves the start to the next support or consumes the strip.
    for (int32_t guard = 0; s.Live() && guard <= n + 2; ++guard) {
        DoEvents();
        const int32_t h = SupportIndexAtStart(s.rec);
        const float start = s.Start(), end = s.End();
        if (h == 0) {
            StripLost(s, L, k, memberNo, K, we, "最後の支点より先にある");
            break;
        }
        const SupportPoint sh = Entry(h);
        // The piece before the first support is an overhang, so its load goes to that support in
        // full.
        if (h == 1 && s.U(sh) - start >= 0.001f) {
            const float d = s.U(sh) - start;
            LoadRecordWrite(K, sh, sh, we, wi, 0.0f, d, 0.0f, -d, RoundN(double(we) * wi * d), 0, 0,
                            0, lv);
            s.SetStart(s.U(sh));
        } else if (h < n && std::fabs(start - s.U(sh)) < 0.001f) {
            const float next = s.U(Entry(h + 1));
            const float span = next - s.U(sh);
            // The part of the span beyond the strip's end stays unloaded.
            const float c = std::max(0.0f, next - end);
            PartialLoadReaction(we, wi, 0.0f, span - c, c, span, h, K, 0, lv);
            s.SetStart(next);
        } else if (h == n && std::fabs(start - s.U(sh)) < 0.001f) {
            // The rest lies beyond the member's last support.
            std::vector<int32_t> members;
            std::vector<int16_t> kinds;
            SupportSearch(s.rec, K, L, members, kinds, 0, 0);
            const int32_t other = members.empty() ? 0 : members[0];
            const int16_t otherKind = kinds.empty() ? 0 : kinds[0];
            MemberRec c;
            const MemberRec rest = s.rec;
            if (otherKind == k && other != memberNo) {
                // The nested call fills the same support list for another member, so the list is
                // cleared first. Nothing reads the old entries afterwards, because the strip is
                // then marked as used up.
                SupportListReset(2);
                AreaLoadPlace(rest, L, K, we);
            } else if (otherKind == kind::kCgrd && MemberGet(kind::kCgrd, L, other, c) == 1) {
                const float tip = s.dir == 3 ? c.x1 : c.y1;
                const SupportPoint tipPoint{c.x1, c.y1, 0, 0};
                const float Lc = MemberLength(c);
                // The cantilever carries the rest up to its tip, never more.
                const float D = std::min(tip - s.U(sh), end - s.U(sh));
                if (D > 0.0f)
                    LoadRecordWrite(K, sh, tipPoint, we, wi, Lc - D, D, 0.0f, -Lc,
                                    RoundN(double(we) * wi * D), other, 0, 0, lv);
                const float X = end - std::max(tip, s.U(sh));
                if (X > 0.0f) {
                    const int32_t F = RoundN(double(we) * wi * X);
                    LoadRecordWrite(K, sh, tipPoint, F, 0.0f, 0.0f, X, 0.0f, -Lc, F, other, 0, 0,
                                    lv);
                }
            } else {
                const float b = end - s.U(sh);
                LoadRecordWrite(K, sh, sh, we, wi, 0.0f, b, 0.0f, -b, RoundN(double(we) * wi * b),
                                0, 0, 0, lv);
            }
            s.SetStart(end);
        } else if (h >= 2) {
            // The strip starts inside a span, so the distance a is measured from the support
            // before it and the record is written for the span h - 1 to h.
            const SupportPoint sp = Entry(h - 1);
            const float a = start - s.U(sp);
            const float span = s.U(sh) - s.U(sp);
            const float c = std::max(0.0f, s.U(sh) - end);
            PartialLoadReaction(we, wi, a, span - a - c, c, span, h - 1, K, 0, lv);
            s.SetStart(s.U(sh));
        } else {
            break;
        }
    }
    SupportListReset(2);
}

// Takes the part of the strip between tip and root and passes on what lies beyond. With the tip at
// 1, the root at 3, a strip from 0.5 to 4, 1000 N/m2 and width 2, the tip gets 1000 N as a point
// load, the cantilever 4000 N over 2 m, and the piece from 3 to 4 returns to AreaLoadPlace.
void CantiLoadDistribute(const MemberRec& panel, int16_t, int32_t cantiNo, int16_t L, int32_t we,
                         int16_t K) {
    Strip s{panel, MemberDirection(panel)};
    MemberRec c;
    if ((s.dir != 3 && s.dir != 4) || MemberGet(kind::kCgrd, L, cantiNo, c) != 1) return;
    const float lv = ZoneLevelOfMember(L, panel.zone);
    int32_t r = cantiNo;
    SupportPointsCollect(kind::kCgrd, r, L);
    const SupportPoint s1 = Entry(1);
    if (s1.x == 0.0f || s1.x >= 9999.0f) {
        StripLost(s, L, kind::kCgrd, cantiNo, K, we, "片持梁に支点がない");
        SupportListReset(2);
        return;
    }
    const float wi = s.Width();
    const float t = s.dir == 3 ? c.x1 : c.y1;
    const float root = s.U(s1);
    const float Lc = std::fabs(root - t);
    const int16_t cd = MemberDirection(c);
    const int16_t forward = s.dir == 3 ? 2 : 1;  // tip at the low end
    const int16_t backward = s.dir == 3 ? 6 : 5;
    float a = 0, b = 0, cc = 0, d = 0;
    // With the tip at the low end, d is the free length between tip and strip, b the loaded length
    // and cc the free length at the root.
    if (cd == forward) {
        d = s.Start() - t;
        float G;
        if (d < 0.0f) {
            const int32_t before = RoundN(std::fabs(d) * wi * double(we));
            PointLoadTransfer(before, c.x1, c.y1, L, K, 1, 0, false, 0.0f);
            s.SetStart(t);
            d = 0.0f;
            G = Lc;
        } else {
            G = Lc - d;
        }
        cc = std::max(0.0f, G - (s.End() - s.Start()));
        b = G - cc;
        a = d;
    } else if (cd == backward) {
        // With the tip at the high end the free lengths swap sides: root 1, tip 3 and a strip from
        // 1 to 2.5 give cc = 0, a = 0.5 and b = 1.5. A cantilever in neither direction leaves b at
        // 0.
        cc = std::max(0.0f, s.Start() - root);
        a = t - s.End();
        b = Lc - a - cc;
        d = a;
    }
    const SupportPoint second = Entry(2);
    // The start moves on by the loaded length, so the strip now holds just the rest.
    s.SetStart(s.Start() + b);
    const int32_t load = RoundN(double(we) * wi * b);
    if (load != 0) LoadRecordWrite(K, s1, second, we, wi, d, b, cc, Lc, load, cantiNo, 0, 0, lv);
    // The list is cleared before AreaLoadPlace can fill it for the next carrier.
    SupportListReset(2);
    if (!s.Live()) return;
    if (b <= 0.0f) {
        // Nothing was taken: placing the rest again would find this cantilever again.
        StripLost(s, L, kind::kCgrd, cantiNo, K, we, "片持梁が受けられない");
        return;
    }
    AreaLoadPlace(s.rec, L, K, we);
}

}  // namespace zel
