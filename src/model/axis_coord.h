// Axis coordinates of the plan: conversions between absolute coordinates (m)
// and axis numbers (axis index + XYBase, with the fraction of the interval
// that follows the axis), axis labels such as X3 and X3', the snapping of
// a coordinate to a simple fraction of its axis interval, the transforms of
// member records for the whole-building move and the module change, and
// the coordinate error correction. Everything that prints or reads an axis
// position goes through here; the table itself is set up by axis_table.h.
//
// Directions are 0 (X axes, positions are x coordinates) and 1 (Y axes).
#pragma once

#include <cstdint>
#include <string>

#include "model/records.h"

namespace zel {

// Kinds whose records hold one point, x1 and y1 (columns, struts,
// mixed-structure columns, temporary points).
bool IsPointMemberKind(int kind);

// Position of axis `index` of a direction; false when the table lacks it.
bool JikuAxisPos(int16_t direction, int index, float& pos);

// Index g of the axis interval (position(g-1), position(g)] holding the
// coordinate: 0 at or before axis 0, N - 1 at or beyond the last axis N.
int16_t JikuIntervalFind(float p, int16_t direction);

// The fraction d / w of an interval, snapped: below 0.01 to 0, above 0.99
// to 1, within 0.01 of 1/12, 1/8, 1/6, 1/4, 1/3, 3/8, 5/12, 1/2, 7/12, 5/8,
// 2/3, 3/4, 5/6, 7/8 or 11/12 (the first that fits) to that fraction.
float JikuFractionSnap(float d, float w);

// The axis coordinate of an absolute coordinate, rounded to 4 decimals; 0
// when the coordinate is not above 0 or lies beyond the last axis (every
// caller reads the empty value of such a coordinate as 0).
float JikuPosition(int16_t direction, float p);
// The text form: the axis number when it is whole, else its integer part
// followed by "'"; "" when out of range.
std::string JikuPositionText(int16_t direction, float p);

// Absolute coordinate of an axis coordinate (axis number with fraction),
// fitted by GosaSnap; 0 when the axis does not exist.
float JikuToAbs(int16_t direction, float n);

// Axis label: "X" or "Y" followed by the axis number, with "'" when the
// position is more than 0.001 of its interval off the axis; "" for a
// negative axis number. A coordinate outside the table is "X0" / "Y0".
std::string JikuName(int16_t direction, float p);

// A stored coordinate as the screen shows it: from the crossing of the
// first axes (plus a pending offset change), rounded to 4 decimals. The
// position panel, the status bar, the range texts and every message that
// names a coordinate go through here.
float ScreenCoord(int16_t direction, float p);
// The stored coordinate of one the screen shows.
float StoredCoord(int16_t direction, float shown);

// A position measured from axis 0 of its direction (the grid origin), in
// double and to the 0.1 mm plan positions hold (PlanSpan): moment arms,
// centres and the positions the calculations print. The same number
// wherever the house stands.
double FromAxisZero(int16_t direction, float p);

// Converts a segment in place for the position panels: mode 0 to axis
// coordinates, 2 absolute to as the screen shows it (ScreenCoord), -2 back;
// every mode rounds to 4 decimals.
void JikuCoordConvert(int16_t mode, float& x1, float& y1, float& x2, float& y2);

// Naming aid of a segment: when each of the four coordinates lies on an
// axis or at 1/2, 1/3, 1/4 or 1/5 of its interval they become their axis
// numbers (3 decimals) and the result is false; otherwise all four become
// relative to the plan origin and the result is true. Rounded to 4 decimals.
bool JikuFractionCoord(float& x1, float& y1, float& x2, float& y2);

// The label of a line member in the report: " [ ( X3 - Y2.5) -- ( X5 - Y2.5) ]"
// when its ends lie on axes and simple fractions, else axis numbers with
// distances, " [ ( X3.00 + 0.300  Y2.00) -- ( X5.00  Y2.00) ]".
std::string JikuLineName(float x1, float y1, float x2, float y2);

// A coordinate fitted to a simple fraction of its axis interval (within
// 1 mm) when the snap setting of its direction is on; otherwise, and for
// coordinates outside the table, only rounded to 4 decimals. 0 for v <= 0.
float GosaSnap(int16_t direction, float v);
// The same with the snap setting given: on as the editor sets it after an
// open or a drawing read, where the whole plan is snapped.
float GosaSnapAs(int16_t direction, float v, bool snapOn);

// The coarse fraction snap of the module change: 0, 1, 1/4, 1/3, 1/2, 2/3, 3/4.
float MoveFractionSnap(float f);

// Transforms of the whole-building routines.
enum class CoordTransform : int16_t {
    kMove = 0,         // x + a, y + b
    kShift = 1,        // coordinates at or beyond a (x) / b (y) grow by the shift
    kToAxis = 10,      // absolute to axis coordinates
    kToAbsolute = 20,  // axis coordinates back to absolute ones
};

// One record of a plain kind; empty and deleted slots are left alone. Point
// kinds (1, 12, 15, 27) transform their one point only: their second point
// is unused and stays as it is.
void MemberCoordTransform(int kind, MemberRec& r, float a, float b, CoordTransform mode,
                          float shift = 0);
// One polygon record: vertices 0 to 6 up to the first with x = 0. A move,
// and a shift that takes every vertex, keeps the stored area and carries
// the centroid along (one rule with the open's move); a shift that takes
// some vertices works both out again.
void PolyRecTransform(PolyRec& r, float a, float b, CoordTransform mode, float shift = 0);

// Members of kinds 1..29 on all levels; with flag 0 it stops at the first.
int32_t MemberTotalCount(int16_t flag);

// Coordinate error correction: every coordinate through GosaSnap; point
// kinds (1, 12, 15, 23, 27) only x1, y1; polygons vertex by vertex.
void GosaSnapMember(int kind, MemberRec& r);
void GosaSnapPoly(PolyRec& r);
// level 0 every level; selection 0 every kind, 1..30 kind k and its polygon
// form k + 30, above 30 polygon kind k and k - 30.
void GosaSnapAll(int16_t level, int16_t selection);
// Every member of every level snapped with the snap on in both directions,
// as the editor snaps a plan it opens or reads (its grid pitch set).
void GosaSnapAllOn();

}  // namespace zel
