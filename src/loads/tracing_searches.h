// Lookups of the load tracing and the checks built on the support search:
// the beam under a load segment, and where the supports of a floor or
// balcony panel lie across its span.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace zel {

// The member under a load segment of the level: a cantilever (-n) running
// along it, an RC beam (1000 + n) or a beam (n) covering it; 0 none.
// conditionV4: the design condition that takes cantilevers and RC beams of
// the second floor into account (CalcCondition_V(4)).
int32_t BeamUnderSegment(const MemberRec& seg, int16_t level, int16_t conditionV4);

// Which sides of a panel PanelSupportExtent found a supporting member on.
// A position of 0 is a real axis as well: only these say "none".
struct PanelSupportSides {
    bool nearFound = false;
    bool farFound = false;
    bool Both() const { return nearFound && farFound; }
};

// The positions across the span (x for a panel of direction 4, y for 3) of
// the member carrying the panel and of the one carrying the next panel
// beyond it; 0 where none is found, and the sides found.
PanelSupportSides PanelSupportExtent(const MemberRec& panel, int16_t panelKind, int16_t level,
                                     float& nearPos, float& farPos);

// True when the rectangle's diagonal keeps more than a point inside a seismic
// floor (panel kind 20) or seismic balcony (21) of the level.
bool SeismicAreaOverlap(int16_t level, int16_t panelKind, const MemberRec& rect);

}  // namespace zel
