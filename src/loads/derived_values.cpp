/*
 * Answers small questions about the global building model by scanning its member arrays afresh on
 * each call, so results follow the model as it stands. The wall queries go through AnyTimberWall
 * or FirstTimberWall with a predicate, while the floor functions either fold an extent or write
 * running numbers back into the records. Floors count as loaded only when FinishDamyIndex answers
 * above 0. The beam match works through a shared support list: FillSupports replaces its contents
 * and SupportsAtEnds reads them, so the two calls must stay in that order.
 */
#include "loads/derived_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/apptype.h"
#include "common/numrules.h"
#include "loads/input_checks.h"
#include "loads/support_search.h"
#include "loads/wall_checks.h"
#include "materials/finish_lists.h"
#include "materials/vqdatabase.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/project_data.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// Walls of the timber storeys, until f answers true; true when it did.
template <typename F>
bool AnyTimberWall(int16_t k, F f) {
    for (int16_t s = gModel.FirstWoodStorey; s <= gModel.StoreyCount; ++s) {
        bool found = false;
        // The visitor cannot stop the scan, so the short circuit on found merely spares f the
        // members after the first hit.
        EachUsedMember(k, s, [&](int32_t, const MemberRec& m) { found = found || f(m); });
        if (found) return true;
    }
    return false;
}

// Number of the first wall (bearing, else quasi-bearing) of a timber
// storey for which f answers true; 0 when none.
template <typename F>
int32_t FirstTimberWall(F f) {
    // The kind is the outer loop, so a bearing wall on the top storey wins over a quasi-bearing
    // wall on the lowest. The number returned counts within its storey, and the storey itself is
    // not passed back.
    for (const int16_t k : {kind::kEwall, kind::kPEwall})
        for (int16_t s = gModel.FirstWoodStorey; s <= gModel.StoreyCount; ++s) {
            int32_t found = 0;
            EachUsedMember(k, s, [&](int32_t n, const MemberRec& m) {
                if (found == 0 && f(m)) found = n;
            });
            if (found != 0) return found;
        }
    return 0;
}

// Finish numbers are held as floats; rounding before the cast turns 2.9999 into 3, where a bare
// cast would give 2.
int16_t Finish(float v) { return static_cast<int16_t>(RoundHalfEvenF(v, 0)); }

// The first member of the kind on the level lying along the segment's
// direction code with one of the segment's ends on it.
int32_t OnSegment(int16_t k, int16_t level, const MemberRec& seg, int16_t code) {
    int32_t found = 0;
    EachUsedMember(k, level, [&](int32_t n, const MemberRec& m) {
        if (found != 0 || MemberDirection(m) != code) return;
        // One end on the member is enough, so the member may be shorter or longer than the
        // segment.
        for (const auto& [px, py] : {std::pair{seg.x1, seg.y1}, std::pair{seg.x2, seg.y2}}) {
            const float d = PointMemberDistance(m, px, py, nullptr, nullptr, 1);
            // A negative distance counts as a miss, which is why the lower bound is tested as
            // well; 0.01 itself is already too far.
            if (d >= 0.0f && d < 0.01f) {
                found = n;
                return;
            }
        }
    });
    return found;
}

// Entries of the support list at P1 plus those at P2.
int32_t SupportsAtEnds(const MemberRec& seg) {
    // Entries are numbered from 1. Each is compared with both ends separately, so one entry adds 2
    // when the ends of the segment coincide.
    int32_t c = 0;
    for (int32_t i = 1; i <= SupportCount(); ++i) {
        const SupportPoint p = SupportEntry(i);
        if (SamePointAt(p.x, p.y, seg.x1, seg.y1, 3)) ++c;
        if (SamePointAt(p.x, p.y, seg.x2, seg.y2, 3)) ++c;
    }
    return c;
}

// The sign of ref picks the source: beam supports above 0, the point of a cantilever below 0,
// handed over as a positive number. The reset comes first so that points of an earlier member are
// not counted, and ref 0 adds nothing after it.
void FillSupports(int32_t ref, int16_t level) {
    SupportListReset();
    if (ref > 0)
        GirdSupportPoints(ref, level, 0);
    else if (ref < 0)
        CantiSupportPoint(-ref, level);
}

}  // namespace

