// The job opener every printing routine calls first, and the edition and
// version texts of the page footer.
#pragma once

#include <cstdint>
#include <string>

#include "print/vq_print.h"

namespace zel {

// A negative startP opens a job of its own on the report's engine; any
// other start page continues the report with its page set-up. A result
// above 10 is a failure (the message has been shown): print nothing.
int16_t OpenPrintJob(int16_t startP, intptr_t hWnd, const std::string& title,
                     const std::string& fontFace, float fontSize, PrintMode& printMode,
                     int16_t& startPageNo, std::string& printerName);

// The edition of the running application type ("Q-WOOD" ...); the
// application title for any other type.
std::string EditionName();
// EditionName + " (Ver" + major.minor.revision + ")".
std::string AppVersionTitle();

// The title for captions and page headers: the given project text, or the
// project name of the general items when it is empty, with "工事" or " 邸"
// completed; "" without a project or a name.
std::string ProjectTitle(const std::string& project, int16_t flag);
// The bare name of the last ProjectTitle (other captions use it).
extern std::string ProjectTitleName;

// The report's print engine (the print dialog's), created when missing.
VqPrint& ReportPrintEngine();

}  // namespace zel
