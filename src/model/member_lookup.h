// Searches of the plan: which column stands at a point, which beam runs
// along a member, which walls end at a point. They read the model only.
// Beam answers are GirdRef values: n a beam, -n a cantilever, 1000 + n an
// RC beam.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/hook.h"
#include "model/cadfunc.h"
#include "model/wooddata.h"

namespace zel {

using GirdRef = int32_t;

// Side list of member numbers, entries 1..8 (index 0 unused).
using SideList = std::array<int32_t, 9>;

// --- columns
int32_t ColmAtPoint(float x, float y, int level, int16_t sortRequest = 0, int32_t skip = 0);
int32_t CgrdEndFind(int level, float x, float y);
// The column of the level above standing at this column's point; 0 on the
// top storey, and, with the report's beam-section option, 0 when a beam or
// cantilever of the level above interrupts it there.
int32_t ColmAboveFind(int level, int32_t colmNo);
// The report's beam-section option of the open project (ZaiBDOut), 0 with no
// project. The project document installs it whenever it sets the open one.
inline Hook<int16_t()> BeamSectionOptionHook{"BeamSectionOptionHook"};
// Columns of the level on the line y = c (direction 1) or x = c (direction 2)
// between 0 and 100; when one of them has a head offset, all of them go to
// out and their number is the answer, else 0.
int32_t ColmOnJikuList(int level, int16_t direction, float c, std::vector<int32_t>& out);
// First column of the level strictly inside the member's segment (not at an end).
int32_t ColmOnMember(int level, const MemberRec& m);
// " n1 n2 ...": columns on the wall whose head offset differs from its shift.
std::string WallColmMismatch(int level, int32_t wallNo);
// Columns at the ends of a wall (n bearing wall, -n quasi-bearing wall).
int16_t EwallEndColmCheck(int storey, int32_t wallRef);

// --- beams
GirdRef GirdAlongMember(int level, const MemberRec& m, GirdRef skip = 0);
int32_t RcHariAlongGird(int32_t girdNo);
int32_t RcHariAtPoint(float x, float y);
int32_t GirdCrossAtPoint(int level, float x, float y, int16_t direction, int32_t& second);

// --- walls
// spec when a wall of the kind (bearing 4, quasi 5) on storeys FirstWoodStorey
// to StoreyCount names it as its (first) specification, else 0.
int32_t SiyouInUse(int kind, int32_t spec);
int32_t EwallSiyouInUse(int32_t spec);
// Bearing walls starting or ending at the point (within 0.001); listSize 4 or 8.
int16_t EwallAtPoint(int storey, float x, float y, SideList& out, int16_t listSize);
int16_t EwallAtColm(int storey, int32_t colmNo, SideList& out, int16_t listSize);
int16_t PEwallAtColm(int storey, int32_t colmNo, SideList& out, int16_t listSize);
int32_t EwallDirEndFind(int storey, float x, float y, int16_t signedDirection, int32_t skip);
int32_t EwallAlongMember(int storey, const MemberRec& m);
int32_t PEwallAlongEwall(int storey, int32_t ewallNo);
int32_t MemberSameLineFind(int kind, int level, const MemberRec& m, bool overlap);

// --- beams meeting at a point, parallel and in line
// Sides 1 (+x), 2 (-x), 3 (+y), 4 (-y) of the beams meeting at the point;
// how many of the four are filled.
int16_t GirdSidesAtPoint(int level, float x, float y, SideList& out, int16_t cantiRequest,
                         int16_t listSize);
int32_t GirdNearestParallel(int level, const MemberRec& m);
int32_t GirdExtensionFind(int level, const MemberRec& m, int16_t mode);

// --- seismic areas
int32_t EyukaAtPoint(int level, float x, float y, int16_t storage);
int32_t EyukaOnSegment(int level, float ax, float ay, float bx, float by, int16_t storage);
// 0 when the point lies in the seismic area a member of the kind needs, else
// that seismic kind (17, 18 or 19).
int16_t JisinAreaFind(int kind, int level, float x, float y);

// --- spans
int16_t MemberSpanOverlap(int16_t axis, const SegmentRec& a, const MemberRec& b);
float MemberOverlapLength(int16_t direction, const MemberRec& a, const MemberRec& b);

// --- direction texts
std::string HoukouArrowText(int16_t direction, int16_t side);
int16_t XYSideIndex(int16_t direction, int16_t side);

}  // namespace zel
