/*
 * Runs the whole start-up in this process and checks which folders, settings, database, hooks and
 * messages it leaves behind. Each fixture test prepares a throwaway program folder and the stored
 * settings, calls Main with a recording host, then reads the globals, the scripted settings store
 * and the list of messages shown. Folders, database and environment variables are process-wide
 * state, so they are reset around each test, and a test that starts the program more than once
 * clears what it counts in between. The last test does without the fixture and starts from the
 * real folder beside the executable.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "common/app_folders.h"
#include "common/progfolder.h"
#include "common/vqerror.h"
#include "common/work_run.h"
#include "materials/vqdatabase.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "platform/print_output.h"
#include "report/open_print_job.h"
#include "test_support.h"

namespace zel {
namespace {

namespace fs = std::filesystem;


// Takes the place of the main window: it notes the projects start-up opens and counts how often
// the window is shown. A start that gives up is recognised by shown staying 0.
class RecordingHost : public StartupHost {
public:
    void OpenProject(const std::string& path) override { opened.push_back(path); }
    void ShowMainWindow() override { ++shown; }
    std::vector<std::string> opened;
    int shown = 0;
};

// A program folder with its database folder, per-user folders in a
// temporary home, scripted platform services.
class StartupTest : public ::testing::Test {
protected:
    // The resets come first so that nothing an earlier test loaded can pass for the work of this
    // start. The kind-name hook is emptied for the same reason: FirstRunTakesTheDefaults expects
    // Main to fill it. The sample database is copied, which lets tests delete or overwrite it.
    void SetUp() override {
        AppFoldersReset();
        MaterialDatabaseReset();
        MemberKindNameHook = nullptr;
        program = root.File("program");
        fs::create_directories(program + "/database");
        test::WriteFileBytes(program + "/database/sample.vdb", test::ReadFileBytes(test::kSampleVdb));
        // The default data and work folders are derived from these two variables, so setting them
        // keeps a start away from the real user's folders.
        setenv("XDG_DATA_HOME", root.File("share").c_str(), 1);
        setenv("XDG_CACHE_HOME", root.File("cache").c_str(), 1);
        env.programFolder = program;
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CACHE_HOME");
        MaterialDatabaseReset();
        AppFoldersReset();
        SetProgramFolder("");
    }
    // Messages in the order they were shown. The list grows over several starts in one test until
    // messages->Clear() empties it.
    const std::vector<ScriptedMessages::Asked>& Asked() const { return platform.messages->asked(); }

    test::ScriptedPlatform platform;
    test::TempDir root;
    std::string program;
    StartupEnvironment env;
    RecordingHost host;
};

TEST_F(StartupTest, NoDatabaseFolderEndsTheProgram) {
    // Removes the folder that SetUp made, with the sample in it, so start-up fails before it gets
    // to a single file.
    fs::remove_all(program + "/database");
    EXPECT_FALSE(Main(env, host));
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text,
              "このアプリケーションのフルセット版をインストールしていただきましたでしょうか？\r\n"
              "必要データフォルダーが見付かりません\r\n\r\n終了します｡");
    EXPECT_EQ(Asked()[0].style, kCritical);
    EXPECT_EQ(Asked()[0].title, "");
    EXPECT_EQ(host.shown, 0);
    EXPECT_EQ(MaterialDatabase(), nullptr);
    // The start ends before the folder settings are stored, so a failed start leaves no work path
    // behind.
    EXPECT_FALSE(platform.settings->Has("File", "WorkPath"));
}

TEST_F(StartupTest, FirstRunTakesTheDefaults) {
    gModel.XYBase = 0;  // as a project opened before might have left it
    ASSERT_TRUE(Main(env, host));
    EXPECT_EQ(gModel.XYBase, 1);  // axis numbers start at 1
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(host.shown, 1);
    EXPECT_TRUE(host.opened.empty());
    EXPECT_EQ(DataFolder, root.File("share") + "/ZEL-WOOD3");
    // The work folder named in the settings, and this run's own below it.
    EXPECT_EQ(WorkBaseFolder, root.File("cache") + "/ZEL-WOOD3/work");
    // Settings keep the base folder, while the run works in a numbered folder below it; the base
    // is new here, so the number is 1.
    EXPECT_EQ(WorkFolder, WorkBaseFolder + "/run1");
    EXPECT_TRUE(fs::is_directory(WorkFolder));
    EXPECT_EQ(platform.settings->Get("File", "DataPath"), DataFolder);
    EXPECT_EQ(platform.settings->Get("File", "WorkPath"), WorkBaseFolder);
    EXPECT_EQ(platform.settings->Get("App", "Version"), "1.0.0");
    // The install path is not written on a first run. It is replaced only where an entry already
    // exists, as OldInstallFolderIsRewritten shows.
    EXPECT_FALSE(platform.settings->Has("App", "Path"));
    EXPECT_EQ(AppVersionText, "1.0.0");
    EXPECT_EQ(DatabaseFilePath, program + "/database/sample.vdb");
    ASSERT_NE(MaterialDatabase(), nullptr);
    EXPECT_EQ(MaterialDatabase()->FileName(), DatabaseFilePath);
    EXPECT_GT(MaterialDatabase()->Wood().WoodCount(), 0);
    EXPECT_NE(ReportPrintEngineIf(), nullptr);
    // The hooks the core declares for the model: the kind names of the
    // error collector.
    ASSERT_TRUE(MemberKindNameHook);
    EXPECT_EQ(MemberKindNameHook(1), "柱");
}

// An output whose list always holds a printer, as the program's own: its
// list is read when the first job wants the default printer, not at start.
struct CountingPrintOutput : ScriptedPrintOutput {
    // Counts each listing and then answers as the scripted output does, so the engine still gets
    // its printers.
    std::vector<std::string> Printers() override {
        ++listed;
        return ScriptedPrintOutput::Printers();
    }
    // Answers without going through Printers(), so asking whether there is a printer leaves the
    // count at 0.
    bool AnyPrinter() override { return true; }
    int listed = 0;
};

TEST_F(StartupTest, PrintersAreListedWhenFirstWantedAndTheirAbsenceIsSaid) {
    auto counting = std::make_shared<CountingPrintOutput>();
    counting->printers = {{"Office", PaperInfo{}}, {kPdfPrinterName, PaperInfo{}}};
    // Starts from the installed services and swaps only the print output, so messages and settings
    // still go to the fixture's scripted ones.
    PlatformServices s = Platform::Installed();
    s.printOutput = counting;
    Platform::Install(s);
    ASSERT_TRUE(Main(env, host));
    EXPECT_TRUE(Asked().empty());
    // Still 0 after a complete start. The Printer() call below is the first to need the list and
    // raises the count to 1.
    EXPECT_EQ(counting->listed, 0);
    EXPECT_EQ(ReportPrintEngine().Printer(), "Office");
    EXPECT_EQ(counting->listed, 1);

    // Without any printer the start says so, and goes on.
    MaterialDatabaseReset();
    // The plain scripted output is used here, since CountingPrintOutput would claim a printer even
    // with an empty list.
    auto none = std::make_shared<ScriptedPrintOutput>();
    none->printers.clear();
    s.printOutput = none;
    Platform::Install(s);
    ASSERT_TRUE(Main(env, host));
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "プリンタが設定されていますでしょうか？");
    EXPECT_EQ(Asked()[0].style, kOkOnly);
    // The host is not reset between the two starts, so 2 means that the start without a printer
    // showed the window too.
    EXPECT_EQ(host.shown, 2);
}

TEST_F(StartupTest, OldInstallFolderIsRewritten) {
    // Both entries are stored beforehand, yet only the path is brought up to date: the version
    // stays at 0.9.1 although the program calls itself 1.0.0.
    platform.settings->Save("App", "Path", "/opt/old-install");
    platform.settings->Save("App", "Version", "0.9.1");
    ASSERT_TRUE(Main(env, host));
    EXPECT_EQ(platform.settings->Get("App", "Path"), program);
    EXPECT_EQ(platform.settings->Get("App", "Version"), "0.9.1");
}

TEST_F(StartupTest, VanishedWorkFolderFallsBackAndIsCorrected) {
    // This data folder exists and would be accepted by itself. It is still given up for the
    // default, because the missing work folder makes start-up replace both settings together.
    const std::string data = root.File("mydata");
    fs::create_directories(data);
    platform.settings->Save("File", "DataPath", data);
    platform.settings->Save("File", "WorkPath", root.File("gone"));
    ASSERT_TRUE(Main(env, host));
    EXPECT_EQ(WorkBaseFolder, root.File("cache") + "/ZEL-WOOD3/work");
    EXPECT_EQ(DataFolder, root.File("share") + "/ZEL-WOOD3");
    EXPECT_EQ(platform.settings->Get("File", "WorkPath"), WorkBaseFolder);
    EXPECT_EQ(platform.settings->Get("File", "DataPath"), DataFolder);
}

TEST_F(StartupTest, ChosenFoldersThatExistAreKept) {
    const std::string data = root.File("mydata");
    const std::string work = root.File("mywork");
    fs::create_directories(data);
    fs::create_directories(work);
    platform.settings->Save("File", "DataPath", data);
    platform.settings->Save("File", "WorkPath", work);
    ASSERT_TRUE(Main(env, host));
    EXPECT_EQ(DataFolder, data);
    EXPECT_EQ(WorkBaseFolder, work);
    EXPECT_EQ(WorkFolder, work + "/run1");
    // The setting keeps the chosen folder and not run1 below it; otherwise the next start would
    // nest its run folder inside the last one.
    EXPECT_EQ(platform.settings->Get("File", "WorkPath"), work);
}

TEST_F(StartupTest, CommandLineProject) {
    // The name has a blank, a non-ASCII character and an upper-case extension, and it reaches the
    // command line in quotes. The host must get it back without the quotes and otherwise
    // unchanged.
    const std::string project = root.File("邸 A.VQH");
    test::WriteFileBytes(project, "VQWOOD = VQWOOD\r\n");
    test::WriteFileBytes(root.File("old.zai"), "x");
    env.commandLine = "\"" + project + "\"";
    ASSERT_TRUE(Main(env, host));
    ASSERT_EQ(host.opened.size(), 1u);
    EXPECT_EQ(host.opened[0], project);
    EXPECT_EQ(host.shown, 1);

    // old.zai was written above, so absence is not the reason it is turned down. missing.hai was
    // never created, and an empty command line names no project either.
    EXPECT_EQ(CommandLineProject("\"" + root.File("old.zai") + "\""), "");
    EXPECT_EQ(CommandLineProject(root.File("missing.hai")), "");
    EXPECT_EQ(CommandLineProject(""), "");
}

TEST_F(StartupTest, MissingDatabaseFileEndsTheProgram) {
    // The folder stays and just the file goes, which leads to another message than a missing
    // folder does: this one names the full path of the file.
    fs::remove(program + "/database/sample.vdb");
    EXPECT_FALSE(Main(env, host));
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙが見つかりません。\r\n( " + program +
                                   "/database/sample.vdb )\r\n\r\n終了します。\r\n\r\n"
                                   "必要ﾌｧｲﾙの構成をご確認ください。");
    EXPECT_EQ(Asked()[0].style, kCritical);
    EXPECT_EQ(host.shown, 0);
    EXPECT_EQ(MaterialDatabase(), nullptr);
}

// A chosen database that is missing or unreadable is named, and the sample
// beside the program serves the run; the setting stays as the user left it.
TEST_F(StartupTest, BadChosenDatabaseFallsBackToTheSample) {
    // One way for the chosen database to fail: what is put in its place, how the message begins
    // and how many messages the start shows in all.
    struct Case {
        const char* fixture;  // nullptr: the chosen file does not exist
        const char* head;
        size_t messages;  // the database's own read message comes first
    };
    const Case cases[] = {
        {nullptr, "ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙが見つかりません。", 1},
        {"database/kisof_not_number.vdb", "ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙを読み込めません。", 2},
        {"database/wrong_key.vdb", "ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙを読み込めません。", 1},
    };
    const std::string chosen = root.File("mine.vdb");
    const std::string sample = program + "/database/sample.vdb";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture ? c.fixture : "missing");
        // Messages, database, chosen file and window count are put back for each case, so the
        // numbers checked below belong to one start. Without the Clear, the second case would find
        // 3 messages and not 2.
        platform.messages->Clear();
        MaterialDatabaseReset();
        fs::remove(chosen);
        if (c.fixture) test::WriteFileBytes(chosen, test::ReadFileBytes(test::DataPath(c.fixture)));
        platform.settings->Save("File", "TmpDataBaseFile", chosen);
        host.shown = 0;
        ASSERT_TRUE(Main(env, host));
        ASSERT_EQ(Asked().size(), c.messages);
        // The fallback message is the last one shown. For kisof_not_number.vdb the reader's own
        // message stands before it, which makes 2; for the other two cases it is the only one.
        EXPECT_EQ(Asked().back().text, std::string(c.head) + "\r\n( " + chosen +
                                           " )\r\n\r\nｻﾝﾌﾟﾙﾃﾞｰﾀﾍﾞｰｽで起動します。\r\n( " + sample +
                                           " )\r\n\r\n既定のﾃﾞｰﾀﾍﾞｰｽは ｵﾌﾟｼｮﾝ の「既定ﾌｧｲﾙ」で"
                                           "選び直せます。");
        EXPECT_EQ(Asked().back().style, kExclamation);
        EXPECT_EQ(host.shown, 1);
        ASSERT_NE(MaterialDatabase(), nullptr);
        EXPECT_EQ(MaterialDatabase()->FileName(), sample);
        EXPECT_EQ(DatabaseFilePath, sample);
        // The user's choice survives the fallback, so the chosen file is tried again at the next
        // start.
        EXPECT_EQ(platform.settings->Get("File", "TmpDataBaseFile"), chosen);
    }
}

// Without a readable sample there is nothing to start with: the message
// names the file and the program ends.
TEST_F(StartupTest, UnreadableDatabaseWithoutSampleEndsTheProgram) {
    const std::string sample = program + "/database/sample.vdb";
    const std::string tail = " )\r\n\r\n終了します。\r\n\r\n必要ﾌｧｲﾙの構成をご確認ください。";
    // Overwrites the sample itself with a file that cannot be read. No chosen database is stored
    // yet, so the sample is the first and last candidate.
    test::WriteFileBytes(sample, test::ReadFileBytes(test::DataPath("database/wrong_key.vdb")));
    EXPECT_FALSE(Main(env, host));
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙを読み込めません。\r\n( " + sample + tail);
    EXPECT_EQ(Asked()[0].style, kCritical);
    EXPECT_EQ(host.shown, 0);
    EXPECT_EQ(MaterialDatabase(), nullptr);

    // a chosen file that fails as well is the one named
    platform.messages->Clear();
    // Now both candidates fail, the chosen file by being absent and the sample by being
    // unreadable. The message has the wording for a missing file and names the chosen one, so the
    // first failure is what gets reported.
    const std::string chosen = root.File("gone.vdb");
    platform.settings->Save("File", "TmpDataBaseFile", chosen);
    EXPECT_FALSE(Main(env, host));
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙが見つかりません。\r\n( " + chosen + tail);
}

// A start empties the work files of the program's run folders below the
// chosen work folder (the folders carrying its mark) and nothing else: the
// chosen folder itself may be the user's own, and a file there under a
// work file's name is the user's; so is a "run3" without the mark, and
// whatever is not a work file in a run folder.
TEST_F(StartupTest, WorkFolderKeepsEverythingButTheRunsWorkFiles) {
    const std::string work = root.File("mywork");
    fs::create_directories(work + "/sub");
    fs::create_directories(root.File("mydata"));
    platform.settings->Save("File", "DataPath", root.File("mydata"));
    platform.settings->Save("File", "WorkPath", work);
    const std::vector<std::string> workFiles = {"NQL.101",      "GP1.100",     "SHDCalc.100",
                                                "database.100", "dxfecho.dxf", "database.vdb"};
    // The last two are near misses: x.1000 and a.109x each have one character more than a numbered
    // work file such as GP1.100, so a loose match on the extension would delete them.
    const std::vector<std::string> userFiles = {"邸.vqh", "notes.txt", "plan.dxf", "x.1000",
                                                "a.109x"};
    // The content tells the owner: "u" for the user's files and "w" for work files in the run
    // folders. The checks below compare it, so a file deleted and written anew would be noticed as
    // well.
    for (const auto& f : workFiles) test::WriteFileBytes(work + "/" + f, "u");
    for (const auto& f : userFiles) test::WriteFileBytes(work + "/" + f, "u");
    test::WriteFileBytes(work + "/sub/NC.101", "u");
    // Two run folders of earlier runs, and one of the user's.
    for (const char* run : {"run1", "run2", "run3"}) {
        fs::create_directories(work + "/" + run);
        for (const auto& f : workFiles) test::WriteFileBytes(work + "/" + run + "/" + f, "w");
        test::WriteFileBytes(work + "/" + run + "/plan.dxf", "u");
    }
    // run3 gets no mark although its name fits, so the mark and not the name has to decide what is
    // emptied.
    for (const char* run : {"run1", "run2"})
        test::WriteFileBytes(work + "/" + run + "/" + WorkRunMarkName(), "");
    // The link bears a work file's name inside a marked run folder, but its target lies elsewhere.
    // Clearing may remove the link; it must not reach through to the file.
    const std::string outside = root.File("outside.100");
    test::WriteFileBytes(outside, "keep");
    ASSERT_EQ(symlink(outside.c_str(), (work + "/run1/link.100").c_str()), 0);

    ASSERT_TRUE(Main(env, host));
    // run1 already existed and is taken again, since no running program holds it.
    EXPECT_EQ(WorkFolder, work + "/run1");
    for (const auto& f : workFiles) {
        EXPECT_EQ(test::ReadFileBytes(work + "/" + f), "u") << f;
        EXPECT_EQ(test::ReadFileBytes(work + "/run3/" + f), "w") << f;
        for (const char* run : {"run1", "run2"})
            EXPECT_FALSE(fs::exists(work + "/" + run + "/" + f)) << run << "/" << f;
    }
    for (const auto& f : userFiles) EXPECT_TRUE(fs::exists(work + "/" + f)) << f;
    for (const char* run : {"run1", "run2", "run3"})
        EXPECT_EQ(test::ReadFileBytes(work + "/" + run + "/plan.dxf"), "u") << run;
    EXPECT_TRUE(fs::exists(work + "/sub/NC.101"));
    EXPECT_EQ(test::ReadFileBytes(outside), "keep");
}

// Start-up deletes work files in the work folder: a stored work folder that
// the options dialog would refuse (home, root, relative, a link) is not
// used; start-up says so, takes the default and corrects the setting.
TEST_F(StartupTest, RefusedStoredWorkFolderIsNotCleared) {
    // Each of these three folders gets files under work-file names, so any clearing there would
    // show at once.
    const std::string home = root.File("home");
    const std::string target = root.File("linked");
    const std::string cwd = root.File("cwd");
    for (const std::string& d : {home, target, cwd}) {
        fs::create_directories(d);
        for (const char* f : {"database.vdb", "NQL.101", "GP1.100"})
            test::WriteFileBytes(d + "/" + f, "user");
    }
    ASSERT_EQ(symlink(target.c_str(), root.File("link").c_str()), 0);
    // The value is copied into a string because setenv may invalidate the pointer getenv returned.
    // Afterwards oldHome only tells whether HOME was set at all.
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.c_str(), 1);
    // The relative entries below resolve against the current folder, so it is moved to a prepared
    // one for the time of the test.
    const fs::path savedCwd = fs::current_path();
    fs::current_path(cwd);
    fs::create_directories(root.File("mydata"));

    // The forms with a trailing slash matter: home + "/" is the same folder under another
    // spelling, and with "link/" the system follows the link, so a plain check of the path would
    // see an ordinary folder.
    for (const std::string& stored :
         {home, home + "/", std::string("."), std::string("/"), root.File("link"),
          root.File("link") + "/", std::string("rel/work")}) {
        platform.messages->Clear();
        // Both settings are stored anew each round, because the start before has replaced the work
        // path with the default.
        platform.settings->Save("File", "DataPath", root.File("mydata"));
        platform.settings->Save("File", "WorkPath", stored);
        ASSERT_TRUE(Main(env, host)) << stored;
        EXPECT_EQ(WorkBaseFolder, root.File("cache") + "/ZEL-WOOD3/work") << stored;
        EXPECT_EQ(platform.settings->Get("File", "WorkPath"), WorkBaseFolder) << stored;
        ASSERT_EQ(Asked().size(), 1u) << stored;
        EXPECT_EQ(Asked()[0].text,
                  stored +
                      " は作業ﾌｫﾙﾀﾞｰに指定できません。\r\n"
                      "ﾌﾟﾛｸﾞﾗﾑ、ﾃﾞｰﾀ、ﾎｰﾑ、ﾙｰﾄ以外のﾌｫﾙﾀﾞｰを選択してください。\r\n\r\n"
                      "作業ﾌｫﾙﾀﾞｰは " +
                      WorkBaseFolder + " を使います。");
        EXPECT_EQ(Asked()[0].style, kExclamation);
        // All three folders are checked in every round, not just the one the stored path leads to.
        for (const std::string& d : {home, target, cwd})
            for (const char* f : {"database.vdb", "NQL.101", "GP1.100"})
                EXPECT_TRUE(fs::exists(d + "/" + f)) << stored << " " << d << "/" << f;
    }
    // The current folder and HOME belong to the whole process, so later tests would inherit them.
    // A HOME that was not set before is removed again and not left as an empty string.
    fs::current_path(savedCwd);
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST(StartupText, VersionText) {
    // The three numbers are joined by dots and zeros are kept: 1, 0, 0 gives "1.0.0" and not "1".
    EXPECT_EQ(AppVersionTextMake(1, 8, 7), "1.8.7");
    EXPECT_EQ(AppVersionTextMake(1, 0, 0), "1.0.0");
}

// The folder beside the built program holds a database start-up can read.
TEST(StartupBuilt, FindsTheDatabaseBesideTheExecutable) {
    char exe[PATH_MAX] = {};
    // readlink writes no terminating zero. The array starts out zeroed and one byte is held back,
    // so exe ends properly even when the path fills the space.
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    const std::string folder = fs::path(exe).parent_path().string();
    ZEL_NEEDS(fs::exists(folder + "/database/sample.vdb"), "no database/ in " + folder);
    test::ScriptedPlatform platform;
    test::TempDir home;
    setenv("XDG_DATA_HOME", home.File("share").c_str(), 1);
    setenv("XDG_CACHE_HOME", home.File("cache").c_str(), 1);
    StartupEnvironment env;
    // The real folder is used here and not a copy, while data and work folders still go to the
    // temporary home.
    env.programFolder = folder;
    RecordingHost host;
    EXPECT_TRUE(Main(env, host));
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_EQ(host.shown, 1);
    ASSERT_NE(MaterialDatabase(), nullptr);
    // Counting the concrete entries shows that the file's contents were read, not merely that a
    // database object exists.
    EXPECT_EQ(MaterialDatabase()->ConcreteCount(), 3);
    // Without the fixture there is no TearDown, so the same process-wide state is put back by
    // hand.
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CACHE_HOME");
    MaterialDatabaseReset();
    AppFoldersReset();
    SetProgramFolder("");
}

}  // namespace
}  // namespace zel
