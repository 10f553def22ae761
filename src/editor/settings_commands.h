// The smaller commands of the main window that open a dialog or a report:
// colours, seismic unit weights and the XY base suffix of the settings
// menu, print settings and previews, the route statements, help, the
// load-tracing inspection and the general items of the open project; and
// the data-maintenance commands and the save under another application
// type.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

class CadIn;

// Registers the menu handlers of these commands.
void SettingsCommandsRegister(CadIn& w);

void mnuColor_Click(CadIn& w);
void mnuEWeight_Click(CadIn& w);
// The question of the XY base suffix; the answer (kResYes: switched and
// stored under Print/XYbase, the menu captioned).
int XYBaseToggle(CadIn& w);
void mnuPrint_Click(CadIn& w, int16_t index);
void mnuPreview_Click(CadIn& w, int16_t index);
void mnuRootSub_Click(CadIn& w, int16_t index);
void mnuHelpSub_Click(CadIn& w, int16_t index);
// The help page beside the program, opened by the desktop.
void HelpShow(CadIn& w);
void mnuDataShow_Click(CadIn& w);
// The general-items dialog on the open project; then the calculation state
// and the member defaults start again. True when the dialog committed.
bool GeneEditRun(CadIn& w);

// The files beside the program the help menu opens.
std::string HelpFilePath();
std::string HistoryFilePath();
std::string LinkFilePath();

// ---- data maintenance and the application change ----
void mnuEditDataDel_Click(CadIn& w);
void mnuEwallHeiSub_Click(CadIn& w, int16_t index);
void mnuGosaGridSub_Click(CadIn& w, int16_t index);
// "ｱﾌﾟﾘ変更保存(&C)...".
void AppChangeSave(CadIn& w);

}  // namespace zel
