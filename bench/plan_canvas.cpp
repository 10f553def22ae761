// Redraw of one level of a large plan (5,000 members on the shown level:
// 600 columns, 2,000 beams, 1,000 walls, 800 bearing walls, 400 floor
// panels, 200 seismic floors; columns of the storey below), with beams as
// the current kind, into the recording canvas (the core alone) and into the
// main window's canvas widget (core and Qt painting); and one frame of
// moving figures: the cross-hair and a rubber band over the kept picture,
// repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/forms/plan_canvas_widget.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "qt_app.h"
#include "bench_folder.h"

namespace {

using namespace zel;

constexpr float kModule = 0.91f;
constexpr int kNx = 30, kNy = 20;  // column grid: 30 x 20 = 600 columns

MemberRec Rec(float x1, float y1, float x2 = 0, float y2 = 0, float p1 = 0) {
    MemberRec r;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.p1 = p1;
    return r;
}

float X(float i) { return 1.82f + i * kModule; }

// The model: the same plan on level 2 and its columns on level 1.
void BuildModel() {
    ModelStateReset();
    MemberKindNameSet();
    gModel.StoreyCount = 2;
    gModel.TopStorey = 2;
    gModel.ModuleLength = kModule;
    for (int k : {1, 2, 4, 6, 17, 20}) MemberArrayRedim(k, 2100);
    int c = 0;
    for (int j = 0; j < kNy; ++j)
        for (int i = 0; i < kNx; ++i) {
            ++c;
            MemberSet(1, 1, c, Rec(X(2 * i), X(2 * j)));
            MemberSet(1, 2, c, Rec(X(2 * i), X(2 * j)));
        }
    // 2,000 beams: every grid line between columns (29 x 20 + 30 x 19 =
    // 1,150) and 850 half-way lines.
    int b = 0;
    for (int j = 0; j < kNy; ++j)
        for (int i = 0; i + 1 < kNx; ++i)
            MemberSet(2, 2, ++b, Rec(X(2 * i), X(2 * j), X(2 * i + 2), X(2 * j), 1));
    for (int i = 0; i < kNx; ++i)
        for (int j = 0; j + 1 < kNy; ++j)
            MemberSet(2, 2, ++b, Rec(X(2 * i), X(2 * j), X(2 * i), X(2 * j + 2), 1));
    for (int n = 0; b < 2000; ++n)
        MemberSet(2, 2, ++b,
                  Rec(X(2 * (n % 29) + 1), X(2 * (n / 29 % 19)), X(2 * (n % 29) + 1),
                      X(2 * (n / 29 % 19) + 2), 1));
    // 1,000 walls and 800 bearing walls along the grid lines.
    for (int n = 0; n < 1000; ++n) {
        const int i = n % 29, j = n / 29 % 20;
        MemberSet(6, 2, n + 1, Rec(X(2 * i), X(2 * j), X(2 * i + 2), X(2 * j), 1));
    }
    for (int n = 0; n < 800; ++n) {
        const int i = n % 30, j = n / 30 % 19;
        MemberSet(4, 2, n + 1, Rec(X(2 * i), X(2 * j), X(2 * i), X(2 * j + 2), 1));
    }
    // 400 floor panels of 2 x 2 modules and 200 seismic floors.
    int f = 0;
    for (int j = 0; j + 1 < kNy && f < 400; ++j)
        for (int i = 0; i + 1 < kNx && f < 400; ++i)
            MemberSet(20, 2, ++f, Rec(X(2 * i), X(2 * j), X(2 * i + 2), X(2 * j + 2), 1));
    for (int s = 0; s < 200; ++s) {
        const int i = s % 29, j = s / 29;
        MemberSet(17, 2, s + 1, Rec(X(2 * i), X(2 * j), X(2 * i + 2), X(2 * j + 2), 1));
    }
}

struct Scene {
    std::unique_ptr<CadIn> window;
    std::unique_ptr<PlanCanvasWidget> canvas;

    explicit Scene(bool qt, int16_t current = kind::kGird) {
        if (qt) EnsureQtApp();
        window = std::make_unique<CadIn>();
        window->FormLoad(ScreenInfo{}, CadInStart{bench::BenchSubFolder("backup"), nullptr});
        BuildModel();
        if (qt) {
            canvas = std::make_unique<PlanCanvasWidget>();
            canvas->resize(1400, 900);
            canvas->show();
            QCoreApplication::processEvents();
            window->CanvasAttach(canvas.get(), nullptr, nullptr, nullptr);
        }
        window->EditingEnabled(-1);
        window->CanvasEnabledSet(-1);
        window->Member(current);
        window->KaiChange(2);
        window->Member(current);
        // The whole plan in view.
        window->ZoomToWindow(X(0) - 0.5f, X(0) - 0.5f, X(2 * kNx), X(2 * kNy));
    }
    ~Scene() { window->CanvasAttach(nullptr, nullptr, nullptr, nullptr); }
};

void BM_RedrawLevelRecording(benchmark::State& state) {
    Scene scene(false, static_cast<int16_t>(state.range(0)));
    scene.window->DrawSanFlor(2);  // the panels' support lines are found once
    for (auto _ : state) {
        scene.window->DrawSanFlor(2);
        benchmark::DoNotOptimize(scene.window->Canvas().Overlay().size());
    }
    state.counters["items"] =
        static_cast<double>(dynamic_cast<RecordingCanvas&>(scene.window->Canvas()).items.size());
}
// The current kind: beams; floor panels (fills, support lines, overlaps).
BENCHMARK(BM_RedrawLevelRecording)
    ->Arg(kind::kGird)
    ->Arg(kind::kFlor)
    ->Unit(benchmark::kMillisecond);

void BM_RedrawLevelQt(benchmark::State& state) {
    Scene scene(true, static_cast<int16_t>(state.range(0)));
    scene.window->DrawSanFlor(2);
    for (auto _ : state) {
        scene.window->DrawSanFlor(2);
        benchmark::DoNotOptimize(scene.canvas->Picture().constBits());
    }
}
BENCHMARK(BM_RedrawLevelQt)->Arg(kind::kGird)->Arg(kind::kFlor)->Unit(benchmark::kMillisecond);

void BM_OverlayFrame(benchmark::State& state) {
    Scene scene(true);
    scene.window->DrawSanFlor(2);
    scene.canvas->repaint();
    CadIn& w = *scene.window;
    PlanCanvas& c = w.Canvas();
    float x = 5, y = 5;
    float bx = x, by = y;
    c.DrawModeSet(PenMode::kXorPen);
    c.ForeColor(kColourBlue);
    c.Box(3, 3, bx, by);
    for (auto _ : state) {
        x = x > 40 ? 5 : x + 0.05f;
        y = y > 30 ? 5 : y + 0.03f;
        w.CrossCursorDraw(x, y);
        c.Box(3, 3, bx, by);  // the old band away, the new one in
        bx = x;
        by = y;
        c.Box(3, 3, bx, by);
        scene.canvas->repaint();
    }
    c.DrawModeSet(PenMode::kCopyPen);
}
BENCHMARK(BM_OverlayFrame)->Unit(benchmark::kMillisecond);

}  // namespace
