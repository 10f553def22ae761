/*
 * Looks the factor up from the point class that OutlinePointKind returns; classes 0 and 2 share
 * beta1, and a class outside 0 to 3 gives 0.
 */
#include "walls/outline_beta.h"

#include "model/outline_loops.h"
#include "project/vqgene.h"

namespace zel {

float WallBetaByPosition(const VQGene& gene, const PointList& outline, float x, float y,
                         int16_t orientation) {
    switch (OutlinePointKind(outline, x, y, orientation)) {
        case 0:
        case 2:
            return gene.beta1();
        case 1:
            return gene.beta2();
        case 3:
            return gene.beta3();
        default:
            return 0;
    }
}

}  // namespace zel
