// Two runs of the program by one user share the settings and so the work
// folder: each run works in a folder of its own below it, and a start
// clears only what no live run holds. The other run is a process of its
// own: this test program started again on the test below that plays it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../editor/cadin_fixture.h"
#include "app/startup.h"
#include "common/app_folders.h"
#include "common/run_lock.h"
#include "common/work_run.h"
#include "loads/axial_tables.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "report/open_print_job.h"

extern char** environ;

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// The files of a folder (not below it), by name, but for a run folder's
// mark.
std::map<std::string, std::string> FilesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().filename() != WorkRunMarkName())
            files[it->path().filename().string()] = ReadFileBytes(it->path());
    return files;
}

TEST(WorkRunNames, EverySlotsFolderNamesItsSlotAndNoOtherNameDoes) {
    for (int n = 1; n <= 999; ++n) {
        const std::string name = WorkRunFolderName(n);
        ASSERT_EQ(WorkRunSlotOf(name), n) << name;
        // A letter or a mark more: no run's folder.
        for (const std::string& more : {name + "a", name + ".lock", "." + name, "x" + name, name + "/"})
            EXPECT_EQ(WorkRunSlotOf(more), 0) << more;
    }
    for (const char* name : {"run", "run0", "run01", "run1000", "Run1", "run-1", "run 1", "", "1"})
        EXPECT_EQ(WorkRunSlotOf(name), 0) << name;
}

// What a start finds in a slot's place below the work folder: nothing, a
// run folder of the program (its run ended, or live), a folder of that
// name that is the user's own (no mark), a link, a file.
enum class Place { kNone, kLive, kEnded, kUsers, kLink, kFile };
constexpr std::array<Place, 6> kPlaces = {Place::kNone,  Place::kEnded, Place::kLive,
                                          Place::kUsers, Place::kLink,  Place::kFile};

// Every way three slots can stand when a run starts: the run takes the first
// slot that is free or whose marked folder's run has ended, clears the work
// files of its own folder and of every marked folder of an ended run, and
// keeps everything else: a live run's files, files that are not work files,
// a folder without the mark and what the chosen folder itself holds (work
// file names included), a link's target.
TEST(WorkRunStart, ClearsWhatNoLiveRunHolds) {
    TempDir root;
    const std::string outside = root.File("outside");
    fs::create_directories(outside);
    WriteFileBytes(outside + "/NQL.101", "outside");
    const std::string savedWork = WorkFolder, savedBase = WorkBaseFolder;
    int walked = 0;
    for (Place p1 : kPlaces)
        for (Place p2 : kPlaces)
            for (Place p3 : kPlaces) {
                const std::array<Place, 3> places = {p1, p2, p3};
                const std::string base = root.File("case" + std::to_string(walked++));
                fs::create_directories(base);
                WriteFileBytes(base + "/GP1.100", "user");
                WriteFileBytes(base + "/database.vdb", "user");
                WriteFileBytes(base + "/notes.txt", "user");
                std::vector<RunLock> live;
                int own = 4;
                for (int n = 1; n <= 3; ++n) {
                    const Place p = places[static_cast<size_t>(n - 1)];
                    const std::string folder = base + "/" + WorkRunFolderName(n);
                    const std::string mark = folder + "/" + WorkRunMarkName();
                    if (p == Place::kLive || p == Place::kEnded || p == Place::kUsers) {
                        fs::create_directories(folder);
                        WriteFileBytes(folder + "/NQL.101", "work");
                        WriteFileBytes(folder + "/plan.dxf", "user");
                    }
                    if (p == Place::kEnded) WriteFileBytes(mark, "");
                    if (p == Place::kLive) {
                        live.emplace_back();
                        ASSERT_EQ(live.back().Take(mark), RunLock::Outcome::kTaken);
                    }
                    if (p == Place::kLink) fs::create_directory_symlink(outside, folder);
                    if (p == Place::kFile) WriteFileBytes(folder, "a file");
                    if (own == 4 && (p == Place::kNone || p == Place::kEnded)) own = n;
                }
                WorkBaseFolder = base;
                WorkRunFolderSet();
                WorkFolderClear();
                const std::string trace = "case " + std::to_string(walked - 1) + ": " +
                                          std::to_string(static_cast<int>(p1)) +
                                          std::to_string(static_cast<int>(p2)) +
                                          std::to_string(static_cast<int>(p3));
                ASSERT_EQ(WorkFolder, base + "/" + WorkRunFolderName(own)) << trace;
                EXPECT_TRUE(fs::is_directory(fs::symlink_status(WorkFolder))) << trace;
                EXPECT_TRUE(fs::is_regular_file(WorkFolder + "/" + WorkRunMarkName())) << trace;
                for (const char* name : {"GP1.100", "database.vdb", "notes.txt"})
                    EXPECT_EQ(ReadFileBytes(base + "/" + name), "user") << trace << " " << name;
                for (int n = 1; n <= 3; ++n) {
                    const Place p = places[static_cast<size_t>(n - 1)];
                    const std::string folder = base + "/" + WorkRunFolderName(n);
                    if (p == Place::kLive || p == Place::kEnded || p == Place::kUsers) {
                        EXPECT_EQ(fs::exists(folder + "/NQL.101"), p != Place::kEnded)
                            << trace << " slot " << n;
                        EXPECT_TRUE(fs::exists(folder + "/plan.dxf")) << trace << " slot " << n;
                    }
                    // The user's own folder is not marked as the program's.
                    if (p == Place::kUsers) {
                        EXPECT_FALSE(fs::exists(folder + "/" + WorkRunMarkName())) << trace;
                    }
                    if (p == Place::kLink) {
                        EXPECT_TRUE(fs::is_symlink(folder)) << trace;
                    }
                    if (p == Place::kFile) {
                        EXPECT_EQ(ReadFileBytes(folder), "a file") << trace;
                    }
                }
                // Nothing of the program's beside the run folders.
                for (const auto& e : fs::directory_iterator(base)) {
                    const std::string name = e.path().filename().string();
                    EXPECT_TRUE(name == "GP1.100" || name == "database.vdb" ||
                                name == "notes.txt" || WorkRunSlotOf(name) > 0)
                        << trace << ": " << name;
                }
                EXPECT_EQ(ReadFileBytes(outside + "/NQL.101"), "outside") << trace;
            }
    EXPECT_EQ(walked, 216);
    WorkFolder = savedWork;
    WorkBaseFolder = savedBase;
}

