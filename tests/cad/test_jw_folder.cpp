// The Jw_cad folder: the stored folder, the folder dialog, the program and
// batch-file checks with their question, the copy of the batch files from
// the installation, and the batch files the program ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "cad/jw_folder.h"
#include "common/progfolder.h"
#include "test_support.h"
#include "text_pattern.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

const std::string kPrompt = "JWのフォルダを選択してください。";
const std::string kQuestionTail =
    "\r\nこのﾌｫﾙﾀﾞｰでよろしいですか\r\nいい場合、「はい」でﾊﾞｯﾁﾌｧｲﾙをｺﾋﾟｰします。\r\n"
    "ﾌｫﾙﾀﾞ-再選択の場合、「いいえ」を押してください。\r\n終了する場合、「ｷｬﾝｾﾙ」を押してください。";

std::string ShippedBatch(const std::string& name) {
    return std::string(ZEL_TEST_DATA) + "/../../jw/" + name;
}

class JwFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = ProgramFolder();
        // An installation with both batch files.
        fs::create_directories(dir.File("program/jw"));
        for (const char* name : {"vq_jw.bat", "jw_vq.bat"})
            fs::copy_file(ShippedBatch(name), dir.File(std::string("program/jw/") + name));
        SetProgramFolder(dir.File("program"));
    }
    void TearDown() override { SetProgramFolder(saved_); }

    // A folder holding the given files.
    std::string Folder(const std::string& name, std::initializer_list<const char*> files) {
        const std::string f = dir.File(name);
        fs::create_directories(f);
        for (const char* file : files) WriteFileBytes(f + "/" + file, "x");
        return f;
    }
    std::string Stored() const { return platform.settings->Get("JW", "InitDir", "<none>"); }
    const std::vector<ScriptedMessages::Asked>& Asked() const { return platform.messages->asked(); }

    ScriptedPlatform platform;
    TempDir dir;

private:
    std::string saved_;
};

TEST_F(JwFolderTest, AChosenFolderWithEverythingIsStoredWithoutAQuestion) {
    const std::string f = Folder("jw", {"jw_win.exe", "vq_jw.bat", "jw_vq.bat"});
    platform.fileDialogs->QueueAnswer(f);
    EXPECT_EQ(JwFolderCheck(), f);
    EXPECT_EQ(Stored(), f);
    EXPECT_TRUE(Asked().empty());
    ASSERT_EQ(platform.fileDialogs->asked().size(), 1u);
    EXPECT_TRUE(platform.fileDialogs->asked()[0].folder);
    EXPECT_EQ(platform.fileDialogs->asked()[0].title, kPrompt);
    // Next time the stored folder is taken without the dialog.
    EXPECT_EQ(JwFolderCheck(), f);
    EXPECT_EQ(platform.fileDialogs->asked().size(), 1u);
}

TEST_F(JwFolderTest, AFolderWithTheOtherProgramGetsTheBatchFiles) {
    const std::string f = Folder("jw", {"jw_cad.exe"});
    platform.fileDialogs->QueueAnswer(f);
    EXPECT_EQ(JwFolderSelect(), f);
    EXPECT_EQ(Stored(), f);

    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(JwFolderCheck(), f);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, f + "に、JW用ﾊﾞｯﾁﾌｧｲﾙが見つかりません。" + kQuestionTail);
    EXPECT_EQ(Asked()[0].style, kYesNoCancel + kExclamation);
    for (const char* name : {"vq_jw.bat", "jw_vq.bat"})
        EXPECT_EQ(ReadFileBytes(f + "/" + name), ReadFileBytes(ShippedBatch(name))) << name;

    // The batch files are there now, the program is not: Cancel forgets
    // the folder.
    platform.messages->QueueAnswer(kResCancel);
    EXPECT_EQ(JwFolderCheck(), "");
    EXPECT_EQ(Asked().back().text, f + "に、JW_WIN.EXEが見つかりません。" + kQuestionTail);
    EXPECT_EQ(Stored(), "<none>");
    // So the next check asks for the folder again.
    platform.fileDialogs->QueueAnswer(std::nullopt);
    EXPECT_EQ(JwFolderCheck(), "");
    EXPECT_EQ(platform.fileDialogs->asked().size(), 2u);
}

TEST_F(JwFolderTest, AnInstallationWithoutTheSecondBatchFile) {
    fs::remove(dir.File("program/jw/jw_vq.bat"));
    const std::string f = Folder("jw", {"jw_win.exe"});
    platform.settings->Save("JW", "InitDir", f);
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(JwFolderCheck(), "");
    EXPECT_EQ(Asked().back().text, "ｺﾋﾟｰするJW用ﾊﾞｯﾁﾌｧｲﾙが見つかりません。");
    EXPECT_TRUE(fs::exists(f + "/vq_jw.bat"));
    EXPECT_FALSE(fs::exists(f + "/jw_vq.bat"));
}

