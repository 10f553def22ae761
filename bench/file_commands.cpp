// The backup point of every command and opening a project into the editor,
// on a three-storey project of 20,000 members.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/cadin.h"
#include "three_storey_project.h"
#include "bench_folder.h"

namespace zel {
namespace {

std::string Folder() { return bench::BenchFile("filecmd"); }

void BuildProject() {
    bench::BuildThreeStoreyProject();
    MemberKindNameSet();
    Document()->Gene()->Project("ベンチ邸");
    std::filesystem::create_directories(Folder());
}

std::unique_ptr<CadIn> Window() {
    auto w = std::make_unique<CadIn>();
    w->FormLoad(ScreenInfo{}, CadInStart{Folder(), nullptr});
    return w;
}

void BM_BackUpSave(benchmark::State& state) {
    BuildProject();
    auto w = Window();
    for (auto _ : state)
        if (!w->BackUpSave("")) state.SkipWithError("backup failed");
    w.reset();
    std::filesystem::remove_all(Folder());
}
BENCHMARK(BM_BackUpSave)->Unit(benchmark::kMillisecond);

// AppFileOpen up to the first level set up for drawing (EditorProjectSetup
// with its DrawSanFlor).
void BM_AppFileOpen(benchmark::State& state) {
    BuildProject();
    std::string path = Folder() + "/plan.vqh";
    if (Document()->Save(path) != -1) state.SkipWithError("save failed");
    auto w = Window();
    for (auto _ : state) {
        CurrentAppType = kAppNone;
        if (w->AppFileOpen(path) != 1) state.SkipWithError("open failed");
    }
    state.counters["members"] =
        static_cast<double>(MemberCount(kind::kColm, 1) + MemberCount(kind::kColm, 2) +
                            MemberCount(kind::kColm, 3)) *
        4;
    w.reset();
    std::filesystem::remove_all(Folder());
}
BENCHMARK(BM_AppFileOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