// What the other run is told: the folders, its project, the slot it must
// get and how it ends.
constexpr const char* kDataVariable = "ZEL_OTHER_RUN_DATA";
constexpr const char* kBaseVariable = "ZEL_OTHER_RUN_WORK";
constexpr const char* kProjectVariable = "ZEL_OTHER_RUN_PROJECT";
constexpr const char* kEndVariable = "ZEL_OTHER_RUN_END";
// The other run's exit code when it ends without closing (as on a crash).
constexpr int kCrashCode = 3;

class StartupHostless : public StartupHost {
public:
    void OpenProject(const std::string&) override {}
    void ShowMainWindow() override {}
};

// A run of the program: the real start-up on the shipped database, with
// the data and work folders of the test, and the main window core that
// clears the work folder at load as the program's does.
class WorkRunsTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        ChapterEngine = []() -> VqPrint& { return ReportPrintEngine(); };
        start.workFolderClear = WorkFolderClear;
    }
    void TearDown() override {
        ChapterEngine = {};
        w.reset();
        ReportPrintEngineSet(nullptr);
        AppFoldersReset();
        CadInTest::TearDown();
    }
    void Started(const std::string& data, const std::string& base) {
        fs::create_directories(data);
        fs::create_directories(base);
        platform.settings->Save("File", "DataPath", data);
        platform.settings->Save("File", "WorkPath", base);
        StartupEnvironment env;
        env.programFolder = std::string(ZEL_TEST_DATA) + "/../..";
        StartupHostless host;
        ASSERT_TRUE(Main(env, host));
        ASSERT_EQ(WorkBaseFolder, base);
        platform.messages->Clear();
    }
    // The shipped sample `name` copied, opened and calculated with the
    // combined run.
    void Calculated(const std::string& name) {
        const std::string path = dir.File(name);
        WriteFileBytes(path, ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../sample/" + name));
        if (!w) Load();
        CurrentAppType = 0;
        ASSERT_EQ(w->AppFileOpen(path), 1) << path;
        w->mnuCalcAll_Click(3);
        ASSERT_EQ(w->CalcFlag(), 111) << name;
    }
    std::string Base() const { return dir.File("work"); }
    std::string Run(int n) const { return Base() + "/" + WorkRunFolderName(n); }
    // The other run, started as a process of its own on this run's folders
    // and ended as `end` says ("crash", or "close" when the project is
    // empty); its exit code must be `code`.
    ::testing::AssertionResult OtherRun(const std::string& project, const std::string& end,
                                        int code) {
        setenv(kDataVariable, dir.File("data").c_str(), 1);
        setenv(kBaseVariable, Base().c_str(), 1);
        setenv(kProjectVariable, project.c_str(), 1);
        setenv(kEndVariable, end.c_str(), 1);
        const std::string log = dir.File("other-run.log");
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        std::string self = fs::read_symlink("/proc/self/exe").string();
        std::string filter = "--gtest_filter=WorkRunsTest.DISABLED_OtherRun";
        std::string disabled = "--gtest_also_run_disabled_tests";
        char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, self.c_str(), &files, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&files);
        for (const char* v : {kDataVariable, kBaseVariable, kProjectVariable, kEndVariable})
            unsetenv(v);
        if (spawned != 0) return ::testing::AssertionFailure() << "the other run did not start";
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == code) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the other run ended with status " << status << ":\n"
               << ReadFileBytes(log);
    }
};

