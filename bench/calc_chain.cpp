// The calculation chains of the project document on the three-storey house
// of house_fixture.h, and on the same plan repeated side by side.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "common/vqerror.h"
#include "house_fixture.h"
#include "loads/trace_context.h"

namespace zel {
namespace {

void BM_VerticalRun(benchmark::State& state) {
    VQdezeDado* doc = bench::BuildHouse(static_cast<int>(state.range(0)));
    int16_t result = 0;
    for (auto _ : state) {
        ErrCollectorResetForTest();
        ErrJobStart();
        result = doc->CalcPnn(0);
        state.counters["ng"] = static_cast<double>(ErrCollector()->WarningError().size());
        if (getenv("ZEL_BENCH_NG"))
            fprintf(stderr, "%s\n", ErrCollector()->WarningError().substr(0, 2000).c_str());
        ErrCollectorResetForTest();
    }
    state.counters["lost"] = static_cast<double>(gLoadTrace.lostLoad);
    state.counters["G1"] = ColumnForceTotals[1][1];
    state.counters["result"] = result;
    state.counters["columns"] = gMembers.plain[kind::kColm].Capacity();
}
BENCHMARK(BM_VerticalRun)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

// The horizontal run (four cases) on the house and on one plan of ten
// times its columns (a 25 x 25 grid).
void BM_HorizontalRun(benchmark::State& state) {
    const int grid = static_cast<int>(state.range(0));
    VQdezeDado* doc = bench::BuildHouse(1, grid);
    int16_t result = 0;
    for (auto _ : state) {
        ErrCollectorResetForTest();
        ErrJobStart();
        result = doc->CalcEwv(1);
        if (getenv("ZEL_BENCH_NG"))
            fprintf(stderr, "%s\n", ErrCollector()->WarningError().substr(0, 2000).c_str());
        ErrCollectorResetForTest();
    }
    state.counters["result"] = result;
    state.counters["columns"] = grid * grid * 3;
    state.counters["walls"] = gMembers.plain[kind::kEwall].Capacity();
}
BENCHMARK(BM_HorizontalRun)->Arg(8)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
