// Levels and plan positions named as the screen shows them. The storey
// buttons call the level above the top storey RF, and the position panel
// counts coordinates from the crossing of the first axes, while the model
// keeps levels as numbers and coordinates with the plan's origin offset
// added. Every message that names a stored level or coordinate goes
// through here, so that it reads like the window beside it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zel {

// "2階", or "R階" for the roof level (the level above the top storey).
std::string LevelName(int16_t level);
// "2F", or "RF" for the roof level.
std::string LevelNameF(int16_t level);
// A level before a label that begins with "階" or "F" ("階 屋根荷重:No."):
// the level as the screen names it in that form, the rest of the label after.
std::string LevelLabel(int16_t level, std::string_view label);

// A stored coordinate of direction 0 (x) or 1 (y) as the position panel
// shows it in relative mode: from the crossing of the first axes, "0.000".
std::string ScreenCoordText(int16_t direction, float p);

// A stored coordinate named for the user: "X8 通り (X=7.280)" where it lies
// on an axis, else "X=7.735" (the panel's coordinate only).
std::string PlanPositionName(int16_t direction, float p);

// A stored point: "(X8 通り, Y0 通り)" where both lie on axes, otherwise the
// panel's coordinates "(X=7.735, Y=0.000)" with each axis name kept.
std::string PlanPointName(float x, float y);

}  // namespace zel
