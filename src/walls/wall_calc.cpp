// The wall-line calculation: its driver, the switches of a calculation
// type, the gathering of walls into lines and the storey outlines.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/apptype.h"
#include "common/mended_finding.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "loads/derived_values.h"
#include "model/member_index.h"
#include "model/model_store.h"
#include "model/outline_loops.h"
#include "model/polygon.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/project_data.h"
#include "walls/vqejiku.h"
#include "walls/wall_mends.h"

namespace zel {

// Runs one wall calculation on the shared state w_: Calc reads the switches, gathers the walls
// into line extents, clears the result tables and only then lets the length passes add to them.
// EWallLineLdCalc runs once, or a second time when h is 1, and GousinCalc, HensinRituCalc and
// NejireAlphCalc follow in that order, each depending on the outcome before it. GetEWallLines
// makes the storey outlines before it searches for lines. Inside a WallGatherScope it restores an
// earlier gathering when neither the key nor the members have changed.
WallCalcLinks& VQEJiku::Link() {
    // One static object serves every analysis without links, so the returned reference stays valid
    // after the call.
    static WallCalcLinks none;
    return links_ ? *links_ : none;
}

int16_t VQEJiku::FirstStorey() const {
    // Clamped because the result indexes the storey tables, which count from 1; a FirstWoodStorey
    // of 0 gives 1.
    return static_cast<int16_t>(std::clamp<int>(gModel.FirstWoodStorey, 1, kWallStoreys));
}

int16_t VQEJiku::TopStoreyOfGroup() const {
    // TopStorey wins when it is set, otherwise the storey count. The lower clamp is 0, so that
    // without storeys the loops from FirstStorey() do not run.
    const int top = gModel.TopStorey > 0 ? gModel.TopStorey : gModel.StoreyCount;
    return static_cast<int16_t>(std::clamp(top, 0, kWallStoreys));
}

// Type 0 takes h from mode alone. Types 1 and -1 read h, types 3 and -3 also p and k, and the
// remaining types g as well.
void VQEJiku::CalcSwitchGet(int16_t calcType, int16_t mode, int16_t& h, int16_t& p, int16_t& k,
                            int16_t& g) {
    p = k = g = 0;
    if (calcType == 0) {
        h = mode != 0 ? 1 : 0;
        return;
    }
    h = CalcHEwall();
    if (calcType != 1 && calcType != -1) {
        p = CalcPEwall();
        k = CalcKEwall();
    }
    if (calcType != 1 && calcType != -1 && calcType != 3 && calcType != -3) {
        // In a mixed structure g needs an owner whose condition 4 is set; without an owner it
        // stays 0.
        const bool mixed = gModel.MixStructureKind != 0;
        if (!mixed || (owner_ && owner_->CalcCondition_V(4) != 0)) g = CalcGEwall();
    }
    // This comes last so that it overrides CalcHEwall; type 0 has already returned and keeps the h
    // its mode gave.
    if (BraceHoukouExist() == 0) h = 0;
}

int16_t VQEJiku::Calc(int16_t calcType, int16_t printFlag, int16_t mode) {
    // One storey without a bearing wall ends the calculation before any table is touched.
    for (int s = gModel.FirstWoodStorey; s <= gModel.StoreyCount; ++s) {
        if (MemberCount(kind::kEwall, s) <= 0) {
            w_.calcTypeCase = 0;
            return 0;
        }
    }
    int16_t h = 0, p = 0, k = 0, g = 0;
    CalcSwitchGet(calcType, mode, h, p, k, g);
    w_.h = h;
    w_.p = p;
    w_.k = k;
    w_.g = g;
    // Checked before the gathering and the clearing, so on this failure the earlier tables stay in
    // place while calcTypeCase becomes 0.
    if (g != 0 && Link().BendDataCheck() <= 0) {
        w_.calcTypeCase = 0;
        return -1;
    }
    GetEWallLines(static_cast<int16_t>(std::abs(calcType)));

    // Result tables anew.
    w_.lines.Reset(1);
    w_.slotTotal = {};
    w_.simpleTotal = {};
    w_.sums = {};
    w_.lx = w_.ly = w_.rex = w_.rey = w_.kr = {};
    w_.hensinX = w_.hensinY = w_.hensinXW = w_.hensinYW = {};
    w_.hensinShort = {};
    w_.gx = w_.gy = w_.wx = w_.wy = {};
    for (auto* texts : {&w_.gousinText, &w_.hensinText, &w_.combinedText})
        for (auto& c : *texts) c.fill(std::string());

    if (g != 0) Link().BendEWallCalc();
    // The argument is h itself, so this pass runs as case 0 or 1 and fills slots 1 and 2; case 2
    // below fills slots 3 and 4.
    if (EWallLineLdCalc(h, printFlag, mode) != 0) return -1;
    if (h == 1) {
        if (EWallLineLdCalc(2, printFlag, mode) != 0) return -1;
    } else {
        // Without a second pass both loading directions share one result, so slot 1 is copied to 3
        // and slot 2 to 4 for readers of the negative direction.
        for (int s = FirstStorey(); s <= std::min<int>(gModel.StoreyCount, kWallStoreys); ++s)
            for (int e = 1; e <= w_.lines.Count(); ++e) {
                *w_.lines.At(s, 3, e) = *w_.lines.At(s, 1, e);
                *w_.lines.At(s, 4, e) = *w_.lines.At(s, 2, e);
            }
    }
    const int storeys = std::max(0, TopStoreyOfGroup() - FirstStorey() + 1);
    // GousinCalc has to succeed on the whole group: with first storey 2 and top storey 3 it must
    // return 2.
    const bool rigid = GousinCalc(calcType) == storeys;
    // A negative printFlag stops after the rigidity; NejireAlphCalc runs only on a positive
    // HensinRituCalc result.
    if (rigid && printFlag >= 0 && HensinRituCalc(calcType) > 0) NejireAlphCalc(calcType);
    // Entries count from 1, hence the extra element. The vectors only grow here, so values already
    // in them are kept.
    if (calcType == 3 && static_cast<int>(w_.merge.size()) - 1 < w_.lines.Count())
        w_.merge.resize(static_cast<size_t>(w_.lines.Count()) + 1);
    if (calcType == 3 && static_cast<int>(w_.mergePartner.size()) - 1 < w_.lines.Count())
        w_.mergePartner.resize(static_cast<size_t>(w_.lines.Count()) + 1);
    if (!rigid) {
        w_.calcTypeCase = 0;
        return -1;
    }
    w_.calcTypeCase = h == 0 ? 1 : 4;
    // The switches packed as bits: h = 1, p = 1, k = 0, g = 1 gives 8 + 4 + 0 + 1 = 13. All
    // switches off gives 0, the same as the early return for a storey without walls; calcTypeCase,
    // 1 against 0, tells them apart.
    return static_cast<int16_t>(8 * h + 4 * p + 2 * k + g);
}

int16_t VQEJiku::EWallLineLdCalc(int16_t caseArg, int16_t printFlag, int16_t mode) {
    const int16_t r = EWallLengthCalc(caseArg, printFlag, mode);
    if (r != 0) return r;
    // Quasi-walls come after the bearing walls because LineYukaLengthSet needs line positions
    // already set, and PEWallLengthCalc adds to the same entries.
    if ((w_.p != 0 || w_.k != 0) && mode == 1) {
        LineYukaLengthSet();
        HinEWcheck();
        PEWallLengthCalc(caseArg);
    }
    WallLineSort();
    return 0;
}

namespace {

// What a gathering depends on besides the members and the settings.
struct GatherKey {
    const VQEJiku* owner;
    bool quasi;
    int16_t appType, zoneOn, zone, zoning, storeys, top, first, mixed;
    // Compares every field. A new setting that affects the gathering must join this struct, or a
    // kept result would be returned for a changed setting.
    bool operator==(const GatherKey&) const = default;
};

// The values are listed in the declaration order of GatherKey; the two must be changed together.
GatherKey KeyOf(const VQEJiku* owner, bool quasi) {
    const ModelState& m = gModel;
    return {owner,           quasi,         CurrentAppType, m.ZoneCalcOn,      m.CurrentZone,
            m.ZoningSetting, m.StoreyCount, m.TopStorey,    m.FirstWoodStorey, m.MixStructureKind};
}

// What a gathering left in the analysis: the line extents, the storeys'
// bounds and orientations, the outlines of its storeys (the others stay as
// they were).
struct Gathered {
    GatherKey key;
    LineExtentList extents;
    decltype(WallLineState::outSide) outSide;
    decltype(WallLineState::outlineOrient) outlineOrient;
    // Marks the storeys whose outline this gathering made; only those are written back on a
    // restore.
    std::array<bool, kWallStoreys + 1> outlined;
    decltype(WallLineState::outline) outline;
    float outlineArea;
    int16_t result;
};

struct GatherKeep {
    int depth = 0;
    MemberStore members;  // as they were at the gatherings kept
    std::vector<Gathered> kept;
};
GatherKeep gGatherKeep;

// Shape is compared before content, so the byte comparison runs over equal level ranges and
// capacities. Records equal in value but not in bytes count as changed, which only costs a fresh
// gathering.
template <typename T>
bool SameArray(const LevelArray<T>& a, const LevelArray<T>& b) {
    if (a.Created() != b.Created()) return false;
    if (!a.Created()) return true;
    if (a.LevelLo() != b.LevelLo() || a.LevelHi() != b.LevelHi() || a.Capacity() != b.Capacity())
        return false;
    const size_t bytes = static_cast<size_t>(a.Capacity()) * sizeof(T);
    for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv)
        if (bytes != 0 && std::memcmp(a.LevelData(lv), b.LevelData(lv), bytes) != 0) return false;
    return true;
}

// Whether the member arrays are those the kept gatherings read; when not,
// what was kept is dropped and the arrays taken as they are now.
bool KeptMembersCurrent() {
    GatherKeep& g = gGatherKeep;
    bool same = true;
    for (size_t k = 0; same && k < g.members.plain.size(); ++k)
        same = SameArray(g.members.plain[k], gMembers.plain[k]);
    for (size_t k = 0; same && k < g.members.polys.size(); ++k)
        same = SameArray(g.members.polys[k], gMembers.polys[k]);
    if (same) return true;
    // One changed array drops the gatherings of all keys, since they share this single copy of the
    // members.
    g.kept.clear();
    g.members.plain = gMembers.plain;
    g.members.polys = gMembers.polys;
    return false;
}

}  // namespace

