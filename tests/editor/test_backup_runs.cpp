// Two runs of the program by one user share the settings and so the backup
// folder: each run writes a backup of its own, a whole-project undo takes
// back its own run's project whatever the other run wrote meanwhile, and a
// run that has ended leaves its backup for the backup open to find. The
// other run is a process of its own: this test program started again on
// the test below that plays it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cadin_fixture.h"
#include "editor/backup_slot.h"
#include "editor/bulk_commands.h"
#include "editor/move_form.h"
#include "model/model_store.h"
#include "platform/timer.h"
#include "project/vqgene.h"

extern char** environ;

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// What the other run is told: its backup folder, its project and how it ends.
constexpr const char* kFolderVariable = "ZEL_OTHER_RUN_FOLDER";
constexpr const char* kProjectVariable = "ZEL_OTHER_RUN_PROJECT";
constexpr const char* kEndVariable = "ZEL_OTHER_RUN_END";
// The other run's exit code when it ends without closing (as on a crash).
constexpr int kCrashCode = 3;

class BackUpRunsTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        ASSERT_TRUE(MaterialDatabaseLoad(kSampleVdb));
        // One minute between backups.
        platform.settings->Save("File", "BackUpTime", "1");
    }
    void OpenProject(const std::string& path) {
        if (!w) Load();
        CurrentAppType = kAppNone;
        ASSERT_EQ(w->AppFileOpen(path, path), 1) << path;
        platform.messages->Clear();
    }
    // 建物全体移動 through its dialog, by dx metres in X.
    void HouseMove(const std::string& dx) {
        w->dialogs.houseMove = [dx](MoveForm& f) {
            f.txtXY = {dx, "0"};
            f.cmdMove_Click();
        };
        HouseMoveCommand(*w);
        w->dialogs.houseMove = nullptr;
    }
    // The open project as a save writes it (the project keeps its name).
    std::string Saved() {
        const std::string name = Document()->FileName();
        std::string path = dir.File("check.vqh");
        EXPECT_EQ(Document()->Save(path), -1);
        Document()->FileName(name);
        return ReadFileBytes(path);
    }
    // A copy of the shipped two-storey sample under `name`, its building
    // named `project` when one is given.
    std::string Sample(const std::string& name, const std::string& project = "") {
        std::string bytes =
            ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh");
        if (!project.empty())
            bytes = LinesEdited(bytes, [&](const std::string& line) {
                return line.rfind("TOPPAGE =", 0) == 0
                           ? line.substr(0, 9) + Utf8ToCp932(project).text +
                                 line.substr(line.find(','))
                           : line;
            });
        const std::string path = dir.File(name);
        WriteFileBytes(path, bytes);
        return path;
    }
    // The other run, started as a process of its own on this run's backup
    // folder; its exit code must be `code`.
    ::testing::AssertionResult OtherRun(const std::string& project, const std::string& end,
                                        int code) {
        setenv(kFolderVariable, dir.File("backup").c_str(), 1);
        setenv(kProjectVariable, project.c_str(), 1);
        setenv(kEndVariable, end.c_str(), 1);
        const std::string log = dir.File("other-run.log");
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        std::string self = fs::read_symlink("/proc/self/exe").string();
        std::string filter = "--gtest_filter=BackUpRunsTest.DISABLED_OtherRun";
        std::string disabled = "--gtest_also_run_disabled_tests";
        char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, self.c_str(), &files, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&files);
        unsetenv(kFolderVariable);
        unsetenv(kProjectVariable);
        unsetenv(kEndVariable);
        if (spawned != 0) return ::testing::AssertionFailure() << "the other run did not start";
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == code) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the other run ended with status " << status << ":\n"
               << ReadFileBytes(log);
    }
    std::string Backup(const std::string& stem) const {
        return dir.File("backup/" + stem + ".vqh");
    }
};

// The other run: opens its project, moves the house (a backup point with
// its undo), lets a backup period pass and ends, closing or not.
TEST_F(BackUpRunsTest, DISABLED_OtherRun) {
    const char* folder = std::getenv(kFolderVariable);
    const char* project = std::getenv(kProjectVariable);
    const char* end = std::getenv(kEndVariable);
    if (!folder || !project || !end) GTEST_SKIP() << "started only by the tests below";
    start.defaultBackUpFolder = folder;
    OpenProject(project);
    // The first run holds the first name: this run writes its own.
    const std::string own = std::string(folder) + "/バックアップ(2).vqh";
    ASSERT_EQ(w->BackUpFileName(), own);
    HouseMove("1");
    ASSERT_EQ(w->ui.Panel("cmd"), "建物全体移動(元に戻す)");
    const std::string atCommand = ReadFileBytes(own);
    ASSERT_FALSE(atCommand.empty());
    // The periodic backup of the moved house, with the undo still pending.
    timers->Advance(2 * 60000);
    ASSERT_NE(ReadFileBytes(own), atCommand);
    ASSERT_EQ(w->ui.Panel("cmd"), "建物全体移動(元に戻す)");
    if (std::string(end) == "crash") {
        // Gone without closing: nothing of this run's own tidying runs.
        std::error_code ec;
        fs::remove_all(dir.path(), ec);
        if (const char* cfg = std::getenv("XDG_CONFIG_HOME")) fs::remove_all(cfg, ec);
        std::_Exit(kCrashCode);
    }
}

