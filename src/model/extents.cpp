/*
 * Derives sizes from the stored members: the plan's farthest grid axes, wall bounds per storey,
 * roof heights, and roof faces rebuilt as polygons from lists of ridge numbers. The plan extent is
 * written to gModel and a face's area and centroid back into its record; other results go to the
 * caller. For a roof face, FaceRidges loads and checks the record, YaneMemPointList joins its
 * ridges into an outline, and the area, containment and sum functions work from that outline.
 * Outlines are rebuilt on request, but a stored area changes only when YaneMemArea runs again.
 */
#include "model/extents.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/model_store.h"

namespace zel {

namespace {

bool AxisPos(int dir, int index, float& pos) {
    return JikuAxisPos(static_cast<int16_t>(dir), index, pos);
}

// The first axis at or beyond the coordinate; false when the search fails.
bool ExtentAxis(int dir, float c, int16_t& axis, float& span) {
    const int16_t e = JikuIntervalFind(c, static_cast<int16_t>(dir));
    if (e < 0) return false;
    // Index 0 succeeds without touching axis or span; PlanExtentCalc presets both to 0 and then
    // stores nothing.
    if (e == 0) return true;
    float pe, p0;
    // The distance past axis e is rounded to three decimals first: with the axis at 9.1, a
    // coordinate of 9.1002 stays on e, while 9.3 moves on to e + 1.
    if (!AxisPos(dir, e, pe)) return false;
    // The axis search stops at the last interval: beyond it take the next.
    const int16_t ext = RoundTo(c - pe, 3) > 0.0f ? static_cast<int16_t>(e + 1) : e;
    float px;
    // The span is measured from axis 0, not from the origin: axes at 0.5 and 9.5 give 9.0.
    if (!AxisPos(dir, ext, px) || !AxisPos(dir, 0, p0)) return false;
    axis = ext;
    span = px - p0;
    return true;
}

// Entry k (1..21) of a roof face's ridge list.
float RidgeEntry(const PolyRec& f, int k) {
    // The ridge numbers are packed as floats into the three corner arrays, seven to an array: k =
    // 8 reads y[0], k = 15 reads z[0] and k = 21 reads z[6].
    if (k <= 7) return f.x[static_cast<size_t>(k - 1)];
    if (k <= 14) return f.y[static_cast<size_t>(k - 8)];
    return f.z[static_cast<size_t>(k - 15)];
}

// The face record and its ridge count; false for an empty or deleted face
// or one listing fewer than three ridges.
bool FaceRidges(int level, int32_t face, PolyRec& f, int& n) {
    if (!PolyMemberGet(kind::kYanemem, level, face, f)) return false;
    // Written as a negated range so that a NaN in the first entry is refused too.
    if (!(f.x[0] > 0.0f && f.x[0] < 9999.0f)) return false;
    // A count from a file may be anything: compared before it is converted.
    n = f.p1 >= 21.0f ? 21 : f.p1 >= 0.0f ? static_cast<int>(f.p1) : 0;
    // By now n is at most 21, the last entry RidgeEntry can address, and a NaN count has become 0.
    return n >= 3;
}

}  // namespace

// The x direction is stored before y is tried, so a -1 caused by y leaves the new x extent in the
// model.
int16_t PlanExtentCalc(int16_t& axisX, int16_t& axisY) {
    float mx = 0, my = 0;
    auto take = [&](float x, float y) {
        mx = std::max(mx, x);
        my = std::max(my, y);
    };
    auto rect = [&](int32_t, const MemberRec& m) {
        take(m.x1, m.y1);
        take(m.x2, m.y2);
    };
    auto point = [&](int32_t, const MemberRec& m) { take(m.x1, m.y1); };
    auto poly = [&](int32_t, const PolyRec& p) {
        // A corner x of 0 ends the list, so the unused entries after it are not read.
        for (size_t k = 0; k < p.x.size() && p.x[k] != 0.0f; ++k) take(p.x[k], p.y[k]);
    };
    const int sc = gModel.StoreyCount;
    for (int l = 1; l <= sc; ++l) {
        EachUsedMember(kind::kEyuka, l, rect);
        EachUsedMember(kind::kColm, l, point);
        EachUsedPoly(kind::kEyuka3, l, poly);
    }
    for (int l = 2; l <= sc; ++l) {
        EachUsedMember(kind::kEbalc, l, rect);
        EachUsedMember(kind::kCgrd, l, rect);
        EachUsedPoly(kind::kEbalc3, l, poly);
    }
    // Roof members reach one level above the top storey: with two storeys the three loops cover
    // levels 1 to 2, level 2, and levels 2 to 3.
    for (int l = 2; l <= sc + 1; ++l) {
        EachUsedMember(kind::kEyane, l, rect);
        EachUsedPoly(kind::kEyane3, l, poly);
    }
    // A maximum still at 0 means nothing was found beyond the origin, and the model keeps its
    // former extent.
    if (mx > 0.0f) {
        int16_t axis = 0;
        float span = 0;
        if (!ExtentAxis(0, mx, axis, span)) return -1;
        if (axis > 0) {
            gModel.ExtentAxisX = axis;
            gModel.ExtentSpanX = span;
            if (axisX != -1) axisX = axis;
        }
    }
    if (my > 0.0f) {
        int16_t axis = 0;
        float span = 0;
        if (!ExtentAxis(1, my, axis, span)) return -1;
        if (axis > 0) {
            gModel.ExtentAxisY = axis;
            gModel.ExtentSpanY = span;
            if (axisY != -1) axisY = axis;
        }
    }
    return 0;
}

void EwallExtent(EwallExtentTable& t) {
    for (auto& dir : t)
        for (auto& mm : dir) mm.fill(0.0f);
    // Clamping keeps the bit within a positive int16_t: zone 3 gives 8, and zone 14 or above gives
    // 16384.
    const int16_t bit = static_cast<int16_t>(1 << std::clamp<int>(gModel.CurrentZone, 0, 14));
    // The table has slots for storeys up to 3, so higher ones are left out; slot 0 is not used.
    for (int s = std::max<int>(gModel.FirstWoodStorey, 1);
         s <= std::min<int>(gModel.StoreyCount, 3); ++s) {
        float& minX = t[0][0][static_cast<size_t>(s)];
        float& maxX = t[0][1][static_cast<size_t>(s)];
        float& minY = t[1][0][static_cast<size_t>(s)];
        float& maxY = t[1][1][static_cast<size_t>(s)];
        // A visited storey without matching walls keeps minimum 9999 and maximum 0, whereas a
        // storey the loop skips holds 0 in both.
        minX = minY = 9999.0f;
        maxX = maxY = 0.0f;
        auto wall = [&](int32_t, const MemberRec& w) {
            if (gModel.ZoneCalcOn != 0 && (w.zone & bit) != bit) return;
            // Minima are fed from end 1 and maxima from end 2, so the bounds count on walls stored
            // with the smaller coordinates at end 1.
            minX = std::min(minX, w.x1);
            maxX = std::max(maxX, w.x2);
            minY = std::min(minY, w.y1);
            maxY = std::max(maxY, w.y2);
        };
        EachUsedMember(kind::kEwall, s, wall);
        EachUsedMember(kind::kPEwall, s, wall);
    }
}

float YaneHeightCalc() {
    float top = 0;
    EachUsedMember(kind::kMune, gModel.StoreyCount + 1, [&](int32_t, const MemberRec& r) {
        // A ridge with p1 = 1.2, p2 = 1.8 and p3 = -0.3 takes 1.8 as its higher end and makes top
        // 2.1.
        const float h = RoundTo(r.p2 - r.p1, 3) > 0.0f ? r.p2 : r.p1;
        if (h <= top) return;
        top = h;
        if (r.p3 < 0.0f) top -= r.p3;
    });
    // Only heights above 0 are ever taken into top, so an exact 0 means no ridge counted.
    if (top == 0.0f) return TopWallRise();
    return RoundTo(top, 3);
}

float TopWallRise() {
    const int16_t s = gModel.StoreyCount;
    float high = 0;
    EachUsedMember(kind::kWall, s, [&](int32_t, const MemberRec& w) {
        high = std::max(high, std::max(w.p2, w.p3));
    });
    // The height falls back to 0 when the list has no entry for this storey. With walls up to 3.05
    // and a height of 2.9 the rise is 0.15.
    const float h = s >= 0 && s < static_cast<int16_t>(gModel.StoreyHeights.size())
                        ? gModel.StoreyHeights[static_cast<size_t>(s)]
                        : 0.0f;
    // Walls below the storey height rise by nothing.
    return high > 0.0f ? std::max(0.0f, RoundTo(high - h, 3)) : 0.0f;
}

int32_t YaneMemCount() {
    const PolyArray& a = gMembers.polys[kind::kYanemem];
    int32_t n = 0;
    for (int lv = 2; lv <= gModel.StoreyCount + 1; ++lv) {
        if (!a.HasLevel(lv)) continue;
        const PolyRec* r = a.LevelData(lv);
        // An empty slot ends the scan but a deleted one is just passed over: used, deleted, used,
        // empty counts 2.
        for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(r[i].x[0]); ++i)
            if (!IsDeletedSlot(r[i].x[0])) ++n;
    }
    return n;
}