// outer_ is set before the depth rises, so it is true only for the outermost scope. Nested scopes
// share what is kept, and the outermost one frees it.
WallGatherScope::WallGatherScope() : outer_(gGatherKeep.depth == 0) { ++gGatherKeep.depth; }

WallGatherScope::~WallGatherScope() {
    --gGatherKeep.depth;
    if (outer_) gGatherKeep = GatherKeep{};
}

int16_t VQEJiku::GetEWallLines(int16_t calcType) {
    // Quasi-walls enter the lines where they count (the switches last read).
    const bool quasi =
        calcType != 0 && CurrentAppType != 1 && (calcKEwall_ != 0 || calcPEwall_ != 0);
    const bool keeping = gGatherKeep.depth > 0;
    const GatherKey key = KeyOf(this, quasi);
    // Outside a scope the members are neither compared nor copied.
    if (keeping && KeptMembersCurrent()) {
        for (const Gathered& g : gGatherKeep.kept) {
            if (!(g.key == key)) continue;
            w_.extents = g.extents;
            w_.outSide = g.outSide;
            w_.outlineOrient = g.outlineOrient;
            bool any = false;
            for (size_t s = 0; s < g.outlined.size(); ++s) {
                if (!g.outlined[s]) continue;
                w_.outline[s] = g.outline[s];
                any = true;
            }
            if (any) w_.outlineArea = g.outlineArea;
            return g.result;
        }
    }
    // The gathering only reads the members: its searches may use the member
    // grid, and how far the floors reach is the same for every wall.
    const MemberIndexScope index;
    // Levels 1 to kWallStoreys + 1 are filled and index 0 is unused; the floor above a storey is
    // one level higher than the storey.
    std::vector<FloorReach> reach(kWallStoreys + 2);
    for (size_t level = 1; level < reach.size(); ++level)
        EachUsedMember(kind::kEyuka, static_cast<int>(level), [&](int32_t, const MemberRec& r) {
            FloorReach& f = reach[level];
            const float x = std::max(r.x1, r.x2), y = std::max(r.y1, r.y2);
            f.maxX = f.any ? std::max(f.maxX, x) : x;
            f.maxY = f.any ? std::max(f.maxY, y) : y;
            f.any = true;
        });
    // Clears floorReach_ on every way out, exceptions included, because it points at a local
    // vector.
    struct Reach {
        const std::vector<FloorReach>*& in;
        ~Reach() { in = nullptr; }
    } inUse{floorReach_};
    floorReach_ = &reach;
    w_.extents.Reset(1);
    // An outline that fails files its error: such a gathering is not kept,
    // so that the next one files it again; nor one that found a storey
    // without an outline of its own, which reads the outline left before.
    std::array<bool, kWallStoreys + 1> kept{};
    // A failure here only prevents keeping; the walls are gathered all the same.
    bool outlined = YukaOutLineSet(&kept);
    const int16_t top = TopStoreyOfGroup();
    for (int16_t s = FirstStorey(); s <= top; ++s)
        outlined = outlined && kept[static_cast<size_t>(s)];
    // The sign tells the search which kind a number belongs to: bearing wall 5 goes in as 5,
    // quasi-wall 5 as -5.
    auto gather = [&](int kind, int16_t storey, int sign) {
        EachUsedMember(kind, storey, [&](int32_t i, const MemberRec& m) {
            if (InCurrentZone(m.zone)) SearchEWallLine(storey, sign * i, 0);
        });
    };
    for (int16_t s = FirstStorey(); s <= top; ++s) gather(kind::kEwall, s, 1);
    if (quasi)
        for (int16_t s = FirstStorey(); s <= top; ++s) gather(kind::kPEwall, s, -1);
    const int n = w_.extents.Count();
    // A single line counts as none: 1 gives 0, while 7 gives 7.
    const int16_t result = static_cast<int16_t>(n >= 2 ? n : 0);
    if (keeping && outlined) {
        // Called for its effect: if the members no longer match the copy, older gatherings are
        // dropped before this one is added.
        KeptMembersCurrent();
        gGatherKeep.kept.push_back({key, w_.extents, w_.outSide, w_.outlineOrient, kept, w_.outline,
                                    w_.outlineArea, result});
    }
    return result;
}

