// The member list rebuilt as the user switches kinds on a level with 5,000
// members of that kind: beams (four value columns) and posts (two axis
// labels per row), in the core alone and with the list widget of the main
// window showing every row.
#include "editor/member_list.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/forms/property_frame.h"
#include "model/axis_table.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "qt_app.h"
#include "bench_folder.h"

namespace {

using namespace zel;

// Members per kind; beams and posts each get this many, so both list benchmarks show the same
// number of rows.
constexpr int kMembers = 5000;

MemberRec Rec(float x1, float y1, float x2, float y2, float p1, float p2, float p3) {
    MemberRec r;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.p1 = p1;
    r.p2 = p2;
    r.p3 = p3;
    return r;
}

// Fills level 2 with beams and posts at the same points. The module length is set before
// JikuModuleSet, and the arrays are sized before the numbered members go in.
void BuildModel() {
    ModelStateReset();
    MemberKindNameSet();
    gModel.StoreyCount = 2;
    gModel.TopStorey = 2;
    gModel.ModuleLength = 0.91f;
    gModel.StoreyHeights = {0.4f, 2.9f, 2.8f, 0, 0};
    JikuModuleSet(1);
    MemberArrayRedim(kind::kGird, kMembers);
    MemberArrayRedim(kind::kTuka, kMembers);
    for (int n = 1; n <= kMembers; ++n) {
        // A row takes 100 numbers: n = 250 gives x = 1.82 + 0.455 * 50 = 24.57 and y = 1.82 + 0.3
        // * 2 = 2.42.
        const float x = 1.82f + 0.455f * static_cast<float>(n % 100);
        const float y = 1.82f + 0.3f * static_cast<float>(n / 100);
        MemberSet(kind::kGird, 2, n, Rec(x, y, x + 0.91f, y, 1, 105, 240));
        MemberSet(kind::kTuka, 2, n, Rec(x, y, 0, 0, 0, 0, 0));
    }
}

// Holds the editor window and, if asked for, the widgets that show its list. Members are destroyed
// in reverse order, so `host` and its child widgets go before the CadIn that the property frame
// was given.
struct Scene {
    std::unique_ptr<CadIn> window;
    std::unique_ptr<QWidget> host;
    PropertyFrame* frame = nullptr;

    explicit Scene(bool qt) {
        // Qt requires the application object before the first QWidget is constructed.
        if (qt) EnsureQtApp();
        window = std::make_unique<CadIn>();
        window->FormLoad(ScreenInfo{}, CadInStart{bench::BenchSubFolder("backup"), nullptr});
        // The model is built after FormLoad, and KaiChange(2) then selects the level that holds
        // the members.
        BuildModel();
        window->EditingEnabled(-1);
        window->KaiChange(2);
        // Without Qt the scene ends here, with `host` and `frame` null; the core benchmark uses
        // only `window`.
        if (!qt) return;
        host = std::make_unique<QWidget>();
        // Widgets created with `host` as parent are deleted by it, hence the plain pointers.
        auto* list = new QTreeWidget(host.get());
        QGroupBox* frames[2];
        for (QGroupBox*& g : frames) {
            g = new QGroupBox(host.get());
            new QVBoxLayout(g);
        }
        frame = new PropertyFrame(*window, list, frames[0], frames[1], new QLabel(host.get()));
        list->resize(260, 500);
        host->resize(300, 900);
        host->show();
        // Handles the events of the first show now, so that they do not fall into the first timed
        // pass.
        QCoreApplication::processEvents();
    }
};

// The kind must be chosen first, because ListViewDataSet receives only the window and takes the
// kind from its state.
void Switch(CadIn& w, int16_t kind) {
    w.Member(kind);
    ListViewDataSet(w);
}

// Times the core rebuild alone. The kind is the same in every pass, yet each pass goes through the
// full switch and rebuild.
void BM_ListRebuild(benchmark::State& state) {
    Scene scene(false);
    const auto kind = static_cast<int16_t>(state.range(0));
    for (auto _ : state) {
        Switch(*scene.window, kind);
        benchmark::DoNotOptimize(scene.window->list.rows.size());
    }
    state.counters["rows"] = static_cast<double>(scene.window->list.Count());
}
BENCHMARK(BM_ListRebuild)->Arg(kind::kGird)->Arg(kind::kTuka)->Unit(benchmark::kMillisecond);

void BM_ListRebuildShown(benchmark::State& state) {
    Scene scene(true);
    const auto kind = static_cast<int16_t>(state.range(0));
    for (auto _ : state) {
        Switch(*scene.window, kind);
        // Pending events are processed inside the timed loop, so layout and painting that Qt has
        // deferred count towards the result.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ListRebuildShown)->Arg(kind::kGird)->Arg(kind::kTuka)->Unit(benchmark::kMillisecond);

}  // namespace
