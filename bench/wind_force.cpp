// The wind force of a three-storey building from its item lines: per storey
// and direction a few hundred wall, handrail and roof items (the count the
// large plan of the model benchmark gives), and ten times as many.
#include "horizontal/wind_force.h"

#include <benchmark/benchmark.h>

#include "horizontal/mituke_model.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_items.h"
#include "horizontal/wind_links.h"
#include "model/model_reset.h"
#include "model/wooddata.h"

namespace zel {
namespace {

void BM_WindForceRun(benchmark::State& state) {
    ModelStateReset();
    ModelInit(-1);
    gModel.StoreyCount = 3;
    gModel.TopStorey = 3;
    gModel.StoreyHeights = {0.5f, 2.9f, 2.8f, 2.7f, 0.0f};
    VQWind wind;
    VQHorizon horizon;
    WindDocumentHook = [&] {
        WindDocObjects o;
        o.wind = &wind;
        o.horizon = &horizon;
        return o;
    };
    MitukeModelReset();
    gMituke.MitukeMadeFlag = 1;
    gMituke.MitukeUsedCount = 1;
    gWindForce.tables.storeyMidHeights = {0, 1.95f, 4.8f, 7.55f, 9.9f};
    gWindForce.tables.kz = {0, 0.7f, 0.8f, 0.8f, 0.9f, 0.9f, 1200};
    WindItemTableReset();
    WindItemsClear();
    const int perList = 100 * static_cast<int>(state.range(0));
    for (int16_t k = 1; k <= 4; ++k)
        for (int16_t d = 1; d <= 2; ++d)
            for (int i = 0; i < perList; ++i) {
                const float g = 1.0f + 30.0f * static_cast<float>(i) / static_cast<float>(perList);
                const int16_t kubun = k == 4 ? 11 : (i % 3 == 0 ? 7 : 6);
                WindItemAdd(k, d, kubun, static_cast<int16_t>(1 + i % 2), 0.91f, 1.4f, 1.45f,
                            kubun == 11 ? 4.0f : 0.0f, g, static_cast<int16_t>(1 + i % 2), 0);
            }
    WindItemSave();
    for (auto _ : state) benchmark::DoNotOptimize(WindForceRun(4));
    state.counters["items"] = 8.0 * perList;
    WindDocumentHook = nullptr;
}
BENCHMARK(BM_WindForceRun)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
