// Record-by-record print of the load work files of the last tracing, for
// checking what the tracing wrote: the column-load and breakdown files of
// the four vertical and the four horizontal load cases.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zel {

class VqPrint;

// The four prints, by button 1..4.
enum class InspectionKind : int16_t {
    kLongIndex = 1,            // NPL.10x
    kHorizontalIndex = 2,      // PL.10x
    kLongBreakdown = 3,        // NQL.10x
    kHorizontalBreakdown = 4,  // QL.10x
};

// Button captions of the inspection dialog, 1..5 (index 0 unused).
extern const std::array<const char*, 6> kInspectionCaptions;
// Case titles of the vertical and horizontal load cases 1..4 (index 0 unused).
extern const std::array<const char*, 5> kLongCaseTitles;
extern const std::array<const char*, 5> kHorizontalCaseTitles;

// The header line of the index and of the breakdown prints.
extern const char* const kIndexPrintHeader;
extern const char* const kBreakdownPrintHeader;

// A value in its format, right-aligned in a column of `width` characters;
// a text wider than the column prints as a column of "*".
std::string InspectionField(double value, const char* format, int width);

// The rows of one case file, one per record: false (with the reason) when
// the file cannot be read or is not a whole number of records.
bool InspectionRows(InspectionKind kind, const std::string& path, std::vector<std::string>& rows,
                    std::string& error);

// Prints one of the four prints as a preview job of its own. Returns the
// message to show the user ("" for none): a missing case-1 file of a
// long-term print, a job that would not open, and every work file that
// could not be read (nothing of such a file is printed). `busy` (when
// given) is told when the busy pointer goes on and off: off before the job
// ends, since the preview then waits for the user.
std::string InspectionPrint(InspectionKind kind, const std::string& workFolder, intptr_t window,
                            const std::function<void(bool)>& busy = nullptr);

}  // namespace zel
