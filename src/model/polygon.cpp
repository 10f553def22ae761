#include "model/polygon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/numrules.h"
#include "model/axis_coord.h"

namespace zel {

namespace {

constexpr int kPolySlots = 7;
constexpr float kNoMin = 1e10f;
constexpr float kFarCoord = 9999.0f;

bool SameAt(const Point& a, const Point& b, int decimals) {
    return SamePointAt(a.x, a.y, b.x, b.y, decimals);
}

// Sums of the area, the moments and the perimeter over the edges of an
// outline: a trapezoid under each edge, a rectangle of height yb less a
// triangle of height dy.
struct AreaSums {
    float a = 0, mx = 0, my = 0, perimeter = 0;

    void Edge(const Point& p, const Point& q) {
        const float dx = q.x - p.x;
        const float dy = q.y - p.y;
        const float tri = dx * dy / 2.0f;
        perimeter += std::sqrt(dx * dx + dy * dy);
        a += dx * q.y - tri;
        mx += dx * q.y * (p.x + dx / 2.0f) - tri * (p.x + dx / 3.0f);
        my += dx * q.y * q.y / 2.0f - tri * (q.y - dy / 3.0f);
    }
};

// The same sums in double, over vertices measured from axis 0.
struct AreaSumsD {
    double a = 0, mx = 0, my = 0;

