/*
 * Turns walls, handrails, ridges and auxiliary walls of the building model into pieces of the two
 * wind elevations. The wall, handrail and ridge makers pass a running record count from one to the
 * next, and Place writes their pieces into gMituke behind it, so walls come first and the levels
 * in MitukeLevel must be set before them. The wall step also cuts walls at outline corners and
 * records each storey's wall extent. The auxiliary-wall step reads that extent to tell covered
 * pieces, shortens or removes the wall and ridge pieces it overlaps, and appends its own pieces at
 * the end.
 */
#include "horizontal/mituke_pieces.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/mended_finding.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "horizontal/mituke_roofs.h"
#include "horizontal/mituke_span_index.h"
#include "horizontal/wind_links.h"
#include "model/cadfunc.h"
#include "model/extents.h"
#include "model/member_index.h"
#include "model/model_store.h"
#include "model/outline_loops.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "walls/vqrei46.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

using mituke::R3;
using mituke::Sign;

// A quadrilateral piece: vertex 1 bottom of end 1, 2 bottom of end 2, 3 top
// of end 2, 4 top of end 1, 5 = 1.
WindMitukeRec Quad(int16_t kindCode, int16_t kai, int16_t houkou, float u1, float v1, float u2,
                   float v2, float bottom, float top1, float top2) {
    // Only the tops may differ between the ends. A wall from U 10 to 14 with bottom 3 and tops 5.8
    // and 6.5 gives (10, 3), (14, 3), (14, 6.5), (10, 5.8) and (10, 3) again in U and Z.
    WindMitukeRec r;
    r.Kind = kindCode;
    r.Kai = kai;
    r.Houkou = houkou;
    r.U[1] = r.U[4] = r.U[5] = u1;
    r.V[1] = r.V[4] = r.V[5] = v1;
    r.U[2] = r.U[3] = u2;
    r.V[2] = r.V[3] = v2;
    r.Z[1] = r.Z[2] = r.Z[5] = bottom;
    r.Z[3] = top2;
    r.Z[4] = top1;
    return r;
}

// The pieces of a wall or handrail (member no) in both elevations: Houkou 2
// with its ends ordered by y, Houkou 1 in the stored order, U and V
// rounded; true when it made one.
bool WallLikePieces(const MemberRec& w, int16_t kindCode, int16_t kai, int32_t no, int16_t face,
                    float bottom, float top1, float top2, std::vector<WindMitukeRec>& h2,
                    std::vector<WindMitukeRec>& h1) {
    // The member number in U(6) is the link back to the plan member; later steps find the piece by
    // it and read the member again.
    auto own = [&](WindMitukeRec r) {
        r.U[6] = static_cast<float>(no);
        r.ZoneCode = w.zone;
        r.FaceFlag = face;
        return r;
    };
    // The differences are rounded before the test, so a wall out of line by less than half a
    // thousandth still counts as parallel to its axis and makes one piece. A slanted wall makes
    // one in each elevation, a wall without length none.
    const float dy = R3(w.y2 - w.y1), dx = R3(w.x2 - w.x1);
    if (dy != 0.0f) {
        // Ordering the ends by y has to carry the top heights along. With y1 = 8, y2 = 5 and tops
        // 6 and 7, end 1 of the piece is y 5 with top 7.
        const bool firstIsA = w.y1 < w.y2;
        const float xa = firstIsA ? w.x1 : w.x2, ya = firstIsA ? w.y1 : w.y2;
        const float xb = firstIsA ? w.x2 : w.x1, yb = firstIsA ? w.y2 : w.y1;
        const float ta = firstIsA ? top1 : top2, tb = firstIsA ? top2 : top1;
        h2.push_back(own(Quad(kindCode, kai, 2, R3(ya), R3(100.0f - xa), R3(yb), R3(100.0f - xb),
                              bottom, ta, tb)));
    }
    // U(1) can be the larger end here when the wall is stored with x1 > x2, so readers take the
    // minimum and maximum of the two.
    if (dx != 0.0f)
        h1.push_back(own(
            Quad(kindCode, kai, 1, R3(w.x1), R3(w.y1), R3(w.x2), R3(w.y2), bottom, top1, top2)));
    return dy != 0.0f || dx != 0.0f;
}

// The count goes up before the write because record 0 is never used. Whatever record count + 1
// held is overwritten, and the caller's count then stands at the last piece placed.
void Place(int32_t& count, const std::vector<WindMitukeRec>& list) {
    for (const WindMitukeRec& r : list) {
        ++count;
        gMituke.Grow(count);
        gMituke.At(count) = r;
    }
}

