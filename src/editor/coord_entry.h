// Typed coordinates: the position panel of the main window (the frame
// fraPos(1) "座標変換": X1, Y1, X2, Y2 in txtPos(0..3), the input mode in
// optPos(0..3), "一括" in chkMulti), the measures of the current member
// under the member list (lblKabeL, lblUnit and the status panel "mode"),
// the through-column setting of a column, and the plan limit every typed
// point must keep. The state is CadIn::ui under those names; the window's
// widgets mirror it (editor/forms/position_frame.h).
#pragma once

#include <cstdint>
#include <string>

namespace zel {

class CadIn;

// The input modes of the panel and of the polygon dialog.
enum PosMode : int16_t {
    kPosAxis = 0,      // "(&J) ﾓｼﾞｭｰﾙ変換": axis numbers with their fraction
    kPosAbsolute = 1,  // "(&A) 絶対値入力"
    kPosRelative = 2,  // "(&K) 相対値入力": from the crossing of the first axes
    kPosOffset = 3,    // "(&N) ｵﾌｾｯﾄ値入力": added to the member's coordinates
};

// The caption of a mode's option and the help line the polygon dialog
// shows for it.
std::string PosModeCaption(int16_t mode);
std::string PosModeHelp(int16_t mode);

// 0 inside the plan; 1 when x lies at or beyond 100 m past the origin
// offset, else 2 when y lies beyond it; a refusal shows "入力値が大きすぎます。".
int16_t XYinputCheck(float x, float y);

// A typed number: an empty box is 0; text that is no number is refused
// with the number check's message (false, value untouched).
bool CoordBoxRead(const std::string& text, float& value);

// ---- the panel ----
// The selected mode, -1 for none.
int16_t PosPanelMode(const CadIn& w);
// The segment (absolute) in the selected mode, mode 0 when none is chosen;
// X2 and Y2 only where their boxes are enabled.
void PosPanelSet(CadIn& w, float x1, float y1, float x2, float y2);
// The first two vertices of a polygon of the shown level.
void PolyPosPanelSet(CadIn& w, int16_t kind, int32_t no);
// The four boxes emptied; the end point disabled for the point kinds, the
// whole frame for roof planes.
void PosPanelReset(CadIn& w);
// A mode chosen: "一括" follows the offset mode, the boxes show the member
// of the data number again.
void optPos_Click(CadIn& w, int16_t index);
// "一括" while "変換" is disabled (several rows selected) switches it.
void chkMulti_Click(CadIn& w);

// "変換" for a member that is no polygon (also called PosPanelApply): the
// typed point(s) stored through the registration; 1 when a member was
// stored. A refused box beeps and takes the focus.
int16_t CoordEntryApply(CadIn& w);

// The measures of one member (also called PosPanelShow): length and
// slope, width and height, or area and centroid, the member's zones in the
// status panel "mode", and its coordinates in the panel.
void MemberMeasureShow(CadIn& w, int16_t kind, int32_t no);

// The measures and the coordinate boxes emptied: no member is shown.
void MemberMeasureClear(CadIn& w);

// Property field 0 of the current column applied as its through-column
// link (also called ColmThroughSet); the column above follows.
void ThroughColumnSet(CadIn& w);

// Opens the polygon dialog on a member (kind 0: the current kind) in the
// panel's mode; nothing for number 0.
void PosEditOpen(CadIn& w, int16_t kind, int32_t no);

}  // namespace zel
