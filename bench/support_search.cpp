// Support search for every beam of a level, as the vertical run does it
// (with the member grid open): about 200, 2,000 and 20,000 beams on a
// square grid of columns. Ten times the beams must take at most fifteen
// times as long.
#include "loads/support_search.h"

#include <benchmark/benchmark.h>

#include <cmath>

#include "model/member_index.h"
#include "model/model_reset.h"
#include "model/model_store.h"

namespace zel {
namespace {

void BuildModel(int32_t beams) {
    ModelStateReset();
    ModelInit(-1);
    gModel.StoreyCount = 2;
    // Columns on a grid at 1.82 m; beams between neighbouring grid points in
    // both directions and at the 0.91 m modules between them, resting on the
    // grid beams: five beams a grid square.
    const int nx = static_cast<int>(std::ceil(std::sqrt(beams / 5.0))) + 1, ny = nx;
    constexpr float step = 1.82f;
    int32_t c = 1, g = 1;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            MemberRec col;
            col.x1 = 1.0f + step * i;
            col.y1 = 1.0f + step * j;
            MemberSet(kind::kColm, 1, c++, col);
        }
    auto beam = [&](float x1, float y1, float x2, float y2) {
        if (g > beams) return;
        MemberRec b;
        b.x1 = x1;
        b.y1 = y1;
        b.x2 = x2;
        b.y2 = y2;
        MemberSet(kind::kGird, 2, g++, b);
    };
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const float x = 1.0f + step * i, y = 1.0f + step * j;
            if (i + 1 < nx) beam(x, y, x + step, y);
            if (j + 1 < ny) beam(x, y, x, y + step);
            if (i + 1 < nx && j + 1 < ny) {
                beam(x + step / 2, y, x + step / 2, y + step);
                beam(x, y + step / 2, x + step / 2, y + step / 2);
                beam(x + step / 2, y + step / 2, x + step, y + step / 2);
            }
        }
    MemberSort(kind::kGird, 0);
}

void BM_SupportSearchEveryBeam(benchmark::State& state) {
    BuildModel(static_cast<int32_t>(state.range(0)));
    const int32_t beams = MemberCount(kind::kGird, 2);
    for (auto _ : state) {
        const MemberIndexScope index;
        int64_t total = 0;
        for (int32_t n = 1; n <= beams; ++n) {
            int32_t ref = n;
            SupportPointsCollect(kind::kGird, ref, 2);
            total += SupportCount();
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["beams"] = beams;
}
BENCHMARK(BM_SupportSearchEveryBeam)->Arg(200)->Arg(2000)->Arg(20000)->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace zel
