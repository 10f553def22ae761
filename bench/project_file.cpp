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
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/pending_model.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {
namespace {

void Services() {
    PlatformServices s;
    s.messages = std::make_shared<ScriptedMessages>();
    s.settings = std::make_shared<MemorySettings>();
    Platform::Install(s);
}

// 5,000 columns, beams, walls and floor panels over three storeys.
void BuildProject() {
    Services();
    ModelStateReset();
    ModelInit(-1);
    CurrentAppType = 4;
    gModel.StoreyCount = 3;
    gModel.ModuleLength = 0.91f;
    pending::Links() = {};
    pending::Links().fileVersion = "1.0";
    pending::Links().dataVersionText = "2009";
    auto doc = std::make_unique<VQdezeDado>();
    doc->SetAllClass();
    doc->Gene()->StructureReSet("専用住宅,3,0,0.91,0.4");
    doc->Gene()->FlorHeightReSet("0.4,2.9,2.8,2.7");
    DocumentSet(std::move(doc));
    const int per = 5000;
    for (int k : {kind::kColm, kind::kGird, kind::kWall, kind::kFlor}) {
        MemberArrayRedim(k, 1700);
        for (int lv = 1; lv <= 3; ++lv)
            for (int i = 0; i < per / 3 + (lv == 1 ? per % 3 : 0); ++i) {
                MemberRec r;
                r.x1 = 0.91f * static_cast<float>(i % 50) + 0.455f;
                r.y1 = 0.91f * static_cast<float>(i / 50) + 0.455f;
                r.x2 = r.x1 + 1.82f;
                r.y2 = r.y1 + (k == kind::kFlor ? 0.91f : 0.0f);
                r.p1 = 1;
                r.p2 = 2.8f;
                MemberSet(k, lv, i + 1, r);
            }
    }
}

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
