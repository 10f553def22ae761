// Saving a project: the questions of each mode, the file name, the recent
// list, and saves that fail.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "common/app_folders.h"
#include "common/progfolder.h"
#include "document/project_save_ask.h"
#include "document/reg_files.h"
#include "model/model_store.h"
#include "model/project_members.h"
#include "save_fixture.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

class ProjectSaveTest : public SaveTest {
protected:
    // Matches part of a text and ignores position, for tests where the number or order of messages
    // is not the point. Only message boxes are searched; name prompts are recorded separately in
    // prompts().
    bool Asked(const std::string& text) const {
        for (const auto& a : platform.messages->asked())
            if (a.text.find(text) != std::string::npos) return true;
        return false;
    }
    // Lists whatever lies in the folder, so a leftover temporary file shows up too. The order of
    // directory entries is unspecified, so callers compare only with an empty list or a single
    // name.
    std::vector<std::string> FilesIn(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
        return names;
    }
};

TEST_F(ProjectSaveTest, ModesDecideQuestionAndWrite) {
    struct Case {
        int16_t mode;
        int16_t changed;
        std::vector<int> answers;
        bool asks;
        // The number of the button that ended the save: 6 for Yes, 7 for No, 2 for Cancel. A run
        // without a question also gives 6, even when there was nothing to write.
        int result;
        bool written;
        bool docChanged = false;  // a general item or a calculation object only
    };
    // The modes differ on an unchanged project: kSaveNoQuestion leaves the disk alone, while
    // kSaveAskIfChanged skips the question but writes. With mark 2 and the answer No, the result
    // is 7, no file appears and the mark must still be 2.
    const Case cases[] = {
        {kSaveNoQuestion, 0, {}, false, 6, false},  // nothing to save
        // An edit of a dialog that marks only the document: saved, not
        // reported saved while the file keeps the old data.
        {kSaveNoQuestion, 0, {}, false, 6, true, true},
        {kSaveNoQuestion, 1, {}, false, 6, true},    // changed: saved without a question
        {kSaveAskIfChanged, 0, {}, false, 6, true},  // unchanged: no question, still saved
        {kSaveAskIfChanged, 2, {kResNo}, true, 7, false},
        {kSaveAskIfChanged, 2, {kResYes}, true, 6, true},
        {kSaveAskFirst, 0, {kResCancel}, true, 2, false},
    };
    const std::string path = dir.File("plan.vqh");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " changed " << c.changed);
        // The rows share one path, so a file left by the row before would make fs::exists true for
        // a row that writes nothing.
        fs::remove(path);
        // Drops the questions of earlier rows, so that asked()[0] below is the question of this
        // row.
        platform.messages->Clear();
        for (int a : c.answers) platform.messages->QueueAnswer(a);
        doc->FileName(path);
        gModel.DataChangedState = c.changed;
        // Clears the document's own marks before the GLHeight edit. The other way round, the edit
        // would be wiped out and the docChanged row would have nothing to save.
        doc->AllClassModify(0);
        if (c.docChanged) doc->Gene()->GLHeight(0.5f);

        EXPECT_EQ(ProjectSaveAsk(nullptr, c.mode), c.result);
        EXPECT_EQ(fs::exists(path), c.written);
        EXPECT_EQ(Asked("木造邸 を保存しますか"), c.asks);
        if (c.asks) {
            EXPECT_EQ(platform.messages->asked()[0].title, "保存確認");
            EXPECT_EQ(platform.messages->asked()[0].style, kYesNoCancel + kInformation);
        }
        // The document already has a file name, so none of these modes has a reason to open the
        // file dialog.
        EXPECT_TRUE(platform.fileDialogs->asked().empty());
        if (c.written) {
            EXPECT_EQ(gModel.DataChangedState, 0);
            EXPECT_EQ(doc->Modify(), 0);
        } else if (c.changed) {
            // Without a write the mark must keep its value, or the next save would take the
            // project for unchanged. Rows that start at 0 have no mark to lose.
            EXPECT_EQ(gModel.DataChangedState, c.changed);
        }
    }
}

