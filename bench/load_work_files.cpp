// Writing and reading back load breakdown records through the record file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "common/record_file.h"
#include "loads/work_files.h"
#include "bench_folder.h"

namespace zel {
namespace {

constexpr int32_t kRecords = 100000;

// Each pass creates the file, writes all records in ascending order and reads them back through
// the same open handle, so encoding, decoding, opening and closing are all timed.
void BM_BreakdownWriteAndReadBack(benchmark::State& state) {
    const std::string path =
        bench::BenchFile("NQL.101");
    for (auto _ : state) {
        RecordFile f;
        f.Open(path, kBreakdownRecordLength, RecordFile::Mode::kCreate);
        char buf[kBreakdownRecordLength];
        LoadBreakdownRecord r;
        r.Ltype = 20;
        r.we = 2000;
        r.wi = 1.0f;
        // Record numbers start at 1, in the writing loop and the reading loop alike.
        for (int32_t n = 1; n <= kRecords; ++n) {
            r.i = SupportPoint{0.91f * n, 1.0f, 1, static_cast<int16_t>(n)};
            r.Qa = n;
            EncodeRecord(r, buf);
            f.Put(n, buf);
        }
        // If each Qa comes back as written, the sum is 100,000 * 100,001 / 2 = 5,000,050,000,
        // which needs more than 32 bits.
        int64_t sum = 0;
        for (int32_t n = 1; n <= kRecords; ++n) {
            f.Get(n, buf);
            sum += DecodeBreakdown(buf).Qa;
        }
        f.Close();
        benchmark::DoNotOptimize(sum);
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_BreakdownWriteAndReadBack)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
