// The drawing-file dialog without its window: the state of its controls,
// the settings kept in the store ("Draw", "DXF"/"InitDir"), the checks that
// hand the settings to a writer, the output file name, the hardware labels
// of the work folder and the runs of its drawing buttons.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cad/floor_plan.h"

namespace zel {

class VQDxf;
class jwcad;

// The controls of the dialog as values.
struct DrawForm {
    int16_t optOut = 0;  // 0 JW_CAD, 1 DXF
    bool chkFileName = false;
    bool chkWork = true;
    bool chkReg = false;

    // "共通"
    int cmbPaper = -1;  // "A1", "A2", "A3"
    int cmbScale = -1;  // "50", "100", "200"
    std::string txtChrSize = "3", txtChrD = "0.5", txtChrW = "1.0";
    std::array<std::string, 3> txtOff{"0", "0", "0"};
    int cmbFontNo = -1;  // "文字種 1" .. "文字種 10"
    bool chkKiso = false, chkSHD = false, chkKai = false;
    int cmbKai = 0;  // level - 1

    // "伏図"
    bool chkMemB = true;
    std::string txtMemB = "120";
    bool chkMemH = true;
    std::array<std::string, 3> txtMemH{"270", "240", "180"};
    bool chkClm = false;
    std::string txtColmB = "120";
    std::string txtGB = "150";
    bool chkTuka = true;
    std::string txtTuka = "120";
    bool chkEwall = true;
    int optBrace = 0;

    // "基礎伏図"
    std::string txtKisoB = "150", txtKisoA = "150", txtKisoHA = "100";

    // "軸組図"
    std::string txtJiku;
    int optXY = 0;
    int chkOffSet = 0;  // which of the three position boxes is ticked
    std::vector<std::string> lstJiku;
    std::string cmbGroup = "0";

    // State
    int16_t paperNo = 0;  // 0 none, 1 A1, 2 A2, 3 A3
    float scale = 0;
    std::string shdPath;
    float nedaPit = 0;  // joist spacing of the project (m)

    bool KisoFuseEnabled() const { return !chkKiso; }
};

// The lists of the dialog.
const std::vector<std::string>& PaperList();
const std::vector<std::string>& ScaleList();
std::vector<std::string> FontNoList();
// "1 F" .. storeys + 1.
std::vector<std::string> LevelList();

// Sets the form from the settings store and the work folder.
void DrawSettingsLoad(DrawForm& f);
// Stores the form when chkReg is ticked.
void DrawSettingsSave(const DrawForm& f);
// Choosing a paper or a scale.
void PaperClick(DrawForm& f, int index);
void ScaleClick(DrawForm& f, int index);
// Choosing "JW_CAD" (0) or "DXF" (1).
void OutClick(DrawForm& f, int16_t out);

// Checks the settings and hands them to the writer of the chosen medium: 1,
// or 0 after a message. Throws std::invalid_argument (its text the
// description) when a size that must be a number is not.
int16_t DrawSettingsSet(DrawForm& f, VQDxf& dxf, jwcad& jw);

// The output file chosen in the save dialog; "" when none.
std::string DrawFileNameGet(const DrawForm& f);
// A path from the save dialog that is safe to write to: absolute, a plain
// file name in an existing folder, no control character; "" otherwise.
std::string DrawPathClean(const std::string& path);

// The hardware labels of the work file: for the floor plan (all storeys,
// made only when the file exists) and for the foundation plan (the first
// wooden storey, always made). Lines that do not parse or name a storey or
// column outside the array are skipped.
HardwareLabels FloorPlanLabelsRead(const std::string& path);
HardwareLabels FoundationLabelsRead(const std::string& path);
// One record: storey, column and label; false when the line does not parse.
bool ShdLineParse(const std::string& line, int16_t& storey, int32_t& column, std::string& label);

// Adding a frame line from txtJiku: false (after a message) when the
// position is refused.
bool JikuLineAdd(DrawForm& f);
std::string JikuCountLabel(const DrawForm& f);

// The drawing buttons. busy(true) shows the busy pointer, busy(false) the
// normal one; messages go through the message service.
struct DrawWriters {
    VQDxf& dxf;
    jwcad& jw;
    std::function<void(bool)> busy;
    // The dialog's message line during a drawing ("" clears it).
    std::function<void(const std::string&)> progress;
};
// The floor plan: 1 when the file was written.
int16_t FusezuRun(DrawForm& f, DrawWriters& w);
// The foundation plan and the framing elevations.
int16_t KisoFuseRun(DrawForm& f, DrawWriters& w);
int16_t JikugumiRun(DrawForm& f, DrawWriters& w);

}  // namespace zel