// Switches 1, 0, 1, 1 give 1 + 4 + 8 = 13. The code is unambiguous only while each switch is 0 or
// 1.
int16_t HensinConditionCode(ProjectData* doc) {
    if (!doc) return 0;
    int16_t code = 0;
    for (int16_t i = 0; i < 4; ++i)
        code = static_cast<int16_t>(code + (doc->CalcCondition_Hensin(i) << i));
    return code;
}

int16_t KaryokuCaseCount(ProjectData* doc, int16_t request) {
    // The wall scan stands last, so it runs only once the request and the project condition both
    // ask for it. A null project gives 1 case.
    if (request != 0 && doc && doc->CalcCondition_V(5) != 0 && BraceHoukouExist() == 1) return 4;
    return 1;
}

int16_t BraceHoukouExist() {
    return AnyTimberWall(kind::kEwall,
                         [](const MemberRec& m) { return m.p2 == 1.0f || m.p2 == 2.0f; })
               ? 1
               : 0;
}

int16_t KaidakaSaExist() {
    // The whole array of each storey, not only up to the first empty slot.
    for (const int16_t k : {kind::kEwall, kind::kPEwall}) {
        const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
        for (int16_t s = gModel.FirstWoodStorey; s <= gModel.StoreyCount; ++s) {
            if (!a.HasLevel(s)) continue;
            for (int32_t i = 1; i <= a.Capacity(); ++i) {
                const MemberRec& m = a.At(s, i);
                // The slot test keeps values of unused slots out. A difference of either sign
                // counts, since p3 is only compared with 0.
                if (IsUsedSlot(m.x1) && m.p3 != 0.0f) return 1;
            }
        }
    }
    return 0;
}

int32_t NaNaMeEwallFind() {
    // Code 1 is a wall of constant x and code 2 one of constant y; higher codes are the diagonals.
    return FirstTimberWall([](const MemberRec& m) { return MemberDirection(m) > 2; });
}

int32_t KeisyaEwallFind() {
    return FirstTimberWall([](const MemberRec& m) { return m.p4 != 0.0f || m.p5 != 0.0f; });
}

int32_t WallOnAxisFind(int16_t level, int16_t direction, float c, int16_t includeHandrails) {
    auto find = [&](int16_t k, int16_t lv) {
        int32_t found = 0;
        EachUsedMember(k, lv, [&](int32_t n, const MemberRec& m) {
            if (found != 0 || MemberDirection(m) != direction) return;
            if (!(m.p2 > 0.0f || m.p3 > 0.0f)) return;
            const float at = direction == 1 ? m.x1 : m.y1;
            if (std::fabs(at - c) < kPointTol) found = n;
        });
        return found;
    };
    // A wall hides a handrail on the same line. The number alone does not tell the caller which of
    // the two kinds was found.
    if (const int32_t w = find(kind::kWall, level)) return w;
    if (includeHandrails == 0) return 0;
    return find(kind::kBwall, level == 1 ? int16_t{2} : level);
}

std::string EwallQuaterCheck() {
    const WallSpecSource& w = gCheckContext.walls;
    // The four-division check is an optional hook; when it is not set, only the angle list is
    // returned.
    return (w.quaterEwCheck ? w.quaterEwCheck() : std::string()) + EwallAngleCheck();
}

