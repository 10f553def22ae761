// One mouse move in input mode on a level of 5,000 members (600 columns,
// 2,000 beams, 1,400 walls, 1,000 bearing walls) while a beam is being
// drawn: cross-hair, 45-degree fit, rubber band and status panels, plus the
// snap of the cursor (member points of the level and the level below, grid,
// axis fractions, and the cross snap with its member search). Into the
// recording canvas (the core alone) and into the canvas widget with its
// repaint (core and Qt).
#include <benchmark/benchmark.h>

#include <memory>

#include "editor/cadin.h"
#include "editor/forms/plan_canvas_widget.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "plan_grid.h"
#include "qt_app.h"
#include "bench_folder.h"

namespace {

using namespace zel;

using namespace zel::benchgrid;

void BuildLevel() {
    ResetPlan(2);
    int n = 0;
    for (int j = 0; j < kNy; ++j)
        for (int i = 0; i < kNx; ++i) {
            ++n;
            MemberSet(1, 1, n, Rec(X(2 * i), X(2 * j)));
            MemberSet(1, 2, n, Rec(X(2 * i), X(2 * j)));
        }
    int b = 0;
    for (int j = 0; j < kNy; ++j)
        for (int i = 0; i + 1 < kNx; ++i)
            MemberSet(2, 2, ++b, Rec(X(2 * i), X(2 * j), X(2 * i + 2), X(2 * j)));
    for (int i = 0; i < kNx; ++i)
        for (int j = 0; j + 1 < kNy; ++j)
            MemberSet(2, 2, ++b, Rec(X(2 * i), X(2 * j), X(2 * i), X(2 * j + 2)));
    for (int m = 0; b < 2000; ++m)
        MemberSet(2, 2, ++b,
                  Rec(X(2 * (m % 29) + 1), X(2 * (m / 29 % 19)), X(2 * (m % 29) + 1),
                      X(2 * (m / 29 % 19) + 2)));
    for (int m = 0; m < 1400; ++m) {
        const int i = m % 29, j = m / 29 % 20;
        MemberSet(6, 2, m + 1, Rec(X(2 * i), X(2 * j), X(2 * i + 2), X(2 * j)));
    }
    for (int m = 0; m < 1000; ++m) {
        const int i = m % 30, j = m / 30 % 19;
        MemberSet(4, 2, m + 1, Rec(X(2 * i), X(2 * j), X(2 * i), X(2 * j + 2)));
    }
}

struct Scene {
    std::unique_ptr<CadIn> window;
    std::unique_ptr<PlanCanvasWidget> canvas;

    explicit Scene(bool qt) {
        if (qt) EnsureQtApp();
        window = std::make_unique<CadIn>();
        window->FormLoad(ScreenInfo{}, CadInStart{bench::BenchSubFolder("backup"), nullptr});
        BuildLevel();
        if (qt) {
            canvas = std::make_unique<PlanCanvasWidget>();
            canvas->resize(1400, 900);
            canvas->show();
            QCoreApplication::processEvents();
            window->CanvasAttach(canvas.get(), nullptr, nullptr, nullptr);
        }
        window->EditingEnabled(-1);
        window->CanvasEnabledSet(-1);
        window->KaiChange(2);
        window->MemberSelect(kind::kGird);
        window->ZoomToWindow(X(0) - 0.5f, X(0) - 0.5f, X(2 * kNx), X(2 * kNy));
        window->GridPitSet(2);
        // The cross-hair shows, a beam has its first point, 45 degrees and
        // the cross snap are on.
        window->ui.MenuChecked("mnuCursor", true);
        window->CrossCursorFollow();
        window->Toolbar2_ButtonClick("crosssnap");
        window->InputPointAdd(1, 0, X(20), X(10));
        window->Toolbar2_ButtonClick("deg45");
    }
    ~Scene() { window->CanvasAttach(nullptr, nullptr, nullptr, nullptr); }

    // One move of the mouse: the move handler and the snap of the cursor.
    void Move(float& x, float& y) {
        x = x > X(40) ? X(21) : x + 0.037f;
        y = y > X(30) ? X(11) : y + 0.023f;
        window->picDraw_MouseMove(0, 0, x, y);
        float sx = x, sy = y;
        window->SnapPoint(sx, sy, X(20), X(10), true);
        benchmark::DoNotOptimize(sx);
    }
};

void BM_MouseMoveCore(benchmark::State& state) {
    Scene scene(false);
    float x = X(21), y = X(11);
    for (auto _ : state) scene.Move(x, y);
}
BENCHMARK(BM_MouseMoveCore)->Unit(benchmark::kMicrosecond);

void BM_MouseMoveQt(benchmark::State& state) {
    Scene scene(true);
    scene.window->DrawSanFlor(2);
    scene.canvas->repaint();
    float x = X(21), y = X(11);
    for (auto _ : state) {
        scene.Move(x, y);
        scene.canvas->repaint();
    }
}
BENCHMARK(BM_MouseMoveQt)->Unit(benchmark::kMillisecond);

}  // namespace
