/*
 * Answers plane-geometry questions with small integer codes, lengths and angles, and keeps no
 * state between calls. Most questions about where a point lies on a segment end in PointLineSide,
 * which tells the side first and then classes the parameter t along the line. Intersections run
 * from LineCoefficients through LineMeet to SegmentIntersect, and SegmentRelation adds the codes
 * of both ends of the second segment to look up a table. Rectangles go through the outcodes of
 * PointInRect, which clipping and overlap build on. The thresholds differ between routines, and
 * several compare squared lengths or cross products instead of distances.
 */
#include "model/cadfunc.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/numrules.h"
#include "model/rounded_compare.h"

namespace zel {

// ---- Tolerances -------------------------------------------------------------

bool SamePoint(float ax, float ay, float bx, float by) {
    // The axes are tested apart, so two points 0.9 mm apart in both x and y are the same although
    // they lie about 1.27 mm apart.
    return std::fabs(ax - bx) < kPointTol && std::fabs(ay - by) < kPointTol;
}

namespace {

float ToDegrees(double rad) { return static_cast<float>(rad * 180.0 / kPi); }

bool IsZeroComponent(float v) { return std::fabs(v) < kDirTol; }

}  // namespace

// ---- Angles and units -------------------------------------------------------

float DegToRad(float a) { return static_cast<float>(a * kPi / 180.0); }

float RadToDeg(float a) { return ToDegrees(a); }

// The test for dx is exact, unlike in SegmentAngleFull, so a nearly vertical vector keeps its
// slight slope. A zero vector takes the else value and gives -pi/2; callers that shift or extend
// by this angle inherit that direction for a segment without length.
float VectorAngle(float dx, float dy, bool degrees) {
    float a;
    if (dx == 0.0f) {
        a = dy > 0.0f ? kRightAngleF : -kRightAngleF;
    } else {
        double r = std::atan(static_cast<double>(dy) / dx);
        // atan only covers the right half plane, so the left half is turned by half a circle: (-1,
        // -1) gives pi/4 - pi = -3pi/4 and (-1, 1) gives -pi/4 + pi = 3pi/4. A vector straight to
        // the left has dy 0, takes the second branch and gives +pi.
        if (dx < 0.0f && dy < 0.0f) {
            r -= kPi;
        } else if (dx < 0.0f) {
            r += kPi;
        }
        a = static_cast<float>(r);
    }
    return degrees ? RadToDeg(a) : a;
}

float SegmentAngle(float x1, float y1, float x2, float y2, bool degrees) {
    return VectorAngle(x2 - x1, y2 - y1, degrees);
}

// Taken from the angle, so no length is divided by; a zero vector gives sine -1 and, from
// VectorCos, a cosine of nearly 0.
float VectorSin(float dx, float dy) { return std::sin(VectorAngle(dx, dy)); }

float VectorCos(float dx, float dy) { return std::cos(VectorAngle(dx, dy)); }

float SegmentAngleFull(float x1, float y1, float x2, float y2, bool degrees) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    float a;
    // Components below kDirTol count as 0, which snaps nearly axis-parallel segments to exact
    // right angles. The remaining cases add the half or full turn that atan lacks: (-1, -1) gives
    // pi + pi/4 = 5pi/4 and (1, -1) gives 2pi - pi/4 = 7pi/4.
    if (IsZeroComponent(dx) && IsZeroComponent(dy)) {
        a = 0.0f;
    } else if (IsZeroComponent(dx)) {
        a = dy < 0.0f ? kThreeRightAnglesF : kRightAngleF;
    } else if (dx < 0.0f) {
        a = IsZeroComponent(dy) ? kPiF
                                : static_cast<float>(kPi + std::atan(static_cast<double>(dy) / dx));
    } else if (IsZeroComponent(dy)) {
        a = 0.0f;
    } else if (dy < 0.0f) {
        a = static_cast<float>(kTwoPi + std::atan(static_cast<double>(dy) / dx));
    } else {
        a = static_cast<float>(std::atan(static_cast<double>(dy) / dx));
    }
    return degrees ? RadToDeg(a) : a;
}

