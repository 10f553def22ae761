// The searches the plan editor makes on every mouse move, on a level of
// 5,000 members: 2,500 beams, 1,250 columns, 1,000 seismic floors and 250
// polygon floors.
#include "model/member_snap.h"

#include <benchmark/benchmark.h>

#include "model/axis_table.h"
#include "model/model_reset.h"
#include "model/model_store.h"

namespace zel {
namespace {

// The model is filled on this level and all three searches look at it.
constexpr int kLevel = 2;

void BuildModel() {
    ModelStateReset();
    ModelInit(-1);
    gModel.StoreyCount = 2;
    gModel.ModuleLength = 0.91f;
    JikuModuleSet(-1);
    MemberArrayRedim(kind::kGird, 2500);
    MemberArrayRedim(kind::kColm, 1250);
    MemberArrayRedim(kind::kEyuka, 1000);
    MemberArrayRedim(kind::kYuka3, 250);
    // Turns a module index into metres: at(0) is 1.82 and at(49) is 46.41.
    auto at = [](int i) { return 1.82f + 0.91f * static_cast<float>(i); };
    for (int32_t n = 0; n < 2500; ++n) {
        MemberRec b;
        b.x1 = at(n % 50);
        b.y1 = at(n / 50);
        b.x2 = b.x1 + 0.91f;
        b.y2 = b.y1;
        MemberSet(kind::kGird, kLevel, n + 1, b);
    }
    // 50 columns to a row, on every second beam row: n = 1249 gives at(49), at(48).
    for (int32_t n = 0; n < 1250; ++n) {
        MemberRec c;
        c.x1 = at(n % 50);
        c.y1 = at(2 * (n / 50));
        MemberSet(kind::kColm, kLevel, n + 1, c);
    }
    for (int32_t n = 0; n < 1000; ++n) {
        MemberRec r;
        r.x1 = at(n % 50);
        r.y1 = at(n / 50);
        r.x2 = r.x1 + 0.91f;
        r.y2 = r.y1 + 0.91f;
        MemberSet(kind::kEyuka, kLevel, n + 1, r);
    }
    // Each polygon is a right triangle in the first three slots; the other four stay zero. 250 of
    // them fill five rows.
    for (int32_t n = 0; n < 250; ++n) {
        PolyRec p;
        const float x = at(n % 50), y = at(n / 50);
        p.x = {x, x + 0.91f, x, 0, 0, 0, 0};
        p.y = {y, y, y + 0.91f, 0, 0, 0, 0};
        PolyMemberSet(kind::kYuka3, kLevel, n + 1, p);
    }
}

const std::vector<int16_t> kKinds{kind::kColm, kind::kGird, kind::kEyuka, kind::kYuka3};

// Points spread over the plan, most of them off every member point.
float Px(int k) { return 2.0f + static_cast<float>((k * 37) % 4500) / 100.0f; }
// Gives 2.00 to 46.99 in steps of a centimetre; k = 100 gives 5300 % 4500 = 800, so 10.0. As 53
// and 4500 share no factor, values repeat only after 4,500 calls.
float Py(int k) { return 2.0f + static_cast<float>((k * 53) % 4500) / 100.0f; }

// Unlike the other two searches, which use kKinds, this one takes its kinds from LevelKindList,
// asked once before timing starts.
void BM_MemberPointSnap(benchmark::State& state) {
    BuildModel();
    std::vector<int16_t> kinds, below;
    LevelKindList(kLevel, kinds, below);
    int k = 0;
    for (auto _ : state) {
        // The point is computed anew in each pass, so nothing the search might do to x and y
        // carries over to the next one.
        float x = Px(k), y = Py(k);
        benchmark::DoNotOptimize(MemberPointSnap(x, y, 4, 4, 0.2f, kLevel, kinds, below));
        ++k;
    }
}
BENCHMARK(BM_MemberPointSnap);

// The model stays unchanged during the loop; only the search point moves, and `m` is reused as the
// result.
void BM_NearestMemberFind(benchmark::State& state) {
    BuildModel();
    NearestMember m;
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NearestMemberFind(Px(k), Py(k), kKinds, kLevel, 0, 0, m));
        ++k;
    }
}
BENCHMARK(BM_NearestMemberFind);

void BM_NearMembersList(benchmark::State& state) {
    BuildModel();
    // Declared outside the loop, so storage the list has already grown can be used again in later
    // passes.
    std::vector<NearMember> out;
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NearMembersList(Px(k), Py(k), kKinds, kLevel, 0, 0, out));
        ++k;
    }
}
BENCHMARK(BM_NearMembersList);

}  // namespace
}  // namespace zel
