// Automatic allocation of floor, balcony and roof panels: the strips a
// region is cut into along its support lines, and what happens to the
// candidate panels before they are stored (roof lines stretched to the
// outline, rectangles taken out of the polygons, duplicates of existing
// panels dropped, the registration).
#pragma once

#include <cstdint>
#include <vector>

#include "model/polygon.h"
#include "model/records.h"

namespace zel {

// At most this many panels come out of one region.
inline constexpr int32_t kPanelMax = 20;

// The tributary strips of the region between its ordered support lines
// (p1 the line kind: a member kind, 99 a region edge, 999 an apex). The
// panels are closed point lists (the first vertex repeated). Their number;
// 0 with one line or none; -1 when the supports would cut the region into
// more than kPanelMax panels (nothing is returned then).
int32_t PanelRangeMake(const std::vector<MemberRec>& lines, const PointList& region,
                       std::vector<PolyRec>& panels);

// Roofs: the ends of the dividing lines lying inside the outline or on it
// are moved out to the line's crossing with the outline on their side. 0.
int16_t CandidateLineClip(std::vector<MemberRec>& lines, const PointList& outline);

// The vertices up to the first whose x is 0 fitted to the axis fractions,
// written back and copied to points from index 0; the index of the last
// vertex, 0 with fewer than three.
int16_t PolyVertexSnap(PolyRec& rec, PointList& points);

// The panel's first and second property values (roofs use the second).
struct PanelValues {
    float p1 = 0, p2 = 0;
};

// Axis-parallel rectangles among the candidate polygons become rectangle
// candidates (the diagonal gives the joist direction: down-right when the
// first edge runs along Y, up-right when along X); candidates repeating
// existing members of the kind at the level are dropped. The number of
// candidates kept.
int32_t AutoPolyPrepare(std::vector<PolyRec>& polys, std::vector<MemberRec>& rects, int16_t kind,
                        int16_t level, const PanelValues& values);
// Drops the rectangle candidates whose diagonal lies along that of an
// existing rectangle, and the polygons with the label point of an existing
// polygon. The number kept.
int32_t CandidateFilter(std::vector<MemberRec>& rects, std::vector<PolyRec>& polys, int16_t kind,
                        int16_t level);
// Stores the kept candidates under the next free numbers of the rectangle
// kind (20, 21, 22) and its polygon twin at the level; listIndex is the
// selected row of the property list, used when a polygon and the panel
// have no first value. The records stored go to storedRects / storedPolys.
void AutoResultRegister(const std::vector<MemberRec>& rects, const std::vector<PolyRec>& polys,
                        int16_t kind, int16_t level, const PanelValues& values, int16_t listIndex,
                        std::vector<MemberRec>& storedRects, std::vector<PolyRec>& storedPolys);

}  // namespace zel
