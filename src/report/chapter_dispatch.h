// The chapter dispatchers of the report run: a row's code selects the
// calculations that run first and the chapter printer with its arguments.
//
// Chapter printers return the print engine's page count after the chapter
// (positive whenever they ran), 0 when they printed nothing (the run reports
// the chapter as omitted) and a negative value when the chapter leaves
// itself out by its own rule (nothing reported).
#pragma once

#include <cstdint>

#include "report/print_list.h"

namespace zel {

class WoodPrint;

// Integrated and wall-quantity prints (types 2, 4, -2, -4). The titles are
// read from row `row` of the dialog's list (T) and the row above (H);
// 0 for a code it does not know.
int16_t ChapterPrintIkkan(const WoodPrint& dlg, int16_t code, int16_t& startPage,
                          int16_t& lastPage, int16_t row);
// Conventional prints (types 1 and 3).
int16_t ChapterPrintZai(const WoodPrint& dlg, int16_t code, int16_t& startPage,
                        int16_t& lastPage, int16_t row);

}  // namespace zel
