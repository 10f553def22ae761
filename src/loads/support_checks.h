// Support checks of the input data: columns standing on something and
// carrying something, beam ends resting on carried members, struts and
// purlins on their supports, and the mixed-structure members. Each returns
// finding text, one line per finding ending in CR LF.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/records.h"

namespace zel {

// The switches of the project the support checks read.
struct SupportCheckSwitches {
    int16_t mix1FOut = 0;        // first-storey axial-force output of a mixed structure
    int16_t conditionV4 = 0;     // mixed-structure bending
    int16_t zaiFuseZuOut = 1;    // plan figures in the report
    int16_t zaiJikuGumiOut = 1;  // framing elevations in the report
};

std::string ColmDataCheck(const SupportCheckSwitches& sw);
std::string GirdDataCheck(const SupportCheckSwitches& sw);
std::string CantiDataCheck();
std::string TukaDataCheck();
std::string MoyaDataCheck();
std::string RcColmDataCheck(const SupportCheckSwitches& sw);
std::string RcHariDataCheck(const SupportCheckSwitches& sw);

// Support flags of a level's beams: [0] start, [1] end, per slot from 1.
using EndFlags = std::vector<std::array<bool, 2>>;
// Wooden beams of level 2 of a mixed structure with a timber second
// floor, given the flags of its mixed-structure beams.
std::string Mix2GirdDataCheck(const EndFlags& rcFlags);

// Appends the members of the kind (2, 3 or 16) crossing the member at its
// start (end 1) or end on the level behind `count` entries (0 starts the
// lists afresh); the new count.
int32_t GirdEndCrossList(int16_t kind, const MemberRec& m, int16_t level, int16_t end,
                         std::vector<int32_t>& numbers, std::vector<int16_t>& kinds, int32_t count);

}  // namespace zel
