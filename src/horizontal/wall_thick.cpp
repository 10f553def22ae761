/*
 * Lengthens or shortens the wall and handrail pieces in gMituke by half the outer-wall thickness,
 * depending on how each end meets the floor outline. WallThickApply fetches the outline storey by
 * storey and hands it to WallThickOffset, which asks ZoneEdgeFree whether an end may move when
 * zones are calculated. The shift is added to the stored U values, so a second run would start
 * from pieces already shifted.
 */
#include "horizontal/wall_thick.h"

#include <algorithm>

#include "horizontal/mituke_model.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_links.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/outline_loops.h"
#include "model/wooddata.h"

namespace zel {

void WallThickApply() {
    const VQWind* wind = WindDoc().wind;
    if (!wind || !(wind->WallThick() > 0.0f)) return;
    const float w = wind->WallThick() / 2;
    for (int16_t s = std::max<int16_t>(gModel.FirstWoodStorey, 1); s <= gModel.StoreyCount; ++s) {
        PointList polygon;
        const int16_t orientation = KaiOutlinePolygon(s, polygon);
        if (orientation != 0) WallThickOffset(s, polygon, orientation, w);
    }
}

// Only zones 0 to 14 whose bit is set in the mask count, and the walk stops at the first edge hit.
// A mask of 0 leaves every point free.
int16_t ZoneEdgeFree(int16_t mask, float x, float y) {
    int16_t free = 1;
    EachUsedMemberWhile(kind::kZoning, 1, [&](int32_t, const MemberRec& r) {
        if (r.zone < 0 || r.zone > 14 || (mask & (1 << r.zone)) == 0) return true;
        int16_t edge = 1;
        // A zone may be stored from any of its corners, so the bounds are put in order first.
        if (PointInRect(std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.x1, r.x2),
                        std::max(r.y1, r.y2), x, y, &edge) == 0 &&
            edge > 9) {
            free = 0;
            return false;
        }
        return true;
    });
    return free;
}

void WallThickOffset(int16_t s, const PointList& polygon, int16_t orientation, float w) {
    const bool zones = gModel.ZoneCalcOn != 0;
    for (int32_t i = 1; i <= gMituke.Upper(); ++i) {
        WindMitukeRec& r = gMituke.At(i);
        if ((r.Kind != kind::kWall && r.Kind != kind::kBwall) || r.Kai != s) continue;
        const auto p1 = MitukePlanPoint(r, 1), p2 = MitukePlanPoint(r, 2);
        if (!(p1[0] > 0.0f)) continue;
        // An end on a zone edge stays where it is, because it is cut there by the zone and not by
        // an outer corner.
        const bool open1 = !zones || ZoneEdgeFree(r.ZoneCode, p1[0], p1[1]) != 0;
        const bool open2 = !zones || ZoneEdgeFree(r.ZoneCode, p2[0], p2[1]) != 0;
        float u1 = r.U[1], u2 = r.U[2];
        if (r.Kind == kind::kWall) {
            const int16_t k1 = open1 ? OutlinePointKind(polygon, p1[0], p1[1], orientation) : 0;
            const int16_t k2 = open2 ? OutlinePointKind(polygon, p2[0], p2[1], orientation) : 0;
            // Convex corners lengthen, concave ones shorten; a piece with one
            // end outside moves towards it.
            if (k2 < 3) {
                // With w = 0.06 a piece from 1.00 to 4.00 between two convex corners becomes 0.94
                // to 4.06. An end of kind 3 shifts the whole piece without changing its length and
                // overrides the corner at the other end; with kind 3 at both ends nothing moves.
                if (k1 == 1) u1 -= w;
                if (k1 == 2) u1 += w;
                if (k1 == 3) u1 -= w, u2 -= w;
            }
            if (k1 < 3) {
                if (k2 == 1) u2 += w;
                if (k2 == 2) u2 -= w;
                if (k2 == 3) u1 += w, u2 += w;
            }
        } else {
            // A handrail has each end judged alone and is never shifted as a whole.
            if (open1) {
                const int16_t p = PointInPolygon(polygon, p1[0], p1[1]);
                if (p == 2) u1 -= w;
                if (p > 2) u1 += w;
            }
            if (open2) {
                const int16_t p = PointInPolygon(polygon, p2[0], p2[1]);
                if (p == 2) u2 += w;
                if (p > 2) u2 -= w;
            }
        }
        // U[4] and U[5] follow U[1], and U[3] follows U[2], so the sides stay upright. An end that
        // did not move keeps its values.
        if (u1 != r.U[1]) r.U[1] = r.U[4] = r.U[5] = u1;
        if (u2 != r.U[2]) r.U[2] = r.U[3] = u2;
    }
}

}  // namespace zel
