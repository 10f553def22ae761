/*
 * Turns the area load of a floor, balcony or roof panel into loads on the member that carries it.
 * A rectangle looks up its carrier and goes to the beam or cantilever distribution, which may hand
 * an uncarried rest back to AreaLoadPlace, so the two sides call each other in turn. A polygon is
 * first sorted by shape: a rectangle joins that same path, a triangle becomes three point loads,
 * and larger shapes are cut at the supports of their member. The support points pass through one
 * shared list, which each search fills anew.
 */
#include "loads/area_place.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/apptitle.h"
#include "loads/beam_loads.h"
#include "loads/point_loads.h"
#include "loads/support_search.h"
#include "loads/trace_context.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

namespace {

// How deep AreaLoadPlace may call itself for the rest of a strip; members
// handing the rest back and forth end here.
constexpr int kMaxDepth = 64;
// Nesting count of AreaLoadPlace. It lives outside the function because the recursion runs through
// BeamLoadDistribute and CantiLoadDistribute, whose arguments carry no depth.
int gDepth = 0;

// Counts one call for as long as the object lives, so every early return of AreaLoadPlace lowers
// gDepth again.
struct DepthGuard {
    DepthGuard() { ++gDepth; }
    ~DepthGuard() { --gDepth; }
};

// The absolute value makes the result independent of which diagonal the record stores: corners
// (1,5) and (3,2) give 6.
double RectArea(const MemberRec& r) {
    return std::fabs(static_cast<double>(r.x1 - r.x2) * (r.y1 - r.y2));
}

// The closed vertex list of a polygon member.
PointList Outline(const PolyRec& p) {
    // Three points always get the first one repeated as closing vertex. Other lists of fewer than
    // seven points get it only when first and last differ, and longer lists stay as read.
    PointList pl;
    PolyPointsGet(p, pl);
    const int n = pl.Count();
    if (n == 0) return pl;
    const Point f = pl[pl.Lower()], l = pl[pl.Upper()];
    if (n == 3 || (n < 7 && !SamePointAt(f.x, f.y, l.x, l.y, 3))) pl.Add(f.x, f.y);
    return pl;
}

// The slicing also relies on this test, to see that a cut has left nothing of the polygon.
bool Empty(const PolyRec& p) { return IsEmptySlot(p.x[0]) || p.x[0] >= 9999.0f; }

}  // namespace

// The first member that the search returns takes the whole rectangle; its kind selects the
// distribution routine. A zero unit load returns before anything is counted or reported.
void AreaLoadPlace(const MemberRec& rect, int16_t L, int16_t K, int32_t we) {
    if (we == 0) return;
    DepthGuard guard;
    const double load = static_cast<double>(we) * RectArea(rect);
    const int16_t d = MemberDirection(rect);
    if (d < 1 || d > 6) {
        MsgBox("面荷重の方向エラー", kOkOnly, kAppTitle);
        LoadLost(L, K, 0, load);
        return;
    }
    // Nested calls 1 to 64 go on; the 65th reports its remaining load as lost and returns, which
    // unwinds the chain.
    if (gDepth > kMaxDepth) {
        LoadLost(L, K, 0, load, "荷重を受ける部材が見付からない");
        return;
    }
    std::vector<int32_t> members;
    std::vector<int16_t> kinds;
    SupportSearch(rect, K, L, members, kinds, 0, 0);
    if (K == kind::kRoof) SupportListFilter(L, members, kinds);
    if (d != 3 && d != 4) {
        MsgBox("荷重方向が不適当です", kQuestion, "長期軸力算定");
        LoadLost(L, K, 0, load);
        return;
    }
    // Empty search results become kind 0 and number 0, which the missing-support branch below
    // catches.
    const int16_t k = kinds.empty() ? 0 : kinds[0];
    const int32_t no = members.empty() ? 0 : members[0];
    if (k == kind::kGird || k == kind::kMoya || k == kind::kRcGird) {
        BeamLoadDistribute(rect, k, no, L, we, K);
    } else if (k == kind::kCgrd) {
        CantiLoadDistribute(rect, kind::kCgrd, no, L, we, K);
    } else if (k == 0 || no == 0) {
        LoadElementError(L, K, 0, "支持材がない");
        LoadLost(L, K, 0, load);
    } else {
        LoadLost(L, K, 0, load, "荷重を受ける部材の種類が違う");
    }
}

