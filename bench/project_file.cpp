// Saving and opening a whole three-storey project with 20,000 members.
#include "project/project_file.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "common/apptype.h"
#include "common/fileio.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "model/file_versions.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "project/vqgene.h"
#include "three_storey_project.h"

namespace zel {
namespace {

void BuildProject() { bench::BuildThreeStoreyProject(); }

std::string TempPath() { return "/tmp/zel_bench_project_" + std::to_string(::getpid()) + ".vqh"; }

void BM_SaveProject(benchmark::State& state) {
    BuildProject();
    std::string path = TempPath();
    for (auto _ : state) {
        std::string p = path;
        if (Document()->Save(p) != -1) state.SkipWithError("save failed");
    }
    std::string bytes;
    ReadFileAll(path, bytes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_OpenProject(benchmark::State& state) {
    BuildProject();
    std::string path = TempPath();
    Document()->Save(path);
    for (auto _ : state)
        if (ProjectOpenFile(path) != -1) state.SkipWithError("open failed");
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);

// Open and save of the same project, one after the other, as a user does.
void BM_OpenAndSaveProject(benchmark::State& state) {
    BuildProject();
    std::string path = TempPath();
    Document()->Save(path);
    for (auto _ : state) {
        if (ProjectOpenFile(path) != -1) state.SkipWithError("open failed");
        std::string p = path;
        if (Document()->Save(p) != -1) state.SkipWithError("save failed");
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenAndSaveProject)->Unit(benchmark::kMillisecond);

// The floor of any open and save: the same bytes read, converted from CP932
// to UTF-8 and back, and written through the same safe write.
void BM_ReadConvertWriteFloor(benchmark::State& state) {
    BuildProject();
    std::string path = TempPath();
    Document()->Save(path);
    for (auto _ : state) {
        std::string bytes;
        if (!ReadFileAll(path, bytes)) state.SkipWithError("read failed");
        const Conversion text = Cp932ToUtf8(bytes);
        const Conversion back = Utf8ToCp932(text.text);
        if (!text.ok || !back.ok || !WriteFileAtomic(path, back.text))
            state.SkipWithError("write failed");
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_ReadConvertWriteFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
