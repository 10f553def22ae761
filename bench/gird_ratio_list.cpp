// The beam ratio list over every beam of the three-storey house of
// house_fixture.h and of the same plan repeated six times: the time per
// beam must stay flat as the plan grows (compare "us_per_beam").
#include <benchmark/benchmark.h>

#include <memory>

#include "common/vqerror.h"
#include "house_fixture.h"
#include "members/vqbeam.h"
#include "platform/print_output.h"
#include "print/chapter_job.h"

namespace zel {
namespace {

// Everything that prepares the run happens once before the timed loop: beams get a section, the
// vertical calculation runs, and the two global print hooks are pointed at locals of this
// function. A timed pass then covers one whole print job, from a new engine to EndDoc.
void BM_GirdRatioList(benchmark::State& state) {
    VQdezeDado* doc = bench::BuildHouse(static_cast<int>(state.range(0)));
    int32_t beams = 0;
    for (int16_t lv = 2; lv <= 4; ++lv)
        EachUsedMember(kind::kGird, lv, [&](int32_t n, const MemberRec& m) {
            // BuildHouse leaves p1 to p3 of its beams at zero and the callback gets a const
            // record, so a copy is filled in and stored under the same number.
            MemberRec g = m;
            g.p1 = 1;
            g.p2 = 120;
            g.p3 = 240;
            MemberSet(kind::kGird, lv, n, g);
            ++beams;
        });
    ErrJobStart();
    doc->CalcPnn(0);
    ErrCollectorResetForTest();
    auto out = std::make_shared<ScriptedPrintOutput>();
    out->printers = {{"TestPrinter", PaperInfo{210, 297, 4, 4, 4, 4}}};
    PlatformServices s;
    s.messages = std::make_shared<ScriptedMessages>();
    s.settings = std::make_shared<MemorySettings>();
    s.printOutput = out;
    Platform::Install(s);
    std::unique_ptr<VqPrint> engine;
    // The lambda captures `engine` by reference and reads it when called, so it reaches the engine
    // of the current pass although that is still null here.
    ChapterJobOpen = [&](int16_t, intptr_t, const std::string& title) {
        std::string name = title, printer;
        int32_t first = 1;
        PrintMode mode = kPrintPreview;
        const int16_t code = engine->VqPrintStart(0, name, "", 9, mode, first, printer);
        float l = 20, t = 15, r = 10, b = 12;  // as the report's job opener sets them
        engine->SetMargin(l, t, r, b);
        return code;
    };
    ChapterEngine = [&]() -> VqPrint& { return *engine; };
    VQBeam& beam = *doc->VQGird();
    beam.start();
    int16_t pages = 0;
    for (auto _ : state) {
        // The engine must exist before PrintStressList, since both hooks dereference it.
        engine = std::make_unique<VqPrint>();
        ErrJobStart();
        int16_t start = -1;
        pages = beam.PrintStressList(start, 0, "");
        engine->EndDoc();
        out->delivered.clear();
        ErrCollectorResetForTest();
    }
    // Both hooks refer to locals of this function and must be emptied before it returns.
    ChapterJobOpen = {};
    ChapterEngine = {};
    state.counters["beams"] = beams;
    state.counters["pages"] = pages;
    // The inverted rate is elapsed time divided by beams times iterations, in seconds: 500 beams
    // in 5 ms per pass give 1e-05, which is 10 us.
    state.counters["us_per_beam"] = benchmark::Counter(
        static_cast<double>(beams), benchmark::Counter::kIsIterationInvariantRate |
                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_GirdRatioList)->Arg(1)->Arg(6)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
