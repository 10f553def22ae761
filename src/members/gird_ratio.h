// Rows of the beam ratio list without printing: per span the section, the
// section-loss factors, the load code and the governing bending, shear and
// deflection ratios over the five design load cases. The printed list, the
// batch beam calculation and the stress figure share them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class VQBeam;

// One span of a beam or cantilever as the list shows it. Cases are 1 .. 5
// (G+L1, G+P+0.7S, G+L1+S, G+L2+K, G+L2+0.35S+K), case 4 reported as 5 in
// a snow mode above 0; a negative shear case governs at the right end.
struct GirdRatioRow {
    int16_t level = 0;
    int32_t number = 0;  // member number (positive for a cantilever too)
    bool canti = false;
    bool dummy = false;  // a beam of the storey above lies along it at its height
    bool sill = false;   // mixed structure: a sill row, nothing calculated
    int16_t span = 0;    // 1-based
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float L = 0;  // m, 3 decimals
    int16_t species = 0, B = 0, D = 0;
    float A = 0, Z = 0, I = 0;  // unreduced section, cm2 cm3 cm4
    float sa = 1, sb = 1;       // shear-area factors at the left and right ends
    float zFactor = 1, iFactor = 1;
    bool loaded = false;     // false: no loads of any kind ("-----")
    bool wallLoads = false;  // bearing-wall column loads on the span
    int32_t loadCode = 0;    // five digits; 10000 for bearing-wall loads
    // Per case (position 0 = case 1) as the calculation gave them.
    std::array<float, 5> M{};
    std::array<int32_t, 5> Qa{}, Qb{};
    std::array<float, 5> v{};  // deflection numerators (cm = v / (I E))
    int16_t momentCase = 0;
    float moment = 0, momentRatio = 0;
    int16_t shearCase = 0;
    int32_t shearLeft = 0, shearRight = 0;
    float shearRatio = 0;
    int16_t deflectionCase = 0;
    float deflection = 0, deflectionRatio = 0;  // cm, both 3 decimals
    // Printed labels: name on the first span only, line on the first span
    // only, span axes "a-b".
    std::string name, line, axes;
};

// Rows of beam (canti 0) or cantilever (canti 1) `number` of the level: one
// per span, or one sill row for a member without spans on level 2 of a
// mixed structure with a wooden second floor. A span carrying bearing-wall
// column loads is registered once as a beam carrying bearing walls. The
// number of rows; -1 when the member has no section or species (a warning
// is added), 0 when it has no spans.
int16_t GirdRatioRows(VQBeam& beam, int16_t level, int32_t number, int16_t canti,
                      std::vector<GirdRatioRow>& rows);

// The roof a beam carries past itself: a roof strip (kind 22) of the level
// that runs along the beam and reaches beyond it on a side where no other
// roof strip adjoins it, past the outline of the storey's seismic floors
// below, an eave's overhang the beam takes as its own. The
// width (m) across the strips the beam lies in or on, and the widest part
// beyond the beam (m); both 0 for none.
struct EaveCarried {
    float width = 0, overhang = 0;
};
EaveCarried EaveOverhangOf(int16_t level, int32_t number);

// Governing bending of the five moments (N m) over Z (cm3) times its
// factor: the case (0 none), the ratio (2 decimals); M[0] becomes the
// governing moment. The allowable stresses are the beam's current ones.
int16_t GirdMomentRatio(const VQBeam& beam, std::array<float, 5>& M, float Z, float zFactor,
                        float& ratio);
// Governing shear of the left and right end shears (N) over A (cm2) with
// the end factors: the case, negative at the right end; the ratio (2
// decimals); Qa[0] and Qb[0] become the governing case's shears.
int16_t GirdShearRatio(const VQBeam& beam, std::array<int32_t, 5>& Qa, std::array<int32_t, 5>& Qb,
                       float A, float sa, float sb, float& ratio);
// Governing deflection of the five numerators over I (with its factor) for
// the span L (m): the case, the deflection (cm) and its ratio to the limit,
// both rounded to 3 decimals.
int16_t GirdDeflectionRatio(const VQBeam& beam, const std::array<float, 5>& v, float I, float L,
                            float& deflection, float& ratio);

}  // namespace zel
