// Plan outlines of area members as lists of straight edge segments. Every
// area contributes its edges; collinear edges that share a length lose the
// shared part, so only the outline of the union is left; with the joining
// mode, collinear edges meeting end to end become one.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "common/hook.h"
#include "model/records.h"

namespace zel {

// The finish list's index of a finish number (application types 2 and 4:
// negative for a dummy finish); answered by the document, whose general
// items hold the lists.
inline Hook<int16_t(int16_t kind, int16_t finish)> FinishDamyIndexHook{"FinishDamyIndexHook"};

// Edge segments: x1, y1, x2, y2 (m, 4 decimals), p1 the member number; a
// segment is in use while x1 > 0. The list's size is its count.
using SegmentList = std::vector<MemberRec>;

// The four edges of a rectangle member, or six with its diagonals; 0 when
// x1 is 0.
int RectEdgeSegments(const MemberRec& rect, SegmentList& list, int32_t memberNo, bool diagonals);
// The edges of a polygon member, each turned to run in direction 1..4; 0
// when it has fewer than three.
int PolyEdgeSegments(const PolyRec& poly, SegmentList& list, int32_t memberNo);

// Edges of one area member (kinds 17, 18, 19, 26, 47, 48, 49, 56), skipping
// members outside the current zone while the zone calculation is on, attic
// floors, and balconies whose second value differs from a non-zero filter.
// Kinds -17 and -47 also skip seismic floors with a dummy finish.
int AreaEdgeSegments(int16_t kind, int16_t level, int32_t memberNo, SegmentList& list,
                     bool diagonals, int16_t filter);

// Resolves every collinear overlapping pair (mode 0: shared parts removed;
// -1: also joins segments meeting end to end) and packs the list.
int SegmentListMerge(SegmentList& list, int16_t mode);
// Appends the used segments of more; merges unless mode is 0.
int SegmentListAppend(SegmentList& list, const SegmentList& more, int16_t mode);
// Drops every segment that shares a length with a segment of other.
int SegmentListRemoveOverlapped(SegmentList& list, const SegmentList& other);

int KindOutlineMake(int16_t level, int16_t kind, SegmentList& list, int16_t mode, bool diagonals,
                    int16_t filter);
// Seismic floors (17, 47), joined.
int EYukaOutlineMake(int16_t level, SegmentList& list);
// Seismic balconies (18, 48), joined.
int EBalcOutlineMake(int16_t level, SegmentList& list);
// Seismic roofs (19, 49); mode -1 (joined) or 0.
int EYaneOutlineMake(int16_t level, SegmentList& list, int16_t mode);
// Seismic balconies that count for the building outline.
int BalconyOutlineMake(int16_t level, SegmentList& list);
// Seismic balconies without the edges along the seismic-floor outline.
int BalconyFreeEdgeMake(int16_t level, SegmentList& list, int16_t filter);

// Removes from a segment list those with an end inside (mode 1) or outside
// (mode 2) the plain outline of a storey; returns the number left. The
// program passes OutlineSegmentFilter (model/outline_loops.h).
using OutlineSegmentFilterFn = std::function<int(int16_t storey, SegmentList& list, int16_t mode)>;

// Plan outline of a storey: seismic floors with the balconies that count;
// a negative storey gives the plain outline of the floors only.
int StoreyOutlineMake(int16_t storey, SegmentList& list, const OutlineSegmentFilterFn& filter);

}  // namespace zel
