// Unit loads of floors, balconies and roofs per vertical load case, the
// roof snow load with its shape factor, and the snow mode and factors that
// the member design and the report read.
#pragma once

#include <cstdint>

namespace zel {

class VQGene;
class VQLL;

// Vertical load cases of the tracing.
enum VerticalLoadCase : int16_t {
    kCaseG = 1,   // dead load
    kCaseP1 = 2,  // live load for frames
    kCaseP2 = 3,  // live load for the seismic weight
    kCaseS = 4,   // snow
};

// What the area loads read of the project, handed in by the caller: the
// general items (finish lists, snow and roof data), the live-load table of
// the material database and three design conditions.
struct AreaLoadSource {
    VQGene* gene = nullptr;
    const VQLL* liveLoads = nullptr;
    int16_t snow35S = 0;      // snow considered in section design
    int16_t koubaiCheck = 0;  // 1: no snow reduction on roofs steeper than 60 degrees
    int16_t snowRank = 0;     // snow grade of the housing-performance check
};
// The source over the given general items and the material database's
// live-load table.
AreaLoadSource AreaLoadSourceOf(VQGene& gene, int16_t snow35S, int16_t koubaiCheck,
                                int16_t snowRank);

// Unit load (N/m2) of finish f of an area kind in a load case; 0 for other kinds.
int32_t AreaUnitLoad(const AreaLoadSource& src, int16_t kind, int16_t finish, int16_t loadCase);
// Load (N) of one area member, its finish given as stored; the unit load
// comes back through `unit`.
int32_t AreaMemberLoad(const AreaLoadSource& src, int16_t kind, int16_t level, int32_t number,
                       float finish, int32_t& unit, int16_t loadCase);
// Roof snow load (N/m2): term 1 long-term, else the seismic share; shape
// factor mu (0: from the roof pitch, 1: none); check: the pitch check.
int32_t RoofSnowLoad(const AreaLoadSource& src, int16_t term, float mu, int16_t check);
// Roof shape factor of a pitch (rise per 10); a fixed factor of the general
// items wins.
float RoofShapeFactorCalc(const AreaLoadSource& src, float pitch, int16_t check);

// Snow mode: 1 heavy-snow zone, 3 snow check, 2 snow in section design, 0 none.
int16_t SnowModeGet(const AreaLoadSource& src);
void SnowFactorsGet(const AreaLoadSource& src, int16_t& mode, float& longTerm, float& seismic);

// Sum of the loads of the seismic floors, balconies and roofs (rectangles
// and polygons) of the level above the storey.
int32_t JisinAreaLoadSum(const AreaLoadSource& src, int16_t storey, int16_t loadCase);

}  // namespace zel
