// SEAM: stand-ins for what the wall-line calculation needs of work that has
// not landed; the walls reach it only through this file:
//   YukaGouseiLineValue     -> the floor-rigidity values along a cut line
//   WallCalcLinks defaults  -> walls on beams, seismic weights, wind forces
//                              (their answers: "not computed"; wall_links.h)
//   QuaterEwCheck           -> the four-division check's side-end text
//                              that the input checks read (none)
//   EZoneFactorText         -> the seismic factor text of the derived
//                              quantities (here: the zone factor alone)
#pragma once

#include <cstdint>
#include <string>

namespace zel {

class VQGene;

namespace pending {

// Length of the line x = p (direction 1) or y = p (2) of a level covered by
// its floor-rigidity members, less the stairwells crossing it (negative when
// they cover more).
float YukaGouseiLineValue(int16_t level, int16_t direction, float p1, float p2);
// The product of the seismic factors in use and their text.
float EZoneFactorText(VQGene& gene, int16_t eUnitFlag, int16_t jisinSnow, std::string& text,
                      int16_t withUnitWall);
// Storeys whose side-end strips hold no bearing wall; "" for none.
std::string QuaterEwCheck();

}  // namespace pending
}  // namespace zel
