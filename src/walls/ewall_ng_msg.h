// The message of a failed horizontal-force check of a storey and direction:
// storey drift, shear against capacity, stiffness ratio and eccentricity,
// for seismic and (negative kinds) wind force. The eccentricity checks of
// the wall analysis and the seismic and wind calculations all file through
// it, so every such message has one shape.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/finding.h"

namespace zel {

// 1 drift angle, 2 / -2 shear ratio, 3 stiffness ratio, 4 / -4
// eccentricity, 5 / -5 eccentricity of the Article 46 check.
using EwallNgKind = int16_t;

// The text filed for a check (without filing it).
std::string EwallNgText(EwallNgKind kind, int16_t caseNo, int16_t storey,
                        const std::string& direction, float limit, float value);
// The centres of a storey across a direction (m from the first axes): of
// the force (the weight, or the wind pressure for a wind kind) and of
// rigidity. They name the side of the plan that lacks walls.
struct CentresAcross {
    float force = 0;
    float rigidity = 0;
    bool known = false;
};

// Files the text in `home`, with the printed lines that show the check
// failing: as an error, or as a check message for an eccentricity above a
// limit below 0.3. An eccentricity above 0.3 is the error the limit 0.3
// gives, whatever the limit: a stricter limit never gives a milder verdict.
// Every kind carries its mend line; an eccentricity or a stiffness ratio
// names the side to add walls on when the centres are known.
void ErrEwallNgMsg(const FindingHome& home, EwallNgKind kind, int16_t caseNo, int16_t storey,
                   const std::string& direction, float limit, float value,
                   std::vector<std::string> shows = {}, CentresAcross centres = {});

// Files "壁倍率が 7.0 を超えている" with its mend line.
void ErrMultiplierAbove7();

}  // namespace zel
