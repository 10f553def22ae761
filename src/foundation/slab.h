// Bending moments of rectangular reinforced-concrete slab panels under a
// distributed load: the coefficient sets by side ratio and the panels fixed
// on four, three or two edges, each with its report text.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// Moments per metre width (kN·m when w is in kN/m² and the sides in m):
// 1 the fixed edges, 2 the centre; x across the short span, y the long one.
struct SlabMoments {
    float mx1 = 0, mx2 = 0, my1 = 0, my2 = 0;
};

// One coefficient per moment.
struct SlabCoefs {
    float cx1 = 0, cx2 = 0, cy1 = 0, cy2 = 0;
};

// Coefficient sets by λ = ly / lx (tables from 1.0 to 2.0, linear between
// the tenths; what lies beyond 2.0 is 0 unless a set holds or continues it).
SlabCoefs SlabFourUniformCoef(float lambda);
SlabCoefs SlabFourShortIncCoef(float lambda);
SlabCoefs SlabFourLongIncCoef(float lambda);
SlabCoefs SlabThreeXCoef(float lambda);
SlabCoefs SlabThreeYCoef(float lambda);
SlabCoefs SlabTwoCoef(float lambda);

// Three edges fixed, the X edge (edge 1) or the Y edge (edge 2) simply
// supported; sides in either order. Any other edge: a message, "" and the
// moments untouched.
std::string SlabThreeFixed(float a, float b, int16_t edge, float w, SlabMoments& m);
// Two edges fixed, two supported.
std::string SlabTwoFixed(float a, float b, float w, SlabMoments& m);
// Four edges fixed; w1 and w2 the loads at the two ends of l1 (the span
// along which an unequal load varies).
std::string SlabFourFixed(float l1, float l2, float w1, float w2, SlabMoments& m);

}  // namespace zel
