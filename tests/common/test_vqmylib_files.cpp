#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

#include "common/fileio.h"
#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "platform/drives.h"
#include "test_support.h"

namespace zel {
namespace {

using namespace VQmyLib;

struct PathCase {
    std::string in;
    std::string want;
};

TEST(VqPaths, DrvName) {
    const PathCase cases[] = {
        {"C:\\a\\b.txt", "C:"},
        {"\\\\server\\share\\dir\\f.txt", "\\\\server\\share"},
        {"\\\\server\\share", "\\\\server\\share"},
        {"\\\\server", ""},
        {"/home/u/a.vqh", "/"},
        {"a/b.txt", ""},
        {"b.txt", ""},
        {"/x/a:b.txt", "/"},  // a colon in a name is no drive
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DrvName(c.in), c.want) << c.in;
}

TEST(VqPaths, MkDrvDirName) {
    const PathCase cases[] = {
        {"C:\\a\\b.txt", "C:\\a"},
        {"C:b.txt", "C:"},
        {"b.txt", ""},
        {"/home/u/a.vqh", "/home/u"},
        {"/a.vqh", "/"},
        {"..\\database\\x.lst", "..\\database"},
        {"dir/", "dir"},
        {"ab:c.txt", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MkDrvDirName(c.in), c.want) << c.in;
}

// The extension is what follows the last dot of the file's own name: a
// project called "house.v2.vqh" is a .vqh file.
TEST(VqPaths, FileNameAndExtension) {
    EXPECT_EQ(MkFileName("C:\\a\\b.c.txt", false), "b.c");
    EXPECT_EQ(MkFileName("C:\\a\\b.c.txt", true), "b.c.txt");
    EXPECT_EQ(MkFileName("/home/u/.cfg/b.zah", false), "b");
    EXPECT_EQ(MkFileName("C:b.txt", true), "b.txt");
    EXPECT_EQ(MkFileName("/x/a:b.txt", true), "a:b.txt");
    EXPECT_EQ(MkFileName("/x/", true), "");

    EXPECT_EQ(MkFileName("/x/.hidden", false), ".hidden");

    EXPECT_EQ(PathExt("C:\\a\\b.c.txt"), "txt");
    EXPECT_EQ(PathExt("/p/house.v2.vqh"), "vqh");
    EXPECT_EQ(PathExt("/a.d/b"), "");
    EXPECT_EQ(PathExt("/home/u/b.VQH"), "VQH");
    EXPECT_EQ(PathExt("/home/u/.vqh"), "");
    EXPECT_EQ(PathExt("/home/u/b."), "");
}

TEST(VqPaths, MkFullPathName) {
    struct Case {
        std::string folder, name, want;
    };
    const Case cases[] = {
        {"/a/", "\\b.txt", "/a/b.txt"},
        {"/a/", "b.txt", "/a/b.txt"},
        {"/a", "b.txt", "/a/b.txt"},
        {"/a", "x\\b.txt", "/a/x/b.txt"},
        {"/a", "x/b.txt", "/a/x/b.txt"},
        {"/a", "/x/b.txt", "/x/b.txt"},             // a full path stays as it is
        {"C:\\a", "D:\\x\\b.txt", "D:\\x\\b.txt"},  // so does an old one
        {"C:\\a\\", "\\b.txt", "C:/a/b.txt"},
        {"/opt/zel", "\\database\\sample.vdb", "/opt/zel/database/sample.vdb"},
        {"/a", "", "/a/"},
        {"", "", ""},
        {"", "b.txt", "b.txt"},  // stays relative instead of landing in the root
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MkFullPathName(c.folder, c.name), c.want) << c.folder << " + " << c.name;
    }
}

TEST(VqPaths, EXTchange) {
    struct Case {
        std::string path, ext, want;
    };
    const Case cases[] = {
        {"/a/b.zah", "vqh", "/a/b.vqh"},
        {"/a/b.zah", ".vqh", "/a/b.vqh"},
        {"/a.d/b.zah", "vqh", "/a.d/b.vqh"},  // a dot in the folder is not the extension
        {"/home/u/.local/b.hai", "zah", "/home/u/.local/b.zah"},
        {"C:\\a.d\\b.zah", "vqh", "C:/a.d/b.vqh"},
        {"b.zah", "hai", "b.hai"},
        {"/b.zah", "vqh", "/b.vqh"},
        {"/a/house.v2.zah", "vqh", "/a/house.v2.vqh"},  // the last dot starts the extension
        {"/a/b.zah.v2", "vqh", ""},
        {"/a/b.zahx", "vqh", ""},
        {"/a/b", "vqh", ""},
        {"/a/b.zah", "v.qh", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EXTchange(c.path, c.ext), c.want) << c.path;
}

TEST(VqPaths, FileDirChange) {
    EXPECT_EQ(FileDirChange("/a/b/c.vqh", "/work"), "/work/c.vqh");
    EXPECT_EQ(FileDirChange("C:\\x\\c.vqh", "/work/"), "/work/c.vqh");
    EXPECT_EQ(FileDirChange("c.vqh", "/work"), "/work/c.vqh");
    EXPECT_EQ(FileDirChange("/c.vqh", "/w"), "/w/c.vqh");
}

TEST(VqFiles, ExistFileRefusesBadNamesWithReason) {
    test::ScriptedPlatform p;
    test::TempDir d;
    EXPECT_FALSE(ExistFile(d.path() + "/", true));
    ASSERT_EQ(p.messages->asked().size(), 1u);
    EXPECT_EQ(p.messages->asked()[0].text,
              "ﾌｧｲﾙが見つかりません。\r\n" + d.path() + "/ : ﾌｧｲﾙが不適当");
    EXPECT_EQ(p.messages->asked()[0].title, "ExistFile");
    EXPECT_EQ(p.messages->asked()[0].style, kCritical);

    EXPECT_FALSE(ExistFile("   ", true));
    ASSERT_EQ(p.messages->asked().size(), 2u);
    EXPECT_EQ(p.messages->asked()[1].text, "ﾌｧｲﾙが見つかりません。\r\n空のﾌｧｲﾙが指定");

    // Old separators are refused the same way, and without MsgFlag nothing shows.
    EXPECT_FALSE(ExistFile("C:\\a\\", false));
    EXPECT_EQ(p.messages->asked().size(), 2u);
}

TEST(VqFiles, ExistFileFindsRegularFilesOnly) {
    test::ScriptedPlatform p;
    test::TempDir d;
    test::WriteFileBytes(d.File("a.vqh"), "x");
    EXPECT_TRUE(ExistFile(d.File("a.vqh"), true));
    EXPECT_FALSE(ExistFile(d.File("missing.vqh"), true));  // silently
    EXPECT_FALSE(ExistFile(d.path(), true));               // a folder is no file
    EXPECT_TRUE(ExistFile(d.File("*.vqh"), false));
    EXPECT_FALSE(ExistFile(d.File("*.zah"), false));
    EXPECT_TRUE(p.messages->asked().empty());
}

TEST(VqFiles, FoldersExistCreateAndRefuse) {
    test::TempDir d;
    EXPECT_TRUE(ExistDir(d.path()));
    EXPECT_TRUE(ExistDir("  " + d.path() + "  "));
    EXPECT_FALSE(ExistDir(""));
    EXPECT_FALSE(ExistDir("C:\\Windows"));
    EXPECT_FALSE(ExistDir(d.File("none")));
    test::WriteFileBytes(d.File("f"), "");
    EXPECT_TRUE(ExistDir(d.File("f")));  // a file of that name answers too
    EXPECT_FALSE(IsValidDir(d.File("f")));

    EXPECT_TRUE(MakeFolder(d.File("work")));
    EXPECT_TRUE(IsValidDir(d.File("work")));
    EXPECT_THROW(MakeFolder(d.File("work")), std::runtime_error);
    EXPECT_THROW(MakeFolder(d.File("no/such/work")), std::runtime_error);
}

TEST(VqFiles, TextFileReadAndSaveInCp932) {
    test::ScriptedPlatform p;
    EXPECT_EQ(TexTFileRead(test::DataPath("files/readme_cp932.txt")), "一行目\r\n二行目：ｶﾀｶﾅ\r\n");

    test::TempDir d;
    TextFileSave(d.File("out.txt"), "表題");
    EXPECT_EQ(test::ReadFileBytes(d.File("out.txt")), "\x95\x5c\x91\xe8\r\n");
    EXPECT_EQ(TexTFileRead(d.File("out.txt")), "表題\r\n");
    EXPECT_THROW(TextFileSave(d.File("no/dir/out.txt"), "x"), std::runtime_error);
    EXPECT_TRUE(p.messages->asked().empty());

    EXPECT_EQ(TexTFileRead(d.File("missing.txt")), "");
    ASSERT_EQ(p.messages->asked().size(), 1u);
    EXPECT_EQ(p.messages->asked()[0].text,
              "ﾌｧｲﾙが見つかりません。(TextFileRead)\r\n" + d.File("missing.txt"));
}

// A folder or pipe given as a file was "not found": now it is said what
// it is, by the whole-file reader that every reader of the program uses too.
TEST(VqFiles, FoldersAndPipesAreSaidForWhatTheyAre) {
    test::ScriptedPlatform p;
    test::TempDir d;
    const std::string pipe = d.File("pipe.txt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const struct {
        std::string path;
        const char* said;
    } cases[] = {
        {d.path(), "\" はフォルダーです。"},
        {pipe, "\" は通常のファイルではありません（パイプや装置など）。"},
        {d.File("missing.txt"), "\" が見付かりません。"},
    };
    for (const auto& c : cases) {
        std::string bytes, error;
        EXPECT_FALSE(ReadFileAll(c.path, bytes, &error));
        EXPECT_EQ(error, "ファイル \"" + c.path + c.said);
    }
    p.messages->Clear();
    EXPECT_EQ(TexTFileRead(d.path()), "");
    EXPECT_EQ(TexTFileRead(pipe), "");
    ASSERT_EQ(p.messages->asked().size(), 2u);
    EXPECT_EQ(p.messages->asked()[0].text,
              "ファイル \"" + d.path() + "\" はフォルダーです。(TextFileRead)");
    EXPECT_NE(p.messages->asked()[1].text.find("は通常のファイルではありません"), std::string::npos);
}

TEST(VqFiles, TextFileReadOfNonCp932GivesEmpty) {
    test::ScriptedPlatform p;
    test::TempDir d;
    test::WriteFileBytes(d.File("bad.txt"), std::string("\x81\x20", 2));  // cut double byte
    EXPECT_EQ(TexTFileRead(d.File("bad.txt")), "");
}

class VqDialogs : public ::testing::Test {
protected:
    void SetUp() override { SetProgramFolder("/opt/zelwood"); }
    void TearDown() override { SetProgramFolder(""); }
    test::ScriptedPlatform p;
    const std::string filter = "A(*.zah)|*.zah|B(*.vqh)|*.vqh|全て(*.*)|*.*";
};

TEST_F(VqDialogs, OpenDialogDefaultsAndChosenFilter) {
    int index = 1;
    p.fileDialogs->QueueAnswer("/d/x.vqh", 2);
    EXPECT_EQ(ShowOpenFileDlg(filter, "", "", index), "/d/x.vqh");
    EXPECT_EQ(index, 2);
    const auto& r = p.fileDialogs->asked().back();
    EXPECT_EQ(r.title, "ﾌｧｲﾙを開く");
    EXPECT_EQ(r.initialDir, "/opt/zelwood");
    EXPECT_FALSE(r.save);

    p.fileDialogs->QueueAnswer(std::nullopt);
    EXPECT_EQ(ShowOpenFileDlg(filter, "題", "/data", index), "");
    EXPECT_EQ(p.fileDialogs->asked().back().initialDir, "/data");
    EXPECT_EQ(index, 2);
}

TEST_F(VqDialogs, SaveDialogAddsTheChosenFiltersExtension) {
    struct Case {
        std::string typed;
        int chosenFilter;
        std::string want;
    };
    const Case cases[] = {
        {"/d/name", 2, "/d/name.vqh"},
        {"/d/name", 1, "/d/name.zah"},
        {"/d/name.hai", 2, "/d/name.hai"},  // an extension of its own stays
        {"/d/name", 3, ""},                 // the all-files entry gives nothing to add
    };
    for (const auto& c : cases) {
        p.fileDialogs->QueueAnswer(c.typed, c.chosenFilter);
        EXPECT_EQ(ShowSaveFileDlg(filter, "", "", 1, "proj"), c.want) << c.typed;
    }
    const auto& r = p.fileDialogs->asked().back();
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.title, "名前を付けて保存");
    EXPECT_EQ(r.fileName, "proj");
    EXPECT_EQ(r.initialDir, "/opt/zelwood");
    p.fileDialogs->QueueAnswer(std::nullopt);
    EXPECT_EQ(ShowSaveFileDlg(filter, "", "", 1, ""), "");
}

TEST_F(VqDialogs, OtherDialogsAndBoxes) {
    p.fileDialogs->QueueAnswer("/d");
    EXPECT_EQ(GetFolder(), "/d");
    EXPECT_TRUE(p.fileDialogs->asked().back().folder);
    EXPECT_EQ(p.fileDialogs->asked().back().title, "フォルダを選択してください。");

    // The initial folder only when it exists.
    p.fileDialogs->QueueAnswer("/d/a.txt");
    EXPECT_EQ(zelGetOpenFileName("全てのﾌｧｲﾙ(*.*)|*.*", "", "/no/such/folder"), "/d/a.txt");
    EXPECT_EQ(p.fileDialogs->asked().back().initialDir, "");
    test::TempDir d;
    p.fileDialogs->QueueAnswer(std::nullopt);
    EXPECT_EQ(GetSaveAsFileName("全てのﾌｧｲﾙ(*.*)|*.*", "", d.path()), "");
    EXPECT_EQ(p.fileDialogs->asked().back().initialDir, d.path());

    p.messages->QueueAnswer(kResNo);
    EXPECT_EQ(YesNoBox("続けますか"), kResNo);
    EXPECT_EQ(p.messages->asked().back().style, kYesNo | kExclamation);
    p.messages->QueueAnswer(kResCancel);
    EXPECT_EQ(YesNoCancelBox("保存しますか", "題"), kResCancel);
    EXPECT_EQ(p.messages->asked().back().style, kYesNoCancel | kExclamation);
}

TEST_F(VqDialogs, SettingsStoreReads) {
    std::string v = "unchanged";
    EXPECT_NE(GetRegKeyStr("ZEL-WOOD3", "App", "Path", v), 0);
    EXPECT_EQ(v, "unchanged");
    EXPECT_NE(ExistRegSection("ZEL-WOOD3", "App"), 0);
    p.settings->Save("App", "Path", "/opt/zelwood");
    EXPECT_EQ(GetRegKeyStr("ZEL-WOOD3", "App", "Path", v), 0);
    EXPECT_EQ(v, "/opt/zelwood");
    EXPECT_EQ(ExistRegSection("ZEL-WOOD3", "App"), 0);
}

TEST(VqDrives, OldDrivesAndShares) {
    EXPECT_EQ(FileAPI::DriveTypeGet("C:\\data\\a.vqh"), kDriveUnknown);
    EXPECT_FALSE(FileAPI::DriveIsReady("C:\\data\\a.vqh"));
    EXPECT_EQ(FileAPI::DriveTypeGet("\\\\server\\share\\a.vqh"), kDriveUnknown);
    EXPECT_TRUE(FileAPI::DriveIsReady("\\\\server\\share\\a.vqh"));
}

TEST(VqDrives, LinuxFileSystems) {
    EXPECT_EQ(FileAPI::DriveTypeGet("/proc/self"), kDriveUnknown);
    EXPECT_TRUE(FileAPI::DriveIsReady("/no/such/folder/a.vqh"));  // the root answers
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) {
        EXPECT_EQ(FileAPI::DriveTypeGet("/dev/shm/none/a.vqh"), kDriveRamDisk);
    }
}

TEST(VqDrives, InstalledServiceAnswers) {
    DriveService::Install(std::make_shared<FixedDrives>(kDriveRemovable, false));
    EXPECT_EQ(FileAPI::DriveTypeGet("/media/usb/a.vqh"), kDriveRemovable);
    EXPECT_FALSE(FileAPI::DriveIsReady("/media/usb/a.vqh"));
    EXPECT_FALSE(ExistDir("/"));  // a folder on a drive that is not ready
    DriveService::Reset();
    EXPECT_TRUE(ExistDir("/"));
}

TEST(VqDrives, QuotedShortPath) {
    EXPECT_EQ(FileAPI::PathQuote("/a b/c.vqh"), "\"/a b/c.vqh\"");
    EXPECT_EQ(FileAPI::PathQuote("/a,b/c.vqh"), "\"/a,b/c.vqh\"");
    EXPECT_EQ(FileAPI::PathQuote("/ab/c.vqh"), "/ab/c.vqh");
    EXPECT_EQ(FileAPI::ShortPathGet("/my docs/c.vqh"), "\"/my docs/c.vqh\"");
}

}  // namespace
}  // namespace zel
