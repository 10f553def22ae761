// A save over the project's own file that another writer (another window of
// the program) changed since this window read or wrote it asks first, and
// "いいえ" leaves the other writer's file as it is and the project unsaved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cadin_fixture.h"
#include "common/file_stamp.h"
#include "editor/settings_commands.h"
#include "model/wooddata.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// Which file a name names now: a save writes a new one over it.
std::string FileIdentity(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return "";
    return std::to_string(st.st_ino) + ":" + std::to_string(st.st_mtim.tv_nsec);
}

class SaveElsewhereTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        house = dir.File("邸.vqh");
        fs::copy_file(DataPath("project/type4.vqh"), house);
        Load();
        CurrentAppType = kAppNone;
        ASSERT_EQ(w->AppFileOpen(house, house), 1);
        platform.messages->Clear();
        // The project as this window saves it, and as another writer did.
        gModel.DataChangedState = 2;
        ASSERT_EQ(w->FileSaveJob(0), 0);
        ASSERT_TRUE(platform.messages->asked().empty());
        mine = ReadFileBytes(house);
        theirs = LinesEdited(ReadFileBytes(house), [](const std::string& line) {
            return line.rfind("ProjectTei", 0) == 0 ? std::string("ProjectTei =Other") : line;
        });
        ASSERT_FALSE(theirs == ReadFileBytes(house));
    }
    // The question of a save over a file changed elsewhere, if it was asked.
    bool Asked(const std::string& path) const {
        for (const auto& a : platform.messages->asked())
            if (a.text == path + "は他で変更されています。上書きしますか？") {
                EXPECT_EQ(a.title, "保存確認");
                EXPECT_EQ(a.style, kYesNo + kExclamation + kDefaultButton2);
                return true;
            }
        return false;
    }
    std::string house, mine, theirs;
};

