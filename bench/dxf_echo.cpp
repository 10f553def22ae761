// The DXF echo-back of a large plan: 1,000 to 16,000 columns and as many
// beams on each of two storeys, written with the shipped header template.
// The time must grow with the number of members, not with its square:
// compare the per-member times of the sizes, or the complexity line.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "cad/vqdxf.h"
#include "common/app_folders.h"
#include "common/progfolder.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "bench_folder.h"

namespace {

void BM_DxfEchoBack(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(zel::bench::BenchSubFolder("dxf"));
    fs::create_directories(dir / "database");
    fs::copy_file(std::string(ZEL_SOURCE_DIR) + "/database/dxfhead.dat",
                  dir / "database/dxfhead.dat", fs::copy_options::overwrite_existing);
    zel::SetProgramFolder(dir.string());
    zel::WorkFolder = dir.string();
    zel::ModelStateReset();
    zel::gModel.StoreyCount = 2;
    const auto n = static_cast<int32_t>(state.range(0));
    for (int level = 1; level <= 2; ++level)
        for (int32_t i = 1; i <= n; ++i) {
            const float x = 1 + static_cast<float>(i % 100) * 0.91f;
            const float y = 1 + static_cast<float>(i / 100) * 0.91f;
            zel::MemberRec c;
            c.x1 = x;
            c.y1 = y;
            zel::MemberSet(zel::kind::kColm, level, i, c);
            zel::MemberRec b = c;
            b.x2 = x + 0.91f;
            b.y2 = y;
            zel::MemberSet(zel::kind::kGird, level + 1, i, b);
        }
    const std::string file = (dir / "dxfecho.dxf").string();
    for (auto _ : state) {
        zel::VQDxf d;
        d.DrawScale(50);
        d.PaperSize(2);
        if (d.VQDataBackOut(file) != 0) state.SkipWithError("echo-back failed");
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0) * 4);
}
BENCHMARK(BM_DxfEchoBack)
    ->RangeMultiplier(4)
    ->Range(1000, 16000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
