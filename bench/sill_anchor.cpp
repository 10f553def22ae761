// The sill and anchor-bolt chapter on a plan of n x n axes: sills along
// every grid segment of the first storey, a column at every crossing (every
// third one pulled by 12 kN) and a bearing wall on every segment, so that
// every axis is a wall line. The chapter counts the bolts of each line over
// its sills and the columns on them: the time must not grow with the square
// of the plan's members. Compare the per-member times of the sizes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/apptype.h"
#include "document/vqdezedado.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "platform/platform.h"
#include "platform/print_output.h"
#include "print/vq_print.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"
#include "report/sill_anchor.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"

namespace zel {
namespace {

struct Links : WallCalcLinks {
    int16_t BendDataCheck() override { return 1; }
};

struct Plan {
    Links links;
    int32_t members = 0;

    explicit Plan(int axes) {
        CurrentAppType = 4;
        ModelStateReset();
        ModelInit(-1);
        gModel.StoreyCount = gModel.TopStorey = 1;
        gModel.FirstWoodStorey = 1;
        gModel.StoreyHeights = {0.4f, 2.9f, 0, 0, 0};
        auto doc = std::make_unique<VQdezeDado>();
        doc->SetAllClass();
        doc->Gene()->Kaisuu(1);
        doc->FojyoCalc(3, 0);
        doc->FojyoCalc(4, 0);
        VQEJiku& j = *doc->VIVozorud();
        j.BraceListSet(0, "筋かい45片,2,3,1,0,");
        j.Links(&links);
        const int segments = 2 * axes * (axes - 1);
        MemberArrayRedim(kind::kEwall, segments);
        MemberArrayRedim(kind::kGird, segments);
        MemberArrayRedim(kind::kColm, axes * axes);
        ColmVtTable.Reset(axes * axes, 1, 1);
        const float m = 0.91f, o = 0.91f;
        int32_t w = 1, c = 1;
        for (int a = 0; a < axes; ++a)
            for (int b = 0; b < axes; ++b) {
                const float x = o + m * a, y = o + m * b;
                MemberRec col;
                col.x1 = x;
                col.y1 = y;
                if (c % 3 == 0) ColmVtTable.Set(c, 1, 1, 12000);
                MemberSet(kind::kColm, 1, c++, col);
                for (int dir = 0; dir < 2 && b + 1 < axes; ++dir) {
                    MemberRec seg;
                    seg.x1 = dir == 0 ? x : y;
                    seg.y1 = dir == 0 ? y : x;
                    seg.x2 = dir == 0 ? x : y + m;
                    seg.y2 = dir == 0 ? y + m : x;
                    MemberSet(kind::kGird, 1, w, seg);
                    seg.p1 = 1;
                    MemberSet(kind::kEwall, 1, w++, seg);
                }
            }
        MemberRec floor;
        floor.x1 = floor.y1 = o;
        floor.x2 = floor.y2 = o + m * (axes - 1);
        MemberSet(kind::kEyuka, 1, 1, floor);
        MemberSort(0, 0);
        members = 2 * segments + axes * axes;
        DocumentSet(std::move(doc));
        Document()->VIVozorud()->Calc(4, 0, 1);
    }
    ~Plan() { DocumentSet(nullptr); }
};

void BM_SillAnchorChapter(benchmark::State& state) {
    static const std::shared_ptr<ScriptedPrintOutput> out = [] {
        PlatformServices s;
        auto o = std::make_shared<ScriptedPrintOutput>();
        o->printers = {{"TestPrinter", PaperInfo{210, 297, 4, 4, 4, 4}}};
        s.printOutput = o;
        Platform::Install(s);
        return o;
    }();
    Plan plan(static_cast<int>(state.range(0)));
    if (Document()->VIVozorud()->EWallLineCount() == 0) state.SkipWithError("no wall lines");
    for (auto _ : state) {
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        const int16_t pages = SillChapterPrint(0);
        if (pages == 0) state.SkipWithError("the chapter printed nothing");
        ReportPrintEngine().EndDoc();
        out->delivered.clear();
        state.counters["pages"] = pages;
    }
    state.counters["members"] = plan.members;
    state.SetComplexityN(plan.members);
    ReportPrintEngineSet(nullptr);
}
BENCHMARK(BM_SillAnchorChapter)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace zel
