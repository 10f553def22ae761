// The message of a failed horizontal-force check of a storey and direction:
// storey drift, shear against capacity, stiffness ratio and eccentricity,
// for seismic and (negative kinds) wind force. The eccentricity checks of
// the wall analysis and the seismic and wind calculations all file through
// it, so every such message has one shape.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// 1 drift angle, 2 / -2 shear ratio, 3 stiffness ratio, 4 / -4
// eccentricity, 5 / -5 eccentricity of the Article 46 check.
using EwallNgKind = int16_t;

// The text filed for a check (without filing it).
std::string EwallNgText(EwallNgKind kind, int16_t caseNo, int16_t storey,
                        const std::string& direction, float limit, float value);
// Files the text: as a check message for an eccentricity limit below 0.3,
// else as an error.
void ErrEwallNgMsg(EwallNgKind kind, int16_t caseNo, int16_t storey, const std::string& direction,
                   float limit, float value);

}  // namespace zel
