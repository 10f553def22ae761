// Placement of all loads of one level (case G): 1,000 floor panels and
// 2,000 walls on a grid of beams and columns, then the transfer of every
// reaction down to the columns.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "loads/area_place.h"
#include "loads/line_loads.h"
#include "loads/point_loads.h"
#include "loads/work_files.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "platform/platform.h"
#include "bench_folder.h"

namespace zel {
namespace {

// 25 x 20 grid points give 500 columns and 24 * 20 + 25 * 19 = 955 beams.
constexpr int nx = 25, ny = 20;
constexpr float step = 1.82f;

// The loads stay in these lists and are not stored as members; each pass hands them to the
// placement functions one by one.
std::vector<MemberRec> gPanels, gWalls;

MemberRec R(float x1, float y1, float x2, float y2, float p2 = 0) {
    MemberRec m;
    m.x1 = x1;
    m.y1 = y1;
    m.x2 = x2;
    m.y2 = y2;
    m.p1 = 1;
    m.p2 = p2;
    m.p3 = p2;
    return m;
}

// Stores columns on level 1 and beams on level 2, then derives the panels from the grid cells and
// the walls from the beams, so the loads lie on the framing.
void BuildModel() {
    ModelStateReset();
    ModelInit(-1);
    gModel.StoreyCount = 2;
    gModel.TopStorey = 2;
    int32_t c = 1, g = 1;
    std::vector<MemberRec> beams;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const float x = 1.0f + step * i, y = 1.0f + step * j;
            MemberSet(kind::kColm, 1, c++, R(x, y, 0, 0));
            if (i + 1 < nx) beams.push_back(R(x, y, x + step, y));
            if (j + 1 < ny) beams.push_back(R(x, y, x, y + step));
        }
    for (const MemberRec& b : beams) MemberSet(kind::kGird, 2, g++, b);
    MemberSort(kind::kGird, 0);
    // The 24 * 19 = 456 cells could give 1,368 strips, so all three loops test the limit: 333 full
    // cells and one strip of the next make 1,000.
    gPanels.clear();
    for (int i = 0; i + 1 < nx && gPanels.size() < 1000; ++i)
        for (int j = 0; j + 1 < ny && gPanels.size() < 1000; ++j) {
            const float x = 1.0f + step * i, y = 1.0f + step * j;
            for (int k = 0; k < 3 && gPanels.size() < 1000; ++k)
                gPanels.push_back(R(x, y + step * k / 3, x + step, y + step * (k + 1) / 3));
        }
    gWalls.clear();
    // k runs through the beams repeatedly. The first 955 walls cover the first half of each beam
    // and the next 955 the second half; the last 90 repeat the second halves of the first 90
    // beams.
    for (size_t k = 0; gWalls.size() < 2000; ++k) {
        const MemberRec& b = beams[k % beams.size()];
        const float mx = (b.x1 + b.x2) / 2, my = (b.y1 + b.y2) / 2;
        gWalls.push_back(k < beams.size() ? R(b.x1, b.y1, mx, my, 2.7f)
                                          : R(mx, my, b.x2, b.y2, 2.7f));
    }
}

// A timed pass opens the work files, places panels and then walls, transfers the reactions and
// closes the files, so file handling is part of the time.
void BM_PlaceOneLevel(benchmark::State& state) {
    BuildModel();
    Platform::Reset();
    const std::string dir = bench::BenchFolder();
    for (auto _ : state) {
        LoadWorkFilesOpen(dir + "/zel_bench_NQL.101", dir + "/zel_bench_NPL.101");
        for (const MemberRec& p : gPanels) AreaLoadPlace(p, 2, kind::kFlor, 600);
        int32_t n = 1;
        for (const MemberRec& w : gWalls) LineLoadPlace(w, 1, kind::kWall, n++, 600, 0);
        // The count is taken before the transfer because it is the upper end of the range passed
        // to it; the "records" counter therefore shows the placement alone.
        const int32_t placed = gLoadWork.breakdownCount;
        LoadTransferIterate(2, 1, placed);
        state.counters["records"] = placed;
        state.counters["columnRecords"] = gLoadWork.columnCount;
        LoadWorkFilesClose();
    }
}
BENCHMARK(BM_PlaceOneLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