// The result codes of PointInPolygon that are taken as lying on an outline corner.
bool OnVertex(int16_t code) { return code >= 100 && code <= 999; }

}  // namespace

// The two halves are written only when a vertex is found; on 0 they keep what the caller had in
// them. The search stops at the first hit, so a wall passing several corners is cut at one of
// them.
int WallSplitAtVertex(const MemberRec& wall, MemberRec& first, MemberRec& second,
                      const PointList& polygon) {
    for (int k = polygon.Lower(); k <= polygon.Upper(); ++k) {
        const Point p = polygon[k];
        if (PointOnSegment(wall.x1, wall.y1, wall.x2, wall.y2, p.x, p.y) != 2) continue;
        first = wall;
        second = wall;
        first.x2 = second.x1 = p.x;
        first.y2 = second.y1 = p.y;
        // The height at the cut lies on the line between the end heights. A wall 4 long with
        // heights 2 and 3, cut 1 from its first end, has slope 0.25 and height 2.25 there: the
        // halves run 2 to 2.25 and 2.25 to 3. With equal heights the copies are already right.
        if (wall.p3 != wall.p2) {
            const float slope = (wall.p3 - wall.p2) / MemberLength(wall);
            const float h = wall.p2 + slope * PointDistance(wall.x1, wall.y1, p.x, p.y);
            first.p3 = second.p2 = h;
        }
        return k;
    }
    return 0;
}

