// Reduction of a beam span's section modulus and moment of inertia for the
// joint notches of what frames into it (design condition G).
#pragma once

#include <cstdint>
#include <string>

#include "project/project_data.h"

namespace zel {

// Span (x1, y1)-(x2, y2) of beam reference `ref` (n beam, -n cantilever) on
// the level, depth in mm. The Z factor; the I factor and the report text
// through the outs. The beam's depth in the model grows to the deepest beam
// housed into it.
float GirdZIReduction(ProjectData* doc, int16_t level, float x1, float y1, float x2, float y2,
                      float depth, int32_t ref, float& iFactor, std::string& text);

}  // namespace zel