TEST_F(ProjectSaveTest, SavedFileHoldsTheMemberPart) {
    MemberSet(kind::kColm, 1, 1, Rec(0.91f, 1.82f));
    gModel.DataChangedState = 2;
    doc->FileName(dir.File("plan.vqh"));
    ASSERT_EQ(ProjectSaveAsk(nullptr, kSaveNoQuestion), 6);

    // Resets the model between saving and reading, so the values checked below come from the file
    // and not from what MemberSet left in memory.
    ModelInit(-1);
    ASSERT_GT(MemberPartRead(dir.File("plan.vqh")), 0);
    MemberRec r;
    MemberGet(kind::kColm, 1, 1, r);
    EXPECT_FLOAT_EQ(r.x1, 0.91f);
    EXPECT_FLOAT_EQ(r.y1, 1.82f);
    // rfind with position 0 can match only at the very start, so a result of 0 means the file
    // begins with this line, CR and LF included.
    EXPECT_EQ(ReadFileBytes(dir.File("plan.vqh")).rfind("VQWOOD =VQWOOD\r\n", 0), 0u);
}

TEST_F(ProjectSaveTest, SaveAsAlwaysAsksAndTakesTheTypeExtension) {
    doc->FileName(dir.File("plan.vqh"));
    // The answer carries a wrong extension on purpose: copy.txt has to become copy.vqh on disk,
    // and the document must take over the corrected name as well.
    platform.fileDialogs->QueueAnswer(dir.File("copy.txt"));

    EXPECT_EQ(ProjectSaveAsk(nullptr, kSaveAsNewName), 6);
    ASSERT_EQ(platform.fileDialogs->asked().size(), 1u);
    const FileDialogRequest& r = platform.fileDialogs->asked()[0];
    EXPECT_EQ(r.title, "保存ﾌｧｲﾙ名の設定");
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.initialDir, dir.path());
    EXPECT_EQ(r.filter, kFilterVqwood);
    EXPECT_TRUE(fs::exists(dir.File("copy.vqh")));
    EXPECT_FALSE(fs::exists(dir.File("copy.txt")));
    EXPECT_EQ(doc->FileName(), dir.File("copy.vqh"));
    EXPECT_EQ(platform.settings->Get("File", "SaveDir"), dir.path());
}

// Where the save-as dialog starts: the project's own folder, but never the
// shipped samples' or templates' beside the program; then the folder last
// saved to, then home (not the program's hidden data folder).
TEST_F(ProjectSaveTest, SaveAsStartsInTheProjectsFolderOrAtHome) {
    // Both folders are process-wide and are put back at the end. The checks in between are
    // EXPECTs, which go on after a failure; an ASSERT would leave the test before the restore.
    const std::string keptProgram = ProgramFolder(), keptData = DataFolder;
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "/";
    SetProgramFolder(dir.File("program"));
    DataFolder = dir.File("data");
    const std::string mine = dir.File("mine"), last = dir.File("last");
    for (const std::string& f :
         {dir.File("program/sample"), dir.File("program/database"), DataFolder, mine, last})
        fs::create_directories(f);
    struct Case {
        std::string project;  // the open project's file
        std::string saveDir;  // the folder last saved to
        std::string starts;
    };
    // A project in the user's own folder wins even though a last folder is set. For a sample the
    // last folder is used if there is one, otherwise home. The folder "gone" is never created, so
    // a saved folder that no longer exists also leads to home.
    const Case cases[] = {
        {mine + "/plan.vqh", last, mine},
        {dir.File("program/sample/sample_2.vqh"), "", home},
        {dir.File("program/sample/sample_2.vqh"), last, last},
        {dir.File("program/database/sample3new.vqi"), "", home},
        {"", "", home},
        {"", dir.File("gone"), home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project + " / " + c.saveDir);
        doc->FileName(c.project);
        platform.settings->Save("File", "SaveDir", c.saveDir);
        // An empty answer stands for a cancelled dialog. The No queued next declines the retry,
        // which ends the loop and makes SaveAsDialog return an empty name.
        platform.fileDialogs->QueueAnswer(std::nullopt);
        platform.messages->QueueAnswer(kResNo);  // not again
        EXPECT_EQ(SaveAsDialog(nullptr), "");
        EXPECT_EQ(platform.fileDialogs->asked().back().initialDir, c.starts);
    }
    SetProgramFolder(keptProgram);
    DataFolder = keptData;
}

TEST_F(ProjectSaveTest, FileNameTakesTheExtensionOfTheType) {
    struct Case {
        int16_t type;
        const char* in;
        const char* out;
    };
    // Types 2 and 4 give .vqh, type 1 .zah and type 3 .hai. Only the last dot of the file name
    // counts: a.b.zah becomes a.b.vqh, while in /d.old/plan the dot belongs to the folder, so the
    // extension is appended.
    const Case cases[] = {
        {1, "/d/plan.txt", "/d/plan.zah"}, {2, "/d/plan.txt", "/d/plan.vqh"},
        {3, "/d/plan.VQH", "/d/plan.hai"}, {4, "/d/plan.txt", "/d/plan.vqh"},
        {4, "/d/plan", "/d/plan.vqh"},     {4, "/d.old/plan", "/d.old/plan.vqh"},
        {4, "/d/a.b.zah", "/d/a.b.vqh"},
    };
    for (const Case& c : cases) {
        CurrentAppType = c.type;
        int answer = 0;
        EXPECT_EQ(SaveFileNameGet(c.in, answer, nullptr), c.out) << c.in;
    }
}

