// SEAM: the input checks that the dispatcher and the pre-calculation check
// call but that are built apart: the finish, load and seismic-weight checks
// and the area comparison.
// Each finds nothing until its real routine replaces it here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zel::pending {

// Finish, load and seismic-weight members; `supportTest` above 0 also looks
// for the member carrying each one.
inline std::string WallLoadDataCheck(int16_t /*supportTest*/) { return ""; }
inline std::string BwallDataCheck(int16_t /*supportTest*/) { return ""; }
inline std::string TumakabeDataCheck(int16_t /*supportTest*/) { return ""; }
inline std::string InwallDataCheck(int16_t /*supportTest*/) { return ""; }
inline std::string WloadDataCheck(int16_t /*supportTest*/) { return ""; }
inline std::string EevDataCheck() { return ""; }
inline std::string EyukaDataCheck() { return ""; }
inline std::string EbalcDataCheck() { return ""; }
inline std::string EyaneDataCheck() { return ""; }
inline std::string Eyuka3DataCheck() { return ""; }
inline std::string Ebalc3DataCheck() { return ""; }
inline std::string Eyane3DataCheck() { return ""; }
inline std::string PloadDataCheck() { return ""; }
inline std::string YukaGouseiDataCheck() { return ""; }
inline std::string KaidanDataCheck() { return ""; }
// The finish and load lists of the general items.
inline std::string FinishDataCheck(int16_t /*mode*/) { return ""; }

// Seismic-weight against load areas of one kind; difference in and out.
// Replaceable until the comparison is built, so that the framework's use of
// its text can be exercised.
using AreaComparison = std::function<std::string(int16_t kind, int16_t level, float& difference,
                                                 int16_t reportAlways)>;
inline AreaComparison& MensekiCheckHook() {
    static AreaComparison f;
    return f;
}
inline std::string MensekiCheck(int16_t kind, int16_t level, float& difference,
                                int16_t reportAlways) {
    if (MensekiCheckHook()) return MensekiCheckHook()(kind, level, difference, reportAlways);
    difference = 0;
    return "";
}

}  // namespace zel::pending
