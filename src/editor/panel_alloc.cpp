/*
 * Cuts a region into panels along its ordered support lines, and turns candidate polygons into
 * stored floor, balcony or roof panels. PanelRangeMake walks the lines and puts the strip
 * boundaries halfway between neighbours. AutoPolyPrepare fits the vertices, moves rectangles into
 * a list of their own and has CandidateFilter drop what the model already holds;
 * AutoResultRegister then stores the rest. These steps share one mark: a candidate whose first x
 * is 0 is out, though it keeps its place in the vector. Areas must be filled in before
 * AutoPolyPrepare, because a polygon with area 0 is not taken up.
 */
#include "editor/panel_alloc.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "loads/panel_supports.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

namespace {

float R4(float v) { return RoundTo(v, 4); }

// The ends are compared to 4 places; a line without length is how an apex appears in the support
// list.
bool HasLength(const MemberRec& l) { return !SamePointAt(l.x1, l.y1, l.x2, l.y2, 4); }

// A supporting member (not a region edge or an apex) with a length.
bool IsMemberLine(const MemberRec& l) { return l.p1 < 90 && HasLength(l); }

bool IsRoofKind(int16_t k) { return k == kind::kRoof || k == kind::kYane3; }

// Polygon kinds lie 30 above their rectangle twins: 51 gives 21, and 21 stays 21.
int16_t RectKindOf(int16_t k) { return k > 30 ? static_cast<int16_t>(k - 30) : k; }

// Start is paired with start, so both lines must run the same way. (1,1)-(1,5) and (3,5)-(3,1)
// would shrink to the single point (2,3).
MemberRec MidLine(const MemberRec& u, const MemberRec& v) {
    MemberRec m;
    m.x1 = (u.x1 + v.x1) / 2;
    m.y1 = (u.y1 + v.y1) / 2;
    m.x2 = (u.x2 + v.x2) / 2;
    m.y2 = (u.y2 + v.y2) / 2;
    return m;
}

// Only the vertices are set; area and label point are left for AreaLabelFill. The array needs room
// for one point more than is passed, for the repeated first vertex.
PolyRec Closed(std::initializer_list<Point> pts) {
    PolyRec p;
    size_t i = 0;
    for (const Point& v : pts) {
        p.x[i] = v.x;
        p.y[i] = v.y;
        ++i;
    }
    p.x[i] = p.x[0];
    p.y[i] = p.y[0];
    return p;
}

// The strip between two boundaries: b.start, b.end, c.end, c.start.
PolyRec Quad(const MemberRec& b, MemberRec c) {
    // If c runs against b, the four corners would form a crossed figure. With b (1,1)-(1,5) and c
    // (3,5)-(3,1), c is turned to give (1,1), (1,5), (3,5), (3,1). c is a copy, so the caller's
    // line keeps its direction.
    if (SegmentDirection(b.x1, b.y1, b.x2, b.y2) == SegmentDirection(c.x2, c.y2, c.x1, c.y1)) {
        std::swap(c.x1, c.x2);
        std::swap(c.y1, c.y2);
    }
    // The first edge lies along the boundary b; AutoPolyPrepare reads a rectangle's first edge as
    // the support direction, so this order matters.
    return Closed({{b.x1, b.y1}, {b.x2, b.y2}, {c.x2, c.y2}, {c.x1, c.y1}});
}

PolyRec Triangle(Point a, Point b, Point c) { return Closed({a, b, c}); }

// The area (absolute) and label point of a candidate polygon.
void AreaLabelFill(PolyRec& p) {
    float gx = 0, gy = 0;
    // The signed area depends on which way round the vertices run, hence the absolute value.
    p.area = std::fabs(PolyMemberCentroid(p, gx, gy));
    p.gx = gx;
    p.gy = gy;
}

// As the screen names a point: its axes, or the panel's coordinates.
std::string PointLabel(float x, float y) { return PlanPointName(x, y); }

}  // namespace