float PointSweepAngle(float px, float py, float ax, float ay, float px2, float py2, float bx,
                      float by, bool degrees) {
    // The side of B against the line P-A decides the sign of the sweep. When B is on that line,
    // even straight behind P, or P-A is degenerate, the answer is 0.
    const PointPosCode side = PointLineSide(px, py, ax, ay, bx, by);
    if (side != kPosLeft && side != kPosRight) return 0.0f;
    const float a1 = SegmentAngleFull(px, py, ax, ay);
    const float a2 = SegmentAngleFull(px2, py2, bx, by);
    float d = a2 - a1;
    // Both angles lie in one turn, so their difference can jump across 0. From 350 to 10 degrees
    // on the left, -340 becomes 20; from 10 to 350 on the right, 340 becomes -20.
    if (side == kPosLeft) {
        if (d < 0.0f) d = static_cast<float>(d + kTwoPi);
    } else if (d > kPiF) {
        d = static_cast<float>(d - kTwoPi);
    }
    if (ZeroAt(d, 5)) return 0.0f;
    return degrees ? RadToDeg(d) : d;
}

// A pitch of 10 gives 45 degrees.
float KoubaiAngle(float pitch) { return ToDegrees(std::atan(pitch / 10.0)); }

// Red sits in the lowest byte: 0xFF8040 splits into red 0x40, green 0x80 and blue 0xFF. The bits
// above the third byte are ignored.
void ColorToRGB(int32_t color, int32_t& red, int32_t& green, int32_t& blue) {
    red = color & 0xFF;
    green = (color >> 8) & 0xFF;
    blue = (color >> 16) & 0xFF;
}

// ---- Directions, distances and transforms ---------------------------------

DirectionCode SegmentDirection(float x1, float y1, float x2, float y2) {
    if (x1 > 999.0f) return kDirNone;
    // A span below kDirTol is taken as none, so a segment rising 0.05 mm over its run is still
    // plain right or left and never one of the diagonal codes.
    const bool zx = IsZeroComponent(x2 - x1);
    const bool zy = IsZeroComponent(y2 - y1);
    if (zx && zy) return kDirNone;
    const bool posX = x1 < x2;
    const bool posY = y1 < y2;
    if (zx) return posY ? 1 : 5;
    if (zy) return posX ? 2 : 6;
    if (posX) return posY ? 3 : 4;
    return posY ? 8 : 7;
}

// Works on the caller's coordinates. Directions 1, 2 and 3 and kDirNone fall to the default and
// leave them as they are; for 5 and 6 only the pair that differs by kDirTol or more is exchanged.
DirectionCode SegmentOrder(float& x1, float& y1, float& x2, float& y2, int16_t rectFlag) {
    const DirectionCode code = SegmentDirection(x1, y1, x2, y2);
    switch (code) {
        case 5:
            std::swap(y1, y2);
            return 1;
        case 6:
            std::swap(x1, x2);
            return 2;
        case 7:
            std::swap(x1, x2);
            std::swap(y1, y2);
            return 3;
        case 8:
            // For example (2, 0)-(0, 3) becomes (0, 3)-(2, 0) here, and with the rectangle flag
            // (0, 0)-(2, 3), the lower left and upper right corners.
            std::swap(x1, x2);
            std::swap(y1, y2);
            // Now running down-right; a rectangle is turned up-right as well.
            if (rectFlag == -1) std::swap(y1, y2);
            return 4;
        case 4:
            if (rectFlag == -1) {
                std::swap(y1, y2);
                return 3;
            }
            return 4;
        default:
            return code;
    }
}

double PlanLength(float x1, float y1, float x2, float y2) {
    return std::hypot(PlanSpan(x1, x2), PlanSpan(y1, y2));
}

// Works in single precision throughout; decimals 0 means no rounding, not rounding to whole
// metres. PlanLength is the one whose result does not shift with the position of the house.
float PointDistance(float x1, float y1, float x2, float y2, int32_t decimals) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float d = std::sqrt(dx * dx + dy * dy);
    return decimals != 0 ? RoundTo(d, decimals) : d;
}

float PointLineDistance(float x1, float y1, float x2, float y2, float px, float py, float* footX,
                        float* footY, int16_t footFlag) {
    // A sloping or vertical segment is always taken from its lower end, so the order of its ends
    // does not change the result. The ends are copies, and the caller's segment keeps its order.
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float len2 = dx * dx + dy * dy;
    // This is the squared length, so segments shorter than about 1 cm count as degenerate. The
    // foot is not written then.
    if (len2 < kDirTol) return -1.0f;
    const float t = ((px - x1) * dx + (py - y1) * dy) / len2;
    const float fx = x1 + t * dx;
    const float fy = y1 + t * dy;
    if (footX) *footX = fx;
    if (footY) *footY = fy;
    if (footFlag == 1) {
        // Codes 1 to 5 include both ends. A foot off the segment has already been written to footX
        // and footY when -1 is returned.
        const PointPosCode pos = PointLineSide(x1, y1, x2, y2, fx, fy);
        if (pos < 1 || pos > 5) return -1.0f;
    }
    return PointDistance(px, py, fx, fy);
}

