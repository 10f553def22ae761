// The combined calculation of a shipped sample house in the program's main
// window: the window shown (offscreen), the project opened by the window's
// own open, and the calculation's progress lines written to the window's
// message box with Qt pumping the events, as the calculation menu runs it
// (BM_CalcThroughWindow); the same calculation with no progress target, as
// the library runs it (BM_CalcAlone); and the whole "軸力・金物一貫計算"
// command of the menu (BM_CalcMenuCommand: data checks, backup, the
// calculation and the hardware list).
//
// Arguments: the sample (2 or 3 storeys) and the copies of its plan laid
// side by side, their temporary lines with them, so that the house is one
// the program calculates and prints as it is.
//
// Under valgrind --tool=callgrind --collect-atstart=no only the timed
// iterations are counted (bench/callgrind_measure.h).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <filesystem>
#include <memory>
#include <string>

#include "app/hooks_install.h"
#include "callgrind_measure.h"
#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/jobmsg.h"
#include "common/progfolder.h"
#include "common/vqerror.h"
#include "document/load_context.h"
#include "document/vqdezedado.h"
#include "editor/forms/frmcadin.h"
#include "editor/forms/run_lines_view.h"
#include "materials/vqdatabase.h"
#include "model/extents.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "plan_copies.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_print_services.h"
#include "platform/qt/qt_timer.h"
#include "qt_app.h"
#include "bench_folder.h"

namespace zel {
namespace {

const std::string kSource = ZEL_SOURCE_DIR;

// The user of the bench: a box answers its first button, a question of
// three buttons ("中止" or "継続") goes on.
struct GoOnMessages : ScriptedMessages {
    int InfoYesNoBox(const std::string& question, int buttons, const std::string& title,
                     const std::string& yes, const std::string& no) override {
        ScriptedMessages::InfoYesNoBox(question, buttons, title, yes, no);
        return kResNo;
    }
};

// The window's progress target, counting the writes it took.
struct CountedTarget : ProgressTarget {
    explicit CountedTarget(std::shared_ptr<ProgressTarget> t) : target(std::move(t)) {}
    int16_t Kind() const override { return target->Kind(); }
    void SetText(const std::string& text) override {
        ++writes;
        target->SetText(text);
    }
    void Repaint() override { target->Repaint(); }
    int32_t MinIntervalMs() const override { return target->MinIntervalMs(); }
    std::shared_ptr<ProgressTarget> target;
    int writes = 0;
};

// Counts the paints a widget took.
struct PaintCount : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

// The main window with a sample house open, on Qt's event pump and timers.
struct Window {
    std::string work = bench::BenchFile("calc_window");
    std::shared_ptr<GoOnMessages> messages = std::make_shared<GoOnMessages>();
    std::unique_ptr<frmCadIn> form;
    bool open = false;
    // Texts the window's message box took, writes of the run's lines, and
    // their paints over the box.
    int shown = 0;
    int written = 0;
    PaintCount linesPainted;

    Window(int sample, int copies) {
        EnsureQtApp();
        PlatformServices s;
        s.messages = messages;
        s.settings = std::make_shared<MemorySettings>();
        s.events = std::make_shared<QtEventPump>();
        s.timers = std::make_shared<QtTimers>();
        s.fontMetrics = std::make_shared<QtFontMetrics>();
        Platform::Install(s);
        std::filesystem::create_directories(work);
        WorkFolder = work;
        SetProgramFolder(kSource);
        HooksInstall();
        ModelStateReset();
        MemberKindNameSet();
        if (!MaterialDatabaseLoad(kSource + "/database/sample.vdb")) return;
        form = std::make_unique<frmCadIn>(CadInStart{work + "/backup", nullptr});
        form->resize(1280, 900);
        form->show();
        QObject::connect(form->txtMsg, &QPlainTextEdit::textChanged, [this] { ++shown; });
        form->RunLines()->installEventFilter(&linesPainted);
        QCoreApplication::processEvents();
        CurrentAppType = 0;
        const std::string file = kSource + "/sample/sample_" + std::to_string(sample) + ".vqh";
        if (form->Core().AppFileOpen(file) != 1) return;
        bench::CopySideBySide(copies);
        QCoreApplication::processEvents();
        open = true;
    }
    ~Window() {
        form.reset();
        ErrCollectorResetForTest();
        DocumentSet(nullptr);
        std::filesystem::remove_all(work);
        Platform::Reset();
    }

    // The calculation as the menu's run does it after its checks: sort,
    // extents, CalcAll 4; with `window` its progress on the window's box.
    int16_t Calculate(bool window) {
        ErrCollectorResetForTest();
        ErrJobStart();
        std::shared_ptr<CountedTarget> target;
        if (window) {
            target = std::make_shared<CountedTarget>(form->Core().MessageTarget());
            JobMsgStart(target);
            DoEvents();
            JobMsgShow("ﾃﾞｰﾀｿｰﾄ", "", "");
        }
        MemberSort(0, 0);
        int16_t ax = 0, ay = 0;
        PlanExtentCalc(ax, ay);
        const int16_t result = Document()->CalcAll(4, 0, 0);
        if (window) {
            written = target->writes;
            JobMsgEnd();
        }
        ErrJobEnd();
        return result;
    }
};

void Calc(benchmark::State& state, bool window) {
    Window w(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!w.open) {
        state.SkipWithError("the sample house did not open");
        return;
    }
    LoadContextsFromDocument(*Document());
    // Once before: what the first calculation of a process sets up once.
    int16_t result = w.Calculate(window);
    for (auto _ : state) {
        bench::Measured measured;
        result = w.Calculate(window);
    }
    state.counters["result"] = result;
    state.counters["columns"] = MemberCount(kind::kColm, 1);
    // In one calculation: the texts the message box took, the writes of
    // the run's lines (each with an event pump), and their paints. Under
    // valgrind the run is slower and the writes that fall due by the clock
    // more.
    if (window) {
        w.shown = 0;
        w.linesPainted.paints = 0;
        w.Calculate(window);
        state.counters["shown"] = w.shown;
        state.counters["written"] = w.written;
        state.counters["painted"] = w.linesPainted.paints;
    }
}

void BM_CalcAlone(benchmark::State& state) { Calc(state, false); }
BENCHMARK(BM_CalcAlone)
    ->ArgNames({"sample", "copies"})
    ->Args({3, 1})
    ->Args({3, 10})
    ->Args({2, 1})
    ->Args({2, 10})
    ->Unit(benchmark::kMillisecond);

void BM_CalcThroughWindow(benchmark::State& state) { Calc(state, true); }
BENCHMARK(BM_CalcThroughWindow)
    ->ArgNames({"sample", "copies"})
    ->Args({3, 1})
    ->Args({3, 10})
    ->Args({2, 1})
    ->Args({2, 10})
    ->Unit(benchmark::kMillisecond);

// The menu's command, from the click to the end of the run (what the
// answer window then shows is left out).
void BM_CalcMenuCommand(benchmark::State& state) {
    Window w(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!w.open) {
        state.SkipWithError("the sample house did not open");
        return;
    }
    w.form->Core().mnuCalcAll_Click(3);
    for (auto _ : state) {
        w.messages->Clear();
        bench::Measured measured;
        w.form->Core().mnuCalcAll_Click(3);
    }
    state.counters["asked"] = static_cast<double>(w.messages->asked().size() +
                                                  w.messages->questions().size());
}
BENCHMARK(BM_CalcMenuCommand)
    ->ArgNames({"sample", "copies"})
    ->Args({3, 1})
    ->Args({3, 10})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
