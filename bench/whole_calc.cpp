// The whole calculation as the calculation menu runs it (member data
// check, sort, the axial-force and hardware chain) on the house the
// end-to-end walk completes and on the three-storey sample, opened from
// their project files. Wall time and the process's CPU time; the difference
// is time off the CPU (the work files).
//
// BM_EveryProjectCalculated calculates every project under sample/ and
// tests/data that opens; with ZEL_WORK_DUMP=<folder> it copies the work
// files each leaves to <folder>/<project path>/, to compare the work files
// of a build before a change with those after it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/app_folders.h"
#include "common/vqerror.h"
#include "document/load_context.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "loads/input_checks.h"
#include "materials/vqdatabase.h"
#include "model/extents.h"
#include "model/model_store.h"
#include "plan_copies.h"
#include "bench_platform.h"
#include "platform/platform.h"
#include "bench_folder.h"

namespace zel {
namespace {

const char* const kHouses[] = {"/tests/data/roundtrip/type4_2f_house.vqh",
                               "/sample/sample_3.vqh"};

void BM_WholeCalculation(benchmark::State& state) {
    if (!bench::BenchPlatformInstall(state)) return;
    const std::string root = ZEL_SOURCE_DIR;
    const std::string work =
        bench::BenchFile("work");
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

// One whole calculation of the open project, as the calculation menu runs it.
int16_t CalculateOpenProject() {
    ErrCollectorResetForTest();
    ErrJobStart();
    MemberDataCheck(0);
    MemberSort(0, 0);
    int16_t ax = 0, ay = 0;
    PlanExtentCalc(ax, ay);
    const int16_t result = Document()->CalcAll(4, 0, 0);
    ErrJobEnd();
    return result;
}

void BM_EveryProjectCalculated(benchmark::State& state) {
    namespace fs = std::filesystem;
    if (!bench::BenchPlatformInstall(state)) return;
    const std::string root = ZEL_SOURCE_DIR;
    std::vector<fs::path> projects;
    for (const char* dir : {"/sample", "/tests/data"})
        for (const auto& e : fs::recursive_directory_iterator(root + dir))
            if (e.is_regular_file() && e.path().extension() == ".vqh") projects.push_back(e.path());
    std::sort(projects.begin(), projects.end());
    const char* dump = std::getenv("ZEL_WORK_DUMP");
    const std::string work = bench::BenchFile("every");
    int calculated = 0;
    for (auto _ : state) {
        calculated = 0;
        for (const fs::path& p : projects) {
            // The shipped samples also at four and sixteen times their plan.
            const bool sample = p.parent_path().filename() == "sample";
            for (int copies : {1, 4, 16}) {
                if (copies > 1 && !sample) break;
                fs::remove_all(work);
                fs::create_directories(work);
                WorkFolder = work;
                if (ProjectOpenFile(p.string()) != -1) break;
                bench::CopySideBySide(copies);
                LoadContextsFromDocument(*Document());
                CalculateOpenProject();
                ++calculated;
                if (!dump) continue;
                const fs::path to = fs::path(dump) / fs::relative(p, root) /
                                    ("x" + std::to_string(copies));
                fs::create_directories(to);
                for (const auto& f : fs::directory_iterator(work))
                    fs::copy_file(f.path(), to / f.path().filename(),
                                  fs::copy_options::overwrite_existing);
            }
        }
    }
    state.counters["projects"] = calculated;
    ErrCollectorResetForTest();
}
BENCHMARK(BM_EveryProjectCalculated)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
