/*
 * Answers point queries against gMembers by walking the slots of one level and one kind at a time.
 * The walks share EachUsed, whose callback can stop them, and Beyond, which passes over records
 * too far away to matter. Edge queries run through TryEdge, PolyEdge or RectEdge into a Hit;
 * KindNearest turns the best Hit into a NearestMember, and NearestMemberFind hands the distance
 * reached so far to the next kind as its limit. A click goes through MemberPointSnap, which tries
 * member points by SnapTo and otherwise takes the grid point. Nothing is kept between calls, and
 * the snapping functions use x and y both as input and as result.
 */
#include "model/member_snap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "model/wooddata.h"

namespace zel {

namespace {

// Members nearer than this are collected by NearMembersList (m).
constexpr float kNearDistance = 0.25f;
constexpr size_t kNearCount = 5;
// A rectangle's edges are searched only for points this close to it (m).
constexpr float kRectReach = 0.3f;
// Polygon edges in which PolyNearestEdge stops its walk (m).
constexpr float kEdgeHold = 0.15f;

// Kinds whose records are two opposite corners, for the end-point snap.
bool IsCornerKind(int k) {
    return k == kind::kEv || k == kind::kEyuka || k == kind::kEbalc || k == kind::kEyane ||
           k == kind::kYukaGousei || k == kind::kKaidan || k == kind::kZoning;
}

// Rectangle kinds searched by their edges.
bool IsEdgeRectKind(int k) {
    return k == kind::kEyuka || k == kind::kEbalc || k == kind::kEyane || k == kind::kYukaGousei ||
           k == kind::kKaidan;
}

// The bound of 30 matches the split in SnapTo: lower kinds are looked up in the plain arrays, the
// others as polygons.
bool IsSearchPolyKind(int k) { return k >= 30 && IsPolygonKind(k); }

// The searches run on every mouse move: a member whose bounding box lies
// farther than this beyond the distance to beat is passed over before its
// exact (rounded) distance is worked out. The margin covers the roundings.
constexpr float kMargin = 1e-4f;

// Distance from a point to a box (0 inside it).
float BoxGap(float x, float y, float xa, float ya, float xb, float yb) {
    // The corners may come in either order. With a box from 1 to 3 and x = 5 the terms are -4, 2
    // and 0, so gx is 2; inside the box both differences are at most 0 and the 0 wins.
    const float gx = std::max({std::min(xa, xb) - x, x - std::max(xa, xb), 0.0f});
    const float gy = std::max({std::min(ya, yb) - y, y - std::max(ya, yb), 0.0f});
    return std::sqrt(gx * gx + gy * gy);
}

// The box encloses the line or rectangle of the record, so this gap is never larger than the true
// distance to it; that is what allows a record to be dropped on the gap alone.
float RecordGap(const MemberRec& r, float x, float y) {
    return BoxGap(x, y, r.x1, r.y1, r.x2, r.y2);
}

float PolyGap(const PolyRec& p, float x, float y) {
    float xa = p.x[0], xb = p.x[0], ya = p.y[0], yb = p.y[0];
    // An x of 0 ends the vertex list, as it does in Vertices; letting unused slots in would
    // stretch the box to the origin.
    for (size_t k = 1; k < p.x.size() && p.x[k] != 0.0f; ++k) {
        xa = std::min(xa, p.x[k]);
        xb = std::max(xb, p.x[k]);
        ya = std::min(ya, p.y[k]);
        yb = std::max(yb, p.y[k]);
    }
    return BoxGap(x, y, xa, ya, xb, yb);
}

// True when a point at straight distance `raw` cannot come below `limit`
// once rounded.
bool Beyond(float raw, float limit) { return raw >= limit + kMargin; }

// The used records of a level, in storage order up to the first empty slot;
// deleted slots are passed over. f(number, record) returns false to stop.
template <typename T, typename F>
void EachUsed(const LevelArray<T>& a, int level, float (*firstX)(const T&), F f) {
    if (!a.HasLevel(level)) return;
    const T* r = a.LevelData(level);
    // Members are numbered from 1, so slot i is handed on as i + 1, and 0 stays free to mean none.
    for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(firstX(r[i])); ++i)
        if (IsUsedSlot(firstX(r[i])) && !f(i + 1, r[i])) return;
}

template <typename F>
void EachMember(int kind, int level, F f) {
    if (IsPlainKind(kind))
        EachUsed(
            gMembers.plain[static_cast<size_t>(kind)], level,
            +[](const MemberRec& r) { return r.x1; }, f);
}

template <typename F>
void EachPoly(int kind, int level, F f) {
    if (IsSearchPolyKind(kind))
        EachUsed(
            gMembers.polys[static_cast<size_t>(kind)], level,
            +[](const PolyRec& p) { return p.x[0]; }, f);
}

// The distinct vertices of a polygon: up to the first empty slot or the
// first repeat of vertex 0.
int Vertices(const PolyRec& p, std::array<Point, 7>& v) {
    int n = 0;
    v[n++] = {p.x[0], p.y[0]};
    for (size_t k = 1; k < p.x.size(); ++k) {
        // Dropping the repeated first vertex leaves an open list; callers close it themselves with
        // (i + 1) % n, and a kept repeat would give an edge of no length.
        if (p.x[k] == 0.0f || SamePointAt(p.x[k], p.y[k], p.x[0], p.y[0], 4)) break;
        v[n++] = {p.x[k], p.y[k]};
    }
    return n;
}

// A fresh Hit stands for a miss: its distance of 1e10 beats no limit used here, and edge 0 says
// that no numbered edge was taken.
struct Hit {
    float distance = kNotFoundDistance;
    float fx = 0, fy = 0;
    int16_t edge = 0;
    SegmentRec seg;
};

// Foot on a segment; counts when it lies on it and beats the hit.
void TryEdge(float x1, float y1, float x2, float y2, float px, float py, int16_t edge, Hit& h) {
    float fx = 0, fy = 0;
    const float d = PointLineDistance(x1, y1, x2, y2, px, py, &fx, &fy, 1);
    // A negative distance reports that the foot lies off the segment. The comparison is strict, so
    // of two edges equally near the one tried first stays.
    if (d >= 0.0f && d < h.distance) h = {d, fx, fy, edge, {x1, y1, x2, y2}};
}

// Nearest edge of a polygon, the closing edge included.
Hit PolyEdge(const PolyRec& p, float x, float y) {
    std::array<Point, 7> v;
    const int n = Vertices(p, v);
    Hit h;
    // Two vertices make one edge, as closing them would only walk it back again, and a single
    // vertex makes none. A triangle has three: for i = 2 the end is vertex 0 and the edge number
    // is 3.
    const int edges = n < 3 ? n - 1 : n;
    for (int i = 0; i < edges; ++i) {
        const Point& a = v[static_cast<size_t>(i)];
        const Point& b = v[static_cast<size_t>((i + 1) % n)];
        TryEdge(a.x, a.y, b.x, b.y, x, y, static_cast<int16_t>(i + 1), h);
    }
    return h;
}

// Nearest edge of a rectangle record, for points within reach of it.
Hit RectEdge(const MemberRec& r, float x, float y) {
    Hit h;
    const float x0 = std::min(r.x1, r.x2), x9 = std::max(r.x1, r.x2);
    const float y0 = std::min(r.y1, r.y2), y9 = std::max(r.y1, r.y2);
    if (Beyond(BoxGap(x, y, x0, y0, x9, y9), kRectReach)) return h;
    if (PointInRect(x0 - kRectReach, y0 - kRectReach, x9 + kRectReach, y9 + kRectReach, x, y) != 0)
        return h;
    // Both sides are rounded to 4 decimals, so a point level with a corner is not lost to float
    // noise.
    auto within = [](float v, float lo, float hi) {
        const float r = RoundTo(v, 4);
        return RoundTo(lo, 4) <= r && r <= RoundTo(hi, 4);
    };
    // An edge is tried only when the point lies between its ends. For a rectangle 0..2 by 0..1 the
    // point (1.9, 0.5) gets distances 1.9, 0.1, 0.5 and 0.5, so edge 2 wins; the point (2.1, 1.1),
    // diagonally off the corner, is within neither range and gets no edge.
    if (within(y, y0, y9)) {
        TryEdge(r.x1, r.y1, r.x1, r.y2, x, y, 1, h);
        TryEdge(r.x2, r.y1, r.x2, r.y2, x, y, 2, h);
    }
    if (within(x, x0, x9)) {
        TryEdge(r.x1, r.y1, r.x2, r.y1, x, y, 3, h);
        TryEdge(r.x1, r.y2, r.x2, r.y2, x, y, 4, h);
    }
    return h;
}

// The record of a rectangle with its far side moved onto edge e.
MemberRec CollapsedRect(MemberRec r, int16_t e) {
    if (e == 1) r.x2 = r.x1;
    if (e == 2) r.x1 = r.x2;
    if (e == 3) r.y2 = r.y1;
    if (e == 4) r.y1 = r.y2;
    return r;
}

// The nearest member of one kind closer than `limit`.
NearestMember KindNearest(int k, int level, float x, float y, int16_t skipKind, int32_t skipNo,
                          float limit) {
    NearestMember best;
    best.kind = static_cast<int16_t>(k);
    // Starting from the caller's limit means only something strictly closer is taken. When nothing
    // is, no stays 0 and distance is still the limit, so callers must test no first.
    best.distance = limit;
    auto skip = [&](int32_t no) { return k == skipKind && no == skipNo; };
    auto take = [&](int32_t no, const Hit& h, const MemberRec& segment) {
        if (!(h.distance < best.distance)) return;
        best.no = no;
        best.distance = h.distance;
        best.footX = h.fx;
        best.footY = h.fy;
        best.edge = h.edge;
        best.segment = segment;
    };
    if (IsSearchPolyKind(k)) {
        EachPoly(k, level, [&](int32_t no, const PolyRec& p) {
            // Returning true goes on to the next member. The bound is best.distance, which shrinks
            // with each find, so later members are passed over sooner.
            if (skip(no) || Beyond(PolyGap(p, x, y), best.distance)) return true;
            const Hit h = PolyEdge(p, x, y);
            MemberRec edge;
            edge.x1 = h.seg.x1;
            edge.y1 = h.seg.y1;
            edge.x2 = h.seg.x2;
            edge.y2 = h.seg.y2;
            take(no, h, edge);
            return true;
        });
        return best;
    }
    EachMember(k, level, [&](int32_t no, const MemberRec& r) {
        if (skip(no)) return true;
        const bool point = IsPointMemberKind(k);
        if (Beyond(point ? PointDistance(x, y, r.x1, r.y1) : RecordGap(r, x, y), best.distance))
            return true;
        Hit h;
        if (IsEdgeRectKind(k)) {
            h = RectEdge(r, x, y);
        } else if (point) {
            h.distance = PointDistance(x, y, r.x1, r.y1);
            h.fx = r.x1;
            h.fy = r.y1;
        } else {
            TryEdge(r.x1, r.y1, r.x2, r.y2, x, y, 0, h);
        }
        // Only RectEdge sets an edge here, so lines and points hand on their whole record. A
        // rectangle that was missed also has edge 0, but its distance of 1e10 is refused by take.
        take(no, h, h.edge != 0 ? CollapsedRect(r, h.edge) : r);
        return true;
    });
    return best;
}

float SnapTo(int level, int k, float& x, float& y, float tolerance) {
    return k < 30 ? MemberEndSnap(level, k, x, y, tolerance)
                  : PolyVertexNearest(level, k, x, y, tolerance);
}

}  // namespace

