// The main window's DXF echo-back command: the open project written to the
// work folder, and the boxes that say how it went.
#include <gtest/gtest.h>

#include <filesystem>

#include "cadin_fixture.h"
#include "common/app_folders.h"
#include "document/project_title.h"
#include "dxf_check.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// Runs the echo-back menu command against a private program folder and work folder, then checks
// the message boxes, the drawing file and the menu state left behind. SetUp builds both folders
// and points the global paths at them before a project is opened, and TearDown restores the work
// folder. One test runs the command to success twice, the other takes away first the header
// template and then the work folder.
class DxfEchoCommandTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        fs::create_directories(dir.File("program/database"));
        fs::create_directories(dir.File("work"));
        // A copy, so the failure test can delete the template without touching the source one.
        fs::copy_file(std::string(ZEL_TEST_DATA) + "/../../database/dxfhead.dat",
                      dir.File("program/database/dxfhead.dat"));
        SetProgramFolder(dir.File("program"));
        savedWork_ = WorkFolder;
        WorkFolder = dir.File("work");
        Open("project/two_storey.vqh");
        // Drops anything said while opening, so the counts in the tests cover the command's own
        // boxes.
        platform.messages->Clear();
    }
    void TearDown() override {
        WorkFolder = savedWork_;
        CadInTest::TearDown();
    }
    // Needs at least one box asked, since back() on an empty list is undefined.
    const ScriptedMessages::Asked& Last() const { return platform.messages->asked().back(); }
    std::string savedWork_;
};

TEST_F(DxfEchoCommandTest, WritesTheModelAndSaysWhere) {
    const std::string file = dir.File("work/dxfecho.dxf");
    const std::string title = ProjectTitle("", 0);
    ASSERT_FALSE(title.empty());
    // The second run finds the first one's file in place and must add just one box, for totals of
    // 1 and then 2.
    for (int run = 0; run < 2; ++run) {
        w->MenuClick("mnuDXFEcho");
        ASSERT_EQ(platform.messages->asked().size(), static_cast<size_t>(run + 1));
        EXPECT_EQ(
            Last().text,
            title + " のｴｺｰﾊﾞｯｸﾃﾞｰﾀを作成しました｡\r\nFileName = " + file +
                "\r\n\r\nこのﾌｧｲﾙは、次期起動時には削除されます。\r\nまた、ｴｺｰﾊﾞｯｸﾃﾞｰﾀ作成を再度実"
                "行時は、上書きされます。\r\n必要なら、" +
                dir.File("work") + " 以外に移動ください。");
        EXPECT_EQ(Last().title, "ｴｺｰﾊﾞｯｸﾃﾞｰﾀ");
        EXPECT_EQ(Last().style, kInformation);
    }
    // The busy pointer while it writes, normal again after.
    EXPECT_EQ(platform.events->depth, 0);
    // A depth of 0 would also hold had the pointer never turned busy.
    EXPECT_FALSE(platform.events->busy.empty());
    EXPECT_TRUE(w->ui.Menu("mnuFile").enabled);
    // The intermediate file must not outlive a successful run.
    EXPECT_FALSE(fs::exists(dir.File("work/Entities.100")));
    const DxfReadBack r = EzdxfRead(file);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_TRUE(r.errors.empty());
    EXPECT_TRUE(r.HasLayer("HASIRA-1"));
}

TEST_F(DxfEchoCommandTest, FailureIsReported) {
    const std::string failed = ProjectTitle("", 0) + " のｴｺｰﾊﾞｯｸﾃﾞｰﾀを作成に失敗しました｡";
    // Without the header template: the table's message first.
    fs::remove(dir.File("program/database/dxfhead.dat"));
    w->MenuClick("mnuDXFEcho");
    ASSERT_EQ(platform.messages->asked().size(), 2u);
    EXPECT_EQ(platform.messages->asked()[0].text, "伏図作成でヘッダーの定義で失敗しました。\r\n" +
                                                      dir.File("program/database/dxfhead.dat"));
    EXPECT_EQ(Last().text, failed);
    EXPECT_FALSE(fs::exists(dir.File("work/dxfecho.dxf")));

    // A work folder that is gone: the reason follows.
    fs::copy_file(std::string(ZEL_TEST_DATA) + "/../../database/dxfhead.dat",
                  dir.File("program/database/dxfhead.dat"));
    // This folder is never created, and with the template back it is the one cause of failure
    // left.
    WorkFolder = dir.File("gone");
    w->MenuClick("mnuDXFEcho");
    // Only the start is compared, as more text may follow the path.
    EXPECT_TRUE(Last().text.starts_with(failed + "\r\n" + dir.File("gone/Entities.100")))
        << Last().text;
    EXPECT_TRUE(w->ui.Menu("mnuFile").enabled);
}

}  // namespace
}  // namespace zel::test
