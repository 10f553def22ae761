/*
 * Computes unit loads, member loads and storey sums for floors, balconies and roofs, and the snow
 * values behind them. A kind is mapped to a group, the group picks a finish list or the snow
 * formula, and the unit load times the plan area gives the member's load. AreaLoadSource carries
 * the inputs through every step, while the members themselves are read from the global gMembers.
 * Results are rounded to whole numbers at several stages, so the order of the steps affects the
 * last digit.
 */
#include "loads/area_loads.h"

#include <cmath>
#include <cstdlib>

#include "common/numrules.h"
#include "materials/finish_lists.h"
#include "materials/vqdatabase.h"
#include "model/cadfunc.h"
#include "model/wooddata.h"
#include "project/vqgene.h"

namespace zel {

namespace {

enum class AreaGroup { kNone, kFloor, kBalcony, kRoof };

// Rectangle and polygon kinds of both the seismic and the load side share a group. A kind not
// named here ends in kNone and carries no load.
AreaGroup GroupOf(int16_t k) {
    switch (k) {
        case kind::kEyuka:
        case kind::kFlor:
        case kind::kEyuka3:
        case kind::kYuka3:
            return AreaGroup::kFloor;
        case kind::kEbalc:
        case kind::kBalc:
        case kind::kEbalc3:
        case kind::kBalc3:
            return AreaGroup::kBalcony;
        case kind::kEyane:
        case kind::kRoof:
        case kind::kEyane3:
        case kind::kYane3:
            return AreaGroup::kRoof;
        default:
            return AreaGroup::kNone;
    }
}

int16_t LiveFrame(const AreaLoadSource& s, int16_t cls) {
    return s.liveLoads ? s.liveLoads->LLFrame(cls) : 0;
}
int16_t LiveJisin(const AreaLoadSource& s, int16_t cls) {
    return s.liveLoads ? s.liveLoads->LLJisin(cls) : 0;
}

// Cases 1 to 3 of one finish list.
template <class List>
int32_t FinishCaseLoad(const AreaLoadSource& s, const List& list, int16_t f, int16_t loadCase) {
    // The dead load stands in the finish list itself. For live load the list gives only a class,
    // which is looked up in the live-load table, by frame value for P1 and seismic value for P2.
    // Snow does not depend on the finish and is handled by AreaUnitLoad.
    switch (loadCase) {
        case kCaseG:
            return list.FrameLoad(f);
        case kCaseP1:
            return LiveFrame(s, list.LiveLoad(f));
        case kCaseP2:
            return LiveJisin(s, list.LiveLoad(f));
        default:
            return 0;
    }
}

float AreaOf(int16_t k, int16_t level, int32_t number) {
    // Kinds numbered from kEyuka3 up are looked up as polygons, lower ones as rectangles;
    // JisinAreaLoadSum splits them by the same test. A new kind must keep to this numbering.
    if (k >= kind::kEyuka3) {
        const PolyArray& a = gMembers.polys[static_cast<size_t>(k)];
        return a.Has(level, number) ? a.At(level, number).area : 0.0f;
    }
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    if (!a.Has(level, number)) return 0.0f;
    const MemberRec& m = a.At(level, number);
    return std::fabs(m.x1 - m.x2) * std::fabs(m.y1 - m.y2);
}

}  // namespace

AreaLoadSource AreaLoadSourceOf(VQGene& gene, int16_t snow35S, int16_t koubaiCheck,
                                int16_t snowRank) {
    // The source keeps pointers to the gene and the live-load table, so both must outlive it.
    // Without a material database liveLoads stays null and the live loads come out as 0.
    AreaLoadSource s;
    s.gene = &gene;
    if (VQdatabase* db = MaterialDatabase()) s.liveLoads = &db->LL();
    s.snow35S = snow35S;
    s.koubaiCheck = koubaiCheck;
    s.snowRank = snowRank;
    return s;
}

int32_t AreaUnitLoad(const AreaLoadSource& s, int16_t k, int16_t f, int16_t loadCase) {
    if (!s.gene) return 0;
    VQGene& g = *s.gene;
    switch (GroupOf(k)) {
        case AreaGroup::kFloor:
            return loadCase == kCaseS ? 0 : FinishCaseLoad(s, g.FinishFlor(), f, loadCase);
        case AreaGroup::kBalcony:
            // A balcony counts as flat: factor 1 skips the shape factor, and the check argument
            // then has no effect. A roof passes its given factor, where 0 means that it is worked
            // out from the pitch.
            return loadCase == kCaseS ? RoofSnowLoad(s, 1, 1.0f, 1)
                                      : FinishCaseLoad(s, g.FinishBalc(), f, loadCase);
        case AreaGroup::kRoof:
            return loadCase == kCaseS ? RoofSnowLoad(s, 1, g.SnowRoofFactor(), s.koubaiCheck)
                                      : FinishCaseLoad(s, g.FinishRoof(), f, loadCase);
        default:
            return 0;
    }
}

int32_t AreaMemberLoad(const AreaLoadSource& s, int16_t k, int16_t level, int32_t number,
                       float finish, int32_t& unit, int16_t loadCase) {
    // The unit load is also handed back to the caller. An area of 10.25 with a unit load of 345
    // gives 3536.25, returned as 3536.
    unit = AreaUnitLoad(s, k, CInt(finish), loadCase);
    return CLng(static_cast<double>(AreaOf(k, level, number)) * unit);
}

int32_t RoofSnowLoad(const AreaLoadSource& s, int16_t term, float mu, int16_t check) {
    if (!s.gene) return 0;
    VQGene& g = *s.gene;
    const float depthLoad = g.SnowHeight() * g.SnowUnitWeight();
    // Each stage is rounded before the next. Height 100 and unit weight 30 give 3000; 70 percent
    // makes 2100, a factor of 0.5 makes 1050, and rank 2 raises it to 1260.
    int32_t q = CLng(depthLoad);
    const float percent = term == 1 ? g.SnowLpercent() : g.SnowSpercent();
    q = CLng(static_cast<double>(q) * percent / 100.0);
    if (mu == 0.0f)
        q = CLng(static_cast<double>(q) * RoofShapeFactorCalc(s, g.Yanekoubai(), check));
    else if (mu != 1.0f)
        q = CLng(static_cast<double>(q) * mu);
    if (s.snowRank == 2) q = CLng(static_cast<double>(q) * 1.2);
    return q;
}

float RoofShapeFactorCalc(const AreaLoadSource& s, float pitch, int16_t check) {
    // Rounding the angle to three decimals keeps a roof of 60 degrees from passing the limit below
    // through calculation noise.
    const double theta = RoundHalfEven(KoubaiAngle(pitch), 3);
    if (s.gene && s.gene->SnowRoofFactor() != 0.0f) return s.gene->SnowRoofFactor();
    // Beyond 60 degrees the cosine of 1.5 theta turns negative and the root would be no number, so
    // the result is fixed here: no reduction with check 1, no snow otherwise. Below the limit, 30
    // degrees gives the root of cos 45, about 0.841.
    if (theta > 60.0) return check == 1 ? 1.0f : 0.0f;
    return static_cast<float>(std::sqrt(std::cos(1.5 * theta * 3.14159265358979323846 / 180.0)));
}

int16_t SnowModeGet(const AreaLoadSource& s) {
    if (!s.gene) return 0;
    // The order sets the precedence: a snow zone wins over the snow check, and that over snow35S.
    if (s.gene->SnowZone() != 0) return 1;
    if (s.gene->SnowCheck() != 0) return 3;
    if (s.snow35S == 1) return 2;
    return 0;
}

void SnowFactorsGet(const AreaLoadSource& s, int16_t& mode, float& longTerm, float& seismic) {
    mode = SnowModeGet(s);
    longTerm = 0.0f;
    seismic = 0.0f;
    // Past this point the gene is not null, since SnowModeGet returns 0 without one.
    if (mode <= 0) return;
    const float lp = s.gene->SnowLpercent();
    const float sp = s.gene->SnowSpercent();
    // Only mode 1 replaces a percentage of 0 by a default; in modes 2 and 3 it stays a factor of
    // 0.
    longTerm = mode == 1 && lp == 0.0f ? 0.7f : lp / 100.0f;
    seismic = mode == 1 && sp == 0.0f ? 0.35f : sp / 100.0f;
}

int32_t JisinAreaLoadSum(const AreaLoadSource& s, int16_t storey, int16_t loadCase) {
    static const int16_t kKinds[] = {kind::kEyane,  kind::kEyane3, kind::kEyuka,
                                     kind::kEyuka3, kind::kEbalc,  kind::kEbalc3};
    // The area members over a storey are stored one level higher: storey 1 sums level 2.
    const auto level = static_cast<int16_t>(storey + 1);
    int32_t sum = 0;
    int32_t unit = 0;
    for (const int16_t k : kKinds) {
        if (k >= kind::kEyuka3) {
            const PolyArray& a = gMembers.polys[static_cast<size_t>(k)];
            if (!a.HasLevel(level)) continue;
            for (int32_t n = 1; n <= a.Capacity(); ++n) {
                const PolyRec& p = a.At(level, n);
                // The first empty slot ends the list of the level, while a deleted one is only a
                // gap. Members behind an empty slot would not be counted, so deleting must mark
                // the slot rather than empty it.
                if (IsEmptySlot(p.x[0])) break;
                if (IsDeletedSlot(p.x[0])) continue;
                sum += AreaMemberLoad(s, k, level, n, p.p1, unit, loadCase);
            }
        } else {
            const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
            if (!a.HasLevel(level)) continue;
            for (int32_t n = 1; n <= a.Capacity(); ++n) {
                const MemberRec& m = a.At(level, n);
                if (IsEmptySlot(m.x1)) break;
                if (IsDeletedSlot(m.x1)) continue;
                // Members are rounded one by one before adding, so the sum matches the single
                // loads: three of 100.4 give 300, not 301.
                sum += AreaMemberLoad(s, k, level, n, m.p1, unit, loadCase);
            }
        }
    }
    return sum;
}

}  // namespace zel
