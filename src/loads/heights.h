// Heights of the building and its storeys, also under zoning by floor
// levels, and the conversions between zone codes and zone-number texts.
// Heights are metres.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

class VQGene;

// Eaves, maximum, seismic and wooden-structure heights; stored in the
// general items as well.
void BuildingHeightsGet(VQGene& gene, float& eaves, float& maximum, float& seismic, float& wood);
// The storey height that applies to wall n of the storey (negative: the
// quasi-bearing wall -n); 0 when it cannot be determined.
float EwallHeight(int16_t storey, int32_t wall);
// Storey height of level index i for the members of a zone code (mask).
float GroupStoreyHeight(int16_t code, int16_t i);
// Storey height of level index i in zone number n (1 the standard zone).
float ZoneStoreyHeight(int16_t n, int16_t i);
// Storey height at a column: its top level less its foot level under
// zoning by floor levels.
float MemberStoreyHeight(int16_t storey, int32_t column);
// The largest sum of a zone rectangle's level values of indexes 0..q (all
// four for q above 2) over rectangle n, or all for 0; 0 without zoning by
// floor levels or when not positive; -10 for a rectangle beyond the count.
float ZoneLevelRiseMax(int16_t n, int16_t q);
// "1 + 3" -> 2^1 + 2^3.
int16_t ZoneNoToCode(const std::string& text);
// The set bit numbers of a code, lowest first, joined by " + ".
std::string ZoneNoText(int16_t code);
// The binary digits of a whole number, most significant first; "" for a
// text that is no number.
std::string ZoneCodeBinary(const std::string& value);

}  // namespace zel
