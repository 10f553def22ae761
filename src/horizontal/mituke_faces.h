// Windward and leeward faces of the projected-area model: walls take theirs
// from a walk around the floor outline of their storey, roof lines from a
// walk around the seismic-roof outline of their level; faces left unset are
// filled from the neighbouring walls, free-standing and outside walls face
// both ways, and handrails within the span of their storey's walls are
// covered and split where they leave it.
#pragma once

#include <cstdint>

#include "model/outline.h"
#include "model/segment_lines.h"

namespace zel {

// Wall faces of one storey from its floor-outline loops.
void KaiOutlineFaceSet(int16_t storey);
// Walks the walls along loop b of the outline (an inner loop gives 5 and 6).
void WallFaceTrace(const SegmentList& outline, int16_t storey, int16_t b, bool inner);
// The same with the outline's segments by line (made from the same list)
// and the storey's wall pieces counted.
void WallFaceTrace(const SegmentList& outline, int16_t storey, int16_t b, bool inner,
                   const SegmentLines* lines, int32_t pieces);
// Ridge faces of one level from its seismic-roof outline loops.
void MuneOutlineFaceSet(int16_t level);
// Walks the ridges along loop b of the list, once per elevation; the first
// ridge of each walk takes the roof kind.
void MuneFaceTrace(const SegmentList& list, int16_t level, int16_t b, bool inner, int16_t roofKind);
// Faces still unset from the walls joining them; both faces for walls
// standing out of the outline.
void WallFaceComplete();
// 0 for a wall along the outline; 1 with one end free or off the outline's
// line, 2 free at both ends; -1 instead of 1 or 2 when a seismic floor
// without storage height holds the wall.
// `lines`, made from the same list, narrows the segments looked at.
int16_t WallBothFaceCheck(int16_t storey, int32_t wall, const SegmentList& outline,
                          const SegmentLines* lines = nullptr);
// Wall pieces with an end outside the floor outline face both ways.
void WallOutsideFlag(int16_t storey);
// Handrails within the span of their storey's walls are covered.
void TesuriCoverFlag();
// Handrails cut where they leave the span of their storey's walls.
void TesuriSpanSplit();
// Handrails cut where another one joins them.
void TesuriJointSplit();
// Roof lines seen end-on take the face of their slope.
void MuneSlopeFaceFix();

}  // namespace zel