int16_t LevelKindList(int level, std::vector<int16_t>& kinds, std::vector<int16_t>& kindsBelow) {
    kinds.clear();
    kindsBelow.clear();
    // One pass fills both lists in ascending kind order. A kind present on both levels stands in
    // both and counts twice in the result.
    for (int k = 1; k <= kind::kMaxKind; ++k) {
        if (MemberCount(k, level) > 0) kinds.push_back(static_cast<int16_t>(k));
        if (level > 1 && MemberCount(k, level - 1) > 0)
            kindsBelow.push_back(static_cast<int16_t>(k));
    }
    return static_cast<int16_t>(kinds.size() + kindsBelow.size());
}

float GridSnap(float p, int16_t direction, int16_t parts) {
    const int16_t g = JikuIntervalFind(p, direction);
    float lo = 0, hi = 0;
    // An interval lacking an axis on either side cannot be divided, so the coordinate comes back
    // as it was.
    if (!JikuAxisPos(direction, g - 1, lo) || !JikuAxisPos(direction, g, hi)) return p;
    const float w = RoundTo(hi - lo, 4);
    const float h = w / static_cast<float>(parts > 0 ? parts : 1);
    // Stops a zero width before the division below; written as a negation, it also catches a value
    // that is not a number.
    if (!(h > 0.0f)) return p;
    // Steps are counted back from the upper axis. For an interval 0..3 in 4 parts h is 0.75: p =
    // 1.2 gives floor(-2.4) = -3, the point 0.75, which is 0.45 away and more than 0.375, so k
    // becomes -2 and the result is 1.5. With p = 1.0 the distance is 0.25 and 0.75 stays.
    float k = std::floor((p - hi) / h);
    if (std::fabs(hi + h * k - p) > h / 2) k += 1;
    return hi + RoundTo(h * k, 4);
}