std::string YaneMemText(int level, int32_t face) {
    PolyRec f;
    int n = 0;
    if (!FaceRidges(level, face, f, n)) return "";
    std::string s;
    for (int k = 1; k <= n; ++k) {
        if (k > 1) s += ",";
        s += ShortestText(RidgeEntry(f, k));
    }
    return s;
}

int16_t YaneMemPointList(int level, int32_t face, PointList& out) {
    // Cleared before the checks, so a caller that gets 0 also holds an empty list.
    out = PointList(0);
    PolyRec f;
    int n = 0;
    if (!FaceRidges(level, face, f, n)) return 0;
    std::vector<MemberRec> r(static_cast<size_t>(n));
    for (int k = 1; k <= n; ++k) {
        const float e = RidgeEntry(f, k);
        MemberRec& m = r[static_cast<size_t>(k - 1)];
        // The range test comes before the cast, because converting a NaN or a float too large for
        // int32_t is undefined.
        if (!(e >= 1.0f && e <= 1.0e9f) ||
            MemberGet(kind::kMune, level, static_cast<int32_t>(e), m) != 1 || !IsUsedSlot(m.x1))
            return 0;  // a listed ridge is missing: no outline rather than a wrong one
    }
    auto same = [](float ax, float ay, float bx, float by) {
        return SamePointAt(ax, ay, bx, by, 3);
    };
    std::vector<Point> pts;
    // The outline must leave ridge 1 by the end it shares with ridge 2. For (0,0)-(4,0) followed
    // by (0,0)-(0,3), the ends are swapped and the points run (4,0), (0,0), (0,3).
    Point p0{r[0].x1, r[0].y1}, p1{r[0].x2, r[0].y2};
    const MemberRec& r2 = r[1];
    if (!same(r2.x1, r2.y1, p1.x, p1.y) && !same(r2.x2, r2.y2, p1.x, p1.y)) std::swap(p0, p1);
    pts.push_back(p0);
    pts.push_back(p1);
    // Ridge 1 gave two points and each later ridge adds one, so n ridges yield n + 1 points; on a
    // closed face the last repeats the first.
    for (int i = 2; i <= n; ++i) {
        const MemberRec& m = r[static_cast<size_t>(i - 1)];
        const Point prev = pts.back();
        // This relies on the ridges being listed in order round the face: the end that meets the
        // previous point is dropped and the other one added.
        if (same(m.x1, m.y1, prev.x, prev.y))
            pts.push_back({m.x2, m.y2});
        else
            pts.push_back({m.x1, m.y1});
    }
    out.pts = std::move(pts);
    return static_cast<int16_t>(out.Count());
}

