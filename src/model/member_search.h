// Searches of the load tracing that the building model and the checks share:
// the member through a point at a zone level, and the columns on a segment.
// Beam answers are GirdRef values: n a beam, -n a cantilever, 1000 + n an RC
// beam.
#pragma once

#include <cstdint>
#include <vector>

namespace zel {

// The first member of the kind on the level (up to the first empty slot)
// through the point at the level offset (compared only on a split-level
// plan), other than the excluded number. Without a direction filter a
// cantilever counts unless the point is at its fixed end, other members when
// ends are accepted or the point lies inside; a filter f > 0 asks in addition
// for direction code f (a cantilever: the code 4 away from f). 0 none.
int32_t MemberAtPointFind(int16_t kind, int16_t level, float x, float y, float offset,
                          int16_t dirFilter, bool endsAccepted, int32_t excluded);

// The beam of the level through the point: on level 2 of a mixed structure
// the RC beam first (1000 + n), then, with a timber second floor, a beam, then
// a cantilever (-n); on any other positive level a beam; on level -2 only the
// RC beam. The excluded member is a reference of the same form. 0 none.
int32_t GirdThroughPoint(float x, float y, int16_t level, float offset, int16_t dirFilter,
                         bool endsAccepted, int32_t excluded);

// Columns of the storey on the segment (either end or inside, within 0.001 m)
// in column-number order; their number.
int32_t ColumnsOnLine(float x1, float y1, float x2, float y2, int16_t storey,
                      std::vector<int32_t>& out);

}  // namespace zel
