// Printing a beam allowable-load table file of 256 KB to 1 MB of short lines
// (a full page every hundred lines or so, no form feeds): the time must grow
// with the size of the file, not with its square. Compare the per-byte times
// of the sizes, or the complexity line of the run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/encoding.h"
#include "platform/platform.h"
#include "platform/print_output.h"
#include "print/vq_print.h"
#include "report/beam_table_print.h"
#include "report/open_print_job.h"
#include "bench_folder.h"

namespace {

std::string TableFile(int64_t bytes) {
    const std::string path = zel::bench::BenchFile("table-" + std::to_string(bytes) + ".vqg");
    std::string text = "梁の許容荷重表    ( ﾓｼﾞｭｰﾙ  0.910   梁巾 = 105 )\r\n";
    const std::string row = " 0.910      9,876     5,432     1,234";
    while (static_cast<int64_t>(text.size()) < bytes) text += row + "\r\n";
    const std::string cp932 = zel::Utf8ToCp932(text).text;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(cp932.data(), 1, cp932.size(), f);
    std::fclose(f);
    return path;
}

void BM_PrintBeamTable(benchmark::State& state) {
    static const std::shared_ptr<zel::ScriptedPrintOutput> out = [] {
        zel::PlatformServices s;
        auto o = std::make_shared<zel::ScriptedPrintOutput>();
        o->printers = {{"TestPrinter", zel::PaperInfo{210, 297, 4, 4, 4, 4}}};
        s.printOutput = o;
        zel::Platform::Install(s);
        return o;
    }();
    const std::string path = TableFile(state.range(0));
    for (auto _ : state) {
        zel::ReportPrintEngineSet(std::make_unique<zel::VqPrint>());
        int16_t start = -1;
        intptr_t window = 0;
        std::string file = path;
        const int16_t pages = zel::PrintBeamLoadTable(start, window, file, "");
        if (pages == 0) state.SkipWithError("the table printed nothing");
        zel::ReportPrintEngine().EndDoc();
        out->delivered.clear();
        state.counters["pages"] = pages;
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
    std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_PrintBeamTable)
    ->Arg(256 << 10)
    ->Arg(512 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
