// The whole wall-line calculation of a three-storey plan of some 2,000
// bearing walls: four loading cases, walls on beams, eccentricity and the
// torsion factor of every line.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/apptype.h"
#include "document/vqdezedado.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel {
namespace {

// Builds a square three-storey plan in the global model and times the wall-line calculation on it.
// The Plan constructor fills gModel and the member tables and sorts them, and gives its own
// document a stub with fixed answers. The benchmark builds the plan once, outside the timed loop,
// and repeats the calculation on that same document.
constexpr int kAxes = 19;  // 19 x 19 axes: 2 x 19 x 18 = 684 walls per storey

// The answers are the same for every storey. 7.5 and 8.5 both lie off the middle of the plan,
// which is (0.91 + 17.29) / 2 = 9.1 in either direction.
struct Links : WallCalcLinks {
    int16_t BendDataCheck() override { return 1; }
    float JyuusinX(int16_t) override { return 7.5f; }
    float JyuusinY(int16_t) override { return 8.5f; }
};

struct Plan {
    std::unique_ptr<VQdezeDado> doc;
    Links links;

    Plan() {
        CurrentAppType = 4;
        ModelStateReset();
        ModelInit(-1);
        gModel.StoreyCount = gModel.TopStorey = 3;
        gModel.FirstWoodStorey = 1;
        gModel.StoreyHeights = {0.4f, 2.9f, 2.8f, 2.7f, 0};
        doc = std::make_unique<VQdezeDado>();
        doc->SetAllClass();
        doc->Gene()->Kaisuu(3);
        doc->CalcCondition_V(5, 1);
        doc->CalcCondition_Hensin(0, 1);
        VQEJiku& j = *doc->VIVozorud();
        j.BraceListSet(0, "筋かい45片,2,3,1,0,");
        j.BraceListSet(0, "構造用合板,2.5,0,0,1,");
        // This hands over the address of a member, so the Plan has to stay in place while its
        // document calculates.
        j.Links(&links);
        const float m = 0.91f, o = 0.91f, end = o + m * (kAxes - 1);
        for (int16_t s = 1; s <= 3; ++s) {
            MemberArrayRedim(kind::kEwall, 2 * kAxes * (kAxes - 1));
            MemberArrayRedim(kind::kColm, kAxes * kAxes);
            // Numbers start at 1 again on each storey and end at 684 walls and 361 columns, the
            // sizes given above.
            int32_t w = 1, c = 1;
            for (int a = 0; a < kAxes; ++a)
                for (int b = 0; b < kAxes; ++b) {
                    const float x = o + m * a, y = o + m * b;
                    MemberRec col;
                    col.x1 = x;
                    col.y1 = y;
                    MemberSet(kind::kColm, s, c++, col);
                    // The last b starts no wall, as it has no next axis to reach. Direction 1
                    // swaps the coordinates: a = 0, b = 1 gives (0.91, 1.82)-(0.91, 2.73) and then
                    // (1.82, 0.91)-(2.73, 0.91).
                    for (int dir = 0; dir < 2 && b + 1 < kAxes; ++dir) {
                        MemberRec wall;
                        wall.x1 = dir == 0 ? x : y;
                        wall.y1 = dir == 0 ? y : x;
                        wall.x2 = dir == 0 ? x : y + m;
                        wall.y2 = dir == 0 ? y + m : x;
                        // Mixes two kinds of wall along each line: a + b = 3 gives 1 and 1, a + b
                        // = 4 gives 2 and 0.
                        wall.p1 = (a + b) % 3 == 0 ? 1.0f : 2.0f;
                        wall.p2 = (a + b) % 3 == 0 ? 1.0f : 0.0f;
                        MemberSet(kind::kEwall, s, w++, wall);
                    }
                }
            MemberRec floor;
            floor.x1 = floor.y1 = o;
            floor.x2 = floor.y2 = end;
            MemberSet(kind::kEyuka, s, 1, floor);
        }
        MemberSort(0, 0);
    }
};

void BM_WallLineCalc(benchmark::State& state) {
    Plan plan;
    VQEJiku& j = *plan.doc->VIVozorud();
    int16_t result = 0;
    for (auto _ : state) {
        result = j.Calc(4, 0, 1);
        benchmark::DoNotOptimize(result);
    }
    // Looks only at the last run's result, outside the timing.
    if (result != 9) state.SkipWithError(("unexpected result " + std::to_string(result)).c_str());
    state.counters["lines"] = j.EWallLineCount();
    state.counters["Rey"] = j.HensinRituY(1, 1).Value();
}
BENCHMARK(BM_WallLineCalc)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
