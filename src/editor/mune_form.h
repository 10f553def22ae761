// The ridge-line dialog frmMune without its window: the controls as texts,
// its load, the roof choice, "作成" and "閉じる", and what the opening
// command reads back. The Qt dialog (editor/forms/frmmune.h) shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/records.h"

namespace zel {

class MuneForm {
public:
    // The dialog's load for a level: the seismic roofs of the level in the
    // roof choice (the first with a finish of the roof list chosen), the
    // project's roof pitch on all four sides.
    void FormLoad(int16_t level);
    // The roof choice: its index (0 for "全体") goes into the number box.
    void cmbERoof_Click(int index);
    // A pitch box takes no negative value.
    static bool SlopeAccepted(const std::string& text);
    // "作成": true when the dialog hides (lines made, or refused by the level
    // check), false when it stays open for a correction.
    bool cmdMune_Click();
    // "閉じる".
    void cmdClose_Click();

    // What the opening command reads.
    int32_t MuneCount() const { return muneCount_; }
    float Roofslope(int i) const;
    float Level() const;
    int16_t RoofNo() const;
    // The lines made and their number; 0 when none were made.
    int32_t MuneLinesGet(std::vector<MemberRec>& out) const;

    // ---- the controls ----
    std::string txtKai;
    std::string txtNo;
    std::array<std::string, 4> txtSlope;
    std::string txtLx = "-0.15";
    std::string txtAtumi = "0.15";
    bool Check1 = true;
    std::vector<std::string> cmbERoof;
    int cmbIndex = 0;
    std::string lblMax;

private:
    int32_t muneCount_ = 0;
    int16_t roofCount_ = 0;
    std::vector<MemberRec> lines_;
};

}  // namespace zel
