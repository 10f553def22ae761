// The wind force of the current zone: every wind item becomes a force
// Qw = A·C·q and a moment about the plan origin, summed per storey (force,
// shear from the top down, the position of its resultant) and per wall-line
// section; the storey results go to VQWind, the sections with their
// printable item lines to VQHorizon. The force coefficients and the choice
// of the windward side live here too, with the module state the
// projected-area work shares: the two copies of the windward/leeward switch,
// the windward-side table and the first wind storey.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "materials/structure.h"

namespace zel {

struct WindForceState {
    // The projected-area dialog's "風上風下を区分する" as it stood at the
    // last Article 46 run and at the last wind-force run (1 on).
    int16_t reiWindHoukou = 0;
    int16_t windWindHoukou = 0;
    // Velocity-pressure tables of the run: storey mid-heights Z(1..n+1) and
    // kz (1..2n, the last element q).
    WindTables tables;
    // Projected area per direction 1..2 and storey 1..3 of the last run.
    std::array<std::array<float, 4>, 3> area{};
};
extern WindForceState gWindForce;

// Back to the state of start-up. For tests.
void WindForceReset();

// The first wind storey: 2 for a mixed structure whose lowest storey is
// not calculated, else 1 (kept as the model's WindStartKai).
void WindStartKaiSet();

// Windward side 1 or 2 of a direction (1, 2) by kind (1 Article 46, 2
// wind) and zone index 0..5 (0 without zone calculation); 1 for a new
// project. Outside the table: 0, and nothing stored.
int16_t WindSideTable(int16_t kind, int16_t direction, int16_t zone);
void WindSideTableSet(int16_t kind, int16_t direction, int16_t zone, int16_t side);
// The zone index of the running calculation.
int16_t WindSideZone();

// What the velocity pressure reads, from the model and the general items.
WindPressureInput WindPressureInputMake();

// ---- coefficients and windward side ----
// Force coefficient C of the item at (level, direction, slot) for the
// requested side s (3 for a wall marked "FB"); kz used through the last
// argument (1 when C does not use it).
float WindItemSideRole(int16_t level, int16_t direction, int32_t slot, int16_t s, float& kz);
// C of an item's coefficient input c, its level, role r (1 windward, 2
// leeward, 3 both, 0 none) and band ab.
float WindItemCoef(float c, int16_t level, int16_t r, float ab, float& kz);
// The side with the larger total force of the storeys' items: 1 or 2; 0
// without a table.
int16_t WindwardSideFind(int16_t direction);

// ---- the force ----
// Velocity pressure, then the run; "" on failure.
std::string WindForceCalc(int16_t appType);
// The run with the tables as they stand in gWindForce.
std::string WindForceRun(int16_t appType);
// One item line of a section's text, with CR LF.
std::string WindItemLineFormat(float z, float c, float kz, float w, float h1, float h2, float a,
                               int32_t qw, double g, int32_t m, bool eccentricity);
// Projected area of a storey and direction from the last run.
float KaiMitukeArea(int16_t storey, int16_t direction);

}  // namespace zel
