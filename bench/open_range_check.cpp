// The range check an open runs on the members it read, beside the open of
// the same project, for the benchmark project of 5,000 to 80,000 members
// (copies 1 to 16): the check as the open runs it (each point tested on its
// values, snapped to the axes only within a snap's reach of an edge), and
// the same check with every point snapped, as it once was.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "model/axis_coord.h"
#include "model/model_store.h"
#include "model/store_range.h"
#include "three_storey_project.h"
#include "bench_folder.h"

namespace zel {
namespace {

std::string TempPath() { return bench::BenchFile("range.vqh"); }

// The project saved and opened once: the model as an open leaves it.
std::string OpenedProject(const benchmark::State& state) {
    bench::BuildThreeStoreyProject(1250 * static_cast<int>(state.range(0)));
    std::string path = TempPath();
    Document()->Save(path);
    ProjectOpenFile(path);
    return path;
}

void BM_Open(benchmark::State& state) {
    const std::string path = OpenedProject(state);
    for (auto _ : state)
        if (ProjectOpenFile(path) != -1) state.SkipWithError("open failed");
    std::remove(path.c_str());
}

void BM_RangeCheck(benchmark::State& state) {
    const std::string path = OpenedProject(state);
    for (auto _ : state) {
        const auto found = StoreRangeScan(gMembers, SIZE_MAX);
        if (!found.empty()) state.SkipWithError("a member outside");
        benchmark::DoNotOptimize(found);
    }
    std::remove(path.c_str());
}

// Every point of every used member snapped to the axes before its test.
void BM_RangeCheckSnapEvery(benchmark::State& state) {
    const std::string path = OpenedProject(state);
    for (auto _ : state) {
        int32_t out = 0;
        for (int k = 1; k <= 29; ++k) {
            if (!IsPlainKind(k) || k == kind::kYanemem) continue;
            const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
            if (!a.Created()) continue;
            for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
                const MemberRec* r = a.LevelData(lv);
                for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(r[i].x1); ++i) {
                    if (!IsUsedSlot(r[i].x1)) continue;
                    out += StoreValueFault(GosaSnapAs(0, r[i].x1, true),
                                           GosaSnapAs(1, r[i].y1, true)) != PointFault::kNone;
                    if (HoldsSecondPoint(k))
                        out += StoreValueFault(GosaSnapAs(0, r[i].x2, true),
                                               GosaSnapAs(1, r[i].y2, true)) != PointFault::kNone;
                }
            }
        }
        if (out != 0) state.SkipWithError("a member outside");
        benchmark::DoNotOptimize(out);
    }
    std::remove(path.c_str());
}

BENCHMARK(BM_Open)->ArgName("copies")->Arg(1)->Arg(10)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeCheck)
    ->ArgName("copies")
    ->Arg(1)
    ->Arg(10)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeCheckSnapEvery)
    ->ArgName("copies")
    ->Arg(1)
    ->Arg(10)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
