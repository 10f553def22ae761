// Two runs of the program by one user share the settings and so the backup
// folder: each run writes a backup of its own, a whole-project undo takes
// back its own run's project whatever the other run wrote meanwhile, and a
// run that has ended leaves its backup for the backup open to find. The
// other run is a process of its own: this test program started again on
// the test below that plays it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cadin_fixture.h"
#include "common/numrules.h"
#include "editor/backup_slot.h"
#include "editor/bulk_commands.h"
#include "editor/move_form.h"
#include "model/model_store.h"
#include "platform/timer.h"
#include "project/project_file.h"
#include "project/vqgene.h"

extern char** environ;

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// What the other run is told: its backup folder, its project and how it ends.
constexpr const char* kFolderVariable = "ZEL_OTHER_RUN_FOLDER";
constexpr const char* kProjectVariable = "ZEL_OTHER_RUN_PROJECT";
constexpr const char* kEndVariable = "ZEL_OTHER_RUN_END";
// The backup name the other run must get: "バックアップ(2)" unless told.
constexpr const char* kStemVariable = "ZEL_OTHER_RUN_STEM";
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
                                        int code, const std::string& stem = "バックアップ(2)") {
        setenv(kFolderVariable, dir.File("backup").c_str(), 1);
        setenv(kProjectVariable, project.c_str(), 1);
        setenv(kEndVariable, end.c_str(), 1);
        setenv(kStemVariable, stem.c_str(), 1);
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
        unsetenv(kStemVariable);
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
    const char* stem = std::getenv(kStemVariable);
    if (!folder || !project || !end || !stem) GTEST_SKIP() << "started only by the tests below";
    start.defaultBackUpFolder = folder;
    OpenProject(project);
    // A name the first run holds is not this run's: it writes its own.
    const std::string own = std::string(folder) + "/" + stem + ".vqh";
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

// A run that closes leaves its backup to the next run that starts; one
// that is killed leaves the only copy of its work there: a run started
// afterwards writes its own backup beside it, however long it runs, and
// the user finds the killed run's house through ﾊﾞｯｸｱｯﾌﾟﾃﾞｰﾀﾌｧｲﾙを開く.
// Once opened, its name goes to the next run again.
TEST_F(BackUpRunsTest, ABackupLeftByAKilledRunStaysUntilItIsOpened) {
    const std::string a = Sample("a.vqh", "別物件 邸");
    const std::string b = Sample("b.vqh");
    // The sample's first column, as its file holds it.
    const std::string text = ReadFileBytes(a);
    const size_t colm = text.find("COLM-F =1,1,");
    ASSERT_NE(colm, std::string::npos);
    const float x1 = static_cast<float>(Val(SplitFields(text.substr(colm + 12, 40))[0]));

    // A closes: its name goes to the next run.
    ASSERT_TRUE(OtherRun(a, "close", 0, "バックアップ"));
    {
        BackUpSlot next;
        EXPECT_EQ(next.Claim(dir.File("backup")), 1);
    }
    // A moves its house and is killed.
    ASSERT_TRUE(OtherRun(a, "crash", kCrashCode, "バックアップ"));
    const std::string left = Backup("バックアップ");
    const std::string kept = ReadFileBytes(left);
    ASSERT_FALSE(kept.empty());

    // B starts, opens another house and does nothing for three periods.
    OpenProject(b);
    timers->Advance(3 * 60000);
    EXPECT_TRUE(ReadFileBytes(left) == kept) << "the next run wrote over the killed run's backup";
    EXPECT_EQ(w->BackUpFileName(), Backup("バックアップ(2)"));
    EXPECT_NE(Cp932ToUtf8(ReadFileBytes(Backup("バックアップ(2)"))).text.find("サンプル 邸"),
              std::string::npos);
    {
        BackUpSlot next;
        EXPECT_EQ(next.Claim(dir.File("backup")), 3);
    }

    // ﾊﾞｯｸｱｯﾌﾟﾃﾞｰﾀﾌｧｲﾙを開く offers the folder and opens A's moved house.
    platform.fileDialogs->QueueAnswer(left);
    w->MenuClick("mnuFileOpen(4)");
    ASSERT_EQ(platform.fileDialogs->asked().size(), 1u);
    EXPECT_EQ(platform.fileDialogs->asked()[0].title, "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙの選択");
    EXPECT_EQ(platform.fileDialogs->asked()[0].initialDir, dir.File("backup"));
    EXPECT_EQ(Document()->Gene()->Project(), "別物件 邸");
    EXPECT_EQ(Document()->FileName(), left);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 1).x1, x1 + 1);
    // Opened, it is in the user's hands: the name goes to the next run.
    BackUpSlot next;
    EXPECT_EQ(next.Claim(dir.File("backup")), 1);
}

