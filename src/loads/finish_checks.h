// Checks of the members that carry a load value (walls, handrail, inner and
// auxiliary walls, elevators, point and line loads, the seismic-weight
// floors, balconies and roofs): the value set and within its list, the
// lists present, a member to rest on, and the storeys that need such
// members having them. They read the model and, through gCheckContext, the
// general items; finding text, one line per finding ending in CR LF.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// The finish and load lists; with `members` not 0 also the seismic-weight,
// wall, handrail and inner-wall values (without support tests).
std::string FinishDataCheck(int16_t members);

// `supportTest` above 0 also looks for the member carrying each one.
std::string WallLoadDataCheck(int16_t supportTest);
std::string BwallDataCheck(int16_t supportTest);
std::string TumakabeDataCheck(int16_t supportTest);
std::string InwallDataCheck(int16_t supportTest);
std::string WloadDataCheck(int16_t supportTest);
std::string PloadDataCheck();
std::string EevDataCheck();
std::string EyukaDataCheck();
std::string EbalcDataCheck();
std::string EyaneDataCheck();
std::string Eyuka3DataCheck();
std::string Ebalc3DataCheck();
std::string Eyane3DataCheck();
std::string YukaGouseiDataCheck();
// Storeys without a stair opening; asks once whether the building has
// outdoor stairs instead and keeps a Yes in the document.
std::string KaidanDataCheck();

}  // namespace zel