// Works in two passes: first the cuts at outline corners, written back to the wall store for walls
// of any zone, then the pieces, made from the walls of the current zone alone. Both failure
// returns leave the list empty and the storey's wall extent as it was.
int16_t KaiWallMituke(int16_t s, std::vector<WindMitukeRec>& pieces) {
    pieces.clear();
    MitukeModelState& m = gMituke;
    if (MemberCount(kind::kWall, s) <= 0) {
        // A storey without walls is reported only when the projected-area drawing flag of the
        // Article 46 object is set; otherwise it is passed over in silence.
        const WindDocObjects doc = WindDoc();
        if (doc.rei46 && doc.rei46->MitukeZuFlag() != 0)
            ErrNgMended(home::kProjectedAreas, std::to_string(s) + "F の壁ﾃﾞｰﾀがありません。",
                        mend::kOuterWalls);
        return 0;
    }
    PointList polygon;
    if (KaiOutlinePolygon(s, polygon) == 0) {
        ErrNgMended(home::kProjectedAreas,
                    std::to_string(s) + "F の地震床まわりの外周線が作成できませんでした。",
                    mend::kSeismicFloorOutline);
        return 0;
    }

    // Every wall ends at an outline corner: split the others there, for good.
    // Walls made by a split are not split again in this build.
    std::vector<int32_t> numbers;
    // The numbers are gathered first because the loop below adds walls to the same store that it
    // would otherwise be walking.
    EachUsedMember(kind::kWall, s, [&](int32_t no, const MemberRec&) { numbers.push_back(no); });
    // A point clear of the outline's box by more than the end tolerance of
    // its edges, or a wall clear of it by more than its own, meets no corner.
    float bx0 = 0, by0 = 0, bx1 = 0, by1 = 0, margin = 0;
    // Without a usable box (no points, or a coordinate or margin that is not finite) nothing
    // counts as clear, and each wall goes through the full corner tests.
    bool boxed = polygon.Count() > 0;
    for (int k = polygon.Lower(); k <= polygon.Upper(); ++k) {
        // The last vertex is paired with the first, so the closing edge adds its tolerance to the
        // margin too.
        const Point p = polygon[k], q = polygon[k == polygon.Upper() ? polygon.Lower() : k + 1];
        boxed = boxed && std::isfinite(p.x) && std::isfinite(p.y);
        bx0 = k == polygon.Lower() ? p.x : std::min(bx0, p.x);
        by0 = k == polygon.Lower() ? p.y : std::min(by0, p.y);
        bx1 = k == polygon.Lower() ? p.x : std::max(bx1, p.x);
        by1 = k == polygon.Lower() ? p.y : std::max(by1, p.y);
        MemberRec edge;
        edge.x1 = p.x, edge.y1 = p.y, edge.x2 = q.x, edge.y2 = q.y;
        margin = std::max(margin, NearMargin(edge));
    }
    boxed = boxed && std::isfinite(margin);
    // True when the rectangle lies wholly outside the box by more than the given margin. With a
    // box from x 10 to 20 and a margin of 0.1, a wall from 20.5 to 24 is clear and one from 20.05
    // to 24 is not.
    auto clear = [&](float x0, float y0, float x1, float y1, float by) {
        return boxed &&
               (std::max(x0, x1) < bx0 - by || std::min(x0, x1) > bx1 + by ||
                std::max(y0, y1) < by0 - by || std::min(y0, y1) > by1 + by);
    };
    auto onVertex = [&](float x, float y) {
        return !clear(x, y, x, y, margin) && OnVertex(PointInPolygon(polygon, x, y));
    };
    bool split = false;
    for (int32_t no : numbers) {
        MemberRec w;
        if (!MemberGet(kind::kWall, s, no, w)) continue;
        // A wall with both ends on corners stays whole, even if a further corner lies between
        // them.
        if (onVertex(w.x1, w.y1) && onVertex(w.x2, w.y2)) continue;
        const float wm = NearMargin(w);
        if (std::isfinite(wm) && clear(w.x1, w.y1, w.x2, w.y2, wm)) continue;
        MemberRec first, second;
        if (WallSplitAtVertex(w, first, second, polygon) == 0) continue;
        // The first half keeps the wall's number, so references to it now mean that half; the
        // second half becomes a new member.
        MemberSet(kind::kWall, s, no, first);
        MemberSet(kind::kWall, s, MemberNextNo(kind::kWall, s), second);
        split = true;
    }
    // Sorting waits for the end of the loop, which still goes by the numbers gathered before it.
    if (split) MemberSort(kind::kWall, 0);

    const float c = m.MitukeLevel[static_cast<size_t>(s - 1)];
    // The start values are an empty range (999 to 0) that holds for coordinates between them. If
    // no wall end widens it, no span can lie inside it, so nothing counts as covered by this
    // storey.
    float minX = 999, minY = 999, maxX = 0, maxY = 0;
    std::vector<WindMitukeRec> h2, h1;
    EachUsedMember(kind::kWall, s, [&](int32_t j, const MemberRec& w) {
        if (!InCurrentZone(w.zone)) return;
        // The bottom follows the zone's offset at the storey's floor, the top its offset one level
        // higher. With the floor at 3, height 2.8 and offsets 0.1 and 0.2, the piece runs from 3.1
        // to 6.0.
        const float bottom = c + MitukeZoneOffset(w.zone, static_cast<int16_t>(s - 1));
        const float offTop = MitukeZoneOffset(w.zone, s);
        const float top1 = R3(c + w.p2 + offTop), top2 = R3(c + w.p3 + offTop);
        if (!WallLikePieces(w, kind::kWall, s, j, 0, bottom, top1, top2, h2, h1)) return;
        auto widen = [&](float x, float y) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        };
        // An end of zero height does not widen the extent, since nothing stands there to cover a
        // piece behind it.
        if (w.p2 != 0.0f) widen(w.x1, w.y1);
        if (w.p3 != 0.0f) widen(w.x2, w.y2);
    });
    m.WallMinPos[static_cast<size_t>(s)][1] = minX;
    m.WallMaxPos[static_cast<size_t>(s)][1] = maxX;
    m.WallMinPos[static_cast<size_t>(s)][2] = minY;
    m.WallMaxPos[static_cast<size_t>(s)][2] = maxY;
    pieces = std::move(h2);
    pieces.insert(pieces.end(), h1.begin(), h1.end());
    return 1;
}

// Counts from 0, so it overwrites the model from record 1. A storey that fails adds nothing and
// the next one closes up behind the last piece; the result is where the handrails go on.
int32_t WallMitukeMake() {
    int32_t count = 0;
    std::vector<WindMitukeRec> pieces;
    for (int16_t s = gMituke.WindStartKai; s <= MitukeTopStorey(); ++s)
        if (KaiWallMituke(s, pieces)) Place(count, pieces);
    return count;
}

