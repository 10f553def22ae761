// SEAM: stand-ins for what the report needs of routines that have not
// landed. Each entry stands for one routine of its owner; the work that
// brings the real routine calls it instead and deletes its entry here.
//
// The chapter printers of the dispatch: each records its call and returns
// the result scripted under its name, or -1 (the chapter leaves itself out:
// no page and no message) when none is scripted.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zel {
class VqPrint;
}

namespace zel::pending {

// One call of a stand-in: its name, the start page it was given, its text
// arguments and its other arguments, each in order.
struct ReportCall {
    std::string name;
    int16_t start = 0;
    std::vector<std::string> texts;
    std::vector<int64_t> args;
    bool operator==(const ReportCall&) const = default;
};
std::vector<ReportCall>& ReportCalls();
// Results by stand-in name (tests); unscripted printers give -1.
std::map<std::string, int16_t>& ReportResults();
// No calls recorded, nothing scripted.
void ReportSeamReset();

// ---- bearing-wall specification table (issue 131) ----
int16_t PrintWallSpecTable(const std::string& heading, const std::string& title, int16_t appType,
                           int16_t flag);

}  // namespace zel::pending
