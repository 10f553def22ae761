// The column axial-force tables of the report: the long-term forces per
// vertical load type with storey totals, the wall-induced forces per
// horizontal case, and the column-section table of the load combinations
// the column check uses. The first two read the work files the vertical and
// horizontal runs leave; the third asks the column design object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// Which table: 1 vertical, 2 horizontal, 3 column section.
using AxialTableCode = int16_t;

// Prints a table (a chapter printer: a negative start page opens a job of
// its own). An empty title becomes the table's default title (codes 1
// and 2). The page count after the table; 0 when it has no data or the job
// cannot be opened.
int16_t ColmAxialTablePrint(AxialTableCode code, int16_t& startPage, intptr_t window,
                            std::string& title);

// Draws a table header with its top at y and hands back the data positions
// of its layout: code 1 vertical, 2 horizontal (nine columns when a bearing
// wall has a brace direction, else five), -10 .. -13 the column-section
// layouts.
void ColmAxialTableHeader(int16_t code, float y, std::vector<float>& positions);

// The column-section table kind: 1 for the detailed hardware method, + 16
// with snow, + 32 more in a heavy-snow zone with a long-term snow factor.
int16_t ColmTableFlags();

// The forces of the column-section table: storey 1..storeys, slot 1..C,
// entry 1..E of the kind's combinations.
struct ColmCombiTable {
    int32_t columns = 0;
    int16_t storeys = 0;
    int16_t entries = 0;
    std::vector<int32_t> values;
    int32_t At(int32_t column, int16_t storey, int16_t entry) const;
};
// The combination codes of a table kind, in heading order.
std::vector<int16_t> ColmCombiCodes(int16_t kind);
// Fills the table from the column design; C, or 0 when there is no column
// slot (or no column design).
int16_t ColmCombiTableSet(int16_t kind, ColmCombiTable& table);

// Without the half- and full-width blanks at either end (titles).
std::string BlankTrim(const std::string& s);

}  // namespace zel
