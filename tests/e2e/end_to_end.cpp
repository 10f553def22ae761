/*
 * Drives the program through its windows as a user would, with a process of its own for every
 * phase of a test. In the parent, Phase starts this same test binary again with a phase number and
 * the home folder in the environment; in that child only the matching phase runs its steps. Phases
 * therefore hand results on through files in the home folder, not through memory. Within a phase,
 * Start must come before the helpers that use the window, and answers to dialogs are queued before
 * the action that opens them. AfterPhases checks the results in the parent.
 */
#include "end_to_end.h"

#include <sys/stat.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/forms/program.h"
#include "common/fileio.h"
#include "common/forms/frmans.h"
#include "common/hook.h"
#include "editor/forms/frmcadin.h"
#include "editor/forms/frmmove.h"
#include "editor/forms/property_frame.h"
#include "horizontal/forms/frmwindtest.h"
#include "model/axis_coord.h"
#include "platform/encoding.h"
#include "platform/print_output.h"
#include "platform/qt/qt_platform.h"
#include "print/qt/print_preview.h"
#include "report/forms/frmwoodprint.h"
#include "report/forms/wood_print_settings.h"
#include "test_support.h"

namespace zel::e2e {

namespace fs = std::filesystem;

namespace {

// A value above 0 marks a child process and selects its phase. Unset or 0 means the parent, which
// creates the home folder and starts the children.
constexpr const char* kPhaseVariable = "ZEL_E2E_PHASE";
constexpr const char* kHomeVariable = "ZEL_E2E_HOME";
// A phase, start-up to end included, takes a few seconds; this only ends a
// run that hangs. A sanitized build on a loaded machine took more than a
// minute, so the guard leaves room far beyond that.
constexpr int kPhaseTimeoutMs = 600000;

// Gives "Suite.Name", the form that --gtest_filter takes, so a child can be told to run exactly
// this test. It needs a running test, since current_test_info is null outside of one.
std::string TestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

// The environment of a program started by the test: the home folder and
// its per-user folders.
QProcessEnvironment HomeEnvironment(const std::string& home) {
    // Starts from the inherited environment, so that search paths and display settings still reach
    // the program; the inserts below replace just the entries that must point into the home
    // folder.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    const QString h = QString::fromStdString(home);
    e.insert("HOME", h);
    e.insert("XDG_CONFIG_HOME", h + "/config");
    e.insert("XDG_DATA_HOME", h + "/share");
    e.insert("XDG_CACHE_HOME", h + "/cache");
    // In the sanitizer build the leaks inside the system libraries are not
    // what this test is about.
    e.insert("ASAN_OPTIONS", "detect_leaks=0");
    return e;
}

}  // namespace

::testing::AssertionResult SameFile(const std::string& want, const std::string& got) {
    // The bytes decide whether the files are equal. The decoding and line comparison further down
    // serve only to word the failure.
    const std::string a = test::ReadFileBytes(want), b = test::ReadFileBytes(got);
    // Two empty files do not count as equal, since a report that was never written would otherwise
    // pass.
    if (a == b && !a.empty()) return ::testing::AssertionSuccess();
    if (a.empty()) return ::testing::AssertionFailure() << want << " is empty or missing";
    std::vector<std::string> x, y;
    SplitLines(Cp932ToUtf8(a).text, x);
    SplitLines(Cp932ToUtf8(b).text, y);
    for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        const std::string l = i < x.size() ? x[i] : "(none)", r = i < y.size() ? y[i] : "(none)";
        if (l != r)
            return ::testing::AssertionFailure() << got << " differs from " << want << " at line "
                                                 << i + 1 << "\n want: " << l << "\n  got: " << r;
    }
    // Reached when the bytes differ although all split lines are alike, which leaves the line ends
    // as the difference.
    return ::testing::AssertionFailure() << got << " differs from " << want << " in its line ends";
}

