// The projected-area model of a large three-storey plan: outer walls in
// short lengths around every storey and a courtyard, balcony handrails,
// eaves lines around the roof with a gable ridge, and a lean-to lower roof
// plane; and the same plan with every line in ten times as many pieces.
// And of the three-storey sample house with its real roof (roof planes,
// gable walls and their temporary lines), laid side by side 1 to 16 times.
#include "horizontal/mituke_model.h"

#include <benchmark/benchmark.h>

#include <string>

#include "app/hooks_install.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_items.h"
#include "horizontal/wind_links.h"
#include "materials/vqdatabase.h"
#include "model/extents.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "plan_copies.h"
#include "bench_platform.h"
#include "platform/platform.h"

namespace zel {
namespace {

// Adds n members of a kind along A-B, values p1..p3 on each.
void Along(int kindCode, int level, float ax, float ay, float bx, float by, int n, float p1,
           float p2, float p3) {
    for (int i = 0; i < n; ++i) {
        MemberRec m;
        m.x1 = ax + (bx - ax) * static_cast<float>(i) / static_cast<float>(n);
        m.y1 = ay + (by - ay) * static_cast<float>(i) / static_cast<float>(n);
        m.x2 = ax + (bx - ax) * static_cast<float>(i + 1) / static_cast<float>(n);
        m.y2 = ay + (by - ay) * static_cast<float>(i + 1) / static_cast<float>(n);
        m.p1 = p1;
        m.p2 = p2;
        m.p3 = p3;
        MemberSet(kindCode, level, MemberNextNo(kindCode, level), m);
    }
}

void Rect(int kindCode, int level, float x0, float y0, float x1, float y1, int perMetre, float p1,
          float p2, float p3) {
    auto n = [&](float len) { return std::max(1, static_cast<int>(len * perMetre / 0.91f)); };
    Along(kindCode, level, x0, y0, x1, y0, n(x1 - x0), p1, p2, p3);
    Along(kindCode, level, x1, y0, x1, y1, n(y1 - y0), p1, p2, p3);
    Along(kindCode, level, x0, y1, x1, y1, n(x1 - x0), p1, p2, p3);
    Along(kindCode, level, x0, y0, x0, y1, n(y1 - y0), p1, p2, p3);
}

// perMetre 1: a wall every module; 10: ten times as many.
void BuildPlan(int perMetre) {
    ModelStateReset();
    ModelInit(-1);
    gModel.StoreyCount = 3;
    gModel.TopStorey = 3;
    gModel.FirstWoodStorey = 1;
    gModel.StoreyHeights = {0.5f, 2.9f, 2.8f, 2.7f, 0.0f};
    gModel.RoofHeight = 2.0f;
    // Storey 1: 30 x 20 m around a courtyard (10, 8)-(16, 12); storeys 2
    // and 3: 20 x 20 m.
    int32_t f = 1;
    for (auto [x0, y0, x1, y1] :
         {std::array<float, 4>{1, 1, 31, 8}, {1, 12, 31, 21}, {1, 8, 10, 12}, {16, 8, 31, 12}}) {
        MemberRec r;
        r.x1 = x0, r.y1 = y0, r.x2 = x1, r.y2 = y1;
        MemberSet(kind::kEyuka, 1, f++, r);
    }
    Rect(kind::kWall, 1, 1, 1, 31, 21, perMetre, 1, 2.9f, 2.9f);
    Rect(kind::kWall, 1, 10, 8, 16, 12, perMetre, 1, 2.9f, 2.9f);
    for (int s : {2, 3}) {
        MemberRec r;
        r.x1 = 1, r.y1 = 1, r.x2 = 21, r.y2 = 21;
        MemberSet(kind::kEyuka, s, 1, r);
        Rect(kind::kWall, s, 1, 1, 21, 21, perMetre, 1, 2.8f, 2.8f);
        // Balcony handrails in front of the south walls.
        Along(kind::kBwall, s, 3, 0.3f, 19, 0.3f, 16 * perMetre, 1, 1.1f, 0);
    }
    // Roof of storey 3: seismic roof, eaves around, a gable ridge and verges.
    MemberRec roof;
    roof.x1 = 0.5f, roof.y1 = 0.5f, roof.x2 = 21.5f, roof.y2 = 21.5f;
    MemberSet(kind::kEyane, 4, 1, roof);
    Along(kind::kMune, 4, 0.5f, 0.5f, 21.5f, 0.5f, 23 * perMetre, 0, 0, 0);
    Along(kind::kMune, 4, 0.5f, 21.5f, 21.5f, 21.5f, 23 * perMetre, 0, 0, 0);
    Along(kind::kMune, 4, 0.5f, 11, 21.5f, 11, 23 * perMetre, 2, 2, 0);
    for (float x : {0.5f, 21.5f}) {
        Along(kind::kMune, 4, x, 0.5f, x, 11, 1, 0, 2, 0);
        Along(kind::kMune, 4, x, 11, x, 21.5f, 1, 2, 0, 0);
    }
    // Lean-to lower roof over the east part of storey 1, falling east.
    const int32_t first = MemberNextNo(kind::kMune, 2);
    Along(kind::kMune, 2, 21, 0.5f, 31.5f, 0.5f, 1, 1, 0, 0);
    Along(kind::kMune, 2, 31.5f, 0.5f, 31.5f, 21.5f, 1, 0, 0, 0);
    Along(kind::kMune, 2, 21, 21.5f, 31.5f, 21.5f, 1, 1, 0, 0);
    Along(kind::kMune, 2, 21, 0.5f, 21, 21.5f, 1, 1, 1, 0);
    PolyRec plane;
    for (int k = 0; k < 4; ++k) plane.x[static_cast<size_t>(k)] = static_cast<float>(first + k);
    plane.p1 = 4;
    plane.i3 = 1;
    PolyMemberSet(kind::kYanemem, 2, 1, plane);
    MitukeModelReset();
}

void BM_MitukeModelMake(benchmark::State& state) {
    PlatformServices services;
    services.messages = std::make_shared<ScriptedMessages>();
    Platform::Install(services);
    BuildPlan(static_cast<int>(state.range(0)));
    MitukeModelMake();  // splits the walls at the outline corners once
    for (auto _ : state) MitukeModelMake();
    state.counters["pieces"] = static_cast<double>(gMituke.MitukeUsedCount);
    Platform::Reset();
}
BENCHMARK(BM_MitukeModelMake)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The wind items of the same plans made from their model.
void BM_WindAreaDataMake(benchmark::State& state) {
    PlatformServices services;
    services.messages = std::make_shared<ScriptedMessages>();
    Platform::Install(services);
    BuildPlan(static_cast<int>(state.range(0)));
    VQWind wind;
    WindDocumentHook = [&] {
        WindDocObjects o;
        o.wind = &wind;
        return o;
    };
    MitukeModelMake();
    int32_t n = 0;
    for (auto _ : state) n = WindAreaDataMake(1);
    state.counters["items"] = static_cast<double>(n);
    WindDocumentHook = nullptr;
    Platform::Reset();
}
BENCHMARK(BM_WindAreaDataMake)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_MitukeSampleRoof(benchmark::State& state) {
    if (!bench::BenchPlatformInstall(state)) return;
    HooksInstall();
    const std::string root = ZEL_SOURCE_DIR;
    if (ProjectOpenFile(root + "/sample/sample_3.vqh") != -1) {
        state.SkipWithError("the sample house did not open");
        return;
    }
    bench::CopySideBySide(static_cast<int>(state.range(0)));
    MitukeModelMake();  // splits the walls at the outline corners once
    for (auto _ : state) MitukeModelMake();
    state.counters["pieces"] = static_cast<double>(gMituke.MitukeUsedCount);
    state.counters["planes"] = static_cast<double>(YaneMemCount());
    state.counters["gables"] = static_cast<double>(MemberCount(kind::kTumakabe, 4));
    DocumentSet(nullptr);
    Platform::Reset();
}
BENCHMARK(BM_MitukeSampleRoof)
    ->ArgName("copies")
    ->Arg(1)
    ->Arg(4)
    ->Arg(10)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
