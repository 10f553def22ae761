/*
 * Gives tests files they can write and change freely, a platform made of scripted services, and
 * waits that prove a window or pointer event really arrived. Temporary folders and the installed
 * platform are tied to object lifetimes, so both last as long as the test holds the object. The
 * widget helpers run the event loop until a condition holds or the timeout passes, then return an
 * assertion result whose failure text names the widgets involved.
 */
#include "test_support.h"

#include <sys/resource.h>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

const char* ZelTestDataRoot() { return ZEL_TEST_DATA_DIR; }

namespace zel::test {

std::string DataPath(const std::string& name) { return std::string(ZEL_TEST_DATA) + "/" + name; }

TempDir::TempDir() {
    // mkdtemp overwrites the six X characters in place, so the template must be a writable string.
    std::string tmpl = (std::filesystem::temp_directory_path() / "zeltest-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

ScriptedPlatform::ScriptedPlatform()
    : messages(std::make_shared<ScriptedMessages>()),
      settings(std::make_shared<MemorySettings>()),
      fileDialogs(std::make_shared<ScriptedFileDialogs>()),
      events(std::make_shared<CountingPump>()),
      desktop(std::make_shared<RecordingDesktop>()) {
    Platform::Install({messages, settings, fileDialogs, events, desktop});
}

ScriptedPlatform::~ScriptedPlatform() { Platform::Reset(); }

// Installs the platform a second time with the same five services, so what a test has already
// scripted or recorded in them stays in use. The printer list in out is replaced.
void ScriptedPlatform::InstallTestPrinter(const std::shared_ptr<ScriptedPrintOutput>& out) {
    out->printers = {{"TestPrinter", PaperInfo{210, 297, 4, 4, 4, 4}}};
    PlatformServices s{messages, settings, fileDialogs, events, desktop};
    s.printOutput = out;
    s.fontMetrics = std::make_shared<FixedPitchMetrics>();
    Platform::Install(s);
}

// A file that can't be opened gives an empty string, the same as an empty file.
std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Edit gets each line without its CRLF, and returning an empty string drops the line. The last
// line gains a CRLF even if it had none: "a\r\nb" with an edit that changes nothing gives
// "a\r\nb\r\n".
std::string LinesEdited(const std::string& bytes,
                        const std::function<std::string(const std::string&)>& edit) {
    std::string out;
    for (size_t at = 0; at < bytes.size();) {
        size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = edit(bytes.substr(at, end - at));
        if (!line.empty()) out += line + "\r\n";
        at = end + 2;
    }
    return out;
}

void WithFileSizeLimit(long bytes, const std::function<void()>& f) {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process; ignored, a write past the limit fails with an error the
    // tested code can handle.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, since an unprivileged process could not raise a lowered hard
    // limit again.
    small.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &small);
    f();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
}

namespace {

// Accepts null because Qt returns it when no window is active or no widget lies under the pointer.
QString Describe(const QWidget* w) {
    if (!w) return "(none)";
    QString s = w->metaObject()->className();
    if (!w->objectName().isEmpty()) s += " " + w->objectName();
    if (!w->windowTitle().isEmpty()) s += " 「" + w->windowTitle() + "」";
    return s;
}

// Notes a mouse move delivered to the target or one of its children; an
// application filter sees it even where the widget has no mouse tracking.
class MoveWatch : public QObject {
public:
    explicit MoveWatch(QWidget* target) : target_(target) { qApp->installEventFilter(this); }
    ~MoveWatch() override { qApp->removeEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt also sends mouse moves to window objects that aren't widgets, so the type check must
        // come before the cast. The QPointer turns null if the target is destroyed during the
        // wait.
        if (event->type() == QEvent::MouseMove && watched->isWidgetType() && target_) {
            auto* w = static_cast<QWidget*>(watched);
            if (w == target_ || target_->isAncestorOf(w)) seen = true;
        }
        return false;
    }

private:
    QPointer<QWidget> target_;
};

}  // namespace

testing::AssertionResult ActivateAndWait(QWidget* w, int timeoutMs) {
    QWidget* window = w->window();
    // Showing a hidden window here would hide the caller's fault.
    if (!window->isVisible())
        return testing::AssertionFailure() << Describe(window).toStdString() << " is not shown";
    window->raise();
    window->activateWindow();
    if (QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, timeoutMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << Describe(window).toStdString() << " did not become the active window; active is "
           << Describe(QApplication::activeWindow()).toStdString();
}

testing::AssertionResult MouseMoveAndWait(QWidget* w, QPoint at, int timeoutMs) {
    if (!QTest::qWaitForWindowExposed(w->window(), timeoutMs))
        return testing::AssertionFailure()
               << Describe(w->window()).toStdString() << " is not on the screen";
    // A null point means the centre, as in QTest::mouseMove, so (0, 0) can't ask for the top left
    // corner.
    const QPoint global = w->mapToGlobal(at.isNull() ? w->rect().center() : at);
    if (QCursor::pos() == global) {
        // No move comes for a pointer already there (a window shown where the
        // last one was): step aside one pixel, toward the window's centre, first.
        QWidget* window = w->window();
        const QPoint centre = window->mapToGlobal(window->rect().center());
        // With the centre at (100, 100), a pointer at (10, 10) steps to (11, 11) and one at (100,
        // 100) to (99, 99).
        const QPoint aside =
            global + QPoint(global.x() < centre.x() ? 1 : -1, global.y() < centre.y() ? 1 : -1);
        MoveWatch stepped(window);
        QTest::mouseMove(window, window->mapFromGlobal(aside));
        (void)QTest::qWaitFor([&stepped] { return stepped.seen; }, timeoutMs);
    }
    // Created after the step aside has been waited for, so that move isn't taken for this one, and
    // before the real move, so its event isn't missed.
    MoveWatch watch(w);
    QTest::mouseMove(w, at);
    if (QTest::qWaitFor([&watch] { return watch.seen; }, timeoutMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "the mouse move never reached " << Describe(w).toStdString()
           << "; under the pointer is "
           << Describe(QApplication::widgetAt(QCursor::pos())).toStdString();
}

}  // namespace zel::test
