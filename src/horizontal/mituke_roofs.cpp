/*
 * Settles which face the ridge pieces show to the wind and fits wall and ridge pieces to
 * mono-pitch roofs. YaneMenMitukeSet goes up the roof levels, and each level takes one of three
 * ways: ridge outline alone when it has no roof planes, a full treatment for a plane that shares
 * no ridge, and a simpler face rule for planes that do. The wall and ridge pieces and the storeys'
 * wall extents must exist beforehand. Pieces are changed in place in gMituke; new ones are
 * gathered and appended after the loops, because appending reorders the records. A RoofPlaneScope
 * keeps the planes read from the store for reuse.
 */
#include "horizontal/mituke_roofs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "common/numrules.h"
#include "horizontal/mituke_cover.h"
#include "horizontal/mituke_faces.h"
#include "horizontal/mituke_span_index.h"
#include "horizontal/wind_links.h"
#include "loads/derived_values.h"
#include "model/extents.h"
#include "model/member_index.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"

namespace zel {

namespace {

using mituke::Eq3;
using mituke::R3;
using mituke::Sign;

int32_t Member(const WindMitukeRec& r) { return static_cast<int32_t>(RoundTo(r.U[6], 0)); }

// Any other value counts as no mono-pitch direction: the face steps pass such a plane over, and
// ZoneMuneFilter takes out the ridges it lists.
int16_t PlaneDirection(const PolyRec& plane) {
    return plane.i3 >= 1 && plane.i3 <= 4 ? plane.i3 : int16_t{0};
}

MitukeBox BoundsOf(const PointList& pts) {
    MitukeBox b;
    PolygonBounds(pts, b.x0, b.y0, b.x1, b.y1);
    return b;
}

// p1 carries the finish number. A wall whose number FinishDamyIndex does not find is neither split
// nor used as the lower wall that sets the height of a split.
bool HasFinish(const MemberRec& wall) {
    const int16_t n = static_cast<int16_t>(RoundTo(wall.p1, 0));
    return FinishDamyIndex(kind::kWall, n, WindDoc().gene) > 0;
}

// Both ends inside the roof outline (edges counted inside), or the wall
// along an outline edge.
bool InsideRoof(const PointList& roof, const MitukeBox& box, const MemberRec& w, bool& bothIn,
                bool& bothOut) {
    // Code 1 is inside and 2 outside. With one end in and one out both flags stay false, and the
    // wall is accepted only if it runs along an edge.
    const int16_t a = PointInPolygonRay(roof, w.x1, w.y1, box.x0, box.y0, box.x1, box.y1, 1);
    const int16_t b = PointInPolygonRay(roof, w.x2, w.y2, box.x0, box.y0, box.x1, box.y1, 1);
    bothIn = a == 1 && b == 1;
    bothOut = a == 2 && b == 2;
    return bothIn || PolygonEdgeOverlap(roof, w) != -1;
}

// Ranges that merely touch do not overlap: 0 to 4 and 4 to 8 give a rounded difference of 0, which
// is not below 0. The ends may come in either order.
bool Overlap(float a1, float a2, float b1, float b2) {
    const float lo1 = std::min(a1, a2), hi1 = std::max(a1, a2);
    const float lo2 = std::min(b1, b2), hi2 = std::max(b1, b2);
    return R3(lo1 - hi2) < 0.0f && R3(lo2 - hi1) < 0.0f;
}

// The limits belong to the range, with the rounding as slack: 20.0004 is still within an upper
// limit of 20.
bool Within(float v, float lo, float hi) { return R3(v - lo) >= 0.0f && R3(hi - v) >= 0.0f; }

}  // namespace

namespace {

// Reads the comma-separated ridge numbers of a plane in their order, repeats included. "12,0,7"
// gives 12 and 7, as values below 1 are dropped.
std::vector<int32_t> RidgesRead(int16_t level, int32_t plane) {
    std::vector<int32_t> out;
    const std::string text = YaneMemText(level, plane);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const double v = Val(text.substr(start, end - start));
        // Beyond any ridge store: no ridge (and no conversion out of range).
        if (v >= 1 && v <= 1.0e9) out.push_back(static_cast<int32_t>(v));
        start = end + 1;
    }
    return out;
}

// The planes of one level as a scope holds them.
struct LevelPlanes {
    std::vector<RoofPlane> planes;
    std::unordered_map<int32_t, size_t> byNumber;  // plane number -> index
    // Ridge number -> the planes listing it, each once, in number order.
    std::unordered_map<int32_t, std::vector<int32_t>> listing;
};

// The store behind RoofPlaneScope. A level is read at its first use and kept until the outermost
// scope closes, so a roof plane changed in between would not be noticed.
struct PlaneIndex {
    bool active = false;
    std::map<int16_t, LevelPlanes> levels;
};
PlaneIndex gPlanes;

// Null means that no scope is open, and the callers then read the store directly. The map keeps
// its entries in place, so a pointer to one level stays good when another is added.
LevelPlanes* PlanesOf(int16_t level) {
    if (!gPlanes.active) return nullptr;
    auto [it, added] = gPlanes.levels.try_emplace(level);
    LevelPlanes& l = it->second;
    if (!added) return &l;
    EachUsedPoly(kind::kYanemem, level, [&](int32_t i, const PolyRec& p) {
        RoofPlane r;
        r.no = i;
        r.i3 = p.i3;
        r.ridges = RidgesRead(level, i);
        if (YaneMemPointList(level, i, r.outline) > 0) {
            r.near = BoundsOf(r.outline);
            // Beyond every tolerance of the edge tests of PointInPolygon, as
            // the member grid widens a member's box.
            float margin = 0;
            // This loop takes the edges between neighbouring vertices; the edge from the last
            // vertex back to the first follows after it.
            for (int k = r.outline.Lower(); k < r.outline.Upper(); ++k) {
                MemberRec e;
                e.x1 = r.outline[k].x;
                e.y1 = r.outline[k].y;
                e.x2 = r.outline[k + 1].x;
                e.y2 = r.outline[k + 1].y;
                margin = std::max(margin, NearMargin(e));
            }
            MemberRec closing;
            closing.x1 = r.outline[r.outline.Upper()].x;
            closing.y1 = r.outline[r.outline.Upper()].y;
            closing.x2 = r.outline[r.outline.Lower()].x;
            closing.y2 = r.outline[r.outline.Lower()].y;
            margin = std::max(margin, NearMargin(closing));
            // Widened so that the quick box test in YaneMenKindAt cannot turn away a point that
            // the outline test would still accept at an edge.
            r.near.x0 -= margin;
            r.near.y0 -= margin;
            r.near.x1 += margin;
            r.near.y1 += margin;
        } else {
            // An empty outline marks a plane that can hold no point. The plane stays in the list,
            // because its ridges still count for sharing.
            r.outline = PointList(0);
        }
        for (int32_t ridge : r.ridges) {
            std::vector<int32_t>& planes = l.listing[ridge];
            // A plane naming the same ridge twice, as in "5,5", finds itself at the end of the
            // list and is not added again. MuneYaneMenCount relies on this.
            if (planes.empty() || planes.back() != i) planes.push_back(i);
        }
        l.byNumber.emplace(i, l.planes.size());
        l.planes.push_back(std::move(r));
    });
    return &l;
}

}  // namespace