float PointMemberDistance(const MemberRec& m, float px, float py, float* footX, float* footY,
                          int16_t footFlag) {
    return PointLineDistance(m.x1, m.y1, m.x2, m.y2, px, py, footX, footY, footFlag);
}

// The direction is (cos a, sin a), and (sin a, -cos a) is that turned a quarter to the right. A
// segment running right with d = 1 therefore moves down by 1.
void SegmentShiftXY(float& x1, float& y1, float& x2, float& y2, float d) {
    const float a = SegmentAngle(x1, y1, x2, y2);
    const float sx = d * std::sin(a);
    const float sy = -d * std::cos(a);
    x1 += sx;
    y1 += sy;
    x2 += sx;
    y2 += sy;
}

void SegmentOffset(const SegmentRec& src, SegmentRec& dst, float d) {
    // Working on a copy lets src and dst be the same segment.
    SegmentRec s = src;
    SegmentShiftXY(s.x1, s.y1, s.x2, s.y2, d);
    dst = s;
}

void SegmentExtendXY(float x1, float y1, float x2, float y2, SegmentRec& dst, float len,
                     int16_t mode) {
    const float a = SegmentAngle(x1, y1, x2, y2);
    const float cx = len * std::cos(a);
    const float cy = len * std::sin(a);
    // Only the ends chosen by mode are written, so dst must already hold the other one. With len 1
    // and mode 3, (0, 0)-(10, 0) becomes (1, 0)-(9, 0); a negative len lengthens.
    if (mode == 1 || mode == 3) {
        dst.x1 = x1 + cx;
        dst.y1 = y1 + cy;
    }
    if (mode == 2 || mode == 3) {
        dst.x2 = x2 - cx;
        dst.y2 = y2 - cy;
    }
}

void SegmentExtend(const SegmentRec& src, SegmentRec& dst, float len, int16_t mode) {
    const SegmentRec s = src;
    SegmentExtendXY(s.x1, s.y1, s.x2, s.y2, dst, len, mode);
}

// Turns about the origin, counterclockwise for a positive angle: (1, 0) by 90 degrees becomes (0,
// 1).
void PointRotate(float x, float y, float angle, float& xo, float& yo, bool degrees) {
    const float a = degrees ? DegToRad(angle) : angle;
    const float c = std::cos(a);
    const float s = std::sin(a);
    const float rx = x * c - y * s;
    const float ry = x * s + y * c;
    xo = rx;
    yo = ry;
}

void ParallelLinesMake(const SegmentRec& seg, std::vector<SegmentRec>& lines, float width,
                       int16_t count) {
    // A single line would make the step below divide by zero, so fewer than two leave the vector
    // untouched.
    if (count < 2) return;
    const size_t n = static_cast<size_t>(count);
    if (lines.size() < n) lines.resize(n);
    // The lines are spread evenly about seg from left to right: width 3 and count 4 give offsets
    // -1.5, -0.5, 0.5 and 1.5. Each line is made from the one before it, so the order of the loop
    // matters.
    SegmentOffset(seg, lines[0], -width / 2.0f);
    const float step = width / static_cast<float>(count - 1);
    for (size_t i = 1; i < n; ++i) SegmentOffset(lines[i - 1], lines[i], step);
    // Growing the vector above stops at n entries, so the closing segments appear only when the
    // caller passed at least n + 2.
    if (lines.size() >= n + 2) {
        lines[n] = {lines[0].x1, lines[0].y1, lines[n - 1].x1, lines[n - 1].y1};
        lines[n + 1] = {lines[0].x2, lines[0].y2, lines[n - 1].x2, lines[n - 1].y2};
    }
}

// ---- Points against segments, lines and rectangles ------------------------

PointPosCode SegmentParamClass(float t) {
    // The three marks are tested before the ranges, so a t of 0.4996 is the middle (3) and not the
    // first half (2).
    if (ZeroAt(t - 1.0f, 3)) return 5;
    if (ZeroAt(t - 0.5f, 3)) return 3;
    if (ZeroAt(t, 3)) return 1;
    if (t < 0.0f) return 6;
    if (t < 0.5f) return 2;
    if (t < 1.0f) return 4;
    if (t > 1.0f) return 7;
    return 0;
}

