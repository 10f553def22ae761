// MemberDataCheck(0) on three storeys of columns, beams on them and on one
// another, floor strips along the beams and walls: from a house of 1,605
// members to one of about 30,000 (a 9 x 8 grid to a 38 x 30 one).
#include "loads/input_checks.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "common/apptype.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "project/vqgene.h"

namespace zel {
namespace {

constexpr float step = 1.82f;

MemberRec R(float x1, float y1, float x2 = 0, float y2 = 0, float p1 = 0) {
    MemberRec m;
    m.x1 = x1;
    m.y1 = y1;
    m.x2 = x2;
    m.y2 = y2;
    m.p1 = p1;
    m.p2 = 2.7f;
    m.p3 = 2.7f;
    return m;
}

int32_t BuildModel(int nx, int ny) {
    ModelStateReset();
    ModelInit(-1);
    gModel.StoreyCount = 3;
    gModel.TopStorey = 3;
    CurrentAppType = 4;
    int32_t members = 0;
    for (int16_t s = 1; s <= 3; ++s) {
        const auto level = static_cast<int16_t>(s + 1);
        int32_t c = 1, g = 1, f = 1, w = 1;
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) {
                const float x = 1.0f + step * i, y = 1.0f + step * j;
                MemberSet(kind::kColm, s, c++, R(x, y));
                if (i + 1 < nx) MemberSet(kind::kGird, level, g++, R(x, y, x + step, y));
                if (j + 1 < ny) MemberSet(kind::kGird, level, g++, R(x, y, x, y + step));
                if (i + 1 < nx && j + 1 < ny) {
                    // Beams at the modules between, resting on the grid beams.
                    MemberSet(kind::kGird, level, g++, R(x + step / 2, y, x + step / 2, y + step));
                    MemberSet(kind::kGird, level, g++,
                              R(x, y + step / 2, x + step / 2, y + step / 2));
                    // Load strips along x (direction 3), each along one beam.
                    const float lo[] = {y, y + step / 2 - 0.4f, y + step - 0.4f};
                    for (const float b : lo)
                        MemberSet(kind::kFlor, level, f++, R(x, b, x + step, b + 0.4f, 1));
                    MemberSet(kind::kWall, s, w++, R(x, y, x + step, y, 1));
                }
            }
        members += (c - 1) + (g - 1) + (f - 1) + (w - 1);
    }
    MemberSort(kind::kGird, 0);
    return members;
}

void BM_MemberDataCheckAll(benchmark::State& state) {
    const int32_t members =
        BuildModel(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    VQGene gene;
    gene.FinishFlor().Add("床,0,600,600,0,,0");
    gCheckContext.gene = &gene;
    size_t length = 0;
    for (auto _ : state) length = MemberDataCheck(0).size();
    state.counters["members"] = members;
    state.counters["textBytes"] = static_cast<double>(length);
}
BENCHMARK(BM_MemberDataCheckAll)
    ->Args({9, 8})
    ->Args({14, 11})
    ->Args({27, 22})
    ->Args({38, 30})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
