// SEAM: stand-ins for what the wall-line calculation needs of work that has
// not landed; the walls reach it only through this file:
//   BraceHoukouExist, KaryokuCaseCount, HensinConditionGet,
//   WallOnAxisFind          -> the derived quantities of the input checks
//   YukaGouseiLineValue     -> the floor-rigidity values along a cut line
//   WallCalcLinks defaults  -> walls on beams, seismic weights, wind forces
//                              (their answers: "not computed"; wall_links.h)
//   VQEJiku's rigidity and eccentricity steps -> their own work (the
//                              rigidity succeeds with empty sums)
#pragma once

#include <cstdint>

namespace zel {

class ProjectData;

namespace pending {

// 1 when a bearing wall of the wooden storeys has brace direction 1 or 2.
int16_t BraceHoukouExist();
// 4 when the flag is not 0, design condition V(5) is on and some bearing
// wall has a brace direction; else 1.
int16_t KaryokuCaseCount(ProjectData* doc, int16_t flag);
// The seismic and wind eccentricity switches of a calculation type (0:
// conditions 2 and 3, else 0 and 1; both 0 in the simplified mode); their
// sum.
int16_t HensinConditionGet(ProjectData* doc, int16_t calcType, int16_t& seismic, int16_t& wind);
// The first wall (kind 6; else, with handrails, kind 7 of level 2 for level
// 1) of the level running in direction 1 (x = c) or 2 (y = c) with an end
// height above 0; 0 when none.
int32_t WallOnAxisFind(int16_t level, int16_t direction, float c, int16_t handrails);
// Length of the line x = p (direction 1) or y = p (2) of a level covered by
// its floor-rigidity members, less the stairwells crossing it (negative when
// they cover more).
float YukaGouseiLineValue(int16_t level, int16_t direction, float p1, float p2);

}  // namespace pending
}  // namespace zel