float GridSnapX(float x, int16_t parts) { return GridSnap(x, 0, parts); }
float GridSnapY(float y, int16_t parts) { return GridSnap(y, 1, parts); }

void GridPointSnap(float& x, float& y, int16_t partsX, int16_t partsY) {
    auto snap = [](float v, float grid, const std::vector<float>& lines) {
        for (float r : lines)
            if (r != 0.0f && std::fabs(r - v) < std::fabs(v - grid)) return r;
        return grid;
    };
    const float gx = GridSnapX(x, partsX), gy = GridSnapY(y, partsY);
    x = snap(x, gx, gModel.AuxLinesX);
    y = snap(y, gy, gModel.AuxLinesY);
}

float MemberEndSnap(int level, int kind, float& x, float& y, float tolerance) {
    float best = kNotFoundDistance, bx = x, by = y;
    bool close = false;
    // Distances are measured from the original x and y, which must therefore stay untouched until
    // the walk is over; the best candidate waits in bx and by. The answer tells whether the
    // candidate is within the tolerance.
    auto take = [&](float cx, float cy) {
        if (Beyond(PointDistance(x, y, cx, cy), best)) return close = false;
        const float d = PointDistance(x, y, cx, cy, 4);
        if (d < best) {
            best = d;
            bx = cx;
            by = cy;
        }
        close = d < tolerance;
        return close;
    };
    EachMember(kind, level, [&](int32_t, const MemberRec& r) {
        // A point kind ends after its first coordinate pair, since the second is no end point.
        // There close is still false, so the walk goes on; after a close end it stops.
        if (take(r.x1, r.y1) || IsPointMemberKind(kind) || take(r.x2, r.y2)) return !close;
        if (IsCornerKind(kind) && (take(r.x1, r.y2) || take(r.x2, r.y1))) return false;
        return true;
    });
    // The point moves to the nearest end even when that lies beyond the tolerance, so callers must
    // compare the returned distance themselves, as MemberPointSnap does. With a tolerance of 0
    // nothing counts as close and the whole kind is walked.
    x = bx;
    y = by;
    return best;
}