TEST_F(BackUpRunsTest, AnUndoTakesBackItsOwnProjectWhateverTheOtherRunWrote) {
    const std::string a = Sample("a2.vqh");
    const std::string b = Sample("b.vqh", "別物件 邸");
    OpenProject(a);
    const std::string before = Saved();
    HouseMove("1");
    ASSERT_EQ(w->ui.Panel("cmd"), "建物全体移動(元に戻す)");
    ASSERT_EQ(w->BackUpFileName(), Backup("バックアップ"));
    const std::string ownBackup = ReadFileBytes(Backup("バックアップ"));
    ASSERT_NE(Saved(), before);

    // The other run moves its house and writes its periodic backup.
    ASSERT_TRUE(OtherRun(b, "close", 0));
    EXPECT_TRUE(ReadFileBytes(Backup("バックアップ")) == ownBackup)
        << "the other run wrote this run's backup";
    EXPECT_NE(Cp932ToUtf8(ReadFileBytes(Backup("バックアップ(2)"))).text.find("別物件 邸"),
              std::string::npos);

    // This run's periodic backup comes too, and leaves the undo as it was.
    timers->Advance(2 * 60000);
    EXPECT_EQ(w->ui.Panel("cmd"), "建物全体移動(元に戻す)");
    EXPECT_TRUE(w->ui.Button(UiBar::kToolbar1, "undo")->enabled);

    w->Toolbar1_ButtonClick("undo");
    EXPECT_EQ(w->ui.Panel("cmd"), "");
    EXPECT_EQ(Document()->FileName(), a);
    EXPECT_NE(Document()->Gene()->Project(), "別物件 邸");
    EXPECT_EQ(w->ui.Caption().find("別物件 邸"), std::string::npos) << w->ui.Caption();
    EXPECT_TRUE(Saved() == before) << "the undo did not give the project back as it was";
    // 保存 writes this run's house into its own file.
    w->mnuFileSave_Click();
    EXPECT_TRUE(ReadFileBytes(a) == before);
}

TEST_F(BackUpRunsTest, AnEndedRunsBackupIsFoundAndItsNameGoesToTheNextRun) {
    const std::string a = Sample("a2.vqh");
    const std::string b = Sample("b.vqh", "別物件 邸");
    OpenProject(a);
    ASSERT_TRUE(w->BackUpSave(""));
    ASSERT_TRUE(OtherRun(b, "crash", kCrashCode));
    const std::string left = Backup("バックアップ(2)");
    ASSERT_TRUE(fs::exists(left));

    // A run started now takes the free name, not this run's.
    {
        BackUpSlot next;
        EXPECT_EQ(next.Claim(dir.File("backup")), 2);
    }

    // ﾊﾞｯｸｱｯﾌﾟﾃﾞｰﾀﾌｧｲﾙを開く offers the folder and opens the one chosen.
    platform.fileDialogs->QueueAnswer(left);
    w->MenuClick("mnuFileOpen(4)");
    ASSERT_EQ(platform.fileDialogs->asked().size(), 1u);
    EXPECT_EQ(platform.fileDialogs->asked()[0].title, "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙの選択");
    EXPECT_EQ(platform.fileDialogs->asked()[0].initialDir, dir.File("backup"));
    EXPECT_EQ(Document()->Gene()->Project(), "別物件 邸");
    EXPECT_EQ(Document()->FileName(), left);
}

TEST(BackUpSlotTest, EachRunClaimsAFreeNameAndGivesItUpAtItsEnd) {
    TempDir dir;
    BackUpSlot first, second, third;
    EXPECT_EQ(first.Claim(dir.path()), 1);
    EXPECT_EQ(second.Claim(dir.path()), 2);
    // Asked again for the same folder: the name it holds.
    EXPECT_EQ(second.Claim(dir.path()), 2);
    first.Release();
    EXPECT_EQ(third.Claim(dir.path()), 1);
    // Another folder: the name held before is given up.
    TempDir other;
    EXPECT_EQ(second.Claim(other.path()), 1);
    EXPECT_EQ(first.Claim(dir.path()), 2);
    // No lock file can be made: the plain name, which the write will refuse.
    BackUpSlot nowhere;
    EXPECT_EQ(nowhere.Claim(dir.File("missing")), 1);
}

TEST(BackUpSlotTest, BackupNamesAreThoseTheBackupOpenLooksFor) {
    EXPECT_EQ(BackUpStem(1), "バックアップ");
    EXPECT_EQ(BackUpStem(12), "バックアップ(12)");
    const std::pair<const char*, bool> names[] = {
        {"バックアップ.vqh", true},     {"バックアップ(2).zah", true},
        {"バックアップ(31).hai", true}, {"バックアップ().vqh", false},
        {"バックアップ(x).vqh", false}, {"バックアップ(2.vqh", false},
        {".バックアップ.lock", false},  {".バックアップ(2).lock", false},
        {"バックアップ", false},        {"邸のバックアップ.vqh", false},
    };
    for (const auto& [name, backup] : names) EXPECT_EQ(IsBackUpSlotFileName(name), backup) << name;
}

}  // namespace
}  // namespace zel::test
