// The framing elevations of every frame line of the three-storey house of
// house_fixture.h, of ten such houses side by side and of a hundred, drawn
// to a sink that only counts what it receives, as a chapter draws them (with
// the member grid open over all its lines): ten times the plan must take at
// most fifteen times as long.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cad/jiku_frame.h"
#include "model/axis_table.h"
#include "model/member_index.h"
#include "house_fixture.h"

namespace zel {
namespace {

struct CountingSink : ElevationSink {
    float size = 9;
    int64_t lines = 0, texts = 0;
    void Origin(float, float) override {}
    void Pen(int16_t) override {}
    float FontSize() const override { return size; }
    void FontSize(float points) override { size = points; }
    void Line(float, float, float, float) override { ++lines; }
    void Text(const std::string&, float, float, float, float, int16_t) override { ++texts; }
    void BoxText(const std::string&, float, float, float, float, int16_t) override { ++texts; }
};

void BM_JikuFrameAllLines(benchmark::State& state) {
    bench::BuildHouse(static_cast<int>(state.range(0)));
    gModel.ModuleLength = 0.91f;
    JikuModuleSet(1);
    const std::vector<std::string> lines = JikuLineSplit(GridLineList());
    JikuFrame frame;
    frame.options.braceName = [](int16_t) { return std::string("筋かい"); };
    CountingSink sink;
    for (auto _ : state) {
        const MemberIndexScope index;
        sink.lines = sink.texts = 0;
        for (const std::string& line : lines)
            frame.JikuFrameDraw(sink, line, 0, 0, 20.0f, 0, 100.0f, true, true);
    }
    state.counters["frame_lines"] = static_cast<double>(lines.size());
    state.counters["drawn_lines"] = static_cast<double>(sink.lines);
}
BENCHMARK(BM_JikuFrameAllLines)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
