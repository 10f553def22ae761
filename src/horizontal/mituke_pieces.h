// The first pieces of the projected-area model, made from the plan members:
// outer walls per storey, handrails and ridges per framing level, and the
// auxiliary walls marked by temporary lines. Walls running past a corner of
// the floor outline are split there in the building model itself.
#pragma once

#include <cstdint>
#include <vector>

#include "horizontal/mituke_model.h"
#include "model/polygon.h"
#include "model/records.h"

namespace zel {

// Wall pieces of every storey from the first wind storey, from record 1 on
// (per storey its Houkou 2 pieces, then its Houkou 1 pieces); their number.
int32_t WallMitukeMake();
// Wall pieces of one storey (its Houkou 2 pieces, then its Houkou 1
// pieces); 1 on success, 0 when the storey has no walls or no floor outline.
int16_t KaiWallMituke(int16_t storey, std::vector<WindMitukeRec>& pieces);
// Splits a wall at the first outline vertex lying strictly inside it (the
// height there interpolated); that vertex's index, 0 when none.
int WallSplitAtVertex(const MemberRec& wall, MemberRec& first, MemberRec& second,
                      const PointList& polygon);
// Handrail and ridge pieces after the count so far; the new count.
int32_t TesuriMitukeMake(int32_t count);
int32_t MuneMitukeMake(int32_t count);
// Face of a ridge piece from its direction code and the sign of its rise:
// 1 or 2; 0 for a code outside 1..8.
int16_t MuneSlopeSide(int16_t houkou, int16_t direction, int16_t rise);
// Auxiliary-wall pieces, added to the model.
void TumaKabeMitukeMake();
class MitukeBoxIndex;

// Trims the wall and ridge pieces of the level that the auxiliary wall
// P-Q overlaps: of all of them, or of those the index holds near it.
void TumaKabeTrim(int16_t level, float u1, float v1, float u2, float v2,
                  const MitukeBoxIndex* pieces = nullptr);
// Mono-pitch direction of the first roof plane of the level holding both
// points; 0 when none.
int16_t YaneMenKindAt(int16_t level, float x1, float y1, float x2, float y2);

}  // namespace zel
