// The whole plan moved as far as the model holds it: every member record
// that holds plan coordinates, the axes and the auxiliary lines. The member
// reader moves a plan it cannot hold with this before it commits; the
// document's move (document/plan_move.h) adds the records of the
// calculations that name a place, so that every path moves the same things.
#pragma once

#include <array>

#include "model/wooddata.h"

namespace zel {

// Every used record of every kind whose records hold plan points (roof
// planes hold ridge numbers and stay), by (dx, dy); polygons keep their
// areas and carry their centres along.
void PlanMembersMove(MemberStore& s, float dx, float dy);

// The axes, the origin and the auxiliary lines by (dx, dy). A table that
// holds positions moves as a whole (with the origin when moveOrigin); a
// table of spacings follows its origin. originSet: a direction whose origin
// of 0 is a position the file gave, not the two modules an unset origin
// stands for.
void PlanAxesMove(ModelState& m, float dx, float dy, bool moveOrigin,
                  std::array<bool, 2> originSet = {true, true});

// Axis 0 of a direction as the set-up places it: the table's own position,
// else the origin (two modules for an unset origin of 0).
float PlanAxisZero(const ModelState& m, size_t direction, bool originSet);

}  // namespace zel
