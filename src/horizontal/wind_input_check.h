// What the projected areas need of the building model before they are drawn
// from it: walls in every storey, ridges and seismic roofs under a pitched
// roof, outer walls and ridges closing around their outlines, continuous
// ridge lists of the roof planes, hints of mono-pitch roofs; and the roof
// height of the general items against the ridges.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// The findings, each line ending in CR LF; "" when nothing was found. flag
// in: non-zero checks also in the easy mode; out: 1 an outline may be open,
// -1 the easy mode has nothing to check, else 0. The caller's zone state is
// kept.
std::string WindInputCheck(int16_t& flag);
// Where the wind data are made, the line after a finding that they are
// missing.
extern const char* const kWindDataMend;
// Gable ends of the roof over the top storey (sloping roof lines along a
// plan axis at an outer wall line, not of a mono-pitch plane) that lack the
// auxiliary wall, its temporary line or the roof planes over it: one line
// per end naming storey, direction and position, then what to enter; "" when
// none. Without them the gable triangle is left out of the projected areas:
// the input check reports it and the projected-area commands refuse to run.
std::string GableWallCheck();
// The outer walls and ridges against the floor and roof outlines of every
// zone; flag set to 1 when one may be open. The caller's zone state is kept.
std::string OutlineCloseCheck(int16_t& flag);
// Offers the ridges' height as the roof height of the general items when it
// differs (not under zone calculation or in the easy mode).
void RoofHeightCheck();

}  // namespace zel
