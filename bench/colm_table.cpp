// The column axial-force table over square plans of n x n columns per
// storey (three storeys) with a wall (kind 6) on every grid bay: storing
// the forces column by column, the storey maxima, and the column records
// with their wind widths. Run with n = 10, 20 and 40 to see the growth.
#include <benchmark/benchmark.h>

#include <memory>

#include "common/apptype.h"
#include "document/vqdezedado.h"
#include "members/vqcolm.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "project/vqgene.h"

namespace zel {
namespace {

// A square test plan with its document. The members go into the global model, which the
// constructor resets, so a second Plan replaces the members of the first.
struct Plan {
    std::unique_ptr<VQdezeDado> doc;
    int32_t columns = 0;

    explicit Plan(int n) {
        // The resets come before the storey counts and the member arrays, which they would
        // otherwise clear.
        CurrentAppType = 4;
        ModelStateReset();
        ModelInit(-1);
        gModel.StoreyCount = gModel.TopStorey = 3;
        gModel.FirstWoodStorey = 1;
        gModel.StoreyHeights = {0.4f, 2.9f, 2.8f, 2.7f, 0};
        doc = std::make_unique<VQdezeDado>();
        doc->SetAllClass();
        doc->Gene()->Kaisuu(3);
        const float m = 1.82f, o = 0.91f;
        // Per storey: n = 10 gives 100 columns and 2 * 10 * 9 = 180 walls.
        columns = n * n;
        MemberArrayRedim(kind::kColm, columns);
        MemberArrayRedim(kind::kWall, 2 * n * (n - 1));
        for (int16_t s = 1; s <= 3; ++s) {
            int32_t c = 1, w = 1;
            for (int a = 0; a < n; ++a)
                for (int b = 0; b < n; ++b) {
                    MemberRec col;
                    col.x1 = o + m * a;
                    col.y1 = o + m * b;
                    MemberSet(kind::kColm, s, c++, col);
                    // Each pass adds one wall along y and, with a and b swapped, its mirror along
                    // x. Stopping at b + 1 < n leaves out the bay beyond the last column, so w
                    // ends exactly at the size reserved above.
                    for (int dir = 0; dir < 2 && b + 1 < n; ++dir) {
                        MemberRec wall;
                        wall.x1 = dir == 0 ? o + m * a : o + m * b;
                        wall.y1 = dir == 0 ? o + m * b : o + m * a;
                        wall.x2 = dir == 0 ? wall.x1 : wall.x1 + m;
                        wall.y2 = dir == 0 ? wall.y1 + m : wall.y1;
                        MemberSet(kind::kWall, s, w++, wall);
                    }
                }
        }
        MemberSort(0, 0);
    }
    // Clears both force tables, then makes 12 store calls per column and storey: 3,600 for n = 10
    // and 57,600 for n = 40.
    void Fill() {
        VQColm& c = *doc->VQColm();
        c.ColmLNReSet();
        c.ColmVNReSet();
        for (int16_t s = 1; s <= 3; ++s)
            for (int32_t k = 1; k <= columns; ++k) {
                // Type 2 of column 15 stores 2015.
                for (int16_t t = 1; t <= 4; ++t) c.ColmLN(t, s, k, 1000 * t + k);
                // The sign alternates with h: column 15 stores 15 for odd h and -15 for even h,
                // the same for both d.
                for (int16_t h = 1; h <= 4; ++h)
                    for (int16_t d = 1; d <= 2; ++d) c.ColmVN(h, s, d, k, (h % 2 ? 1 : -1) * k);
            }
    }
};

void BM_ColmStoresFill(benchmark::State& state) {
    // Built outside the timed loop, so only Fill is measured.
    Plan plan(static_cast<int>(state.range(0)));
    for (auto _ : state) plan.Fill();
    state.counters["columns"] = plan.columns;
}
BENCHMARK(BM_ColmStoresFill)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_ColmMaxN(benchmark::State& state) {
    Plan plan(static_cast<int>(state.range(0)));
    // The forces are stored once, untimed, before the maxima are sought.
    plan.Fill();
    VQColm& c = *plan.doc->VQColm();
    c.start(1);
    int16_t ok = 0;
    for (auto _ : state) {
        ok = c.GetColmMaxN(0);
        benchmark::DoNotOptimize(ok);
    }
    // Tests the result of the last pass only.
    if (ok != 1) state.SkipWithError("no maxima");
    state.counters["columns"] = plan.columns;
}
BENCHMARK(BM_ColmMaxN)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_ColmRecords(benchmark::State& state) {
    Plan plan(static_cast<int>(state.range(0)));
    plan.Fill();
    VQColm& c = *plan.doc->VQColm();
    c.start(1);
    for (auto _ : state) {
        // Reset inside the timed loop, so each pass makes the records of all three storeys again
        // instead of adding to those of the pass before.
        c.ColmDataReSet();
        for (int16_t s = 1; s <= 3; ++s) c.ColmDataMakeAll(s);
        benchmark::DoNotOptimize(c.GetColmWidth(1));
    }
    state.counters["columns"] = plan.columns;
    // Read after the loop, from the records the last pass left.
    state.counters["width"] = c.GetColmWidth(2);
}
BENCHMARK(BM_ColmRecords)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