    void Edge(double px, double py, double qx, double qy) {
        const double dx = qx - px, dy = qy - py;
        const double tri = dx * dy / 2;
        a += dx * qy - tri;
        mx += dx * qy * (px + dx / 2) - tri * (px + dx / 3);
        my += dx * qy * qy / 2 - tri * (qy - dy / 3);
    }
};

Point Vertex(const PolyRec& rec, int k) { return {rec.x[k], rec.y[k]}; }

int16_t VertexCode(int n) { return static_cast<int16_t>(101 + n); }

// Crossing points of an outline in the order of the point sort of the member
// arrays: by x, points whose x agree within 0.001 by y; points that would sort
// as empty (x = 0) or beyond the plan (x > 100) are dropped.
void SortCrossPoints(std::vector<CrossPoint>& pts) {
    for (auto& p : pts) {
        p.x = RoundTo(p.x, 4);
        p.y = RoundTo(p.y, 4);
        if (p.x == 0.0f) p.x = kFarCoord;
    }
    auto before = [](const CrossPoint& a, const CrossPoint& b) {
        if (std::fabs(a.x - b.x) < kPointTol) return a.y < b.y;
        return a.x < b.x;
    };
    // Insertion sort: the tolerance in the key is no strict weak order.
    for (size_t i = 1; i < pts.size(); ++i) {
        for (size_t j = i; j > 0 && before(pts[j], pts[j - 1]); --j) std::swap(pts[j], pts[j - 1]);
    }
    while (!pts.empty() && pts.back().x > 100.0f) pts.pop_back();
}

}  // namespace

int16_t PolyPointsGet(const PolyRec& rec, PointList& out) {
    out = PointList(0);
    for (int k = 0; k < kPolySlots && rec.x[k] != 0.0f; ++k) out.Add(rec.x[k], rec.y[k]);
    return static_cast<int16_t>(out.Count());
}

float PolygonAreaCentroid(PointList& pl, float& cx, float& cy, float& perimeter) {
    cx = cy = perimeter = 0.0f;
    if (pl.Count() == 0 || pl[pl.first].x == 0.0f) return 0.0f;
    const Point first = pl[pl.first];
    if (!SameAt(pl[pl.Upper()], first, 3)) pl.pts.push_back(first);
    AreaSums s;
    Point prev = first;
    for (int k = pl.first + 1; k <= pl.Upper(); ++k) {
        Point e = pl[k];
        if (e.x == 0.0f) break;
        // A repeated entry sends its edge back to the first entry.
        if (SameAt(e, pl[k - 1], 3)) e = first;
        s.Edge(prev, e);
        prev = e;
    }
    perimeter = s.perimeter;
    if (s.a != 0.0f) {
        cx = s.mx / s.a;
        cy = s.my / s.a;
    }
    return RoundTo(s.a, 4);
}

float PolyMemberArea(const PolyRec& rec, float& cx, float& cy, float& perimeter) {
    PointList pl;
    PolyPointsGet(rec, pl);
    return PolygonAreaCentroid(pl, cx, cy, perimeter);
}

float PolyMemberCentroid(const PolyRec& rec, float& cx, float& cy) {
    cx = cy = 0.0f;
    if (rec.x[0] == 0.0f || rec.x[0] >= kFarCoord) return 0.0f;
    const Point v0 = Vertex(rec, 0);
    AreaSums s;
    Point prev = v0;
    for (int k = 1; k < kPolySlots; ++k) {
        if (rec.x[k] == 0.0f) break;
        const Point v = Vertex(rec, k);
        // A repeated vertex ends the outline; it is still closed below, so
        // that the area is that of a closed polygon.
        if (SameAt(v, prev, 3)) break;
        s.Edge(prev, v);
        prev = v;
    }
    if (!SameAt(prev, v0, 4)) s.Edge(prev, v0);
    if (s.a != 0.0f) {
        cx = RoundTo(s.mx / s.a, 4);
        cy = RoundTo(s.my / s.a, 4);
    }
    return s.a;
}

double PolyMemberCentroidFromAxisZero(const PolyRec& rec, double& cx, double& cy) {
    cx = cy = 0;
    if (rec.x[0] == 0.0f || rec.x[0] >= kFarCoord) return 0;
    const auto from = [&](int k) {
        return std::pair{FromAxisZero(0, rec.x[k]), FromAxisZero(1, rec.y[k])};
    };
    const auto [x0, y0] = from(0);
    AreaSumsD s;
    double px = x0, py = y0;
    for (int k = 1; k < kPolySlots; ++k) {
        if (rec.x[k] == 0.0f) break;
        const auto [x, y] = from(k);
        // As PolyMemberCentroid: a repeated vertex ends the outline.
        if (RoundsToZero(x - px, 3) && RoundsToZero(y - py, 3)) break;
        s.Edge(px, py, x, y);
        px = x;
        py = y;
    }
    if (!(RoundsToZero(px - x0, 4) && RoundsToZero(py - y0, 4))) s.Edge(px, py, x0, y0);
    if (s.a != 0) {
        cx = RoundHalfEven(s.mx / s.a, 4);
        cy = RoundHalfEven(s.my / s.a, 4);
    }
    return s.a;
}

bool PolygonBounds(const PointList& pl, float& minX, float& minY, float& maxX, float& maxY) {
    minX = minY = kNoMin;
    maxX = maxY = 0.0f;
    for (const Point& p : pl.pts) {
        if (p.x > 0.0f && p.x < kFarCoord) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
        }
        if (p.y > 0.0f && p.y < kFarCoord) {
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    return maxX > 0.0f;
}

bool PolyMemberBounds(const PolyRec& rec, float& minX, float& minY, float& maxX, float& maxY) {
    PointList pl;
    PolyPointsGet(rec, pl);
    return PolygonBounds(pl, minX, minY, maxX, maxY);
}

bool PolyMemberValidBounds(const PolyRec& rec, float& minX, float& minY, float& maxX, float& maxY) {
    PointList pl;
    if (PolyPointsGet(rec, pl) < 3) return false;
    return PolygonBounds(pl, minX, minY, maxX, maxY);
}

int16_t PointInPolygon(const PointList& pl, float px, float py) {
    if (pl.Count() == 0) return 2;
    const int first = pl.first;
    const Point p0 = pl[first];
    double sum = 0.0;
    bool closed = false;
    for (int k = first + 1; k <= pl.Upper(); ++k) {
        const Point a = pl[k - 1];
        const Point b = pl[k];
        switch (PointOnSegment(a.x, a.y, b.x, b.y, px, py)) {
            case 1:
                return VertexCode(k - 1 - first);
            case 3:
                return VertexCode(k - first);
            case 2:
                return static_cast<int16_t>(1000 + k);
            default:
                break;
        }
        sum += PointSweepAngle(px, py, a.x, a.y, px, py, b.x, b.y);
        if (std::fabs(b.x - p0.x) < kDirTol && std::fabs(b.y - p0.y) < kDirTol) {
            closed = true;
            break;
        }
    }
    if (RoundHalfEven(std::fabs(sum) - kTwoPi, 3) == 0.0) return 1;
    if (!closed) {
        const int m = pl.Upper() - first;
        const Point a = pl[pl.Upper()];
        switch (PointOnSegment(a.x, a.y, p0.x, p0.y, px, py)) {
            case 1:
                return VertexCode(m);
            case 2:
                return static_cast<int16_t>(1001 + m);
            case 3:
                return VertexCode(0);
            default:
                break;
        }
        sum += PointSweepAngle(px, py, a.x, a.y, px, py, p0.x, p0.y);
    }
    const double s = std::fabs(sum);
    if (RoundHalfEven(s, 4) == 0.0) return 2;
    if (RoundHalfEven(s - kTwoPi, 4) == 0.0) return 1;
    if (RoundHalfEven(s - kPi, 5) == 0.0) return 3;
    return 4;
}

int16_t PointInPolygonRay(const PointList& pl, float px, float py, float minX, float minY,
                          float maxX, float maxY, int16_t edgeFlag) {
    auto above = [](float v) { return RoundTo(v, 3) > 0.0f; };
    if (above(minY - py) || above(minX - px) || above(py - maxY) || above(px - maxX)) return 2;
    for (int i = pl.first; i <= pl.Upper(); ++i) {
        if (SamePointAt(pl[i].x, pl[i].y, px, py, 3)) return static_cast<int16_t>(100 + i);
    }
    const float rayX = 2.0f * maxX;
    int count = 0;
    for (int i = pl.first; i < pl.Upper(); ++i) {
        const Point a = pl[i];
        const Point b = pl[i + 1];
        const RelationCode r = SegmentRelation(px, py, rayX, py, a.x, a.y, b.x, b.y);
        if (edgeFlag == 1) {
            if (r == 4 || r == 5 || r == 6) return 1;
            const int16_t on = PointOnSegment(a.x, a.y, b.x, b.y, px, py);
            if (on >= 1 && on <= 3) return 1;
        }
        if (r == -1) ++count;
    }
    return count % 2 == 1 ? 1 : 2;
}

int16_t PointsInPolygon(const PointList& polygon, const PointList& points) {
    float minX, minY, maxX, maxY;
    PolygonBounds(polygon, minX, minY, maxX, maxY);
    for (const Point& p : points.pts) {
        if (PointInPolygonRay(polygon, p.x, p.y, minX, minY, maxX, maxY, 1) == 2) return 2;
    }
    return 1;
}

int16_t PointInPolyMember(const PolyRec& rec, float px, float py) {
    if (rec.x[0] == 0.0f || rec.x[1] == 0.0f) return 0;
    for (int k = 1; k < kPolySlots && rec.x[k] != 0.0f; ++k) {
        if (SamePointAt(rec.x[k], rec.y[k], px, py, 3)) return static_cast<int16_t>(-(k + 1));
    }
    const SegmentRec firstEdge{rec.x[0], rec.y[0], rec.x[1], rec.y[1]};
    if (PointSideCode(firstEdge, rec.x[2], rec.y[2]) == 3) return 0;
    const int16_t b = PointSideCode(firstEdge, px, py);
    if (b == 3) return -1;
    int tested = 1;
    const Point v0 = Vertex(rec, 0);
    for (int k = 1; k < kPolySlots; ++k) {
        const Point v = Vertex(rec, k);
        if (SameAt(v, v0, 3)) break;
        const bool last = k == kPolySlots - 1 || rec.x[k + 1] == 0.0f;
        const Point w = last ? v0 : Vertex(rec, k + 1);
        const int16_t d = PointSideCode({v.x, v.y, w.x, w.y}, px, py);
        ++tested;
        if (d == 3) return static_cast<int16_t>(-(k + 1));
        if (d != b) return 2;
        if (last) break;
    }
    return tested >= 3 ? 1 : 0;
}

int16_t PolygonShape(PointList& pl) {
    if (pl.Count() == 0) return 0;
    const Point p0 = pl[pl.first];
    for (int k = pl.Upper(); k > pl.first; --k) {
        if (SameAt(pl[k], p0, 4)) {
            pl.pts.resize(static_cast<size_t>(k - pl.first + 1));
            break;
        }
    }
    if (pl.Count() == 1) return 0;
    if (pl.Count() == 2) return SameAt(pl[pl.first], pl[pl.first + 1], 4) ? 0 : 1;
    int e = 0, v = 0, h = 0, legs = 0;
    for (int k = pl.first; k < pl.Upper(); ++k) {
        const Point a = pl[k];
        const Point b = pl[k + 1];
        const bool zx = ZeroAt(b.x - a.x, 4);
        const bool zy = ZeroAt(b.y - a.y, 4);
        if (zx && zy) continue;
        ++e;
        if (zx) ++v;
        if (zy) ++h;
        const DirectionCode d = SegmentDirection(a.x, a.y, b.x, b.y);
        if (d == 1 || d == 5) legs += 1;
        if (d == 2 || d == 6) legs += 2;
    }
    if (e == 4 && v == 2 && h == 2) return 2;
    if (e == 3 && legs == 3) return -3;
    return static_cast<int16_t>(e);
}

int16_t PolygonConvexCheck(const PointList& pl) {
    int lastUsed = pl.Upper();
    for (int k = pl.first; k <= pl.Upper(); ++k) {
        if (pl[k].x == 0.0f) {
            lastUsed = k - 1;
            break;
        }
    }
    bool havePrev = false;
    PointPosCode prev = 0;
    for (int i = pl.first + 1; i < lastUsed; ++i) {
        const Point a = pl[i - 1], b = pl[i], c = pl[i + 1];
        const PointPosCode code = PointLineSide(a.x, a.y, b.x, b.y, c.x, c.y);
        if (havePrev && code != prev) return -1;
        prev = code;
        havePrev = true;
    }
    return 1;
}

int16_t PolygonEdgeOverlap(const PointList& pl, const MemberRec& m) {
    for (int i = pl.first; i < pl.Upper(); ++i) {
        const Point a = pl[i], b = pl[i + 1];
        if (std::abs(SegmentRelation(m.x1, m.y1, m.x2, m.y2, a.x, a.y, b.x, b.y)) > 6) {
            return static_cast<int16_t>(i);
        }
    }
    return -1;
}

int16_t SegmentInPolygon(const PointList& pl, float /*minX*/, float /*minY*/, float /*maxX*/,
                         float /*maxY*/, float ax, float ay, float bx, float by, int16_t mode) {
    const int16_t m = PointInPolygon(pl, ax, ay);
    const int16_t o = PointInPolygon(pl, bx, by);
    if (mode == 1) {
        if (m == 2 || o == 2) return 0;
        auto within = [](int16_t c) { return c == 1 || c > 100; };
        return within(m) && within(o) ? 1 : 0;
    }
    if (m == 1 || o == 1) return 1;
    if (m > 1000 && o > 1000 && m != o) return 1;
    if ((m <= 1000 || o <= 1000) && m > 100 && o > 100 && m != o) return 1;
    if ((m <= 100 || o <= 100) && m >= 3 && o >= 3 && m % 100 != o % 100) return 1;
    for (int i = pl.first; i < pl.Upper(); ++i) {
        const Point a = pl[i], b = pl[i + 1];
        if (a.x == 0.0f || b.x == 0.0f) break;
        const RelationCode r = SegmentRelation(ax, ay, bx, by, a.x, a.y, b.x, b.y);
        if (r == -1 || std::abs(r) >= 7) return 1;
    }
    return 0;
}

int16_t PolygonLineCross(const PointList& pl, float x1, float y1, float x2, float y2,
                         std::vector<CrossPoint>& out) {
    out.clear();
    auto add = [&out](float x, float y, int tag) {
        for (const CrossPoint& c : out) {
            if (SamePointAt(c.x, c.y, x, y, 4)) return;
        }
        out.push_back({x, y, static_cast<float>(tag)});
    };
    if (pl.Count() > 0) {
        const Point p0 = pl[pl.first];
        for (int k = pl.first; k < pl.Upper(); ++k) {
            const Point a = pl[k], b = pl[k + 1];
            if (a.x == 0.0f || b.x == 0.0f) break;
            const int edgeNo = k - pl.first + 1;
            float x = 0, y = 0;
            int16_t cls = 0;
            if (SegmentIntersect(a.x, a.y, b.x, b.y, x1, y1, x2, y2, x, y, &cls)) {
                if (cls >= 1 && cls <= 5) add(RoundTo(x, 4), RoundTo(y, 4), edgeNo);
            } else if (std::abs(SegmentRelation(a.x, a.y, b.x, b.y, x1, y1, x2, y2)) >= 7) {
                add(a.x, a.y, -edgeNo);
                add(b.x, b.y, -edgeNo);
            }
            if (SameAt(b, p0, 3)) break;
        }
    }
    if (out.size() >= 2) SortCrossPoints(out);
    std::erase_if(out, [](const CrossPoint& c) { return c.x == 0.0f; });
    return static_cast<int16_t>(out.size());
}

float PolygonChordLength(const PointList& pl, const SegmentRec& line) {
    std::vector<CrossPoint> pts;
    if (PolygonLineCross(pl, line.x1, line.y1, line.x2, line.y2, pts) != 2) return 0.0f;
    return PointDistance(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
}

float PolyMemberChord(const PolyRec& rec, const SegmentRec& line) {
    PointList pl;
    if (PolyPointsGet(rec, pl) == 0) return 0.0f;
    if (!SameAt(pl[pl.Upper()], pl[pl.first], 3)) pl.pts.push_back(pl[pl.first]);
    return PolygonChordLength(pl, line);
}

float RectChordLength(const SegmentRec& r, const SegmentRec& line) {
    const PointList pl(0, {{r.x1, r.y1}, {r.x1, r.y2}, {r.x2, r.y2}, {r.x2, r.y1}, {r.x1, r.y1}});
    return PolygonChordLength(pl, line);
}

PolyRec PolyMemberCut(const PolyRec& rec, const SegmentRec& line, int16_t side) {
    std::vector<Point> verts;
    const Point v0 = Vertex(rec, 0);
    for (int k = 0; k < kPolySlots; ++k) {
        if (rec.x[k] == 0.0f) break;
        if (k > 0 && SameAt(Vertex(rec, k), v0, 4)) break;
        if (rec.x[k] >= kFarCoord) continue;
        verts.push_back(Vertex(rec, k));
    }
    std::vector<Point> res;
    const size_t n = verts.size();
    std::vector<bool> taken(n);
    for (size_t i = 0; i < n; ++i) {
        const int16_t c = PointSideCode(line, verts[i].x, verts[i].y);
        taken[i] = c == side || c == 3;
    }
    for (size_t i = 0; i < n; ++i) {
        if (taken[i]) {
            const bool dup = std::any_of(res.begin(), res.end(),
                                         [&](const Point& q) { return SameAt(q, verts[i], 4); });
            if (!dup) res.push_back(verts[i]);
        }
        const size_t j = (i + 1) % n;
        if (taken[i] == taken[j]) continue;
        float x = 0, y = 0;
        const int16_t cls =
            SegmentCrossParam({verts[i].x, verts[i].y, verts[j].x, verts[j].y}, line, x, y);
        const int16_t onEdge = static_cast<int16_t>(cls % 10);
        if (cls != 0 && (onEdge == 3 || onEdge == 4)) res.push_back({RoundTo(x, 4), RoundTo(y, 4)});
    }
    if (!res.empty() && !SameAt(res.back(), res.front(), 3)) res.push_back(res.front());
    // Seven slots: an open list is closed implicitly, so the closing repeat
    // goes first; a cut of a seven-vertex polygon may still leave eight
    // points, of which the slots keep the first seven.
    if (res.size() > static_cast<size_t>(kPolySlots) && SameAt(res.back(), res.front(), 3)) {
        res.pop_back();
    }
    PolyRec out;
    for (size_t k = 0; k < res.size() && k < static_cast<size_t>(kPolySlots); ++k) {
        out.x[k] = res[k].x;
        out.y[k] = res[k].y;
    }
    return out;
}

int16_t PolyPointsPut(const PointList& pl, PolyRec& out) {
    if (pl.Upper() >= kPolySlots) return 0;
    out = PolyRec{};
    int16_t n = 0;
    for (int i = pl.first; i <= pl.Upper() && n < kPolySlots; ++i) {
        if (pl[i].x == 0.0f) break;
        out.x[n] = pl[i].x;
        out.y[n] = pl[i].y;
        ++n;
    }
    return n;
}

int16_t PolyMemberShape(const PolyRec& rec) {
    PointList pl;
    PolyPointsGet(rec, pl);
    return PolygonShape(pl);
}

void PolygonNormalize(PointList& pl) {
    if (pl.Count() < 3) return;
    PointList copy = pl;
    float cx, cy, perimeter;
    const float area = PolygonAreaCentroid(copy, cx, cy, perimeter);
    if (area == 0.0f) return;
    std::vector<Point> ring = pl.pts;
    if (SameAt(ring.back(), ring.front(), 4)) ring.pop_back();
    if (area < 0.0f) std::reverse(ring.begin(), ring.end());
    float minX, minY, maxX, maxY;
    PolygonBounds(pl, minX, minY, maxX, maxY);
    const Point corner{minX, minY};
    auto it = std::find_if(ring.begin(), ring.end(),
                           [&](const Point& p) { return SameAt(p, corner, 4); });
    if (it != ring.end()) std::rotate(ring.begin(), it, ring.end());
    ring.push_back(ring.front());
    pl.pts = std::move(ring);
}

void PolygonSplitByLine(const PointList& pl, const SegmentRec& line, PointList& left,
                        PointList& right) {
    for (int16_t side = 1; side <= 2; ++side) {
        PointList& out = side == 1 ? left : right;
        out = PointList(pl.first);
        for (int i = pl.first; i <= pl.Upper(); ++i) {
            const Point a = pl[i];
            const int16_t c = PointSideCode(line, a.x, a.y);
            if (c == side || c >= 3) out.Add(a.x, a.y);
            if (i == pl.Upper()) break;
            const Point b = pl[i + 1];
            const int16_t d = PointSideCode(line, b.x, b.y);
            if (!((c == 1 && d == 2) || (c == 2 && d == 1))) continue;
            float x = 0, y = 0;
            const int16_t cls = SegmentCrossParam({a.x, a.y, b.x, b.y}, line, x, y);
            const int16_t onEdge = static_cast<int16_t>(cls % 10);
            if (cls != 0 && onEdge >= 2 && onEdge <= 5) out.Add(RoundTo(x, 4), RoundTo(y, 4));
        }
        if (out.Count() > 0 && !SameAt(out.pts.back(), out.pts.front(), 3)) {
            out.pts.push_back(out.pts.front());
        }
    }
}

float NearestPointDistance(const PointList& pl, float px, float py, float& distance) {
    if (pl.Count() == 0) return 0.0f;
    float best = PointDistance(px, py, pl.pts[0].x, pl.pts[0].y);
    for (const Point& p : pl.pts) best = std::min(best, PointDistance(px, py, p.x, p.y));
    distance = best;
    return best;
}

}  // namespace zel