// Returns false only when no outline could be made. With 1 or 2 points it returns true but leaves
// the stored outline as it was.
bool VQEJiku::KaiOutlineSet(int16_t s, PointList* made) {
    PointList local;
    PointList& poly = made ? *made : local;
    const int n = KaiOutlineMake(s, poly);
    if (n == 0) {
        ErrFatalMsg(home::kSeismicWeights,
                    Mended(std::to_string(s) + "F 地震床まわりの閉じたデータの作成エラー",
                           mend::kSeismicFloorOutline),
                    "エラーメッセージ");
        return false;
    }
    if (n > 2) {
        PointList copy = poly;
        float cx = 0, cy = 0, perimeter = 0;
        w_.outlineArea = PolygonAreaCentroid(copy, cx, cy, perimeter);
        w_.outline[static_cast<size_t>(s)] = poly;
        // The sign of the area gives the turning sense: an area of -42 stores 1, an area of 42
        // stores -1.
        w_.outlineOrient[static_cast<size_t>(s)] = w_.outlineArea < 0 ? 1 : -1;
    }
    return true;
}

bool VQEJiku::YukaOutLineSet(std::array<bool, kWallStoreys + 1>* kept) {
    w_.outSide = {};
    w_.outlineOrient = {};
    if (kept) kept->fill(false);
    // Runs from the top down, so outlineArea ends with the lowest storey that had an outline. The
    // first failure leaves the storeys below it with zero bounds.
    for (int16_t s = TopStoreyOfGroup(); s >= FirstStorey(); --s) {
        PointList poly;
        if (!KaiOutlineSet(s, &poly)) return false;
        if (kept) (*kept)[static_cast<size_t>(s)] = poly.Count() > 2;
        // The starting values lie outside the accepted range: a minimum still at 10000 or a
        // maximum not above 0 is not stored, and its entry stays 0. The first index is 1 for
        // minimum and 2 for maximum, the second 1 for x and 2 for y.
        float minX = 10000, minY = 10000, maxX = -1, maxY = -1;
        PolygonBounds(poly, minX, minY, maxX, maxY);
        auto& b = w_.outSide;
        if (minX < 10000) b[1][1][static_cast<size_t>(s)] = minX;
        if (maxX > 0) b[2][1][static_cast<size_t>(s)] = maxX;
        if (minY < 10000) b[1][2][static_cast<size_t>(s)] = minY;
        if (maxY > 0) b[2][2][static_cast<size_t>(s)] = maxY;
    }
    return true;
}

}  // namespace zel
