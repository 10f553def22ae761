// The range move of all levels and kinds over a window that holds half of a
// plan of 5,000 members on each of its three storeys (600 columns, 2,000
// beams, 1,400 walls, 1,000 bearing walls): every kind walked, the members
// wholly inside moved, all kinds sorted again. The workers alone, as the
// run calls them after its questions.
#include <benchmark/benchmark.h>

#include "editor/kind_sort.h"
#include "editor/range_commands.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "plan_grid.h"

namespace {

using namespace zel;

using namespace zel::benchgrid;

void BuildPlan() {
    ResetPlan(3);
    for (int16_t level = 1; level <= 3; ++level) {
        int n = 0;
        for (int j = 0; j < kNy; ++j)
            for (int i = 0; i < kNx; ++i) MemberSet(1, level, ++n, Rec(X(2 * i), X(2 * j)));
        int b = 0;
        for (int m = 0; b < 2000; ++m)
            MemberSet(2, level, ++b,
                      Rec(X(m % 58), X(2 * (m / 58 % 19)), X(m % 58 + 1), X(2 * (m / 58 % 19))));
        for (int m = 0; m < 1400; ++m)
            MemberSet(6, level, m + 1,
                      Rec(X(2 * (m % 29)), X(m / 29 % 38), X(2 * (m % 29)), X(m / 29 % 38 + 1)));
        for (int m = 0; m < 1000; ++m)
            MemberSet(
                4, level, m + 1,
                Rec(X(m % 58), X(2 * (m / 58 % 19) + 1), X(m % 58 + 1), X(2 * (m / 58 % 19) + 1)));
    }
}

void BM_RangeMoveAllLevels(benchmark::State& state) {
    BuildPlan();
    const SegmentRec r{X(0), X(0), X(29), X(38)};
    float d = 0.91f;
    for (auto _ : state) {
        for (int16_t level = 1; level <= 4; ++level) {
            for (int16_t k = 1; k <= 29; ++k)
                if (k != kind::kYanemem) LineMoveKind(k, level, r, d, 0);
            for (int16_t k = kind::kEyuka3; k <= kind::kKaidan3; ++k)
                PolyMoveKind(k, level, r, d, 0);
        }
        KindSort(0);
        d = -d;  // back and forth, so that the same members stay inside
    }
}
BENCHMARK(BM_RangeMoveAllLevels)->Unit(benchmark::kMillisecond);

}  // namespace
