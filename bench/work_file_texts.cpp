// The breakdown texts of the axial-force runs (NL.10x of every vertical
// case, VL.10x of every horizontal one) written again from the work files
// of one whole calculation of a shipped sample, its plan copied side by
// side (arguments: sample, copies). Compare a build of the tree before a
// change with one after: the texts are the same bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/app_folders.h"
#include "common/vqerror.h"
#include "document/chain_files.h"
#include "document/load_context.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "loads/input_checks.h"
#include "loads/work_files.h"
#include "materials/vqdatabase.h"
#include "model/extents.h"
#include "model/model_store.h"
#include "plan_copies.h"
#include "bench_platform.h"
#include "platform/platform.h"
#include "bench_folder.h"

namespace zel {
namespace {

// Calculates a sample project once, untimed, and then times only the rewriting of its breakdown
// texts from the work files that calculation left. The cases to rewrite are found by probing the
// work folder for their input files, so the folder must be set and emptied before the calculation
// and kept until the text sizes have been read. The probe takes an error code, so a file that
// cannot be examined counts as absent instead of throwing.
bool Exists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(WorkFilePath(name), ec);
}

void BM_WorkFileTexts(benchmark::State& state) {
    if (!bench::BenchPlatformInstall(state)) return;
    const std::string root = ZEL_SOURCE_DIR;
    const std::string work =
        bench::BenchFile("work");
    // Files left by an earlier run, perhaps of another sample or number of copies, would otherwise
    // be taken for cases of this one.
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    WorkFolder = work;
    const std::string file = root + "/sample/sample_" + std::to_string(state.range(0)) + ".vqh";
    // -1 is the value for an opened project here; anything else ends the benchmark.
    if (ProjectOpenFile(file) != -1) {
        state.SkipWithError("project not opened");
        return;
    }
    bench::CopySideBySide(static_cast<int>(state.range(1)));
    LoadContextsFromDocument(*Document());
    ErrCollectorResetForTest();
    ErrJobStart();
    MemberDataCheck(0);
    MemberSort(0, 0);
    int16_t ax = 0, ay = 0;
    PlanExtentCalc(ax, ay);
    Document()->CalcAll(4, 0, 0);
    ErrJobEnd();
    // A case counts only when both its column file and its breakdown file exist. Numbers may have
    // gaps: files for cases 1 and 3 alone give {1, 3}.
    std::vector<int16_t> vertical, horizontal;
    for (int16_t c = 0; c <= 9; ++c)
        if (Exists(WorkFileName(kVerticalColumnName, c)) &&
            Exists(WorkFileName(kVerticalBreakdownName, c)))
            vertical.push_back(c);
    for (int16_t k = 0; k <= 9; ++k)
        if (Exists(WorkFileName(kHorizontalColumnName, k)) &&
            Exists(WorkFileName(kHorizontalBreakdownName, k)))
            horizontal.push_back(k);
    // Both lists are needed, since each timed pass writes vertical and horizontal texts.
    if (vertical.empty() || horizontal.empty()) {
        state.SkipWithError("the calculation left no breakdown work files");
        return;
    }
    const VQdezeDado::StoreyWeights weights{};
    double bytes = 0;
    for (auto _ : state) {
        // The reset and the job's start and end are repeated in every pass and are part of the
        // measured time.
        ErrCollectorResetForTest();
        ErrJobStart();
        for (int16_t c : vertical) Document()->Nuprint(weights, 0, c);
        for (int16_t k : horizontal) Document()->Vuprint(k);
        ErrJobEnd();
    }
    // Sizes are read once after the loop, so the byte count is that of one set of texts, however
    // many passes ran.
    std::error_code ec;
    for (int16_t c : vertical)
        bytes += static_cast<double>(
            std::filesystem::file_size(WorkFilePath(WorkFileName(kVerticalTextName, c)), ec));
    for (int16_t k : horizontal)
        bytes += static_cast<double>(
            std::filesystem::file_size(WorkFilePath(WorkFileName(kHorizontalTextName, k)), ec));
    state.counters["files"] = static_cast<double>(vertical.size() + horizontal.size());
    state.counters["bytes"] = bytes;
    ErrCollectorResetForTest();
    std::filesystem::remove_all(work);
}
BENCHMARK(BM_WorkFileTexts)
    ->ArgNames({"sample", "copies"})
    ->Args({3, 1})
    ->Args({3, 10})
    ->Args({2, 10})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
