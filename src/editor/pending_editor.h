// SEAM: what the main window needs of the editor parts and dialogs that are
// not in the program yet. Each entry stands for one routine of its owner
// and does the least the window needs of it; the work that brings the real
// routine deletes its entry here and calls the real one.
//
//   CAD exchange:     JwFolderCheck, JwDataRead, DxfDataRead, JwEchoOut, DxfEchoOut
//   settings menu:    XYBaseToggle
//   report figures:   GetPrintScale, SetPrintScale
//   wind, walls, foundation, calculation commands: RoofOutlineCountSet, WindInputCheck,
//                     KisoGroundBeam, PrintCommand, HelpShow
//   dialogs:          the CadInDialogs stand-ins
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/cadin.h"
#include "editor/gosa_command.h"

namespace zel::pending {

// Answers the tests script (empty: the stand-in's own answer).
struct EditorScripts {
    std::function<std::string(int16_t& status)> windInputCheck;
};
EditorScripts& Scripts();
void ScriptsReset();

// What the stand-ins below were asked, in order (tests read it).
struct RecordedCall {
    std::string name;
    int16_t arg = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<int32_t> list;
};
std::vector<RecordedCall>& Calls();

// ---- CAD exchange ----
// The Jw_cad folder: the stored one (JW/InitDir) when it exists, else "".
std::string JwFolderCheck();
// Drawing reads: -1 read, 0 failed (always, until the CAD exchange lands).
int16_t JwDataRead(const std::string& file);
int16_t DxfDataRead(const std::string& file);
// Echo-back writers: 0 written, other values failed (always, until then).
int16_t JwEchoOut(const std::string& file);
int16_t DxfEchoOut(const std::string& file);

// ---- axes, wind, walls, foundation, calculation ----
// The XY base suffix question; the answer (kResYes: changed).
int XYBaseToggle(CadIn& w);
// The plan figures' print scale option (0 automatic, 1 all 1/100, 2 all 1/150).
int16_t GetPrintScale();
void SetPrintScale(int16_t option);
void RoofOutlineCountSet();
std::string WindInputCheck(int16_t& status);
// Ground-beam width and height of the foundation design (cm); 0 for none.
void KisoGroundBeam(float& width, float& height);
void PrintCommand(CadIn& w);
void HelpShow(CadIn& w);

// The dialogs of later parts: each reports that nothing was changed.
CadInDialogs DialogStandIns(CadIn& w);

}  // namespace zel::pending
