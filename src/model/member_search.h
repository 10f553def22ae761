// Searches of the load tracing that the building model and the checks share:
// the member through a point (at a zone level), the columns on a segment,
// and small record lookups.
// Beam answers are GirdRef values: n a beam, -n a cantilever, 1000 + n an RC
// beam.
#pragma once

#include <cstdint>
#include <vector>

#include "model/wooddata.h"

namespace zel {

// The first member of the kind on the level (up to the first empty slot)
// through the point at the level offset (compared only on a split-level
// plan), other than the excluded number. Without a direction filter a
// cantilever counts unless the point is at its fixed end, other members when
// ends are accepted or the point lies inside; with a filter f > 0 only the
// direction decides: code f (a cantilever: the code 4 away from f). 0 none.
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

// A cantilever of the level through the point at the offset, not at its
// fixed end; a purlin holding the point inside it. 0 none.
int32_t CantiThroughPoint(float x, float y, int16_t level, float offset);
int32_t PurlinThroughPoint(float x, float y, int16_t level);
// The beam through the column's point on its storey's level at the
// column's zone level. 0 none.
int32_t GirdUnderColumnTop(int32_t colmNo, int16_t storey);
// First member of the kind on the level, other than the excluded number,
// lying along the segment's line over part of it (relation beyond 6). 0 none.
int32_t LineMemberOverlapFind(int16_t level, int16_t kind, const MemberRec& seg, int32_t excluded);

// The member of the kind on the level through the point (at an end or
// inside), other than the skipped number; a cantilever counts except at its
// free tip and answers its negative number. 0 none.
int32_t MemberThroughPoint(int16_t level, float x, float y, int16_t kind, int32_t skip);

// The first beam of the level through the point (ends included) after the
// start number when it is above 0; failing that, above level 1, the first
// such cantilever after |start|, as its negative number. A negative start
// looks at the cantilevers only. 0 none.
int32_t GirdOrCantiAtPoint(float x, float y, int16_t level, int32_t start = 0);

// Lookups of the same family.
// First cantilever of the level (first property value below 50) whose end
// point is the beam's start point.
int32_t CantiEndAtGirdStart(int16_t level, int32_t girdNo);
// First beam of the level whose start (end 1) or end (2) is the point.
int32_t GirdEndAtPoint(int16_t level, float x, float y, int16_t end);
// First slot of a level whose four coordinates each differ from the
// segment's by less than 0.001 m: up to the list end, or over every slot.
int32_t MemberRecordFind(const MemberArray& a, int16_t level, const MemberRec& seg);
int32_t MemberRecordFindAll(const MemberArray& a, int16_t level, const MemberRec& seg);
// First slot whose start point lies within 0.001 m of the point.
int32_t MemberStartFind(const MemberArray& a, int16_t level, float x, float y);
// Position (1 start, 2 inside, 3 end) of the point on the first cantilever
// of the level it lies on; 0 none.
int16_t CantiPointPos(float x, float y, int16_t level);
// Highest column slot of the level whose x1 is not 0.
int32_t ColumnSlotCount(int16_t level);

}  // namespace zel
