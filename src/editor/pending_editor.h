// SEAM: what the main window needs of the editor parts and dialogs that are
// not in the program yet. Each entry stands for one routine of its owner
// and does the least the window needs of it; the work that brings the real
// routine deletes its entry here and calls the real one.
//
//   member list:      ListViewDataSet, ListColumnsSet, ListSelectedRows,
//                     ListRowDeselect, SelectionClear, ListSelectedCount,
//                     ListRowTags, ListRowSelect, ListMultiSelect, ListRowShow,
//                     ListRowAppend, PropertyRowWrite, PropertyListIndex
//   property panel:   PropertyLabelSet, PropertyPanelSet, PropertySet,
//                     PanelLists, PanelDataDelete,
//                     PanelPropertyCheck
//   coordinate entry: MemberMeasureShow, AxisSpacingDialog, ColmThroughSet
//   range commands:   AreaMoveRun, AreaDeleteRun, ParaDeformRun, MemberSplitCross
//   diaphragm list:   HorizonSiyouListRead
//   CAD exchange:     JwFolderCheck, JwDataRead, DxfDataRead, JwEchoOut, DxfEchoOut
//   zones:            ZoneStateSet, ZoneCheckBeforeRun
//   settings menu:    XYBaseToggle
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

// What the stand-ins below were asked, in order (tests read it).
struct RecordedCall {
    std::string name;
    int16_t arg = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<int32_t> list;
};
std::vector<RecordedCall>& Calls();

// ---- member list ----
int16_t ListSelectedCount(CadIn& w);
void SelectionClear(CadIn& w);
// The last column of each row (the member's tag), in row order.
std::vector<std::string> ListRowTags(CadIn& w);
void ListRowSelect(CadIn& w, int32_t row);
// Multiple selection of the list on or off.
void ListMultiSelect(CadIn& w, bool on);
// Shows the member of a row in the panel (flag 0 may redraw).
void ListRowShow(CadIn& w, int32_t row, int16_t flag);
// A new member's property values from the panel and its list row; the
// panel's values written into the member of a row.
void ListRowAppend(CadIn& w, int32_t no, int16_t kind, bool swapped);
void PropertyRowWrite(CadIn& w, int32_t row);
// The selected row of the property list (lstProperty), -1 for none.
int16_t PropertyListIndex(CadIn& w);

// ---- property panel ----
// The lists the property frame's caption counts.
struct PanelListState {
    bool propertyVisible = false;
    std::vector<std::string> propertyLines;
    bool speciesVisible = false, speciesEnabled = false;
    int16_t speciesCount = 0;
    bool mixBeamVisible = false;
    int16_t mixBeamCount = 0;
};
PanelListState PanelLists(CadIn& w);
// Deletes the member of that number through the panel's delete.
void PanelDataDelete(CadIn& w, int32_t no);
// The panel's values for the member being registered: 1 not acceptable,
// -1 a dummy member, 0 fine.
int16_t PanelPropertyCheck(CadIn& w);

// ---- coordinate entry ----
void MemberMeasureShow(CadIn& w, int16_t kind, int32_t no);
// The axis-spacing dialog on an interval: direction 0 X, 1 Y; option 0 or 1.
void AxisSpacingDialog(CadIn& w, int16_t direction, int16_t option, int16_t interval);
// The through-column setting of the panel applied to the current column.
void ColmThroughSet(CadIn& w, int16_t flag);

// ---- range commands: the window's two corners are the input points of
// w.Input() ----
void AreaMoveRun(CadIn& w);
void AreaDeleteRun(CadIn& w);
void ParaDeformRun(CadIn& w);
// Splits the members at the crossing ("cut") or adjusts them to it ("cross").
void MemberSplitCross(CadIn& w, int32_t first, int32_t second, const MemberRec& a,
                      const MemberRec& b, float x, float y, const std::string& mode);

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
