// The whole calculation as the calculation menu runs it (member data
// check, sort, the axial-force and hardware chain) on the house the
// end-to-end walk completes and on the three-storey sample, opened from
// their project files. Wall time and the process's CPU time; the difference
// is time off the CPU (the work files).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/app_folders.h"
#include "common/vqerror.h"
#include "document/load_context.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "loads/input_checks.h"
#include "materials/vqdatabase.h"
#include "model/extents.h"
#include "model/model_store.h"
#include "platform/platform.h"

namespace zel {
namespace {

const char* const kHouses[] = {"/tests/data/roundtrip/type4_2f_house.vqh",
                               "/sample/sample_3.vqh"};

void BM_WholeCalculation(benchmark::State& state) {
    PlatformServices s;
    s.messages = std::make_shared<ScriptedMessages>();
    s.settings = std::make_shared<MemorySettings>();
    s.timers = std::make_shared<ScriptedTimers>();
    Platform::Install(s);
    const std::string root = ZEL_SOURCE_DIR;
    if (!MaterialDatabaseLoad(root + "/database/sample.vdb")) {
        state.SkipWithError("sample.vdb not read");
        return;
    }
    const std::string work =
        (std::filesystem::temp_directory_path() / "zel_bench_whole_calc").string();
    std::filesystem::create_directories(work);
    WorkFolder = work;
    const std::string file = root + kHouses[state.range(0)];
    if (ProjectOpenFile(file) != -1) {
        state.SkipWithError("project not opened");
        return;
    }
    LoadContextsFromDocument(*Document());
    int16_t result = 0;
    size_t findings = 0;
    for (auto _ : state) {
        ErrCollectorResetForTest();
        ErrJobStart();
        findings = MemberDataCheck(0).size();
        MemberSort(0, 0);
        int16_t ax = 0, ay = 0;
        PlanExtentCalc(ax, ay);
        result = Document()->CalcAll(4, 0, 0);
        ErrJobEnd();
    }
    state.SetLabel(std::filesystem::path(file).filename().string());
    state.counters["result"] = result;
    state.counters["checkText"] = static_cast<double>(findings);
    ErrCollectorResetForTest();
}
BENCHMARK(BM_WholeCalculation)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace zel
