/*
 * Measures how much of a level's floor diaphragm one or two parallel cut lines pass through, and
 * its average value. RectMeet and PolyMeet turn each rectangle or polygon into a Meet, telling
 * which line it meets and over what span; these spans become the items of line A (lower position)
 * and line B. Openings go through the same two functions and then shorten the items, so the items
 * must all be collected before the first opening is handled. Sums over each line then give covered
 * length, average and width. KaidanInYukaGousei is a separate lookup of a stairwell within one
 * member.
 */
#include "loads/floor_rigidity.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "model/cadfunc.h"
#include "model/extents.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "model/wooddata.h"
#include "model/zoning.h"

namespace zel {

namespace {

constexpr float kLineFar = 100.0f;  // lines run from 0 to 100 m

// One diaphragm member met by a line: its value, its length along the line
// and where that length lies.
struct Item {
    float value = 0;
    // Openings are taken off this value in place, while `from` and `to` keep the original span, so
    // the two can differ once openings are handled.
    double length = 0;
    float from = 0, to = 0;
    // Decides how an opening is deducted: its whole span for a polygon, only the overlap for a
    // rectangle.
    bool polygon = false;
};

// What a member or opening meets of the two lines a <= b.
struct Meet {
    bool a = false, b = false;
    float fromA = 0, toA = 0, fromB = 0, toB = 0;  // where along each line
};

// Coordinate across the lines and along them for the direction.
float Across(int16_t d, float x, float y) { return d == 1 ? x : y; }
float Along(int16_t d, float x, float y) { return d == 1 ? y : x; }

SegmentRec LineAt(int16_t d, float p) {
    return d == 1 ? SegmentRec{p, 0, p, kLineFar} : SegmentRec{0, p, kLineFar, p};
}

// Positions are compared at three decimals, so 2.0004 and 2.0 count as equal and float noise at a
// shared edge does not change which line a member meets.
bool LE(float u, float v) { return RoundTo(u - v, 3) <= 0.0f; }
bool LT(float u, float v) { return RoundTo(u - v, 3) < 0.0f; }

// With two separate lines, a member meets just one of them only if it also reaches into the strip
// between. For lines at 2 and 4, a member from 1 to 3 meets the lower line, one from 1 to 5 meets
// both, and one from 1 to 2 or from 2.5 to 3.5 meets neither. With a == b only the first test can
// succeed: both flags are set together, and a member whose edge touches the line counts.
Meet RectMeet(int16_t d, const MemberRec& m, float a, float b) {
    Meet r;
    const float s = std::min(Across(d, m.x1, m.y1), Across(d, m.x2, m.y2));
    const float t = std::max(Across(d, m.x1, m.y1), Across(d, m.x2, m.y2));
    const float lo = std::min(Along(d, m.x1, m.y1), Along(d, m.x2, m.y2));
    const float hi = std::max(Along(d, m.x1, m.y1), Along(d, m.x2, m.y2));
    if (LE(s, a) && LE(b, t)) {
        r.a = r.b = true;
    } else if (LE(s, a) && LT(a, t) && LT(t, b)) {
        r.a = true;
    } else if (LT(a, s) && LT(s, b) && LE(b, t)) {
        r.b = true;
    }
    // Filled even when no flag is set, so a caller must look at the flag before it uses a span.
    r.fromA = r.fromB = lo;
    r.toA = r.toB = hi;
    return r;
}

// The chord of a polygon on a line, as a span along it; false for none.
bool Chord(int16_t d, const PolyRec& p, const SegmentRec& line, float& from, float& to) {
    PointList pl;
    if (PolyPointsGet(p, pl) <= 2) return false;
    // The ring is closed by repeating its first point unless it ends there already, so the edge
    // from the last point back to the first is tested for crossings too.
    if (!SamePointAt(pl[pl.Upper()].x, pl[pl.Upper()].y, pl[pl.first].x, pl[pl.first].y, 3))
        pl.pts.push_back(pl[pl.first]);
    std::vector<CrossPoint> cross;
    if (PolygonLineCross(pl, line.x1, line.y1, line.x2, line.y2, cross) < 2) return false;
    // The chord runs between the first two crossings listed; if both lie at one position along the
    // line, there is no chord.
    const float u = Along(d, cross[0].x, cross[0].y), v = Along(d, cross[1].x, cross[1].y);
    from = std::min(u, v);
    to = std::max(u, v);
    return to - from > 0.0f;
}

Meet PolyMeet(int16_t d, const PolyRec& p, float a, float b) {
    Meet r;
    if (a == b) {
        // One line: the polygon meets it where it crosses it.
        r.a = r.b = Chord(d, p, LineAt(d, a), r.fromA, r.toA);
        r.fromB = r.fromA;
        r.toB = r.toA;
        return r;
    }
    // Opposite corners of the strip between the lines. In the result, bit 1 marks a cut on line a,
    // held in c1, and bit 2 one on line b, held in c2.
    const SegmentRec span = d == 1 ? SegmentRec{a, 0, b, kLineFar} : SegmentRec{0, a, kLineFar, b};
    SegmentRec c1, c2;
    const int16_t found = PolyStripCut(d, p, span, c1, c2);
    if (found & 1) {
        r.a = true;
        r.fromA = std::min(Along(d, c1.x1, c1.y1), Along(d, c1.x2, c1.y2));
        r.toA = std::max(Along(d, c1.x1, c1.y1), Along(d, c1.x2, c1.y2));
    }
    if (found & 2) {
        r.b = true;
        r.fromB = std::min(Along(d, c2.x1, c2.y1), Along(d, c2.x2, c2.y2));
        r.toB = std::max(Along(d, c2.x1, c2.y1), Along(d, c2.x2, c2.y2));
    }
    return r;
}

// Lengths along a line as the plan holds its positions (PlanSpan).
double Span(float from, float to) { return PlanSpan(from, to); }

// Spans 0 to 3 and 2 to 5 overlap from 2 to 3. A negative result is raised to 0, so an opening
// clear of an item cannot lengthen it.
double Overlap(float f1, float t1, float f2, float t2) {
    return std::max(0.0, Span(std::max(f1, f2), std::min(t1, t2)));
}

}  // namespace

double YukaGouseiLineValue(int16_t level, int16_t d, float p1, float p2, float& average,
                           double& width, int16_t& count1, int16_t& count2,
                           std::vector<float>& values1, std::vector<float>& lengths1,
                           std::vector<float>& values2, std::vector<float>& lengths2) {
    const bool lists = count1 != 0;
    // Rounding makes nearly equal positions exactly equal, which the a == b test in PolyMeet
    // relies on to choose the single-line path.
    const float r1 = RoundTo(p1, 4), r2 = RoundTo(p2, 4);
    const float a = std::min(r1, r2), b = std::max(r1, r2);
    std::vector<Item> lineA, lineB;
    // Shared by both lines, so the width later runs from the first start to the last end found on
    // either.
    float lowest = 9999.0f, highest = 0.0f;
    auto take = [&](const Meet& m, float value, bool polygon) {
        if (m.a) {
            lineA.push_back({value, Span(m.fromA, m.toA), m.fromA, m.toA, polygon});
            lowest = std::min(lowest, m.fromA);
            highest = std::max(highest, m.toA);
        }
        if (m.b) {
            lineB.push_back({value, Span(m.fromB, m.toB), m.fromB, m.toB, polygon});
            lowest = std::min(lowest, m.fromB);
            highest = std::max(highest, m.toB);
        }
    };
    EachUsedMember(kind::kYukaGousei, level,
                   [&](int32_t, const MemberRec& m) { take(RectMeet(d, m, a, b), m.p1, false); });
    EachUsedPoly(kind::kGousei3, level,
                 [&](int32_t, const PolyRec& p) { take(PolyMeet(d, p, a, b), p.p1, true); });

    // Openings take their length off the items of the lines they meet.
    double openA = 0, openB = 0;
    auto deduct = [](std::vector<Item>& items, float from, float to, double& total) {
        for (Item& it : items) {
            // An opening from 3 to 5 takes 1 m off a rectangle item lying from 0 to 4, but its
            // full 2 m off a polygon item. The total grows once for each item shortened.
            const double dd = it.polygon ? Span(from, to) : Overlap(it.from, it.to, from, to);
            if (dd <= 0) continue;
            it.length -= dd;
            total += dd;
        }
    };
    auto opening = [&](const Meet& m) {
        if (m.a) deduct(lineA, m.fromA, m.toA, openA);
        if (m.b) deduct(lineB, m.fromB, m.toB, openB);
    };
    if (level >= 2) {
        EachUsedMember(kind::kKaidan, level,
                       [&](int32_t, const MemberRec& m) { opening(RectMeet(d, m, a, b)); });
        EachUsedPoly(kind::kKaidan3, level,
                     [&](int32_t, const PolyRec& p) { opening(PolyMeet(d, p, a, b)); });
    }
    if (level <= gModel.StoreyCount)
        EachUsedMember(kind::kEv, level,
                       [&](int32_t, const MemberRec& m) { opening(RectMeet(d, m, a, b)); });

    auto sums = [](const std::vector<Item>& items, double& length, float& value) {
        length = 0;
        double weighted = 0;
        for (const Item& it : items) {
            length += it.length;
            weighted += it.value * it.length;
        }
        // Items of 4 m at 0.5 and 2 m at 2.0 give (2 + 4) / 6 = 1.0. A zero length skips the
        // division, and an empty line gives 0.
        value = static_cast<float>(length != 0 ? weighted / length : weighted);
    };
    double la = 0, lb = 0;
    float va = 0, vb = 0;
    sums(lineA, la, va);
    sums(lineB, lb, vb);
    // The upper line's length is used only when it is positive and the smaller one: 6 and 4 give
    // 4, but 6 and 0 give 6. The average is picked by the same rule from the two values, so it may
    // come from the other line.
    const double covered = RoundHalfEven(lb, 3) > 0 && RoundHalfEven(la - lb, 3) > 0 ? lb : la;
    average = RoundTo(vb, 3) > 0.0f && RoundTo(va - vb, 3) > 0.0f ? vb : va;
    // Gaps between items stay in the width; only the larger of the two lines' opening totals is
    // taken off.
    width = Span(lowest, highest) - std::max(openA, openB);

    count2 = 0;
    if (lists) {
        auto fill = [](const std::vector<Item>& items, std::vector<float>& values,
                       std::vector<float>& lengths) {
            // Slot 0 is a filler, so two items give vectors of size 3 with the data at 1 and 2.
            // The lengths are those left after the openings.
            values.assign(1, 0.0f);
            lengths.assign(1, 0.0f);
            for (const Item& it : items) {
                values.push_back(it.value);
                lengths.push_back(static_cast<float>(it.length));
            }
        };
        if (!lineA.empty()) {
            fill(lineA, values1, lengths1);
            count1 = static_cast<int16_t>(lineA.size());
        }
        if (!lineB.empty()) {
            fill(lineB, values2, lengths2);
            count2 = static_cast<int16_t>(lineB.size());
        }
    }
    return covered;
}

double YukaGouseiLineValue(int16_t level, int16_t direction, float p1, float p2, float& average,
                           double& width) {
    // A zero c1 on entry keeps the item lists from being filled.
    int16_t c1 = 0, c2 = 0;
    std::vector<float> v1, l1, v2, l2;
    return YukaGouseiLineValue(level, direction, p1, p2, average, width, c1, c2, v1, l1, v2, l2);
}

int32_t KaidanInYukaGousei(int16_t level, int32_t n) {
    if (level <= 1) return 0;
    MemberRec g;
    if (MemberGet(kind::kYukaGousei, level, n, g) == 0) return 0;
    int32_t found = 0;
    EachUsedMember(kind::kKaidan, level, [&](int32_t i, const MemberRec& k) {
        if (found != 0 || !InCurrentZone(k.zone)) return;
        // The stairwell is shrunk by 2 mm on each side before its two opposite corners are tested,
        // so one that shares an edge with the member still counts as inside.
        const float x0 = std::min(k.x1, k.x2) + 0.002f, x1 = std::max(k.x1, k.x2) - 0.002f;
        const float y0 = std::min(k.y1, k.y2) + 0.002f, y1 = std::max(k.y1, k.y2) - 0.002f;
        if (PointInMemberRect(g, x0, y0) == 0 && PointInMemberRect(g, x1, y1) == 0) found = i;
    });
    return found;
}

}  // namespace zel
