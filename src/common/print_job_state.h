// The program-wide print-job flag shared by the print engine, the error
// collector and the answer window.
#pragma once

#include <cstdint>
#include <functional>

namespace zel {

// -1 a print job is waiting to be ended, 1 while its end is in progress,
// 0 otherwise.
inline int16_t PrintJobWaiting = 0;

// Ends the waiting print document; installed by the print engine when it
// opens a job. Callers check PrintJobWaiting first.
inline std::function<void()> PrintJobEndHook;

}  // namespace zel

namespace zel {

// Unloads the answer window when it is loaded; installed by the answer
// window. The print engine calls it while it ends a job.
inline std::function<void()> AnswerWindowUnloadHook;

// Whether the open print job has output (a finished page, or anything on the
// page being composed); installed with PrintJobEndHook.
inline std::function<bool()> PrintJobHasOutputHook;

}  // namespace zel
