// Point load transfer: every concentrated force of the tracing goes down
// through PointLoadTransfer to the member under its point, a column taking
// it as a column-load record, a beam, cantilever or purlin by the lever
// rule as a breakdown record; and the iteration that passes the reactions
// of a storey's breakdown records on until everything reached a column.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// Passes force P at (x, y) down from level L. Source kind and number name
// what delivers it; `fromIteration` marks a reaction of a breakdown record,
// whose level offset lv is then the one searched at.
void PointLoadTransfer(int32_t P, float x, float y, int16_t level, int16_t sourceKind,
                       int16_t sourceNo, int16_t foundationFlag, bool fromIteration, float lv);

// The member under the point on level L at the offset: kind comes in as the
// source kind and goes out as the kind found (1 column, 15 RC column, 3
// cantilever, 2 beam, 16 RC beam, 13 purlin); member is its number. Mode 1
// normal, 0 an RC column's own weight on level 1, -1 after a column whose
// top level differs under the skip-floor setting. True when found.
bool MemberBelowPoint(float x, float y, int16_t level, float offset, int16_t& kind, int32_t& member,
                      int16_t mode);

// Passes the reactions of breakdown records first..last down, pass by pass,
// until a pass writes no new record (at most 200 passes, then a warning).
// The progress lines 1 and 2 are shown with the pass in line 3.
void LoadTransferIterate(int16_t level, int32_t first, int32_t last,
                         const std::string& progress1 = "", const std::string& progress2 = "");

}  // namespace zel
