// The job opener every printing routine calls first, and the report's print
// engine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "print/vq_print.h"

namespace zel {

// A negative startP opens a job of its own on the report's engine; any
// other start page continues the report with its page set-up. A result
// above 10 is a failure (the message has been shown): print nothing.
int16_t OpenPrintJob(int16_t startP, intptr_t hWnd, const std::string& title,
                     const std::string& fontFace, float fontSize, PrintMode& printMode,
                     int16_t& startPageNo, std::string& printerName);
// True when the last call failed and has told the user why already.
bool OpenPrintJobToldUser();

// The report's print engine (the print dialog's), created when missing. It
// lives as long as the program; a cancelled report renews it.
VqPrint& ReportPrintEngine();
// The engine when there is one, else null (nothing is created).
VqPrint* ReportPrintEngineIf();
// Hands the engine over (start-up), or drops it (null, at the end).
void ReportPrintEngineSet(std::unique_ptr<VqPrint> engine);
// Discards the engine after a cancelled report and makes a new one; the
// printer and the logo text the user chose go over to it.
VqPrint& ReportPrintEngineRenew();

}  // namespace zel
