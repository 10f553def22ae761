// The program-wide print-job flag shared by the print engine, the error
// collector and the answer window.
#pragma once

#include <cstdint>

#include "common/hook.h"

namespace zel {

// -1 a print job is waiting to be ended, 1 while its end is in progress,
// 0 otherwise.
inline int16_t PrintJobWaiting = 0;

// Set while the report's chapters print (the print dialog's run): the
// calculations then add their findings to the collector instead of asking.
// Tests reset it by assigning false.
inline bool ReportPrinting = false;

// Ends the waiting print document; installed by the print engine when it
// opens a job. Callers check PrintJobWaiting first.
inline Hook<void()> PrintJobEndHook{"PrintJobEndHook", HookFill::kPrintJob};

// Whether the open print job has output (a finished page, or anything on the
// page being composed); installed with PrintJobEndHook.
inline Hook<bool()> PrintJobHasOutputHook{"PrintJobHasOutputHook", HookFill::kPrintJob};

}  // namespace zel
