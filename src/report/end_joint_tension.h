// The end-joint tension of the horizontal members under the diaphragm
// layout figure: per storey and span between bearing-wall lines the
// allowable shear of the floor above and, with the standard joint method,
// the tension Tn the joints must carry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// One text per storey (index = storey, from the first wooden storey to the
// top). 1 when every storey's text was built; 0 when no wall lines are
// found or a storey and direction has fewer than two (the storeys done keep
// their texts). Failing spans file NG messages.
int16_t EndJointTension(std::vector<std::string>& texts);

// The line of one side of a cut: "     A：" (or B) with the terms capacity *
// length joined by " + ", a break before every seventh term, " = " and the
// sum; "" when the lengths add up to nothing. The sum comes back.
std::string EndJointSideLine(const std::string& side, const std::vector<float>& values,
                             const std::vector<float>& lengths, double& sum);

}  // namespace zel