// Handrails belong to framing levels, so the loop runs one higher than the storeys, and their
// pieces start out as windward.
int32_t TesuriMitukeMake(int32_t count) {
    const MitukeModelState& m = gMituke;
    for (int16_t b = static_cast<int16_t>(m.WindStartKai + 1); b <= MitukeTopStorey() + 1; ++b) {
        const float e = m.MitukeLevel[static_cast<size_t>(b - 1)];
        std::vector<WindMitukeRec> h2, h1;
        EachUsedMember(kind::kBwall, b, [&](int32_t k, const MemberRec& t) {
            if (!InCurrentZone(t.zone)) return;
            const float off = MitukeZoneOffset(t.zone, static_cast<int16_t>(b - 1));
            // p3 lowers the handrail as a whole and p2 is its height. At level 5.8 with p2 = 1.1
            // and p3 = 0.2 it runs from 5.6 to 6.7.
            const float top = R3(e + t.p2 - t.p3 + off);
            const float bottom = R3(e - t.p3 + off);
            WallLikePieces(t, kind::kBwall, b, k, 1, bottom, top, top, h2, h1);
        });
        Place(count, h2);
        Place(count, h1);
    }
    return count;
}

// The direction code and the rise must come from the same end order, as exchanging the ends
// changes both; MuneMitukeMake takes them after MemberOrder.
int16_t MuneSlopeSide(int16_t houkou, int16_t d, int16_t s) {
    if (d < 1 || d > 8) return 0;
    if (houkou == 1) {
        switch (d) {
            case 1:
                return s == -1 ? 2 : 1;
            case 2:
            case 6:
                return 1;
            // A level ridge (rise 0) falls in with the falling ones here and gets 2, while in the
            // default case below it falls in with the rising ones and gets 2 as well.
            case 3:
            case 8:
                return s == 1 ? 1 : 2;
            default:  // 4, 5, 7
                return s == -1 ? 1 : 2;
        }
    }
    if (houkou == 2) {
        switch (d) {
            case 1:
            case 5:
                return 1;
            case 2:
                return s == 1 ? 2 : 1;
            case 3:
            case 4:
                return s == -1 ? 1 : 2;
            default:  // 6, 7, 8
                return s == 1 ? 1 : 2;
        }
    }
    return 0;
}

// Each ridge is put into its standard end order on a copy, so the stored member is unchanged, and
// gives up to one piece per elevation.
int32_t MuneMitukeMake(int32_t count) {
    MitukeModelState& m = gMituke;
    for (int16_t i = static_cast<int16_t>(m.WindStartKai + 1); i <= MitukeTopStorey() + 1; ++i) {
        const float base = m.MitukeLevel[static_cast<size_t>(i - 1)];
        std::vector<WindMitukeRec> h2, h1;
        EachUsedMember(kind::kMune, i, [&](int32_t j, const MemberRec& ridge) {
            MemberRec r = ridge;
            const int16_t before = MemberDirection(r);
            const int16_t d = MemberOrder(r);
            // A changed direction code is taken as the ends having been exchanged, and the end
            // levels p1 and p2 must follow them.
            if (d != before) std::swap(r.p1, r.p2);
            // Tested before the zone filter, so a ridge of another zone also raises the notice;
            // the first one sets the text and later ones leave it.
            if (m.MitukeNotice.empty() && (r.p1 <= -10.0f || r.p2 <= -10.0f))
                m.MitukeNotice =
                    "棟のレベルが旧バージョンの設定になっている。　　通常レベルに変更ください。";
            if (!InCurrentZone(r.zone)) return;
            const float off = MitukeZoneOffset(r.zone, static_cast<int16_t>(i - 1));
            const float z1 = base + r.p1 + off, z2 = base + r.p2 + off;
            const float zmax = R3(z1 - z2) >= 0.0f ? z1 : z2;
            const int16_t s = Sign(R3(r.p2 - r.p1));
            const float dx = R3(r.x2 - r.x1), dy = R3(r.y2 - r.y1);
            auto piece = [&](int16_t houkou, float u1, float v1, float u2, float v2) {
                WindMitukeRec p;
                p.Kind = kind::kMune;
                p.Kai = i;
                p.Houkou = houkou;
                p.U[1] = u1;
                p.V[1] = v1;
                p.Z[1] = z1;
                p.U[2] = u2;
                p.V[2] = v2;
                p.Z[2] = z2;
                p.Z[5] = r.p3;
                p.Z[6] = zmax;
                p.U[6] = static_cast<float>(j);
                p.ZoneCode = r.zone;
                p.FaceFlag = MuneSlopeSide(houkou, d, s);
                return p;
            };
            // A sloping ridge shows in both elevations, even the one it runs straight into. From
            // (10, 20) to (14, 20) with a rise it gives a Houkou 2 piece with U 20 at both ends
            // and V 90 and 86: an upright line. A level ridge along x has none there.
            if (dy != 0.0f || s != 0)
                h2.push_back(piece(2, r.y1, 100.0f - r.x1, r.y2, 100.0f - r.x2));
            if (s != 0 || dx != 0.0f) h1.push_back(piece(1, r.x1, r.y1, r.x2, r.y2));
        });
        Place(count, h2);
        Place(count, h1);
    }
    return count;
}

