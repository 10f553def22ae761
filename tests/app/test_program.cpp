// The program as main() wires it: the start-up fills every hook, Qt speaks
// Japanese, and the program ends cleanly with its settings saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTimer>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/forms/program.h"
#include "app/startup.h"
#include "common/answer_window.h"
#include "common/app_folders.h"
#include "common/forms/frmans.h"
#include "common/hook.h"
#include "common/progfolder.h"
#include "editor/forms/frmcadin.h"
#include "materials/vqdatabase.h"
#include "platform/qt/qt_platform.h"
#include "print/vq_print.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"
#include "test_support.h"
#include "text_pattern.h"

namespace zel {
namespace {

namespace fs = std::filesystem;


// ProgramStart in this process, with the program's own main window: a
// program folder with its database, the per-user folders and settings in a
// temporary home. A message box that the start-up should not have shown is
// closed and reported.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(home.File("program/database"));
        test::WriteFileBytes(home.File("program/database/sample.vdb"),
                             test::ReadFileBytes(test::kSampleVdb));
        setenv("XDG_DATA_HOME", home.File("share").c_str(), 1);
        setenv("XDG_CACHE_HOME", home.File("cache").c_str(), 1);
        QFile::remove(QtSettingsStore::FilePath());
        env.programFolder = home.File("program");
        watchdog.setInterval(200);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "start-up showed " << w->metaObject()->className();
                w->close();
            }
        });
        watchdog.start();
    }
    void TearDown() override {
        watchdog.stop();
        host.reset();  // the main window ends first, as in main()
        ProgramEnd();
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CACHE_HOME");
        QFile::remove(QtSettingsStore::FilePath());
        AppFoldersReset();
        SetProgramFolder("");
    }
    test::TempDir home;
    StartupEnvironment env;
    std::unique_ptr<ProgramHost> host = std::make_unique<ProgramHost>();
    QTimer watchdog;
};

// Every hook the program declares is filled by the start-up itself, not by a
// test: one left empty here is empty in the program too.
TEST_F(ProgramTest, StartUpInstallsEveryHook) {
    ASSERT_TRUE(ProgramStart(env, *host));
    EXPECT_TRUE(host->Window().isVisible());
    std::set<std::string> names;
    std::vector<std::string> pending;
    for (const HookBase* h : AllHooks()) {
        EXPECT_TRUE(names.insert(h->Name()).second) << "two hooks named " << h->Name();
        switch (h->Fill()) {
            case HookFill::kStartup:
                EXPECT_TRUE(h->Installed())
                    << h->Name() << " (" << h->File() << ") is not installed by the start-up";
                break;
            case HookFill::kPrintJob:
                EXPECT_FALSE(h->Installed()) << h->Name() << " is set while no job is open";
                break;
            case HookFill::kPending:
                pending.push_back(h->Name());
                break;
        }
    }
    // The hooks this test knows to exist are seen, so the list is not empty
    // for want of linking.
    for (const char* known :
         {"gZoneNumbering", "ModelResetHooks.zoneStoreInit", "ModelResetHooks.zoneCheckCountClear",
          "ChapterEngine", "PrintJobEndHook"}) {
        EXPECT_TRUE(names.count(known)) << known;
    }
    for (const auto& p : pending) std::cout << "pending hook: " << p << "\n";

    // The services are the Qt ones, the answer window the real window.
    EXPECT_NE(dynamic_cast<QtMessages*>(&Platform::Messages()), nullptr);
    EXPECT_NE(dynamic_cast<QtSettingsStore*>(&Platform::Settings()), nullptr);
    EXPECT_NE(dynamic_cast<QtAnswerWindow*>(&Answers()), nullptr);
    ASSERT_NE(MaterialDatabase(), nullptr);
    ASSERT_NE(ReportPrintEngineIf(), nullptr);
}

