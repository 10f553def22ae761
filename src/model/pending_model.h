// SEAM: stand-ins for what the member part of the project file, the
// normalisation and the zoning need of other areas; they reach those only
// through this file:
//   ProjectLinks    -> the project document (file and data version texts)
//   SummaryPrint    -> the report's print engine
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "common/hook.h"
#include "common/vqerror.h"
#include "model/wooddata.h"
#include "model/zone_levels.h"

namespace zel::pending {

struct ProjectLinks {
    std::string dataVersionText;  // DATAVERSION of the file read
    std::string fileVersion;      // Version of the file read
};

inline ProjectLinks& Links() {
    static ProjectLinks links;
    return links;
}

// The application type of the open project.
inline int16_t AppType() { return CurrentAppType; }

// Warnings and fatal errors go to the collector of the running command.
inline void Warn(const std::string& text) { ErrNgMsg(text); }
inline void Fatal(const std::string& text) { ErrFatalMsg(text, "エラーメッセージ"); }

// Zone levels of a mask at a level index (the zone number for the group level).
inline float ZoneLevelMax(int16_t mask, int16_t li) { return ::zel::ZoneLevelMax(mask, li); }
inline float ZoneLevelMin(int16_t mask, int16_t li) { return ::zel::ZoneLevelMin(mask, li); }
inline float ZoneGroupLevel(int16_t zone, int16_t li) { return ::zel::ZoneGroupLevel(zone, li); }

// Prints the special-shape summary on the report's print engine: a bookmark
// and contents entry with the title, the text as one box at font size 9;
// the report's page count. 0 while no report engine is installed.
inline Hook<int16_t(const std::string& title, const std::string& text)> gSummaryPrint{
    "pending::SummaryPrint", HookFill::kPending};
inline auto& SummaryPrint() { return gSummaryPrint; }

}  // namespace zel::pending
