/*
 * Turns plan coordinates into axis numbers and back by finding the axis interval a point lies in
 * and measuring its share of that interval, and builds labels, snapping and record transforms on
 * those two steps. The lookups read the axis positions in gModel.Axes together with XYBase,
 * AxisOrigin, ZuOff and AxisSnap, so the table has to be set up first; without it they fall back
 * to 0, an empty text or plain rounding. The record routines pass vertices and end points one
 * direction at a time through the same single-coordinate functions. To carry members over to a
 * changed table, convert them to axis coordinates before the change and to absolute ones after it.
 */
#include "model/axis_coord.h"

#include <array>
#include <cmath>
#include <optional>

#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "model/wooddata.h"

namespace zel {

namespace {

// The simple fractions of an interval, in the order they are tried.
constexpr std::array<float, 15> kFractions = {
    1.0f / 12, 1.0f / 8, 1.0f / 6, 1.0f / 4, 1.0f / 3, 3.0f / 8, 5.0f / 12, 1.0f / 2,
    7.0f / 12, 5.0f / 8, 2.0f / 3, 3.0f / 4, 5.0f / 6, 7.0f / 8, 11.0f / 12};

// Guards the indexing of the per-direction arrays, which have two entries; callers test it before
// they use d as an index.
bool Direction(int16_t d) { return d == 0 || d == 1; }

// Position of an axis; nullopt outside the table.
std::optional<float> Axis(int16_t d, int index) {
    float p = 0;
    if (!JikuAxisPos(d, index, p)) return std::nullopt;
    return p;
}

float R4(float v) { return RoundTo(v, 4); }

// The axis coordinate (not rounded) of an absolute coordinate; nullopt out
// of range.
std::optional<float> AxisNumber(int16_t d, float p) {
    // An axis number is the index before the interval plus XYBase plus the fraction. With XYBase 1
    // and axes 2 and 3 at 3.64 and 4.55, p = 4.095 gives g = 3 and f = 0.5, so 3 + 1 - 1 + 0.5 =
    // 3.5. A point on axis 3 also gets g = 3, but with f = 1, hence 4.
    if (!Direction(d) || p <= 0.0f) return std::nullopt;
    const int last = gModel.Axes.Last();
    const std::optional<float> end = Axis(d, last);
    if (last < 1 || !end || p > *end) return std::nullopt;
    const int16_t g = JikuIntervalFind(p, d);
    const std::optional<float> lo = Axis(d, g - 1), hi = Axis(d, g);
    if (!lo || !hi) return std::nullopt;
    // The difference of two singles carries noise in its last digits; rounding it gives the
    // fraction a clean width to divide by.
    const float w = R4(*hi - *lo);
    const float f = JikuFractionSnap(p - *lo, w);
    return static_cast<float>(g + gModel.XYBase - 1) + f;
}

// One coordinate of a transform in direction d; a and b are the move or the
// shift positions of the two directions.
float Transform(int16_t d, float v, float ab, CoordTransform mode, float shift) {
    switch (mode) {
        case CoordTransform::kMove:
            return v + ab;
        case CoordTransform::kToAxis:
            return JikuPosition(d, v);
        case CoordTransform::kToAbsolute: {
            // The axis coordinate comes back rounded to four decimals, so a third arrives as
            // 0.3333. The split and the coarse snap restore the exact third before it is applied
            // to the new interval width.
            const float n = static_cast<float>(VQmyLib::RoundX(v, 4));
            const float whole = static_cast<float>(Int(n));
            return JikuToAbs(d, whole + MoveFractionSnap(n - whole));
        }
        case CoordTransform::kShift:
            // A shift position of 0 means that this direction is not shifted. With ab = 3.64 and
            // shift 0.91, 3.64 becomes 4.55 while 3.60 stays; rounding the difference keeps a
            // point on the line from being missed through float noise.
            return ab != 0.0f && R4(v - ab) >= 0.0f ? v + shift : v;
    }
    return v;
}

template <typename F>
void EachLevel(int level, int lo, int hi, F f) {
    for (int lv = lo; lv <= hi; ++lv)
        if (level == 0 || level == lv) f(lv);
}

// Compares exactly, so a coordinate that was merely rounded in its last digits counts as moved
// too.
bool SameCoords(const MemberRec& a, const MemberRec& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}
bool SameCoords(const PolyRec& a, const PolyRec& b) { return a.x == b.x && a.y == b.y; }

// Snaps the records of the chosen levels up to the first empty one; true
// when a coordinate moved.
template <typename T, typename Empty, typename Snap>
bool GosaSnapArray(LevelArray<T>& a, int16_t level, Empty empty, Snap snap) {
    // Snapping changes coordinates only, so comparing them before and after is enough to detect a
    // change. Records are packed from the start of a level, which is why the first empty slot ends
    // the scan.
    bool changed = false;
    EachLevel(level, a.LevelLo(), a.LevelHi(), [&](int lv) {
        T* r = a.LevelData(lv);
        for (int32_t i = 0; i < a.Capacity() && !empty(r[i]); ++i) {
            const T before = r[i];
            snap(r[i]);
            changed = changed || !SameCoords(before, r[i]);
        }
    });
    return changed;
}

// The array goes back only when a coordinate moved, so that a correction
// with nothing to do leaves the project unchanged.
void GosaSnapKind(int kind, int16_t level) {
    MemberArray a;
    if (MemberArrayGet(kind, a, 0) <= 0) return;
    if (GosaSnapArray(
            a, level, [](const MemberRec& r) { return IsEmptySlot(r.x1); },
            [kind](MemberRec& r) { GosaSnapMember(kind, r); }))
        MemberArraySet(kind, a);
}

void GosaSnapPolyKind(int kind, int16_t level) {
    PolyArray a;
    if (PolyArrayGet(kind, a, 0) <= 0) return;
    if (GosaSnapArray(
            a, level, [](const PolyRec& p) { return IsEmptySlot(p.x[0]); },
            [](PolyRec& p) { GosaSnapPoly(p); }))
        PolyArraySet(kind, a);
}

}  // namespace

bool IsPointMemberKind(int kind) {
    return kind == kind::kColm || kind == kind::kTuka || kind == kind::kRcColm ||
           kind == kind::kTempPoint;
}

// The table also holds axes before axis 0, so the index is offset by kFirst and may be negative.
// On failure pos keeps its old value, and callers must look at the result first.
bool JikuAxisPos(int16_t direction, int index, float& pos) {
    if (!Direction(direction)) return false;
    const std::vector<float>& v = gModel.Axes.pos[static_cast<size_t>(direction)];
    const int i = index - JikuTable::kFirst;
    if (i < 0 || i >= static_cast<int>(v.size())) return false;
    pos = v[static_cast<size_t>(i)];
    return true;
}

int16_t JikuIntervalFind(float p, int16_t direction) {
    if (!Direction(direction)) return 0;
    const std::vector<float>& v = gModel.Axes.pos[static_cast<size_t>(direction)];
    const int n = gModel.Axes.Last();
    // The halving below indexes the positions without bounds checks, so the table must hold
    // exactly the axes from kFirst to n. A table that does not gets 0, the same answer as a point
    // before axis 0.
    if (n < 1 || static_cast<int>(v.size()) != n - JikuTable::kFirst + 1) return 0;
    auto pos = [&](int i) { return v[static_cast<size_t>(i - JikuTable::kFirst)]; };
    // Comparisons are made to the millimetre, so a point 0.4 mm past an axis still counts as lying
    // on it.
    if (RoundTo(p - pos(0), 3) <= 0.0f) return 0;
    if (RoundTo(p - pos(n), 3) >= 0.0f) return static_cast<int16_t>(n - 1);
    int low = 0, high = n;
    // Halves the range and tests one interval next to c in each step. With axes 0 to 4 at 2, 3, 4,
    // 5, 6 and p = 4.5, the first step takes c = 2 and tests 3 to 4 in vain; the second has high =
    // 3, tests 4 to 5 and returns 3. The step count bounds the loop even if the positions are not
    // ascending.
    for (int step = 0; step < 21; ++step) {
        const int mid = (low + high) / 2;
        int c;
        if (RoundTo(pos(mid) - p, 3) > 0.0f) {
            high = mid;
            c = low;
        } else {
            c = mid;
        }
        const bool upper = high - c == 1;
        const float o = upper ? pos(c) : pos(c - 1);
        const float u = upper ? pos(c + 1) : pos(c);
        const float below = RoundTo(o - p, 3);
        // A point exactly on axis c belongs to the interval that ends there, so it returns c; a
        // point beyond it returns c + 1. With the positions above, p = 4 gives 2.
        if (below <= 0.0f && u > p) return static_cast<int16_t>(below < 0.0f ? c + 1 : c);
        low = c;
    }
    return 0;
}

float JikuFractionSnap(float d, float w) {
    // Written as a negated comparison so that a NaN width is turned away along with zero and
    // negative ones.
    if (!(w > 0.0f)) return 0.0f;
    const float f = d / w;
    if (f < 0.01f) return 0.0f;
    if (f > 0.99f) return 1.0f;
    // Neighbouring fractions are at least 1/24 apart, more than the 0.02 width of a window, so at
    // most one can fit. A closer fraction added to the list would make the order matter.
    for (float q : kFractions)
        if (q - 0.01f < f && f < q + 0.01f) return q;
    return f;
}

float JikuPosition(int16_t direction, float p) {
    const std::optional<float> n = AxisNumber(direction, p);
    return n ? R4(*n) : 0.0f;
}

std::string JikuPositionText(int16_t direction, float p) {
    const std::optional<float> n = AxisNumber(direction, p);
    if (!n) return "";
    const double whole = Int(*n);
    // The exact comparison works because the fraction has already been snapped to 0 or 1 near an
    // axis.
    if (static_cast<double>(*n) == whole) return ShortestText(*n);
    return ShortestTextD(whole) + "'";
}

float JikuToAbs(int16_t direction, float n) {
    // Rounding first lets 3.9996 count as axis 4 rather than as a point at the end of interval 3.
    const double a = Int(RoundTo(n, 3));
    // Keeps the cast to int within range; the negated form rejects NaN as well.
    if (!(std::fabs(a) < 1e6)) return 0.0f;
    const int index = static_cast<int>(a) - gModel.XYBase;
    const std::optional<float> base = Axis(direction, index);
    if (!base) return 0.0f;
    float r = *base;
    // Between axes the next one is needed for the interval width, so a fraction after the last
    // axis gives 0. With XYBase 1 and axes 2 and 3 at 3.64 and 4.55, n = 3.5 gives 3.64 + 0.91 *
    // 0.5 = 4.095.
    if (std::fabs(n - a) > 0.001) {
        const std::optional<float> next = Axis(direction, index + 1);
        if (!next) return 0.0f;
        r = *base + R4(*next - *base) * static_cast<float>(n - a);
    }
    return GosaSnap(direction, r);
}

std::string JikuName(int16_t direction, float p) {
    const float n = JikuPosition(direction, p);
    if (n < 0.0f) return "";
    const double whole = Int(n);
    std::string s = (direction == 0 ? "X" : "Y") + ShortestTextD(whole);
    if (std::fabs(n - whole) > 0.001) s += "'";
    return s;
}

float ScreenCoord(int16_t direction, float p) {
    const size_t d = direction == 1 ? 1 : 0;
    return R4(p - gModel.AxisOrigin[d] + gModel.ZuOff[d]);
}

double FromAxisZero(int16_t direction, float p) {
    return PlanSpan(gModel.AxisOrigin[direction == 1 ? 1 : 0], p);
}

// Undoes ScreenCoord with the signs reversed; both must change together, or a position typed in
// would not be stored where it is shown.
float StoredCoord(int16_t direction, float shown) {
    const size_t d = direction == 1 ? 1 : 0;
    return R4(shown + gModel.AxisOrigin[d] - gModel.ZuOff[d]);
}

void JikuCoordConvert(int16_t mode, float& x1, float& y1, float& x2, float& y2) {
    // The pointers alternate x and y, so the index modulo 2 is the direction.
    std::array<float*, 4> v{&x1, &y1, &x2, &y2};
    for (size_t i = 0; i < v.size(); ++i) {
        const int16_t d = static_cast<int16_t>(i % 2);
        float& c = *v[i];
        if (mode == 0)
            c = JikuPosition(d, c);
        else if (mode == 2)
            c = ScreenCoord(d, c);
        else if (mode == -2)
            c = StoredCoord(d, c);
        else
            c = R4(c);
    }
}

bool JikuFractionCoord(float& x1, float& y1, float& x2, float& y2) {
    std::array<float*, 4> v{&x1, &y1, &x2, &y2};
    std::array<float, 4> axis{};
    bool relative = false;
    // Only reads the coordinates: the caller's values must stay absolute until all four are
    // judged, since one that does not fit turns all of them into screen coordinates.
    for (size_t i = 0; i < v.size() && !relative; ++i) {
        const float n = JikuPosition(static_cast<int16_t>(i % 2), *v[i]);
        const float f = n - static_cast<float>(Int(n));
        // A coordinate outside the table has position 0 and so passes here as a whole axis number.
        bool simple = RoundTo(f, 4) == 0.0f;
        for (int k = 2; k <= 5 && !simple; ++k) {
            // A third of an interval is 0.3333 at four decimals: three of it
            // count as a whole at three.
            const float times = static_cast<float>(k) * f;
            // Only unit fractions reach 1 when multiplied by 2 to 5: 0.25 * 4 fits, while 0.75
            // gives 1.5, 2.25, 3 and 3.75 and makes the segment relative.
            simple = RoundTo(times, 4) == 1.0f || (k == 3 && RoundTo(times, 3) == 1.0f);
        }
        if (simple)
            axis[i] = RoundTo(n, 3);
        else
            relative = true;
    }
    for (size_t i = 0; i < v.size(); ++i)
        *v[i] = relative ? ScreenCoord(static_cast<int16_t>(i % 2), *v[i])
                         : static_cast<float>(VQmyLib::RoundX(axis[i], 4));
    return relative;
}

std::string JikuLineName(float x1, float y1, float x2, float y2) {
    std::array<float, 4> c{x1, y1, x2, y2};
    // The naming aid overwrites what it is given, so it works on this copy, and c keeps the
    // absolute coordinates for measuring the distances.
    std::array<float, 4> a = c;
    std::array<std::string, 4> t;
    if (JikuFractionCoord(a[0], a[1], a[2], a[3])) {
        for (size_t i = 0; i < c.size(); ++i) {
            const int16_t d = static_cast<int16_t>(i % 2);
            const double n = Int(JikuPosition(d, c[i]));
            t[i] = FormatNumber(n, "0.00");
            float at = 0;
            if (!JikuAxisPos(d, static_cast<int>(n) - gModel.XYBase, at)) continue;
            const float r = RoundTo(c[i] - at, 3);
            if (r > 0.0f) t[i] += " + " + FormatNumber(r, "0.000");
        }
        return " [ ( X" + t[0] + "  Y" + t[1] + ") -- ( X" + t[2] + "  Y" + t[3] + ") ]";
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const float two = RoundTo(a[i], 2);
        t[i] = ShortestText(two != a[i] ? two : a[i]);
    }
    return " [ ( X" + t[0] + " - Y" + t[1] + ") -- ( X" + t[2] + " - Y" + t[3] + ") ]";
}

float GosaSnap(int16_t direction, float v) {
    // The direction is tested before the setting is indexed; an unknown direction counts as snap
    // off and is only rounded.
    return GosaSnapAs(direction, v,
                      Direction(direction) && gModel.AxisSnap[static_cast<size_t>(direction)] != 0);
}

float GosaSnapAs(int16_t direction, float v, bool snapOn) {
    if (v <= 0.0f) return 0.0f;
    const int last = gModel.Axes.Last();
    float first = 0, end = 0;
    if (!snapOn || !Direction(direction) || last < 1 ||
        !JikuAxisPos(direction, JikuTable::kFirst, first) || !JikuAxisPos(direction, last, end) ||
        v < first || v > end)
        return R4(v);
    int16_t g = JikuIntervalFind(v, direction);
    std::optional<float> lo = Axis(direction, g - 1), hi = Axis(direction, g);
    // The search gives the interval ending at axis 0 for anything before
    // it: a coordinate before that interval lies in an earlier one, and
    // measured from the wrong axis it would be snapped to a mirrored place.
    while (lo && hi && v < *lo && g - 1 > JikuTable::kFirst) {
        --g;
        lo = Axis(direction, g - 1);
        hi = Axis(direction, g);
    }
    // Without both ends there is no width to take fractions of, so the coordinate is only rounded.
    if (!lo || !hi) return R4(v);
    const float base = *lo;
    const float len = *hi - *lo;
    const float t = std::fabs(v - base);
    if (t < 0.001f) return base;
    if (t > len - 0.001f) return R4(base + len);
    // Here the tolerance is a length of 1 mm, not a share of the interval as in JikuFractionSnap.
    // Between 3.64 and 4.55, v = 3.944 lies 0.304 in, within 1 mm of a third (0.3033), and becomes
    // 3.9433.
    for (float q : kFractions) {
        const float part = q * len;
        if (part - 0.001f < t && t < part + 0.001f) return R4(base + part);
    }
    return R4(v);
}

// The windows are wider than those of JikuFractionSnap but cover fewer fractions: an eighth, for
// example, passes through unchanged.
float MoveFractionSnap(float f) {
    if (f < 0.01f) return 0.0f;
    if (f > 0.99f) return 1.0f;
    if (0.31f < f && f < 0.35f) return 1.0f / 3;
    if (0.64f < f && f < 0.67f) return 2.0f / 3;
    if (0.23f < f && f < 0.27f) return 0.25f;
    if (0.73f < f && f < 0.77f) return 0.75f;
    if (0.48f < f && f < 0.52f) return 0.5f;
    return f;
}

void MemberCoordTransform(int kind, MemberRec& r, float a, float b, CoordTransform mode,
                          float shift) {
    if (!IsUsedSlot(r.x1)) return;
    r.x1 = Transform(0, r.x1, a, mode, shift);
    r.y1 = Transform(1, r.y1, b, mode, shift);
    if (IsPointMemberKind(kind)) return;
    r.x2 = Transform(0, r.x2, a, mode, shift);
    r.y2 = Transform(1, r.y2, b, mode, shift);
}

void PolyRecTransform(PolyRec& r, float a, float b, CoordTransform mode, float shift) {
    if (!IsUsedSlot(r.x[0])) return;
    size_t n = 0, moved = 0;
    // An x of 0 ends the vertex list. Each vertex is tested before it is transformed, so its new
    // value does not affect this loop.
    for (; n < r.x.size() && r.x[n] != 0.0f; ++n) {
        const float x = r.x[n], y = r.y[n];
        r.x[n] = Transform(0, x, a, mode, shift);
        r.y[n] = Transform(1, y, b, mode, shift);
        moved += r.x[n] != x || r.y[n] != y;
    }
    // The conversions to and from axis coordinates leave the area and centre as stored, so after
    // them these still describe the outline as it was before.
    if (mode != CoordTransform::kMove && mode != CoordTransform::kShift) return;
    if (mode == CoordTransform::kMove || moved == n) {
        // Moved whole, as every move of the plan takes a polygon: the stored
        // area stays and the centre goes along. Worked out again from the
        // vertices where it now stands, they would differ in their last
        // digits from the house where it stood.
        const bool shifted = mode == CoordTransform::kShift;
        r.gx += shifted ? (a != 0.0f ? shift : 0.0f) : a;
        r.gy += shifted ? (b != 0.0f ? shift : 0.0f) : b;
    } else if (moved > 0) {
        // Some vertices only: another outline, its area and centre worked
        // out again, from axis 0.
        double cx = 0, cy = 0;
        const double area = PolyMemberCentroidFromAxisZero(r, cx, cy);
        // The sign of the computed area is dropped for storage. With an area of 0 the old centre
        // is kept; otherwise the new one, measured from axis 0, gets the origin added to become
        // absolute.
        r.area = static_cast<float>(std::fabs(area));
        if (area != 0) {
            r.gx = static_cast<float>(gModel.AxisOrigin[0] + cx);
            r.gy = static_cast<float>(gModel.AxisOrigin[1] + cy);
        }
    }
}

int32_t MemberTotalCount(int16_t flag) {
    int32_t count = 0;
    for (int k = 1; k <= kind::kZoning; ++k) {
        if (!IsPlainKind(k)) continue;
        const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
        if (!a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            const MemberRec* r = a.LevelData(lv);
            for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(r[i].x1); ++i) {
                if (!IsUsedSlot(r[i].x1)) continue;
                ++count;
                // With flag 0 the result is only a yes or no, 1 or 0, and the scan ends at the
                // first used record.
                if (flag == 0) return count;
            }
        }
    }
    return count;
}