// The return value tells the cases apart: -1 means no supporting member was found, while 0 also
// covers an empty slot, a zero unit load and a roof whose supports were all filtered out.
int32_t PolygonAreaLoadPlace(const PolyRec& poly, int16_t L, int16_t K, int32_t we,
                             int32_t number) {
    if (we == 0 || Empty(poly)) return 0;
    std::vector<int16_t> kinds;
    if (K == kind::kYuka3 || K == kind::kBalc3)
        kinds = {kind::kGird, kind::kCgrd, kind::kRcGird};
    else if (K == kind::kYane3)
        kinds = {kind::kMoya, kind::kGird, kind::kCgrd};
    else
        return 0;
    const PointList outline = Outline(poly);
    float cx = 0, cy = 0;
    // A stored area of 0 means that none was kept, and it is computed from the vertices instead.
    const double area = std::fabs(poly.area != 0.0f ? poly.area : PolyMemberCentroid(poly, cx, cy));
    SupportTable table;
    if (PolygonSupportMembers(L, outline, kinds, table, poly.zone) <= 0) return -1;
    if (K == kind::kYane3 && RoofSupportFilter(kinds, table, L) == 0) {
        LoadLost(L, K, number, area * we, "支持材が残らない");
        return 0;
    }
    // PolygonShape works on a copy, so the outline keeps the vertices and the first edge that the
    // branches below read.
    PointList shapeList = outline;
    const int16_t shape = PolygonShape(shapeList);
    if (shape >= 4) {
        const Point p0 = outline[outline.Lower()], p1 = outline[outline.Lower() + 1];
        float x1 = p0.x, y1 = p0.y, x2 = p1.x, y2 = p1.y;
        const int16_t f = SegmentOrder(x1, y1, x2, y2, -1);
        return PolygonSliceLoadPlace(poly, f, L, kinds, table, K, we, shape, number);
    }
    if (shape == 3 || shape == -3) {
        const int32_t F = RoundN(area * we);
        if (F > 0) {
            // Each corner takes a third, rounded on its own: 900 N gives 300 N at each of the
            // three vertices.
            const int32_t each = RoundN(F / 3.0);
            for (int i = 0; i < 3; ++i)
                PointLoadTransfer(each, outline[outline.Lower() + i].x,
                                  outline[outline.Lower() + i].y, L, K,
                                  static_cast<int16_t>(number), 0, false, 0.0f);
        }
        return F;
    }
    if (shape == 2) {
        // The rectangle carried along the first edge: direction 4 (along y)
        // for an edge along y, 3 (along x) for one along x, whichever way
        // round the vertices are listed.
        float minX, minY, maxX, maxY;
        PolygonBounds(outline, minX, minY, maxX, maxY);
        const Point p0 = outline[outline.Lower()], p1 = outline[outline.Lower() + 1];
        const int16_t f = SegmentDirection(p0.x, p0.y, p1.x, p1.y);
        MemberRec r;
        r.zone = poly.zone;
        if (f == 1 || f == 5) {
            r.x1 = minX, r.y1 = maxY, r.x2 = maxX, r.y2 = minY;
        } else {
            r.x1 = minX, r.y1 = minY, r.x2 = maxX, r.y2 = maxY;
        }
        AreaLoadPlace(r, L, K, we);
        // The load is computed from the bounds of the rectangle and not from what AreaLoadPlace
        // managed to place, since that function returns nothing.
        return std::abs(RoundN(static_cast<double>(r.x1 - r.x2) * (r.y1 - r.y2) * we));
    }
    return 0;
}

