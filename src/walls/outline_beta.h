// The factor β of a column or wall end by where it stands against a storey
// outline: corner columns, other columns and independent walls.
#pragma once

#include <cstdint>

#include "model/polygon.h"

namespace zel {

class VQGene;

// β of the general items for the class of OutlinePointKind: beta1 inside,
// on an edge or at a concave corner, beta2 at a convex corner, beta3
// outside.
float WallBetaByPosition(const VQGene& gene, const PointList& outline, float x, float y,
                         int16_t orientation);

}  // namespace zel