float PolyVertexNearest(int level, int kind, float& x, float& y, float tolerance) {
    const float tol = tolerance == 0.0f ? 0.1f : tolerance;
    float found = kNotFoundDistance;
    EachPoly(kind, level, [&](int32_t, const PolyRec& p) {
        for (size_t k = 0; k < p.x.size(); ++k) {
            if (Beyond(PointDistance(x, y, p.x[k], p.y[k]), tol)) continue;
            const float d = PointDistance(x, y, p.x[k], p.y[k], 4);
            if (d < tol || d == 0.0f) {
                found = d;
                // Changing x and y inside the walk is harmless only because the walk stops right
                // here; further vertices would be measured from the moved point.
                x = p.x[k];
                y = p.y[k];
                return false;
            }
        }
        return true;
    });
    return found;
}

int16_t MemberPointSnap(float& x, float& y, int16_t partsX, int16_t partsY, float tolerance,
                        int level, const std::vector<int16_t>& kinds,
                        const std::vector<int16_t>& kindsBelow) {
    float gx = x, gy = y;
    GridPointSnap(gx, gy, partsX, partsY);
    auto onLevel = [&](int lv, const std::vector<int16_t>& list) {
        for (int16_t k : list) {
            if (k <= 0) continue;
            // Works on copies because MemberEndSnap may move its point to a far end; x and y
            // change only once the candidate passes. The first kind in the list that passes wins,
            // even if a later one has a nearer point.
            float px = x, py = y;
            const float d = SnapTo(lv, k, px, py, tolerance);
            if (d < tolerance && std::fabs(px - x) < tolerance && std::fabs(py - y) < tolerance) {
                x = px;
                y = py;
                return true;
            }
        }
        return false;
    };
    if (onLevel(level, kinds) || (level > 1 && onLevel(level - 1, kindsBelow))) return 1;
    x = gx;
    y = gy;
    return 0;
}

int32_t NearestMemberFind(float x, float y, const std::vector<int16_t>& kinds, int level,
                          int16_t skipKind, int32_t skipNo, NearestMember& found) {
    found = NearestMember{};
    for (int16_t k : kinds) {
        if (k <= 0) continue;
        // The distance found so far is the limit for the next kind, so of two kinds equally near
        // the one listed first stays.
        const NearestMember c = KindNearest(k, level, x, y, skipKind, skipNo, found.distance);
        if (c.no != 0 && c.distance >= 0.0f && c.distance < found.distance) found = c;
    }
    return found.no;
}

