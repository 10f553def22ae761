// SEAM: see pending_report.h.
#include "report/pending_report.h"


namespace zel::pending {

namespace {
std::vector<ReportCall> gCalls;
std::map<std::string, int16_t> gResults;

// The call is logged before its result is looked up, so an unscripted call shows in ReportCalls()
// too. find() is used because operator[] would add the name to gResults with 0, which is not the
// -1 wanted here.
int16_t Record(const char* name, int16_t start, std::vector<std::string> texts,
               std::vector<int64_t> args = {}) {
    gCalls.push_back({name, start, std::move(texts), std::move(args)});
    auto it = gResults.find(name);
    return it == gResults.end() ? int16_t{-1} : it->second;
}
}  // namespace

std::vector<ReportCall>& ReportCalls() { return gCalls; }
std::map<std::string, int16_t>& ReportResults() { return gResults; }
void ReportSeamReset() {
    gCalls.clear();
    gResults.clear();
}

int16_t PrintWallSpecTable(const std::string& heading, const std::string& title, int16_t appType,
                           int16_t flag) {
    // This printer takes no start page, so 0 is logged.
    return Record("PrintWallSpecTable", 0, {heading, title}, {appType, flag});
}

}  // namespace zel::pending
