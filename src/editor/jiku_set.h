// The axis-spacing dialog frmJikuSet ("軸間隔 補助線の設定") without its
// window: the intervals of one direction as list lines, the choice of an
// interval, and "設定 (&V)", which sets the distance between an axis and
// the next, moving the following axes and, when asked, the members beyond.
// The Qt dialog (editor/forms/frmjikuset.h) shows it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zel {

class JikuSetForm {
public:
    // The load: the X direction, its intervals and the opening message.
    void FormLoad();
    // The direction option: 0 X, 1 Y; the list is filled again.
    void optXY_Click(int16_t direction);
    // The intervals of the chosen direction: "X 1- 2 : 0.910" (axis numbers
    // with XYBase), up to the first axis at 0 or beyond 100 m and the first
    // negative distance.
    void JikuListFill();
    // A list line chosen: its base axis number.
    void lstJiku_Click(int index);
    // "設定 (&V)": true when the axes changed (after the question); every
    // refusal is a box and changes nothing.
    bool cmdOK_Click();
    // "閉じる (&X)": the auxiliary lines sorted.
    void cmdExit_Click();

    // ---- the controls ----
    int16_t optXY = 0;
    // The hidden setting kind: 0 "&H 軸間変更", 1 "&T 補助線". The dialog
    // always changes spacings.
    int16_t optKind = 0;
    std::vector<std::string> lstJiku;
    int listIndex = -1;
    std::string txtJikuNo;
    std::string txtJikuL;
    bool chkMove = true;
    bool chkDataMove = true;
    std::string lblMsg;

    // The main window's redraw after a change (empty: none).
    std::function<void()> redraw;
    // Set once a press of "設定 (&V)" changed the axes.
    bool changed = false;
};

// The list line of interval i (axis i to axis i + 1) of a direction.
std::string JikuListLine(int16_t direction, int index, float distance);

// Both auxiliary-line lists ascending, the empty entries (0) last.
void AuxLineSort();

}  // namespace zel