// Scopes may be nested: the one that finds the store inactive opens it, and the inner ones change
// nothing on entry or exit.
RoofPlaneScope::RoofPlaneScope() : outer_(!gPlanes.active) {
    if (outer_) gPlanes.active = true;
}

// Drops the kept planes with the flag, so the next scope reads the store anew.
RoofPlaneScope::~RoofPlaneScope() {
    if (outer_) gPlanes = PlaneIndex{};
}

// Null says that no scope is open, an empty list that the level has no planes. The pointer is good
// until the outermost scope closes.
const std::vector<RoofPlane>* RoofPlanesOf(int16_t level) {
    const LevelPlanes* l = PlanesOf(level);
    return l ? &l->planes : nullptr;
}

// A plane that the kept list does not know is read from the store, as without a scope.
std::vector<int32_t> YaneMenRidges(int16_t level, int32_t plane) {
    if (const LevelPlanes* l = PlanesOf(level)) {
        const auto it = l->byNumber.find(plane);
        if (it != l->byNumber.end()) return l->planes[it->second].ridges;
    }
    return RidgesRead(level, plane);
}

void YaneMenMitukeSet() {
    for (int16_t a = static_cast<int16_t>(gMituke.WindStartKai + 1); a <= MitukeTopStorey() + 1;
         ++a)
        LevelYaneMenSet(a);
}

