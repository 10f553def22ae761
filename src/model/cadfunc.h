// Plane geometry of the plan (module CADFUNC): directions, points against
// segments, lines and rectangles, intersections and relations of segments,
// offsets, clipping and angle conversions. Pure functions; coordinates in
// metres, x to the right and y upwards, single precision.
//
// The tolerance policy of the whole program lives here: compare points and
// values through SamePoint, SamePointAt, ZeroAt and RoundTo, never through a
// private epsilon.
#pragma once

#include <cstdint>
#include <vector>

#include "common/numrules.h"
#include "model/records.h"

namespace zel {

// ---- Tolerances -------------------------------------------------------------

// Two points are the same when both coordinates differ by less than this (m).
inline constexpr float kPointTol = 0.001f;
// Zero component of a direction, coincident points of a line, degenerate segments.
inline constexpr float kDirTol = 0.0001f;
// Inward shrink of PointInsideRect.
inline constexpr float kInsideShrink = 0.0002f;

// Constants of the angle routines.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr float kRightAngleF = 1.5707964f;
inline constexpr float kThreeRightAnglesF = 4.712389f;
inline constexpr float kPiF = 3.1415927f;

// The platform's rounding of a single to n decimals (halves to even).
inline float RoundTo(float v, int decimals) { return RoundHalfEvenF(v, decimals); }
// True when v rounded to n decimals is 0.
inline bool ZeroAt(float v, int decimals) {
    return RoundsToZero(static_cast<double>(v), decimals);
}
// Both coordinate differences below kPointTol.
bool SamePoint(float ax, float ay, float bx, float by);
// Both coordinate differences 0 at n decimals.
inline bool SamePointAt(float ax, float ay, float bx, float by, int decimals) {
    return ZeroAt(ax - bx, decimals) && ZeroAt(ay - by, decimals);
}

// ---- Lengths that do not depend on where the house stands -------------------

// Plan positions hold 0.1 mm: every snap and move leaves them at 4 decimals.
// A single holds that only to its step where it lies (7.6e-6 m near 90 m),
// so a length taken from two singles carries the place of the house in its
// last bits, and a product with a weight of 1e5 N shows them in a printed
// digit. Taken in double and to the 0.1 mm the positions hold, it is the
// same number wherever the house stands.
inline double PlanSpan(float from, float to) {
    return RoundHalfEven(static_cast<double>(to) - from, 4);
}
// The length of a segment, from its spans.
double PlanLength(float x1, float y1, float x2, float y2);

// ---- Types and codes --------------------------------------------------------

struct Point {
    float x = 0, y = 0;
};

struct Point3 {
    float x = 0, y = 0, z = 0;
};

struct SegmentRec {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

inline SegmentRec SegmentOf(const MemberRec& m) { return {m.x1, m.y1, m.x2, m.y2}; }

// SegmentDirection: 1 up, 2 right, 3 up-right, 4 down-right, 5 down, 6 left,
// 7 down-left, 8 up-left, 9 none (zero length or x1 > 999).
using DirectionCode = int16_t;
inline constexpr DirectionCode kDirNone = 9;

// PointLineSide: 0 degenerate segment; on the line 1 start, 2 first half,
// 3 middle, 4 second half, 5 end, 6 before the start, 7 after the end;
// 10 left, 20 right (plus the class of t with the side flag).
using PointPosCode = int16_t;
inline constexpr PointPosCode kPosLeft = 10;
inline constexpr PointPosCode kPosRight = 20;

// PointInRect: sum of 1 left, 2 right, 4 below, 8 above; 0 inside or on it.
using RectOutcode = int16_t;

// SegmentRelation: -1 proper crossing; else from the table of the two end
// codes. An absolute value of 7 or more is a collinear overlap.
using RelationCode = int16_t;

// ---- Angles and units -------------------------------------------------------

float DegToRad(float a);
float RadToDeg(float a);
// atan(dy/dx) brought into (-pi, pi]; dx == 0 gives +pi/2 for dy > 0, else -pi/2.
float VectorAngle(float dx, float dy, bool degrees = false);
float SegmentAngle(float x1, float y1, float x2, float y2, bool degrees = false);
float VectorSin(float dx, float dy);
float VectorCos(float dx, float dy);
// Angle in [0, 2pi); a zero vector gives 0.
float SegmentAngleFull(float x1, float y1, float x2, float y2, bool degrees = false);
// Signed angle from P->A (first segment) to P->B (second segment).
float PointSweepAngle(float px, float py, float ax, float ay, float px2, float py2, float bx,
                      float by, bool degrees = false);
// Roof pitch (rise per 10 of run) to degrees.
float KoubaiAngle(float pitch);
void ColorToRGB(int32_t color, int32_t& red, int32_t& green, int32_t& blue);

// ---- Directions, distances and transforms ---------------------------------

DirectionCode SegmentDirection(float x1, float y1, float x2, float y2);
// Swaps the ends into direction 1 to 4; rectFlag -1 orders a rectangle so
// that x1 <= x2 and y1 <= y2.
DirectionCode SegmentOrder(float& x1, float& y1, float& x2, float& y2, int16_t rectFlag = 0);
float PointDistance(float x1, float y1, float x2, float y2, int32_t decimals = 0);
// Distance to the foot of the perpendicular on the segment's line; -1 for a
// degenerate segment or, with footFlag 1, a foot off the segment.
float PointLineDistance(float x1, float y1, float x2, float y2, float px, float py,
                        float* footX = nullptr, float* footY = nullptr, int16_t footFlag = 0);
float PointMemberDistance(const MemberRec& m, float px, float py, float* footX = nullptr,
                          float* footY = nullptr, int16_t footFlag = 0);
// Positive d moves the segment to the right of its direction.
void SegmentOffset(const SegmentRec& src, SegmentRec& dst, float d);
void SegmentShiftXY(float& x1, float& y1, float& x2, float& y2, float d);
// Mode 1 start, 2 end, 3 both; positive L shortens.
void SegmentExtend(const SegmentRec& src, SegmentRec& dst, float len, int16_t mode);
void SegmentExtendXY(float x1, float y1, float x2, float y2, SegmentRec& dst, float len,
                     int16_t mode);
void PointRotate(float x, float y, float angle, float& xo, float& yo, bool degrees = false);
// lines[0] is entry 1. Fills entries 1..n (growing the vector to n when
// shorter) and, when it holds n + 2 entries, the two closing segments.
void ParallelLinesMake(const SegmentRec& seg, std::vector<SegmentRec>& lines, float width,
                       int16_t count);

// ---- Points against segments, lines and rectangles ------------------------

PointPosCode PointLineSide(float x1, float y1, float x2, float y2, float px, float py,
                           float* t = nullptr, bool sideFlag = false);
PointPosCode SegmentParamClass(float t);
// The same for a t already rounded to 3 decimals: such a t is within half a
// thousandth of 0, 0.5 or 1 only when it is that value.
PointPosCode SegmentParamClassRounded(float t);
// 1 at the start, 2 inside, 3 at the end, 0 off the segment.
int16_t PointOnSegment(float x1, float y1, float x2, float y2, float px, float py);
int16_t PointSegmentPos(float x1, float y1, float x2, float y2, float px, float py);
// 1 left, 2 right, 3 on the segment, 4 on the line before it, 5 after it; 0 degenerate.
int16_t PointSideCode(const SegmentRec& s, float px, float py);
// edge: in/out. Asked when the pointer is given and holds a non-zero value;
// then, for a point inside or on the rectangle, it receives 0 strictly
// inside, 10/20/30/40 on a side, 31/32/41/42 on a corner.
RectOutcode PointInRect(float xmin, float ymin, float xmax, float ymax, float px, float py,
                        int16_t* edge = nullptr);
RectOutcode PointInsideRect(const SegmentRec& r, float px, float py);

// ---- Lines and intersections -----------------------------------------------

int16_t LineCoefficients(float x1, float y1, float x2, float y2, float& a, float& b, float& c);
int16_t LineMeet(float a1, float b1, float c1, float a2, float b2, float c2, float& x, float& y);
// cls receives the PointPosCode of the crossing point on the first segment
// (0 when there is none).
int16_t SegmentIntersect(float ax1, float ay1, float ax2, float ay2, float bx1, float by1,
                         float bx2, float by2, float& x, float& y, int16_t* cls = nullptr);
PointPosCode SegmentIntersectPos(float ax1, float ay1, float ax2, float ay2, float bx1, float by1,
                                 float bx2, float by2, float& x, float& y);
PointPosCode MemberIntersect(const MemberRec& a, const MemberRec& b, float& x, float& y);
PointPosCode SegmentIntersectRec(const SegmentRec& a, const SegmentRec& b, float& x, float& y);
PointPosCode SegmentIntersectRec(const SegmentRec& a, const MemberRec& b, float& x, float& y);
// Code on the member + 10 x code on the segment; 0 when there is no crossing.
int16_t MemberLineIntersect(const MemberRec& m, float x1, float y1, float x2, float y2, float& x,
                            float& y);
// class(t) + 10 class(s) of the crossing of P and Q; 0 when parallel.
int16_t SegmentCrossParam(const SegmentRec& p, const SegmentRec& q, float& x, float& y);
RelationCode SegmentRelation(float ax1, float ay1, float ax2, float ay2, float bx1, float by1,
                             float bx2, float by2);
RelationCode MemberRelation(const MemberRec& a, const MemberRec& b);
RelationCode SegmentRelationRec(const SegmentRec& a, const SegmentRec& b);

// ---- Clipping and overlap ---------------------------------------------------

// 0 wholly outside; -1 the inside part written; 9 written and a single point.
int16_t SegmentClip(const SegmentRec& rect, const SegmentRec& seg, SegmentRec& out);
int16_t MemberClip(const MemberRec& a, const MemberRec& b, SegmentRec& out);
// A ordered (x1 <= x2, y1 <= y2), B collinear with it; C receives the common part.
int16_t SegmentOverlapPart(const MemberRec& a, const MemberRec& b, MemberRec& c);
int16_t SegmentPointAtX(float x1, float y1, float z1, float x2, float y2, float z2, float x,
                        float& xo, float& yo, float& zo);
int16_t SegmentPointAtY(float x1, float y1, float z1, float x2, float y2, float z2, float y,
                        float& xo, float& yo, float& zo);

// ---- Further operations -----------------------------------------------------

void PointRotateAbout(float x, float y, float angle, float cx, float cy, float& xo, float& yo);
void PlaneFromPoints(const Point3& p1, const Point3& p2, const Point3& p3, float& a, float& b,
                     float& c, float& d);
int16_t LinePlaneMeet(float a, float b, float c, float d, const Point3& p, const Point3& q,
                      float& x, float& y, float& z);
int16_t AngleQuadrant(float angle, bool degrees = false);
// a and b as (xmin, ymin, xmax, ymax); b becomes the common part. Its area, 0 when none.
float RectOverlap(const SegmentRec& a, SegmentRec& b, float& width, float& height);

}  // namespace zel
