// The whole-building move dialog frmMove ("建物全体移動") without its window:
// the two amounts, "実行 (&R)" with its checks and the move, and the answer
// the move command reads. The Qt dialog (editor/forms/frmmove.h) shows it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zel {

class MoveForm {
public:
    // "実行 (&R)": the checks, then the move of every member (after the
    // warning question of the move); the refusals are boxes. A refused box
    // names itself in `focus`.
    void cmdMove_Click();
    // 1 when the last press of "実行 (&R)" passed the checks and a move was
    // completed while the dialog was open; else 0.
    int16_t MoveAnswer() const { return checked_ ? moved_ : int16_t{0}; }

    // ---- the controls ----
    // "X方向 移動量", "Y方向 移動量" (m).
    std::array<std::string, 2> txtXY{};
    std::string focus;

    // The main window's redraw after a move (empty: none).
    std::function<void()> redraw;

private:
    int16_t moved_ = 0;
    bool checked_ = false;
};

}  // namespace zel
