// The batch beam design over every beam level of a three-storey house
// (168 beams of 120 x 240 and 32 cantilevers per level, the load work
// files from the vertical run) and of a plan ten times that size, without
// the dialog: both passes, the same-beam unification, the orthogonal-beam
// check and the section store, with the minimum search on.
//
// ZEL_GIRD_DUMP=<folder> writes every row of the batch and the section of
// every beam after it (gird_<copies>.txt), to compare the results of a
// change that must not change them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/vqerror.h"
#include "house_fixture.h"
#include "members/gird_design.h"
#include "members/vqbeam.h"

namespace zel {
namespace {

bool HouseWithSections(int copies) {
    PlatformServices s;
    s.messages = std::make_shared<ScriptedMessages>();
    s.settings = std::make_shared<MemorySettings>();
    s.timers = std::make_shared<ScriptedTimers>();
    Platform::Install(s);
    MaterialDatabaseReset();
    if (!MaterialDatabaseLoad(std::string(ZEL_SOURCE_DIR) + "/database/sample.vdb")) return false;
    VQdezeDado* doc = bench::BuildHouse(copies);
    constexpr int n = 8;
    constexpr float step = 1.82f, out = 0.91f;
    const float width = step * (n - 1) + 2.0f;
    for (int lv = 2; lv <= 4; ++lv) {
        EachUsedMember(kind::kGird, lv, [&](int32_t i, const MemberRec& m) {
            MemberRec b = m;
            b.p1 = 1;
            b.p2 = 120;
            b.p3 = 240;
            MemberSet(kind::kGird, lv, i, b);
        });
        int32_t c = 1;
        for (int copy = 0; copy < copies; ++copy) {
            const float ox = 1.0f + width * (copy % 5), oy = 1.0f + width * (copy / 5);
            const float lo = 0, hi = step * (n - 1);
            for (int i = 0; i < n; ++i) {
                const float t = step * i;
                const MemberRec cs[4] = {
                    bench::R(ox + t, oy + lo, ox + t, oy + lo - out, 1, 120, 180),
                    bench::R(ox + t, oy + hi, ox + t, oy + hi + out, 1, 120, 180),
                    bench::R(ox + lo, oy + t, ox + lo - out, oy + t, 1, 120, 180),
                    bench::R(ox + hi, oy + t, ox + hi + out, oy + t, 1, 120, 180)};
                for (const MemberRec& r : cs) MemberSet(kind::kCgrd, lv, c++, r);
            }
        }
    }
    MemberSort(0, 0);
    ErrCollectorResetForTest();
    ErrJobStart();
    const bool traced = doc->CalcPnn(0) == 1;
    ErrJobEnd();
    return traced;
}

void BM_GirdAllCalc(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    if (!HouseWithSections(copies)) {
        state.SkipWithError("the vertical run failed");
        return;
    }
    VQdezeDado* doc = Document();
    GirdDesignEnv env;
    env.project = doc;
    env.beam = doc->VQGird();
    env.colm = doc->VQColm();
    env.bendWall = doc->BendWall();
    int32_t rows = 0;
    bool dumped = false;
    for (auto _ : state) {
        ErrCollectorResetForTest();
        GirdDesign d(env);
        d.selectedStorey = 3;
        d.Load();
        d.loaded = true;
        d.chkMin = true;
        d.AllCalc(0);
        rows = 0;
        for (int16_t lv = 2; lv <= 4; ++lv) rows += d.GirdRowsUsed(lv) + d.CantiRowsUsed(lv);
        const char* dir = std::getenv("ZEL_GIRD_DUMP");
        if (!dir || dumped) continue;
        dumped = true;
        std::ofstream o(std::string(dir) + "/gird_" + std::to_string(copies) + ".txt");
        if (VQError* e = ErrCollector()) o << e->GetErrMsg(1) << "\n";
        char line[256];
        auto row = [&](const char* what, int16_t lv, int32_t r, const GirdResultRow& g) {
            std::snprintf(line, sizeof line, "%s %d %d n%d s%d B%.9g D%.9g minD%.9g r%.9g j%.9g d%.9g\n",
                          what, lv, r, g.number, g.species, g.B, g.D, g.minD, g.ratio, g.judge,
                          g.delta);
            o << line;
        };
        for (int16_t lv = 2; lv <= 4; ++lv) {
            for (int32_t r = 1; r <= d.GirdRowsUsed(lv); ++r) row("G", lv, r, d.GirdRow(lv, r));
            for (int32_t r = 1; r <= d.CantiRowsUsed(lv); ++r) row("C", lv, r, d.CantiRow(lv, r));
            for (int k : {kind::kGird, kind::kCgrd})
                EachUsedMember(k, lv, [&](int32_t i, const MemberRec& m) {
                    std::snprintf(line, sizeof line, "M %d %d %d %.9g %.9g %.9g\n", k, lv, i, m.p1,
                                  m.p2, m.p3);
                    o << line;
                });
        }
    }
    state.counters["beams/level"] = MemberCount(kind::kGird, 2);
    state.counters["cantilevers/level"] = MemberCount(kind::kCgrd, 2);
    state.counters["rows"] = rows;
    ErrCollectorResetForTest();
}
BENCHMARK(BM_GirdAllCalc)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zel
