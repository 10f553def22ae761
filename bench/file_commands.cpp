// The backup point of every command and opening a project into the editor,
// on a three-storey project of 20,000 members.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "common/apptype.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/pending_model.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {
namespace {

std::string Folder() { return "/tmp/zel_bench_filecmd_" + std::to_string(::getpid()); }

// 5,000 columns, beams, walls and floor panels over three storeys.
void BuildProject() {
    PlatformServices s;
    s.messages = std::make_shared<ScriptedMessages>();
    s.settings = std::make_shared<MemorySettings>();
    s.timers = std::make_shared<ScriptedTimers>();
    Platform::Install(s);
    ModelStateReset();
    MemberKindNameSet();
    ModelInit(-1);
    CurrentAppType = kAppVqwood;
    gModel.StoreyCount = 3;
    gModel.ModuleLength = 0.91f;
    pending::Links() = {};
    pending::Links().fileVersion = "1.0";
    auto doc = std::make_unique<VQdezeDado>();
    doc->SetAllClass();
    doc->Gene()->StructureReSet("専用住宅,3,0,0.91,0.4");
    doc->Gene()->FlorHeightReSet("0.4,2.9,2.8,2.7");
    doc->Gene()->Project("ベンチ邸");
    DocumentSet(std::move(doc));
    for (int k : {kind::kColm, kind::kGird, kind::kWall, kind::kFlor}) {
        MemberArrayRedim(k, 1700);
        for (int lv = 1; lv <= 3; ++lv)
            for (int i = 0; i < 5000 / 3 + (lv == 1 ? 5000 % 3 : 0); ++i) {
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
