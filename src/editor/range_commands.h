// The window commands of the menu "入力支援(&L)": range delete, range move
// and parametric deform over the members inside a window drawn on the plan,
// each over all levels and kinds, the shown level's kinds or the shown
// level's current kind with its polygon twin; the per-kind workers; the
// reminders after them; and the split and cross adjustment of two members
// at a point.
#pragma once

#include <cstdint>
#include <string>

#include "model/cadfunc.h"
#include "model/records.h"

namespace zel {

class CadIn;

// The three commands and their variants (0 all levels and kinds, 1 the
// shown level's kinds, 2 the shown level's current kind): backup point,
// then the canvas waits for the window (edit modes -5..-7, -8..-10, -2..-4).
enum class AreaCommand : int16_t { kDelete = 0, kMove = 1, kDeform = 2 };
void AreaCommandStart(CadIn& w, AreaCommand command, int16_t index);

// The runs on the window's two corners (the input points of w.Input()),
// called when the mouse comes up; the caller restores the edit mode.
void AreaDeleteRun(CadIn& w);
// Also called AreaMoveRun.
void RangeMove(CadIn& w);
// Also called ParaDeformRun.
void RangeDeform(CadIn& w);

// ---- workers over one kind and level; r is the normalised window ----
// Both points inside: both moved, -1; else 0 and nothing changes. A point
// member is judged by its one point.
int16_t LineMoveInRect(MemberRec& m, const SegmentRec& r, float dx, float dy, bool point);
// Every point inside moved; -1 when any was, else 0.
int16_t LineDeformInRect(MemberRec& m, const SegmentRec& r, float dx, float dy);
// Members with both points inside are deleted (the level's list closes up).
void LineDeleteKind(int16_t kind, int16_t level, const SegmentRec& r);
// Polygons with every vertex inside are deleted.
void PolyDeleteKind(int16_t kind, int16_t level, const SegmentRec& r);
void LineMoveKind(int16_t kind, int16_t level, const SegmentRec& r, float dx, float dy);
// The vertices inside move; a polygon moved only in part gets its area and
// label point again.
void PolyMoveKind(int16_t kind, int16_t level, const SegmentRec& r, float dx, float dy);
void LineDeformKind(int16_t kind, int16_t level, const SegmentRec& r, float dx, float dy);
void PolyDeformKind(int16_t kind, int16_t level, const SegmentRec& r, float dx, float dy);

// Whether the projected areas must be calculated again after a change of
// these kinds (base 0: all); show > 0 says so in a box.
bool RecalcNotice(CadIn& w, int16_t base, int16_t twin, int16_t show);
// The bearing-wall rule findings of the level (0: every timber storey) in
// the answer window under the title, after the reminder line when asked.
void EwallCheckShow(int16_t level, const std::string& title, bool reminder);

// Split ("cut") or cross adjustment (any other mode) of member A (number
// first) and member B (number second, 0 none) of the current kind and
// level at the point (x, y).
void MemberSplitCross(CadIn& w, int32_t first, int32_t second, const MemberRec& a,
                      const MemberRec& b, float x, float y, const std::string& mode);

}  // namespace zel