TEST_F(ProjectSaveTest, CancelledSaveAsAsksWhetherToGoWithoutSaving) {
    gModel.DataChangedState = 1;
    // The test gives the document no file name, so even kSaveNoQuestion has to open the dialog.
    // The first cancel is followed by Yes to the retry, the second by No; that makes two dialogs,
    // two retry questions and one last question, three messages in all.
    platform.fileDialogs->QueueAnswer(std::nullopt);
    platform.fileDialogs->QueueAnswer(std::nullopt);
    platform.messages->QueueAnswer(kResYes);  // "ｷｬﾝｾﾙされました": again
    platform.messages->QueueAnswer(kResNo);   // and give up
    platform.messages->QueueAnswer(kResCancel);  // "ﾃﾞｰﾀ保存をしなくてよろしいですか"

    // Cancel on the last question means the user does not want to go on without saving, so the
    // caller gets kResCancel and must not close the project.
    EXPECT_EQ(ProjectSaveAsk(nullptr, kSaveNoQuestion), kResCancel);
    EXPECT_EQ(platform.fileDialogs->asked().size(), 2u);
    ASSERT_EQ(platform.messages->asked().size(), 3u);
    EXPECT_EQ(platform.messages->asked()[0].text, "ｷｬﾝｾﾙされました\r\n再度実行しますか？");
    EXPECT_EQ(platform.messages->asked()[2].text, "ﾃﾞｰﾀ保存をしなくてよろしいですか");
    EXPECT_EQ(platform.messages->asked()[2].style, kOkCancel + kExclamation);
    EXPECT_TRUE(FilesIn(dir.path()).empty());
    EXPECT_EQ(gModel.DataChangedState, 1);
}

TEST_F(ProjectSaveTest, MissingProjectNameIsAskedFor) {
    // The name is held both in the document and in the model. Both are emptied here, and both must
    // carry the new name at the end.
    gene().Project("");
    gModel.ProjectName.clear();
    doc->FileName(dir.File("plan.vqh"));

    // Yes, an empty name, then "終了しますか" Yes: nothing saved.
    platform.messages->QueueAnswer(kResYes);
    platform.messages->QueueInput("");
    platform.messages->QueueAnswer(kResYes);
    // The first answer was Yes, but giving up at the name prompt counts as not saved, so the
    // result is No.
    EXPECT_EQ(ProjectSaveAsk(nullptr, kSaveAskFirst), kResNo);
    EXPECT_TRUE(Asked("無名 邸 を保存しますか"));
    ASSERT_EQ(platform.messages->prompts().size(), 1u);
    EXPECT_EQ(platform.messages->prompts()[0].title, "ﾌﾟﾛｼﾞｪｸﾄ名入力");
    EXPECT_EQ(platform.messages->prompts()[0].text,
              "ﾌﾟﾛｼﾞｪｸﾄ名が付いていません。\r\nﾌﾟﾛｼﾞｪｸﾄ名を入力ください");
    EXPECT_TRUE(Asked("終了しますか"));
    EXPECT_FALSE(fs::exists(dir.File("plan.vqh")));

    // No to "終了しますか" asks again; the name given is taken.
    platform.messages->Clear();
    platform.messages->QueueAnswer(kResYes);
    platform.messages->QueueInput("");
    platform.messages->QueueAnswer(kResNo);
    platform.messages->QueueInput("新邸");
    EXPECT_EQ(ProjectSaveAsk(nullptr, kSaveAskFirst), kResYes);
    EXPECT_EQ(platform.messages->prompts().size(), 2u);
    EXPECT_EQ(gene().Project(), "新邸");
    EXPECT_EQ(gModel.ProjectName, "新邸");
    EXPECT_TRUE(fs::exists(dir.File("plan.vqh")));
}