TEST_F(ProgramTest, QtOwnTextsAreJapanese) {
    ASSERT_TRUE(ProgramStart(env, *host));
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes")
        << "the Japanese Qt translation (package qt6-translations-l10n) was not loaded";
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

// The logo mark of the general items reaches the print engine of the print
// dialog through the installed hook.
TEST_F(ProgramTest, LogoMarkReachesThePrintEngine) {
    ASSERT_TRUE(ProgramStart(env, *host));
    VQGene gene;
    gene.Rogo("構造設計事務所");
    EXPECT_EQ(ReportPrintEngineIf()->RogoMark(), "構造設計事務所");
}

TEST_F(ProgramTest, EndSavesThePrintSettingWhileQtLives) {
    ASSERT_TRUE(ProgramStart(env, *host));
    frmAns::Instance()->AnswerSet("メッセージ", "残った窓", nullptr, 0);
    ASSERT_TRUE(Answers().IsLoaded());
    host.reset();
    ProgramEnd();
    EXPECT_EQ(ReportPrintEngineIf(), nullptr);
    EXPECT_EQ(MaterialDatabase(), nullptr);
    EXPECT_EQ(frmAns::LoadedInstance(), nullptr);
    QSettings ini(QtSettingsStore::FilePath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Print/WhiteChr").toString(), "0");
    // what still runs afterwards no longer reaches Qt
    EXPECT_NE(dynamic_cast<MemorySettings*>(&Platform::Settings()), nullptr);
}

// A hook declared as a bare std::function escapes the registry, and so the
// test above: global and static function variables of the core are Hooks.
TEST(HookDeclarations, EveryGlobalFunctionVariableIsAHook) {
    const fs::path src = fs::path(ZEL_TEST_DATA) / ".." / ".." / "src";
    const test::Pattern bare(R"(^\s*(inline\s+|extern\s+|static\s+)+std::function<)");
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        const std::string path = e.path().string();
        const std::string ext = e.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        if (path.find("/forms/") != std::string::npos || path.find("/qt/") != std::string::npos)
            continue;
        std::istringstream in(test::ReadFileBytes(path));
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            if (bare.Found(line))
                found.push_back(fs::relative(e.path(), src).string() + ":" + std::to_string(n));
    }
    EXPECT_TRUE(found.empty()) << "declare these as Hook<...> (common/hook.h): "
                               << ::testing::PrintToString(found);
}

// The built program, started as a user starts it and closed by its own
// close timer: it ends with status 0 and has saved its settings.
TEST(BuiltProgram, EndsCleanlyAndSavesItsSettings) {
    const fs::path exe = ZELWOOD_EXE;
    ZEL_NEEDS(fs::exists(exe.parent_path() / "database" / "sample.vdb"),
              "no database/ beside " + exe.string());
    test::TempDir home;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    const QString h = QString::fromStdString(home.path());
    e.insert("HOME", h);
    e.insert("XDG_CONFIG_HOME", h + "/config");
    e.insert("XDG_DATA_HOME", h + "/share");
    e.insert("XDG_CACHE_HOME", h + "/cache");
    e.insert("QT_QPA_PLATFORM", "offscreen");
    e.insert(kCloseAfterVariable, "300");
    // In the sanitizer build the leaks inside the system libraries are not
    // what this test is about.
    e.insert("ASAN_OPTIONS", "detect_leaks=0");
    QProcess program;
    program.setProcessEnvironment(e);
    program.start(QString::fromStdString(exe.string()), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        FAIL() << "the program did not end";
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().data();
    EXPECT_EQ(program.exitCode(), 0);
    QSettings ini(h + "/config/ZEL-WOOD3/ZEL-WOOD3.ini", QSettings::IniFormat);
    EXPECT_EQ(ini.value("Print/WhiteChr").toString(), "0");
    EXPECT_FALSE(ini.value("File/WorkPath").toString().isEmpty());
}

// The build copies only the database files that are missing beside the
// program, so a database edited there survives the next build.
TEST(BuildCopy, OnlyMissingFilesAreCopied) {
    test::TempDir dir;
    fs::create_directories(dir.File("src/sub"));
    fs::create_directories(dir.File("dst"));
    test::WriteFileBytes(dir.File("src/sample.vdb"), "new sample");
    test::WriteFileBytes(dir.File("src/sub/template.vqi"), "template");
    test::WriteFileBytes(dir.File("dst/sample.vdb"), "edited by the user");
    QProcess cmake;
    cmake.start(ZEL_CMAKE, {QString("-DSRC=") + dir.File("src").c_str(),
                            QString("-DDST=") + dir.File("dst").c_str(), "-P", ZEL_COPY_MISSING});
    ASSERT_TRUE(cmake.waitForFinished(30000));
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().data();
    EXPECT_EQ(test::ReadFileBytes(dir.File("dst/sample.vdb")), "edited by the user");
    EXPECT_EQ(test::ReadFileBytes(dir.File("dst/sub/template.vqi")), "template");
}

}  // namespace
}  // namespace zel