// The maximum is an accumulator, so the caller must set it before the call. Floors from 1.0 to
// 4.64 and 2.82 to 6.46 with an incoming maximum of 0 give 1.0 and 6.46. When no floor qualifies,
// the minimum stays at 9999.
void EYukaExtent(int16_t level, int16_t d, float& minimum, float& maximum, VQGene* gene) {
    minimum = 9999.0f;
    const bool alongX = d > 2;
    EachUsedMember(kind::kEyuka, level, [&](int32_t, const MemberRec& m) {
        // A nonzero p2 marks a storage floor, which is left out of the extent.
        if (m.p2 != 0.0f || FinishDamyIndex(kind::kEyuka, Finish(m.p1), gene) <= 0 ||
            !InCurrentZone(m.zone))
            return;
        // Only the first point feeds the minimum and only the second the maximum, so rectangles
        // must be stored with P1 as the lower corner.
        minimum = std::min(minimum, alongX ? m.x1 : m.y1);
        maximum = std::max(maximum, alongX ? m.x2 : m.y2);
    });
    EachUsedPoly(kind::kEyuka3, level, [&](int32_t, const PolyRec& p) {
        if (p.p2 != 0.0f || FinishDamyIndex(kind::kEyuka3, Finish(p.p1), gene) <= 0) return;
        // An x of 0 ends the vertex list even when y is being read; the size test stops a polygon
        // that fills its array.
        for (size_t i = 0; i < p.x.size() && p.x[i] != 0.0f; ++i) {
            const float v = alongX ? p.x[i] : p.y[i];
            minimum = std::min(minimum, v);
            maximum = std::max(maximum, v);
        }
    });
}

// The counters run on from the rectangles into the polygons: after three ordinary rectangles, the
// first ordinary polygon gets 4. The rectangles must therefore be numbered first.
void EYukaNumbering(int16_t level, VQGene* gene) {
    int16_t storage = 0, ordinary = 0;
    MemberArray& rects = gMembers.plain[kind::kEyuka];
    if (rects.HasLevel(level)) {
        for (int32_t i = 1; i <= rects.Capacity(); ++i) {
            MemberRec& m = rects.At(level, i);
            // An empty slot ends the rectangles, whereas a slot that is merely unused is stepped
            // over. Skipped rectangles keep the p4 they had.
            if (IsEmptySlot(m.x1)) break;
            if (!IsUsedSlot(m.x1) || !InCurrentZone(m.zone) ||
                FinishDamyIndex(kind::kEyuka, Finish(m.p1), gene) <= 0)
                continue;
            m.p4 = m.p2 != 0.0f ? ++storage : ++ordinary;
        }
    }
    PolyArray& polys = gMembers.polys[kind::kEyuka3];
    if (!polys.HasLevel(level)) return;
    for (int32_t i = 1; i <= polys.Capacity(); ++i) {
        PolyRec& p = polys.At(level, i);
        // The polygon scan has no early end and runs through the whole capacity.
        if (!IsUsedSlot(p.x[0])) continue;
        p.i3 = p.p2 != 0.0f ? ++storage : ++ordinary;
    }
}

int16_t FinishDamyIndex(int16_t k, int16_t n, VQGene* gene) {
    // Type 5 reads its finishes the way type 4 does.
    const int16_t app = CurrentAppType == 5 ? int16_t{4} : CurrentAppType;
    if (app != 2 && app != 4) return n;
    // Without lists the answer is 0, which callers testing for <= 0 read as a floor without loads.
    // Other types have already returned n and need no lists.
    if (!gene) return 0;
    switch (k) {
        case kind::kWall:
            return gene->FinishWall().DamyIndex(n);
        case kind::kInwall:
            return gene->FinishInWall().DamyIndex(n);
        case kind::kEyuka:
        case kind::kFlor:
        case kind::kEyuka3:
        case kind::kYuka3:
            return gene->FinishFlor().DamyIndex(n);
        case kind::kEbalc:
        case kind::kBalc:
        case kind::kEbalc3:
        case kind::kBalc3:
            return gene->FinishBalc().DamyIndex(n);
        case kind::kEyane:
        case kind::kRoof:
        case kind::kEyane3:
        case kind::kYane3:
            return gene->FinishRoof().DamyIndex(n);
        default:
            return 0;
    }
}

