/*
 * Puts the global model and member store back to their starting state and copies a set of general
 * values into the model. ModelInit is the full reset: it clears the zone and extent fields,
 * rebuilds the member store through MemberStoreInit and calls hooks for state kept elsewhere.
 * GeneValuesGet fills gModel, which ModelInit also writes, so a reset belongs before it.
 */
#include "model/model_reset.h"

#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel {

ModelResetHooks gModelResetHooks;

namespace {

// A hook nobody has set is skipped, so a reset works without it.
void Run(const Hook<void()>& f) {
    if (f) f();
}

}  // namespace

void ModelAxesInit(ModelState& m) {
    m.StoreyHeights.fill(0.0f);
    // Leaves one zero for each index from kFirst up to 0.
    for (auto& dir : m.Axes.pos) dir.assign(static_cast<size_t>(1 - JikuTable::kFirst), 0.0f);
    m.Axes.stored = -1;
    m.AuxLinesX.assign(1, 0.0f);
    m.AuxLinesY.assign(1, 0.0f);
    m.AxisOrigin = {};
}

void MemberStoreInit(MemberStore& s) {
    s.plain[kind::kZoning].Reset(1, 1, 1);
    // Kinds 1..28 and the polygon kinds; the zone rectangles keep their one slot.
    for (int k = 1; k <= 28; ++k) {
        const MemberKindInfo& info = MemberKindInfoOf(k);
        if (IsPlainKind(k)) s.plain[static_cast<size_t>(k)].Reset(info.levelLo, info.levelHi, 10);
    }
    for (int k = 1; k <= kind::kMaxKind; ++k) {
        if (!IsPolygonKind(k)) continue;
        const MemberKindInfo& info = MemberKindInfoOf(k);
        // Roof planes start with 1 where the other polygon kinds start with 10.
        s.polys[static_cast<size_t>(k)].Reset(info.levelLo, info.levelHi,
                                              k == kind::kYanemem ? 1 : 10);
    }
    s.spanPoints.assign(2, SpanPointRec{});
}

void ModelInit(int16_t axisReset) {
    ModelState& m = gModel;
    // With axisReset 0 the axes, storey heights, auxiliary lines and origin survive the reset.
    if (axisReset != 0) ModelAxesInit(m);
    gMembers.plain[kind::kZoning].Reset(1, 1, 1);
    m.ZoneLevels.clear();
    Run(gModelResetHooks.zoneStoreInit);
    m.ZoneRecordCount = 0;
    m.ExtentAxisX = 0;
    m.ExtentAxisY = 0;
    m.ExtentSpanX = 0;
    m.ExtentSpanY = 0;
    Run(gModelResetHooks.windItemsClear);
    Run(gModelResetHooks.bendWallInit);

    MemberStoreInit(gMembers);
    Run(gModelResetHooks.zoneCheckCountClear);
}

// Returns -1 when all values were taken and 0 after a failed read; even then the project name and
// storey count have already been replaced.
int16_t GeneValuesGet(const GeneValues& g) {
    ModelState& m = gModel;
    m.ProjectName = g.project;
    m.StoreyCount = g.kaisuu;
    // While zone calculation is on, TopStorey keeps its own value.
    if (!m.ZoneCalcOn) m.TopStorey = g.kaisuu;
    if (g.readFailed) return 0;
    m.MixStructureKind = g.mixStructure;
    m.ModuleLength = g.module;
    for (size_t i = 0; i < g.flHeight.size(); ++i) m.StoreyHeights[i] = g.flHeight[i];
    m.RoofHeight = g.yaneHeight;
    m.EarthHeight = g.earthHei;
    m.WoodStructHeight = g.woodStructHei;
    m.FirstWoodStorey = g.startKai;
    m.GroundLevel = g.glHeight;
    m.EavesHeight = g.nokiHei;
    m.MaxHeight = g.maxHei;
    m.RoofSlope = g.yanekoubai;
    m.RoofKind = g.yaneKind;
    return -1;
}

}  // namespace zel