// Joins the inode with the modification time down to nanoseconds, so the text changes both when a
// file is replaced by a new one and when it is rewritten in place. A path that cannot be read
// gives "", so two missing files compare as equal.
std::string FileIdentity(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return "";
    return std::to_string(st.st_ino) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

// ---- Program ----

Program::Program(const std::string& programFolder, const std::string& commandLine)
    : host_(std::make_unique<ProgramHost>()) {
    env_.programFolder = programFolder;
    env_.commandLine = commandLine;
}

// Covers a test that leaves early; after an explicit End this call does nothing.
Program::~Program() { End(); }

bool Program::Start() { return ProgramStart(env_, *host_); }

frmCadIn& Program::Window() { return host_->Window(); }

// Marks the program as ended first, so a second call returns at once. The host, which owns the
// window, goes before ProgramEnd, and Window must not be called from then on.
void Program::End() {
    if (ended_) return;
    ended_ = true;
    host_.reset();
    ProgramEnd();
}

// ---- EndToEnd ----

void EndToEnd::SetUp() {
    // Gives 0 when the variable is unset or not a number, which makes this process the parent.
    phase_ = qEnvironmentVariableIntValue(kPhaseVariable);
    if (phase_ > 0) {
        home_ = qEnvironmentVariable(kHomeVariable).toStdString();
        ASSERT_TRUE(fs::is_directory(home_)) << "no home folder for phase " << phase_;
    } else {
        // mkdtemp writes the chosen name over the X characters, so it needs a writable string;
        // tmpl holds the real path afterwards.
        std::string tmpl = (fs::temp_directory_path() / "zel-e2e-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        home_ = tmpl;
        // Set only once the folder exists. TearDown deletes nothing without it, so a child leaves
        // the shared home to its parent.
        ownHome_ = true;
        fs::create_directories(HomeFile("program"));
        // The program works on copies of its data folders, so that what it writes there does not
        // reach the source tree.
        for (const char* folder : {"database", "sample", "jw"})
            fs::copy(fs::path(ZEL_SOURCE_DIR) / folder, HomeFile("program/") + folder,
                     fs::copy_options::recursive);
    }
    // A child finds these folders already made; create_directories accepts that, so parent and
    // child share this code.
    for (const char* sub : {"config", "share", "cache"}) fs::create_directories(HomeFile(sub));
    // The program under test runs inside this process, so the variables have to be set here and
    // not just for processes started later.
    setenv("HOME", home_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", HomeFile("config").c_str(), 1);
    setenv("XDG_DATA_HOME", HomeFile("share").c_str(), 1);
    setenv("XDG_CACHE_HOME", HomeFile("cache").c_str(), 1);
    // Qt reads the settings folder once per process; the test's entry has
    // read it already.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(HomeFile("config")));
    // Makes sure the redirection took effect before anything runs; otherwise a test would read and
    // write the settings of the person running it.
    ASSERT_EQ(QtSettingsStore::FilePath().toStdString(), SettingsFile());
    // ZEL_E2E_SHOTS wins if it is set. Next comes ZEL_E2E_SHOT_ROOT, which Phase passes to its
    // children so that they use the parent's folder, and last "e2e-shots" under the current
    // folder.
    shotRoot_ = qEnvironmentVariableIsEmpty("ZEL_E2E_SHOTS")
                    ? qEnvironmentVariable("ZEL_E2E_SHOT_ROOT", QDir::currentPath() + "/e2e-shots")
                          .toStdString()
                    : qEnvironmentVariable("ZEL_E2E_SHOTS").toStdString();
}

void EndToEnd::TearDown() {
    user_.reset();
    program_.reset();
    // A child stops here, because later phases and the parent's checks still need the files.
    if (!ownHome_) return;
    // ZEL_E2E_KEEP: the home folder stays also after a passing run.
    if (HasFailure() || !qEnvironmentVariableIsEmpty("ZEL_E2E_KEEP")) {
        std::cout << "the home folder of the run is kept: " << home_ << "\n";
    } else {
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail a passed test.
        fs::remove_all(home_, ec);
    }
}

std::string EndToEnd::SettingsFile() const { return HomeFile("config/ZEL-WOOD3/ZEL-WOOD3.ini"); }

// Reads the value from the settings file under "section/key". A missing entry gives an empty
// string, the same as an empty value.
std::string EndToEnd::Setting(const std::string& section, const std::string& key) const {
    QSettings ini(QString::fromStdString(SettingsFile()), QSettings::IniFormat);
    return ini.value(QString::fromStdString(section + "/" + key)).toString().toStdString();
}

// Plays one of three parts: in the child with this number it runs the steps, in a child with
// another number it does nothing, and in the parent it starts the child and judges its result.
// After a failure the remaining phases are skipped, since they build on the files of the earlier
// ones.
void EndToEnd::Phase(int n, const std::string& name, const std::function<void()>& steps) {
    if (HasFailure()) return;
    // Phase 2 named "reopen" puts its pictures in "<root>/Suite.Name/2-reopen".
    User::ShotFolder(QString("%1/%2/%3-%4")
                         .arg(QString::fromStdString(shotRoot_), QString::fromStdString(TestName()))
                         .arg(n)
                         .arg(QString::fromStdString(name))
                         .toStdString());
    if (phase_ == n) {
        SCOPED_TRACE("phase " + std::to_string(n) + ": " + name);
        user_ = std::make_unique<User>();
        steps();
        // Quit and CloseBox have already reset program_, so this ends only a program that the
        // steps left running.
        if (program_) {
            // After a failure the rest of the script was not played, and checking it would just
            // add follow-up errors.
            if (!HasFailure()) user_->ScriptDone();
            program_->End();
            program_.reset();
        }
        user_.reset();
        return;
    }
    if (phase_ != 0) return;
    // Each run of the program is a process of its own, as a user's is: the
    // phase runs in a new process of this test.
    QProcess child;
    QProcessEnvironment e = HomeEnvironment(home_);
    e.insert(kPhaseVariable, QString::number(n));
    e.insert(kHomeVariable, QString::fromStdString(home_));
    e.insert("ZEL_E2E_SHOT_ROOT", QString::fromStdString(shotRoot_));
    child.setProcessEnvironment(e);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The filter picks the test and the phase variable picks the steps, so the child goes through
    // the same test body and passes over the other phases.
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromStdString("--gtest_filter=" + TestName())});
    ASSERT_TRUE(child.waitForStarted(10000));
    // A hanging child is killed and waited for, so that no process is left behind and its output
    // so far can go into the failure text.
    if (!child.waitForFinished(kPhaseTimeoutMs)) {
        child.kill();
        child.waitForFinished();
        FAIL() << "phase " << n << " (" << name << ") did not end:\n"
               << child.readAll().toStdString();
    }
    const std::string out = child.readAll().toStdString();
    // ZEL_E2E_VERBOSE: every phase's own output, also when it passes.
    if (!qEnvironmentVariableIsEmpty("ZEL_E2E_VERBOSE"))
        std::cout << "---- phase " << n << " (" << name << ")\n" << out;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit)
        << "phase " << n << " (" << name << ") crashed:\n"
        << out;
    // The exit code means something only after a normal exit, so a crash ends the judgement here.
    if (child.exitStatus() != QProcess::NormalExit) return;
    if (child.exitCode() != 0) {
        ADD_FAILURE() << "phase " << n << " (" << name << ") failed:\n" << out;
    } else {
        // Google Test also exits with 0 when the filter matches nothing or the test was skipped,
        // so the summary line must show that one test really passed.
        EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos)
            << "phase " << n << " (" << name << ") ran no test:\n"
            << out;
    }
}

