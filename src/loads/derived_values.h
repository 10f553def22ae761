// Small values derived from the building model that the wall analysis, the
// seismic and wind calculations, member design, the report and the CAD
// export share: wall settings present in the plan, walls on an axis line,
// extent and numbering of the seismic floors, finish rows with loads,
// constants of the horizontal calculations, short kind names, and the beam
// or member lying on a segment.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/records.h"

namespace zel {

class ProjectData;
class VQGene;

// Denominator of the storey-drift limit 1/150 rad.
inline constexpr int16_t UnitStiffnessRad() { return 150; }
// Base strength Po, N/m.
inline constexpr float BaseStrengthPo() { return 1960.0f; }

// The four eccentricity switches packed as s0 + 2 s1 + 4 s2 + 8 s3; 0
// without a project.
int16_t HensinConditionCode(ProjectData* doc);
// 4 load cases when asked for, the one-sided brace condition is set and a
// bearing wall has a one-sided brace direction; otherwise 1.
int16_t KaryokuCaseCount(ProjectData* doc, int16_t request);
// 1 when a bearing wall of a timber storey has brace direction 1 or 2.
int16_t BraceHoukouExist();
// 1 when a bearing or quasi-bearing wall of a timber storey has a
// storey-height difference.
int16_t KaidakaSaExist();
// Number (within its storey) of the first diagonal bearing wall, else of
// the first diagonal quasi-bearing wall; 0 when none.
int32_t NaNaMeEwallFind();
// The same for the first wall with an inclined-frame setting.
int32_t KeisyaEwallFind();
// The first wall of the level with that direction code (1 or 2), a height
// at either end above 0 and its first point on the line x = c (direction
// 1) or y = c (2); else, with handrails included, the first such handrail
// (of level 2 for level 1); 0 when none.
int32_t WallOnAxisFind(int16_t level, int16_t direction, float coordinate,
                       int16_t includeHandrails);
// The side-end text of the four-division check followed by the list of
// inclined walls flatter than 60 degrees.
std::string EwallQuaterCheck();

// Extent of the ordinary seismic floors of the level that carry finish
// loads, in x for a direction above 2, else in y: the minimum starts at
// 9999, the maximum keeps the value it comes with.
void EYukaExtent(int16_t level, int16_t direction, float& minimum, float& maximum, VQGene* gene);
// Numbers the ordinary and the storage seismic floors of the level, each
// in a sequence of its own (rectangles in their fourth value, polygons in
// their third 16-bit field).
void EYukaNumbering(int16_t level, VQGene* gene);

// In application types 2 and 4: the finish number n of a wall, inner wall,
// floor, balcony or roof as its list answers it (n a row with loads, -n a
// row without), 0 for other kinds; in other types n itself.
int16_t FinishDamyIndex(int16_t kind, int16_t n, VQGene* gene);

// Short kind names of the load-breakdown printouts, entries 1..24.
void MemberShortNameSet(std::array<std::string, 25>& names);

// Floor-slab, frame and seismic live loads of row n of the database's
// live-load table into out (untouched without a table); 0.
int16_t LLValuesGet(int16_t n, std::array<int16_t, 3>& out);

// The beam (ref > 0) or cantilever (ref < 0) whose support points hold
// both ends of the segment (a cantilever: one), else the beam lying along
// the segment under the same rule; 0 when none.
int32_t GirdSpanMatch(int16_t level, int32_t ref, const MemberRec& seg);
// The member lying on the segment: RC beam 1000 + n, cantilever -n, beam
// n; 0 when none.
int32_t FindMixMember(int16_t level, const MemberRec& seg);

// Spread of the bearing walls of a storey along direction 1 (positions in
// x) or 2 (in y): walls of that direction at their first point, diagonal
// walls at their mid point; largest minus smallest position.
float EwallSpread(int16_t storey, int16_t direction);

}  // namespace zel
