// Beam load distribution: a load panel spread along the member that carries
// it, as partial uniform loads between consecutive supports (one breakdown
// record each), overhang records before the first and beyond the last
// support, and a cantilever's part in one record. Under the skip-floor
// setting a beam's supports are first checked against its level.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace zel {

// One breakdown record of a partial uniform load (we · wi over b, at a from
// support k, c before support k + 1, span L) between support entries k and
// k + 1. Nothing for L = 0.
void PartialLoadReaction(int32_t we, float wi, float a, float b, float c, float L, int32_t k,
                         int16_t loadKind, int16_t foundationFlag, float level);

// Index (from 1) of the first support entry at or beyond the segment's
// start along its direction; 0 none.
int32_t SupportIndexAtStart(const MemberRec& seg);

// Spreads a panel (direction 3 or 4) over the member of the support kind
// (2, 13 or 16) and reference on the level.
void BeamLoadDistribute(const MemberRec& panel, int16_t kind, int32_t ref, int16_t level,
                        int32_t we, int16_t loadKind);
// The cantilever's part of a panel; the rest is placed again.
void CantiLoadDistribute(const MemberRec& panel, int16_t kind, int32_t cantiNo, int16_t level,
                         int32_t we, int16_t loadKind);

// Under the skip-floor setting: supports of the beam (or cantilever, -n)
// that do not reach its level become the beam at that level through the
// point or are dropped. The list's count; 0 after an error (warning,
// calculation-error flag).
int32_t CrossBeamSupportAdd(int16_t level, int32_t ref);
// The beam through the point whose level value is the wanted one; 0 none.
int32_t GirdAtLevelThroughPoint(float x, float y, int16_t level, float wanted);
// The level offset at the start of a beam or cantilever (fourth property
// value); 0 for reference 0.
float GirdLevelValue(int32_t ref, int16_t level);
// Makes support entry n a beam (kind 2) or, for a negative reference, a
// cantilever (kind 3).
void SupportEntrySet(int32_t n, int32_t ref);

}  // namespace zel