float YaneMemArea(int level, int32_t face) {
    PointList pl;
    if (YaneMemPointList(level, face, pl) < 3) return 0.0f;
    float cx = 0, cy = 0, perimeter = 0;
    const float a = PolygonAreaCentroid(pl, cx, cy, perimeter);
    PolyRec f;
    // The record is read again because the outline function keeps its own copy; writing it back
    // changes just the area and centroid.
    PolyMemberGet(kind::kYanemem, level, face, f);
    if (a != 0.0f) {
        f.area = std::fabs(a);
        f.gx = cx;
        f.gy = cy;
    } else {
        f.area = f.gx = f.gy = 0.0f;
    }
    PolyMemberSet(kind::kYanemem, level, face, f);
    return f.area;
}

int16_t YaneMemInside(int level, int32_t face) {
    PointList mine;
    if (YaneMemPointList(level, face, mine) == 0) return 0;
    int16_t inside = 0;
    EachUsedPoly(kind::kYanemem, level, [&](int32_t j, const PolyRec&) {
        // The walk cannot be stopped early, so after a hit the remaining faces return at once.
        if (inside || j == face) return;
        PointList other;
        if (YaneMemPointList(level, j, other) < 3) return;
        if (PointsInPolygon(other, mine) == 1) inside = 1;
    });
    return inside;
}

