// The settings the print dialog keeps for the report: margins, printer
// choice, logo mark, cover texts and date, bookmarks and the plan-figure
// scale. The dialog's widgets call these; everything that needs no window
// is here, so that it is tested without one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zel {

class VqPrint;

// The four margins of the report in mm: top, bottom, left, right (the
// order of the dialog's boxes).
struct PrintMargins {
    float top = 15, bottom = 12, left = 20, right = 10;
};

// What the print dialog holds for the run besides its widgets.
struct PrintSettingsState {
    PrintMargins margins;          // the dialog's margins, sound once checked
    std::string fallbackPrinter;   // the printer selected when the dialog loaded
    std::string coverTitle;        // kept by "適用 (&A)"
    std::string designer;          // likewise, line breaks as the placeholder
    bool loaded = false;
};
PrintSettingsState& PrintDialogState();
// Back to start-up values (tests).
void PrintDialogStateReset();

// ---- margins ----
// The stored margin texts top, bottom, left, right ("15", "12", "20", "10"
// when missing).
std::array<std::string, 4> MargeTexts();
// Stores the four texts as Print/TopMarge, BottomMarge, LeftMarge, RightMarge.
void MargeSave(const std::array<std::string, 4>& texts);
// The input check of margin box 0 top, 1 bottom, 2 left, 3 right: 0 when
// accepted, -1 after telling the user why not.
int MargeInputCheck(int index, const std::string& text);
// The printer's own margins (mm, cut to two decimals); none for a printer
// that has none, such as the PDF printer.
PrintMargins PrinterPaperMargins(const std::string& printer);
// The message of the first rule the margins break; empty when sound.
std::string MargeRefusal(const std::array<std::string, 4>& texts, const PrintMargins& printer);
// 1 when the margins leave room for the header, within the printer and for
// a page of 180 x 270 mm: they then become the dialog's and the engine's
// margins and are stored. 0 after showing the first rule broken; nothing
// changes.
int16_t MargeCheck(const std::array<std::string, 4>& texts, const PrintMargins& printer,
                   VqPrint& engine);

// ---- printer ----
// "常に使用" ticked: Print/chkPrinter and chkPrinterValue; unticked: the
// stored printer and both keys go.
void PrinterAlwaysSave(bool ticked);
// A printer chosen in the list: Print/PrinterNo, and Print/PrinterName
// while "常に使用" is ticked.
void PrinterChoiceSave(int index, const std::string& name, bool always);
// The hidden gesture that shows "常に使用": the choice kept for good.
void PrinterAlwaysGesture(int index);

// ---- logo ----
// Order 0 "ﾋﾞｯﾄﾏｯﾌﾟ＋ﾛｺﾞ", 1 "ﾛｺﾞ＋ﾋﾞｯﾄﾏｯﾌﾟ"; width and height as typed.
std::string RogoMarkCompose(int16_t order, const std::string& bitmap, const std::string& width,
                            const std::string& height, const std::string& text);
// The logo tab filled from the engine's logo mark.
struct RogoFields {
    std::string bitmap, width, height, text;
    bool enabled = false;  // "ﾛｺﾞ" may be ticked
    bool ticked = false;
};
RogoFields RogoFieldsFromEngine(const VqPrint& engine);
// "適用": the composed mark goes into the project (when one is open) and to
// the engine; true when "ﾛｺﾞ" may be ticked.
bool RogoApply(const std::string& mark, const std::string& bitmap, const std::string& text,
               VqPrint& engine);
// The logo's preview size (mm) from the typed size: width above 0 up to
// 70, height above 0 up to the header band; 0 where the text is refused.
float RogoPreviewWidth(const std::string& width);
float RogoPreviewHeight(const std::string& height, float topMargin, float printerTop);
// The note of the placeholders a logo text may hold (as a label shows it).
std::string RogoReplaceNote();

// ---- cover texts ----
// The stored title ("構 造 計 算 書" when missing) and designer (CR LF).
std::string CoverTitleStored();
std::string CoverDesignerStored();
// "適用 (&A)": the dialog keeps title and designer; stored when `keep`,
// else the section Cover goes.
void CoverRegister(bool keep, const std::string& title, const std::string& designerCrLf);
// Leaving the cover tab: non-empty texts go into the project.
void CoverTextsToProject(const std::string& title, const std::string& designerCrLf);
// "上にｺﾋﾟｰ": the project's designer becomes the saved one.
void CoverDesignerCopy(const std::string& designerCrLf);

// ---- date, white text, bookmarks ----
int16_t PrintDateStored();   // 0, 1 or 2; 0 when missing or unreadable
void PrintDateSave(int16_t choice);
bool WhiteChrStored();       // "1" when missing
void WhiteChrSave(bool on, VqPrint& engine);
bool MarkerVisibleStored();
bool PageMakerStored();
void MarkerSave(bool on);    // "しおり" clicked or the hidden gesture
std::string SioriFontSizeStored();
int16_t SioriFontStyleStored();  // 1 bold, 2 italic
void SioriFontSave(const std::string& size, bool bold, VqPrint& engine);

// The plan-figure scale (GetPrintScale, SetPrintScale) is the figure
// frame's: report/figures/plan_figure.h.

}  // namespace zel