// Runs in the parent alone and only if no phase failed. A child passes through the same test body
// and must not check results that later phases have yet to write.
void EndToEnd::AfterPhases(const std::string& name, const std::function<void()>& steps) {
    if (phase_ != 0 || HasFailure()) return;
    SCOPED_TRACE(name);
    steps();
}

// Call it inside the steps of a phase, which creates user_ beforehand. The returned reference
// holds until the program is ended by Quit, CloseBox or the end of the phase.
Program& EndToEnd::Start(const std::string& commandLine) {
    program_ = std::make_unique<Program>(ProgramFolder(), commandLine);
    const bool started = program_->Start();
    // An EXPECT, because ASSERT macros return without a value and do not fit a function that
    // returns a reference.
    EXPECT_TRUE(started) << "the start-up ended the program";
    // The program the user meets has every hook filled.
    for (const HookBase* h : AllHooks())
        if (h->Fill() == HookFill::kStartup && !h->Installed())
            ADD_FAILURE() << "the start-up left the hook " << h->Name() << " (" << h->File()
                          << ") empty";
    User::Settle();
    user_->Shot("started");
    return *program_;
}

frmCadIn& EndToEnd::Window() { return program_->Window(); }

// Goes from axis coordinates to absolute ones and then to the nearest canvas pixel; 0 and 1 select
// the X and Y direction. The canvas is asked anew on every call, so a point follows the view in
// force at that moment.
QPoint EndToEnd::Grid(float x, float y) {
    const PlanCanvasWidget& c = *Window().picDraw;
    return QPoint(static_cast<int>(std::lround(c.PixelX(JikuToAbs(0, x)))),
                  static_cast<int>(std::lround(c.PixelY(JikuToAbs(1, y)))));
}