PointPosCode PointLineSide(float x1, float y1, float x2, float y2, float px, float py, float* t,
                           bool sideFlag) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // Compares the squared length, so a segment shorter than about 7 mm is degenerate. t is left
    // unwritten.
    if (ZeroAt(dx * dx + dy * dy, 4)) return 0;
    const float qx = RoundTo(px - x1, 4);
    const float qy = RoundTo(py - y1, 4);
    // Only the sign of the cross product is asked off the line; from
    // kPointTol up it keeps its sign when rounded to 3 decimals.
    const float c = dx * qy - dy * qx;
    // When dy rounds to 0 the length test above guarantees that dx does not, so neither quotient
    // divides by zero.
    float tt = ZeroAt(dy, 3) ? qx / dx : qy / dy;
    // c is the distance from the line times the length of the segment, so the limit tightens with
    // length: 0.2 mm off a 10 m segment gives 0.002 and a side, while off a 1 m segment it gives
    // 0.0002 and counts as on the line.
    if (!(std::fabs(c) < kPointTol)) {
        const PointPosCode side = c > 0.0f ? kPosLeft : kPosRight;
        // With the flag, 12 means left of the line beside its first half. The out parameter t is
        // not written on this path.
        return sideFlag ? static_cast<PointPosCode>(side + SegmentParamClass(tt)) : side;
    }
    tt = RoundTo(tt, 3);
    if (t) *t = tt;
    return SegmentParamClassRounded(tt);
}

PointPosCode SegmentParamClassRounded(float t) {
    if (t == 1.0f) return 5;
    if (t == 0.5f) return 3;
    if (t == 0.0f) return 1;
    if (t < 0.0f) return 6;
    if (t < 0.5f) return 2;
    if (t < 1.0f) return 4;
    if (t > 1.0f) return 7;
    // Reached only by a NaN, which fails all the comparisons above.
    return 0;
}

int16_t PointOnSegment(float x1, float y1, float x2, float y2, float px, float py) {
    auto near = [](float a, float b) { return Below1mmAt4(a - b); };
    // The ends are tested before the line, so a point at an end gets 1 or 3 even when the segment
    // is too short for PointLineSide to class.
    if (near(px, x1) && near(py, y1)) return 1;
    if (near(px, x2) && near(py, y2)) return 3;
    const PointPosCode pos = PointLineSide(x1, y1, x2, y2, px, py);
    if (pos == 1) return 1;
    if (pos >= 2 && pos <= 4) return 2;
    if (pos == 5) return 3;
    return 0;
}

int16_t PointSegmentPos(float x1, float y1, float x2, float y2, float px, float py) {
    return PointOnSegment(x1, y1, x2, y2, px, py);
}

int16_t PointSideCode(const SegmentRec& s, float px, float py) {
    const float dx = s.x2 - s.x1;
    const float dy = s.y2 - s.y1;
    if (ZeroAt(dx * dx + dy * dy, 3)) return 0;
    // The limits here are not those of PointLineSide: a cross product of 0.0007 rounds to 0.001
    // and gives a side, where the other routine still sees the point on the line. Codes from the
    // two must not be mixed.
    const float c = RoundTo(dx * (py - s.y1) - dy * (px - s.x1), 3);
    if (c > 0.0f) return 1;
    if (c < 0.0f) return 2;
    // The parameter comes from x unless the segment is vertical at the
    // tolerance of the module; a near-vertical one would give a wild t.
    const float t = RoundTo(ZeroAt(dx, 3) ? (py - s.y1) / dy : (px - s.x1) / dx, 3);
    if (t < 0.0f) return 4;
    if (t > 1.0f) return 5;
    return 3;
}

RectOutcode PointInRect(float xmin, float ymin, float xmax, float ymax, float px, float py,
                        int16_t* edge) {
    px = RoundTo(px, 4);
    py = RoundTo(py, 4);
    // The rectangle must be ordered. kDirTol widens it on each side, so a point a hair outside
    // still counts as on it; left and right are never set together.
    const bool left = NegativeAt4(px + kDirTol - xmin);
    const bool right = NegativeAt4(xmax + kDirTol - px);
    RectOutcode code = right ? 2 : (left ? 1 : 0);
    if (NegativeAt4(py + kDirTol - ymin)) code += 4;
    if (NegativeAt4(ymax + kDirTol - py)) code += 8;
    // For a point outside, *edge keeps the non-zero value the caller put in, so the returned code
    // has to be looked at first.
    if (edge == nullptr || *edge == 0 || code != 0) return code;
    int16_t e = 0;
    const bool onMin = ZeroAt(px - xmin, 4);
    const bool onMax = !onMin && ZeroAt(px - xmax, 4);
    if (onMin) e = 10;
    if (onMax) e = 20;
    bool onY = false;
    // A y side replaces the x side found above, and the corner digit then brings the x side back:
    // the point (2, 1) of the rectangle (0, 0)-(2, 1) goes from 20 to 40 and ends as 42.
    if (ZeroAt(py - ymin, 4)) {
        e = 30;
        onY = true;
    } else if (ZeroAt(py - ymax, 4)) {
        e = 40;
        onY = true;
    }
    if (onY) {
        if (onMin) e += 1;
        if (onMax) e += 2;
    }
    *edge = e;
    return 0;
}