// Isolated planes are treated one by one as they come; planes sharing a ridge are gathered and
// handled together at the end, since a shared ridge takes its face from the number of planes on
// it.
void LevelYaneMenSet(int16_t a) {
    if (std::max<int32_t>(MemberCount(kind::kMune, a), 0) == 0) return;
    std::vector<std::pair<int32_t, PolyRec>> planes;
    EachUsedPoly(kind::kYanemem, a,
                 [&](int32_t i, const PolyRec& p) { planes.emplace_back(i, p); });
    if (planes.empty()) {
        MuneOutlineFaceSet(a);
        LowerMuneWallFace(a);
        MuneJointFace(a, 1);
        MuneJointFace(a, 2);
        return;
    }
    std::vector<int32_t> shared;
    for (const auto& [i, plane] : planes) {
        const int16_t d = PlaneDirection(plane);
        // Such a plane gets no treatment of its own but still counts in YaneMenIsolated, so it can
        // keep a neighbour from being isolated.
        if (d == 0) continue;
        const std::vector<int32_t> ridges = YaneMenRidges(a, i);
        if (YaneMenIsolated(a, i, ridges)) {
            gMituke.KataNagareFlag = 1;
            SegmentList list;
            for (int32_t r : ridges) {
                // The mark overwrites p1, the ridge's end level, in this copy; the stored ridge
                // keeps its level.
                MemberRec m;
                if (!MemberGet(kind::kMune, a, r, m)) continue;
                m.p1 = 1;  // loop mark
                list.push_back(m);
            }
            {
                // The block closes the scope before KataNagareSet, which moves wall pieces to
                // another level and so changes a lookup key in place.
                const MitukeIndexScope keys;  // the trace sets faces only
                MuneFaceTrace(list, a, 1, false, d);
            }
            // The order matters: the plane's own faces are set first, then those in front of the
            // walls above turn negative, and the last step looks for plain 1 and 2 and so leaves
            // the covered ones alone.
            KataNagareSet(a, i);
            LowerMuneWallFace(a);
            MuneBackFace(a);
        } else {
            shared.push_back(i);
        }
    }
    if (!shared.empty()) YaneMenMuneFace(a, shared);
}

// 1 when no other plane of the level lists any of the ridges, 0 also when the level has no planes.
// With plane 1 listing 4 and 5, plane 2 listing 5 and 6 and plane 3 listing 9, plane 3 alone is
// isolated. The kept lists and the walk through the store follow the same rule.
int16_t YaneMenIsolated(int16_t a, int32_t plane, const std::vector<int32_t>& ridges) {
    if (const LevelPlanes* l = PlanesOf(a)) {
        if (l->planes.empty()) return 0;
        for (int32_t r : ridges) {
            const auto it = l->listing.find(r);
            if (it == l->listing.end()) continue;
            for (int32_t other : it->second)
                if (other != plane) return 0;
        }
        return 1;
    }
    bool any = false, sharing = false;
    EachUsedPoly(kind::kYanemem, a, [&](int32_t i, const PolyRec&) {
        any = true;
        if (i == plane || sharing) return;
        for (int32_t r : YaneMenRidges(a, i))
            if (std::find(ridges.begin(), ridges.end(), r) != ridges.end()) sharing = true;
    });
    return any && !sharing ? 1 : 0;
}