std::vector<std::string> PdfPageTexts(const std::string& pdf) {
    std::string all;
    // If pdftotext is not installed, the shell gives no output and the result is an empty list,
    // which a caller sees as a PDF without pages.
    if (FILE* p = popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) all.append(buf, n);
        pclose(p);
    }
    std::vector<std::string> pages;
    size_t from = 0;
    // pdftotext ends every page with a form feed, so "A\fB\f" gives "A" and "B". Whatever follows
    // the last form feed is not a page and is dropped.
    for (size_t ff; (ff = all.find('\f', from)) != std::string::npos; from = ff + 1)
        pages.push_back(all.substr(from, ff - from));
    return pages;
}

// Only queues the answer: the text is still empty on return and is filled when the dialog opens.
// The shared pointer keeps the string alive for the handler, which runs after this function has
// returned. Read it once the command that opens the dialog is through.
std::shared_ptr<std::string> EndToEnd::AnswerText(const std::string& what, bool withTitle,
                                                  const std::string& shot) {
    auto text = std::make_shared<std::string>();
    user().ExpectDialog<frmAns>(what, [this, text, withTitle, shot](frmAns& a) {
        if (withTitle) *text = a.windowTitle().toStdString() + "\n";
        *text += a.txtAns->toPlainText().toStdString();
        if (!shot.empty()) user().Shot(shot);
        User::Click(a.Command1);
    });
    return text;
}

// Queues the handling of the print dialog and then opens it from the menu. The handler may capture
// local variables by reference because it is played while this function is still running.
std::shared_ptr<std::string> EndToEnd::ReportToPdf(const std::string& pdf,
                                                   const std::function<void()>& before,
                                                   bool withFindings) {
    std::shared_ptr<std::string> findings;
    user().ExpectDialog<frmWoodPrint>("the print dialog", [&](frmWoodPrint& d) {
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        User::Tab(d.SSTab1, "印刷項目");
        User::Choose(d.settings->cmbPrinter, kPdfPrinterName);
        User::Click(d.optMode[1]);
        // Runs with the printer and mode already chosen but ahead of the expectations below, so a
        // caller can change settings or queue dialogs that come up first.
        if (before) before();
        // Both the findings and the file dialog appear as a result of the print click, so their
        // answers must be queued before it.
        if (withFindings) findings = AnswerText("the report's findings");
        user().ExpectFileDialog("PDF ファイルの保存", pdf);
        User::Click(d.cmdPrint);
        User::Settle();
        // Once printed, the dialog's cancel button ends it.
        EXPECT_EQ(d.cmdExit->text(), "終了 (&X)");
        User::Click(d.cmdExit);
    });
    EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "一貫印刷(&P)"}));
    user().ScriptDone();
    // Gives an empty text when no findings were asked for, so callers need no null check.
    return findings ? findings : std::make_shared<std::string>();
}

std::shared_ptr<std::string> EndToEnd::CombinedRun(const std::string& what, bool withTitle,
                                                   bool stairQuestion) {
    // Expectations are queued in the order in which the boxes appear: the stair question if the
    // house raises it, then the answer, then the preview, which is closed unprinted.
    if (stairQuestion) user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
    auto run = AnswerText(what, withTitle);
    user().ExpectDialog<PrintPreviewWindow>("the hardware chapter",
                                            [](PrintPreviewWindow& p) { p.reject(); });
    EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "軸力・金物一貫計算(&A)"}));
    user().ScriptDone();
    return run;
}