RectOutcode PointInsideRect(const SegmentRec& r, float px, float py) {
    // The shrink is twice the kDirTol that PointInRect gives back, which leaves the limit about
    // 0.1 mm inside each side. Points on the sides thus come out as outside.
    return PointInRect(r.x1 + kInsideShrink, r.y1 + kInsideShrink, r.x2 - kInsideShrink,
                       r.y2 - kInsideShrink, px, py);
}

// ---- Lines and intersections -----------------------------------------------

int16_t LineCoefficients(float x1, float y1, float x2, float y2, float& a, float& b, float& c) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    if (IsZeroComponent(dx) && IsZeroComponent(dy)) return 0;
    // The line is a*x + b*y + c = 0. The coefficients are not normalised and carry the length of
    // the segment, which the parallel test in LineMeet depends on.
    a = dy;
    b = -dx;
    c = dx * y1 - dy * x1;
    return 1;
}

int16_t LineMeet(float a1, float b1, float c1, float a2, float b2, float c2, float& x, float& y) {
    const float det = a1 * b2 - a2 * b1;
    // For coefficients from LineCoefficients, det is the product of both lengths and the sine of
    // the angle between them. Two 1 m segments are parallel below a sine of 0.001, two 10 m
    // segments only below 0.00001.
    if (std::fabs(det) < kPointTol) {
        x = 0.0f;
        y = 0.0f;
        return 0;
    }
    x = RoundTo((b1 * c2 - b2 * c1) / det, 4);
    y = RoundTo((a2 * c1 - a1 * c2) / det, 4);
    return 1;
}

int16_t SegmentIntersect(float ax1, float ay1, float ax2, float ay2, float bx1, float by1,
                         float bx2, float by2, float& x, float& y, int16_t* cls) {
    if (cls) *cls = 0;
    float a1, b1, c1, a2, b2, c2;
    if (!LineCoefficients(ax1, ay1, ax2, ay2, a1, b1, c1)) return 0;
    if (!LineCoefficients(bx1, by1, bx2, by2, a2, b2, c2)) return 0;
    // LineMeet zeroes its outputs for parallel lines; the locals keep that from the caller, whose
    // x and y change only when there is a meeting point.
    float mx, my;
    if (!LineMeet(a1, b1, c1, a2, b2, c2, mx, my)) return 0;
    x = mx;
    y = my;
    // The lines are met as endless ones, so 1 is returned even for a point beyond both segments.
    // The class tells where it lies on the first segment only; the second must be asked
    // separately.
    if (cls) *cls = PointLineSide(ax1, ay1, ax2, ay2, mx, my);
    return 1;
}

PointPosCode SegmentIntersectPos(float ax1, float ay1, float ax2, float ay2, float bx1, float by1,
                                 float bx2, float by2, float& x, float& y) {
    int16_t cls = 0;
    if (!SegmentIntersect(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, x, y, &cls)) return 0;
    return cls;
}

PointPosCode MemberIntersect(const MemberRec& a, const MemberRec& b, float& x, float& y) {
    return SegmentIntersectPos(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, x, y);
}

PointPosCode SegmentIntersectRec(const SegmentRec& a, const SegmentRec& b, float& x, float& y) {
    return SegmentIntersectPos(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, x, y);
}

PointPosCode SegmentIntersectRec(const SegmentRec& a, const MemberRec& b, float& x, float& y) {
    return SegmentIntersectPos(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, x, y);
}

int16_t MemberLineIntersect(const MemberRec& m, float x1, float y1, float x2, float y2, float& x,
                            float& y) {
    int16_t onMember = 0;
    float mx, my;
    if (!SegmentIntersect(m.x1, m.y1, m.x2, m.y2, x1, y1, x2, y2, mx, my, &onMember)) return 0;
    x = mx;
    y = my;
    const PointPosCode onLine = PointLineSide(x1, y1, x2, y2, mx, my);
    // For example 63 is the middle of the member, but before the start of the other segment.
    return static_cast<int16_t>(onMember + 10 * onLine);
}