TEST_F(SaveElsewhereTest, ASaveOverAFileChangedElsewhereAsksFirst) {
    const struct {
        const char* name;
        std::function<void()> meanwhile;  // what happens to the file meanwhile
        int answer;                       // to the question, when asked
        bool asked;
        bool saved;
    } cases[] = {
        {"untouched", [] {}, 0, false, true},
        {"written again with the same bytes", [&] { WriteFileBytes(house, ReadFileBytes(house)); },
         0, false, true},
        {"removed", [&] { fs::remove(house); }, 0, false, true},
        {"changed, いいえ", [&] { WriteFileBytes(house, theirs); }, kResNo, true, false},
        {"changed, はい", [&] { WriteFileBytes(house, theirs); }, kResYes, true, true},
        {"cut short", [&] { WriteFileBytes(house, theirs.substr(0, 100)); }, kResNo, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case from the project as this window last saved it.
        WriteFileBytes(house, mine);
        platform.messages->Clear();
        gModel.DataChangedState = 2;
        ASSERT_EQ(w->FileSaveJob(0), 0);
        ASSERT_TRUE(platform.messages->asked().empty());
        c.meanwhile();
        const std::string other = fs::exists(house) ? ReadFileBytes(house) : "";
        if (c.asked) platform.messages->QueueAnswer(c.answer);
        gModel.DataChangedState = 2;
        const int16_t result = w->FileSaveJob(0);
        EXPECT_EQ(Asked(house), c.asked);
        if (c.saved) {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(ReadFileBytes(house) == mine);
            EXPECT_EQ(gModel.DataChangedState, 0);
            // What this window wrote is its own again: the next save asks nothing.
            platform.messages->Clear();
            gModel.DataChangedState = 2;
            EXPECT_EQ(w->FileSaveJob(0), 0);
            EXPECT_TRUE(platform.messages->asked().empty())
                << platform.messages->asked()[0].text;
        } else {
            // The project stays open, unsaved; the other writer's file stays.
            EXPECT_EQ(result, -1);
            EXPECT_TRUE(ReadFileBytes(house) == other);
            EXPECT_EQ(gModel.DataChangedState, 2);
            EXPECT_EQ(platform.messages->asked().size(), 1u);
        }
    }
}

// Every way the project's own file is written asks; a save under a name
// the save dialog chose, over another file, was asked there.
TEST_F(SaveElsewhereTest, EverySaveOverTheOwnFileAsksAndNoneOverAnother) {
    const std::string another = dir.File("別の邸.vqh");
    WriteFileBytes(another, theirs);
    const struct {
        const char* name;
        std::function<void()> save;
        std::string target;
        bool asked;
    } cases[] = {
        {"保存", [&] { w->mnuFileSave_Click(); }, house, true},
        {"名前を付けて保存, the own file",
         [&] {
             platform.fileDialogs->QueueAnswer(house);
             w->mnuFileSaveAs_Click();
         },
         house, true},
        {"名前を付けて保存, another file",
         [&] {
             platform.fileDialogs->QueueAnswer(another);
             w->mnuFileSaveAs_Click();
         },
         another, false},
        {"保存して終了",
         [&] {
             bool ended = false;
             w->view.endProgram = [&ended] { ended = true; };
             w->mnuFileSaveEnd_Click(0);
             EXPECT_FALSE(ended) << "the program ended without saving";
             w->view.endProgram = nullptr;
         },
         house, true},
        {"ｱﾌﾟﾘ変更保存 over the own file",
         [&] {
             platform.fileDialogs->QueueAnswer(house, 1);
             AppChangeSave(*w);
             EXPECT_EQ(CurrentAppType, kAppVqwood);
         },
         house, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(house, theirs);
        WriteFileBytes(another, theirs);
        platform.messages->Clear();
        gModel.DataChangedState = 2;
        if (c.asked) platform.messages->QueueAnswer(kResNo);
        c.save();
        EXPECT_EQ(Asked(c.target), c.asked);
        if (c.asked) {
            EXPECT_TRUE(ReadFileBytes(house) == theirs) << "the other writer's file was replaced";
            EXPECT_EQ(Document()->FileName(), house);
        } else {
            EXPECT_FALSE(ReadFileBytes(c.target) == theirs);
        }
        // The project is this window's own file again for the next case.
        Document()->FileName(house);
        gModel.DataChangedState = 2;
        platform.messages->Clear();
        platform.messages->QueueAnswer(kResYes);
        ASSERT_EQ(w->FileSaveJob(0), 0);
    }
}

// Another program deletes the project's own file while the project is
// unchanged: the project exists nowhere but in the window. 保存 writes it
// without a question, and ending asks whether to save, as after a change.
// With the file there, the unchanged project writes nothing (the file is
// the one it was) and ends without a question.
TEST_F(SaveElsewhereTest, AnUnchangedProjectWhoseFileWasDeletedIsWrittenAgain) {
    const struct {
        const char* name;
        int16_t end;    // -1: 保存; else the index of 保存して終了 / 終了
        bool question;  // asked whether to save, when the file is gone
    } cases[] = {
        {"保存", -1, false},
        {"保存して終了", 0, false},
        {"ｱﾌﾟﾘｹｰｼｮﾝの終了", 1, true},
    };
    for (const bool deleted : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (deleted ? ", file deleted" : ", file there"));
            WriteFileBytes(house, mine);
            gModel.DataChangedState = 2;
            platform.messages->Clear();
            platform.messages->QueueAnswer(kResYes);
            ASSERT_EQ(w->FileSaveJob(0), 0);
            ASSERT_EQ(gModel.DataChangedState, 0);
            const std::string identity = FileIdentity(house);
            if (deleted) fs::remove(house);
            platform.messages->Clear();
            if (c.question) platform.messages->QueueAnswer(kResYes);
            bool ended = false;
            w->view.endProgram = [&ended] { ended = true; };
            if (c.end < 0)
                w->mnuFileSave_Click();
            else
                w->mnuFileSaveEnd_Click(c.end);
            w->view.endProgram = nullptr;
            EXPECT_EQ(ended, c.end >= 0);
            const auto& asked = platform.messages->asked();
            if (deleted) {
                ASSERT_TRUE(fs::exists(house)) << "the project exists nowhere";
                EXPECT_TRUE(ReadFileBytes(house) == mine);
                ASSERT_EQ(asked.size(), c.question ? 1u : 0u)
                    << (asked.empty() ? std::string() : asked[0].text);
                if (c.question) {
                    EXPECT_TRUE(asked[0].text.ends_with(" を保存しますか")) << asked[0].text;
                    EXPECT_EQ(asked[0].title, "保存確認");
                }
                EXPECT_EQ(gModel.DataChangedState, 0);
            } else {
                EXPECT_TRUE(asked.empty()) << (asked.empty() ? std::string() : asked[0].text);
                EXPECT_EQ(FileIdentity(house), identity) << "an unchanged project was written";
            }
        }
}

// Another program empties, cuts short or replaces the file of an unchanged
// project: the window's project is then nowhere else as it stands. 保存
// asks the question of a file changed elsewhere and, on はい, writes; on
// いいえ the file stays as the other program left it and the project stays
// marked changed, so that ending asks again. Never a silent nothing.
TEST_F(SaveElsewhereTest, AnUnchangedProjectWhoseFileIsNotWhatItReadIsWrittenOrAsked) {
    const struct {
        const char* name;
        std::function<std::string()> left;  // what the other program leaves there
        int answer;
    } cases[] = {
        {"emptied, はい", [] { return std::string(); }, kResYes},
        {"emptied, いいえ", [] { return std::string(); }, kResNo},
        {"cut short, はい", [&] { return mine.substr(0, mine.size() / 2); }, kResYes},
        {"replaced, はい", [&] { return theirs; }, kResYes},
        {"replaced, いいえ", [&] { return theirs; }, kResNo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(house, mine);
        Document()->FileName(house);
        gModel.DataChangedState = 2;
        platform.messages->Clear();
        platform.messages->QueueAnswer(kResYes);
        ASSERT_EQ(w->FileSaveJob(0), 0);
        ASSERT_EQ(gModel.DataChangedState, 0);
        const std::string left = c.left();
        WriteFileBytes(house, left);
        platform.messages->Clear();
        platform.messages->QueueAnswer(c.answer);
        w->mnuFileSave_Click();
        EXPECT_TRUE(Asked(house));
        EXPECT_EQ(platform.messages->asked().size(), 1u);
        if (c.answer == kResYes) {
            EXPECT_TRUE(ReadFileBytes(house) == mine);
            EXPECT_EQ(gModel.DataChangedState, 0);
        } else {
            EXPECT_TRUE(ReadFileBytes(house) == left);
            EXPECT_GT(gModel.DataChangedState, 0) << "the question does not stand";
        }
    }
}

// The digest a save compares: equal bytes give equal digests; a change
// of any one byte at any place (in whole 32-byte steps, in the words after
// them and in the tail), and a text one byte longer or shorter, give
// another.
TEST(FileStampTest, DigestTellsEveryOneByteChangeAndTheLength) {
    std::string text;
    for (int i = 0; i < 109; ++i) text += static_cast<char>('A' + i % 26);
    const uint64_t digest = ContentDigest(text);
    EXPECT_EQ(ContentDigest(std::string(text)), digest);
    for (size_t at = 0; at < text.size(); ++at)
        for (const unsigned char flip : {0x01, 0x80, 0xff}) {
            std::string changed = text;
            changed[at] = static_cast<char>(static_cast<unsigned char>(changed[at]) ^ flip);
            EXPECT_NE(ContentDigest(changed), digest) << at;
        }
    // Zero bytes that differ only in number.
    std::vector<uint64_t> seen;
    for (size_t n = 0; n <= 72; ++n) seen.push_back(ContentDigest(std::string(n, '\0')));
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

TEST(FileStampTest, NamesOfOneFileAndWhatARunLastSawThere) {
    TempDir dir;
    FileStampsReset();
    const std::string file = dir.File("a.vqh");
    WriteFileBytes(file, "one\r\n");
    // Neither read nor written by this run: nothing to compare.
    EXPECT_FALSE(FileChangedElsewhere(file));
    FileStampKeep(file, std::string("one\r\n"));
    EXPECT_FALSE(FileChangedElsewhere(file));
    // The same file by another name: a link, a relative name.
    fs::create_symlink(file, dir.File("link.vqh"));
    EXPECT_TRUE(SameFilePath(file, dir.File("link.vqh")));
    EXPECT_TRUE(SameFilePath(file, dir.File("sub/../a.vqh")));
    EXPECT_FALSE(SameFilePath(file, dir.File("b.vqh")));
    WriteFileBytes(file, "two\r\n");  // same size, other bytes
    EXPECT_TRUE(FileChangedElsewhere(dir.File("link.vqh")));
    EXPECT_TRUE(FileChangedElsewhere(file));
    WriteFileBytes(file, "one\r\n");
    EXPECT_FALSE(FileChangedElsewhere(file));
    fs::remove(file);
    EXPECT_FALSE(FileChangedElsewhere(file));
    FileStampsReset();
}

}  // namespace
}  // namespace zel::test
