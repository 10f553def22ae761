// Printing of a beam allowable-load table file, page by page and line for
// line: the report's chapter of the registered tables and the preview of
// the table dialog.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// Prints the table file on the report's engine. A negative start page opens
// a job of its own (the caller ends it); an empty file name asks for one in
// the open dialog and hands it back. With a title the first line prints as
// the title and a bookmark. The page count after the last page; 0 when
// nothing was printed (no such file, the job could not open, nothing read).
int16_t PrintBeamLoadTable(int16_t& startPage, intptr_t& window, std::string& fileName,
                           const std::string& title);

// The report's chapter of the registered tables: every existing file of the
// ";"-separated list (names relative to the program folder expanded), the
// title on the first entry of the list only, each result the start page of
// the next table. The result of the last table printed; 0 when none was.
int16_t BeamTableChapterPrint(int16_t& startPage, intptr_t window, const std::string& fileList,
                              const std::string& title);

}  // namespace zel
