// Results of the bearing-wall analysis beside the plan at the wall lines:
// the seismic and wind shares with the check ratio of each line, and the
// torsion factors as bars joined from the first line to the last.
#pragma once

#include <cstdint>
#include <vector>

namespace zel {

// Shares and ratio of every line with Ld above 0 (load case 1): direction
// 0 both, 2 the X lines right of the plan, 1 the Y lines below it.
void DrawWallLineForces(int16_t storey, int16_t direction);
// The texts of one direction (1 Y, 2 X) from the line data, from index 1:
// seismic and wind shares (N), Ld and position (m); the kinds of shares
// that are lower bounds as WallLineData gives them.
void DrawWallLineForceTexts(int16_t direction, const std::vector<float>& seismic,
                            const std::vector<float>& wind, const std::vector<float>& ld,
                            const std::vector<float>& position, int16_t lowerBounds = 0);
// Torsion factor of each wall line of a case as a bar of 5 mm per unit with
// its value, joined by a straight line; only with the eccentricity check
// under seismic load on and outside the simplified mode.
void DrawTorsionFactors(int16_t storey, int16_t loadCase);

// Tile drawers of the kinds 6 (wall capacity) and 7 (vertical-plane
// stresses).
void DrawWallCapacityTile(int16_t storey);
void DrawVerticalPlaneTile(int16_t storey);

}  // namespace zel
