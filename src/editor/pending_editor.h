// SEAM: what the main window needs of the editor parts and dialogs that are
// not in the program yet. Each entry stands for one routine of its owner
// and does the least the window needs of it; the work that brings the real
// routine deletes its entry here and calls the real one.
//
//   mouse input and kind switch: MemberSelect, InputReset, SelectionClear,
//                     SnapModeSet, Toolbar2ButtonClick, picDraw_MouseMove,
//                     SelectedMemberShow
//   member list:      ListViewDataSet, ListColumnsSet, ListSelectedRows,
//                     ListRowDeselect
//   property panel:   PropertyLabelSet, PropertyPanelSet, PropertySet
//   diaphragm list:   HorizonSiyouListRead
//   CAD exchange:     JwFolderCheck, JwDataRead, DxfDataRead, JwEchoOut, DxfEchoOut
//   zones:            ZoneStateSet, ZoneCheckBeforeRun
//   settings menu:    XYBaseToggle
//   finish lists:     FinishDamyIndex
//   report figures:   GetPrintScale, SetPrintScale
//   wind, walls, foundation, calculation commands: WindStartKaiSet,
//                     RoofOutlineCountSet, WindInputCheck,
//                     KisoGroundBeam, PrintCommand, HelpShow
//   dialogs:          the CadInDialogs stand-ins
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/cadin.h"
#include "editor/gosa_command.h"

namespace zel {
class VQHorizon;
}

namespace zel::pending {

// Answers the tests script (empty: the stand-in's own answer).
struct EditorScripts {
    std::function<int16_t()> horizonSiyouListRead;
    std::function<std::string(int16_t& status)> windInputCheck;
};
EditorScripts& Scripts();
void ScriptsReset();

// ---- mouse input and kind switch ----
void MemberSelect(CadIn& w, int16_t kind);
void InputReset(CadIn& w, int16_t redraw);
void SelectionClear(CadIn& w);
void SnapModeSet(CadIn& w, int16_t mode, int16_t on);
void Toolbar2ButtonClick(CadIn& w, const std::string& key);
// The mouse moving over the canvas (model coordinates): the cross-hair only.
void picDraw_MouseMove(CadIn& w, int16_t button, int16_t shift, float x, float y);
// Shows the member of that number as the selection.
void SelectedMemberShow(CadIn& w, int32_t no);

// ---- member list and property panel ----
void ListViewDataSet(CadIn& w);
void ListColumnsSet(CadIn& w, int16_t count);
// The selected rows of the member list (none until the list lands).
std::vector<GosaRow> ListSelectedRows(CadIn& w);
void ListRowDeselect(CadIn& w, int32_t row);
void PropertyLabelSet(CadIn& w);
void PropertyPanelSet(CadIn& w);
void PropertySet(CadIn& w);

// ---- diaphragm list, CAD exchange ----
// The diaphragm list read from its current file: -1 read (the stand-in,
// unless a test scripts a failure), 0 not.
int16_t HorizonSiyouListRead(zel::VQHorizon& horizon);
// The Jw_cad folder: the stored one (JW/InitDir) when it exists, else "".
std::string JwFolderCheck();
// Drawing reads: -1 read, 0 failed (always, until the CAD exchange lands).
int16_t JwDataRead(const std::string& file);
int16_t DxfDataRead(const std::string& file);
// Echo-back writers: 0 written, other values failed (always, until then).
int16_t JwEchoOut(const std::string& file);
int16_t DxfEchoOut(const std::string& file);

// ---- zones, axes, wind, walls, foundation, calculation ----
void ZoneStateSet(CadIn& w);
int16_t ZoneCheckBeforeRun(CadIn& w, const std::string& title);
// The XY base suffix question; the answer (kResYes: changed).
int XYBaseToggle(CadIn& w);
// The finish list's index of a member's finish number (types 2 and 4),
// negative for a dummy row; other types the number itself.
int16_t FinishDamyIndex(int16_t kind, int16_t n);
// The plan figures' print scale option (0 automatic, 1 all 1/100, 2 all 1/150).
int16_t GetPrintScale();
void SetPrintScale(int16_t option);
void WindStartKaiSet();
void RoofOutlineCountSet();
std::string WindInputCheck(int16_t& status);
// Ground-beam width and height of the foundation design (cm); 0 for none.
void KisoGroundBeam(float& width, float& height);
void PrintCommand(CadIn& w);
void HelpShow(CadIn& w);

// The dialogs of later parts: each reports that nothing was changed.
CadInDialogs DialogStandIns(CadIn& w);

}  // namespace zel::pending