// The first plane holding both points decides. If its direction is not 1 to 4 the result is 0, and
// no later plane is tried. With a RoofPlaneScope open the kept outlines are used, otherwise each
// one is read from the store.
int16_t YaneMenKindAt(int16_t level, float x1, float y1, float x2, float y2) {
    auto holds = [](const PointList& pts, float x, float y) {
        const int16_t c = PointInPolygon(pts, x, y);
        return c > 0 && c != 2;
    };
    if (const std::vector<RoofPlane>* planes = RoofPlanesOf(level)) {
        auto near = [](const MitukeBox& b, float x, float y) {
            return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1;
        };
        for (const RoofPlane& p : *planes) {
            if (p.outline.Count() == 0 || !near(p.near, x1, y1) || !near(p.near, x2, y2)) continue;
            if (holds(p.outline, x1, y1) && holds(p.outline, x2, y2))
                return p.i3 >= 1 && p.i3 <= 4 ? p.i3 : int16_t{0};
        }
        return 0;
    }
    // -1 stands for no plane yet, apart from 0 for a plane without direction. The walk cannot be
    // stopped, so later calls return at once.
    int16_t found = -1;
    EachUsedPoly(kind::kYanemem, level, [&](int32_t i, const PolyRec& plane) {
        if (found >= 0) return;
        PointList pts;
        if (YaneMemPointList(level, i, pts) <= 0) return;
        auto holds = [&](float x, float y) {
            const int16_t c = PointInPolygon(pts, x, y);
            return c > 0 && c != 2;
        };
        if (holds(x1, y1) && holds(x2, y2)) found = plane.i3 >= 1 && plane.i3 <= 4 ? plane.i3 : 0;
    });
    return found < 0 ? 0 : found;
}

// Changes records in place and never adds or moves any, so the record numbers held by the caller's
// index stay valid from one trim to the next.
void TumaKabeTrim(int16_t level, float pu, float pv, float qu, float qv,
                  const MitukeBoxIndex* pieces) {
    if (MemberCount(kind::kTumakabe, level) <= 0 || MemberCount(kind::kTempLine, level) <= 0)
        return;
    MitukeModelState& m = gMituke;
    std::vector<int32_t> near;
    if (pieces) pieces->Query(pu, pv, qu, qv, near);
    const size_t n = pieces ? near.size() : static_cast<size_t>(std::max(m.Upper(), 0));
    for (size_t c = 0; c < n; ++c) {
        const int32_t i = pieces ? near[c] : static_cast<int32_t>(c) + 1;
        WindMitukeRec& r = m.At(i);
        if (r.Kai != level || (r.Kind != kind::kWall && r.Kind != kind::kMune)) continue;
        const RelationCode rel = SegmentRelation(r.U[1], r.V[1], r.U[2], r.V[2], pu, pv, qu, qv);
        // Relation codes up to 6 in size count as no overlap along the line, here as in the test
        // of a wall against its temporary line.
        if (std::abs(rel) <= 6) continue;
        if (rel == 10) {
            // The record stays as a removed one; a later trim passes over it because its kind no
            // longer matches.
            r.Kind = 0;
            continue;
        }
        auto within = [&](float u) {
            const float lo = std::min(r.U[1], r.U[2]), hi = std::max(r.U[1], r.U[2]);
            return R3(u - lo) > 0.0f && R3(hi - u) > 0.0f;
        };
        // The end inside the piece becomes its new end. For a piece from U 10 to 20, a trim from
        // 15 to 25 leaves 10 to 15, and one from 5 to 12 leaves 12 to 20.
        if (within(pu)) r.U[2] = pu;
        if (within(qu)) r.U[1] = qu;
    }
}