namespace {

// Numbered differently from PointPosCode: the start is 2, and the middle has no code of its own
// and falls under 4. The comparisons are exact, without tolerance.
int16_t CrossClass(float t) {
    if (t < 0.0f) return 1;
    if (t == 0.0f) return 2;
    if (t < 0.5f) return 3;
    if (t < 1.0f) return 4;
    if (t == 1.0f) return 5;
    return 6;
}

}  // namespace

int16_t SegmentCrossParam(const SegmentRec& p, const SegmentRec& q, float& x, float& y) {
    const float rx = p.x2 - p.x1, ry = p.y2 - p.y1;
    const float qx = q.x2 - q.x1, qy = q.y2 - q.y1;
    const float d = qx * ry - qy * rx;
    if (std::fabs(d) < kDirTol) return 0;
    const float wx = q.x1 - p.x1, wy = q.y1 - p.y1;
    // For p (0, 0)-(4, 0) and q (1, -1)-(1, 1), d is -8, t is 0.25 and s is 0.5, so the result is
    // 3 + 10 * 4 = 43 at the point (1, 0). A crossing outside either segment also gives a non-zero
    // code.
    const float t = (qx * wy - qy * wx) / d;
    const float s = (rx * wy - ry * wx) / d;
    x = p.x1 + t * rx;
    y = p.y1 + t * ry;
    return static_cast<int16_t>(CrossClass(t) + 10 * CrossClass(s));
}

namespace {

// Rows: code of B's start on A; columns: code of B's end on A, in the order
// 1, 2, 3, 4, 5, 6, 7, 10, 20.
constexpr int16_t kRelationTable[9][9] = {
    {9, 9, 9, 9, 10, 0, 7, 1, 1},       // 1
    {-9, 9, 9, 9, 9, -9, 7, 3, 3},      // 2
    {-9, -9, 9, 9, 9, -9, 7, 3, 3},     // 3
    {-9, -9, -9, 9, 9, -9, 7, 3, 3},    // 4
    {-10, -9, -9, -9, 0, -7, 0, 2, 2},  // 5
    {0, 8, 8, 8, 8, 0, -9, 0, 0},       // 6
    {-8, -8, -8, -8, 0, -9, 0, 0, 0},   // 7
    {4, 6, 6, 6, 5, 0, 0, 0, 0},        // 10
    {4, 6, 6, 6, 5, 0, 0, 0, 0},        // 20
};

int RelationIndex(PointPosCode c) {
    if (c >= 1 && c <= 7) return c - 1;
    if (c == kPosLeft) return 7;
    if (c == kPosRight) return 8;
    return -1;
}

bool InsideClass(int16_t c) { return c >= 2 && c <= 4; }

}  // namespace

RelationCode SegmentRelation(float ax1, float ay1, float ax2, float ay2, float bx1, float by1,
                             float bx2, float by2) {
    ax1 = RoundTo(ax1, 4), ay1 = RoundTo(ay1, 4), ax2 = RoundTo(ax2, 4), ay2 = RoundTo(ay2, 4);
    bx1 = RoundTo(bx1, 4), by1 = RoundTo(by1, 4), bx2 = RoundTo(bx2, 4), by2 = RoundTo(by2, 4);
    float x = 0, y = 0;
    int16_t onA = 0;
    // A proper crossing has to be found first, since the table holds 0 where both ends of B are
    // off the line of A. A crossing at an end of either segment is not inside and goes on to the
    // table.
    if (SegmentIntersect(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, x, y, &onA) && InsideClass(onA) &&
        InsideClass(PointLineSide(bx1, by1, bx2, by2, x, y))) {
        return -1;
    }
    const int r = RelationIndex(PointLineSide(ax1, ay1, ax2, ay2, bx1, by1));
    const int c = RelationIndex(PointLineSide(ax1, ay1, ax2, ay2, bx2, by2));
    if (r < 0 || c < 0) return 0;
    // With A (0, 0)-(4, 0) and B (2, 0)-(6, 0), the start of B has code 3 and its end code 7, so
    // row 2, column 6 gives 7.
    return kRelationTable[r][c];
}

RelationCode MemberRelation(const MemberRec& a, const MemberRec& b) {
    return SegmentRelation(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2);
}

RelationCode SegmentRelationRec(const SegmentRec& a, const SegmentRec& b) {
    return SegmentRelation(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2);
}

// ---- Clipping and overlap ---------------------------------------------------