// Shrinks the box to the wall ends lying in it. With x from 10 to 20 and ends at 11 and 18 it
// becomes 11 to 18. The limits are gathered apart, so the box tested against stays the same during
// the walk.
void WallBoxInRect(int16_t s, MitukeBox& box) {
    float minX = 999, minY = 999, maxX = 0, maxY = 0;
    EachUsedMember(kind::kWall, s, [&](int32_t, const MemberRec& w) {
        for (auto [x, y] : {std::pair{w.x1, w.y1}, std::pair{w.x2, w.y2}}) {
            if (PointInRect(box.x0, box.y0, box.x1, box.y1, x, y) != 0) continue;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
    });
    // A limit that still has its start value found no wall end, and that side of the box stays as
    // given.
    if (minX < 900) box.x0 = minX;
    if (minY < 900) box.y0 = minY;
    if (maxX > 0) box.x1 = maxX;
    if (maxY > 0) box.y1 = maxY;
}

// The box of the walls under the roof, found in the storey below, divides what lies over the walls
// from the eaves. Where no wall end is found the roof's own box serves.
void KataNagareSet(int16_t a, int32_t plane) {
    PolyRec p;
    if (!PolyMemberGet(kind::kYanemem, a, plane, p)) return;
    const std::vector<int32_t> ridges = YaneMenRidges(a, plane);
    if (YaneMenIsolated(a, plane, ridges) == 0) return;
    PointList pts;
    if (YaneMemPointList(a, plane, pts) <= 0) return;
    const int16_t d = PlaneDirection(p);
    const MitukeBox roofBox = BoundsOf(pts);
    const float cx = (roofBox.x0 + roofBox.x1) / 2, cy = (roofBox.y0 + roofBox.y1) / 2;
    MitukeBox wallBox = roofBox;
    WallBoxInRect(static_cast<int16_t>(a - 1), wallBox);
    KataNagareMuneSet(a, d, ridges, cx, cy, wallBox);
    std::vector<WindMitukeRec> walls, lines;
    KataNagareWallSplit(a, pts, roofBox, d, walls);
    KataNagareMuneClip(a, ridges, wallBox, d, lines);
    // Both lists wait until here because the split and the clip go through the model by record
    // number, which appending would reorder.
    if (!walls.empty()) MitukeAppend(walls);
    if (!lines.empty()) MitukeAppend(lines);
}

// Sets direction and face of the plane's ridge pieces in both elevations, then closes the roof's
// slope with a cross piece at each wall line that two level pieces run past.
void KataNagareMuneSet(int16_t a, int16_t d, const std::vector<int32_t>& ridges, float cx, float cy,
                       const MitukeBox& box) {
    MitukeModelState& m = gMituke;
    const MitukeIndexScope keys;  // ridge pieces keep their keys; appending renews it
    for (int16_t h = 1; h <= 2; ++h) {
        std::vector<int32_t> lowEnd, highEnd;
        const float low = h == 1 ? box.x0 : box.y0, high = h == 1 ? box.x1 : box.y1;
        for (int32_t ridge : ridges) {
            MemberRec rm;
            if (!MemberGet(kind::kMune, a, ridge, rm) || !InCurrentZone(rm.zone)) continue;
            for (int32_t i = MitukeIndexFind(a, kind::kMune, ridge, h, 0); i > 0;
                 i = MitukeIndexFind(a, kind::kMune, ridge, h, i)) {
                WindMitukeRec& r = m.At(i);
                r.RoofKind = d;
                // A sloping piece gets the roof's direction but keeps its face, and it does not
                // serve as an end of a cross piece.
                if (!Eq3(r.Z[1], r.Z[2])) continue;
                if (h == 1) {
                    // The side is judged against the centre of the roof and noted in V(5), which a
                    // ridge piece does not need as a vertex. Direction 4 gives face 3 on both
                    // sides, 3 on neither, and 1 or 2 only beyond the centre in y.
                    if (R3(r.V[1] - cy) > 0.0f) {
                        r.V[5] = -1;
                        if (d != 3) r.FaceFlag = 3;
                    } else {
                        r.V[5] = 1;
                        if (d == 4) r.FaceFlag = 3;
                    }
                } else {
                    // V is 100 - x, so x is recovered first: V 85 is x 15, which lies beyond a
                    // centre at 12. Direction 2 takes the pieces beyond the centre, any other
                    // direction those at or before it.
                    const bool east = R3(100.0f - r.V[1] - cx) > 0.0f;
                    if ((east && d == 2) || (!east && d != 2)) {
                        r.FaceFlag = 3;
                        r.V[5] = 1;
                    } else {
                        r.V[5] = -1;
                    }
                }
                // Collects the pieces that stick out past the wall box. With its low side at 10, a
                // piece with an end at 9.4 goes into the low list; a long piece can go into both.
                if (R3(low - r.U[1]) > 0.0f || R3(low - r.U[2]) > 0.0f) lowEnd.push_back(i);
                if (R3(high - r.U[1]) < 0.0f || R3(high - r.U[2]) < 0.0f) highEnd.push_back(i);
            }
        }
        std::vector<WindMitukeRec> profiles;
        auto profile = [&](const std::vector<int32_t>& two, float u) {
            // Two pieces, typically an upper and a lower edge, are needed to draw the slope
            // between them; any other number makes none. Ends at V 82, Z 6.0 and V 78, Z 7.5 give
            // a piece from one to the other, with U at the wall line at both ends. Member number,
            // zone and face come from the first.
            if (two.size() != 2) return;
            WindMitukeRec p = m.At(two[0]);
            const WindMitukeRec& q = m.At(two[1]);
            p.V[1] = m.At(two[0]).V[1];
            p.Z[1] = m.At(two[0]).Z[1];
            p.V[2] = q.V[1];
            p.Z[2] = q.Z[1];
            p.U[1] = p.U[2] = u;
            profiles.push_back(p);
        };
        profile(lowEnd, low);
        profile(highEnd, high);
        // The two lists hold record numbers that go stale with this call; they are made anew for
        // the next elevation.
        if (!profiles.empty()) MitukeAppend(profiles);
    }
}

// The height above the floor at which the given wall is to be cut: that of the lowest level-topped
// wall with a finish that is lower, faces it and stands under the roof. A wall that cannot be read
// gives 0, which the caller refuses.
float LowestWallUnderRoof(const PointList& roof, int16_t s, int32_t wall, const MitukeBox& box) {
    MemberRec w;
    if (!MemberGet(kind::kWall, s, wall, w)) return 0;
    const int16_t dw = MemberDirection(w);
    float lowest = 10.0f;
    bool found = false;
    // The lowest of a set: only the walls across this one and at the roof
    // need be seen, in any order.
    const bool alongY = dw == 1 || dw == 3;
    // The search area spans the wall's own length in its direction and the whole roof box across
    // it.
    const float x0 = alongY ? box.x0 : std::min(w.x1, w.x2);
    const float x1 = alongY ? box.x1 : std::max(w.x1, w.x2);
    const float y0 = alongY ? std::min(w.y1, w.y2) : box.y0;
    const float y1 = alongY ? std::max(w.y1, w.y2) : box.y1;
    EachUsedMemberNear(kind::kWall, s, IndexShape::kSegment, x0, y0, x1, y1,
                       [&](int32_t j, const MemberRec& o) {
        if (j == wall || !HasFinish(o) || !Eq3(o.p2, o.p3) || !(R3(o.p2 - w.p2) < 0.0f)) return;
        const bool across = (dw == 1 || dw == 3) ? Overlap(o.y1, o.y2, w.y1, w.y2)
                                                 : Overlap(o.x1, o.x2, w.x1, w.x2);
        if (!across) return;
        bool bothIn = false, bothOut = false;
        InsideRoof(roof, box, o, bothIn, bothOut);
        // The flags decide here, not the result of the call: both ends inside, or both outside
        // with the wall along a roof edge. A wall with one end in and one out does not count.
        if (!bothIn && !(bothOut && PolygonEdgeOverlap(roof, o) != -1)) return;
        if (o.p2 < lowest) lowest = o.p2;
        found = true;
    });
    // Without a lower wall the storey height is the cutting height, so a wall is then cut only
    // where it rises above its storey.
    return found ? lowest : gModel.StoreyHeights[static_cast<size_t>(std::clamp<int>(s, 0, 4))];
}

// Cuts walls under the roof that stand higher than their lower neighbours. The record itself
// becomes the upper part; the lower part goes to the output list, which is not appended during the
// loop.
int32_t KataNagareWallSplit(int16_t a, const PointList& roof, const MitukeBox& roofBox, int16_t d,
                            std::vector<WindMitukeRec>& out) {
    MitukeModelState& m = gMituke;
    const int16_t s = static_cast<int16_t>(a - 1);
    int32_t copies = 0;
    for (int32_t i = 1; i <= m.Upper(); ++i) {
        if (m.At(i).Kind != kind::kWall || m.At(i).Kai != s) continue;
        MemberRec w;
        if (!MemberGet(kind::kWall, s, Member(m.At(i)), w) || !HasFinish(w)) continue;
        bool bothIn = false, bothOut = false;
        if (!InsideRoof(roof, roofBox, w, bothIn, bothOut)) continue;
        WindMitukeRec& r = m.At(i);
        // Set before the height tests, so a wall that is not cut carries the roof's direction as
        // well.
        r.RoofKind = d;
        const float h1 = r.Z[4] - r.Z[1], h2 = r.Z[3] - r.Z[2];
        // A wall with a sloping top is left in one piece.
        if (!Eq3(h1, h2)) continue;
        const float v = LowestWallUnderRoof(roof, s, Member(r), roofBox);
        if (!(R3(h1 - v) > 0.0f) || !(v > 0.0f) || Eq3(h1 - v, 0) || Eq3(h2 - v, 0)) continue;
        // Copied before the record changes. With bottom 3, top 9 and a cutting height of 2.8, the
        // lower part runs from 3 to 5.8 and the record then from 5.8 to 9.
        WindMitukeRec lower = r;
        lower.Z[3] = r.Z[2] + v;
        lower.Z[4] = r.Z[1] + v;
        out.push_back(lower);
        ++copies;
        r.Z[1] += v;
        r.Z[2] += v;
        r.Z[5] = r.Z[1];
        // The upper part now counts with the roof level, although its member number still names a
        // wall of storey s. This changes a lookup key, so no MitukeIndexScope may be open here.
        r.Kai = a;
    }
    return copies;
}

// Divides the ridge pieces at the wall lines, in the one elevation that belongs to the roof's
// direction. The part over the walls stays in the record and the eaves parts go to the output
// list.
int32_t KataNagareMuneClip(int16_t a, const std::vector<int32_t>& ridges, const MitukeBox& box,
                           int16_t d, std::vector<WindMitukeRec>& out) {
    MitukeModelState& m = gMituke;
    const int16_t h = d <= 2 ? 2 : 1;
    const float lo = h == 1 ? box.x0 : box.y0, hi = h == 1 ? box.x1 : box.y1;
    int32_t copies = 0;
    const MitukeIndexScope keys;  // a clipped piece keeps its keys
    auto add = [&](WindMitukeRec r) {
        r.FaceFlag = 3;
        r.RoofKind = d;
        out.push_back(r);
        ++copies;
    };
    for (int32_t ridge : ridges) {
        for (int32_t i = MitukeIndexFind(a, kind::kMune, ridge, h, 0); i > 0;
             i = MitukeIndexFind(a, kind::kMune, ridge, h, i)) {
            SpanRests rests;
            const int16_t code = MitukeSpanClip(i, lo, hi, rests);
            // A copy, so that the parts are still cut from the original span after the record is
            // overwritten. A piece from 8 to 22 with limits 10 and 20 gives 8 to 10 and 20 to 22
            // as new pieces and leaves 10 to 20.
            const WindMitukeRec r = m.At(i);
            auto part = [&](float ua, float ub) { return MitukeLinePart(r, ua, ub); };
            switch (code) {
                case span_clip::kTail:
                    add(part(hi, r.U[2]));
                    m.At(i) = part(r.U[1], hi);
                    break;
                case span_clip::kHead:
                    add(part(r.U[1], lo));
                    m.At(i) = part(lo, r.U[2]);
                    break;
                case span_clip::kBoth:
                    add(part(r.U[1], lo));
                    add(part(hi, r.U[2]));
                    m.At(i) = part(lo, hi);
                    break;
                default:
                    break;
            }
            // Reached for pieces that needed no cut as well, so the whole ridge ends up with face
            // 3 and the roof's direction.
            m.At(i).FaceFlag = 3;
            m.At(i).RoofKind = d;
        }
    }
    return copies;
}

// A plane counts once however often it names the ridge, with or without a scope. 0 means that no
// plane of the level lists it.
int16_t MuneYaneMenCount(int16_t a, int32_t ridge) {
    if (const LevelPlanes* l = PlanesOf(a)) {
        const auto it = l->listing.find(ridge);
        return static_cast<int16_t>(it == l->listing.end() ? 0 : it->second.size());
    }
    int16_t n = 0;
    EachUsedPoly(kind::kYanemem, a, [&](int32_t i, const PolyRec&) {
        const std::vector<int32_t> r = YaneMenRidges(a, i);
        if (std::find(r.begin(), r.end(), ridge) != r.end()) ++n;
    });
    return n;
}

// For planes that share ridges: walls and ridges are not cut, and only faces change. The joint
// step comes last because it counts the faces that the steps before it have set.
void YaneMenMuneFace(int16_t a, const std::vector<int32_t>& planes) {
    std::optional<MitukeIndexScope> keys;  // while only faces are set
    keys.emplace();
    for (int32_t plane : planes) {
        PolyRec p;
        if (!PolyMemberGet(kind::kYanemem, a, plane, p) || PlaneDirection(p) == 0) continue;
        PointList pts;
        if (YaneMemPointList(a, plane, pts) <= 0) continue;
        const MitukeBox box = BoundsOf(pts);
        const float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
        for (int32_t t : YaneMenRidges(a, plane)) {
            MemberRec rm;
            if (!MemberGet(kind::kMune, a, t, rm) || !InCurrentZone(rm.zone)) continue;
            const int16_t e = MemberDirection(rm);
            // Ridges with another direction code keep the face they were made with.
            const bool alongY = e == 1 || e == 5, alongX = e == 2 || e == 6;
            if (!alongX && !alongY) continue;
            const int32_t i = MitukeIndexFind(a, kind::kMune, t, alongY ? 2 : 1, 0);
            if (i == 0) continue;
            // A ridge between two planes shows to both sides. One on a single plane turns leeward
            // when it lies beyond the centre in y or before it in x; otherwise it keeps its face.
            // For a roof from y 10 to 18, a ridge along x at 18 gets 2 and one at 10 keeps its
            // own.
            if (MuneYaneMenCount(a, t) > 1)
                gMituke.At(i).FaceFlag = 3;
            else if ((alongX && R3(rm.y1 - cy) > 0.0f) || (alongY && R3(rm.x1 - cx) < 0.0f))
                gMituke.At(i).FaceFlag = 2;
        }
    }
    keys.reset();
    LowerMuneWallFace(a);
    MuneJointFace(a, 1);
    MuneJointFace(a, 2);
}

namespace {

// While MuneJointFace runs (it changes only face flags): the ends of the
// ridge pieces of its level and direction.
const MitukeBoxIndex* gEndIndex = nullptr;

}  // namespace

// Lists the pieces that have an end at either given point, in U, V and Z. A level piece is entered
// with a minus sign, which works because record numbers start at 1. While MuneJointFace has its
// end index set, only ridge pieces of its level and direction can be found.
int32_t MitukeEndNeighbours(int16_t a, int16_t k, const std::array<float, 3>& v1,
                            const std::array<float, 3>& v2, int16_t h, int32_t excluded,
                            std::vector<int32_t>& out) {
    out.clear();
    auto close = [](float a, float b) {
        // Values further apart than this never round to within 0.001.
        return std::fabs(a - b) < 0.002f && std::fabs(R3(a) - R3(b)) < 0.001f;
    };
    auto near = [&](const std::array<float, 3>& p, float u, float v, float z) {
        return close(p[0], u) && close(p[1], v) && close(p[2], z);
    };
    std::vector<int32_t> nearEnds;
    if (gEndIndex) {
        // Pieces with an end near either point, in index order.
        std::vector<int32_t> more;
        gEndIndex->Query(v1[0], v1[1], v1[0], v1[1], nearEnds);
        gEndIndex->Query(v2[0], v2[1], v2[0], v2[1], more);
        nearEnds.insert(nearEnds.end(), more.begin(), more.end());
        // A piece can turn up several times, by both its ends or by both points. Without the
        // cleaning the count that MuneJointFace compares with 4 would be too high.
        std::sort(nearEnds.begin(), nearEnds.end());
        nearEnds.erase(std::unique(nearEnds.begin(), nearEnds.end()), nearEnds.end());
    }
    const size_t n = gEndIndex ? nearEnds.size() : static_cast<size_t>(gMituke.Upper());
    for (size_t c = 0; c < n; ++c) {
        const int32_t i = gEndIndex ? nearEnds[c] : static_cast<int32_t>(c) + 1;
        const WindMitukeRec& r = gMituke.At(i);
        if (i == excluded || r.Houkou != h || r.Kai != a || r.Kind != k) continue;
        bool touches = false;
        for (int j = 1; j <= 2 && !touches; ++j)
            touches = near(v1, r.U[j], r.V[j], r.Z[j]) || near(v2, r.U[j], r.V[j], r.Z[j]);
        if (touches) out.push_back(Eq3(r.Z[1], r.Z[2]) ? -i : i);
    }
    return static_cast<int32_t>(out.size());
}

// Gives face 3 to a ridge piece between two slopes, told by the faces of the pieces meeting at its
// ends. Changes take effect at once: a piece set to 3 no longer counts as 1 or 2 for those after
// it.
void MuneJointFace(int16_t a, int16_t h) {
    MitukeModelState& m = gMituke;
    std::vector<int32_t> list;
    // The ends (U, V) of the pieces: two ends meet only within 0.002.
    MitukeBoxIndex ends;
    for (int32_t i = 1; i <= m.Upper(); ++i) {
        const WindMitukeRec& r = m.At(i);
        if (r.Kind != kind::kMune || r.Kai != a || r.Houkou != h) continue;
        ends.Add(i, r.U[1], r.V[1], r.U[1], r.V[1], MitukeSpanIndex::kMargin);
        ends.Add(i, r.U[2], r.V[2], r.U[2], r.V[2], MitukeSpanIndex::kMargin);
    }
    ends.Build();
    // Clears the shared pointer on leaving. It is declared after the index, so it is destroyed
    // first and the pointer never outlasts what it points to.
    struct Scope {
        explicit Scope(const MitukeBoxIndex* i) { gEndIndex = i; }
        ~Scope() { gEndIndex = nullptr; }
    } scope(&ends);
    for (int32_t i = 1; i <= m.Upper(); ++i) {
        const WindMitukeRec& r = m.At(i);
        if (r.Kind != kind::kMune || r.Kai != a || r.Houkou != h) continue;
        if (MitukeEndNeighbours(a, kind::kMune, {r.U[1], r.V[1], r.Z[1]}, {r.U[2], r.V[2], r.Z[2]},
                                h, i, list) != 4)
            continue;
        int windward = 0, leeward = 0;
        for (int32_t j : list) {
            // Level neighbours count towards the four but not towards the faces. As each accepted
            // pair of sums adds up to 4, all four must be sloping.
            if (j < 0) continue;
            const int f = std::abs(m.At(j).FaceFlag);
            windward += f == 1 ? 1 : 0;
            leeward += f == 2 ? 1 : 0;
        }
        if ((windward == 2 && leeward == 2) || (windward == 1 && leeward == 3) ||
            (windward == 3 && leeward == 1))
            m.At(i).FaceFlag = 3;
    }
}

// A lower roof meets the walls of the storey standing on its level, and ridge pieces within their
// extent become covered, that is negative. The top roof level has no such storey and is left
// alone.
void LowerMuneWallFace(int16_t a) {
    if (a == MitukeTopStorey() + 1) return;
    MitukeModelState& m = gMituke;
    const size_t s = static_cast<size_t>(std::clamp<int>(a, 0, 5));
    const float x0 = m.WallMinPos[s][1], x1 = m.WallMaxPos[s][1];
    const float y0 = m.WallMinPos[s][2], y1 = m.WallMaxPos[s][2];
    // Keeps a negative face negative, so the step can run again for the next plane of the level
    // without turning it back; the tests for f >= 1 below serve the same end.
    auto negative = [](int16_t f) { return static_cast<int16_t>(-std::abs(f)); };
    for (int32_t i = 1; i <= m.Upper(); ++i) {
        WindMitukeRec& r = m.At(i);
        if (r.Kind != kind::kMune || r.Kai != a) continue;
        const int16_t f = r.FaceFlag;
        const bool length = !Eq3(r.U[1], r.U[2]);
        if (r.Houkou == 2) {
            if (length) {
                // A piece that reaches past the walls at either end keeps its face.
                if (!Within(r.U[1], y0, y1) || !Within(r.U[2], y0, y1)) continue;
                const float x = 100.0f - r.V[1];
                // On the wall line itself the side decides, whatever the face was: with walls from
                // x 10, a piece with V 90 lies at x 10 and gets -2. On the opposite line it gets
                // -1.
                if (Eq3(r.V[1], r.V[2]) && Eq3(x, x0))
                    r.FaceFlag = -2;
                else if (Eq3(r.V[1], r.V[2]) && Eq3(x, x1))
                    r.FaceFlag = -1;
                else if (f >= 1)
                    r.FaceFlag = static_cast<int16_t>(-f);
            } else if (Eq3(r.U[1], y0) || Eq3(r.U[1], y1)) {
                // A piece without length in U shows the slope end-on. At the wall line it gets an
                // uncovered face from its rise from end 1 to end 2; between the lines its face is
                // covered.
                r.FaceFlag = R3(r.Z[1] - r.Z[2]) < 0.0f ? 2 : 1;
            } else if (Within(r.U[1], y0, y1)) {
                r.FaceFlag = negative(f);
            }
        } else if (r.Houkou == 1) {
            if (length) {
                if (!Within(r.U[1], x0, x1) || !Within(r.U[2], x0, x1)) continue;
                if (Eq3(r.V[1], r.V[2]) && (Eq3(r.V[1], y1) || Eq3(r.V[1], y0)))
                    r.FaceFlag = negative(f);
                else if (f >= 1)
                    r.FaceFlag = static_cast<int16_t>(-f);
            } else if (Within(r.U[1], y0, y1) || Eq3(r.U[1], x0) || Eq3(r.U[1], x1)) {
                // An x against the y extent: kept as the rule stands.
                const bool north = R3(r.V[2] - r.V[1]) > 0.0f;
                // Both the rise and the way the piece runs in y count, so exchanging the two ends
                // of a sloping piece gives the same face.
                if (R3(r.Z[1] - r.Z[2]) < 0.0f)
                    r.FaceFlag = north ? 1 : 2;
                else
                    r.FaceFlag = north ? 2 : 1;
            } else if (Within(r.U[1], x0, x1)) {
                r.FaceFlag = negative(f);
            }
        }
    }
}

// Turns a windward ridge leeward when a leeward ridge of the level, or a leeward wall of the
// storey below, lies along it in the same elevation. Covered faces are negative and take no part.
// A ridge turned here counts as leeward for those tested after it.
void MuneBackFace(int16_t a) {
    MitukeModelState& m = gMituke;
    for (int32_t i = 1; i <= m.Upper(); ++i) {
        WindMitukeRec& r = m.At(i);
        if (r.Kind != kind::kMune || r.Kai != a || r.FaceFlag != 1) continue;
        for (int32_t j = 1; j <= m.Upper(); ++j) {
            const WindMitukeRec& o = m.At(j);
            if (j == i || o.FaceFlag != 2 || o.Houkou != r.Houkou) continue;
            const bool leewardRidge = o.Kind == kind::kMune && o.Kai == a;
            const bool leewardWall = o.Kind == kind::kWall && o.Kai == a - 1;
            if (!leewardRidge && !leewardWall) continue;
            if (std::abs(SegmentRelation(r.U[1], r.V[1], r.U[2], r.V[2], o.U[1], o.V[1], o.U[2],
                                         o.V[2])) > 6) {
                r.FaceFlag = 2;
                break;
            }
        }
    }
}

// With zoning on, removes the pieces of ridges listed by a roof plane if the ridge is outside the
// current zone or the plane has no direction. One such plane is enough, even if another one lists
// the ridge too; ridges that no plane lists stay.
void ZoneMuneFilter() {
    if (gModel.ZoningSetting == 0) return;
    MitukeModelState& m = gMituke;
    for (int16_t a = static_cast<int16_t>(gModel.FirstWoodStorey + 1); a <= MitukeTopStorey() + 1;
         ++a) {
        EachUsedPoly(kind::kYanemem, a, [&](int32_t plane, const PolyRec& p) {
            for (int32_t ridge : YaneMenRidges(a, plane)) {
                MemberRec rm;
                if (!MemberGet(kind::kMune, a, ridge, rm)) continue;
                if (InCurrentZone(rm.zone) && PlaneDirection(p) != 0) continue;
                // Scans the records directly, since setting the kind to 0 changes a key that an
                // open lookup table would rely on.
                for (int32_t i = 1; i <= m.Upper(); ++i) {
                    WindMitukeRec& r = m.At(i);
                    if (r.Kind == kind::kMune && r.Kai == a && Member(r) == ridge) r.Kind = 0;
                }
            }
        });
    }
}

}  // namespace zel