TEST_F(JwFolderTest, AFailedCopyStopsBeforeTheSecondFile) {
    const std::string f = Folder("jw", {"jw_win.exe"});
    fs::create_directories(f + "/vq_jw.bat");  // a folder where the copy must go
    platform.settings->Save("JW", "InitDir", f);
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(JwFolderCheck(), "");
    ASSERT_EQ(Asked().size(), 2u);
    EXPECT_NE(Asked()[1].text.find("vq_jw.bat"), std::string::npos) << Asked()[1].text;
    EXPECT_FALSE(fs::exists(f + "/jw_vq.bat"));
}

TEST_F(JwFolderTest, NoChoosesTheFolderAgain) {
    const std::string wrong = Folder("wrong", {"jw_win.exe"});
    const std::string right = Folder("right", {"jw_win.exe", "vq_jw.bat", "jw_vq.bat"});
    platform.settings->Save("JW", "InitDir", wrong);
    platform.messages->QueueAnswer(kResNo);
    platform.fileDialogs->QueueAnswer(right);
    EXPECT_EQ(JwFolderCheck(), right);
    EXPECT_EQ(Asked().size(), 1u);
    ASSERT_EQ(platform.fileDialogs->asked().size(), 1u);
    EXPECT_EQ(platform.fileDialogs->asked()[0].title, kPrompt);
    EXPECT_EQ(Stored(), right);
    EXPECT_FALSE(fs::exists(wrong + "/vq_jw.bat"));
}

TEST_F(JwFolderTest, AFolderWithoutTheProgram) {
    const std::string empty = Folder("empty", {});
    const std::string message = empty + " に jw_win.exe または　jw_cad.exe　が見つかりません。";
    // Nothing stored: refused and nothing returned.
    platform.fileDialogs->QueueAnswer(empty);
    EXPECT_EQ(JwFolderSelect(), "");
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, message);
    EXPECT_EQ(Asked()[0].title, "JWのフォルダの選択");
    EXPECT_EQ(Asked()[0].style, kCritical);
    EXPECT_EQ(Stored(), "<none>");
    // A stored folder stays the answer although it lost the program.
    platform.settings->Save("JW", "InitDir", empty);
    EXPECT_EQ(JwFolderSelect(), empty);
    EXPECT_EQ(Asked().back().text, message);
    // A cancelled dialog.
    platform.settings->DeleteKey("JW", "InitDir");
    platform.fileDialogs->QueueAnswer(std::nullopt);
    EXPECT_EQ(JwFolderCheck(), "");
}

TEST_F(JwFolderTest, LetterCaseOfTheNamesDoesNotMatter) {
    // As Jw_cad installs itself: "Jw_win.exe".
    const std::string f = Folder("Jw", {"Jw_win.exe", "VQ_JW.BAT", "jw_vq.bat"});
    platform.fileDialogs->QueueAnswer(f);
    EXPECT_EQ(JwFolderCheck(), f);
    EXPECT_TRUE(Asked().empty());
}

// The shipped batch files: fixed texts of our own with CR LF, naming only
// the exchange files in quotes.
TEST(JwBatchFiles, FixedTextsNamingOnlyTheExchangeFiles) {
    const std::set<std::string> exchange = {"vqtojwf.dat", "vqtojwk.dat", "vqtojwj.dat",
                                            "jwecho.txt", "jwtovq.vqj"};
    for (const char* name : {"vq_jw.bat", "jw_vq.bat"}) {
        const std::string text = ReadFileBytes(ShippedBatch(name));
        ASSERT_FALSE(text.empty()) << name;
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            EXPECT_TRUE((c >= 0x20 && c < 0x7F) || (c == '\r' && text[i + 1] == '\n') ||
                        (c == '\n' && i > 0 && text[i - 1] == '\r'))
                << name << " at " << i;
        }
        EXPECT_TRUE(text.ends_with("\r\n")) << name;
        const Pattern quoted("\"([^\"]*)\"");
        for (const PatternMatch& m : quoted.FindAll(text)) {
            const std::string& q = m[1];
            if (q == "%1" || q.size() == 1) continue;  // the batch argument and its values
            EXPECT_TRUE(exchange.count(q)) << name << ": " << q;
        }
    }
}

}  // namespace
}  // namespace zel::test