int16_t NearMembersList(float x, float y, const std::vector<int16_t>& kinds, int level,
                        int16_t skipKind, int32_t skipNo, std::vector<NearMember>& out) {
    out.clear();
    // Drops misses along with distant members, as a miss carries 1e10. A false answer ends the
    // walk of the current kind once five are collected; the kind loop makes the same test before
    // the next one.
    auto add = [&](int16_t k, int32_t code, float d) {
        if (d < kNearDistance) out.push_back({k, code, d});
        return out.size() < kNearCount;
    };
    for (int16_t k : kinds) {
        if (out.size() >= kNearCount) break;
        if (k <= 0 || IsPointMemberKind(k) || k == kind::kPload) continue;
        if (IsSearchPolyKind(k)) {
            EachPoly(k, level, [&](int32_t no, const PolyRec& p) {
                if ((k == skipKind && no == skipNo) || Beyond(PolyGap(p, x, y), kNearDistance))
                    return true;
                const Hit h = PolyEdge(p, x, y);
                // Edge 3 of member 12 becomes 1203. Plain line members keep their bare number, so
                // a code can be read only together with its kind.
                return add(k, no * 100 + h.edge, h.distance);
            });
            continue;
        }
        EachMember(k, level, [&](int32_t no, const MemberRec& r) {
            if (Beyond(RecordGap(r, x, y), kNearDistance)) return true;
            if (IsEdgeRectKind(k)) {
                // The 0.3 m reach of RectEdge is larger than the 0.25 m collected here, so it cuts
                // off nothing that would have been listed.
                const Hit h = RectEdge(r, x, y);
                return add(k, no * 100 + h.edge, h.distance);
            }
            Hit h;
            TryEdge(r.x1, r.y1, r.x2, r.y2, x, y, 0, h);
            return add(k, no, h.distance);
        });
    }
    return static_cast<int16_t>(out.size());
}

PolyEdgeHit PolyNearestEdge(float x, float y, const std::vector<int16_t>& kinds, int level) {
    PolyEdgeHit hit;
    float nearest = kNotFoundDistance;
    PolyRec poly;
    for (int16_t k : kinds) {
        EachPoly(k, level, [&](int32_t no, const PolyRec& p) {
            float cx = 0, cy = 0;
            // A polygon whose centroid function answers 0 is left out of the choice.
            if (PolyMemberCentroid(p, cx, cy) == 0.0f) return true;
            const float d = PointDistance(x, y, cx, cy);
            if (d < nearest) {
                nearest = d;
                hit = {k, no, 0};
                // The winner is copied so that its edges can be walked after the search over all
                // kinds has ended.
                poly = p;
            }
            return true;
        });
    }
    if (hit.no == 0) return hit;
    std::array<Point, 7> v;
    const int n = Vertices(poly, v);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const Point& a = v[static_cast<size_t>(i)];
        const Point& b = v[static_cast<size_t>(j)];
        // Coinciding with a vertex settles the answer at once. On the closing edge of a
        // quadrilateral i is 3 and j is 0, so its end gives -1, the same code vertex 0 gets as a
        // start.
        if (SamePointAt(x, y, a.x, a.y, 4)) {
            hit.code = static_cast<int16_t>(-(i + 1));
            break;
        }
        if (SamePointAt(x, y, b.x, b.y, 4)) {
            hit.code = static_cast<int16_t>(-(j + 1));
            break;
        }
        const int cls = PointLineSide(a.x, a.y, b.x, b.y, x, y, nullptr, true) % 10;
        // Classes 2 to 4 put the foot inside the edge, 1 at its start side and 5 at its end side.
        // A code set here can be overwritten by a later edge; only an edge nearer than kEdgeHold
        // ends the walk and fixes it.
        if (cls >= 2 && cls <= 4) {
            hit.code = static_cast<int16_t>(i + 1);
            if (PointLineDistance(a.x, a.y, b.x, b.y, x, y) < kEdgeHold) break;
        } else if (cls == 1) {
            hit.code = static_cast<int16_t>(-(i + 1));
        } else if (cls == 5) {
            hit.code = static_cast<int16_t>(-(j + 1));
        }
    }
    return hit;
}

}  // namespace zel
