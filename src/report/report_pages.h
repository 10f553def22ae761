// The pages the print dialog prints itself: the cover before the chapters,
// the opening page of "各部の設計" from its template, the result page
// "計算処理結果" and the table of contents after everything else. All print
// into the job the report run has opened on the report's engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class VqPrint;

// Today's date (or the given one) in the Japanese era: "令和 8 年 12 月",
// with " 14 日" when withDay. Dates before the first era of the table
// keep the western year.
std::string EraDateText(int year, int month, int day, bool withDay);
std::string EraDateToday(bool withDay);

// The cover. dateChoice: 0 no date, 1 year and month, 2 with the day. It
// asks for the project name while there is none; false when the user
// cancels that question (nothing has been printed then).
bool PrintCover(int16_t dateChoice);

// The opening page of "各部の設計" (chapter code 22): its heading and the
// template database/LoadProp.prp, which explains the column axial forces.
// The chapter number is that of the print dialog's list. The page count, 0
// after a run-time error.
int16_t PrintLoadProp(int16_t& startPage);
int16_t PrintLoadProp(int16_t& startPage, int16_t designChapterNo);
// The result page (code 61): the collected messages and the chapters the
// run left out, or the box saying that the calculation went through. The
// page count.
int16_t PrintResultPage();
// The chapters the running report left out, one entry each (its lines
// ended by CR LF), for the result page. They are not collected messages:
// the run's own box has told the user already, and the pages go to the
// preview as after any run. The print run empties it at its start and end.
std::vector<std::string>& ReportOmittedChapters();
// A finding wider than `width` (mm, the engine's current font), in parts
// that fit: each broken after the last "。" that fits, else the last "、",
// else the last blank, else after the last character that fits; the parts
// after the first indented.
std::vector<std::string> FittedLines(VqPrint& prn, const std::string& line, float width);
// The table of contents at the end of the document; nonError 1 leaves out
// the page numbers (a chapter was omitted).
void PrintMokuji(int16_t nonError);

}  // namespace zel
