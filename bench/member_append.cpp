// Members added one at a time, each at the next free number, as the panel
// and line generators add them: 1,000 to 16,000 walls on one storey.
#include <benchmark/benchmark.h>

#include "model/model_reset.h"
#include "model/model_store.h"

namespace zel {
namespace {

void BM_MemberAppend(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        ModelStateReset();
        ModelInit(-1);
        gModel.StoreyCount = 3;
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) {
            MemberRec m;
            m.x1 = 1.0f + 0.91f * static_cast<float>(i % 100);
            m.y1 = 1.0f + 0.91f * static_cast<float>(i / 100);
            m.x2 = m.x1 + 0.91f;
            m.y2 = m.y1;
            m.p1 = 1;
            MemberSet(kind::kWall, 2, MemberNextNo(kind::kWall, 2), m);
        }
    }
    state.counters["members"] = n;
}
BENCHMARK(BM_MemberAppend)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
