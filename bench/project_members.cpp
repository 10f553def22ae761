// Saving and opening the member part of a large house: 20,000 members.
#include "model/project_members.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "common/fileio.h"
#include "model/file_versions.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "bench_folder.h"

namespace zel {
namespace {

// 5,000 columns, beams, walls and floor panels over two storeys.
void BuildHouse() {
    ModelStateReset();
    ModelInit(-1);
    gModel.StoreyCount = 2;
    gModel.ModuleLength = 0.91f;
    // Start from default values, so nothing an earlier benchmark left in the file versions stays
    // beside the two set here.
    ReadFileVersions() = {};
    ReadFileVersions().fileVersion = "1.0";
    ReadFileVersions().dataVersionText = "2009";
    const int perLevel = 2500;
    for (int k : {kind::kColm, kind::kGird, kind::kWall, kind::kFlor}) {
        // The array is sized before the first MemberSet; perLevel is also the highest member
        // number written on either storey.
        MemberArrayRedim(k, perLevel);
        for (int lv = 1; lv <= 2; ++lv) {
            for (int i = 0; i < perLevel; ++i) {
                MemberRec r;
                // Members fill rows of 50 along x: i = 123 gives column 23 and row 2, so x1 =
                // 21.385 and y1 = 2.275.
                r.x1 = 0.91f * static_cast<float>(i % 50) + 0.455f;
                r.y1 = 0.91f * static_cast<float>(i / 50) + 0.455f;
                r.x2 = r.x1 + 1.82f;
                // Floor panels span an area 0.91 deep; the other kinds stay lines parallel to x.
                r.y2 = r.y1 + (k == kind::kFlor ? 0.91f : 0.0f);
                r.p1 = 1;
                r.p2 = 2.8f;
                r.p3 = 0.125f * static_cast<float>(i % 8);
                // Member numbers count from 1, hence i + 1.
                MemberSet(k, lv, i + 1, r);
            }
        }
    }
}

std::string TempPath() { return bench::BenchFile("members.vqh"); }

void BM_SaveMemberPart(benchmark::State& state) {
    BuildHouse();
    const std::string path = TempPath();
    for (auto _ : state) {
        std::string error;
        if (!MemberPartFileWrite(path, &error)) state.SkipWithError(error.c_str());
    }
    std::string bytes;
    // The size is read after the loop, outside the measured time, from the file the last save
    // left.
    ReadFileAll(path, bytes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveMemberPart)->Unit(benchmark::kMillisecond);

void BM_OpenMemberPart(benchmark::State& state) {
    BuildHouse();
    const std::string path = TempPath();
    // Written once, untimed; each iteration reads this same file.
    MemberPartFileWrite(path);
    for (auto _ : state) {
        // The model is initialised anew before each read, with the clock stopped so that only the
        // read is measured.
        state.PauseTiming();
        ModelInit(-1);
        state.ResumeTiming();
        if (MemberPartRead(path) != 1) state.SkipWithError("read failed");
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenMemberPart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