// b is the boundary where the next strip begins and j the line the walk has reached. Three members
// at x = 1, 5 and 9 with no end inside the region give boundaries at 3 and 7, and so the strips 1
// to 3, 3 to 7 and 7 to 9.
int32_t PanelRangeMake(const std::vector<MemberRec>& given, const PointList& region,
                       std::vector<PolyRec>& panels) {
    panels.clear();
    if (region.Count() < 2) return 0;
    const Point p0 = region[region.Lower()], p1 = region[region.Lower() + 1];
    const int16_t w = SegmentDirection(p0.x, p0.y, p1.x, p1.y);
    std::vector<MemberRec> lines;
    for (const MemberRec& g : given) {
        if (!IsUsedSlot(g.x1)) continue;
        MemberRec l = g;
        l.x1 = R4(l.x1);
        l.y1 = R4(l.y1);
        l.x2 = R4(l.x2);
        l.y2 = R4(l.y2);
        lines.push_back(l);
    }
    const size_t n = lines.size();
    if (n <= 1) return 0;
    // Only code 1 counts, so an end lying on the region's border is not inside and its member
    // still carries a strip.
    auto inside = [&region](float x, float y) { return PointInPolygon(region, x, y) == 1; };
    auto endInside = [&](const MemberRec& l) { return inside(l.x1, l.y1) || inside(l.x2, l.y2); };

    MemberRec b = lines[0];
    size_t j = 0;
    while (j + 1 < n) {
        const size_t next = j + 1;
        const MemberRec& lj = lines[j];
        const MemberRec& ln = lines[next];
        const bool last = next == n - 1;
        if (!HasLength(lj)) {
            // An apex: the triangle to the next line.
            if (!HasLength(ln)) {
                // Two apexes in a row enclose no area. The user is told to choose another range,
                // and the panels made so far are still returned.
                MsgBox(PointLabel(lj.x1, lj.y1) + "-" + PointLabel(ln.x1, ln.y1) +
                           "を含まない範囲を再設定ください",
                       kOkOnly | kExclamation);
                break;
            }
            const Point apex{lj.x1, lj.y1};
            // For the first panel the apex goes last unless the edge from it to the next line runs
            // like the region's first edge.
            if (panels.empty() && SegmentDirection(apex.x, apex.y, ln.x1, ln.y1) != w) {
                panels.push_back(Triangle({ln.x1, ln.y1}, {ln.x2, ln.y2}, apex));
            } else {
                panels.push_back(Triangle(apex, {ln.x1, ln.y1}, {ln.x2, ln.y2}));
            }
            // The triangle reaches right up to this line, so the next strip starts on the line
            // itself and not at a midline.
            b = ln;
            j = next;
            if (last) break;
            continue;
        }
        if (IsMemberLine(ln) && !last) {
            if (!endInside(ln)) {
                if (IsMemberLine(lj)) {
                    const MemberRec c = MidLine(lj, ln);
                    panels.push_back(Quad(b, c));
                    b = c;
                    j = next;
                    continue;
                }
                // A region edge: its strip goes with the member next to it.
                const MemberRec& after = lines[next + 1];
                // With the edge at x = 1 and members at 3 and 7, the boundary falls at 5 and the
                // member at 3 takes the whole strip from 1 to 5. The walk goes on from the member
                // at 7.
                const MemberRec c = MidLine(ln, after);
                panels.push_back(Quad(b, c));
                b = c;
                if (next + 1 == n - 1) {
                    if (IsMemberLine(after)) {
                        panels.push_back(Quad(c, after));
                    } else {
                        panels.push_back(
                            Triangle({c.x1, c.y1}, {c.x2, c.y2}, {after.x1, after.y1}));
                    }
                    break;
                }
                j = next + 1;
                continue;
            }
            // A member ending inside carries no strip of its own.
            panels.push_back(Quad(b, lj));
            if (next + 2 >= n) break;
            b = lines[next + 2];
            j = next + 2;
            continue;
        }
        if (last && IsMemberLine(ln)) {
            // The last member ending inside: the walk stops with what it made.
            if (endInside(ln)) break;
            // The last member has no neighbour beyond it, so its strip ends on the member itself:
            // one panel up to the midline, one from there to the member.
            const MemberRec c = MidLine(lj, ln);
            panels.push_back(Quad(b, c));
            panels.push_back(Quad(c, ln));
            break;
        }
        if (last && ln.p1 == kOutlineEdgeLine) {
            // A region edge carries nothing, so the strip of the member before it runs through to
            // the edge undivided.
            panels.push_back(Quad(b, ln));
            break;
        }
        if (last && ln.p1 > 900) {
            panels.push_back(Quad(b, lj));
            panels.push_back(Triangle({lj.x1, lj.y1}, {lj.x2, lj.y2}, {ln.x1, ln.y1}));
            break;
        }
        // Neither a member line nor the last: a boundary at the midline,
        // unless it ends inside, which stops the walk.
        if (last || endInside(ln)) break;
        const MemberRec c = MidLine(lj, ln);
        panels.push_back(Quad(b, c));
        b = c;
        j = next;
    }
    if (static_cast<int32_t>(panels.size()) > kPanelMax) {
        panels.clear();
        return -1;
    }
    return static_cast<int32_t>(panels.size());
}

