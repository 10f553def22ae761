// Everything about column axial forces that the report prints: the three
// tables and the breakdown texts the vertical and horizontal runs leave in
// the work folder ("NL.10" + load type, "VL.10" + case).
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// The one entry for the axial-force outputs (a chapter printer: a negative
// start page opens a job of its own; the caller ends the document).
//   1 vertical table, 4 horizontal table, 6 column-section table;
//   2 / -2 vertical breakdowns of the chosen / of all load types;
//   5 / -5 horizontal breakdowns of the chosen / of all cases;
//   7 the extract for the column-joint hardware figure;
//   any other index nothing.
// The page count at the end; 0 when the job cannot be opened, a table has
// nothing to show or a failure ends the chapter early.
int16_t JikuryokuOut(int16_t index, int16_t& startPage, intptr_t window, std::string& title);

// Prints one breakdown text whole at 7 pt, line for line; a text without
// "Total" is followed by "荷重なし". Nothing for a missing file.
void BreakdownFilePrint(int16_t& page, const std::string& path);
// Prints the opening lines of a horizontal breakdown text and the storey-1
// section of its second (Y-direction) block.
void BreakdownFilePartPrint(int16_t& page, const std::string& path);

}  // namespace zel
