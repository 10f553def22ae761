// The framing plan (kind 1) and the beam figures (kinds 17 and 19): beams,
// cantilevers, registered beam names, beam numbers, joists, posts, purlins,
// ridges and the RC members under a wooden second floor.
#pragma once

#include <cstdint>

namespace zel {

// The whole content of a framing-plan tile of a storey.
void DrawFramingPlan(int16_t storey);
// Beams (and, above level 1, cantilevers) of a level as two lines 0.12 m
// apart stopping 0.15 m short of their ends; numbers = -1 adds the numbers,
// names the registered beam names.
void DrawBeams(int16_t level, int16_t numbers, bool names, bool levelValues);
void DrawBeamNames(int16_t level);
void DrawBeamNumbers(int16_t level, bool levelValues);
// Joists of the floor (20) or balcony (21) panels of a level.
void DrawJoists(int16_t level, int16_t kind);
void DrawPosts(int16_t level, float r);
void DrawPurlins(int16_t level);
void DrawRidges(int16_t level);
void DrawMixedStructure();

// Tile drawer of the beam figures (17, 19).
void DrawBeamFigureTile(int16_t storey);

}  // namespace zel