// Ends outside the outline stay where they are, as do lines without a direction or without a
// crossing.
int16_t CandidateLineClip(std::vector<MemberRec>& lines, const PointList& outline) {
    auto onOrIn = [&outline](float x, float y) {
        const int16_t c = PointInPolygon(outline, x, y);
        return c == 1 || c > 100;
    };
    for (MemberRec& l : lines) {
        if (!(l.x1 > 0)) continue;
        const int16_t d = SegmentDirection(l.x1, l.y1, l.x2, l.y2);
        if (d == kDirNone) continue;
        const bool startIn = onOrIn(l.x1, l.y1), endIn = onOrIn(l.x2, l.y2);
        std::vector<CrossPoint> c;
        if (PolygonLineCross(outline, l.x1, l.y1, l.x2, l.y2, c) == 0) continue;
        if (c.size() == 1) {
            // One crossing: it takes the end nearer to it, if that end is in.
            const bool nearStart = PointDistance(l.x1, l.y1, c[0].x, c[0].y) <=
                                   PointDistance(l.x2, l.y2, c[0].x, c[0].y);
            if (nearStart && startIn) {
                l.x1 = c[0].x;
                l.y1 = c[0].y;
            } else if (!nearStart && endIn) {
                l.x2 = c[0].x;
                l.y2 = c[0].y;
            }
            continue;
        }
        const CrossPoint& a = c.front();
        const CrossPoint& z = c.back();
        // The crossings may be listed against the line's direction. For a line (2,1)-(6,1) with
        // crossings (9,1) then (1,1), the order is turned, so the start takes (1,1) and the end
        // (9,1).
        const bool reversed = SegmentDirection(a.x, a.y, z.x, z.y) != d;
        const CrossPoint& startSide = reversed ? z : a;
        const CrossPoint& endSide = reversed ? a : z;
        if (startIn) {
            l.x1 = startSide.x;
            l.y1 = startSide.y;
        }
        if (endIn) {
            l.x2 = endSide.x;
            l.y2 = endSide.y;
        }
    }
    return 0;
}

int16_t PolyVertexSnap(PolyRec& rec, PointList& points) {
    points = PointList(0);
    for (size_t k = 0; k < rec.x.size() && rec.x[k] != 0; ++k) {
        rec.x[k] = GosaSnap(0, rec.x[k]);
        rec.y[k] = GosaSnap(1, rec.y[k]);
        points.Add(rec.x[k], rec.y[k]);
    }
    // The repeated closing vertex counts as well: a closed rectangle has 5 points and returns 4.
    // The record keeps its fitted values even when 0 is returned.
    if (points.Count() < 3) return 0;
    return static_cast<int16_t>(points.Count() - 1);
}

