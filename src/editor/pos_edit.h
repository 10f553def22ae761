// The polygon coordinate dialog frmPosEdit ("座標値変換") without its
// window: the six vertex rows of one polygon member in one of the four
// input modes, "座標値変更 (&E)" that writes them back and "閉じる". The Qt
// dialog (editor/forms/frmposedit.h) shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zel {

class CadIn;

class PosEditForm {
public:
    // Stores the member, the overlap-check setting (1 the members, 2 the
    // seismic roofs; bits) and selects the mode; fills the rows.
    void ShowForm(int16_t kind, int16_t level, int32_t no, int16_t overlap, int16_t mode);
    // A mode chosen: the rows again in that mode.
    void optPos_Click(int16_t mode);
    // The pointer over a mode: its help line.
    void optPos_MouseMove(int16_t mode);
    // The rows from the member (also called PolyPosFill): every box "0",
    // enabled where the vertex has that coordinate, then the vertices in
    // the mode's form (zeros in offset mode).
    void PosEditShow();
    // "座標値変更 (&E)" (also called PolyPosApply): 1 written, -1 written
    // with overlap findings (shown in lblMsg), 0 nothing written (a refused
    // box names itself in `focus`).
    int16_t PosEditApply();
    // "閉じる": the kind sorted, the level redrawn.
    void cmdExit_Click();

    int16_t Kind() const { return kind_; }
    int16_t Level() const { return level_; }
    int32_t No() const { return no_; }

    // ---- the controls ----
    std::array<std::string, 6> txtPos3X{}, txtPos3Y{};
    std::array<bool, 6> enabledX{}, enabledY{};
    int16_t optPos = -1;
    std::string lblMsg;
    // The box a refusal puts the focus into ("txtPos3X(2)"), "" for none.
    std::string focus;

    // The main window the dialog redraws (null: none).
    CadIn* window = nullptr;

private:
    int16_t kind_ = 0;
    int16_t level_ = 0;
    int32_t no_ = 0;
    int16_t overlap_ = 0;
};

}  // namespace zel
