// The run controls of the print dialog: "印刷 (&P)" prints the whole report,
// "終了 (&X)" closes the dialog and becomes "中止 (&X)" while a run is active;
// the chapter list and its page column show the progress. The dialog is the
// program's one, loaded once and only hidden when closed.
#pragma once

#include <cstdint>

class QWidget;

namespace zel {

class CadIn;
class PrintRun;
class frmWoodPrint;

// The program's print dialog; null until it is loaded.
frmWoodPrint* WoodPrintDialog();
// Loads the dialog with its run controls when it is not; true when it was
// loaded already.
bool WoodPrintDialogLoad(QWidget* owner, CadIn* main);
// The dialog for the print type: its chapter list built, shown modally.
void WoodPrintDialogRun(QWidget* owner, CadIn* main, int16_t printType);
// The run behind the program's dialog (null before it is loaded).
PrintRun* WoodPrintRun();
// Unloads the dialog (end of the program, tests).
void WoodPrintDialogUnload();

}  // namespace zel