void GosaSnapMember(int kind, MemberRec& r) {
    r.x1 = GosaSnap(0, r.x1);
    r.y1 = GosaSnap(1, r.y1);
    // kPload is left out here although it is not a point kind: its second pair is not snapped,
    // whereas MemberCoordTransform does transform it.
    if (IsPointMemberKind(kind) || kind == kind::kPload) return;
    r.x2 = GosaSnap(0, r.x2);
    r.y2 = GosaSnap(1, r.y2);
}

void GosaSnapPoly(PolyRec& r) {
    for (size_t k = 0; k < r.x.size() && r.x[k] != 0.0f; ++k) {
        r.x[k] = GosaSnap(0, r.x[k]);
        r.y[k] = GosaSnap(1, r.y[k]);
    }
}

void GosaSnapAll(int16_t level, int16_t selection) {
    for (int k = 1; k <= kind::kZoning; ++k) {
        // Selection 5 matches plain kind 5 here and polygon kind 35 below; selection 35 reaches
        // the same two from the other side.
        const bool chosen = selection == 0 || selection == k || selection - 30 == k;
        if (chosen && IsPlainKind(k)) GosaSnapKind(k, level);
    }
    for (int k = kind::kEyuka3; k <= kind::kMaxKind; ++k) {
        const bool chosen = selection == 0 || selection == k || selection + 30 == k;
        if (chosen && IsPolygonKind(k)) GosaSnapPolyKind(k, level);
    }
}

void GosaSnapAllOn() {
    // GosaSnap reads the setting from gModel, so it is switched on there for the duration of the
    // pass. The saved pair is put back afterwards, and the user's choice survives.
    const std::array<int16_t, 2> setting = gModel.AxisSnap;
    for (int16_t& on : gModel.AxisSnap)
        if (on == 0) on = 1;
    GosaSnapAll(0, 0);
    gModel.AxisSnap = setting;
}

}  // namespace zel
