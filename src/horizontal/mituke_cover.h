// What one side of the building hides from the other in the projected-area
// model: ridge pieces cut at the ends of the walls below them, lower roofs
// and intermediate handrails facing as the wall in front of or behind them,
// hip ends given their missing windward or leeward copy, and roof lines and
// handrails inside a courtyard removed. The comparison and span-clipping
// routines here serve the face, roof and wind-item steps as well.
#pragma once

#include <cstdint>

#include "horizontal/mituke_model.h"
#include "model/polygon.h"

namespace zel {

// Steps of MitukeModelMake.
void MuneWallSplit();
void LowerFaceSet();
void LowerMuneEndCopy();
void HipEndFaceCopy();
void InnerLoopRoofRemove();

// Face of a ridge or handrail piece from the piece facing it; 0 for none.
int16_t LowerFaceFind(int32_t index, int16_t kind, int16_t houkou, int16_t level);
// The wall (or handrail) of the storey nearest in depth to the piece and
// overlapping it in span; negative when one reaches the piece's depth
// range; 0 when none.
int32_t NearestFacing(int32_t index, int16_t kind, int16_t houkou, int16_t storey);
// Mode 1: 1 when the spans overlap; mode 2: the sign of the depth
// difference (-1 P in front); mode 3: the sign of the height difference of
// the top edges.
int16_t MitukeCompare(int16_t mode, const WindMitukeRec& p, const WindMitukeRec& q);
// Closes the courtyard walls of the storey (faces 5 and 6 not yet used) into
// a polygon; its point count, 0 when they make none.
int InnerLoopPolygon(int16_t storey, PointList& polygon);

// Clip codes of SpanClip.
namespace span_clip {
inline constexpr int16_t kAfter = -1;    // u1 at or beyond b
inline constexpr int16_t kBefore = -2;   // u2 at or before a
inline constexpr int16_t kNoLength = 0;  // u1 = u2
inline constexpr int16_t kInside = 1;    // within [a, b]: everything 0
inline constexpr int16_t kTail = 2;      // rest b..u2
inline constexpr int16_t kHead = 3;      // rest u1..a
inline constexpr int16_t kBoth = 4;      // rests u1..a and b..u2
}  // namespace span_clip

// A segment (u1, z1)-(u2, z2) against the span [a, b]; the rest in u1..z2
// and, for code 4, the second rest in u3..z4 (zeroed otherwise).
int16_t SpanClip(float a, float b, float& u1, float& z1, float& u2, float& z2, float& u3, float& z3,
                 float& u4, float& z4);

// The rests of a model piece clipped against a span, with their depths.
struct SpanRests {
    float u1 = 0, z1 = 0, u2 = 0, z2 = 0, u3 = 0, z3 = 0, u4 = 0, z4 = 0;
    float v1 = 0, v2 = 0, v3 = 0, v4 = 0;
};
// The line of a piece (vertex 1 to vertex 2) between ua and ub, depth and
// height interpolated along U; every other value kept.
WindMitukeRec MitukeLinePart(const WindMitukeRec& r, float ua, float ub);
// SpanClip of record index's bottom or ridge line (turned first so that
// U(1) <= U(2)); the depths interpolated at every cut.
int16_t MitukeSpanClip(int32_t index, float a, float b, SpanRests& rests);

}  // namespace zel
