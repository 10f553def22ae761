// The Jw_cad echo-back of plans of 1,000 to 16,000 members per kind and
// level: the time must grow with the number of members, not with its square.
// Compare the per-member times of the sizes, or the complexity line.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "cad/jwcad.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "bench_folder.h"

namespace {

void Plan(int32_t n) {
    zel::ModelStateReset();
    zel::gModel.StoreyCount = 2;
    zel::gModel.AxisOrigin = {1.82f, 1.82f};
    for (int k : {zel::kind::kColm, zel::kind::kGird, zel::kind::kEwall, zel::kind::kFlor,
                  zel::kind::kEyuka, zel::kind::kTuka})
        zel::MemberArrayRedim(k, n);
    for (int level = 1; level <= 3; ++level)
        for (int32_t i = 1; i <= n; ++i) {
            zel::MemberRec r;
            r.x1 = 1.82f + 0.91f * static_cast<float>(i % 100);
            r.y1 = 1.82f + 0.91f * static_cast<float>(i / 100);
            r.x2 = r.x1 + 0.91f;
            r.y2 = r.y1;
            for (int k : {zel::kind::kColm, zel::kind::kGird, zel::kind::kEwall, zel::kind::kFlor,
                          zel::kind::kEyuka, zel::kind::kTuka}) {
                zel::MemberArray& a = zel::MemberArrayRef(k);
                if (a.HasLevel(level)) a.At(level, i) = r;
            }
        }
}

void BM_JwEchoBack(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    Plan(n);
    const std::string path =
        zel::bench::BenchFile("jwecho.txt");
    for (auto _ : state) {
        zel::jwcad jw;
        if (jw.VQDataBackOut(path) != 0) state.SkipWithError(jw.LastError().c_str());
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_JwEchoBack)->RangeMultiplier(4)->Range(1000, 16000)->Complexity()->Unit(
    benchmark::kMillisecond);

}  // namespace