// A whole-project command whose backup point could not write the backup
// offers no undo: one would give back nothing and say nothing. Each
// command of the table once with its backup written, where the undo is
// offered and gives the project back, and once with the backup file made
// read-only, where the save says why and no undo is offered.
TEST_F(BackUpRunsTest, NoUndoIsOfferedWhereTheBackupCouldNotBeWritten) {
    struct Command {
        const char* title;
        std::function<void()> run;
    };
    const std::vector<Command> commands = {
        {"建物全体移動", [this] { HouseMove("1"); }},
        {"ｵﾌｾｯﾄ変更",
         [this] {
             platform.messages->QueueInput("0.5");
             platform.messages->QueueInput("0.5");
             OffsetChangeCommand(*w);
         }},
        {"壁高さ一括変更",
         [this] {
             w->Member(kind::kWall);
             w->KaiChange(1);
             platform.messages->QueueInput("0.1");
             WallHeightChangeCommand(*w);
         }},
        {"棟ﾚﾍﾞﾙ一括変更",
         [this] {
             w->Member(kind::kMune);
             w->KaiChange(2);
             if (w->Member() != kind::kMune) w->MemberSelect(kind::kMune);
             platform.messages->QueueInput("0.1");
             MuneLevelChangeCommand(*w, 0);
         }},
    };
    const std::string house = Sample("a2.vqh");
    for (const bool writable : {true, false})
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(c.title) + (writable ? ", backup written" : ", read-only"));
            OpenProject(house);
            const std::string before = Saved();
            const std::string backup = w->BackUpFileName();
            WriteFileBytes(backup, "");
            ASSERT_EQ(chmod(backup.c_str(), writable ? 0644 : 0444), 0);
            c.run();
            ASSERT_NE(Saved(), before) << "the command changed nothing";
            if (writable) {
                ASSERT_EQ(w->ui.Panel("cmd"), std::string(c.title) + "(元に戻す)");
                w->Toolbar1_ButtonClick("undo");
                EXPECT_TRUE(Saved() == before) << "the undo did not give the project back";
            } else {
                bool told = false;
                for (const auto& m : platform.messages->asked())
                    told = told || m.text.find("読み取り専用") != std::string::npos;
                EXPECT_TRUE(told) << "the failed backup was not told";
                EXPECT_EQ(w->ui.Panel("cmd"), "");
                EXPECT_FALSE(w->ui.Button(UiBar::kToolbar1, "undo")->enabled);
                EXPECT_EQ(w->ui.Button(UiBar::kToolbar1, "undo")->tooltip, "元に戻す");
            }
            ASSERT_EQ(chmod(backup.c_str(), 0644), 0);
            // The next command starts from the file, with a run of its own.
            w.reset();
        }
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
    // The slot a backup opened by the user frees again.
    const std::pair<const char*, int> numbered[] = {
        {"バックアップ.vqh", 1},       {"バックアップ(2).zah", 2}, {"バックアップ(999).hai", 999},
        {"バックアップ(1000).vqh", 0}, {"バックアップ().vqh", 0},  {"邸.vqh", 0},
    };
    for (const auto& [name, slot] : numbered) EXPECT_EQ(BackUpSlotOf(name), slot) << name;
}

}  // namespace
}  // namespace zel::test