void MemberShortNameSet(std::array<std::string, 25>& names) {
    // Clearing first leaves the entries not set below empty instead of holding the caller's
    // earlier text; 15 and 16 stay empty unless the mixed structure kind is 1 or 2.
    names.fill("");
    names[1] = "ﾊｼﾗ";
    names[2] = "ﾊﾘ";
    names[3] = "ｶﾀﾓﾁ";
    names[6] = "ｶﾍﾞ";
    names[7] = "ﾃｽﾘ";
    names[8] = "補ｶﾍﾞ";
    names[9] = "ｳﾁｶﾍﾞ";
    names[10] = "EV";
    names[11] = "ﾑﾈ";
    names[12] = "ﾂｶ";
    names[13] = "ﾓﾔ";
    names[20] = "ﾕｶ";
    names[21] = "ﾊﾞﾙｺﾆｰ";
    names[22] = "ﾔﾈ";
    names[23] = "ｼｭｳﾁｭｳ";
    names[24] = "ﾌﾞﾝﾌﾟ";
    if (gModel.MixStructureKind == 2) {
        names[15] = "RCﾊｼﾗ";
        names[16] = "RCﾊﾘ";
    } else if (gModel.MixStructureKind == 1) {
        names[15] = "Sﾊｼﾗ";
        names[16] = "Sﾊﾘ";
    }
}

int16_t LLValuesGet(int16_t n, std::array<int16_t, 3>& out) {
    VQdatabase* db = MaterialDatabase();
    // Both paths return 0, so the result does not show whether a row was read; the caller has to
    // preset the array.
    if (!db || db->LL().LLCount() == 0) return 0;
    const VQLL& ll = db->LL();
    out = {ll.LLSlab(n), ll.LLFrame(n), ll.LLJisin(n)};
    return 0;
}

int32_t GirdSpanMatch(int16_t level, int32_t ref, const MemberRec& seg) {
    // A beam needs two matches and a cantilever one. Ref 0 and the RC numbers from 1000 up never
    // fit.
    auto fits = [](int32_t r, int32_t count) {
        return (r > 0 && r < 1000 && count == 2) || (r < 0 && count == 1);
    };
    FillSupports(ref, level);
    int32_t count = SupportsAtEnds(seg);
    if (fits(ref, count)) return ref;
    const GirdRef along = GirdAlongMember(level, seg);
    // Nothing along the segment, or an RC beam, ends the search before the support list is
    // refilled.
    if (along == 0 || along > 1000) return 0;
    FillSupports(along, level);
    count += SupportsAtEnds(seg);
    return fits(along, count) ? along : 0;
}

int32_t FindMixMember(int16_t level, const MemberRec& seg) {
    const int16_t code = MemberDirection(seg);
    const bool mixed = gModel.MixStructureKind != 0;
    const bool timber2 = gModel.Mix2FlorKind == 1;
    int32_t rc = 0, canti = 0;
    if (level == 2 && mixed && timber2) rc = OnSegment(kind::kRcGird, 2, seg, code);
    if (level > 1) canti = OnSegment(kind::kCgrd, level, seg, code);
    // RC beam 12 comes back as 1012, which keeps it apart from timber beam 12. A cantilever on the
    // same segment takes precedence.
    if (rc != 0 && canti == 0) return 1000 + rc;
    if (canti != 0 && (code == 1 || code == 2)) return -canti;
    // In a mixed structure timber beams are sought on level 2 only when Mix2FlorKind is 1, and on
    // level 1 not at all.
    if (level > 2 || !mixed || (level == 2 && timber2))
        if (const int32_t g = OnSegment(kind::kGird, level, seg, code)) return g;
    return canti;
}

float EwallSpread(int16_t storey, int16_t direction) {
    // The starting values presume positions between 0 and 1000. One wall gives a spread of 0 and
    // no wall gives -1000, so a negative result means that nothing was counted.
    float lo = 1000.0f, hi = 0.0f;
    EachUsedMember(kind::kEwall, storey, [&](int32_t, const MemberRec& m) {
        const int16_t d = MemberDirection(m);
        float at;
        if (d == direction)
            at = direction == 1 ? m.x1 : m.y1;
        else if (d == 3 || d == 4)
            at = direction == 1 ? (m.x1 + m.x2) / 2 : (m.y1 + m.y2) / 2;
        else
            return;
        lo = std::min(lo, at);
        hi = std::max(hi, at);
    });
    return hi - lo;
}

}  // namespace zel
