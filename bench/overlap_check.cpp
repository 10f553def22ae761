// Overlap checks over a three-storey model with 5,000 members per level and
// kind, as run before every calculation.
#include <benchmark/benchmark.h>

#include <string>

#include "model/model_store.h"
#include "model/overlap.h"
#include "model/wooddata.h"

namespace {

using namespace zel;

constexpr int kPerLevel = 5000;
constexpr int kGrid = 71;  // 71 x 71 grid points >= 5000
constexpr float kModule = 0.91f;

MemberRec Rec(float x1, float y1, float x2 = 0, float y2 = 0) {
    MemberRec r;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

void BuildModel() {
    ModelStateReset();
    MemberKindNameSet();
    gModel.StoreyCount = 3;
    for (int level = 1; level <= 3; ++level) {
        MemberArrayRedim(1, kPerLevel);
        MemberArrayRedim(2, kPerLevel);
        MemberArrayRedim(4, kPerLevel);
        MemberArrayRedim(17, kPerLevel);
        for (int n = 0; n < kPerLevel; ++n) {
            const float x = 1.0f + static_cast<float>(n % kGrid) * kModule;
            const float y = 1.0f + static_cast<float>(n / kGrid) * kModule;
            MemberSet(1, level, n + 1, Rec(x, y));
            // Beams and walls one module long, alternately along x and y.
            const MemberRec line = (n % 2) ? Rec(x, y, x + kModule, y) : Rec(x, y, x, y + kModule);
            MemberSet(2, level, n + 1, line);
            MemberSet(4, level, n + 1, line);
            MemberSet(17, level, n + 1, Rec(x, y, x + kModule, y + kModule));
        }
        // A few real overlaps, so that messages are built as well.
        MemberSet(1, level, 10, Rec(1.0f + 9 * kModule, 1.0f + 0 * kModule + 0.0002f));
        MemberSet(4, level, 11, Rec(1.0f + 11 * kModule, 1.0f, 1.0f + 11 * kModule + 0.5f, 1.0f));
    }
}

void BM_OverlapChecksBeforeCalculation(benchmark::State& state) {
    BuildModel();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string out;
        out += PointOverlapCheck(0, 1, 0);
        out += LineOverlapCheck(0, 2, 0);
        out += LineOverlapCheck(0, 4, 0);
        out += AreaOverlapCheck(0, 17, 0, 1);
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["message_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_OverlapChecksBeforeCalculation)->Unit(benchmark::kMillisecond);

void BM_PointOverlapCheck(benchmark::State& state) {
    BuildModel();
    for (auto _ : state) benchmark::DoNotOptimize(PointOverlapCheck(0, 1, 0));
}
BENCHMARK(BM_PointOverlapCheck)->Unit(benchmark::kMillisecond);

void BM_LineOverlapCheck(benchmark::State& state) {
    BuildModel();
    for (auto _ : state) benchmark::DoNotOptimize(LineOverlapCheck(0, 4, 0));
}
BENCHMARK(BM_LineOverlapCheck)->Unit(benchmark::kMillisecond);

void BM_AreaOverlapCheck(benchmark::State& state) {
    BuildModel();
    for (auto _ : state) benchmark::DoNotOptimize(AreaOverlapCheck(0, 17, 0, 1));
}
BENCHMARK(BM_AreaOverlapCheck)->Unit(benchmark::kMillisecond);

}  // namespace