// Moves the building by 1 in the first direction and 0 in the second. Both message boxes are
// queued before the move button is clicked, and the projected areas dialog before the exit button.
void EndToEnd::HouseMoved() {
    user().ExpectDialog<frmMove>("the whole-building move", [this](frmMove& d) {
        user().ExpectBox("実行しますか", QMessageBox::Yes);
        user().ExpectBox("移動を完了しました。", QMessageBox::Ok);
        User::Type(d.txtXY[0], "1");
        User::Type(d.txtXY[1], "0");
        User::Click(d.cmdMove);
        user().ExpectDialog<frmWindTest>("the projected areas", [](frmWindTest& w) {
            w.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            User::Keys(&w, Qt::Key_Escape);
        });
        User::Click(d.cmdExit);
    });
    EXPECT_TRUE(user().Menu(Window(), {"設定(&S)", "建物全体移動(&M)..."}));
    user().ScriptDone();
}

// Plays each stroke in a fixed order: level, button, expected question, property choice, field
// texts, then the clicks on the plan. A part left out is skipped, so whatever the stroke before it
// had selected stays in force.
void EndToEnd::DrawStrokes(const std::vector<PlanStroke>& strokes) {
    for (const PlanStroke& st : strokes) {
        if (st.level) user().Button(Window(), st.level);
        if (st.button) user().Button(Window(), st.button);
        if (st.question) user().ExpectQuestion(st.question, "登録(&Y)");
        if (st.pick) User::Pick(Window().Panel()->lstProperty, st.pick);
        for (const auto& [i, text] : st.fields) {
            User::Type(Window().Panel()->txtProperty[static_cast<size_t>(i)], text);
            // Leaves the field as a user would before drawing, so handlers that act on losing the
            // focus have run before the first click.
            User::Leave(Window().Panel()->txtProperty[static_cast<size_t>(i)]);
        }
        for (const auto& [x, y] : st.points) User::ClickAt(Window().picDraw, Grid(x, y));
    }
    user().ScriptDone();
}

std::string EndToEnd::Caption() { return Window().windowTitle().toStdString(); }

// An unknown panel name is recorded as a failure and gives "", so the test goes on instead of
// using a null label.
std::string EndToEnd::Status(const std::string& panel) {
    QLabel* label = Window().StatusPanel(panel);
    if (!label) {
        ADD_FAILURE() << "no status panel " << panel;
        return "";
    }
    return label->text().toStdString();
}

void EndToEnd::Quit() {
    user_->Menu(Window(), {"ﾌｧｲﾙ(&F)", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"});
    Ended();
}

void EndToEnd::CloseBox() {
    // The close box asks the window to close, as this does.
    Window().close();
    User::Settle();
    Ended();
}

// The window must be checked before End, which destroys it together with the host. Resetting
// program_ tells Phase that nothing is left to end.
void EndToEnd::Ended() {
    user_->ScriptDone();
    EXPECT_FALSE(Window().isVisible()) << "the main window is still open after the end command";
    program_->End();
    program_.reset();
}

// Starts the built executable as its own process on the same home folder, unlike Start, which runs
// the program inside the test. Failures are not reported here; the caller judges the returned
// fields.
BuiltRun EndToEnd::RunBuiltProgram(const std::vector<std::string>& args, int closeAfterMs) const {
    BuiltRun run;
    QProcessEnvironment e = HomeEnvironment(home_);
    // The offscreen platform of Qt needs no display and puts no window on the screen.
    e.insert("QT_QPA_PLATFORM", "offscreen");
    e.insert(kCloseAfterVariable, QString::number(closeAfterMs));
    // In a child the copied environment still carries the phase number, which is meant for the
    // test binary alone.
    e.remove(kPhaseVariable);
    QProcess program;
    program.setProcessEnvironment(e);
    QStringList list;
    for (const auto& a : args) list << QString::fromStdString(a);
    program.start(ZELWOOD_EXE, list);
    run.started = program.waitForStarted(10000);
    // Without a start there is no exit status to read, so the other fields keep their defaults.
    if (!run.started) return run;
    run.finished = program.waitForFinished(kPhaseTimeoutMs);
    if (!run.finished) {
        // A killed program counts as a crash exit, so normalExit comes out false along with
        // finished.
        program.kill();
        program.waitForFinished();
    }
    run.normalExit = program.exitStatus() == QProcess::NormalExit;
    run.exitCode = program.exitCode();
    // The channels are not merged here as they are in Phase, so this holds the error output
    // without the standard output.
    run.errors = program.readAllStandardError().toStdString();
    return run;
}

}  // namespace zel::e2e