// Walks along the member from support to support, cutting off the part before each one. With f =
// 1, supports at y = 1, 3 and 5, a polygon 1 m wide from y = 1 to 6 and 1000 N/m2, the cut at 1
// takes nothing, those at 3 and 5 give 2000 N each at y = 2 and 4, and the last metre puts 1000 N
// on the support at 5.
int32_t PolygonSliceLoadPlace(const PolyRec& poly, int16_t f, int16_t L,
                              const std::vector<int16_t>& kinds, const SupportTable& table,
                              int16_t K, int32_t we, int16_t, int32_t number) {
    float cx = 0, cy = 0;
    if (f != 1 && f != 2) {
        const double area = std::fabs(PolyMemberCentroid(poly, cx, cy));
        LoadLost(L, K, number, area * we, "最初の辺が斜めで荷重を割り付けられない");
        return 0;
    }
    const auto no = static_cast<int16_t>(number);
    int32_t placed = 0;
    PolyRec work = poly;
    bool consumed = false;
    auto place = [&](int32_t P, float x, float y) {
        if (x > 0.0f && y > 0.0f)
            PointLoadTransfer(P, x, y, L, K, no, 0, false, 0.0f);
        else
            LoadLost(L, K, number, P, "荷重点がない");
    };
    // Just the first nonzero member is used: once it has been handled, consumed stops both loops.
    for (size_t r = 0; r < kinds.size() && r < table.size() && !consumed; ++r) {
        for (int32_t member : table[r]) {
            if (consumed) break;
            if (member == 0) continue;
            int32_t ref = member;
            SupportPointsCollect(kinds[r], ref, L);
            if (kinds[r] == kind::kGird) CrossBeamSupportAdd(L, member);
            const int32_t n = SupportCount();
            // The points are copied out of the shared list, so later changes to that list cannot
            // move the cuts. At least one entry is taken because the branch for fewer than two
            // supports reads S[0].
            const std::vector<SupportPoint> S(SupportList().begin(),
                                              SupportList().begin() + std::max(n, 1));
            const float A = PolyMemberCentroid(work, cx, cy);
            if (n < 2) {
                if (A != 0.0f) {
                    const int32_t P = RoundN(std::fabs(A) * we);
                    if (f == 1)
                        place(P, S[0].x, cy);
                    else
                        place(P, cx, S[0].y);
                    placed += P;
                }
                consumed = true;
                break;
            }
            for (int32_t k = 1; k <= n; ++k) {
                const SupportPoint sk = S[static_cast<size_t>(k - 1)];
                SegmentRec line;
                int16_t before, beyond;
                if (f == 1) {
                    const float y = RoundTo(sk.y, 4);
                    line = {0, y, 100, y};
                    before = 2;  // below the line
                    beyond = 1;
                } else {
                    line = {sk.x, 0, sk.x, 100};
                    before = 1;  // left of the line
                    beyond = 2;
                }
                // The slice must be cut before work is overwritten, as both cuts start from the
                // same remaining polygon.
                const PolyRec slice = PolyMemberCut(work, line, before);
                work = PolyMemberCut(work, line, beyond);
                float sx = 0, sy = 0;
                const float sa = PolyMemberCentroid(slice, sx, sy);
                if (!ZeroAt(sa, 3)) {
                    const int32_t P = RoundN(std::fabs(sa) * we);
                    const float along = f == 1 ? sy : sx;
                    const SupportPoint& s1 = S.front();
                    const SupportPoint& sn = S.back();
                    // A slice whose centroid lies before the first support goes onto that support;
                    // a slice between supports acts on the member at its own centroid.
                    if (k == 1 && (f == 1 ? s1.y : s1.x) > along)
                        place(P, s1.x, s1.y);
                    else if (k == n && along > (f == 1 ? sn.y : sn.x))
                        place(P, sn.x, sn.y);
                    else if (f == 1)
                        place(P, sk.x, sy);
                    else
                        place(P, sx, sk.y);
                    placed += P;
                }
                if (Empty(work)) break;
            }
            // What lies beyond the last support hangs on it.
            const float ra = Empty(work) ? 0.0f : PolyMemberCentroid(work, cx, cy);
            if (!ZeroAt(ra, 3)) {
                const int32_t P = RoundN(std::fabs(ra) * we);
                const SupportPoint& sn = S.back();
                if ((f == 1 ? cy : cx) > (f == 1 ? sn.y : sn.x))
                    place(P, sn.x, sn.y);
                else
                    LoadLost(L, K, number, P, "最後の支点の外側の荷重を割り付けられない");
                placed += P;
            }
            consumed = true;
        }
    }
    SupportListReset(2);
    return placed;
}

}  // namespace zel