int32_t AutoPolyPrepare(std::vector<PolyRec>& polys, std::vector<MemberRec>& rects, int16_t k,
                        int16_t level, const PanelValues& values) {
    rects.clear();
    int32_t rectCount = 0, polyCount = 0;
    for (PolyRec& p : polys) {
        if (p.area == 0 || p.x[0] == 0) continue;
        PointList pts;
        if (PolyVertexSnap(p, pts) == 0) continue;
        const int16_t shape = PolygonShape(pts);
        if (shape != 2) {
            // This count only decides whether the filter runs; the polygon itself stays in its
            // list.
            if (std::abs(shape) > 2) ++polyCount;
            continue;
        }
        // The diagonal tells the joists: falling to the right when the
        // first edge (the support direction) runs along Y, rising when along
        // X, whichever corner the list starts from.
        float minX, minY, maxX, maxY;
        PolygonBounds(pts, minX, minY, maxX, maxY);
        const int16_t first = SegmentDirection(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
        const bool alongY = first == 1 || first == 5;
        MemberRec r;
        r.x1 = minX;
        // For x from 1 to 5 and y from 1 to 4, a first edge along Y gives the diagonal
        // (1,4)-(5,1), any other (1,1)-(5,4).
        r.y1 = alongY ? maxY : minY;
        r.x2 = maxX;
        r.y2 = alongY ? minY : maxY;
        r.p1 = values.p1;
        if (IsRoofKind(k)) r.p2 = values.p2;
        rects.push_back(r);
        // Takes the polygon out of its list, as the same panel would otherwise be stored both as a
        // rectangle and as a polygon.
        p.x[0] = 0;
        ++rectCount;
    }
    if (rectCount == 0 && polyCount == 0) return 0;
    const int32_t kept = CandidateFilter(rects, polys, k, level);
    // The caller then finds one blank record in rects, not an empty vector.
    if (kept <= 0) rects.assign(1, MemberRec{});
    return kept;
}

int32_t CandidateFilter(std::vector<MemberRec>& rects, std::vector<PolyRec>& polys, int16_t k,
                        int16_t level) {
    const int16_t rectKind = RectKindOf(k);
    const auto polyKind = static_cast<int16_t>(rectKind + 30);
    int32_t kept = 0;
    for (MemberRec& r : rects) {
        // The first x1 of 0 ends the list, so the candidates must stand without gaps. A second run
        // would stop at the first one dropped here.
        if (r.x1 == 0) break;
        bool repeats = false;
        EachUsedMember(rectKind, level, [&](int32_t, const MemberRec& m) {
            if (!repeats && std::abs(MemberRelation(r, m)) > 6) repeats = true;
        });
        if (repeats) {
            r.x1 = 0;
        } else {
            ++kept;
        }
    }
    for (PolyRec& p : polys) {
        if (p.x[0] == 0) continue;
        // Filling comes before the test for area 0, since the recomputed area may itself turn out
        // to be 0.
        if (p.area != 0 && p.gx == 0 && p.gy == 0) AreaLabelFill(p);
        if (p.area == 0) {
            p.x[0] = 0;
            continue;
        }
        bool repeats = false;
        EachUsedPoly(polyKind, level, [&](int32_t, const PolyRec& e) {
            // Only the label points are compared, to 3 places, not the outlines: a different shape
            // around the same point is also dropped.
            if (!repeats && ZeroAt(e.gx - p.gx, 3) && ZeroAt(e.gy - p.gy, 3)) repeats = true;
        });
        if (repeats) {
            p.x[0] = 0;
        } else {
            ++kept;
        }
    }
    return kept;
}

// The candidates are worked on as copies, so the number, zone and values given here show only in
// the model and in the stored lists.
void AutoResultRegister(const std::vector<MemberRec>& rects, const std::vector<PolyRec>& polys,
                        int16_t k, int16_t level, const PanelValues& values, int16_t listIndex,
                        std::vector<MemberRec>& storedRects, std::vector<PolyRec>& storedPolys) {
    storedRects.clear();
    storedPolys.clear();
    const int16_t rectKind = RectKindOf(k);
    const auto polyKind = static_cast<int16_t>(rectKind + 30);
    for (MemberRec r : rects) {
        // Skips and does not stop, because the filter leaves dropped candidates as gaps between
        // kept ones.
        if (r.x1 == 0) continue;
        const int16_t d = SegmentDirection(r.x1, r.y1, r.x2, r.y2);
        // Rectangles whose diagonal has another direction code are passed over without a message
        // and do not reach storedRects.
        if (d != 3 && d != 4) continue;
        r.zone = 0;
        // The next number is asked for anew for each record, after the one before it has been
        // stored.
        MemberSet(rectKind, level, MemberNextNo(rectKind, level), r);
        storedRects.push_back(r);
    }
    if (!storedRects.empty()) {
        MemberSort(rectKind, 0);
        gModel.DataChangedState = 2;
    }
    for (PolyRec p : polys) {
        if (p.x[0] == 0) continue;
        if (p.area == 0 || p.gx == 0) AreaLabelFill(p);
        // The polygon's own value comes first, then the panel's, then the list row counted from 1:
        // with both values 0, listIndex 2 gives 3.
        if (p.p1 == 0) p.p1 = values.p1 != 0 ? values.p1 : static_cast<float>(listIndex + 1);
        if (IsRoofKind(k)) p.p2 = values.p2;
        p.zone = 0;
        PolyMemberSet(polyKind, level, MemberNextNo(polyKind, level), p);
        storedPolys.push_back(p);
    }
    if (!storedPolys.empty()) {
        MemberSort(polyKind, 0);
        gModel.DataChangedState = 2;
    }
}

}  // namespace zel