TEST_F(ProjectSaveTest, RecentListTakesFixedDrivesOnlyAndOnceEach) {
    gModel.DataChangedState = 1;
    doc->FileName(dir.File("plan.vqh"));
    // A file on a removable drive is saved as usual but must leave no trace in the recent list.
    DriveService::Install(std::make_shared<FixedDrives>(kDriveRemovable));
    EXPECT_EQ(ProjectSaveAsk(nullptr, kSaveNoQuestion), 6);
    EXPECT_TRUE(fs::exists(dir.File("plan.vqh")));
    EXPECT_FALSE(platform.settings->Has("MRU", "Count"));

    DriveService::Install(std::make_shared<FixedDrives>(kDriveFixed));
    platform.settings->Save("MRU", "Count", "1");
    platform.settings->Save("MRU", "F1", "/other/old.zah");
    platform.settings->Save("MRU", "P1", "古い邸");
    // Both saves go to the same path. The first puts plan.vqh in F1 and moves old.zah to F2; the
    // second finds the path already listed, so only the project name in P1 changes and the count
    // stays 2.
    for (const char* name : {"一回目邸", "二回目邸"}) {
        gene().Project(name);
        // A successful save clears the mark, and kSaveNoQuestion skips an unchanged project, so
        // the mark is set again for each round.
        gModel.DataChangedState = 1;
        EXPECT_EQ(ProjectSaveAsk(nullptr, kSaveNoQuestion), 6);
    }
    EXPECT_EQ(platform.settings->Get("MRU", "Count"), "2");
    EXPECT_EQ(platform.settings->Get("MRU", "F1"), dir.File("plan.vqh"));
    EXPECT_EQ(platform.settings->Get("MRU", "P1"), "二回目邸");
    EXPECT_EQ(platform.settings->Get("MRU", "F2"), "/other/old.zah");
    EXPECT_FALSE(platform.settings->Has("MRU", "F3"));
}

TEST_F(ProjectSaveTest, TwentyFirstRecentFileDropsTheOldest) {
    platform.settings->Save("MRU", "Count", "20");
    for (int i = 1; i <= 20; ++i) {
        platform.settings->Save("MRU", "F" + std::to_string(i),
                                "/p/f" + std::to_string(i) + ".vqh");
        platform.settings->Save("MRU", "P" + std::to_string(i), "邸" + std::to_string(i));
    }
    // The file has to exist to be listed. Its content does not matter: the name in P1 comes from
    // the open project.
    WriteFileBytes(dir.File("new.vqh"), "x");
    MruListAdd(dir.File("new.vqh"));
    EXPECT_EQ(platform.settings->Get("MRU", "Count"), "20");
    EXPECT_EQ(platform.settings->Get("MRU", "F1"), dir.File("new.vqh"));
    EXPECT_EQ(platform.settings->Get("MRU", "P1"), "木造邸");
    // Each entry moves down one place: f1 goes from F1 to F2, f19 from F19 to F20, and f20 falls
    // out.
    EXPECT_EQ(platform.settings->Get("MRU", "F2"), "/p/f1.vqh");
    EXPECT_EQ(platform.settings->Get("MRU", "F20"), "/p/f19.vqh");
    EXPECT_FALSE(platform.settings->Has("MRU", "F21"));

    // A file that does not exist is not listed.
    MruListAdd(dir.File("gone.vqh"));
    EXPECT_EQ(platform.settings->Get("MRU", "F1"), dir.File("new.vqh"));
}

// Old file in place, a changed project: a save that fails must keep both.
class FailedSaveTest : public ProjectSaveTest {
protected:
    void SetUp() override {
        ProjectSaveTest::SetUp();
        target = dir.File("plan.vqh");
        WriteFileBytes(target, old);
        doc->FileName(target);
        gModel.DataChangedState = 2;
        MemberSet(kind::kColm, 1, 1, Rec(0.91f, 1.82f));
    }
    // Looks in the folder of target, which a test may move. Expecting exactly one name also proves
    // that the failed save left no partial or temporary file beside the old one.
    void ExpectUntouched() {
        EXPECT_EQ(ReadFileBytes(target), old);
        EXPECT_EQ(FilesIn(fs::path(target).parent_path()), std::vector<std::string>{"plan.vqh"});
        EXPECT_EQ(gModel.DataChangedState, 2);
        EXPECT_EQ(doc->FileName(), target);
        EXPECT_FALSE(platform.settings->Has("MRU", "Count"));
    }
    const std::string old = "VQWOOD =VQWOOD\r\nOLD CONTENT\r\n";
    std::string target;
};