int16_t SegmentClip(const SegmentRec& rect, const SegmentRec& seg, SegmentRec& out) {
    SegmentRec r = rect;
    // Any two opposite corners will do; the ordering is done on a copy because PointInRect needs
    // the minimum first.
    SegmentOrder(r.x1, r.y1, r.x2, r.y2, -1);
    float x1 = seg.x1, y1 = seg.y1, x2 = seg.x2, y2 = seg.y2;
    RectOutcode c1 = PointInRect(r.x1, r.y1, r.x2, r.y2, x1, y1);
    RectOutcode c2 = PointInRect(r.x1, r.y1, r.x2, r.y2, x2, y2);
    // Each pass moves one end onto a side; a handful of passes always ends it.
    for (int pass = 0; pass < 16; ++pass) {
        if (c1 == 0 && c2 == 0) {
            out = {x1, y1, x2, y2};
            return (std::fabs(x2 - x1) < kPointTol && std::fabs(y2 - y1) < kPointTol) ? 9 : -1;
        }
        // Both ends lie beyond the same side, so nothing can be inside. Past this test the two
        // ends differ in the coordinate of the side being cut, which keeps the divisions below
        // from dividing by zero.
        if (c1 & c2) return 0;
        const RectOutcode c = c1 != 0 ? c1 : c2;
        float nx, ny;
        // With the rectangle (0, 0)-(4, 4), the start of (-2, 1)-(2, 3) has code 1 and moves to x
        // = 0, y = 1 + 2 * 2 / 4 = 2. An end outside two sides is cut once in x and, if still
        // needed, again in y on a later pass.
        if (c & 1) {
            nx = r.x1;
            ny = y1 + (y2 - y1) * (r.x1 - x1) / (x2 - x1);
        } else if (c & 2) {
            nx = r.x2;
            ny = y1 + (y2 - y1) * (r.x2 - x1) / (x2 - x1);
        } else if (c & 4) {
            ny = r.y1;
            nx = x1 + (x2 - x1) * (r.y1 - y1) / (y2 - y1);
        } else {
            ny = r.y2;
            nx = x1 + (x2 - x1) * (r.y2 - y1) / (y2 - y1);
        }
        if (c == c1) {
            x1 = nx;
            y1 = ny;
            c1 = PointInRect(r.x1, r.y1, r.x2, r.y2, x1, y1);
        } else {
            x2 = nx;
            y2 = ny;
            c2 = PointInRect(r.x1, r.y1, r.x2, r.y2, x2, y2);
        }
    }
    return 0;
}

int16_t MemberClip(const MemberRec& a, const MemberRec& b, SegmentRec& out) {
    // Member a serves as a rectangle with its ends as opposite corners.
    return SegmentClip(SegmentOf(a), SegmentOf(b), out);
}

int16_t SegmentOverlapPart(const MemberRec& a, const MemberRec& b, MemberRec& c) {
    // c must be a different record from a and b, because this write comes before they are read.
    c.x1 = 0.0f;
    const RectOutcode f = PointInRect(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1);
    const RectOutcode h = PointInRect(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
    // B has to run the same way as A. Its start may be inside or before A (0, 1, 4, 5) and its end
    // inside or past A (0, 2, 8, 10); other codes mean no common part.
    if (f == 2 || f == 6 || f == 8 || f == 9 || f == 10) return 0;
    if (h == 1 || h == 4 || h == 5 || h == 6 || h == 9) return 0;
    if (f == 0 && h == 0) {
        c = b;
        return -1;
    }
    if (f == 5 && h == 10) {
        c = a;
        return -1;
    }
    // Each end of c comes from B where B is inside and from A where B sticks out; the other fields
    // of c stay as they were. For A (0, 0)-(4, 0), B (-1, 0)-(6, 0) has f = 1 and h = 2, which
    // gives A's ends and the result 102.
    switch (f) {
        case 0:
            c.x1 = b.x1, c.y1 = b.y1;
            break;
        case 1:
            c.x1 = a.x1, c.y1 = b.y1;
            break;
        case 4:
            c.x1 = b.x1, c.y1 = a.y1;
            break;
        case 5:
            c.x1 = a.x1, c.y1 = a.y1;
            break;
        default:
            break;
    }
    switch (h) {
        case 0:
            c.x2 = b.x2, c.y2 = b.y2;
            break;
        case 2:
            c.x2 = a.x2, c.y2 = b.y2;
            break;
        case 8:
            c.x2 = b.x2, c.y2 = a.y2;
            break;
        case 10:
            c.x2 = a.x2, c.y2 = a.y2;
            break;
        default:
            break;
    }
    return static_cast<int16_t>(100 * f + h);
}

namespace {

// Interpolation of a 3-D segment at one value u of the coordinate picked by
// the caller (u1, u2 its values at the ends).
int16_t PointAtParam(float u1, float u2, float u, float x1, float y1, float z1, float x2, float y2,
                     float z2, float& xo, float& yo, float& zo) {
    // Both ends are within range. Values 2 to 5 tell on which side u falls outside, separately for
    // rising and falling segments, and the outputs are untouched for any result but 0.
    if (u1 == u2) return 1;
    if (u1 < u2) {
        if (u < u1) return 2;
        if (u > u2) return 3;
    } else {
        if (u < u2) return 4;
        if (u > u1) return 5;
    }
    const float k = (u - u1) / (u2 - u1);
    xo = x1 + k * (x2 - x1);
    yo = y1 + k * (y2 - y1);
    zo = z1 + k * (z2 - z1);
    return 0;
}

}  // namespace

int16_t SegmentPointAtX(float x1, float y1, float z1, float x2, float y2, float z2, float x,
                        float& xo, float& yo, float& zo) {
    const int16_t r = PointAtParam(x1, x2, x, x1, y1, z1, x2, y2, z2, xo, yo, zo);
    // Puts back the exact value asked for, which the interpolation may miss in its last bits.
    if (r == 0) xo = x;
    return r;
}

int16_t SegmentPointAtY(float x1, float y1, float z1, float x2, float y2, float z2, float y,
                        float& xo, float& yo, float& zo) {
    const int16_t r = PointAtParam(y1, y2, y, x1, y1, z1, x2, y2, z2, xo, yo, zo);
    if (r == 0) yo = y;
    return r;
}

// ---- Further operations -----------------------------------------------------

void PointRotateAbout(float x, float y, float angle, float cx, float cy, float& xo, float& yo) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float rx = (x - cx) * c - (y - cy) * s + cx;
    const float ry = (x - cx) * s + (y - cy) * c + cy;
    xo = rx;
    yo = ry;
}