void TumaKabeMitukeMake() {
    MitukeModelState& m = gMituke;
    m.TumaKabeCount = 0;
    const int16_t top = MitukeTopStorey();
    std::vector<WindMitukeRec> pieces;
    for (int16_t j = 2; j <= top + 1; ++j) {
        if (MemberCount(kind::kTumakabe, j) <= 0 || MemberCount(kind::kTempLine, j) <= 0) continue;
        // The wall and ridge pieces of the level by their box in the
        // elevation, for the trims, which take out a piece or shorten it
        // within its box: widened beyond the tolerances of the overlap test
        // for any part of it (below 0.007 long a piece overlaps nothing).
        MitukeBoxIndex near;
        for (int32_t i = 1; i <= m.Upper(); ++i) {
            const WindMitukeRec& r = m.At(i);
            if (r.Kai == j && (r.Kind == kind::kWall || r.Kind == kind::kMune))
                near.Add(i, r.U[1], r.V[1], r.U[2], r.V[2],
                           0.15f + 0.002f * (std::fabs(r.U[2] - r.U[1]) +
                                             std::fabs(r.V[2] - r.V[1])));
        }
        near.Build();
        EachUsedMember(kind::kTempLine, j, [&](int32_t, const MemberRec& line) {
            if (!InCurrentZone(line.zone)) return;
            // The sign of p1 does not count. 1 and 2 are faces 1 and 2 of Houkou 2, 3 and 4 are
            // faces 1 and 2 of Houkou 1: p1 = -4 gives Houkou 1, face 2.
            const int f = std::abs(static_cast<int>(line.p1));
            if (f < 1 || f > 4) return;
            const float base = m.MitukeLevel[static_cast<size_t>(j - 1)] +
                               MitukeZoneOffset(line.zone, static_cast<int16_t>(j - 1));
            // Only a gable wall along the line makes a piece: those near it,
            // through the member grid when one is open.
            EachUsedMemberNear(
                kind::kTumakabe, j, IndexShape::kSegment, line.x1, line.y1, line.x2, line.y2,
                [&](int32_t l, const MemberRec& w) {
                    if (w.zone != line.zone) return;
                    const int16_t houkou = f <= 2 ? 2 : 1;
                    float u1, u2, v1, v2;
                    if (houkou == 2) {
                        u1 = w.y1;
                        u2 = w.y2;
                        v1 = RoundTo(100.0f - w.x1, 4);
                        v2 = RoundTo(100.0f - w.x2, 4);
                    } else {
                        u1 = w.x1;
                        u2 = w.x2;
                        v1 = w.y1;
                        v2 = w.y2;
                    }
                    // U must grow from end 1 to end 2, which the covered test below needs to
                    // compare u1 with the lower limit and u2 with the upper.
                    if (!(R3(u2 - u1) > 0.0f) || std::abs(MemberRelation(line, w)) <= 6) return;
                    // Lower levels get no mono-pitch direction; the roof planes are asked only at
                    // the top framing level.
                    const int16_t g = j == top + 1 ? YaneMenKindAt(j, w.x1, w.y1, w.x2, w.y2) : 0;
                    WindMitukeRec p;
                    p.Kind = kind::kTumakabe;
                    p.Kai = j;
                    p.Houkou = houkou;
                    p.U[1] = p.U[4] = u1;
                    p.V[1] = p.V[4] = v1;
                    p.U[2] = p.U[3] = u2;
                    p.V[2] = p.V[3] = v2;
                    // Unlike an outer wall, the bottom may slope too: p4 and p5 are its end
                    // heights, p2 and p3 those of the top.
                    p.Z[1] = base + w.p4;
                    p.Z[2] = base + w.p5;
                    p.Z[3] = base + w.p3;
                    p.Z[4] = base + w.p2;
                    p.U[6] = static_cast<float>(l);
                    p.ZoneCode = w.zone;
                    p.RoofKind = g;
                    const size_t axis = static_cast<size_t>(houkou == 2 ? 2 : 1);
                    // A piece wholly within the wall extent of storey j gets a negative face. With
                    // an extent from 8 to 20, a face 1 piece from 10 to 14 becomes -1, while one
                    // from 18 to 22 stays 1.
                    const bool covered = u1 >= m.WallMinPos[static_cast<size_t>(j)][axis] &&
                                         u2 <= m.WallMaxPos[static_cast<size_t>(j)][axis];
                    const int16_t face = static_cast<int16_t>(houkou == 2 ? f : f - 2);
                    p.FaceFlag = covered ? static_cast<int16_t>(-face) : face;
                    pieces.push_back(p);
                    ++m.TumaKabeCount;
                    TumaKabeTrim(j, u1, v1, u2, v2, &near);
                });
        });
    }
    // Appending sorts the model and would upset the record numbers in the box index, so the new
    // pieces wait until the trims of all levels are done.
    if (!pieces.empty()) MitukeAppend(pieces);
}

}  // namespace zel