TEST_F(FailedSaveTest, FullDiskKeepsTheOldFileAndTheChangedMark) {
    int result = 0;
    // Only the save runs under the limit, which is too small for a whole project file, so the
    // write fails after it has begun.
    WithFileSizeLimit(16, [&result] { result = ProjectSaveAsk(nullptr, kSaveNoQuestion); });

    EXPECT_EQ(result, kResNo);
    ExpectUntouched();
    // The document's Save tells which file and why, the front that it failed.
    ASSERT_EQ(platform.messages->asked().size(), 2u);
    const std::string& text = platform.messages->asked()[0].text;
    EXPECT_EQ(platform.messages->asked()[0].title, "ﾃﾞｰﾀ保存");
    EXPECT_NE(text.find(target), std::string::npos) << text;
    EXPECT_EQ(platform.messages->asked()[1].text, "保存に失敗しました。");
}

TEST_F(FailedSaveTest, ReadOnlyFolderKeepsTheOldFileAndTheChangedMark) {
    // The folder is read-only to anyone but its owner; the save runs in a
    // child without the owner's rights (root passes any permission).
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    const std::string ro = dir.File("ro");
    fs::create_directory(ro);
    target = ro + "/plan.vqh";
    WriteFileBytes(target, old);
    doc->FileName(target);
    // Taken away only after the old file is written. Without write permission on the folder, no
    // new file can be created in it or renamed over the old one.
    chmod(ro.c_str(), 0555);

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The group is changed first, because after setuid the process no longer has the right to
        // change it. Exit code 90 tells a failure to give up root apart from a failed check.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        const int result = ProjectSaveAsk(nullptr, kSaveNoQuestion);
        // A failed EXPECT in the child would not reach the parent's test result, so the checks are
        // gathered into one flag and handed over as the exit code.
        bool ok = result == kResNo && gModel.DataChangedState == 2 && doc->FileName() == target &&
                  platform.messages->asked().size() == 2 &&
                  platform.messages->asked()[0].text.find("書き込みの権限がありません") !=
                      std::string::npos &&
                  platform.messages->asked()[1].text == "保存に失敗しました。";
        // _exit skips destructors and exit handlers, so the child does not clean up the fixture
        // that the parent still uses.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Restored before the ASSERT, which may leave the test at once, so that the folder can be
    // emptied in any case.
    chmod(ro.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The child worked on its own copy of memory and checked the mark and file name there. What it
    // could have changed for the parent is the disk, so the file and folder checks count here.
    ExpectUntouched();
}

// A project file made read-only in a writable folder: the save refuses
// (the file's bits decide, so also for root), says so with the path, keeps
// the change mark, and 名前を付けて保存 still writes elsewhere.
TEST_F(FailedSaveTest, ReadOnlyFileKeepsTheOldFileAndTheChangedMark) {
    chmod(target.c_str(), 0444);
    EXPECT_EQ(ProjectSaveAsk(nullptr, kSaveNoQuestion), kResNo);
    // Has to come before the save under a new name, which adds a second file to the folder.
    ExpectUntouched();
    ASSERT_EQ(platform.messages->asked().size(), 2u);
    const std::string& text = platform.messages->asked()[0].text;
    EXPECT_NE(text.find("読み取り専用のファイルです"), std::string::npos) << text;
    EXPECT_NE(text.find(target), std::string::npos) << text;
    EXPECT_EQ(platform.messages->asked()[1].text, "保存に失敗しました。");

    platform.fileDialogs->QueueAnswer(dir.File("copy.vqh"));
    EXPECT_EQ(ProjectSaveAsk(nullptr, kSaveAsNewName), 6);
    EXPECT_TRUE(fs::exists(dir.File("copy.vqh")));
    EXPECT_EQ(ReadFileBytes(target), old);
    chmod(target.c_str(), 0644);
}

TEST_F(FailedSaveTest, WriterFailureIsToldAndNothingIsCleared) {
    gene().Designer("設計者🏠");                                     // no CP932 code for the emoji
    EXPECT_EQ(ProjectSaveAsk(nullptr, kSaveAskIfChanged), kResNo);  // Yes queued by default
    ExpectUntouched();
    // The save question comes first in the list in this mode, so the messages are searched by text
    // and not by position.
    EXPECT_TRUE(Asked("保存に失敗しました。"));
    EXPECT_TRUE(Asked("CP932"));
}

TEST_F(ProjectSaveTest, NegativeTypeOrNoDocumentSavesNothing) {
    gModel.DataChangedState = 1;
    CurrentAppType = -1;
    EXPECT_EQ(ProjectSaveAsk(nullptr, kSaveNoQuestion), kResNo);
    // Back to a valid type, so that the second refusal can come only from the missing document.
    CurrentAppType = 4;
    DocumentSet(nullptr);
    EXPECT_EQ(ProjectSaveAsk(nullptr, kSaveNoQuestion), kResNo);
    EXPECT_TRUE(FilesIn(dir.path()).empty());
}

}  // namespace
}  // namespace zel::test
