// The main window's Jw_cad commands: the echo-back into the Jw_cad folder
// and the folder setting, with the folder check in front of both.
#include <gtest/gtest.h>

#include <filesystem>

#include "cadin_fixture.h"
#include "common/progfolder.h"
#include "document/project_title.h"
#include "model/model_store.h"
#include "platform/encoding.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

class JwCommandTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        Open("project/members.vqh");
        // Drops what opening the project asked, so the counts in the tests start from the command
        // itself.
        platform.messages->Clear();
        jw = dir.File("jw");
        fs::create_directories(jw);
    }
    // Gives the folder the program and both batch files and stores it in the settings, so the
    // command can use it without asking. Tests that leave this out go through the folder dialog.
    void Complete() {
        for (const char* name : {"jw_win.exe", "vq_jw.bat", "jw_vq.bat"})
            WriteFileBytes(jw + "/" + name, "x");
        platform.settings->Save("JW", "InitDir", jw);
    }
    const std::vector<ScriptedMessages::Asked>& Asked() const { return platform.messages->asked(); }
    std::string jw;
};

TEST_F(JwCommandTest, EchoBackIntoTheJwFolder) {
    Complete();
    const std::string n = ProjectTitle("", 0);
    ASSERT_FALSE(n.empty());
    const int16_t changed = gModel.DataChangedState;
    w->mnuJWecho_Click();
    const std::string file = jw + "/jwecho.txt";
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, n + " のｴｺｰﾊﾞｯｸﾃﾞｰﾀを作成しました｡\r\nFileName = " + file +
                                   "\r\nｴｺｰﾊﾞｯｸﾃﾞｰﾀ作成を再度実行時は、上書きされます。\r\n"
                                   "必要なら、名前を変更ください。");
    EXPECT_EQ(Asked()[0].title, "ｴｺｰﾊﾞｯｸﾃﾞｰﾀ");
    EXPECT_EQ(Asked()[0].style, kInformation);
    // The file is written in CP932, so it is converted before being compared with the UTF-8 texts
    // here.
    const Conversion text = Cp932ToUtf8(ReadFileBytes(file));
    ASSERT_TRUE(text.ok);
    EXPECT_TRUE(text.text.starts_with("lg0 1\r\nlgn基礎\r\nlg1\r\nlgn1階\r\n"));
    // One circle per column of the ground storey before the next group.
    const size_t from = text.text.find("lg1\r\n"), to = text.text.find("lg2\r\n");
    // Without the next group the loop below would have no end to its range.
    ASSERT_NE(to, std::string::npos);
    size_t circles = 0;
    // When no circle is left, find returns npos, the largest size_t, which also ends the loop.
    for (size_t at = text.text.find("ci ", from); at < to; at = text.text.find("ci ", at + 1))
        ++circles;
    EXPECT_EQ(circles, static_cast<size_t>(MemberCount(kind::kColm, 1)));
    // Keeps the comparison above from passing as 0 against 0.
    EXPECT_GT(circles, 0u);
    EXPECT_TRUE(w->ui.Menu("mnuFile").enabled);
    // The echo-back changes nothing of the project.
    EXPECT_EQ(gModel.DataChangedState, changed);
}

// A directory named jwecho.txt cannot be opened as a file for writing, which forces the failure.
// The message must start with the failure text and then name the file.
TEST_F(JwCommandTest, AFailedEchoBackSaysSoAndWhy) {
    Complete();
    fs::create_directories(jw + "/jwecho.txt");  // a folder in the file's place
    w->mnuJWecho_Click();
    ASSERT_EQ(Asked().size(), 1u);
    const std::string failed = ProjectTitle("", 0) + " のｴｺｰﾊﾞｯｸﾃﾞｰﾀを作成に失敗しました｡";
    EXPECT_TRUE(Asked()[0].text.starts_with(failed + "\r\n")) << Asked()[0].text;
    EXPECT_NE(Asked()[0].text.find("jwecho.txt"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(jw + "/jwecho.txt"));
}

TEST_F(JwCommandTest, WithoutAFolderNothingIsWritten) {
    // An empty answer is a cancelled folder dialog. The command then ends without any message.
    platform.fileDialogs->QueueAnswer(std::nullopt);
    w->mnuJWecho_Click();
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(platform.fileDialogs->asked().size(), 1u);
    EXPECT_TRUE(w->ui.Menu("mnuFile").enabled);
}

// The stored folder is dropped before the dialog opens, so even Cancel leaves no setting behind. A
// folder chosen afterwards is stored once the batch files are in place.
TEST_F(JwCommandTest, TheFolderSettingForgetsTheStoredFolder) {
    Complete();
    // Cancelled: the folder is forgotten.
    platform.fileDialogs->QueueAnswer(std::nullopt);
    w->mnuJWfolder_Click();
    EXPECT_EQ(platform.fileDialogs->asked().size(), 1u);
    EXPECT_FALSE(platform.settings->Has("JW", "InitDir"));
    // A folder with the program only: Yes copies the installation's batch
    // files there.
    fs::create_directories(dir.File("program/jw"));
    WriteFileBytes(dir.File("program/jw/vq_jw.bat"), "@echo off\r\n");
    WriteFileBytes(dir.File("program/jw/jw_vq.bat"), "@echo on\r\n");
    // The batch files are copied from the jw folder under the program folder, so that is pointed
    // at the test's own directory.
    SetProgramFolder(dir.File("program"));
    const std::string other = dir.File("other");
    fs::create_directories(other);
    WriteFileBytes(other + "/jw_win.exe", "x");
    platform.fileDialogs->QueueAnswer(other);
    platform.messages->QueueAnswer(kResYes);
    w->mnuJWfolder_Click();
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_TRUE(Asked()[0].text.starts_with(other + "に、JW用ﾊﾞｯﾁﾌｧｲﾙが見つかりません。"));
    // The two sources differ in content, off and on, so a swapped copy would show.
    EXPECT_EQ(ReadFileBytes(other + "/vq_jw.bat"), "@echo off\r\n");
    EXPECT_EQ(ReadFileBytes(other + "/jw_vq.bat"), "@echo on\r\n");
    EXPECT_EQ(platform.settings->Get("JW", "InitDir"), other);
    EXPECT_TRUE(w->ui.Menu("mnuFile").enabled);
}

}  // namespace
}  // namespace zel::test
