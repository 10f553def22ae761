// Whole-building transforms: moving every member, converting all member
// coordinates to axis coordinates and back for the module change, and the
// shift of everything at or beyond a position when an axis spacing changes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/axis_coord.h"

namespace zel {

// Applies the transform to every member record of every level (the axis
// table, the auxiliary lines and the plan origin stay; callers see to them
// and to the redraw). kMove moves by (dX, dY); kShift moves every x at or
// beyond dX (when dX != 0) and every y at or beyond dY (when dY != 0) by
// `shift`; kToAxis and kToAbsolute ignore dX, dY. With warn set, the user is
// asked first when wind, individual beam or individual foundation data
// refer to member positions. 6 when it ran; 0 when declined, or for a move
// of (0, 0) or one that would take a member where the store cannot hold it
// (after a message, nothing moved).
int16_t HouseMoveExec(float dX, float dY, CoordTransform mode, int16_t warn, float shift = 0);

// Every coordinate of every used member record that HouseMoveExec moves,
// through f(direction, value) in one fixed order; with write set, what f
// left is stored. The module change reads the plan's axis numbers in one
// pass and writes the carried coordinates in a second, so that no axis
// number ever stands in the store (axis 0 would read as a list's end).
void PlanCoordsEach(const std::function<void(int16_t, float&)>& f, bool write);

// Why a move or shift cannot be made: the members it would take where the
// store cannot hold them (StoreRangeReport); empty when it can. Changes
// nothing; for callers that change more than the members first.
std::string HouseMoveFault(float dX, float dY, CoordTransform mode, float shift = 0);

// The warnings of a move as far as wind, individual beam or individual
// foundation data exist, each ending in CR LF (an empty line between
// them); "" when none.
std::string HouseMoveWarning();

// The smallest x and y of the columns, beams, cantilever beams, handrail
// walls, purlins, seismic floors and balconies (rectangles and polygons),
// mixed-structure members and auxiliary walls; each 0 when none lies below
// 900 m. Eaves and roofs are not considered.
void PlanMinCorner(float& minX, float& minY);

}  // namespace zel
