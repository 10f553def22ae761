// SEAM: stand-ins for what the member part of the project file, the
// normalisation and the zoning need of other areas; they reach those only
// through this file:
//   ProjectLinks    -> the project document (file and data version texts)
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

}  // namespace zel::pending