float YaneMemAreaSum(int level) {
    float sum = 0;
    std::vector<int32_t> faces;
    // Face numbers are collected first, so that YaneMemArea does not rewrite records while they
    // are being walked.
    EachUsedPoly(kind::kYanemem, level, [&](int32_t j, const PolyRec&) { faces.push_back(j); });
    for (int32_t j : faces) {
        const float a = YaneMemArea(level, j);
        // A face of 20 with one of 4 inside it sums to 16.
        sum += YaneMemInside(level, j) ? -a : a;
    }
    return sum;
}

// ---- Polygon strips -------------------------------------------------------

int16_t PolyStripCut(int16_t mode, const PolyRec& poly, const SegmentRec& seg, SegmentRec& chord1,
                     SegmentRec& chord2) {
    SegmentRec line1, line2;
    // Going up the line at x1 the strip lies to the right, but going along y1 towards x2 it lies
    // to the left, so the kept sides swap with the mode.
    int16_t side1 = 2, side2 = 1;
    if (mode == 1) {
        line1 = {seg.x1, seg.y1, seg.x1, seg.y2};
        line2 = {seg.x2, seg.y1, seg.x2, seg.y2};
    } else if (mode == 2) {
        line1 = {seg.x1, seg.y1, seg.x2, seg.y1};
        line2 = {seg.x1, seg.y2, seg.x2, seg.y2};
        side1 = 1;
        side2 = 2;
    } else {
        return 0;
    }
    const PolyRec strip = PolyMemberCut(PolyMemberCut(poly, line1, side1), line2, side2);
    float cx = 0, cy = 0;
    // A strip whose area rounds to 0 at three decimals ends here with both chords untouched.
    if (ZeroAt(PolyMemberCentroid(strip, cx, cy), 3)) return 0;
    PointList pl;
    if (PolyPointsGet(strip, pl) <= 2) return 0;
    int16_t result = 0;
    std::vector<CrossPoint> cross;
    // A chord needs two crossings, and the first two are used. chord1 is written only when the
    // result includes 1, chord2 only when it includes 2; both together give 3.
    if (PolygonLineCross(pl, line1.x1, line1.y1, line1.x2, line1.y2, cross) >= 2) {
        chord1 = {cross[0].x, cross[0].y, cross[1].x, cross[1].y};
        result = static_cast<int16_t>(result + 1);
    }
    if (PolygonLineCross(pl, line2.x1, line2.y1, line2.x2, line2.y2, cross) >= 2) {
        chord2 = {cross[0].x, cross[0].y, cross[1].x, cross[1].y};
        result = static_cast<int16_t>(result + 2);
    }
    return result;
}

}  // namespace zel
