// From the start of the program to its main window shown, against a bare
// Qt main window of the same kind. Each run is a process started afresh,
// offscreen: this benchmark itself, started with --program-window (main()
// of the program: the QApplication, the program's start-up, the window)
// or --bare-window (the QApplication and a QMainWindow). When its window
// is first painted, it says so on its output, closes the window and ends;
// the time is the wall time from starting the process to that word (under
// valgrind --tool=callgrind its first dump counts the instructions up to
// that paint). The program runs with a
// settings and data folder of its own, made by a first run that is not timed, as on a second start.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/forms/program.h"
#include "bench_folder.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZEL_CALLGRIND_DUMP() CALLGRIND_DUMP_STATS
#else
#define ZEL_CALLGRIND_DUMP() ((void)0)
#endif

extern char** environ;

namespace {

std::string g_self;

// The environment of a run: offscreen, closed at once, its own folders.
std::vector<std::string> RunEnvironment() {
    static const std::string home = zel::bench::BenchFile("home");
    std::filesystem::create_directories(home);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.starts_with("QT_QPA_PLATFORM=") || v.starts_with("ZELWOOD_CLOSE_AFTER_MS=") ||
            v.starts_with("HOME=") || v.starts_with("XDG_"))
            continue;
        env.push_back(v);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("HOME=" + home);
    env.push_back("XDG_CONFIG_HOME=" + home + "/config");
    env.push_back("XDG_DATA_HOME=" + home + "/data");
    env.push_back("XDG_CACHE_HOME=" + home + "/cache");
    env.push_back("XDG_RUNTIME_DIR=" + home + "/run");
    std::filesystem::create_directories(home + "/run");
    std::filesystem::permissions(home + "/run", std::filesystem::perms::owner_all);
    return env;
}

// Seconds from the start of the process to its word that the window is
// shown; negative when it could not be started, said nothing or did not
// end well.
double RunOnce(const std::vector<std::string>& args) {
    static const std::vector<std::string> env = RunEnvironment();
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1;
    }
    double s = -1;
    std::string said;
    char buf[256];
    for (;;) {
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        said.append(buf, static_cast<std::size_t>(n));
        if (s < 0 && said.find("shown\n") != std::string::npos)
            s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    close(out[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? s : -1;
}

void Timed(benchmark::State& state, const std::vector<std::string>& args) {
    if (RunOnce(args) < 0) {
        state.SkipWithError("the program did not start and end");
        return;
    }
    for (auto _ : state) {
        const double s = RunOnce(args);
        if (s < 0) {
            state.SkipWithError("the program did not start and end");
            break;
        }
        state.SetIterationTime(s);
    }
}

void BM_StartProgramWindow(benchmark::State& state) { Timed(state, {g_self, "--program-window"}); }
BENCHMARK(BM_StartProgramWindow)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_StartBareQtWindow(benchmark::State& state) { Timed(state, {g_self, "--bare-window"}); }
BENCHMARK(BM_StartBareQtWindow)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The bare main window with menus, tool bar and status bar.
void BM_StartBareQtWindowWithBars(benchmark::State& state) {
    Timed(state, {g_self, "--bare-window-bars"});
}
BENCHMARK(BM_StartBareQtWindowWithBars)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// At the first paint of a window: the word, and the windows closed once
// the event loop comes round again. A window never painted says nothing.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (!said_ && e->type() == QEvent::Paint && w && w->isWindow()) {
            said_ = true;
            // Under callgrind, the instructions up to here make a part of
            // their own (the first dump): a count the machine's load does
            // not change.
            ZEL_CALLGRIND_DUMP();
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QApplication::closeAllWindows);
        }
        return false;
    }

private:
    bool said_ = false;
};

void SayShownAndClose(QApplication& app) {
    static FirstPaint filter;
    app.installEventFilter(&filter);
    QTimer::singleShot(5000, &app, &QApplication::closeAllWindows);
}

int BareWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    SayShownAndClose(app);
    return app.exec();
}

// A bare main window with what every main window of a desktop program
// has: menus, a tool bar of icons and a status bar, all with text to lay out.
int BareMainWindowWithBars(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(800, 600);
    for (const char* title :
         {"ﾌｧｲﾙ(&F)", "編集(&E)", "表示(&V)", "入力(&I)", "計算(&C)", "ﾂｰﾙ(&T)", "ﾍﾙﾌﾟ(&H)"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(title));
        for (int i = 1; i <= 8; ++i) menu->addAction(QString::fromUtf8("項目 %1").arg(i));
    }
    QToolBar* bar = window.addToolBar("bar");
    for (int i = 0; i < 20; ++i)
        bar->addAction(window.style()->standardIcon(
                           static_cast<QStyle::StandardPixmap>(QStyle::SP_FileIcon + i % 10)),
                       QString::fromUtf8("ボタン %1").arg(i));
    window.statusBar()->addWidget(new QLabel(QString::fromUtf8("準備完了")));
    window.show();
    SayShownAndClose(app);
    return app.exec();
}

// As the program's main() runs.
int ProgramWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    int code = 1;
    {
        zel::ProgramHost host;
        if (zel::ProgramStart(zel::ProgramEnvironment(), host)) {
            SayShownAndClose(app);
            code = app.exec();
        }
    }
    zel::ProgramEnd();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--bare-window") return BareWindow(1, argv);
    if (argc > 1 && std::string(argv[1]) == "--bare-window-bars")
        return BareMainWindowWithBars(1, argv);
    if (argc > 1 && std::string(argv[1]) == "--program-window") return ProgramWindow(1, argv);
    g_self = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
