// Checks of the bearing walls (kind 4) and quasi-bearing walls (kind 5):
// construction rules of each wall, framing above and below, multipliers
// over 7.0, inclined frames, and the settling of beam levels against the
// walls' storey-height differences. They read the model and the project's
// specification lists through gCheckContext; finding text, one line per
// finding ending in CR LF, empty for none.
#pragma once

#include <cstdint>
#include <string>

#include "model/records.h"

namespace zel {

class ProjectData;

// The rule findings of one wall (kind 4 or 5) under its header line; empty
// when there are none. An empty specification list gives the list message
// alone.
std::string EwallRuleCheck(int16_t storey, int32_t n, const MemberRec& m, int16_t kind);

// The length of a short face-material wall joined with the wall before or
// after it in the list when their board classes match; 0 otherwise.
float EwallSameBoardLength(int16_t storey, int32_t n, int16_t kind);

// Board classes match when equal or when a tens digit of one equals the
// units digit of the other; 0 never matches.
bool BoardClassMatch(int16_t a, int16_t b);

std::string EwallDataCheck();
std::string PEwallDataCheck();
// Walls whose framing under or over them is not effective.
std::string EwallGirdEffectCheck();
// Walls whose multiplier with the quasi-bearing wall along them exceeds
// 7.0; empty when none does.
std::string EwallBairituCheck();
// Walls of an inclined frame flatter than 60 degrees.
std::string EwallAngleCheck();

// Eccentricity conditions of a direction (0: conditions 2 and 3, else 0
// and 1) into first and second; their sum. 0 in the simplified mode or
// without a project.
int16_t HensinConditionGet(ProjectData* doc, int16_t direction, int16_t& first, int16_t& second);

// Settles the beam-level mismatches the bearing-wall check reports: mode 0
// sets the wall's height difference to the beam's level, mode 1 the beam's
// level to the wall's height difference. Shows what is left afterwards.
void EwallKaiDiffSet(int16_t mode);

}  // namespace zel