// The other run: starts while the first one lives, so in the second run
// folder, which the start has emptied of work files; calculates its house
// when it is given one and ends, closing or not.
TEST_F(WorkRunsTest, DISABLED_OtherRun) {
    const char* data = std::getenv(kDataVariable);
    const char* base = std::getenv(kBaseVariable);
    const char* project = std::getenv(kProjectVariable);
    const char* end = std::getenv(kEndVariable);
    if (!data || !base || !project || !end) GTEST_SKIP() << "started only by the test below";
    Started(data, base);
    ASSERT_EQ(WorkFolder, std::string(base) + "/" + WorkRunFolderName(2));
    Load();
    for (const auto& [name, bytes] : FilesIn(WorkFolder))
        ADD_FAILURE() << "a work file left from before this run: " << name;
    if (std::string(project).empty()) return;
    Calculated(project);
    ASSERT_TRUE(fs::exists(WorkFolder + "/NQL.101"));
    if (std::string(end) == "crash") std::_Exit(kCrashCode);
}

// The first run calculates; a second run starts, calculates another house
// in the same file names and crashes; a third one starts. Through all of
// it the first run's work files stay as the first run wrote them, and what
// its column design reads of them is what it read before. The crashed
// run's files go at the next start.
TEST_F(WorkRunsTest, AnotherRunLeavesThisRunsWorkFilesAsTheyWere) {
    Started(dir.File("data"), Base());
    ASSERT_EQ(WorkFolder, Run(1));
    Calculated("sample_2.vqh");
    const auto written = FilesIn(WorkFolder);
    ASSERT_TRUE(written.count("NQL.101") && written.count("SHD.100")) << written.size();
    AxialTable vertical, horizontal;
    ASSERT_GT(ColmAxialTableRead(1, vertical), 0);
    ASSERT_GT(ColmAxialTableRead(2, horizontal), 0);

    ASSERT_TRUE(OtherRun("sample_3.vqh", "crash", kCrashCode));
    EXPECT_TRUE(FilesIn(WorkFolder) == written) << "the other run changed this run's work files";
    const auto crashed = FilesIn(Run(2));
    ASSERT_TRUE(crashed.count("NQL.101"));
    EXPECT_NE(crashed.at("NQL.101"), written.at("NQL.101"));

    // The next start takes the crashed run's folder and empties it first.
    ASSERT_TRUE(OtherRun("", "close", 0));
    EXPECT_TRUE(FilesIn(Run(2)).empty());
    EXPECT_TRUE(FilesIn(WorkFolder) == written) << "the next start changed this run's work files";
    AxialTable again;
    ASSERT_GT(ColmAxialTableRead(1, again), 0);
    EXPECT_EQ(again.values, vertical.values);
    ASSERT_GT(ColmAxialTableRead(2, again), 0);
    EXPECT_EQ(again.values, horizontal.values);
}

}  // namespace
}  // namespace zel::test