void PlaneFromPoints(const Point3& p1, const Point3& p2, const Point3& p3, float& a, float& b,
                     float& c, float& d) {
    const float ux = p2.x - p1.x, uy = p2.y - p1.y, uz = p2.z - p1.z;
    const float vx = p3.x - p1.x, vy = p3.y - p1.y, vz = p3.z - p1.z;
    // The normal is the cross product of the two edges from p1, not scaled to length 1. Points on
    // one line make it vanish, and LinePlaneMeet then finds no meeting point.
    a = uy * vz - uz * vy;
    b = uz * vx - ux * vz;
    c = ux * vy - uy * vx;
    d = -(a * p2.x + b * p2.y + c * p2.z);
}

int16_t LinePlaneMeet(float a, float b, float c, float d, const Point3& p, const Point3& q,
                      float& x, float& y, float& z) {
    const float dx = q.x - p.x, dy = q.y - p.y, dz = q.z - p.z;
    const float den = a * dx + b * dy + c * dz;
    if (den == 0.0f) return 0;
    // k is not limited to 0 to 1, so the point may lie beyond p or q: the plane z = 2 met by a
    // line from z = 0 to z = 1 gives k = 2.
    const float k = -(a * p.x + b * p.y + c * p.z + d) / den;
    x = p.x + k * dx;
    y = p.y + k * dy;
    z = p.z + k * dz;
    return 1;
}

int16_t AngleQuadrant(float angle, bool degrees) {
    const double q = degrees ? 90.0 : kPi / 2.0;
    auto atMost = [&](int n) {
        // A limit belongs to the quadrant below it, so 90 degrees is still 1. Angles are not
        // brought into one turn: negative ones give 1 and those above three right angles give 4.
        return RoundHalfEven(static_cast<double>(angle) - n * q, 5) <= 0.0;
    };
    if (atMost(1)) return 1;
    if (atMost(2)) return 2;
    if (atMost(3)) return 3;
    return 4;
}

float RectOverlap(const SegmentRec& a, SegmentRec& b, float& width, float& height) {
    auto none = [](float v) { return RoundTo(v, 3) <= 0.0f; };
    // An overlap that rounds to 0 at 3 decimals counts as mere contact. b, width and height are
    // left unchanged then.
    if (none(a.x2 - b.x1) || none(b.x2 - a.x1) || none(b.y2 - a.y1) || none(a.y2 - b.y1)) {
        return 0.0f;
    }
    // For a (0, 0, 4, 3) and b (2, 1, 6, 5), b becomes (2, 1, 4, 3) and the area is 4.
    b.x1 = std::max(a.x1, b.x1);
    b.y1 = std::max(a.y1, b.y1);
    b.x2 = std::min(a.x2, b.x2);
    b.y2 = std::min(a.y2, b.y2);
    width = b.x2 - b.x1;
    height = b.y2 - b.y1;
    return width * height;
}

}  // namespace zel
