// What every plan-figure drawer shares: members tested against the tile and
// converted to paper millimetres, cut rectangles outlined, polygon area
// members outlined and labelled, polygon parts filled, and the member
// filters. Pure functions of the frame state (plan_figure.h) and the member
// record, apart from the drawing itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/member_index.h"
#include "model/model_store.h"
#include "model/records.h"

namespace zel {

// Result of testing an axis-parallel rectangle (x1 <= x2, y1 <= y2) against
// PlanClipWindow: 0 not visible; -1 wholly visible, or covering the whole
// window (then replaced by the window); else 100 x the first corner's
// outcode (0, 1, 4, 5) + the second corner's (0, 2, 8, 10).
using ClipCode = int16_t;
// Result of clipping a range along one axis against PlanWindow: 0 not
// visible, 3 wholly visible, 1 start cut back, 2 end cut back (also both).
using RangeCode = int16_t;

// Rectangle (a point with x2 = x1, y2 = y1) to paper: the visible corners
// converted into x1..y2 of `out`, every other value 0.
ClipCode RectToPaper(const MemberRec& rec, MemberRec& out);
// Segment clipped to PlanClipWindow and converted: 1, or 0 when nothing or
// a single point remains.
int16_t SegmentToPaper(const MemberRec& rec, MemberRec& out);
// Range a <= b along axis 1 (X) or 2 (Y) against PlanWindow; p and q the
// paper coordinates of the (cut) ends, 0 when not visible.
RangeCode RangeToPaper(int16_t axis, float a, float b, float& p, float& q);

// A polygon on paper: the vertices up to the first with x = 0, the centroid.
struct PaperPolygon {
    int count = 0;
    std::array<float, 7> x{}, y{};
    float gx = 0, gy = 0;
};
// 0 not visible (or fewer than three vertices), 1 every vertex inside the
// clip window, else the ClipCode of the polygon's bounding box; the box's
// corners on paper come back in bounds (lower-left x, y, upper-right x, y).
int16_t PolyToPaper(const PolyRec& rec, PaperPolygon& out, std::array<float, 4>& bounds);

// Outlines a paper rectangle (X1, Y1 the lower-left model corner converted,
// X2, Y2 the upper-right) without the sides on a cut edge of the tile; a
// negative code draws nothing.
void DrawCutRect(ClipCode code, float X1, float Y1, float X2, float Y2, bool dashed);

// The word of a polygon area member's label: kind 47 by the label number
// ("*ﾕｶ(" n >= 1, "*ﾓﾉｵｷ(" n < 0, "*ﾀﾞﾐｰ" n = 0), 48 "*ﾊﾞﾙｺﾆｰ(", 49 "*ﾔﾈ(",
// "" for the others; and the label of a word and a number.
std::string PolyLabelWord(int16_t kind, int16_t n);
std::string PolyLabelText(const std::string& word, int16_t n);
// Outlines and labels one polygon member of kind 47, -47, 48, 49, 55 or 56;
// for kind 47 the label number becomes the stored floor number (0 for the
// dummy word) and is given back.
void DrawPolyMember(int16_t kind, int16_t level, int32_t number, int16_t& labelNumber);

// Fills a polygon of up to seven vertices (x, y pairs) with the current
// brush by its PolygonShape; the part outside the tile is masked in white.
void FillPolygonPart(const std::vector<float>& vertices, int16_t shape);

// Member filters of the drawers.
// Zone: with zones (the model's zone count above 0) only members whose mask
// holds the current zone's bit.
bool FigureZonePass(int16_t zoneMask);
// Finish: the finish number (P1, rounded) mapped through FinishDamyIndex of
// the kind is 1 or more.
bool FigureRealFinish(int16_t kind, float p1);
// The used members of a kind and level that pass the zone filter, up to the
// end of the list (x1 = 0); deleted slots (x1 >= 999) are skipped.
template <typename F>
void EachFigureMember(int kind, int level, F f) {
    EachUsedMember(kind, level, [&](int32_t no, const MemberRec& m) {
        if (FigureZonePass(m.zone)) f(no, m);
    });
}

// The box of the tile's clip window (plan metres).
void TileClipBox(float& x0, float& y0, float& x1, float& y1);
// EachFigureMember for a drawer that does nothing for a member outside the
// tile's clip window: the member grid, when one is open, narrows the
// members to those near the tile (in number order as before), so that a
// plan of many tiles does not walk every member for each.
template <typename F>
void EachTileMember(int kind, int level, IndexShape shape, F f) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    TileClipBox(x0, y0, x1, y1);
    EachUsedMemberNear(kind, level, shape, x0, y0, x1, y1, [&](int32_t no, const MemberRec& m) {
        if (FigureZonePass(m.zone)) f(no, m);
    });
}

}  // namespace zel
