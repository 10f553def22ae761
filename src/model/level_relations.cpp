/*
 * Compares the heights of beams, cantilevers and walls to tell what meets, carries or lines up
 * with what. A member's p4 and p5 serve as the heights of its start and end above its own level,
 * and StoreyHeight brings heights of neighbouring levels to one base before they are compared. The
 * public functions don't depend on each other or on a call order. They read the shared gModel and
 * gMembers and change neither, giving their answer as a reference, a flag or a small code.
 */
#include "model/level_relations.h"

#include <cmath>
#include <cstdlib>

#include "common/apptype.h"
#include "common/numrules.h"
#include "model/member_index.h"
#include "model/member_search.h"
#include "model/model_store.h"

namespace zel {

namespace {

// Rounds the difference, not each value: 0.0004 and 0.0006 count as equal, though rounded singly
// they would give 0 and 0.001.
bool R3Equal(float a, float b) { return RoundHalfEvenF(a - b, 3) == 0.0f; }

// An index outside the table gives 0, so a caller's sum then leaves the height unshifted.
float StoreyHeight(int i) {
    if (i < 0 || i >= static_cast<int>(gModel.StoreyHeights.size())) return 0.0f;
    return gModel.StoreyHeights[static_cast<size_t>(i)];
}

// A beam (n) or cantilever (-n) record; false when the slot is empty.
bool GirdRecord(int level, GirdRef r, MemberRec& out) {
    return MemberGet(r < 0 ? kind::kCgrd : kind::kGird, level, std::abs(r), out) != 0;
}

}  // namespace

bool GirdJointLevelCheck(int la, GirdRef ra, GirdRef rb, int16_t e, int lb) {
    MemberRec a, b;
    GirdRecord(la, ra, a);
    GirdRecord(lb, rb, b);
    float jx, jy;
    // For a cantilever the joint point is its start, whatever e says.
    if (rb < 0 || e == 1) {
        jx = b.x1;
        jy = b.y1;
    } else {
        jx = b.x2;
        jy = b.y2;
    }
    // Zones are bit masks: on one level 1 and 2 share no bit and can't join, 3 and 2 can. A zone
    // of 0 fails against any other value, while two zeros pass.
    if (la == lb && (a.zone != 0 || b.zone != 0) && (a.zone & b.zone) == 0) return false;
    if (a.p4 == 0.0f && a.p5 == 0.0f && b.p4 == 0.0f && b.p5 == 0.0f) return true;

    const float len = MemberLength(a);
    // The distance from A's start to the joint gives A's height there: on a 4 m beam rising from 0
    // to 0.4, a joint 1 m along lies at 0.1.
    const float t = std::sqrt((jx - a.x1) * (jx - a.x1) + (jy - a.y1) * (jy - a.y1));
    // A beam of no length has one level; no slope to interpolate.
    float h = len > 0.0f ? a.p4 + (a.p5 - a.p4) * t / len : a.p4;
    h -= (e == 1) ? b.p4 : b.p5;
    // B's height counts from its own floor, one storey height above A's, so that height comes off
    // too.
    if (la != lb) h -= StoreyHeight(la);
    const float d = h * 1000.0f;
    // d is how far A lies above B, in millimetres like the depths in p3. With B 240 deep, A may
    // lie less than 80 lower. When A lies higher, its depth less d must exceed 160, so a 300 deep
    // A passes at 100 and fails at 140.
    if (d < 0.0f) return b.p3 / 3.0f > std::fabs(d);
    if (d > 0.0f) return a.p3 - d > b.p3 * 2.0f / 3.0f;
    return true;
}

// A record that can't be read leaves both heights at 0 and is compared as a beam at floor level.
GirdRef GirdLevelDiffer(int level, GirdRef r, float wallDiff) {
    float s = 0, e = 0;
    MemberRec m;
    if (r >= 1001) {
        if (level == 2 && MemberGet(kind::kRcGird, 2, r - 1000, m)) s = e = m.p3;
    } else if (r < 0) {
        if (level >= 2 && MemberGet(kind::kCgrd, level, -r, m)) {
            s = m.p4;
            e = m.p5;
        }
    } else if (MemberGet(kind::kGird, level, r, m)) {
        s = m.p4;
        e = m.p5;
    }
    float compared = e;
    GirdRef answer = r;
    if (!R3Equal(s, e)) {
        // Only a wooden beam looks for a neighbour; a sloped cantilever is passed as not
        // differing.
        if (r >= 1001 || r < 0) return 0;
        // The beam continuing this one on its line, before it or after it.
        auto joined = [](const MemberRec& first, const MemberRec& next) {
            return MemberDirection(first) == MemberDirection(next) &&
                   PointOnMember(first, next.x1, next.y1) == 3 &&
                   PointLineSide(first.x1, first.y1, first.x2, first.y2, next.x2, next.y2) == 7;
        };
        MemberRec nb;
        GirdRef n = 0;
        // The preceding number is tried first. Both tries fill nb, so on success it holds the
        // record of n, which the lines below rely on.
        if (r > 1 && MemberGet(kind::kGird, level, r - 1, nb) && !IsDeletedSlot(nb.x1) &&
            joined(nb, m))
            n = r - 1;
        else if (MemberGet(kind::kGird, level, r + 1, nb) && !IsDeletedSlot(nb.x1) && joined(m, nb))
            n = r + 1;
        if (n == 0 || !R3Equal(nb.p4, nb.p5)) return -1;
        compared = nb.p4;
        answer = n;
    }
    return R3Equal(compared, wallDiff) ? 0 : answer;
}

GirdRef GirdSameLevelAbove(int level, GirdRef r) {
    // Level 1 is left out, and the top level accepted is StoreyCount, whose members above are
    // stored at StoreyCount + 1.
    if (level <= 1 || level > gModel.StoreyCount || r == 0) return 0;
    MemberRec g;
    if (!GirdRecord(level, r, g)) return 0;
    const int k = r < 0 ? kind::kCgrd : kind::kGird;
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    if (!a.HasLevel(level + 1)) return 0;
    const float sh = StoreyHeight(level);
    // Members lying along g overlap its box: the member grid may narrow the
    // search (the first in number order either way).
    const int32_t i = FirstSlotNear(k, level + 1, IndexShape::kSegment, g.x1, g.y1, g.x2, g.y2,
                                    [&](int32_t, const MemberRec& m) {
                                        const float su = m.p4 + sh, eu = m.p5 + sh;
                                        // A member sunk to this level's floor or below at both
                                        // ends is accepted without comparing heights: with a
                                        // storey of 2.8, p4 and p5 of -2.8 give 0.
                                        const bool dropped = RoundHalfEvenF(su, 3) <= 0.0f &&
                                                             RoundHalfEvenF(eu, 3) <= 0.0f;
                                        const bool same = R3Equal(su, g.p4) && R3Equal(eu, g.p5);
                                        return (dropped || same) &&
                                               std::abs(MemberRelation(g, m)) > 6;
                                    });
    if (i == 0) return 0;
    // The search stays within the kind of r, so the sign carries over to the answer.
    return r < 0 ? -i : i;
}

int16_t EwallGirdCheck(int storey, const MemberRec& m, [[maybe_unused]] int16_t mode) {
    const int16_t app = CurrentAppType;
    if (app == 1 || app == 3 || storey == 1) return 0;
    if (MemberCount(kind::kGird, storey) <= 0) {
        // Without beams on the storey, the wall passes if there are no cantilevers either, or if
        // its start lies on one; otherwise the full check below still runs.
        if (MemberCount(kind::kCgrd, storey) <= 0) return 0;
        const MemberArray& c = gMembers.plain[kind::kCgrd];
        if (c.HasLevel(storey)) {
            const MemberRec* s = c.LevelData(storey);
            for (int32_t i = 1; i <= c.Capacity() && !IsEmptySlot(s[i - 1].x1); ++i)
                if (!IsDeletedSlot(s[i - 1].x1) && PointOnMember(s[i - 1], m.x1, m.y1) != 0)
                    return 0;
        }
    }
    const int16_t dir = MemberDirection(m);
    // True when one beam in the wall's direction holds both its ends. With twoBeams, different
    // beams may hold one end each: a wall from 0 to 4 passes over beams 0 to 2 and 2 to 4. A level
    // without storage covers nothing.
    auto covered = [&](int level, bool twoBeams) {
        const MemberArray& a = gMembers.plain[kind::kGird];
        if (!a.HasLevel(level)) return false;
        const MemberRec* s = a.LevelData(level);
        bool start = false, end = false;
        for (int32_t i = 1; i <= a.Capacity(); ++i) {
            const MemberRec& g = s[i - 1];
            if (IsEmptySlot(g.x1)) break;
            if (IsDeletedSlot(g.x1) || MemberDirection(g) != dir) continue;
            const bool hs = PointOnMember(g, m.x1, m.y1) != 0;
            const bool he = PointOnMember(g, m.x2, m.y2) != 0;
            if (hs && he) return true;
            start |= hs;
            end |= he;
        }
        return twoBeams && start && end;
    };
    // The two findings are separate bits, 1 for below and 2 for above, so both add up to 3. Two
    // beams may share the wall only below it, on the first wooden storey.
    int16_t r = 0;
    if (!covered(storey, storey == gModel.FirstWoodStorey)) r += 1;
    if (!covered(storey + 1, false)) r += 2;
    return r;
}

GirdRef GirdEndSupportGird(int k, int32_t n, int16_t e, int& outLevel) {
    // Set before any return, so the caller gets a level even when the answer is 0.
    outLevel = k;
    MemberRec g;
    if (!MemberGet(kind::kGird, k, n, g)) return 0;
    const float px = e == 1 ? g.x1 : g.x2;
    const float py = e == 1 ? g.y1 : g.y2;

    // A column of the storey below carries the end unless its head has been
    // dropped to its own floor.
    if (k > 1) {
        // With a mixed structure the columns of storey 1 are looked up among the RC ones.
        const int ck = (k - 1 == 1 && gModel.MixStructureKind != 0) ? kind::kRcColm : kind::kColm;
        const int32_t c = ColmAtPoint(px, py, k - 1);
        MemberRec col;
        if (c > 0 && MemberGet(ck, k - 1, c, col)) {
            // In a 2.8 storey a p2 of -2.8 leaves no height and the column is ignored; -0.5 leaves
            // 2.3 and it carries the end. Testing p2 for 0 first keeps an undropped column
            // carrying even where the storey height reads as 0.
            const bool sunk =
                col.p2 != 0.0f && RoundHalfEvenF(col.p2 + StoreyHeight(k - 1), 3) <= 0.0f;
            if (!sunk) return 0;
        }
    }

    // Only the lower end of a sloped or dropped beam can reach down a level.
    const float endLevel = e == 1 ? g.p4 : g.p5;
    const float otherLevel = e == 1 ? g.p5 : g.p4;
    int lv = k;
    const bool level0 = g.p4 == 0.0f && g.p5 == 0.0f;
    if (!level0 && !(endLevel > otherLevel) && endLevel + StoreyHeight(k) < 0.0f) lv = k - 1;
    outLevel = lv;

    // Numbers count per level, so n is passed only when searching the beam's own level; one level
    // down it would name another beam.
    const GirdRef r =
        GirdThroughPoint(px, py, static_cast<int16_t>(lv), 0.0f, 0, false, lv == k ? n : 0);
    if (r > 1000) return 0;
    if (r < 0 && lv == 2) {
        MemberRec c;
        if (MemberGet(kind::kCgrd, 2, -r, c) && c.p1 >= 50.0f) return 0;
    }
    return r;
}

}  // namespace zel
